#pragma once

#include <QHash>
#include <QList>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>

// The TLS side of the test HTTP servers: accepts on the given server
// configuration (the test CA's certificate), reads one HTTP/1.1 request per
// connection and hands it over whole, body included (Content-Length). What
// to answer, and when, is the subclass's: it writes to the socket and closes
// it, at once or later.
class TlsRequestServer : public QTcpServer
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    explicit TlsRequestServer(const QSslConfiguration &configuration, QObject *parent = nullptr)
        : QTcpServer(parent), m_configuration(configuration)
    {}

    void setConfiguration(const QSslConfiguration &configuration) { m_configuration = configuration; }

    // "HTTP/1.1 <status> Status", the headers given, the body's length
    // (unless left out) and "Connection: close", then the body; the
    // connection closes after it.
    static void writeResponse(QSslSocket *socket, int status, const QList<QPair<QByteArray, QByteArray>> &headers,
                              const QByteArray &body, bool withLength = true)
    {
        QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
        for (const auto &header : headers)
            out += header.first + ": " + header.second + "\r\n";
        if (withLength)
            out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        out += "Connection: close\r\n\r\n";
        out += body;
        socket->write(out);
        socket->disconnectFromHost();
    }

protected:
    // The socket stays this server's child and deletes itself once closed.
    virtual void onRequest(QSslSocket *socket, const Request &request) = 0;

    // While the body of a request arrives: its head (no body yet) and the
    // body bytes in so far. False stops reading from that connection: the
    // sender stalls once the buffers between are full, until it goes away.
    virtual bool onBodyProgress(QSslSocket *socket, const Request &head, qsizetype received)
    {
        Q_UNUSED(socket)
        Q_UNUSED(head)
        Q_UNUSED(received)
        return true;
    }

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
        if (buffer.size() < headEnd + 4 + length) {
            if (!onBodyProgress(socket, request, buffer.size() - headEnd - 4)) {
                // Reads no more: with a full read buffer the socket takes
                // nothing from the connection either.
                disconnect(socket, &QSslSocket::readyRead, socket, nullptr);
                socket->setReadBufferSize(16384);
                m_buffers.remove(socket);
            }
            return;
        }
        request.body = buffer.mid(headEnd + 4, length);
        m_buffers.remove(socket);
        onRequest(socket, request);
    }

    QSslConfiguration m_configuration;
    QHash<QSslSocket *, QByteArray> m_buffers;
};
