// The team service and the team controller in a real client against the
// test server: the user's own agent state, agent commands, queue events,
// the queue subscription, the pause reasons and the pickup of waiting calls.
#include <QSignalSpy>
#include <QtTest>

#include "../../support/callcommands.h"
#include "../../support/capturedlog.h"
#include "../../support/headless.h"
#include "../../support/officedevices.h"
#include "../connection/clientfixture.h"
#include "cmd/location/deviceentry.h"
#include "cmd/location/location.h"
#include "cmd/queue/queuememberstate.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/environment.h"
#include "data/phonestate.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "data/teams/teamentry.h"
#include "data/teams/teammembers.h"
#include "data/teams/teampresence.h"
#include "data/teams/teamwaitingcalls.h"
#include "data/teams/teamwaitingcallsproxymodel.h"
#include "data/telephony/devicelist.h"
#include "message.pb.h"
#include "service/calls/phonecallservice.h"
#include "service/contacts/contactservice.h"
#include "service/store/rolestore.h"
#include "service/teams/teamservice.h"
#include "team.pb.h"
#include "ui/teams/teamcontroller.h"
#include "ui/textconverter.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"

using data::TeamPresence;
using data::call::PhonecallPtr;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

using HeadlessTeamController = vxtest::HeadlessController<ui::TeamController>;

using HeadlessTextConverter = vxtest::HeadlessController<ui::TextConverter>;

// Builds an own-state record in the form the session response and the pushed frame carry. The
// queue is given by display name such as "Support", not by a resource name such as
// "queues/queue-1", so one record can concern several teams. The agent is fixed to "alice", the
// login setOwnState() uses too.
vx::proto::legacy::QueueMemberState ownRecord(const QString &queue, bool dynamic, bool loggedin, bool paused,
                                              const QString &reason = QString())
{
    vx::proto::legacy::QueueMemberState state;
    state.set_agent("alice");
    state.set_queue(queue.toStdString());
    state.set_dynamic(dynamic);
    state.set_loggedin(loggedin);
    state.set_paused(paused);
    state.set_pausereason(reason.toStdString());
    return state;
}

// Builds one entry of a queue's member list. Unlike ownRecord(), the name is a roster name such as
// "users/user-7". The entry is a dynamic agent; a test that needs a static one clears the flag on
// its copy, as agentCommands() does for Carl.
vx::proto::team::QueueMemberState agent(const QString &name, bool loggedin, bool paused = false,
                                        const QString &reason = QString())
{
    vx::proto::team::QueueMemberState state;
    state.set_name(name.toStdString());
    state.set_dynamic(true);
    state.set_loggedin(loggedin);
    state.set_paused(paused);
    state.set_pause_reason(reason.toStdString());
    return state;
}

// Builds one waiting call; id 11 gets the display name "Caller 11". The start time is in seconds
// since the epoch, and 0 means that the entry carries no start time.
vx::proto::team::QueueCallEntry waiting(qint64 id, const QString &number, qint64 since = 0)
{
    vx::proto::team::QueueCallEntry entry;
    entry.set_phonecall(id);
    entry.set_number(number.toStdString());
    entry.set_display_name(QStringLiteral("Caller %1").arg(id).toStdString());
    // Calling mutable_since() would create the sub-message even for a zero, and the entry would
    // then claim to have waited since 1970.
    if (since > 0)
        entry.mutable_since()->set_seconds(since);
    return entry;
}

// Support and its twin differ in resource name but share the display name "Support". That pair
// shows that own-state records are matched by display name and reach both teams.
const QString kSupport = QStringLiteral("queues/queue-1");
const QString kSupportTwin = QStringLiteral("queues/queue-2");
const QString kSales = QStringLiteral("queues/queue-3");
const QString kOther = QStringLiteral("queues/queue-4");

} // namespace

// Runs one client against one test server for all tests, so roster, selection, captured log and
// server settings carry over from test to test. Tests act through the signals of a team, the
// controller or the service and then look at the frames the server received; in the other
// direction they push frames and look at the team's presence, member and call models. init()
// clears only the received frames and the recorded calls, so a test that changes a phone state, a
// subscription or a server answer puts it back itself.
class TestTeamService : public QObject
{
    Q_OBJECT

private:
    vxtest::ClientFixture m_client;
    // Not reset by init(), so a marker name is unique over the whole run and an old marker can't
    // satisfy a later roundTrip().
    int m_marker = 0;
    // Calls announced by newPhonecall since the last init(); callFrom() searches this list, not
    // the account's own one.
    QList<PhonecallPtr> m_created;
    // Calls whose doAccept signal was emitted, in order of emission. It records the client's
    // decision to accept; the frame that follows is checked separately.
    QList<PhonecallPtr> m_accepted;
    // Calls whose doHangup signal was emitted, which tells a deliberate hang-up by the pickup
    // apart from a call that merely ended.
    QList<PhonecallPtr> m_hungUp;

    data::Account *account() const { return m_client.account(); }
    service::TeamService *service() const { return m_client.get<service::TeamService>().data(); }
    ui::TeamController *controller() const { return m_client.get<ui::TeamController>().data(); }
    QList<ClientMessage> sent(int msgCase) const { return m_client.server.receivedOfCase(msgCase); }
    // Looks a team up by resource name. The result is null when the roster has no such item, and
    // also when the item is a user, because the cast then fails. Tests ask again after a reconnect
    // instead of keeping the pointer, since the entry may have been replaced.
    data::TeamPtr team(const QString &name) const
    {
        return account()->roster()->find(name).objectCast<data::TeamEntry>();
    }

    // Frames keep their order: once the server holds this request, every
    // frame sent before it has arrived too.
    void roundTrip()
    {
        const QString name = QStringLiteral("marker-%1").arg(++m_marker);
        // The marker goes through the service and not the controller, so the controller isn't
        // asked to change its subscribed team. With both flags false it asks for neither agents
        // nor calls of the invented name.
        service()->subscribeQueue(name, false, false);
        QVERIFY(QTest::qWaitFor(
                [&] {
                    for (const ClientMessage &msg : sent(ClientMessage::kSubscribeQueueRequest)) {
                        if (QString::fromStdString(msg.subscribequeuerequest().name()) == name)
                            return true;
                    }
                    return false;
                },
                20000));
    }

    // roundTrip() uses the same frame type as a real subscription, so a test that counts
    // subscriptions has to leave the markers out. For any other frame type the first condition is
    // already true and each frame is kept.
    QList<ClientMessage> sentWithoutMarkers(int msgCase) const
    {
        QList<ClientMessage> out;
        for (const ClientMessage &msg : sent(msgCase)) {
            if (msgCase != ClientMessage::kSubscribeQueueRequest
                || !QString::fromStdString(msg.subscribequeuerequest().name()).startsWith(u"marker-"))
                out << msg;
        }
        return out;
    }

