// The video app's log frames through the real log service into log.db: a
// record of app "bowser" with empty process and thread, at every level
// FATAL included, while the client and the app's link run on.
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include "../../support/headless.h"
#include "nodeapp.h"
#include "proto/metatypes.h"
#include "service/log/loggingservice.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/storeservice.h"
#include "service/toastservice.h"
#include "service/video/bowserservice.h"

using vx::proto::adapter::LogMessage;
using vx::proto::webrtcview::BowserToClient;

namespace {

// The platform service without the desktop integration it sets up.
using HeadlessPlatformService = vxtest::Headless<service::PlatformService>;

// "<level>|<app>|<pid>|<tid>|<category>|<message>" of every record of app
// "bowser", in order.
QStringList bowserRecords(const QString &path)
{
    // Called again and again while the log service is still writing. A database that cannot be
    // opened yet gives an empty list, so the caller's polling simply goes on.
    QStringList rows;
    {
        // The connection and its query live in an inner block because removeDatabase() needs every
        // object using the name "read" to be gone. The name is then free for the next poll.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read"));
        db.setDatabaseName(path);
        // Read-only, so polling never creates log.db itself when it runs ahead of the log service.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("SELECT level, app, pid, tid, category, message FROM log "
                                      "WHERE app='bowser' ORDER BY rowid"));
            while (query.next()) {
                QStringList fields;
                // An empty column adds an empty field, so a record without process and thread
                // reads "1|bowser|||app.Video|ice restart", with three bars in a row.
                for (int i = 0; i < 6; ++i)
                    fields << query.value(i).toString();
                rows << fields.join(QLatin1Char('|'));
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("read"));
    return rows;
}

} // namespace

class TestBowserLog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_userDir;
    service::Registry *m_registry = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_userDir.isValid());
        // Set before any service is constructed, so that log.db lands in the temporary folder
        // where the test looks for it.
        qputenv("VX_USERDIR", m_userDir.path().toUtf8());
        vx::proto::registerMetaTypes();
        m_registry = new service::Registry();
        // A generic lambda, so each service reaches the registry under the static type of its
        // pointer, with its priority already set.
        auto add = [this](auto *service, int priority) {
            service->setPriority(priority);
            m_registry->add(service);
        };
        add(new service::SettingsStore(), 10);
        add(new service::StoreService(), 15);
        add(new service::ToastService(), 22);
        // The cast makes the lambda deduce PlatformService instead of the Headless wrapper type,
        // so the registry is given the type the other services know.
        add(static_cast<service::PlatformService *>(new HeadlessPlatformService()), 50);
        add(new service::log::LoggingService(), 1);
        add(new service::BowserService(), 100);
        m_registry->configure();
        m_registry->initialize();
    }

    void cleanupTestCase()
    {
        // Logging is shut down while the registry still exists; only then is the registry stopped
        // and deleted.
        service::log::LoggingService::shutdown();
        m_registry->stop();
        delete m_registry;
    }

    void appLogFramesBecomeRecords()
    {
        auto bowser = m_registry->get<service::BowserService>();
        bowser->startServers();
        const QString token = QUrlQuery(QUrl(bowser->issueAppUrl())).queryItemValue(QStringLiteral("token"));
        vxtest::NodeApp app;
        QVERIFY(app.start(QStringLiteral("ws://127.0.0.1:%1/?token=%2").arg(bowser->wsPort()).arg(token),
                          QStringLiteral("http://127.0.0.1:%1").arg(bowser->httpPort())));
        // start() returns once the process runs, so the link itself has to be awaited before the
        // first frame is sent.
        QTRY_VERIFY_WITH_TIMEOUT(bowser->hasAppConnection(), 30000);

        const struct
        {
            LogMessage::LogLevel level;
            // The number expected in the level column is that of the Qt message type, not of the
            // protobuf level: QtDebugMsg is 0, QtWarningMsg 1 and QtFatalMsg 3.
            int stored;
            const char *text;
        } frames[] = {
                {LogMessage::FATAL, int(QtFatalMsg), "camera crashed"},
                {LogMessage::WARNING, int(QtWarningMsg), "ice restart"},
                {LogMessage::DEBUG, int(QtDebugMsg), "frame rate 30"},
        };
        QStringList expected;
        for (const auto &f : frames) {
            BowserToClient msg;
            msg.mutable_logmessage()->set_level(f.level);
            msg.mutable_logmessage()->set_category("app.Video");
            msg.mutable_logmessage()->set_message(f.text);
            // A constant time stamp; the query does not select the time, so it plays no part in
            // the comparison.
            msg.mutable_logmessage()->mutable_time()->set_seconds(1765000000);
            app.send(msg);
            expected << QStringLiteral("%1|bowser|||app.Video|%2").arg(f.stored).arg(QLatin1String(f.text));
        }
        const QString logDb = m_userDir.filePath(QStringLiteral("log.db"));
        // Each attempt opens the database anew and compares the whole list, so the wait ends only
        // when all three rows are there in the order they were sent.
        QTRY_COMPARE_WITH_TIMEOUT(bowserRecords(logDb), expected, 60000);

        // The client runs on and the app's link stays: a later frame still
        // arrives.
        QSignalSpy views(bowser.data(), &service::BowserService::viewMessageReceived);
        BowserToClient candidate;
        candidate.mutable_candidateevent()->set_media("phonecalls/phonecall-1/media/media-2");
        app.send(candidate);
        QTRY_COMPARE_WITH_TIMEOUT(views.size(), 1, 30000);
        QVERIFY(bowser->hasAppConnection());
        // Checked before the test asks the app to close, since that command ends the link on
        // purpose.
        QCOMPARE(app.count(QStringLiteral("close")), 0);
        app.command({{QStringLiteral("cmd"), QStringLiteral("close")}});
        QTRY_VERIFY_WITH_TIMEOUT(!bowser->hasAppConnection(), 30000);
    }
};

// The moc include below is needed because a class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TestBowserLog)
#include "tst_bowserlog.moc"
