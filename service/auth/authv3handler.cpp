#include "service/auth/authv3handler.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHostInfo>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QSysInfo>
#include <QUrl>

#include <google/protobuf/text_format.h>

#include "api.pb.h"
#include "auth.pb.h"
#include "data/account.h"
#include "data/environment.h"
#include "service/auth/proxyservice.h"
#include "service/auth/secretstore.h"
#include "service/connectionservice.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/toastservice.h"
#include "util/platform.h"
#include "util/random.h"
#include "util/token/accesstokenclaims.h"
#include "util/token/apitokenclaims.h"

Q_LOGGING_CATEGORY(lcAuthv3Handler, "proto.Authv3Handler")

namespace service {

using data::transportstates::Failed;

namespace {

constexpr int kTransferTimeout = 7000;
const QString kDurability = QStringLiteral("DURABILITY_EXTENDED");

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

// "Retry-After" in whole seconds; a value that is no plain decimal number
// (an HTTP date, for one) reads as 0.
int retryAfterSeconds(const QByteArray &value)
{
    bool ok = false;
    const int seconds = value.trimmed().toInt(&ok);
    return ok ? seconds : 0;
}

} // namespace

Authv3Handler::Authv3Handler(QObject *registry) : m_registry(registry)
{
    connect(&m_networkAccessManager, &QNetworkAccessManager::sslErrors, this, &Authv3Handler::onSslErrors);
}

Authv3Handler::~Authv3Handler() = default;

Registry *Authv3Handler::registry() const
{
    return qobject_cast<Registry *>(m_registry.data());
}

QString Authv3Handler::cloudDomain()
{
    return QStringLiteral("vesmor.net");
}

void Authv3Handler::setup()
{
    m_toastService = registry()->get<ToastService>();
    m_proxyService = registry()->get<ProxyService>();
}

QSet<QString> Authv3Handler::clientFeatures()
{
    return {QStringLiteral("KX-13005_file_asset_thumbnail"), QStringLiteral("CL-2815_push_group_call_notifications"),
            QStringLiteral("CL-4883_llm_vm_sum"), QStringLiteral("KX-12566_registerless")};
}

void Authv3Handler::fillAppInfo(vx::proto::api::AppInfo &appInfo)
{
    auto *info = appInfo.mutable_linux_app_info();
    info->set_os("linux");
    info->set_os_version(QSysInfo::productVersion().toStdString());
}

QString Authv3Handler::installationIdText()
{
    return SettingsStore::installationId().toString(QUuid::Id128);
}

QByteArray Authv3Handler::buildUserAgent()
{
    const QCoreApplication *app = QCoreApplication::instance();
    const QString os = app ? app->property("CLIENTINFO_OS").toString() : QString();
    return QStringLiteral("vesmor_Client / %1 (%2) %3")
            .arg(PlatformService::getClientVersion(), os, installationIdText())
            .toLocal8Bit();
}

void Authv3Handler::authenticate()
{
    if (m_reply) {
        qCInfo(lcAuthv3Handler) << "Login request is already running, doing nothing";
        return;
    }
    data::Environment *environment = registry()->account()->environment();
    const QString instanceName = environment->loginDetailsInstanceName();
    const QString server = environment->loginDetailsServer();

    const bool hasCredentials = !environment->apiToken().isEmpty() || !environment->accessToken().isEmpty()
                                || (!environment->loginDetailsUsername().isEmpty() && !instanceName.isEmpty()
                                    && !server.isEmpty() && !environment->loginDetailsPassword().isEmpty());
    if (!hasCredentials) {
        fail(Failed::NoCredentials);
        return;
    }
    environment->setCurrentServerAddress(server);
    m_useProxy = registry()->get<SettingsStore>()->value(QStringLiteral("connection~useProxy"), false).toBool();
    m_tryAgain = true;

    vx::proto::api::AppInfo appInfo;
    fillAppInfo(appInfo);
    if (environment->apiToken().isValidFor(instanceName, util::platform::hostName(), appInfo,
                                           PlatformService::getClientVersion(), kDurability, clientFeatures(),
                                           QDateTime::currentDateTimeUtc())) {
        qCInfo(lcAuthv3Handler) << "api token already available, skipping Authv3 request";
        if (ProxyService::isConfigured(environment->proxyDetailsServer()))
            runProxyProbe();
        else
            emit finished();
        return;
    }
    qCInfo(lcAuthv3Handler) << "Running Authv3 to" << server;
    sendAuthRequest(m_useProxy, appInfo);
}

// A held token is reused and a proxy is configured: check that the server
// is reachable under the stored proxy choice, and switch the choice if not.
void Authv3Handler::runProxyProbe()
{
    QUrl url = QUrl(registry()->account()->environment()->apiToken().wsUrl(), QUrl::TolerantMode);
    url.setScheme(QStringLiteral("https"));
    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeout);
    qCInfo(lcAuthv3Handler) << "Fast path authentication, but a proxy is configured. Checking for connectivity to "
                            << url;
    m_proxyService->applyProxy(m_useProxy);
    QNetworkReply *probe = m_networkAccessManager.get(request);
    const bool useProxy = m_useProxy;
    connect(probe, &QNetworkReply::finished, this, [this, probe, useProxy] {
        probe->deleteLater();
        const int status = probe->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 400 && probe->hasRawHeader("X-VX-Host")) {
            emit finished();
            return;
        }
        const bool other = !useProxy;
        qCInfo(lcAuthv3Handler) << "Unexpected reply. Switching proxy default to" << boolText(other);
        registry()->get<SettingsStore>()->setBool(QStringLiteral("connection~useProxy"), other);
        m_proxyService->applyProxy(other);
        emit finished();
    });
}