    // Can be called repeatedly: a team already in the roster is made visible again and otherwise
    // left as it is, so the display name passed in counts only for a new entry.
    void addTeam(const QString &name, const QString &displayName)
    {
        if (const data::TeamPtr existing = team(name)) {
            existing->setIsHidden(false);
            return;
        }
        const data::TeamPtr entry = data::TeamEntry::createShared(name);
        // The display name is set before the entry joins the roster, because a new team's own
        // state is looked up by that name at the moment it is added.
        entry->setFullName(displayName);
        account()->roster()->addItem(entry);
    }

    // Returns the user of that id, creating it on first use: id 7 becomes "users/user-7". An
    // existing user comes back unchanged, so tests that share an id have to pass the same names,
    // as those using 7, 8 and 9 do.
    data::RosterUserPtr addUser(int id, const QString &fullName, const QString &login)
    {
        const QString name = QStringLiteral("users/user-%1").arg(id);
        if (const auto existing = account()->roster()->find(name).objectCast<data::RosterUser>())
            return existing;
        const data::RosterUserPtr user = data::RosterUser::create(name);
        user->setFullName(fullName);
        // The login is what a command for another agent carries: agentCommands() expects "bert" in
        // the frame, not the full name or the roster name.
        user->setUsername(login);
        user->setBareJid(QStringLiteral("%1@testinstance").arg(login));
        account()->roster()->addItem(user);
        return user;
    }

    // The server's contact list is empty: a synchronisation may drop the
    // teams the test added, which come back as new teams.
    void ensureTeams()
    {
        addTeam(kSupport, QStringLiteral("Support"));
        addTeam(kSupportTwin, QStringLiteral("Support"));
        addTeam(kSales, QStringLiteral("Sales"));
        addTeam(kOther, QStringLiteral("Other"));
    }

    // Prepares the session answer with the given own-state records. It replaces the whole earlier
    // answer, so a queue left out of the list is gone from the record. The client learns of it
    // with its next session, which is why the tests call reconnect() afterwards.
    void setSessionQueues(const QList<vx::proto::legacy::QueueMemberState> &states, bool supervisor = false)
    {
        auto response = vxtest::TestServer::makeSessionResponse(42, {QStringLiteral("chat.allowed")}, false, QString());
        auto *list = response.mutable_user_info()->mutable_queuememberstates();
        for (const auto &state : states)
            *list->add_queuememberstates() = state;
        if (supervisor)
            response.mutable_user_info()
                    ->mutable_rolelist()
                    ->mutable_roles(0)
                    ->mutable_roletypelist()
                    ->add_roletypes()
                    ->set_name("xmpp.supervisor");
        m_client.server.setSessionResponse(response);
    }

    // Drops the link and waits until the client is back and synchronised.
    void reconnect()
    {
        // The number of synchronisations is taken before the link drops. Waiting for a higher
        // number proves that a new one took place; waiting for the state alone could be met by the
        // old connection before the client notices the loss.
        const int syncs = int(m_client.states.count(int(data::Account::ConnectionSyncing)));
        m_client.server.dropConnections();
        QVERIFY(m_client.waitReconnecting(
                [&] { return m_client.states.count(int(data::Account::ConnectionSyncing)) > syncs; }, 60000));
        // Synchronising is followed by the fast-forward state, and the teams are restored only
        // then, so that the roster load can't drop them again.
        QTRY_VERIFY_WITH_TIMEOUT(m_client.state() == data::Account::ConnectionFastForward, 60000);
        ensureTeams();
    }

    // Puts the user into a given state by handing the service a record, without the server.
    // Offline becomes loggedin=false; paused becomes loggedin=true with paused=true; available is
    // loggedin=true alone. "Not a member" can't be expressed this way and would fail the check at
    // the end. The team must be in the roster.
    void setOwnState(const QString &teamName, bool dynamic, int state)
    {
        vx::cmd::queue::QueueMemberState record;
        // The record names the queue by display name, so setting the state of kSupport sets that
        // of kSupportTwin as well.
        record.setQueue(team(teamName)->fullName());
        record.setAgent(QStringLiteral("alice"));
        record.setDynamic(dynamic);
        record.setLoggedin(state != TeamPresence::AgentOffline);
        record.setPaused(state == TeamPresence::AgentPaused);
        service()->onQueueMemberState(record);
        // No waiting is needed: the service applies the record within the call.
        QCOMPARE(int(team(teamName)->teamPresence()->agentState()), state);
    }

    // Replaces the whole phone state by a new object, so a call without a redirection also clears
    // one that was set before. Tests use this to end a refusal as well as to cause one.
    void setPhone(int type, const QString &redirection = QString())
    {
        const data::PhoneStatePtr state = data::PhoneState::create();
        state->setType(type);
        state->setRedirection(redirection);
        account()->setPhoneState(state);
    }

    // Gives the account two phones with the same capabilities and selects "desk". The second one,
    // "soft", exists so that a call can ring on a device that isn't selected.
    void setDevices()
    {
        const QStringList capabilities{QStringLiteral("offhook"), QStringLiteral("hold")};
        vxtest::setOfficeDevices(account(),
                                 {vxtest::phoneDevice(1, QStringLiteral("desk"), capabilities),
                                  vxtest::phoneDevice(2, QStringLiteral("soft"), capabilities)},
                                 QStringLiteral("desk"));
        // The pickup depends on a selected device, so a failed selection shows here and not as a
        // timeout much later.
        QVERIFY(account()->devices()->selectedDevicePtr());
        // The record carries no extension of its own; a second call may
        // ring beside the first.
        account()->setPhoneNumber(QStringLiteral("100"));
        account()->calls()->setCallWaitingEnabled(true);
    }

    // Pushes a ringing event for the own extension 100. Id 600 on "desk" gives the event id
    // "SIP/desk-600" and the chain "chain-600". Pushing the same call id again with another device
    // lets the existing call reach that device, which is how pickupWhenAvailable() moves a call
    // from "soft" to "desk".
    void ring(qint64 id, const QString &number, const QString &device)
    {
        ServerMessage msg;
        auto *event = msg.mutable_channelevent();
        event->set_phonecallid(quint64(id));
        event->set_eventtype("ringing");
        event->set_device(device.toStdString());
        event->set_eventid(QStringLiteral("SIP/%1-%2").arg(device).arg(id).toStdString());
        event->set_sourcenumber(number.toStdString());
        event->set_targetnumber("100");
        event->set_chain(QStringLiteral("chain-%1").arg(id).toStdString());
        m_client.server.push(msg);
    }

