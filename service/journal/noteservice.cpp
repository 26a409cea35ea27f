#include "service/journal/noteservice.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include "call.pb.h"
#include "data/account.h"
#include "data/journal/abstractsqljournal.h"
#include "data/journal/journalannotation.h"
#include "data/messenger/whatsappentry.h"
#include "data/messenger/whatsappjournal.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "event.pb.h"
#include "proto/timestamps.h"
#include "service/eventservice.h"
#include "service/journal/journalcontrollerinterface.h"
#include "service/journal/journalservice.h"
#include "service/registry.h"
#include "service/store/journalstore.h"
#include "service/store/notestore.h"
#include "service/store/whatsappstore.h"
#include "service/whatsappcontrollerinterface.h"

namespace service {

using vx::proto::event::Event;
using Annotations = QList<data::JournalAnnotationPtr>;

namespace {

QString symbolName(int symbol)
{
    switch (symbol) {
    case 1:
        return QCoreApplication::translate("QObject", "Note");
    case 2:
        return QCoreApplication::translate("QObject", "Exclamation Mark");
    case 3:
        return QCoreApplication::translate("QObject", "Clock");
    case 4:
        return QCoreApplication::translate("QObject", "Question Mark");
    case 5:
        return QCoreApplication::translate("QObject", "Check Mark");
    default:
        return QCoreApplication::translate("QObject", "Unknown");
    }
}

// The keys of a map in the order they were first added.
struct OrderedAnnotations
{
    QStringList keys;
    QHash<QString, Annotations> lists;
    void append(const QString &key, const data::JournalAnnotationPtr &annotation)
    {
        auto it = lists.find(key);
        if (it == lists.end()) {
            keys.append(key);
            it = lists.insert(key, {});
        }
        it->append(annotation);
    }
};

} // namespace

NoteService::NoteService() = default;

NoteService::~NoteService() = default;

void NoteService::initialize()
{
    m_noteStore = registry()->get<store::NoteStore>();
    m_eventService = registry()->get<EventService>();
    m_eventService->subscribe(this, &NoteService::onJournalNoteEvents, EventService::PayloadJournalNote);
    m_eventService->subscribe(this, &NoteService::onJournalAnnotationEvents, EventService::PayloadJournalAnnotation);
    m_journalService = registry()->get<JournalService>();
    for (const auto &service : registry()->sortedServices()) {
        if (auto *controller = dynamic_cast<WhatsappControllerInterface *>(service.data())) {
            m_whatsappControllerService = service;
            m_whatsappController = controller;
            break;
        }
    }
    if (!m_whatsappController)
        qFatal("No such service: %s", "ui::WhatsappController");
    m_whatsappStore = registry()->get<store::WhatsappStore>();
    m_journalStore = registry()->get<store::JournalStore>();
    m_journalController = registry()->implementation<JournalControllerInterface>();
}

WhatsappControllerInterface *NoteService::whatsappController() const
{
    return m_whatsappControllerService.isNull() ? nullptr : m_whatsappController;
}

void NoteService::onJournalNoteEvents(QList<Event> &events)
{
    data::roster::RosterList *roster = account()->roster();
    const QString someone = tr("Someone");
    OrderedAnnotations notes;
    OrderedAnnotations symbolChanges;
    for (const Event &event : std::as_const(events)) {
        if (event.payload().payload_case() != vx::proto::event::Payload::kCallJournalNote)
            continue;
        const auto &note = event.payload().call_journalnote();
        if (!note.has_message())
            continue;
        const auto author =
                roster->resolveIdentity(data::resource::canonicalPath(QString::fromStdString(event.source())), someone);
        const int symbol = note.symbol() >= 1 && note.symbol() <= 5 ? int(note.symbol()) : 0;
        auto annotation = data::JournalAnnotation::create(author);
        annotation->setTime(vx::proto::timestampToDateTime(event.update_time()));
        annotation->setEventId(QString::fromStdString(event.name()));
        annotation->setSymbol(data::JournalAnnotation::NoteSymbol(symbol));
        const QString key = QString::fromStdString(note.event_name());
        const QString text = QString::fromStdString(note.message().message());
        if (!text.isEmpty()) {
            annotation->setText(text);
            notes.append(key, annotation);
        } else {
            annotation->setType(data::JournalAnnotation::Annotation);
            annotation->setText(tr("%1 changed the symbol to %2").arg(author->fullName(), symbolName(symbol)));
            symbolChanges.append(key, annotation);
        }
    }
    if (notes.keys.isEmpty() && symbolChanges.keys.isEmpty())
        return;

    // Each key is shown where its own row was found.
    QSet<QString> journalKeys;
    QSet<QString> messengerKeys;
    const auto write = [&](const OrderedAnnotations &batch, bool asNotes) {
        for (const QString &key : batch.keys) {
            bool isWhatsapp = false;
            const bool found = asNotes ? m_noteStore->appendNotes(key, batch.lists.value(key), isWhatsapp)
                                       : m_noteStore->appendAnnotations(key, batch.lists.value(key), isWhatsapp);
            if (found)
                (isWhatsapp ? messengerKeys : journalKeys).insert(key);
        }
    };
    write(notes, true);
    write(symbolChanges, false);

    if (WhatsappControllerInterface *messenger = whatsappController()) {
        const auto selected = messenger->selectedEntry();
        if (selected && messengerKeys.contains(selected->name()))
            refreshConversation();
    }
    if (const auto selected = m_journalController->selectedEntry(); selected && journalKeys.contains(selected->name)) {
        for (const OrderedAnnotations *batch : {&notes, &symbolChanges}) {
            const auto it = batch->lists.constFind(selected->name);
            if (it == batch->lists.cend())
                continue;
            for (const auto &annotation : *it)
                selected->journalAnnotationList()->add(annotation);
            emit selected->annotationsChanged();
        }
    }
    reloadJournals();
}

void NoteService::onJournalAnnotationEvents(QList<Event> &events)
{
    data::roster::RosterList *roster = account()->roster();
    const QString someone = tr("Someone");
    OrderedAnnotations marks;
    QStringList queuePaths;
    for (const Event &event : std::as_const(events)) {
        if (event.payload().payload_case() != vx::proto::event::Payload::kCallJournalAnnotation)
            continue;
        const auto &mark = event.payload().call_journalannotation();
        queuePaths.append(data::resource::queuePathOf(QString::fromStdString(event.target())));
        const QString source = QString::fromStdString(event.source());
        const QString authorPath =
                source.startsWith(QLatin1String("queues/queue")) ? data::resource::canonicalPath(source) : source;
        const QDateTime time = vx::proto::timestampToDateTime(event.update_time());
        const QString name = QString::fromStdString(event.name());
        if (mark.handled_type() == vx::proto::call::JournalAnnotation::HANDLED_ALL_BEFORE) {
            m_noteStore->markHandledUpTo(authorPath, name, time);
            continue;
        }
        const qint64 handled = mark.handled() || mark.handled_type() == vx::proto::call::JournalAnnotation::HANDLED
                                       ? vx::proto::timestampToSecs(event.update_time())
                                       : 0;
        const auto author = roster->resolveIdentity(data::resource::canonicalPath(authorPath), someone);
        auto annotation = data::JournalAnnotation::create(author);
        annotation->setEventId(name);
        annotation->setTime(time);
        annotation->setHandled(handled);
        annotation->setSegmentIndex(-1);
        annotation->setText(handled <= 0 ? tr("%1 marked this entry as unread").arg(author->fullName())
                                         : tr("%1 marked this entry as read").arg(author->fullName()));
        marks.append(QString::fromStdString(mark.record()), annotation);
    }

    WhatsappControllerInterface *messenger = whatsappController();
    bool messengerWritten = false;
    QSet<QString> journalKeys;
    for (const QString &key : std::as_const(marks.keys)) {
        const Annotations list = marks.lists.value(key);
        const qint64 handled = list.last()->handled();
        bool isWhatsapp = false;
        // Nothing is marked for a key without a row of its own; the journal
        // rows of the record take the handled value with their marks.
        if (!m_noteStore->appendReadMarks(key, list, handled, isWhatsapp))
            continue;
        if (isWhatsapp) {
            messengerWritten = true;
            m_whatsappStore->setHandled(key, handled);
            if (messenger) {
                if (const auto selected = messenger->selectedEntry(); selected && selected->name() == key)
                    selected->setHandled(handled);
            }
        } else {
            journalKeys.insert(key);
            if (const auto selected = m_journalController->selectedEntry(); selected && selected->record == key)
                selected->setHandled(handled);
        }
    }

    if (messengerWritten && messenger) {
        if (const auto selected = messenger->selectedEntry()) {
            const QString team = selected->team() ? selected->team()->name() : QString();
            if (!team.isEmpty() && queuePaths.contains(team))
                refreshConversation();
        }
    }
    if (const auto selected = m_journalController->selectedEntry();
        selected && journalKeys.contains(selected->record)) {
        for (const auto &annotation : marks.lists.value(selected->record))
            selected->journalAnnotationList()->add(annotation);
        emit selected->annotationsChanged();
    }
    reloadJournals();
}

void NoteService::refreshConversation()
{
    WhatsappControllerInterface *messenger = whatsappController();
    if (!messenger)
        return;
    const auto entry = messenger->selectedEntry();
    if (!entry)
        return;
    const QString number = entry->number();
    const QString team = data::resource::queuePathOf(entry->target());
    if (messenger->autoScroll()) {
        data::ui::WhatsappJournal *journal = messenger->journal();
        journal->clear();
        journal->setQuery(m_whatsappStore->entriesForNumber(number, team));
    }
    messenger->setLastMessage(m_whatsappStore->lastMessage(number, team));
}

void NoteService::reloadJournals()
{
    if (account()->currentConnectionState() != data::Account::ConnectionFastForward)
        return;
    m_journalService->refreshJournal(false);
    if (data::ui::AbstractSqlJournal *team = m_journalController->currentTeamJournal())
        emit team->resetQuery();
}

} // namespace service
