/*
 * Checks when the request controller asks for the user interface to be locked and unlocked. The
 * tests emit the connection service's signals themselves: a sent id becomes pending and locks, an
 * answered or ended id is released, and the unlock follows a short delay after the last one. A
 * reset or certain connection states clear the pending ids and unlock at once. Service, controller
 * and account are shared by all tests, so init() clears what the previous test left behind.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "service/connectionservice.h"
#include "ui/uirequestcontroller.h"
#include "uifixture.h"

using data::Account;

// The lock follows the ids the connection service reports as sent with the
// lock flag and as answered or ended.
class TstUIRequestController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    // Both pointers come from addLate() and are only borrowed here; this class deletes nothing but
    // the fixture.
    service::ConnectionService *m_connection = nullptr;
    ui::UIRequestController *m_controller = nullptr;

    // Reports a request as sent without sending one. The message kind is left unset because the
    // tests tell requests apart by id alone.
    void send(const QString &id)
    {
        emit m_connection->sendingRequest(id, vx::proto::message::ClientMessage::MSG_NOT_SET);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_fixture = new UiFixture(m_dir.path(), UiFixture::Core);
        m_fixture->start();
        // The service is added first, so that it exists by the time the controller that reacts to
        // its signals is added.
        m_connection = m_fixture->addLate(new service::ConnectionService(nullptr), 90, false);
        m_controller = m_fixture->addLate(new ui::UIRequestController(), 100);
        // The starting state for every test; the test that changes it puts it back.
        m_fixture->account()->setConnectionState(Account::ConnectionSyncing);
    }

    void cleanupTestCase() { delete m_fixture; }

    void init()
    {
        // Drops the pending ids. The wait of 20 ms is longer than the 10 ms delay, so an unlock
        // still under way from the last test fires before the next test starts counting.
        emit m_fixture->account()->clearData();
        QTest::qWait(20);
    }

    void lastAnswerUnlocksAfterTenMilliseconds()
    {
        QSignalSpy lock(m_controller, &ui::UIRequestController::lockUi);
        QSignalSpy unlock(m_controller, &ui::UIRequestController::unlockUi);
        send(QStringLiteral("3"));
        send(QStringLiteral("5"));
        QCOMPARE(lock.count(), 2);
        // Ids 3 and 5 are pending. The answer to 3 leaves 5, and 7 was never sent, so even 30 ms
        // later nothing may unlock.
        emit m_connection->receivedResponse(QStringLiteral("3"));
        emit m_connection->receivedResponse(QStringLiteral("7"));
        QTest::qWait(30);
        QCOMPARE(unlock.count(), 0);
        emit m_connection->receivedResponse(QStringLiteral("5"));
        // The answer to 5 empties the set, but the unlock comes from the event loop after the
        // delay and not within the call.
        QCOMPARE(unlock.count(), 0);
        QVERIFY(unlock.wait(20000));
        QCOMPARE(unlock.count(), 1);
    }

    void sameIdTwiceIsHeldOnce()
    {
        QSignalSpy lock(m_controller, &ui::UIRequestController::lockUi);
        QSignalSpy unlock(m_controller, &ui::UIRequestController::unlockUi);
        send(QStringLiteral("9"));
        send(QStringLiteral("9"));
        // Every send asks for the lock again, yet the id is stored once. A single answer therefore
        // suffices to unlock.
        QCOMPARE(lock.count(), 2);
        QCOMPARE(m_controller->pendingIds().size(), 1);
        emit m_connection->receivedResponse(QStringLiteral("9"));
        QVERIFY(unlock.wait(20000));
    }

    void trafficWhileNothingIsPendingUnlocks()
    {
        QSignalSpy unlock(m_controller, &ui::UIRequestController::unlockUi);
        // No request is held, yet the answer still leads to an unlock, so a lock can't remain
        // without a pending id.
        emit m_connection->receivedResponse(QStringLiteral("0"));
        QVERIFY(unlock.wait(20000));
    }

    void aRequestSentDuringTheDelayKeepsTheLock()
    {
        QSignalSpy unlock(m_controller, &ui::UIRequestController::unlockUi);
        send(QStringLiteral("11"));
        emit m_connection->receivedResponse(QStringLiteral("11"));
        // Sent before the event loop runs again, so the unlock due for 11 has not fired yet. It
        // must find 13 pending and stay silent; the 50 ms cover the delay amply.
        send(QStringLiteral("13"));
        QTest::qWait(50);
        QCOMPARE(unlock.count(), 0);
        emit m_connection->receivedResponse(QStringLiteral("13"));
        QVERIFY(unlock.wait(20000));
    }

    void anEndedRequestReleasesItsId()
    {
        QSignalSpy unlock(m_controller, &ui::UIRequestController::unlockUi);
        send(QStringLiteral("15"));
        send(QStringLiteral("17"));
        // An ended request counts like an answered one: 15 leaves 17 pending, the unknown 99
        // changes nothing, and only the end of 17 unlocks.
        emit m_connection->requestEnded(QStringLiteral("15"));
        emit m_connection->requestEnded(QStringLiteral("99"));
        QTest::qWait(30);
        QCOMPARE(unlock.count(), 0);
        emit m_connection->requestEnded(QStringLiteral("17"));
        QVERIFY(unlock.wait(20000));
        QVERIFY(m_controller->pendingIds().isEmpty());
    }

    void connectionStatesReleaseAtOnce_data()
    {
        QTest::addColumn<int>("state");
        // True means that the id stays pending and no unlock is emitted in that state.
        QTest::addColumn<bool>("keepsLock");
        QTest::newRow("loss") << int(Account::ConnectionLoss) << true;
        QTest::newRow("fast forward") << int(Account::ConnectionFastForward) << true;
        QTest::newRow("disconnected") << int(Account::ConnectionDisconnected) << false;
        QTest::newRow("handshake") << int(Account::ConnectionHandShake) << false;
        QTest::newRow("no event replication") << int(Account::ConnectionNoEventReplication) << false;
    }

    void connectionStatesReleaseAtOnce()
    {
        QFETCH(int, state);
        QFETCH(bool, keepsLock);
        send(QStringLiteral("21"));
        QSignalSpy unlock(m_controller, &ui::UIRequestController::unlockUi);
        m_fixture->account()->setConnectionState(Account::ConnectionStateEnum(state));
        // Read without waiting: the release has to happen inside setConnectionState(), not after
        // the delay that answers go through.
        QCOMPARE(unlock.count(), keepsLock ? 0 : 1);
        QCOMPARE(m_controller->pendingIds().isEmpty(), !keepsLock);
        m_fixture->account()->setConnectionState(Account::ConnectionSyncing);
    }

    void resetUnlocksAndALateAnswerChangesNothing()
    {
        send(QStringLiteral("23"));
        QSignalSpy unlock(m_controller, &ui::UIRequestController::unlockUi);
        emit m_fixture->account()->clearData();
        // The reset unlocks within the call. The late answer then finds nothing pending and brings
        // one more, delayed unlock, while the set stays empty.
        QCOMPARE(unlock.count(), 1);
        emit m_connection->receivedResponse(QStringLiteral("23"));
        QVERIFY(unlock.wait(20000));
        QVERIFY(m_controller->pendingIds().isEmpty());
    }
};

QTEST_MAIN(TstUIRequestController)
#include "tst_uirequestcontroller.moc"
