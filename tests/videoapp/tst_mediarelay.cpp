// The test server's media relay between a client of the wire protocol and a
// linked media peer: the answers to media requests, what the peer is told,
// what it may push, and frames kept until a peer links.
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QWebSocket>
#include <QtTest>

#include <memory>

#include "message.pb.h"
#include "rtc.pb.h"
#include "service/connection/websocketclient.h"
#include "systemtruststore.h"
#include "testserver.h"
#include "testservermedia.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// One minute in milliseconds, the upper limit of each wait. The waits end as soon as their
// condition holds, so the full time passes only when a test is about to fail.
constexpr int kWaitMs = 60000;
// The number has to agree with the 77 given to the relay in init(): requests below another call,
// such as phonecall-78, are refused.
const QString kParent = QStringLiteral("phonecalls/phonecall-77/media");

// A raw client of the wire protocol: sends client frames, keeps the server's.
struct WireClient
{
    service::WebSocketClient socket;
    // Frames in the order they came, never emptied. A test that cares only for later ones notes
    // the size first and looks from that index on.
    QList<ServerMessage> received;

    bool open(vxtest::TestServer &server)
    {
        // Connected before the socket opens, so that a frame sent right after the connect is kept
        // too.
        QObject::connect(&socket, &service::WebSocketClient::binaryMessageReceived, &socket,
                         [this](const QByteArray &bytes) {
                             ServerMessage msg;
                             // Bytes that do not parse are dropped without a word; a test notices
                             // them only as a wait that runs out.
                             if (msg.ParseFromArray(bytes.constData(), int(bytes.size())))
                                 received.append(msg);
                         });
        QString error;
        // Comes before the connect, which needs the server's certificate to be accepted. On
        // failure open() returns false and init() stops the test there.
        if (!vxtest::trustInSystemStore(server.caCertificates(), &error)) {
            qWarning() << "the test server's CA is not in the system trust store:" << error;
            return false;
        }
        QSignalSpy connected(&socket, &service::WebSocketClient::connected);
        // The second argument is one string of a fixed word, a comma and the token: with a token
        // "abc" it reads "x-ws-authorization,abc".
        socket.open(QUrl(server.wsUrl()), QByteArray("x-ws-authorization,") + server.issueToken({}).toLatin1());
        return connected.wait(kWaitMs);
    }

    // Takes the message by value, so the id is set on a copy. The tests give events the id 0 and
    // requests a number of their own, which the answer repeats.
    void send(ClientMessage msg, quint64 id)
    {
        msg.set_id(id);
        const std::string bytes = msg.SerializeAsString();
        // Built with an explicit length, because serialized bytes may hold zeros at which a plain
        // C string would end.
        socket.sendBinaryMessage(QByteArray(bytes.data(), qsizetype(bytes.size())));
    }

    // The first frame from `from` on that is of the case.
    std::optional<ServerMessage> find(ServerMessage::MsgCase msgCase, qsizetype from = 0) const
    {
        // A start at or past the end runs no round and gives nullopt, so a size noted earlier can
        // serve as `from` before anything new has come. The result is a copy and stays valid while
        // the list grows.
        for (qsizetype i = from; i < received.size(); ++i) {
            if (received.at(i).msg_case() == msgCase)
                return received.at(i);
        }
        return std::nullopt;
    }
};

// The media peer's end of the link.
struct Peer
{
    QWebSocket socket;
    QList<QJsonObject> received;

    bool open(quint16 port)
    {
        // Text that is not a JSON object becomes an empty object: it still counts in `received`,
        // but has no type for of() to find.
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [this](const QString &text) {
            received.append(QJsonDocument::fromJson(text.toUtf8()).object());
        });
        QSignalSpy connected(&socket, &QWebSocket::connected);
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(port)));
        return connected.wait(kWaitMs);
    }

    // One frame is one text message. The JSON is indented, so the line breaks within it do not
    // separate frames.
    void send(const QJsonObject &frame) { socket.sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson())); }

    // Gives a new list in order of arrival. The tests wait for its size before they call first()
    // or last(), which must not be called on an empty list.
    QList<QJsonObject> of(const QString &type) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &frame : received) {
            if (frame.value(QStringLiteral("type")).toString() == type)
                found.append(frame);
        }
        return found;
    }
};

