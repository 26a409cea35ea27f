// What of the server connection needs no server: the listener
// registry, the watchdog's timers, the info-level log filters and the
// protocol log lines.
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QtTest>

#include "api.pb.h"
#include "base.pb.h"
#include "chat.pb.h"
#include "event.pb.h"
#include "message.pb.h"
#include "service/connection/protocollog.h"
#include "service/connection/websocketconnectiontransport.h"
#include "service/connection/websocketwatchdog.h"
#include "service/eventservice.h"
#include "service/servermessagelistener.h"
#include "user.pb.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// Collects what "proto.ws" writes while it is alive.
class ProtoLogCapture
{
public:
    // The handler that was installed before is kept for the destructor to put back. Clearing the
    // list first matters because it is shared by all captures: lines from an earlier one would
    // otherwise show up in lines().
    ProtoLogCapture()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&ProtoLogCapture::handler);
    }
    // Until this runs, messages of other categories are dropped, as the handler does not pass them
    // on to m_previous.
    ~ProtoLogCapture() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return s_lines; }

private:
    // Qt calls this as a plain function pointer with no user data, so it has to be static and can
    // only reach static storage. Everything that is not a debug message is tagged "info".
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        // The two-argument arg() fills both places in one pass, so a "%1" inside the logged text
        // stays as it is.
        if (context.category && QByteArray(context.category) == "proto.ws")
            s_lines.append(QStringLiteral("%1|%2").arg(
                    type == QtDebugMsg ? QStringLiteral("debug") : QStringLiteral("info"), text));
    }
    // One list for the whole process, so two captures must not be alive at the same time.
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data supplies the rows for
// the slot of the same name. The helper at the end sits under plain "private" so that it is not
// run as a test.
class TstConnectionUnits : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test row. Filter rules apply to the whole process, so the rules one row
    // sets must not reach the next.
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    void listenerRunsHandlersOfTheCaseInOrderWithTheId()
    {
        vx::proto::ServerMessageListener listener;
        QStringList calls;
        listener.addListener<vx::proto::base::Failure>(
                ServerMessage::kFailure,
                std::function<void(const vx::proto::base::Failure &)>([&](const vx::proto::base::Failure &failure) {
                    calls << QStringLiteral("typed:%1").arg(QString::fromStdString(failure.message()));
                }));
        listener.addServerRequestListener(ServerMessage::kFailure,
                                          [&](unsigned long id, const google::protobuf::MessageLite &) {
                                              calls << QStringLiteral("withId:%1").arg(id);
                                          });
        // Registered for another case only to show that a failure message does not reach it:
        // "apiError" must be missing from the calls below.
        listener.addListener(ServerMessage::kApiError,
                             [&](const google::protobuf::MessageLite &) { calls << QStringLiteral("apiError"); });

        // The answer depends on registration, not on whether the case exists: kGetEventsResponse
        // is a real case but has no listener here.
        QVERIFY(listener.canHandle(ServerMessage::kFailure));
        QVERIFY(!listener.canHandle(ServerMessage::kGetEventsResponse));
        QVERIFY(!listener.canHandle(ServerMessage::MSG_NOT_SET));

        ServerMessage failure;
        // This is 2^64 - 3. If the id passed through a signed 64-bit type on its way to the
        // handler, it would be printed as -3.
        failure.set_id(18446744073709551613ull);
        failure.mutable_failure()->set_message("nope");
        listener.handle(failure);
        QCOMPARE(calls, (QStringList{QStringLiteral("typed:nope"), QStringLiteral("withId:18446744073709551613")}));

        // A message with no case set and one whose case has no listener must both pass through
        // handle() without running a handler.
        calls.clear();
        ServerMessage unset;
        unset.set_id(3);
        listener.handle(unset);
        ServerMessage other;
        other.mutable_geteventsresponse();
        listener.handle(other);
        QVERIFY(calls.isEmpty());
    }

    // The wait doubles with each failure, 1000 * 2^(n - 1) ms, up to a cap of 60000. The sixth
    // failure gives 32000; the seventh would give 64000 and is cut to 60000.
    void eventRequestBackoff_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("waitMs");
        QTest::newRow("no failure") << 0 << 0;
        QTest::newRow("first") << 1 << 1000;
        QTest::newRow("second") << 2 << 2000;
        QTest::newRow("third") << 3 << 4000;
        QTest::newRow("sixth") << 6 << 32000;
        QTest::newRow("seventh reaches the cap") << 7 << 60000;
        QTest::newRow("many") << 40 << 60000;
        // Shifting an int by this count would be undefined, so the failure count has to be bounded
        // before any shift.
        QTest::newRow("beyond any shift") << 100000 << 60000;
    }

    void eventRequestBackoff()
    {
        QFETCH(int, failures);
        QFETCH(int, waitMs);
        QCOMPARE(service::EventService::backoffMs(failures), waitMs);
    }

    // The longest ping interval is shorter than the timeout in both modes. With calls, even two
    // pings 3000 ms apart fit into 6500 ms; when idle, one ping after 50000 ms fits into 60000 ms.
    void watchdogIntervals_data()
    {
        QTest::addColumn<bool>("calls");
        QTest::addColumn<int>("pingMin");
        QTest::addColumn<int>("pingMax");
        QTest::addColumn<int>("timeout");
        QTest::newRow("with calls") << true << 2500 << 3000 << 6500;
        QTest::newRow("idle") << false << 40000 << 50000 << 60000;
    }

    void watchdogIntervals()
    {
        QFETCH(bool, calls);
        QFETCH(int, pingMin);
        QFETCH(int, pingMax);
        QFETCH(int, timeout);
        util::WebSocketWatchdog watchdog;
        QVERIFY(!watchdog.isRunning());
        QSet<int> seen;
        // The ping interval is random, so a single draw proves little. Fifty draws check both
        // bounds, which are inclusive, and make it practically impossible that all values are
        // equal.
        for (int i = 0; i < 50; ++i) {
            watchdog.reconfigure(calls);
            QVERIFY(watchdog.isRunning());
            QCOMPARE(watchdog.timeoutInterval(), timeout);
            QVERIFY2(watchdog.pingInterval() >= pingMin && watchdog.pingInterval() <= pingMax,
                     qPrintable(QString::number(watchdog.pingInterval())));
            seen.insert(watchdog.pingInterval());
        }
        QVERIFY2(seen.size() > 1, "the ping interval is drawn anew at each reconfigure");
        watchdog.stop();
        QVERIFY(!watchdog.isRunning());
        // A frame after a stop starts both timers again.
        watchdog.pet();
        QVERIFY(watchdog.isRunning());
    }

    void watchdogPetRestartsOnlyTheTimeout()
    {
        // All intervals a quarter of their length, the test's own too: the
        // same relations in a quarter of the time.
        constexpr int divisor = 4;
        util::WebSocketWatchdog::setIntervalDivisor(divisor);
        // A failing QVERIFY or QCOMPARE returns from the function at once. The guard resets the
        // divisor on that path too, as it is static and would shorten the intervals of later
        // tests.
        const auto restore = qScopeGuard([] { util::WebSocketWatchdog::setIntervalDivisor(1); });
        util::WebSocketWatchdog watchdog;
        QSignalSpy pings(&watchdog, &util::WebSocketWatchdog::pingRequested);
        QSignalSpy timeouts(&watchdog, &util::WebSocketWatchdog::watchdogTimeout);
        watchdog.reconfigure(true);
        // With the divisor the loop lasts 1750 ms and pets about every 125 ms. That is longer than
        // the timeout of 1625 ms, so without the pets a timeout would be counted.
        QElapsedTimer clock;
        clock.start();
        // Pets every 500 ms keep the time-out away but do not hold back the
        // pings, which keep their own phase.
        while (clock.elapsed() < 7000 / divisor) {
            QTest::qWait(500 / divisor);
            watchdog.pet();
        }
        // Pings come 625 to 750 ms apart, so the second is due after 1500 ms at the latest. The
        // check is a lower bound because the interval varies and qWait() may overrun.
        QVERIFY2(pings.count() >= 2, qPrintable(QString::number(pings.count())));
        QCOMPARE(timeouts.count(), 0);
        // Left alone, it times out 6.5 s after the last pet, and again after
        // each further interval.
        QVERIFY(timeouts.wait(30000));
        // The 30000 ms are only an upper limit, since wait() returns as soon as the signal
        // arrives.
        QVERIFY(timeouts.wait(30000));
        watchdog.stop();
    }

    // The numbers are protobuf field numbers, with 0 for no field set. They mean different
    // messages in each direction: 43 is updateUserContactRequest from the client, which is not
    // logged, but addContactResponse from the server, which is.
    void infoFilters_data()
    {
        QTest::addColumn<bool>("client");
        QTest::addColumn<int>("msgCase");
        QTest::addColumn<bool>("logged");
        QTest::newRow("client none set") << true << 0 << true;
        QTest::newRow("client typingEvent") << true << 20 << false;
        QTest::newRow("client updateUserContactRequest") << true << 43 << false;
        QTest::newRow("client addContactRequest") << true << 41 << true;
        QTest::newRow("client createSessionRequest") << true << 170 << true;
        QTest::newRow("server none set") << false << 0 << true;
        QTest::newRow("server mediaConnectedEvent") << false << 8 << false;
        QTest::newRow("server mediaDisconnectedEvent") << false << 10 << false;
        QTest::newRow("server typingEvent") << false << 29 << false;
        QTest::newRow("server getEventsResponse") << false << 30 << true;
        QTest::newRow("server eventsEvent") << false << 31 << false;
        QTest::newRow("server fastForwardEvent") << false << 32 << true;
        QTest::newRow("server contactsChangedEvent") << false << 41 << false;
        QTest::newRow("server addContactResponse") << false << 43 << true;
    }

    void infoFilters()
    {
        QFETCH(bool, client);
        QFETCH(int, msgCase);
        QFETCH(bool, logged);
        service::WebSocketConnectionTransport transport(nullptr);
        if (client) {
            ClientMessage msg;
            if (msgCase)
                setMember(msg, msgCase);
            // A failed check inside setMember() only leaves that helper, so the case is verified
            // again here before the filter is asked.
            QCOMPARE(int(msg.msg_case()), msgCase);
            QCOMPARE(transport.shouldLogClientMessage(msg), logged);
        } else {
            ServerMessage msg;
            if (msgCase)
                setMember(msg, msgCase);
            QCOMPARE(int(msg.msg_case()), msgCase);
            QCOMPARE(transport.shouldLogServerMessage(msg), logged);
        }
    }

    // Short lines go out at info level and full ones at debug level. The second row shows that
    // full logging with debug output off does not fall back to short lines.
    void protocolLines_data()
    {
        QTest::addColumn<bool>("fullLog");
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("short lines") << false << QStringLiteral("proto.ws.debug=false")
                                     << QStringList{QStringLiteral("info|S -> \"change_password_request\" id: 7"),
                                                    QStringLiteral("info|S -> \"sessionUpdateEvent\""),
                                                    QStringLiteral("info|R <- \"getPinResponse\"")};
        QTest::newRow("full log without debug output")
                << true << QStringLiteral("proto.ws.debug=false") << QStringList();
        QTest::newRow("nothing enabled") << false << QStringLiteral("proto.ws.info=false\nproto.ws.debug=false")
                                         << QStringList();
    }

    void protocolLines()
    {
        QFETCH(bool, fullLog);
        QFETCH(QString, rules);
        QFETCH(QStringList, expected);
        QLoggingCategory::setFilterRules(rules);
        ProtoLogCapture capture;
        ClientMessage request;
        request.set_id(7);
        request.mutable_change_password_request()->set_password("secret");
        // The last argument is the filter's verdict for short lines. The typing event below passes
        // false and is therefore absent from the expected lines, while an event, unlike a request,
        // is written without an id.
        service::protocollog::logSentRequest(request, fullLog, true);
        ClientMessage event;
        event.mutable_sessionupdateevent();
        service::protocollog::logSentEvent(event, fullLog, true);
        ClientMessage typing;
        typing.mutable_typingevent();
        service::protocollog::logSentEvent(typing, fullLog, false);
        ServerMessage pin;
        pin.mutable_getpinresponse()->set_pin("1234");
        service::protocollog::logReceived(pin, fullLog, true);
        QCOMPARE(capture.lines(), expected);
    }

    // All five messages give a line here, although the typing event and the events message pass
    // false as the last argument: that flag does not hold back full lines.
    void fullLinesAreMaskedAndLeaveTheMessageAlone()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("proto.ws.debug=true"));
        ProtoLogCapture capture;
        ClientMessage request;
        request.set_id(9);
        request.mutable_change_password_request()->set_password("hunter2");
        service::protocollog::logSentRequest(request, true, true);
        ClientMessage typing;
        typing.mutable_typingevent();
        service::protocollog::logSentEvent(typing, true, false);
        ServerMessage pin;
        pin.mutable_getpinresponse()->set_pin("4711");
        service::protocollog::logReceived(pin, true, true);
        ServerMessage events;
        auto *text = events.mutable_eventsevent()->add_events()->mutable_payload()->mutable_chat_textmessage();
        text->set_message("h\xc3\xa9llo"); // six bytes, five characters
        service::protocollog::logReceived(events, true, false);
        ServerMessage refresh;
        // {"alg":"HS256"}.{"sub":"u"}.signature
        refresh.mutable_apitokenrefreshevent()->set_api_token("eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJ1In0.signature");
        service::protocollog::logReceived(refresh, true, true);

        const QStringList lines = capture.lines();
        // Checked before the at() calls, which must not be given an index past the end.
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines.at(0).startsWith(QStringLiteral("debug|S -> \"change_password_request\" id: 9 content: ")));
        QVERIFY(lines.at(0).contains(QStringLiteral("<<PASSWORD>>")));
        QVERIFY(lines.at(1).startsWith(QStringLiteral("debug|S -> \"typingEvent\" content: ")));
        QVERIFY(lines.at(2).startsWith(QStringLiteral("debug|R <- \"getPinResponse\" content: ")));
        QVERIFY(lines.at(2).contains(QStringLiteral("<<PIN>>")));
        // The masked length counts UTF-8 bytes; counting characters would give 5.
        QVERIFY(lines.at(3).contains(QStringLiteral("<<TEXT Length: 6>>")));
        // Header and payload of the token stay readable, and only the third part is replaced, here
        // by NOSIG.
        QVERIFY(lines.at(4).contains(QStringLiteral("REDACTED:eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJ1In0.NOSIG")));
        // All lines are searched together, so a secret turning up in any of them fails the test.
        for (const QString &secret : {QStringLiteral("hunter2"), QStringLiteral("4711"), QStringLiteral("signature")})
            QVERIFY2(!lines.join(QLatin1Char('\n')).contains(secret), qPrintable(secret));
        // Masking must not write into the caller's message, or the masked text would take the
        // place of the real values.
        QCOMPARE(request.change_password_request().password(), std::string("hunter2"));
        QCOMPARE(pin.getpinresponse().pin(), std::string("4711"));
    }

private:
    // Sets a member by field number. MutableMessage() creates the empty submessage and thereby
    // switches msg_case() to it, with no content needed. The number must belong to a message
    // field, and the function has to return void because QVERIFY returns without a value.
    template<typename Envelope> static void setMember(Envelope &msg, int msgCase)
    {
        const auto *field = Envelope::descriptor()->FindFieldByNumber(msgCase);
        QVERIFY(field);
        msg.GetReflection()->MutableMessage(&msg, field);
    }
};

// Creates a QCoreApplication, so the tests need no display yet still have the event loop that
// timers and qWait() rely on. The moc include after it is required because the Q_OBJECT class is
// defined in a source file.
QTEST_GUILESS_MAIN(TstConnectionUnits)
#include "tst_connectionunits.moc"
