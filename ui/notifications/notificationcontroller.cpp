/*
 * Loads the user's notification settings, keeps them in memory, writes changes back, and switches
 * this controller on or off against native notifications. configure() adds a command line option,
 * initController() fetches the services and connects the signals, and onStoreReady() replaces the
 * built-in defaults with the stored values. From then on a setter changes the member, hands the
 * value to the settings store and emits a signal. isSuppressed() and messagesCloseTimeout() are
 * worked out from these members when called, so a changed setting counts from the next question
 * on.
 */
#include "ui/notifications/notificationcontroller.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>

#include <limits>

#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "service/calls/phonecallservice.h"
#include "service/contacts/contactservice.h"
#include "service/journal/journalservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/toastservice.h"
#include "ui/mainformcontroller.h"
#include "ui/notificationareas.h"

// Defined once here; the window event code declares the same category and logs through it.
Q_LOGGING_CATEGORY(lcNotificationController, "ui.NotificationController")

namespace ui {

namespace {
// These strings name the stored values. Renaming one makes onStoreReady() miss what a user saved
// earlier and fall back to the default.
const QString kMessagesEnabledKey = QStringLiteral("notifications~messagesEnabled");
const QString kCallNotificationKey = QStringLiteral("notifications~callNotificationType");
const QString kMissedCallNotificationKey = QStringLiteral("notifications~missedCallNotificationType");
const QString kPickupKey = QStringLiteral("notifications~pickupNotificationEnabled");
const QString kMessagesDurationKey = QStringLiteral("notifications~messagesDuration");
const QString kGroupCallKey = QStringLiteral("notifications~groupCallNotificationEnabled");
const QString kSuppressedGroupKey = QStringLiteral("notifications~notificationsSuppressedGroup");
const QString kSuppressedScreenshareKey = QStringLiteral("notifications~notificationsSuppressedScreenshare");
const QString kWhatsappKey = QStringLiteral("notifications~whatsappNotificationEnabled");
const QString kMessagetoneKey = QStringLiteral("notifications~messagetonesEnabled");
const QString kNativeEnabledKey = QStringLiteral("notifications~nativeEnabled");
const QString kCustomDefaultOption = QStringLiteral("useCustomNotificationsAsDefault");
const QString kCustomDefaultEnv = QStringLiteral("USE_CUSTOM_NOTIFICATIONS_AS_DEFAULT");
} // namespace

NotificationController::NotificationController()
{
    setObjectName(QStringLiteral("NotificationController"));
}

NotificationController::~NotificationController() = default;

void NotificationController::configure()
{
    DesktopNotificationController::configure();
    QCommandLineParser &parser = service::SettingsStore::commandLineParser();
    // The parser has to know the option before it processes the arguments, otherwise it would
    // report it as unknown.
    parser.addOption(QCommandLineOption(
            kCustomDefaultOption, QStringLiteral("Do not use native notifications by default. Via Environment: Set "
                                                 "VX_USE_CUSTOM_NOTIFICATIONS_AS_DEFAULT to any value.")));
}

// The order counts: the services are fetched before the signals are connected, and the stored
// settings are read last because onStoreReady() uses m_settings without a null check.
void NotificationController::initController()
{
    DesktopNotificationController::initController();

    QScreen *screen = QGuiApplication::primaryScreen();
    // Qt returns null when no screen is connected. Without any screen the geometry is not set
    // here, and the handler below supplies it once a primary screen appears.
    if (!screen) {
        qCDebug(lcNotificationController) << "Primary screen is NULL, falling back to first available screen";
        const auto screens = QGuiApplication::screens();
        if (!screens.isEmpty())
            screen = screens.first();
        else
            qCWarning(lcNotificationController) << "Applications doesn't have access to any screens";
    }
    if (screen)
        onPrimaryScreenGeometryChanged(screen->availableGeometry());
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen *primary) {
        if (primary)
            onPrimaryScreenGeometryChanged(primary->availableGeometry());
    });

    m_settings = registry()->get<service::SettingsStore>();
    m_contactService = registry()->get<service::ContactService>();
    m_mainFormController = registry()->get<MainFormController>();
    m_toastService = registry()->get<service::ToastService>();

    data::Account *account = this->account();
    connect(account, &data::Account::storeStateChanged, this, [this, account] {
        if (account->storeState() == data::Account::StoreReady)
            onStoreReady();
    });
    connect(registry()->get<service::PhonecallService>().data(), &service::PhonecallService::conferenceClosed, this,
            &NotificationController::onConferenceClosed);
    // Missed-call windows carry the journal entry's name as their notificationId, so handling an
    // entry elsewhere also closes its window.
    connect(registry()->get<service::JournalService>().data(), &service::JournalService::markHandled, this,
            &NotificationController::closeNotificationById);

    // Until the client database is ready notifications come as windows.
    activate();
    // The store may have become ready before the connection above was made; that change is not
    // signalled again, so the state is checked once by hand.
    if (account->storeState() == data::Account::StoreReady)
        onStoreReady();
}

