#pragma once

#include <QHash>
#include <QList>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>

#include <functional>

// A small HTTPS/1.1 server for the token authentication tests: TLS with a
// given server configuration (the test CA's certificate), one request per
// connection, every request kept, every answer chosen by the test.
class HttpsServer : public QTcpServer
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    struct Response
    {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // Close the connection without an answer.
        bool drop = false;
    };

    QList<Request> requests;
    std::function<Response(const Request &)> responder = [](const Request &) { return Response{404, {}, {}}; };

    explicit HttpsServer(const QSslConfiguration &configuration)
        : m_configuration(configuration)
    {
    }

    void setConfiguration(const QSslConfiguration &configuration) { m_configuration = configuration; }

    QString hostAndPort() const { return QStringLiteral("%1:%2").arg(serverAddress().toString()).arg(serverPort()); }

    int count(const QByteArray &method) const
    {
        int n = 0;
        for (const Request &request : requests)
            n += request.method == method;
        return n;
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        socket->setSslConfiguration(m_configuration);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        connect(socket, &QSslSocket::readyRead, socket, [this, socket] { onReadyRead(socket); });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        // A client that refuses the certificate just goes away.
        connect(socket, &QSslSocket::errorOccurred, socket, [socket] { socket->deleteLater(); });
        socket->startServerEncryption();
    }

private:
    void onReadyRead(QSslSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        Request request;
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (buffer.size() < headEnd + 4 + length)
            return;
        request.body = buffer.mid(headEnd + 4, length);
        m_buffers.remove(socket);
        requests.append(request);

        const Response response = responder(request);
        if (!response.drop) {
            QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
            for (const auto &header : response.headers)
                out += header.first + ": " + header.second + "\r\n";
            out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n";
            out += response.body;
            socket->write(out);
        }
        socket->disconnectFromHost();
    }

    QSslConfiguration m_configuration;
    QHash<QSslSocket *, QByteArray> m_buffers;
};