// The words for `kind` are the ones the relay repeats to the peer, so a test can compare the
// peer's frame with the very string it passed in.
ClientMessage createRequest(const QString &parent, const QString &kind)
{
    ClientMessage msg;
    auto *request = msg.mutable_createmediarequest();
    request->set_parent(parent.toStdString());
    request->mutable_media()->set_participant("users/user-42");
    // There is no final else: an empty or unknown kind leaves the media without a type, which is
    // what the "no type" row needs. The publisher of a subscription, media-9, is created nowhere
    // in these tests; the relay is expected to pass the name on as given.
    if (kind == QLatin1String("publishCamera"))
        request->mutable_media()->mutable_publishcamera();
    else if (kind == QLatin1String("publishScreen"))
        request->mutable_media()->mutable_publishscreen();
    else if (kind == QLatin1String("subscribe"))
        request->mutable_media()->mutable_subscribevideo()->set_publisher(
                (kParent + QStringLiteral("/media-9")).toStdString());
    return msg;
}

} // namespace

// The set of server, relay, client and peer is made anew for each test function and each data row,
// so the relay's numbering starts at media-1 every time.
class TestMediaRelay : public QObject
{
    Q_OBJECT

    std::unique_ptr<vxtest::TestServer> m_server;
    // Built on a reference to the server and therefore declared after it: members go in reverse
    // order, so the relay is gone before the server even without cleanup().
    std::unique_ptr<vxtest::MediaRelay> m_relay;
    std::unique_ptr<WireClient> m_client;
    std::unique_ptr<Peer> m_peer;

private slots:
    void init()
    {
        m_server = std::make_unique<vxtest::TestServer>();
        QString error;
        QVERIFY2(m_server->start(&error), qPrintable(error));
        m_relay = std::make_unique<vxtest::MediaRelay>(*m_server, 77);
        QVERIFY2(m_relay->start(&error), qPrintable(error));
        m_client = std::make_unique<WireClient>();
        QVERIFY(m_client->open(*m_server));
        // Only made here, not linked. Each test opens it when it wants to, and
        // framesWaitForThePeer() does so late on purpose.
        m_peer = std::make_unique<Peer>();
    }

    void cleanup()
    {
        // Taken down against the order of init(), so that nothing outlives what it is connected to
        // or refers to.
        m_peer.reset();
        m_client.reset();
        m_relay.reset();
        m_server.reset();
    }

