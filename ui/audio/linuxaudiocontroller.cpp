/*
 * Keeps the latest PulseAudio discovery and uses it to complete the devices the SIP stack reports.
 * initController hooks a device factory and a discovery step into the device service and then runs
 * a first discovery itself; later outcomes arrive through rescan. createAudioDevice looks devices
 * up in the kept result, so that result must be replaced before the devices of a rescan are made.
 */
#include "linuxaudiocontroller.h"

#include <QLoggingCategory>

#include "platform/pulseaudiodiscovery.h"
#include "service/registry.h"
#include "softphone/deviceservice.h"
#include "ui/toastcontroller.h"

Q_DECLARE_LOGGING_CATEGORY(lcPulseDiscovery)

namespace ui {

class LinuxAudioControllerPrivate
{
public:
    // A failed discovery is kept too; its error makes createAudioDevice skip the lookup.
    platform::PulseaudioDiscovery result;
    QSharedPointer<ToastController> toasts;
    QSharedPointer<service::DeviceService> deviceService;
    bool isRestartRequired = false;
};

LinuxAudioController::LinuxAudioController() : d(new LinuxAudioControllerPrivate)
{
    qRegisterMetaType<platform::PulseaudioDiscovery>();
}

// Defaulted here, where the private class is complete, because QScopedPointer needs the full type
// to delete it.
LinuxAudioController::~LinuxAudioController() = default;

void LinuxAudioController::initController()
{
    d->toasts = registry()->get<ToastController>();
    d->deviceService = registry()->get<service::DeviceService>();
    connect(registry(), &service::Registry::initialized, this, &LinuxAudioController::onInitialized);
    d->deviceService->setAudioDeviceFactory([this](int pjId, bool isSpeaker, data::AudioDeviceInfo &info) {
        return createAudioDevice(pjId, isSpeaker, info);
    });
    // Every rescan of the SIP stack's devices discovers on the SIP thread;
    // its outcome is taken here before any device of that rescan is made.
    QPointer<LinuxAudioController> self(this);
    // The discovery lambda captures nothing, so it touches no controller state from the SIP
    // thread. The other one checks a QPointer because an outcome may arrive after the controller
    // is gone.
    d->deviceService->setDiscovery([] { return QVariant::fromValue(platform::discoverPulseaudioDevices()); },
                                   [self](const QVariant &outcome) {
                                       if (self)
                                           self->rescan(outcome);
                                   });
    // Runs at once in the calling thread, so a result is there before the first rescan.
    d->result = platform::discoverPulseaudioDevices();
}

void LinuxAudioController::onInitialized()
{
    if (d->result.isError()) {
        qCDebug(lcPulseDiscovery) << "Error while discovering Pulseaudio devices:" << d->result.error;
        return;
    }
    for (const platform::PulseaudioDevice &device : std::as_const(d->result.devices))
        qCDebug(lcPulseDiscovery) << "Pulseaudio sink/source " << device.name << ", alsa:" << device.alsaCardName;
}

void LinuxAudioController::rescan(const QVariant &outcome)
{
    const auto discovery = outcome.value<platform::PulseaudioDiscovery>();
    if (discovery == d->result)
        return;
    // The SIP stack lists PulseAudio devices itself, so a new device works
    // at once: the new outcome is simply taken.
    qCDebug(lcPulseDiscovery) << "Pulseaudio devices changed, now" << discovery.devices.size() << "devices"
                              << discovery.error;
    d->result = discovery;
}

data::AudioDevicePtr LinuxAudioController::createAudioDevice(int pjId, bool isSpeaker,
                                                             data::AudioDeviceInfo &info) const
{
    // Cut at the first NUL, as the comparison covers the whole array: PulseAudio followed by two
    // NUL bytes is 12 bytes long and matches only once cut to 10.
    QByteArray driver = info.info.driver;
    if (const qsizetype nul = driver.indexOf('\0'); nul >= 0)
        driver.truncate(nul);
    if (driver != "PulseAudio")
        return {};
    QByteArray name = info.info.name.left(64);
    if (const qsizetype nul = name.indexOf('\0'); nul >= 0)
        name.truncate(nul);
    // After a failed discovery, or without a match, info keeps the values it came with and the
    // device is still created.
    if (!d->result.isError()) {
        const auto it =
                d->result.devices.constFind(platform::pulseaudioDeviceKey(isSpeaker, QString::fromLocal8Bit(name)));
        if (it != d->result.devices.constEnd()) {
            info.pulseaudioName = it->name;
            info.alsaCardName = it->alsaCardName;
            info.isPulseaudio = it->isPulseaudio;
            info.isSink = it->isSink;
        }
    }
    return data::AudioDevicePtr::create(pjId, info, isSpeaker, data::AudioDevice::Unknown);
}

bool LinuxAudioController::isRestartRequired() const
{
    return d->isRestartRequired;
}

// The signal is sent only on a real change, so setting the same value again is silent.
void LinuxAudioController::setIsRestartRequired(bool required)
{
    if (d->isRestartRequired == required)
        return;
    d->isRestartRequired = required;
    emit isRestartRequiredChanged();
}

} // namespace ui
