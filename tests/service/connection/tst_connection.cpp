// The server connection end to end: the real client services against the
// test server over wss:// on 127.0.0.1. One client lives for the whole
// process (its user directory is locked per process), so the cases run in
// order and each leaves the client synchronised for the next.
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>

#include "base.pb.h"
#include "chat.pb.h"
#include "clientfixture.h"
#include "cmd/base/success.h"
#include "cmd/redirect/modifyown.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/locationlist.h"
#include "event.pb.h"
#include "legacy.pb.h"
#include "service/iqdispatcher.h"
#include "service/servermessagedispatcher.h"
#include "service/store/abstractstore.h"
#include "user.pb.h"
#include "util/abstractdispatcher.h"
#include "util/clock.h"

using data::Account;
using vx::proto::event::Event;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

constexpr quint64 ReplayCount = 100000;

// A store step that fails on request: a statement that cannot run marks the
// shared transaction failed, as a real store's failing write would.
class FailingStore : public service::store::AbstractStore
{
    Q_OBJECT
public:
    QString failAt;
    int failures = 0;

    void onChatMessages(const QList<Event> &events)
    {
        for (const Event &event : events) {
            if (!failAt.isEmpty() && QString::fromStdString(event.name()) == failAt) {
                failAt.clear();
                ++failures;
                QSqlQuery query = prepareQuery(QStringLiteral("INSERT INTO no_such_table VALUES (1)"));
                execQuery(query, true);
            }
        }
    }
};

// The computer's clocks with the wall clock ahead.
class AheadClock : public util::Clock
{
public:
    qint64 wallMs() const override { return util::Clock::system()->wallMs() + aheadMs; }
    qint64 steadyMs() const override { return util::Clock::system()->steadyMs(); }

    qint64 aheadMs = 0;
};

// Remembers what the event stream delivered.
class Subscriber : public QObject
{
    Q_OBJECT
public:
    QMap<int, quint64> perCategory;
    QList<int> listSizes;
    bool mixedCategoryInOneList = false;
    QString lastChatEvent;
    QSharedPointer<service::SettingsStore> settings;

    // Per category the number of the last event delivered: within one
    // replay each category's events arrive in the server's order.
    QMap<int, quint64> lastNumber;
    bool outOfOrder = false;
    // Called after each list, inside the slice.
    std::function<void()> afterList;
    // The most events seen waiting behind a slice.
    QPointer<service::EventService> eventService;
    size_t mostWaiting = 0;

    quint64 delivered() const { return std::accumulate(perCategory.cbegin(), perCategory.cend(), quint64(0)); }

    void record(int category, const QList<Event> &events)
    {
        perCategory[category] += quint64(events.size());
        listSizes.append(int(events.size()));
        for (const Event &event : events) {
            if (service::EventService::categoryOf(int(event.payload().payload_case())) != category)
                mixedCategoryInOneList = true;
            const quint64 number = QString::fromStdString(event.name()).section(QLatin1Char('-'), -1).toULongLong();
            if (number <= lastNumber.value(category, 0))
                outOfOrder = true;
            lastNumber[category] = number;
        }
        if (eventService)
            mostWaiting = std::max(mostWaiting, eventService->waitingEvents());
        if (afterList)
            afterList();
    }
    void onChat(const QList<Event> &events)
    {
        record(service::EventService::PayloadChatMessage, events);
        // Written in the slice's transaction, like a subscriber's own rows.
        lastChatEvent = QString::fromStdString(events.last().name());
        settings->setString(QStringLiteral("test~lastChatEvent"), lastChatEvent);
    }
    void onMarker(const QList<Event> &events) { record(service::EventService::PayloadChatMarker, events); }
    void onJournal(const QList<Event> &events) { record(service::EventService::PayloadJournalEntry, events); }
};

// Payloads of three categories and a discard now and then.
void generateEvent(quint64 number, Event &event)
{
    auto *payload = event.mutable_payload();
    switch (number % 4) {
    case 0:
    case 1:
        payload->mutable_chat_textmessage()->set_message("hello");
        break;
    case 2:
        payload->mutable_chat_messagesseen();
        break;
    default:
        if (number % 1000 == 3) {
            payload->mutable_event_discard()->set_type(vx::proto::event::Discard::CHAT);
            payload->mutable_event_discard()->set_last_deleted_event("events/event-1");
        } else {
            payload->mutable_call_journalentry();
        }
        break;
    }
}

// How late this thread's event loop ran while it lived: the longest gap
// between ticks of a precise 20 ms timer, beyond those 20 ms. The client's
// own timers run on the same loop, so an upper bound on when one of them
// fired may allow this much more without hiding a timer set too long.
class LoopLateness : public QObject
{
public:
    LoopLateness()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] { m_worst = std::max(m_worst, m_clock.restart() - 20); });
        m_clock.start();
        m_timer.start();
    }

    qint64 worst() const { return std::max(m_worst, m_clock.elapsed() - 20); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_worst = 0;
};

} // namespace

