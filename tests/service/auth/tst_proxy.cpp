/*
 * Checks where proxy settings come from, how they are saved and applied, and which way HTTP and
 * websocket traffic then takes. Most tests write details into the environment and save them
 * through the controller, whose proxySettingsChanged signal makes the service reload and install
 * the application proxy. Local servers count requests or connections, which shows whether a proxy
 * was passed. These servers live on the test's own thread, so they answer only while the test
 * waits in an event loop. Service, database and application proxy are shared, and init() resets
 * them before each data row.
 */
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

#include "authfixture.h"
#include "service/auth/proxyservice.h"
#include "service/auth/secretstore.h"
#include "service/connection/websocketconnectiontransport.h"
#include "service/connectionservice.h"
#include "service/toastservice.h"
#include "tinyproxy.h"
#include "ui/auth/proxycontroller.h"
#include "ui/uiloader.h"
#include "util/token/apitokenclaims.h"

using service::ProxyService;

namespace {

// Answers every HTTP request with "ok" and keeps the request heads. Kept
// alive, it answers any number of requests on one connection, as a proxy
// that holds its client connections open does.
class HttpResponder : public QTcpServer
{
public:
    // Holds heads only, blank line included, in order of arrival. The tests tell from the counts
    // which receiver a request went to.
    QList<QByteArray> requests;

    // Without keepAlive a connection ends after its first answer, so the next request needs a new
    // one.
    explicit HttpResponder(bool keepAlive = false)
    {
        connect(this, &QTcpServer::newConnection, this, [this, keepAlive] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                // The buffer lives with the connection: a later socket may
                // reuse this one's address, never its bytes.
                auto pending = std::make_shared<QByteArray>();
                // The socket is the context object, so the connection ends with it, and the
                // lambda's copy of pending frees the buffer at that point.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, pending, keepAlive] {
                    *pending += socket->readAll();
                    qsizetype end;
                    // TCP may split a head or deliver several at once. An incomplete head stays in
                    // pending until more bytes arrive, and after a complete one the loop looks for
                    // the next. Bodies are not parsed, so this serves requests without one, such
                    // as GET.
                    while ((end = pending->indexOf("\r\n\r\n")) >= 0) {
                        // The blank line belongs to the head: if it starts at offset 20, 24 bytes
                        // are stored and removed, and the next head begins at 0.
                        requests.append(pending->left(end + 4));
                        pending->remove(0, end + 4);
                        if (keepAlive) {
                            // The connection stays open, so the client learns only from
                            // Content-Length that the answer ends after two bytes.
                            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
                            continue;
                        }
                        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
                        // Closes only after the buffered answer has been written, so the client
                        // gets all of it.
                        socket->disconnectFromHost();
                        return;
                    }
                });
                // Deleted later and not at once, because the socket is still emitting this signal.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
};

// Takes connections and never answers, so that every TLS handshake with it
// runs into the client's open time-out.
class SilentServer : public QTcpServer
{
public:
    // Counts accepted TCP connections, not finished handshakes. A direct attempt and one tunnelled
    // through a proxy each add one.
    int connections = 0;

    SilentServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                ++connections;
                m_held.append(socket);
            }
        });
    }

private:
    // Refers to the sockets without owning them. They are children of the server, so they stay
    // open on this side until it is destroyed.
    QList<QTcpSocket *> m_held;
};

// The connection service only as the transport's listener owner.
class BareConnectionService : public service::ConnectionService
{
public:
    BareConnectionService() : ConnectionService(nullptr) {}
    // Names AbstractService directly, which passes over anything ConnectionService does in its own
    // start-up.
    void initialize() override { service::AbstractService::initialize(); }
};

// Builds a token of three parts joined by dots: header, claims and signature. The signature is a
// constant and not computed from the other two, so the token suits code that reads claims, not
// code that verifies them. The transport takes the address it opens from ws_url.
QString apiToken(const QString &wsUrl)
{
    // Base64url without padding keeps "+", "/" and "=" out of the token, as its compact form
    // demands.
    const auto part = [](const QByteArray &bytes) {
        return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    // The expiry counts in seconds since the epoch, so 3600 puts it one hour after the call and
    // the token stays current for the whole test.
    const QJsonObject claims{{"exp", QDateTime::currentSecsSinceEpoch() + 3600}, {"ws_url", wsUrl}};
    return part(R"({"alg":"RS256","typ":"JWT"})") + QLatin1Char('.')
           + part(QJsonDocument(claims).toJson(QJsonDocument::Compact)) + QStringLiteral(".c2ln");
}

} // namespace

