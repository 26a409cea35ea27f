#include "service/eventservice.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <array>

#include "data/account.h"
#include "data/connectionstates.h"
#include "data/environment.h"
#include "data/resource.h"
#include "service/chatsenderinterface.h"
#include "service/connectionservice.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "service/settingsstore.h"
#include "service/store/rosterstore.h"
#include "service/store/storetransaction.h"

Q_LOGGING_CATEGORY(lcEventService, "ProtoEventHandler")

namespace service {

using vx::proto::event::Event;
using vx::proto::message::ServerMessage;

namespace {

const QString kLastCachedKey = QStringLiteral("eventsEvent~lastCached");

constexpr int kMaxSliceSize = 512;
constexpr int kMinSliceSize = 32;
constexpr int kMaxGetEventsAttempts = 3;
constexpr int kMaxBackoffMs = 60000;
// The connection stops reading while this many events wait, and reads on
// once no more than half of them are left: a replay read faster than it is
// stored would otherwise hold most of the log in memory at once.
constexpr size_t kBacklogHeld = 2048;
constexpr size_t kBacklogReleased = kBacklogHeld / 2;
int s_firstBackoffMs = 1000;

// Category of each payload case 1..80, indexed by case minus 1.
constexpr std::array<quint8, 80> kCategoryTable = [] {
    std::array<quint8, 80> table{};
    for (auto &entry : table)
        entry = EventService::PayloadOther;
    auto set = [&table](int payloadCase, EventService::GroupedPayload category) {
        table[payloadCase - 1] = quint8(category);
    };
    set(1, EventService::PayloadChatMessage);
    set(7, EventService::PayloadChatMessage);
    set(8, EventService::PayloadChatMessage);
    set(20, EventService::PayloadChatMessage);
    set(21, EventService::PayloadChatMessage);
    set(2, EventService::PayloadParticipantAdded);
    set(3, EventService::PayloadParticipantUpdated);
    set(4, EventService::PayloadParticipantDeleted);
    set(10, EventService::PayloadContactDeleted);
    set(5, EventService::PayloadChatMarker);
    set(6, EventService::PayloadChatMarker);
    set(40, EventService::PayloadDiscard);
    set(50, EventService::PayloadJournalEntry);
    set(80, EventService::PayloadWhatsappEntry);
    set(51, EventService::PayloadJournalAnnotation);
    set(53, EventService::PayloadJournalNote);
    set(52, EventService::PayloadTranscriptionRecord);
    set(60, EventService::PayloadAgentAdded);
    set(61, EventService::PayloadAgentDeleted);
    set(70, EventService::PayloadExtensionSwitchLog);
    return table;
}();

quint64 numberOf(const std::string &name)
{
    return data::resource::numericIdOf(QString::fromStdString(name));
}

} // namespace

int EventService::backoffMs(int failures)
{
    if (failures <= 0)
        return 0;
    return int(qMin<qint64>(kMaxBackoffMs, qint64(s_firstBackoffMs) << qMin(failures - 1, 16)));
}

void EventService::setFirstBackoff(int ms)
{
    s_firstBackoffMs = ms;
}

EventService::EventService()
{
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &EventService::sendGetEvents);
}

EventService::~EventService() = default;

EventService::GroupedPayload EventService::categoryOf(int payloadCase)
{
    if (payloadCase < 1 || payloadCase > 80)
        return PayloadOther;
    return GroupedPayload(kCategoryTable[payloadCase - 1]);
}

void EventService::initialize()
{
    AbstractService::initialize();
    m_rosterStore = registry()->get<store::RosterStore>();
    m_connectionService = registry()->get<ConnectionService>();
    m_settingsStore = registry()->get<SettingsStore>();

    auto chat = registry()->implementation<ChatSenderInterface>();
    connect(chat.data(), &ChatSenderInterface::finishedOfflineMessageTransmission, this, &EventService::getEvents);

    auto &listener = m_connectionService->listener();
    listener.addListener<vx::proto::event::EventsEvent>(ServerMessage::kEventsEvent, this);
    listener.addListener<vx::proto::event::FastForwardEvent>(ServerMessage::kFastForwardEvent, this);

    connect(account(), &data::Account::connectionStateChanged, this, [this] {
        if (data::isDisconnectedState(account()->currentConnectionState()))
            onDisconnected();
    });
    // A resynchronisation starts the replay over from the beginning: the
    // cached server data goes, and so does the position that described it.
    connect(m_connectionService.data(), &ConnectionService::resynchronize, this, &EventService::onResynchronize);
    // Signed out: the events still waiting here came over the session of
    // the account that goes, and are not stored in the next one's store.
    connect(account(), &data::Account::clearData, this, [this] {
        m_acceptEvents = false;
        m_pendingEvents.clear();
        limitBacklog();
        m_pendingFastForward.reset();
        m_discards.clear();
        m_retryTimer.stop();
    });
}

