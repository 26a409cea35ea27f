// The websocket adapter with a small bridge program of the test's own
// (adapterchild.cpp): arguments, the one accepted connection and its token,
// keep-alive pings, the shutdown message, the kill after stop() and the log
// lines the program prints.
#include <QLoggingCategory>
#include <QTcpServer>
#include <QWebSocket>
#include <QtTest>

#include "adapter.pb.h"
#include "service/desktop/websocketadapter.h"

using util::WebSocketAdapter;

namespace {

// One captured message. The fields follow the order in which handler() lists them in its braced
// initializer, so the two have to be changed together.
struct LogLine
{
    QString category;
    QtMsgType type;
    QString text;
};

// Collects the adapter's log lines while alive.
class LogCapture
{
public:
    // Empties the shared list before the handler goes in, so a capture begins without the lines of
    // an earlier test. List and handler are static, so captures must not overlap: a second one
    // would wipe the lines of the first.
    LogCapture()
    {
        s_lines.clear();
        // Most lines the tests look for are debug messages, and contains() looks for QtDebugMsg
        // unless told otherwise. Both categories are therefore switched on explicitly instead of
        // relying on their default level.
        QLoggingCategory::setFilterRules(QStringLiteral("util.WebSocketAdapter.debug=true\nadapter.rawLog.debug=true"));
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    // Puts the earlier handler back, also when a failed check leaves the test early, since the
    // capture lives on the test's stack. The filter rules are dropped, not restored to an earlier
    // set.
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    // Returns a copy, so a caller can loop over it while new messages are appended to the shared
    // list.
    static QList<LogLine> lines() { return s_lines; }
    // Category and type have to match exactly, the text only in part. A warning or critical line
    // is missed unless its type is passed, as the default is QtDebugMsg.
    static bool contains(const QString &category, const QString &part, QtMsgType type = QtDebugMsg)
    {
        for (const LogLine &line : std::as_const(s_lines)) {
            if (line.category == category && line.type == type && line.text.contains(part))
                return true;
        }
        return false;
    }
    // Counts lines, not occurrences within a line, and unlike contains() looks at neither category
    // nor type. The part searched for has to be distinctive enough by itself.
    static int count(const QString &part)
    {
        int n = 0;
        for (const LogLine &line : std::as_const(s_lines))
            n += line.text.contains(part) ? 1 : 0;
        return n;
    }

private:
    // Stores the message and does not pass it on to the previous handler, so nothing logged during
    // a capture reaches the usual test output. It is static because qInstallMessageHandler() takes
    // a plain function pointer.
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        s_lines.append({QString::fromUtf8(context.category), type, text});
    }
    static inline QList<LogLine> s_lines;
    QtMessageHandler m_previous = nullptr;
};

// Keeps the log records handed to the virtual fileLogRecord() in memory, where a test can read
// them from filed. Everything else is the adapter's own behaviour, including the inherited
// constructors.
class RecordingAdapter : public WebSocketAdapter
{
public:
    using WebSocketAdapter::WebSocketAdapter;
    struct Filed
    {
        QString name;
        QString pid;
        vx::proto::adapter::LogMessage record;
    };
    QList<Filed> filed;

protected:
    void fileLogRecord(const QString &name, const QString &pid, const vx::proto::adapter::LogMessage &record) override
    {
        filed.append({name, pid, record});
    }
};

// Binds to port 0 so that the system picks an unused port, and reads the number while the probe
// still listens. The probe closes when it goes out of scope, which frees the port for the adapter.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

// Each test builds its adapter with makeAdapter() and talks to a real child process, so results
// arrive through the event loop. That is why the tests wait on signal spies, on QTRY macros or on
// waitForMessage() rather than checking straight after start().
class TstWebSocketAdapter : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordingAdapter> m_adapter;
    // Messages from the program in order of arrival, filled by the lambda in makeAdapter(). They
    // stay here for the whole test, so waitForMessage() returns at once for a message that has
    // already come.
    QList<QByteArray> m_received;

