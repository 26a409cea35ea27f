/*
 * Runs the client end of a websocket over a QSslSocket. open() starts the TCP or TLS connection,
 * onSocketOpen() writes the upgrade request, and arriving bytes collect in m_buffer. While
 * connecting they are taken as the HTTP reply; afterwards readFrames() cuts them into frames,
 * joins fragments in m_message and emits binary messages. Protocol errors go through failLink(),
 * which reports and then aborts. A link's end is announced by onSocketDisconnected(), whose check
 * of m_state keeps this to one round per link; replacement by open() and destruction are silent.
 * Slots may call back in, so the reading loop looks at socket, pause and buffer anew for each
 * frame.
 */
#include "service/connection/websocketclient.h"

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTimer>
#include <QtEndian>

Q_LOGGING_CATEGORY(lcWsClient, "proto.ws.client")

namespace service {

namespace {

// Appended to the key of our request before hashing; the server proves it understood the upgrade
// by returning the same hash.
constexpr char AcceptGuid[] = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
// The server answers the upgrade within this many bytes; more is not HTTP.
constexpr qsizetype MaxHandshakeReply = 16 * 1024;
// How long a close frame waits for the server to end the link.
constexpr int CloseWaitMs = 2000;

// The first header of that name wins, whatever its case. Lines were split at '\n' only, so
// trimming also removes the '\r' left at the end. A missing header gives an empty value, which
// fails the caller's comparisons.
QByteArray headerValue(const QList<QByteArray> &lines, const QByteArray &name)
{
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
}

} // namespace

WebSocketClient::WebSocketClient(QObject *parent) : QObject(parent)
{
    m_closeTimer = new QTimer(this);
    m_closeTimer->setSingleShot(true);
    m_closeTimer->setInterval(CloseWaitMs);
    connect(m_closeTimer, &QTimer::timeout, this, &WebSocketClient::abort);
}

WebSocketClient::~WebSocketClient()
{
    if (m_socket) {
        // Disconnected first, because abort() can emit signals and their slots would run on an
        // object being destroyed.
        m_socket->disconnect(this);
        m_socket->abort();
        delete m_socket;
    }
}

void WebSocketClient::open(const QUrl &url, const QByteArray &protocol)
{
    // Must come before the new state is set up: it also stops the close timer, which would
    // otherwise abort the new link on behalf of the old one.
    dropSocket();
    m_url = url;
    m_protocol = protocol;
    m_buffer.clear();
    m_message.clear();
    m_inMessage = false;
    m_closeSent = false;
    m_readingPaused = false;
    QByteArray nonce(16, Qt::Uninitialized);
    // Fills the 16 bytes as four 32-bit words; in base64 they become the 24-character key that the
    // reply is checked against.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(nonce.data()), nonce.size() / 4);
    m_key = nonce.toBase64();

    const bool secure = url.scheme().compare(QLatin1String("wss"), Qt::CaseInsensitive) == 0;
    if (!secure && url.scheme().compare(QLatin1String("ws"), Qt::CaseInsensitive) != 0) {
        m_state = QAbstractSocket::UnconnectedState;
        // No socket exists yet, so this failure is reported by error() alone, without
        // disconnected().
        emit error(QAbstractSocket::UnsupportedSocketOperationError);
        return;
    }
    auto *socket = new QSslSocket(this);
    m_socket = socket;
    socket->setProxy(m_proxy);
    socket->setReadBufferSize(m_readBufferSize);
    // For wss the upgrade request waits for encrypted(), since connected() fires before the TLS
    // handshake and the request carries the protocol header.
    connect(socket, secure ? &QSslSocket::encrypted : &QSslSocket::connected, this, &WebSocketClient::onSocketOpen);
    connect(socket, &QSslSocket::readyRead, this, &WebSocketClient::onReadyRead);
    connect(socket, &QSslSocket::disconnected, this, &WebSocketClient::onSocketDisconnected);
    // The socket is looked up again after emitting, because a slot of error() may have dropped or
    // replaced it.
    connect(socket, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError socketError) {
        emit error(socketError);
        // A refused or failed connection never reaches disconnected().
        if (m_socket && m_socket->state() == QAbstractSocket::UnconnectedState)
            onSocketDisconnected();
    });
    connect(socket, qOverload<const QList<QSslError> &>(&QSslSocket::sslErrors), this, &WebSocketClient::sslErrors);
    // Set before connecting: onSocketDisconnected() ignores an unconnected client, so an early
    // failure would otherwise never be announced.
    m_state = QAbstractSocket::ConnectingState;
    if (secure)
        socket->connectToHostEncrypted(url.host(), quint16(url.port(443)));
    else
        socket->connectToHost(url.host(), quint16(url.port(80)));
}

