#pragma once

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "ui/notifications/desktopnotificationcontroller.h"

namespace service {
class JournalService;
}

namespace ui {

class LinuxNotification;
class MainFormController;
class NotificationController;

// Turns the client's events into notifications of the desktop's notification
// service while "notifications~nativeEnabled" is on. Files every open
// notification under its tag and closes by tag; keeps a temporary folder in
// the user directory with the pictures the service reads ("linuxnotif-tmp*").
// Every setting is read from the window controller at the moment of the
// event. GUI thread only.
class LinuxNotificationController : public DesktopNotificationController
{
    Q_OBJECT
    Q_PROPERTY(int callsCount READ callsCount NOTIFY callsCountChanged)
public:
    LinuxNotificationController();
    ~LinuxNotificationController() override;

    int callsCount() const;

    // The icon folder's path; empty while there is none (native
    // notifications off).
    QString iconDirectoryPath() const;
    // The open notifications under a tag, in filing order.
    QList<QSharedPointer<LinuxNotification>> notifications(const QString &tag) const;
    QStringList tags() const { return m_notifications.keys(); }

    // Files the notification under its tag and shows it; one without a tag
    // is neither filed nor shown.
    void showNotification(const QSharedPointer<LinuxNotification> &notification);
    void closeByTag(const QString &tag);
    void closeCallNotifications();
    void closeMissedCallNotifications();
    void closeChatNotifications(const QString &participantName);

    bool copyThemeIcon(const QString &name, int size);
    bool copyThemeIcons(const QStringList &names, int size);
    bool saveAvatar(const QByteArray &avatar, const QString &name);
    void alertMainWindow();

    void stop() override;

    void showCallbackScheduled(const data::RosterUserPtr &user, bool firstRequest) override;
    void showCallback(const data::RosterUserPtr &user) override;

public slots:
    void initController() override;
    void closeAllNotifications() override;
    void onNewChatMessage(data::ChatMessagePtr msg, bool isActive) override;
    void onNewChatMessages(int messages, int chats) override;
    void onNewPhonecall(data::call::PhonecallPtr phonecall) override;
    void onActiveCallChanged() override;
    void onJournalEntryAdded(data::JournalEntryPtr journalEntry, bool newEntry) override;
    void onNewPickupEntry(QSharedPointer<data::pickup::PickupEntry> newEntry) override;
    void onUserAdded(data::RosterUserPtr rosterUser) override;
    void onNewConferenceCall() override;
    void onGroupCallStarted(vx::proto::rtc::GroupCallStartedEvent msg) override;
    void onGroupCallEnded(vx::proto::rtc::GroupCallEndedEvent msg) override;
    void onWhatsappMessage(data::WhatsappEntryPtr entry) override;
    void onWhatsappMessages(QList<data::WhatsappEntryPtr> entries) override;
    void onNewPdfFaxJob(ui::PDFFaxJobPtr job) override;

signals:
    // Declared for the property; the count is read when needed.
    void callsCountChanged();

private:
    void onNativeEnabledChanged();
    void createIconDirectory();
    void removeIconDirectories();
    bool saveScaledImage(QImage image, const QString &path, int size);
    void addNotification(const QString &tag, const QSharedPointer<LinuxNotification> &notification);

    // Calls (one notification per call, rebuilt after each state change).
    void onPhonecallInitialized(const data::call::PhonecallPtr &call);
    void watchCall(const data::call::PhonecallPtr &call);
    void refreshCallNotifications();
    void showAllCallNotifications();
    void showCallNotification(const data::call::PhonecallPtr &call);

    QHash<QString, QList<QSharedPointer<LinuxNotification>>> m_notifications;
    QSharedPointer<NotificationController> m_notificationController;
    QSharedPointer<MainFormController> m_mainFormController;
    QSharedPointer<service::JournalService> m_journalService;
    std::unique_ptr<QTemporaryDir> m_iconDirectory;
    bool m_waitingCallWatched = false;
};

} // namespace ui
