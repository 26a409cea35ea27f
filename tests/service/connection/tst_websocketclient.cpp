// The client end of the server websocket against Qt's websocket server on
// 127.0.0.1: the opening request's protocol header as given, messages of
// every length encoding (and fragmented ones) both ways, ping and pong, a
// paused link and both ends closing.
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

#include "service/connection/websocketclient.h"

using service::WebSocketClient;

// Each test links real WebSocketClient objects to a QWebSocketServer that init() makes anew on a
// loopback port and cleanup() deletes. Both ends live in the test's thread, so data moves while a
// wait runs the event loop; a spy therefore has to exist before that wait. openClient() makes the
// link, after which the newest server end is the last entry of m_peers. What the client sends as
// binary comes back through the server's echo, while the pause and close tests act on the server
// end directly.
class TstWebSocketClient : public QObject
{
    Q_OBJECT

    QWebSocketServer *m_server = nullptr;
    // Server ends in the order they were accepted, owned by m_server. An ended link stays in the
    // list until cleanup(), so its close code can still be read.
    QList<QWebSocket *> m_peers;
    // The raw protocol header of each accepted link, at the same index as its peer in m_peers.
    QList<QByteArray> m_protocols;

    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/ws?x=1").arg(m_server->serverPort())); }

    // Opens a client and waits until both ends see the link.
    bool openClient(WebSocketClient &client, const QByteArray &protocol = "x-ws-authorization,abc.def")
    {
        QSignalSpy connected(&client, &WebSocketClient::connected);
        // Counted before opening, because a test may open a second link: growth of the list, not a
        // non-empty list, shows that the new one was accepted.
        const qsizetype peers = m_peers.size();
        client.open(url(), protocol);
        // The client may see the link before the server has announced it. Without the second wait,
        // m_peers.last() could be missing or belong to an earlier link.
        return connected.wait(10000) && QTest::qWaitFor([&] { return m_peers.size() > peers; }, 10000);
    }

private slots:
    void init()
    {
        m_server = new QWebSocketServer(QStringLiteral("test"), QWebSocketServer::NonSecureMode, this);
        // Port 0 lets the system choose a free port, which url() then asks the server for.
        QVERIFY(m_server->listen(QHostAddress::LocalHost, 0));
        connect(m_server, &QWebSocketServer::newConnection, this, [this] {
            // One signal may find several connections pending, so the queue is emptied until it
            // returns null.
            while (QWebSocket *peer = m_server->nextPendingConnection()) {
                // The server does not own the sockets it hands out; as its children they go when
                // cleanup() deletes it.
                peer->setParent(m_server);
                m_protocols.append(peer->request().rawHeader("Sec-WebSocket-Protocol"));
                // Echoes every binary message.
                connect(peer, &QWebSocket::binaryMessageReceived, peer,
                        [peer](const QByteArray &message) { peer->sendBinaryMessage(message); });
                m_peers.append(peer);
            }
        });
    }

    void cleanup()
    {
        // Deleting the server deletes the peers too, so no pointer to them may stay behind for the
        // next test or data row.
        m_peers.clear();
        m_protocols.clear();
        delete m_server;
        m_server = nullptr;
    }

    void protocolHeaderIsSentAsGiven()
    {
        WebSocketClient client;
        QVERIFY(openClient(client));
        QCOMPARE(client.state(), QAbstractSocket::ConnectedState);
        QCOMPARE(m_protocols, QList<QByteArray>{"x-ws-authorization,abc.def"});
        QCOMPARE(m_peers.first()->requestUrl().path(), QStringLiteral("/ws"));
        QCOMPARE(m_peers.first()->requestUrl().query(), QStringLiteral("x=1"));
    }

    // Lengths at each boundary of the frame header's length forms; the
    // largest is split into several frames by the server.
    void messagesOfEveryLength_data()
    {
        QTest::addColumn<int>("size");
        // Up to 125 the length fits the header's 7-bit field, 126 to 65535 takes the 16-bit form,
        // and from 65536 on the 64-bit one. An empty message still has to arrive as a message.
        for (const int size : {0, 1, 125, 126, 65535, 65536, 3 * 1024 * 1024 + 7})
            QTest::addRow("%d bytes", size) << size;
    }