    // Prepares an adapter without starting it, so that a test can still change timings, generator
    // or program and attach its spies. The adapter stays owned by m_adapter; the returned pointer
    // is valid until cleanup() or the next call.
    RecordingAdapter *makeAdapter(int port = 0, const QByteArray &mode = QByteArray(),
                                  const QByteArray &shutdownMessage = QByteArray())
    {
        // The mode travels in the environment and not as an argument, which keeps the argument
        // list at the three parts that startsTheProgramWithItsArguments() checks. It has to be set
        // before start().
        qputenv("VX_TEST_CHILD_MODE", mode);
        m_received.clear();
        m_adapter = std::make_unique<RecordingAdapter>(nullptr, port);
        m_adapter->setProgram(QStringLiteral(VX_ADAPTER_CHILD), QStringLiteral("bridge"));
        // An empty message leaves the adapter's own generator in place. The rows named after the
        // default generator depend on this.
        if (!shutdownMessage.isEmpty())
            m_adapter->setShutdownMessageGenerator([shutdownMessage] { return shutdownMessage; });
        connect(m_adapter.get(), &WebSocketAdapter::binaryMessageReceived, this,
                [this](const QByteArray &bytes) { m_received.append(bytes); });
        return m_adapter.get();
    }

    // Polls every 10 ms; QTest::qWait() runs the event loop meanwhile, without which no message
    // could arrive. The whole message has to match, so the "got:" prefix belongs in the argument.
    // The final lookup also counts a message that came during the last wait.
    bool waitForMessage(const QByteArray &message, int timeoutMs = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_received.contains(message) && clock.elapsed() < timeoutMs)
            QTest::qWait(10);
        return m_received.contains(message);
    }

    // Returns an empty array as long as no such message has come, which lets the caller poll for
    // it with a QTRY macro.
    QByteArray argsMessage() const
    {
        for (const QByteArray &message : m_received) {
            if (message.startsWith("args:"))
                return message;
        }
        return QByteArray();
    }

