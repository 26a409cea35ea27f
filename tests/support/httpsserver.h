#pragma once

#include <QList>

#include <functional>

#include "tlsrequestserver.h"

// A small HTTPS/1.1 server for the token authentication tests: one request
// per connection, every request kept, every answer chosen by the test.
class HttpsServer : public TlsRequestServer
{
public:
    struct Response
    {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // Close the connection without an answer.
        bool drop = false;
        // No Content-Length: the body ends where the connection closes.
        bool unsized = false;
    };

    QList<Request> requests;
    // Asked while a request's body arrives (see onBodyProgress); unset:
    // every body is read whole.
    std::function<bool(const Request &head, qsizetype received)> reading;
    std::function<Response(const Request &)> responder = [](const Request &) { return Response{404, {}, {}}; };

    explicit HttpsServer(const QSslConfiguration &configuration) : TlsRequestServer(configuration) {}

    QString hostAndPort() const { return QStringLiteral("%1:%2").arg(serverAddress().toString()).arg(serverPort()); }

    int count(const QByteArray &method) const
    {
        int n = 0;
        for (const Request &request : requests)
            n += request.method == method;
        return n;
    }

protected:
    bool onBodyProgress(QSslSocket *, const Request &head, qsizetype received) override
    {
        return !reading || reading(head, received);
    }

    void onRequest(QSslSocket *socket, const Request &request) override
    {
        requests.append(request);
        const Response response = responder(request);
        if (response.drop)
            socket->disconnectFromHost();
        else
            writeResponse(socket, response.status, response.headers, response.body, !response.unsized);
    }
};