    // Returns the first call recorded since init() with that partner number, or null. The null
    // lets tests use it as a condition to wait on until a pushed call has arrived.
    PhonecallPtr callFrom(const QString &number) const
    {
        for (const PhonecallPtr &call : m_created) {
            if (call->participantNumber() == number)
                return call;
        }
        return {};
    }

    // Ends what is left in the account's call list and waits until it is empty. A call that stayed
    // would still count as the active call for the next pickup and change its outcome.
    void clearCalls()
    {
        for (const PhonecallPtr &call : account()->calls()->phonecalls())
            call->finish(false);
        QTRY_COMPARE_WITH_TIMEOUT(account()->calls()->callsCount(), 0, 10000);
    }

private slots:
    void initTestCase()
    {
        // Several tests count log lines as proof that something was refused or ignored. Debug
        // output of both categories is switched on so that lines logged at that level are captured
        // too.
        QLoggingCategory::setFilterRules(QStringLiteral("service.TeamService.debug=true\n"
                                                        "controller.TeamController.debug=true"));
        vxtest::CapturedLog::install();
        // The server gets its answers before the client starts, because the first connection
        // already asks for the session, the pause reasons and the contacts.
        setSessionQueues({ownRecord("Support", true, true, false), ownRecord("Sales", true, true, true, "Lunch")});
        m_client.server.setPauseReasons({QStringLiteral("Lunch"), QStringLiteral("<b>Meeting</b>")});
        m_client.server.setContacts(vx::proto::contact::ContactList(), {});
        m_client.server.setHandler(&vxtest::acceptCallCommands);
        QVERIFY(m_client.start([this] {
            m_client.add(new ui::UILoader(), 20);
            m_client.add(new ui::VesmorTheme(), 100);
            // The headless objects are handed over as their base types, the types under which they
            // are asked for later, as controller() does with ui::TeamController.
            m_client.add(static_cast<ui::TextConverter *>(new HeadlessTextConverter()), 90);
            m_client.add(new service::store::RoleStore(), 100);
            m_client.add(new service::ContactService(), 100);
            m_client.add(new service::TeamService(), 100);
            m_client.add(new service::PhonecallService(), 100);
            m_client.add(static_cast<ui::TeamController *>(new HeadlessTeamController()), 120);
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), 60000);
        // Connected once for the whole run. Each new call is recorded and its accept and hang-up
        // signals are tied to the other two lists, so the tests needn't connect to calls
        // themselves.
        connect(account()->calls(), &data::call::PhonecallList::newPhonecall, this, [this](const PhonecallPtr &call) {
            m_created << call;
            connect(call.data(), &data::call::Phonecall::doAccept, this, [this, call] { m_accepted << call; });
            connect(call.data(), &data::call::Phonecall::doHangup, this, [this, call] { m_hungUp << call; });
        });
        // The own extension is the target of the transfer that a pickup sends, and the target
        // number that ring() puts into its events.
        account()->setPhoneNumber(QStringLiteral("100"));
        ensureTeams();
    }

    void cleanupTestCase()
    {
        // The client stops while the log is still captured, the reverse of the order in
        // initTestCase().
        m_client.stop();
        vxtest::CapturedLog::uninstall();
    }

    // Every frame of the test has reached the server before the next one
    // starts counting.
    void cleanup() { roundTrip(); }

    // Runs before each test and each data row. The teams are restored first because a test may
    // have hidden one or lost them in a reconnect; frames and calls are cleared afterwards, so
    // that counts start at zero.
    void init()
    {
        m_client.server.setPushAgentStates(false);
        ensureTeams();
        m_client.server.clearReceived();
        m_created.clear();
        m_accepted.clear();
        m_hungUp.clear();
    }

    // The record of the session sets each team's state by display name; a
    // team it does not name is no member; a queue the record drops at the
    // next synchronisation turns the team into no member.
    void ownStateFromSessionAndPushes()
    {
        setSessionQueues({ownRecord("Support", true, true, false), ownRecord("Sales", true, true, true, "Lunch")});
        // The new record counts only from the next session on, so the test has to go through a
        // full reconnect before it looks at the teams.
        reconnect();
        QCOMPARE(team(kSupport)->teamPresence()->agentState(), TeamPresence::AgentAvailable);
        // The record holds a single "Support" entry, yet both teams of that name become available.
        QCOMPARE(team(kSupportTwin)->teamPresence()->agentState(), TeamPresence::AgentAvailable);
        QCOMPARE(team(kSales)->teamPresence()->agentState(), TeamPresence::AgentPaused);
        QCOMPARE(team(kSales)->teamPresence()->pauseReason(), QStringLiteral("Lunch"));
        // "Other" is in the roster but not in the record.
        QCOMPARE(team(kOther)->teamPresence()->agentState(), TeamPresence::AgentNotMember);

        // A pushed record (case 119) moves both teams of the display name.
        ServerMessage push;
        *push.mutable_queuememberstate() = ownRecord("Support", true, false, false);
        m_client.server.push(push);
        QTRY_COMPARE_WITH_TIMEOUT(team(kSupport)->teamPresence()->agentState(), TeamPresence::AgentOffline, 20000);
        // Checked without waiting, since one push updates both teams in the same step and the line
        // above has already waited for it.
        QCOMPARE(team(kSupportTwin)->teamPresence()->agentState(), TeamPresence::AgentOffline);

        // "Sales" is now missing from the record. After the reconnect the paused state from before
        // must not linger.
        setSessionQueues({ownRecord("Support", true, true, false)});
        reconnect();
        QCOMPARE(team(kSupport)->teamPresence()->agentState(), TeamPresence::AgentAvailable);
        QCOMPARE(team(kSales)->teamPresence()->agentState(), TeamPresence::AgentNotMember);

        // A team added later takes the stored state of its display name.
        addTeam(QStringLiteral("queues/queue-5"), QStringLiteral("Support"));
        // Nothing is pushed between adding the team and this check, so the state can only come
        // from what the service had stored for "Support".
        QCOMPARE(team(QStringLiteral("queues/queue-5"))->teamPresence()->agentState(), TeamPresence::AgentAvailable);
        // Puts the usual record back for later tests that reconnect, such as pauseReasons().
        setSessionQueues({ownRecord("Support", true, true, false), ownRecord("Sales", true, true, true, "Lunch")});
    }

    // Lists which connection states make the service forget its stored own states. Disconnected
    // and the two failed states do; a lost link, an error or missing or invalid credentials keep
    // them.
    void storesEmptiedOnlyWhenDisconnected_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("disconnected") << int(data::Account::ConnectionDisconnected) << true;
        QTest::newRow("failed") << int(data::Account::ConnectionFailed) << true;
        QTest::newRow("rate limit") << int(data::Account::ConnectionFailedRateLimit) << true;
        QTest::newRow("no credentials") << int(data::Account::ConnectionNoCredentials) << false;
        QTest::newRow("error") << int(data::Account::ConnectionError) << false;
        QTest::newRow("credentials invalid") << int(data::Account::ConnectionCredentialsInvalid) << false;
        QTest::newRow("loss") << int(data::Account::ConnectionLoss) << false;
    }
    // Stores a state under a name no team has, passes through the connection state of the row and
    // then introduces a team of that name. Whether the team becomes available or stays no member
    // tells whether the store survived. The record is stored anew in each row, so the rows don't
    // depend on each other.
    void storesEmptiedOnlyWhenDisconnected()
    {
        QFETCH(int, state);
        QFETCH(bool, emptied);
        // A state stored for a queue no team has yet.
        vx::cmd::queue::QueueMemberState record;
        record.setQueue(QStringLiteral("Later"));
        record.setAgent(QStringLiteral("alice"));
        record.setLoggedin(true);
        service()->onQueueMemberState(record);
        const auto before = account()->currentConnectionState();
        // The state is set on the account and put straight back; the test itself drops no link,
        // and the following tests find the client in the state it had.
        account()->setConnectionState(data::Account::ConnectionStateEnum(state));
        account()->setConnectionState(before);
        // The first letter of the row's name makes the team name differ: "disconnected" starts
        // with 'd', code 100, which gives "queues/queue-200". The present rows all start with
        // different letters; a new row needs another one to keep the names distinct.
        const QString name = QStringLiteral("queues/queue-%1").arg(100 + QTest::currentDataTag()[0]);
        const data::TeamPtr later = data::TeamEntry::createShared(name);
        later->setFullName(QStringLiteral("Later"));
        // The team goes directly to the service and isn't added to the roster, so it leaves
        // nothing behind for other tests.
        service()->onNewTeam(later);
        QCOMPARE(later->teamPresence()->agentState(),
                 emptied ? TeamPresence::AgentNotMember : TeamPresence::AgentAvailable);
    }

