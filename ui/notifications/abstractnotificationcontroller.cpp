/*
 * Wires the account's models, the journal and messenger services and the server's group-call
 * events to notification slots that subclasses implement. initController runs first: it finds the
 * areas, joins the shared callbacks and hooks into the server's messages for good. activate then
 * connects the slots and keeps each connection in a list, and deactivate closes what is shown and
 * undoes exactly that list. The helpers at the end answer questions the slots ask about an event.
 */
#include "ui/notifications/abstractnotificationcontroller.h"

#include <QLoggingCategory>

#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "data/call/pickupentry.h"
#include "data/chat/conversation.h"
#include "data/chat/group.h"
#include "data/journal/journalentry.h"
#include "data/messenger/whatsappentry.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "service/connectionservice.h"
#include "service/journal/journalservice.h"
#include "service/messenger/whatsappservice.h"
#include "service/registry.h"
#include "ui/mainformcontroller.h"
#include "ui/notificationareas.h"
#include "ui/notifications/notificationcallbacks.h"
#include "ui/notifications/notificationcontroller.h"
#include "ui/notifications/notificationrules.h"

namespace ui {

namespace {
// A queued connection stores copies of the arguments until the event loop delivers them, and for
// that Qt must know their types. The names spell out the smart pointers in full, since an alias
// would be a different name to the type system.
void registerNotificationMetaTypes()
{
    // The initializer of a function-local static runs on the first call alone, so the calls from
    // initController and from each activate register the types once per process.
    static const bool once = [] {
        qRegisterMetaType<QSharedPointer<data::call::Phonecall>>("QSharedPointer<data::call::Phonecall>");
        qRegisterMetaType<QSharedPointer<data::JournalEntry>>("QSharedPointer<data::JournalEntry>");
        qRegisterMetaType<QSharedPointer<data::pickup::PickupEntry>>("QSharedPointer<data::pickup::PickupEntry>");
        qRegisterMetaType<QSharedPointer<data::ChatMessage>>("QSharedPointer<data::ChatMessage>");
        qRegisterMetaType<QList<data::WhatsappEntryPtr>>("QList<data::WhatsappEntryPtr>");
        qRegisterMetaType<vx::proto::rtc::GroupCallStartedEvent>();
        qRegisterMetaType<vx::proto::rtc::GroupCallEndedEvent>();
        return true;
    }();
    Q_UNUSED(once);
}
} // namespace

AbstractNotificationController::AbstractNotificationController() = default;

AbstractNotificationController::~AbstractNotificationController() = default;

NotificationCallbacks *AbstractNotificationController::callbacks() const
{
    return NotificationCallbacks::of(registry());
}

void AbstractNotificationController::initController()
{
    registerNotificationMetaTypes();
    m_areas = registry()->implementation<NotificationAreas>();
    callbacks()->addController(this);
    // Registered for the life of the process: the listener never drops a
    // handler, and the controller outlives the connection service's traffic.
    auto &listener = registry()->get<service::ConnectionService>()->listener();
    listener.addListener<vx::proto::rtc::GroupCallStartedEvent>(
            vx::proto::message::ServerMessage::kGroupCallStartedEvent,
            [this](const vx::proto::rtc::GroupCallStartedEvent &event) { emit groupCallStarted(event); });
    listener.addListener<vx::proto::rtc::GroupCallEndedEvent>(
            vx::proto::message::ServerMessage::kGroupCallEndedEvent,
            [this](const vx::proto::rtc::GroupCallEndedEvent &event) { emit groupCallEnded(event); });
}

void AbstractNotificationController::activate()
{
    // Taking an active controller down first keeps one set of connections.
    deactivate();
    registerNotificationMetaTypes();

    // The account is dereferenced without a test, here and in the lines below, so it has to exist
    // before a controller is activated.
    data::Account *account = this->account();
    data::call::PhonecallList *calls = account->calls();
    const auto journal = registry()->get<service::JournalService>();
    const auto whatsapp = registry()->get<service::WhatsappService>();
    using Self = AbstractNotificationController;

    // Not queued: with the account in this thread the notifications are closed before the emitter
    // of clearData continues.
    keepConnection(connect(account, &data::Account::clearData, this, &Self::closeAllNotifications));
    // Queued, like most of the connections below, so the slot runs from the event loop after the
    // emitter has finished its own update. The slot therefore sees the state at delivery, which
    // may be later than the state at the signal.
    keepConnection(connect(calls, &data::call::PhonecallList::newPhonecall, this, &Self::onNewPhonecall,
                           Qt::QueuedConnection));
    keepConnection(connect(calls, &data::call::PhonecallList::activeCallChanged, this, &Self::onActiveCallChanged,
                           Qt::QueuedConnection));
    keepConnection(connect(journal.data(), &service::JournalService::entryAdded, this, &Self::onJournalEntryAdded,
                           Qt::QueuedConnection));
    keepConnection(connect(account->pickups(), &data::pickup::PickupList::entryAdded, this, &Self::onNewPickupEntry,
                           Qt::QueuedConnection));
    keepConnection(connect(account->conversation(), &data::Conversation::newChatMessage, this, &Self::onNewChatMessage,
                           Qt::QueuedConnection));
    keepConnection(connect(account->conversation(), &data::Conversation::newChatMessages, this,
                           &Self::onNewChatMessages, Qt::QueuedConnection));
    keepConnection(connect(account->roster(), &data::roster::RosterList::userAdded, this, &Self::onUserAdded));
    keepConnection(connect(calls, &data::call::PhonecallList::newConferenceCall, this, &Self::onNewConferenceCall,
                           Qt::QueuedConnection));
    // The controller listens to its own signals. The handlers from initController emit them in
    // either state, and this connection decides whether a slot hears them; being queued, it also
    // takes the work out of the listener's call.
    keepConnection(connect(this, &Self::groupCallStarted, this, &Self::onGroupCallStarted, Qt::QueuedConnection));
    keepConnection(connect(this, &Self::groupCallEnded, this, &Self::onGroupCallEnded, Qt::QueuedConnection));
    keepConnection(connect(whatsapp.data(), &service::WhatsappService::newWhatsappMessages, this,
                           &Self::onWhatsappMessages, Qt::QueuedConnection));
    // Set after the base connections. A subclass that appends its own after calling this method is
    // already reported as active while it does so.
    m_active = true;
}

void AbstractNotificationController::deactivate()
{
    // The closing is virtual and runs on an inactive controller too, as on the first activate; the
    // connection list is then empty and nothing else happens.
    closeAllNotifications();
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_active = false;
}

// Empty instead of pure virtual, so a controller without interest in the active call needn't
// override it.
void AbstractNotificationController::onActiveCallChanged() {}

// Builds the rules anew for each question, from a plain reference and pointers. Use the result on
// the spot; it isn't meant to be stored beyond the objects it was given.
NotificationRules AbstractNotificationController::rules() const
{
    return NotificationRules(*registry()->get<NotificationController>(), areas(), account(),
                             registry()->get<MainFormController>().data());
}

QSharedPointer<data::Group>
AbstractNotificationController::groupOfStartedCall(const vx::proto::rtc::GroupCallStartedEvent &msg,
                                                   QString *initiatorPath) const
{
    const QString initiator = QString::fromStdString(msg.initiator());
    *initiatorPath = data::resource::canonicalPath(initiator);
    data::Account *account = this->account();
    if (*initiatorPath == account->name())
        return {};
    // Takes the initiator as the server sent it, not the canonical path compared above. The cast
    // yields null both for a path without a roster entry and for an entry that isn't a group, so
    // one test covers both.
    const auto group =
            account->roster()->find(data::resource::groupPathOfParticipant(initiator)).dynamicCast<data::Group>();
    if (!group || group->muted())
        return {};
    return group;
}

} // namespace ui
