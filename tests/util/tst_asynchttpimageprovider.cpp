#include <QBuffer>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickTextureFactory>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>

#include "../support/systemtruststore.h"
#include "util/asynchttpimageprovider.h"

using util::AsyncHttpImageProvider;
using util::ImageDownloadLimits;

namespace {

constexpr auto kUser = "door user";
constexpr auto kPassword = "pa:ss w@rd%";

struct Request
{
    QByteArray method;
    QByteArray target;
    QByteArray version;
    QMap<QByteArray, QByteArray> headers; // names in lower case

    QByteArray authorization() const { return headers.value("authorization"); }
};

struct Answer
{
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int delayMs = 0;
    int trickleMs = 0; // send the body one byte at a time
};

// A small HTTP/1.x server on 127.0.0.1, plain or TLS, that answers each
// request through a handler and closes the connection after the answer.
class HttpServer : public QObject
{
public:
    std::function<Answer(const Request &)> handler;
    QList<Request> requests;

    bool listen(const QSslCertificate &certificate = QSslCertificate(), const QSslKey &key = QSslKey())
    {
        if (!certificate.isNull()) {
            auto *tls = new QSslServer(this);
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.setLocalCertificate(certificate);
            config.setPrivateKey(key);
            config.setPeerVerifyMode(QSslSocket::VerifyNone);
            tls->setSslConfiguration(config);
            m_server = tls;
        } else {
            m_server = new QTcpServer(this);
        }
        connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *socket = m_server->nextPendingConnection())
                serve(socket);
        });
        return m_server->listen(QHostAddress::LocalHost);
    }

    QString url(const QString &path, const QString &userInfo = QString(), bool tls = false) const
    {
        QUrl url;
        url.setScheme(tls ? QStringLiteral("https") : QStringLiteral("http"));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(m_server->serverPort());
        url.setPath(path);
        if (!userInfo.isEmpty()) {
            const qsizetype colon = userInfo.indexOf(u':');
            url.setUserName(userInfo.left(colon));
            url.setPassword(userInfo.mid(colon + 1));
        }
        return url.toString(QUrl::FullyEncoded);
    }

    int count(const std::function<bool(const Request &)> &predicate) const
    {
        return int(std::count_if(requests.cbegin(), requests.cend(), predicate));
    }

private:
    void serve(QTcpSocket *socket)
    {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            buffer->clear();
            Request request;
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.target = first.value(1);
            request.version = first.value(2);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines.at(i).indexOf(':');
                if (colon > 0)
                    request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                           lines.at(i).mid(colon + 1).trimmed());
            }
            requests.append(request);
            const Answer answer = handler(request);
            QTimer::singleShot(answer.delayMs, socket, [socket, answer] { send(socket, answer); });
        });
    }

    static void send(QTcpSocket *socket, const Answer &answer)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " Whatever\r\n";
        for (const auto &[name, value] : answer.headers)
            head += name + ": " + value + "\r\n";
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
        socket->write(head);
        if (answer.trickleMs <= 0) {
            socket->write(answer.body);
            socket->disconnectFromHost();
            return;
        }
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = answer.body] {
            if (*sent >= body.size()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(body.mid((*sent)++, 1));
        });
        timer->start(answer.trickleMs);
    }

    QTcpServer *m_server = nullptr;
};

QByteArray pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