void WebSocketClient::onSocketOpen()
{
    QByteArray path = m_url.path(QUrl::FullyEncoded).toLatin1();
    if (path.isEmpty())
        path = "/";
    if (m_url.hasQuery())
        path += '?' + m_url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = m_url.host(QUrl::FullyEncoded).toLatin1();
    // QUrl returns an IPv6 host without its brackets, and the Host header needs them: "::1"
    // becomes "[::1]".
    if (host.contains(':'))
        host = '[' + host + ']';
    const bool secure = m_url.scheme().compare(QLatin1String("wss"), Qt::CaseInsensitive) == 0;
    // The port is named only when it differs from the scheme's default: wss on 443 sends the bare
    // host, wss on 8443 adds ":8443".
    if (m_url.port() != -1 && m_url.port() != (secure ? 443 : 80))
        host += ':' + QByteArray::number(m_url.port());
    QByteArray request = "GET " + path
                         + " HTTP/1.1\r\n"
                           "Host: "
                         + host
                         + "\r\n"
                           "Upgrade: websocket\r\n"
                           "Connection: Upgrade\r\n"
                           "Sec-WebSocket-Key: "
                         + m_key
                         + "\r\n"
                           "Sec-WebSocket-Version: 13\r\n";
    if (!m_protocol.isEmpty())
        request += "Sec-WebSocket-Protocol: " + m_protocol + "\r\n";
    request += "\r\n";
    m_socket->write(request);
}

void WebSocketClient::setReadingPaused(bool paused)
{
    if (paused == m_readingPaused)
        return;
    m_readingPaused = paused;
    if (paused || m_resumeScheduled)
        return;
    // The socket reports nothing for what it already holds: read it anew,
    // outside the caller's turn, which may be handing on a message.
    m_resumeScheduled = true;
    // One queued call serves any number of pause and resume switches within a turn; it checks the
    // pause again when it runs, since reading may have been paused meanwhile.
    QMetaObject::invokeMethod(
            this,
            [this] {
                m_resumeScheduled = false;
                if (!m_readingPaused)
                    onReadyRead();
            },
            Qt::QueuedConnection);
}

void WebSocketClient::onReadyRead()
{
    if (!m_socket)
        return;
    // The handshake's reply is read whatever the pause: it hands on nothing.
    if (m_readingPaused && m_state != QAbstractSocket::ConnectingState)
        return;
    m_buffer += m_socket->readAll();
    // On success control falls through to readFrames(), because the first frames may have arrived
    // together with the reply and no further readyRead() need follow.
    if (m_state == QAbstractSocket::ConnectingState && !readHandshakeReply())
        return;
    // Frames are still read while closing, so that the server's answering close frame is seen.
    if (m_state == QAbstractSocket::ConnectedState || m_state == QAbstractSocket::ClosingState)
        readFrames();
}

// Returns true only if the upgrade was accepted and the link is still up after the slots of
// connected() have run.
bool WebSocketClient::readHandshakeReply()
{
    const qsizetype end = m_buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_buffer.size() > MaxHandshakeReply)
            failLink(QAbstractSocket::ConnectionRefusedError, "reply to the upgrade request is too long");
        return false;
    }
    const QList<QByteArray> lines = m_buffer.left(end).split('\n');
    // Removes just the reply and its blank line; whatever follows already belongs to the first
    // frame.
    m_buffer.remove(0, end + 4);
    const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
    const QByteArray expected = QCryptographicHash::hash(m_key + AcceptGuid, QCryptographicHash::Sha1).toBase64();
    if (status.size() < 2 || !status.at(0).startsWith("HTTP/1.1") || status.at(1) != "101") {
        failLink(QAbstractSocket::ConnectionRefusedError, "server refused the upgrade");
        return false;
    }
    // Connection is searched rather than compared, since it may be a list such as "keep-alive,
    // Upgrade". The accept value is base64 and must match exactly, case included.
    if (headerValue(lines, "Upgrade").compare("websocket", Qt::CaseInsensitive) != 0
        || !headerValue(lines, "Connection").toLower().contains("upgrade")
        || headerValue(lines, "Sec-WebSocket-Accept") != expected) {
        failLink(QAbstractSocket::ConnectionRefusedError, "server answered the upgrade wrongly");
        return false;
    }
    m_state = QAbstractSocket::ConnectedState;
    emit connected();
    // The slot may have closed or reopened the link.
    return m_state == QAbstractSocket::ConnectedState && m_socket;
}

