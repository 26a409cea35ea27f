/*
 * Keeps three things together: the settings as QML properties, the list of open windows with their
 * grid, and the slots that turn client events into windows. An event slot asks the notification
 * rules, which read the settings back from this object, and then calls openNotification() with a
 * QML path and properties. The notificationId among those properties ties a window to its event,
 * and closeNotificationById() uses it to take the window away again. configure() comes first, then
 * initController(); until onStoreReady() has run, the settings hold the defaults written at the
 * members.
 */
#pragma once

#include <QList>
#include <QRect>
#include <QVariantMap>

#include "ui/notifications/desktopnotificationcontroller.h"
#include "util/serviceref.h"

class QQuickWindow;

namespace service {
class ContactService;
class SettingsStore;
class ToastService;
} // namespace service

namespace ui {

class MainFormController;

// The client's own notification windows: opens one frameless window per
// notification from a QML component, stacks them from the bottom-right
// corner of the primary screen, and holds the user's notification settings,
// which the native controller reads from here as well.
class NotificationController : public DesktopNotificationController
{
    Q_OBJECT
    Q_PROPERTY(bool messagesEnabled READ messagesEnabled WRITE setMessagesEnabled NOTIFY configurationChanged)
    Q_PROPERTY(int callNotificationIndex READ callNotificationIndex WRITE setCallNotificationIndex NOTIFY
                       configurationChanged)
    Q_PROPERTY(int missedCallNotificationIndex READ missedCallNotificationIndex WRITE setMissedCallNotificationIndex
                       NOTIFY configurationChanged)
    Q_PROPERTY(bool pickupNotificationEnabled READ pickupNotificationEnabled WRITE setPickupNotificationEnabled NOTIFY
                       configurationChanged)
    Q_PROPERTY(int messagesDuration READ messagesDuration WRITE setMessagesDuration NOTIFY configurationChanged)
    Q_PROPERTY(int messagesCloseTimeout READ messagesCloseTimeout NOTIFY configurationChanged)
    Q_PROPERTY(bool groupCallNotificationEnabled READ groupCallNotificationEnabled WRITE setGroupCallNotificationEnabled
                       NOTIFY configurationChanged)
    Q_PROPERTY(bool notificationsSuppressedGroup READ notificationsSuppressedGroup WRITE setNotificationsSuppressedGroup
                       NOTIFY notificationsSuppressedGroupChanged)
    Q_PROPERTY(bool notificationsSuppressedScreenshare READ notificationsSuppressedScreenshare WRITE
                       setNotificationsSuppressedScreenshare NOTIFY notificationsSuppressedScreenshareChanged)
    Q_PROPERTY(bool whatsappNotificationEnabled READ whatsappNotificationEnabled WRITE setWhatsappNotificationEnabled
                       NOTIFY whatsappNotificationEnabledChanged)
    Q_PROPERTY(bool messagetoneEnabled READ messagetoneEnabled WRITE setMessagetoneEnabled NOTIFY
                       messagetoneEnabledChanged)
    Q_PROPERTY(bool nativeEnabled READ nativeEnabled WRITE setNativeEnabled NOTIFY nativeEnabledChanged)
    // Read once by the views: a native controller exists from start-up on.
    Q_PROPERTY(bool nativeAvailable READ nativeAvailable CONSTANT)
    Q_PROPERTY(int notificationHeight READ notificationHeight CONSTANT)
    Q_PROPERTY(int notificationWidth READ notificationWidth CONSTANT)
    Q_PROPERTY(int idleWindowFlags READ idleWindowFlags CONSTANT)
    Q_PROPERTY(int activeWindowFlags READ activeWindowFlags CONSTANT)
public:
    // The numbers are what the settings store keeps and what QML sees as callNotificationIndex, so
    // existing values must not be renumbered.
    enum CallNotificationType {
        Always = 0,
        // Refuses a call that is already busy, closes the window when the call stops ringing, and
        // shows no conference window.
        DuringRingingOnly = 1,
        Off = 2
    };
    // Registers the names with the meta-object system, so QML can use them instead of bare
    // numbers.
    Q_ENUM(CallNotificationType)
    // Scoped: its Off would clash with the call type's.
    enum class MissedCallNotificationType {
        // Stored as an integer as well, under its own setting. The notification rules cast the
        // number back to this type, so it too must keep its values.
        AllCalls = 0,
        DirectCallsOnly = 1,
        TeamCallsOnly = 2,
        // Three here but two in CallNotificationType, so an index of one setting must not be
        // compared with the other's enum.
        Off = 3
    };
    Q_ENUM(MissedCallNotificationType)

