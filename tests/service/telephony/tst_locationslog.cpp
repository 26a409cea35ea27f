// A client with the log service writing log.db, in debug mode, through a
// session that receives SIP passwords in every form the server sends
// locations (the user information at the handshake, the answer to the
// request for all locations, a pushed location set) and changes, saves and
// leaves locations. Afterwards no secret is in any file of the user
// directory: not in log.db, not in client.db, not in the cached locations.
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "../connection/clientfixture.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/dynamiclocation.h"
#include "data/telephony/locationlist.h"
#include "legacy.pb.h"
#include "message.pb.h"
#include "service/log/loggingservice.h"
#include "service/telephony/followmeservice.h"
#include "service/telephony/locationsservice.h"
#include "ui/telephony/devicecontroller.h"
#include "ui/telephony/locationscontroller.h"
#include "ui/toastcontroller.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"

using vx::proto::message::ClientMessage;

namespace {

// The two values differ so that a hit in the scan tells by which way the text got to disk: this
// one comes with the user's own devices at the handshake, the other only with the device of the
// location logged in to.
const QByteArray StaticSecret = "sip-pw-3f9a-static";
const QByteArray DynamicSecret = "sip-pw-81c2-dynamic";

// The name also serves as the caption and, with "-user" added, as the SIP user: "soft" gives
// "soft-user". The scan looks for the password only, so the user name may appear in files.
vx::proto::legacy::Phonedevice device(int id, const char *name, const char *type, const QByteArray &secret)
{
    vx::proto::legacy::Phonedevice device;
    device.set_id(id);
    device.set_name(name);
    device.set_type(type);
    device.set_caption(name);
    device.add_capabilities("dial");
    device.set_peeruser(std::string(name) + "-user");
    device.set_peerpass(secret.toStdString());
    return device;
}

// Every file below `path` that holds one of the texts, with the text found.
QStringList filesHolding(const QString &path, const QList<QByteArray> &texts, int *scanned)
{
    QStringList found;
    // Hidden files and subdirectories are included, so a cache or a database's side file counts as
    // much as the files the test knows by name.
    QDirIterator files(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) {
            // A file that can't be opened is reported like a hit and isn't counted in `scanned`.
            // Skipping it silently would let the test pass without having looked inside.
            found << file.fileName() + QStringLiteral(" (unreadable)");
            continue;
        }
        const QByteArray bytes = file.readAll();
        // Adds to the caller's counter without resetting it, so the caller has to start it at 0.
        ++*scanned;
        for (const QByteArray &text : texts) {
            // The text is looked for as raw bytes and in the Base64 form it has when encoded on
            // its own. Either match adds one entry, so a file that holds two of the texts is
            // listed twice.
            if (bytes.contains(text) || bytes.contains(text.toBase64()))
                found << file.fileName() + QStringLiteral(": ") + QString::fromLatin1(text);
        }
    }
    return found;
}

} // namespace

