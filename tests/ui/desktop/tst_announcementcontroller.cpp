// The announcement feed against a real web server: lighttpd over TLS on
// 127.0.0.1 serving "/jsonfeed.json", with a certificate of the test's own
// CA. Its access log notes the "User-Agent" of every request.
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include "../logcapture.h"
#include "../uifixture.h"
#include "lighttpdprocess.h"
#include "service/platformservice.h"
#include "systemtruststore.h"
#include "testcertificates.h"
#include "ui/desktop/announcementcontroller.h"

using ui::AnnouncementController;

namespace {

// Both the filter rule in initTestCase and messages() use this name, so a category renamed in the
// controller would leave every count here at zero.
const QString kCategory = QStringLiteral("controller.announcementController");
// The tests read and write these settings directly to set up a state and check the result, so the
// keys must match the controller's exactly.
const QString kHasNewKey = QStringLiteral("client~announcement~hasNew");
const QString kLastFetchKey = QStringLiteral("client~announcement~lastFetch");
const QString kDataKey = QStringLiteral("client~announcement~data");
const QString kChannelKey = QStringLiteral("update~channel");

// Wraps the items in a complete feed object. An empty array still gives an "items" member, which
// is a different case from the row whose feed has no such member.
QByteArray feedOf(const QJsonArray &items)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), QStringLiteral("https://jsonfeed.org/version/1.1")},
                                     {QStringLiteral("title"), QStringLiteral("News")},
                                     {QStringLiteral("items"), items}})
            .toJson();
}

