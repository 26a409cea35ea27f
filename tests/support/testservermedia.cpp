/*
 * Links a client of the test server with a media peer on a local websocket, translating between
 * protobuf messages and JSON text frames. Client messages come in through the server's
 * messageReceived signal, are answered with m_server.push() where they need a reply, and go on to
 * the peer through toPeer(). Peer frames come in through onPeerText() and leave as server
 * messages. Both directions share one counter for media names and the list of standing
 * publications, which is reported to the client again after each replay. start() must succeed
 * before a peer can link; until one does, frames for it wait in m_pending.
 */
#include "testservermedia.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include "rtc.pb.h"
#include "testserver.h"

namespace vxtest {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// A missing key, or a value that isn't a JSON string, gives an empty string. So the peer has to
// send sdpMLineIndex as "0", not as the number 0.
std::string bytes(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString().toStdString();
}

QJsonObject candidateObject(const std::string &media, const vx::proto::rtc::IceCandidate &candidate)
{
    return {{QStringLiteral("type"), QStringLiteral("candidate")},
            {QStringLiteral("media"), text(media)},
            {QStringLiteral("sdp"), text(candidate.sdp())},
            {QStringLiteral("sdpMid"), text(candidate.sdp_mid())},
            {QStringLiteral("sdpMLineIndex"), text(candidate.sdp_mline_index())}};
}

} // namespace

// The server is kept by reference and has to outlive the relay. Create and delete requests are
// registered as answered elsewhere because onClientMessage() replies to them.
MediaRelay::MediaRelay(TestServer &server, quint64 callId, QObject *parent)
    : QObject(parent), m_server(server), m_callId(callId)
{
    connect(&server, &TestServer::messageReceived, this, &MediaRelay::onClientMessage);
    server.setAnsweredElsewhere(ClientMessage::kCreateMediaRequest);
    server.setAnsweredElsewhere(ClientMessage::kDeleteMediaRequest);
    // Connected after the pushes of the call, so the client gets the call
    // before any publication the peer announces on "ready".
    connect(&server, &TestServer::replayFinished, this, [this] {
        // The delay is read when the replay finishes, so setReadyDelay() has to be called before
        // that. With the relay as context object, a timer still running when the relay is
        // destroyed doesn't fire.
        QTimer::singleShot(m_readyDelay, this, [this] {
            if (!m_publications.isEmpty()) {
                // The standing publications go out in one event, and before "ready", so those the
                // peer announces in response come after them.
                ServerMessage msg;
                for (const vx::proto::rtc::Media &media : std::as_const(m_publications))
                    *msg.mutable_mediaconnectedevent()->add_medias() = media;
                m_server.push(msg);
            }
            toPeer({{QStringLiteral("type"), QStringLiteral("ready")}});
        });
    });
}

MediaRelay::~MediaRelay() = default;

// On failure the server object stays but isn't listening, so port() still gives 0.
bool MediaRelay::start(QString *error)
{
    m_peerServer = new QWebSocketServer(QStringLiteral("media peer"), QWebSocketServer::NonSecureMode, this);
    if (!m_peerServer->listen(QHostAddress::LocalHost, 0)) {
        if (error)
            *error = QStringLiteral("media peer link: ") + m_peerServer->errorString();
        return false;
    }
    connect(m_peerServer, &QWebSocketServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the loop takes them until none
        // is left; the last one taken ends up as the peer.
        while (QWebSocket *socket = m_peerServer->nextPendingConnection()) {
            // One peer at a time: a new one replaces the old.
            if (m_peer)
                m_peer->close();
            m_peer = socket;
            // The socket belongs to the websocket server at first. It moves to the relay here and
            // deletes itself once disconnected, which also clears m_peer if it still points to it.
            socket->setParent(this);
            connect(socket, &QWebSocket::textMessageReceived, this, &MediaRelay::onPeerText);
            connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
            // The queue is emptied and sent before peerLinked, so frames caused by slots of that
            // signal follow the backlog.
            const QList<QByteArray> pending = std::exchange(m_pending, {});
            for (const QByteArray &frame : pending)
                socket->sendTextMessage(QString::fromUtf8(frame));
            emit peerLinked();
        }
    });
    return true;
}

quint16 MediaRelay::port() const
{
    return m_peerServer ? m_peerServer->serverPort() : 0;
}

QString MediaRelay::mediaParent() const
{
    return QStringLiteral("phonecalls/phonecall-%1/media").arg(m_callId);
}

// Media created by the client and publications announced by the peer draw on the same counter, so
// their names can't clash. For call 7 the first is "phonecalls/phonecall-7/media/media-1", the
// next ends in "media-2", whichever side asked.
QString MediaRelay::nextMediaName()
{
    return mediaParent() + QStringLiteral("/media-%1").arg(m_nextMedia++);
}

void MediaRelay::toPeer(const QJsonObject &object)
{
    const QByteArray frame = QJsonDocument(object).toJson(QJsonDocument::Compact);
    // A peer that is closing counts as absent: the frame is queued for its successor.
    if (m_peer && m_peer->state() == QAbstractSocket::ConnectedState)
        m_peer->sendTextMessage(QString::fromUtf8(frame));
    else
        m_pending.append(frame);
}

// The id of the request ties the answer to it; the events pushed elsewhere in this class carry
// none. The answer is taken by value so that the id can be set on a copy.
void MediaRelay::reply(const ClientMessage &request, ServerMessage answer)
{
    answer.set_id(request.id());
    m_server.push(answer);
}

