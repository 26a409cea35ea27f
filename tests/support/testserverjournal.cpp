// The call journal's notes, labels and handled marks as the server keeps
// them for the run: each accepted request goes into the event log, so that
// every session of the user (and a later replay) shows it.
#include "testserver.h"

namespace vxtest {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

// Searches from the newest event back, so the latest entry wins when several share a record.
// Positions run from 1 to logSize(); an empty log skips the loop, and the unsigned counter ends it
// at 0.
std::optional<vx::proto::event::Event> TestServer::journalEntryEvent(const QString &nameOrRecord) const
{
    for (quint64 position = logSize(); position >= 1; --position) {
        const vx::proto::event::Event event = eventAt(position);
        if (!event.payload().has_call_journalentry())
            continue;
        // Either name will do: that of the event or that of the record inside its entry.
        if (QString::fromStdString(event.name()) == nameOrRecord
            || QString::fromStdString(event.payload().call_journalentry().record()) == nameOrRecord)
            return event;
    }
    return std::nullopt;
}

// An empty target means the user's own name. The entry goes into the log as given, where
// journalEntryEvent finds it.
QString TestServer::postJournalEntry(const vx::proto::call::JournalEntry &entry, const QString &source,
                                     const QString &target)
{
    vx::proto::event::Event event;
    event.set_source(source.toStdString());
    event.set_target((target.isEmpty() ? ownUserName() : target).toStdString());
    *event.mutable_payload()->mutable_call_journalentry() = entry;
    return appendEvent(event);
}

// Returns false for other messages and true once a reply was sent. An accepted change is answered
// first and logged after that; a refused one leaves nothing in the log.
bool TestServer::answerJournalState(QWebSocket *socket, const ClientMessage &msg)
{
    ServerMessage reply;
    reply.set_id(msg.id());
    switch (msg.msg_case()) {
    case ClientMessage::kFindAllLabels: {
        auto *list = reply.mutable_labellist();
        // Ids are positions counted from 1, so two labels get 1 and 2. They hold only as long as
        // the order of the list does; notes name a label by its display name.
        int id = 1;
        for (const QString &label : std::as_const(m_journal.labels)) {
            auto *each = list->add_labels();
            each->set_id(id++);
            each->set_displayname(label.toStdString());
            each->set_type("generic");
            each->set_visible(true);
        }
        send(socket, reply);
        return true;
    }
    case ClientMessage::kCreateJournalNoteRequest: {
        const auto &note = msg.createjournalnoterequest().note();
        auto *answer = reply.mutable_createjournalnoteresponse();
        const auto entry = journalEntryEvent(QString::fromStdString(note.event_name()));
        if (!entry) {
            answer->set_outcome(vx::proto::call::CreateJournalNoteResponse::OUTCOME_NOTFOUND);
            send(socket, reply);
            return true;
        }
        // All operations are checked before anything is stored, so one unknown label turns down
        // the whole note. Only setting a label needs it to exist; other operations pass unchecked.
        for (const auto &operation : note.label_operations()) {
            if (operation.type() == vx::proto::call::LabelOp::SET
                && !m_journal.labels.contains(QString::fromStdString(operation.display_name()))) {
                answer->set_outcome(vx::proto::call::CreateJournalNoteResponse::OUTCOME_LABEL_NOTFOUND);
                send(socket, reply);
                return true;
            }
        }
        answer->set_outcome(vx::proto::call::CreateJournalNoteResponse::OUTCOME_SUCCESS);
        send(socket, reply);
        vx::proto::event::Event event;
        event.set_source(ownUserName().toStdString());
        // The note goes to the target of the entry it belongs to, which need not be the user.
        event.set_target(entry->target());
        auto *logged = event.mutable_payload()->mutable_call_journalnote();
        *logged = note;
        // Named by the entry's event, also when the request named its record.
        logged->set_event_name(entry->name());
        // Comes after the event name was rewritten, so that the kept note and the logged one
        // agree.
        m_journal.notes.append(*logged);
        appendEvent(event);
        return true;
    }
    case ClientMessage::kUpdateJournalAnnotationRequest: {
        const auto &annotation = msg.updatejournalannotationrequest().annotation();
        // Marking all before as handled is not tied to one entry, so it skips the lookup. Any
        // other type needs an entry that journalEntryEvent can find by event name or record.
        if (annotation.handled_type() != vx::proto::call::JournalAnnotation::HANDLED_ALL_BEFORE
            && !journalEntryEvent(QString::fromStdString(annotation.record()))) {
            reply.mutable_failure()->set_message("no such journal entry");
            send(socket, reply);
            return true;
        }
        reply.mutable_updatejournalannotationresponse();
        send(socket, reply);
        vx::proto::event::Event event;
        event.set_source(ownUserName().toStdString());
        event.set_target(ownUserName().toStdString());
        *event.mutable_payload()->mutable_call_journalannotation() = annotation;
        appendEvent(event);
        return true;
    }
    default:
        return false;
    }
}

} // namespace vxtest
