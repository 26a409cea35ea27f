/*
 * Runs sign-in cases against a local reply listener and a test OpenID provider, with a scripted
 * browser found through PATH. The suite sets up trust, the provider and its two endpoint addresses
 * once, and each case then starts with an empty browser log and a fresh environment. A case that
 * signs in builds a flow, opens its listener, attaches signal spies, and only then starts the
 * flow, so that no signal is missed. The outcome is read from the spies, the token, the provider's
 * request log and the browser's log. Cases that need a hand-made redirect tell the browser to
 * ignore the page and send the redirect themselves.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QtTest>

#include "oidcprovider.h"
#include "service/auth/oauthflow.h"
#include "service/auth/vesmorqoauthhttpserverreplyhandler.h"
#include "testca.h"
#include "tinyproxy.h"
#include "util/token/accesstokenclaims.h"

using service::OAuthFlow;

// The local reply listener and the authorization-code flow against the real
// OpenID provider, with the scripted browser as the desktop's URL handler.
// Runs under Xvfb: opening a URL needs a desktop platform.
class TstOAuthFlow : public QObject
{
    Q_OBJECT

    TestCa m_ca;
    // The provider runs for the whole suite, so its request log and its instance list carry over
    // from one case to the next.
    OidcProvider m_provider;
    BrowserLog m_browser;
    // Both endpoints come from the provider's discovery document in initTestCase, and newFlow
    // copies them into each flow.
    QString m_authorizationEndpoint;
    QString m_tokenEndpoint;
    // PATH as it was before any case changed it. init builds on this copy, so the prefix is not
    // added again for each case.
    QByteArray m_path;

    // The parent owns the flow. Cases pass a QObject on the stack, so the flow and its listener
    // port are released when the case returns, even when a failed check returns early. The caller
    // still has to call setupListener before start, and may override a URL in between.
    OAuthFlow *newFlow(QObject *parent)
    {
        auto *flow = new OAuthFlow(parent);
        flow->setClientIdentifier(QStringLiteral("vesmor-app"));
        flow->setScope(QStringLiteral("openid"));
        flow->setAuthorizationUrl(QUrl(m_authorizationEndpoint));
        flow->setAccessTokenUrl(QUrl(m_tokenEndpoint));
        return flow;
    }

    // Fetches a URL and blocks for up to 10 seconds. The wait runs the event loop, which lets a
    // listener living in this same thread answer the request. A failed request is not reported:
    // the caller gets whatever body arrived, possibly none.
    static QByteArray get(const QUrl &url)
    {
        QNetworkAccessManager manager;
        QNetworkReply *reply = manager.get(QNetworkRequest(url));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        finished.wait(10000);
        // deleteLater only queues the deletion, so the reply can still be read on the next line.
        reply->deleteLater();
        return reply->readAll();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_ca.create());
        QString trustError;
        QVERIFY2(m_ca.trustInSystemStore(&trustError), qPrintable(trustError));
        // A child process takes its environment at launch, so this has to be set before the
        // provider starts.
        qputenv("NODE_EXTRA_CA_CERTS", m_ca.caFile().toUtf8());
        if (!m_provider.start(m_ca, {QStringLiteral("acme")}))
            QFAIL("the test OpenID provider did not start (is `npm ci` done in tests/service/auth/oidc?)");
        // If the fetch or the parsing fails, the object is empty and both endpoints become empty
        // strings, which the check on the token endpoint turns into a failed setup.
        const QJsonObject discovery =
                QJsonDocument::fromJson(
                        get(m_provider.url(QStringLiteral("/auth/realms/vesmor/.well-known/openid-configuration"))))
                        .object();
        m_authorizationEndpoint = discovery.value(QStringLiteral("authorization_endpoint")).toString();
        m_tokenEndpoint = discovery.value(QStringLiteral("token_endpoint")).toString();
        QVERIFY(!m_tokenEndpoint.isEmpty());
        m_path = qgetenv("PATH");
    }

    void init()
    {
        m_browser.clear();
        // Removes the action a previous case may have set, such as "abort" or "ignore", so that a
        // case which sets none gets the script's default.
        qunsetenv("VX_BROWSER_ACTION");
        // The scripted browser answers as the desktop's URL handler.
        qputenv("PATH", (OidcProvider::sourceDir() + QStringLiteral("/bin:")).toUtf8() + m_path);
    }

    // First: Qt remembers a browser once it has found one.
    void aBrowserThatCannotBeOpenedFailsTheFlow()
    {
        // Replaces the PATH that init has just set, which hides the scripted browser. init puts it
        // back before the next case.
        qputenv("PATH", "/nonexistent");
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
        QObject parent;
        OAuthFlow *flow = newFlow(&parent);
        QVERIFY(flow->setupListener());
        QSignalSpy failed(flow, &OAuthFlow::failed);
        // An expected message that never arrives fails the case, so these two lines also check
        // that both warnings are logged. They must be registered before start.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Unable to detect a web browser")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("OAuth sign-in failed")));
        flow->start();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 20000);
    }

    void listenerAnnouncesLocalhostOnItsPort()
    {
        QSet<quint16> ports;
        // Each pass destroys its listener together with parent, freeing the port again. Ten
        // different ports can only be collected if the listener varies its first choice: one that
        // always began at 3000 would leave the set at size 1. Ports may repeat between passes,
        // hence up to 200 tries.
        for (int i = 0; i < 200 && ports.size() < 10; ++i) {
            QObject parent;
            auto *listener = VesmorQOAuthHttpServerReplyHandler::create(&parent);
            QVERIFY(listener->isListening());
            QVERIFY(listener->port() >= 3000 && listener->port() <= 3009);
            QCOMPARE(listener->callback(), QStringLiteral("http://localhost:%1/app/user/").arg(listener->port()));
            ports.insert(listener->port());
        }
        QCOMPARE(ports.size(), 10);
    }

    void listenerIsReachableOnLoopbackOnly()
    {
        VX_REQUIRE_SERVER_ADDRESS(address);
        QObject parent;
        auto *listener = VesmorQOAuthHttpServerReplyHandler::create(&parent);
        QTcpSocket outside;
        // The connection from the machine's other address must fail. The loopback connection below
        // then shows that the listener was up, so the refusal comes from the address it is bound
        // to.
        outside.connectToHost(address, listener->port());
        QVERIFY(!outside.waitForConnected(2000));
        QTcpSocket inside;
        inside.connectToHost(QHostAddress::LocalHost, listener->port());
        QVERIFY(inside.waitForConnected(2000));
    }

    // "localhost" may resolve to ::1 first: the listener holds [::1] at its
    // port too, so that no other program takes the redirect there, and a
    // port whose [::1] side another program holds is skipped.
    void listenerHoldsTheIpv6LoopbackPortToo()
    {
        // Port 0 asks the system for any free port; this only finds out whether ::1 can be used at
        // all.
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHostIPv6, 0))
            QSKIP("no IPv6 loopback on this machine");
        probe.close();
        {
            // This listener must be gone before the loop below, which takes 3000 to 3008 and would
            // fail on a port still held here.
            QObject parent;
            auto *listener = VesmorQOAuthHttpServerReplyHandler::create(&parent);
            QVERIFY(listener->isListening());
            QVERIFY(listener->holdsIpv6Loopback());
            QTcpServer other;
            // Listening on the same port must fail, because the listener already holds its [::1]
            // side.
            QVERIFY(!other.listen(QHostAddress::LocalHostIPv6, listener->port()));
            QTcpSocket browser;
            browser.connectToHost(QHostAddress::LocalHostIPv6, listener->port());
            QVERIFY(browser.waitForConnected(2000));
        }
        QList<QTcpServer *> taken;
        // Takes only the [::1] side of 3000 to 3008. Their IPv4 side is left alone, so a listener
        // that looked at IPv4 only could settle on one of them instead of 3009.
        for (quint16 port = 3000; port < 3009; ++port) {
            taken.append(new QTcpServer(this));
            QVERIFY(taken.last()->listen(QHostAddress::LocalHostIPv6, port));
        }
        {
            QObject parent;
            auto *listener = VesmorQOAuthHttpServerReplyHandler::create(&parent);
            QVERIFY(listener->isListening());
            QCOMPARE(listener->port(), quint16(3009));
            QVERIFY(listener->holdsIpv6Loopback());
            QCOMPARE(listener->callback(), QStringLiteral("http://localhost:3009/app/user/"));
        }
        // The servers are children of the test object, which outlives this case, so they are
        // deleted here to free the ports for later cases.
        qDeleteAll(taken);
    }

    void listenerTakesTheNextFreePortAndFailsWhenAllAreTaken()
    {
        QList<QTcpServer *> taken;
        // Leaves 3009 as the one free port of the range, so the listener has to end up there
        // wherever it begins.
        for (quint16 port = 3000; port < 3009; ++port) {
            taken.append(new QTcpServer(this));
            QVERIFY(taken.last()->listen(QHostAddress::LocalHost, port));
        }
        {
            QObject parent;
            auto *listener = VesmorQOAuthHttpServerReplyHandler::create(&parent);
            QVERIFY(listener->isListening());
            QCOMPARE(listener->port(), quint16(3009));
        }
        // The listener in the block above has released 3009 by now, so it can be taken as well and
        // all ten ports are in use.
        taken.append(new QTcpServer(this));
        QVERIFY(taken.last()->listen(QHostAddress::LocalHost, 3009));
        QObject parent;
        OAuthFlow *flow = newFlow(&parent);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Failed to listen on port, aborting auth flow \\d+$")));
        QVERIFY(!flow->setupListener());
        qDeleteAll(taken);
    }

    void signInThroughTheBrowser_data()
    {
        QTest::addColumn<bool>("promptLogin");
        QTest::newRow("plain") << false;
        QTest::newRow("login form forced") << true;
    }

    void signInThroughTheBrowser()
    {
        QFETCH(bool, promptLogin);
        // The provider was started with "acme" alone. The second instance shows that the token's
        // claims follow the provider's current list, and the comparison below also checks their
        // order.
        QVERIFY(m_provider.setInstances({QStringLiteral("acme"), QStringLiteral("beta")}));
        // The request log also holds sign-ins of earlier cases, so the case compares against this
        // count: with 3 entries before, exactly 4 are expected after.
        const int before = m_provider.authorizationRequests().size();
        QObject parent;
        OAuthFlow *flow = newFlow(&parent);
        flow->setPromptLogin(promptLogin);
        QVERIFY(flow->setupListener());
        QSignalSpy granted(flow, &QAbstractOAuth::granted);
        QSignalSpy failed(flow, &OAuthFlow::failed);
        flow->start();
        // On a timeout the browser's log is printed as the failure message.
        QVERIFY2(granted.wait(20000), m_browser.text().constData());
        QCOMPARE(failed.count(), 0);

        const util::token::AccessTokenClaims claims(flow->token());
        QVERIFY(claims.hasToken());
        QCOMPARE(claims.instances(), (QStringList{QStringLiteral("acme"), QStringLiteral("beta")}));
        QVERIFY(claims.expiry() > QDateTime::currentDateTimeUtc());

        const QStringList requests = m_provider.authorizationRequests();
        QCOMPARE(requests.size(), before + 1);
        const QUrlQuery query(requests.last());
        QCOMPARE(query.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
        // Recomputes the challenge from the verifier the flow holds, which ties the request the
        // provider saw to the secret used for the token exchange.
        QCOMPARE(query.queryItemValue(QStringLiteral("code_challenge")).toLatin1(),
                 OAuthFlow::codeChallenge(flow->codeVerifier()));
        QCOMPARE(query.queryItemValue(QStringLiteral("client_id")), QStringLiteral("vesmor-app"));
        // queryItemValue can leave delimiters such as %2F encoded, so the value is decoded fully
        // before it is compared with the callback.
        QCOMPARE(QUrl::fromPercentEncoding(query.queryItemValue(QStringLiteral("redirect_uri")).toLatin1()),
                 flow->listener()->callback());
        // A missing parameter reads as an empty string, so the "plain" row expects no prompt
        // value.
        QCOMPARE(query.queryItemValue(QStringLiteral("prompt")), promptLogin ? QStringLiteral("login") : QString());
        const QByteArray state = query.queryItemValue(QStringLiteral("state")).toLatin1();
        QCOMPARE(state, flow->state().toLatin1());
        // The state must decode to 32 bytes, which is 43 base64url characters without padding.
        // With the abort option, a character outside that alphabet gives an empty result and so
        // size 0.
        QCOMPARE(QByteArray::fromBase64(state, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors)
                         .size(),
                 32);
        // The browser was answered with the page that leads back to the client.
        QTRY_VERIFY_WITH_TIMEOUT(m_browser.text().contains("callback-page"), 20000);
    }

    void refusalAtTheProviderFails()
    {
        qputenv("VX_BROWSER_ACTION", "abort");
        QObject parent;
        OAuthFlow *flow = newFlow(&parent);
        QVERIFY(flow->setupListener());
        QSignalSpy failed(flow, &OAuthFlow::failed);
        // The pattern matches any text, but the call covers a single warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        flow->start();
        QVERIFY2(failed.wait(20000), m_browser.text().constData());
        // The first argument of failed is the reason, which here carries the provider's own error
        // code.
        QVERIFY(failed.first().first().toString().contains(QStringLiteral("access_denied")));
        QCOMPARE(flow->status(), QAbstractOAuth::Status::NotAuthenticated);
    }

    void aPlainHttpAuthorizationUrlOpensNoBrowser()
    {
        QObject parent;
        OAuthFlow *flow = newFlow(&parent);
        // Replaces the provider's address set by newFlow; the flow must fail on it with its own
        // message.
        flow->setAuthorizationUrl(QUrl(QStringLiteral("http://127.0.0.1:1/auth")));
        QVERIFY(flow->setupListener());
        QSignalSpy failed(flow, &OAuthFlow::failed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("OAuth sign-in failed")));
        flow->start();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 30000);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("The sign-in service could not be reached."));
        // A browser still finishing the case before may write to the log on a
        // busy machine; none may open this address.
        QVERIFY2(!m_browser.text().contains("open http://127.0.0.1:1/"), m_browser.text().constData());
    }

    // A redirect that carries another state (a page guessing at the local
    // port) neither ends nor finishes this sign-in.
    void redirectsOfAnotherSignInAreIgnored_data()
    {
        QTest::addColumn<QString>("foreign");
        // Each row is the query put after the callback address. None carries the flow's real
        // state: two have a wrong one and the last has none.
        QTest::newRow("code with a forged state") << "code=abc&state=forged";
        QTest::newRow("error with a forged state") << "error=access_denied&state=forged";
        QTest::newRow("code without a state") << "code=abc";
    }

    void redirectsOfAnotherSignInAreIgnored()
    {
        QFETCH(QString, foreign);
        qputenv("VX_BROWSER_ACTION", "ignore");
        QObject parent;
        OAuthFlow *flow = newFlow(&parent);
        QVERIFY(flow->setupListener());
        QSignalSpy failed(flow, &OAuthFlow::failed);
        // This signal marks the point at which the flow is waiting for a redirect, so the
        // hand-made requests are sent only after it.
        QSignalSpy opened(flow, &QAbstractOAuth::authorizeWithBrowser);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        flow->start();
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 20000);
        get(QUrl(flow->listener()->callback() + QLatin1Char('?') + foreign));
        // The flow's own redirect, without a code, is the one that ends it.
        get(QUrl(flow->listener()->callback() + QStringLiteral("?state=") + flow->state()));
        // One failure with this reason shows that the foreign redirect was passed over. Had
        // "error=access_denied&state=forged" been accepted, the reason would have been the refusal
        // instead.
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 20000);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("The sign-in service sent no authorization code."));
        QVERIFY(flow->token().isEmpty());
    }

    void redirectsThatCannotFinishFail_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("reachableTokenEndpoint");
        // %1 stands for the flow's state, which is known only once the flow runs. The rows thus
        // pass the state check and fail at a later step: no code, a code refused by the provider,
        // or no answer from the token endpoint.
        QTest::newRow("no code") << "state=%1" << true;
        QTest::newRow("code the provider rejects") << "code=made-up&state=%1" << true;
        QTest::newRow("token endpoint unreachable") << "code=abc&state=%1" << false;
    }

    void redirectsThatCannotFinishFail()
    {
        QFETCH(QString, query);
        QFETCH(bool, reachableTokenEndpoint);
        qputenv("VX_BROWSER_ACTION", "ignore");
        QObject parent;
        OAuthFlow *flow = newFlow(&parent);
        if (!reachableTokenEndpoint) {
            // Borrows a free port from the system and gives it back when this block ends, so that
            // nothing is listening at the token address when the flow calls it.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
            flow->setAccessTokenUrl(QUrl(QStringLiteral("https://127.0.0.1:%1/token").arg(closed.serverPort())));
        }
        QVERIFY(flow->setupListener());
        QSignalSpy failed(flow, &OAuthFlow::failed);
        QSignalSpy opened(flow, &QAbstractOAuth::authorizeWithBrowser);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        flow->start();
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 20000);
        // The redirect as a browser would deliver it.
        const QUrl redirect(flow->listener()->callback() + QLatin1Char('?')
                            + (query.contains(QLatin1String("%1")) ? query.arg(flow->state()) : query));
        get(redirect);
        // The failure may have come while the redirect was answered.
        QVERIFY(failed.count() == 1 || failed.wait(10000));
        // Also rules out a second failure reported for the same redirect.
        QCOMPARE(failed.count(), 1);
        QVERIFY(flow->token().isEmpty());
    }
};

// QTEST_MAIN supplies main and the application object. As the Q_OBJECT class is defined in this
// .cpp file, its moc output has to be included after it.
QTEST_MAIN(TstOAuthFlow)
#include "tst_oauthflow.moc"