void MediaRelay::onClientMessage(const ClientMessage &msg)
{
    switch (msg.msg_case()) {
    case ClientMessage::kCreateMediaRequest: {
        const auto &request = msg.createmediarequest();
        ServerMessage answer;
        // Only media of the relay's call exist here.
        if (text(request.parent()) != mediaParent()) {
            answer.mutable_failure()->set_message("no such call");
            reply(msg, answer);
            return;
        }
        // The number is taken before the kind is known, so a refused media type leaves a gap in
        // the names.
        const QString name = nextMediaName();
        auto *media = answer.mutable_createmediaresponse()->mutable_media();
        *media = request.media();
        media->set_name(name.toStdString());
        QString kind;
        if (request.media().has_publishcamera())
            kind = QStringLiteral("publishCamera");
        else if (request.media().has_publishscreen())
            kind = QStringLiteral("publishScreen");
        else if (request.media().has_subscribevideo())
            kind = QStringLiteral("subscribe");
        if (kind.isEmpty()) {
            // Drops the create response filled in above, so that only the failure and the id go
            // out.
            answer.Clear();
            answer.mutable_failure()->set_message("unsupported media type");
            reply(msg, answer);
            return;
        }
        // The client's answer is pushed before the peer learns the name, so it precedes whatever
        // the peer sends for this media.
        reply(msg, answer);
        // For the two publish kinds subscribevideo() yields the default message, so "publisher" is
        // an empty string there.
        toPeer({{QStringLiteral("type"), QStringLiteral("created")},
                {QStringLiteral("media"), name},
                {QStringLiteral("kind"), kind},
                {QStringLiteral("publisher"), text(request.media().subscribevideo().publisher())},
                {QStringLiteral("participant"), text(request.media().participant())}});
        return;
    }
    // The name isn't looked up: every delete succeeds and is passed on. m_publications stays as it
    // is, as it holds only what the peer announced.
    case ClientMessage::kDeleteMediaRequest: {
        ServerMessage answer;
        answer.mutable_deletemediaresponse();
        reply(msg, answer);
        toPeer({{QStringLiteral("type"), QStringLiteral("deleted")},
                {QStringLiteral("media"), text(msg.deletemediarequest().name())}});
        return;
    }
    // Offers, answers and candidates are passed on without a reply and without a check of the
    // media name.
    case ClientMessage::kOfferEvent:
        toPeer({{QStringLiteral("type"), QStringLiteral("offer")},
                {QStringLiteral("media"), text(msg.offerevent().media())},
                {QStringLiteral("sdp"), text(msg.offerevent().sdp())}});
        return;
    case ClientMessage::kAnswerEvent:
        toPeer({{QStringLiteral("type"), QStringLiteral("answer")},
                {QStringLiteral("media"), text(msg.answerevent().media())},
                {QStringLiteral("sdp"), text(msg.answerevent().sdp())}});
        return;
    case ClientMessage::kCandidateEvent:
        toPeer(candidateObject(msg.candidateevent().media(), msg.candidateevent().candidate()));
        return;
    default:
        return;
    }
}

void MediaRelay::onPeerText(const QString &frame)
{
    // Text that isn't a JSON object gives an empty object, hence an empty type, and ends in the
    // warning below.
    const QJsonObject object = QJsonDocument::fromJson(frame.toUtf8()).object();
    const QString type = object.value(QStringLiteral("type")).toString();
    ServerMessage msg;
    // The relay picks the name, and the peer learns it from "announced", after the client's event
    // has been pushed. A kind other than "screen" counts as a camera.
    if (type == QLatin1String("announce")) {
        const QString name = nextMediaName();
        auto *media = msg.mutable_mediaconnectedevent()->add_medias();
        media->set_name(name.toStdString());
        media->set_participant(bytes(object, "participant"));
        media->set_connected(true);
        if (object.value(QStringLiteral("kind")).toString() == QLatin1String("screen"))
            media->mutable_publishscreen();
        else
            media->mutable_publishcamera();
        // The copy kept here is what a client gets after its next replay, until the peer withdraws
        // it.
        m_publications.append(*media);
        m_server.push(msg);
        toPeer({{QStringLiteral("type"), QStringLiteral("announced")}, {QStringLiteral("media"), name}});
    } else if (type == QLatin1String("withdraw")) {
        // An unknown name removes nothing, yet the client is still told that this media is gone.
        const std::string name = bytes(object, "media");
        m_publications.removeIf([&name](const vx::proto::rtc::Media &media) { return media.name() == name; });
        msg.mutable_mediadisconnectedevent()->add_names(name);
        m_server.push(msg);
    } else if (type == QLatin1String("offer")) {
        msg.mutable_offerevent()->set_media(bytes(object, "media"));
        msg.mutable_offerevent()->set_sdp(bytes(object, "sdp"));
        m_server.push(msg);
    } else if (type == QLatin1String("answer")) {
        msg.mutable_answerevent()->set_media(bytes(object, "media"));
        msg.mutable_answerevent()->set_sdp(bytes(object, "sdp"));
        m_server.push(msg);
    } else if (type == QLatin1String("candidate")) {
        auto *event = msg.mutable_candidateevent();
        event->set_media(bytes(object, "media"));
        event->mutable_candidate()->set_sdp(bytes(object, "sdp"));
        event->mutable_candidate()->set_sdp_mid(bytes(object, "sdpMid"));
        event->mutable_candidate()->set_sdp_mline_index(bytes(object, "sdpMLineIndex"));
        m_server.push(msg);
    } else {
        qWarning("test server: unknown media peer frame");
    }
}

} // namespace vxtest
