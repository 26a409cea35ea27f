// Signing out (the login views' reset) while the server is still sending:
// the session of the account that goes ends before the account is cleared
// and its store made anew, and nothing that was on its way, waited in the
// reader or arrives later is stored in the new one.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThreadPool>
#include <QtTest>

#include "clientfixture.h"
#include "proto/envelope.h"
#include "proto/json.h"
#include "service/contacts/contactservice.h"
#include "service/store/rolestore.h"
#include "ui/mainformcontroller.h"

using data::Account;
using vx::proto::message::ServerMessage;

class TstSignOut : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;
    QList<vx::proto::contact::Contact> m_records;
    quint64 m_nextLive = 0;

    static constexpr quint64 ReplayCount = 20000;
    // Frames well above the size the reader parses on the thread pool.
    static constexpr int EventsPerFrame = 2000;

    // The first column of the query's first row on the client's database,
    // read through a connection of the test's own.
    QString storeValue(const QString &sql) const
    {
        const QString name = QStringLiteral("signout-reader");
        QString value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_client.userDir.filePath(QStringLiteral("client.db")));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
            if (db.open()) {
                QSqlQuery query(db);
                if (query.exec(sql) && query.next())
                    value = query.value(0).toString();
                else
                    value = QStringLiteral("<no row>");
            } else {
                value = QStringLiteral("<not open>");
            }
        }
        QSqlDatabase::removeDatabase(name);
        return value;
    }

    // What the store holds of an account: its contacts, its texts, where
    // its contact changes and its event log stood.
    QStringList accountData() const
    {
        return {storeValue(QStringLiteral("SELECT count(*) FROM roster")),
                storeValue(QStringLiteral("SELECT count(*) FROM chatmessage")),
                storeValue(QStringLiteral("SELECT group_concat(key || '=' || value, ' ') FROM settings "
                                          "WHERE key LIKE '%contacts~lastChangedEvent' "
                                          "OR key LIKE '%eventsEvent~lastCached'"))};
    }

    // One frame of live chat texts, as the event stream pushes them.
    ServerMessage liveTexts()
    {
        ServerMessage live;
        for (int i = 0; i < EventsPerFrame; ++i) {
            vx::proto::event::Event *event = live.mutable_eventsevent()->add_events();
            event->set_name(QStringLiteral("events/event-%1").arg(++m_nextLive).toStdString());
            event->mutable_payload()->mutable_chat_textmessage()->set_message("hello");
        }
        return live;
    }

private slots:
    void initTestCase()
    {
        QString error;
        const QString seed = qEnvironmentVariable("VX_TEST_SOURCE_DIR") + QStringLiteral("/scripts/demo-contacts.json");
        QVERIFY2(m_client.server.loadContacts(seed, &error), qPrintable(error));
        QFile file(seed);
        QVERIFY(file.open(QIODevice::ReadOnly));
        vx::proto::contact::ContactsChangedEvent records;
        QString reason;
        const QJsonValue contacts = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("contacts"));
        QVERIFY2(vx::proto::fromJson(QJsonDocument(QJsonObject{{QStringLiteral("contacts"), contacts}}).toJson(),
                                     &records, &reason),
                 qPrintable(reason));
        m_records = {records.contacts().cbegin(), records.contacts().cend()};
        QVERIFY(!m_records.isEmpty());

        m_client.server.setEventCount(ReplayCount);
        m_client.server.setEventsPerFrame(EventsPerFrame);
        m_nextLive = ReplayCount;
        QVERIFY(m_client.start([this] {
            m_client.add(new service::store::RoleStore(), 100);
            m_client.add(new service::ContactService(), 100);
            m_client.add(static_cast<ui::MainFormController *>(new vxtest::Headless<ui::MainFormController>()), 100);
        }));
        m_client.get<ui::LoginController>()->initController();
        QVERIFY(m_client.waitOnline(120000));
        QTRY_COMPARE_WITH_TIMEOUT(storeValue(QStringLiteral("SELECT count(*) FROM chatmessage")),
                                  QString::number(ReplayCount), 60000);
        QVERIFY(storeValue(QStringLiteral("SELECT count(*) FROM roster")).toInt() > 0);
    }

    void cleanupTestCase() { m_client.stop(); }

    void nothingOfASignedOutAccountReachesTheNewStore()
    {
        auto connection = m_client.get<service::ConnectionService>();
        auto store = m_client.get<service::StoreService>();
        Account *account = m_client.account();

        // The server goes on sending through the sign-out: large frames of
        // live texts and the account's contacts, every 20 ms.
        QTimer sender;
        sender.setInterval(20);
        connect(&sender, &QTimer::timeout, this, [this] {
            m_client.server.push(liveTexts());
            for (const auto &record : std::as_const(m_records))
                m_client.server.pushContactRecord(record);
        });
        sender.start();

        bool linkUpWhenCleared = true;
        const auto atClear =
                connect(account, &Account::clearData, this, [&] { linkUpWhenCleared = connection->isConnected(); });
        QSignalSpy reset(store.data(), &service::StoreService::databaseReset);
        QSignalSpy gone(&m_client.server, &vxtest::TestServer::clientDisconnected);
        QElapsedTimer clock;
        clock.start();
        m_client.get<ui::LoginController>()->reset();
        QVERIFY(reset.wait(10000));
        disconnect(atClear);
        const qint64 resetAt = clock.elapsed();

        // The link had ended by then, and the server saw it go, having read
        // what the client sent before; from then on it hears nothing more.
        QVERIFY(!linkUpWhenCleared);
        QVERIFY(gone.count() > 0 || gone.wait(5000));
        m_client.server.clearReceived();
        qInfo() << "store reset after" << resetAt << "ms, link gone after" << clock.elapsed() << "ms";
        // Parses still running on the pool hand on nothing either.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        sender.stop();

        QCOMPARE(accountData(), (QStringList{"0", "0", ""}));
        QStringList received;
        for (const auto &msg : m_client.server.received())
            received << vx::proto::clientMessageName(msg);
        QVERIFY2(received.isEmpty(), qPrintable(received.join(QLatin1Char(' '))));
        QCOMPARE(m_client.state(), int(Account::ConnectionNoCredentials));
        QVERIFY(!connection->isConnected());
    }
};

QTEST_MAIN(TstSignOut)
#include "tst_signout.moc"
