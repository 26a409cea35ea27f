#include "service/desktop/httpservice.h"

#include <QAuthenticator>
#include <QCryptographicHash>
#include <QHostInfo>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>

#include "http.pb.h"
#include "message.pb.h"
#include "service/connectionservice.h"
#include "service/registry.h"
#include "util/serviceref.h"

Q_LOGGING_CATEGORY(lcHttpService, "service.HttpService")

namespace service {

namespace {

constexpr int ReachabilityTimeoutMs = 1000;
constexpr int RequestTimeoutMs = 3500;

const QString NotFoundStatus = QStringLiteral("404");
const QString NotFoundText = QStringLiteral("Device not found");
const QString BadRequestStatus = QStringLiteral("400");
const QString BadRequestText = QStringLiteral("Bad Request");

QHostAddress normalized(const QHostAddress &address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    QHostAddress result = isV4 ? QHostAddress(v4) : address;
    result.setScopeId(QString());
    return result;
}

// The relay's own "Digest <base64 of user:password>" header carries
// credentials for the device's challenge; it is never sent as it is.
bool isRelayCredentials(const QString &name, const QString &value)
{
    return name.compare(QLatin1String("Authorization"), Qt::CaseInsensitive) == 0
           && value.startsWith(QLatin1String("Digest "));
}

QString joinSeparator(const QString &name)
{
    if (name.compare(QLatin1String("Set-Cookie"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("\n");
    if (name.compare(QLatin1String("Cookie"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("; ");
    return QStringLiteral(", ");
}

void insertJoined(QMap<QString, QString> &headers, const QString &name, const QString &value)
{
    auto it = headers.find(name);
    if (it == headers.end())
        headers.insert(name, value);
    else
        *it += joinSeparator(name) + value;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// Cloud instance metadata services answer on these addresses inside the
// private ranges; they hand out the host's credentials, never a device's page.
bool isMetadataAddress(const QHostAddress &address)
{
    static const QPair<QHostAddress, int> metadataV4 = QHostAddress::parseSubnet(QStringLiteral("169.254.169.0/24"));
    static const QHostAddress containerCredentials(QStringLiteral("169.254.170.2"));
    static const QHostAddress metadataV6(QStringLiteral("fd00:ec2::254"));
    return address.isInSubnet(metadataV4) || address == containerCredentials || address == metadataV6;
}

int defaultPort(const QUrl &url)
{
    return url.scheme() == QLatin1String("https") ? 443 : 80;
}

ResponseData responseOf(QNetworkReply *reply)
{
    ResponseData response;
    response.body = reply->readAll();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        response.status = QString::number(status.toInt());
    response.statusText = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    for (const auto &pair : reply->rawHeaderPairs())
        insertJoined(response.headers, QString::fromUtf8(pair.first), QString::fromUtf8(pair.second));
    return response;
}

} // namespace

struct HttpService::Private
{
    util::ServiceRef<ConnectionService> connectionService;
    QNetworkAccessManager manager;
};

HttpService::HttpService() : d(std::make_unique<Private>())
{
    qRegisterMetaType<service::RequestData>("service::RequestData");
    // The devices are in the user's own network: a proxy could neither reach
    // them nor be held to the address that was checked.
    d->manager.setProxy(QNetworkProxy::NoProxy);
}

HttpService::~HttpService() = default;

void HttpService::initialize()
{
    AbstractService::initialize();
    d->connectionService = registry()->get<ConnectionService>();
    d->connectionService->listener().addServerRequestListener<vx::proto::http::Request>(
            vx::proto::message::ServerMessage::kHttpRequest, this);
}

void HttpService::onMessage(quint64 id, const vx::proto::http::Request &message)
{
    RequestData request;
    request.requestId = QString::number(id);
    request.body = QByteArray::fromStdString(message.body());
    for (const auto &header : message.headers())
        insertJoined(request.headers, QString::fromStdString(header.key()), QString::fromStdString(header.value()));
    request.url = QUrl(QString::fromStdString(message.url()), QUrl::TolerantMode);
    switch (int(message.method())) {
    case vx::proto::http::Request::PUT:
        request.method = QStringLiteral("PUT");
        break;
    case vx::proto::http::Request::VERB_DELETE:
        request.method = QStringLiteral("DELETE");
        break;
    case vx::proto::http::Request::POST:
        request.method = QStringLiteral("POST");
        break;
    default:
        request.method = QStringLiteral("GET");
        break;
    }
    sendRequest(request);
}

void HttpService::sendRequest(const RequestData &request)
{
    // The query and the user information often carry the device's
    // credentials; these lines reach the server when it enables debug mode.
    qCDebug(lcHttpService) << "Send HTTP request:" << request.method << "request URL"
                           << request.url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    const QString scheme = request.url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qCWarning(lcHttpService) << "Refusing request with scheme" << scheme;
        sendResponse(request, BadRequestStatus, BadRequestText);
        return;
    }
    for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it) {
        if (hasLineBreak(it.key()) || hasLineBreak(it.value())) {
            qCWarning(lcHttpService) << "Refusing request with a line break in a header";
            sendResponse(request, BadRequestStatus, BadRequestText);
            return;
        }
    }
    resolve(request);
}

void HttpService::resolve(const RequestData &request)
{
    const QString host = request.url.host(QUrl::FullyDecoded);
    if (host.isEmpty()) {
        sendResponse(request, NotFoundStatus, NotFoundText);
        return;
    }
    const QHostAddress literal(host);
    if (!literal.isNull()) {
        checkReachable(request, {literal});
        return;
    }
    QHostInfo::lookupHost(host, this, [this, request](const QHostInfo &info) {
        if (info.error() != QHostInfo::NoError)
            qCWarning(lcHttpService) << "Could not resolve" << info.hostName() << info.errorString();
        checkReachable(request, info.addresses());
    });
}

bool HttpService::isAllowedDeviceAddress(const QHostAddress &address, const QList<QHostAddress> &ownAddresses)
{
    const QHostAddress candidate = normalized(address);
    if (candidate.isNull() || candidate.isLoopback() || candidate.isMulticast() || candidate.isBroadcast()
        || candidate == QHostAddress(QHostAddress::AnyIPv4) || candidate == QHostAddress(QHostAddress::AnyIPv6)
        || isMetadataAddress(candidate))
        return false;
    for (const QHostAddress &own : ownAddresses) {
        if (normalized(own) == candidate)
            return false;
    }
    if (candidate.protocol() == QAbstractSocket::IPv4Protocol) {
        static const QList<QPair<QHostAddress, int>> ranges = {
                QHostAddress::parseSubnet(QStringLiteral("10.0.0.0/8")),
                QHostAddress::parseSubnet(QStringLiteral("172.16.0.0/12")),
                QHostAddress::parseSubnet(QStringLiteral("192.168.0.0/16")),
                QHostAddress::parseSubnet(QStringLiteral("169.254.0.0/16")),
        };
        for (const auto &range : ranges) {
            if (candidate.isInSubnet(range))
                return true;
        }
        return false;
    }
    return candidate.isLinkLocal() || candidate.isUniqueLocalUnicast();
}

void HttpService::checkReachable(const RequestData &request, const QList<QHostAddress> &candidates)
{
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    QHostAddress address;
    for (const QHostAddress &candidate : candidates) {
        if (isAllowedDeviceAddress(candidate, own)) {
            address = candidate;
            break;
        }
    }
    if (address.isNull()) {
        qCWarning(lcHttpService) << "No device address in the local network for"
                                 << request.url.host(QUrl::FullyDecoded);
        sendResponse(request, NotFoundStatus, NotFoundText);
        return;
    }

    const int port = request.url.port(defaultPort(request.url));
    auto *socket = new QTcpSocket(this);
    socket->setProxy(QNetworkProxy::NoProxy);
    auto *timer = new QTimer(socket);
    timer->setSingleShot(true);
    // Exactly one of connected, error and time-out settles the check.
    auto settle = [this, socket, request, address, port](bool reachable, const QString &why) {
        if (socket->property("settled").toBool())
            return;
        socket->setProperty("settled", true);
        socket->abort();
        socket->deleteLater();
        if (reachable) {
            startRequest(request, address);
        } else {
            qCWarning(lcHttpService).noquote()
                    << "Device" << address.toString() + QLatin1Char(':') + QString::number(port)
                    << "not reachable:" << why;
            sendResponse(request, NotFoundStatus, NotFoundText);
        }
    };
    connect(socket, &QTcpSocket::connected, this, [settle] { settle(true, QString()); });
    connect(socket, &QTcpSocket::errorOccurred, this, [settle, socket] { settle(false, socket->errorString()); });
    connect(timer, &QTimer::timeout, this,
            [settle] { settle(false, QStringLiteral("no connection within %1 ms").arg(ReachabilityTimeoutMs)); });
    timer->start(ReachabilityTimeoutMs);
    socket->connectToHost(address, quint16(port));
}

void HttpService::startRequest(const RequestData &request, const QHostAddress &address, const QByteArray &authorization)
{
    QUrl target = request.url;
    const bool byName = QHostAddress(request.url.host(QUrl::FullyDecoded)).isNull();
    target.setHost(address.toString());

    if (QNetworkCookieJar *jar = d->manager.cookieJar()) {
        for (const QUrl &url : {request.url, target}) {
            const auto cookies = jar->cookiesForUrl(url);
            for (const QNetworkCookie &cookie : cookies)
                jar->deleteCookie(cookie);
        }
    }

    QNetworkRequest networkRequest(target);
    QByteArray relayCredentials;
    bool hasHost = false;
    for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it) {
        if (isRelayCredentials(it.key(), it.value())) {
            relayCredentials = it.value().toUtf8();
            continue;
        }
        hasHost = hasHost || it.key().compare(QLatin1String("Host"), Qt::CaseInsensitive) == 0;
        networkRequest.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    }
    if (byName) {
        if (!hasHost) {
            QString authority = request.url.host(QUrl::FullyEncoded);
            if (request.url.port() != -1)
                authority += QLatin1Char(':') + QString::number(request.url.port());
            networkRequest.setRawHeader("Host", authority.toUtf8());
        }
        networkRequest.setPeerVerifyName(request.url.host(QUrl::FullyDecoded));
    }
    if (!authorization.isEmpty())
        networkRequest.setRawHeader("Authorization", authorization);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);

    QNetworkReply *reply = nullptr;
    if (request.method == QLatin1String("GET"))
        reply = d->manager.get(networkRequest);
    else if (request.method == QLatin1String("POST"))
        reply = d->manager.post(networkRequest, request.body);
    else if (request.method == QLatin1String("PUT"))
        reply = d->manager.put(networkRequest, request.body);
    else if (request.method == QLatin1String("DELETE"))
        reply = d->manager.deleteResource(networkRequest);
    if (!reply) {
        sendResponse(request, BadRequestStatus, BadRequestText);
        return;
    }

    // Bound to the reply: once the reply is released the time limit is gone.
    QTimer::singleShot(RequestTimeoutMs, Qt::CoarseTimer, reply, [this, reply, request] {
        disconnect(reply, nullptr, this, nullptr);
        qCWarning(lcHttpService) << "We didn't get HTTP response in 3.5s we will abort it";
        reply->abort();
        reply->deleteLater();
        sendResponse(request, QStringLiteral("408"), QStringLiteral("Request Timeout"));
    });

    const QString scheme = target.scheme();
    const int port = target.port(defaultPort(target));
    connect(reply, &QNetworkReply::redirected, this, [this, reply, request, address, scheme, port](const QUrl &url) {
        const QUrl next = reply->url().resolved(url);
        const bool sameOrigin = next.scheme() == scheme && next.port(defaultPort(next)) == port
                                && normalized(QHostAddress(next.host(QUrl::FullyDecoded))) == normalized(address);
        if (sameOrigin)
            emit reply->redirectAllowed();
        else
            refuseRedirect(reply, request);
    });
    // The relay's credentials answer a Digest challenge only, once, with a
    // request of our own: Qt's authenticator would also answer Basic and so
    // send the device password in clear.
    const bool answered = !authorization.isEmpty();
    connect(reply, &QNetworkReply::finished, this, [this, reply, request, address, relayCredentials, answered, target] {
        if (!answered && !relayCredentials.isEmpty()
            && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 401) {
            const auto credentials = digestCredentials(relayCredentials);
            QByteArray uri = target.path(QUrl::FullyEncoded).toUtf8();
            if (uri.isEmpty())
                uri = "/";
            if (target.hasQuery())
                uri += '?' + target.query(QUrl::FullyEncoded).toUtf8();
            QByteArray cnonce(16, Qt::Uninitialized);
            QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(cnonce.data()),
                                                 reinterpret_cast<quint32 *>(cnonce.data() + cnonce.size()));
            QByteArray header;
            for (const auto &[name, value] : reply->rawHeaderPairs()) {
                if (credentials && header.isEmpty() && name.compare("WWW-Authenticate", Qt::CaseInsensitive) == 0)
                    header = digestAuthorization(value, credentials->first, credentials->second,
                                                 request.method.toLatin1(), uri, cnonce.toHex());
            }
            if (!header.isEmpty()) {
                disconnect(reply, nullptr, this, nullptr);
                reply->deleteLater();
                startRequest(request, address, header);
                return;
            }
            qCInfo(lcHttpService) << "The device asked for no Digest authentication; its password is not sent";
        }
        onHttpReplyFinished(reply, request);
    });
}

namespace {

// The parameters of the Digest challenge in a WWW-Authenticate value, which
// may hold several challenges ("Basic realm=x, Digest realm=y, nonce=z").
std::optional<QMap<QByteArray, QByteArray>> digestChallenge(const QByteArray &challenges)
{
    const qsizetype n = challenges.size();
    qsizetype i = 0;
    bool inDigest = false;
    QMap<QByteArray, QByteArray> params;
    while (i < n) {
        const char c = challenges.at(i);
        if (c == ' ' || c == '\t' || c == ',' || c == '\n' || c == '\r') {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < n && !QByteArrayView(" \t,=\"\r\n").contains(challenges.at(i)))
            ++i;
        const QByteArray token = challenges.mid(start, i - start);
        qsizetype j = i;
        while (j < n && (challenges.at(j) == ' ' || challenges.at(j) == '\t'))
            ++j;
        if (j < n && challenges.at(j) == '=') {
            i = j + 1;
            while (i < n && (challenges.at(i) == ' ' || challenges.at(i) == '\t'))
                ++i;
            QByteArray value;
            if (i < n && challenges.at(i) == '"') {
                for (++i; i < n && challenges.at(i) != '"'; ++i) {
                    if (challenges.at(i) == '\\' && i + 1 < n)
                        ++i;
                    value += challenges.at(i);
                }
                ++i;
            } else {
                while (i < n && challenges.at(i) != ',' && challenges.at(i) != ' ')
                    value += challenges.at(i++);
            }
            if (inDigest)
                params.insert(token.toLower(), value);
            continue;
        }
        if (token.isEmpty()) {
            ++i;
            continue;
        }
        // A new scheme: the Digest challenge ends where the next one starts.
        if (inDigest)
            break;
        inDigest = token.compare("Digest", Qt::CaseInsensitive) == 0;
    }
    if (!inDigest || !params.contains("nonce"))
        return std::nullopt;
    return params;
}

QByteArray quoted(const QByteArray &value)
{
    QByteArray escaped = value;
    escaped.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + escaped + '"';
}

} // namespace

QByteArray HttpService::digestAuthorization(const QByteArray &challenges, const QString &user, const QString &password,
                                            const QByteArray &method, const QByteArray &uri, const QByteArray &cnonce)
{
    const auto params = digestChallenge(challenges);
    if (!params)
        return {};
    const QByteArray algorithm = params->value("algorithm", "MD5");
    QCryptographicHash::Algorithm hash;
    const QByteArray base =
            algorithm.toUpper().endsWith("-SESS") ? algorithm.toUpper().chopped(5) : algorithm.toUpper();
    if (base == "MD5")
        hash = QCryptographicHash::Md5;
    else if (base == "SHA-256")
        hash = QCryptographicHash::Sha256;
    else
        return {};
    const auto h = [hash](const QByteArray &data) { return QCryptographicHash::hash(data, hash).toHex(); };
    const QByteArray realm = params->value("realm");
    const QByteArray nonce = params->value("nonce");
    QByteArray ha1 = h(user.toUtf8() + ':' + realm + ':' + password.toUtf8());
    if (algorithm.toUpper().endsWith("-SESS"))
        ha1 = h(ha1 + ':' + nonce + ':' + cnonce);
    const QByteArray ha2 = h(method + ':' + uri);
    const QList<QByteArray> qops = params->value("qop").split(',');
    const bool qopAuth =
            std::any_of(qops.cbegin(), qops.cend(), [](const QByteArray &q) { return q.trimmed() == "auth"; });
    const QByteArray nc = "00000001";
    const QByteArray response = qopAuth ? h(ha1 + ':' + nonce + ':' + nc + ':' + cnonce + ":auth:" + ha2)
                                        : h(ha1 + ':' + nonce + ':' + ha2);
    QByteArray header = "Digest username=" + quoted(user.toUtf8()) + ", realm=" + quoted(realm)
                        + ", nonce=" + quoted(nonce) + ", uri=" + quoted(uri) + ", algorithm=" + algorithm
                        + ", response=" + quoted(response);
    if (params->contains("opaque"))
        header += ", opaque=" + quoted(params->value("opaque"));
    if (qopAuth)
        header += ", qop=auth, nc=" + nc + ", cnonce=" + quoted(cnonce);
    return header;
}

void HttpService::refuseRedirect(QNetworkReply *reply, const RequestData &request)
{
    // The redirect itself is the answer: the server may ask again for the
    // new location, which then passes the checks like any other request.
    disconnect(reply, nullptr, this, nullptr);
    qCInfo(lcHttpService) << "Not following a redirect away from the checked device";
    const ResponseData response = responseOf(reply);
    reply->abort();
    reply->deleteLater();
    sendResponse(request, response);
}

void HttpService::onAuthenticationRequired(QAuthenticator *authenticator, QByteArray authHeader)
{
    const auto credentials = digestCredentials(authHeader);
    if (!credentials || !authenticator)
        return;
    authenticator->setUser(credentials->first);
    authenticator->setPassword(credentials->second);
}

std::optional<std::pair<QString, QString>> HttpService::digestCredentials(const QByteArray &authHeader)
{
    if (!authHeader.startsWith("Digest "))
        return std::nullopt;
    const QString text = QString::fromUtf8(QByteArray::fromBase64(authHeader.mid(7)));
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0 || text.size() < 2)
        return std::nullopt;
    return std::make_pair(text.left(colon), text.mid(colon + 1));
}

void HttpService::onHttpReplyFinished(QNetworkReply *reply, service::RequestData request)
{
    reply->deleteLater();
    disconnect(reply, nullptr, this, nullptr);
    sendResponse(request, responseOf(reply));
}

void HttpService::sendResponse(const RequestData &request, const QString &status, const QString &statusText)
{
    ResponseData response;
    response.status = status;
    response.statusText = statusText;
    sendResponse(request, response);
}

void HttpService::sendResponse(const RequestData &request, const ResponseData &response)
{
    qCDebug(lcHttpService).noquote() << "Sending Response. Status: " + response.status + QLatin1Char(' ')
                                                + response.statusText;
    bool ok = false;
    quint64 id = request.requestId.toULongLong(&ok, 10);
    if (!ok)
        id = 0;
    vx::proto::message::ClientMessage msg;
    msg.set_id(id);
    auto *answer = msg.mutable_httpresponse();
    for (auto it = response.headers.cbegin(); it != response.headers.cend(); ++it) {
        auto *header = answer->add_headers();
        header->set_key(it.key().toStdString());
        header->set_value(it.value().toStdString());
    }
    int status = response.status.toInt(&ok, 10);
    answer->set_status(ok ? status : 0);
    answer->set_statustext(response.statusText.toStdString());
    answer->set_body(response.body.toStdString());
    if (d->connectionService)
        d->connectionService->sendEvent(msg);
}

} // namespace service
