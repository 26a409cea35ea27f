// The start of a session when one of its answers is lost on the way: the
// client must not wait for it forever. Each request the synchronisation
// waits for gets a time-out, after which the client asks again (or starts
// a new session, which asks again) and reaches the synchronised state.
#include <QtTest>

#include "clientfixture.h"
#include "service/contacts/contactservice.h"
#include "service/store/rolestore.h"
#include "util/abstractdispatcher.h"

using data::Account;
using vx::proto::message::ClientMessage;

class TstSessionStart : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;

    int requestsOf(ClientMessage::MsgCase msgCase) const { return int(m_client.server.receivedOfCase(msgCase).size()); }

private slots:
    void initTestCase()
    {
        QString error;
        const QString seed = qEnvironmentVariable("VX_TEST_SOURCE_DIR") + QStringLiteral("/scripts/demo-contacts.json");
        QVERIFY2(m_client.server.loadContacts(seed, &error), qPrintable(error));
        m_client.server.setEventCount(3);
        // Unanswered requests give up after 30 ticks of 50 ms, the session
        // request after 1.5 s; a failed event request is asked again at once.
        util::AbstractDispatcher::setTickInterval(50);
        service::TransportStateMachine::setHandShakeTimeout(1500);
        service::EventService::setFirstBackoff(10);
        QVERIFY(m_client.start([this] {
            m_client.add(new service::store::RoleStore(), 100);
            m_client.add(new service::ContactService(), 100);
        }));
        QVERIFY(m_client.waitOnline(60000));
    }

    void aLostAnswerIsAskedForAgain_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<bool>("newSession");
        QTest::newRow("session") << int(ClientMessage::kCreateSessionRequest) << true;
        QTest::newRow("contact list") << int(ClientMessage::kGetContactListRequest) << false;
        QTest::newRow("event stream") << int(ClientMessage::kGetEventsRequest) << false;
    }

    void aLostAnswerIsAskedForAgain()
    {
        QFETCH(int, request);
        QFETCH(bool, newSession);
        const auto msgCase = ClientMessage::MsgCase(request);

        // A new session whose first answer of that kind is lost.
        m_client.server.clearReceived();
        m_client.server.dropAnswerOnce(msgCase);
        m_client.server.dropConnections();
        QTRY_VERIFY_WITH_TIMEOUT(!m_client.isOnline(), 30000);
        const int handShakesBefore = int(m_client.states.count(Account::ConnectionHandShake));

        QVERIFY2(m_client.waitOnline(60000),
                 qPrintable(QStringLiteral("still in state %1 after the lost answer").arg(m_client.state())));
        QVERIFY(requestsOf(msgCase) >= 2);
        // Asked again in the same session, or in a new one.
        const int handShakes = int(m_client.states.count(Account::ConnectionHandShake)) - handShakesBefore;
        QCOMPARE(handShakes > 1, newSession);
        QCOMPARE(m_client.account()->environment()->isInitialized(), true);
    }

    // A contact list that never comes gives the session up: the client
    // does not stay in Syncing, it connects anew.
    void aContactListThatNeverComesEndsTheSession()
    {
        m_client.server.clearReceived();
        m_client.server.dropAnswerOnce(ClientMessage::kGetContactListRequest);
        m_client.server.dropAnswerOnce(ClientMessage::kGetContactListRequest);
        m_client.server.dropConnections();
        QTRY_VERIFY_WITH_TIMEOUT(!m_client.isOnline(), 30000);
        const qsizetype from = m_client.states.size();
        QVERIFY(m_client.waitOnline(60000));
        const QList<int> states = m_client.states.mid(from);
        const qsizetype syncing = states.indexOf(Account::ConnectionSyncing);
        QVERIFY(syncing >= 0);
        QVERIFY2(states.indexOf(Account::ConnectionFailed, syncing) > syncing, "no new session after the lost lists");
        QCOMPARE(requestsOf(ClientMessage::kGetContactListRequest), 3);
    }
};

QTEST_GUILESS_MAIN(TstSessionStart)
#include "tst_sessionstart.moc"
