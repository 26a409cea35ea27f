/*
 * Shows the account's calls on a busylight as colours and a ringtone. Once support is enabled,
 * changes in the call list lead to updatePhonecallState(), which picks a command whenever the
 * state differs from the last one shown. Commands chosen this way pass through executeCommand(),
 * which holds them back while a USB refresh runs. Beside this, a repeating timer sends keepalives
 * for as long as the native object knows a device.
 */
#include "headset/kuandobusylight.h"

#include <QLoggingCategory>

#include "data/account.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "headset/kuandolinuxnative.h"
#include "platform/usbmonitor.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/toastservice.h"

namespace ui::headset {

namespace {
Q_LOGGING_CATEGORY(lcKuando, "headset.KuandoBusyLight")
const QString kName = QStringLiteral("Kuando Busylight");
const QString kRingtoneKey = QStringLiteral("kuando~ringtoneIndex");
const QString kVolumeKey = QStringLiteral("kuando~ringtoneVolumeIndex");
constexpr int kKeepaliveMs = 5000;
// No state shown yet: the next call-state update sends whatever applies.
constexpr int kNoState = -1;

// The default applies when the key is absent. A stored value that is not a number gives 0 instead:
// " 7 " reads as 7, but "abc" as 0 even where the default is 1.
int storedInteger(service::SettingsStore *settings, const QString &key, int defaultValue)
{
    const QVariant value = settings->value(key, defaultValue);
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : 0;
}
} // namespace

using data::call::Phonecall;

KuandoBusylight::KuandoBusylight(HeadsetControl *controller)
    : KuandoBusylight(controller, std::make_unique<kuando::KuandoLinuxNative>())
{}

KuandoBusylight::KuandoBusylight(HeadsetControl *controller, std::unique_ptr<kuando::AbstractKuandoNative> native)
    : AbstractHeadset(controller), m_native(std::move(native))
{
    m_keepaliveTimer.setInterval(kKeepaliveMs);
    m_keepaliveTimer.setSingleShot(false);
    // Unlike the base class, this constructor needs a controller that is not null, because its
    // registry supplies the services used from here on.
    service::Registry *registry = controller->headsetRegistry();
    m_usbMonitor = registry->get<service::UsbMonitor>();
    m_settingsStore = registry->get<service::SettingsStore>();
    m_account = registry->account();
    connect(m_native.get(), &kuando::AbstractKuandoNative::deviceAttached, this, &AbstractHeadset::headsetAttached);
    connect(m_native.get(), &kuando::AbstractKuandoNative::deviceDetached, this, &AbstractHeadset::headsetDetached);
    connect(&m_keepaliveTimer, &QTimer::timeout, this, &KuandoBusylight::onKeepalive);
    connect(m_usbMonitor.data(), &service::UsbMonitor::devicesChanged, this, &KuandoBusylight::onUsbDevicesChanged);
}

KuandoBusylight::~KuandoBusylight() = default;

QString KuandoBusylight::vendorName() const
{
    return kName;
}

QStringList KuandoBusylight::alternativeVendorNames() const
{
    return {kName};
}

bool KuandoBusylight::isDeviceAttached() const
{
    return m_native->hasDevices();
}

QString KuandoBusylight::popupQml() const
{
    return QStringLiteral("mainContent/headset/KuandoPopup.qml");
}

int KuandoBusylight::volumeCode(int volumeIndex)
{
    switch (volumeIndex) {
    case 1:
        return 0; // Mute
    case 2:
        return 1; // Low
    case 3:
        return 3; // Middle
    case 4:
        return 5; // High
    case 5:
        return 6; // Max
    // Index 0, which enableSupport() takes when nothing is stored, lands here, as does a number
    // from the settings that is out of range. Code 2 lies between Low and Middle.
    default:
        return 2; // Default
    }
}

int KuandoBusylight::toneNumber(int ringtoneIndex)
{
    // 1 to 10 pass unchanged; 0 and 11 both become -1.
    return ringtoneIndex >= 1 && ringtoneIndex <= 10 ? ringtoneIndex : -1;
}

void KuandoBusylight::onUsbDevicesChanged()
{
    // As long as a device with this vendor id is attached, the toasts stay.
    if (m_usbMonitor->attachedVendors().contains(VendorId))
        return;
    if (controller())
        controller()->removeHeadsetToasts(this);
    service::Registry *registry = controller() ? controller()->headsetRegistry() : nullptr;
    if (registry && registry->contains<service::ToastService>())
        emit registry->get<service::ToastService>()->removeByTag(QStringLiteral("HeadsetEnablingFailed"));
}

void KuandoBusylight::enableSupport()
{
    emit enablingInProgress();
    m_native->refresh();
    // Made before any command is deferred, so a USB change rescans first.
    disconnect(m_scanConnection);
    m_scanConnection = connect(m_usbMonitor.data(), &service::UsbMonitor::devicesChanged, m_native.get(),
                               &kuando::AbstractKuandoNative::scanDevices);
    m_ringtoneIndex = storedInteger(m_settingsStore.data(), kRingtoneKey, 1);
    m_ringtoneVolumeIndex = storedInteger(m_settingsStore.data(), kVolumeKey, 0);
    if (m_native->hasDevices()) {
        // Sent directly because checkIdle() would do nothing yet: enabled() turns true with the
        // supportEnabled signal further down.
        executeCommand(kuando::greenCommand());
        m_ringtonePlaying = false;
        checkKeepalive();
    }
    data::call::PhonecallList *calls = m_account->calls();
    m_callConnections << connect(calls, &data::call::PhonecallList::callsCountChanged, this,
                                 &KuandoBusylight::updatePhonecallState);
    m_callConnections << connect(calls, &data::call::PhonecallList::callStatesChanged, this,
                                 &KuandoBusylight::updatePhonecallState);
    emit ringtoneIndexChanged();
    emit ringtoneVolumeIndexChanged();
    // The base class sets `enabled` while this signal is being emitted. It has to come before
    // updatePhonecallState(), whose Hangup case relies on checkIdle() and so on enabled().
    emit supportEnabled();
    // Switched on during a call: show that call rather than the green
    // above. Without a call the green already says it all.
    if (calls->activeCall()) {
        m_lastCallState = kNoState;
        updatePhonecallState();
    } else {
        m_lastCallState = Phonecall::Hangup;
    }
}

void KuandoBusylight::disableSupport()
{
    if (m_native->hasDevices()) {
        // At once, also during a USB refresh: the devices are forgotten
        // below, so a command held back for the refresh would reach none.
        m_native->sendCommand(kuando::offCommand());
        m_ringtonePlaying = false;
        emit ringtonePlayingChanged();
    }
    m_native->clearDevices();
    disconnect(m_scanConnection);
    for (const QMetaObject::Connection &connection : std::as_const(m_callConnections))
        disconnect(connection);
    m_callConnections.clear();
    // Must follow clearDevices(): the timer stops because no device is known any more.
    checkKeepalive();
    emit supportDisabled();
}

void KuandoBusylight::executeCommand(const kuando::KuandoCommand &command)
{
    if (!m_usbMonitor->isRefreshInProgress()) {
        m_native->sendCommand(command);
        return;
    }
    qCDebug(lcKuando) << "UsbMonitor device refresh in progress, will schedule Kuando cmd";
    // Owns the one-time connection, which ends when this object is deleted, at the latest together
    // with the busylight object. deleteLater() waits for the event loop, so a second
    // devicesChanged could arrive before that; `fired` keeps the command from being sent twice.
    auto *context = new QObject(this);
    auto fired = std::make_shared<bool>(false);
    connect(m_usbMonitor.data(), &service::UsbMonitor::devicesChanged, context, [this, command, context, fired] {
        if (*fired)
            return;
        *fired = true;
        qCDebug(lcKuando) << "UsbMonitor device refresh finshed, will execute Kuando cmd";
        context->deleteLater();
        // Goes through the check again, so a refresh that is still running or has started anew
        // defers the command once more. Qt calls slots in the order they were connected, so of a
        // yellow and then a red held back together, red is sent last and stays.
        executeCommand(command);
    });
}

void KuandoBusylight::updatePhonecallState()
{
    data::call::PhonecallList *calls = m_account->calls();
    const data::call::PhonecallPtr call = calls->activeCallOnDevice(QString());
    const int state = call ? int(call->state()) : int(Phonecall::Hangup);
    const bool outbound = call ? call->outbound() : false;
    // Both call list signals lead here, often with nothing new to show. Without this check a
    // repeated signal during ringing would stop the ringtone and start it over.
    if (state == m_lastCallState)
        return;
    m_lastCallState = state;

    switch (state) {
    case Phonecall::Ringing: {
        bool anotherConnected = false;
        const QList<data::call::PhonecallPtr> all = calls->phonecalls();
        for (const data::call::PhonecallPtr &listed : all)
            anotherConnected = anotherConnected || listed->state() == Phonecall::Busy;
        // The ringtone is kept for an incoming call with no other call connected. If one call is
        // Busy while a second rings, the light turns yellow and stays silent.
        if (outbound || anotherConnected) {
            m_ringtonePlaying = false;
            executeCommand(kuando::yellowCommand());
            checkKeepalive();
        } else {
            playRingtone();
        }
        break;
    }
    case Phonecall::Hangup:
        checkIdle();
        checkKeepalive();
        break;
    case Phonecall::Busy:
        m_ringtonePlaying = false;
        executeCommand(kuando::redCommand());
        checkKeepalive();
        break;
    default:
        // Hold, before ringing, after the call: the light keeps its command.
        break;
    }
    emit ringtonePlayingChanged();
}

void KuandoBusylight::checkIdle()
{
    if (!enabled())
        return;
    // Green needs an empty call list. When one call ends and others remain, the light keeps its
    // last command.
    if (m_account->calls()->callsCount() == 0) {
        m_ringtonePlaying = false;
        executeCommand(kuando::greenCommand());
    }
    checkKeepalive();
}

void KuandoBusylight::playRingtone()
{
    // stopRingtone() also goes through checkIdle(), so with support enabled and no calls listed
    // the light gets off, green and then the new ring command.
    if (m_ringtonePlaying)
        stopRingtone();
    m_ringtonePlaying = true;
    executeCommand(kuando::ringCommand(toneNumber(m_ringtoneIndex), volumeCode(m_ringtoneVolumeIndex)));
    checkKeepalive();
    emit ringtonePlayingChanged();
}

void KuandoBusylight::stopRingtone()
{
    executeCommand(kuando::offCommand());
    m_ringtonePlaying = false;
    // Follows the off command with green if support is enabled and no call is left; otherwise the
    // light stays off until the next command.
    checkIdle();
    emit ringtonePlayingChanged();
}

void KuandoBusylight::checkKeepalive()
{
    // A running timer is left alone, since starting it again would begin its 5 seconds anew:
    // commands arriving every 3 seconds would then put the keepalive off for as long as they went
    // on.
    if (!m_native->hasDevices())
        m_keepaliveTimer.stop();
    else if (!m_keepaliveTimer.isActive())
        m_keepaliveTimer.start();
}

void KuandoBusylight::onKeepalive()
{
    executeCommand(kuando::keepaliveCommand());
}

void KuandoBusylight::setRingtoneIndex(int index)
{
    if (m_ringtoneIndex == index)
        return;
    // Stored as given, without a range check; toneNumber() sorts out unusable values when the
    // command is built. A ringtone that is already playing goes on unchanged, and the new index
    // counts from the next playRingtone().
    m_ringtoneIndex = index;
    m_settingsStore->setInteger(kRingtoneKey, index);
    emit ringtoneIndexChanged();
}

void KuandoBusylight::setRingtoneVolumeIndex(int index)
{
    if (m_ringtoneVolumeIndex == index)
        return;
    m_ringtoneVolumeIndex = index;
    m_settingsStore->setInteger(kVolumeKey, index);
    emit ringtoneVolumeIndexChanged();
}

} // namespace ui::headset
