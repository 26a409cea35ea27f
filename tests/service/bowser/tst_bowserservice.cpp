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
#include "service/video/bowserservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/storeservice.h"
#include "service/toastservice.h"

using vx::proto::webrtcview::BowserToClient;
using vx::proto::webrtcview::ClientToBowser;

namespace {

// Empty in the plain run, where the variable is unset: the default tests then run and the three
// scenario tests skip. With a name set it is the other way round, so one process exercises one set
// of start options.
QString scenario()
{
    return qEnvironmentVariable("VX_TEST_SCENARIO");
}

// One HTTP answer as curl saw it. Header names are stored in lower case, so a lookup must use
// "content-type" and not "Content-Type". A header sent twice keeps its last value in the map,
// while headerNames holds both occurrences in order.
struct Curl
{
    int status = 0;
    QByteArray body;
    QMap<QByteArray, QByteArray> headers;
    QList<QByteArray> headerNames;
};

// A void function of its own because the QTRY macros leave with a plain return on failure, which
// would not compile inside curl(), since that returns a value. After a timeout the test is marked
// as failed, but curl() still goes on and reads whatever is there.
void waitFinished(QProcess &process)
{
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 60000);
}

// Runs the curl program and takes its output apart: -D writes the headers to one file, -o the body
// to another, so that -w leaves nothing but the status code on standard output. Both files are
// read before the temporary folder goes at return. If no answer came, the status is 0.
Curl curl(const QString &url, const QStringList &extra = {})
{
    QTemporaryDir dir;
    const QString headerFile = dir.filePath(QStringLiteral("headers"));
    const QString bodyFile = dir.filePath(QStringLiteral("body"));
    QProcess process;
    process.start(QStringLiteral("curl"), QStringList{QStringLiteral("-s"), QStringLiteral("-D"), headerFile,
                                                      QStringLiteral("-o"), bodyFile, QStringLiteral("-w"),
                                                      QStringLiteral("%{http_code}")}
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
        // The status line and the blank line at the end hold no colon and are skipped. Cutting at
        // the first colon keeps a value that has colons of its own whole, and trimming drops the
        // carriage return: "Content-Type: image/jpg\r" becomes "content-type" and "image/jpg".
        for (const QByteArray &line : headers.readAll().split('\n')) {
            const qsizetype colon = line.indexOf(':');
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
    // The getter cannot be called cameraId, as the public member below has that name; the property
    // maps the name the app sees to this method.
    QString cameraIdValue() const { return cameraId; }
    // The value is stored before the signal goes out, so whoever reads the property on the signal
    // gets the new id. The signal is sent even when the id is unchanged.
    Q_INVOKABLE void setCameraId(const QString &id)
    {
        cameraId = id;
        emit cameraIdChanged();
    }
    // This and openDoorbellVideo write into the same list. The web channel test expects that list
    // to stay empty, which shows that neither can be called from the app.
    Q_INVOKABLE void selectCustomBackground(const QString &path) { selected << path; }
    Q_INVOKABLE void openDoorbellVideo(const QString &, const QString &url) { selected << url; }
    QString cameraId;
    QStringList selected;
signals:
    void cameraIdChanged();
};

class MediaPeer : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void sendVideo() { calls << QStringLiteral("sendVideo"); }
    // Answers with a signal and leaves no entry in calls, so a test has to watch it with a signal
    // spy.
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
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name, "open", through the meta-object system, so it must
    // stay a slot with this name and a single QUrl argument. The call is direct: the address is in
    // the list by the time the service's request to open it returns.
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

// One service instance is shared by all tests, and Qt Test runs the slots in the order they are
// declared. The first default test needs servers that were never started; the later ones call
// ensureStarted or set up their own state. A test that connects an app must see it gone before it
// ends, or the next app would be refused as a second one.
class TestBowserService : public QObject
{
    Q_OBJECT

private:
    // A member and not a local, so that the folder given to the program as its user folder exists
    // until the last test is over.
    QTemporaryDir m_userDir;
    // Created in initTestCase and deleted by hand in cleanupTestCase, after m_bowser has given up
    // its reference.
    service::Registry *m_registry = nullptr;
    QSharedPointer<service::BowserService> m_bowser;
    ChannelPeer m_peer;
    MediaPeer m_media;
    UrlCatcher m_urls;
    // One entry for each error toast, as "message|tag|interval", so that a test can compare text,
    // tag and duration in one go.
    QStringList m_toasts;
    // Listens in the portTaken scenario alone, and stays open for the whole run so that the port
    // remains taken when the service tries it.
    QTcpServer m_blocker;

    // Taken from the app URL, the same way the page gets it, so the tests need no other access to
    // the secret. The result is empty if the URL has no token parameter.
    QString token() const
    {
        return QUrlQuery(QUrl(m_bowser->appUrl())).queryItemValue(QStringLiteral("token"));
    }
    QString httpBase() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_bowser->httpPort()); }
    QString wsUrl(bool withToken = true) const
    {
        QString url = QStringLiteral("ws://127.0.0.1:%1/socket").arg(m_bowser->wsPort());
        if (withToken)
            url += QStringLiteral("?token=") + token();
        return url;
    }
    // By default the app's page comes from the service's own HTTP port, so a browser would send
    // this address as the origin of the websocket. The custom URL scenario has another origin and
    // passes it itself.
    QString appOrigin() const { return httpBase(); }
    data::Account *account() const { return m_registry->account().data(); }

    // The call goes into the account's list, where it stays until a test removes it by this id.
    data::call::PhonecallPtr addCall(qint64 id)
    {
        auto call = data::call::PhonecallPtr::create();
        call->setId(id);
        account()->calls()->add(call);
        return call;
    }

    // Lets a test run no matter what the one before left behind: the hand-shake and disconnected
    // rows end with closed servers, other tests with open ones. Servers that already run are not
    // started a second time.
    static void ensureStarted(service::BowserService *bowser)
    {
        if (!bowser->serversRunning())
            bowser->startServers();
    }

private slots:
    // The order matters: environment, log capture and URL handlers have to be in place before the
    // registry builds and initialises the services, because the options are read at start and the
    // external scenario starts its servers during initialisation.
    void initTestCase()
    {
        QVERIFY(m_userDir.isValid());
        // Listening on port 0 lets the system pick a free port. That number is then named to the
        // service as its websocket port, so the collision is certain without relying on a fixed
        // port.
        if (scenario() == QLatin1String("portTaken")) {
            QVERIFY(m_blocker.listen(QHostAddress::LocalHost, 0));
            qputenv("VX_BOWSER_WS_PORT", QByteArray::number(m_blocker.serverPort()));
        }
        qputenv("VX_USERDIR", m_userDir.path().toUtf8());
        // The tests look for the service's lines in the captured log. With the category's debug
        // output off, such lines would never reach the capture.
        QLoggingCategory::setFilterRules(QStringLiteral("service.BowserService.debug=true"));
        vxtest::CapturedLog::install();
        vx::proto::registerMetaTypes();
        // Both schemes are caught: the launcher is opened as a file address, and an http address
        // handed over directly would also land in the list and not start a browser on the test
        // machine.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "open");

        m_registry = new service::Registry();
        // Generic because each service has its own type. The priority is set before the service is
        // handed to the registry.
        auto add = [this](auto *service, int priority) {
            service->setPriority(priority);
            m_registry->add(service);
        };
        add(new service::SettingsStore(), 10);
        add(new service::StoreService(), 15);
        auto *toasts = new service::ToastService();
        add(toasts, 22);
        connect(toasts, &service::ToastService::error, this,
                [this](const QLoggingCategory &, const QString &message, const QString &tag, int interval) {
                    m_toasts << QStringLiteral("%1|%2|%3").arg(message, tag).arg(interval);
                });
        add(new service::BowserService(), 100);
        m_bowser = m_registry->get<service::BowserService>();
        m_bowser->setVideoSettings(&m_peer);
        m_bowser->setMediaControls(&m_media);
        m_registry->configure();
        m_registry->initialize();
        // The store becomes ready some time after initialize has returned, so the wait keeps the
        // event loop running. No test starts before this state is reached.
        QTRY_COMPARE_WITH_TIMEOUT(account()->storeState(), data::Account::StoreReady, 30000);
    }

    // Besides taking things down, this checks the whole run: no captured log line, from whichever
    // test, may contain the run token. Handlers are unset first, as they point to a member of this
    // object.
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // The copy is made while the service still exists. It must not be empty, since a search
        // for an empty text would prove nothing about the token.
        const QString runToken = token();
        QVERIFY(!runToken.isEmpty());
        QVERIFY2(vxtest::CapturedLog::lines(runToken).isEmpty(), qPrintable(vxtest::CapturedLog::lines(runToken).join(QLatin1Char('\n'))));
        // The shared reference is dropped before the registry goes, so that the test holds no
        // service beyond the life of its registry.
        m_bowser.clear();
        delete m_registry;
    }

    // The default servers: ports the system chose, the app URL built from
    // them and a run token of 128 bits beside it.
    void defaultServersListenOnChosenPortsWithATokenedUrl()
    {
        if (!scenario().isEmpty())
            QSKIP("default options only");
        // Holds because this is the first test after the set-up and nothing has started the
        // servers in a default run. Moving another test in front of it would break this line.
        QVERIFY(!m_bowser->serversRunning());
        QSignalSpy active(m_bowser.data(), &service::BowserService::bowserWsActiveChanged);
        m_bowser->startServers();
        QVERIFY(m_bowser->bowserWsActive());
        QVERIFY(m_bowser->httpPort() != 0);
        QVERIFY(m_bowser->wsPort() != 0);
        QCOMPARE(m_bowser->url(), QStringLiteral("http://127.0.0.1:%1/index.html?wsport=%2&debug=false")
                                      .arg(m_bowser->httpPort())
                                      .arg(m_bowser->wsPort()));
        QCOMPARE(m_bowser->appUrl(), m_bowser->url() + QStringLiteral("&token=") + token());
        // 32 hexadecimal digits of 4 bits each make the 128 bits.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(token()).hasMatch());
        const QStringList started = vxtest::CapturedLog::lines(QStringLiteral("Started Bowser WS server. External:"));
        // The capture covers the whole process, so the count of 1 also depends on no earlier start
        // in this run.
        QCOMPARE(started.size(), 1);
        QVERIFY(started.first().contains(m_bowser->url()));
    }

    // Each row varies the path and the way the token is sent. The pathAsIs rows are those with dot
    // segments: curl would otherwise resolve "/lib/../app.js" to "/app.js" itself, and the server
    // would never see the dots.
    void httpAnswers_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("auth"); // "query", "cookie", "none", "wrong"
        QTest::addColumn<bool>("pathAsIs");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType"); // empty: no such header
        QTest::addColumn<bool>("noStore");

        QTest::newRow("page with token") << "/index.html" << "query" << false << 200
                                         << QByteArray("text/html; charset=utf-8") << true;
        QTest::newRow("script by cookie") << "/app.js" << "cookie" << false << 200
                                          << QByteArray("application/javascript") << true;
        QTest::newRow("wasm by cookie") << "/lib/mod.wasm" << "cookie" << false << 200
                                        << QByteArray("application/wasm") << true;
        QTest::newRow("stylesheet has no type") << "/style.css" << "cookie" << false << 200 << QByteArray() << true;
        QTest::newRow("translations") << "/translations" << "cookie" << false << 200
                                      << QByteArray("application/json; charset=utf-8") << false;
        // A file that is not there gives 400, not 404, and so do the paths that lead out of the
        // tree.
        QTest::newRow("missing file") << "/missing.html" << "cookie" << false << 400 << QByteArray() << false;
        QTest::newRow("below translations") << "/translations/de" << "cookie" << false << 400 << QByteArray()
                                            << false;
        QTest::newRow("dot-dot escape to a resource") << "/../outside.txt" << "cookie" << true << 400 << QByteArray()
                                                      << false;
        // "%2e%2e" is ".." in percent encoding, so this is the row above in another spelling and
        // must end the same way.
        QTest::newRow("encoded dot-dot escape") << "/%2e%2e/outside.txt" << "cookie" << true << 400 << QByteArray()
                                                << false;
        // Dots as such are not refused: this path resolves to "/app.js", still inside the tree,
        // and gets the same answer as the script row.
        QTest::newRow("dot-dot inside the tree") << "/lib/../app.js" << "cookie" << true << 200
                                                 << QByteArray("application/javascript") << true;
        QTest::newRow("page without token") << "/index.html" << "none" << false << 403 << QByteArray() << false;
        QTest::newRow("page with a wrong token") << "/index.html" << "wrong" << false << 403 << QByteArray() << false;
        QTest::newRow("translations without token") << "/translations" << "none" << false << 403 << QByteArray()
                                                    << false;
        QTest::newRow("background without token") << "/assets/custom-1920x1080.jpg" << "none" << false << 403
                                                   << QByteArray() << false;
        // The same path with a cookie gives 400. The 403 here shows that the token is checked
        // before the file is looked up, so a caller without a token cannot learn which files
        // exist.
        QTest::newRow("missing file without token") << "/missing.html" << "none" << false << 403 << QByteArray()
                                                    << false;
    }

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

        QString url = httpBase() + path;
        QStringList extra;
        if (pathAsIs)
            extra << QStringLiteral("--path-as-is");
        // "none" matches no branch and sends the bare request. For "wrong" the first digit becomes
        // '1' if it was '0' and '0' otherwise, so the token keeps its length and form but is
        // certain to differ.
        if (auth == QLatin1String("query"))
            url += QStringLiteral("?token=") + token();
        else if (auth == QLatin1String("wrong"))
            url += QStringLiteral("?token=") + QString(token()).replace(0, 1, token().at(0) == u'0' ? u'1' : u'0');
        else if (auth == QLatin1String("cookie"))
            extra << QStringLiteral("--cookie")
                  << QStringLiteral("%1=%2").arg(QLatin1String(service::BowserService::kTokenCookie), token());

        const Curl answer = curl(url, extra);
        QCOMPARE(answer.status, status);
        // A header that was not sent reads as an empty value, which is how the rows with an empty
        // content type pass. In the same way a missing cache-control compares as not "no-store" in
        // the next check.
        QCOMPARE(answer.headers.value("content-type"), contentType);
        QCOMPARE(answer.headers.value("cache-control") == "no-store", noStore);
        if (status == 200 && path.endsWith(QLatin1String(".js")))
            QVERIFY(answer.body.contains("app script"));
        // The cookie is set in answer to a right token in the query, and the page's further
        // requests then carry it in place of the token. Requests that came with the cookie, a
        // wrong token or none must not be given one.
        if (auth == QLatin1String("query")) {
            const QByteArray cookie = answer.headers.value("set-cookie");
            QVERIFY(cookie.startsWith(QByteArray(service::BowserService::kTokenCookie) + '=' + token().toLatin1()));
            QVERIFY(cookie.contains("HttpOnly"));
            QVERIFY(cookie.contains("SameSite=Strict"));
        } else {
            QVERIFY(!answer.headers.contains("set-cookie"));
        }
    }

    // The stored picture at any depth; an empty body when there is none.
    void customBackgroundIsServedAtAnyDepth()
    {
        if (!scenario().isEmpty())
            QSKIP("default options only");
        ensureStarted(m_bowser.data());
        const QStringList cookie{QStringLiteral("--cookie"),
                                 QStringLiteral("%1=%2").arg(QLatin1String(service::BowserService::kTokenCookie),
                                                             token())};
        auto settings = m_registry->get<service::SettingsStore>();
        // Removes any stored picture, so that the first request meets the empty case: status 200
        // with no bytes, not an error.
        settings->remove(QStringLiteral("video~customBackground"));
        Curl answer = curl(httpBase() + QStringLiteral("/assets/custom-1920x1080.jpg"), cookie);
        QCOMPARE(answer.status, 200);
        QVERIFY(answer.body.isEmpty());

        // The length is given explicitly: 4 leading bytes and 15 characters of text make 19. The
        // space after the last escape also ends it; a hexadecimal digit in its place would be read
        // as part of the escape.
        const QByteArray picture("\xff\xd8\xff\xe0 stored picture", 19);
        QVERIFY(settings->setBytes(QStringLiteral("video~customBackground"), picture));
        // The servers were not restarted after the setting changed, so the picture has to be
        // looked up again for this request. The longer path differs from the first one in its
        // leading folders only.
        answer = curl(httpBase() + QStringLiteral("/deep/er/assets/custom-1920x1080.jpg"), cookie);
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
        const QString url = httpBase() + QStringLiteral("/translations?token=") + token();
        // Sent as DELETE on purpose: the comparison with the plain GET below shows that this path
        // gives the same table whatever of the two methods is used.
        const Curl first = curl(url, {QStringLiteral("-X"), QStringLiteral("DELETE")});
        const Curl second = curl(url);
        QCOMPARE(first.status, 200);
        QCOMPARE(first.headers.value("access-control-allow-origin"), QByteArray("*"));
        QCOMPARE(first.body, second.body);
        const QJsonObject table = QJsonDocument::fromJson(first.body).object();
        // An exact count: a key added to or taken from the service's table has to be matched here.
        QCOMPARE(table.size(), 39);
        for (auto it = table.begin(); it != table.end(); ++it)
            QVERIFY2(it.value().isString() && !it.value().toString().isEmpty(), qPrintable(it.key()));
        // Two fixed English texts, so the run depends on the English strings being in use. The
        // second is compared letter for letter with the text the service delivers.
        QCOMPARE(table.value(QStringLiteral("phoneHandsfree")).toString(), QStringLiteral("Speaker"));
        QCOMPARE(table.value(QStringLiteral("errorToastSummary")).toString(), QStringLiteral("An error occured"));
    }

    // Frames queued while no app is connected reach the first app oldest
    // first, then bowserReady; each frame carries id 0. A second app with
    // the right token and origin is refused while the first is connected;
    // once it has left, the app may connect again (a reload).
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
        // The exact number means the queue was empty before the loop. An earlier test that left a
        // frame behind would make this fail.
        QCOMPARE(m_bowser->queuedFrames(), 3);
        // Created before the app connects, as the signal could otherwise pass unseen.
        QSignalSpy ready(m_bowser.data(), &service::BowserService::bowserReady);

        vxtest::NodeApp first;
        QVERIFY(first.start(wsUrl(), appOrigin()));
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

        // The captured log keeps the lines of earlier tests, so the number is taken before and
        // compared as a difference after.
        const auto rejected = vxtest::CapturedLog::lines(QStringLiteral("Reject new connection")).size();
        vxtest::NodeApp second;
        // Address and origin are the right ones, so the refusal can only come from the first app
        // being connected. The last argument is the one the web channel test passes to get a
        // "channel" report; none may arrive here.
        QVERIFY(second.start(wsUrl(), appOrigin(), true));
        QTRY_COMPARE_WITH_TIMEOUT(second.count(QStringLiteral("close")), 1, 30000);
        QCOMPARE(second.last(QStringLiteral("close")).value(QStringLiteral("code")).toInt(),
                 int(QWebSocketProtocol::CloseCodePolicyViolated));
        QCOMPARE(second.count(QStringLiteral("channel")), 0);
        QCOMPARE(vxtest::CapturedLog::lines(QStringLiteral("Reject new connection")).size(), rejected + 1);

        // A frame sent after the refusal must still reach the first app and not the second, which
        // shows that the existing link was left untouched.
        ClientToBowser talking;
        talking.mutable_talkingevent()->set_media("phonecalls/phonecall-1/media/media-3");
        m_bowser->send(talking);
        QTRY_COMPARE_WITH_TIMEOUT(first.frames.size(), 4, 30000);
        QCOMPARE(second.frames.size(), 0);
        QCOMPARE(first.count(QStringLiteral("close")), 0);

        // The service has to notice the close before the next app starts; without the wait that
        // one could still be turned away as a second connection.
        first.command({{QStringLiteral("cmd"), QStringLiteral("close")}});
        QTRY_VERIFY_WITH_TIMEOUT(!m_bowser->hasAppConnection(), 30000);
        vxtest::NodeApp again;
        QVERIFY(again.start(wsUrl(), appOrigin()));
        // One signal for each accepted app: the first made 1, this one makes 2, and the refused
        // one added nothing.
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 2, 30000);
        m_bowser->send(talking);
        QTRY_COMPARE_WITH_TIMEOUT(again.frames.size(), 1, 30000);
        // The new app's first frame is the one just sent, so frames already delivered to the first
        // app are not sent again.
        QCOMPARE(again.frames.first().talkingevent().media(), std::string("phonecalls/phonecall-1/media/media-3"));

        QVERIFY(!vxtest::CapturedLog::lines(QStringLiteral("S ->")).isEmpty());
        again.command({{QStringLiteral("cmd"), QStringLiteral("close")}});
        QTRY_VERIFY_WITH_TIMEOUT(!m_bowser->hasAppConnection(), 30000);
    }

    // An empty origin stands for the app's own one, so the first row is wrong in its token alone.
    // The other two have the right token and a wrong origin; the second row keeps the host and
    // changes the port, so the port has to count too.
    void foreignConnectionsAreClosed_data()
    {
        QTest::addColumn<bool>("withToken");
        QTest::addColumn<QString>("origin");
        QTest::newRow("no token") << false << QString();
        QTest::newRow("foreign origin") << true << QStringLiteral("http://127.0.0.1:1");
        QTest::newRow("foreign host") << true << QStringLiteral("http://evil.example");
    }

    void foreignConnectionsAreClosed()
    {
        if (!scenario().isEmpty())
            QSKIP("default options only");
        QFETCH(bool, withToken);
        QFETCH(QString, origin);
        ensureStarted(m_bowser.data());
        QTRY_VERIFY_WITH_TIMEOUT(!m_bowser->hasAppConnection(), 30000);
        // The queued frame is the probe: had the connection been taken as the app, the frame would
        // have been delivered and the queue would be down to 0.
        ClientToBowser frame;
        frame.mutable_domutetrigger()->set_muted(true);
        m_bowser->send(frame);

        vxtest::NodeApp intruder;
        QVERIFY(intruder.start(wsUrl(withToken), origin.isEmpty() ? appOrigin() : origin));
        QTRY_COMPARE_WITH_TIMEOUT(intruder.count(QStringLiteral("close")), 1, 30000);
        QCOMPARE(intruder.frames.size(), 0);
        QVERIFY(!m_bowser->hasAppConnection());
        // Still 1, so the frame waited. The proper app below then receives exactly this one.
        QCOMPARE(m_bowser->queuedFrames(), 1);

        // The app's own page is taken afterwards.
        vxtest::NodeApp app;
        QVERIFY(app.start(wsUrl(), appOrigin()));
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
        QSignalSpy views(m_bowser.data(), &service::BowserService::viewMessageReceived);
        QSignalSpy logs(m_bowser.data(), &service::BowserService::log);
        vxtest::NodeApp app;
        QVERIFY(app.start(wsUrl(), appOrigin()));
        QTRY_VERIFY_WITH_TIMEOUT(m_bowser->hasAppConnection(), 30000);

        // Five bytes that do not parse as a BowserToClient message. The link has to survive them,
        // as the following frames go over the same connection.
        app.sendBytes(QByteArray("\xff\xff\xff\xff\x0f", 5));
        QTRY_COMPARE_WITH_TIMEOUT(vxtest::CapturedLog::lines(QStringLiteral("Could not parse protobuf bytes into outlook message!")).size(),
                                  1, 30000);
        QVERIFY(vxtest::CapturedLog::lines(QStringLiteral("Could not parse protobuf"))
                    .first()
                    .startsWith(QStringLiteral("service.BowserService critical")));

        // The level is data from the app. It must not turn into a fatal message of Qt's own
        // logging, which would end this program.
        BowserToClient fatal;
        fatal.mutable_logmessage()->set_level(vx::proto::adapter::LogMessage::FATAL);
        fatal.mutable_logmessage()->set_message("camera crashed");
        app.send(fatal);
        QTRY_COMPARE_WITH_TIMEOUT(logs.size(), 1, 30000);
        QCOMPARE(logs.first().first().value<vx::proto::adapter::LogMessage>().message(), std::string("camera crashed"));
        // Checked after the log signal has arrived, so the frame is known to be handled and a view
        // signal for it would already be counted.
        QCOMPARE(views.size(), 0);

        const int before = int(vxtest::CapturedLog::lines(QStringLiteral("R <-")).size());
        BowserToClient candidate;
        candidate.mutable_candidateevent()->set_media("groups/group-1/media/media-2");
        app.send(candidate);
        BowserToClient channel;
        // "[1,2]" is valid JSON but an array, while a web channel message has to be an object;
        // this is what brings the "not an object" line checked below.
        channel.mutable_qwebchannelmessage()->set_json_payload("[1,2]");
        app.send(channel);
        QTRY_COMPARE_WITH_TIMEOUT(views.size(), 2, 30000);
        // Two frames reached the view signal but the log grew by one line: the candidate event is
        // logged, the channel frame is not.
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
        // Both counts are taken before the app connects, so the comparison at the end covers the
        // channel's set-up as well as all calls.
        const int sent = int(vxtest::CapturedLog::lines(QStringLiteral("S ->")).size());
        const int received = int(vxtest::CapturedLog::lines(QStringLiteral("R <-")).size());
        QSignalSpy landscape(&m_media, &MediaPeer::lockToLandscape);
        vxtest::NodeApp app;
        QVERIFY(app.start(wsUrl(), appOrigin(), true));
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
                // The client lists a method as "mute" and again as "mute()". Cutting at the
                // bracket makes both "mute", and the check below keeps one of them.
                const QString name = value.toString().section(u'(', 0, 0);
                if (!list.contains(name))
                    list << name;
            }
            for (const char *base : {"deleteLater", "destroyed", "objectNameChanged", "objectName"})
                list.removeAll(QLatin1String(base));
            // Sorted so that the comparison does not depend on the order in which the bridge
            // declares its members.
            list.sort();
            return list;
        };
        // The full list, not a selection: whatever is added to the bridge becomes callable from
        // the app and has to be entered here knowingly.
        QCOMPARE(names("methods"),
                 (QStringList{"hangupAllCalls", "lockToLandscape", "lockToPortrait", "mute", "quitVideoConference",
                              "sendScreen", "sendVideo", "setCameraId", "stopCamera", "stopScreen", "unmute"}));
        QCOMPARE(names("properties"), QStringList{QStringLiteral("cameraId")});
        // cameraIdChanged comes as the property's notifier, not as a signal of its own.
        QCOMPARE(names("signals"), QStringList());

        auto call = [&app](const QString &method, const QJsonArray &args) -> QJsonObject {
            // The number of results so far makes the name unique, as each call waits for its
            // result: the first is "setCameraId0", the next "sendVideo1". An old result can thus
            // not be taken for a new one.
            const QString name = method + QString::number(app.count(QStringLiteral("result")));
            app.command({{QStringLiteral("cmd"), QStringLiteral("call")},
                         {QStringLiteral("object"), QStringLiteral("VideoAppBridge")},
                         {QStringLiteral("method"), method},
                         {QStringLiteral("args"), args},
                         {QStringLiteral("name"), name}});
            // The service answers on this thread, so the wait must keep the event loop running.
            // After 30 seconds without a result the empty object is returned.
            if (!QTest::qWaitFor([&] { return !app.result(name).isEmpty(); }, 30000))
                return {};
            return app.result(name);
        };
        QVERIFY(!call(QStringLiteral("setCameraId"), {QStringLiteral("cam-2")}).isEmpty());
        QCOMPARE(m_peer.cameraId, QStringLiteral("cam-2"));
        call(QStringLiteral("sendVideo"), {});
        QCOMPARE(m_media.calls, QStringList{QStringLiteral("sendVideo")});
        call(QStringLiteral("lockToLandscape"), {});
        QCOMPARE(landscape.size(), 1);
        // Three of these exist on the controllers behind the bridge, yet the client must report
        // each as missing on the bridge itself. The two lists checked afterwards confirm that
        // nothing got through.
        for (const QString &method : {QStringLiteral("selectCustomBackground"), QStringLiteral("openDoorbellVideo"),
                                      QStringLiteral("switchCamera"), QStringLiteral("emitSignal")})
            QVERIFY2(call(method, {QStringLiteral("/etc/passwd"), QStringLiteral("file:///etc/passwd")})
                         .value(QStringLiteral("missing"))
                         .toBool(),
                     qPrintable(method));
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
        // Starts from closed servers and an empty address list, so that every server start and
        // opened address below is the work of onShowBowser.
        m_bowser->closeServers();
        QTRY_VERIFY_WITH_TIMEOUT(!m_bowser->serversRunning(), 30000);
        m_urls.urls.clear();

        m_bowser->onShowBowser();
        QVERIFY(!m_bowser->serversRunning());
        QVERIFY(m_urls.urls.isEmpty());

        addCall(41);
        // Now there is a call, so remote-desktop mode is the one remaining reason for nothing to
        // happen.
        account()->environment()->setIsRdpMode(true);
        m_bowser->onShowBowser();
        QVERIFY(!m_bowser->serversRunning());
        QVERIFY(m_urls.urls.isEmpty());
        account()->environment()->setIsRdpMode(false);

        account()->calls()->setMuted(true);
        m_bowser->onShowBowser();
        QVERIFY(m_bowser->serversRunning());
        QCOMPARE(m_urls.urls.size(), 1);
        const QUrl opened = m_urls.urls.first();
        QVERIFY(opened.isLocalFile());
        // The fully encoded form is searched because it shows the address complete, with no part
        // left out or shortened for display.
        QVERIFY(!opened.toString(QUrl::FullyEncoded).contains(token()));
        const QString launcher = opened.toLocalFile();
        QCOMPARE(launcher, m_bowser->launcherPath());
        QCOMPARE(QFileInfo(launcher).absolutePath(),
                 QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
        // Qt reports the owner's rights twice, as Owner bits (0x7000) and as User bits (0x0700).
        // The mask drops the first set and keeps user, group and other, so mode 0600 leaves
        // 0x0600, which is ReadUser and WriteUser.
        QCOMPARE(QFileInfo(launcher).permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser);
        QFile page(launcher);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch forward =
            QRegularExpression(QStringLiteral("<meta http-equiv=\"refresh\" content=\"0;url=([^\"]+)\">"))
                .match(QString::fromUtf8(page.readAll()));
        QVERIFY(forward.hasMatch());
        // Inside the HTML attribute each & is written as &amp;, so this is undone before comparing
        // with the plain URL.
        QCOMPARE(forward.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&")), m_bowser->appUrl());
        // The launcher's target loads the app.
        QCOMPARE(curl(m_bowser->appUrl()).status, 200);

        vxtest::NodeApp app;
        QVERIFY(app.start(wsUrl(), appOrigin()));
        // Waits for at least two frames; the exact comparison after it then also fails if a third
        // has come with them.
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
        QVERIFY(!QFileInfo::exists(launcher));
        QCOMPARE(m_bowser->launcherPath(), QString());

        // With an app connected nothing more is opened.
        m_bowser->onShowBowser();
        // The repeated request sends two more frames over the open link, 2 + 2 = 4, while the
        // number of opened addresses stays at 1.
        QTRY_COMPARE_WITH_TIMEOUT(app.frames.size(), 4, 30000);
        QCOMPARE(m_urls.urls.size(), 1);

        // The last call's end closes the servers and the app's link.
        account()->calls()->remove(41);
        QTRY_COMPARE_WITH_TIMEOUT(app.count(QStringLiteral("close")), 1, 30000);
        QVERIFY(!m_bowser->serversRunning());
        QVERIFY(!m_bowser->bowserWsActive());
        // Puts the shared account back, as the mute state would otherwise carry over into the
        // following tests.
        account()->calls()->setMuted(false);
    }

    // Closing empties the queue; a hand-shake closes the servers, a lost
    // connection keeps them.
    void connectionStatesCloseTheServers_data()
    {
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
        // Gives every row the same starting state, so that the step to the state under test is a
        // change, whatever the row before ended with.
        account()->setConnectionState(data::Account::ConnectionFastForward);
        ClientToBowser frame;
        frame.mutable_domutetrigger()->set_muted(true);
        m_bowser->send(frame);
        // Read and not assumed to be 1: the "loss" row keeps its frame in the queue, so the
        // "syncing" row adds a second one and must still find both at the end.
        const int queued = m_bowser->queuedFrames();
        QSignalSpy stop(m_bowser.data(), &service::BowserService::stopView);
        account()->setConnectionState(data::Account::ConnectionStateEnum(state));
        // A disconnect also empties the call list, which stops the view too.
        QCOMPARE(stop.isEmpty(), !closes);
        QCOMPARE(m_bowser->serversRunning(), !closes);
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
        // The token is joined with "&", and token() finds it only if the custom URL already has a
        // query. The base address itself must come through unchanged.
        QCOMPARE(m_bowser->appUrl(), qEnvironmentVariable("VX_BOWSER_URL") + QStringLiteral("&token=") + token());
        const QStringList started = vxtest::CapturedLog::lines(QStringLiteral("Started Bowser WS server. External:"));
        QCOMPARE(started.size(), 1);
        QVERIFY(started.first().contains(QStringLiteral("REDACTED_USER")));
        QVERIFY(!started.first().contains(QStringLiteral("secret")));

        // The app's origin is that of the custom URL.
        vxtest::NodeApp app;
        // An origin is scheme, host and port without path or query. It is not the address of the
        // service's own HTTP port here, because the page is loaded from the custom URL.
        QVERIFY(app.start(wsUrl(), QStringLiteral("https://video.example:8443")));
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
        // No startServers call comes before this in the external scenario: initialize in the
        // set-up has started them.
        QVERIFY(m_bowser->serversRunning());
        QVERIFY(m_bowser->bowserWsActive());
        QSignalSpy stop(m_bowser.data(), &service::BowserService::stopView);
        m_bowser->closeServers();
        QCOMPARE(stop.size(), 1);
        QVERIFY(m_bowser->serversRunning());
        QVERIFY(m_bowser->bowserWsActive());
        // The HTTP server, too, has to go on answering after closeServers, and with the same
        // token.
        const Curl answer = curl(httpBase() + QStringLiteral("/index.html?token=") + token());
        QCOMPARE(answer.status, 200);
    }

    // A taken websocket port: a critical line and a toast that stays.
    void takenPortRaisesAPersistentToast()
    {
        if (scenario() != QLatin1String("portTaken"))
            QSKIP("scenario portTaken");
        m_bowser->startServers();
        QVERIFY(!m_bowser->bowserWsActive());
        // The trailing -1 is the toast's interval, the value for one that stays. Comparing the
        // whole list also rules out any further error toast.
        QCOMPARE(m_toasts, QStringList{QStringLiteral("Failed to start Bowser WS Sever on Port: %1|bowserStartFailed|-1")
                                           .arg(m_blocker.serverPort())});
        QCOMPARE(vxtest::CapturedLog::lines(QStringLiteral("Bowser WS server not started, error:")).size(), 1);
        // The HTTP part starts all the same.
        QVERIFY(m_bowser->httpPort() != 0);
    }
};

// Supplies main() with the application object and event loop the servers and timed waits need. The
// moc file is included after it because the Q_OBJECT classes are defined in this source file and
// not in a header.
QTEST_MAIN(TestBowserService)
#include "tst_bowserservice.moc"
