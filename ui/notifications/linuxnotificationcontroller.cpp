/*
 * Shows Linux desktop notifications for chat, messenger and fax events, and keeps the picture
 * files they display. A slot asks the rules, may play the tone and alert the window, then needs
 * the icon folder before it creates a notification. showNotification files it under its tag and
 * shows it, and the closing methods here all come down to closeByTag. The native setting governs
 * the whole: switching it on activates the controller and makes the folder, switching it off
 * closes everything and removes the folder.
 */
#include "ui/notifications/linuxnotificationcontroller.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QWindow>

#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "data/chat/chatmessage.h"
#include "data/chat/conversation.h"
#include "data/contact.h"
#include "data/messenger/whatsappentry.h"
#include "data/resource.h"
#include "platform/notifications/linuxmessagenotifications.h"
#include "service/journal/journalcontrollerinterface.h"
#include "service/journal/journalservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "ui/mainformcontroller.h"
#include "ui/notificationareas.h"
#include "ui/notifications/linuxpdfjobnotification.h"
#include "ui/notifications/notificationcontroller.h"
#include "ui/notifications/notificationrules.h"
#include "ui/uiloader.h"
#include "util/fileutil.h"

Q_LOGGING_CATEGORY(lcLinuxNotificationController, "ui.LinuxNotificationController")