// The id is a QJsonValue rather than a string so that a row can also send a JSON number, as
// item(18) does. Without tags the "tags" member is left out altogether, not sent as an empty
// array.
QJsonObject item(const QJsonValue &id, const QStringList &tags = {})
{
    QJsonObject object{{QStringLiteral("id"), id},
                       {QStringLiteral("content_text"), QStringLiteral("<b>not shown</b>")}};
    if (!tags.isEmpty())
        object.insert(QStringLiteral("tags"), QJsonArray::fromStringList(tags));
    return object;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and all of them share one
// controller, one settings store and one server. A test therefore has to set the state it relies
// on, and the first-run test has to stay first.
class TstAnnouncementController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_userDir;
    // Holds the certificates, the www folder, the error log and the access log.
    QTemporaryDir m_serverDir;
    QProcess m_lighttpd;
    // Zero until startLighttpd() has filled it in, so feedUrl() gives a usable address only after
    // that.
    quint16 m_port = 0;
    // The fixture and the log capture are created in initTestCase and deleted in cleanupTestCase.
    // The controller is handed to the fixture and is not deleted here.
    UiFixture *m_fixture = nullptr;
    AnnouncementController *m_controller = nullptr;
    LogCapture *m_log = nullptr;
    // When the store first became ready, on the clock of the captured log lines; zero means not
    // yet. The first-run test measures the fetch delay from it.
    qint64 m_storeReadyAt = 0;

    QUrl feedUrl(const QString &path = QStringLiteral("/jsonfeed.json")) const
    {
        // The path is filled in last, so a percent sequence within it is not taken for a
        // placeholder.
        return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path));
    }

    void serveFeed(const QByteArray &content)
    {
        // Truncating keeps the tail of a longer earlier feed from surviving behind a shorter one.
        // The file is flushed and closed when the function returns, so a fetch started afterwards
        // reads the whole content.
        QFile file(m_serverDir.filePath(QStringLiteral("www/jsonfeed.json")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // Request line and user agent of each request lighttpd has logged
    // (it writes its log every few seconds).
    QStringList accessLog() const
    {
        QFile file(m_serverDir.filePath(QStringLiteral("access.log")));
        // A log that does not exist yet counts as empty, which lets a caller poll until the lines
        // appear.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The index counts captured lines of every category, not just the controller's. Callers take
    // m_log->lines().size() as a mark before an action and pass it here to see only what came
    // later.
    QStringList messages(int from = 0) const
    {
        QStringList list;
        const auto lines = m_log->lines();
        for (int i = from; i < lines.size(); ++i) {
            if (lines[i].category == kCategory)
                list.append(lines[i].message);
        }
        return list;
    }

    int countStarting(const QString &prefix, int from = 0) const
    {
        const QStringList list = messages(from);
        return int(std::count_if(list.cbegin(), list.cend(), [&](const QString &m) { return m.startsWith(prefix); }));
    }

    // The line that ends the handling of one feed answer.
    static bool isOutcome(const QString &message)
    {
        // The "not an Object" warning is left out because handling continues after it. A feed
        // holding 7 and item "6" logs that warning and then a "Stored" line, which must count as
        // one outcome and not two.
        return message.startsWith(QLatin1String("Stored ")) || message.startsWith(QLatin1String("Invalid JSON:"))
               || (message.startsWith(QLatin1String("Fetch failed:"))
                   && !message.contains(QLatin1String("not an Object")));
    }

    int outcomes(int from = 0) const
    {
        const QStringList list = messages(from);
        return int(std::count_if(list.cbegin(), list.cend(), isOutcome));
    }

    // Fetches once and returns the line that ended the handling.
    QString fetchOnce()
    {
        // The mark is taken before the fetch so that no line of this fetch is missed and none of
        // an earlier one is counted.
        const int from = m_log->lines().size();
        m_controller->fetch();
        // The QTRY macros contain a plain return, which does not compile in a function returning
        // QString, hence the void lambda. After a timeout only the lambda is left; the function
        // then returns a null string, which fails the caller's prefix check.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(outcomes(from), 1, 20000); }();
        const QStringList list = messages(from);
        const auto it = std::find_if(list.cbegin(), list.cend(), isOutcome);
        return it == list.cend() ? QString() : *it;
    }

    // A reconnection: the account leaves and reaches the syncing state.
    void reconnect()
    {
        // The handler reads the state when its queued call arrives.
        m_fixture->account()->setConnectionState(data::Account::ConnectionFastForward);
        // Delivers the queued call while the state is still fast-forward. Without it that call
        // would arrive after the next line and read the syncing state as well.
        QCoreApplication::processEvents();
        m_fixture->account()->setConnectionState(data::Account::ConnectionSyncing);
    }

    // Puts hasNew into the given state the way a restart would: from the
    // settings, at a connection that schedules no fetch.
    void setHasNew(bool hasNew)
    {
        if (!hasNew) {
            // Does nothing when the flag is already clear, so the stored key is not rewritten in
            // that case.
            m_controller->markAsRead();
            return;
        }
        // The fetch time is borrowed: one hour ahead makes onConnected() restore the flag without
        // scheduling a fetch, and the former value is put back afterwards.
        const QVariant lastFetch = settings()->value(kLastFetchKey);
        settings()->setBool(kHasNewKey, true);
        settings()->setInteger(kLastFetchKey, QDateTime::currentSecsSinceEpoch() + 3600);
        m_controller->onConnected();
        // A null value means that the key was absent. It is removed again, since tests tell a
        // missing time from a stored one.
        if (lastFetch.isNull())
            settings()->remove(kLastFetchKey);
        else
            settings()->setValue(kLastFetchKey, lastFetch);
        QVERIFY(m_controller->hasNew());
    }

    service::SettingsStore *settings() const { return m_fixture->settings().data(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_userDir.isValid());
        QVERIFY(m_serverDir.isValid());
        QVERIFY2(QSslSocket::supportsSsl(), "Qt has no TLS back end");
        QVERIFY2(QFileInfo::exists(QStringLiteral("/usr/lib/lighttpd/mod_openssl.so")),
                 "lighttpd's TLS module is missing: run scripts/install-deps.sh");
        QString error;
        // The files go into the server's folder, where ca.pem is read next and where the lighttpd
        // configuration expects server.pem and server.key.
        QVERIFY2(makeTestCertificates(m_serverDir.path(), &error), qPrintable(error));
        QVERIFY2(vxtest::trustInSystemStore(QSslCertificate::fromPath(m_serverDir.filePath(QStringLiteral("ca.pem"))),
                                            &error),
                 qPrintable(error));
        QDir().mkpath(m_serverDir.filePath(QStringLiteral("www")));
        // One identifier, which the first-run test expects back as "Stored 1 IDs" and as the list
        // "1".
        serveFeed(feedOf({item(QStringLiteral("1"))}));

        // Set before the controller exists, so that its debug lines are captured from the start.
        // Most checks here rest on those lines.
        QLoggingCategory::setFilterRules(kCategory + QStringLiteral(".debug=true"));
        m_log = new LogCapture();
        m_fixture = new UiFixture(m_userDir.path());
        m_controller = m_fixture->add(new AnnouncementController(), 100);
        // Connected before start() so that the first change to ready is not missed. The zero check
        // keeps the first time if the state is reached again.
        connect(m_fixture->account(), &data::Account::storeStateChanged, this, [this] {
            if (m_fixture->account()->storeState() == data::Account::StoreReady && m_storeReadyAt == 0)
                m_storeReadyAt = LogCapture::now();
        });

        // A port that another process takes between the probe and lighttpd's
        // bind makes lighttpd exit; another port is tried then.
        QVERIFY2(vxtest::startLighttpd(
                         m_lighttpd, m_serverDir.filePath(QStringLiteral("lighttpd.conf")),
                         [this](quint16 port) {
                             // Called with the port of each attempt. The first arg() replaces
                             // every %1 with the folder and the second replaces %2; "%U" and
                             // "%{User-Agent}i" stay as they are because no digit follows the
                             // percent sign. The stat cache is off because the tests rewrite the
                             // feed file between requests.
                             return QStringLiteral(R"(
server.modules = ("mod_accesslog", "mod_openssl")
server.document-root = "%1/www"
server.bind = "127.0.0.1"
server.port = %2
server.errorlog = "%1/error.log"
server.stat-cache-engine = "disable"
mimetype.assign = (".json" => "application/feed+json")
ssl.engine = "enable"
ssl.pemfile = "%1/server.pem"
ssl.privkey = "%1/server.key"
accesslog.filename = "%1/access.log"
accesslog.format = "%U|%{User-Agent}i"
)")
                                     .arg(m_serverDir.path())
                                     .arg(port)
                                     .toUtf8();
                         },
                         &m_port, &error),
                 qPrintable(error));

        // The address needs the port, which is known only now, and has to be in place before
        // start(), or the first run would find no feed.
        m_controller->setFeedUrlForTesting(feedUrl());
        m_fixture->start();
        // Connected before the first fetch has stored its time.
        m_fixture->account()->setConnectionState(data::Account::ConnectionSyncing);
    }

    void cleanupTestCase()
    {
        // The log capture goes after the fixture, so it is still there for anything logged during
        // teardown. Both pointers may be null if initTestCase stopped early, which delete allows.
        delete m_fixture;
        delete m_log;
        if (m_lighttpd.state() != QProcess::NotRunning) {
            m_lighttpd.kill();
            m_lighttpd.waitForFinished();
        }
    }

    // Runs first: the fixture's start is the client's first run ever.
    void firstRunFetchesAfterOneSecondThenAtRandomLater()
    {
        QCOMPARE(m_controller->feedUrl().path(), QStringLiteral("/jsonfeed.json"));
        // The database and the connection came before any fetch stored its
        // time: both fetch after 1 s.
        QTRY_COMPARE_WITH_TIMEOUT(outcomes(), 2, 20000);
        QCOMPARE(countStarting(QStringLiteral("Fetching announcements from")), 2);
        for (const LogCapture::Line &line : m_log->lines()) {
            // The limit lies 100 ms below the one-second delay, leaving room for a timer that
            // fires slightly early.
            if (line.category == kCategory && line.message.startsWith(QLatin1String("Fetching announcements from")))
                QVERIFY2(line.at - m_storeReadyAt >= 900, "a fetch came before its delay");
        }
        QCOMPARE(countStarting(QStringLiteral("Stored 1 IDs at")), 2);
        // Has the form of the access log format: path, a bar, then the user agent.
        const QString request =
                QStringLiteral("/jsonfeed.json|")
                + m_fixture->get<ui::PlatformController>()->userAgent(service::PlatformService::getClientVersion());
        // Comparing the whole list also shows that the server received no request besides these
        // two. The long timeout covers the delay with which lighttpd writes its log.
        QTRY_COMPARE_WITH_TIMEOUT(accessLog(), QStringList(2, request), 20000);
        QVERIFY(m_controller->hasNew());
        QCOMPARE(settings()->stringList(kDataKey), QStringList{QStringLiteral("1")});
        // The store keeps a boolean as the text "1" or "0".
        QCOMPARE(settings()->value(kHasNewKey).toString(), QStringLiteral("1"));
        const qint64 lastFetch = settings()->value(kLastFetchKey).toLongLong();
        QVERIFY(qAbs(lastFetch - QDateTime::currentSecsSinceEpoch()) < 60);

        // With the time stored, the next connection fetches after 30 to
        // 600 s: nothing in the next seconds.
        const int from = m_log->lines().size();
        reconnect();
        // Keeps the event loop running, so a wrongly set timer could fire. Three seconds is well
        // past the first-run delay of 1 s and well short of the 30 s minimum.
        QTest::qWait(3000);
        QCOMPARE(countStarting(QStringLiteral("Fetching announcements from"), from), 0);
    }

    void feedUpdatesTheStoredIdentifiers_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<bool>("hasNewBefore");
        QTest::addColumn<QString>("channel"); // null: the setting is absent
        QTest::addColumn<QByteArray>("feed");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("hasNewAfter");
        QTest::addColumn<QString>("warning");

        const QStringList none;
        // Identifier 3 is not among the stored 1 and 2, so the flag is set. Identifier 1 is no
        // longer in the feed and is dropped: the stored list is replaced, not extended.
        QTest::newRow("an unseen identifier")
                << QStringList{"1", "2"} << false << QString() << feedOf({item("2"), item("3")})
                << QStringList{"2", "3"} << true << QString();
        QTest::newRow("one gone, none new") << QStringList{"1", "2"} << false << QString() << feedOf({item("1")})
                                            << QStringList{"1"} << false << QString();
        // A feed with nothing new leaves a set flag alone; only reading clears it.
        QTest::newRow("none new while already new") << QStringList{"1", "2"} << true << QString() << feedOf({item("1")})
                                                    << QStringList{"1"} << true << QString();
        // " 17 " is trimmed to "17" and "-4" is kept. "abc" and "1.5" are no integers, 18 is a
        // JSON number instead of a string, and the last one, with 20 digits, exceeds the 64-bit
        // range.
        QTest::newRow("identifiers trimmed, only integers kept")
                << none << false << QString()
                << feedOf({item(" 17 "), item("abc"), item("1.5"), item(18), item("-4"), item("99999999999999999999")})
                << QStringList{"17", "-4"} << true << QString();
        // The comparison uses the trimmed form, so " 17 " matches the stored "17".
        QTest::newRow("identifier without change is not new")
                << QStringList{"17"} << false << QString() << feedOf({item(" 17 ")}) << QStringList{"17"} << false
                << QString();
        // The tag matches regardless of case and of its place in the list: item 4 carries "Beta"
        // second and is still skipped.
        QTest::newRow("beta skipped, channel absent")
                << none << false << QString() << feedOf({item("4", {"news", "Beta"}), item("5")}) << QStringList{"5"}
                << true << QString();
        QTest::newRow("beta skipped on cloud")
                << none << false << QStringLiteral("cloud") << feedOf({item("4", {"BETA"}), item("5")})
                << QStringList{"5"} << true << QString();
        QTest::newRow("beta counts on the beta channel")
                << none << false << QStringLiteral("beta") << feedOf({item("4", {"Beta"}), item("5")})
                << QStringList{"4", "5"} << true << QString();
        QTest::newRow("empty items") << QStringList{"1"} << false << QString() << feedOf({}) << none << false
                                     << QString();
        // Treated like an empty list: the answer counts as a success and clears the stored
        // identifiers.
        QTest::newRow("items missing") << QStringList{"1"} << false << QString() << QByteArray("{\"title\":\"x\"}")
                                       << none << false << QString();
        // The bad entry costs one warning, and the rest of the feed is still used.
        QTest::newRow("an item that is no object")
                << none << false << QString() << feedOf({QJsonValue(7), item("6")}) << QStringList{"6"} << true
                << QStringLiteral("Fetch failed: Stored item is not an Object");
    }

    void feedUpdatesTheStoredIdentifiers()
    {
        QFETCH(QStringList, stored);
        QFETCH(bool, hasNewBefore);
        QFETCH(QString, channel);
        QFETCH(QByteArray, feed);
        QFETCH(QStringList, expected);
        QFETCH(bool, hasNewAfter);
        QFETCH(QString, warning);

        settings()->setStringList(kDataKey, stored);
        // With the time removed, a value above zero after the fetch proves that this fetch stored
        // it.
        settings()->remove(kLastFetchKey);
        if (channel.isNull())
            settings()->remove(kChannelKey);
        else
            settings()->setString(kChannelKey, channel);
        // Comes after the removal above, because setHasNew() puts the fetch time back as it found
        // it, here absent.
        setHasNew(hasNewBefore);
        serveFeed(feed);
        const int from = m_log->lines().size();

        const QString outcome = fetchOnce();
        QVERIFY2(outcome.startsWith(QLatin1String("Stored ")), qPrintable(outcome));
        QCOMPARE(settings()->stringList(kDataKey), expected);
        QVERIFY(settings()->value(kLastFetchKey, 0).toLongLong() > 0);
        QCOMPARE(m_controller->hasNew(), hasNewAfter);
        QCOMPARE(settings()->value(kHasNewKey).toString(), hasNewAfter ? QStringLiteral("1") : QStringLiteral("0"));
        const auto lines = m_log->lines().mid(from);
        const int warnings = int(std::count_if(lines.cbegin(), lines.cend(), [](const LogCapture::Line &l) {
            return l.category == kCategory && l.type == QtWarningMsg;
        }));
        // Counting every warning of the category also catches one that the row does not expect.
        QCOMPARE(warnings, warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty())
            QCOMPARE(m_log->count(kCategory, warning, QtWarningMsg), 1);
        settings()->remove(kChannelKey);
    }

    void unreadableAnswerStoresNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("feed");
        QTest::addColumn<QString>("warning");
        // Well-formed JSON, but with an array on top instead of an object; it is reported the same
        // way as text that does not parse.
        QTest::newRow("top level is an array")
                << "/jsonfeed.json" << QByteArray(R"([{"items":[{"id":"9"}]}])") << "Invalid JSON:";
        QTest::newRow("broken JSON") << "/jsonfeed.json" << QByteArray(R"({"items":[{"id":"9"})") << "Invalid JSON:";
        // The feed itself is valid here. Only the path fails, since the server has no such folder.
        QTest::newRow("not found") << "/missing/jsonfeed.json" << QByteArray(R"({"items":[{"id":"9"}]})")
                                   << "Fetch failed:";
    }

    void unreadableAnswerStoresNothing()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, feed);
        QFETCH(QString, warning);
        // The served feeds carry identifier 9, so a list still holding just "1" shows that nothing
        // was taken from them.
        settings()->setStringList(kDataKey, {QStringLiteral("1")});
        settings()->remove(kLastFetchKey);
        // Done before the spy is created, so that a change caused by this call is not counted.
        m_controller->markAsRead();
        serveFeed(feed);
        QSignalSpy changed(m_controller, &AnnouncementController::hasNewChanged);
        m_controller->setFeedUrlForTesting(feedUrl(path));

        const QString outcome = fetchOnce();
        // Restored before the checks, because a failing check leaves the function at once and
        // later tests would keep the wrong address.
        m_controller->setFeedUrlForTesting(feedUrl());
        QVERIFY2(outcome.startsWith(warning), qPrintable(outcome));
        QCOMPARE(settings()->stringList(kDataKey), QStringList{QStringLiteral("1")});
        QVERIFY(!settings()->contains(kLastFetchKey));
        QVERIFY(!m_controller->hasNew());
        QCOMPARE(changed.count(), 0);
    }

    // The stored time lies ahead (the clock was set back): no fetch is
    // scheduled, and hasNew is restored from the settings.
    void futureFetchTimeSchedulesNothing()
    {
        // Starts from a cleared flag, so the single change signal below can only come from
        // restoring the stored value.
        m_controller->markAsRead();
        const qint64 later = QDateTime::currentSecsSinceEpoch() + 3600;
        settings()->setInteger(kLastFetchKey, later);
        settings()->setBool(kHasNewKey, true);
        const int from = m_log->lines().size();
        QSignalSpy changed(m_controller, &AnnouncementController::hasNewChanged);

        reconnect();
        QTRY_COMPARE_WITH_TIMEOUT(countStarting(QStringLiteral("Next announcement fetch earliest at"), from), 1, 10000);
        QVERIFY(m_controller->hasNew());
        QCOMPARE(changed.count(), 1);
        // The logged time is in UTC, so the expected text is built in UTC too, independent of the
        // machine's time zone.
        QVERIFY(messages(from).last().contains(
                QDateTime::fromSecsSinceEpoch(later, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    }

    // Without an HTTPS feed named by the build (and by default) the client
    // asks no host for anything: neither at a connection nor when asked.
    void withoutFeedNothingIsFetched_data()
    {
        QTest::addColumn<bool>("buildDefault");
        QTest::addColumn<QUrl>("feed");
        QTest::newRow("the build's default") << true << QUrl();
        // Data functions run after initTestCase, so the port is already known here.
        QTest::newRow("plain http") << false << QUrl(QStringLiteral("http://127.0.0.1:%1/jsonfeed.json").arg(m_port));
        QTest::newRow("no host") << false << QUrl(QStringLiteral("https:///jsonfeed.json"));
    }

    void withoutFeedNothingIsFetched()
    {
        QFETCH(bool, buildDefault);
        QFETCH(QUrl, feed);
        if (buildDefault) {
            const AnnouncementController fresh;
            QVERIFY(fresh.feedUrl().isEmpty());
            QVERIFY(!fresh.isConfigured());
            QCOMPARE(fresh.announcementPageUrl(), QString());
            QCOMPARE(fresh.blogPageUrl(), QString());
            QCOMPARE(fresh.helpPageUrl(), QString());
        }
        // The fixture's controller, which fetches once it has a feed.
        QSignalSpy configured(m_controller, &AnnouncementController::configuredChanged);
        // A temporary controller supplies the build's default address. Exactly one signal is
        // expected because the controller was configured until now, which is why the test sets the
        // working feed again further down.
        m_controller->setFeedUrlForTesting(buildDefault ? AnnouncementController().feedUrl() : feed);
        QCOMPARE(configured.count(), 1);
        QVERIFY(!m_controller->isConfigured());
        // Without a stored time a connection would normally fetch after 1 s, so a missing fetch is
        // due to the feed and not to the schedule.
        settings()->remove(kLastFetchKey);
        const int from = m_log->lines().size();
        reconnect();
        QTRY_COMPARE(countStarting(QStringLiteral("No announcement feed configured"), from), 1);
        m_controller->fetch();
        // findChildren() searches the whole object tree below the controller, so a request just
        // started would show up as a reply. The same check gives 1 further down, once a feed is
        // set, which proves that it can detect one.
        QCOMPARE(m_controller->findChildren<QNetworkReply *>().size(), 0);
        QCOMPARE(countStarting(QStringLiteral("Fetching announcements from"), from), 0);

        m_controller->setFeedUrlForTesting(feedUrl());
        QVERIFY(m_controller->isConfigured());
        m_controller->fetch();
        QCOMPARE(m_controller->findChildren<QNetworkReply *>().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(outcomes(from), 1, 20000);
    }

    void markAsReadClearsOnlyWhatIsSet()
    {
        setHasNew(true);
        QSignalSpy changed(m_controller, &AnnouncementController::hasNewChanged);
        m_controller->markAsRead();
        QCOMPARE(changed.count(), 1);
        QVERIFY(!m_controller->hasNew());
        QCOMPARE(settings()->value(kHasNewKey).toString(), QStringLiteral("0"));

        // Already read: nothing written, nothing emitted.
        settings()->remove(kHasNewKey);
        // The key was removed just before, so any write by this call would bring it back and be
        // noticed.
        m_controller->markAsRead();
        QCOMPARE(changed.count(), 1);
        QVERIFY(!settings()->contains(kHasNewKey));
    }
};

// Supplies main() with an application object, whose event loop the timers, network replies and
// QTRY waits need. The moc include below is required because the Q_OBJECT class is defined in a
// source file.
QTEST_MAIN(TstAnnouncementController)
#include "tst_announcementcontroller.moc"
