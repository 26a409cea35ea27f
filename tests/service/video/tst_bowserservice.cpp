// The video app server in a small registry: HTTP answers through curl, the
// app link through a scripted Node app, the web channel through Qt's own
// qwebchannel.js. The options that must be read at start (an app URL, the
// external flag, a taken port) run as further CTest entries of this program
// with their environment, each naming its scenario in VX_TEST_SCENARIO.
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QWebSocketProtocol>
#include <QtTest>

#include "../../support/capturedlog.h"
#include "data/account.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/environment.h"
#include "nodeapp.h"
#include "proto/metatypes.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/storeservice.h"
#include "service/toastservice.h"
#include "service/video/bowserservice.h"

using vx::proto::webrtcview::BowserToClient;
using vx::proto::webrtcview::ClientToBowser;

namespace {

// Empty in the plain run. Tests of the default options skip themselves when it is set, and a
// scenario's test skips unless its own name is given, so one program serves several environments
// without mixing them.
QString scenario()
{
    return qEnvironmentVariable("VX_TEST_SCENARIO");
}

// One HTTP answer as curl() collected it. A default-constructed value stands for no answer: status
// 0, no body and no headers.
struct Curl
{
    // Parsed from curl's output with toInt(), which gives 0 for empty or non-numeric text, so a
    // failed transfer cannot pass for a real status.
    int status = 0;
    QByteArray body;
    // Keyed by the lower-case name, so lookups do not depend on the server's spelling. When a
    // header is repeated the last value wins.
    QMap<QByteArray, QByteArray> headers;
    QList<QByteArray> headerNames;
};

// A function of its own because the QTRY macros leave the enclosing function with a plain return,
// which curl() with its return value could not contain. After a timeout the failure is recorded
// and curl() goes on with whatever has arrived.
void waitFinished(QProcess &process)
{
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 60000);
}

Curl curl(const QString &url, const QStringList &extra = {})
{
    // Holds the header and body files for this one request; both are read into the result before
    // the folder is removed on return.
    QTemporaryDir dir;
    const QString headerFile = dir.filePath(QStringLiteral("headers"));
    const QString bodyFile = dir.filePath(QStringLiteral("body"));
    QProcess process;
    // Headers and body go to separate files, which leaves standard output to the status code
    // alone. The extra arguments go in front of the URL.
    process.start(QStringLiteral("curl"),
                  QStringList{QStringLiteral("-s"), QStringLiteral("-D"), headerFile, QStringLiteral("-o"), bodyFile,
                              QStringLiteral("-w"), QStringLiteral("%{http_code}")}
                          + extra + QStringList{url});
    // The server answers on this thread: wait with the event loop running.
    waitFinished(process);
    Curl result;
    result.status = process.readAllStandardOutput().toInt();
    QFile body(bodyFile);
    if (body.open(QIODevice::ReadOnly))
        result.body = body.readAll();
    QFile headers(headerFile);
    if (headers.open(QIODevice::ReadOnly)) {
        // Splits at the first colon only, so values may contain further ones. "Content-Type:
        // text/html" is stored as "content-type" with "text/html", and trimming also removes the
        // carriage return that ends each header line.
        for (const QByteArray &line : headers.readAll().split('\n')) {
            const qsizetype colon = line.indexOf(':');
            // Skips the status line, which has no colon, and the blank line at the end of the
            // headers.
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            result.headers.insert(name, line.mid(colon + 1).trimmed());
            result.headerNames.append(name);
        }
    }
    return result;
}

// The controllers behind the app's channel bridge, in small: the video
// window controller with more than the app may reach (a file read, an
// address opened), and the media stream controller.
class ChannelPeer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString videoBackground READ videoBackground CONSTANT)
    Q_PROPERTY(QString cameraId READ cameraIdValue NOTIFY cameraIdChanged)
public:
    QString videoBackground() const { return QStringLiteral("beach"); }
    QString cameraIdValue() const { return cameraId; }
    // Callable both from the bridge and from a test. The notifier fires on each call, even when
    // the value stays the same.
    Q_INVOKABLE void setCameraId(const QString &id)
    {
        cameraId = id;
        emit cameraIdChanged();
    }
    // Only writes down the path. This method and openDoorbellVideo() share one list, so a single
    // check that it is empty proves that neither was reached.
    Q_INVOKABLE void selectCustomBackground(const QString &path) { selected << path; }
    Q_INVOKABLE void openDoorbellVideo(const QString &, const QString &url) { selected << url; }
    QString cameraId;
    QStringList selected;
signals:
    void cameraIdChanged();
};

// Leaves a trace of each call: sendVideo() and switchCamera() add their names to calls, while the
// orientation request shows up as the lockToLandscape signal, which a test watches with a spy.
class MediaPeer : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void sendVideo() { calls << QStringLiteral("sendVideo"); }
    Q_INVOKABLE void setOrientationToLandscape() { emit lockToLandscape(); }
    Q_INVOKABLE void switchCamera() { calls << QStringLiteral("switchCamera"); }
    QStringList calls;
signals:
    void lockToLandscape();
};

// Takes the URLs the service hands to the desktop instead of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Grows over the whole run; a test that counts openings clears it first.
    QList<QUrl> urls;
public slots:
    // Found by its name: initTestCase() registers "open" as the handler method for the http and
    // file schemes.
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