// --- settings

void NotificationController::writeBool(const QString &key, bool value)
{
    // m_settings is unset until initController() has run; a change before that stays in memory. A
    // failed write is logged, and the caller keeps the new value and still emits its signal.
    if (m_settings && !m_settings->setBool(key, value))
        qCWarning(lcNotificationController) << "Could not store" << key;
}

void NotificationController::writeInteger(const QString &key, qint64 value)
{
    if (m_settings && !m_settings->setInteger(key, value))
        qCWarning(lcNotificationController) << "Could not store" << key;
}

void NotificationController::setMessagesEnabled(bool value)
{
    // The setters share this shape. An equal value returns early, which avoids a needless write
    // and stops a view bound to the property from causing a loop of change signals. The member is
    // set before the signal, so a listener that reads the property back sees the new value.
    if (value == m_messagesEnabled)
        return;
    m_messagesEnabled = value;
    writeBool(kMessagesEnabledKey, value);
    emit configurationChanged();
}

void NotificationController::setCallNotificationIndex(int value)
{
    if (value == m_callNotificationIndex)
        return;
    m_callNotificationIndex = value;
    writeInteger(kCallNotificationKey, value);
    emit configurationChanged();
}

void NotificationController::setMissedCallNotificationIndex(int value)
{
    if (value == m_missedCallNotificationIndex)
        return;
    m_missedCallNotificationIndex = value;
    writeInteger(kMissedCallNotificationKey, value);
    emit configurationChanged();
}

void NotificationController::setPickupNotificationEnabled(bool value)
{
    if (value == m_pickupNotificationEnabled)
        return;
    m_pickupNotificationEnabled = value;
    writeBool(kPickupKey, value);
    emit configurationChanged();
}

void NotificationController::setMessagesDuration(int value)
{
    if (value == m_messagesDuration)
        return;
    m_messagesDuration = value;
    writeInteger(kMessagesDurationKey, value);
    emit configurationChanged();
}

void NotificationController::setGroupCallNotificationEnabled(bool value)
{
    if (value == m_groupCallNotificationEnabled)
        return;
    m_groupCallNotificationEnabled = value;
    writeBool(kGroupCallKey, value);
    emit configurationChanged();
}

void NotificationController::setNotificationsSuppressedGroup(bool value)
{
    if (value == m_notificationsSuppressedGroup)
        return;
    m_notificationsSuppressedGroup = value;
    writeBool(kSuppressedGroupKey, value);
    emit notificationsSuppressedGroupChanged();
}

void NotificationController::setNotificationsSuppressedScreenshare(bool value)
{
    if (value == m_notificationsSuppressedScreenshare)
        return;
    m_notificationsSuppressedScreenshare = value;
    writeBool(kSuppressedScreenshareKey, value);
    emit notificationsSuppressedScreenshareChanged();
}

void NotificationController::setWhatsappNotificationEnabled(bool value)
{
    if (value == m_whatsappNotificationEnabled)
        return;
    m_whatsappNotificationEnabled = value;
    writeBool(kWhatsappKey, value);
    emit whatsappNotificationEnabledChanged();
}