    static constexpr int kNotificationWidth = 390;
    static constexpr int kNotificationHeight = 270;
    // A window's cell keeps five pixels to its neighbours.
    static constexpr int kCellWidth = 395;
    // 270 plus 5. Three cells stacked take 825 pixels, so the cell size, not the window size,
    // decides how many fit.
    static constexpr int kCellHeight = 275;
    static constexpr int kMaxWindows = 11;
    // The sum of Qt::Tool (0xB), Qt::FramelessWindowHint (0x800) and Qt::WindowStaysOnTopHint
    // (0x40000).
    static constexpr int kWindowFlags = 0x4080B; // Tool, frameless, stays on top

    // Sets just the object name. The services stay unset until initController(), so nothing that
    // needs the registry belongs here.
    NotificationController();
    ~NotificationController() override;

    // The getters return the cached members and do not touch the store, which makes them cheap
    // enough to ask for each event.
    bool messagesEnabled() const { return m_messagesEnabled; }
    int callNotificationIndex() const { return m_callNotificationIndex; }
    int missedCallNotificationIndex() const { return m_missedCallNotificationIndex; }
    bool pickupNotificationEnabled() const { return m_pickupNotificationEnabled; }
    int messagesDuration() const { return m_messagesDuration; }
    bool groupCallNotificationEnabled() const { return m_groupCallNotificationEnabled; }
    bool notificationsSuppressedGroup() const { return m_notificationsSuppressedGroup; }
    bool notificationsSuppressedScreenshare() const { return m_notificationsSuppressedScreenshare; }
    bool whatsappNotificationEnabled() const { return m_whatsappNotificationEnabled; }
    bool messagetoneEnabled() const { return m_messagetoneEnabled; }
    bool nativeEnabled() const { return m_nativeEnabled; }
    bool nativeAvailable() const { return m_nativeAvailable; }
    int notificationHeight() const { return kNotificationHeight; }
    int notificationWidth() const { return kNotificationWidth; }
    // Idle and active windows share one value, so a window keeps its flags when its state changes.
    int idleWindowFlags() const { return kWindowFlags; }
    int activeWindowFlags() const { return kWindowFlags; }

    // Setters do not check the range: an integer is kept and stored as given, and its meaning is
    // settled where it is read.
    void setMessagesEnabled(bool value);
    void setCallNotificationIndex(int value);
    void setMissedCallNotificationIndex(int value);
    void setPickupNotificationEnabled(bool value);
    void setMessagesDuration(int value);
    void setGroupCallNotificationEnabled(bool value);
    void setNotificationsSuppressedGroup(bool value);
    void setNotificationsSuppressedScreenshare(bool value);
    void setWhatsappNotificationEnabled(bool value);
    void setMessagetoneEnabled(bool value);
    // Has no effect while nativeAvailable() is false. Otherwise it also activates or deactivates
    // this controller at once.
    void setNativeEnabled(bool value);
    void setNativeAvailable(bool value);

    // Whether notifications are held back now: during a group call or while
    // the user shares the screen, as the settings ask.
    Q_INVOKABLE bool isSuppressed() const;

    // The close time of chat and messenger windows in milliseconds, capped
    // at the largest timer interval.
    int messagesCloseTimeout() const;

    // Opens a notification window, or returns null when refused (an open
    // window has the same notificationId, too many are open, or the
    // component gives no window).
    QObject *openNotification(const QString &componentPath, const QVariantMap &properties);
    void updateGeometry(QObject *window, int index);
    void setWindowProperties(QObject *window, const QVariantMap &properties);
    void relayoutWindows();
    void removeWindow(QObject *window);

    // For tests and the benchmark.
    QList<QObject *> windows() const { return m_windows; }
    // Ids of the calls whose windows gave way to the conference window; when the conference
    // closes, those still running get a window again.
    QList<qint64> conferenceCallIds() const { return m_conferenceCallIds; }
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

public slots:
    void configure() override;
    void initController() override;