quint64 EventService::cachedNumber()
{
    return data::resource::numericIdOf(m_settingsStore->value(kLastCachedKey, QStringLiteral("0")).toString());
}

bool EventService::isOnline() const
{
    const auto state = account()->currentConnectionState();
    return state >= data::Account::ConnectionHandShake && state <= data::Account::ConnectionNoEventReplication;
}

void EventService::getEvents()
{
    m_discards.clear();
    m_pendingFastForward.reset();
    m_fastForwardEventReceived = false;
    m_pendingEvents.clear();
    limitBacklog();
    m_retryTimer.stop();

    // After failed slices or requests the next request waits, growing with
    // each failure, so a fault that repeats cannot keep the client looping.
    const int delay = backoffMs(m_consecutiveFailures);
    if (delay > 0) {
        qCInfo(lcEventService) << "Delaying getEventsRequest by" << delay << "ms after" << m_consecutiveFailures
                               << "failure(s)";
        m_retryTimer.start(delay);
        return;
    }
    sendGetEvents();
}

void EventService::sendGetEvents()
{
    m_acceptEvents = true;
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    const QString lastCached = m_settingsStore->value(kLastCachedKey, QStringLiteral("0")).toString();
    qCDebug(lcEventService) << "Sending getEventsRequest, lastCached:" << lastCached;
    vx::proto::message::ClientMessage msg;
    msg.mutable_geteventsrequest()->set_last_cached_event(lastCached.toStdString());
    dispatcher->listener().addListener<vx::proto::event::GetEventsResponse>(ServerMessage::kGetEventsResponse, this);
    connect(dispatcher, &ServerMessageDispatcher::requestFailed, this, &EventService::onGetEventsFailed);
    dispatcher->sendMessage(msg);
}

void EventService::onGetEventsFailed(const QString &reason, int code)
{
    qCWarning(lcEventService) << "getEventsRequest failed:" << reason << code;
    // Offline: the next connection asks again by itself.
    if (code == 9584 || !isOnline())
        return;
    ++m_consecutiveFailures;
    if (m_consecutiveFailures < kMaxGetEventsAttempts) {
        m_retryTimer.start(backoffMs(m_consecutiveFailures));
        return;
    }
    qCWarning(lcEventService) << "getEventsRequest failed" << m_consecutiveFailures << "times, resynchronize";
    emit requestResync();
}

void EventService::onMessage(const vx::proto::event::GetEventsResponse &msg)
{
    account()->setSyncPercentage(0);
    const quint64 cached = cachedNumber();
    const quint64 server = numberOf(msg.last_known_event());
    m_serverLastKnown = server;
    if (server < cached) {
        qCWarning(lcEventService) << "server id" << server << "is lower than cached id" << cached << ", resynchronize";
        emit requestResync();
        return;
    }
    qCDebug(lcEventService) << "Need to synchronize approximately" << (server - cached) << "events";
}

void EventService::onMessage(const vx::proto::event::EventsEvent &msg)
{
    if (msg.events_size() == 0 || !m_acceptEvents)
        return;
    const bool wasEmpty = m_pendingEvents.empty();
    for (const Event &event : msg.events())
        m_pendingEvents.push_back(event);
    limitBacklog();
    if (wasEmpty)
        scheduleProcessing();
}

void EventService::onMessage(const vx::proto::event::FastForwardEvent &msg)
{
    if (!m_acceptEvents)
        return;
    if (!m_fastForwardEventReceived)
        m_pendingFastForward = msg;
    scheduleProcessing();
}

void EventService::limitBacklog()
{
    const size_t waiting = m_pendingEvents.size();
    const bool hold = m_readingHeld ? waiting > kBacklogReleased : waiting >= kBacklogHeld;
    // Held again each time: a link opened meanwhile starts released.
    if (!hold && !m_readingHeld)
        return;
    m_readingHeld = hold;
    if (m_connectionService)
        m_connectionService->holdReading(hold);
}

void EventService::scheduleProcessing()
{
    // One run waits at a time: a batch that arrives while the run after a
    // slice is waiting would otherwise start a second chain of runs, and the
    // two would take two slices in one turn of the event loop.
    if (m_processingScheduled)
        return;
    m_processingScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_processingScheduled = false;
        processPendingEvents();
    });
}