void Authv3Handler::sendAuthRequest(bool useProxy, vx::proto::api::AppInfo &appInfo)
{
    m_useProxy = useProxy;
    m_proxyService->applyProxy(useProxy);
    data::Environment *environment = registry()->account()->environment();
    const QString server = environment->loginDetailsServer();
    qCDebug(lcAuthv3Handler).nospace() << "Starting authentication to " << environment->loginDetailsInstanceName()
                                       << "@" << server << ", proxy:  " << boolText(useProxy);
    m_userAgent = buildUserAgent();

    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(server);
    // A server name may carry a port ("host:port"); QUrl::setHost would
    // refuse the colon.
    if (url.host().isEmpty())
        url = QUrl(QStringLiteral("https://%1").arg(server));
    url.setPath(QStringLiteral("/v3/auth"));

    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", m_userAgent);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-protobuf"));
    request.setRawHeader("Accept", "application/x-protobuf");
    request.setTransferTimeout(kTransferTimeout);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // The request carries the user's credentials: they go to this server
    // only, never on to wherever it points.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_networkAccessManager.clearAccessCache();
    emit m_toastService->removeByTag(QStringLiteral("sslError"));

    vx::proto::auth::AuthRequest message;
    auto *v3 = message.mutable_v3();
    v3->set_version(PlatformService::getClientVersion().toStdString());
    v3->set_last_known_client_identifier(installationIdText().toStdString());
    v3->set_workstation(util::platform::hostName().toStdString());
    *v3->mutable_app_info() = appInfo;
    v3->set_token_durability(vx::proto::auth::DURABILITY_EXTENDED);

    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (environment->apiToken().isValidAt(now)) {
        qCInfo(lcAuthv3Handler) << "Using bearer auth with api token";
        request.setRawHeader("Authorization", "Bearer " + environment->apiToken().token().toLatin1());
        m_usedBasicAuth = false;
    } else if (environment->accessToken().hasToken()) {
        qCInfo(lcAuthv3Handler) << "Using bearer auth with access token";
        request.setRawHeader("Authorization", "Bearer " + environment->accessToken().token().toLatin1());
        m_usedBasicAuth = false;
    } else if (!environment->loginDetailsUsername().isEmpty() && !environment->loginDetailsInstanceName().isEmpty()
               && !server.isEmpty() && !environment->loginDetailsPassword().isEmpty()) {
        qCInfo(lcAuthv3Handler) << "Using basic auth";
        const QByteArray credentials =
                (environment->loginDetailsUsername() + QLatin1Char(':') + environment->loginDetailsPassword()).toUtf8();
        request.setRawHeader("Authorization", "Basic " + credentials.toBase64());
        m_usedBasicAuth = true;
    } else {
        qCWarning(lcAuthv3Handler) << "Could not find valid credentials, giving up";
        fail(Failed::CredentialsInvalid);
        return;
    }
    v3->set_instance_name(environment->loginDetailsInstanceName().toStdString());
    for (const QString &feature : clientFeatures())
        v3->add_client_features(feature.toStdString());

    if (lcAuthv3Handler().isDebugEnabled()) {
        std::string text;
        google::protobuf::TextFormat::PrintToString(message, &text);
        qCDebug(lcAuthv3Handler).noquote() << "Sending AuthV3 Request: " << QString::fromStdString(text);
    }
    const std::string body = message.SerializeAsString();

    m_proxyService->applyProxy(m_useProxy);
    QNetworkReply *reply = m_networkAccessManager.post(request, QByteArray(body.data(), qsizetype(body.size())));
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onAuthRequestFinished(reply); });
    if (lcAuthv3Handler().isDebugEnabled()) {
        connect(reply, &QNetworkReply::socketStartedConnecting, this,
                [] { qCDebug(lcAuthv3Handler) << "Socket startet connecting"; });
        connect(reply, &QNetworkReply::requestSent, this, [] { qCDebug(lcAuthv3Handler) << "Request sent"; });
        connect(reply, &QNetworkReply::errorOccurred, this,
                [this, reply, server](QNetworkReply::NetworkError) { onNetworkError(reply, server); });
    }
}