    void messagesOfEveryLength()
    {
        QFETCH(int, size);
        WebSocketClient client;
        QVERIFY(openClient(client));
        QByteArray message(size, Qt::Uninitialized);
        // i * 7 alone repeats every 256 bytes; i / 251 shifts the pattern, so displaced blocks
        // show. Byte 0 is 0, while byte 256 is 1792 + 1, which is 1 as a char.
        for (int i = 0; i < size; ++i)
            message[i] = char(i * 7 + i / 251);
        QSignalSpy received(&client, &WebSocketClient::binaryMessageReceived);
        // The result counts payload bytes without the frame header, so an empty message gives 0,
        // distinct from the -1 of a closed link.
        QCOMPARE(client.sendBinaryMessage(message), qint64(size));
        QVERIFY(received.wait(20000));
        QCOMPARE(received.count(), 1);
        QVERIFY(received.first().first().toByteArray() == message);
    }

    void messagesKeepTheirOrderAndBounds()
    {
        WebSocketClient client;
        // Messages from i = 11 on (1100 bytes) are longer than this, the last one (4900 bytes)
        // nearly five times.
        client.setReadBufferSize(1024);
        QVERIFY(openClient(client));
        QSignalSpy received(&client, &WebSocketClient::binaryMessageReceived);
        for (int i = 0; i < 50; ++i)
            client.sendBinaryMessage(QByteArray(i * 100, char('a' + i % 26)));
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 50, 20000);
        // Letters repeat after 26 messages but lengths do not: 0 and 26 are both 'a', with 0 and
        // 2600 bytes. A swapped, joined or split message therefore fails.
        for (int i = 0; i < 50; ++i)
            QCOMPARE(received.at(i).first().toByteArray(), QByteArray(i * 100, char('a' + i % 26)));
    }

    void pingIsAnswered()
    {
        WebSocketClient client;
        QVERIFY(openClient(client));
        QSignalSpy pong(&client, &WebSocketClient::pong);
        client.ping("are you there");
        QVERIFY(pong.wait(10000));
        // The payload is the signal's second argument, after the elapsed time.
        QCOMPARE(pong.first().at(1).toByteArray(), QByteArray("are you there"));
        // The server's pings are answered too.
        QSignalSpy serverPong(m_peers.first(), &QWebSocket::pong);
        m_peers.first()->ping("and you?");
        QVERIFY(serverPong.wait(10000));
        QCOMPARE(serverPong.first().at(1).toByteArray(), QByteArray("and you?"));
    }

    // A paused link hands on nothing more, however much the server sends,
    // and leaves the server's ping unanswered; on resuming everything
    // follows in order and the ping is answered. Paused before the messages
    // arrive, and by the receiver of one message among the frames of a read.
    // A second link given the same messages shows when they have arrived.
    void pausedLinkHandsOnNothingUntilResumed_data()
    {
        QTest::addColumn<int>("pauseAfter");
        QTest::addRow("before they arrive") << 0;
        QTest::addRow("by the fifth message's receiver") << 5;
    }

    void pausedLinkHandsOnNothingUntilResumed()
    {
        QFETCH(int, pauseAfter);
        WebSocketClient held;
        // Two messages of about 2000 bytes fit into this size, so a pause set by one message's
        // receiver can have another whole frame right behind it.
        held.setReadBufferSize(4096);
        QVERIFY(openClient(held));
        QWebSocket *heldPeer = m_peers.last();
        WebSocketClient witness;
        QVERIFY(openClient(witness));
        QWebSocket *witnessPeer = m_peers.last();
        QList<QByteArray> received;
        connect(&held, &WebSocketClient::binaryMessageReceived, this, [&](const QByteArray &message) {
            received.append(message);
            // Equality makes this pause once: after resuming, the sixth message does not stop the
            // link again. With pauseAfter 0 it never matches, as the list already holds a message
            // here.
            if (received.size() == pauseAfter)
                held.setReadingPaused(true);
        });
        if (pauseAfter == 0)
            held.setReadingPaused(true);
        QSignalSpy witnessed(&witness, &WebSocketClient::binaryMessageReceived);
        QSignalSpy serverPong(heldPeer, &QWebSocket::pong);

        constexpr int Count = 100;
        const auto message = [](int i) { return QByteArray::number(i) + ':' + QByteArray(2000, char('a' + i % 26)); };
        for (int i = 0; i < Count; ++i) {
            heldPeer->sendBinaryMessage(message(i));
            witnessPeer->sendBinaryMessage(message(i));
        }
        QSignalSpy witnessPong(witnessPeer, &QWebSocket::pong);
        // Sent after the messages, so the witness's pong shows that its client has got past all of
        // them.
        heldPeer->ping("still there?");
        witnessPeer->ping("still there?");
        QTRY_COMPARE_WITH_TIMEOUT(witnessed.count(), Count, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(witnessPong.count(), 1, 10000);
        // Silence cannot be waited for directly; the witness having received everything is what
        // gives this check its meaning.
        QCOMPARE(received.size(), pauseAfter);
        QCOMPARE(serverPong.count(), 0);
        QVERIFY(held.readingPaused());

        // The test sends nothing more from here on, so what was held back must follow from the
        // resuming itself.
        held.setReadingPaused(false);
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), Count, 20000);
        for (int i = 0; i < Count; ++i)
            QCOMPARE(received.at(i), message(i));
        QTRY_COMPARE_WITH_TIMEOUT(serverPong.count(), 1, 10000);
        QCOMPARE(serverPong.first().at(1).toByteArray(), QByteArray("still there?"));
    }

    // A link opened anew is read, whatever the pause of the one before.
    void newLinkIsReadWhateverThePauseBefore()
    {
        WebSocketClient client;
        QVERIFY(openClient(client));
        client.setReadingPaused(true);
        // The same client is opened again without close(), and its pause is not lifted by hand.
        QVERIFY(openClient(client));
        QVERIFY(!client.readingPaused());
        QSignalSpy received(&client, &WebSocketClient::binaryMessageReceived);
        // The first peer belongs to the replaced link; the last one is the new link's server end.
        m_peers.last()->sendBinaryMessage("hello again");
        QVERIFY(received.wait(10000));
        QCOMPARE(received.first().first().toByteArray(), QByteArray("hello again"));
    }

    void serverClosingEndsTheLink()
    {
        WebSocketClient client;
        QVERIFY(openClient(client));
        QSignalSpy disconnected(&client, &WebSocketClient::disconnected);
        m_peers.first()->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("not authorized"));
        QVERIFY(disconnected.wait(10000));
        QCOMPARE(client.state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(client.sendBinaryMessage("late"), qint64(-1));
    }

    void clientClosingIsSeenByTheServer()
    {
        WebSocketClient client;
        QVERIFY(openClient(client));
        QSignalSpy peerGone(m_peers.first(), &QWebSocket::disconnected);
        QSignalSpy disconnected(&client, &WebSocketClient::disconnected);
        client.close();
        QVERIFY(peerGone.wait(10000));
        QCOMPARE(m_peers.first()->closeCode(), QWebSocketProtocol::CloseCodeNormal);
        // The client's signal may already have come during the wait for the peer, where another
        // wait() would miss it; the count covers both orders.
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, 10000);
    }

    void refusedUpgradeIsAnErrorNotAConnection()
    {
        // A plain HTTP server that answers every request with 403.
        QTcpServer http;
        QVERIFY(http.listen(QHostAddress::LocalHost, 0));
        connect(&http, &QTcpServer::newConnection, this, [&http] {
            QTcpSocket *peer = http.nextPendingConnection();
            connect(peer, &QTcpSocket::readyRead, peer, [peer] {
                peer->readAll();
                // The empty body ends the answer while the server leaves the socket open, so the
                // unconnected state checked below has to come from the client's side.
                peer->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
            });
        });
        WebSocketClient client;
        QSignalSpy connected(&client, &WebSocketClient::connected);
        QSignalSpy failed(&client, &WebSocketClient::error);
        client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(http.serverPort())), "x-ws-authorization,t");
        QVERIFY(failed.wait(10000));
        QCOMPARE(connected.count(), 0);
        // The error may be reported before the socket is down, so the state is polled.
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QAbstractSocket::UnconnectedState, 10000);
    }
};

QTEST_GUILESS_MAIN(TstWebSocketClient)
#include "tst_websocketclient.moc"
