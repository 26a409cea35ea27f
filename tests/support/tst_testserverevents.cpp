#include <QDir>
#include <QProcess>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include "event.pb.h"
#include "message.pb.h"
#include "mountns.h"

// The test server's event stream as a resuming client meets it: a client
// that goes away in the middle of the replay (killed, its link gone without
// a close) and comes back with the last event it stored gets every event
// after that one, each exactly once, whatever the log's events are named.
// The server runs as its own process; the test trusts its CA through the
// system trust store of a mount namespace of its own.
class TstTestServerEvents : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_server;
    quint16 m_port = 0;
    QString m_token;

    // The server with the options; false when it did not come up. The
    // fields of its lines before READY ("SIP <port> <folder>") by their
    // first word.
    QHash<QByteArray, QList<QByteArray>> m_lines;

    bool startServer(const QStringList &options)
    {
        m_lines.clear();
        m_server.setProgram(qEnvironmentVariable("VX_TEST_BINARY_DIR")
                            + QStringLiteral("/tests/support/vx_testserver_app"));
        m_server.setArguments(options);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start();
        if (!m_server.waitForStarted(30000))
            return false;
        QByteArray line;
        if (!QTest::qWaitFor(
                    [&] {
                        while (m_server.canReadLine()) {
                            line = m_server.readLine().trimmed();
                            if (line.startsWith("READY "))
                                return true;
                            const QList<QByteArray> fields = line.split(' ');
                            m_lines.insert(fields.value(0), fields.mid(1));
                        }
                        return m_server.state() == QProcess::NotRunning;
                    },
                    60000)
            || !line.startsWith("READY "))
            return false;
        const QList<QByteArray> fields = line.split(' ');
        m_port = quint16(fields.value(1).toUInt());
        m_token = QString::fromLatin1(fields.value(3));
        return trustCa(QString::fromLocal8Bit(fields.value(2)));
    }

    void stopServer()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        m_server.waitForFinished(30000);
    }

    // The system's certificate folder with the server's CA added, bound
    // over /etc/ssl/certs in this test's mount namespace.
    bool trustCa(const QString &caFile)
    {
        // Each server makes a CA of its own, under the same subject: each
        // joins the folder under the next free number of the subject hash.
        const QString certs = m_dir.filePath(QStringLiteral("certs"));
        const bool bound = QDir(certs).exists();
        if (!bound) {
            QDir().mkpath(certs);
            if (QProcess::execute(QStringLiteral("cp"),
                                  {QStringLiteral("-a"), QStringLiteral("/etc/ssl/certs/."), certs})
                != 0)
                return false;
        }
        QProcess hash;
        hash.start(QStringLiteral("openssl"), {QStringLiteral("x509"), QStringLiteral("-hash"),
                                               QStringLiteral("-noout"), QStringLiteral("-in"), caFile});
        if (!hash.waitForFinished(30000) || hash.exitCode() != 0)
            return false;
        const QString hashName = QString::fromLatin1(hash.readAllStandardOutput().trimmed());
        int number = 0;
        while (QFile::exists(QStringLiteral("%1/%2.%3").arg(certs, hashName).arg(number)))
            ++number;
        if (!QFile::copy(caFile, QStringLiteral("%1/%2.%3").arg(certs, hashName).arg(number)))
            return false;
        if (bound)
            return true;
        QString error;
        if (!vxtest::bindMount(certs, QStringLiteral("/etc/ssl/certs"), false, &error)) {
            qWarning().noquote() << error;
            return false;
        }
        return true;
    }

    struct Stream
    {
        QStringList names;
        QString lastKnown;
        QString fastForward;
        int frames = 0;
    };

    // A websocket client of its own over TLS (the server's link as the
    // program opens it: the token in the protocol header exactly as
    // "x-ws-authorization,<token>"), reading the server's binary frames.
    class Link
    {
    public:
        QSslSocket socket;
        QByteArray buffer;
        bool upgraded = false;

        bool open(quint16 port, const QString &token)
        {
            socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
            if (!socket.waitForEncrypted(30000)) {
                qWarning().noquote() << "TLS:" << socket.errorString();
                return false;
            }
            const QByteArray key = QByteArray("vx-test-key-0001").toBase64();
            socket.write("GET /ws HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                         "Sec-WebSocket-Key: "
                         + key
                         + "\r\nSec-WebSocket-Version: 13\r\n"
                           "Sec-WebSocket-Protocol: x-ws-authorization,"
                         + token.toLatin1() + "\r\n\r\n");
            while (!buffer.contains("\r\n\r\n")) {
                if (!socket.waitForReadyRead(30000))
                    return false;
                buffer += socket.readAll();
            }
            const qsizetype end = buffer.indexOf("\r\n\r\n") + 4;
            upgraded = buffer.startsWith("HTTP/1.1 101");
            buffer = buffer.mid(end);
            return upgraded;
        }

        void sendBinary(const QByteArray &payload)
        {
            QByteArray frame;
            frame.append(char(0x82));
            const quint8 mask[4] = {0x11, 0x22, 0x33, 0x44};
            if (payload.size() < 126) {
                frame.append(char(0x80 | payload.size()));
            } else {
                frame.append(char(0x80 | 126));
                frame.append(char(payload.size() >> 8));
                frame.append(char(payload.size() & 0xff));
            }
            frame.append(reinterpret_cast<const char *>(mask), 4);
            for (qsizetype i = 0; i < payload.size(); ++i)
                frame.append(char(payload.at(i) ^ mask[i % 4]));
            socket.write(frame);
        }

        // The next whole binary message, or nothing at the deadline.
        std::optional<QByteArray> nextMessage(int timeoutMs = 30000)
        {
            QByteArray message;
            for (;;) {
                while (buffer.size() >= 2) {
                    const quint8 first = quint8(buffer.at(0));
                    quint64 length = quint8(buffer.at(1)) & 0x7f;
                    qsizetype header = 2;
                    if (length == 126) {
                        if (buffer.size() < 4)
                            break;
                        length = (quint64(quint8(buffer.at(2))) << 8) | quint8(buffer.at(3));
                        header = 4;
                    } else if (length == 127) {
                        if (buffer.size() < 10)
                            break;
                        length = 0;
                        for (int i = 2; i < 10; ++i)
                            length = (length << 8) | quint8(buffer.at(i));
                        header = 10;
                    }
                    if (quint64(buffer.size()) < header + length)
                        break;
                    const QByteArray payload = buffer.mid(header, qsizetype(length));
                    buffer = buffer.mid(header + qsizetype(length));
                    const int opcode = first & 0x0f;
                    if (opcode == 0x2 || opcode == 0x0)
                        message += payload;
                    if ((opcode == 0x2 || opcode == 0x0) && (first & 0x80))
                        return message;
                }
                if (!socket.waitForReadyRead(timeoutMs))
                    return std::nullopt;
                buffer += socket.readAll();
            }
        }
    };

    // Asks for the events after `lastCached`; reads until the replay has
    // caught up, or, with a frame limit, drops the link without a close
    // after that many frames, as a killed client's link goes.
    bool readEvents(const QString &lastCached, Stream *stream, int dropAfterFrames = -1)
    {
        Link link;
        if (!link.open(m_port, m_token)) {
            qWarning().noquote() << "no websocket:" << link.buffer.left(200);
            return false;
        }
        vx::proto::message::ClientMessage request;
        request.set_id(1);
        request.mutable_geteventsrequest()->set_last_cached_event(lastCached.toStdString());
        const std::string bytes = request.SerializeAsString();
        link.sendBinary(QByteArray(bytes.data(), qsizetype(bytes.size())));
        for (;;) {
            const auto bytes = link.nextMessage();
            if (!bytes) {
                qWarning() << "no end of the replay";
                return false;
            }
            vx::proto::message::ServerMessage msg;
            if (!msg.ParseFromArray(bytes->constData(), int(bytes->size())))
                return false;
            if (msg.has_geteventsresponse())
                stream->lastKnown = QString::fromStdString(msg.geteventsresponse().last_known_event());
            if (msg.has_fastforwardevent()) {
                stream->fastForward = QString::fromStdString(msg.fastforwardevent().last_known_event());
                link.socket.abort();
                return true;
            }
            if (msg.has_eventsevent()) {
                for (const auto &event : msg.eventsevent().events())
                    stream->names.append(QString::fromStdString(event.name()));
                if (++stream->frames == dropAfterFrames) {
                    link.socket.abort();
                    return true;
                }
            }
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (!vxtest::inMountNamespace())
            QSKIP("no mount namespace here: the test CA cannot join the system's trust store");
    }

    void cleanup() { stopServer(); }

    // Journal traffic names its events after the rows the client holds
    // (events/event-1001 ... for 1000 rows), so a name's number is not its
    // position; chat traffic names each after its position.
    void resumingClientGetsEveryLaterEventOnce_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("dropAfter");
        QTest::newRow("journal, after the first frame") << QStringList{"--journal", "1000"} << 1;
        QTest::newRow("journal, in the middle") << QStringList{"--journal", "1000"} << 4;
        QTest::newRow("journal, last frame") << QStringList{"--journal", "1000"} << 7;
        QTest::newRow("chat, in the middle") << QStringList{"--chat-mix"} << 4;
    }

    void resumingClientGetsEveryLaterEventOnce()
    {
        QFETCH(QStringList, options);
        QFETCH(int, dropAfter);
        QVERIFY(startServer(options + QStringList{"--events", "300", "--frame", "40"}));

        Stream whole;
        QVERIFY(readEvents(QString(), &whole));
        QCOMPARE(whole.names.size(), 300);
        QCOMPARE(QSet<QString>(whole.names.cbegin(), whole.names.cend()).size(), 300);
        // The last known event is the log's last one, by its own name.
        QCOMPARE(whole.lastKnown, whole.names.last());
        QCOMPARE(whole.fastForward, whole.names.last());

        Stream first;
        QVERIFY(readEvents(QString(), &first, dropAfter));
        QVERIFY(!first.names.isEmpty());
        Stream resumed;
        QVERIFY(readEvents(first.names.last(), &resumed));
        QCOMPARE(first.names + resumed.names, whole.names);
    }

    // Stopped and started again on its state folder, the server is the same
    // one to its clients: the same port and CA, the token of the earlier
    // run still good, and the text sent before the restart still in its
    // log.
    void restartedServerKeepsPortCaTokensAndLog()
    {
        const QString state = m_dir.filePath(QStringLiteral("state"));
        const QStringList options{"--state", state, "--stateful", "--events", "3"};
        QVERIFY(startServer(options));
        const quint16 port = m_port;
        const QString token = m_token;
        QFile caFile(state + QStringLiteral("/ca.pem"));
        QVERIFY(caFile.open(QIODevice::ReadOnly));
        const QByteArray ca = caFile.readAll();
        QVERIFY(!ca.isEmpty());
        QString textEvent;
        {
            Link link;
            QVERIFY(link.open(m_port, m_token));
            vx::proto::message::ClientMessage request;
            request.set_id(7);
            request.mutable_sendmessagerequest()->set_target("users/user-7");
            request.mutable_sendmessagerequest()->mutable_textmessage()->set_message("sent before the restart");
            const std::string bytes = request.SerializeAsString();
            link.sendBinary(QByteArray(bytes.data(), qsizetype(bytes.size())));
            const auto answer = link.nextMessage();
            QVERIFY(answer);
            vx::proto::message::ServerMessage msg;
            QVERIFY(msg.ParseFromArray(answer->constData(), int(answer->size())));
            QCOMPARE(msg.id(), quint64(7));
            QVERIFY(msg.has_sendmessageresponse());
            textEvent = QString::fromStdString(msg.sendmessageresponse().name());
            QCOMPARE(textEvent, QStringLiteral("events/event-4"));
        }
        stopServer();

        QVERIFY(startServer(options));
        QCOMPARE(m_port, port);
        QFile kept(state + QStringLiteral("/ca.pem"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), ca);
        // The earlier run's token, over the earlier run's trust.
        m_token = token;
        Stream stream;
        QVERIFY(readEvents(QString(), &stream));
        QCOMPARE(stream.names, (QStringList{"events/event-1", "events/event-2", "events/event-3", textEvent}));
        Stream resumed;
        QVERIFY(readEvents(QStringLiteral("events/event-3"), &resumed));
        QCOMPARE(resumed.names, QStringList{textEvent});
    }

    // Ended by a signal, as the demo and the tests end it, the server stops
    // its registrar and removes every folder it made in the temporary
    // directory.
    void signalledServerEndsItsRegistrarAndRemovesItsFolders_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void signalledServerEndsItsRegistrarAndRemovesItsFolders()
    {
        QFETCH(int, signal);
        if (QStandardPaths::findExecutable(QStringLiteral("kamailio")).isEmpty())
            QSKIP("no kamailio here");
        const QString temp = m_dir.filePath(QStringLiteral("temp-%1").arg(signal));
        QVERIFY(QDir().mkpath(temp));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temp);
        m_server.setProcessEnvironment(environment);
        const bool started = startServer({"--sip", "0", "--signin"});
        m_server.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        QVERIFY(started);
        const QString sipFolder = QString::fromLocal8Bit(m_lines.value("SIP").value(1));
        QVERIFY2(sipFolder.startsWith(temp), qPrintable(sipFolder));
        QFile pidFile(sipFolder + QStringLiteral("/kamailio.pid"));
        QTRY_VERIFY_WITH_TIMEOUT(pidFile.exists() && pidFile.size() > 0, 30000);
        QVERIFY(pidFile.open(QIODevice::ReadOnly));
        const pid_t registrar = pid_t(pidFile.readAll().trimmed().toInt());
        QVERIFY(registrar > 0);
        const auto registrarProcesses = [&sipFolder] {
            QStringList found;
            for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
                QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
                if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(sipFolder.toLocal8Bit()))
                    found.append(pid);
            }
            return found;
        };
        QCOMPARE(::kill(registrar, 0), 0);
        QVERIFY(!QDir(temp).isEmpty());
        QVERIFY(!registrarProcesses().isEmpty());

        QCOMPARE(::kill(pid_t(m_server.processId()), signal), 0);
        QVERIFY(m_server.waitForFinished(30000));
        QCOMPARE(m_server.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_server.exitCode(), 0);
        // No process of the registrar is left (kamailio runs several).
        const auto describe = [&] {
            QString text;
            for (const QString &pid : registrarProcesses()) {
                QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
                if (stat.open(QIODevice::ReadOnly))
                    text += QString::fromLatin1(stat.readAll().left(120)) + QLatin1Char('\n');
            }
            return text;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(registrarProcesses().isEmpty(), qPrintable(describe()), 10000);
        QVERIFY(::kill(registrar, 0) != 0);
        QCOMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
};

QTEST_MAIN(TstTestServerEvents)
#include "tst_testserverevents.moc"
