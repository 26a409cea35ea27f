// The calls, missed calls, pickups, callbacks and group calls of the native
// notification controller.

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <algorithm>

#include "data/account.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/call/pickupentry.h"
#include "data/chat/group.h"
#include "data/journal/journalentry.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "data/telephony/device.h"
#include "data/telephony/devicelist.h"
#include "platform/notifications/linuxcallnotifications.h"
#include "platform/notifications/linuxmessagenotifications.h"
#include "service/registry.h"
#include "service/toastservice.h"
#include "ui/mainformcontroller.h"
#include "ui/notificationareas.h"
#include "ui/notifications/linuxnotificationcontroller.h"
#include "ui/notifications/notificationcallbacks.h"
#include "ui/notifications/notificationcontroller.h"
#include "ui/notifications/notificationrules.h"

Q_DECLARE_LOGGING_CATEGORY(lcLinuxNotificationController)

namespace ui {

using data::call::Phonecall;
using data::call::PhonecallPtr;

namespace {
const QStringList kCallIcons{QStringLiteral("material_call"), QStringLiteral("material_open_in_new"),
                             QStringLiteral("material_call_end"), QStringLiteral("material_pause_circle"),
                             QStringLiteral("material_play_circle")};

QString callTag(const PhonecallPtr &call)
{
    return QStringLiteral("activeCall~%1").arg(call->id());
}
} // namespace

// --- calls ----------------------------------------------------------------

void LinuxNotificationController::onNewPhonecall(data::call::PhonecallPtr)
{
    data::call::PhonecallList *calls = account()->calls();
    connect(calls, &data::call::PhonecallList::newPhonecallInitialized, this,
            &LinuxNotificationController::onPhonecallInitialized, Qt::SingleShotConnection);
}

void LinuxNotificationController::onPhonecallInitialized(const PhonecallPtr &call)
{
    closeByTag(QStringLiteral("activeCall~-1"));
    watchCall(call);
}

void LinuxNotificationController::watchCall(const PhonecallPtr &call)
{
    if (!call)
        return;
    const QString tag = callTag(call);
    if (m_notifications.contains(tag))
        return;
    // The watch lives in its two connections; either handler may cut the
    // state connection, and a handler of a deleted call does nothing.
    const QPointer<Phonecall> weak(call.data());
    auto holder = QSharedPointer<QMetaObject::Connection>::create();
    *holder = connect(call.data(), &Phonecall::stateChanged, this, [this, weak, tag, holder] {
        if (!weak)
            return;
        closeByTag(tag);
        if (weak->state() == Phonecall::Hangup) {
            disconnect(*holder);
            return;
        }
        QTimer::singleShot(1000, this, [this] { refreshCallNotifications(); });
    });
    connect(
            call.data(), &Phonecall::finished, this,
            [this, weak, tag, holder] {
                if (!weak)
                    return;
                closeByTag(tag);
                disconnect(*holder);
            },
            Qt::SingleShotConnection);
    refreshCallNotifications();
}

void LinuxNotificationController::refreshCallNotifications()
{
    // Watches outlive a switch to the windows; without a folder they build
    // nothing.
    if (!m_iconDirectory)
        return;
    const int count = callsCount();
    if (count == 1) {
        showCallNotification(account()->calls()->activeCallOnDevice(QString()));
    } else if (count > 1) {
        closeCallNotifications();
        showAllCallNotifications();
    }
}

void LinuxNotificationController::showAllCallNotifications()
{
    QList<PhonecallPtr> calls = account()->calls()->phonecalls();
    const auto rank = [](const PhonecallPtr &call) {
        switch (call->state()) {
        case Phonecall::Ringing:
            return 0;
        case Phonecall::Busy:
            return 1;
        default:
            return 2;
        }
    };
    std::stable_sort(calls.begin(), calls.end(),
                     [&rank](const PhonecallPtr &a, const PhonecallPtr &b) { return rank(a) < rank(b); });
    for (const PhonecallPtr &call : std::as_const(calls))
        showCallNotification(call);
}

void LinuxNotificationController::showCallNotification(const PhonecallPtr &call)
{
    if (!call || !m_iconDirectory)
        return;
    closeByTag(callTag(call));
    if (call->inConference())
        return;
    // The user's choice holds here as for the windows.
    if (!rules().isEnabled(NotificationRules::Call)
        || (m_notificationController->callNotificationIndex() == NotificationController::DuringRingingOnly
            && call->state() != Phonecall::Ringing))
        return;
    if (!copyThemeIcons(kCallIcons, 64)) {
        qCWarning(lcLinuxNotificationController) << "Can't display call notification, moving resource files failed";
        return;
    }
    const auto participant = call->participant().dynamicCast<data::RosterItem>();
    if (call->internal() && participant)
        saveAvatar(participant->avatar(), participant->name());

    auto notification = QSharedPointer<LinuxCallNotification>::create(m_iconDirectory->path(), call, account());
    connect(notification.data(), &LinuxCallNotification::doRequestActive, this, [this] { areas()->openMainLayout(); });
    connect(notification.data(), &LinuxCallNotification::doOpenDoorbellVideo, this,
            [this](const QString &name, const QString &url) { areas()->openDoorbellVideo(name, url); });
    showNotification(notification);
}

void LinuxNotificationController::onActiveCallChanged()
{
    data::call::PhonecallList *calls = account()->calls();
    const int count = calls->callsCount();
    const PhonecallPtr current = calls->activeCallOnDevice(QString());
    const PhonecallPtr waiting = calls->findWaitingCall();

    if (current) {
        if (current->state() == Phonecall::Ringing) {
            watchCall(current);
        } else if (count == 1 && current->state() == Phonecall::Busy && !m_notifications.contains(callTag(current))) {
            watchCall(current);
            return;
        }
    }
    if (!m_waitingCallWatched && waiting && waiting->state() == Phonecall::Ringing) {
        m_waitingCallWatched = true;
        watchCall(waiting);
    }
    if (!rules().isEnabled(NotificationRules::Call) || count == 0 || !current) {
        if (!current && !waiting)
            closeCallNotifications();
        return;
    }
    if (current->state() == Phonecall::Hangup) {
        closeByTag(callTag(current));
    } else if (waiting && waiting->state() == Phonecall::Hangup) {
        m_waitingCallWatched = false;
        closeByTag(callTag(waiting));
    }
}

void LinuxNotificationController::onNewConferenceCall()
{
    const PhonecallPtr current = account()->calls()->activeCallOnDevice(QString());
    if (!current || !m_iconDirectory || !rules().isEnabled(NotificationRules::ConferenceCall))
        return;
    if (!copyThemeIcons({QStringLiteral("material_call"), QStringLiteral("material_call_end")}, 64)) {
        qCWarning(lcLinuxNotificationController) << "Can't display call notification, moving resource files failed";
        return;
    }
    auto notification = QSharedPointer<LinuxCallNotification>::create(m_iconDirectory->path(), current, account());
    notification->setConference(true);
    showNotification(notification);
}

// --- missed calls ---------------------------------------------------------

void LinuxNotificationController::onJournalEntryAdded(data::JournalEntryPtr entry, bool newEntry)
{
    if (!m_iconDirectory || !rules().showsMissedCall(entry, newEntry))
        return;
    const bool voicemail = entry->voicemailEntry() != nullptr;
    const bool team = entry->isTeamJournalEntry();

    QStringList icons{QStringLiteral("material_call")};
    if (voicemail)
        icons << QStringLiteral("material_voicemail");
    if (!copyThemeIcons(icons, 64)) {
        qCWarning(lcLinuxNotificationController)
                << "Can't display missed call notification, moving resource files failed";
        return;
    }
    copyThemeIcon(LinuxNotification::PlaceholderIcon, 64);
    const auto caller = account()->roster()->find(entry->source).dynamicCast<data::RosterUser>();
    if (caller)
        saveAvatar(caller->avatar(), entry->name);

    const QString tag = QStringLiteral("missedCall~%1").arg(entry->name);
    QString who = team ? entry->teamName : entry->displayName;
    if (!team && who.isEmpty())
        who = entry->formattedNumberAndLocation();
    QString body = tr("You have 1 missed call from %1 ").arg(who);
    if (m_notifications.contains(tag))
        qCWarning(lcLinuxNotificationController) << "Such Missed call notification already exist";
    if (voicemail)
        body += QStringLiteral("\r\n") + tr("The caller left a new voicemail.");

    auto notification = QSharedPointer<LinuxTextNotification>::create(m_iconDirectory->path(), tag, tr("Missed call"),
                                                                      entry->name, QStringList{body});
    connect(notification.data(), &LinuxTextNotification::doRequestActive, this,
            [this, entry] { areas()->openJournalDetails(entry->name); });
    showNotification(notification);
}

// --- pickups --------------------------------------------------------------

void LinuxNotificationController::onNewPickupEntry(QSharedPointer<data::pickup::PickupEntry> entry)
{
    if (!entry || !m_iconDirectory || !rules().isShown(NotificationRules::Pickup))
        return;
    copyThemeIcon(LinuxNotification::PlaceholderIcon, 64);
    const data::ContactPtr caller = entry->source();
    if (!caller || !saveAvatar(caller->avatar(), caller->id()))
        qCWarning(lcLinuxNotificationController) << "Could not move avatar to tmp dir for chat notification";
    showNotification(QSharedPointer<LinuxPickupNotification>::create(m_iconDirectory->path(), entry));
}

// --- callbacks ------------------------------------------------------------

void LinuxNotificationController::onUserAdded(data::RosterUserPtr rosterUser)
{
    callbacks()->watchUser(rosterUser);
}

void LinuxNotificationController::showCallbackScheduled(const data::RosterUserPtr &, bool firstRequest)
{
    if (!firstRequest)
        return;
    emit registry()->get<service::ToastService>()->info(lcLinuxNotificationController(), tr("Callback scheduled"),
                                                        QString(), 5000);
}

void LinuxNotificationController::showCallback(const data::RosterUserPtr &user)
{
    if (!user || !m_iconDirectory)
        return;
    if (!copyThemeIcon(QStringLiteral("material_call"), 64)) {
        qCWarning(lcLinuxNotificationController) << "Can't display callback notification, moving resource files failed";
        return;
    }
    copyThemeIcon(LinuxNotification::PlaceholderIcon, 64);
    saveAvatar(user->avatar(), user->name());
    auto notification = QSharedPointer<LinuxCallbackNotification>::create(m_iconDirectory->path(), user);
    connect(notification.data(), qOverload<const QString &>(&LinuxCallbackNotification::doRequestActive), this,
            [this](const QString &participantName) {
                emit m_mainFormController->showMainForm();
                m_mainFormController->openMainLayout(QString());
                areas()->openConversation(participantName);
            });
    showNotification(notification);
}

// --- group calls ----------------------------------------------------------

void LinuxNotificationController::onGroupCallStarted(vx::proto::rtc::GroupCallStartedEvent msg)
{
    if (!rules().isEnabled(NotificationRules::GroupCall) || !m_iconDirectory)
        return;
    QString path;
    const data::GroupPtr group = groupOfStartedCall(msg, &path);
    if (!group)
        return;
    data::Account *account = this->account();
    if (!copyThemeIcons({QStringLiteral("material_send"), LinuxNotification::PlaceholderIcon}, 64)) {
        qCWarning(lcLinuxNotificationController) << "Could not prepare resources for chat notification";
        return;
    }
    // A group without a picture shows the placeholder.
    if (!saveAvatar(group->avatar(), group->name()))
        qCDebug(lcLinuxNotificationController) << "Could not move avatar to tmp dir for chat notification";
    const data::ContactPtr starter = account->roster()->resolveIdentity(path, tr("Someone"));
    const QString starterName = starter ? starter->fullName() : tr("Someone");

    auto notification = QSharedPointer<LinuxGroupCallNotification>::create(m_iconDirectory->path(), group, starterName,
                                                                           nullptr, account);
    connect(notification.data(), &LinuxGroupCallNotification::openGroupConversationRequested, this,
            [this](const QString &groupName) { areas()->openConversation(groupName); });
    const QString tag = notification->tag();
    LinuxNotification *context = notification.data();
    const QPointer<data::Group> guard(group.data());
    connect(group.data(), &data::RosterItem::isHiddenChanged, context, [this, guard, tag] {
        if (guard && guard->isHidden())
            closeByTag(tag);
    });
    connect(group.data(), &data::RosterItem::doDial, context, [this, tag] { closeByTag(tag); });
    if (const data::DevicePtr device = account->devices() ? account->devices()->selectedDevicePtr() : nullptr) {
        const QString groupId = group->id();
        connect(device.data(), &data::Device::doDial, context, [this, account, groupId, tag](const QString &number) {
            const data::RosterItemPtr item = account->roster()->findByPhoneNumber(number);
            if (item && item->id() == groupId)
                closeByTag(tag);
        });
    }
    if (m_notificationController->messagetoneEnabled())
        areas()->playNotificationSound();
    showNotification(notification);
}

void LinuxNotificationController::onGroupCallEnded(vx::proto::rtc::GroupCallEndedEvent msg)
{
    closeByTag(QString::fromStdString(msg.name()));
}

} // namespace ui