private slots:
    // Qt Test runs this after each data row, also a failed one. Neither the adapter nor the mode
    // in the environment carries over to the next row.
    void cleanup()
    {
        m_adapter.reset();
        qunsetenv("VX_TEST_CHILD_MODE");
    }

    // The level column holds the first argument the program should receive: "2" normally and "4"
    // in debug mode. The fixed port is tried with the normal level only, as port and level are
    // checked separately.
    void startsTheProgramWithItsArguments_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::addColumn<bool>("fixedPort");
        QTest::addColumn<QString>("level");
        QTest::newRow("normal, system port") << false << false << "2";
        QTest::newRow("debug, system port") << true << false << "4";
        QTest::newRow("normal, fixed port") << false << true << "2";
    }

    void startsTheProgramWithItsArguments()
    {
        QFETCH(bool, debug);
        QFETCH(bool, fixedPort);
        QFETCH(QString, level);
        const quint16 port = fixedPort ? freePort() : 0;
        RecordingAdapter *adapter = makeAdapter(port);
        adapter->setDebugMode(debug);
        // The spy exists before start(), so the signal cannot be missed however early it comes.
        QSignalSpy connected(adapter, &WebSocketAdapter::connected);
        QCOMPARE(adapter->adapterState(), WebSocketAdapter::Stopped);
        adapter->start();
        QVERIFY(adapter->isEnabled());
        QVERIFY(connected.wait(30000));
        QCOMPARE(adapter->adapterState(), WebSocketAdapter::Started);
        QTRY_VERIFY_WITH_TIMEOUT(!argsMessage().isEmpty(), 20000);

        const QStringList args = QString::fromUtf8(argsMessage().mid(5)).split(QLatin1Char('|'));
        QCOMPARE(args.size(), 3);
        QCOMPARE(args.at(0), level);
        QCOMPARE(args.at(1), QStringLiteral("stdout"));
        const QUrl url(args.at(2));
        QCOMPARE(url.scheme(), QStringLiteral("ws"));
        QCOMPARE(url.host(), QStringLiteral("127.0.0.1"));
        QVERIFY(url.port() > 0);
        if (fixedPort)
            QCOMPARE(url.port(), int(port));
        QVERIFY2(!url.hasQuery() && url.path().size() <= 1, "the token is never on the command line");

        // The return value is the number of bytes sent, 5 for "hello". The program answers with
        // the same text behind "got:", which proves both directions of the connection.
        QCOMPARE(adapter->sendBinaryMessage("hello"), qint64(5));
        QVERIFY(waitForMessage("got:hello"));
    }

    // Without a connection the call returns 0, and it neither starts the program nor moves the
    // state away from Stopped.
    void sendsNothingWithoutAConnection()
    {
        RecordingAdapter *adapter = makeAdapter();
        QCOMPARE(adapter->sendBinaryMessage("x"), qint64(0));
        QCOMPARE(adapter->adapterState(), WebSocketAdapter::Stopped);
    }

    // Only the started program, which knows the token, may connect.
    void connectionsWithoutTheTokenAreRefused_data()
    {
        QTest::addColumn<QByteArray>("token");
        // An empty token makes the test leave the header out altogether, while the other row sends
        // the header with a wrong value. Both ways have to be refused.
        QTest::newRow("no token") << QByteArray();
        QTest::newRow("wrong token") << QByteArray(64, 'a');
    }

    void connectionsWithoutTheTokenAreRefused()
    {
        QFETCH(QByteArray, token);
        // The intruder has to address the same port as the adapter, so the port is chosen here and
        // not left to the system at start().
        const quint16 port = freePort();
        RecordingAdapter *adapter = makeAdapter(port, "idle");
        QSignalSpy connected(adapter, &WebSocketAdapter::connected);
        adapter->start();
        QTRY_COMPARE_WITH_TIMEOUT(adapter->adapterState(), WebSocketAdapter::Starting, 20000);

        QWebSocket intruder;
        QSignalSpy closed(&intruder, &QWebSocket::disconnected);
        QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
        if (!token.isEmpty())
            request.setRawHeader(WebSocketAdapter::tokenHeader(), token);
        intruder.open(request);
        // The refusal arrives as a close with a policy code, not as a failed connection attempt.
        // The test therefore waits for disconnected before it reads the close code.
        QVERIFY(closed.wait(30000));
        QCOMPARE(intruder.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
        QCOMPARE(connected.count(), 0);
        QCOMPARE(adapter->adapterState(), WebSocketAdapter::Starting);
        // A refused socket must not be taken as the adapter's connection, so sending still reports
        // 0 bytes.
        QCOMPARE(adapter->sendBinaryMessage("x"), qint64(0));
    }

    void theProgramNeedsTheTokenItself()
    {
        LogCapture log;
        RecordingAdapter *adapter = makeAdapter(0, "notoken");
        QSignalSpy connected(adapter, &WebSocketAdapter::connected);
        adapter->start();
        // The warning is the sign that an attempt was made and turned down. Checking the count of
        // connected signals before it would prove nothing, since the program might not have tried
        // yet.
        QTRY_VERIFY_WITH_TIMEOUT(LogCapture::contains(QStringLiteral("util.WebSocketAdapter"),
                                                      QStringLiteral("without the adapter token"), QtWarningMsg),
                                 30000);
        QCOMPARE(connected.count(), 0);
        QCOMPARE(adapter->adapterState(), WebSocketAdapter::Starting);
    }

    void aSecondConnectionIsRejected_data()
    {
        QTest::addColumn<QByteArray>("shutdownMessage");
        QTest::newRow("default generator sends nothing") << QByteArray();
        QTest::newRow("shutdown message") << QByteArray("bye");
    }

    void aSecondConnectionIsRejected()
    {
        QFETCH(QByteArray, shutdownMessage);
        LogCapture log;
        RecordingAdapter *adapter = makeAdapter(0, "stubborn", shutdownMessage);
        QSignalSpy connected(adapter, &WebSocketAdapter::connected);
        adapter->start();
        QVERIFY(connected.wait(30000));
        // Makes the program open a second connection; it reports what happened there over the
        // first one. "second-closed" is awaited first because the checks after it need the second
        // connection to be over.
        adapter->sendBinaryMessage("second");
        QVERIFY(waitForMessage("second-closed"));
        // With "bye" the program must have reported "second-got:bye", so a rejected connection is
        // sent the shutdown message too. With the default generator the bare "second-got:" must
        // not be in the list.
        QCOMPARE(m_received.contains("second-got:" + shutdownMessage), !shutdownMessage.isEmpty());
        QVERIFY(LogCapture::contains(QStringLiteral("util.WebSocketAdapter"),
                                     QStringLiteral("as there is already an existing connection"), QtCriticalMsg));
        QCOMPARE(connected.count(), 1);
        // The first connection carries on.
        adapter->sendBinaryMessage("still-there");
        QVERIFY(waitForMessage("got:still-there"));
        QCOMPARE(adapter->adapterState(), WebSocketAdapter::Started);
    }

    void logLinesAreFiledAndOtherLinesLogged()
    {
        LogCapture log;
        RecordingAdapter *adapter = makeAdapter(0, "idle");
        adapter->start();
        // Waits for the one record the program prints; its fields are compared afterwards with
        // fixed values. The plain line has a wait of its own below, as it may be read later than
        // the record.
        QTRY_COMPARE_WITH_TIMEOUT(adapter->filed.size(), 1, 30000);
        const auto &filed = adapter->filed.first();
        QCOMPARE(filed.name, QStringLiteral("bridge"));
        // The process id arrives as text. Anything that is not a number converts to 0 and fails
        // here.
        QVERIFY(filed.pid.toLongLong() > 0);
        QCOMPARE(filed.record.level(), vx::proto::adapter::LogMessage::WARNING);
        QCOMPARE(filed.record.message(), std::string("bridge is up"));
        QCOMPARE(filed.record.category(), std::string("bridge.main"));
        QCOMPARE(filed.record.threadid(), std::string("thread-7"));
        QTRY_VERIFY_WITH_TIMEOUT(
                LogCapture::contains(QStringLiteral("adapter.rawLog"), QStringLiteral("plain text line!")), 20000);
    }

    void keepAliveIntervalsAreDrawnBetween40And50Seconds()
    {
        LogCapture log;
        RecordingAdapter *adapter = makeAdapter(0, "stubborn");
        QSignalSpy connected(adapter, &WebSocketAdapter::connected);
        adapter->start();
        QVERIFY(connected.wait(30000));
        static const QRegularExpression schedule(QStringLiteral("keepalive\\) in  ?(\\d+) ?ms"));
        int seen = 0;
        for (const LogLine &line : LogCapture::lines()) {
            const auto match = schedule.match(line.text);
            if (!match.hasMatch())
                continue;
            ++seen;
            // The captured group is the interval in milliseconds: a line ending in "keepalive) in
            // 43210 ms" gives 43210, which lies within 40000 and 50000.
            const int interval = match.captured(1).toInt();
            QVERIFY2(interval >= 40000 && interval <= 50000, qPrintable(line.text));
        }
        // One interval has been drawn by the time connected is seen. The count also keeps the test
        // from passing when no line matched the pattern and the loop checked nothing.
        QCOMPARE(seen, 1);
    }

    void anUnansweredPingKillsTheProgram()
    {
        LogCapture log;
        RecordingAdapter *adapter = makeAdapter(0, "stubborn");
        // The ping time-out leaves a starved program on a loaded machine
        // time to answer; the pings themselves go out every 100-150 ms.
        adapter->setTimings({100, 150, 3000, 5000});
        // Both spies are attached after the timings are set and before the start, so an early end
        // of the program would show up in the count of finished below.
        QSignalSpy connected(adapter, &WebSocketAdapter::connected);
        QSignalSpy finished(adapter, &WebSocketAdapter::processFinished);
        adapter->start();
        QVERIFY(connected.wait(20000));
        // Answered pings keep the program alive.
        QTRY_VERIFY_WITH_TIMEOUT(LogCapture::count(QStringLiteral("received pong after")) >= 2, 20000);
        QCOMPARE(finished.count(), 0);
        QVERIFY(!LogCapture::contains(QStringLiteral("util.WebSocketAdapter"), QStringLiteral("ping timeout"),
                                      QtWarningMsg));

        // The program confirms the message before it stops answering pings. The time-out seen
        // afterwards is then due to the freeze and not to a slow start.
        adapter->sendBinaryMessage("freeze");
        QVERIFY(waitForMessage("got:freeze"));
        QVERIFY(finished.wait(30000));
        QVERIFY(LogCapture::contains(QStringLiteral("util.WebSocketAdapter"), QStringLiteral("ping timeout"),
                                     QtWarningMsg));
        QVERIFY(LogCapture::contains(QStringLiteral("util.WebSocketAdapter"), QStringLiteral("restart bridge process"),
                                     QtWarningMsg));
        // Keep-alive ticks while the ping waited sent no second ping.
        QVERIFY(LogCapture::count(QStringLiteral("a ping is already sent")) >= 1);
        // The adapter does not start the program again by itself.
        QTRY_COMPARE_WITH_TIMEOUT(adapter->adapterState(), WebSocketAdapter::Starting, 20000);
        // Leaves time for a restart that must not happen. Afterwards at most the one "process
        // started" line of the first start may be in the log.
        QTest::qWait(300);
        QVERIFY(!LogCapture::contains(QStringLiteral("util.WebSocketAdapter"), QStringLiteral("process started"))
                || LogCapture::count(QStringLiteral("process started")) == 1);
    }

    void stopAsksTheProgramToEnd_data()
    {
        QTest::addColumn<QByteArray>("shutdownMessage");
        QTest::addColumn<int>("exitCode");
        // The stand-in ends with 3 when its connection closes first.
        QTest::newRow("default generator: close only") << QByteArray() << 3;
        // The exit code tells the two ways of ending apart: 0 shows that the program acted on the
        // message, 3 that it only saw the connection close.
        QTest::newRow("shutdown message") << QByteArray("bye") << 0;
    }

    void stopAsksTheProgramToEnd()
    {
        QFETCH(QByteArray, shutdownMessage);
        QFETCH(int, exitCode);
        RecordingAdapter *adapter = makeAdapter(0, QByteArray(), shutdownMessage);
        QSignalSpy connected(adapter, &WebSocketAdapter::connected);
        QSignalSpy finished(adapter, &WebSocketAdapter::processFinished);
        adapter->start();
        QVERIFY(connected.wait(30000));
        // Created after the connection is up, so the state changes of the start are not counted,
        // only those that stop() causes.
        QSignalSpy states(adapter, &WebSocketAdapter::adapterStateChanged);
        adapter->stop();
        QVERIFY(!adapter->isEnabled());
        // Checked with no event loop in between, so stop() itself has to set the state and not the
        // later end of the process.
        QCOMPARE(adapter->adapterState(), WebSocketAdapter::Stopping);
        QVERIFY(states.count() >= 1);
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.first().first().toInt(), exitCode);
        QTRY_COMPARE_WITH_TIMEOUT(adapter->adapterState(), WebSocketAdapter::Stopped, 20000);
    }

    void aProgramThatStaysIsKilledFiveSecondsAfterStop()
    {
        LogCapture log;
        RecordingAdapter *adapter = makeAdapter(0, "stubborn", "bye");
        QSignalSpy connected(adapter, &WebSocketAdapter::connected);
        QSignalSpy finished(adapter, &WebSocketAdapter::processFinished);
        adapter->start();
        QVERIFY(connected.wait(30000));
        QElapsedTimer clock;
        // Started before stop(), so the measured time covers the whole delay. The check accepts
        // 4900 ms, which leaves the five-second timer 100 ms of tolerance.
        clock.start();
        adapter->stop();
        QVERIFY(finished.wait(30000));
        QVERIFY2(clock.elapsed() >= 4900, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(LogCapture::contains(QStringLiteral("util.WebSocketAdapter"),
                                     QStringLiteral("will kill the process now"), QtCriticalMsg));
        QTRY_COMPARE_WITH_TIMEOUT(adapter->adapterState(), WebSocketAdapter::Stopped, 20000);
    }

    void stopWithNothingRunning()
    {
        RecordingAdapter *adapter = makeAdapter();
        adapter->setTimings({40000, 50000, 10000, 50});
        QSignalSpy states(adapter, &WebSocketAdapter::adapterStateChanged);
        adapter->stop();
        // Even with nothing running, stop() reports one state change and has reached Stopped when
        // it returns.
        QCOMPARE(states.count(), 1);
        QCOMPARE(adapter->adapterState(), WebSocketAdapter::Stopped);
        // Longer than the 50 ms set as the last timing, so a timer left over from stop() would
        // have fired before the state is checked again.
        QTest::qWait(100);
        QCOMPARE(adapter->adapterState(), WebSocketAdapter::Stopped);
    }

    void debugModeChangeSendsTheShutdownMessage()
    {
        RecordingAdapter *adapter = makeAdapter(0, "stubborn", "bye");
        // A change while starting is acted on once the program is connected.
        adapter->start();
        QCOMPARE(adapter->adapterState(), WebSocketAdapter::Starting);
        // Called before the program has connected, so there is no connection yet to carry the
        // message. It has to be remembered and sent later, and exactly once.
        adapter->setDebugMode(true);
        QVERIFY(waitForMessage("got:bye"));
        QCOMPARE(m_received.count("got:bye"), 1);
        // The same value again does nothing; a change while started sends once.
        adapter->setDebugMode(true);
        adapter->setDebugMode(false);
        QTRY_COMPARE_WITH_TIMEOUT(m_received.count("got:bye"), 2, 20000);
        // Gives a surplus message time to arrive. Only then does the second comparison prove that
        // three more calls to setDebugMode() in total led to no more than two messages.
        QTest::qWait(200);
        QCOMPARE(m_received.count("got:bye"), 2);
    }

    void emptyGeneratorKeepsThePreviousOne()
    {
        RecordingAdapter *adapter = makeAdapter(0, "stubborn", "bye");
        // An empty function must not replace the generator set by makeAdapter(). The debug mode
        // change further down makes the adapter call it, and "bye" shows which one is in use.
        adapter->setShutdownMessageGenerator({});
        QSignalSpy connected(adapter, &WebSocketAdapter::connected);
        adapter->start();
        QVERIFY(connected.wait(30000));
        adapter->setDebugMode(true);
        QVERIFY(waitForMessage("got:bye"));
    }

    void startFailuresAreReported_data()
    {
        QTest::addColumn<bool>("portTaken");
        QTest::newRow("program missing") << false;
        QTest::newRow("port taken") << true;
    }

    void startFailuresAreReported()
    {
        QFETCH(bool, portTaken);
        // Lives until the end of the test and so keeps the port occupied for both start attempts.
        QTcpServer blocker;
        if (portTaken)
            QVERIFY(blocker.listen(QHostAddress::LocalHost, 0));
        RecordingAdapter *adapter = makeAdapter(portTaken ? blocker.serverPort() : 0);
        if (!portTaken)
            adapter->setProgram(QStringLiteral("/nonexistent/bridge"), QStringLiteral("bridge"));
        QSignalSpy failed(adapter, &WebSocketAdapter::startFailed);
        adapter->start();
        // Polls the count instead of using wait(), which would miss a failure already reported
        // from within start().
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 20000);
        QVERIFY(!failed.first().first().toString().isEmpty());
        QVERIFY(!adapter->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(adapter->adapterState(), WebSocketAdapter::Stopped, 20000);
        // Nothing is left behind that would block another attempt.
        adapter->start();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 2, 20000);
    }

    void startWhileRunningDoesNothing()
    {
        LogCapture log;
        RecordingAdapter *adapter = makeAdapter(0, "idle");
        adapter->start();
        // Follows the first call directly, before the event loop could deliver any news of the
        // process. The second start therefore meets a program that is still on its way up.
        adapter->start();
        QVERIFY(LogCapture::contains(QStringLiteral("util.WebSocketAdapter"),
                                     QStringLiteral("process already running")));
        QCOMPARE(LogCapture::count(QStringLiteral("starting with arguments")), 1);
    }
};

// Provides a QCoreApplication, which is enough for the event loop, the sockets and the child
// process; no display is needed.
QTEST_GUILESS_MAIN(TstWebSocketAdapter)
#include "tst_websocketadapter.moc"
