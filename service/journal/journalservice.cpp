/*
 * Keeps the local journal in step with the server in both directions. Incoming events are turned
 * into entries, labels and annotations, written to the stores in batches, and copied to the
 * selected entry where they concern it, before the journal is refreshed. Outgoing requests start
 * from the controller's signals and go out through a new ServerMessageDispatcher each. Read marks
 * are applied locally first and taken back when the request fails, while notes and labels sent to
 * the server come back as events. initService() has to run first, since the other methods use the
 * stores and the controller it looks up.
 */
#include "service/journal/journalservice.h"

#include <QDateTime>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>

#include "call.pb.h"
#include "data/account.h"
#include "data/chat/conversation.h"
#include "data/journal/sqljournal.h"
#include "data/label.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "data/teams/teamentry.h"
#include "data/teams/teampresence.h"
#include "event.pb.h"
#include "message.pb.h"
#include "proto/timestamps.h"
#include "service/connectionservice.h"
#include "service/eventservice.h"
#include "service/journal/journalcontrollerinterface.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "service/settingsstore.h"
#include "service/store/journalstore.h"
#include "service/store/rosterstore.h"
#include "service/store/whatsappstore.h"
#include "service/toastservice.h"

Q_LOGGING_CATEGORY(lcJournalService, "service.JournalService")