    // Each request gets its own answer by id; a granted one names a new
    // media of the call and tells the peer what it is.
    void createRequests_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("granted");
        QTest::newRow("camera") << kParent << QStringLiteral("publishCamera") << true;
        QTest::newRow("screen") << kParent << QStringLiteral("publishScreen") << true;
        QTest::newRow("subscription") << kParent << QStringLiteral("subscribe") << true;
        // A well-formed request, refused only because the relay serves call 77 and not 78.
        QTest::newRow("another call") << QStringLiteral("phonecalls/phonecall-78/media")
                                      << QStringLiteral("publishCamera") << false;
        QTest::newRow("no type") << kParent << QString() << false;
    }

    void createRequests()
    {
        QFETCH(QString, parent);
        QFETCH(QString, kind);
        QFETCH(bool, granted);
        QVERIFY(m_peer->open(m_relay->port()));
        // The client's open() returns when its own side is connected; the server may count the
        // connection a little later. The peer's link goes to the relay's port and is not part of
        // this count.
        QTRY_VERIFY_WITH_TIMEOUT(m_server->openConnections() == 1, kWaitMs);

        // An earlier request first, so the one under test is not media-1.
        m_client->send(createRequest(kParent, QStringLiteral("publishCamera")), 40);
        QTRY_VERIFY_WITH_TIMEOUT(m_client->find(ServerMessage::kCreateMediaResponse).has_value(), kWaitMs);
        // Waits for the peer's frame too. One that came late would otherwise be counted as
        // belonging to the request under test.
        QTRY_COMPARE_WITH_TIMEOUT(m_peer->of(QStringLiteral("created")).size(), 1, kWaitMs);
        const qsizetype from = m_client->received.size();
        // The number of "created" frames the peer has by now; one more granted request makes it 2.
        const qsizetype told = 1;

        m_client->send(createRequest(parent, kind), 41);
        QTRY_VERIFY_WITH_TIMEOUT(m_client->received.size() > from, kWaitMs);
        // Takes the very next frame, whatever it is, instead of searching for a fitting one. A
        // stray frame before the answer thus fails the id check.
        const ServerMessage answer = m_client->received.at(from);
        QCOMPARE(answer.id(), quint64(41));
        // That nothing was sent cannot be waited for, so a granted screen request follows as a
        // marker. Had the refused one reached the peer, it would be the second "created" frame,
        // and its kind would not be publishScreen.
        if (!granted) {
            QVERIFY(answer.has_failure());
            // The peer hears of nothing: a later granted request is the next
            // it is told of.
            m_client->send(createRequest(kParent, QStringLiteral("publishScreen")), 42);
            QTRY_COMPARE_WITH_TIMEOUT(m_peer->of(QStringLiteral("created")).size(), told + 1, kWaitMs);
            QCOMPARE(m_peer->of(QStringLiteral("created")).last().value(QStringLiteral("kind")).toString(),
                     QStringLiteral("publishScreen"));
            return;
        }
        QVERIFY(answer.has_createmediaresponse());
        const QString name = QString::fromStdString(answer.createmediaresponse().media().name());
        // The first request took media-1, so the next number is 2.
        QCOMPARE(name, kParent + QStringLiteral("/media-2"));
        // A wait of its own, as the answer to the client and the notice to the peer travel over
        // different sockets in no fixed order.
        QTRY_COMPARE_WITH_TIMEOUT(m_peer->of(QStringLiteral("created")).size(), told + 1, kWaitMs);
        const QJsonObject created = m_peer->of(QStringLiteral("created")).last();
        QCOMPARE(created.value(QStringLiteral("media")).toString(), name);
        QCOMPARE(created.value(QStringLiteral("kind")).toString(), kind);
        QCOMPARE(created.value(QStringLiteral("participant")).toString(), QStringLiteral("users/user-42"));
        if (kind == QLatin1String("subscribe")) {
            QCOMPARE(created.value(QStringLiteral("publisher")).toString(), kParent + QStringLiteral("/media-9"));
            QCOMPARE(answer.createmediaresponse().media().subscribevideo().publisher(),
                     (kParent + QStringLiteral("/media-9")).toStdString());
        }
    }

    // Run as the demo and the journeys run it, the server fails at once what
    // nothing answers; the media requests the relay answers get that answer
    // alone, not a failure after it.
    void mediaRequestsHaveOneAnswer()
    {
        m_server->setFailUnanswered(true);
        QVERIFY(m_peer->open(m_relay->port()));
        QTRY_VERIFY_WITH_TIMEOUT(m_server->openConnections() == 1, kWaitMs);
        ClientMessage removal;
        // Names the media that the first request will create, known in advance because the relay
        // is new. The removal is sent without waiting for that answer.
        removal.mutable_deletemediarequest()->set_name((kParent + QStringLiteral("/media-1")).toStdString());
        ClientMessage unanswered;
        // A request the relay does not answer. The server's failure for it marks the end of the
        // answers.
        unanswered.mutable_getblfsetrequest();
        m_client->send(createRequest(kParent, QStringLiteral("publishCamera")), 51);
        m_client->send(removal, 53);
        m_client->send(unanswered, 55);
        // Answers go out in the order of the requests: once the last is in,
        // any second answer to the first two would be too.
        QTRY_VERIFY_WITH_TIMEOUT(!m_client->received.isEmpty() && m_client->received.last().id() == 55, kWaitMs);
        QVERIFY(m_client->received.last().has_failure());
        QList<quint64> ids;
        for (const ServerMessage &msg : std::as_const(m_client->received))
            ids.append(msg.id());
        // Compares the whole list and not just its members: a second answer to the first request
        // would give a list such as 51, 51, 53, 55.
        QCOMPARE(ids, (QList<quint64>{51, 53, 55}));
        QVERIFY(m_client->received.at(0).has_createmediaresponse());
        QVERIFY(m_client->received.at(1).has_deletemediaresponse());
    }

    // The client's negotiation that comes before any peer links is handed
    // to the peer in its order once it does.
    void framesWaitForThePeer()
    {
        // Only the client is connected here; the peer stays unlinked until all frames are with the
        // server.
        QTRY_VERIFY_WITH_TIMEOUT(m_server->openConnections() == 1, kWaitMs);
        ClientMessage offer;
        offer.mutable_offerevent()->set_media("m-1");
        offer.mutable_offerevent()->set_sdp("v=0 offer");
        ClientMessage candidate;
        candidate.mutable_candidateevent()->set_media("m-1");
        candidate.mutable_candidateevent()->mutable_candidate()->set_sdp("candidate:1");
        candidate.mutable_candidateevent()->mutable_candidate()->set_sdp_mid("0");
        // The index is a string in the protocol and stays one in the peer's JSON. A number 0 there
        // would not equal the expected "0".
        candidate.mutable_candidateevent()->mutable_candidate()->set_sdp_mline_index("0");
        ClientMessage answer;
        answer.mutable_answerevent()->set_media("m-2");
        answer.mutable_answerevent()->set_sdp("v=0 answer");
        ClientMessage removal;
        removal.mutable_deletemediarequest()->set_name("m-1");
        QSignalSpy received(m_server.get(), &vxtest::TestServer::messageReceived);
        m_client->send(offer, 0);
        m_client->send(candidate, 0);
        m_client->send(answer, 0);
        m_client->send(removal, 43);
        // All four have to be at the server before the peer links; a later one could be passed
        // straight on, and the test would no longer show that frames are kept.
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 4, kWaitMs);
        // The request is answered at once, peer or not.
        QTRY_VERIFY_WITH_TIMEOUT(m_client->find(ServerMessage::kDeleteMediaResponse).has_value(), kWaitMs);
        QCOMPARE(m_client->find(ServerMessage::kDeleteMediaResponse)->id(), quint64(43));

        QVERIFY(m_peer->open(m_relay->port()));
        QTRY_COMPARE_WITH_TIMEOUT(m_peer->received.size(), 4, kWaitMs);
        const QList<QJsonObject> &frames = m_peer->received;
        // Whole objects are compared, so an additional key fails as well as a wrong value. The
        // removal request arrives as a "deleted" frame with its name under "media".
        QCOMPARE(frames.at(0), (QJsonObject{{"type", "offer"}, {"media", "m-1"}, {"sdp", "v=0 offer"}}));
        QCOMPARE(frames.at(1), (QJsonObject{{"type", "candidate"},
                                            {"media", "m-1"},
                                            {"sdp", "candidate:1"},
                                            {"sdpMid", "0"},
                                            {"sdpMLineIndex", "0"}}));
        QCOMPARE(frames.at(2), (QJsonObject{{"type", "answer"}, {"media", "m-2"}, {"sdp", "v=0 answer"}}));
        QCOMPARE(frames.at(3), (QJsonObject{{"type", "deleted"}, {"media", "m-1"}}));
    }

    // What the peer sends reaches the client as the server's events.
    void peerFramesReachTheClient()
    {
        QVERIFY(m_peer->open(m_relay->port()));
        QTRY_VERIFY_WITH_TIMEOUT(m_server->openConnections() == 1, kWaitMs);

        // The peer gives no name for its publication; the relay picks the next one and returns it
        // in "announced". The peer needs that name to withdraw the media later.
        m_peer->send({{"type", "announce"}, {"participant", "users/user-7"}, {"kind", "screen"}});
        QTRY_VERIFY_WITH_TIMEOUT(m_client->find(ServerMessage::kMediaConnectedEvent).has_value(), kWaitMs);
        const auto connected = m_client->find(ServerMessage::kMediaConnectedEvent)->mediaconnectedevent();
        QCOMPARE(connected.medias_size(), 1);
        const auto &media = connected.medias(0);
        QCOMPARE(QString::fromStdString(media.name()), kParent + QStringLiteral("/media-1"));
        QCOMPARE(media.participant(), std::string("users/user-7"));
        QVERIFY(media.has_publishscreen());
        QVERIFY(media.connected());
        QTRY_COMPARE_WITH_TIMEOUT(m_peer->of(QStringLiteral("announced")).size(), 1, kWaitMs);
        QCOMPARE(m_peer->of(QStringLiteral("announced")).first().value(QStringLiteral("media")).toString(),
                 kParent + QStringLiteral("/media-1"));

        // The connected event is already in the list, so the four events to come are found at from
        // to from + 3.
        const qsizetype from = m_client->received.size();
        m_peer->send({{"type", "offer"}, {"media", "m-3"}, {"sdp", "v=0 peer offer"}});
        m_peer->send({{"type", "candidate"},
                      {"media", "m-3"},
                      {"sdp", "candidate:2"},
                      {"sdpMid", "1"},
                      {"sdpMLineIndex", "1"}});
        m_peer->send({{"type", "answer"}, {"media", "m-4"}, {"sdp", "v=0 peer answer"}});
        m_peer->send({{"type", "withdraw"}, {"media", kParent + QStringLiteral("/media-1")}});
        // Waits for the exact number. As one socket carries them each way, they can then be
        // checked by position.
        QTRY_COMPARE_WITH_TIMEOUT(m_client->received.size(), from + 4, kWaitMs);
        const auto &r = m_client->received;
        QCOMPARE(r.at(from).offerevent().media(), std::string("m-3"));
        QCOMPARE(r.at(from).offerevent().sdp(), std::string("v=0 peer offer"));
        QCOMPARE(r.at(from + 1).candidateevent().media(), std::string("m-3"));
        QCOMPARE(r.at(from + 1).candidateevent().candidate().sdp(), std::string("candidate:2"));
        QCOMPARE(r.at(from + 1).candidateevent().candidate().sdp_mid(), std::string("1"));
        QCOMPARE(r.at(from + 1).candidateevent().candidate().sdp_mline_index(), std::string("1"));
        QCOMPARE(r.at(from + 2).answerevent().sdp(), std::string("v=0 peer answer"));
        QCOMPARE(r.at(from + 3).mediadisconnectedevent().names_size(), 1);
        QCOMPARE(QString::fromStdString(r.at(from + 3).mediadisconnectedevent().names(0)),
                 kParent + QStringLiteral("/media-1"));
    }

    // A client that connects again hears of the publications still
    // standing before the peer is told it is ready.
    void standingPublicationsAfterAReconnect()
    {
        QVERIFY(m_peer->open(m_relay->port()));
        QTRY_VERIFY_WITH_TIMEOUT(m_server->openConnections() == 1, kWaitMs);
        // Without a "kind" the publication counts as a camera, which the last check of this test
        // relies on. The two become media-1 and media-2 in this order.
        m_peer->send({{"type", "announce"}, {"participant", "users/user-7"}});
        m_peer->send({{"type", "announce"}, {"participant", "users/user-8"}});
        QTRY_COMPARE_WITH_TIMEOUT(m_peer->of(QStringLiteral("announced")).size(), 2, kWaitMs);
        m_peer->send({{"type", "withdraw"}, {"media", kParent + QStringLiteral("/media-1")}});
        // The disconnect comes after both connected events, so once it is here those lie before
        // `from` and cannot be taken for the repeated one.
        QTRY_VERIFY_WITH_TIMEOUT(m_client->find(ServerMessage::kMediaDisconnectedEvent).has_value(), kWaitMs);

        const qsizetype from = m_client->received.size();
        // The client does not really reconnect: the test emits the signal itself, and the relay
        // reacts as it would after a reconnect.
        emit m_server->replayFinished();
        QTRY_COMPARE_WITH_TIMEOUT(m_peer->of(QStringLiteral("ready")).size(), 1, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_client->find(ServerMessage::kMediaConnectedEvent, from).has_value(), kWaitMs);
        const auto event = m_client->find(ServerMessage::kMediaConnectedEvent, from)->mediaconnectedevent();
        // Of the two publications media-1 was withdrawn, so a single one is left to repeat.
        QCOMPARE(event.medias_size(), 1);
        QCOMPARE(QString::fromStdString(event.medias(0).name()), kParent + QStringLiteral("/media-2"));
        QCOMPARE(event.medias(0).participant(), std::string("users/user-8"));
        QVERIFY(event.medias(0).has_publishcamera());
    }
};

// Needs an event loop for the sockets but no window, so it runs without a display.
QTEST_GUILESS_MAIN(TestMediaRelay)
#include "tst_mediarelay.moc"
