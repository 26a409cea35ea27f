// Which connection states drop what the client learnt over the session:
// the fax, update, PDF watcher, auto-away, call list, team, event and contact
// code clear their state on the first set, the media streams also on a lost
// link. A state moved between the sets changes all of them at once.
#include <QtTest>

#include "data/connectionstates.h"

using data::Account;

class TestConnectionStates : public QObject
{
    Q_OBJECT

private slots:
    void sets_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("disconnected");
        QTest::addColumn<bool>("disconnectedOrLost");

        QTest::newRow("initial") << int(Account::ConnectionInitial) << false << false;
        QTest::newRow("disconnected") << int(Account::ConnectionDisconnected) << true << true;
        QTest::newRow("no credentials") << int(Account::ConnectionNoCredentials) << false << false;
        QTest::newRow("connecting") << int(Account::ConnectionConnecting) << false << false;
        QTest::newRow("failed") << int(Account::ConnectionFailed) << true << true;
        QTest::newRow("error") << int(Account::ConnectionError) << false << false;
        QTest::newRow("credentials invalid") << int(Account::ConnectionCredentialsInvalid) << false << false;
        QTest::newRow("failed, rate limit") << int(Account::ConnectionFailedRateLimit) << true << true;
        QTest::newRow("handshake") << int(Account::ConnectionHandShake) << false << false;
        QTest::newRow("syncing") << int(Account::ConnectionSyncing) << false << false;
        QTest::newRow("fast forward") << int(Account::ConnectionFastForward) << false << false;
        QTest::newRow("no event replication") << int(Account::ConnectionNoEventReplication) << false << false;
        QTest::newRow("loss") << int(Account::ConnectionLoss) << false << true;
    }

    void sets()
    {
        QFETCH(int, state);
        QFETCH(bool, disconnected);
        QFETCH(bool, disconnectedOrLost);
        const auto value = Account::ConnectionStateEnum(state);
        QCOMPARE(data::isDisconnectedState(value), disconnected);
        QCOMPARE(data::isDisconnectedOrLostState(value), disconnectedOrLost);
    }

    // Every state of the enum is in the table above: a new state has to be
    // placed in or out of the sets on purpose.
    void everyStateIsListed()
    {
        const QMetaEnum states = QMetaEnum::fromType<Account::ConnectionStateEnum>();
        QCOMPARE(states.keyCount(), 13);
    }
};

QTEST_GUILESS_MAIN(TestConnectionStates)
#include "tst_connectionstates.moc"