class TstConnection : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;
    Subscriber m_subscriber;
    FailingStore *m_failingStore = nullptr;
    QElapsedTimer m_replayClock;
    QStringList m_order;

    QSharedPointer<service::ConnectionService> connection() { return m_client.get<service::ConnectionService>(); }
    QString setting(const QString &key) { return m_client.get<service::SettingsStore>()->value(key).toString(); }

    // Waits until the client is synchronised again after a reconnect.
    bool waitForFastForward(int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (m_client.state() == Account::ConnectionFastForward && connection()->isConnected())
                return true;
            QTest::qWait(20);
        }
        return false;
    }

    // Waits until a replay has reached its fast-forward for as long as it
    // moves on: how fast it goes depends on the build and the machine's load
    // (the benchmarks measure it), so only a replay that delivers nothing
    // for stallMs fails.
    bool waitForReplay(int stallMs = 60000)
    {
        QElapsedTimer sinceProgress;
        sinceProgress.start();
        quint64 seen = m_subscriber.delivered();
        int states = m_client.states.size();
        while (sinceProgress.elapsed() < stallMs) {
            if (m_client.state() == Account::ConnectionFastForward && connection()->isConnected())
                return true;
            QTest::qWait(20);
            if (m_subscriber.delivered() != seen || m_client.states.size() != states) {
                seen = m_subscriber.delivered();
                states = m_client.states.size();
                sinceProgress.restart();
            }
        }
        return false;
    }

    // A dispatcher whose outcome lands in the given variables.
    service::ServerMessageDispatcher *dispatcher(QString *reason, int *code, bool *succeeded)
    {
        auto *d = new service::ServerMessageDispatcher(connection(), this);
        connect(d, &service::ServerMessageDispatcher::requestSuccessful, this, [succeeded] { *succeeded = true; });
        connect(d, &service::ServerMessageDispatcher::requestFailed, this, [reason, code](const QString &r, int c) {
            *reason = r;
            *code = c;
        });
        return d;
    }