// All test functions share one registry, one service and one captured log, and Qt Test runs them
// in the order of declaration. Therefore a test that connects an app also closes it and waits
// until the link is gone, log lines are often counted against a number taken beforehand, and tests
// that need servers call ensureStarted(), because an earlier one may have closed them.
class TestBowserService : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_userDir;
    service::Registry *m_registry = nullptr;
    // A second reference to the service besides the registry's; cleanupTestCase() drops it before
    // the registry is deleted.
    QSharedPointer<service::BowserService> m_bowser;
    // This object and the two after it are handed out by address, so they are members that live
    // longer than the registry.
    ChannelPeer m_peer;
    MediaPeer m_media;
    UrlCatcher m_urls;
    // Each error toast as "message|tag|interval", in the order raised.
    QStringList m_toasts;
    // Occupies a port in the two scenarios about taken ports, and releases it when a test calls
    // close().
    QTcpServer m_blocker;

    // Every token issued in this run, which no log line may hold.
    QStringList m_issued;

    // Gives an empty string for an address without a token, the empty address of stopped servers
    // included.
    static QString tokenOf(const QString &url) { return QUrlQuery(QUrl(url)).queryItemValue(QStringLiteral("token")); }
    // A token of a new opening of the app.
    QString token()
    {
        // Each call issues a new address and with it a new token, so a test that needs the same
        // token twice has to keep the returned string.
        const QString url = m_bowser->issueAppUrl();
        m_issued << tokenOf(url);
        return m_issued.last();
    }
    QString httpBase() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_bowser->httpPort()); }
    // The servers' secret folder, as an issued address names it.
    QString folder()
    {
        // Reading the folder takes a whole issued address, which brings a token along; that token
        // is recorded too. For the path "/ab12/index.html" the sections at '/' are "", "ab12" and
        // "index.html", so section 1 is the folder.
        const QString url = m_bowser->issueAppUrl();
        m_issued << tokenOf(url);
        return QUrl(url).path().section(u'/', 1, 1);
    }
    QString appBase() { return httpBase() + QLatin1Char('/') + folder(); }
    QString wsUrl(const QString &token) const
    {
        // An empty token leaves the query out altogether, which is how a connection without any
        // token is made.
        QString url = QStringLiteral("ws://127.0.0.1:%1/socket").arg(m_bowser->wsPort());
        if (!token.isEmpty())
            url += QStringLiteral("?token=") + token;
        return url;
    }
    // An Origin consists of scheme, host and port, so the secret folder is no part of it.
    QString appOrigin() const { return httpBase(); }
    data::Account *account() const { return m_registry->account().data(); }

    // Puts a call with the given number into the account's list. The tests remove it again by the
    // same number, since a call left behind would count as the current one for later tests.
    data::call::PhonecallPtr addCall(qint64 id)
    {
        auto call = data::call::PhonecallPtr::create();
        call->setId(id);
        account()->calls()->add(call);
        return call;
    }

    // Leaves running servers alone, which keeps their ports, their folder and the tokens already
    // issued; a fresh start after closing gives a new folder and voids the old tokens.
    static void ensureStarted(service::BowserService *bowser)
    {
        if (!bowser->serversRunning())
            bowser->startServers();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_userDir.isValid());
        if (scenario() == QLatin1String("portTaken")) {
            // Port 0 lets the system pick a free port. The blocker then holds it, and its number
            // goes into the environment before the service is constructed.
            QVERIFY(m_blocker.listen(QHostAddress::LocalHost, 0));
            qputenv("VX_BOWSER_WS_PORT", QByteArray::number(m_blocker.serverPort()));
        }
        if (scenario() == QLatin1String("appAddressPortTaken")) {
            // Another program on the app address's port, in a network of
            // this test's own.
            if (qEnvironmentVariableIntValue("VX_TEST_NETNS") != 1)
                QSKIP("needs a network namespace of its own");
            // The port number is set by the scenario and not chosen by the system, so it could
            // collide with a program on the host; hence the demand for a separate network
            // namespace.
            QVERIFY(m_blocker.listen(QHostAddress::LocalHost, 3025));
        }
        qputenv("VX_USERDIR", m_userDir.path().toUtf8());
        // Switches on the service's debug lines as well, so that the search for tokens in
        // cleanupTestCase() covers them too.
        QLoggingCategory::setFilterRules(QStringLiteral("service.BowserService.debug=true"));
        vxtest::CapturedLog::install();
        vx::proto::registerMetaTypes();
        // From here on, opening an http or file address calls m_urls instead of starting a desktop
        // program.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "open");

        m_registry = new service::Registry();
        auto add = [this](auto *service, int priority) {
            service->setPriority(priority);
            m_registry->add(service);
        };
        add(new service::SettingsStore(), 10);
        add(new service::StoreService(), 15);
        auto *toasts = new service::ToastService();
        add(toasts, 22);
        // Connected before the registry is initialised, so a toast raised during the start of the
        // services is caught as well.
        connect(toasts, &service::ToastService::error, this,
                [this](const QLoggingCategory &, const QString &message, const QString &tag, int interval) {
                    m_toasts << QStringLiteral("%1|%2|%3").arg(message, tag).arg(interval);
                });
        add(new service::BowserService(), 100);
        m_bowser = m_registry->get<service::BowserService>();
        // Both controllers are set before initialize(), because with the external flag the servers
        // already run when that call returns.
        m_bowser->setVideoSettings(&m_peer);
        m_bowser->setMediaControls(&m_media);
        m_registry->configure();
        m_registry->initialize();
        // The tests change calls, settings and the connection state, so they begin only once the
        // account's store has loaded.
        QTRY_COMPARE_WITH_TIMEOUT(account()->storeState(), data::Account::StoreReady, 30000);
    }

    void cleanupTestCase()
    {
        // The handlers are taken back while m_urls still exists, since QDesktopServices keeps a
        // pointer to it.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        for (const QString &issued : std::as_const(m_issued)) {
            // An empty entry comes from an address issued while no servers ran; there is no token
            // to look for.
            if (issued.isEmpty())
                continue;
            // Runs after all tests, so the whole captured log is searched. A hit prints the lines
            // in question.
            QVERIFY2(vxtest::CapturedLog::lines(issued).isEmpty(),
                     qPrintable(vxtest::CapturedLog::lines(issued).join(QLatin1Char('\n'))));
        }
        // The test's own reference goes first, so that it does not keep the service alive beyond
        // the registry.
        m_bowser.clear();
        delete m_registry;
    }

    // The default servers: ports the system chose and the app URL built
    // from them. An opening's address puts it below a secret folder of 128
    // bits, new at each start of the servers, with a token of 128 bits of
    // its own.
    void defaultServersListenOnChosenPortsWithATokenedUrl()
    {
        if (!scenario().isEmpty())
            QSKIP("default options only");
        // Holds only as long as no earlier test starts the servers, so this function has to stay
        // the first of the default ones.
        QVERIFY(!m_bowser->serversRunning());
        QSignalSpy active(m_bowser.data(), &service::BowserService::bowserWsActiveChanged);
        m_bowser->startServers();
        QVERIFY(m_bowser->bowserWsActive());
        QVERIFY(m_bowser->httpPort() != 0);
        QVERIFY(m_bowser->wsPort() != 0);
        QCOMPARE(m_bowser->url(), QStringLiteral("http://127.0.0.1:%1/index.html?wsport=%2&debug=false")
                                          .arg(m_bowser->httpPort())
                                          .arg(m_bowser->wsPort()));
        // Issues an address and takes it apart: capture 1 is the folder, capture 2 the token, each
        // of 32 hexadecimal digits, and 32 times 4 bits make the 128. The anchors at both ends
        // rule out any further parameter.
        auto issue = [this] {
            return QRegularExpression(QStringLiteral("^http://127\\.0\\.0\\.1:%1/([0-9a-f]{32})/index\\.html"
                                                     "\\?wsport=%2&debug=false&token=([0-9a-f]{32})$")
                                              .arg(m_bowser->httpPort())
                                              .arg(m_bowser->wsPort()))
                    .match(m_bowser->issueAppUrl());
        };
        const QRegularExpressionMatch first = issue();
        const QRegularExpressionMatch second = issue();
        QVERIFY(first.hasMatch());
        QVERIFY(second.hasMatch());
        m_issued << first.captured(2) << second.captured(2);
        // Two openings of the same servers share the folder and differ in the token.
        QCOMPARE(second.captured(1), first.captured(1));
        QVERIFY(second.captured(2) != first.captured(2));
        QVERIFY(first.captured(1) != first.captured(2));
        m_bowser->closeServers();
        // Stopped servers issue an empty address, which callers can test for.
        QCOMPARE(m_bowser->issueAppUrl(), QString());
        m_bowser->startServers();
        const QRegularExpressionMatch restarted = issue();
        QVERIFY(restarted.hasMatch());
        m_issued << restarted.captured(2);
        // The restart has replaced the folder, so an address issued earlier no longer leads to the
        // files.
        QVERIFY(restarted.captured(1) != first.captured(1));
        const QStringList started = vxtest::CapturedLog::lines(QStringLiteral("Started Bowser WS server. External:"));
        // One line for each of the two starts above; the count of exactly 2 again relies on no
        // earlier start in this run.
        QCOMPARE(started.size(), 2);
        QVERIFY(started.last().contains(m_bowser->url()));
        // The log names the plain URL without the folder, so reading the log is not enough to load
        // a page.
        QVERIFY(!started.last().contains(restarted.captured(1)));
    }

    void httpAnswers_data()
    {
        QTest::addColumn<QString>("path");
        // Decides how httpAnswers() builds the address: below the real folder, without one, below
        // a folder with one digit changed, or without a folder but with a valid token in the
        // query.
        QTest::addColumn<QString>("auth"); // "folder", "none", "wrong", "token"
        // Makes curl send the path unchanged. Without that option curl resolves "/../" itself, and
        // the server would not see the dots at all.
        QTest::addColumn<bool>("pathAsIs");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType"); // empty: no such header
        QTest::addColumn<bool>("noStore");

        QTest::newRow("page") << "/index.html"
                              << "folder" << false << 200 << QByteArray("text/html; charset=utf-8") << true;
        QTest::newRow("script") << "/app.js"
                                << "folder" << false << 200 << QByteArray("application/javascript") << true;
        QTest::newRow("wasm") << "/lib/mod.wasm"
                              << "folder" << false << 200 << QByteArray("application/wasm") << true;
        // An unlisted file type is still served with status 200, only without a content type.
        QTest::newRow("stylesheet has no type") << "/style.css"
                                                << "folder" << false << 200 << QByteArray() << true;
        QTest::newRow("translations") << "/translations"
                                      << "folder" << false << 200 << QByteArray("application/json; charset=utf-8")
                                      << false;
        // Inside the folder an unknown path gives 400. The last row asks for the same file without
        // the folder and gets 403, so the answer out there does not tell whether a file exists.
        QTest::newRow("missing file") << "/missing.html"
                                      << "folder" << false << 400 << QByteArray() << false;
        QTest::newRow("below translations") << "/translations/de"
                                            << "folder" << false << 400 << QByteArray() << false;
        // Even with the right folder a path may not climb above the tree, neither with plain dots
        // here nor with encoded ones in the next row.
        QTest::newRow("dot-dot escape to a resource") << "/../outside.txt"
                                                      << "folder" << true << 400 << QByteArray() << false;
        QTest::newRow("encoded dot-dot escape") << "/%2e%2e/outside.txt"
                                                << "folder" << true << 400 << QByteArray() << false;
        // The dots alone are no reason to refuse: "/lib/../app.js" resolves to "/app.js", which is
        // still inside the tree, and is answered like the script itself.
        QTest::newRow("dot-dot inside the tree")
                << "/lib/../app.js"
                << "folder" << true << 200 << QByteArray("application/javascript") << true;
        QTest::newRow("page outside the folder") << "/index.html"
                                                 << "none" << false << 403 << QByteArray() << false;
        QTest::newRow("page in a wrong folder") << "/index.html"
                                                << "wrong" << false << 403 << QByteArray() << false;
        // A token opens the websocket, never a file.
        QTest::newRow("page with a token only") << "/index.html"
                                                << "token" << false << 403 << QByteArray() << false;
        QTest::newRow("translations outside the folder") << "/translations"
                                                         << "none" << false << 403 << QByteArray() << false;
        QTest::newRow("background outside the folder") << "/assets/custom-1920x1080.jpg"
                                                       << "none" << false << 403 << QByteArray() << false;
        QTest::newRow("missing file outside the folder") << "/missing.html"
                                                         << "none" << false << 403 << QByteArray() << false;
    }

    // Files and texts only below the secret folder; the pages may not be
    // framed; nothing is handed out as a cookie.
    void httpAnswers()
    {
        if (!scenario().isEmpty())
            QSKIP("default options only");
        QFETCH(QString, path);
        QFETCH(QString, auth);
        QFETCH(bool, pathAsIs);
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(bool, noStore);
        ensureStarted(m_bowser.data());

        QString url;
        const QString secret = folder();
        // For "wrong" only the first digit changes: "0" becomes "1" and any other digit becomes
        // "0". The result has the right length and alphabet and is certain to differ from the real
        // folder.
        if (auth == QLatin1String("folder"))
            url = httpBase() + QLatin1Char('/') + secret + path;
        else if (auth == QLatin1String("wrong"))
            url = httpBase() + QLatin1Char('/') + QString(secret).replace(0, 1, secret.at(0) == u'0' ? u'1' : u'0')
                  + path;
        else if (auth == QLatin1String("token"))
            url = httpBase() + path + QStringLiteral("?token=") + token();
        else
            url = httpBase() + path;
        QStringList extra;
        if (pathAsIs)
            extra << QStringLiteral("--path-as-is");

        const Curl answer = curl(url, extra);
        QCOMPARE(answer.status, status);
        // value() gives an empty array for an absent header, so the rows with an empty type check
        // that no content type was sent.
        QCOMPARE(answer.headers.value("content-type"), contentType);
        // Compares two truth values, so rows with false also fail when a no-store header turns up
        // where none is expected.
        QCOMPARE(answer.headers.value("cache-control") == "no-store", noStore);
        if (status == 200 && path.endsWith(QLatin1String(".js")))
            QVERIFY(answer.body.contains("app script"));
        // Only a successful HTML page carries the framing rule. Scripts, translations and refusals
        // are expected to have no such header, again seen as an empty value.
        QCOMPARE(answer.headers.value("content-security-policy"), status == 200 && path.endsWith(QLatin1String(".html"))
                                                                          ? QByteArray("frame-ancestors 'none'")
                                                                          : QByteArray());
        QVERIFY(!answer.headers.contains("set-cookie"));
    }

    // The stored picture at any depth; an empty body when there is none.
    void customBackgroundIsServedAtAnyDepth()
    {
        if (!scenario().isEmpty())
            QSKIP("default options only");
        ensureStarted(m_bowser.data());
        const QString base = appBase();
        auto settings = m_registry->get<service::SettingsStore>();
        // Removes the setting first, so the empty case does not depend on what the store held
        // before.
        settings->remove(QStringLiteral("video~customBackground"));
        Curl answer = curl(base + QStringLiteral("/assets/custom-1920x1080.jpg"));
        QCOMPARE(answer.status, 200);
        QVERIFY(answer.body.isEmpty());

        // The length is given explicitly: 4 leading bytes and 15 characters of text make 19. The
        // leading bytes are not valid UTF-8, so the comparison below would show a detour through
        // text.
        const QByteArray picture("\xff\xd8\xff\xe0 stored picture", 19);
        QVERIFY(settings->setBytes(QStringLiteral("video~customBackground"), picture));
        // Two more folders in front of "assets" lead to the same picture, because the service goes
        // by the end of the path.
        answer = curl(base + QStringLiteral("/deep/er/assets/custom-1920x1080.jpg"));
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.body, picture);
        QCOMPARE(answer.headers.value("content-type"), QByteArray("image/jpg"));
        QVERIFY(!answer.headers.contains("cache-control"));
    }

    void translationsHaveTheAppKeys()
    {
        if (!scenario().isEmpty())
            QSKIP("default options only");
        ensureStarted(m_bowser.data());
        const QString url = appBase() + QStringLiteral("/translations");
        // A request with another method gets the same table as the plain GET that follows.
        const Curl first = curl(url, {QStringLiteral("-X"), QStringLiteral("DELETE")});
        const Curl second = curl(url);
        QCOMPARE(first.status, 200);
        QCOMPARE(first.headers.value("access-control-allow-origin"), QByteArray("*"));
        QCOMPARE(first.body, second.body);
        const QJsonObject table = QJsonDocument::fromJson(first.body).object();
        // The number of keys is part of the expectation, so adding or removing a text means
        // changing it here too.
        QCOMPARE(table.size(), 39);
        // Names the key in the failure message, so an empty or non-text entry can be found at
        // once.
        for (auto it = table.begin(); it != table.end(); ++it)
            QVERIFY2(it.value().isString() && !it.value().toString().isEmpty(), qPrintable(it.key()));
        QCOMPARE(table.value(QStringLiteral("phoneHandsfree")).toString(), QStringLiteral("Speaker"));
        QCOMPARE(table.value(QStringLiteral("errorToastSummary")).toString(), QStringLiteral("An error occured"));
    }

    // Frames queued while no app is connected reach the first app oldest
    // first, then bowserReady; each frame carries id 0. A second app with a
    // token of its own and the right origin is refused while the first is
    // connected; once it has left, a new opening connects.
    void queuedFramesReachTheFirstAppASecondIsRefused()
    {
        if (!scenario().isEmpty())
            QSKIP("default options only");
        ensureStarted(m_bowser.data());
        for (bool muted : {true, false, true}) {
            ClientToBowser frame;
            frame.mutable_domutetrigger()->set_muted(muted);
            m_bowser->send(frame);
        }
        // The exact count also needs an empty queue at the start, so earlier tests must not leave
        // frames behind.
        QCOMPARE(m_bowser->queuedFrames(), 3);
        QSignalSpy ready(m_bowser.data(), &service::BowserService::bowserReady);

        vxtest::NodeApp first;
        QVERIFY(first.start(wsUrl(token()), appOrigin()));
        // Frames and the ready signal are awaited separately, since the first are seen in the Node
        // process and the second in this one.
        QTRY_COMPARE_WITH_TIMEOUT(first.frames.size(), 3, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 30000);
        QCOMPARE(m_bowser->queuedFrames(), 0);
        QList<bool> order;
        for (const ClientToBowser &frame : first.frames) {
            QCOMPARE(frame.id(), quint64(0));
            order << frame.domutetrigger().muted();
        }
        QCOMPARE(order, (QList<bool>{true, false, true}));
        QVERIFY(m_bowser->hasAppConnection());

        // The captured log covers the whole run, so the number of earlier refusals is taken first
        // and one more is expected afterwards.
        const auto rejected = vxtest::CapturedLog::lines(QStringLiteral("Reject new connection")).size();
        vxtest::NodeApp second;
        // Asks for the web channel as well, so that the check for zero "channel" events below can
        // show that the refused app did not get that far.
        QVERIFY(second.start(wsUrl(token()), appOrigin(), true));
        QTRY_COMPARE_WITH_TIMEOUT(second.count(QStringLiteral("close")), 1, 30000);
        QCOMPARE(second.last(QStringLiteral("close")).value(QStringLiteral("code")).toInt(),
                 int(QWebSocketProtocol::CloseCodePolicyViolated));
        QCOMPARE(second.count(QStringLiteral("channel")), 0);
        QCOMPARE(vxtest::CapturedLog::lines(QStringLiteral("Reject new connection")).size(), rejected + 1);

        ClientToBowser talking;
        talking.mutable_talkingevent()->set_media("phonecalls/phonecall-1/media/media-3");
        m_bowser->send(talking);
        // Only the first app gets the new frame, which shows that refusing the second has not
        // disturbed the link in use.
        QTRY_COMPARE_WITH_TIMEOUT(first.frames.size(), 4, 30000);
        QCOMPARE(second.frames.size(), 0);
        QCOMPARE(first.count(QStringLiteral("close")), 0);

        first.command({{QStringLiteral("cmd"), QStringLiteral("close")}});
        // The service has to notice the departure before the next app starts; otherwise that one
        // would be refused like the second.
        QTRY_VERIFY_WITH_TIMEOUT(!m_bowser->hasAppConnection(), 30000);
        vxtest::NodeApp again;
        QVERIFY(again.start(wsUrl(token()), appOrigin()));
        // The signal comes once for each accepted app: the first made one, the refused app none,
        // and this one makes the second.
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 2, 30000);
        m_bowser->send(talking);
        // Exactly one frame: those delivered to the first app are not repeated to its successor.
        QTRY_COMPARE_WITH_TIMEOUT(again.frames.size(), 1, 30000);
        QCOMPARE(again.frames.first().talkingevent().media(), std::string("phonecalls/phonecall-1/media/media-3"));

        QVERIFY(!vxtest::CapturedLog::lines(QStringLiteral("S ->")).isEmpty());
        again.command({{QStringLiteral("cmd"), QStringLiteral("close")}});
        QTRY_VERIFY_WITH_TIMEOUT(!m_bowser->hasAppConnection(), 30000);
    }

    // Connections that are not the app's opening: each is closed, sees no
    // frame and leaves the queue as it was. A token counts once, whatever
    // became of the connection that first presented it: after the app left,
    // its token and a forged Origin get no one in; a token shown with
    // another origin is spent; the tokens of stopped servers are void.
    void foreignConnectionsAreClosed_data()
    {
        QTest::addColumn<QString>("token"); // "none", "fresh", "left", "spent", "restarted"
        QTest::addColumn<QString>("origin");
        // An empty origin in this table stands for the app's own origin, which the test fills in;
        // the rows with an address present a foreign one.
        QTest::newRow("no token") << "none" << QString();
        QTest::newRow("foreign origin") << "fresh" << QStringLiteral("http://127.0.0.1:1");
        QTest::newRow("foreign host") << "fresh" << QStringLiteral("http://evil.example");
        QTest::newRow("token of an app that left, forged origin") << "left" << QString();
        QTest::newRow("token shown before with another origin") << "spent" << QString();
        QTest::newRow("token of servers started anew") << "restarted" << QString();
    }

    void foreignConnectionsAreClosed()
    {
        if (!scenario().isEmpty())
            QSKIP("default options only");
        QFETCH(QString, token);
        QFETCH(QString, origin);
        ensureStarted(m_bowser.data());
        // Makes sure that a refusal further down is due to the token or the origin and not to an
        // app still connected.
        QTRY_VERIFY_WITH_TIMEOUT(!m_bowser->hasAppConnection(), 30000);

        // Stays empty for the row "none", which makes wsUrl() leave the parameter out.
        QString presented;
        if (token == QLatin1String("fresh")) {
            // The fetched column is a local variable named token and hides the member function,
            // hence the explicit this.
            presented = this->token();
        } else if (token == QLatin1String("left")) {
            presented = this->token();
            vxtest::NodeApp app;
            QVERIFY(app.start(wsUrl(presented), appOrigin(), true));
            // The "channel" event shows that the token was really accepted. Only then does the app
            // leave, so the token counts as used by a proper connection.
            QTRY_COMPARE_WITH_TIMEOUT(app.count(QStringLiteral("channel")), 1, 30000);
            app.command({{QStringLiteral("cmd"), QStringLiteral("close")}});
            QTRY_VERIFY_WITH_TIMEOUT(!m_bowser->hasAppConnection(), 30000);
        } else if (token == QLatin1String("spent")) {
            presented = this->token();
            vxtest::NodeApp other;
            QVERIFY(other.start(wsUrl(presented), QStringLiteral("http://127.0.0.1:1")));
            // The refused connection itself uses the token up; the intruder then presents it with
            // the right origin and still has to be turned away.
            QTRY_COMPARE_WITH_TIMEOUT(other.count(QStringLiteral("close")), 1, 30000);
        } else if (token == QLatin1String("restarted")) {
            // Issued before the stop, so it belongs to the previous run of the servers.
            presented = this->token();
            m_bowser->closeServers();
            QTRY_VERIFY_WITH_TIMEOUT(!m_bowser->serversRunning(), 30000);
            m_bowser->startServers();
        }
        // Queued after the row's preparation, because closing the servers would have emptied the
        // queue. This frame is the bait: a connection that got through would receive it.
        ClientToBowser frame;
        frame.mutable_domutetrigger()->set_muted(true);
        m_bowser->send(frame);

        vxtest::NodeApp intruder;
        QVERIFY(intruder.start(wsUrl(presented), origin.isEmpty() ? appOrigin() : origin, true));
        // Only after the close event has arrived do the zero counts below mean something; before
        // it they would hold simply because nothing had happened yet.
        QTRY_COMPARE_WITH_TIMEOUT(intruder.count(QStringLiteral("close")), 1, 30000);
        QCOMPARE(intruder.last(QStringLiteral("close")).value(QStringLiteral("code")).toInt(),
                 int(QWebSocketProtocol::CloseCodePolicyViolated));
        QCOMPARE(intruder.frames.size(), 0);
        QCOMPARE(intruder.count(QStringLiteral("channel")), 0);
        QVERIFY(!m_bowser->hasAppConnection());
        // The frame is still waiting, so the refused connection took nothing from the queue.
        QCOMPARE(m_bowser->queuedFrames(), 1);

        // The app's own opening is taken afterwards.
        vxtest::NodeApp app;
        QVERIFY(app.start(wsUrl(this->token()), appOrigin()));
        // The rightful app receives the waiting frame. This also empties the queue, so the next
        // row again starts from zero.
        QTRY_COMPARE_WITH_TIMEOUT(app.frames.size(), 1, 30000);
        app.command({{QStringLiteral("cmd"), QStringLiteral("close")}});
        QTRY_VERIFY_WITH_TIMEOUT(!m_bowser->hasAppConnection(), 30000);
    }

    // What the app sends: bad bytes are logged and the link stays; log
    // frames, FATAL ones too, go to the log signal only; web-channel frames
    // leave no "R <-" line.
    void appFramesAreDispatched()
    {
        if (!scenario().isEmpty())
            QSKIP("default options only");
        ensureStarted(m_bowser.data());
        // One spy for each of the two ways a frame can leave the service, so a test can tell which
        // way it took.
        QSignalSpy views(m_bowser.data(), &service::BowserService::viewMessageReceived);
        QSignalSpy logs(m_bowser.data(), &service::BowserService::log);
        vxtest::NodeApp app;
        QVERIFY(app.start(wsUrl(token()), appOrigin()));
        QTRY_VERIFY_WITH_TIMEOUT(m_bowser->hasAppConnection(), 30000);

        app.sendBytes(QByteArray("\xff\xff\xff\xff\x0f", 5));
        // The count covers the whole run, so no other test may send unreadable bytes before this
        // one.
        QTRY_COMPARE_WITH_TIMEOUT(
                vxtest::CapturedLog::lines(QStringLiteral("Could not parse protobuf bytes into outlook message!"))
                        .size(),
                1, 30000);
        // A captured line starts with category and level, which is how the severity is checked.
        QVERIFY(vxtest::CapturedLog::lines(QStringLiteral("Could not parse protobuf"))
                        .first()
                        .startsWith(QStringLiteral("service.BowserService critical")));

        BowserToClient fatal;
        fatal.mutable_logmessage()->set_level(vx::proto::adapter::LogMessage::FATAL);
        fatal.mutable_logmessage()->set_message("camera crashed");
        app.send(fatal);
        QTRY_COMPARE_WITH_TIMEOUT(logs.size(), 1, 30000);
        QCOMPARE(logs.first().first().value<vx::proto::adapter::LogMessage>().message(), std::string("camera crashed"));
        // The log signal has arrived by now, and the same frame must not have taken the other way
        // as well.
        QCOMPARE(views.size(), 0);

        // Two frames follow. Both raise viewMessageReceived, which gives 2, but only the candidate
        // adds a "R <-" line, hence before + 1.
        const int before = int(vxtest::CapturedLog::lines(QStringLiteral("R <-")).size());
        BowserToClient candidate;
        candidate.mutable_candidateevent()->set_media("groups/group-1/media/media-2");
        app.send(candidate);
        BowserToClient channel;
        // Valid JSON, but an array and not an object: it reaches the channel's own check, is
        // reported there, and the link stays up.
        channel.mutable_qwebchannelmessage()->set_json_payload("[1,2]");
        app.send(channel);
        QTRY_COMPARE_WITH_TIMEOUT(views.size(), 2, 30000);
        QCOMPARE(int(vxtest::CapturedLog::lines(QStringLiteral("R <-")).size()), before + 1);
        QCOMPARE(vxtest::CapturedLog::lines(QStringLiteral("Received JSON message that is not an object: ")).size(), 1);
        QVERIFY(m_bowser->hasAppConnection());
        app.command({{QStringLiteral("cmd"), QStringLiteral("close")}});
        QTRY_VERIFY_WITH_TIMEOUT(!m_bowser->hasAppConnection(), 30000);
    }

    // Qt's own channel client over the frames. The channel holds one object,
    // the bridge, with exactly the calls the app makes (and what every
    // QObject has); they reach the controllers behind it, whose other
    // members (a file read, an address opened, another slot) are out of
    // reach. No channel frame is logged.
    void webChannelOffersOnlyTheBridge()
    {
        if (!scenario().isEmpty())
            QSKIP("default options only");
        ensureStarted(m_bowser.data());
        // Totals taken before the app connects; the last checks of this test expect them unchanged
        // after all the channel traffic.
        const int sent = int(vxtest::CapturedLog::lines(QStringLiteral("S ->")).size());
        const int received = int(vxtest::CapturedLog::lines(QStringLiteral("R <-")).size());
        QSignalSpy landscape(&m_media, &MediaPeer::lockToLandscape);
        vxtest::NodeApp app;
        QVERIFY(app.start(wsUrl(token()), appOrigin(), true));
        // The event comes once the script's channel client is set up, and it carries the list of
        // objects and members examined below.
        QTRY_COMPARE_WITH_TIMEOUT(app.count(QStringLiteral("channel")), 1, 30000);
        const QJsonObject channel = app.last(QStringLiteral("channel"));
        QCOMPARE(channel.value(QStringLiteral("objects")).toArray(), (QJsonArray{QStringLiteral("VideoAppBridge")}));

        const QJsonObject members = channel.value(QStringLiteral("members")).toObject();
        QCOMPARE(members.keys(), QStringList{QStringLiteral("VideoAppBridge")});
        const QJsonObject bridge = members.value(QStringLiteral("VideoAppBridge")).toObject();
        // Each method by its name and by its signature; what every QObject
        // has is left out.
        auto names = [&bridge](const char *kind) {
            QStringList list;
            for (const QJsonValue &value : bridge.value(QLatin1String(kind)).toArray()) {
                // Cuts a signature at its bracket: "setCameraId(QString)" and "setCameraId" both
                // give "setCameraId", and the check for duplicates keeps one of them.
                const QString name = value.toString().section(u'(', 0, 0);
                if (!list.contains(name))
                    list << name;
            }
            for (const char *base : {"deleteLater", "destroyed", "objectNameChanged", "objectName"})
                list.removeAll(QLatin1String(base));
            // Sorted, so the expected lists are written alphabetically and do not depend on the
            // order of declaration in the bridge.
            list.sort();
            return list;
        };
        // An exact list and not a minimum: any new invokable method or public slot of the bridge
        // makes this fail until it is entered here on purpose.
        QCOMPARE(names("methods"),
                 (QStringList{"hangupAllCalls", "lockToLandscape", "lockToPortrait", "mute", "quitVideoConference",
                              "sendScreen", "sendVideo", "setCameraId", "stopCamera", "stopScreen", "unmute"}));
        QCOMPARE(names("properties"), QStringList{QStringLiteral("cameraId")});
        // cameraIdChanged comes as the property's notifier, not as a signal of its own.
        QCOMPARE(names("signals"), QStringList());

        // Calls a bridge method and waits for its answer. The number of results so far makes the
        // name unique: the first call is "setCameraId0", the next "sendVideo1". That works because
        // each call waits for its result before the next begins. After 30 seconds without an
        // answer the object returned is empty.
        auto call = [&app](const QString &method, const QJsonArray &args) -> QJsonObject {
            const QString name = method + QString::number(app.count(QStringLiteral("result")));
            app.command({{QStringLiteral("cmd"), QStringLiteral("call")},
                         {QStringLiteral("object"), QStringLiteral("VideoAppBridge")},
                         {QStringLiteral("method"), method},
                         {QStringLiteral("args"), args},
                         {QStringLiteral("name"), name}});
            if (!QTest::qWaitFor([&] { return !app.result(name).isEmpty(); }, 30000))
                return {};
            return app.result(name);
        };
        QVERIFY(!call(QStringLiteral("setCameraId"), {QStringLiteral("cam-2")}).isEmpty());
        QCOMPARE(m_peer.cameraId, QStringLiteral("cam-2"));
        call(QStringLiteral("sendVideo"), {});
        QCOMPARE(m_media.calls, QStringList{QStringLiteral("sendVideo")});
        call(QStringLiteral("lockToLandscape"), {});
        // The call under one name on the bridge ends in the controller's own orientation method,
        // which answers with the signal counted here.
        QCOMPARE(landscape.size(), 1);
        // None of these names is on the bridge, so the script reports each as missing. The first
        // three do exist on the controllers behind it, which is what makes the check worthwhile.
        for (const QString &method : {QStringLiteral("selectCustomBackground"), QStringLiteral("openDoorbellVideo"),
                                      QStringLiteral("switchCamera"), QStringLiteral("emitSignal")})
            QVERIFY2(call(method, {QStringLiteral("/etc/passwd"), QStringLiteral("file:///etc/passwd")})
                             .value(QStringLiteral("missing"))
                             .toBool(),
                     qPrintable(method));
        // Looks at the controllers too: nothing was recorded, and calls still holds only the
        // sendVideo from above.
        QCOMPARE(m_peer.selected, QStringList());
        QCOMPARE(m_media.calls, QStringList{QStringLiteral("sendVideo")});

        QCOMPARE(int(vxtest::CapturedLog::lines(QStringLiteral("S ->")).size()), sent);
        QCOMPARE(int(vxtest::CapturedLog::lines(QStringLiteral("R <-")).size()), received);
        app.command({{QStringLiteral("cmd"), QStringLiteral("close")}});
        QTRY_VERIFY_WITH_TIMEOUT(!m_bowser->hasAppConnection(), 30000);
    }

    // Opening the app for the current call: nothing without a call or in
    // remote-desktop mode; otherwise a private launcher page (0600, in the
    // runtime folder) that forwards to the tokened URL, then the call
    // information and the current mute state. The desktop is handed the
    // launcher's file address, which holds no token; the launcher goes once
    // the app has connected.
    void showBowserOpensTheTokenedUrlForTheCurrentCall()
    {
        if (!scenario().isEmpty())
            QSKIP("default options only");
        // Begins with stopped servers, so that the queue is empty and it can be seen whether
        // onShowBowser() starts them.
        m_bowser->closeServers();
        QTRY_VERIFY_WITH_TIMEOUT(!m_bowser->serversRunning(), 30000);
        m_urls.urls.clear();

        m_bowser->onShowBowser();
        QVERIFY(!m_bowser->serversRunning());
        QVERIFY(m_urls.urls.isEmpty());

        // From here on there is a current call, so remote-desktop mode is the only reason left for
        // doing nothing.
        addCall(41);
        account()->environment()->setIsRdpMode(true);
        m_bowser->onShowBowser();
        QVERIFY(!m_bowser->serversRunning());
        QVERIFY(m_urls.urls.isEmpty());
        account()->environment()->setIsRdpMode(false);

        // Set while no servers run, so the app can learn of the mute state only from the frame
        // made at the opening.
        account()->calls()->setMuted(true);
        m_bowser->onShowBowser();
        QVERIFY(m_bowser->serversRunning());
        QCOMPARE(m_urls.urls.size(), 1);
        const QUrl opened = m_urls.urls.first();
        QVERIFY(opened.isLocalFile());
        QVERIFY(!opened.toString(QUrl::FullyEncoded).contains(QStringLiteral("token")));
        const QString launcher = opened.toLocalFile();
        QCOMPARE(launcher, m_bowser->launcherPath());
        QCOMPARE(QFileInfo(launcher).absolutePath(), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
        // Qt gives each group of permissions its own hexadecimal digit. The mask 0x0777 keeps
        // user, group and others and drops the separate owner digit, so the result must be 0x0600:
        // read and write for the user, nothing for group and others.
        QCOMPARE(QFileInfo(launcher).permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser);
        QFile page(launcher);
        QVERIFY(page.open(QIODevice::ReadOnly));
        // Captures the address between "url=" and the closing quote of the attribute.
        const QRegularExpressionMatch forward =
                QRegularExpression(QStringLiteral("<meta http-equiv=\"refresh\" content=\"0;url=([^\"]+)\">"))
                        .match(QString::fromUtf8(page.readAll()));
        QVERIFY(forward.hasMatch());
        // Inside an HTML attribute each "&" is written "&amp;", so it has to be turned back before
        // the address can be compared or used.
        const QString target = forward.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        // The base address is escaped because its dots would otherwise match any character.
        QVERIFY2(QRegularExpression(QStringLiteral("^%1/[0-9a-f]{32}/index\\.html\\?wsport=%2&debug=false"
                                                   "&token=[0-9a-f]{32}$")
                                            .arg(QRegularExpression::escape(httpBase()))
                                            .arg(m_bowser->wsPort()))
                         .match(target)
                         .hasMatch(),
                 qPrintable(target));
        m_issued << tokenOf(target);
        // The launcher's target loads the app.
        QCOMPARE(curl(target).status, 200);

        vxtest::NodeApp app;
        // The page was fetched with the same address just before, and the token still opens the
        // websocket: loading a page does not use it up.
        QVERIFY(app.start(wsUrl(tokenOf(target)), appOrigin()));
        // Waits for at least two frames, so that the exact comparison after it reports a surplus
        // frame at once instead of running into the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(app.frames.size() >= 2, 30000);
        // The mute change before the start was dropped with the closed
        // servers' queue; the app gets the call, then the state now.
        QCOMPARE(app.frames.size(), 2);
        QVERIFY(app.frames.at(0).has_phonecallinfo());
        QVERIFY(app.frames.at(0).phonecallinfo().has_avatar());
        QVERIFY(app.frames.at(0).phonecallinfo().has_start());
        QCOMPARE(app.frames.at(0).phonecallinfo().videobackground(), std::string("beach"));
        QVERIFY(app.frames.at(1).has_domutetrigger());
        QVERIFY(app.frames.at(1).domutetrigger().muted());
        // File and remembered path both go after the connection, so nothing on disk keeps the
        // address with the token.
        QVERIFY(!QFileInfo::exists(launcher));
        QCOMPARE(m_bowser->launcherPath(), QString());

        // With an app connected nothing more is opened.
        m_bowser->onShowBowser();
        // The second request sends another pair of frames, call information and mute state, so 2
        // become 4 while the number of opened addresses stays at 1.
        QTRY_COMPARE_WITH_TIMEOUT(app.frames.size(), 4, 30000);
        QCOMPARE(m_urls.urls.size(), 1);

        // The last call's end closes the servers and the app's link.
        account()->calls()->remove(41);
        // The close event shows that the app was really disconnected and not only forgotten by the
        // service.
        QTRY_COMPARE_WITH_TIMEOUT(app.count(QStringLiteral("close")), 1, 30000);
        QVERIFY(!m_bowser->serversRunning());
        QVERIFY(!m_bowser->bowserWsActive());
        // Puts the shared account back to unmuted for the tests that follow.
        account()->calls()->setMuted(false);
    }

    // Closing empties the queue; a hand-shake closes the servers, a lost
    // connection keeps them.
    void connectionStatesCloseTheServers_data()
    {
        // Held as a number so that the enum needs no registration as a test column type; the test
        // casts it back.
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("closes");
        QTest::newRow("hand-shake") << int(data::Account::ConnectionHandShake) << true;
        QTest::newRow("disconnected") << int(data::Account::ConnectionDisconnected) << true;
        QTest::newRow("loss") << int(data::Account::ConnectionLoss) << false;
        QTest::newRow("syncing") << int(data::Account::ConnectionSyncing) << false;
    }

    void connectionStatesCloseTheServers()
    {
        if (!scenario().isEmpty())
            QSKIP("default options only");
        QFETCH(int, state);
        QFETCH(bool, closes);
        ensureStarted(m_bowser.data());
        // A state that no row uses, so that setting the row's state is a change each time.
        account()->setConnectionState(data::Account::ConnectionFastForward);
        ClientToBowser frame;
        frame.mutable_domutetrigger()->set_muted(true);
        m_bowser->send(frame);
        // Read instead of assumed to be 1, because the rows that keep the servers leave their
        // frames in the queue: after "loss" the row "syncing" finds one there and sees 2.
        const int queued = m_bowser->queuedFrames();
        QSignalSpy stop(m_bowser.data(), &service::BowserService::stopView);
        account()->setConnectionState(data::Account::ConnectionStateEnum(state));
        // A disconnect also empties the call list, which stops the view too.
        QCOMPARE(stop.isEmpty(), !closes);
        QCOMPARE(m_bowser->serversRunning(), !closes);
        // Kept servers keep the queue untouched, closed ones drop it.
        QCOMPARE(m_bowser->queuedFrames(), closes ? 0 : queued);
    }

    // A custom app URL: fixed ports, the URL unchanged and the token added.
    void customUrlUsesFixedPorts()
    {
        if (scenario() != QLatin1String("customUrl"))
            QSKIP("scenario customUrl");
        m_bowser->startServers();
        QCOMPARE(m_bowser->wsPort(), quint16(17887));
        QCOMPARE(m_bowser->httpPort(), quint16(3025));
        QCOMPARE(m_bowser->url(), qEnvironmentVariable("VX_BOWSER_URL"));
        const QString issued = m_bowser->issueAppUrl();
        // The token is appended with "&", so the configured address is expected to have a query
        // already. It is escaped before it becomes part of the pattern.
        QVERIFY2(QRegularExpression(QStringLiteral("^%1&token=[0-9a-f]{32}$")
                                            .arg(QRegularExpression::escape(qEnvironmentVariable("VX_BOWSER_URL"))))
                         .match(issued)
                         .hasMatch(),
                 qPrintable(issued));
        m_issued << tokenOf(issued);
        const QStringList started = vxtest::CapturedLog::lines(QStringLiteral("Started Bowser WS server. External:"));
        QCOMPARE(started.size(), 1);
        QVERIFY(started.first().contains(QStringLiteral("REDACTED_USER")));
        QVERIFY(!started.first().contains(QStringLiteral("secret")));

        // The app's origin is that of the custom URL.
        vxtest::NodeApp app;
        QVERIFY(app.start(wsUrl(tokenOf(issued)), QStringLiteral("https://video.example:8443")));
        QTRY_VERIFY_WITH_TIMEOUT(m_bowser->hasAppConnection(), 30000);
        app.command({{QStringLiteral("cmd"), QStringLiteral("close")}});
        QTRY_VERIFY_WITH_TIMEOUT(!m_bowser->hasAppConnection(), 30000);
    }

    // The external flag, even empty, starts the servers at initialisation;
    // closing then only stops the view.
    void externalServersRunFromTheStart()
    {
        if (scenario() != QLatin1String("external"))
            QSKIP("scenario external");
        // Nothing in this test starts the servers; they have been running since initTestCase().
        QVERIFY(m_bowser->serversRunning());
        QVERIFY(m_bowser->bowserWsActive());
        QSignalSpy stop(m_bowser.data(), &service::BowserService::stopView);
        m_bowser->closeServers();
        // The view is told to stop once, while both servers go on and the page can still be
        // fetched below.
        QCOMPARE(stop.size(), 1);
        QVERIFY(m_bowser->serversRunning());
        QVERIFY(m_bowser->bowserWsActive());
        const Curl answer = curl(appBase() + QStringLiteral("/index.html"));
        QCOMPARE(answer.status, 200);
    }

    // A taken websocket port: a critical line and a toast that stays.
    void takenPortRaisesAPersistentToast()
    {
        if (scenario() != QLatin1String("portTaken"))
            QSKIP("scenario portTaken");
        m_bowser->startServers();
        QVERIFY(!m_bowser->bowserWsActive());
        // Message, tag and interval joined by bars; the interval of -1 is the mark of a toast that
        // stays. The list has a single entry, so the HTTP part raised none.
        QCOMPARE(m_toasts,
                 QStringList{QStringLiteral("Failed to start Bowser WS Sever on Port: %1|bowserStartFailed|-1")
                                     .arg(m_blocker.serverPort())});
        QCOMPARE(vxtest::CapturedLog::lines(QStringLiteral("Bowser WS server not started, error:")).size(), 1);
        // The HTTP part starts all the same.
        QVERIFY(m_bowser->httpPort() != 0);

        // An opening tries the ports again; while one is taken nothing is
        // opened and the toast comes again.
        addCall(61);
        m_urls.urls.clear();
        m_bowser->onShowBowser();
        QVERIFY(m_urls.urls.isEmpty());
        QCOMPARE(m_bowser->launcherPath(), QString());
        // An opening that did not happen leaves no call information or mute frame waiting for a
        // later app.
        QCOMPARE(m_bowser->queuedFrames(), 0);
        QCOMPARE(m_toasts.size(), 2);
        // Word for word the same toast again, with the same tag.
        QCOMPARE(m_toasts.last(), m_toasts.first());
        QCOMPARE(vxtest::CapturedLog::lines(QStringLiteral("The video app is not opened")).size(), 1);

        // Once the port is free the app opens.
        const quint16 port = m_blocker.serverPort();
        // The number was copied beforehand because a closed QTcpServer reports port 0.
        m_blocker.close();
        m_bowser->onShowBowser();
        // The second attempt gets the very port it was refused before, not a substitute.
        QCOMPARE(m_bowser->wsPort(), port);
        QCOMPARE(m_urls.urls.size(), 1);
        // Still the two toasts from before: a successful opening adds none.
        QCOMPARE(m_toasts.size(), 2);
        account()->calls()->remove(61);
    }

    // The app address of the options on a port another program holds: the
    // address would hand that program the token, so nothing is opened and
    // the toast says why. Once the port is free the app opens there.
    void appAddressOnATakenPortOpensNothing()
    {
        if (scenario() != QLatin1String("appAddressPortTaken"))
            QSKIP("scenario appAddressPortTaken");
        // Counts connections that reach the program holding the port; at the end it has to be
        // zero.
        QSignalSpy received(&m_blocker, &QTcpServer::newConnection);
        addCall(62);
        m_bowser->onShowBowser();
        // The websocket part alone is enough to count as running, while an HTTP port of 0 shows
        // that the other part is not listening. An opening needs both.
        QVERIFY(m_bowser->serversRunning());
        QCOMPARE(m_bowser->wsPort(), quint16(17887));
        QCOMPARE(m_bowser->httpPort(), quint16(0));
        QVERIFY(m_urls.urls.isEmpty());
        QCOMPARE(m_bowser->launcherPath(), QString());
        QCOMPARE(m_toasts,
                 QStringList{QStringLiteral("Failed to start Bowser HTTP Server on Port: 3025|bowserStartFailed|-1")});
        QCOMPARE(m_bowser->queuedFrames(), 0);

        m_blocker.close();
        // The servers already count as running here, yet this opening tries the HTTP port once
        // more and gets it.
        m_bowser->onShowBowser();
        QCOMPARE(m_bowser->httpPort(), quint16(3025));
        QCOMPARE(m_urls.urls.size(), 1);
        // Neither attempt led anything to the other program's port.
        QCOMPARE(received.size(), 0);
        account()->calls()->remove(62);
    }
};

QTEST_MAIN(TestBowserService)
#include "tst_bowserservice.moc"
