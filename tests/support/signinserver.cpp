/*
 * Answers the HTTPS requests of a client that signs in and moves files, from one responder that
 * start() installs. A sign-in passes through three steps tied by stored state: the authorization
 * endpoint stores a code with its challenge, the token endpoint trades that code for an access
 * token, and "/v3/auth" trades the access token for an API token issued by the TestServer. Uploads
 * are recorded here and then offered to the TestServer, which also supplies downloads and call
 * audio. A second hook, set by startUploads(), can hold an upload before its body is complete.
 * start() has to come first, since host() and the URLs in the answers depend on the port it
 * obtains.
 */
#include "signinserver.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>

#include "auth.pb.h"
#include "httpsserver.h"
#include "proto/json.h"
#include "testserver.h"

namespace vxtest {

namespace {

const QByteArray kRealm = "/auth/realms/vesmor";

HttpsServer::Response json(int status, const QJsonObject &object)
{
    return {status, {{"Content-Type", "application/json"}}, QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

QString randomText()
{
    // Two 64-bit numbers in hexadecimal without zero padding: up to 32 digits, usable in a URL
    // without escaping.
    return QString::number(QRandomGenerator::system()->generate64(), 16)
           + QString::number(QRandomGenerator::system()->generate64(), 16);
}

} // namespace

// Only a reference is kept, so the TestServer must outlive this object.
SignInServer::SignInServer(TestServer &server) : m_server(server) {}

// Defined here because destroying the unique_ptr needs the complete HttpsServer type, which the
// header only declares.
SignInServer::~SignInServer() = default;

quint16 SignInServer::port() const
{
    return m_port;
}

QString SignInServer::host() const
{
    if (m_port == 443)
        return QStringLiteral("127.0.0.1");
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

void SignInServer::stopListening()
{
    if (m_https)
        m_https->close();
}

bool SignInServer::listenAgain()
{
    // False before start() has created the server. Reusing m_port keeps host() and URLs already
    // handed out valid.
    return m_https && m_https->listen(QHostAddress::LocalHost, m_port);
}

bool SignInServer::start(QString *error, quint16 port)
{
    // Uses the TestServer's TLS configuration, so a client that trusts one trusts the other.
    m_https = std::make_unique<HttpsServer>(m_server.tlsConfiguration());
    if (!m_https->listen(QHostAddress::LocalHost, port)) {
        if (error)
            *error = m_https->errorString();
        return false;
    }
    // Read back from the socket, because a requested port of 0 leaves the choice to the system.
    m_port = m_https->serverPort();
    startUploads();
    m_https->responder = [this](const HttpsServer::Request &request) -> HttpsServer::Response {
        const QUrl url(QString::fromLatin1(request.path));
        // Routes are matched without the query. Uploads and downloads are still passed on with
        // request.path, which includes it.
        const QByteArray path = url.path().toLatin1();
        if (request.method == "POST" && path.startsWith("/upload/")) {
            // Recorded before it is handed on, so uploads() lists it even if none of the three
            // takers wants it.
            Upload upload{request.path, request.headers.value("content-type"), request.body.size(), request.body, true};
            m_uploads.append(upload);
            // The first taker to return true ends the chain: chat, then messenger, then fax. The
            // client gets 200 in every case.
            if (!m_server.takeChatUpload(upload.path, upload.contentType, upload.body)
                && !m_server.takeMessengerUpload(upload.path, upload.contentType, upload.body))
                m_server.takeFaxUpload(upload.path, upload.contentType, upload.body);
            if (onUpload)
                onUpload(upload);
            return {200, {}, "ok"};
        }
        if (request.method == "GET" && path.startsWith("/download/")) {
            if (const auto content = m_server.chatDownload(request.path)) {
                HttpsServer::Response response{200, {{"Content-Type", "application/octet-stream"}}, *content};
                const TestServer::FileDelivery delivery = m_server.chatFileDelivery();
                // Any delivery other than Whole is marked unsized. CutShort also drops the second
                // half: of 1001 bytes, 500 remain.
                response.unsized = delivery != TestServer::FileDelivery::Whole;
                if (delivery == TestServer::FileDelivery::CutShort)
                    response.body.truncate(response.body.size() / 2);
                return response;
            }
            if (const auto content = m_server.messengerDownload(request.path))
                return {200, {{"Content-Type", "application/octet-stream"}}, *content};
            return {404, {}, {}};
        }
        if (request.method == "GET" && path.startsWith("/audio/")) {
            if (const auto audio = m_server.callAudio(request.path))
                return {200, {{"Content-Type", "audio/wav"}}, *audio};
            return {404, {}, {}};
        }
        const QString base = QStringLiteral("https://%1%2").arg(host(), QString::fromLatin1(kRealm));

        if (request.method == "GET" && path == kRealm + "/.well-known/openid-configuration") {
            return json(200, {{"issuer", base},
                              {"authorization_endpoint", base + QStringLiteral("/protocol/openid-connect/auth")},
                              {"token_endpoint", base + QStringLiteral("/protocol/openid-connect/token")}});
        }

        if (request.method == "GET" && path == kRealm + "/protocol/openid-connect/auth") {
            // The user signs in at once; only a request the real provider
            // would take gets a code.
            const QUrlQuery query(url);
            // Fully decoded, since the redirect arrives percent-encoded inside the query and must
            // parse as a URL of its own.
            const QString redirect = query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded);
            const QUrl redirectUrl(redirect);
            if (query.queryItemValue(QStringLiteral("client_id")) != QLatin1String("vesmor-app")
                || query.queryItemValue(QStringLiteral("response_type")) != QLatin1String("code")
                || query.queryItemValue(QStringLiteral("code_challenge_method")) != QLatin1String("S256")
                || query.queryItemValue(QStringLiteral("code_challenge")).isEmpty()
                || redirectUrl.scheme() != QLatin1String("http") || redirectUrl.host() != QLatin1String("localhost"))
                return {400, {}, "bad authorization request"};
            ++m_authorizations;
            const QString code = randomText();
            // The token endpoint later demands a verifier that hashes to this challenge and the
            // identical redirect URI.
            m_codes.insert(code, {query.queryItemValue(QStringLiteral("code_challenge")), redirect});
            QUrl target(redirect);
            QUrlQuery answer;
            answer.addQueryItem(QStringLiteral("code"), code);
            // The client's state goes back unchanged, so that it can match the answer to its
            // request.
            answer.addQueryItem(QStringLiteral("state"),
                                query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded));
            target.setQuery(answer);
            return {302, {{"Location", target.toEncoded()}}, {}};
        }

        if (request.method == "POST" && path == kRealm + "/protocol/openid-connect/token") {
            const QUrlQuery form(QString::fromLatin1(request.body));
            const QString code = form.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
            // take() removes the code, so it works once, even if the checks below then refuse it.
            // An unknown code yields an empty Pending, which the empty-challenge test rejects.
            const Pending pending = m_codes.take(code);
            const QByteArray verifier =
                    form.queryItemValue(QStringLiteral("code_verifier"), QUrl::FullyDecoded).toLatin1();
            // The S256 transform of PKCE: the 32-byte SHA-256 digest becomes 43 base64url
            // characters without padding, the form in which the client sent its challenge.
            const QString challenge = QString::fromLatin1(
                    QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
            if (pending.challenge.isEmpty() || challenge != pending.challenge
                || form.queryItemValue(QStringLiteral("grant_type")) != QLatin1String("authorization_code")
                || form.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded) != pending.redirectUri)
                return json(400, {{"error", "invalid_grant"}});
            ++m_tokens;
            // Replaces the previous access token, so the comparison in "/v3/auth" matches just the
            // latest one. The instances are those set at this moment.
            m_accessToken = TestServer::makeToken({{"exp", QDateTime::currentSecsSinceEpoch() + 300},
                                                   {"sub", "alice"},
                                                   {"instances", QJsonArray::fromStringList(m_instances)}});
            return json(200, {{"access_token", m_accessToken}, {"token_type", "Bearer"}, {"expires_in", 300}});
        }

        if (request.method == "POST" && path == "/v3/auth") {
            // Counted before parsing, so malformed requests are included.
            ++m_auths;
            m_lastAuthorization = request.headers.value("authorization");
            vx::proto::auth::AuthRequest message;
            if (!message.ParseFromArray(request.body.constData(), int(request.body.size())) || !message.has_v3())
                return {400, {}, {}};
            const auto &v3 = message.v3();
            vx::proto::auth::AuthResponse response;
            auto *answer = response.mutable_v3();
            const QByteArray bearer = "Bearer ";
            const QString presented = m_lastAuthorization.startsWith(bearer)
                                              ? QString::fromLatin1(m_lastAuthorization.mid(bearer.size()))
                                              : QString();
            const QString instance = QString::fromStdString(v3.instance_name());
            // Without the empty test, a request lacking a bearer token would match m_accessToken
            // while no token has been issued yet. An API token the TestServer accepts is valid
            // here too, which lets a client return without the browser.
            if (presented.isEmpty() || (presented != m_accessToken && !m_server.accepts(presented))) {
                answer->set_outcome(vx::proto::auth::AuthResponseV3::OUTCOME_NOT_AUTHENTICATED);
            } else if (!m_instances.contains(instance)) {
                // Refusals travel as an outcome inside a 200 response; just an unreadable message
                // gets 400.
                answer->set_outcome(vx::proto::auth::AuthResponseV3::OUTCOME_NO_SUCH_INSTANCE);
            } else {
                // Issued for exactly this client, so that it keeps the token
                // for its next start.
                TokenClaims claims;
                claims.instance = instance;
                claims.workstation = QString::fromStdString(v3.workstation());
                // Each installation is a session of its own to the server.
                if (!v3.last_known_client_identifier().empty())
                    claims.clientIdentifier = QString::fromStdString(v3.last_known_client_identifier());
                claims.clientVersion = QString::fromStdString(v3.version());
                for (const std::string &feature : v3.client_features())
                    claims.clientFeatures.append(QString::fromStdString(feature));
                claims.appInfoJson = vx::proto::toJson(v3.app_info());
                answer->set_outcome(vx::proto::auth::AuthResponseV3::OUTCOME_SUCCESS);
                // Every client signed in keeps its token: the same user may
                // be signed in on several machines.
                const QString token = m_server.issueToken(claims);
                m_server.acceptAlso(token);
                answer->set_api_token(token.toStdString());
            }
            const std::string body = response.SerializeAsString();
            return {200, {{"Content-Type", "application/x-protobuf"}}, QByteArray(body.data(), qsizetype(body.size()))};
        }
        return {404, {}, {}};
    };
    return true;
}

void SignInServer::startUploads()
{
    m_https->reading = [this](const HttpsServer::Request &head, qsizetype received) {
        // A negative stall turns this off. With a stall of 1000, reading goes on at 999 received
        // bytes and stops at 1000; a shorter upload completes and reaches the responder instead.
        if (m_uploadStall < 0 || received < m_uploadStall || head.method != "POST"
            || !QUrl(QString::fromLatin1(head.path)).path().startsWith(QLatin1String("/upload/")))
            return true;
        // The body is left empty and the length comes from the Content-Length header, 0 if that is
        // absent.
        Upload upload{head.path, head.headers.value("content-type"),
                      head.headers.value("content-length", "0").toLongLong(), QByteArray(), false};
        m_uploads.append(upload);
        if (onUpload)
            onUpload(upload);
        return false;
    };
}

} // namespace vxtest
