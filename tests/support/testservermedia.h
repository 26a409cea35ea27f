#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include "message.pb.h"
#include "rtc.pb.h"

class QJsonObject;
class QWebSocket;
class QWebSocketServer;

namespace vxtest {

class TestServer;

// The media side of the test server: the media server's half of each peer
// connection is played by a "media peer" (a browser page or a Node program)
// linked over a plain websocket on 127.0.0.1. The relay answers the client's
// create and delete media requests, announces publications of other
// participants when the peer asks, and passes offers, answers and ICE
// candidates between the client and the peer.
//
// Peer link (JSON text frames):
//   peer -> relay: {"type": "announce", "participant", "kind": "camera"|"screen"}
//                  {"type": "withdraw", "media"}
//                  {"type": "offer"|"answer", "media", "sdp"}
//                  {"type": "candidate", "media", "sdp", "sdpMid", "sdpMLineIndex"}
//   relay -> peer: {"type": "ready"} (the client has caught up with the
//                  event log and holds the call: publications may come)
//                  {"type": "announced", "media"}
//                  {"type": "created", "media", "kind": "publishCamera"|"publishScreen"|"subscribe",
//                   "publisher", "participant"}
//                  {"type": "deleted", "media"}
//                  {"type": "offer"|"answer", "media", "sdp"} (from the client)
//                  {"type": "candidate", "media", "sdp", "sdpMid", "sdpMLineIndex"}
// Frames from the client that come while no peer is linked are kept and
// handed to the next peer in order. A client that connects again is told of
// the publications still standing, as a media server reports its media.
class MediaRelay : public QObject
{
    Q_OBJECT
public:
    // Media names are made below "phonecalls/phonecall-<callId>/media".
    MediaRelay(TestServer &server, quint64 callId, QObject *parent = nullptr);
    ~MediaRelay() override;

    // Listens for the peer on 127.0.0.1 (port 0: any free one).
    bool start(QString *error = nullptr);
    quint16 port() const;
    QString mediaParent() const;
    // How long after the client caught up the call is there (calls the
    // server pushes later): "ready" waits as long.
    void setReadyDelay(int ms) { m_readyDelay = ms; }

signals:
    void peerLinked();

private:
    void onClientMessage(const vx::proto::message::ClientMessage &msg);
    void onPeerText(const QString &text);
    void toPeer(const QJsonObject &object);
    void reply(const vx::proto::message::ClientMessage &request, vx::proto::message::ServerMessage answer);
    QString nextMediaName();

    TestServer &m_server;
    quint64 m_callId;
    QWebSocketServer *m_peerServer = nullptr;
    QPointer<QWebSocket> m_peer;
    QList<QByteArray> m_pending;
    int m_nextMedia = 1;
    int m_readyDelay = 0;
    // Announced and not withdrawn, oldest first.
    QList<vx::proto::rtc::Media> m_publications;
};

} // namespace vxtest
