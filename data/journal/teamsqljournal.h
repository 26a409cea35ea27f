#pragma once

#include "data/journal/abstractsqljournal.h"

namespace data::ui {

// The journal of one team (a queue): the journal controller keeps one and
// points it at the selected team. Its filter flags go out through saveToDb
// after every change and come back through loadFilterOptions.
class TeamSqlJournal : public AbstractSqlJournal
{
    Q_OBJECT
    Q_PROPERTY(QString teamName READ teamName NOTIFY teamNameChanged)

public:
    // The account is also the QObject parent.
    explicit TeamSqlJournal(Account *account);
    ~TeamSqlJournal() override;

    // The team's path ("queues/queue-<id>").
    void setTeamName(const QString &teamName);
    void loadFilterOptions(const QJsonObject &object) override;

signals:
    void teamNameChanged();

private slots:
    void onFilterOptionsChanged();
};

} // namespace data::ui