QByteArray md5Hex(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

// Checks an "Authorization: Digest ..." value (RFC 2617, qop auth).
bool digestValid(const Request &request, const QByteArray &realm, const QByteArray &nonce)
{
    const QByteArray value = request.authorization();
    if (!value.startsWith("Digest "))
        return false;
    QMap<QString, QByteArray> params;
    static const QRegularExpression param(QStringLiteral("(\\w+)=(?:\"([^\"]*)\"|([^,\\s]*))"));
    auto it = param.globalMatch(QString::fromUtf8(value.mid(7)));
    while (it.hasNext()) {
        const auto m = it.next();
        params.insert(m.captured(1).toLower(), (m.captured(2) + m.captured(3)).toUtf8());
    }
    const QByteArray ha1 = md5Hex(QByteArray(kUser) + ':' + realm + ':' + QByteArray(kPassword));
    const QByteArray ha2 = md5Hex(request.method + ':' + params.value(QStringLiteral("uri")));
    const QByteArray expected =
            md5Hex(ha1 + ':' + nonce + ':' + params.value(QStringLiteral("nc")) + ':'
                   + params.value(QStringLiteral("cnonce")) + ':' + params.value(QStringLiteral("qop")) + ':' + ha2);
    return params.value(QStringLiteral("username")) == kUser && params.value(QStringLiteral("nonce")) == nonce
           && params.value(QStringLiteral("response")) == expected;
}

bool basicValid(const Request &request)
{
    return request.authorization() == "Basic " + (QByteArray(kUser) + ':' + QByteArray(kPassword)).toBase64();
}

Answer unauthorized(const QByteArray &challenge)
{
    Answer answer;
    answer.status = 401;
    answer.headers = {{"WWW-Authenticate", challenge}};
    answer.body = "denied";
    return answer;
}

// The paths the server knows.
Answer route(const Request &request)
{
    static const QByteArray png = pngOf(200, 100);
    const QByteArray path = request.target;
    Answer ok;
    ok.headers = {{"Content-Type", "image/png"}};
    ok.body = png;
    if (path == "/open.png")
        return ok;
    if (path == "/slow.png") {
        ok.delayMs = 800;
        return ok;
    }
    if (path == "/basic.png")
        return basicValid(request) ? ok : unauthorized("Basic realm=\"door\"");
    if (path == "/digest.png") {
        return digestValid(request, "door", "n0nce42")
                       ? ok
                       : unauthorized("Digest realm=\"door\", qop=\"auth\", nonce=\"n0nce42\", algorithm=MD5");
    }
    // An old device that refuses the managed request and only takes Basic
    // on a plain HTTP/1.0 request.
    if (path == "/legacy.png") {
        if (request.version == "HTTP/1.0" && basicValid(request))
            return ok;
        return unauthorized("Basic realm=\"legacy, old\"");
    }
    // Sends the client on to the address given as the query.
    if (path.startsWith("/redirect?to=")) {
        Answer redirect;
        redirect.status = 302;
        redirect.headers = {{"Location", QByteArray::fromPercentEncoding(path.mid(13))}};
        return redirect;
    }
    if (path == "/text") {
        Answer text;
        text.body = QByteArray(40, 'A') + QByteArray(4960, 'Z');
        return text;
    }
    if (path == "/trickle.png") {
        ok.trickleMs = 150;
        return ok;
    }
    Answer missing;
    missing.status = 404;
    missing.body = "no such image";
    return missing;
}

// Messages logged on any thread while a test runs.
QMutex logMutex;
QStringList logged;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&logMutex);
        logged.append(message);
    }
    previousHandler(type, context, message);
}

} // namespace

class TestAsyncHttpImageProvider : public QObject
{
    Q_OBJECT

    struct Result
    {
        QImage image;
        QString error;
    };

    HttpServer m_http;
    HttpServer m_https;
    HttpServer m_other; // a second origin on another port
    bool m_haveTls = false;
    QTemporaryDir m_dir;

