#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "data/account.h"
#include "service/contacts/contactservice.h"
#include "service/registry.h"
#include "ui/vxviewportmanager.h"

namespace {

// Records every set handed to the contact service, with when it left.
class RecordingManager : public ui::VxViewPortManager
{
public:
    using VxViewPortManager::VxViewPortManager;

    QList<QSet<QString>> sent;
    QList<qint64> sentAt;
    QElapsedTimer clock;

protected:
    void subscribe(const QSet<QString> &paths) override
    {
        sent.append(paths);
        sentAt.append(clock.elapsed());
    }
};

using Set = QSet<QString>;
using Reports = QList<QPair<bool, QString>>;
using Entries = QHash<QString, int>;

} // namespace

class TestVxViewPortManager : public QObject
{
    Q_OBJECT

private:
    service::Registry *m_registry = nullptr;
    QSharedPointer<service::ContactService> m_contacts;

private slots:
    void init()
    {
        m_registry = new service::Registry();
        auto *contacts = new service::ContactService();
        m_registry->add(contacts);
        contacts->setRegistry(m_registry);
        m_contacts = m_registry->get<service::ContactService>();
    }

    void cleanup()
    {
        m_contacts.reset();
        delete m_registry;
        m_registry = nullptr;
    }

    void countsFollowTheReports_data()
    {
        QTest::addColumn<Reports>("reports");
        QTest::addColumn<Entries>("entries");
        using R = QList<QPair<bool, QString>>;
        const QString seven = QStringLiteral("users/user-7");
        QTest::newRow("three inside, two outside: count 1")
                << R{{false, seven}, {false, seven}, {false, seven}, {true, seven}, {true, seven}}
                << QHash<QString, int>{{seven, 1}};
        QTest::newRow("a third outside report removes it")
                << R{{false, seven}, {false, seven}, {false, seven}, {true, seven}, {true, seven}, {true, seven}}
                << QHash<QString, int>{};
        QTest::newRow("contact path and canonical path are one")
                << R{{false, QStringLiteral("contacts/user-7")}, {true, seven}} << QHash<QString, int>{};
        QTest::newRow("telephony kinds") << R{{false, QStringLiteral("contacts/doorbell-3")}}
                                         << QHash<QString, int>{{QStringLiteral("telephony/doorbell-3"), 1}};
        QTest::newRow("a bare kind-id is kept as it is")
                << R{{false, QStringLiteral("user-7")}} << QHash<QString, int>{{QStringLiteral("user-7"), 1}};
        QTest::newRow("outside without inside changes nothing") << R{{true, seven}} << QHash<QString, int>{};
    }

    void countsFollowTheReports()
    {
        QFETCH(Reports, reports);
        QFETCH(Entries, entries);
        RecordingManager manager(m_contacts, 1);
        for (const auto &report : std::as_const(reports))
            manager.toggleViewPort(report.first, report.second);
        QCOMPARE(manager.entries(), entries);
        // Every report starts an idle timer, also one that changed nothing.
        QVERIFY(manager.isPending());
        QTRY_COMPARE_WITH_TIMEOUT(manager.sent.size(), 1, 5000);
        QCOMPARE(manager.sent.constFirst(), Set(entries.keyBegin(), entries.keyEnd()));
    }

    void aBurstGivesOneUpdateAfterItsFirstReport()
    {
        RecordingManager manager(m_contacts, 1);
        manager.clock.start();
        manager.toggleViewPort(false, QStringLiteral("contacts/user-1"));
        QTRY_VERIFY_WITH_TIMEOUT(manager.clock.elapsed() >= 100, 20000);
        manager.toggleViewPort(false, QStringLiteral("contacts/user-2"));
        QTRY_VERIFY_WITH_TIMEOUT(manager.clock.elapsed() >= 200, 20000);
        if (!manager.sent.isEmpty())
            QSKIP("the machine was too slow to report within the debounce interval");
        manager.toggleViewPort(true, QStringLiteral("contacts/user-1"));
        // Not restarted by the later reports: at most 50 ms are left.
        QVERIFY(manager.remainingMs() < 200);
        QTRY_COMPARE_WITH_TIMEOUT(manager.sent.size(), 1, 5000);
        QCOMPARE(manager.sent.constFirst(), Set{QStringLiteral("users/user-2")});
        QVERIFY(manager.sentAt.constFirst() >= 200);
        QVERIFY(!manager.isPending());
    }

    void clearingSendsOnlyWhenAsked()
    {
        RecordingManager manager(m_contacts, 1);
        manager.toggleViewPort(false, QStringLiteral("users/user-1"));
        QTRY_COMPARE_WITH_TIMEOUT(manager.sent.size(), 1, 5000);

        manager.clearViewPort();
        QVERIFY(manager.entries().isEmpty());
        QVERIFY(!manager.isPending());

        manager.clearViewPort(true);
        QVERIFY(manager.isPending());
        QTRY_COMPARE_WITH_TIMEOUT(manager.sent.size(), 2, 5000);
        QCOMPARE(manager.sent.last(), Set{});
    }

    void fastForwardSendsTheSetAgain()
    {
        RecordingManager manager(m_contacts, 8);
        data::Account *account = m_registry->account().data();
        manager.toggleViewPort(false, QStringLiteral("users/user-4"));
        QTRY_COMPARE_WITH_TIMEOUT(manager.sent.size(), 1, 5000);

        account->setConnectionState(data::Account::ConnectionSyncing);
        QVERIFY(!manager.isPending());
        account->setConnectionState(data::Account::ConnectionFastForward);
        QVERIFY(manager.isPending());
        QTRY_COMPARE_WITH_TIMEOUT(manager.sent.size(), 2, 5000);
        QCOMPARE(manager.sent.last(), Set{QStringLiteral("users/user-4")});
    }

    // The set reaches the contact service's subscriptions of this id.
    void theContactServiceKeepsTheSet()
    {
        ui::VxViewPortManager manager(m_contacts, 1);
        manager.toggleViewPort(false, QStringLiteral("contacts/user-5"));
        manager.onDebounceTimerElapsed();
        QVERIFY(m_contacts->buildSubscriptionList(QStringLiteral("users/user-0"))
                        .contains(QStringLiteral("users/user-5")));
        manager.clearViewPort();
        manager.onDebounceTimerElapsed();
        QVERIFY(!m_contacts->buildSubscriptionList(QStringLiteral("users/user-0"))
                         .contains(QStringLiteral("users/user-5")));
    }
};

QTEST_GUILESS_MAIN(TestVxViewPortManager)
#include "tst_vxviewportmanager.moc"
