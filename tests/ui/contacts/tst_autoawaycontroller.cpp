// Auto-away in a real client against the test server, on a private Xvfb
// display whose pointer xdotool moves. The server records the session
// states the client reports.
#include <QProcess>
#include <QtTest>

#include "../../service/connection/clientfixture.h"
#include "../../support/headless.h"
#include "contact.pb.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/contacts/clientstate.h"
#include "message.pb.h"
#include "ui/contacts/autoawaycontroller.h"

using data::Account;
using ui::AutoAwayController;
using vx::proto::message::ClientMessage;

namespace {

// The controller without the QML engine it publishes itself to.
using HeadlessAutoAwayController = vxtest::HeadlessController<AutoAwayController>;

} // namespace

// One client serves all tests, which run in the order declared. The own state, the timeout and the
// states recorded by the server carry over, so tests put the own state back to Offline and count
// from what was there before.
class TestAutoAwayController : public QObject
{
    Q_OBJECT

private:
    vxtest::ClientFixture m_client;

    AutoAwayController *controller() const { return m_client.get<AutoAwayController>().data(); }
    Account *account() const { return m_client.account(); }
    service::PlatformService *platform() const { return m_client.get<service::PlatformService>().data(); }

    // All session states the server has received since the client started, oldest first, including
    // those caused by earlier tests. Compare sizes with an earlier reading, or look at the last
    // entry.
    QList<int> sessionStates() const
    {
        QList<int> states;
        for (const ClientMessage &msg : m_client.server.receivedOfCase(ClientMessage::kSessionUpdateEvent))
            states << int(msg.sessionupdateevent().session_state());
        return states;
    }

    // Puts a new state object into the account directly, without a message from the server, so the
    // controller sees the chosen state at once.
    void setOwnState(data::ClientState::ClientStateTypeEnum type)
    {
        const data::ClientStatePtr state = data::ClientState::create();
        state->setType(type);
        account()->setClientState(state);
    }

    // True only if xdotool ran and returned 0. QProcess::execute gives a negative value if the
    // program cannot be started, so a missing tool also counts as failure.
    static bool movePointer(int x, int y)
    {
        return QProcess::execute(QStringLiteral("xdotool"),
                                 {QStringLiteral("mousemove"), QString::number(x), QString::number(y)})
               == 0;
    }

private slots:
    void initTestCase()
    {
        // Skipping in initTestCase skips all the tests of the class.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs the private X display of xvfb-session.sh");
        // Set before the start, because the client asks for its session while it connects.
        m_client.server.setSessionResponse(
                vxtest::TestServer::makeSessionResponse(42, {QStringLiteral("chat.allowed")}, false, QString()));
        QVERIFY(m_client.start([this] {
            auto *autoAway = new HeadlessAutoAwayController();
            autoAway->setPriority(100);
            // The cast registers the object under the type that the accessor above asks for, not
            // under the headless wrapper.
            m_client.registry->add(static_cast<AutoAwayController *>(autoAway));
        }));
        QTRY_COMPARE_WITH_TIMEOUT(m_client.state(), int(Account::ConnectionFastForward), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(m_client.get<service::ConnectionService>()->isConnected(), 20000);
    }

    void cleanupTestCase() { m_client.stop(); }

    void timeoutIsStored()
    {
        // Relies on being the first test: 10 is the value without a stored setting. Setting the
        // same value emits nothing; a new one is stored and starts both timers.
        QCOMPARE(controller()->timeout(), 10);
        QSignalSpy changed(controller(), &AutoAwayController::timeoutChanged);
        controller()->setTimeout(10);
        QCOMPARE(changed.count(), 0);
        controller()->setTimeout(5);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_client.get<service::SettingsStore>()->value(QStringLiteral("autoAway~timeoutMin")).toInt(), 5);
        QVERIFY(controller()->isAwayTimerActive());
        QVERIFY(controller()->isPolling());
    }

