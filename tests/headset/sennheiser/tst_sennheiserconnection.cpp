/*
 * Checks the Sennheiser connection in two ways: over a real WebSocket to a Python process, and by
 * handing message texts straight to onMessageReceived. For the first way a Peer is started, its
 * port is read from its output, and the lines it prints show what the client sent and in which
 * order. For the second way no socket is opened, and signal spies or dispatchers attached to the
 * connection show the outcome. The last test leaves the connection out and probes a local TCP
 * server instead.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include "headset/sennheiser/sennheiserapplistener.h"
#include "headset/sennheiser/sennheiserconnection.h"
#include "headset/sennheiser/sennheiserdispatcher.h"

using sennheiser::SennheiserAppListener;
using sennheiser::SennheiserConnection;
using sennheiser::SennheiserDispatcher;

namespace {

// One line without line breaks, the form in which a message travels as text.
QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The default leaves the ReturnCode key out altogether, which is not the same as a zero:
// ack("SPLoggedIn", 0) carries a code, ack("SPLoggedIn") carries none.
QJsonObject ack(const QString &event, const QJsonValue &code = QJsonValue::Undefined)
{
    QJsonObject object{{"Event", event}, {"EventType", "Acknowledgement"}};
    if (!code.isUndefined())
        object.insert("ReturnCode", code);
    return object;
}

// The vendor application stand-in (vendorapppeer.py) on an ephemeral port.
class Peer
{
public:
    explicit Peer(const QStringList &args = {})
    {
        // Only standard error goes to the test's own output, so Python's tracebacks stay visible;
        // standard output is kept for readLine.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The script is found through VX_TEST_SOURCE_DIR. If that is unset, the path starts at the
        // root directory, the process ends early and waitFor returns nothing.
        m_process.start(QStringLiteral("/usr/bin/python3"), QStringList{qEnvironmentVariable("VX_TEST_SOURCE_DIR")
                                                                        + "/tests/headset/sennheiser/vendorapppeer.py"}
                                                                    + args);
    }
    ~Peer()
    {
        // Closing the standard input comes before the wait, as the script gets no other word from
        // here that the test is over. After 10 seconds it is killed, and the second wait lets the
        // kill take effect before QProcess is destroyed. It returns at once if the process has
        // already ended.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Waits for a line that starts with prefix, with the event loop
    // running (the client's socket writes only there); returns the rest.
    std::optional<QString> waitFor(const QString &prefix, int timeoutMs = 30000)
    {
        // Reading stops at the first match, so later lines stay buffered for the next call. Lines
        // passed over on the way are gone for later waits and remain only in m_lines. Tests must
        // therefore wait for lines in the order in which the peer prints them.
        std::optional<QString> found;
        // What was found tells; the wait's own result adds nothing.
        (void)QTest::qWaitFor(
                [&] {
                    // Complete lines are read before the process state is looked at, so output
                    // printed just before the exit is still searched.
                    while (!found && m_process.canReadLine()) {
                        const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                        m_lines << line;
                        if (line.startsWith(prefix))
                            found = line.mid(prefix.size()).trimmed();
                    }
                    // A peer that has exited, or never started, ends the wait early instead of
                    // using up the timeout.
                    return found.has_value() || m_process.state() == QProcess::NotRunning;
                },
                timeoutMs);
        return found;
    }

    // Returns an empty string if no PORT line came. The line is used up by the call, so a second
    // call would wait for another one; keep the result.
    QString url()
    {
        const auto port = waitFor(QStringLiteral("PORT"));
        return port ? QStringLiteral("ws://127.0.0.1:%1").arg(*port) : QString();
    }

    // Covers only the lines that waitFor has read so far. Wait for a later line such as CLOSED or
    // SENT first, or requests still in the pipe are missed. The JSON starts at index 8, right
    // after "REQUEST " with its space.
    QStringList requestEvents() const
    {
        QStringList events;
        for (const QString &line : m_lines)
            if (line.startsWith(QLatin1String("REQUEST ")))
                events << QJsonDocument::fromJson(line.mid(8).toUtf8()).object().value("Event").toString();
        return events;
    }

    QStringList lines() const { return m_lines; }

private:
    QProcess m_process;
    QStringList m_lines;
};

} // namespace

// Each slot builds its own connection, so nothing carries over between tests. A slot ending in
// _data fills the rows for the slot of the same stem, which then runs once per row.
class TstSennheiserConnection : public QObject
{
    Q_OBJECT

private slots:
    // The flag decides whether the name sent as SPName has the "Softphone::" prefix.
    void connectsEstablishesLogsInAndOutAndTerminates_data()
    {
        QTest::addColumn<bool>("plainName");
        QTest::addColumn<QString>("clientName");
        QTest::newRow("softphone name") << false << "Softphone::vesmor Client";
        QTest::newRow("plain name") << true << "vesmor Client";
    }
    void connectsEstablishesLogsInAndOutAndTerminates()
    {
        QFETCH(bool, plainName);
        QFETCH(QString, clientName);
        Peer peer;
        const QString url = peer.url();
        QVERIFY(!url.isEmpty());

        SennheiserConnection connection;
        connection.setPlainClientName(plainName);
        // The spies are set up before doConnect, so no signal of the handshake can slip by
        // uncounted.
        QSignalSpy established(&connection, &SennheiserConnection::connectionEstablished);
        QSignalSpy loggedIn(&connection, &SennheiserConnection::loggedIn);
        QSignalSpy loggedOut(&connection, &SennheiserConnection::loggedOut);
        QSignalSpy terminated(&connection, &SennheiserConnection::connectionTerminated);
        QSignalSpy disconnected(&connection, &SennheiserConnection::socketDisconnected);

        connection.doConnect(url);
        // Login is the last step of connecting, so once it is reported the connection must already
        // have been established exactly once. That is why the next check doesn't wait.
        QTRY_COMPARE_WITH_TIMEOUT(loggedIn.count(), 1, 30000);
        QCOMPARE(established.count(), 1);
        // Takes the first request the peer printed, which has to be EstablishConnection; the login
        // request stays unread until the wait for CLOSED.
        const auto establish = peer.waitFor(QStringLiteral("REQUEST"));
        QVERIFY(establish);
        const QJsonObject request = QJsonDocument::fromJson(establish->toUtf8()).object();
        QCOMPARE(request.value("Event").toString(), QStringLiteral("EstablishConnection"));
        QCOMPARE(request.value("SPName").toString(), clientName);
        QVERIFY(QDir::isAbsolutePath(request.value("SPIconImage").toString()));
        QVERIFY(request.value("SPIconImage").toString().endsWith(QLatin1String("/client16.ico")));
        QCOMPARE(request.value("OffHookSupport").toString(), QStringLiteral("Yes"));
        QCOMPARE(request.value("RedialSupport").toString(), QStringLiteral("No"));

        // Must be announced before the call that logs it. It is also a check: QtTest fails the
        // test if an announced message never comes.
        QTest::ignoreMessage(QtWarningMsg, "Can't connect because socket is already connected");
        connection.doConnect(url);

        connection.doDisconnect();
        // The socket closes last. Logout and termination are therefore compared without waiting;
        // had the socket closed before their acknowledgements, these counts would be 0.
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, 30000);
        QCOMPARE(loggedOut.count(), 1);
        QCOMPARE(terminated.count(), 1);
        // Reading up to CLOSED also collects the request lines before it, which makes the list
        // below complete.
        QVERIFY(peer.waitFor(QStringLiteral("CLOSED")));
        QCOMPARE(peer.requestEvents(),
                 (QStringList{"EstablishConnection", "SPLoggedIn", "SPLoggedOut", "TerminateConnection"}));
        // Still one login, so the refused second doConnect started no new handshake.
        QCOMPARE(loggedIn.count(), 1);
    }

    // The two ways a greeting can fall short: it has no return code, or one other than success.
    void greetingWithoutSuccessSendsNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("no return code") << "none";
        QTest::newRow("failure code") << "7";
    }
    void greetingWithoutSuccessSendsNothing()
    {
        QFETCH(QString, code);
        // The row's code goes to the script as an argument, so the peer must be created after the
        // fetch.
        Peer peer({"--connected-code", code});
        const QString url = peer.url();
        QVERIFY(!url.isEmpty());
        SennheiserConnection connection;
        QSignalSpy connected(&connection, &SennheiserConnection::socketConnected);
        QTest::ignoreMessage(QtCriticalMsg, "Socket failed to connect");
        connection.doConnect(url);
        // The socket itself does connect. Only the greeting fails, and that is what the announced
        // critical message reports.
        QVERIFY(connected.wait(30000));
        QVERIFY(peer.waitFor(QStringLiteral("CLIENT")));
        // The peer answers in order: whatever the client had sent by now
        // shows up before the peer's "SENT".
        connection.sendMessage({{"Event", "PeerSend"}, {"Messages", QJsonArray{}}});
        QVERIFY(peer.waitFor(QStringLiteral("SENT")));
        // The list must be empty although a PeerSend went out, so the peer must not print that one
        // as a REQUEST. On failure all lines read so far are shown.
        QVERIFY2(peer.requestEvents().isEmpty(), qPrintable(peer.lines().join('\n')));
    }

    void notificationsOverTheLinkReachTheirSignals()
    {
        Peer peer;
        const QString url = peer.url();
        SennheiserConnection connection;
        QSignalSpy loggedIn(&connection, &SennheiserConnection::loggedIn);
        QSignalSpy attached(&connection, &SennheiserConnection::headsetAttached);
        QSignalSpy accept(&connection, &SennheiserConnection::acceptPressed);
        connection.doConnect(url);
        // Login has to be finished first, so that the messages sent next don't mix with the
        // handshake.
        QVERIFY(loggedIn.wait(30000));
        // Each element is a string holding JSON, not a nested object, so the peer gets finished
        // message texts to send.
        const QJsonArray messages{
                compact({{"Event", "HeadsetConnected"},
                         {"EventType", "Notification"},
                         {"HeadsetName", "<b>Set</b>"},
                         {"HeadsetPath", "/dev/x"}}),
                compact({{"Event", "InCallAccepted"}, {"EventType", "Notification"}, {"CallID", 42}}),
        };
        connection.sendMessage({{"Event", "PeerSend"}, {"Messages", messages}});
        // The accept message is the second of the two, so its arrival means that the first has
        // been handled too, and headsetAttached needs no wait of its own.
        QTRY_COMPARE_WITH_TIMEOUT(accept.count(), 1, 30000);
        QCOMPARE(attached.count(), 1);
        // The markup in the name has to arrive unchanged; the connection neither strips nor
        // escapes it.
        QCOMPARE(attached.at(0).at(0).toString(), QStringLiteral("<b>Set</b>"));
        QCOMPARE(attached.at(0).at(1).toString(), QStringLiteral("/dev/x"));
        QCOMPARE(accept.at(0).at(0).toInt(), 42);
    }

    // An empty signal name means that none of the watched signals may fire. Empty arguments mean
    // that they are not compared.
    void notificationTable_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QVariantList>("arguments");
        // Takes the object by value, so adding the event type changes only the copy.
        const auto n = [](QJsonObject o) {
            o.insert("EventType", "Notification");
            return compact(o);
        };
        QTest::newRow("attached") << n({{"Event", "HeadsetConnected"}, {"HeadsetName", "H"}, {"HeadsetPath", "p"}})
                                  << "headsetAttached" << QVariantList{"H", "p"};
        // A notification lacking a field its signal needs is dropped rather than reported with an
        // empty value. The rows without a name or call ID check the same.
        QTest::newRow("attached without path")
                << n({{"Event", "HeadsetConnected"}, {"HeadsetName", "H"}}) << "" << QVariantList{};
        QTest::newRow("detached") << n({{"Event", "HeadsetDisconnected"}, {"HeadsetName", "H"}}) << "headsetDetached"
                                  << QVariantList{"H"};
        QTest::newRow("detached without name") << n({{"Event", "HeadsetDisconnected"}}) << "" << QVariantList{};
        QTest::newRow("accepted") << n({{"Event", "InCallAccepted"}, {"CallID", 3}}) << "acceptPressed"
                                  << QVariantList{3};
        QTest::newRow("accepted without id") << n({{"Event", "InCallAccepted"}}) << "" << QVariantList{};
        QTest::newRow("ended") << n({{"Event", "CallEnded"}, {"CallID", 4}}) << "hangupPressed" << QVariantList{4};
        // Rejecting a ringing call and ending a running one both arrive as hangupPressed, so a
        // listener can't tell them apart by the signal.
        QTest::newRow("rejected") << n({{"Event", "InCallRejected"}, {"CallID", 5}}) << "hangupPressed"
                                  << QVariantList{5};
        QTest::newRow("hold") << n({{"Event", "CallHold"}, {"CallID", 6}}) << "holdPressed" << QVariantList{6};
        QTest::newRow("resumed") << n({{"Event", "HeldCallResumed"}, {"CallID", 7}}) << "unholdPressed"
                                 << QVariantList{7};
        QTest::newRow("mute") << n({{"Event", "MuteSoftphone"}}) << "mutePressed" << QVariantList{};
        QTest::newRow("unmute") << n({{"Event", "UnmuteSoftphone"}}) << "unmutePressed" << QVariantList{};
        // Event names are compared with case, so this spelling counts as unknown.
        QTest::newRow("event name case") << n({{"Event", "mutesoftphone"}}) << "" << QVariantList{};
        QTest::newRow("unknown event") << n({{"Event", "Flash"}, {"CallID", 1}}) << "" << QVariantList{};
        // The event name alone isn't enough: the same MuteSoftphone sent as a request must not
        // mute.
        QTest::newRow("request type") << compact({{"Event", "MuteSoftphone"}, {"EventType", "Request"}}) << ""
                                      << QVariantList{};
        // Cut off after the colon, so parsing fails and no signal may follow.
        QTest::newRow("not JSON") << "{\"Event\":"
                                  << "" << QVariantList{};
        // The arguments are left empty here, so only the number of responseReceived signals is
        // checked, not what it carries.
        QTest::newRow("acknowledgement") << compact(ack("SPLoggedIn", 0)) << "responseReceived" << QVariantList{};
    }
    void notificationTable()
    {
        QFETCH(QString, message);
        QFETCH(QString, signal);
        QFETCH(QVariantList, arguments);
        SennheiserConnection connection;
        const QStringList names{"acceptPressed",   "hangupPressed",   "holdPressed",           "unholdPressed",
                                "mutePressed",     "unmutePressed",   "responseReceived",      "headsetAttached",
                                "headsetDetached", "socketConnected", "connectionEstablished", "loggedIn"};
        // Signals are looked up by name in the meta-object, since the table can only hold their
        // names as text.
        std::map<QString, std::unique_ptr<QSignalSpy>> spies;
        for (const QString &name : names) {
            const QMetaObject *mo = connection.metaObject();
            // Starting at methodOffset limits the search to what SennheiserConnection declares
            // itself, leaving out the signals of its base classes.
            for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
                if (mo->method(i).methodType() == QMetaMethod::Signal && mo->method(i).name() == name.toLatin1())
                    spies[name] = std::make_unique<QSignalSpy>(&connection, mo->method(i));
        }
        // A misspelt or renamed signal finds no method and leaves the map short. Without this
        // check it would silently go unwatched.
        QCOMPARE(spies.size(), size_t(names.size()));
        connection.onMessageReceived(message);
        for (const auto &[name, spy] : spies) {
            // Checks every watched signal, not just the expected one, so a message that fires a
            // second signal fails too. For "ended", hangupPressed must count 1 and the other
            // eleven 0.
            QCOMPARE(spy->count(), name == signal ? 1 : 0);
            if (name == signal && !arguments.isEmpty())
                QCOMPARE(spy->at(0), arguments);
        }
    }

    // A dispatcher waits for the acknowledgement of its own event and puts up with four others;
    // the fifth makes it fail with code 1. A match that comes after that changes nothing, while
    // one that comes after four still succeeds.
    void dispatcherOutcomes_data()
    {
        QTest::addColumn<QList<QJsonObject>>("acknowledgements");
        QTest::addColumn<int>("failedWith"); // 0: successful; -2: still waiting
        QTest::newRow("matching success") << QList<QJsonObject>{ack("SPLoggedIn", 0)} << 0;
        QTest::newRow("matching failure code") << QList<QJsonObject>{ack("SPLoggedIn", 12)} << 12;
        // A match without a return code counts as a failure, reported with -1024.
        QTest::newRow("missing return code") << QList<QJsonObject>{ack("SPLoggedIn")} << -1024;
        QTest::newRow("four unrelated") << QList<QJsonObject>(4, ack("SPLoggedOut", 0)) << -2;
        QTest::newRow("four unrelated, then the match")
                << (QList<QJsonObject>(4, ack("SPLoggedOut", 0)) << ack("SPLoggedIn", 0)) << 0;
        QTest::newRow("fifth unrelated") << QList<QJsonObject>(5, ack("SPLoggedOut", 0)) << 1;
        QTest::newRow("fifth unrelated, then the match")
                << (QList<QJsonObject>(5, ack("SPLoggedOut", 0)) << ack("SPLoggedIn", 0)) << 1;
    }
    void dispatcherOutcomes()
    {
        QFETCH(QList<QJsonObject>, acknowledgements);
        QFETCH(int, failedWith);
        SennheiserConnection connection;
        // The dispatcher deletes itself when it is done, so a plain pointer would dangle; QPointer
        // turns null instead.
        QPointer<SennheiserDispatcher> dispatcher =
                new SennheiserDispatcher(&connection, {{"Event", "SPLoggedIn"}, {"EventType", "Request"}});
        QSignalSpy done(dispatcher.data(), &SennheiserDispatcher::requestDone);
        QSignalSpy failed(dispatcher.data(), &SennheiserDispatcher::requestFailed);
        QSignalSpy successful(dispatcher.data(), &SennheiserDispatcher::requestSuccessful);
        for (const QJsonObject &a : acknowledgements)
            connection.onMessageReceived(compact(a));
        // requestDone comes with either outcome. For code 12 the counts are done 1, successful 0,
        // failed 1; for -2 all three stay 0.
        QCOMPARE(done.count(), failedWith == -2 ? 0 : 1);
        QCOMPARE(successful.count(), failedWith == 0 ? 1 : 0);
        QCOMPARE(failed.count(), failedWith == 0 || failedWith == -2 ? 0 : 1);
        if (failed.count())
            QCOMPARE(failed.at(0).at(0).toInt(), failedWith);
        // Deletion is waited for with the event loop running, and only where there was an outcome.
        // A dispatcher still waiting has to stay alive.
        if (failedWith != -2)
            QTRY_VERIFY_WITH_TIMEOUT(dispatcher.isNull(), 10000);
    }

    void twoDispatchersCompleteOnOneAcknowledgementAndDisconnectFailsTheRest()
    {
        SennheiserConnection connection;
        // The first two wait for the same event and the third for another one, so a single
        // acknowledgement completes two and leaves one waiting.
        auto *a = new SennheiserDispatcher(&connection, {{"Event", "SPLoggedIn"}});
        auto *b = new SennheiserDispatcher(&connection, {{"Event", "SPLoggedIn"}});
        auto *c = new SennheiserDispatcher(&connection, {{"Event", "SPLoggedOut"}});
        QSignalSpy aOk(a, &SennheiserDispatcher::requestSuccessful);
        QSignalSpy bOk(b, &SennheiserDispatcher::requestSuccessful);
        QSignalSpy cFailed(c, &SennheiserDispatcher::requestFailed);
        connection.onMessageReceived(compact(ack("SPLoggedIn", 0)));
        QCOMPARE(aOk.count(), 1);
        QCOMPARE(bOk.count(), 1);
        QCOMPARE(cFailed.count(), 0);
        // Raised by hand, as no socket was ever opened. Whatever is still waiting must then fail,
        // with the same code 1 as after too many unrelated acknowledgements.
        emit connection.socketDisconnected();
        QCOMPARE(cFailed.count(), 1);
        QCOMPARE(cFailed.at(0).at(0).toInt(), 1);
        // A dispatcher that has finished doesn't report again on the disconnect.
        QCOMPARE(aOk.count(), 1);
    }

    // The warning is the only sign of a dropped message: sendMessage returns nothing that is
    // looked at here. The request builders are static and need no connection.
    void sendingWithoutSocketWarnsAndSendsNothing()
    {
        SennheiserConnection connection;
        QTest::ignoreMessage(QtWarningMsg, "Can't send message because socket is not connected");
        connection.sendMessage(SennheiserConnection::callEndedRequest(3));
        QCOMPARE(SennheiserConnection::callEndedRequest(3).value("CallID").toInt(), 3);
        // The flag picks the event: with false the request is an InCallRejected.
        QCOMPARE(SennheiserConnection::callRejectedRequest(4, false).value("Event").toString(),
                 QStringLiteral("InCallRejected"));
        QCOMPARE(SennheiserConnection::muteRequest(false).value("Event").toString(), QStringLiteral("UnmuteHeadset"));
    }

    void appListenerReportsStartAndStop()
    {
        QTcpServer server;
        // Port 0 lets the system choose a free one, so parallel runs don't collide. The server has
        // to listen before the first probe.
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        SennheiserAppListener listener;
        listener.setPort(server.serverPort());
        QSignalSpy started(&listener, &SennheiserAppListener::appStarted);
        QSignalSpy stopped(&listener, &SennheiserAppListener::appStopped);
        listener.startListening(50);
        QCOMPARE(started.count(), 1); // probed at once
        // Closing the server makes a later probe fail, which the listener must report once as a
        // stop.
        server.close();
        QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 30000);
        listener.stopListening();
        // Probes that found the server still running must not have repeated appStarted.
        QCOMPARE(started.count(), 1);
    }
};

// No window is needed, so a core application provides the event loop for sockets and processes.
QTEST_GUILESS_MAIN(TstSennheiserConnection)
#include "tst_sennheiserconnection.moc"
