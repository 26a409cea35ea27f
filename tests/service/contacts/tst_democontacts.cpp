// The test server answers contact lists and contact details from a file, as
// scripts/demo starts it: the demo's colleagues reach a real client's store.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "../connection/clientfixture.h"
#include "data/rosterlist.h"
#include "service/contacts/contactservice.h"
#include "service/store/rolestore.h"
#include "service/store/rosterstore.h"

using data::Account;

class TestDemoContacts : public QObject
{
    Q_OBJECT

private:
    vxtest::ClientFixture m_client;
    service::ContactService *m_contacts = nullptr;
    QSqlDatabase m_db;
    bool m_initialized = false;

    // "display name|status text|favorite|hidden" of the row, or "no row".
    QString row(const QString &name)
    {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("SELECT display_name, status_text, favorite, hidden FROM roster WHERE name=?"));
        query.addBindValue(name);
        if (!query.exec() || !query.next())
            return QStringLiteral("no row");
        return QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                           query.value(3).toString()}
                .join(QLatin1Char('|'));
    }

private slots:
    void initTestCase()
    {
        QString error;
        const QString seed = qEnvironmentVariable("VX_TEST_SOURCE_DIR") + QStringLiteral("/scripts/demo-contacts.json");
        QVERIFY2(m_client.server.loadContacts(seed, &error), qPrintable(error));
        QVERIFY(m_client.start([this] {
            auto *roleStore = new service::store::RoleStore();
            roleStore->setPriority(100);
            m_client.registry->add(roleStore);
            m_contacts = new service::ContactService();
            m_contacts->setPriority(100);
            m_client.registry->add(m_contacts);
            connect(m_contacts, &service::ContactService::contactsInitialized, this, [this] { m_initialized = true; });
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_initialized && m_client.isOnline(), 60000);
        // The roster list as the roster controller fills it from the store:
        // records then update these items.
        m_client.account()->roster()->initialize(m_client.get<service::store::RosterStore>()->loadRosterItems());
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        m_db.setDatabaseName(m_client.userDir.filePath(QStringLiteral("client.db")));
        QVERIFY(m_db.open());
    }

    void cleanupTestCase()
    {
        m_db.close();
        m_client.stop();
    }

    void theListGivesEveryColleagueARow()
    {
        // Names and texts come with the details, not with the list.
        QCOMPARE(row(QStringLiteral("users/user-7")), QStringLiteral("||1|0"));
        QCOMPARE(row(QStringLiteral("users/user-11")), QStringLiteral("||1|0"));
        for (const char *name : {"users/user-8", "users/user-10", "users/user-12"})
            QCOMPARE(row(QString::fromLatin1(name)), QStringLiteral("||0|0"));
    }

    void subscribedContactsGetTheirDetails()
    {
        m_contacts->subscribeContacts(1, {QStringLiteral("users/user-7"), QStringLiteral("users/user-9")});
        QTRY_COMPARE_WITH_TIMEOUT(row(QStringLiteral("users/user-9")), QStringLiteral("Lena Fischer|Back at 2 pm|0|0"),
                                  20000);
        QTRY_COMPARE_WITH_TIMEOUT(row(QStringLiteral("users/user-7")),
                                  QStringLiteral("Maria Jensen|Planning the spring release|1|0"), 20000);
        // Others are not sent.
        QCOMPARE(row(QStringLiteral("users/user-12")), QStringLiteral("||0|0"));
    }

    void detailRequestsAreAnsweredWithTheRecords()
    {
        m_contacts->sendGetContactItemsRequest(
                {QStringLiteral("contacts/user-12"), QStringLiteral("contacts/user-99")});
        QTRY_COMPARE_WITH_TIMEOUT(row(QStringLiteral("users/user-12")), QStringLiteral("Jonas Weber||0|0"), 20000);
        QCOMPARE(row(QStringLiteral("users/user-99")), QStringLiteral("no row"));
    }
};

// The generated own avatar draws text: a GUI application.
QTEST_MAIN(TestDemoContacts)
#include "tst_democontacts.moc"