namespace ui {

namespace {
// Used both to name the folder and to find leftovers, so creation and cleanup must keep sharing
// it; folders made under another prefix would no longer be found.
const QString kIconFolderPrefix = QStringLiteral("linuxnotif-");

// The name "material_send" becomes "material_send.png", while a name that already ends in ".png"
// stays. The test respects case, so "a.PNG" becomes "a.PNG.png".
QString pngName(const QString &name)
{
    return name.endsWith(QLatin1String(".png")) ? name : name + QStringLiteral(".png");
}
} // namespace

LinuxNotificationController::LinuxNotificationController()
{
    setObjectName(QStringLiteral("LinuxNotificationController"));
}

LinuxNotificationController::~LinuxNotificationController() = default;

// Counts zero when there is no account or it has no call list, so callers needn't test for either.
int LinuxNotificationController::callsCount() const
{
    data::Account *account = this->account();
    return account && account->calls() ? account->calls()->callsCount() : 0;
}

QString LinuxNotificationController::iconDirectoryPath() const
{
    return m_iconDirectory ? m_iconDirectory->path() : QString();
}

// value() gives an empty list for an unknown tag and, unlike operator[], doesn't insert one.
QList<QSharedPointer<LinuxNotification>> LinuxNotificationController::notifications(const QString &tag) const
{
    return m_notifications.value(tag);
}

// --- life cycle -----------------------------------------------------------

void LinuxNotificationController::initController()
{
    // Comes first because the base finds the areas and registers the argument types, on which a
    // later activate relies.
    DesktopNotificationController::initController();
    service::Registry *registry = this->registry();
    m_mainFormController = registry->get<MainFormController>();
    m_notificationController = registry->get<NotificationController>();
    m_journalService = registry->get<service::JournalService>();
    m_waitingCallWatched = false;

    // Connected before setNativeAvailable, so a change of the setting brought about by that call
    // would reach the slot.
    connect(m_notificationController.data(), &NotificationController::nativeEnabledChanged, this,
            &LinuxNotificationController::onNativeEnabledChanged);
    m_notificationController->setNativeAvailable(true);
    // A setting that was on from the start may give no change signal, so the folder is made here.
    // If the slot has made one already, createIconDirectory replaces it and one folder remains.
    if (m_notificationController->nativeEnabled())
        createIconDirectory();

    // These only close, and stay connected while the controller is inactive.
    connect(m_journalService.data(), &service::JournalService::markHandled, this,
            [this](const QString &record) { closeByTag(QStringLiteral("missedCall~%1").arg(record)); });
    connect(registry->implementation<service::JournalControllerInterface>().data(),
            &service::JournalControllerInterface::markAllHandled, this, [this] { closeMissedCallNotifications(); });
    // Without an account at this point, reading a conversation elsewhere isn't connected to
    // closing its notifications.
    if (data::Account *account = this->account()) {
        connect(account->conversation(), &data::Conversation::doMarkAllRead, this,
                [this](const QString &name) { closeChatNotifications(name); });
    }
}

void LinuxNotificationController::onNativeEnabledChanged()
{
    if (m_notificationController->nativeEnabled()) {
        // Activating comes first for two reasons. It closes old notifications before
        // createIconDirectory deletes their pictures. And a failed folder turns the setting off;
        // an activate after that would leave the controller active all the same.
        activate();
        createIconDirectory();
    } else {
        // Deactivating closes every notification first, so no picture goes
        // while a notification still shows it.
        deactivate();
        removeIconDirectories();
    }
}

void LinuxNotificationController::stop()
{
    // Closed before the folder goes, for the same reason as on switching off: a notification on
    // screen may still show a picture from it.
    closeAllNotifications();
    removeIconDirectories();
    DesktopNotificationController::stop();
}

void LinuxNotificationController::createIconDirectory()
{
    removeIconDirectories();
    const QString base = service::SettingsStore::userDirectory().absolutePath();
    // The template has no XXXXXX, so QTemporaryDir appends a random suffix of its own. The result
    // begins with "linuxnotif-tmp" and so matches the pattern of removeIconDirectories.
    auto folder = std::make_unique<QTemporaryDir>(QStringLiteral("%1/%2").arg(base, kIconFolderPrefix + "tmp"));
    if (!folder->isValid()) {
        qCWarning(lcLinuxNotificationController) << "Could not create temporary directory for notifications!";
        m_iconDirectory.reset();
        // Notifications here depend on picture files, so without a folder the setting itself is
        // switched off instead of being left on without effect.
        m_notificationController->setNativeEnabled(false);
        return;
    }
    // Stored after the validity test, so a non-null m_iconDirectory means a folder that was really
    // created. The slots rely on this when they test the pointer alone.
    m_iconDirectory = std::move(folder);
}

void LinuxNotificationController::removeIconDirectories()
{
    // Destroying the QTemporaryDir deletes the current folder with its files. The search after it
    // catches folders of runs that ended without reaching this point.
    m_iconDirectory.reset();
    QDir user = service::SettingsStore::userDirectory();
    // Takes each folder with the prefix, whoever made it, so nothing else in the user directory
    // may use names that begin this way.
    const QStringList leftovers =
            user.entryList({kIconFolderPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &name : leftovers)
        QDir(user.absoluteFilePath(name)).removeRecursively();
}

// --- icons ----------------------------------------------------------------

bool LinuxNotificationController::saveScaledImage(QImage image, const QString &path, int size)
{
    if (image.isNull()) {
        qCWarning(lcLinuxNotificationController) << "Could not load resource image:" << path;
        return false;
    }
    // Shrinks and never enlarges. With size 64, a picture of 128 by 32 becomes 64 by 16, and one
    // of 48 by 48 is saved as it is.
    if (image.width() > size || image.height() > size)
        image = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image.save(path);
}

bool LinuxNotificationController::copyThemeIcon(const QString &name, int size)
{
    if (!m_iconDirectory)
        return false;
    const QString fileName = pngName(name);
    const QString path = QStringLiteral("%1/%2").arg(m_iconDirectory->path(), fileName);
    // A file already there counts as success, so the first copy fixes the size: asking for the
    // same name with another size later changes nothing until the folder is made anew.
    if (QFileInfo::exists(path))
        return true;
    return saveScaledImage(QImage(QStringLiteral(":/theme/%1").arg(fileName)), path, size);
}

// Stops at the first icon that fails; those copied before it stay in the folder and are found
// there the next time.
bool LinuxNotificationController::copyThemeIcons(const QStringList &names, int size)
{
    for (const QString &name : names) {
        if (!copyThemeIcon(name, size))
            return false;
    }
    return true;
}

bool LinuxNotificationController::saveAvatar(const QByteArray &avatar, const QString &name)
{
    if (avatar.isEmpty() || !m_iconDirectory)
        return false;
    QString fileName = pngName(name);
    // A slash in the name would be read as a subfolder that doesn't exist, and saving would fail.
    // The name "a/b" is therefore stored as "a-b.png".
    fileName.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString path = QStringLiteral("%1/%2").arg(m_iconDirectory->path(), fileName);
    // The file is keyed by name, not by content, so a contact's new picture appears once the
    // folder has been recreated.
    if (QFileInfo::exists(path))
        return true;
    const QImage image = util::FileUtil::decodeImage(avatar);
    // Tested here as well, so an avatar that can't be decoded is a quiet false and doesn't log the
    // warning about resource images.
    if (image.isNull())
        return false;
    return saveScaledImage(image, path, 100);
}

// Asks for the loader only if it is registered, and copes with a main window that doesn't exist
// yet. Zero milliseconds makes the alert last until the window becomes active.
void LinuxNotificationController::alertMainWindow()
{
    if (!registry()->contains<UILoader>())
        return;
    if (QWindow *window = registry()->get<UILoader>()->mainFormWindow())
        window->alert(0);
}

// --- register -------------------------------------------------------------

void LinuxNotificationController::addNotification(const QString &tag,
                                                  const QSharedPointer<LinuxNotification> &notification)
{
    // Several notifications can share a tag, such as messages of one chat; operator[] starts the
    // list with the first. They are later closed together.
    m_notifications[tag].append(notification);
    // Queued: a notification asks from inside its own action handler.
    connect(
            notification.data(), &LinuxNotification::doHide, this, [this, tag] { closeByTag(tag); },
            Qt::QueuedConnection);
}

void LinuxNotificationController::showNotification(const QSharedPointer<LinuxNotification> &notification)
{
    if (!notification)
        return;
    const QString tag = notification->tag();
    // The tag is the handle for closing, so a notification without one could not be found again
    // and isn't shown.
    if (tag.isEmpty())
        return;
    // Entered before show(), so a request to hide that comes while it is being shown already finds
    // its entry.
    addNotification(tag, notification);
    qCDebug(lcLinuxNotificationController) << "Show Notification with Tag:" << tag;
    notification->show();
}

void LinuxNotificationController::closeByTag(const QString &tag)
{
    const auto it = m_notifications.constFind(tag);
    if (it == m_notifications.constEnd()) {
        // An ordinary case too: closeChatNotifications asks for two tags without knowing whether
        // either is in use.
        qCWarning(lcLinuxNotificationController) << "No notifications found with tag:" << tag;
        return;
    }
    // The list is copied and the entry removed before anything is closed. If close() leads back
    // here with the same tag, the call finds nothing, and the loop runs over a list nobody alters.
    // The copy also keeps the notifications alive until the loop ends.
    const QList<QSharedPointer<LinuxNotification>> list = *it;
    m_notifications.remove(tag);
    for (const auto &notification : list) {
        notification->close();
        qCDebug(lcLinuxNotificationController) << "Hiding notification with tag:" << notification->tag();
    }
}

void LinuxNotificationController::closeAllNotifications()
{
    // Works on a snapshot of the tags, because closeByTag removes entries from the map while this
    // loop runs.
    const QStringList tags = m_notifications.keys();
    for (const QString &tag : tags)
        closeByTag(tag);
    m_notifications.clear();
}

void LinuxNotificationController::closeCallNotifications()
{
    const QStringList tags = m_notifications.keys();
    for (const QString &tag : tags) {
        // Matches the word anywhere in the tag, so whatever follows it for a particular call
        // doesn't matter. A new kind of tag containing this word would be closed here too.
        if (tag.contains(QLatin1String("activeCall")))
            closeByTag(tag);
    }
}

void LinuxNotificationController::closeMissedCallNotifications()
{
    const QStringList tags = m_notifications.keys();
    for (const QString &tag : tags) {
        if (tag.contains(QLatin1String("missedCall")))
            closeByTag(tag);
    }
}

// The summary stands for several chats and can't be reduced by one, so reading any conversation
// closes it along with that conversation's own notifications.
void LinuxNotificationController::closeChatNotifications(const QString &participantName)
{
    closeByTag(QStringLiteral("newChatMessages"));
    closeByTag(QStringLiteral("singleChat~%1").arg(participantName));
}

// --- messages -------------------------------------------------------------

void LinuxNotificationController::onNewChatMessage(data::ChatMessagePtr msg, bool isActive)
{
    if (!rules().showsChatMessage(msg, isActive))
        return;
    // Tone and window alert come before the folder test, so they work even when no notification
    // can be built.
    if (m_notificationController->messagetoneEnabled())
        areas()->playNotificationSound();
    alertMainWindow();
    if (!m_iconDirectory)
        return;
    // Both icons are required, the placeholder because it stands in for a missing avatar. If one
    // can't be copied, the message has its tone and alert but no notification.
    if (!copyThemeIcons({QStringLiteral("material_send"), LinuxNotification::PlaceholderIcon}, 64)) {
        qCWarning(lcLinuxNotificationController) << "Could not prepare resources for chat notification";
        return;
    }
    // A sender without a picture shows the placeholder: the message is
    // notified all the same.
    const data::ContactPtr sender = msg->senderPtr();
    if (!sender || !saveAvatar(sender->avatar(), sender->name()))
        qCDebug(lcLinuxNotificationController) << "Could not move avatar to tmp dir for chat notification";

    auto notification = QSharedPointer<LinuxChatNotification>::create(m_iconDirectory->path(), account(), msg);
    showNotification(notification);
    // The signal is overloaded, and qOverload picks the form that carries the participant's name.
    // Single shot, so a second click on the same notification doesn't open the conversation again.
    connect(
            notification.data(), qOverload<const QString &>(&LinuxChatNotification::doRequestActive), this,
            [this](const QString &participantName) {
                emit m_mainFormController->showMainForm();
                m_mainFormController->openMainLayout(QString());
                areas()->openConversation(participantName);
            },
            Qt::SingleShotConnection);
}

void LinuxNotificationController::onNewChatMessages(int messages, int chats)
{
    if (!rules().isEnabled(NotificationRules::ChatSummary))
        return;
    if (m_notificationController->messagetoneEnabled())
        areas()->playNotificationSound();
    alertMainWindow();
    if (!m_iconDirectory)
        return;
    // With 7 messages in 3 chats the text reads "You have 7 messages in 3 different chats". The
    // chained arg() calls fill the lowest marker first, so their order matters.
    const QString body = tr("You have %1 messages in %2 different chats").arg(messages).arg(chats);
    // The fixed tag has no chat name in it, and closeChatNotifications looks for exactly this
    // text.
    auto notification =
            QSharedPointer<LinuxTextNotification>::create(m_iconDirectory->path(), QStringLiteral("newChatMessages"),
                                                          tr("New chat messages"), QString(), QStringList{body});
    connect(notification.data(), &LinuxTextNotification::doRequestActive, this,
            [this] { areas()->showUnreadMessages(); });
    showNotification(notification);
}

void LinuxNotificationController::onWhatsappMessage(data::WhatsappEntryPtr entry)
{
    const NotificationRules rules = this->rules();
    if (!rules.concernsUser(entry))
        return;
    // Held back like the windows: outside text must not appear on a shared
    // screen, and the tone would announce it.
    if (rules.isHeldBack(NotificationRules::MessengerMessage))
        return;
    // Follows the tone setting alone: a message that isn't held back sounds even when messenger
    // notifications are off or there is no folder. The window alert, in contrast, comes after that
    // test.
    if (m_notificationController->messagetoneEnabled())
        areas()->playNotificationSound();
    if (!rules.isEnabled(NotificationRules::MessengerMessage) || !m_iconDirectory)
        return;
    alertMainWindow();
    auto notification = QSharedPointer<LinuxWhatsappNotification>::create(m_iconDirectory->path(), account(), entry);
    showNotification(notification);
    connect(
            notification.data(), qOverload<const QString &>(&LinuxWhatsappNotification::doRequestActive), this,
            [this](const QString &name) {
                emit m_mainFormController->showMainForm();
                // The entry is selected before the details are asked for, so the view opens with
                // the right conversation chosen.
                areas()->selectMessengerEntry(name);
                emit m_mainFormController->openWhatsappDetails();
            },
            Qt::SingleShotConnection);
}

void LinuxNotificationController::onWhatsappMessages(QList<data::WhatsappEntryPtr> entries)
{
    // Each entry is judged and shown by itself: three entries that pass the rules give three
    // notifications and, with the tone on, three requests to play it.
    for (const data::WhatsappEntryPtr &entry : entries)
        onWhatsappMessage(entry);
}

void LinuxNotificationController::onNewPdfFaxJob(ui::PDFFaxJobPtr job)
{
    // Unlike the message slots, this one plays no tone and doesn't alert the window; without the
    // folder nothing happens at all.
    if (!job || !rules().showsFaxJob() || !m_iconDirectory)
        return;
    auto notification = QSharedPointer<LinuxPdfJobNotification>::create(m_iconDirectory->path(), job);
    showNotification(notification);
    connect(notification.data(), &LinuxPdfJobNotification::doOpenForm, m_mainFormController.data(),
            &MainFormController::showMainForm);
    // The lambda takes the raw pointer and also names it as context, so the connection ends with
    // the notification. Capturing the shared pointer would keep the notification alive as long as
    // the connection.
    LinuxNotification *raw = notification.data();
    connect(m_mainFormController.data(), &MainFormController::mainFormActiveChanged, raw, [this, raw] {
        // The signal reports both gaining and losing activity, and just the gain hides the
        // notification. doHide then goes through the queued connection of addNotification to
        // closeByTag.
        if (m_mainFormController->mainFormActive())
            emit raw->doHide();
    });
    connect(notification.data(), qOverload<>(&LinuxNotification::doRequestActive), this,
            [this] { m_mainFormController->openMainLayout(QString()); });
}

} // namespace ui
