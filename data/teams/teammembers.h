#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>

#include "data/teams/teammember.h"

namespace vx::proto::team {
class QueueMemberState;
class QueueMemberStatesEvent;
} // namespace vx::proto::team
namespace vx::cmd::queue {
class QueueMemberState;
}

namespace data::queue {

// The agents of one team in the order they were first listed; rows are
// never reordered (the views sort through a proxy).
class TeamMembers : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY membersChanged)

public:
    enum Role {
        MemberRole = Qt::UserRole,
        MemberStateRole
    };

    explicit TeamMembers(QObject *parent = nullptr);
    ~TeamMembers() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_members.size()); }
    QList<TeamMemberPtr> members() const { return m_members; }

    // The first member whose roster user still exists and has that
    // resource name.
    Q_INVOKABLE data::queue::TeamMember *memberByName(const QString &name) const
    {
        return getTeamMemberByName(name).data();
    }
    TeamMemberPtr getTeamMemberByName(const QString &name) const;
    void updateMember(const RosterUserPtr &user, const vx::proto::team::QueueMemberState &state);
    void updateMember(const RosterUserPtr &user, const vx::cmd::queue::QueueMemberState &state);
    // Drops every member the event no longer names, and members whose
    // roster user is gone.
    void removeMissingMembers(const vx::proto::team::QueueMemberStatesEvent &event);
    int countByAgentState(TeamPresence::AgentState state) const;
    // Between these, changed rows are gathered and announced at the end as
    // one dataChanged spanning them, so that a members event re-sorts the
    // views once rather than once per agent. Calls nest.
    void beginUpdates();
    void endUpdates();
    // -1 when no member with a living roster user has that bare JID.
    int indexOfMember(const QString &bareJid) const;

signals:
    void membersChanged();

private:
    template<typename State> void update(const RosterUserPtr &user, const State &state);
    void rowChanged(int row);
    void reindex();

    QList<TeamMemberPtr> m_members;
    // Bare JID to row, checked against the row on each look-up.
    QHash<QString, int> m_rowByJid;
    int m_updateDepth = 0;
    int m_firstChanged = -1;
    int m_lastChanged = -1;
};

} // namespace data::queue