// Returns true when it stops for a pause, for more bytes or after a close frame, and false when
// the link failed or the socket is gone.
bool WebSocketClient::readFrames()
{
    while (m_socket) {
        if (m_readingPaused)
            return true;
        const qsizetype available = m_buffer.size();
        if (available < 2)
            return true;
        const auto *bytes = reinterpret_cast<const uchar *>(m_buffer.constData());
        const bool fin = bytes[0] & 0x80;
        const quint8 opcode = bytes[0] & 0x0f;
        const bool masked = bytes[1] & 0x80;
        quint64 length = bytes[1] & 0x7f;
        qsizetype header = 2;
        // 126 and 127 are markers for a longer length field: 126 followed by 0x01 0x00 means 256
        // bytes behind a 4-byte header.
        if (length == 126) {
            if (available < 4)
                return true;
            length = qFromBigEndian<quint16>(bytes + 2);
            header = 4;
        } else if (length == 127) {
            if (available < 10)
                return true;
            length = qFromBigEndian<quint64>(bytes + 2);
            header = 10;
        }
        // The upgrade request offers no extensions, so the reserved bits must be zero, and a
        // server must not mask its frames.
        if ((bytes[0] & 0x70) || masked) {
            failLink(QAbstractSocket::UnknownSocketError, "invalid frame header");
            return false;
        }
        const bool control = opcode & 0x8;
        if (control && (!fin || length > 125)) {
            failLink(QAbstractSocket::UnknownSocketError, "invalid control frame");
            return false;
        }
        // Checked before the payload is awaited, so an oversized frame is not buffered first. The
        // unsigned comparison comes first, which keeps the cast and the sum from overflowing.
        // Fragments gathered so far count towards the limit.
        if (length > quint64(MaxMessageSize) || qint64(length) + m_message.size() > MaxMessageSize) {
            failLink(QAbstractSocket::DatagramTooLargeError, "message too large");
            return false;
        }
        // An incomplete frame stays in m_buffer untouched, and its header is parsed again when
        // more bytes arrive.
        if (available - header < qsizetype(length))
            return true;
        const QByteArray payload = m_buffer.mid(header, qsizetype(length));
        m_buffer.remove(0, header + qsizetype(length));

        switch (opcode) {
        case Continuation:
        case Text:
        case Binary:
            // Fails both for a continuation with no message begun and for a new message while one
            // is unfinished. Control frames may come between fragments and leave m_message alone.
            if ((opcode == Continuation) != m_inMessage) {
                failLink(QAbstractSocket::UnknownSocketError, "unexpected continuation frame");
                return false;
            }
            if (opcode != Continuation) {
                m_inMessage = true;
                m_messageIsBinary = opcode == Binary;
                m_message.clear();
            }
            m_message += payload;
            if (fin) {
                m_inMessage = false;
                // Taken out before emitting, so a slot that reopens or aborts the link finds no
                // half-used message.
                const QByteArray message = std::exchange(m_message, QByteArray());
                // Text messages are not part of the protocol and are dropped.
                if (m_messageIsBinary)
                    emit binaryMessageReceived(message);
            }
            break;
        case Ping:
            sendFrame(Pong, payload);
            break;
        case Pong:
            // Time since the latest ping(), or 0 if none was ever sent; the payload is not matched
            // against that ping.
            emit pong(m_pingClock.isValid() ? quint64(m_pingClock.elapsed()) : 0, payload);
            break;
        case Close:
            // Answered with the same code, then the server ends the link.
            if (!m_closeSent) {
                emit aboutToClose();
                sendFrame(Close, payload.left(2));
                // Set after sending, because sendFrame() drops everything once it is true.
                m_closeSent = true;
            }
            m_state = QAbstractSocket::ClosingState;
            if (m_socket)
                m_socket->disconnectFromHost();
            m_closeTimer->start();
            return true;
        default:
            failLink(QAbstractSocket::UnknownSocketError, "unknown opcode");
            return false;
        }
    }
    return false;
}

