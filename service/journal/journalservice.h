#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include "data/journal/journalannotation.h"
#include "data/journal/journalentry.h"
#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace vx::proto::event {
class Event;
}
namespace vx::proto::message {
class ClientMessage;
}

namespace service {

class ConnectionService;
class EventService;
class JournalControllerInterface;
class SettingsStore;
class ToastService;
namespace store {
class JournalStore;
class RosterStore;
class WhatsappStore;
} // namespace store

// Turns the server's journal events into stored journal rows, transcriptions
// and label changes, answers the global journal's query requests, and sends
// the user's notes, labels and read marks.
class JournalService : public AbstractDynamicService
{
    Q_OBJECT

public:
    JournalService();
    ~JournalService() override;

    void initService() override;
    void activate() override;
    void deactivate() override;

    void refreshJournal(bool resetUi);

    void onJournalEntryEvents(QList<vx::proto::event::Event> &events);
    void onTranscriptionEvents(QList<vx::proto::event::Event> &events);
    void onJournalNoteEvents(QList<vx::proto::event::Event> &events);

    void sendJournalNote(const QString &eventId, const QString &text, data::JournalAnnotation::NoteSymbol symbol);
    void sendJournalLabel(const QString &eventId, const QString &displayName, const QString &value);
    void removeJournalLabel(const QString &eventId, const QString &displayName);
    void sendMatchingTemporaryNote(const data::JournalEntryPtr &entry);
    void onMarkAllHandled(const QString &target);

public slots:
    void onToggleHandled(const QString &name, bool handled);
    void onChangeEntry();
    void onSendTemporaryNoteForExistingEntry(QSharedPointer<data::JournalEntry> entry, QString eventName, QString text,
                                             int symbol);

signals:
    void entryAdded(data::JournalEntryPtr entry, bool newEntry);
    void newRecord(data::recording::Record *record);
    void newVoicemailEntry(data::VoicemailEntry *entry);
    void selectedEntryChanged(data::JournalEntryPtr journalEntry);
    void markHandled(QString record);

private:
    enum Request {
        Note,
        Label,
        RemoveLabel
    };
    void sendNoteRequest(vx::proto::message::ClientMessage &message, Request request);
    void storeAnnotations(const QHash<QString, QList<data::JournalAnnotationPtr>> &byEventId,
                          const data::JournalEntryPtr &selected);
    void onQuery();

    util::ServiceRef<store::JournalStore> m_journalStore;
    util::ServiceRef<store::RosterStore> m_rosterStore;
    util::ServiceRef<store::WhatsappStore> m_whatsappStore;
    util::ServiceRef<ConnectionService> m_connectionService;
    util::ServiceRef<EventService> m_eventService;
    util::ServiceRef<SettingsStore> m_settingsStore;
    util::ServiceRef<JournalControllerInterface> m_journalController;
    util::ServiceRef<ToastService> m_toastService;
    QMetaObject::Connection m_connectionStateWatch;
};

} // namespace service
