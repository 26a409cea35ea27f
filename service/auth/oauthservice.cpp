#include "service/auth/oauthservice.h"

#include <QCommandLineOption>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkReply>

#include "data/account.h"
#include "data/environment.h"
#include "service/auth/oauthflow.h"
#include "service/auth/proxyservice.h"
#include "service/auth/secretstore.h"
#include "service/auth/storedlogindetails.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/toastservice.h"
#include "util/token/accesstokenclaims.h"
#include "util/token/jwt.h"

Q_LOGGING_CATEGORY(lcOAuthService, "service.OAuthService")

namespace service {

namespace {

constexpr int kDiscoveryTimeout = 10000;

struct CloudDomain
{
    const char *domain;
    const char *loginHost;
};

// Production, development and test environments of the deployment.
constexpr CloudDomain kCloudDomains[] = {
        {"vesmor.net", "login.vesmor.net"},
        {"dev.vesmor.net", "login.dev.vesmor.net"},
        {"test.vesmor.net", "login.test.vesmor.net"},
};

OAuthService::OpenidConfiguration readConfiguration(QNetworkReply *reply)
{
    OAuthService::OpenidConfiguration configuration;
    if (reply->error() != QNetworkReply::NoError)
        return configuration;
    const QJsonObject object = QJsonDocument::fromJson(reply->readAll()).object();
    configuration.authorizationEndpoint = object.value(QLatin1StringView("authorization_endpoint")).toString();
    configuration.tokenEndpoint = object.value(QLatin1StringView("token_endpoint")).toString();
    return configuration;
}

} // namespace

OAuthService::OAuthService() = default;
OAuthService::~OAuthService() = default;

QString OAuthService::defaultServerName()
{
    return QString::fromLatin1(kCloudDomains[0].domain);
}

QString OAuthService::loginHost(const QString &serverName)
{
    for (const CloudDomain &cloud : kCloudDomains) {
        if (serverName == QLatin1String(cloud.domain))
            return QString::fromLatin1(cloud.loginHost);
    }
    return serverName;
}

QUrl OAuthService::discoveryUrl(const QString &loginHost)
{
    return QUrl(QStringLiteral("https://%1/auth/realms/vesmor/.well-known/openid-configuration").arg(loginHost));
}

void OAuthService::restoreLoginDetails(QObject *context, std::function<void(bool suffice)> done)
{
    auto settings = registry()->get<SettingsStore>();
    const QPointer<OAuthService> self = this;
    SecretStore::fetch(*settings, {SecretStore::apiTokenKey(), SecretStore::loginPasswordKey()}, context,
                       [self, done = std::move(done)] {
                           if (!self)
                               return;
                           auto settings = self->registry()->get<SettingsStore>();
                           done(StoredLoginDetails::load(*settings, *self->account()->environment()));
                       });
}

bool OAuthService::hasTokenCredentials(const data::Environment &environment) const
{
    return StoredLoginDetails::hasTokenCredentials(environment);
}

bool OAuthService::hasCredentials(const data::Environment &environment) const
{
    return StoredLoginDetails::hasTokenCredentials(environment)
           || StoredLoginDetails::hasCompleteLoginDetails(environment);
}

void OAuthService::setPromptLogin(bool prompt)
{
    if (m_promptLogin == prompt)
        return;
    m_promptLogin = prompt;
    emit promptLoginChanged();
}

void OAuthService::configure()
{
    SettingsStore::commandLineParser().addOption(QCommandLineOption(
            QStringLiteral("server"),
            QStringLiteral(
                    "Override login server for first login. Via Environment: Set VX_SERVER to desired value. This value will be ignored after the first successful login."),
            QStringLiteral("server")));
    AbstractService::configure();
}

void OAuthService::initialize()
{
    if (registry()->contains<SettingsStore>())
        m_settingsStore = registry()->get<SettingsStore>();
    m_toastService = registry()->get<ToastService>();
    m_proxyService = registry()->get<ProxyService>();
    data::Environment *environment = account()->environment();
    connect(environment, &data::Environment::apiTokenChanged, this, [this, environment] {
        if (m_settingsStore)
            SecretStore::write(*m_settingsStore, SecretStore::apiTokenKey(), environment->apiToken().token());
    });
    AbstractService::initialize();
}

void OAuthService::startOAuthFlow()
{
    qCInfo(lcOAuthService) << "Starting OAuthFlow";
    if (!m_networkAccessManager) {
        m_networkAccessManager = new QNetworkAccessManager(this);
        m_networkAccessManager->setTransferTimeout(kDiscoveryTimeout);
    }
    data::Environment *environment = account()->environment();
    QString server;
    if (environment->isInitialized()) {
        server = environment->loginDetailsServer();
    } else {
        server = m_settingsStore ? m_settingsStore
                                           ->resolveValue(QStringLiteral("server"), QStringLiteral("connection~server"),
                                                          QStringLiteral("SERVER"), defaultServerName())
                                           .toString()
                                 : defaultServerName();
        environment->setLoginDetailsServer(server);
    }
    const QUrl url = discoveryUrl(loginHost(server));
    const bool proxyInEffect = m_proxyService->hasProxy();
    m_proxyService->applyProxy(proxyInEffect);
    emit m_toastService->removeByTag(QStringLiteral("notAuthenticated"));
    sendDiscovery(url, proxyInEffect);
}

void OAuthService::sendDiscovery(const QUrl &url, bool proxyInEffect)
{
    if (m_discoveryReply) {
        m_discoveryReply->disconnect(this);
        m_discoveryReply->abort();
        m_discoveryReply->deleteLater();
    }
    QNetworkReply *reply = m_networkAccessManager->get(QNetworkRequest(url));
    m_discoveryReply = reply;
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, url, proxyInEffect] { onDiscoveryFinished(reply, url, proxyInEffect); });
}