    // The action is a verb with an optional argument after a colon. The next two columns describe
    // the user's own membership of the team. A row expects either one frame, described by msgCase,
    // agentName and reason, or no frame and one log line containing the refusal text.
    void agentCommands_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("dynamic");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("msgCase");
        QTest::addColumn<QString>("agentName");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("refusal");
        // Zero can stand for "no frame" because protobuf field numbers start at 1, so no real
        // message case has this value.
        const int none = 0;
        // Commands for the user carry the full name "Alice Example", although the own-state record
        // calls the same agent "alice". Commands for other agents carry the login.
        QTest::newRow("login dynamic") << "login" << true << int(TeamPresence::AgentOffline)
                                       << int(ClientMessage::kAgentLogin) << "Alice Example"
                                       << ""
                                       << "";
        QTest::newRow("login static") << "login" << false << int(TeamPresence::AgentOffline) << none << ""
                                      << ""
                                      << "Can't login agent";
        QTest::newRow("logout dynamic") << "logout" << true << int(TeamPresence::AgentAvailable)
                                        << int(ClientMessage::kAgentLogout) << "Alice Example"
                                        << ""
                                        << "";
        QTest::newRow("logout static") << "logout" << false << int(TeamPresence::AgentAvailable) << none << ""
                                       << ""
                                       << "Can't logout agent";
        QTest::newRow("pause") << "pause:Lunch" << true << int(TeamPresence::AgentAvailable)
                               << int(ClientMessage::kAgentPause) << "Alice Example"
                               << "Lunch"
                               << "";
        // A pause without a reason is valid: the frame is sent and its reason is empty.
        QTest::newRow("pause, empty reason") << "pause:" << true << int(TeamPresence::AgentAvailable)
                                             << int(ClientMessage::kAgentPause) << "Alice Example"
                                             << ""
                                             << "";
        // A pause needs a dynamic agent who is logged in. This row breaks the second condition and
        // the next one the first; both end in the same log text.
        QTest::newRow("pause while logged out")
                << "pause:Lunch" << true << int(TeamPresence::AgentOffline) << none << ""
                << ""
                << "it's not possible to pause";
        QTest::newRow("pause static") << "pause:Lunch" << false << int(TeamPresence::AgentAvailable) << none << ""
                                      << ""
                                      << "it's not possible to pause";
        QTest::newRow("resume") << "resume" << true << int(TeamPresence::AgentPaused)
                                << int(ClientMessage::kAgentUnpause) << "Alice Example"
                                << ""
                                << "";
        QTest::newRow("resume while logged out") << "resume" << true << int(TeamPresence::AgentOffline) << none << ""
                                                 << ""
                                                 << "it's not possible to unpause";
        // For another agent it is that agent's membership that counts, not the user's own. Bert is
        // a dynamic member and may be logged in; Carl in the next row is static and is refused
        // although the user is dynamic.
        QTest::newRow("login dynamic agent") << "loginUser:users/user-7" << true << int(TeamPresence::AgentAvailable)
                                             << int(ClientMessage::kAgentLogin) << "bert"
                                             << ""
                                             << "";
        QTest::newRow("logout static agent")
                << "logoutUser:users/user-8" << true << int(TeamPresence::AgentAvailable) << none << ""
                << ""
                << "Can't logout agent";
        // Two different failures: user-99 isn't in the roster at all, while user-9 in the next row
        // is in the roster but no member of the team. Each has its own log text.
        QTest::newRow("login unknown agent")
                << "loginUser:users/user-99" << true << int(TeamPresence::AgentAvailable) << none << ""
                << ""
                << "Can't login agent";
        QTest::newRow("login agent not in team")
                << "loginUser:users/user-9" << true << int(TeamPresence::AgentAvailable) << none << ""
                << ""
                << "Could not find member";
    }
    void agentCommands()
    {
        QFETCH(QString, action);
        QFETCH(bool, dynamic);
        QFETCH(int, state);
        QFETCH(int, msgCase);
        QFETCH(QString, agentName);
        QFETCH(QString, reason);
        QFETCH(QString, refusal);
        // The team under test is Sales, the one whose display name the frames have to carry at the
        // end.
        const data::TeamPtr support = team(kSales);
        setOwnState(kSales, dynamic, state);
        const data::RosterUserPtr bert = addUser(7, QStringLiteral("Bert"), QStringLiteral("bert"));
        const data::RosterUserPtr carl = addUser(8, QStringLiteral("Carl"), QStringLiteral("carl"));
        // Dora joins the roster but not the members of this team. Making her a member of Sales in
        // another test would break the row "login agent not in team".
        addUser(9, QStringLiteral("Dora"), QStringLiteral("dora"));
        // agent() builds dynamic members, so the flag is cleared here to make Carl a static one.
        vx::proto::team::QueueMemberState staticAgent = agent(carl->name(), true);
        staticAgent.set_dynamic(false);
        support->members()->updateMember(bert, agent(bert->name(), false));
        support->members()->updateMember(carl, staticAgent);
        // The log is kept over all rows, and two rows share the text about pausing, so the number
        // before the action is needed to recognise the new line.
        const int refusals = refusal.isEmpty() ? 0 : vxtest::CapturedLog::count(refusal);

        // Everything after the first colon is the argument: "loginUser:users/user-7" splits into
        // "loginUser" and "users/user-7". A plain "login" and also "pause:" give an empty
        // argument.
        const QString argument = action.section(u':', 1);
        const QString verb = action.section(u':', 0, 0);
        // The signals are emitted on the team entry, and the service that listens to them decides
        // whether a frame goes out. The last branch takes any verb not named before it, so a new
        // verb needs a branch of its own.
        if (verb == u"login")
            emit support->doLogin();
        else if (verb == u"logout")
            emit support->doLogout();
        else if (verb == u"pause")
            emit support->doPause(argument);
        else if (verb == u"resume")
            emit support->doUnpause();
        else if (verb == u"loginUser")
            emit support->loginUser(argument);
        else
            emit support->logoutUser(argument);
        // Makes the absence of a frame provable: once the marker has arrived, an agent command
        // sent before it would have arrived too.
        roundTrip();

        QList<ClientMessage> agentFrames;
        // All four command types are collected, so a command of the wrong type, or a second one
        // beside the right one, fails the test.
        for (int c : {ClientMessage::kAgentLogin, ClientMessage::kAgentLogout, ClientMessage::kAgentPause,
                      ClientMessage::kAgentUnpause})
            agentFrames << sent(c);
        if (msgCase == 0) {
            QCOMPARE(agentFrames.size(), 0);
            QCOMPARE(vxtest::CapturedLog::count(refusal), refusals + 1);
            return;
        }
        QCOMPARE(agentFrames.size(), 1);
        const ClientMessage &msg = agentFrames.first();
        QCOMPARE(int(msg.msg_case()), msgCase);
        // Login and logout have no reason field to read; reasonField then stays empty and matches
        // the empty reason of their rows.
        std::string agentField, queueField, reasonField;
        switch (msg.msg_case()) {
        case ClientMessage::kAgentLogin:
            agentField = msg.agentlogin().agent();
            queueField = msg.agentlogin().queue();
            break;
        case ClientMessage::kAgentLogout:
            agentField = msg.agentlogout().agent();
            queueField = msg.agentlogout().queue();
            break;
        case ClientMessage::kAgentPause:
            agentField = msg.agentpause().agent();
            queueField = msg.agentpause().queue();
            reasonField = msg.agentpause().reason();
            break;
        // Can only be the unpause: the frame was collected from four types, and the other three
        // have a case above.
        default:
            agentField = msg.agentunpause().agent();
            queueField = msg.agentunpause().queue();
            reasonField = msg.agentunpause().reason();
            break;
        }
        QCOMPARE(QString::fromStdString(agentField), agentName);
        // Agent commands name the queue by display name, not by "queues/queue-3".
        QCOMPARE(QString::fromStdString(queueField), QStringLiteral("Sales"));
        QCOMPARE(QString::fromStdString(reasonField), reason);
    }

    void avatarChange_data()
    {
        QTest::addColumn<QByteArray>("avatar");
        // The first byte isn't valid UTF-8, so the row would also fail if the image were treated
        // as text on its way.
        QTest::newRow("image") << QByteArray("\x89PNG-bytes");
        QTest::newRow("empty") << QByteArray();
    }
    void avatarChange()
    {
        QFETCH(QByteArray, avatar);
        emit team(kSupport)->doChangeAvatar(avatar);
        roundTrip();
        const QList<ClientMessage> frames = sent(ClientMessage::kUpdateQueueRequest);
        // An empty image sends nothing, so an avatar can't be removed this way. The round trip
        // before makes the zero reliable.
        if (avatar.isEmpty()) {
            QCOMPARE(frames.size(), 0);
            return;
        }
        QCOMPARE(frames.size(), 1);
        const auto &request = frames.first().updatequeuerequest();
        // Unlike the agent commands, this request identifies the queue by resource name.
        QCOMPARE(QString::fromStdString(request.queue().name()), kSupport);
        QCOMPARE(QByteArray::fromStdString(request.queue().avatar()), avatar);
        // The update mask holds just the avatar, which marks it as the one field to change
        // although the request also carries the queue's name.
        QCOMPARE(request.update_mask().paths_size(), 1);
        QCOMPARE(request.update_mask().paths(0), std::string("avatar"));
    }

    // Agents come and go with the members event; the own entry sets the
    // own presence too; the proxy of the agent list follows.
    void membersEvent()
    {
        // The controller subscribes only to teams the user may monitor, and being an agent of the
        // team grants that.
        setOwnState(kSupport, true, TeamPresence::AgentAvailable);
        const data::RosterUserPtr bert = addUser(7, QStringLiteral("Bert"), QStringLiteral("bert"));
        const data::RosterUserPtr carl = addUser(8, QStringLiteral("Carl"), QStringLiteral("carl"));
        const data::RosterUserPtr dora = addUser(9, QStringLiteral("Dora"), QStringLiteral("dora"));
        data::queue::TeamMembers *members = team(kSupport)->members();
        // The server holds three members, but "users/user-404" isn't in the roster and is left
        // out; hence the count of 2 below.
        m_client.server.setQueue(
                kSupport, QStringLiteral("Support"),
                {agent(bert->name(), true), agent(carl->name(), false), agent(QStringLiteral("users/user-404"), true)},
                {});
        controller()->subscribeToQueueStates(kSupport, true, false);
        QTRY_COMPARE_WITH_TIMEOUT(members->count(), 2, 20000);
        QCOMPARE(members->getTeamMemberByName(carl->name())->memberPresence()->agentState(),
                 TeamPresence::AgentOffline);

        // The spies start after the first list is in, so they count only what the second list
        // changes.
        QSignalSpy inserted(members, &data::queue::TeamMembers::rowsInserted);
        QSignalSpy removed(members, &data::queue::TeamMembers::rowsRemoved);
        m_client.server.setQueueMembers(kSupport, {agent(carl->name(), true, true, "Lunch"), agent(dora->name(), true),
                                                   agent(account()->name(), true, true, "Break")});
        // The user's own entry is part of the same event as the others. Once its effect shows, the
        // whole list has been applied and the remaining checks need no waiting.
        QTRY_COMPARE_WITH_TIMEOUT(team(kSupport)->teamPresence()->agentState(), TeamPresence::AgentPaused, 20000);
        QCOMPARE(team(kSupport)->teamPresence()->pauseReason(), QStringLiteral("Break"));
        // Two members, minus Bert, plus Dora and the user, make three.
        QCOMPARE(members->count(), 3);
        QVERIFY(!members->getTeamMemberByName(bert->name()));
        QCOMPARE(members->getTeamMemberByName(carl->name())->memberPresence()->agentState(), TeamPresence::AgentPaused);
        // One insertion signal each for Dora and the user and one removal for Bert. Carl was
        // updated in place; removing and adding him again would raise both counts.
        QCOMPARE(inserted.size(), 2);
        QCOMPARE(removed.size(), 1);

        // An event for a team the roster does not hold, or for a name that
        // is no team, changes nothing.
        for (const QString &name : {QStringLiteral("queues/queue-77"), bert->name()}) {
            ServerMessage ghost;
            ghost.mutable_queuememberstatesevent()->set_name(name.toStdString());
            *ghost.mutable_queuememberstatesevent()->add_member_states() = agent(bert->name(), true);
            m_client.server.push(ghost);
        }
        // Pushes keep their order: once this one is applied, so are those.
        m_client.server.setQueueMembers(kSupport, {agent(carl->name(), false), agent(dora->name(), true),
                                                   agent(account()->name(), true, true, "Break")});
        QTRY_COMPARE_WITH_TIMEOUT(members->getTeamMemberByName(carl->name())->memberPresence()->agentState(),
                                  TeamPresence::AgentOffline, 20000);
        QCOMPARE(members->count(), 3);
        QVERIFY(!members->getTeamMemberByName(bert->name()));
        // Ends the subscription so that the next test starts without one.
        controller()->unsubscribeFromQueueStates();
    }

    // New calls at the front, gone ones dropped, the proxy longest first;
    // an event for an unknown team only logs.
    void callsEvent()
    {
        setOwnState(kSupport, true, TeamPresence::AgentAvailable);
        // Taken once, so that call 12 has the same start time in both lists.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        data::queue::TeamWaitingCalls *calls = team(kSupport)->waitingCalls();
        m_client.server.setQueue(kSupport, QStringLiteral("Support"), {},
                                 {waiting(11, "0301", now - 10), waiting(12, "0302", now - 300)});
        controller()->subscribeToQueueStates(kSupport, false, true);
        QTRY_COMPARE_WITH_TIMEOUT(calls->waitingCallsCount(), 2, 20000);
        // Call 11 is gone and 13 is new. The model then holds 13 before 12, by order of arrival of
        // the news, not by waiting time.
        m_client.server.setQueueCalls(kSupport, {waiting(12, "0302", now - 300), waiting(13, "0303", now - 60)});
        QTRY_VERIFY_WITH_TIMEOUT(calls->calls().first()->phonecall() == 13, 20000);
        QCOMPARE(calls->waitingCallsCount(), 2);
        auto *proxy = team(kSupport)->waitingCallsProxyModel();
        // The proxy sorts differently from the model: call 12 has waited 300 seconds and 13 only
        // 60, so 12 comes first here though it is last in the model.
        QCOMPARE(proxy->index(0, 0)
                         .data(data::queue::TeamWaitingCalls::WaitingCallRole)
                         .value<data::queue::TeamCallWaiting *>()
                         ->phonecall(),
                 12);
        // 300 seconds are 5 minutes. The minute stays 5 until 360 seconds have passed, which
        // leaves room for the time the test itself takes.
        QCOMPARE(calls->calls().last()->waitingTime().minute(), 5);

        const int warnings = vxtest::CapturedLog::count(QStringLiteral("not found, can't update waiting call list"));
        ServerMessage unknown;
        unknown.mutable_queuecallentrylistevent()->set_name("queues/queue-404");
        m_client.server.push(unknown);
        // The log line is the only trace such an event leaves, so the test waits for the count to
        // rise by one.
        QTRY_COMPARE_WITH_TIMEOUT(
                vxtest::CapturedLog::count(QStringLiteral("not found, can't update waiting call list")), warnings + 1,
                20000);
        controller()->unsubscribeFromQueueStates();
        // Leaves the server's list for this queue empty, so that no call of this test shows up in
        // a later one.
        m_client.server.setQueueCalls(kSupport, {});
    }

    // Only a team the user may monitor is subscribed; any other name ends
    // the current subscription; ending twice sends once.
    void subscriptionOnlyForMonitoredTeams()
    {
        setOwnState(kSupport, true, TeamPresence::AgentAvailable);
        setOwnState(kOther, true, TeamPresence::AgentAvailable);
        vx::cmd::queue::QueueMemberState none;
        // An empty record takes the membership of Other away again. It is applied to the presence
        // directly, because a record handed to the service would need the queue's name to find the
        // team.
        team(kOther)->teamPresence()->updateFromQueueMemberState(none);
        // The refusal for Other is expected of a user who is no supervisor, so this condition is
        // checked first.
        QVERIFY(!account()->isSupervisor());

        // Traced through: the first two calls send "1 0" and "0 1" for Support without ending the
        // subscription in between. Other isn't monitored, so it ends Support with "0 0". The user
        // name and the final unsubscribe find nothing subscribed and only log.
        controller()->subscribeToQueueStates(kSupport, true, false);
        controller()->subscribeToQueueStates(kSupport, false, true);
        controller()->subscribeToQueueStates(kOther, true, false);
        controller()->subscribeToQueueStates(QStringLiteral("users/user-7"), true, false);
        controller()->unsubscribeFromQueueStates();
        roundTrip();
        QStringList frames;
        for (const ClientMessage &msg : sentWithoutMarkers(ClientMessage::kSubscribeQueueRequest)) {
            const auto &request = msg.subscribequeuerequest();
            frames << QStringLiteral("%1 %2 %3")
                              .arg(QString::fromStdString(request.name()))
                              .arg(request.subscribe_agents())
                              .arg(request.subscribe_calls());
        }
        // The flags print as 1 or 0, agents first and calls second. The order of the frames
        // matters as much as their number.
        QCOMPARE(frames, (QStringList{kSupport + " 1 0", kSupport + " 0 1", kSupport + " 0 0"}));
        QCOMPARE(controller()->subscribedTeam(), QString());
        // Counted over the whole run and not against an earlier value, hence "at least": earlier
        // tests may have logged the same line.
        QVERIFY(vxtest::CapturedLog::count(QStringLiteral("No team subscribed, doing nothing")) >= 2);
    }

    // Fetched at every reconnection; an empty answer keeps the list.
    void pauseReasons()
    {
        QSignalSpy changed(controller(), &ui::TeamController::pauseReasonsChanged);
        m_client.server.setPauseReasons({QStringLiteral("Lunch"), QStringLiteral("Training")});
        reconnect();
        // Waits although reconnect() has returned, because the reasons are fetched by a request
        // whose answer comes later.
        QTRY_COMPARE_WITH_TIMEOUT(controller()->pauseReasons(),
                                  (QStringList{QStringLiteral("Lunch"), QStringLiteral("Training")}), 20000);
        const int changes = int(changed.size());
        // Setting an equal list must not emit the change signal, so the number of signals stays
        // the same.
        controller()->setPauseReasons({QStringLiteral("Lunch"), QStringLiteral("Training")});
        QCOMPARE(changed.size(), changes);

        const int warnings = vxtest::CapturedLog::count(QStringLiteral("server responded with empty list"));
        m_client.server.setPauseReasons({});
        controller()->fetchPauseReasons();
        // The list doesn't change, so the log line is what tells that the empty answer has been
        // handled. Without waiting for it the last check would pass before the answer arrived.
        QTRY_COMPARE_WITH_TIMEOUT(vxtest::CapturedLog::count(QStringLiteral("server responded with empty list")),
                                  warnings + 1, 20000);
        QCOMPARE(controller()->pauseReasons(), (QStringList{QStringLiteral("Lunch"), QStringLiteral("Training")}));
    }

    // The selection is kept in the settings and found again after every
    // roster load, but not when the team is hidden.
    void selectionSurvivesRosterReloads()
    {
        QSignalSpy changed(controller(), &ui::TeamController::selectedTeamChanged);
        controller()->selectTeam(kSales);
        controller()->selectTeam(kSales);
        // The second selection of the same team emits nothing. The count of one also requires that
        // Sales wasn't selected when the test began.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(controller()->selectedTeamEntry(), team(kSales).data());
        QCOMPARE(
                m_client.get<service::SettingsStore>()->value(QStringLiteral("teamController~selectedTeam")).toString(),
                kSales);
        emit account()->roster()->initialized();
        QCOMPARE(controller()->selectedTeamEntry(), team(kSales).data());
        // Hiding the team loses the entry at the next load but not the stored name: once it is
        // visible again, another load restores the selection without a new selectTeam().
        team(kSales)->setIsHidden(true);
        emit account()->roster()->initialized();
        QVERIFY(!controller()->selectedTeamEntry());
        team(kSales)->setIsHidden(false);
        emit account()->roster()->initialized();
        QCOMPARE(controller()->selectedTeamEntry(), team(kSales).data());

        // A name the roster doesn't know yet leaves the entry null but is remembered, so the team
        // is found when it appears later.
        controller()->selectTeam(QStringLiteral("queues/queue-999"));
        QVERIFY(!controller()->selectedTeamEntry());
        addTeam(QStringLiteral("queues/queue-999"), QStringLiteral("Late"));
        emit account()->roster()->initialized();
        QCOMPARE(controller()->selectedTeamEntry(), team(QStringLiteral("queues/queue-999")).data());
    }

    // The rows fix the order of precedence: a pause comes first, then the call partner while the
    // phone is busy, then the status text. Phone state 1 is the one the rows call available and 3
    // the one they call busy.
    void agentStatus_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("phone");
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<QString>("expected");
        QTest::newRow("paused with reason") << true << "Lunch" << 1 << ""
                                            << ""
                                            << "Paused: Lunch";
        QTest::newRow("paused") << true << "" << 1 << ""
                                << ""
                                << "Paused";
        QTest::newRow("status text") << false << "" << 1 << ""
                                     << "Back at 3"
                                     << "Back at 3";
        QTest::newRow("busy without activity") << false << "" << 3 << ""
                                               << "Back at 3"
                                               << "Back at 3";
        // Busy with a call partner: the partner's number with its place,
        // over the status text.
        QTest::newRow("busy with a partner") << false << "" << 3 << "00493012345678"
                                             << "Back at 3"
                                             << "+49 30 12345678 (Berlin, Germany)";
        QTest::newRow("busy with an internal partner") << false << "" << 3 << "205"
                                                       << "Back at 3"
                                                       << "205";
        QTest::newRow("paused while busy") << true << "Lunch" << 3 << "205"
                                           << "Back at 3"
                                           << "Paused: Lunch";
        // A partner left over from an earlier call is ignored once the phone is no longer busy.
        QTest::newRow("available with a stale partner") << false << "" << 1 << "205"
                                                        << "Back at 3"
                                                        << "Back at 3";
    }
    void agentStatus()
    {
        QFETCH(bool, paused);
        QFETCH(QString, reason);
        QFETCH(int, phone);
        QFETCH(QString, activity);
        QFETCH(QString, statusText);
        QFETCH(QString, expected);
        const data::RosterUserPtr bert = addUser(7, QStringLiteral("Bert"), QStringLiteral("bert"));
        const data::PhoneStatePtr state = data::PhoneState::create();
        state->setType(phone);
        bert->setPhoneState(state);
        bert->setActivityDescription(activity);
        bert->setStatusText(statusText);
        // getAgentStatus() takes only the agent's name, so the team that holds the agent is
        // selected first.
        controller()->selectTeam(kSupport);
        team(kSupport)->members()->updateMember(bert, agent(bert->name(), true, paused, reason));
        QCOMPARE(controller()->getAgentStatus(bert->name()), expected);
        // A name that is no agent of the team gives an empty text, not an error.
        QCOMPARE(controller()->getAgentStatus(QStringLiteral("users/user-404")), QString());
    }

    // The transfer goes out once; the transferred call is accepted on the
    // selected device, also when it reaches that device later.
    void pickupWhenAvailable_data()
    {
        QTest::addColumn<QString>("ringDevice");
        QTest::newRow("on the selected device") << "desk";
        QTest::newRow("moves to the selected device") << "soft";
    }
    // Follows a pickup from start to end: the signal of the waiting call, the transfer to the own
    // extension, the transferred call ringing here, and its acceptance. The caller's number links
    // the steps: "03055" is the waiting call and later the ringing one.
    void pickupWhenAvailable()
    {
        QFETCH(QString, ringDevice);
        setDevices();
        setOwnState(kSupport, true, TeamPresence::AgentAvailable);
        // The phone must count as free for the transfer to go out at once;
        // pickupWhileAnotherCallRings() covers the other path.
        setPhone(data::PhoneState::Available);
        // Chooses the device on which the server lets the transferred call ring. With "soft" the
        // call first arrives on a device that isn't selected.
        m_client.server.setPickupDevice(ringDevice);
        m_client.server.setQueue(kSupport, QStringLiteral("Support"), {}, {waiting(21, "03055")});
        controller()->subscribeToQueueStates(kSupport, false, true);
        QTRY_COMPARE_WITH_TIMEOUT(team(kSupport)->waitingCalls()->waitingCallsCount(), 1, 20000);
        // Another caller rings first: it is left alone.
        ring(600, "0309999", "desk");
        QTRY_VERIFY_WITH_TIMEOUT(callFrom("0309999"), 20000);

        emit team(kSupport)->waitingCalls()->calls().first()->doPickup();
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kTransfer).size(), 1, 20000);
        QCOMPARE(sent(ClientMessage::kTransfer).first().transfer().phonecall(), 21);
        QCOMPARE(sent(ClientMessage::kTransfer).first().transfer().target(), std::string("100"));
        QTRY_VERIFY_WITH_TIMEOUT(callFrom("03055"), 20000);
        if (ringDevice != u"desk") {
            // The call has arrived but must wait, because it rings on the wrong device.
            QVERIFY(m_accepted.isEmpty());
            // The same call id on "desk" continues the existing call instead of creating a second
            // one, and that is what triggers the acceptance.
            ring(callFrom("03055")->id(), "03055", "desk");
        }
        // A count of one, together with the check of the call itself, also proves that the
        // stranger 0309999 wasn't accepted.
        QTRY_COMPARE_WITH_TIMEOUT(m_accepted.size(), 1, 20000);
        QCOMPARE(m_accepted.first(), callFrom("03055"));
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kOffhook).size(), 1, 20000);
        roundTrip();
        // Checked again after a round trip, so a transfer repeated on acceptance or on the move to
        // the other device would be seen.
        QCOMPARE(sent(ClientMessage::kTransfer).size(), 1);
        controller()->unsubscribeFromQueueStates();
        clearCalls();
    }

    // With another call ringing that call is hung up and the transfer
    // follows once the phone is free again, and only then.
    void pickupWhileAnotherCallRings()
    {
        setDevices();
        setOwnState(kSupport, true, TeamPresence::AgentAvailable);
        m_client.server.setPickupDevice(QStringLiteral("desk"));
        m_client.server.setQueue(kSupport, QStringLiteral("Support"), {}, {waiting(31, "03066")});
        controller()->subscribeToQueueStates(kSupport, false, true);
        QTRY_COMPARE_WITH_TIMEOUT(team(kSupport)->waitingCalls()->waitingCallsCount(), 1, 20000);
        ring(700, "0307777", "desk");
        QTRY_VERIFY_WITH_TIMEOUT(callFrom("0307777"), 20000);
        // The state is set once the call exists; the pickup needs both the ringing state and a
        // ringing call it can hang up.
        setPhone(data::PhoneState::Ringing);

        emit team(kSupport)->waitingCalls()->calls().first()->doPickup();
        QTRY_COMPARE_WITH_TIMEOUT(m_hungUp.size(), 1, 20000);
        QCOMPARE(m_hungUp.first(), callFrom("0307777"));
        roundTrip();
        // The hang-up alone must not release the transfer, because the phone state still says
        // ringing.
        QCOMPARE(sent(ClientMessage::kTransfer).size(), 0);
        setPhone(data::PhoneState::Busy);
        setPhone(data::PhoneState::Available);
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kTransfer).size(), 1, 20000);
        // A second change from busy to available must find nothing pending; otherwise each later
        // call would transfer the old one again.
        setPhone(data::PhoneState::Busy);
        setPhone(data::PhoneState::Available);
        roundTrip();
        QCOMPARE(sent(ClientMessage::kTransfer).size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(callFrom("03066"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_accepted.size(), 1, 20000);
        controller()->unsubscribeFromQueueStates();
        clearCalls();
    }

    // Cases in which a pickup does nothing but log. callEvent tells what is done with a call
    // beforehand: empty means no call, "busy" and "hold" are sent after the ringing, and
    // "ringing-same" rings with the id of the waiting call.
    void pickupRefused_data()
    {
        QTest::addColumn<int>("phone");
        QTest::addColumn<QString>("redirection");
        QTest::addColumn<QString>("callEvent");
        QTest::addColumn<QString>("warning");
        const QString notRinging = QStringLiteral("Active call is not in Ringing state");
        // An active redirection refuses the pickup even though the phone is available.
        QTest::newRow("redirection") << int(data::PhoneState::Available) << "0301234"
                                     << ""
                                     << "redirection is active";
        QTest::newRow("connected call") << int(data::PhoneState::Busy) << ""
                                        << "busy" << notRinging;
        QTest::newRow("held call") << int(data::PhoneState::Hold) << ""
                                   << "hold" << notRinging;
        QTest::newRow("no call") << int(data::PhoneState::Busy) << ""
                                 << "" << notRinging;
        // The phone rings, but with the very call that is to be picked up. Hanging it up to make
        // room would end the call the user wants.
        QTest::newRow("the waiting call rings here") << int(data::PhoneState::Ringing) << ""
                                                     << "ringing-same" << notRinging;
    }
    void pickupRefused()
    {
        QFETCH(int, phone);
        QFETCH(QString, redirection);
        QFETCH(QString, callEvent);
        QFETCH(QString, warning);
        setDevices();
        if (!callEvent.isEmpty()) {
            // 41 is the id passed to pickupWaitingCall() below; 800 stands for an unrelated call.
            const qint64 id = callEvent == u"ringing-same" ? 41 : 800;
            ring(id, "0308888", "desk");
            QTRY_VERIFY_WITH_TIMEOUT(callFrom("0308888"), 20000);
            if (callEvent != u"ringing-same") {
                ServerMessage msg;
                auto *event = msg.mutable_channelevent();
                event->set_phonecallid(quint64(id));
                event->set_eventtype(callEvent.toStdString());
                event->set_device("desk");
                // Event id and chain repeat what ring() built for id 800 on "desk", so the event
                // continues that call.
                event->set_eventid("SIP/desk-800");
                event->set_sourcenumber("0308888");
                event->set_targetnumber("100");
                event->set_chain("chain-800");
                m_client.server.push(msg);
                // The call must have left the ringing state before the pickup is tried, or it
                // would be hung up and the pickup would stay pending.
                QTRY_VERIFY_WITH_TIMEOUT(callFrom("0308888")->state() != data::call::Phonecall::Ringing, 20000);
            }
        }
        setPhone(phone, redirection);
        const int warnings = vxtest::CapturedLog::count(warning);
        // Calls the service directly, so the test needs neither a subscription nor a waiting call
        // in the model.
        service()->pickupWaitingCall(41, QStringLiteral("03099"));
        roundTrip();
        QCOMPARE(sent(ClientMessage::kTransfer).size(), 0);
        QCOMPARE(vxtest::CapturedLog::count(warning), warnings + 1);
        // A refusal leaves existing calls alone.
        QVERIFY(m_hungUp.isEmpty());
        // Resets the phone and with it the redirection, so the next row or test isn't refused for
        // the same reason.
        setPhone(data::PhoneState::Available);
        clearCalls();
    }
};

// Supplies main(), which runs the private slots in the order of their declaration. Tests see the
// state earlier ones left, so moving one can change its starting conditions.
QTEST_MAIN(TestTeamService)
#include "tst_teamservice.moc"
