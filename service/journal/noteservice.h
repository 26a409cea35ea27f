#pragma once

#include <QList>
#include <QSharedPointer>

#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace vx::proto::event {
class Event;
}

namespace service {

class EventService;
class JournalControllerInterface;
class JournalService;
class WhatsappControllerInterface;
namespace store {
class JournalStore;
class NoteStore;
class WhatsappStore;
} // namespace store

// Applies the server's journal notes, symbol changes and read marks: each
// becomes an annotation with a history text, stored with its journal or
// messenger row, shown on the selected entry, and the handled state of rows
// and selected entries follows the marks.
class NoteService : public AbstractService
{
    Q_OBJECT

public:
    NoteService();
    ~NoteService() override;

    void initialize() override;

    void onJournalNoteEvents(QList<vx::proto::event::Event> &events);
    void onJournalAnnotationEvents(QList<vx::proto::event::Event> &events);
    void reloadJournals();

private:
    void refreshConversation();
    WhatsappControllerInterface *whatsappController() const;

    util::ServiceRef<EventService> m_eventService;
    util::ServiceRef<store::NoteStore> m_noteStore;
    util::ServiceRef<store::WhatsappStore> m_whatsappStore;
    util::ServiceRef<store::JournalStore> m_journalStore;
    util::ServiceRef<JournalService> m_journalService;
    util::ServiceRef<JournalControllerInterface> m_journalController;
    // The messenger controller, as a service and as what it offers.
    util::ServiceRef<AbstractService> m_whatsappControllerService;
    WhatsappControllerInterface *m_whatsappController = nullptr;
};

} // namespace service