void OAuthService::onDiscoveryFinished(QNetworkReply *reply, const QUrl &url, bool proxyInEffect)
{
    reply->deleteLater();
    m_discoveryReply = nullptr;
    const OpenidConfiguration configuration = readConfiguration(reply);
    if (!configuration.authorizationEndpoint.isEmpty() && !configuration.tokenEndpoint.isEmpty()) {
        // The code and the token cross these; never in the clear.
        const bool secure = QUrl(configuration.authorizationEndpoint).scheme() == QLatin1String("https")
                            && QUrl(configuration.tokenEndpoint).scheme() == QLatin1String("https");
        if (!secure) {
            qCWarning(lcOAuthService) << "The openid configuration names endpoints that are not https:" << url;
            endWithFailure(tr("The sign-in service could not be reached."));
            return;
        }
        setupFlow(configuration);
        return;
    }
    if (proxyInEffect) {
        qCWarning(lcOAuthService) << "Failed to fetch openid configuration with proxy. Re-trying without: "
                                  << reply->error() << reply->errorString();
        m_proxyService->applyProxy(false);
        sendDiscovery(url, false);
        return;
    }
    qCWarning(lcOAuthService) << "Failed to discover openid configuration urls for endpoint:" << url << reply->error()
                              << reply->errorString();
    endWithFailure(tr("The sign-in service could not be reached."));
}

void OAuthService::setupFlow(const OpenidConfiguration &configuration)
{
    auto *flow = new OAuthFlow(this);
    if (m_flow)
        m_flow->deleteLater();
    m_flow = flow;
    emit oAuthActiveChanged();

    flow->setClientIdentifier(QStringLiteral("vesmor-app"));
    flow->setScope(QStringLiteral("openid"));
    flow->setAuthorizationUrl(QUrl(configuration.authorizationEndpoint));
    flow->setAccessTokenUrl(QUrl(configuration.tokenEndpoint));
    const bool forced =
            (m_settingsStore && m_settingsStore->isSet(QStringLiteral("userDir"), QString(), QStringLiteral("USERDIR")))
            || m_promptLogin;
    flow->setPromptLogin(forced);

    if (!flow->setupListener()) {
        endWithFailure(tr("No local port from 3000 to 3009 is free for the sign-in."));
        return;
    }
    connect(flow, &QAbstractOAuth::granted, this, [this, flow] { onGranted(flow); });
    connect(flow, &OAuthFlow::failed, this, [this, flow](const QString &message) {
        if (flow == m_flow)
            endWithFailure(message);
    });
    flow->start();
}

void OAuthService::onGranted(QOAuth2AuthorizationCodeFlow *flow)
{
    flow->deleteLater();
    const util::token::AccessTokenClaims claims(flow->token());
    const QString redacted = util::token::redactedToken(claims.token());
    if (!redacted.isEmpty())
        qCDebug(lcOAuthService).noquote() << "Received OAuth access token:" << redacted;

    data::Environment *environment = account()->environment();
    const QString instanceName = environment->loginDetailsInstanceName();
    if (!instanceName.isEmpty()) {
        const QString stored =
                m_settingsStore
                        ? m_settingsStore->value(QStringLiteral("connection~instanceName"), QString()).toString()
                        : QString();
        if (stored == instanceName && claims.hasToken() && claims.instances().contains(instanceName)) {
            environment->setAccessToken(claims);
            if (m_settingsStore)
                m_settingsStore->setString(QStringLiteral("connection~server"), environment->loginDetailsServer());
            qCInfo(lcOAuthService) << "OAuth success and environment still valid, we can reconnect";
            emit authDone();
        } else {
            qCWarning(lcOAuthService) << "OAuth success but environment not valid anymore, we neet to reset the client";
            setPromptLogin(true);
            emit envInvalid();
        }
        return;
    }

    if (claims.firstInstance().isEmpty()) {
        qCWarning(lcOAuthService) << "Token contained no instance names, failing login";
        setPromptLogin(true);
        emit authNoInstance();
        return;
    }
    const bool single = claims.instances().size() == 1;
    if (single) {
        qCDebug(lcOAuthService) << "There is exact one instance, continue to login";
        emit m_toastService->removeByTag(QStringLiteral("notAuthenticated"));
    } else {
        qCDebug(lcOAuthService) << "There is more than one instance, show instance chooser";
    }
    environment->setAccessToken(claims);
    environment->setLoginDetailsInstanceName(claims.firstInstance());
    if (m_settingsStore)
        m_settingsStore->setString(QStringLiteral("connection~server"), environment->loginDetailsServer());
    if (single)
        emit authDone();
    else
        emit showInstanceChooser();
}

void OAuthService::cancelOAuthFlow()
{
    qCDebug(lcOAuthService) << "Cancel OAuthFlow";
    // A discovery in progress is dropped too: the browser must not open
    // after the user cancelled.
    if (m_discoveryReply) {
        m_discoveryReply->disconnect(this);
        m_discoveryReply->abort();
        m_discoveryReply->deleteLater();
        m_discoveryReply = nullptr;
    }
    if (m_flow)
        m_flow->deleteLater();
    m_flow = nullptr;
    emit oAuthActiveChanged();
}

void OAuthService::endWithFailure(const QString &message)
{
    qCWarning(lcOAuthService).noquote() << "Sign-in ended without a token:" << message;
    if (m_flow)
        m_flow->deleteLater();
    m_flow = nullptr;
    emit authFailed(message);
    emit oAuthActiveChanged();
}

} // namespace service
