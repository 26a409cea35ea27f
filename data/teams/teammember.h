#pragma once

#include <QObject>
#include <QWeakPointer>

#include "data/rosteruser.h"
#include "data/teams/teampresence.h"

namespace data::queue {

// One agent of a team: the roster user (never kept alive by the member) and
// the agent's state in the team.
class TeamMember : public QObject
{
    Q_OBJECT
    Q_PROPERTY(data::RosterUserQmlProxy member READ memberProxy CONSTANT)
    Q_PROPERTY(data::TeamPresence *memberPresence READ memberPresence CONSTANT)

public:
    TeamMember(const RosterUserPtr &user, QObject *parent);
    ~TeamMember() override;

    // Null once the roster user is gone.
    RosterUserPtr member() const { return m_user.toStrongRef(); }
    RosterUserQmlProxy memberProxy() const { return RosterUserQmlProxy(member()); }
    TeamPresence *memberPresence() const { return m_presence; }

private:
    QWeakPointer<RosterUser> m_user;
    TeamPresence *m_presence;
};

using TeamMemberPtr = QSharedPointer<TeamMember>;

} // namespace data::queue