// The proxy service and the proxy settings controller on a real database,
// and a real tinyproxy between the client and a server it can only reach
// through the application proxy.
class TstProxy : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    AuthFixture *m_fixture = nullptr;
    ProxyService *m_service = nullptr;
    ui::ProxyController *m_controller = nullptr;
    // Created from the fixture's registry instead of through add(), and set up by hand once the
    // fixture has started.
    service::WebSocketConnectionTransport *m_transport = nullptr;

    data::Environment *env() const { return m_fixture->environment(); }
    service::SettingsStore &settings() const { return m_fixture->settings(); }

    // Each parse() replaces the result of the one before, so an empty list takes earlier options
    // away. The first entry stands for the program name, which the parser skips.
    void parseOptions(const QStringList &options)
    {
        QVERIFY(service::SettingsStore::commandLineParser().parse(QStringList{QStringLiteral("client")} + options));
    }

    // Empties the stored sources of a proxy value: the settings table, the cache table and the
    // secret store. IF EXISTS covers runs in which no cache table was made.
    void clearProxySettings()
    {
        QVERIFY(settings().remove(QStringLiteral("proxyDetails~")));
        QSqlQuery(QSqlDatabase::database()).exec(QStringLiteral("DROP TABLE IF EXISTS cache"));
        QVERIFY(service::SecretStore::write(settings(), service::SecretStore::proxyPasswordKey(), QString()));
    }

    // Saves the proxy details through the controller, as the views do.
    void saveProxy(const QString &server, quint16 port, const QString &user = QString(),
                   const QString &password = QString())
    {
        // All four values are set on each call, so leaving out user and password clears those of
        // an earlier save.
        env()->setProxyDetailsServer(server);
        env()->setProxyDetailsPort(port);
        env()->setProxyDetailsUser(user);
        env()->setProxyDetailsPassword(password);
        // The signal is emitted within persistProxySettings(), so the spy has to exist before the
        // call and the count needs no wait. The service has reloaded by then too, and callers may
        // check the application proxy at once.
        QSignalSpy changed(m_controller, &ui::ProxyController::proxySettingsChanged);
        m_controller->persistProxySettings();
        QCOMPARE(changed.count(), 1);
    }

    // Waits in an event loop, which is what lets the servers of this test answer. A reply that
    // does not finish within ten seconds counts as TimeoutError and stays with the manager, its
    // parent.
    QNetworkReply::NetworkError fetch(QNetworkAccessManager &manager, const QUrl &url)
    {
        QNetworkReply *reply = manager.get(QNetworkRequest(url));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!finished.wait(10000))
            return QNetworkReply::TimeoutError;
        // Only marks the reply for deletion once control is back in the event loop, so error() can
        // still be read.
        reply->deleteLater();
        return reply->error();
    }