void Authv3Handler::onSslErrors(QNetworkReply *, const QList<QSslError> &errors)
{
    for (const QSslError &error : errors) {
        if (error.error() == QSslError::NoError)
            continue;
        qCWarning(lcAuthv3Handler) << "Got ssl error: " << error;
        if (m_toastService) {
            emit m_toastService->critical(lcAuthv3Handler(),
                                          tr("Could not establish secure connection to ") + cloudDomain(),
                                          QStringLiteral("sslError"), -1, false);
        }
        return;
    }
}

void Authv3Handler::onNetworkError(QNetworkReply *reply, const QString &server)
{
    if (reply->error() == QNetworkReply::ProtocolUnknownError
        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 302)
        return;
    qCWarning(lcAuthv3Handler) << "Network error occured" << reply->error() << ", will lookup host";
    const QString host = QUrl(QStringLiteral("https://%1").arg(server)).host();
    QHostInfo::lookupHost(host, this, [](const QHostInfo &info) {
        qCInfo(lcAuthv3Handler) << "Host lookup result:" << info.lookupId() << info.hostName() << info.addresses()
                                << info.error() << info.errorString();
    });
}

void Authv3Handler::fail(Failed::Outcome outcome, int retryAfter)
{
    emit failed(Failed{outcome, qMax(0, retryAfter)});
}

void Authv3Handler::onAuthRequestFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (lcAuthv3Handler().isDebugEnabled()) {
        const data::Environment *environment = registry()->account()->environment();
        qCDebug(lcAuthv3Handler) << "Auth request finished. Config:" << environment->loginDetailsUsername() << "@"
                                 << environment->loginDetailsInstanceName() << "," << environment->loginDetailsServer()
                                 << ", tryAgain:" << boolText(m_tryAgain) << "Response. Status Code:" << status
                                 << "Headers:" << reply->rawHeaderList() << "Error:" << reply->error()
                                 << reply->errorString();
    }
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();

    if (status == 200) {
        vx::proto::auth::AuthResponse response;
        if (reply->error() == QNetworkReply::NoError
            && reply->header(QNetworkRequest::ContentTypeHeader).toString() == QLatin1String("application/x-protobuf")
            && !body.isEmpty() && response.ParseFromArray(body.constData(), int(body.size()))) {
            handleResponse(response);
            return;
        }
    } else if (status == 400) {
        fail(Failed::UnspecifiedFailure);
        return;
    } else if (status >= 300 && status < 400) {
        qCWarning(lcAuthv3Handler).noquote() << "The authentication request was redirected (HTTP" << status << ") to"
                                             << reply->header(QNetworkRequest::LocationHeader)
                                                        .toUrl()
                                                        .toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)
                                             << "; not following it";
        fail(Failed::UnspecifiedFailure);
        return;
    } else if (status == 429 || status == 503) {
        int seconds = util::randomInt(20, 50);
        const QByteArray header = reply->rawHeader("Retry-After");
        if (!header.isEmpty())
            seconds = retryAfterSeconds(header);
        fail(Failed::RateLimit, seconds);
        return;
    }

    // No usable answer: once more with the other proxy choice.
    if (m_tryAgain) {
        m_tryAgain = false;
        vx::proto::api::AppInfo appInfo;
        fillAppInfo(appInfo);
        sendAuthRequest(!m_useProxy, appInfo);
        return;
    }
    qCWarning(lcAuthv3Handler) << "could not connect with or without proxy, giving up";
    fail(Failed::UnspecifiedFailure);
}