void NotificationController::setMessagetoneEnabled(bool value)
{
    if (value == m_messagetoneEnabled)
        return;
    m_messagetoneEnabled = value;
    writeBool(kMessagetoneKey, value);
    emit messagetoneEnabledChanged();
}

void NotificationController::setNativeEnabled(bool value)
{
    // Without a native controller the request is dropped, and neither the stored choice nor the
    // views change.
    if (value == m_nativeEnabled || !m_nativeAvailable)
        return;
    m_nativeEnabled = value;
    applyNativeEnabled();
    writeBool(kNativeEnabledKey, value);
    emit nativeEnabledChanged();
}

// Has to run before the store becomes ready: onStoreReady() reads the flag to decide whether the
// stored native choice counts, and this setter does not load that choice itself.
void NotificationController::setNativeAvailable(bool value)
{
    if (value == m_nativeAvailable)
        return;
    m_nativeAvailable = value;
    emit nativeAvailableChanged();
}

// Native notifications and these windows exclude each other, so turning native on deactivates this
// controller.
void NotificationController::applyNativeEnabled()
{
    if (m_nativeEnabled)
        deactivate();
    else
        activate();
}

// Two independent reasons, each needing its setting and its situation. A group call with
// m_notificationsSuppressedGroup off does not suppress by itself, but a shared screen still can.
// Without areas() the screen counts as not shared.
bool NotificationController::isSuppressed() const
{
    if (m_notificationsSuppressedGroup && account()->calls()->hasGroupCall())
        return true;
    return m_notificationsSuppressedScreenshare && areas() && areas()->isSharingScreen();
}

// Multiplies in 64 bits because seconds times 1000 can exceed an int. 10 gives 10000, -5 gives 0,
// and 3000000 would be 3000000000 and is cut to 2147483647.
int NotificationController::messagesCloseTimeout() const
{
    const qint64 ms = qint64(m_messagesDuration) * 1000;
    return int(qBound(qint64(0), ms, qint64(std::numeric_limits<int>::max())));
}

// Runs whenever the account reports the store as ready, so values from the store replace what the
// members held before. The second argument of value() is the default for a setting that was not
// saved.
void NotificationController::onStoreReady()
{
    m_messagesDuration = m_settings->value(kMessagesDurationKey, 10).toInt();
    m_messagesEnabled = m_settings->value(kMessagesEnabledKey, true).toBool();
    m_callNotificationIndex = m_settings->value(kCallNotificationKey, 0).toInt();
    m_missedCallNotificationIndex = m_settings->value(kMissedCallNotificationKey, 0).toInt();
    m_pickupNotificationEnabled = m_settings->value(kPickupKey, true).toBool();
    m_groupCallNotificationEnabled = m_settings->value(kGroupCallKey, true).toBool();
    m_notificationsSuppressedGroup = m_settings->value(kSuppressedGroupKey, true).toBool();
    m_notificationsSuppressedScreenshare = m_settings->value(kSuppressedScreenshareKey, true).toBool();
    m_whatsappNotificationEnabled = m_settings->value(kWhatsappKey, true).toBool();
    // Sent once after the whole group is loaded, so listeners do not see a mix of old and new
    // values.
    emit configurationChanged();

    // The option or its environment variable changes just the default: with it set, nativeDefault
    // is false, but a saved choice under kNativeEnabledKey still wins.
    const bool nativeDefault = !m_settings->isSet(kCustomDefaultOption, QString(), kCustomDefaultEnv);
    // Without a native controller the member is forced to false and nothing is written, so a saved
    // choice survives for a start where one is available.
    if (m_nativeAvailable)
        m_nativeEnabled = m_settings->value(kNativeEnabledKey, nativeDefault).toBool();
    else
        m_nativeEnabled = false;
    emit nativeEnabledChanged();

    m_messagetoneEnabled = m_settings->value(kMessagetoneKey, true).toBool();
    emit messagetoneEnabledChanged();

    // Replaces the provisional activate() from initController() with the state the settings ask
    // for.
    applyNativeEnabled();
}

} // namespace ui
