#include "service/auth/oauthflow.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTimer>

#include "service/auth/vesmorqoauthhttpserverreplyhandler.h"

Q_LOGGING_CATEGORY(lcOAuthFlow, "service.OAuthService")

namespace service {

namespace {

// RFC 7636: 43 to 128 characters of the unreserved set; 64 from the
// system's cryptographic generator.
QString makeCodeVerifier()
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    QString verifier;
    verifier.reserve(64);
    for (int i = 0; i < 64; ++i)
        verifier.append(QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet) - 1))]));
    return verifier;
}

// 32 bytes of the system's cryptographic generator, base64url: a page that
// guesses it cannot end or hijack the sign-in through the local listener.
QString makeState()
{
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(bytes.data()),
                                         reinterpret_cast<quint32 *>(bytes.data() + bytes.size()));
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace

OAuthFlow::OAuthFlow(QObject *parent) : QOAuth2AuthorizationCodeFlow(parent), m_codeVerifier(makeCodeVerifier())
{
    setNetworkAccessManager(new QNetworkAccessManager(this));
    setState(makeState());
    setModifyParametersFunction([this](Stage stage, QMultiMap<QString, QVariant> *parameters) {
        if (stage == Stage::RequestingAuthorization) {
            parameters->insert(QStringLiteral("code_challenge"), QString::fromLatin1(codeChallenge(m_codeVerifier)));
            parameters->insert(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
            if (m_promptLogin)
                parameters->insert(QStringLiteral("prompt"), QStringLiteral("login"));
        } else if (stage == Stage::RequestingAccessToken) {
            parameters->insert(QStringLiteral("code_verifier"), m_codeVerifier);
        }
    });
    connect(this, &QAbstractOAuth2::error, this,
            [this](const QString &error, const QString &description, const QUrl &) {
                // Qt reports an error from any redirect, whatever its state.
                if (m_foreignCallback)
                    return;
                fail(description.isEmpty() ? error : error + QStringLiteral(": ") + description);
            });
    connect(this, &QAbstractOAuth::granted, this, [this] { m_ended = true; });
    // Qt reports neither a failed token request nor an answer without a
    // token: look at the token reply once Qt has handled it.
    connect(networkAccessManager(), &QNetworkAccessManager::finished, this, [this](QNetworkReply *reply) {
        if (reply->url() != accessTokenUrl())
            return;
        const QString problem = reply->error() != QNetworkReply::NoError
                                        ? tr("The token request failed: %1").arg(reply->errorString())
                                        : tr("The sign-in service sent no access token.");
        QTimer::singleShot(0, this, [this, problem] {
            if (!m_ended && status() != Status::Granted)
                fail(problem);
        });
    });
}

OAuthFlow::~OAuthFlow() = default;

QByteArray OAuthFlow::codeChallenge(const QString &verifier)
{
    return QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

bool OAuthFlow::setupListener()
{
    m_listener = VesmorQOAuthHttpServerReplyHandler::create(this);
    if (!m_listener->isListening())
        return false;
    // Connected before Qt's own handler (which grant() connects), so that
    // the error Qt raises for a foreign redirect is recognised as such.
    connect(m_listener, &QAbstractOAuthReplyHandler::callbackReceived, this, [this](const QVariantMap &values) {
        m_foreignCallback = values.value(QStringLiteral("state")).toString() != state();
        if (m_foreignCallback && !m_ended)
            qCWarning(lcOAuthFlow) << "Ignoring a redirect that does not belong to this sign-in";
    });
    setReplyHandler(m_listener);
    connect(m_listener, &QAbstractOAuthReplyHandler::callbackReceived, this, &OAuthFlow::onCallbackReceived);
    return true;
}

void OAuthFlow::start()
{
    connect(this, &QAbstractOAuth::authorizeWithBrowser, this, [this](const QUrl &url) {
        if (url.scheme() != QLatin1String("https")) {
            fail(tr("The sign-in service could not be reached."));
            return;
        }
        if (!QDesktopServices::openUrl(url))
            fail(tr("The web browser could not be opened."));
    });
    grant();
}

void OAuthFlow::onCallbackReceived(const QVariantMap &values)
{
    // Another sign-in's (or a forged) redirect: this one goes on. The flag
    // stays until the next redirect, for the error Qt raises after us.
    if (m_foreignCallback)
        return;
    if (m_ended)
        return;
    const QString error = values.value(QStringLiteral("error")).toString();
    if (!error.isEmpty()) {
        const QString description = values.value(QStringLiteral("error_description")).toString();
        fail(description.isEmpty() ? error : error + QStringLiteral(": ") + description);
    } else if (values.value(QStringLiteral("code")).toString().isEmpty()) {
        fail(tr("The sign-in service sent no authorization code."));
    }
}

void OAuthFlow::fail(const QString &message)
{
    if (m_ended)
        return;
    m_ended = true;
    qCWarning(lcOAuthFlow).noquote() << "OAuth sign-in failed:" << message;
    emit failed(message);
}

} // namespace service