void Authv3Handler::handleResponse(const vx::proto::auth::AuthResponse &response)
{
    if (lcAuthv3Handler().isDebugEnabled()) {
        vx::proto::auth::AuthResponse copy = response;
        if (copy.has_v3()) {
            const QString redacted = util::token::redactedToken(QString::fromStdString(copy.v3().api_token()));
            if (redacted.isEmpty())
                copy.mutable_v3()->clear_api_token();
            else
                copy.mutable_v3()->set_api_token(redacted.toStdString());
        }
        std::string text;
        google::protobuf::TextFormat::PrintToString(copy, &text);
        qCDebug(lcAuthv3Handler).noquote() << "Got AuthResponse " << QString::fromStdString(text);
    }
    if (!response.has_v3()) {
        qCCritical(lcAuthv3Handler) << "Auth response was not a v3 response";
        fail(Failed::CredentialsInvalid);
        return;
    }
    const auto &v3 = response.v3();
    using Outcome = vx::proto::auth::AuthResponseV3;
    switch (v3.outcome()) {
    case Outcome::OUTCOME_NOT_AUTHENTICATED:
        fail(m_usedBasicAuth ? Failed::NoCredentials : Failed::CredentialsInvalid);
        return;
    case Outcome::OUTCOME_RETRY_LATER:
        fail(Failed::RateLimit, v3.retry_later());
        return;
    case Outcome::OUTCOME_BAD_REQUEST:
        fail(Failed::UnspecifiedFailure);
        return;
    case Outcome::OUTCOME_CLIENT_TOO_OLD:
        fail(Failed::UnsupportedVersion);
        return;
    case Outcome::OUTCOME_NO_SUCH_INSTANCE:
        fail(Failed::NoSuchInstance);
        return;
    case Outcome::OUTCOME_SUCCESS:
        break;
    default:
        qCWarning(lcAuthv3Handler) << "Received unknown auth outcome, treating as temporary failure";
        fail(Failed::UnspecifiedFailure);
        return;
    }

    const util::token::ApiTokenClaims claims(QString::fromStdString(v3.api_token()));
    const auto settings = registry()->get<SettingsStore>();
    data::Environment *environment = registry()->account()->environment();
    bool accountChanged = false;
    if (m_usedBasicAuth) {
        // The legacy login details have served their purpose; the keyring
        // copy of their password goes with them.
        settings->remove(QStringLiteral("loginDetails~"));
        SecretStore::write(*settings, SecretStore::loginPasswordKey(), QString());
    } else {
        const QString instance = settings->value(QStringLiteral("connection~instanceName"), QString()).toString();
        const QString appliance = settings->value(QStringLiteral("connection~applianceId"), QString()).toString();
        const QString identity = settings->value(QStringLiteral("connection~identity"), QString()).toString();
        accountChanged = !instance.isEmpty() && !appliance.isEmpty() && !identity.isEmpty()
                         && !claims.matches(instance, appliance, identity);
    }
    settings->setString(QStringLiteral("connection~identity"), claims.identity());
    settings->setString(QStringLiteral("connection~instanceName"), claims.instance());
    settings->setString(QStringLiteral("connection~applianceId"), claims.applianceId());
    settings->setString(QStringLiteral("connection~server"), environment->loginDetailsServer());
    settings->setBool(QStringLiteral("connection~useProxy"), m_useProxy);

    environment->setApiToken(claims);
    environment->setLoginDetailsInstanceName(environment->apiToken().instance());
    QStringList features;
    for (const std::string &feature : v3.features())
        features.append(QString::fromStdString(feature));
    environment->setServerFeatureFlags(features);

    if (accountChanged) {
        qCInfo(lcAuthv3Handler) << "api token belongs to another account, resynchronizing";
        emit registry()->get<ConnectionService>()->resynchronize();
        return;
    }
    emit finished();
}

} // namespace service
