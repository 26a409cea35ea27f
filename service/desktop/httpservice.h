#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <utility>

#include "service/abstractservice.h"

class QAuthenticator;
class QNetworkReply;

namespace vx::proto::http {
class Request;
}

namespace service {

// One relayed request as the server sent it.
struct RequestData
{
    // Header name to value; names compare exactly, a repeated name holds the
    // values joined with ", ".
    QMap<QString, QString> headers;
    QUrl url;
    QByteArray body;
    // "GET", "POST", "PUT" or "DELETE".
    QString method;
    // Decimal id of the server message that carried the request.
    QString requestId;
};

// The answer that goes back for one relayed request.
struct ResponseData
{
    QMap<QString, QString> headers;
    // Decimal status code, empty when the device gave none.
    QString status;
    QString statusText;
    QByteArray body;
};

// Runs HTTP requests that the server asks the client to make against devices
// in the user's local network (door openers, phones) and sends each device's
// answer back. Every request is answered exactly once: with the device's
// answer, "404 Device not found" when no allowed device accepts a connection,
// "400 Bad Request" for a request it cannot run, or "408 Request Timeout"
// when the device took longer than 3.5 s.
//
// Only http and https requests to private, link-local and unique-local
// addresses are run; loopback and this machine's own addresses count as
// unreachable, so the server cannot reach services that listen only for
// local users. The request goes to the address that passed the check (the
// host name travels in the Host header), redirects are followed only within
// that address, port and scheme, and the reachability check runs
// asynchronously on the URL's own port.
class HttpService : public AbstractService
{
    Q_OBJECT
public:
    HttpService();
    ~HttpService() override;

    void onMessage(quint64 id, const vx::proto::http::Request &request);
    void sendRequest(const RequestData &request);
    void sendResponse(const RequestData &request, const ResponseData &response);
    void sendResponse(const RequestData &request, const QString &status, const QString &statusText);

    // Whether a request may be run against this address, given the
    // addresses of this machine.
    static bool isAllowedDeviceAddress(const QHostAddress &address, const QList<QHostAddress> &ownAddresses);
    // User and password of the relay's "Digest <base64 of user:password>"
    // header; split at the first colon, so the password may hold colons.
    static std::optional<std::pair<QString, QString>> digestCredentials(const QByteArray &authHeader);
    // The Authorization value answering the Digest challenge among
    // `challenges` (one WWW-Authenticate value); empty when none of them is
    // Digest with an algorithm this relay knows. The password never leaves
    // in any other form.
    static QByteArray digestAuthorization(const QByteArray &challenges, const QString &user, const QString &password,
                                          const QByteArray &method, const QByteArray &uri, const QByteArray &cnonce);

public slots:
    void initialize() override;
    void onHttpReplyFinished(QNetworkReply *reply, service::RequestData request);
    void onAuthenticationRequired(QAuthenticator *authenticator, QByteArray authHeader);

private:
    struct Private;
    void resolve(const RequestData &request);
    void checkReachable(const RequestData &request, const QList<QHostAddress> &candidates);
    void startRequest(const RequestData &request, const QHostAddress &address,
                      const QByteArray &authorization = QByteArray());
    void refuseRedirect(QNetworkReply *reply, const RequestData &request);

    std::unique_ptr<Private> d;
};

} // namespace service

Q_DECLARE_METATYPE(service::RequestData)