private slots:
    void initTestCase()
    {
        m_client.server.setEventCount(ReplayCount);
        m_client.server.setEventGenerator(&generateEvent);
        m_client.server.setSessionResponse(vxtest::TestServer::makeSessionResponse(
                42, {QStringLiteral("chat.allowed"), QStringLiteral("profile.personal")}, false,
                QStringLiteral("CL-1124_markdown,KX-4711_test")));
        QVERIFY(m_client.start([this] {
            auto events = m_client.get<service::EventService>();
            m_subscriber.settings = m_client.get<service::SettingsStore>();
            m_subscriber.eventService = events.data();
            events->subscribe(&m_subscriber, &Subscriber::onChat, service::EventService::PayloadChatMessage);
            events->subscribe(&m_subscriber, &Subscriber::onMarker, service::EventService::PayloadChatMarker);
            events->subscribe(&m_subscriber, &Subscriber::onJournal, service::EventService::PayloadJournalEntry);
            m_failingStore = new FailingStore();
            m_client.registry->add(m_failingStore);
            events->subscribe(m_failingStore, &FailingStore::onChatMessages, service::EventService::PayloadChatMessage);
        }));
        m_replayClock.start();
    }

    void cleanupTestCase() { m_client.stop(); }

    void coldStartWithStoredTokenReachesFastForward()
    {
        QVERIFY(waitForReplay());
        // The account starts Initial, so the Initial state announces nothing.
        const QList<int> expected{Account::ConnectionConnecting, Account::ConnectionHandShake,
                                  Account::ConnectionSyncing, Account::ConnectionFastForward};
        QCOMPARE(m_client.states, expected);
        qInfo() << "cold start with replay of" << ReplayCount << "events took" << m_replayClock.elapsed() << "ms";

        // The token went in the opening request, and only over wss.
        QCOMPARE(m_client.server.protocolHeaders().size(), 1);
        QCOMPARE(m_client.server.protocolHeaders().first(),
                 QByteArray("x-ws-authorization,") + m_client.token.toLatin1());

        // The session request is the first frame, the event request follows;
        // request ids run 3, 5.
        const QList<ClientMessage> sent = m_client.server.received();
        QVERIFY(sent.size() >= 2);
        QCOMPARE(int(sent.at(0).msg_case()), int(ClientMessage::kCreateSessionRequest));
        QCOMPARE(sent.at(0).id(), quint64(3));
        QVERIFY(sent.at(0).createsessionrequest().runtime_app_info().has_linux_runtime_app_info());
        QCOMPARE(int(sent.at(1).msg_case()), int(ClientMessage::kGetEventsRequest));
        QCOMPARE(sent.at(1).id(), quint64(5));
        QCOMPARE(sent.at(1).geteventsrequest().last_cached_event(), std::string("0"));

        // What the session fixture says about the user.
        Account *account = m_client.account();
        data::Environment *environment = account->environment();
        QCOMPARE(account->name(), QStringLiteral("users/user-42"));
        QVERIFY(environment->chatAllowed());
        QVERIFY(account->canEditProfiles());
        QVERIFY(!environment->debugMode());
        QVERIFY(environment->serverFeatureFlags().contains(QStringLiteral("CL-1124_markdown")));
        QVERIFY(environment->featureFlagMarkdown());
        QCOMPARE(environment->loginDetailsInstanceName(), QStringLiteral("testinstance"));

        // ...and what the next start reads back.
        QCOMPARE(setting(QStringLiteral("client~account")), QStringLiteral("users/user-42"));
        QCOMPARE(setting(QStringLiteral("client~chatAllowed")), QStringLiteral("1"));
        QCOMPARE(setting(QStringLiteral("connection~db_011acc_debug")), QStringLiteral("0"));
        QStringList flags =
                m_client.get<service::SettingsStore>()->stringList(QStringLiteral("connection~featureFlags"));
        flags.sort();
        QCOMPARE(flags, (QStringList{QStringLiteral("CL-1124_markdown"), QStringLiteral("KX-4711_test")}));
    }

    void replayArrivesPerCategoryAndSlice()
    {
        // Of every four events two are chat texts, one a seen marker and one a
        // journal entry, except every thousandth, which is a discard.
        const quint64 discards = ReplayCount / 1000;
        QCOMPARE(m_subscriber.perCategory.value(service::EventService::PayloadChatMessage), ReplayCount / 2);
        QCOMPARE(m_subscriber.perCategory.value(service::EventService::PayloadChatMarker), ReplayCount / 4);
        QCOMPARE(m_subscriber.perCategory.value(service::EventService::PayloadJournalEntry),
                 ReplayCount / 4 - discards);
        QVERIFY(!m_subscriber.mixedCategoryInOneList);
        QVERIFY(!m_subscriber.outOfOrder);
        QCOMPARE(m_subscriber.lastNumber.value(service::EventService::PayloadChatMessage), ReplayCount);
        QCOMPARE(m_subscriber.lastNumber.value(service::EventService::PayloadChatMarker), ReplayCount - 2);

        // One list per category and slice; the first slice holds 32 events,
        // later ones grow while slices stay quick, never beyond 512.
        QVERIFY(!m_subscriber.listSizes.isEmpty());
        QVERIFY(m_subscriber.listSizes.first() <= 32);
        const int largest = *std::max_element(m_subscriber.listSizes.cbegin(), m_subscriber.listSizes.cend());
        QVERIFY2(largest <= 512, qPrintable(QString::number(largest)));
#if !defined(__SANITIZE_ADDRESS__)
        // Slices grow only while each commits within a few milliseconds, which
        // an instrumented build on a loaded machine may never do.
        QVERIFY2(largest > 32, qPrintable(QString::number(largest)));
#endif

        // The link is read faster than slices are stored; its reading waits
        // while 2048 events wait, so no more than one frame more ever do.
        const size_t frame = 500;
        QVERIFY2(m_subscriber.mostWaiting < 2048 + frame, qPrintable(QString::number(m_subscriber.mostWaiting)));

        // The position was committed together with the subscribers' writes.
        QCOMPARE(setting(QStringLiteral("eventsEvent~lastCached")), QStringLiteral("events/event-%1").arg(ReplayCount));
        QCOMPARE(setting(QStringLiteral("test~lastChatEvent")), m_subscriber.lastChatEvent);
        QCOMPARE(m_client.account()->syncPercentage(), quint16(100));
        QVERIFY(m_client.get<service::EventService>()->fastForwardEventReceived());
    }

    // Discards of types the client does not collect, among them numbers the
    // schema does not name, are passed over; the chat one is delivered.
    void discardsOfOtherTypesAreIgnored()
    {
        using Discards = QHash<service::EventService::DiscardType, uint64_t>;
        auto events = m_client.get<service::EventService>();
        QVERIFY(events->fastForwardEventReceived());
        QSignalSpy delivered(events.data(), &service::EventService::discardEventsReceived);
        ServerMessage live;
        for (const int type : {0, 3, 99, -7, std::numeric_limits<int>::max(), int(vx::proto::event::Discard::CHAT)}) {
            Event *event = live.mutable_eventsevent()->add_events();
            event->set_name("events/event-1");
            event->mutable_payload()->mutable_event_discard()->set_type(vx::proto::event::Discard::Type(type));
            event->mutable_payload()->mutable_event_discard()->set_last_deleted_event("events/event-7");
        }
        m_client.server.push(live);
        // Discards of the replay before may still be on their way on a busy
        // machine: this push's delivery is the one naming event 7.
        const auto ofThisPush = [&delivered]() -> std::optional<Discards> {
            for (const auto &arguments : std::as_const(delivered)) {
                const auto discards = arguments.first().value<Discards>();
                if (discards.value(service::EventService::DiscardChat) == 7)
                    return discards;
            }
            return std::nullopt;
        };
        QTRY_VERIFY_WITH_TIMEOUT(ofThisPush().has_value(), 30000);
        QCOMPARE(*ofThisPush(), (Discards{{service::EventService::DiscardChat, 7}}));
        QCOMPARE(setting(QStringLiteral("eventsEvent~lastCached")), QStringLiteral("events/event-%1").arg(ReplayCount));
    }

    // A batch that arrives while the run after a slice waits starts no
    // second chain of runs: every slice has a turn of the event loop to
    // itself (a zero timer runs between any two). The events are older than
    // the stored position, which stays where it was.
    void liveBatchesTakeOneSlicePerTurn()
    {
        auto events = m_client.get<service::EventService>();
        QVERIFY(events->fastForwardEventReceived());
        const auto batch = [](quint64 first, quint64 count) {
            vx::proto::event::EventsEvent batch;
            for (quint64 n = first; n < first + count; ++n) {
                Event *event = batch.add_events();
                event->set_name(QStringLiteral("events/event-%1").arg(n).toStdString());
                event->mutable_payload()->mutable_chat_messagesseen();
            }
            return batch;
        };
        constexpr quint64 Later = 4000;
        int turns = 0;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(0);
        connect(&probe, &QTimer::timeout, this, [&turns] { ++turns; });
        QList<int> sliceTurns;
        const quint64 before = m_subscriber.perCategory.value(service::EventService::PayloadChatMarker);
        m_subscriber.afterList = [&] {
            sliceTurns.append(turns);
            // The first slice took the queue empty and has its next run
            // scheduled: the later batch comes now.
            if (sliceTurns.size() == 1)
                events->onMessage(batch(10, Later));
        };
        const auto reset = qScopeGuard([this] { m_subscriber.afterList = nullptr; });
        probe.start();
        events->onMessage(batch(5, 1));
        QTRY_COMPARE_WITH_TIMEOUT(m_subscriber.perCategory.value(service::EventService::PayloadChatMarker),
                                  before + 1 + Later, 30000);
        probe.stop();
        QVERIFY2(sliceTurns.size() > 2, qPrintable(QString::number(sliceTurns.size())));
        for (qsizetype i = 1; i < sliceTurns.size(); ++i)
            QVERIFY2(sliceTurns.at(i) > sliceTurns.at(i - 1),
                     qPrintable(QStringLiteral("slices %1 and %2 in one turn").arg(i).arg(i + 1)));
        QCOMPARE(setting(QStringLiteral("eventsEvent~lastCached")), QStringLiteral("events/event-%1").arg(ReplayCount));
    }

    void requestIdsAndReplyDispatch()
    {
        auto server = &m_client.server;
        server->clearReceived();
        server->setHandler([](const ClientMessage &msg) -> std::optional<ServerMessage> {
            ServerMessage reply;
            switch (msg.msg_case()) {
            case ClientMessage::kGetPinRequest:
                reply.mutable_getpinresponse()->set_pin("1234");
                return reply;
            case ClientMessage::kChangePasswordRequest:
                reply.mutable_failure()->set_message("too short");
                reply.mutable_failure()->set_reason(vx::proto::base::Failure::Reason(3));
                return reply;
            case ClientMessage::kUpdateUserContactRequest:
                // An answer of a case nobody asked for.
                reply.mutable_geteventsresponse();
                return reply;
            default:
                return std::nullopt;
            }
        });

        // The push handler of the connection service's listener runs before
        // the dispatcher that waits for the same message.
        // Push handlers live as long as the listener: this one writes to a
        // member.
        QStringList &order = m_order;
        order.clear();
        connection()->listener().addListener(ServerMessage::kGetPinResponse,
                                             [this](const google::protobuf::MessageLite &) { m_order << "push"; });

        QString pinReason, pwReason;
        int pinCode = 1, pwCode = 1;
        bool pinOk = false, pwOk = false;
        auto *pin = dispatcher(&pinReason, &pinCode, &pinOk);
        pin->listener().addListener<vx::proto::user::GetPinResponse>(
                ServerMessage::kGetPinResponse,
                std::function<void(const vx::proto::user::GetPinResponse &)>(
                        [&order](const vx::proto::user::GetPinResponse &response) {
                            order << QString::fromStdString("dispatcher:" + response.pin());
                        }));
        auto *password = dispatcher(&pwReason, &pwCode, &pwOk);
        ClientMessage pinRequest;
        pinRequest.mutable_getpinrequest();
        ClientMessage passwordRequest;
        passwordRequest.mutable_change_password_request()->set_password("abc");
        pin->sendMessage(pinRequest);
        password->sendMessage(passwordRequest);
        QCOMPARE(pinRequest.id(), quint64(7));
        QCOMPARE(passwordRequest.id(), quint64(9));
        QTRY_VERIFY_WITH_TIMEOUT(pinOk, 20000);
        QCOMPARE(order, (QStringList{QStringLiteral("push"), QStringLiteral("dispatcher:1234")}));
        // A failure nobody registered for: its text, code -1.
        QTRY_COMPARE_WITH_TIMEOUT(pwCode, -1, 20000);
        QCOMPARE(pwReason, QStringLiteral("too short"));
        QVERIFY(!pwOk);

        // A failure with a registered handler: the handler runs, the code is
        // the server's reason.
        QString reason;
        int code = 1;
        bool ok = false;
        bool failureSeen = false;
        auto *handled = dispatcher(&reason, &code, &ok);
        handled->listener().addListener<vx::proto::base::Failure>(
                ServerMessage::kFailure,
                std::function<void(const vx::proto::base::Failure &)>(
                        [&failureSeen](const vx::proto::base::Failure &) { failureSeen = true; }));
        ClientMessage again = passwordRequest;
        again.set_id(0);
        handled->sendMessage(again);
        QCOMPARE(again.id(), quint64(11));
        QTRY_COMPARE_WITH_TIMEOUT(code, 3, 20000);
        QVERIFY(failureSeen);
        QVERIFY(!ok);

        // An unexpected case fails with code 0 and names the case.
        code = 1;
        auto *unexpected = dispatcher(&reason, &code, &ok);
        ClientMessage contact;
        contact.mutable_updateusercontactrequest();
        unexpected->sendMessage(contact);
        QTRY_COMPARE_WITH_TIMEOUT(code, 0, 20000);
        QCOMPARE(reason, QStringLiteral("Can't handle protobuf message for iq=13, ServerMessage=getEventsResponse"));
        server->setHandler({});
    }

    // A large reply is parsed away from the GUI thread, and fails the same.
    void unparsableReplyFailsItsRequestAtOnce_data()
    {
        QTest::addColumn<int>("padding");
        QTest::newRow("small") << 0;
        QTest::newRow("large") << 300 * 1024;
    }

    void unparsableReplyFailsItsRequestAtOnce()
    {
        QFETCH(int, padding);
        auto server = &m_client.server;
        // The reply carries its id, then an unknown field of `padding`
        // bytes, then bytes that are no protobuf.
        QMetaObject::Connection reply = connect(server, &vxtest::TestServer::messageReceived, this,
                                                [server, padding](const ClientMessage &msg) {
                                                    if (msg.msg_case() != ClientMessage::kGetPinRequest)
                                                        return;
                                                    QByteArray bytes;
                                                    auto varint = [&bytes](quint64 value) {
                                                        while (value >= 0x80) {
                                                            bytes.append(char((value & 0x7f) | 0x80));
                                                            value >>= 7;
                                                        }
                                                        bytes.append(char(value));
                                                    };
                                                    bytes.append(char(0x08));
                                                    varint(msg.id());
                                                    if (padding > 0) {
                                                        varint((quint64(100000) << 3) | 2);
                                                        varint(quint64(padding));
                                                        bytes.append(QByteArray(padding, 'p'));
                                                    }
                                                    bytes.append("\xff\xff\xff\xff", 4);
                                                    server->pushRaw(bytes);
                                                });
        QSignalSpy relayed(connection().data(), &service::ConnectionService::serverMessageReceived);
        QString reason;
        int code = 1;
        bool ok = false;
        bool handlerRan = false;
        auto *d = dispatcher(&reason, &code, &ok);
        d->listener().addListener(ServerMessage::kGetPinResponse,
                                  [&handlerRan](const google::protobuf::MessageLite &) { handlerRan = true; });
        ClientMessage request;
        request.mutable_getpinrequest();
        QElapsedTimer clock;
        clock.start();
        d->sendMessage(request);
        QTRY_VERIFY_WITH_TIMEOUT(code != 1, 5000);
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(code, 0);
        QVERIFY(!reason.isEmpty());
        QVERIFY(!ok);
        QVERIFY(!handlerRan);
        QCOMPARE(relayed.count(), 0);
        disconnect(reply);
        QVERIFY(connection()->isConnected());
    }

    // A frame large enough to be parsed away from the GUI thread is still
    // handed on before the small frames that followed it.
    void largeFrameKeepsItsPlaceAmongSmallOnes()
    {
        QVERIFY(waitForFastForward(30000));
        QSignalSpy relayed(connection().data(), &service::ConnectionService::serverMessageReceived);
        QStringList pushed;
        for (quint64 id = 4000000001; id <= 4000000004; ++id) {
            ServerMessage msg;
            msg.set_id(id);
            msg.mutable_getpinresponse();
            if (id == 4000000001)
                msg.GetReflection()->MutableUnknownFields(&msg)->AddLengthDelimited(100000,
                                                                                    std::string(300 * 1024, 'p'));
            m_client.server.push(msg);
            pushed << QString::number(id);
        }
        const auto ofThisTest = [&relayed, &pushed] {
            QStringList ids;
            for (const auto &arguments : std::as_const(relayed)) {
                if (pushed.contains(arguments.first().toString()))
                    ids << arguments.first().toString();
            }
            return ids;
        };
        QTRY_COMPARE_WITH_TIMEOUT(ofThisTest().size(), 4, 20000);
        QCOMPARE(ofThisTest(), pushed);
    }

    void unansweredRequestTimesOutAfterThirtyTicks()
    {
        util::AbstractDispatcher::setTickInterval(20);
        QString reason;
        int code = 1;
        bool ok = false;
        auto *d = dispatcher(&reason, &code, &ok);
        util::AbstractDispatcher::setTickInterval(1000);
        QElapsedTimer clock;
        clock.start();
        ClientMessage request;
        request.mutable_getpinrequest();
        m_client.server.setHandler([](const ClientMessage &) { return std::optional<ServerMessage>(); });
        // Silence for this one request: the server records, but does not
        // answer (the built-in answers do not cover it).
        d->sendMessage(request);
        QTRY_VERIFY_WITH_TIMEOUT(code != 1, 10000);
        QCOMPARE(code, 0);
        QCOMPARE(reason, QStringLiteral("Request timeout"));
        // 30 counted ticks and the one that finds none left.
        QVERIFY2(clock.elapsed() >= 31 * 20 - 20, qPrintable(QString::number(clock.elapsed())));
        m_client.server.setHandler({});
    }

    void legacyCommandRoundTripThroughTheTransport()
    {
        m_client.server.setHandler([](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() != ClientMessage::kModifyOwn)
                return std::nullopt;
            ServerMessage reply;
            reply.mutable_success()->set_message("ok");
            return reply;
        });
        auto *d = new service::IQDispatcher(connection(), this);
        QString answer;
        d->addListener<vx::cmd::base::Success>(
                [&answer](const vx::cmd::base::Success &success) { answer = success.message(); });
        QSignalSpy succeeded(d, &service::IQDispatcher::requestSuccessful);
        auto *command = new vx::cmd::redirect::ModifyOwn();
        command->setTarget(QStringLiteral("0301234"));
        d->send(command);
        QVERIFY(succeeded.wait(20000));
        QCOMPARE(answer, QStringLiteral("ok"));
        const auto sent = m_client.server.receivedOfCase(ClientMessage::kModifyOwn);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().id() % 2 == 1);
        m_client.server.setHandler({});
    }

    void failedSliceResynchronisesAndReplaysFromTheStart()
    {
        // The failed slice counts as a failure, so the request after the
        // resynchronisation waits its back-off first; how long is not what
        // this case checks.
        service::EventService::setFirstBackoff(50);
        const auto restoreBackoff = qScopeGuard([] { service::EventService::setFirstBackoff(1000); });
        // Live events after the fast-forward; the slice holding the marked
        // one cannot be stored.
        const quint64 liveCount = 2000;
        m_client.server.setEventCount(ReplayCount + liveCount);
        m_failingStore->failAt = QStringLiteral("events/event-%1").arg(ReplayCount + 1001);
        m_subscriber.perCategory.clear();
        m_client.states.clear();
        ServerMessage live;
        for (quint64 n = ReplayCount + 1; n <= ReplayCount + liveCount; ++n) {
            Event *event = live.mutable_eventsevent()->add_events();
            event->set_name(QStringLiteral("events/event-%1").arg(n).toStdString());
            generateEvent(n, *event);
        }
        m_client.server.push(live);

        // The failed slice is rolled back: the stored position never passes
        // it, the cached data and the position are reset and the client
        // resynchronises.
        QTRY_VERIFY_WITH_TIMEOUT(m_client.states.contains(Account::ConnectionFailed), 30000);
        QCOMPARE(m_failingStore->failures, 1);
        const QString position = setting(QStringLiteral("eventsEvent~lastCached"));
        QVERIFY2(position.isEmpty() || position.section(QLatin1Char('-'), -1).toULongLong() < ReplayCount + 1001,
                 qPrintable(position));

        // Reconnect now instead of after the 15 to 25 s of a temporary failure.
        emit m_client.get<service::TransportStateMachine>()->enterConnectingState();
        QVERIFY(waitForReplay());
        const auto requests = m_client.server.receivedOfCase(ClientMessage::kGetEventsRequest);
        QVERIFY(!requests.isEmpty());
        QCOMPARE(requests.last().geteventsrequest().last_cached_event(), std::string("0"));
        QCOMPARE(setting(QStringLiteral("eventsEvent~lastCached")),
                 QStringLiteral("events/event-%1").arg(ReplayCount + liveCount));
        // Nothing was skipped for good: the replay delivered every chat event.
        QVERIFY(m_subscriber.perCategory.value(service::EventService::PayloadChatMessage)
                >= (ReplayCount + liveCount) / 2);
    }

    void droppedLinkDuringCallReconnectsWithinASecond()
    {
        auto *calls = data::call::PhonecallList::of(m_client.account());
        calls->add(data::call::PhonecallPtr::create());
        m_client.states.clear();
        m_client.stateTimes.clear();
        const qint64 droppedAt = m_client.clock.elapsed();
        LoopLateness lateness;
        m_client.server.dropConnections();
        QTRY_VERIFY_WITH_TIMEOUT(m_client.states.contains(Account::ConnectionHandShake), 20000);
        QVERIFY(m_client.states.contains(Account::ConnectionLoss));
        const qint64 lossAt = m_client.stateTimes.at(m_client.states.indexOf(Account::ConnectionLoss)) - droppedAt;
        const qint64 handShakeAt =
                m_client.stateTimes.at(m_client.states.indexOf(Account::ConnectionHandShake)) - droppedAt;
        qInfo() << "loss after" << lossAt << "ms, handshake after" << handShakeAt << "ms";
        QVERIFY2(handShakeAt - lossAt >= 900 && handShakeAt - lossAt < 2000 + lateness.worst(),
                 qPrintable(QStringLiteral("%1 ms (loop up to %2 ms late)")
                                    .arg(handShakeAt - lossAt)
                                    .arg(lateness.worst())));
        QVERIFY(waitForFastForward(30000));
        QCOMPARE(m_client.get<service::TransportStateMachine>()->lossCount(), 0);
    }

    void silentServerIsDetectedWithinTheCallTimeout()
    {
        // A call is active, so a lost link is recovered at once; the case
        // before may have left one.
        auto *calls = data::call::PhonecallList::of(m_client.account());
        if (calls->callsCount() == 0)
            calls->add(data::call::PhonecallPtr::create());
        QVERIFY(waitForFastForward(30000));
        m_client.states.clear();
        m_client.stateTimes.clear();
        const qint64 frozenAt = m_client.clock.elapsed();
        LoopLateness lateness;
        m_client.server.freeze();
        QTRY_VERIFY_WITH_TIMEOUT(m_client.states.contains(Account::ConnectionConnecting), 30000);
        const qint64 late = lateness.worst();
        const qint64 detectedAfter =
                m_client.stateTimes.at(m_client.states.indexOf(Account::ConnectionLoss)) - frozenAt;
        qInfo() << "silent server detected after" << detectedAfter << "ms";
        m_client.server.thaw();
        calls->phonecalls().first()->finish(false);
        QVERIFY(waitForFastForward(30000));
        // 6.5 s after the last sign of life, which came before the freeze. A
        // coarse timer would allow up to 325 ms more; a busy machine may
        // delay a precise one by a little, or by as long as its loop stalled.
        QVERIFY2(detectedAfter <= 6500 + 250 + late,
                 qPrintable(QStringLiteral("%1 ms (loop up to %2 ms late)").arg(detectedAfter).arg(late)));
    }

    void rateLimitIsHonouredForItsRetryTime()
    {
        m_client.states.clear();
        m_client.server.sendApiError(vx::proto::api::ApiError::OUTCOME_RETRY_LATER, 2);
        QTRY_COMPARE_WITH_TIMEOUT(m_client.state(), int(Account::ConnectionFailedRateLimit), 20000);
        QElapsedTimer clock;
        clock.start();
        auto machine = m_client.get<service::TransportStateMachine>();
        // A reconnect tick before the retry time leaves the client waiting...
        emit machine->enterConnectingState();
        QTest::qWait(200);
        QCOMPARE(m_client.state(), int(Account::ConnectionFailedRateLimit));
        QVERIFY(!connection()->isConnected());
        // ...the first one after it connects.
        QTest::qWait(int(2100 - clock.elapsed()));
        emit machine->enterConnectingState();
        QVERIFY(waitForFastForward(30000));
    }

    void sleepDisconnectsWithoutFailureAndWakeReconnects()
    {
        auto platform = m_client.get<service::PlatformService>();
        m_client.states.clear();
        emit platform->sleep();
        QTRY_COMPARE_WITH_TIMEOUT(m_client.state(), int(Account::ConnectionDisconnected), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!connection()->isConnected(), 20000);
        QTest::qWait(500);
        QCOMPARE(m_client.states, QList<int>{Account::ConnectionDisconnected});

        // Offline, a request fails at once.
        QString reason;
        int code = 1;
        bool ok = false;
        auto *d = dispatcher(&reason, &code, &ok);
        ClientMessage request;
        request.mutable_getpinrequest();
        d->sendMessage(request);
        QCOMPARE(code, 9584);
        QCOMPARE(reason, QStringLiteral("You're offline"));

        emit platform->wakeup();
        QVERIFY(waitForFastForward(30000));
        QCOMPARE(m_client.states.at(1), int(Account::ConnectionConnecting));
    }

    void failedEventRequestIsRetriedThenResynchronises()
    {
        m_client.server.setServeEvents(false);
        // The cases after this one meet a server that serves events, also
        // when this one fails half-way.
        const auto serveAgain = qScopeGuard([this] { m_client.server.setServeEvents(true); });
        m_client.server.clearReceived();
        m_client.states.clear();
        QList<qint64> requestTimes;
        QElapsedTimer clock;
        clock.start();
        const auto timing =
                connect(&m_client.server, &vxtest::TestServer::messageReceived, this, [&](const ClientMessage &msg) {
                    if (msg.msg_case() == ClientMessage::kGetEventsRequest)
                        requestTimes.append(clock.elapsed());
                });
        emit m_client.get<service::PlatformService>()->sleep();
        QTRY_COMPARE_WITH_TIMEOUT(m_client.state(), int(Account::ConnectionDisconnected), 20000);
        emit m_client.get<service::PlatformService>()->wakeup();
        // Two retries after the first refusal, then a resynchronisation
        // instead of staying in Syncing.
        QTRY_VERIFY_WITH_TIMEOUT(m_client.states.contains(Account::ConnectionFailed), 15000);
        QCOMPARE(m_client.server.receivedOfCase(ClientMessage::kGetEventsRequest).size(), 3);
        disconnect(timing);
        // The retries wait 1 s, then 2 s; a coarse timer may fire up to 5 %
        // early, and that is all the margin allowed, but for the millisecond
        // that two readings of a millisecond clock can lose between them.
        QCOMPARE(requestTimes.size(), 3);
        QVERIFY2(requestTimes[1] - requestTimes[0] >= 950 - 1,
                 qPrintable(QString::number(requestTimes[1] - requestTimes[0])));
        QVERIFY2(requestTimes[2] - requestTimes[1] >= 1900 - 1,
                 qPrintable(QString::number(requestTimes[2] - requestTimes[1])));
        QVERIFY(setting(QStringLiteral("eventsEvent~lastCached")).isEmpty());

        // After three failures the first request of the new connection waits
        // 4 s; that wait is not what this case checks.
        service::EventService::setFirstBackoff(50);
        const auto restoreBackoff = qScopeGuard([] { service::EventService::setFirstBackoff(1000); });
        m_client.server.setServeEvents(true);
        emit m_client.get<service::TransportStateMachine>()->enterConnectingState();
        // A full replay from the start.
        QVERIFY(waitForReplay());
        QCOMPARE(setting(QStringLiteral("eventsEvent~lastCached")),
                 QStringLiteral("events/event-%1").arg(m_client.server.eventCount()));
    }

    void fullProtocolLogMasksSecrets()
    {
        // The server switches debug on for this user: from the next session
        // on the whole messages are logged, masked.
        m_client.server.setSessionResponse(vxtest::TestServer::makeSessionResponse(
                42, {QStringLiteral("chat.allowed")}, true, QStringLiteral("CL-1124_markdown")));
        emit m_client.get<service::PlatformService>()->sleep();
        QTRY_COMPARE_WITH_TIMEOUT(m_client.state(), int(Account::ConnectionDisconnected), 20000);
        emit m_client.get<service::PlatformService>()->wakeup();
        QVERIFY(waitForFastForward(30000));
        QVERIFY(m_client.account()->environment()->debugMode());
        QVERIFY(connection()->logMessages());
        QCOMPARE(setting(QStringLiteral("connection~db_011acc_debug")), QStringLiteral("1"));

        static QStringList lines;
        lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("proto.ws.debug=true"));
        const QtMessageHandler previous =
                qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &text) {
                    if (context.category && QByteArray(context.category) == "proto.ws")
                        lines.append(text);
                });
        m_client.server.setHandler([](const ClientMessage &msg) -> std::optional<ServerMessage> {
            ServerMessage reply;
            if (msg.msg_case() == ClientMessage::kGetPinRequest)
                reply.mutable_getpinresponse()->set_pin("98765");
            else if (msg.msg_case() == ClientMessage::kChangePasswordRequest)
                reply.mutable_change_password_response();
            else
                return std::nullopt;
            return reply;
        });
        QString reason;
        int code = 1;
        bool pinOk = false, pwOk = false;
        auto *pin = dispatcher(&reason, &code, &pinOk);
        pin->listener().addListener(ServerMessage::kGetPinResponse, [](const google::protobuf::MessageLite &) {});
        ClientMessage pinRequest;
        pinRequest.mutable_getpinrequest();
        pin->sendMessage(pinRequest);
        auto *password = dispatcher(&reason, &code, &pwOk);
        password->listener().addListener(ServerMessage::kChangePasswordResponse,
                                         [](const google::protobuf::MessageLite &) {});
        ClientMessage passwordRequest;
        passwordRequest.mutable_change_password_request()->set_password("correct horse");
        password->sendMessage(passwordRequest);
        QTRY_VERIFY_WITH_TIMEOUT(pinOk && pwOk, 20000);
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        m_client.server.setHandler({});

        const QString all = lines.join(QLatin1Char('\n'));
        QVERIFY(all.contains(QStringLiteral("S -> \"change_password_request\" id: ")));
        QVERIFY(all.contains(QStringLiteral("<<PASSWORD>>")));
        QVERIFY(all.contains(QStringLiteral("R <- \"getPinResponse\" content: ")));
        QVERIFY(all.contains(QStringLiteral("<<PIN>>")));
        QVERIFY(!all.contains(QStringLiteral("correct horse")));
        QVERIFY(!all.contains(QStringLiteral("98765")));
    }

    // Each handshake's user record reaches the account: numbers, call
    // waiting and the current locations with their devices; the next
    // handshake with another record replaces them and keeps the device
    // objects that are still listed.
    void handshakeRecordFillsTheAccount()
    {
        const auto record = [](const char *extension, const char *fax, bool callWaiting, const char *deviceName,
                               const char *otherDevice) {
            auto response = vxtest::TestServer::makeSessionResponse(42, {QStringLiteral("chat.allowed")}, true,
                                                                    QStringLiteral("CL-1124_markdown"));
            auto *user = response.mutable_user_info();
            user->mutable_identity()->set_extension(extension);
            user->mutable_identity()->set_callwaiting(callWaiting);
            user->mutable_faxdevice()->set_extension(fax);
            auto *office = user->mutable_locationlist()->add_locations();
            office->set_id(3);
            office->set_name("Office");
            office->set_isstatic(true);
            auto *soft = office->add_deviceentries()->mutable_phonedevice();
            soft->set_id(11);
            soft->set_name(deviceName);
            soft->set_type("Integrated Softphone");
            soft->set_peeruser("alice");
            soft->set_peerpass("secret");
            auto *other = office->add_deviceentries()->mutable_phonedevice();
            other->set_id(12);
            other->set_name(otherDevice);
            return response;
        };
        const auto reconnect = [this] {
            emit m_client.get<service::PlatformService>()->sleep();
            if (!QTest::qWaitFor([this] { return m_client.state() == int(Account::ConnectionDisconnected); }, 10000))
                return false;
            emit m_client.get<service::PlatformService>()->wakeup();
            return waitForFastForward(30000);
        };
        Account *account = m_client.account();

        m_client.server.setSessionResponse(record("201", "299", true, "soft-1", "desk-1"));
        QVERIFY(reconnect());
        QCOMPARE(account->phoneNumber(), QStringLiteral("201"));
        QCOMPARE(account->faxNumber(), QStringLiteral("299"));
        QVERIFY(account->calls()->callWaitingEnabled());
        QCOMPARE(account->locations()->staticLocation()->displayName(), QStringLiteral("Office"));
        QCOMPARE(account->devices()->size(), 2);
        const data::DevicePtr soft = account->devices()->softphoneDevice();
        QVERIFY(soft);
        QCOMPARE(soft->name(), QStringLiteral("soft-1"));

        m_client.server.setSessionResponse(record("202", "", false, "soft-1", "desk-2"));
        QVERIFY(reconnect());
        QCOMPARE(account->phoneNumber(), QStringLiteral("202"));
        QCOMPARE(account->faxNumber(), QString());
        QVERIFY(!account->calls()->callWaitingEnabled());
        QCOMPARE(account->devices()->size(), 2);
        QCOMPARE(account->devices()->softphoneDevice(), soft);
        QCOMPARE(account->devices()->deviceAt(1)->name(), QStringLiteral("desk-2"));
        QVERIFY(!account->devices()->findDevice(QStringLiteral("desk-1")));

        m_client.server.setSessionResponse(vxtest::TestServer::makeSessionResponse(
                42, {QStringLiteral("chat.allowed")}, true, QStringLiteral("CL-1124_markdown")));
    }

    // Events older than the stored position (a server replaying a batch)
    // are handed on, but the position stays where it was.
    void storedPositionNeverMovesBackwards()
    {
        QVERIFY(waitForFastForward(30000));
        const quint64 newest = m_client.server.eventCount() + 1;
        m_client.server.setEventCount(newest);
        const quint64 before = m_subscriber.perCategory.value(service::EventService::PayloadChatMessage);
        ServerMessage batch;
        for (const quint64 number : {newest, quint64(5)}) {
            Event *event = batch.mutable_eventsevent()->add_events();
            event->set_name(QStringLiteral("events/event-%1").arg(number).toStdString());
            event->mutable_payload()->mutable_chat_textmessage()->set_message("again");
        }
        m_client.server.push(batch);
        QTRY_COMPARE_WITH_TIMEOUT(m_subscriber.perCategory.value(service::EventService::PayloadChatMessage), before + 2,
                                  20000);
        QCOMPARE(setting(QStringLiteral("eventsEvent~lastCached")), QStringLiteral("events/event-%1").arg(newest));

        ServerMessage old;
        Event *event = old.mutable_eventsevent()->add_events();
        event->set_name("events/event-7");
        event->mutable_payload()->mutable_chat_textmessage()->set_message("older still");
        m_client.server.push(old);
        QTRY_COMPARE_WITH_TIMEOUT(m_subscriber.perCategory.value(service::EventService::PayloadChatMessage), before + 3,
                                  20000);
        QCOMPARE(setting(QStringLiteral("eventsEvent~lastCached")), QStringLiteral("events/event-%1").arg(newest));
    }

    // An answer to a server request carries the request's id on the wire,
    // so only a plain decimal id in range is answered.
    void answersGoOnlyToDecimalServerIds()
    {
        QVERIFY(waitForFastForward(30000));
        m_client.server.clearReceived();
        const QStringList refused{QStringLiteral("12a"), QString(),
                                  QStringLiteral("0"),   QStringLiteral(" 12"),
                                  QStringLiteral("+12"), QStringLiteral("0x1f"),
                                  QStringLiteral("-3"),  QStringLiteral("18446744073709551616")};
        for (const QString &id : refused) {
            vx::cmd::base::Success request;
            request.setId(id);
            connection()->sendResponse(request, new vx::cmd::base::Success());
        }
        // Frames arrive in order: once this one is there, the refused ones
        // would have been there too.
        vx::cmd::base::Success marker;
        marker.setId(QStringLiteral("18446744073709551615"));
        connection()->sendResponse(marker, new vx::cmd::base::Success());
        QTRY_VERIFY_WITH_TIMEOUT(!m_client.server.received().isEmpty(), 20000);
        const auto received = m_client.server.received();
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().id(), quint64(18446744073709551615ULL));
    }

    // The token the sign-in hands over is good on the server's clock: with
    // the computer's clock ahead by more than the token's life, a dropped
    // link still comes back, where judging the token by that clock failed
    // every open, silently and for ever.
    void aClockAheadByATokensLifeStillReconnects()
    {
        AheadClock ahead;
        ahead.aheadMs = (3600 + 60) * 1000;
        m_client.transport->setClock(&ahead);
        const auto computerClock = qScopeGuard([this] { m_client.transport->setClock(util::Clock::system()); });
        QVERIFY(!m_client.account()->environment()->apiToken().isValidAt(
                QDateTime::fromMSecsSinceEpoch(ahead.wallMs(), Qt::UTC)));
        m_client.states.clear();
        m_client.server.dropConnections();
        QTRY_VERIFY_WITH_TIMEOUT(m_client.states.contains(Account::ConnectionConnecting), 30000);
        QVERIFY(m_client.waitOnline(60000));
        QVERIFY(m_client.states.contains(Account::ConnectionHandShake));
    }

    void invalidCredentialsClearTheTokenAndAskForLogin()
    {
        m_client.server.sendApiError(vx::proto::api::ApiError::OUTCOME_REAUTHENTICATE, 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_client.state(), int(Account::ConnectionCredentialsInvalid), 20000);
        QVERIFY(m_client.account()->environment()->apiToken().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!connection()->isConnected(), 20000);
        // Without new credentials a login attempt leaves it there.
        emit m_client.get<ui::LoginController>()->login();
        QTest::qWait(300);
        QCOMPARE(m_client.state(), int(Account::ConnectionCredentialsInvalid));
    }
};

QTEST_MAIN(TstConnection)
#include "tst_connection.moc"
