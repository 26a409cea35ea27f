#pragma once

#include <QHash>
#include <QString>

#include "cmd/queue/queuememberstate.h"
#include "cmd/queue/queuestate.h"
#include "data/teams/teamcallwaiting.h"
#include "data/teams/teamentry.h"
#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace vx::proto::team {
class QueueMemberStatesEvent;
class QueueCallEntryListEvent;
} // namespace vx::proto::team

namespace data {
class RosterUser;
namespace roster {
class RosterList;
}
} // namespace data

namespace service {

class ConnectionService;

// Teams (call queues): turns the request signals of every team entry into
// server requests, keeps the user's own agent state per queue, feeds the
// server's queue events into the team entries and picks up waiting calls.
//
// Queues are named two ways: the legacy commands name a queue by the team's
// display name and an agent by the login name; the queue events name both
// by resource path.
class TeamService : public AbstractService
{
    Q_OBJECT
public:
    TeamService();
    ~TeamService() override;

    void initialize() override;
    void configure() override;

    // Subscribes a queue's agents and waiting calls; both false ends it.
    // Virtual so that view tests can watch the subscriptions without a server.
    virtual void subscribeQueue(const QString &name, bool subscribeAgents, bool subscribeCalls);

    void onMessage(const vx::proto::team::QueueMemberStatesEvent &event);
    void onMessage(const vx::proto::team::QueueCallEntryListEvent &event);
    void onQueueMemberState(const vx::cmd::queue::QueueMemberState &state);
    void onQueueState(const vx::cmd::queue::QueueState &state);
    void loadOwnQueueStates();
    void applyStoredQueueState(const data::TeamPtr &team);
    void applyQueueState(const data::TeamPtr &team, const vx::cmd::queue::QueueState &state);

    void updateTeamAvatar(const QString &teamName, const QByteArray &avatar);
    bool isDynamicMember(const QString &teamDisplayName, const QSharedPointer<data::RosterUser> &user) const;
    static data::TeamPtr teamByDisplayName(const data::roster::RosterList *roster, const QString &displayName);

signals:
    void queueStateReceived(QString queueDisplayName);
    void myQueueStateChanged(QString queueDisplayName);

public slots:
    void onNewTeam(data::TeamPtr team);
    void loginAgent(const QString &teamName);
    void logoutAgent(const QString &teamName);
    void loginUser(const QString &teamName, const QString &username);
    void logoutUser(const QString &teamName, const QString &username);
    void pauseAgent(const QString &teamName, const QString &pauseReason);
    void unpauseAgent(const QString &teamName);
    void onDisconnected();
    void onCallPickedup(const QString &waitingNumber);
    void onNewWaitingCall(data::queue::TeamCallWaitingPtr waitingCall);
    void pickupWaitingCall(int waitingPhonecallId, const QString &waitingNumber);

private:
    void changeAgent(bool login, const QString &teamName, const QString &username);
    void applyOwnState(const data::TeamPtr &team);
    QSharedPointer<data::RosterUser> accountUser() const;

    util::ServiceRef<ConnectionService> m_connectionService;
    QHash<QString, vx::cmd::queue::QueueMemberState> m_ownStates;
    QHash<QString, vx::cmd::queue::QueueState> m_queueStates;
};

} // namespace service