// One session is set up in initTestCase() and used by a single long test. Its steps build on each
// other: the texts must have been in memory and in use before the scan, or finding none on disk
// would prove nothing.
class TstLocationsLog : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;
    // Holds the locations.json given to the test server. That file contains the dynamic password
    // in plain text, so it must stay out of the client's user directory, where the scan would find
    // it.
    QTemporaryDir m_files;

    data::Account *account() const { return m_client.account(); }
    data::LocationList *locations() const { return account()->locations(); }
    int sentCount(int msgCase) const { return int(m_client.server.receivedOfCase(msgCase).size()); }

    bool waitForCurrentLocations(const std::function<void()> &action)
    {
        // wait() returns true only for a signal that arrives while it is waiting. The action must
        // therefore lead to the change later, through the event loop; a change emitted inside
        // action() itself would run into the timeout.
        QSignalSpy changed(locations(), &data::LocationList::currentLocationChanged);
        action();
        return changed.wait(30000);
    }

    // (category, message) of every row of log.db.
    QList<QPair<QString, QString>> logRows() const
    {
        QList<QPair<QString, QString>> rows;
        {
            // The connection has a name of its own, so it doesn't replace the default one. The
            // inner scope destroys the database handle and the query before removeDatabase(),
            // which otherwise warns that the connection is still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("scan"));
            // Opened read-only, SQLite doesn't create a missing log.db. The open fails instead,
            // the result stays empty, and the caller's search for a row fails.
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            db.setDatabaseName(m_client.userDir.filePath(QStringLiteral("log.db")));
            if (db.open()) {
                QSqlQuery query(db);
                query.exec(QStringLiteral("SELECT category, message FROM log ORDER BY rowid"));
                while (query.next())
                    rows.append({query.value(0).toString(), query.value(1).toString()});
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("scan"));
        return rows;
    }

private slots:
    void initTestCase()
    {
        QString error;
        m_client.server.setSessionResponse(vxtest::TestServer::makeSessionResponse(42, {}, true, QString()));
        // These devices carry the static password; "soft" is the one the test later looks up to
        // see that its credentials arrived.
        m_client.server.setUserDevices({device(10, "soft", "Integrated Softphone", StaticSecret),
                                        device(11, "desk", "Yealink", StaticSecret)});

        // The locations the user may log in to: one with a device of its own.
        QJsonObject hotdesk{{QStringLiteral("id"), 31},
                            {QStringLiteral("name"), QStringLiteral("hotdesk")},
                            {QStringLiteral("caption"), QStringLiteral("Hot desk")},
                            {QStringLiteral("type"), QStringLiteral("Yealink")},
                            {QStringLiteral("capabilities"), QJsonArray{QStringLiteral("dial")}},
                            {QStringLiteral("peeruser"), QStringLiteral("hotdesk-user")},
                            {QStringLiteral("peerpass"), QString::fromLatin1(DynamicSecret)}};
        QJsonObject entry{{QStringLiteral("timeoutinternal"), 20},
                          {QStringLiteral("timeoutexternal"), 20},
                          {QStringLiteral("timeoutqueue"), 20},
                          {QStringLiteral("configurable"), true},
                          {QStringLiteral("phonedevice"), hotdesk}};
        // The id 50 is what the test later addresses as "locations/location-50", and "hotdesk"
        // inside it is the device that has to appear after the login and vanish after the logout.
        QJsonObject home{{QStringLiteral("id"), 50},
                         {QStringLiteral("name"), QStringLiteral("Home office")},
                         {QStringLiteral("username"), QStringLiteral("alice")},
                         {QStringLiteral("deviceEntries"), QJsonArray{entry}}};
        QVERIFY(m_files.isValid());
        const QString file = m_files.filePath(QStringLiteral("locations.json"));
        QFile json(file);
        QVERIFY(json.open(QIODevice::WriteOnly));
        json.write(QJsonDocument(QJsonObject{{QStringLiteral("locations"), QJsonArray{home}}}).toJson());
        // Closing flushes the buffered text to disk; the server reads the file by its path right
        // afterwards.
        json.close();
        QVERIFY2(m_client.server.loadLocations(file, &error), qPrintable(error));

        QVERIFY(m_client.start([this] {
            m_client.add(new service::log::LoggingService(), 1);
            m_client.add(new ui::UILoader(), 20);
            m_client.add(new ui::ToastController(), 21);
            m_client.add(new ui::VesmorTheme(), 100);
            m_client.add(new service::LocationsService(), 100);
            m_client.add(new service::FollowMeService(), 100);
            m_client.add(new ui::LocationsController(), 100);
            m_client.add(new ui::DeviceController(), 100);
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), 60000);
        // Debug mode (the server's, and the user's own): every debug line of
        // the session reaches log.db.
        m_client.account()->environment()->setClientSideDebugMode(true);
    }

    void cleanupTestCase() { m_client.stop(); }

    void noSecretReachesTheUserDirectory()
    {
        // Checked first because a log without debug lines would make the scan at the end much
        // weaker.
        QVERIFY(account()->environment()->debugMode());
        // The handshake's devices, with their credentials held in memory.
        QTRY_VERIFY_WITH_TIMEOUT(account()->devices()->findDevice(QStringLiteral("soft")), 30000);
        // Shows that the password really reached the client, so its absence from the files means
        // something. The same is checked for "hotdesk" after the login.
        QVERIFY(account()->devices()->findDevice(QStringLiteral("soft"))->hasSipCredentials());

        // All locations, then into the one with its own device and out again.
        QSignalSpy all(locations(), &data::LocationList::allLocationsChanged);
        emit locations()->doRequestAllLocations();
        QVERIFY(all.wait(30000));
        QVERIFY(locations()->containsLocationName(QStringLiteral("Home office")));
        QVERIFY(waitForCurrentLocations(
                [this] { emit locations()->doLocationChange(QStringLiteral("locations/location-50")); }));
        QTRY_VERIFY_WITH_TIMEOUT(account()->devices()->findDevice(QStringLiteral("hotdesk")), 30000);
        QVERIFY(account()->devices()->findDevice(QStringLiteral("hotdesk"))->hasSipCredentials());

        // A follow-me save sends the devices back, without credentials.
        const int saves = sentCount(ClientMessage::kSetLocation);
        QVERIFY(waitForCurrentLocations([this] { emit account()->devices()->doSaveConfiguration(); }));
        // Exactly one more SetLocation than before the save, so last() below is the message this
        // save sent.
        QCOMPARE(sentCount(ClientMessage::kSetLocation), saves + 1);
        const ClientMessage saved = m_client.server.receivedOfCase(ClientMessage::kSetLocation).last();
        // With an empty list the loops below would check nothing and pass.
        QVERIFY(saved.setlocation().locationlist().locations_size() > 0);
        for (const auto &location : saved.setlocation().locationlist().locations()) {
            for (const auto &each : location.deviceentries())
                QVERIFY2(each.phonedevice().peerpass().empty(), each.phonedevice().name().c_str());
        }

        QVERIFY(waitForCurrentLocations([this] { emit locations()->dynamicLocation()->doLocationLogout(); }));
        QTRY_VERIFY_WITH_TIMEOUT(!account()->devices()->findDevice(QStringLiteral("hotdesk")), 30000);

        // Everything logged so far is on disk once the writer ends.
        service::log::LoggingService::shutdown();
        const auto rows = logRows();
        // Proves that the session was logged at all; an empty log.db would pass the scan
        // trivially.
        QVERIFY2(std::any_of(rows.cbegin(), rows.cend(),
                             [](const auto &row) { return row.first == QLatin1String("service.LocationService"); }),
                 "the session's location lines are not in log.db");

        int scanned = 0;
        // The login token is searched for along with the two passwords.
        const QStringList found = filesHolding(m_client.userDir.path(),
                                               {StaticSecret, DynamicSecret, m_client.token.toLatin1()}, &scanned);
        // On failure the message lists each hit as "file: text", one to a line.
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        QVERIFY(scanned >= 2); // client.db and log.db at least
        QVERIFY(QFile::exists(m_client.userDir.filePath(QStringLiteral("log.db"))));
    }
};

// QTEST_MAIN creates a GUI application object where the Qt modules in use offer one; this test
// registers UI classes in the client.
QTEST_MAIN(TstLocationsLog)
#include "tst_locationslog.moc"
