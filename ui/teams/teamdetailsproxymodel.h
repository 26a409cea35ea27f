#pragma once

#include <QPointer>
#include <QSortFilterProxyModel>

#include "data/teams/teammembers.h"

namespace ui {

// A team's agents for the agent list: logged in first, then paused, then
// logged out, each group by full name (case-sensitive).
class TeamDetailsProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(data::queue::TeamMembers *members READ members WRITE setMembers NOTIFY membersChanged)

public:
    explicit TeamDetailsProxyModel(QObject *parent = nullptr);
    ~TeamDetailsProxyModel() override;

    data::queue::TeamMembers *members() const { return m_members; }
    void setMembers(data::queue::TeamMembers *members);
    data::queue::TeamMember *memberAt(const QModelIndex &sourceIndex) const;

signals:
    void membersChanged();

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QPointer<data::queue::TeamMembers> m_members;
};

} // namespace ui