    Result load(const QString &id, QSize requestedSize = QSize(-1, -1), ImageDownloadLimits limits = {})
    {
        AsyncHttpImageProvider provider(limits);
        const auto served = [this] {
            return m_http.requests.size() + m_https.requests.size() + m_other.requests.size();
        };
        const qsizetype servedBefore = served();
        QElapsedTimer timer;
        timer.start();
        QPointer<QQuickImageResponse> response = provider.requestImageResponse(id, requestedSize);
        // Handing out the response never waits for the download: the servers
        // answer on this thread, so a caller that waited for them (in an event
        // loop of its own) let them see the request first; one that waited
        // without would sit out the download's deadline.
        [&] {
            QVERIFY2(served() == servedBefore, "requestImageResponse waited for the server");
            QVERIFY2(timer.elapsed() < 10000, "requestImageResponse blocked its caller");
        }();
        bool finished = false;
        connect(response, &QQuickImageResponse::finished, this, [&finished] { finished = true; });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(finished, 20000); }();
        QThreadPool::globalInstance()->waitForDone(5000);
        Result result;
        if (response) {
            std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
            if (factory)
                result.image = factory->image();
            result.error = response->errorString();
            delete response;
        }
        return result;
    }

private slots:
    void initTestCase()
    {
        m_http.handler = route;
        m_https.handler = route;
        m_other.handler = route;
        QVERIFY(m_http.listen());
        QVERIFY(m_other.listen());
        QLoggingCategory::setFilterRules(QStringLiteral("util.AsyncHttpImageResponse.debug=true"));
        previousHandler = qInstallMessageHandler(captureMessage);

        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty() || !QSslSocket::supportsSsl())
            return;
        QProcess openssl;
        openssl.setWorkingDirectory(m_dir.path());
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                       QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                       QStringLiteral("-nodes"), QStringLiteral("-keyout"), QStringLiteral("key.pem"),
                       QStringLiteral("-out"), QStringLiteral("cert.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1")});
        QVERIFY(openssl.waitForFinished(30000));
        QCOMPARE(openssl.exitCode(), 0);
        QFile certFile(m_dir.filePath(QStringLiteral("cert.pem")));
        QFile keyFile(m_dir.filePath(QStringLiteral("key.pem")));
        QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
        const QSslCertificate certificate(&certFile, QSsl::Pem);
        const QSslKey key(keyFile.readAll(), QSsl::Ec);
        QVERIFY(!certificate.isNull() && !key.isNull());
        // The server's certificate is checked as usual: it is a CA of the
        // system trust store.
        QString error;
        QVERIFY2(vxtest::trustInSystemStore({certificate}, &error), qPrintable(error));
        QVERIFY(m_https.listen(certificate, key));
        m_haveTls = true;
    }

    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void init()
    {
        m_http.requests.clear();
        m_https.requests.clear();
        m_other.requests.clear();
        QMutexLocker lock(&logMutex);
        logged.clear();
    }

    void cleanup()
    {
        // Neither the password nor its encoded forms reach the log.
        QMutexLocker lock(&logMutex);
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(kPassword)));
        for (const QString &message : std::as_const(logged)) {
            QVERIFY2(!message.contains(QString::fromUtf8(kPassword)) && !message.contains(encoded),
                     qPrintable(message));
        }
    }

    void loads_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("userInfo");
        const QString credentials = QString::fromUtf8(kUser) + u':' + QString::fromUtf8(kPassword);
        for (const bool tls : {false, true}) {
            const char *scheme = tls ? "https" : "http";
            QTest::addRow("%s open", scheme) << tls << "/open.png" << QString();
            QTest::addRow("%s basic", scheme) << tls << "/basic.png" << credentials;
            QTest::addRow("%s digest", scheme) << tls << "/digest.png" << credentials;
        }
        QTest::addRow("http slow server") << false << "/slow.png" << QString();
    }

    void loads()
    {
        QFETCH(bool, tls);
        QFETCH(QString, path);
        QFETCH(QString, userInfo);
        if (tls && !m_haveTls)
            QSKIP("no TLS in this environment");
        HttpServer &server = tls ? m_https : m_http;
        const Result result = load(server.url(path, userInfo, tls));
        QCOMPARE(result.error, QString());
        QCOMPARE(result.image.size(), QSize(200, 100));
        // The managed request does all of it: no raw HTTP/1.0 request, and the
        // credentials never travel in the address.
        QCOMPARE(server.count([](const Request &r) { return r.version == "HTTP/1.0"; }), 0);
        QCOMPARE(server.count([](const Request &r) { return r.target.contains('@'); }), 0);
    }

    void refusedAuthentication_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<int>("rawRequests");
        QTest::addColumn<int>("rawWithBasic");
        QTest::addColumn<bool>("loaded");
        const QString good = QString::fromUtf8(kUser) + u':' + QString::fromUtf8(kPassword);
        const QString wrong = QString::fromUtf8(kUser) + QStringLiteral(":wrong");
        const QString secure = m_haveTls ? m_https.url(QStringLiteral("/basic.png"), wrong, true) : QString();
        // The raw request is only for plain HTTP.
        QTest::newRow("https, wrong password") << secure << true << 0 << 0 << false;
        QTest::newRow("HTTPS in capitals")
                << QString(secure).replace(0, 5, QStringLiteral("HTTPS")) << true << 0 << 0 << false;
        // Without a user name the raw request carries no credentials and a
        // 401 to it is final.
        QTest::newRow("http, no user") << m_http.url(QStringLiteral("/basic.png")) << false << 1 << 0 << false;
        // Basic credentials never go in clear to a server that asked for
        // another scheme.
        QTest::newRow("http, digest refused")
                << m_http.url(QStringLiteral("/digest.png"), wrong) << false << 0 << 0 << false;
        // The old device: the first raw request already carries Basic.
        QTest::newRow("http, legacy device")
                << m_http.url(QStringLiteral("/legacy.png"), good) << false << 1 << 1 << true;
        QTest::newRow("http, legacy device, wrong password")
                << m_http.url(QStringLiteral("/legacy.png"), wrong) << false << 2 << 2 << false;
    }

    void refusedAuthentication()
    {
        QFETCH(QString, address);
        QFETCH(bool, tls);
        QFETCH(int, rawRequests);
        QFETCH(int, rawWithBasic);
        QFETCH(bool, loaded);
        if (tls && !m_haveTls)
            QSKIP("no TLS in this environment");
        const Result result = load(address);
        QCOMPARE(result.error, loaded ? QString() : QStringLiteral("Host requires authentication"));
        QCOMPARE(result.image.isNull(), !loaded);
        HttpServer &server = tls ? m_https : m_http;
        QCOMPARE(server.count([](const Request &r) { return r.version == "HTTP/1.0"; }), rawRequests);
        QCOMPARE(server.count([](const Request &r) {
            return r.version == "HTTP/1.0" && r.authorization().startsWith("Basic ");
        }),
                 rawWithBasic);
        // The raw request names the host alone and asks to close.
        for (const Request &r : std::as_const(server.requests)) {
            if (r.version != "HTTP/1.0")
                continue;
            QCOMPARE(r.headers.value("host"), QByteArray("127.0.0.1"));
            QCOMPARE(r.headers.value("connection"), QByteArray("close"));
        }
        // A managed request never sends Basic to the digest server either.
        QCOMPARE(server.count([](const Request &r) {
            return r.target == "/digest.png" && r.authorization().startsWith("Basic ");
        }),
                 0);
    }

    void credentialsStayWithTheirServerAcrossRedirects_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("basic elsewhere") << "/basic.png";
        QTest::newRow("digest elsewhere") << "/digest.png";
    }

    void credentialsStayWithTheirServerAcrossRedirects()
    {
        QFETCH(QString, target);
        const QString good = QString::fromUtf8(kUser) + u':' + QString::fromUtf8(kPassword);
        QUrl address(m_http.url(QStringLiteral("/redirect"), good));
        address.setQuery(QStringLiteral("to=") + QString::fromLatin1(QUrl::toPercentEncoding(m_other.url(target))));
        const Result result = load(address.toString(QUrl::FullyEncoded));
        QVERIFY(result.image.isNull());
        QVERIFY2(m_other.count([](const Request &r) { return r.target == "/basic.png" || r.target == "/digest.png"; })
                         > 0,
                 "the redirect was not followed at all");
        QCOMPARE(m_other.count([](const Request &r) { return !r.authorization().isEmpty(); }), 0);
        // A query often authorises the request: it stays out of the log.
        QMutexLocker lock(&logMutex);
        QVERIFY(std::any_of(logged.cbegin(), logged.cend(),
                            [](const QString &m) { return m.contains(QLatin1String("Fetching URL")); }));
        for (const QString &message : std::as_const(logged))
            QVERIFY2(!message.contains(QLatin1String("to=")), qPrintable(message));
    }

    void bodyThatIsNoImage()
    {
        // Only the size and the first bytes of the body are logged.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                     "^Could not load image from response: 5000 bytes, starting with \"A{32}\"$")));
        const Result result = load(m_http.url(QStringLiteral("/text")));
        QVERIFY(result.image.isNull());
        QCOMPARE(result.error, QString());
    }

    void httpErrorIsReported()
    {
        const Result result = load(m_http.url(QStringLiteral("/missing.png")));
        QVERIFY(result.image.isNull());
        QVERIFY(!result.error.isEmpty());
    }

    void limits_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("deadlineMs");
        QTest::addColumn<int>("maxBytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("size cap") << "/open.png" << 30000 << 100 << "Image too large";
        // One byte every 150 ms never trips the idle time-out.
        QTest::newRow("overall deadline") << "/trickle.png" << 1000 << (1 << 20) << "Timed out";
    }

    void limits()
    {
        QFETCH(QString, path);
        QFETCH(int, deadlineMs);
        QFETCH(int, maxBytes);
        QFETCH(QString, error);
        QElapsedTimer timer;
        timer.start();
        const Result result = load(m_http.url(path), QSize(-1, -1), {deadlineMs, maxBytes});
        QCOMPARE(result.error, error);
        QVERIFY(result.image.isNull());
        // Far below the trickle's whole minute; slack for a loaded machine.
        QVERIFY(timer.elapsed() < deadlineMs + 10000);
    }

    void scalesToTheRequestedSize_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("none") << QSize(-1, -1) << QSize(200, 100);
        QTest::newRow("box") << QSize(50, 50) << QSize(50, 25);
        QTest::newRow("larger box") << QSize(400, 400) << QSize(400, 200);
        QTest::newRow("height only") << QSize(0, 20) << QSize(40, 20);
        QTest::newRow("width only") << QSize(100, 0) << QSize(100, 50);
        QTest::newRow("zero") << QSize(0, 0) << QSize(200, 100);
    }

    void scalesToTheRequestedSize()
    {
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        QCOMPARE(load(m_http.url(QStringLiteral("/open.png")), requested).image.size(), expected);
    }

    void onlyWebAddresses()
    {
        const Result result = load(QStringLiteral("file:///etc/hostname"));
        QVERIFY(result.image.isNull());
        QCOMPARE(result.error, QStringLiteral("Unsupported address"));
    }

    // The way views use it: an Image with an "image://asyncHttp/" source.
    void qmlImageLoads()
    {
        QQmlEngine engine;
        engine.addImageProvider(QStringLiteral("asyncHttp"), new AsyncHttpImageProvider);
        QQmlComponent component(&engine);
        const QString address = m_http.url(QStringLiteral("/basic.png"),
                                           QString::fromUtf8(kUser) + u':' + QString::fromUtf8(kPassword));
        component.setData(QStringLiteral("import QtQuick\nImage { cache: false; source: \"image://asyncHttp/%1\" }")
                                  .arg(address)
                                  .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> image(component.create());
        QVERIFY2(image, qPrintable(component.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), 1 /* Image.Ready */, 20000);
        QCOMPARE(image->property("sourceSize").toSize(), QSize(200, 100));
    }
};

QTEST_MAIN(TestAsyncHttpImageProvider)
#include "tst_asynchttpimageprovider.moc"
