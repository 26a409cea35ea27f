/*
 * Checks how the handler signs in with a token, by running it against a local HTTPS server and a
 * real settings database. Each case puts credentials into the environment, gives the server a
 * responder, creates an Outcomes object and calls authenticate(). The signals, the recorded
 * requests, the environment and the settings then show what happened. One server, fixture and
 * handler serve all cases, so init() puts their shared state back before each one. The helpers in
 * the unnamed namespace build the tokens and the protobuf answers.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include "api.pb.h"
#include "auth.pb.h"
#include "authfixture.h"
#include "eventwait.h"
#include "httpsserver.h"
#include "proto/json.h"
#include "service/auth/authv3handler.h"
#include "service/auth/proxyservice.h"
#include "service/connectionservice.h"
#include "service/platformservice.h"
#include "service/toastservice.h"
#include "testca.h"
#include "ui/auth/proxycontroller.h"
#include "ui/uiloader.h"
#include "util/platform.h"
#include "util/token/accesstokenclaims.h"
#include "util/token/apitokenclaims.h"

using data::transportstates::Failed;
using service::Authv3Handler;
using Outcome = vx::proto::auth::AuthResponseV3;

namespace {

// The connection service only as the receiver of resynchronize; its
// transport and event stream are not part of these tests.
class BareConnectionService : public service::ConnectionService
{
public:
    BareConnectionService() : ConnectionService(nullptr) {}
    // Calls the AbstractService version directly and so leaves out whatever ConnectionService does
    // on initialization.
    void initialize() override { service::AbstractService::initialize(); }
};

// Builds header, payload and signature in base64url without padding, joined by dots. The third
// part is a fixed text and not computed from the other two, so any payload can be used.
QString jwt(const QJsonObject &payload)
{
    const auto part = [](const QByteArray &bytes) {
        return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    return part(R"({"alg":"RS256","typ":"JWT"})") + QLatin1Char('.')
           + part(QJsonDocument(payload).toJson(QJsonDocument::Compact)) + QStringLiteral(".c2ln");
}

// A negative argument gives a moment in the past, which is how the expired tokens are made:
// inSeconds(-60) expired a minute ago.
qint64 inSeconds(int seconds)
{
    return QDateTime::currentSecsSinceEpoch() + seconds;
}

// Claims of an API token issued for exactly this client.
QJsonObject reusableClaims(const QString &wsUrl)
{
    vx::proto::api::AppInfo appInfo;
    // The claims come from the handler's own functions, so the token keeps matching the client
    // when its app info or feature set changes.
    Authv3Handler::fillAppInfo(appInfo);
    const QSet<QString> features = Authv3Handler::clientFeatures();
    // The features come from a QSet, which has no defined order, so the joined claim may list them
    // in a different order from run to run.
    return QJsonObject{{"exp", inSeconds(3600)},
                       {"instance", "acme"},
                       {"workstation", util::platform::hostName()},
                       {"client_version", service::PlatformService::getClientVersion()},
                       {"token_durability", "DURABILITY_EXTENDED"},
                       {"client_features", QStringList(features.cbegin(), features.cend()).join(QLatin1Char(','))},
                       {"app_info", QJsonDocument::fromJson(vx::proto::toJson(appInfo)).object()},
                       {"identity", "alice"},
                       {"appliance_id", "ap-1"},
                       {"ws_url", wsUrl}};
}

// Lacks the workstation, version, feature and app info claims of reusableClaims(). A held token of
// this kind is therefore sent as a credential and not reused, which is why the api token cases of
// successStoresTheToken() expect a POST.
QString issuedToken(const QString &identity, const QString &instance, const QString &appliance)
{
    return jwt(QJsonObject{{"exp", inSeconds(3600)},
                           {"identity", identity},
                           {"instance", instance},
                           {"appliance_id", appliance},
                           {"ws_url", "wss://acme.example/ws"}});
}

HttpsServer::Response authResponse(const Outcome &v3)
{
    // The v3 answer travels inside an outer AuthResponse message, which is what the client parses.
    vx::proto::auth::AuthResponse response;
    *response.mutable_v3() = v3;
    const std::string body = response.SerializeAsString();
    // The size is passed along because serialized protobuf may contain zero bytes, at which a
    // plain C string would end.
    return {200, {{"Content-Type", "application/x-protobuf"}}, QByteArray(body.data(), qsizetype(body.size()))};
}

// Without features the list in the answer stays empty, which
// emptyFeatureListEmptiesTheServerFlags() relies on.
HttpsServer::Response success(const QString &token, const QStringList &features = {})
{
    Outcome v3;
    v3.set_outcome(Outcome::OUTCOME_SUCCESS);
    v3.set_api_token(token.toStdString());
    for (const QString &feature : features)
        v3.add_features(feature.toStdString());
    return authResponse(v3);
}

// Builds an answer without a token. The retry_later value is given only in the rows for
// OUTCOME_RETRY_LATER; the others leave it at 0.
HttpsServer::Response outcome(Outcome::Outcome value, int retryLater = 0)
{
    Outcome v3;
    v3.set_outcome(value);
    v3.set_retry_later(retryLater);
    return authResponse(v3);
}

// Which credential the client holds when an attempt of successStoresTheToken() begins.
enum class Credentials {
    ApiToken,
    AccessToken,
    Basic
};

} // namespace

// QTest::addColumn and QFETCH pass values through QVariant, so these types need to be known to the
// meta-type system. The macro has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(HttpsServer::Response)
Q_DECLARE_METATYPE(Failed::Outcome)
Q_DECLARE_METATYPE(Credentials)

// The token authentication against an HTTPS "/v3/auth" of a local server with
// a test CA: reuse of a held token, the request, the outcome of each answer
// and what a success writes.
class TstAuthv3Handler : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    TestCa m_ca;
    // Its certificate is not added to the system store, so a server that presents it is refused by
    // the client.
    TestCa m_otherCa;
    // The server, the fixture and the handler are created in initTestCase() and deleted in
    // cleanupTestCase(). m_connection is handed to the registry through the fixture and not
    // deleted by this class.
    HttpsServer *m_server = nullptr;
    AuthFixture *m_fixture = nullptr;
    Authv3Handler *m_handler = nullptr;
    service::ConnectionService *m_connection = nullptr;
    QStringList m_toastTags;
    QStringList m_toastTexts;
    QStringList m_removedTags;

    data::Environment *env() const { return m_fixture->environment(); }
    service::SettingsStore &settings() const { return m_fixture->settings(); }

    // Records the three ways an attempt can end. A spy sees only signals emitted after its
    // construction, so the object has to be made before authenticate() is called, and a new one
    // for each attempt starts at zero.
    struct Outcomes
    {
        QSignalSpy finished;
        QSignalSpy failed;
        QSignalSpy resynchronize;
        Outcomes(Authv3Handler *handler, service::ConnectionService *connection)
            : finished(handler, &Authv3Handler::finished), failed(handler, &Authv3Handler::failed),
              resynchronize(connection, &service::ConnectionService::resynchronize)
        {}
        int total() const { return int(finished.count() + failed.count() + resynchronize.count()); }
        // Without a recorded failure this returns a default Failed, so the count of failed has to
        // be checked where the difference matters.
        Failed failure() const { return failed.isEmpty() ? Failed{} : failed.first().first().value<Failed>(); }
    };

    // Runs one authentication to its end; exactly one outcome must follow.
    void authenticate(Outcomes &outcomes)
    {
        m_handler->authenticate();
        // The loop runs throughout: the TLS handshake and the request take
        // several turns, which QTRY_* would space out with its sleeps.
        QVERIFY(vxtest::runUntil([&outcomes] { return outcomes.total() > 0; }, 20000));
        // Gives a second, late signal the time to arrive, so that the comparison below would
        // notice it.
        QTest::qWait(50);
        QCOMPARE(outcomes.total(), 1);
    }

    void setLoginDetails()
    {
        // The name and password hold non-ASCII letters and the password a colon. This shows that
        // the Basic header is encoded as UTF-8 and that a colon in the password is passed on
        // unchanged.
        env()->setLoginDetailsUsername(QStringLiteral("al\u00efce"));
        env()->setLoginDetailsPassword(QStringLiteral("s3cr\u00e9t:x"));
    }

    // Points at the test server, so the probe made for a reusable token arrives there as a GET of
    // "/ws".
    QString wsUrl() const { return QStringLiteral("wss://%1/ws").arg(m_server->hostAndPort()); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_ca.create());
        QVERIFY(m_otherCa.create());
        QString trustError;
        // Has to succeed before the first connection; without the trusted CA each handshake would
        // end as in untrustedCertificateRaisesTheSslToast().
        QVERIFY2(m_ca.trustInSystemStore(&trustError), qPrintable(trustError));
        m_server = new HttpsServer(m_ca.serverConfiguration());
        QVERIFY(m_server->listen(QHostAddress::LocalHost));

        m_fixture = new AuthFixture(m_dir.path());
        // All services have to be added before start(), which configures and initializes what the
        // registry holds and then waits for the database.
        m_fixture->add(new ui::UILoader(), 20);
        auto *toasts = m_fixture->add(new service::ToastService(), 22);
        m_fixture->add(new service::ProxyService(), 60);
        m_fixture->add(new ui::ProxyController(), 70);
        // The cast makes add() work with ConnectionService as its type, so the registry receives
        // the object under the base class and not as BareConnectionService.
        m_connection = m_fixture->add(static_cast<service::ConnectionService *>(new BareConnectionService()), 90);
        m_fixture->start();
        // The toasts are only collected here; init() empties the lists, so each case sees its own.
        connect(toasts, &service::ToastService::critical, this,
                [this](const QLoggingCategory &, const QString &message, const QString &tag) {
                    m_toastTexts.append(message);
                    m_toastTags.append(tag);
                });
        connect(toasts, &service::ToastService::removeByTag, this,
                [this](const QString &tag) { m_removedTags.append(tag); });

        // Created after start(), when the services are initialized and the settings database is
        // ready.
        m_handler = new Authv3Handler(m_fixture->registry);
        m_handler->setup();
    }

    void cleanupTestCase()
    {
        // The handler goes first, because it was given the registry that the fixture's destructor
        // stops and deletes.
        delete m_handler;
        delete m_fixture;
        delete m_server;
    }

    void init()
    {
        // A reply of the previous case is deleted at the next turn of the
        // event loop; only then is the handler free again.
        QTest::qWait(20);
        // Undoes the foreign certificate that untrustedCertificateRaisesTheSslToast() installs.
        m_server->setConfiguration(m_ca.serverConfiguration());
        m_server->requests.clear();
        // The answer for cases that set no responder of their own. A 404 does not count as an
        // answer from the service, so the handler tries once more and then gives up. Replacing the
        // responder also drops the one of the previous case, which may refer to that case's local
        // variables.
        m_server->responder = [](const HttpsServer::Request &) { return HttpsServer::Response{404, {}, {}}; };
        m_toastTags.clear();
        m_toastTexts.clear();
        m_removedTags.clear();
        QVERIFY(settings().remove(QStringLiteral("connection~")));
        QVERIFY(settings().remove(QStringLiteral("loginDetails~")));
        env()->setApiToken({});
        env()->setAccessToken({});
        env()->setLoginDetailsUsername(QString());
        env()->setLoginDetailsPassword(QString());
        // The reusable token and most of the other tokens name this instance; a token for a
        // different one is not reused.
        env()->setLoginDetailsInstanceName(QStringLiteral("acme"));
        env()->setLoginDetailsServer(m_server->hostAndPort());
        env()->setProxyDetailsServer(QString());
        // A value no answer contains. It shows whether a success replaces the flags or merely adds
        // to them.
        env()->setServerFeatureFlags({QStringLiteral("old-flag")});
    }

    void reusableTokenSendsNoPost_data()
    {
        QTest::addColumn<QString>("proxyServer");
        // The status the server gives to the probe; 0 in the rows where no probe is expected.
        QTest::addColumn<int>("probeStatus");
        QTest::addColumn<bool>("probeHostHeader");
        QTest::addColumn<bool>("useProxyAfter");
        QTest::addColumn<int>("gets");
        QTest::newRow("no proxy") << QString() << 0 << false << false << 0;
        QTest::newRow("proxy \"0\" counts as none") << QStringLiteral("0") << 0 << false << false << 0;
        // With a proxy configured, the handler first probes the server. A 400 that carries the
        // X-VX-Host header proves the right server was reached, so useProxy stays false. The same
        // 400 without the header, or a 502, turns it to true.
        QTest::newRow("proxy, the expected answer") << QStringLiteral("proxy.example") << 400 << true << false << 1;
        QTest::newRow("proxy, 400 from someone else") << QStringLiteral("proxy.example") << 400 << false << true << 1;
        QTest::newRow("proxy, no server there") << QStringLiteral("proxy.example") << 502 << false << true << 1;
    }

    void reusableTokenSendsNoPost()
    {
        QFETCH(QString, proxyServer);
        QFETCH(int, probeStatus);
        QFETCH(bool, probeHostHeader);
        QFETCH(bool, useProxyAfter);
        QFETCH(int, gets);
        env()->setProxyDetailsServer(proxyServer);
        env()->setApiToken(util::token::ApiTokenClaims(jwt(reusableClaims(wsUrl()))));
        // Starts at false, so that a true afterwards can only come from the probe.
        QVERIFY(settings().setBool(QStringLiteral("connection~useProxy"), false));
        // The lambda refers to local variables of this case, which is possible because
        // authenticate() returns only after the attempt has ended.
        m_server->responder = [&](const HttpsServer::Request &) {
            HttpsServer::Response response{probeStatus, {}, {}};
            if (probeHostHeader)
                response.headers.append(qMakePair(QByteArray("X-VX-Host"), QByteArray("edge-1")));
            return response;
        };

        Outcomes outcomes(m_handler, m_connection);
        authenticate(outcomes);
        // A failed check inside authenticate() leaves only that helper, so each caller has to stop
        // by itself before it looks at the results.
        if (QTest::currentTestFailed())
            return;
        // A reused token ends in finished like a new sign-in, but without a POST.
        QCOMPARE(outcomes.finished.count(), 1);
        QCOMPARE(m_server->count("POST"), 0);
        QCOMPARE(m_server->count("GET"), gets);
        if (gets)
            QCOMPARE(m_server->requests.first().path, QByteArray("/ws"));
        QCOMPARE(settings().value(QStringLiteral("connection~useProxy"), false).toBool(), useProxyAfter);
        QCOMPARE(env()->currentServerAddress(), m_server->hostAndPort());
    }

    void tokenForAnotherClientIsNotReused_data()
    {
        // Each row changes a single claim of an otherwise reusable token, so a row that fails
        // names the claim that is not compared.
        QTest::addColumn<QString>("claim");
        QTest::addColumn<QJsonValue>("value");
        // One feature only, while the client announces four.
        QTest::newRow("feature set") << "client_features" << QJsonValue("KX-13005_file_asset_thumbnail");
        QTest::newRow("version") << "client_version" << QJsonValue("0.0.1");
        QTest::newRow("host") << "workstation" << QJsonValue("another-desk");
        QTest::newRow("durability") << "token_durability" << QJsonValue("DURABILITY_DEFAULT");
        QTest::newRow("app info") << "app_info"
                                  << QJsonValue(QJsonObject{{"linuxAppInfo", QJsonObject{{"os", "linux"}}}});
        QTest::newRow("instance") << "instance" << QJsonValue("other");
    }

    void tokenForAnotherClientIsNotReused()
    {
        QFETCH(QString, claim);
        QFETCH(QJsonValue, value);
        QJsonObject claims = reusableClaims(wsUrl());
        // The key is already present, so insert() replaces its value and leaves the other claims
        // alone.
        claims.insert(claim, value);
        env()->setApiToken(util::token::ApiTokenClaims(jwt(claims)));
        Outcomes outcomes(m_handler, m_connection);
        // Has to be registered before the attempt. The case also fails if the warning does not
        // appear.
        QTest::ignoreMessage(QtWarningMsg, "could not connect with or without proxy, giving up");
        authenticate(outcomes);
        if (QTest::currentTestFailed())
            return;
        // The default 404 is no answer, so the request goes out twice, once for each proxy choice.
        // With a reused token there would be no POST at all.
        QCOMPARE(m_server->count("POST"), 2);
    }

    void requestCarriesTheCredentialsInOrder_data()
    {
        QTest::addColumn<QString>("apiToken");
        QTest::addColumn<QString>("accessToken");
        QTest::addColumn<bool>("loginDetails");
        QTest::addColumn<QString>("expected"); // "api", "access" or "basic"

        // An API token names one instance in "instance", an access token a list in "instances".
        const QString unexpiredApi = jwt({{"exp", inSeconds(600)}, {"instance", "acme"}});
        const QString expiredApi = jwt({{"exp", inSeconds(-600)}, {"instance", "acme"}});
        const QString access = jwt({{"exp", inSeconds(600)}, {"instances", QJsonArray{"acme"}}});
        const QString expiredAccess = jwt({{"exp", inSeconds(-600)}, {"instances", QJsonArray{"acme"}}});
        QTest::newRow("unexpired api token before access token") << unexpiredApi << access << true << "api";
        QTest::newRow("expired api token: access token") << expiredApi << access << true << "access";
        // Expiry counts for the API token only: an expired one is passed over, while an expired
        // access token still goes ahead of the login details.
        QTest::newRow("expired access token still sent") << expiredApi << expiredAccess << true << "access";
        QTest::newRow("login details only") << QString() << QString() << true << "basic";
        QTest::newRow("expired api token: login details") << expiredApi << QString() << true << "basic";
    }

    void requestCarriesTheCredentialsInOrder()
    {
        QFETCH(QString, apiToken);
        QFETCH(QString, accessToken);
        QFETCH(bool, loginDetails);
        QFETCH(QString, expected);
        env()->setApiToken(util::token::ApiTokenClaims(apiToken));
        env()->setAccessToken(util::token::AccessTokenClaims(accessToken));
        if (loginDetails)
            setLoginDetails();
        // A bad request ends the attempt without a second try, so the single recorded request is
        // the one examined below.
        m_server->responder = [](const HttpsServer::Request &) { return outcome(Outcome::OUTCOME_BAD_REQUEST); };

        Outcomes outcomes(m_handler, m_connection);
        // The authenticate() helper is not used here, because it returns only when the attempt is
        // over, and the second call has to come while the request is still running.
        m_handler->authenticate();
        // A second call while the request runs sends nothing.
        QTest::ignoreMessage(QtInfoMsg, "Login request is already running, doing nothing");
        m_handler->authenticate();
        QVERIFY(vxtest::runUntil([&outcomes] { return outcomes.total() > 0; }, 20000));
        QCOMPARE(outcomes.total(), 1);
        QCOMPARE(m_server->count("POST"), 1);

        const HttpsServer::Request &request = m_server->requests.first();
        QCOMPARE(request.path, QByteArray("/v3/auth"));
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-protobuf"));
        QCOMPARE(request.headers.value("accept"), QByteArray("application/x-protobuf"));
        // Id128 is the form without braces and hyphens: 32 hexadecimal digits. The same text is
        // expected in the User-Agent header and in the request body.
        const QString installation = service::SettingsStore::installationId().toString(QUuid::Id128);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(installation).hasMatch());
        QCOMPARE(request.headers.value("user-agent"),
                 QStringLiteral("vesmor_Client / %1 (%2) %3")
                         .arg(service::PlatformService::getClientVersion(), qApp->property("CLIENTINFO_OS").toString(),
                              installation)
                         .toLocal8Bit());
        const QByteArray authorization = request.headers.value("authorization");
        // Bearer tokens are sent as they are, whereas Basic joins name and password with a colon
        // and encodes the UTF-8 bytes in base64.
        if (expected == QLatin1String("api"))
            QCOMPARE(authorization, "Bearer " + apiToken.toLatin1());
        else if (expected == QLatin1String("access"))
            QCOMPARE(authorization, "Bearer " + accessToken.toLatin1());
        else
            QCOMPARE(authorization, "Basic " + QStringLiteral("al\u00efce:s3cr\u00e9t:x").toUtf8().toBase64());

        vx::proto::auth::AuthRequest body;
        QVERIFY(body.ParseFromArray(request.body.constData(), int(request.body.size())));
        // Checked on its own, because reading an unset message would quietly give default values.
        QVERIFY(body.has_v3());
        const auto &v3 = body.v3();
        QCOMPARE(QString::fromStdString(v3.instance_name()), QStringLiteral("acme"));
        QCOMPARE(QString::fromStdString(v3.version()), service::PlatformService::getClientVersion());
        QCOMPARE(QString::fromStdString(v3.last_known_client_identifier()), installation);
        QCOMPARE(QString::fromStdString(v3.workstation()), util::platform::hostName());
        QCOMPARE(v3.token_durability(), vx::proto::auth::DURABILITY_EXTENDED);
        QCOMPARE(QString::fromStdString(v3.app_info().linux_app_info().os()), QStringLiteral("linux"));
        QSet<QString> features;
        for (const std::string &feature : v3.client_features())
            features.insert(QString::fromStdString(feature));
        // The set comparison below would hide a feature sent twice; the count of the repeated
        // field does not.
        QCOMPARE(v3.client_features_size(), 4);
        QCOMPARE(features, Authv3Handler::clientFeatures());
        // The toast of an earlier certificate failure goes with a new attempt.
        QVERIFY(m_removedTags.contains(QStringLiteral("sslError")));
    }

    void withoutUsableCredentialsNothingIsSent_data()
    {
        QTest::addColumn<QString>("apiToken");
        QTest::addColumn<int>("expected");
        QTest::newRow("nothing held") << QString() << int(Failed::NoCredentials);
        // A credential that exists but has expired is reported differently from none at all.
        QTest::newRow("only an expired api token")
                << jwt({{"exp", inSeconds(-60)}, {"instance", "acme"}}) << int(Failed::CredentialsInvalid);
    }

    void withoutUsableCredentialsNothingIsSent()
    {
        QFETCH(QString, apiToken);
        QFETCH(int, expected);
        env()->setApiToken(util::token::ApiTokenClaims(apiToken));
        Outcomes outcomes(m_handler, m_connection);
        // The warning is expected for the expired token only; with nothing held the case does not
        // expect it.
        if (expected == Failed::CredentialsInvalid)
            QTest::ignoreMessage(QtWarningMsg, "Could not find valid credentials, giving up");
        authenticate(outcomes);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(outcomes.failure(), (Failed{Failed::Outcome(expected), 0}));
        // Counts requests of every method, so a probe by GET would show up too.
        QCOMPARE(m_server->requests.size(), 0);
    }

    void answersMapToOutcomes_data()
    {
        QTest::addColumn<HttpsServer::Response>("response");
        QTest::addColumn<bool>("basic");
        QTest::addColumn<Failed::Outcome>("expected");
        QTest::addColumn<int>("retryAfter"); // -1: drawn from 20 to 50
        // The number of POSTs tells a final answer from a missing one: 1 when the handler accepts
        // the result, 2 when it tries the other proxy choice as well.
        QTest::addColumn<int>("posts");

        using R = HttpsServer::Response;
        QTest::newRow("400") << R{400, {}, {}} << false << Failed::UnspecifiedFailure << 0 << 1;
        QTest::newRow("503 without Retry-After") << R{503, {}, {}} << false << Failed::RateLimit << -1 << 1;
        // A numeric Retry-After is passed on unchanged, here 120.
        QTest::newRow("429 with Retry-After 120")
                << R{429, {{"Retry-After", "120"}}, {}} << false << Failed::RateLimit << 120 << 1;
        // A header that is present but is no number gives 0; the random delay is for a missing
        // header only.
        QTest::newRow("503 with an HTTP date") << R{503, {{"Retry-After", "Wed, 21 Oct 2026 07:28:00 GMT"}}, {}}
                                               << false << Failed::RateLimit << 0 << 1;
        // A negative delay is raised to 0, as it is for retry_later below.
        QTest::newRow("503 with -5") << R{503, {{"Retry-After", "-5"}}, {}} << false << Failed::RateLimit << 0 << 1;
        QTest::newRow("404 is no answer") << R{404, {}, {}} << false << Failed::UnspecifiedFailure << 0 << 2;
        // The credentials are not carried on: a redirect ends the attempt.
        QTest::newRow("307 is not followed")
                << R{307, {{"Location", "/elsewhere"}}, {}} << false << Failed::UnspecifiedFailure << 0 << 1;
        QTest::newRow("302 with login details is not followed")
                << R{302, {{"Location", "https://127.0.0.1:1/v3/auth"}}, {}} << true << Failed::UnspecifiedFailure << 0
                << 1;
        // Qt's HTTP layer itself sends a request once more when the
        // connection closes before any answer: two attempts, four POSTs.
        QTest::newRow("connection closed") << R{200, {}, {}, true} << false << Failed::UnspecifiedFailure << 0 << 4;
        R withParameter = success(issuedToken("alice", "acme", "ap-1"));
        // The body is a valid success, but the content type has to match exactly. With a parameter
        // it counts as no answer, so a second POST follows.
        withParameter.headers = {{"Content-Type", "application/x-protobuf; charset=binary"}};
        QTest::newRow("content type with a parameter")
                << withParameter << false << Failed::UnspecifiedFailure << 0 << 2;
        QTest::newRow("body that does not parse")
                << R{200, {{"Content-Type", "application/x-protobuf"}}, "\xff\xff\xff"} << false
                << Failed::UnspecifiedFailure << 0 << 2;
        // The same answer has two meanings: a refused bearer token gives CredentialsInvalid,
        // refused login details give NoCredentials.
        QTest::newRow("not authenticated, bearer")
                << outcome(Outcome::OUTCOME_NOT_AUTHENTICATED) << false << Failed::CredentialsInvalid << 0 << 1;
        QTest::newRow("not authenticated, basic")
                << outcome(Outcome::OUTCOME_NOT_AUTHENTICATED) << true << Failed::NoCredentials << 0 << 1;
        // The delay comes from the message here and not from an HTTP header: 30 stays 30, and -1
        // in the next row becomes 0.
        QTest::newRow("retry later 30") << outcome(Outcome::OUTCOME_RETRY_LATER, 30) << false << Failed::RateLimit << 30
                                        << 1;
        QTest::newRow("retry later -1") << outcome(Outcome::OUTCOME_RETRY_LATER, -1) << false << Failed::RateLimit << 0
                                        << 1;
        QTest::newRow("bad request") << outcome(Outcome::OUTCOME_BAD_REQUEST) << false << Failed::UnspecifiedFailure
                                     << 0 << 1;
        QTest::newRow("client too old") << outcome(Outcome::OUTCOME_CLIENT_TOO_OLD) << false
                                        << Failed::UnsupportedVersion << 0 << 1;
        QTest::newRow("no such instance")
                << outcome(Outcome::OUTCOME_NO_SUCH_INSTANCE) << false << Failed::NoSuchInstance << 0 << 1;
        QTest::newRow("unknown outcome") << outcome(Outcome::OUTCOME_UNKNOWN) << false << Failed::UnspecifiedFailure
                                         << 0 << 1;
        // Only a field this client does not know.
        QTest::newRow("response without v3")
                << R{200, {{"Content-Type", "application/x-protobuf"}}, QByteArray("\x78\x01")} << false
                << Failed::CredentialsInvalid << 0 << 1;
    }

    void answersMapToOutcomes()
    {
        QFETCH(HttpsServer::Response, response);
        QFETCH(bool, basic);
        QFETCH(Failed::Outcome, expected);
        QFETCH(int, retryAfter);
        QFETCH(int, posts);
        // The login details give a Basic request; otherwise an access token without an expiry
        // claim gives a Bearer one.
        if (basic)
            setLoginDetails();
        else
            env()->setAccessToken(util::token::AccessTokenClaims(jwt({{"instances", QJsonArray{"acme"}}})));
        // A marker value: if a failed attempt wrote the account, it would no longer read "before"
        // at the end.
        QVERIFY(settings().setString(QStringLiteral("connection~identity"), QStringLiteral("before")));
        m_server->responder = [&](const HttpsServer::Request &) { return response; };

        Outcomes outcomes(m_handler, m_connection);
        authenticate(outcomes);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(outcomes.failed.count(), 1);
        const Failed failure = outcomes.failure();
        QCOMPARE(failure.outcome, expected);
        // A negative expectation stands for the drawn delay, which cannot be compared with one
        // number, so its range is checked, both ends included.
        if (retryAfter < 0)
            QVERIFY2(failure.retryAfter >= 20 && failure.retryAfter <= 50,
                     qPrintable(QString::number(failure.retryAfter)));
        else
            QCOMPARE(failure.retryAfter, retryAfter);
        QCOMPARE(m_server->count("POST"), posts);
        // A failure changes neither the token nor the settings.
        QVERIFY(env()->apiToken().isEmpty());
        QCOMPARE(settings().value(QStringLiteral("connection~identity")).toString(), QStringLiteral("before"));
        QCOMPARE(settings().value(QStringLiteral("connection~useProxy"), false).toBool(), false);
    }

    void retryAfterIsDrawnFromTheWholeRange()
    {
        // Twenty draws from 31 values: a fixed value would show up here.
        env()->setAccessToken(util::token::AccessTokenClaims(jwt({{"instances", QJsonArray{"acme"}}})));
        m_server->responder = [](const HttpsServer::Request &) { return HttpsServer::Response{503, {}, {}}; };
        QSet<int> seen;
        for (int i = 0; i < 20; ++i) {
            // Lets the event loop delete the reply of the previous turn, as init() does between
            // cases; until then the handler is not free for a new attempt.
            QTest::qWait(5);
            // New spies in each turn, since authenticate() expects exactly one signal in total.
            Outcomes outcomes(m_handler, m_connection);
            authenticate(outcomes);
            if (QTest::currentTestFailed())
                return;
            seen.insert(outcomes.failure().retryAfter);
        }
        // With even draws, twenty equal values would have a chance of 1 in 31 to the power of 19,
        // so this does not fail by accident.
        QVERIFY(seen.size() > 1);
        for (int value : seen)
            QVERIFY(value >= 20 && value <= 50);
    }

    void successStoresTheToken_data()
    {
        QTest::addColumn<Credentials>("credentials");
        QTest::addColumn<QStringList>("storedAccount"); // instance, appliance, identity
        QTest::addColumn<QString>("issuedIdentity");
        QTest::addColumn<QString>("issuedInstance");
        QTest::addColumn<bool>("firstAttemptFails");
        QTest::addColumn<bool>("resynchronize");

        const QStringList same{"acme", "ap-1", "alice"};
        // The return type is written out because a plain lambda would deduce a value, and the row
        // has to be the reference that newRow() returns, so that the data lands in the table.
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        // With no account stored there is nothing to compare, so the new instance name "acme-east"
        // causes no resynchronization.
        row("first sign-in") << Credentials::AccessToken << QStringList() << "alice"
                             << "acme-east" << false << false;
        row("same account") << Credentials::AccessToken << same << "alice"
                            << "acme" << false << false;
        row("same account, api token") << Credentials::ApiToken << same << "alice"
                                       << "acme" << false << false;
        // A difference in either the identity or the instance is enough to make it another
        // account, as this row and the next show.
        row("another identity") << Credentials::AccessToken << same << "bob"
                                << "acme" << false << true;
        row("another instance") << Credentials::ApiToken << same << "alice"
                                << "acme-east" << false << true;
        // The identity differs, but the stored appliance is empty. An incomplete record is not
        // compared, so the attempt ends in finished.
        row("another account, one stored value empty")
                << Credentials::AccessToken << QStringList{"acme", "", "alice"} << "bob"
                << "acme" << false << false;
        // Identity and instance both differ here, which would resynchronize with a token.
        row("basic credentials never resynchronize") << Credentials::Basic << same << "bob"
                                                     << "acme-east" << false << false;
        // The first POST gets a 502 and the second succeeds, so the sign-in works and the other
        // proxy choice is kept.
        row("found by the retry") << Credentials::AccessToken << same << "alice"
                                  << "acme" << true << false;
    }

    void successStoresTheToken()
    {
        QFETCH(Credentials, credentials);
        QFETCH(QStringList, storedAccount);
        QFETCH(QString, issuedIdentity);
        QFETCH(QString, issuedInstance);
        QFETCH(bool, firstAttemptFails);
        QFETCH(bool, resynchronize);

        switch (credentials) {
        case Credentials::ApiToken:
            // The held token names another appliance than the settings do. The row with the same
            // account still expects no resynchronization, so the comparison is made with the
            // stored values and not with this token.
            env()->setApiToken(util::token::ApiTokenClaims(issuedToken("alice", "acme", "old-appliance-token")));
            break;
        case Credentials::AccessToken:
            env()->setAccessToken(util::token::AccessTokenClaims(jwt({{"instances", QJsonArray{"acme"}}})));
            break;
        case Credentials::Basic:
            setLoginDetails();
            // Puts legacy login details into the settings, so that their removal can be checked at
            // the end.
            QVERIFY(settings().setString(QStringLiteral("loginDetails~username"), QStringLiteral("al\u00efce@acme")));
            QVERIFY(settings().setString(QStringLiteral("loginDetails~deviceId"), QStringLiteral("dev-1")));
            break;
        }
        if (!storedAccount.isEmpty()) {
            // The list holds instance, appliance and identity, in this order.
            QVERIFY(settings().setString(QStringLiteral("connection~instanceName"), storedAccount[0]));
            QVERIFY(settings().setString(QStringLiteral("connection~applianceId"), storedAccount[1]));
            QVERIFY(settings().setString(QStringLiteral("connection~identity"), storedAccount[2]));
        }
        // Begins with the direct connection, so a stored "1" shows that the retry through the
        // other choice was the one that succeeded.
        QVERIFY(settings().setBool(QStringLiteral("connection~useProxy"), false));
        env()->setLoginDetailsInstanceName(QStringLiteral("acme"));
        const QString token = issuedToken(issuedIdentity, issuedInstance, QStringLiteral("ap-1"));
        int attempt = 0;
        m_server->responder = [&](const HttpsServer::Request &) {
            // The counter moves only in the row whose first attempt fails; in the others the
            // condition stops before it.
            if (firstAttemptFails && attempt++ == 0)
                return HttpsServer::Response{502, {}, {}};
            // The order of the features does not matter, since they are compared as a set.
            return success(token, {QStringLiteral("f2"), QStringLiteral("f1")});
        };

        Outcomes outcomes(m_handler, m_connection);
        authenticate(outcomes);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(outcomes.failed.count(), 0);
        // The two signals exclude each other: a change of account emits resynchronize in place of
        // finished.
        QCOMPARE(outcomes.resynchronize.count(), resynchronize ? 1 : 0);
        QCOMPARE(outcomes.finished.count(), resynchronize ? 0 : 1);
        QCOMPARE(m_server->count("POST"), firstAttemptFails ? 2 : 1);

        // From here on the checks hold for both endings, so token and settings are also written
        // when the account has changed.
        QCOMPARE(env()->apiToken().token(), token);
        // The issued token decides the instance: after a login for "acme" that returns
        // "acme-east", the latter is kept.
        QCOMPARE(env()->loginDetailsInstanceName(), issuedInstance);
        QCOMPARE(env()->serverFeatureFlags(), (QSet<QString>{QStringLiteral("f1"), QStringLiteral("f2")}));
        QCOMPARE(settings().value(QStringLiteral("connection~identity")).toString(), issuedIdentity);
        QCOMPARE(settings().value(QStringLiteral("connection~instanceName")).toString(), issuedInstance);
        QCOMPARE(settings().value(QStringLiteral("connection~applianceId")).toString(), QStringLiteral("ap-1"));
        QCOMPARE(settings().value(QStringLiteral("connection~server")).toString(), m_server->hostAndPort());
        // Reads the table directly, which shows that the value reached the database and that a
        // boolean is stored as "1" or "0".
        QCOMPARE(AuthFixture::tableValue(QStringLiteral("connection~useProxy")).toString(),
                 firstAttemptFails ? QStringLiteral("1") : QStringLiteral("0"));
        if (credentials == Credentials::Basic) {
            // The legacy login details have served their purpose.
            QVERIFY(!AuthFixture::tableValue(QStringLiteral("loginDetails~username")).isValid());
            // An invalid variant means that the row is gone, not merely that its value is empty.
            QVERIFY(!AuthFixture::tableValue(QStringLiteral("loginDetails~deviceId")).isValid());
        }
    }

    void emptyFeatureListEmptiesTheServerFlags()
    {
        env()->setAccessToken(util::token::AccessTokenClaims(jwt({{"instances", QJsonArray{"acme"}}})));
        m_server->responder = [](const HttpsServer::Request &) {
            return success(issuedToken("alice", "acme", "ap-1"));
        };
        Outcomes outcomes(m_handler, m_connection);
        authenticate(outcomes);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(outcomes.finished.count(), 1);
        // The flags held "old-flag" from init(), so an empty set proves that an answer without
        // features clears them.
        QVERIFY(env()->serverFeatureFlags().isEmpty());
    }

    void untrustedCertificateRaisesTheSslToast()
    {
        // A certificate of a CA this process does not trust.
        m_server->setConfiguration(m_otherCa.serverConfiguration());
        env()->setAccessToken(util::token::AccessTokenClaims(jwt({{"instances", QJsonArray{"acme"}}})));
        Outcomes outcomes(m_handler, m_connection);
        authenticate(outcomes);
        if (QTest::currentTestFailed())
            return;
        // Both proxy choices were tried, neither got through.
        QCOMPARE(outcomes.failure(), (Failed{Failed::UnspecifiedFailure, 0}));
        // The handshake fails before any HTTP is sent, so the server records nothing even though
        // two connections were tried.
        QCOMPARE(m_server->requests.size(), 0);
        QVERIFY(!m_toastTags.isEmpty());
        QCOMPARE(m_toastTags.first(), QStringLiteral("sslError"));
        // The text names the cloud domain, although the refused connection went to the local
        // server.
        QCOMPARE(m_toastTexts.first(),
                 QStringLiteral("Could not establish secure connection to ") + Authv3Handler::cloudDomain());
        // Each attempt first removes the toast of the one before.
        QCOMPARE(m_removedTags.count(QStringLiteral("sslError")), 2);
        QVERIFY(env()->apiToken().isEmpty());
    }
};

QTEST_MAIN(TstAuthv3Handler)
#include "tst_authv3handler.moc"
