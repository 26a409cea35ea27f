#pragma once

#include <QPointer>

#include "data/journal/abstractsqljournal.h"

namespace data::ui {

class JournalFilterModel;

// The account's global journal: every call and messenger conversation of the
// user, with a switch per team. After every filter change it emits the whole
// filter as one object through saveToDb; loadFilterOptions applies one.
class SqlJournal : public AbstractSqlJournal
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/journal/journalfiltermodel.h")
    Q_PROPERTY(data::ui::JournalFilterModel *journalFilterModel READ journalFilterModel CONSTANT)

public:
    explicit SqlJournal(Account *account);
    // Frees the team filter model, although the account is its parent: the
    // journal controller's short-lived journals would otherwise leave theirs
    // behind until the account goes.
    ~SqlJournal() override;

    JournalFilterModel *journalFilterModel() const;

    Q_INVOKABLE void updateTeamEntry(const QString &name, bool checked);
    void setShowAll(bool show) override;
    void loadFilterOptions(const QJsonObject &object) override;

public slots:
    void checkAllTeams();
    void onFilterOptionsChanged();

private:
    QPointer<JournalFilterModel> m_filterModel;
};

} // namespace data::ui