    void lockReportsAwayAndUnlockActive()
    {
        setOwnState(data::ClientState::Offline);
        // Earlier reports stay in the list, so the test counts from here: one more after the lock,
        // two more after the unlock.
        const int before = int(sessionStates().size());
        emit platform()->screenLock();
        // Polling stops within the emit, while the report has to travel to the server. That is why
        // only the second is waited for.
        QVERIFY(!controller()->isPolling());
        QTRY_COMPARE_WITH_TIMEOUT(sessionStates().size(), before + 1, 10000);
        QCOMPARE(sessionStates().last(), int(vx::proto::contact::SESSION_AWAY));
        emit platform()->screenUnlock();
        QVERIFY(controller()->isPolling());
        QTRY_COMPARE_WITH_TIMEOUT(sessionStates().size(), before + 2, 10000);
        QCOMPARE(sessionStates().last(), int(vx::proto::contact::SESSION_ACTIVE));
    }

    void ownStateDecidesWhetherToAsk()
    {
        QSignalSpy away(account(), &Account::doActivateAutoAway);
        QSignalSpy active(account(), &Account::doDeactivateAutoAway);
        // An Abandoned state makes the away request needless, and AvailableOnDesktop does the same
        // for the request to be active again. The spies sit on the account's signals, so no
        // message to the server is involved.
        setOwnState(data::ClientState::Abandoned);
        emit platform()->screenLock();
        QCOMPARE(away.count(), 0);
        setOwnState(data::ClientState::AvailableOnDesktop);
        emit platform()->screenUnlock();
        QCOMPARE(active.count(), 0);
        // The tests that follow need a state in which a lock is reported.
        setOwnState(data::ClientState::Offline);
    }

    void pointerMovementReportsActive()
    {
        // The pointer's place is taken in while asking would change nothing.
        setOwnState(data::ClientState::AvailableOnDesktop);
        // Gives the pointer a known start, so that the later move to 300, 200 is a real change of
        // place.
        QVERIFY(movePointer(10, 10));
        controller()->connected();
        setOwnState(data::ClientState::Offline);
        emit platform()->screenLock();
        // Waits for the away report before moving the pointer; otherwise the active report
        // expected at the end could not be told from an earlier one.
        QTRY_COMPARE_WITH_TIMEOUT(sessionStates().last(), int(vx::proto::contact::SESSION_AWAY), 10000);
        // Polling starts again with any restart of the timers: a new delay.
        controller()->setTimeout(controller()->timeout() + 1);
        QSignalSpy active(account(), &Account::doDeactivateAutoAway);
        QVERIFY(movePointer(300, 200));
        QVERIFY(active.wait(10000));
        QTRY_COMPARE_WITH_TIMEOUT(sessionStates().last(), int(vx::proto::contact::SESSION_ACTIVE), 10000);
    }

    void callsStopThePolling()
    {
        controller()->resetTimeout();
        QVERIFY(controller()->isPolling());
        const auto call = data::call::PhonecallPtr::create();
        account()->calls()->add(call);
        QVERIFY(!controller()->isPolling());
        QVERIFY(!controller()->isAwayTimerActive());
        // Ending the call is enough to start polling again; the test does not take it out of the
        // list.
        call->finish(false);
        QVERIFY(controller()->isPolling());
    }

    // A lock during a reconnect is reported once the connection is back.
    void lockDuringReconnectIsReportedLater()
    {
        setOwnState(data::ClientState::Offline);
        QSignalSpy away(account(), &Account::doActivateAutoAway);
        // Only the account's state is changed; the connection itself stays up.
        account()->setConnectionState(Account::ConnectionSyncing);
        emit platform()->screenLock();
        QCOMPARE(away.count(), 0);
        account()->setConnectionState(Account::ConnectionFastForward);
        // Exactly one request, made within the change of state: the lock was remembered, not
        // dropped and not repeated.
        QCOMPARE(away.count(), 1);
        emit platform()->screenUnlock();
    }
};

QTEST_MAIN(TestAutoAwayController)
#include "tst_autoawaycontroller.moc"