private slots:
    void initTestCase()
    {
        m_fixture = new AuthFixture(m_dir.path());
        m_fixture->add(new ui::UILoader(), 20);
        m_fixture->add(new service::ToastService(), 22);
        m_service = m_fixture->add(new ProxyService(), 60);
        m_controller = m_fixture->add(new ui::ProxyController(), 70);
        m_transport = new service::WebSocketConnectionTransport(m_fixture->registry);
        // The cast makes add() see a ConnectionService, because code that asks the registry for
        // that type does not know the class defined here.
        m_fixture->add(static_cast<service::ConnectionService *>(new BareConnectionService()), 90);
        m_fixture->start();
        // Follows start(), so that the services added above are running before the transport is
        // set up.
        m_transport->setup();
        // The websocket cases sit through open time-outs against a server
        // that never answers. Two seconds still leave a loaded machine ample
        // time for the connect through the proxy, which is counted before
        // the time-out may start the next attempt.
        service::WebSocketConnectionTransport::setOpenTimeout(2000);
    }

    void cleanupTestCase() { delete m_fixture; }

    // The order matters: reloadProxySettings() reads the options, tables and secret store that
    // were emptied just before it. With VX_PROXYSERVER set, only the functions whose names start
    // with "precedence" run, since the variable would outrank the server that the other tests
    // store.
    void init()
    {
        if (!qEnvironmentVariableIsEmpty("VX_PROXYSERVER")
            && !QByteArray(QTest::currentTestFunction()).startsWith("precedence"))
            QSKIP("this run only checks where the environment variable stands");
        parseOptions({});
        clearProxySettings();
        env()->setLoginDetailsServer(QString());
        m_service->reloadProxySettings();
        m_service->updateConfiguredProxy(false);
        // Set outright, because updateConfiguredProxy(false) does not touch the application proxy
        // and an earlier test may have left one installed, as the detection test does.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    void helpListsTheProxyOptions()
    {
        const QString help = service::SettingsStore::commandLineParser().helpText();
        for (const char *text : {"Use the given server as proxy. Via Environment: Set VX_PROXYSERVER",
                                 "Use the given port for connecting to the proxy. Via Environment: Set VX_PROXYPORT, "
                                 "default: 3128",
                                 "Use the given user to authenticate against the proxy. Via Environment: Set "
                                 "VX_PROXYUSER",
                                 "Use the given password to authenticate against the proxy. Via Environment: Set "
                                 "VX_PROXYPASSWORD"}) {
            // simplified() turns line breaks and runs of spaces into single spaces, so the
            // wrapping of the help text does not matter.
            QVERIFY2(help.simplified().contains(QString::fromLatin1(text)), text);
        }
    }

    // The sources rank option, environment, table, cache, default. An empty text in the table
    // counts as not set, which is how the cache value gets through in the third row. The expected
    // column holds the server.
    void precedence_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("cache");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("port");
        // The run with VX_PROXYSERVER set puts the environment between the
        // option and the table.
        const QString env = qEnvironmentVariable("VX_PROXYSERVER");
        QTest::newRow("option over everything")
                << QStringList{"--proxyServer", "opt.example", "--proxyUser", "opt.example"} << "table.example"
                << "cache.example"
                << "opt.example" << 3128;
        QTest::newRow("table over cache") << QStringList{} << "table.example"
                                          << "cache.example" << (env.isEmpty() ? "table.example" : env) << 3128;
        QTest::newRow("cache over default") << QStringList{} << ""
                                            << "cache.example" << (env.isEmpty() ? "cache.example" : env) << 3128;
        QTest::newRow("default") << QStringList{} << ""
                                 << "" << env << 3128;
        // 70000 does not fit into 16 bits, and 70000 - 65536 = 4464 is what remains.
        QTest::newRow("port keeps its low 16 bits") << QStringList{"--proxyPort", "70000"} << ""
                                                    << "" << env << 4464;
        // A text that is no number gives 0. The default of 3128 applies only when no port is given
        // at all.
        QTest::newRow("port that is no number") << QStringList{"--proxyPort", "http"} << ""
                                                << "" << env << 0;
    }

    // Server and user resolve alike; the server also takes the environment
    // variable when one is set for this run.
    void precedence()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, table);
        QFETCH(QString, cache);
        QFETCH(QString, expected);
        QFETCH(int, port);
        parseOptions(options);
        for (const char *key : {"proxyDetails~server", "proxyDetails~user"}) {
            QVERIFY(settings().setString(QLatin1String(key), table));
            // An empty column writes nothing, so these rows have no cache entry at all instead of
            // an empty one.
            if (!cache.isEmpty())
                QVERIFY(AuthFixture::setCacheValue(QLatin1String(key), cache));
        }
        ProxyService::loadProxySettings(settings(), *env());
        QCOMPARE(env()->proxyDetailsServer(), expected);
        // True when the expected server can only come from VX_PROXYSERVER, being neither the
        // cache, the table nor an option value. That variable does not cover the user, who then
        // falls back to the table and after it to the cache: with the variable set, "table over
        // cache" expects the variable's server but table.example as user.
        const bool fromEnvironment = !qEnvironmentVariableIsEmpty("VX_PROXYSERVER") && expected != cache
                                     && expected != table && !options.contains(expected);
        QCOMPARE(env()->proxyDetailsUser(), fromEnvironment ? (table.isEmpty() ? cache : table) : expected);
        QCOMPARE(int(env()->proxyDetailsPort()), port);
    }

    // The option only hides the stored password: once the parser is emptied, the old one is read
    // again. The characters outside ASCII show that the text survives the way into the store and
    // back.
    void passwordOptionWinsOverTheStoredOne()
    {
        saveProxy(QStringLiteral("p.example"), 3128, QStringLiteral("u"), QStringLiteral("st\u00f6red-\u20ac"));
        QCOMPARE(ProxyService::readProxyPassword(settings()), QStringLiteral("st\u00f6red-\u20ac"));
        parseOptions({QStringLiteral("--proxyPassword"), QStringLiteral("given")});
        QCOMPARE(ProxyService::readProxyPassword(settings()), QStringLiteral("given"));
        parseOptions({});
        QCOMPARE(ProxyService::readProxyPassword(settings()), QStringLiteral("st\u00f6red-\u20ac"));
    }

    void persistWritesTheDetailsAndApplies()
    {
        // The log line says that there is a password but not which one. QtTest fails the test if
        // the announced message does not come, so the wording is checked as well.
        QTest::ignoreMessage(
                QtInfoMsg,
                QRegularExpression(QStringLiteral(
                        "wrote updated proxy settings to database, server: \"proxy.example\" port: 3128 user: \"bob\" "
                        "with password: true")));
        saveProxy(QStringLiteral("proxy.example"), 3128, QStringLiteral("bob"), QStringLiteral("pw7char"));
        QCOMPARE(AuthFixture::tableValue(QStringLiteral("proxyDetails~server")).toString(),
                 QStringLiteral("proxy.example"));
        QCOMPARE(AuthFixture::tableValue(QStringLiteral("proxyDetails~port")).toString(), QStringLiteral("3128"));
        QCOMPARE(AuthFixture::tableValue(QStringLiteral("proxyDetails~user")).toString(), QStringLiteral("bob"));
        // In the keyring, or without one kept for this run only: never in
        // the settings table.
        QVERIFY(AuthFixture::tableValue(QStringLiteral("proxyDetails~password")).isNull());

        // The service reloaded on proxySettingsChanged and installed the proxy.
        const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
        QCOMPARE(proxy.type(), QNetworkProxy::HttpProxy);
        QCOMPARE(proxy.hostName(), QStringLiteral("proxy.example"));
        QCOMPARE(proxy.port(), quint16(3128));
        QCOMPARE(proxy.user(), QStringLiteral("bob"));
        QCOMPARE(proxy.password(), QStringLiteral("pw7char"));
        QVERIFY(m_service->hasProxy());

        // Cleared server and password: keys gone, nothing configured.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("with password: false$")));
        saveProxy(QString(), 3128);
        QVERIFY(AuthFixture::tableValue(QStringLiteral("proxyDetails~server")).isNull());
        QVERIFY(AuthFixture::tableValue(QStringLiteral("proxyDetails~password")).isNull());
        // The port is still 3128 at this point, so a port without a server does not configure a
        // proxy.
        QCOMPARE(m_service->configuredProxy().type(), QNetworkProxy::NoProxy);
    }

    void configuredProxyWithoutCredentials_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("type");
        QTest::newRow("host") << "proxy.example" << int(QNetworkProxy::HttpProxy);
        QTest::newRow("zero means none") << "0" << int(QNetworkProxy::NoProxy);
        QTest::newRow("empty") << "" << int(QNetworkProxy::NoProxy);
    }

    // Sets the environment directly and skips saving and reloading, so only the step from the
    // environment's values to a QNetworkProxy is tested.
    void configuredProxyWithoutCredentials()
    {
        QFETCH(QString, server);
        QFETCH(int, type);
        env()->setProxyDetailsServer(server);
        env()->setProxyDetailsPort(8080);
        env()->setProxyDetailsUser(QString());
        env()->setProxyDetailsPassword(QString());
        m_service->updateConfiguredProxy(false);
        const QNetworkProxy proxy = m_service->configuredProxy();
        QCOMPARE(int(proxy.type()), type);
        // Null is stricter than empty: a user set to "" would fail here.
        QVERIFY(proxy.user().isNull());
        QVERIFY(proxy.password().isNull());
        // Without apply, the application proxy stays as it was.
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    }

    void applyProxyFalseSwitchesOff()
    {
        saveProxy(QStringLiteral("proxy.example"), 3128);
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::HttpProxy);
        QSignalSpy updated(m_service, &ProxyService::proxyUpdated);
        // Switching off changes the application proxy but keeps the configured one, which the
        // signal still carries next to false. That is why applyProxy(true) can bring it back
        // without another save.
        m_service->applyProxy(false);
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.at(0).at(0).toBool(), false);
        QCOMPARE(updated.at(0).at(1).value<QNetworkProxy>().hostName(), QStringLiteral("proxy.example"));
        m_service->applyProxy(true);
        QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("proxy.example"));
    }

    void detectionOnlyWhenNothingIsConfigured()
    {
        // Both variables name the same proxy, so the result does not depend on the scheme that is
        // looked up. They have to be set before the login server, because setting that starts the
        // detection.
        qputenv("https_proxy", "http://detected.example:8081");
        qputenv("http_proxy", "http://detected.example:8081");
        // A login server starts the detection, whose result is applied.
        env()->setLoginDetailsServer(QStringLiteral("login.example"));
        QTRY_COMPARE_WITH_TIMEOUT(m_service->detectedProxy().hostName(), QStringLiteral("detected.example"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("detected.example"),
                                  20000);
        QCOMPARE(m_service->effectiveProxy().port(), quint16(8081));

        // A configured proxy wins over the detected one.
        saveProxy(QStringLiteral("configured.example"), 3128);
        // No wait is needed here, unlike for the detected proxy: a configured one is in force when
        // saveProxy() returns.
        QCOMPARE(m_service->effectiveProxy().hostName(), QStringLiteral("configured.example"));
        QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("configured.example"));

        // Removing it brings the detected proxy back.
        saveProxy(QString(), 3128);
        QTRY_COMPARE_WITH_TIMEOUT(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("detected.example"),
                                  20000);
        // With the variables gone, another detection would no longer find detected.example. The
        // last check therefore shows that none ran for the unusable server and that the earlier
        // result was kept.
        qunsetenv("https_proxy");
        qunsetenv("http_proxy");

        // No detection for an unusable login server: the last result stays.
        env()->setLoginDetailsServer(QStringLiteral("0.0.0.0"));
        QTest::qWait(200);
        QCOMPARE(m_service->detectedProxy().hostName(), QStringLiteral("detected.example"));
    }

    void failedWriteStopsWithAToast()
    {
        saveProxy(QStringLiteral("before.example"), 3128);
        QSqlQuery query(QSqlDatabase::database());
        // Makes each insert into the settings table abort on this connection while reads still
        // work. The second trigger does the same for updates, so it does not matter which of the
        // two a save uses.
        QVERIFY(query.exec(QStringLiteral("CREATE TEMP TRIGGER vx_readonly BEFORE INSERT ON settings "
                                          "BEGIN SELECT RAISE(ABORT, 'read only'); END")));
        QVERIFY(query.exec(QStringLiteral("CREATE TEMP TRIGGER vx_readonly_u BEFORE UPDATE ON settings "
                                          "BEGIN SELECT RAISE(ABORT, 'read only'); END")));
        auto toasts = m_fixture->registry->get<service::ToastService>();
        QSignalSpy errors(toasts.data(), &service::ToastService::error);
        QSignalSpy changed(m_controller, &ui::ProxyController::proxySettingsChanged);
        env()->setProxyDetailsServer(QStringLiteral("after.example"));
        QTest::ignoreMessage(QtWarningMsg, "could not write the proxy settings to the database");
        m_controller->persistProxySettings();
        // Dropped before the checks, because a failing QCOMPARE returns at once and would leave
        // the table blocked for the tests that follow.
        QVERIFY(query.exec(QStringLiteral("DROP TRIGGER vx_readonly")));
        QVERIFY(query.exec(QStringLiteral("DROP TRIGGER vx_readonly_u")));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(errors.count(), 1);
        // The environment already names after.example, but without a successful write and its
        // signal the former proxy stays in force.
        QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("before.example"));
    }

    // A non-empty user makes the proxy demand credentials. Its own password is the same in both of
    // those rows, so the stored one decides whether the request gets through.
    void trafficGoesThroughTheProxy_data()
    {
        QTest::addColumn<QString>("proxyUser");
        QTest::addColumn<QString>("storedPassword");
        QTest::addColumn<bool>("reaches");
        QTest::newRow("open proxy") << ""
                                    << "" << true;
        QTest::newRow("proxy with authentication") << "vxuser"
                                                   << "vx-pass" << true;
        QTest::newRow("wrong proxy password") << "vxuser"
                                              << "not-it" << false;
    }

    void trafficGoesThroughTheProxy()
    {
        QFETCH(QString, proxyUser);
        QFETCH(QString, storedPassword);
        QFETCH(bool, reaches);
        // Qt does not send loopback targets through a proxy, so the target server needs another
        // address. The proxy itself may sit on loopback.
        VX_REQUIRE_SERVER_ADDRESS(address);
        TinyProxy proxy;
        QVERIFY(proxy.start(proxyUser, proxyUser.isEmpty() ? QString() : QStringLiteral("vx-pass")));
        HttpResponder server;
        QVERIFY(server.listen(address, 0));

        saveProxy(QStringLiteral("127.0.0.1"), proxy.port(), proxyUser, storedPassword);
        // What the next start reads back.
        ProxyService::loadProxySettings(settings(), *env());
        QCOMPARE(env()->proxyDetailsPassword(), storedPassword);

        // One manager for both requests, as the services hold theirs.
        QNetworkAccessManager manager;
        const QUrl url(QStringLiteral("http://%1:%2/probe").arg(address.toString()).arg(server.serverPort()));
        // Compares two booleans, so with the wrong password any error will do.
        QCOMPARE(fetch(manager, url) == QNetworkReply::NoError, reaches);
        if (reaches) {
            QCOMPARE(server.requests.size(), 1);
            // tinyproxy adds its name and version to the requests it forwards, so finding them in
            // the head proves the way taken.
            QVERIFY2(server.requests.first().contains("tinyproxy/"), server.requests.first().constData());
        } else {
            QCOMPARE(server.requests.size(), 0);
        }

        // Switched off, the same request goes straight to the server.
        m_service->applyProxy(false);
        QCOMPARE(int(fetch(manager, url)), int(QNetworkReply::NoError));
        // The direct request comes on top of the proxied one: 2 if that got through, otherwise 1.
        QCOMPARE(server.requests.size(), reaches ? 2 : 1);
        QVERIFY(!server.requests.last().contains("tinyproxy"));
    }

    void switchingTheProxyTakesEffectOnTheNextRequest_data()
    {
        // 0: no proxy, 1 and 2: two proxies that keep their client
        // connections open, so a manager could be tempted to reuse them.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("proxy switched off") << 1 << 0;
        QTest::newRow("proxy switched on") << 0 << 1;
        QTest::newRow("other proxy saved") << 1 << 2;
    }

    void switchingTheProxyTakesEffectOnTheNextRequest()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        VX_REQUIRE_SERVER_ADDRESS(address);
        HttpResponder server(true);
        HttpResponder first(true);
        HttpResponder second(true);
        QVERIFY(server.listen(address, 0));
        QVERIFY(first.listen(QHostAddress::LocalHost, 0));
        QVERIFY(second.listen(QHostAddress::LocalHost, 0));
        // The order matches the numbers in the data columns, so before and after serve as indexes:
        // 0 is the server, 1 and 2 are the proxies.
        const QList<HttpResponder *> receivers{&server, &first, &second};
        const QUrl url(QStringLiteral("http://%1:%2/probe").arg(address.toString()).arg(server.serverPort()));

        // Saved even when the row starts without a proxy, so that applyProxy(true) has one to
        // switch on later.
        saveProxy(QStringLiteral("127.0.0.1"), first.serverPort());
        if (before == 0)
            m_service->applyProxy(false);
        QNetworkAccessManager manager;
        QCOMPARE(int(fetch(manager, url)), int(QNetworkReply::NoError));
        QCOMPARE(receivers.at(before)->requests.size(), 1);

        if (after == 2)
            saveProxy(QStringLiteral("127.0.0.1"), second.serverPort());
        else
            m_service->applyProxy(after == 1);
        QCOMPARE(int(fetch(manager, url)), int(QNetworkReply::NoError));
        // Checks the receivers that should have stayed idle too. From 1 to 0 the expected counts
        // are 1, 1 and 0, from 1 to 2 they are 0, 1 and 1. A request sent over a reused connection
        // would raise the wrong count.
        for (int i = 0; i < receivers.size(); ++i)
            QCOMPARE(receivers.at(i)->requests.size(), int(i == before) + int(i == after));
        // A proxy is asked for the whole address, the server for its path.
        QCOMPARE(receivers.at(after)->requests.last().startsWith("GET /probe "), after == 0);
    }

    // The API token opens the websocket; it goes only over TLS.
    void websocketOpensOnlyEncryptedAddresses_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("opened");
        QTest::newRow("wss") << "wss" << true;
        QTest::newRow("upper-case WSS") << "WSS" << true;
        QTest::newRow("ws") << "ws" << false;
        QTest::newRow("https") << "https" << false;
        QTest::newRow("http") << "http" << false;
    }

    // A refused scheme fails inside openWebSocket(), so the signal is counted without a wait. An
    // accepted one first reaches the server and fails only when the open time-out has passed.
    void websocketOpensOnlyEncryptedAddresses()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, opened);
        SilentServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QVERIFY(settings().setBool(QStringLiteral("connection~useProxy"), false));
        env()->setApiToken(util::token::ApiTokenClaims(
                apiToken(QStringLiteral("%1://127.0.0.1:%2/ws").arg(scheme).arg(server.serverPort()))));
        QSignalSpy failed(m_transport, &service::WebSocketConnectionTransport::failed);
        m_transport->openWebSocket();
        if (opened) {
            QTRY_COMPARE_WITH_TIMEOUT(server.connections, 1, 20000);
            QCOMPARE(failed.count(), 0);
            // The attempt runs into its time-out against the silent server.
            QVERIFY(failed.wait(20000));
        } else {
            QCOMPARE(failed.count(), 1);
            // Gives an unwanted connection time to arrive before its absence is checked.
            QTest::qWait(300);
            QCOMPARE(server.connections, 0);
        }
    }

    // An open attempt that times out is tried once more the other way: the
    // proxy after the direct way and the direct way after the proxy, never
    // the same way twice, also when the sign-in last switched the
    // application's proxy off.
    void websocketRetryTakesTheOtherWay_data()
    {
        QTest::addColumn<bool>("useProxy");
        // One entry per attempt, in order, with true for an attempt through the proxy. The length
        // of the list is thus the number of attempts expected.
        QTest::addColumn<QList<bool>>("throughProxy");
        QTest::newRow("direct first") << false << QList<bool>{false, true};
        QTest::newRow("proxy first") << true << QList<bool>{true, false};
    }

    void websocketRetryTakesTheOtherWay()
    {
        QFETCH(bool, useProxy);
        QFETCH(QList<bool>, throughProxy);
        VX_REQUIRE_SERVER_ADDRESS(address);
        TinyProxy proxy;
        QVERIFY(proxy.start());
        SilentServer server;
        QVERIFY(server.listen(address, 0));
        // For an encrypted address the client asks the proxy for a tunnel with a CONNECT line.
        // Counting this text in the proxy's log tells how many attempts went that way, and the
        // port ties it to this test's server.
        const QByteArray tunnel =
                "CONNECT " + address.toString().toLatin1() + ':' + QByteArray::number(server.serverPort());

        saveProxy(QStringLiteral("127.0.0.1"), proxy.port());
        QVERIFY(settings().setBool(QStringLiteral("connection~useProxy"), useProxy));
        // The sign-in went the direct way last.
        m_service->applyProxy(false);
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
        // Built only now, because the address in the token needs the port on which the server
        // listens.
        env()->setApiToken(util::token::ApiTokenClaims(
                apiToken(QStringLiteral("wss://%1:%2/ws").arg(address.toString()).arg(server.serverPort()))));

        QSignalSpy failed(m_transport, &service::WebSocketConnectionTransport::failed);
        m_transport->openWebSocket();
        for (int attempt = 0; attempt < throughProxy.size(); ++attempt) {
            // Each attempt gets the open time-out before the next one starts.
            QTRY_COMPARE_WITH_TIMEOUT(server.connections, attempt + 1, 12000);
            // Counts the true entries up to and including this attempt. Direct first expects 0 and
            // then 1, proxy first expects 1 and then 1 again, so a second try through the proxy
            // would be noticed.
            QCOMPARE(int(proxy.log().count(tunnel)),
                     int(std::count(throughProxy.cbegin(), throughProxy.cbegin() + attempt + 1, true)));
        }
        // Once the last attempt has failed, the totals below show that no third one was made.
        QVERIFY(failed.wait(12000));
        QCOMPARE(server.connections, throughProxy.size());
        QCOMPARE(int(proxy.log().count(tunnel)), int(throughProxy.count(true)));
    }
};

// QtTest runs the slots in the order of their declaration, with init() before each data row.
QTEST_MAIN(TstProxy)
#include "tst_proxy.moc"
