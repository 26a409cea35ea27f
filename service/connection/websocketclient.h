#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QUrl>

class QSslSocket;
class QTimer;

namespace service {

// The client end of the server's websocket (RFC 6455), for binary messages.
// Qt's QWebSocket reads the protocol header of the opening request as a list
// and writes it back joined with ", "; the server's authorisation expects the
// header exactly as "x-ws-authorization,<token>". So the opening request is
// our own, and with it the framing of the link. The interface follows
// QWebSocket's where the transport uses it. GUI thread.
class WebSocketClient : public QObject
{
    Q_OBJECT
public:
    explicit WebSocketClient(QObject *parent = nullptr);
    ~WebSocketClient() override;

    // Opens a ws:// or wss:// address; `protocol` is sent unchanged as the
    // value of "Sec-WebSocket-Protocol" (none when empty). An open link is
    // dropped first.
    void open(const QUrl &url, const QByteArray &protocol);
    // Sends a close frame and waits a short while for the server to close
    // the link; while still opening, drops the link at once.
    void close(quint16 code = 1000, const QString &reason = QString());
    void abort();
    void ping(const QByteArray &payload = QByteArray());
    // Bytes handed to the link (the frame's), or -1 when not connected.
    qint64 sendBinaryMessage(const QByteArray &message);

    // Connecting from open until the server has accepted the upgrade.
    QAbstractSocket::SocketState state() const { return m_state; }
    QHostAddress peerAddress() const;
    void setProxy(const QNetworkProxy &proxy) { m_proxy = proxy; }
    QNetworkProxy proxy() const { return m_proxy; }
    // Bounds how much one event-loop turn reads off the link.
    void setReadBufferSize(qint64 size) { m_readBufferSize = size; }
    // While paused no message is handed on and the link is not read: what
    // the server sends waits in the socket's buffer (at most the read buffer
    // size) and then in the kernel's, which holds the server back. Frames
    // behind the pause, pings and replies too, follow on resuming, in the
    // next event-loop turn. A new link starts unpaused.
    void setReadingPaused(bool paused);
    bool readingPaused() const { return m_readingPaused; }
    // A message larger than this ends the link (protocol violation).
    static constexpr qint64 MaxMessageSize = 256 * 1024 * 1024;

signals:
    void connected();
    void disconnected();
    void binaryMessageReceived(const QByteArray &message);
    void pong(quint64 elapsedTime, const QByteArray &payload);
    void aboutToClose();
    void readChannelFinished();
    void error(QAbstractSocket::SocketError error);
    void sslErrors(const QList<QSslError> &errors);

private:
    enum Opcode : quint8 {
        Continuation = 0x0,
        Text = 0x1,
        Binary = 0x2,
        Close = 0x8,
        Ping = 0x9,
        Pong = 0xA
    };

    void onSocketOpen();
    void onReadyRead();
    void onSocketDisconnected();
    bool readHandshakeReply();
    bool readFrames();
    void sendFrame(quint8 opcode, const QByteArray &payload);
    void failLink(QAbstractSocket::SocketError error, const char *why);
    void dropSocket();

    QPointer<QSslSocket> m_socket;
    QTimer *m_closeTimer = nullptr;
    QAbstractSocket::SocketState m_state = QAbstractSocket::UnconnectedState;
    QNetworkProxy m_proxy{QNetworkProxy::DefaultProxy};
    qint64 m_readBufferSize = 0;
    QUrl m_url;
    QByteArray m_protocol;
    QByteArray m_key;
    QByteArray m_buffer;
    QByteArray m_message;
    bool m_inMessage = false;
    bool m_messageIsBinary = false;
    bool m_closeSent = false;
    bool m_readingPaused = false;
    bool m_resumeScheduled = false;
    QElapsedTimer m_pingClock;
};

} // namespace service