void WebSocketClient::sendFrame(quint8 opcode, const QByteArray &payload)
{
    if (!m_socket || m_closeSent)
        return;
    QByteArray frame;
    // 14 is the largest overhead: 2 header bytes, 8 of extended length and 4 of mask.
    frame.reserve(payload.size() + 14);
    // The final bit is always set: outgoing messages are never split into fragments.
    frame.append(char(0x80 | opcode));
    const quint64 length = quint64(payload.size());
    if (length < 126) {
        frame.append(char(0x80 | length));
    } else if (length <= 0xffff) {
        // For example, 300 bytes are announced as 0xFE 0x01 0x2C.
        frame.append(char(0x80 | 126));
        uchar size[2];
        qToBigEndian<quint16>(quint16(length), size);
        frame.append(reinterpret_cast<const char *>(size), 2);
    } else {
        frame.append(char(0x80 | 127));
        uchar size[8];
        qToBigEndian<quint64>(length, size);
        frame.append(reinterpret_cast<const char *>(size), 8);
    }
    // Client frames are masked with a fresh key each (RFC 6455 5.3).
    const quint32 maskWord = QRandomGenerator::global()->generate();
    char mask[4];
    // Byte order does not matter here, as the same four bytes are sent and used for masking.
    qToUnaligned(maskWord, mask);
    frame.append(mask, 4);
    const qsizetype start = frame.size();
    frame.append(payload);
    char *data = frame.data() + start;
    for (qsizetype i = 0; i < payload.size(); ++i)
        data[i] = char(data[i] ^ mask[i & 3]);
    m_socket->write(frame);
}

qint64 WebSocketClient::sendBinaryMessage(const QByteArray &message)
{
    if (m_state != QAbstractSocket::ConnectedState)
        return -1;
    sendFrame(Binary, message);
    // Counts the message alone: 100 bytes return 100, although the frame takes 106.
    return message.size();
}

void WebSocketClient::ping(const QByteArray &payload)
{
    if (m_state != QAbstractSocket::ConnectedState)
        return;
    m_pingClock.start();
    // Cut to 125 bytes, the most a control frame may carry.
    sendFrame(Ping, payload.left(125));
}

void WebSocketClient::close(quint16 code, const QString &reason)
{
    if (!m_socket)
        return;
    // Also reached by a second close() while closing, which then ends the link without further
    // waiting.
    if (m_state != QAbstractSocket::ConnectedState) {
        abort();
        return;
    }
    emit aboutToClose();
    QByteArray payload(2, Qt::Uninitialized);
    qToBigEndian<quint16>(code, payload.data());
    // With the 2-byte code this stays within the 125 bytes of a control frame.
    payload += reason.toUtf8().left(123);
    sendFrame(Close, payload);
    m_closeSent = true;
    m_state = QAbstractSocket::ClosingState;
    m_closeTimer->start();
}

// The socket's abort() may already have led to onSocketDisconnected(); the state check then
// prevents a second announcement.
void WebSocketClient::abort()
{
    m_closeTimer->stop();
    if (m_socket)
        m_socket->abort();
    // abort() of a socket still looking up its host reports nothing.
    if (m_state != QAbstractSocket::UnconnectedState)
        onSocketDisconnected();
}

QHostAddress WebSocketClient::peerAddress() const
{
    return m_socket ? m_socket->peerAddress() : QHostAddress();
}

void WebSocketClient::failLink(QAbstractSocket::SocketError socketError, const char *why)
{
    qCWarning(lcWsClient) << "websocket link failed:" << why;
    // Listeners hear error() first and disconnected() after it, from abort().
    emit error(socketError);
    abort();
}

void WebSocketClient::onSocketDisconnected()
{
    if (m_state == QAbstractSocket::UnconnectedState)
        return;
    m_closeTimer->stop();
    // State and buffers are reset before the signals, so a slot may call open() at once without
    // its new link being wiped afterwards.
    m_state = QAbstractSocket::UnconnectedState;
    m_inMessage = false;
    m_message.clear();
    m_buffer.clear();
    emit readChannelFinished();
    emit disconnected();
}

void WebSocketClient::dropSocket()
{
    m_closeTimer->stop();
    if (!m_socket)
        return;
    QSslSocket *socket = m_socket;
    m_socket.clear();
    // Cut off before abort(), so the old link's end reaches nobody.
    socket->disconnect(this);
    socket->abort();
    // Deleted later, since open() may be running inside a slot of this very socket.
    socket->deleteLater();
    m_state = QAbstractSocket::UnconnectedState;
}

} // namespace service
