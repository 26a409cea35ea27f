#include "ui/headsets/headsetcontroller.h"

#include <QCommandLineOption>
#include <QLoggingCategory>

#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "data/telephony/device.h"
#include "data/telephony/devicelist.h"
#include "headset/abstractheadset.h"
#include "headset/jabraheadset.h"
#include "headset/kuandobusylight.h"
#include "headset/supportedheadsets.h"
#include "platform/usbmonitor.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "ui/mainformcontroller.h"
#include "ui/toastcontroller.h"

Q_LOGGING_CATEGORY(lcHeadsetController, "ui.HeadsetController")

namespace ui {

using data::call::Phonecall;
using data::call::PhonecallPtr;
using headset::AbstractHeadset;

namespace {

const QString kKuandoName = QStringLiteral("Kuando Busylight");
const QString kEnablingFailedTag = QStringLiteral("HeadsetEnablingFailed");
const QString kDisableOption = QStringLiteral("disableHeadsetSupport");
int s_presenceCheckDelayMs = HeadsetController::PresenceCheckDelayMs;

// A call is taken in once its preferred device is this client's softphone
// and it rings there.
bool ringsOnSoftphone(const PhonecallPtr &call)
{
    const data::DevicePtr device = call->preferredDevice();
    return device && device->isSoftphone() && !device->isRingingDisabled();
}

} // namespace

HeadsetController::HeadsetController() : m_supportedHeadsets(new headset::SupportedHeadsets(this))
{
    m_deviceConfigurationTimer.setSingleShot(true);
}

void HeadsetController::setPresenceCheckDelay(int ms)
{
    s_presenceCheckDelayMs = ms;
}

HeadsetController::~HeadsetController()
{
    // The vendor objects are the controller's children, but the model's
    // shared pointers delete them; they go before the QObject children do.
    delete m_supportedHeadsets;
    m_supportedHeadsets = nullptr;
}

headset::SupportedHeadsets *HeadsetController::supportedHeadsets() const
{
    return m_supportedHeadsets;
}

headset::KuandoBusylight *HeadsetController::kuando() const
{
    return qobject_cast<headset::KuandoBusylight *>(m_supportedHeadsets->headsetByName(kKuandoName).data());
}

headset::JabraHeadset *HeadsetController::jabra() const
{
    return qobject_cast<headset::JabraHeadset *>(m_supportedHeadsets->headsetByName(QStringLiteral("Jabra")).data());
}

QVariant HeadsetController::headsetByNameVariant(const QString &name) const
{
    const auto headset = m_supportedHeadsets->headsetByName(name);
    return headset ? QVariant::fromValue(headset.data()) : QVariant();
}

QVariant HeadsetController::epos() const
{
    return headsetByNameVariant(QStringLiteral("EPOS / Sennheiser"));
}

QVariant HeadsetController::poly() const
{
    return headsetByNameVariant(QStringLiteral("Poly / Plantronics"));
}

QVariant HeadsetController::yealink() const
{
    return headsetByNameVariant(QStringLiteral("Yealink"));
}

QString HeadsetController::settingsKey(uint16_t vendorId)
{
    return QStringLiteral("headset~%1").arg(vendorId);
}

data::call::PhonecallList *HeadsetController::calls() const
{
    return account() ? account()->calls() : nullptr;
}

void HeadsetController::configure()
{
    QCommandLineParser &parser = service::SettingsStore::commandLineParser();
    parser.addOption(QCommandLineOption(
            kDisableOption,
            QStringLiteral(
                    "Set to true to disable automatic headset detection and controls. Via Environment: Set VX_HEADSET_SUPPORT_DISABLED to any value.")));
    parser.addOption(QCommandLineOption(
            QStringLiteral("logSennheiserMessages"),
            QStringLiteral("Log all communication from and to Sennheiser HeadSetupApplication. Via Environment: Set "
                           "VX_LOG_SENNHEISER_MESSAGES to any value.")));
    parser.addOption(QCommandLineOption(
            QStringLiteral("logPolyMessages"),
            QStringLiteral("Log all communication from and to Poly / Plantronics Hub Application. Via Environment: Set "
                           "VX_LOG_POLY_MESSAGES to any value.")));
}

void HeadsetController::initController()
{
    m_usbMonitor = registry()->get<service::UsbMonitor>();
    m_settings = registry()->get<service::SettingsStore>();
    m_toasts = registry()->get<ToastController>();
    m_mainForm = registry()->get<MainFormController>();

    data::Account *acc = account();
    connect(acc->calls(), &data::call::PhonecallList::newPhonecall, this, &HeadsetController::onNewPhonecall);
    connect(acc->calls(), &data::call::PhonecallList::mutedChanged, this, &HeadsetController::phonecallMuted);
    connect(acc, &data::Account::storeStateChanged, this, [this] {
        if (account()->storeState() == data::Account::StoreReady)
            onStoreReady();
    });
    connect(acc, &data::Account::clearData, this, &HeadsetController::onClearData);

    addNewSupportedHeadset(QSharedPointer<AbstractHeadset>(new headset::KuandoBusylight(this)));
    connect(m_usbMonitor.data(), &service::UsbMonitor::devicesChanged, this,
            &HeadsetController::restartDeviceConfigurationTimer);

    if (!m_settings->isSet(kDisableOption, QString(), QStringLiteral("HEADSET_SUPPORT_DISABLED"))) {
        qCInfo(lcHeadsetController) << "headset support is enabled";
        addNewSupportedHeadset(QSharedPointer<AbstractHeadset>(new headset::JabraHeadset(this)));
    }

    connect(acc->devices(), &data::DeviceList::selectedDeviceChanged, this,
            &HeadsetController::onSelectedDeviceChanged);

    connect(&m_deviceConfigurationTimer, &QTimer::timeout, this, [this] {
        onUsbDevicesChanged();
        m_deviceConfigurationTimer.stop();
    });

    // A store that was ready before this controller started sends no
    // further change: the stored choices apply now.
    if (acc->storeState() == data::Account::StoreReady)
        onStoreReady();
}

void HeadsetController::stop()
{
    AbstractController::stop();
    onClearData();
}

void HeadsetController::addNewSupportedHeadset(QSharedPointer<AbstractHeadset> headset)
{
    AbstractHeadset *h = headset.data();
    const QString name = h->vendorName();
    const uint16_t id = h->vendorId();

    connect(h, &AbstractHeadset::enabledStateChanged, this, [this, id] { onHeadsetEnabledStateChanged(id); });
    connect(h, &AbstractHeadset::doIgnore, this, [this, id] { onIgnore(id); });
    connect(
            h, &AbstractHeadset::doConfigure, this, [this, h] { onConfigure(h); }, Qt::DirectConnection);
    connect(h, &AbstractHeadset::headsetAttached, this, &HeadsetController::onAttachDevice, Qt::UniqueConnection);
    connect(h, &AbstractHeadset::headsetDetached, this,
            [this, id](const QString &deviceName) { onDetachDevice(deviceName, id); });
    connect(h, &AbstractHeadset::enablingInProgress, this, [this, name] {
        m_toasts->info(lcHeadsetController(), tr("Enabling support for %1, please wait").arg(name), name, 5000);
    });
    connect(h, &AbstractHeadset::enablingFailed, this, [this, h](const QString &reason) {
        m_toasts->addCustomToast(lcHeadsetController(), data::ui::Toast::Error, reason, -1,
                                 QStringLiteral("mainContent/headset/HeadsetFailedToast.qml"), kEnablingFailedTag,
                                 {{QStringLiteral("headset"), QVariant::fromValue(h)}}, false);
        removeHeadsetToasts(h);
    });
    connect(h, &AbstractHeadset::disablingFailed, this,
            [this, name](const QString &reason) { m_toasts->info(lcHeadsetController(), reason, name, 5000); });
    connect(h, &AbstractHeadset::supportEnabled, this, [this, h, name, id] {
        m_toasts->info(lcHeadsetController(), tr("%1 support enabled").arg(name), name, 5000);
        if (!m_settings->contains(settingsKey(id)))
            m_settings->setString(settingsKey(id), QStringLiteral("auto"));
        m_configureRequested.remove(id);
        removeHeadsetToasts(h);
    });
    connect(h, &AbstractHeadset::supportDisabled, this, [this, h, name] {
        m_toasts->removeByTag(kEnablingFailedTag);
        m_toasts->info(lcHeadsetController(), tr("%1 support disabled").arg(name), name, 5000);
        removeHeadsetToasts(h);
    });
    connect(h, &AbstractHeadset::enabledChanged, this, [this, h, id] {
        m_toasts->removeByTag(kEnablingFailedTag);
        if (h->enabled())
            onHeadsetEnabled(id);
        else
            onHeadsetDisabled(id);
        emit enabledStatesChanged();
    });
    m_supportedHeadsets->append(headset);
}

void HeadsetController::onStoreReady()
{
    for (const auto &headset : m_supportedHeadsets->headsets()) {
        const QString stored = m_settings->value(settingsKey(headset->vendorId()), QStringLiteral("auto")).toString();
        headset->setEnabledState(stored == QLatin1String("auto") ? AbstractHeadset::Auto : AbstractHeadset::Ignore);
    }
    restartDeviceConfigurationTimer();
}

void HeadsetController::onClearData()
{
    for (const auto &headset : m_supportedHeadsets->headsets()) {
        if (headset->enabled())
            headset->disable();
    }
}

void HeadsetController::onHeadsetEnabledStateChanged(uint16_t vendorId)
{
    const auto headset = m_supportedHeadsets->headset(vendorId);
    if (!headset)
        return;
    if (headset->enabledState() == AbstractHeadset::Ignore) {
        if (headset->enabled())
            headset->disable();
        m_settings->setString(settingsKey(vendorId), QStringLiteral("ignore"));
        m_toasts->removeByTag(kEnablingFailedTag);
        m_configureRequested.remove(vendorId);
    } else {
        m_settings->remove(settingsKey(vendorId));
        restartDeviceConfigurationTimer();
    }
}

void HeadsetController::onIgnore(uint16_t vendorId)
{
    const auto headset = m_supportedHeadsets->headset(vendorId);
    if (!headset)
        return;
    m_settings->setString(settingsKey(vendorId), QStringLiteral("ignore"));
    if (headset->enabled())
        headset->disable();
    headset->setEnabledState(AbstractHeadset::Ignore);
}

void HeadsetController::onConfigure(AbstractHeadset *headset)
{
    if (!headset)
        return;
    const QVariantMap options{{QStringLiteral("initialState"), QStringLiteral("enablingInProgress")},
                              {QStringLiteral("headset"), QVariant::fromValue(headset)}};
    if (const auto vendor = m_supportedHeadsets->headset(headset->vendorId())) {
        // A vendor still on Ignore refuses this enabling; switching it to
        // Auto afterwards lets the presence check enable it two seconds later.
        // Switching removes the stored choice, yet the busylight must not be
        // offered again then: the user has answered the offer.
        m_configureRequested.insert(vendor->vendorId());
        if (!vendor->enabled())
            vendor->enable();
        headset->setEnabledState(AbstractHeadset::Auto);
    }
    emit m_mainForm->openPopup(headset->popupQml(), options, nullptr);
}

void HeadsetController::onAttachDevice(const QString &deviceName)
{
    m_toasts->info(lcHeadsetController(), tr("Headset attached: %1").arg(deviceName), QString(), 5000);
}

void HeadsetController::onDetachDevice(const QString &deviceName, uint16_t vendorId)
{
    m_toasts->info(lcHeadsetController(),
                   deviceName.isEmpty() ? tr("Headset detached.") : tr("Headset detached: %1").arg(deviceName),
                   QString(), 5000);
    ++m_pendingDetachChecks;
    QTimer::singleShot(2000, this, [this, vendorId] {
        --m_pendingDetachChecks;
        const auto headset = m_supportedHeadsets->headset(vendorId);
        if (headset && !headset->isDeviceAttached())
            headset->disable();
    });
}

void HeadsetController::onUsbDevicesChanged()
{
    const QSet<uint16_t> present = m_usbMonitor->attachedVendors();
    for (const auto &headset : m_supportedHeadsets->headsets()) {
        if (!present.contains(headset->vendorId()))
            continue;
        if (headset->enabledState() != AbstractHeadset::Auto)
            continue;
        if (headset->vendorName() == kKuandoName && !m_settings->contains(settingsKey(headset->vendorId()))
            && !m_configureRequested.contains(headset->vendorId())) {
            showKuandoToast(headset.data());
            return;
        }
        if (!headset->enabled())
            headset->enable();
    }
}

void HeadsetController::restartDeviceConfigurationTimer()
{
    m_deviceConfigurationTimer.start(s_presenceCheckDelayMs);
}

void HeadsetController::onSelectedDeviceChanged()
{
    if (const data::DevicePtr device = account()->devices()->selectedDevicePtr())
        connect(device.data(), &data::Device::followMeChanged, this,
                &HeadsetController::restartDeviceConfigurationTimer, Qt::UniqueConnection);
    restartDeviceConfigurationTimer();
}

bool HeadsetController::checkIgnoredVendors()
{
    const QSet<uint16_t> present = m_usbMonitor ? m_usbMonitor->attachedVendors() : QSet<uint16_t>();
    for (const auto &headset : m_supportedHeadsets->headsets()) {
        if (headset->vendorName() != kKuandoName && present.contains(headset->vendorId())
            && headset->enabledState() == AbstractHeadset::Ignore)
            return true;
    }
    return false;
}

void HeadsetController::removeHeadsetToasts(AbstractHeadset *headset)
{
    if (m_toasts && headset)
        m_toasts->removeByTag(toastTag(headset));
}

void HeadsetController::showKuandoToast(AbstractHeadset *headset)
{
    m_toasts->addCustomToast(lcHeadsetController(), data::ui::Toast::Info, tr("New Kuando Busylight detected"), -1,
                             QStringLiteral("mainContent/headset/KuandoToast.qml"), toastTag(headset),
                             {{QStringLiteral("headset"), QVariant::fromValue(headset)}}, false);
}

// Call control.

void HeadsetController::onHeadsetEnabled(uint16_t vendorId)
{
    const auto headset = m_supportedHeadsets->headset(vendorId);
    if (!headset)
        return;
    AbstractHeadset *h = headset.data();
    connect(h, &AbstractHeadset::hookButtonPressed, this, &HeadsetController::onHookButtonPressed,
            Qt::UniqueConnection);
    connect(h, &AbstractHeadset::holdButtonPressed, this, &HeadsetController::onHoldButtonPressed,
            Qt::UniqueConnection);
    connect(h, &AbstractHeadset::muteButtonPressed, this, &HeadsetController::onMuteButtonPressed,
            Qt::UniqueConnection);
    connect(this, &HeadsetController::phonecallAdded, h, &AbstractHeadset::onPhonecallAdded, Qt::UniqueConnection);
    connect(this, &HeadsetController::phonecallRinging, h, &AbstractHeadset::onPhonecallRinging, Qt::UniqueConnection);
    connect(this, &HeadsetController::phonecallHold, h, &AbstractHeadset::onPhonecallHold, Qt::UniqueConnection);
    connect(this, &HeadsetController::phonecallBusy, h, &AbstractHeadset::onPhonecallBusy, Qt::UniqueConnection);
    connect(this, &HeadsetController::phonecallFinished, h, &AbstractHeadset::onPhonecallFinished,
            Qt::UniqueConnection);
    connect(this, &HeadsetController::phonecallMuted, h, &AbstractHeadset::onPhonecallMuted, Qt::UniqueConnection);
}

void HeadsetController::onHeadsetDisabled(uint16_t vendorId)
{
    const auto headset = m_supportedHeadsets->headset(vendorId);
    if (!headset)
        return;
    AbstractHeadset *h = headset.data();
    disconnect(h, &AbstractHeadset::hookButtonPressed, this, &HeadsetController::onHookButtonPressed);
    disconnect(h, &AbstractHeadset::holdButtonPressed, this, &HeadsetController::onHoldButtonPressed);
    disconnect(h, &AbstractHeadset::muteButtonPressed, this, &HeadsetController::onMuteButtonPressed);
    disconnect(this, &HeadsetController::phonecallAdded, h, &AbstractHeadset::onPhonecallAdded);
    disconnect(this, &HeadsetController::phonecallRinging, h, &AbstractHeadset::onPhonecallRinging);
    disconnect(this, &HeadsetController::phonecallHold, h, &AbstractHeadset::onPhonecallHold);
    disconnect(this, &HeadsetController::phonecallBusy, h, &AbstractHeadset::onPhonecallBusy);
    disconnect(this, &HeadsetController::phonecallFinished, h, &AbstractHeadset::onPhonecallFinished);
    disconnect(this, &HeadsetController::phonecallMuted, h, &AbstractHeadset::onPhonecallMuted);
}

void HeadsetController::onHookButtonPressed()
{
    data::call::PhonecallList *list = calls();
    if (!list)
        return;
    if (list->isInConference()) {
        list->hangupAllCalls();
        return;
    }
    const PhonecallPtr call = list->activeCall();
    if (!call)
        return;
    switch (call->state()) {
    case Phonecall::Ringing:
        if (call->outbound()) {
            qCDebug(lcHeadsetController) << "hangup call:" << call->id();
            emit call->doHangup();
        } else {
            emit call->doAccept();
        }
        break;
    case Phonecall::Busy:
    case Phonecall::Hold:
        qCDebug(lcHeadsetController) << "hangup call:" << call->id();
        emit call->doHangup();
        break;
    default:
        break;
    }
}

void HeadsetController::onHoldButtonPressed()
{
    data::call::PhonecallList *list = calls();
    const PhonecallPtr call = list ? list->activeCall() : PhonecallPtr();
    if (!call)
        return;
    if (call->state() == Phonecall::Busy)
        emit call->doHold();
    else if (call->state() == Phonecall::Hold)
        emit call->doUnhold();
}

void HeadsetController::onMuteButtonPressed()
{
    data::call::PhonecallList *list = calls();
    if (!list)
        return;
    if (list->muted())
        emit list->doUnmute();
    else
        emit list->doMute();
}

void HeadsetController::onNewPhonecall(PhonecallPtr phonecall)
{
    if (!phonecall)
        return;
    if (ringsOnSoftphone(phonecall)) {
        processCall(phonecall);
        return;
    }
    auto *watcher = new QObject(phonecall.data());
    const QWeakPointer<Phonecall> weak = phonecall;
    connect(phonecall.data(), &Phonecall::preferredDeviceChanged, watcher, [this, weak, watcher] {
        const PhonecallPtr call = weak.toStrongRef();
        if (!call || !ringsOnSoftphone(call))
            return;
        // Taken in once: no later change reaches this handler again.
        watcher->disconnect();
        disconnect(call.data(), nullptr, watcher, nullptr);
        processCall(call);
        watcher->deleteLater();
    });
}

void HeadsetController::processCall(PhonecallPtr phonecall)
{
    if (!phonecall || (phonecall->preferredDevice() && !phonecall->preferredDevice()->isSoftphone())) {
        qCWarning(lcHeadsetController) << "Can't process phonecall where active device is not softphone";
        return;
    }
    const int id = int(phonecall->id());
    const bool outbound = phonecall->outbound();
    // The call's finished may come more than once; the vendors hear of its
    // end once.
    auto reported = QSharedPointer<bool>::create(false);
    connect(phonecall.data(), &Phonecall::finished, this, [this, id, outbound, reported] {
        if (*reported)
            return;
        *reported = true;
        emit phonecallFinished(id, outbound);
    });
    const QWeakPointer<Phonecall> weak = phonecall;
    connect(phonecall.data(), &Phonecall::stateChanged, this, [this, weak] {
        const PhonecallPtr call = weak.toStrongRef();
        data::call::PhonecallList *list = calls();
        const PhonecallPtr active = list ? list->activeCall() : PhonecallPtr();
        if (call && active && active->id() == call->id())
            updatePhonecallState();
    });
    emit phonecallAdded(phonecall);
}

void HeadsetController::updatePhonecallState()
{
    data::call::PhonecallList *list = calls();
    const PhonecallPtr call = list ? list->activeCall() : PhonecallPtr();
    if (!call)
        return;
    if (call->preferredDevice() && !call->preferredDevice()->isSoftphone())
        return;
    switch (call->state()) {
    case Phonecall::Ringing:
        emit phonecallRinging(call);
        break;
    case Phonecall::Hold:
        emit phonecallHold(call);
        break;
    case Phonecall::Busy:
        emit phonecallBusy(call);
        break;
    default:
        break;
    }
}

} // namespace ui