namespace service {

using vx::proto::event::Event;

namespace {

// Author path for transcriptions whose event target is not an AI agent.
const QString SystemAuthor = QStringLiteral("vesmor/system");
// From this many unread names on, onMarkAllHandled() sends a single request for all of them
// instead of one per name: 49 names make 49 requests, 50 names make one.
constexpr int MarkAllThreshold = 50;

// A team's entries reach the user only while the user takes part in the
// team: signed out of it, or no member of it, its calls are not announced.
bool silencedForTeam(const data::JournalEntry &entry, const data::roster::RosterList &roster)
{
    if (!entry.isTeamJournalEntry())
        return false;
    // A target that is not in the roster, or is there as something other than a team, does not
    // silence the entry.
    const auto team = roster.find(entry.target).dynamicCast<data::TeamEntry>();
    if (!team)
        return false;
    const auto state = team->teamPresence()->agentState();
    return state == data::TeamPresence::AgentOffline || state == data::TeamPresence::AgentNotMember;
}

// Client note symbols 1 to 5 travel with their own number; others as UNKNOWN.
vx::proto::call::JournalNote::Symbol wireSymbol(int symbol)
{
    return symbol >= 1 && symbol <= 5 ? vx::proto::call::JournalNote::Symbol(symbol)
                                      : vx::proto::call::JournalNote::UNKNOWN;
}

// The update time as RFC 3339 text read back as an ISO date-time: UTC with
// milliseconds.
QDateTime eventTime(const Event &event)
{
    return QDateTime::fromString(vx::proto::timestampToRfc3339(event.update_time()), Qt::ISODateWithMs);
}

} // namespace

JournalService::JournalService() = default;

JournalService::~JournalService()
{
    // The watch may still be connected when deactivate() has not run; disconnecting a handle that
    // is already disconnected does nothing.
    QObject::disconnect(m_connectionStateWatch);
}

// Looks everything up before the first subscription or connection, because those below already use
// the event service and the controller. Each event handler is subscribed for one payload kind.
void JournalService::initService()
{
    m_journalStore = registry()->get<store::JournalStore>();
    m_rosterStore = registry()->get<store::RosterStore>();
    m_whatsappStore = registry()->get<store::WhatsappStore>();
    m_connectionService = registry()->get<ConnectionService>();
    m_eventService = registry()->get<EventService>();
    m_settingsStore = registry()->get<SettingsStore>();
    m_journalController = registry()->implementation<JournalControllerInterface>();
    m_toastService = registry()->get<ToastService>();

    m_eventService->subscribe(this, &JournalService::onJournalEntryEvents, EventService::PayloadJournalEntry);
    m_eventService->subscribe(this, &JournalService::onTranscriptionEvents, EventService::PayloadTranscriptionRecord);
    m_eventService->subscribe(this, &JournalService::onJournalNoteEvents, EventService::PayloadJournalNote);

    // An account may have no journal. Then neither onQuery() nor the refresh on a change of mode
    // is connected.
    if (data::ui::SqlJournal *journal = account()->journal()) {
        connect(journal, &data::ui::AbstractSqlJournal::resetQuery, this, &JournalService::onQuery);
        // The mode decides which store onQuery() asks, so a change of mode refreshes the journal
        // with a reset.
        connect(m_journalController.data(), &JournalControllerInterface::journalModeChanged, journal,
                [journal] { journal->refresh(true); });
    }

    auto *controller = m_journalController.data();
    connect(controller, &JournalControllerInterface::toggleHandled, this, &JournalService::onToggleHandled);
    // Queued, so the slot runs from the event loop after the emitter has returned. It takes no
    // argument and reads the selection at that moment, not the one at the time of the signal.
    connect(controller, &JournalControllerInterface::changeEntry, this, &JournalService::onChangeEntry,
            Qt::QueuedConnection);
    connect(controller, &JournalControllerInterface::markAllHandled, this, &JournalService::onMarkAllHandled,
            Qt::QueuedConnection);
    connect(controller, &JournalControllerInterface::doSendJournalNote, this, &JournalService::sendJournalNote);
    connect(controller, &JournalControllerInterface::doSendJournalLabel, this, &JournalService::sendJournalLabel);
    connect(controller, &JournalControllerInterface::doRemoveJournalLabel, this, &JournalService::removeJournalLabel);
    connect(controller, &JournalControllerInterface::doSendTemporaryNoteForExistingEntry, this,
            &JournalService::onSendTemporaryNoteForExistingEntry);
}

// Refreshes once for what the store already holds, then again whenever the account reaches the
// fast-forward state. The connection's handle is kept so that deactivate() can end exactly this
// connection.
void JournalService::activate()
{
    refreshJournal(false);
    data::Account *owner = account();
    m_connectionStateWatch = connect(
            owner, &data::Account::connectionStateChanged, this,
            [this, owner] {
                // The connection is queued, so this reads the state at delivery. A fast-forward
                // state that has already been left by then causes no refresh.
                if (owner->currentConnectionState() == data::Account::ConnectionFastForward)
                    refreshJournal(false);
            },
            Qt::QueuedConnection);
}

void JournalService::deactivate()
{
    QObject::disconnect(m_connectionStateWatch);
}

// Does nothing for an account without a journal, which spares the callers that check.
void JournalService::refreshJournal(bool resetUi)
{
    if (data::ui::SqlJournal *journal = account()->journal())
        journal->refresh(resetUi);
}

// Answers the journal's resetQuery signal by building the query for the current mode from the
// journal's own filter options. The journal is not tested for null, as the signal is connected
// only where one exists.
void JournalService::onQuery()
{
    data::ui::SqlJournal *journal = account()->journal();
    data::PagedQuery query;
    switch (m_journalController->journalMode()) {
    case JournalControllerInterface::Calls:
        query = m_journalStore->searchQuery(journal->filterOptions());
        break;
    case JournalControllerInterface::Messages:
        query = m_whatsappStore->combinedJournalQuery(journal->filterOptions());
        break;
    // An unknown mode leaves the default-constructed query, which is still handed over below.
    default:
        break;
    }
    journal->setQuery(std::move(query));
}

// Works in a fixed order: build all entries, write them in one batch, refresh, then announce. The
// announcement reads the rows back from the store, so it cannot move ahead of the write.
void JournalService::onJournalEntryEvents(QList<Event> &events)
{
    data::Account *owner = account();
    data::roster::RosterList *roster = owner->roster();
    // Read once, so that the whole batch is treated alike. Without this flag the entries are
    // stored, but none is announced and no roster activity is updated.
    const bool live = m_eventService->fastForwardEventReceived();
    const QString ownKindId = data::resource::kindIdOf(owner->name());

    QList<data::JournalEntryPtr> entries;
    QSet<QString> newNames;
    QList<data::RosterItemPtr> rosterItems;
    for (const Event &event : std::as_const(events)) {
        // Reading call_journalentry() from an event with another payload would yield protobuf's
        // empty default message, and so a blank entry.
        if (event.payload().payload_case() != vx::proto::event::Payload::kCallJournalEntry)
            continue;
        const auto &message = event.payload().call_journalentry();
        auto entry = data::JournalEntry::create();
        entry->setName(QString::fromStdString(event.name()));
        entry->setSource(QString::fromStdString(event.source()));
        entry->setTarget(QString::fromStdString(event.target()));
        // Only this exact source marks a system call, while any source that begins with "users/"
        // marks an internal one.
        entry->setIsSystemCall(entry->source == QLatin1String("extensions/unknown"));
        entry->setInternal(entry->source.startsWith(QLatin1String("users/")));
        const QString canonicalTarget = data::resource::canonicalPath(entry->target);
        entry->setTargetContact(roster->resolveIdentity(canonicalTarget, QString()));
        // True when the call was aimed at a target other than the own account, has a result other
        // than unknown or no answer, and did not come by fax. An unanswered call to another target
        // therefore stays false, as does every call whose target has the own kind and id.
        entry->setCallCompletedElsewhere(ownKindId != data::resource::kindIdOf(entry->target)
                                         && message.result() != vx::proto::call::RESULT_UNKNOWN
                                         && message.result() != vx::proto::call::RESULT_NOANSWER
                                         && message.via() != vx::proto::call::VIA_FAX);
        // The time is kept twice: as a date of whole seconds, and as seconds and nanoseconds
        // apart. An update 12.5 seconds after the epoch gives a time of 12 seconds, timeSeconds 12
        // and timeNanos 500000000, so the fraction survives only in the last.
        const qint64 seconds = event.update_time().seconds();
        entry->setTime(QDateTime::fromSecsSinceEpoch(seconds));
        entry->setTimeSeconds(seconds);
        entry->setTimeNanos(event.update_time().nanos());
        entry->setDuration(int(message.duration()));
        entry->setConnected(int(message.connected()));
        entry->setDisplayName(QString::fromStdString(message.display_name()));
        entry->setNumber(QString::fromStdString(message.number()));
        entry->setPrefix(QString::fromStdString(message.prefix()));
        entry->setResult(message.result());
        entry->setResultDetails(message.resultdetails());
        entry->setVia(message.via());
        entry->setViaDetails(message.viadetails());
        entry->setRecordId(QString::fromStdString(message.recordid()));
        entry->setInbound(message.inbound());
        entry->setVoicemailId(QString::fromStdString(message.voicemailid()));
        entry->setRecord(QString::fromStdString(message.record()));
        entry->setAnnotatable(message.annotatable());
        entry->setTranscriptionMode(message.transcriptionmode());
        for (const auto &label : message.labels()) {
            // Generic labels are stored as type 1 and all other wire types as type 2.
            entry->labels()->addLabel(data::Label::create(
                    QString::fromStdString(label.name()), QString::fromStdString(label.display_name()),
                    QString::fromStdString(label.value()), label.type() == vx::proto::call::Label::GENERIC ? 1 : 2,
                    label.visible()));
        }
        if (live) {
            // A set, so an event name that occurs twice in the batch is announced once.
            newNames.insert(entry->name);
            // Only calls to the own account count as activity of their source, and sources that
            // are not in the roster are passed over.
            if (canonicalTarget == owner->name()) {
                if (const auto item = roster->find(entry->source))
                    rosterItems.append(item);
            }
        }
        // Done for every entry, live or not. It needs only the entry's name and record, which are
        // set above, so it does not depend on the write below.
        sendMatchingTemporaryNote(entry);
        entries.append(entry);
    }

    m_journalStore->writeJournalEntries(entries);
    // During a sync the refresh is left out for each batch; the connection watch set up in
    // activate() refreshes once fast-forward is reached.
    if (!owner->isSyncing())
        refreshJournal(false);
    if (live) {
        // Skipped for entries that are not live, as are the announcements below.
        m_rosterStore->updateLastActivity(rosterItems);
        for (const QString &name : std::as_const(newNames)) {
            // Listeners get the stored row rather than the object built above. A name the store
            // does not return is logged and skipped, and the rest of the batch still goes on.
            const auto entry = m_journalStore->entryByEventId(name);
            if (!entry) {
                qCDebug(lcJournalService) << "Could not find journal entry for event id" << name;
                continue;
            }
            if (silencedForTeam(*entry, *roster))
                continue;
            emit entryAdded(entry, true);
        }
    }
    if (!owner->isSyncing() && owner->conversation())
        owner->conversation()->refreshMessages();
}

// Turns each transcription event into one annotation and writes its text by the call's record,
// while the annotation itself is grouped under the event's name for storeAnnotations().
void JournalService::onTranscriptionEvents(QList<Event> &events)
{
    data::roster::RosterList *roster = account()->roster();
    QHash<QString, QList<data::JournalAnnotationPtr>> byName;
    for (const Event &event : std::as_const(events)) {
        if (event.payload().payload_case() != vx::proto::event::Payload::kCallTranscriptionRecord)
            continue;
        const auto &message = event.payload().call_transcriptionrecord();
        const QString record = QString::fromStdString(message.record());
        const QDateTime time = eventTime(event);

        QString text;
        // Starts as a failure, and only a completed outcome changes that. Completed with text
        // gives ResultSuccess and that text; completed without text gives ResultNone and a notice;
        // any other outcome keeps the failure and ignores text the message may carry.
        auto result = data::JournalAnnotation::ResultFailure;
        const QString transcription = QString::fromStdString(message.transcription());
        if (message.transcription_outcome() == vx::proto::call::TranscriptionRecord::OUTCOME_COMPLETED) {
            if (transcription.isEmpty()) {
                text = tr("Transcription is empty");
                result = data::JournalAnnotation::ResultNone;
            } else {
                text = transcription;
                result = data::JournalAnnotation::ResultSuccess;
            }
        } else {
            text = tr("Transcription Failure");
        }

        const QString target = QString::fromStdString(event.target());
        // An AI agent as target becomes the author of its transcription. Otherwise the system
        // author stands in, so the annotation is given an author path either way.
        const QString authorPath = target.contains(QLatin1String("aiagents/aiagent-"))
                                           ? data::resource::canonicalPath(target)
                                           : SystemAuthor;
        auto annotation = data::JournalAnnotation::create(roster->resolveIdentity(authorPath, QString()));
        const QString name = QString::fromStdString(event.name());
        annotation->setEventId(name);
        annotation->setTime(time);
        annotation->setText(text);
        annotation->setSegmentIndex(message.segment_index());
        // The record's rows are read once for the type and the write.
        annotation->setType(m_journalStore->writeTranscriptionByRecord(
                record, authorPath, text, result, message.segment_index(), time.toMSecsSinceEpoch()));
        byName[name].append(annotation);
    }

    storeAnnotations(byName, m_journalController->selectedEntry());
}

// Handles the label operations of note events and collects them per journal entry before anything
// is written. Each operation yields both a label change and an annotation that tells who made it.
void JournalService::onJournalNoteEvents(QList<Event> &events)
{
    data::roster::RosterList *roster = account()->roster();
    QHash<QString, QStringList> toRemove;
    QHash<QString, QList<data::LabelPtr>> toAdd;
    QHash<QString, QList<data::JournalAnnotationPtr>> annotations;
    for (const Event &event : std::as_const(events)) {
        if (event.payload().payload_case() != vx::proto::event::Payload::kCallJournalNote)
            continue;
        const auto &note = event.payload().call_journalnote();
        // The key may be an event name or a record: concernsSelected() below tells them apart by
        // their prefix.
        const QString key = QString::fromStdString(note.event_name());
        const QString source = QString::fromStdString(event.source());
        // Queue sources are reduced to their canonical path before the author is looked up; other
        // sources are used as they are.
        const QString authorPath =
                source.startsWith(QLatin1String("queues/queue")) ? data::resource::canonicalPath(source) : source;
        const QDateTime time = eventTime(event);
        // An event without label operations has nothing to contribute here, so the author lookup
        // is skipped too.
        if (note.label_operations_size() == 0)
            continue;
        const data::ContactPtr author = roster->resolveIdentity(authorPath, QString());
        const bool byAi = data::resource::kindIdOf(source).contains(QLatin1String("aiagent-"));
        for (const auto &operation : note.label_operations()) {
            const QString displayName = QString::fromStdString(operation.display_name());
            QString text;
            if (operation.type() == vx::proto::call::LabelOp::SET) {
                text = tr("%1 added the label %2").arg(author->fullName(), displayName);
                toAdd[key].append(data::Label::create(displayName, QString::fromStdString(operation.value()),
                                                      byAi ? data::Label::Ai : data::Label::User));
            } else if (operation.type() == vx::proto::call::LabelOp::REMOVE) {
                text = tr("%1 removed the label %2").arg(author->fullName(), displayName);
                // Drops additions of this label made earlier in the batch, so that the later
                // removal wins. Set then remove leaves the name only in toRemove; remove then set
                // leaves it in both maps, and the label ends up set because removals are applied
                // first below.
                toAdd[key].removeIf([&](const data::LabelPtr &label) { return label->displayName() == displayName; });
                toRemove[key].append(displayName);
            } else {
                // An operation of another type changes no label and gets no annotation.
                continue;
            }
            auto annotation = data::JournalAnnotation::create(author);
            annotation->setTime(time);
            // One event can carry several operations, so the label's name is added to keep their
            // ids apart: labels A and B in event "events/event-7" give "events/event-7-A" and
            // "events/event-7-B".
            annotation->setEventId(QStringLiteral("%1-%2").arg(QString::fromStdString(event.name()), displayName));
            annotation->setText(text);
            annotations[key].append(annotation);
        }
    }

    // Fetched once, so that labels and annotations of this batch go to the same entry.
    const data::JournalEntryPtr selected = m_journalController->selectedEntry();
    // Tells whether a key means the selected entry, by event name or by record. It is false
    // without a selection, which also guards the uses of the selected entry in the two loops
    // below.
    const auto concernsSelected = [&selected](const QString &key) {
        if (!selected)
            return false;
        return (key.startsWith(QLatin1String("events/event-")) && key == selected->name)
               || (key.startsWith(QLatin1String("vxrs/")) && key == selected->record);
    };
    // Removals have to come before additions: in the other order, a label removed and then set
    // again within one batch would be lost.
    for (auto it = toRemove.cbegin(); it != toRemove.cend(); ++it) {
        m_journalStore->removeLabelsByEventId(it.key(), it.value());
        if (concernsSelected(it.key())) {
            for (const QString &displayName : it.value())
                selected->labels()->removeLabel(displayName);
        }
    }
    for (auto it = toAdd.cbegin(); it != toAdd.cend(); ++it) {
        m_journalStore->updateLabelsByEventId(it.key(), it.value());
        if (concernsSelected(it.key())) {
            for (const auto &label : it.value())
                selected->labels()->addLabel(label);
        }
    }
    storeAnnotations(annotations, selected);
}

void JournalService::storeAnnotations(const QHash<QString, QList<data::JournalAnnotationPtr>> &byEventId,
                                      const data::JournalEntryPtr &selected)
{
    // Stored by the entry's event; the selected entry shows them at once.
    for (auto it = byEventId.cbegin(); it != byEventId.cend(); ++it) {
        m_journalStore->updateAnnotationByEventId(it.key(), it.value());
        // The selected entry is an object of its own, separate from the stored row, so it is
        // updated by hand and tells its views through annotationsChanged.
        if (selected && selected->name == it.key()) {
            for (const auto &annotation : it.value())
                selected->journalAnnotationList()->add(annotation);
            emit selected->annotationsChanged();
        }
    }
    if (!account()->isSyncing())
        refreshJournal(false);
}

// --- requests --------------------------------------------------------------------

void JournalService::sendNoteRequest(vx::proto::message::ClientMessage &message, Request request)
{
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    dispatcher->listener().addListener<vx::proto::call::CreateJournalNoteResponse>(
            vx::proto::message::ServerMessage::kCreateJournalNoteResponse,
            [this, request, dispatcher](const vx::proto::call::CreateJournalNoteResponse &response) {
                // A refused note also arrives as an answer, so requestSuccessful alone does not
                // mean it was saved. The outcome is kept on the dispatcher for the handler below,
                // and a property that was never set reads as false there.
                if (request == Note)
                    dispatcher->setProperty("noteSaved",
                                            response.outcome()
                                                    == vx::proto::call::CreateJournalNoteResponse::OUTCOME_SUCCESS);
                QString text;
                // Outcomes that set no text, success among them, show no toast.
                switch (response.outcome()) {
                case vx::proto::call::CreateJournalNoteResponse::OUTCOME_PERMISSIONS:
                    text = request == Note ? tr(
                                   "You have insufficient permissions to create journal notes, please contact your admin.")
                           : request == Label
                                   ? tr("You have insufficient permissions to create journal label, please contact your "
                                        "admin.")
                                   : tr("You have insufficient permissions to create journal labels, please contact your "
                                        "admin.");
                    break;
                case vx::proto::call::CreateJournalNoteResponse::OUTCOME_NOTFOUND:
                    text = request == Note    ? tr("Journal entry not found, can not create journal note.")
                           : request == Label ? tr("Journal entry not found, can not create journal label.")
                                              : tr("Journal entry not found, can not remove journal label.");
                    break;
                case vx::proto::call::CreateJournalNoteResponse::OUTCOME_LABEL_NOTFOUND:
                    // This outcome concerns labels, so it shows nothing for a note.
                    if (request != Note)
                        text = tr("Label not found serverside, please contact your admin.");
                    break;
                case vx::proto::call::CreateJournalNoteResponse::OUTCOME_ERROR:
                    text = request == Note    ? tr("Something went wrong creating the journal note.")
                           : request == Label ? tr("Something went wrong creating the journal label.")
                                              : tr("Something went wrong removing the journal label.");
                    break;
                default:
                    break;
                }
                if (!text.isEmpty())
                    emit m_toastService->warning(lcJournalService(), text, QString(), 5000);
            });
    if (request == Note) {
        // The note's input keeps its text until the server took the note: a
        // failure, a time-out or a refusal leaves it there to send again.
        const auto &note = message.createjournalnoterequest().note();
        // Copied out of the message because it belongs to the caller and is gone by the time the
        // answer arrives.
        const QString eventId = QString::fromStdString(note.event_name());
        const QString text = QString::fromStdString(note.message().message());
        connect(dispatcher, &ServerMessageDispatcher::requestSuccessful, this, [this, dispatcher, eventId, text] {
            if (m_journalController)
                emit m_journalController->journalNoteAnswered(eventId, text,
                                                              dispatcher->property("noteSaved").toBool());
        });
        // A request that failed outright has no outcome to read, so the controller is told "not
        // saved" directly, along with a general warning. The reason goes only to the log.
        connect(dispatcher, &ServerMessageDispatcher::requestFailed, this,
                [this, eventId, text](const QString &reason) {
                    qCWarning(lcJournalService) << "journal note not saved:" << reason;
                    emit m_toastService->warning(lcJournalService(), tr("The journal note could not be saved."),
                                                 QStringLiteral("journalNoteNotSaved"), 5000);
                    if (m_journalController)
                        emit m_journalController->journalNoteAnswered(eventId, text, false);
                });
    }
    // Sent last, so that an outcome reported during this very call already finds the listener and
    // both handlers in place.
    dispatcher->sendMessage(message);
}

// Builds the request for a text note; nothing is stored locally here.
void JournalService::sendJournalNote(const QString &eventId, const QString &text,
                                     data::JournalAnnotation::NoteSymbol symbol)
{
    vx::proto::message::ClientMessage message;
    auto *note = message.mutable_createjournalnoterequest()->mutable_note();
    note->set_event_name(eventId.toStdString());
    note->mutable_message()->set_message(text.toStdString());
    note->set_symbol(wireSymbol(symbol));
    sendNoteRequest(message, Note);
}

// Sets a label, or removes it when the value is empty: a name with the value "1" is sent as SET,
// the same name with an empty value as REMOVE. Without an event id there is no entry to attach it
// to, so nothing is sent.
void JournalService::sendJournalLabel(const QString &eventId, const QString &displayName, const QString &value)
{
    if (eventId.isEmpty()) {
        qCDebug(lcJournalService) << "No eventId given to send/remove journal label";
        return;
    }
    vx::proto::message::ClientMessage message;
    auto *note = message.mutable_createjournalnoterequest()->mutable_note();
    note->set_event_name(eventId.toStdString());
    auto *operation = note->add_label_operations();
    operation->set_type(value.isEmpty() ? vx::proto::call::LabelOp::REMOVE : vx::proto::call::LabelOp::SET);
    operation->set_display_name(displayName.toStdString());
    operation->set_value(value.toStdString());
    sendNoteRequest(message, Label);
}

// Sends the removal without a value, since the entry and the label's display name identify it.
void JournalService::removeJournalLabel(const QString &eventId, const QString &displayName)
{
    if (eventId.isEmpty()) {
        qCDebug(lcJournalService) << "No eventId given to remove journal label";
        return;
    }
    vx::proto::message::ClientMessage message;
    auto *note = message.mutable_createjournalnoterequest()->mutable_note();
    note->set_event_name(eventId.toStdString());
    auto *operation = note->add_label_operations();
    operation->set_type(vx::proto::call::LabelOp::REMOVE);
    operation->set_display_name(displayName.toStdString());
    sendNoteRequest(message, RemoveLabel);
}

// Sends a note typed during the call once the call's journal entry arrives. The entry's record
// ties the two together, so an entry without a record cannot have a match.
void JournalService::sendMatchingTemporaryNote(const data::JournalEntryPtr &entry)
{
    if (!entry || entry->record.isEmpty())
        return;
    const TemporaryNote note = m_journalController->temporaryNoteForEntry(entry);
    // An empty call chain id is how the controller says that it has no note for this entry.
    if (note.callChainId.isEmpty()) {
        qCDebug(lcJournalService) << "No matching temporary note found";
        return;
    }
    // The folder is compared here as well, so a note of another call chain is neither sent nor
    // removed.
    if (data::resource::storageFolderOf(entry->record) == note.callChainId) {
        sendJournalNote(entry->name, note.text, data::JournalAnnotation::NoteSymbol(note.symbol));
        // Removed straight after sending, without waiting for the answer, so that a further event
        // for the same call does not send the note again.
        m_journalController->removeTemporaryNote(note.phoneNumber, note.callChainId);
    }
}

// Puts a temporary note on an entry that already exists: a user who has no note there yet gets a
// new one through the server request, otherwise the user's first note is overwritten.
void JournalService::onSendTemporaryNoteForExistingEntry(QSharedPointer<data::JournalEntry> entry, QString eventName,
                                                         QString text, int symbol)
{
    if (eventName.isEmpty() || text.isEmpty()) {
        qCWarning(lcJournalService) << "Cannot send temporary note: eventName or text is empty";
        return;
    }
    if (!entry)
        return;
    const QString ownName = account()->name();
    data::JournalAnnotationPtr own;
    for (const auto &annotation : entry->journalAnnotationList()->annotations()) {
        // The author may be null. The type is tested as well because label changes and
        // transcriptions are annotations in the same list.
        if (annotation->author() && annotation->author()->name() == ownName
            && annotation->type() == data::JournalAnnotation::TypeNote) {
            own = annotation;
            break;
        }
    }
    if (!own) {
        qCDebug(lcJournalService) << "No existing temporary note found, creating new note";
        sendJournalNote(eventName, text, data::JournalAnnotation::NoteSymbol(symbol));
        refreshJournal(true);
        return;
    }
    // Addressed by the annotation's own event id, not by eventName, which is the entry's. The
    // annotation object and the entry's last symbol follow, so that memory matches the store.
    m_journalStore->updateNoteByEventId(own->eventId(), text, symbol);
    own->setText(text);
    own->setSymbol(data::JournalAnnotation::NoteSymbol(symbol));
    entry->setLastSymbol(symbol);
    // The selected entry can be a different object for the same event, so it is found by name and
    // raises its own signal, while lastSymbolChanged comes from the entry passed in.
    const auto selected = m_journalController->selectedEntry();
    if (selected && selected->name == eventName)
        emit selected->annotationsChanged();
    emit entry->lastSymbolChanged();
    refreshJournal(true);
}

// Marks one row as read or unread. The new state is applied locally before the request goes out,
// so the view reacts at once, and the previous value is kept to undo it if the request fails.
void JournalService::onToggleHandled(const QString &name, bool handled)
{
    data::Account *owner = account();
    // In any other connection state the call is dropped before anything changes, locally or on the
    // server.
    const auto state = owner->currentConnectionState();
    if (state != data::Account::ConnectionSyncing && state != data::Account::ConnectionFastForward
        && state != data::Account::ConnectionLoss)
        return;

    // A journal row is marked by its record, a messenger row by its name;
    // each keeps its handled value in its own table.
    QString key;
    qint64 previous = 0;
    bool messenger = false;
    // The journal is searched first and the messenger store only when it has no such row. The
    // branch taken fixes the key, the previous value and the table for the rest of the method.
    if (const auto row = m_journalStore->entryByEventId(name)) {
        if (!row->annotatable()) {
            qCDebug(lcJournalService) << "Journal entry is not annotatable, cannot mark/unmark as read/unread.";
            return;
        }
        key = row->record;
        previous = row->handled();
    } else if (const auto entry = m_whatsappStore->entryByName(name)) {
        key = name;
        previous = entry->handled();
        messenger = true;
    } else {
        qCDebug(lcJournalService) << "Could not find a journal/whatsapp entry, cannot mark/unmark as read/unread.";
        return;
    }
    // The handled value is the time of marking in seconds since the epoch, and 0 stands for
    // unread.
    const qint64 value = handled ? QDateTime::currentSecsSinceEpoch() : 0;
    // Used twice, now with the new value and after a failed request with the old one. It captures
    // by copy because the second call comes after this method has returned, and it reads the
    // selection anew because the user may have moved on by then.
    const auto applyLocally = [this, name, messenger](qint64 handledValue) {
        const auto selected = m_journalController->selectedEntry();
        if (selected && selected->name == name)
            selected->setHandled(handledValue);
        if (messenger)
            m_whatsappStore->setHandled(name, handledValue);
        else
            m_journalStore->updateHandledByEventId(name, handledValue);
    };
    applyLocally(value);
    // Emitted only when marking as read, not when a mark is removed.
    if (handled)
        emit markHandled(name);
    refreshJournal(false);

    vx::proto::message::ClientMessage message;
    auto *annotation = message.mutable_updatejournalannotationrequest()->mutable_annotation();
    annotation->set_record(key.toStdString());
    annotation->set_handled(handled);
    annotation->set_handled_type(handled ? vx::proto::call::JournalAnnotation::HANDLED
                                         : vx::proto::call::JournalAnnotation::UNREAD);
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    // Nothing in the answer is needed, as the local state has already been changed; only a failure
    // leaves work to do.
    dispatcher->listener().addListener<vx::proto::call::UpdateJournalAnnotationResponse>(
            vx::proto::message::ServerMessage::kUpdateJournalAnnotationResponse,
            [](const vx::proto::call::UpdateJournalAnnotationResponse &) {});
    // A mark the server never took is taken back, so that store and view do
    // not claim a state the server does not have.
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this,
            [this, applyLocally, previous, name](const QString &reason, int) {
                qCDebug(lcJournalService) << "Read mark failed for" << name << reason << ", restoring" << previous;
                applyLocally(previous);
                refreshJournal(false);
            });
    dispatcher->sendMessage(message);
}

