/*
 * Starts sign-ins on one shared service and checks which signal, which stored values and which
 * browser call come out of them. The fixture, the provider and the service are built once in
 * initTestCase(), so init() cancels a leftover flow and clears token, server and proxy before each
 * test row. A flow test stores its server under connection~server, attaches a Signals object,
 * calls startOAuthFlow() and then waits for a signal, a state or a connection. Discovery is
 * answered by a local server of the test itself, whereas whole sign-ins go to the provider.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QUrlQuery>
#include <QtTest>

#include "authfixture.h"
#include "httpsserver.h"
#include "oidcprovider.h"
#include "service/auth/oauthservice.h"
#include "service/auth/proxyservice.h"
#include "service/auth/secretstore.h"
#include "service/toastservice.h"
#include "testca.h"
#include "tinyproxy.h"
#include "ui/auth/proxycontroller.h"
#include "ui/uiloader.h"
#include "util/token/accesstokenclaims.h"
#include "util/token/apitokenclaims.h"

using service::OAuthService;

// The browser sign-in service: OpenID discovery on the login host (through
// the proxy with one direct retry), and what each set of instances in the
// access token leads to. The sign-ins run against the real OpenID provider
// with the scripted browser as the desktop's URL handler, under Xvfb.
class TstOAuthService : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    TestCa m_ca;
    OidcProvider m_provider;
    BrowserLog m_browser;
    QByteArray m_path;
    AuthFixture *m_fixture = nullptr;
    OAuthService *m_service = nullptr;
    ui::ProxyController *m_proxyController = nullptr;

    data::Environment *env() const { return m_fixture->environment(); }
    service::SettingsStore &settings() const { return m_fixture->settings(); }

    // Changes the environment first, because persistProxySettings() takes no arguments and works
    // from what the environment holds. An empty server with port 0 is how init() clears the proxy.
    void setProxy(const QString &server, quint16 port)
    {
        env()->setProxyDetailsServer(server);
        env()->setProxyDetailsPort(port);
        m_proxyController->persistProxySettings();
    }

    // Spies on the outcomes of one sign-in and on the active state. A QSignalSpy counts from its
    // construction on, so this has to be built after init() and before startOAuthFlow().
    struct Signals
    {
        QSignalSpy authDone;
        QSignalSpy chooser;
        QSignalSpy noInstance;
        QSignalSpy envInvalid;
        QSignalSpy failed;
        QSignalSpy activeChanged;
        explicit Signals(OAuthService *service)
            : authDone(service, &OAuthService::authDone), chooser(service, &OAuthService::showInstanceChooser),
              noInstance(service, &OAuthService::authNoInstance), envInvalid(service, &OAuthService::envInvalid),
              failed(service, &OAuthService::authFailed), activeChanged(service, &OAuthService::oAuthActiveChanged)
        {}
        // Leaves activeChanged out, since it reports the state of the flow and not a result.
        int outcomes() const
        {
            return int(authDone.count() + chooser.count() + noInstance.count() + envInvalid.count() + failed.count());
        }
    };

private slots:
    void initTestCase()
    {
        QVERIFY(m_ca.create());
        QString trustError;
        QVERIFY2(m_ca.trustInSystemStore(&trustError), qPrintable(trustError));
        // Node brings its own list of root certificates, so the CA is named to it apart from the
        // system store. This has to come before start(), because a child process gets the
        // environment as it stands at its launch.
        qputenv("NODE_EXTRA_CA_CERTS", m_ca.caFile().toUtf8());
        if (!m_provider.start(m_ca, {QStringLiteral("acme")}))
            QFAIL("the test OpenID provider did not start (is `npm ci` done in tests/service/auth/oidc?)");
        m_path = qgetenv("PATH");
        qputenv("PATH", (OidcProvider::sourceDir() + QStringLiteral("/bin:")).toUtf8() + m_path);

        m_fixture = new AuthFixture(m_dir.path());
        m_fixture->add(new ui::UILoader(), 20);
        m_fixture->add(new service::ToastService(), 22);
        m_fixture->add(new service::ProxyService(), 60);
        m_proxyController = m_fixture->add(new ui::ProxyController(), 70);
        m_service = m_fixture->add(new OAuthService(), 100);
        m_fixture->start();
    }

    void cleanupTestCase() { delete m_fixture; }

    // Runs before each data row. Cancelling comes first, because a flow may still be active, as
    // after a successful discovery() row, and could write into the values cleared below.
    void init()
    {
        m_browser.clear();
        // discovery() sets this variable, and it would outlive that test because it belongs to the
        // process.
        qunsetenv("VX_BROWSER_ACTION");
        m_service->cancelOAuthFlow();
        // A sign-in that ends in noInstance or envInvalid leaves this flag set, so it is taken
        // back here.
        m_service->setPromptLogin(false);
        QVERIFY(settings().remove(QStringLiteral("connection~")));
        env()->setAccessToken({});
        env()->setLoginDetailsInstanceName(QString());
        env()->setLoginDetailsServer(QString());
        setProxy(QString(), 0);
    }

    // The lower-case service names get "login." put in front. The comparison is case-sensitive: a
    // name in other letter case is returned unchanged, just like a server of one's own with its
    // port.
    void loginHostOfServerName_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("host");
        QTest::newRow("production") << "vesmor.net"
                                    << "login.vesmor.net";
        QTest::newRow("development") << "dev.vesmor.net"
                                     << "login.dev.vesmor.net";
        QTest::newRow("test") << "test.vesmor.net"
                              << "login.test.vesmor.net";
        QTest::newRow("letter case differs") << "Vesmor.net"
                                             << "Vesmor.net";
        QTest::newRow("own server") << "pbx.example:8443"
                                    << "pbx.example:8443";
    }

    void loginHostOfServerName()
    {
        QFETCH(QString, server);
        QFETCH(QString, host);
        QCOMPARE(OAuthService::loginHost(server), host);
        QCOMPARE(OAuthService::discoveryUrl(host),
                 QUrl(QStringLiteral("https://%1/auth/realms/vesmor/.well-known/openid-configuration").arg(host)));
    }

    // Both endpoints have to be present and use https for the flow to start. The 404 rows still
    // carry a complete answer, which shows that the status counts and not just the body.
    void discovery_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("proxy");
        QTest::addColumn<bool>("flowStarts");

        const QJsonObject both{{"authorization_endpoint", "https://idp.example/auth"},
                               {"token_endpoint", "https://idp.example/token"}};
        const QJsonObject noToken{{"authorization_endpoint", "https://idp.example/auth"}};
        const QJsonObject plainAuthorization{{"authorization_endpoint", "http://idp.example/auth"},
                                             {"token_endpoint", "https://idp.example/token"}};
        const QJsonObject plainToken{{"authorization_endpoint", "https://idp.example/auth"},
                                     {"token_endpoint", "http://idp.example/token"}};
        QTest::newRow("endpoints found") << 200 << both << false << true;
        QTest::newRow("not found") << 404 << both << false << false;
        QTest::newRow("no token endpoint") << 200 << noToken << false << false;
        QTest::newRow("authorization endpoint not https") << 200 << plainAuthorization << false << false;
        QTest::newRow("token endpoint not https") << 200 << plainToken << false << false;
        QTest::newRow("proxy refuses, direct retry finds them") << 200 << both << true << true;
        QTest::newRow("proxy refuses, direct retry fails") << 404 << both << true << false;
    }

    void discovery()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, answer);
        QFETCH(bool, proxy);
        QFETCH(bool, flowStarts);
        // Behind a proxy only where Qt does not bypass it: not on loopback.
        VX_REQUIRE_SERVER_ADDRESS(address);
        // The endpoints lie on a reserved example name where no login page answers, so the test
        // goes no further than finding the opened address in the browser log.
        qputenv("VX_BROWSER_ACTION", "ignore");
        HttpsServer server(m_ca.serverConfiguration());
        QVERIFY(server.listen(address));
        server.responder = [&](const HttpsServer::Request &) {
            return HttpsServer::Response{
                    status, {{"Content-Type", "application/json"}}, QJsonDocument(answer).toJson()};
        };
        QVERIFY(settings().setString(QStringLiteral("connection~server"), server.hostAndPort()));
        if (proxy) {
            // Listening without a port number lets the system pick a free one. Once closed, the
            // port refuses connections at once, so the proxy attempt fails quickly instead of
            // running into a time-out.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            const quint16 port = closed.serverPort();
            closed.close();
            setProxy(QStringLiteral("127.0.0.1"), port);
            QVERIFY(m_fixture->registry->get<service::ProxyService>()->hasProxy());
            // QtTest fails a test whose announced message does not appear, so this also proves
            // that the proxy attempt was made and given up before the direct one.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral(
                                         "^Failed to fetch openid configuration with proxy. Re-trying without: ")));
        }

        Signals spies(m_service);
        m_service->startOAuthFlow();
        // Checked without a wait: the stored server is in the environment by the time
        // startOAuthFlow() returns.
        QCOMPARE(env()->loginDetailsServer(), server.hostAndPort());
        if (flowStarts) {
            QTRY_VERIFY_WITH_TIMEOUT(m_service->oAuthActive(), 15000);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(spies.failed.count(), 1, 15000);
            QCOMPARE(spies.failed.first().first().toString(),
                     QStringLiteral("The sign-in service could not be reached."));
            QVERIFY(m_browser.text().isEmpty());
        }
        // One change is expected in either case, so a failed discovery reports the state once too,
        // although the flow ends inactive.
        QCOMPARE(spies.activeChanged.count(), 1);
        QCOMPARE(m_service->oAuthActive(), flowStarts);
        // The proxy attempt never reached the server; the direct one did.
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests.first().path, QByteArray("/auth/realms/vesmor/.well-known/openid-configuration"));
        // The direct retry leaves the application proxy switched off, whether or not it found the
        // endpoints.
        if (proxy)
            QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
        if (flowStarts)
            QTRY_VERIFY_WITH_TIMEOUT(m_browser.text().contains("open https://idp.example/auth?"), 20000);
    }

    void cancelDuringDiscoveryOpensNoBrowser()
    {
        // A server that takes the connection and never answers.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QVERIFY(settings().setString(QStringLiteral("connection~server"),
                                     QStringLiteral("127.0.0.1:%1").arg(silent.serverPort())));
        Signals spies(m_service);
        m_service->startOAuthFlow();
        // The pending connection proves that the request is under way, so the cancel hits a
        // running discovery and not one that has yet to start.
        QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), 20000);
        m_service->cancelOAuthFlow();
        // Nothing is supposed to happen, which cannot be polled for, so a fixed time is given in
        // which a late signal or browser start would show. A cancel does not count as a failure
        // either: authFailed stays silent.
        QTest::qWait(200);
        QVERIFY(!m_service->oAuthActive());
        QCOMPARE(spies.outcomes(), 0);
        QVERIFY(m_browser.text().isEmpty());
    }

    // Without an earlier instance the number granted decides: one goes straight on, several bring
    // up the chooser with the first of the list preset (beta, although acme sorts before it), none
    // ends the sign-in. With an earlier instance only its presence decides: acme within {beta,
    // acme} goes on without a chooser, while {beta} alone gives envInvalid and leaves acme set.
    void signIn_data()
    {
        QTest::addColumn<QStringList>("instances");
        QTest::addColumn<QString>("accountInstance"); // the instance of an earlier sign-in
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("loginInstance");

        const QStringList none;
        QTest::newRow("one instance") << QStringList{"acme"} << QString() << "authDone"
                                      << "acme";
        QTest::newRow("several instances") << QStringList{"beta", "acme", "gamma"} << QString() << "chooser"
                                           << "beta";
        QTest::newRow("no instance") << none << QString() << "noInstance"
                                     << "";
        QTest::newRow("again, instance still granted") << QStringList{"beta", "acme"} << "acme"
                                                       << "authDone"
                                                       << "acme";
        QTest::newRow("again, instance gone") << QStringList{"beta"} << "acme"
                                              << "envInvalid"
                                              << "acme";
    }

    void signIn()
    {
        QFETCH(QStringList, instances);
        QFETCH(QString, accountInstance);
        QFETCH(QString, outcome);
        QFETCH(QString, loginInstance);
        QVERIFY(m_provider.setInstances(instances));
        QVERIFY(settings().setString(QStringLiteral("connection~server"), m_provider.host()));
        if (!accountInstance.isEmpty()) {
            QVERIFY(settings().setString(QStringLiteral("connection~instanceName"), accountInstance));
            env()->setLoginDetailsInstanceName(accountInstance);
        }
        // The provider is shared by the rows and its list of requests goes on growing, so only the
        // increase is compared.
        const int requestsBefore = int(m_provider.authorizationRequests().size());

        Signals spies(m_service);
        m_service->startOAuthFlow();
        QTRY_VERIFY2_WITH_TIMEOUT(spies.outcomes() > 0, m_browser.text().constData(), 30000);
        // Leaves time for a second outcome, which the count below would then catch.
        QTest::qWait(50);
        QCOMPARE(spies.outcomes(), 1);
        QCOMPARE(spies.authDone.count(), outcome == QLatin1String("authDone") ? 1 : 0);
        QCOMPARE(spies.chooser.count(), outcome == QLatin1String("chooser") ? 1 : 0);
        QCOMPARE(spies.noInstance.count(), outcome == QLatin1String("noInstance") ? 1 : 0);
        QCOMPARE(spies.envInvalid.count(), outcome == QLatin1String("envInvalid") ? 1 : 0);

        // The token is kept where the sign-in can go on, which includes the chooser, as the user
        // still has to pick from its instances. After noInstance and envInvalid the environment
        // holds none.
        const bool stored = outcome == QLatin1String("authDone") || outcome == QLatin1String("chooser");
        QCOMPARE(env()->accessToken().hasToken(), stored);
        if (stored) {
            QCOMPARE(env()->accessToken().instances(), instances);
            QCOMPARE(settings().value(QStringLiteral("connection~server")).toString(), m_provider.host());
        }
        QCOMPARE(env()->loginDetailsInstanceName(), loginInstance);
        // A sign-in that cannot go on asks for the provider's login form next
        // time.
        QCOMPARE(m_service->promptLogin(), !stored);
        // The flow goes away once granted.
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->oAuthActive(), 20000);

        // Started with a user directory of its own, the client always asks
        // for the login form.
        const QStringList requests = m_provider.authorizationRequests();
        QCOMPARE(requests.size(), requestsBefore + 1);
        QCOMPARE(QUrlQuery(requests.last()).queryItemValue(QStringLiteral("prompt")), QStringLiteral("login"));
    }

    // The secret store follows the environment without a save call: a read straight after
    // setApiToken() gives the new token, and setting an empty one makes the store return an empty
    // string. The last check looks at the settings table itself, where no value may be left under
    // the key.
    void apiTokenFollowsTheEnvironment()
    {
        const QString token = QStringLiteral("eyJhbGciOiJub25lIn0.eyJleHAiOjQxMDI0NDQ4MDB9.c2ln");
        env()->setApiToken(util::token::ApiTokenClaims(token));
        QCOMPARE(service::SecretStore::read(settings(), service::SecretStore::apiTokenKey()), token);
        env()->setApiToken({});
        QCOMPARE(service::SecretStore::read(settings(), service::SecretStore::apiTokenKey()), QString());
        QVERIFY(!AuthFixture::tableValue(service::SecretStore::apiTokenKey()).isValid());
    }
};

QTEST_MAIN(TstOAuthService)
#include "tst_oauthservice.moc"
