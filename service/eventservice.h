#pragma once

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>

#include "event.pb.h"
#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace service {

class ConnectionService;
class SettingsStore;
namespace store {
class RosterStore;
}

// Replicates the server's event log into the client: after each connection
// it asks for the events after the last processed one, works the pushed
// batches off in slices of one event-loop turn each, hands each slice's
// events by category to the subscribers and records the position in the same
// database transaction as the subscribers' changes.
class EventService : public AbstractService
{
    Q_OBJECT
public:
    enum GroupedPayload {
        PayloadChatMessage = 1,
        PayloadParticipantAdded = 2,
        PayloadParticipantUpdated = 3,
        PayloadParticipantDeleted = 4,
        PayloadContactDeleted = 5,
        PayloadChatMarker = 6,
        PayloadDiscard = 7,
        PayloadJournalEntry = 8,
        PayloadWhatsappEntry = 9,
        PayloadJournalAnnotation = 10,
        PayloadJournalNote = 11,
        PayloadTranscriptionRecord = 12,
        PayloadAgentAdded = 13,
        PayloadAgentDeleted = 14,
        PayloadExtensionSwitchLog = 15,
        PayloadOther = 16,
    };
    Q_ENUM(GroupedPayload)

    enum DiscardType {
        DiscardUnknown = 0,
        DiscardChat = 1,
        DiscardJournal = 2,
        DiscardMarkers = 3,
    };
    Q_ENUM(DiscardType)

    struct Subscriber
    {
        GroupedPayload payload;
        std::function<void(QList<vx::proto::event::Event>)> handler;
    };

    EventService();
    ~EventService() override;

    template<typename Owner, typename Method> void subscribe(Owner *owner, Method method, const GroupedPayload &payload)
    {
        m_subscribers.append(Subscriber{
                payload, [owner, method](QList<vx::proto::event::Event> events) { (owner->*method)(events); }});
    }

    static GroupedPayload categoryOf(int payloadCase);

    bool fastForwardEventReceived() const { return m_fastForwardEventReceived; }
    quint32 sliceSize() const { return m_sliceSize; }
    // Events received and not yet handed to the subscribers.
    size_t waitingEvents() const { return m_pendingEvents.size(); }
    int consecutiveFailures() const { return m_consecutiveFailures; }

    // The wait before the next events request after that many failures in a
    // row: none, then 1 s doubling up to 60 s.
    static int backoffMs(int failures);
    // The first of those waits, which doubles with each further failure:
    // 1 s unless a test sets it.
    static void setFirstBackoff(int ms);

    void onMessage(const vx::proto::event::GetEventsResponse &msg);
    void onMessage(const vx::proto::event::EventsEvent &msg);
    void onMessage(const vx::proto::event::FastForwardEvent &msg);

public slots:
    void initialize() override;
    void getEvents();
    void onDisconnected();

signals:
    void requestResync();
    void fastForwardEventReceivedChanged();
    void discardEventsReceived(QHash<service::EventService::DiscardType, uint64_t> discards);

private:
    // Holds the connection's reading while too many events wait.
    void limitBacklog();
    void scheduleProcessing();
    void processPendingEvents();
    void sendGetEvents();
    void onGetEventsFailed(const QString &reason, int code);
    void onSliceFailed();
    void onResynchronize();
    quint64 cachedNumber();
    bool isOnline() const;

    QList<Subscriber> m_subscribers;
    std::deque<vx::proto::event::Event> m_pendingEvents;
    std::optional<vx::proto::event::FastForwardEvent> m_pendingFastForward;
    bool m_fastForwardEventReceived = false;
    QHash<DiscardType, uint64_t> m_discards;
    quint32 m_sliceSize = 32;
    bool m_processingScheduled = false;
    bool m_readingHeld = false;
    quint64 m_serverLastKnown = 0;
    // Failed slices and failed event requests since the last completed
    // replay; they stretch the delay before the next request.
    int m_consecutiveFailures = 0;
    // Off from a resynchronisation until the next request: batches that were
    // already on the way describe the replay that was given up and would
    // store a position past events that were never applied.
    bool m_acceptEvents = true;
    QTimer m_retryTimer;
    util::ServiceRef<store::RosterStore> m_rosterStore;
    util::ServiceRef<ConnectionService> m_connectionService;
    util::ServiceRef<SettingsStore> m_settingsStore;
};

} // namespace service

Q_DECLARE_METATYPE(service::EventService::GroupedPayload)