// Marks the newly selected entry as read. One that already has a handled time is left alone, so
// that its time is not overwritten and no request is sent for it.
void JournalService::onChangeEntry()
{
    const auto selected = m_journalController->selectedEntry();
    if (selected && selected->handled() <= 0)
        onToggleHandled(selected->name, true);
}

// Marks the unread entries of one view. An empty target means the own journal, any other the
// selected team's, and the filter options come from that same journal, so the names are limited by
// its current filter.
void JournalService::onMarkAllHandled(const QString &target)
{
    data::ui::JournalFilterOptions options;
    if (!target.isEmpty()) {
        data::ui::AbstractSqlJournal *team = m_journalController->currentTeamJournal();
        // Without a selected team there is no filter to work from, so nothing is marked.
        if (!team)
            return;
        options = team->filterOptions();
    } else if (data::ui::SqlJournal *journal = account()->journal()) {
        options = journal->filterOptions();
    }
    // Stays empty for a mode other than the two below, which ends the method at the next check.
    QStringList names;
    if (m_journalController->journalMode() == JournalControllerInterface::Calls)
        names = m_journalStore->unhandledEntryNames(options, target);
    else if (m_journalController->journalMode() == JournalControllerInterface::Messages)
        names = m_whatsappStore->unhandledNames(QString(), QString());
    if (names.isEmpty()) {
        qCDebug(lcJournalService) << "Did not find unread entries, return";
        return;
    }
    // For long lists a single HANDLED_ALL_BEFORE request, anchored at the last record in the
    // journal store, replaces the separate ones. This path does not change the local rows itself.
    if (names.size() >= MarkAllThreshold) {
        vx::proto::message::ClientMessage message;
        auto *annotation = message.mutable_updatejournalannotationrequest()->mutable_annotation();
        annotation->set_record(m_journalStore->lastRecord().toStdString());
        annotation->set_handled_type(vx::proto::call::JournalAnnotation::HANDLED_ALL_BEFORE);
        auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
        dispatcher->listener().addListener<vx::proto::call::UpdateJournalAnnotationResponse>(
                vx::proto::message::ServerMessage::kUpdateJournalAnnotationResponse,
                [](const vx::proto::call::UpdateJournalAnnotationResponse &) {});
        dispatcher->sendMessage(message);
        return;
    }
    // Each name goes through onToggleHandled(), with its own local change, request and undo on
    // failure, so one refused mark does not affect the others.
    for (const QString &name : std::as_const(names))
        onToggleHandled(name, true);
    refreshJournal(false);
}

} // namespace service
