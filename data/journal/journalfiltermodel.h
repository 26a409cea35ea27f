#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

#include "data/teams/teamentry.h"

namespace data {
class Account;
}

namespace data::ui {

// The user's visible teams, each with a switch that shows or hides its calls
// in the global journal, in the order the teams arrived.
class JournalFilterModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        TeamNameRole = Qt::UserRole + 1,
        TeamCheckedRole,
        TeamIdRole
    };

    struct Row
    {
        TeamPtr team;
        bool checked = true;
    };

    explicit JournalFilterModel(Account *account);
    ~JournalFilterModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<Row> teams() const { return m_rows; }
    void appendTeam(const Row &row);
    void removeTeam(const QString &name);
    // Sends no change notice.
    void setChecked(const QString &name, bool checked);
    void checkAll();
    void clear();

signals:
    void initialized();

private:
    void rebuild();
    void onTeamAdded(const TeamPtr &team);

    Account *m_account;
    QList<Row> m_rows;
};

} // namespace data::ui