void EventService::processPendingEvents()
{
    if (m_pendingEvents.empty()) {
        if (m_fastForwardEventReceived && !m_discards.isEmpty()) {
            emit discardEventsReceived(m_discards);
            m_discards.clear();
        }
        if (m_pendingFastForward) {
            m_fastForwardEventReceived = true;
            m_consecutiveFailures = 0;
            account()->setSyncPercentage(100);
            const std::string &lastKnown = m_pendingFastForward->last_known_event();
            if (cachedNumber() < numberOf(lastKnown))
                m_settingsStore->setString(kLastCachedKey, QString::fromStdString(lastKnown));
            qCDebug(lcEventService) << "fastForwardEvent received";
            m_pendingFastForward.reset();
            emit fastForwardEventReceivedChanged();
        }
        return;
    }

    QElapsedTimer timer;
    timer.start();

    std::array<QList<Event>, 17> groups;
    const std::string *lastName = nullptr;
    std::string lastProcessed;
    quint32 taken = 0;
    while (!m_pendingEvents.empty() && taken < m_sliceSize) {
        Event &event = m_pendingEvents.front();
        ++taken;
        if (event.payload().payload_case() == vx::proto::event::Payload::kEventDiscard) {
            const auto &discard = event.payload().event_discard();
            // The wire enum is open: compare the number before it becomes a
            // DiscardType, which holds only the values it names.
            const int wireType = discard.type();
            if (wireType == DiscardChat || wireType == DiscardJournal) {
                const auto type = DiscardType(wireType);
                const quint64 n = numberOf(discard.last_deleted_event());
                m_discards[type] = qMax<uint64_t>(m_discards.value(type, 0), n);
            }
        } else {
            // The newest event of the slice, also when a replayed older one
            // comes after it.
            if (!lastName || numberOf(event.name()) >= numberOf(lastProcessed)) {
                lastProcessed = event.name();
                lastName = &lastProcessed;
            }
            groups[categoryOf(int(event.payload().payload_case()))].append(std::move(event));
        }
        m_pendingEvents.pop_front();
    }
    limitBacklog();

    if (m_serverLastKnown > 0) {
        const quint64 number = lastName ? numberOf(*lastName) : 0;
        account()->setSyncPercentage(quint16(number * 100 / m_serverLastKnown));
    }

    // The position may only move forward; a resynchronisation resets it.
    const quint64 cached = cachedNumber();
    const bool storePosition = lastName && numberOf(*lastName) >= cached;
    const QString position = lastName ? QString::fromStdString(*lastName) : QString();

    // Whether the slice was committed: an outer unit commits later, so only
    // a unit that this slice opened can tell.
    const bool nested = !store::AbstractStore::currentTransaction().isNull();
    bool committed = false;
    bool storedOk = true;
    const bool result = m_rosterStore->runInTransaction([&] {
        for (int category = 1; category <= 16; ++category) {
            if (groups[category].isEmpty())
                continue;
            for (const Subscriber &subscriber : std::as_const(m_subscribers)) {
                if (subscriber.payload == category)
                    subscriber.handler(groups[category]);
            }
        }
        if (storePosition)
            storedOk = m_settingsStore->setString(kLastCachedKey, position);
        if (!nested) {
            if (auto unit = store::AbstractStore::currentTransaction())
                unit->afterCommit([&committed] { committed = true; });
        }
        return storedOk;
    });
    if (nested)
        committed = result;

    const qint64 elapsed = timer.elapsed();
    if (elapsed > 10)
        m_sliceSize = qMax<quint32>(kMinSliceSize, m_sliceSize / 2);
    else if (elapsed <= 5)
        m_sliceSize = qMin<quint32>(kMaxSliceSize, quint32(m_sliceSize * 1.3));

    if (!committed) {
        onSliceFailed();
        return;
    }
    scheduleProcessing();
}

void EventService::onSliceFailed()
{
    ++m_consecutiveFailures;
    qCWarning(lcEventService) << "Storing a slice of events failed, resynchronize; failures:" << m_consecutiveFailures;
    m_pendingEvents.clear();
    limitBacklog();
    m_pendingFastForward.reset();
    emit requestResync();
}

void EventService::onResynchronize()
{
    m_acceptEvents = false;
    m_pendingEvents.clear();
    limitBacklog();
    m_pendingFastForward.reset();
    m_discards.clear();
    m_retryTimer.stop();
    m_settingsStore->remove(kLastCachedKey);
}

void EventService::onDisconnected()
{
    m_discards.clear();
    if (m_fastForwardEventReceived) {
        m_fastForwardEventReceived = false;
        emit fastForwardEventReceivedChanged();
    }
}

} // namespace service
