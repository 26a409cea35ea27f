// What the notification controller shows for each event while it is the
// active controller.
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QUuid>

#include <memory>

#include "data/account.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/call/pickupentry.h"
#include "data/chat/chatmessage.h"
#include "data/chat/group.h"
#include "data/journal/journalentry.h"
#include "data/messenger/whatsappentry.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "data/telephony/device.h"
#include "data/telephony/devicelist.h"
#include "service/registry.h"
#include "service/toastservice.h"
#include "ui/mainformcontroller.h"
#include "ui/notificationareas.h"
#include "ui/notifications/notificationcallbacks.h"
#include "ui/notifications/notificationcontroller.h"
#include "ui/notifications/notificationrules.h"
#include "ui/uiloader.h"

// Defined in the controller's main source; declaring it here makes both log under one name.
Q_DECLARE_LOGGING_CATEGORY(lcNotificationController)

namespace ui {

namespace {
// A fixed id, so a summary that is still open blocks a second one, and onShowUnreadMessages() can
// close it without keeping a pointer.
const QString kChatSummaryId = QStringLiteral("newChatMessagesNotification");
} // namespace

void NotificationController::alertMainWindow()
{
    // Zero milliseconds means the alert lasts until the window becomes active. Before the main
    // window exists there is nothing to alert.
    if (QWindow *window = registry()->get<UILoader>()->mainFormWindow())
        window->alert(0);
}

void NotificationController::playTone()
{
    if (areas())
        areas()->playNotificationSound();
}

void NotificationController::onNewChatMessage(data::ChatMessagePtr msg, bool isActive)
{
    // The tone follows its own setting alone and comes before the rules, so it also sounds for a
    // message that gets no window.
    if (m_messagetoneEnabled)
        playTone();
    if (!rules().showsChatMessage(msg, isActive))
        return;
    alertMainWindow();
    const QVariantMap properties{
            {QStringLiteral("messageProxy"), QVariant::fromValue(data::ChatMessageQmlProxy(msg))},
            {QStringLiteral("notificationId"), msg->eventId()},
    };
    openNotification(msg->isGroupMessage() ? QStringLiteral("view/mainContent/chat/GroupChatNotification.qml")
                                           : QStringLiteral("view/mainContent/chat/SingleChatNotification.qml"),
                     properties);
}

void NotificationController::onNewChatMessages(int messages, int chats)
{
    if (!rules().isEnabled(NotificationRules::ChatSummary))
        return;
    alertMainWindow();
    const QVariantMap properties{
            {QStringLiteral("title"), tr("New chat messages")},
            {QStringLiteral("closeTimeout"), 10000},
            {QStringLiteral("body"),
             tr("You have %1 messages in %2 different chats").arg(QString::number(messages), QString::number(chats))},
            {QStringLiteral("buttonIcon"), QStringLiteral("chat_bubble_outline")},
            {QStringLiteral("notificationId"), kChatSummaryId},
    };
    QObject *window = openNotification(QStringLiteral("view/vxComponents/GenericNotification.qml"), properties);
    // Null means the window was refused, for example because a summary is already open, and there
    // is nothing to connect.
    if (!window)
        return;
    // The signals are declared in QML and unknown to the compiler, hence the string form of
    // connect. A misspelt name shows up as a warning at run time.
    connect(window, SIGNAL(clickedOnNotification()), this, SLOT(onShowUnreadMessages()));
    connect(window, SIGNAL(clickedOnButton()), this, SLOT(onShowUnreadMessages()));
}

void NotificationController::onShowUnreadMessages()
{
    areas()->showUnreadMessages();
    closeNotificationById(kChatSummaryId);
}

void NotificationController::onOpenConversation(const QString &target)
{
    areas()->openConversation(target);
}

// Opens a window for one call and ties it to the call's life: it closes when the call is
// destroyed, when the call leaves the call list, or, with DuringRingingOnly, when it stops
// ringing. The conference code calls this again for calls that continue afterwards.
void NotificationController::onNewPhonecall(data::call::PhonecallPtr phonecall)
{
    if (!phonecall || !rules().isEnabled(NotificationRules::Call))
        return;
    if (phonecall->state() == data::call::Phonecall::Busy && m_callNotificationIndex == DuringRingingOnly)
        return;
    // A new id for each window, so a call shown again after a conference is not mistaken for its
    // earlier window.
    const QString id = QUuid::createUuid().toString(QUuid::WithBraces);
    data::call::Phonecall *call = phonecall.data();
    // Captures the id, not the call: when destroyed is emitted, the Phonecall part of the object
    // is already gone.
    connect(call, &QObject::destroyed, this, [this, id] { closeNotificationById(id); });
    call->setProperty("NOTIFICATION_ID", id);
    const QPointer<data::call::Phonecall> guard(call);
    // The window holds the call, so the call outlives its place in the list:
    // once it has left the list the window goes, whatever the setting.
    data::call::PhonecallList *list = account()->calls();
    // Remembers whether the call has been in the list yet. A call can be announced before it is
    // listed, and a count change caused by another call must not close its window then. Such a
    // call starts with false, turns true at the first change that finds it, and closes the window
    // at the first change that does not.
    auto listed = std::make_shared<bool>(list->phonecallById(call->id()).data() == call);
    // The handler has to disconnect itself, but its connection exists only after connect()
    // returns, so the handle is shared through the pointer.
    auto leftList = std::make_shared<QMetaObject::Connection>();
    *leftList = connect(list, &data::call::PhonecallList::callsCountChanged, this,
                        [this, list, guard, listed, leftList, id] {
                            const bool inList = guard && list->phonecallById(guard->id()).data() == guard.data();
                            if (inList) {
                                *listed = true;
                                return;
                            }
                            // Not listed so far but still alive: keep waiting. A call that is gone
                            // falls through and closes the window even if it was never listed.
                            if (!*listed && guard)
                                return;
                            disconnect(*leftList);
                            closeNotificationById(id);
                        });
    connect(call, &data::call::Phonecall::stateChanged, this, [this, guard, id] {
        // Reads the setting when the state changes, so switching to DuringRingingOnly also affects
        // windows that are already open.
        if (guard && guard->state() != data::call::Phonecall::Ringing && m_callNotificationIndex == DuringRingingOnly)
            closeNotificationById(id);
    });
    const QVariantMap properties{
            {QStringLiteral("phonecallProxy"), QVariant::fromValue(data::call::PhonecallQmlProxy(phonecall))},
            {QStringLiteral("notificationId"), id},
    };
    if (phonecall->isDoorbellCall()) {
        const data::ContactPtr participant = phonecall->participant();
        // An unknown participant selects an empty name. The selection is made whether or not a
        // window opens afterwards.
        areas()->selectDoorbell(participant ? participant->name() : QString());
        openNotification(QStringLiteral("view/call/DoorbellNotification.qml"), properties);
    } else {
        openNotification(QStringLiteral("view/call/CallNotification.qml"), properties);
    }
}

void NotificationController::onNewConferenceCall()
{
    // Cleared before the setting is checked, so ids of an earlier conference cannot reopen windows
    // when this one closes.
    m_conferenceCallIds.clear();
    if (!rules().isEnabled(NotificationRules::ConferenceCall))
        return;
    const auto loader = registry()->get<UILoader>();
    for (QObject *window : std::as_const(m_windows)) {
        // A window without a phonecall property yields an invalid variant and so a null pointer,
        // which leaves windows of other kinds alone.
        auto *call = qobject_cast<data::call::Phonecall *>(window->property("phonecall").value<QObject *>());
        if (call && call->inConference()) {
            // Keeps an id once even if two windows show the same call, so the call gets one window
            // back later.
            if (!m_conferenceCallIds.contains(call->id()))
                m_conferenceCallIds.append(call->id());
            loader->destroyWindow(window);
        }
        // This window is opened without a notificationId, so its object name tells that one is
        // already there.
        if (window->objectName() == QLatin1String("ConferenceCallNotification"))
            return;
    }
    openNotification(QStringLiteral("view/call/ConferenceCallNotification.qml"), {});
    relayoutWindows();
}

void NotificationController::onConferenceClosed()
{
    // Works on a copy because the loop removes ids from the member. With ids 4 and 9 where 9 has
    // ended, call 4 goes through onNewPhonecall() again and the member keeps just 4.
    const QList<qint64> ids = m_conferenceCallIds;
    for (const qint64 id : ids) {
        if (const data::call::PhonecallPtr call = account()->calls()->phonecallById(id))
            onNewPhonecall(call);
        else
            m_conferenceCallIds.removeAll(id);
    }
}

void NotificationController::onJournalEntryAdded(data::JournalEntryPtr journalEntry, bool newEntry)
{
    if (!journalEntry)
        return;
    // An outgoing call that failed because the other side's devices are disabled is answered with
    // a toast. It is checked ahead of the rules, so the missed-call setting does not hide it.
    if (newEntry && !journalEntry->inbound
        && journalEntry->resultDetails == data::JournalEntry::NoAnswerDisabledDevices) {
        m_toastService->warning(
                lcNotificationController(),
                tr("Could not call %1 because all devices of this user are disabled").arg(journalEntry->displayName),
                QStringLiteral("disabledDevices"), 10000);
        return;
    }
    if (!rules().showsMissedCall(journalEntry, newEntry))
        return;

    // Repeated missed calls share a window when number, source and target all match: the count
    // goes up by one and the newest entry replaces the shown one. If a window opened for the first
    // call, the next two raise its count by two and open nothing.
    bool updated = false;
    for (QObject *window : std::as_const(m_windows)) {
        // A window without this property gives a default-constructed proxy; the null test below
        // skips windows that hold no entry.
        const auto proxy = window->property("journalEntryProxy").value<data::JournalEntryQmlProxy>();
        const data::JournalEntryPtr open = proxy.itemPtr();
        if (!open)
            continue;
        if (open->number == journalEntry->number && open->source == journalEntry->source
            && open->target == journalEntry->target) {
            window->setProperty("count", window->property("count").toInt() + 1);
            window->setProperty("journalEntryProxy", QVariant::fromValue(data::JournalEntryQmlProxy(journalEntry)));
            updated = true;
        }
    }
    if (updated)
        return;
    openNotification(
            QStringLiteral("view/call/MissedCallNotification.qml"),
            {{QStringLiteral("journalEntryProxy"), QVariant::fromValue(data::JournalEntryQmlProxy(journalEntry))},
             {QStringLiteral("notificationId"), journalEntry->name}});
}

void NotificationController::onNewPickupEntry(QSharedPointer<data::pickup::PickupEntry> newEntry)
{
    if (!newEntry || !rules().isShown(NotificationRules::Pickup))
        return;
    const QString id = newEntry->eventId();
    // The window goes with the pickup entry. The handler needs just the id, since the entry can no
    // longer be read by then.
    connect(newEntry.data(), &QObject::destroyed, this, [this, id] { closeNotificationById(id); });
    openNotification(
            QStringLiteral("view/call/PickupNotification.qml"),
            {{QStringLiteral("pickupEntryProxy"), QVariant::fromValue(data::pickup::PickupEntryQmlProxy(newEntry))},
             {QStringLiteral("notificationId"), id}});
}

void NotificationController::onUserAdded(data::RosterUserPtr rosterUser)
{
    // Nothing is shown yet. The handler connects to the user and later calls one of the two
    // functions below on the active controller.
    callbacks()->watchUser(rosterUser);
}

void NotificationController::showCallbackScheduled(const data::RosterUserPtr &user, bool firstRequest)
{
    // First and repeated requests get the same toast, which names no user.
    Q_UNUSED(user);
    Q_UNUSED(firstRequest);
    m_toastService->info(lcNotificationController(), tr("Callback scheduled"), QStringLiteral("doCallback"), 5000);
}

void NotificationController::showCallback(const data::RosterUserPtr &user)
{
    openNotification(QStringLiteral("view/call/CallbackNotification.qml"),
                     {{QStringLiteral("entryProxy"), QVariant::fromValue(data::ContactQmlProxy(user))}});
}

// Opens a window for a started group call and closes it once the user hides the group, dials it
// from the roster or dials its number on the selected device.
void NotificationController::onGroupCallStarted(vx::proto::rtc::GroupCallStartedEvent msg)
{
    if (!rules().isEnabled(NotificationRules::GroupCall))
        return;
    QString path;
    // Also fills path, which names who started the call. Null means there is no group to show, and
    // the event ends here.
    const data::GroupPtr group = groupOfStartedCall(msg, &path);
    if (!group)
        return;
    data::Account *account = this->account();
    // Must be built the same way as in onGroupCallEnded(), which has just the name from the
    // message. A group named "team" gives "team/call".
    const QString id = QStringLiteral("%1/call").arg(group->name());
    const QPointer<data::Group> guard(group.data());
    connect(group.data(), &data::RosterItem::isHiddenChanged, this, [this, guard, id] {
        if (guard && guard->isHidden())
            closeNotificationById(id);
    });
    connect(group.data(), &data::RosterItem::doDial, this, [this, id] { closeNotificationById(id); });
    // A call dialled on the device carries a number, not a group, so the number is looked up in
    // the roster and compared by id. The device is the one selected when the group call started.
    if (const data::DevicePtr device = account->devices()->selectedDevicePtr()) {
        const QString groupId = group->id();
        const QPointer<data::Account> accountGuard(account);
        connect(device.data(), &data::Device::doDial, this, [this, accountGuard, groupId, id](const QString &number) {
            // The device can still signal after the account is gone; the guarded pointer is null
            // then.
            if (!accountGuard)
                return;
            const data::RosterItemPtr item = accountGuard->roster()->findByPhoneNumber(number);
            if (item && item->id() == groupId)
                closeNotificationById(id);
        });
    }
    if (m_messagetoneEnabled)
        playTone();
    // The translated "Someone" stands in twice: as the fallback name for the lookup, and below in
    // case no contact comes back.
    const data::ContactPtr starter = account->roster()->resolveIdentity(path, tr("Someone"));
    openNotification(QStringLiteral("view/call/GroupCallNotification.qml"),
                     {{QStringLiteral("notificationId"), id},
                      {QStringLiteral("participant"), starter ? starter->fullName() : tr("Someone")},
                      {QStringLiteral("entryProxy"), QVariant::fromValue(data::ContactQmlProxy(group))}});
}

void NotificationController::onGroupCallEnded(vx::proto::rtc::GroupCallEndedEvent msg)
{
    // The setting is not asked, because a window opened before the user turned it off still has to
    // close.
    closeNotificationById(QStringLiteral("%1/call").arg(QString::fromStdString(msg.name())));
}

void NotificationController::onWhatsappMessages(QList<data::WhatsappEntryPtr> entries)
{
    // Entries are judged one by one, so a batch can open windows for some and skip others.
    for (const auto &entry : std::as_const(entries))
        onWhatsappMessage(entry);
}

void NotificationController::onWhatsappMessage(data::WhatsappEntryPtr entry)
{
    const NotificationRules rules = this->rules();
    // concernsUser() comes first and rejects a null entry, which the lines below rely on. Unlike
    // for chat messages, the tone sounds just for what is shown.
    if (!rules.concernsUser(entry) || !rules.isShown(NotificationRules::MessengerMessage))
        return;
    alertMainWindow();
    if (m_messagetoneEnabled)
        playTone();
    openNotification(QStringLiteral("view/mainContent/journal/WhatsappNotification.qml"),
                     {{QStringLiteral("whatsappEntryProxy"), QVariant::fromValue(data::WhatsappEntryQmlProxy(entry))},
                      {QStringLiteral("notificationId"), entry->name()}});
}

void NotificationController::onNewPdfFaxJob(ui::PDFFaxJobPtr job)
{
    if (!job || !rules().showsFaxJob())
        return;
    openNotification(QStringLiteral("view/mainContent/fax/PdfJobNotification.qml"),
                     {{QStringLiteral("pdfFaxJob"), QVariant::fromValue(job.data())},
                      {QStringLiteral("notificationId"), job->jobId()}});
}

} // namespace ui