    void closeAllNotifications() override;
    void onNewChatMessage(data::ChatMessagePtr msg, bool isActive) override;
    void onNewChatMessages(int messages, int chats) override;
    void onNewPhonecall(data::call::PhonecallPtr phonecall) override;
    void onJournalEntryAdded(data::JournalEntryPtr journalEntry, bool newEntry) override;
    void onNewPickupEntry(QSharedPointer<data::pickup::PickupEntry> newEntry) override;
    void onUserAdded(data::RosterUserPtr rosterUser) override;
    void onNewConferenceCall() override;
    void onGroupCallStarted(vx::proto::rtc::GroupCallStartedEvent msg) override;
    void onGroupCallEnded(vx::proto::rtc::GroupCallEndedEvent msg) override;
    void onWhatsappMessage(data::WhatsappEntryPtr entry) override;
    void onWhatsappMessages(QList<data::WhatsappEntryPtr> entries) override;
    void onNewPdfFaxJob(ui::PDFFaxJobPtr job) override;

    void onShowUnreadMessages();
    void onOpenConversation(const QString &target);

    // The id is whatever the opening slot passed as notificationId: a message's event id, a
    // journal entry's name, a generated UUID for a call, or a group's name followed by "/call".
    void closeNotificationById(const QString &id);
    void onCloseNotification(const QVariant &window);
    int resetVisibleNotificationSize();
    void onPrimaryScreenGeometryChanged(const QRect &geometry);
    // Overwrites the cached settings from the store, so it needs m_settings to be set.
    void onStoreReady();
    void applyNativeEnabled();

public:
    // The callback steps live in NotificationCallbacks, which picks the active controller; these
    // two functions just present the result.
    void showCallbackScheduled(const data::RosterUserPtr &user, bool firstRequest) override;
    void showCallback(const data::RosterUserPtr &user) override;

signals:
    // Shared by several settings. messagesCloseTimeout uses it too, since it is derived from
    // messagesDuration and has to be read again when that changes.
    void configurationChanged();
    void notificationsSuppressedGroupChanged();
    void notificationsSuppressedScreenshareChanged();
    void whatsappNotificationEnabledChanged();
    void messagetoneEnabledChanged();
    void nativeEnabledChanged();
    void nativeAvailableChanged();

private:
    // Both log a failed write and do not report it to the caller.
    void writeBool(const QString &key, bool value);
    void writeInteger(const QString &key, qint64 value);
    void alertMainWindow();
    void playTone();
    void onConferenceClosed();

    // Bare pointers to the open windows. Event slots search this list by property to find a window
    // to update or close.
    QList<QObject *> m_windows;
    QList<qint64> m_conferenceCallIds;

    // The services are filled in by initController(). The setters can run earlier, as the write
    // helpers test m_settings first.
    util::ServiceRef<service::SettingsStore> m_settings;
    util::ServiceRef<service::ContactService> m_contactService;
    util::ServiceRef<MainFormController> m_mainFormController;
    util::ServiceRef<service::ToastService> m_toastService;

    // Rows and columns start at one, so the grid has a cell before any screen geometry is known.
    int m_rows = 1;
    int m_columns = 1;

    // Defaults until the store is ready. Chat, pickup and group call windows start off, while both
    // call indexes start at zero, which lets calls and missed calls through.
    bool m_messagesEnabled = false;
    int m_callNotificationIndex = Always;
    int m_missedCallNotificationIndex = 0;
    bool m_pickupNotificationEnabled = false;
    // Gives a close timeout of zero until onStoreReady() loads the saved seconds, or 10 if none
    // were saved.
    int m_messagesDuration = 0;
    bool m_groupCallNotificationEnabled = false;
    bool m_notificationsSuppressedGroup = true;
    bool m_notificationsSuppressedScreenshare = true;
    bool m_whatsappNotificationEnabled = true;
    bool m_messagetoneEnabled = false;
    bool m_nativeEnabled = false;
    // Has to be true before the store is ready, otherwise m_nativeEnabled is loaded as false.
    bool m_nativeAvailable = false;
};

} // namespace ui
