#pragma once

#include <QObject>
#include <QString>

namespace vx::proto::team {
class QueueMemberState;
}
namespace vx::cmd::queue {
class QueueMemberState;
}

namespace data {

// One agent's state in one team: the signed-in user's own state in a team,
// or a member's state in the team's agent list.
class TeamPresence : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TeamState teamState READ teamState NOTIFY teamPresenceChanged)
    Q_PROPERTY(AgentState agentState READ agentState NOTIFY agentStateChanged)
    Q_PROPERTY(QString pauseReason READ pauseReason NOTIFY teamPresenceChanged)
    Q_PROPERTY(bool isDynamic READ isDynamic NOTIFY agentStateChanged)

public:
    enum TeamState {
        TeamAvailable = 1024,
        TeamNoActiveAgents = 1025
    };
    Q_ENUM(TeamState)
    enum AgentState {
        AgentAvailable = 0,
        AgentPaused = 1,
        AgentOffline = 3,
        AgentNotMember = 4
    };
    Q_ENUM(AgentState)

    explicit TeamPresence(QObject *parent = nullptr);
    ~TeamPresence() override;

    TeamState teamState() const { return m_teamState; }
    AgentState agentState() const { return m_agentState; }
    QString pauseReason() const { return m_pauseReason; }
    bool isDynamic() const { return m_isDynamic; }

    // Both emit agentStateChanged, also when nothing changed: views re-read
    // pauseReason and isDynamic on it.
    // Both answer whether the state changed; agentStateChanged comes only then.
    bool updateFromQueueMemberState(const vx::proto::team::QueueMemberState &state);
    // A record without a queue means the agent is no member of it.
    bool updateFromQueueMemberState(const vx::cmd::queue::QueueMemberState &state);

signals:
    void teamPresenceChanged();
    void agentStateChanged();

private:
    static AgentState stateOf(bool loggedin, bool paused);
    bool apply(bool isDynamic, const QString &pauseReason, AgentState agentState);

    TeamState m_teamState = TeamNoActiveAgents;
    AgentState m_agentState = AgentNotMember;
    QString m_pauseReason;
    bool m_isDynamic = false;
};

} // namespace data
