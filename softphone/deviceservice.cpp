/*
 * Keeps two lists of audio devices, those of the SIP stack and those of Qt, and announces what a
 * rescan adds to or removes from them. A rescan runs as a job on the SIP thread, and its answer is
 * queued back to this object, which merges the SIP devices first and then the Qt ones. While the
 * stack is not ready, only the Qt list is refreshed. Known devices keep their objects across
 * rescans, so holders of a pointer stay current. The service also reports the selected telephony
 * device to the server.
 */
#include "softphone/deviceservice.h"

#include <QLoggingCategory>
#include <QMediaDevices>
#include <QPointer>
#include <QSet>

#include <future>

#include "data/account.h"
#include "data/environment.h"
#include "data/telephony/device.h"
#include "data/telephony/devicelist.h"
#include "message.pb.h"
#include "service/connectionservice.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "softphone/kxsoftphone.h"

Q_LOGGING_CATEGORY(lcDeviceService, "service.DeviceService")

namespace service {

using data::AudioDevicePtr;

namespace {

using DeviceKey = QPair<QString, bool>;

data::AudioDeviceInfo recordOf(const vx::SipSoundDevice &device)
{
    data::AudioDeviceInfo record;
    record.info.id = device.id;
    record.info.name = device.name;
    record.info.driver = device.driver;
    record.info.inputCount = device.canCapture ? 1 : 0;
    record.info.outputCount = device.canPlay ? 1 : 0;
    // Bit 0 stands for capture and bit 1 for playback: a headset that does both gets 1 | 2 = 3, a
    // plain speaker 2.
    record.info.caps = (device.canCapture ? 1u : 0u) | (device.canPlay ? 2u : 0u);
    return record;
}

} // namespace

// What one SIP-thread rescan brought back.
struct DeviceService::Scan
{
    // Stays an invalid QVariant when no discovery is set; an acceptor is called with it all the
    // same.
    QVariant discovery;
    QList<vx::SipSoundDevice> devices;
};

// The job on the SIP thread gets copies of the values it needs from here and leaves this object to
// the service's own thread.
class DeviceServicePrivate
{
public:
    QList<AudioDevicePtr> pjDevices;
    QList<AudioDevicePtr> qtDevices;
    bool pjReady = false;
    DeviceService::AudioDeviceFactory audioDeviceFactory = [](int pjId, bool isSpeaker, data::AudioDeviceInfo &info) {
        return AudioDevicePtr::create(pjId, info, isSpeaker, data::AudioDevice::Unknown);
    };
    DeviceService::Discovery discovery;
    DeviceService::DiscoveryAcceptor acceptor;
    QSharedPointer<ConnectionService> connectionService;
    // Rescan answers of an earlier SIP-stack life are dropped.
    quint64 generation = 0;
};

DeviceService::DeviceService() : d(new DeviceServicePrivate)
{
    // Lets the device pointers travel as arguments of queued signals.
    qRegisterMetaType<data::AudioDevicePtr>();
}

DeviceService::~DeviceService() = default;

bool DeviceService::isPjReady() const
{
    return d->pjReady;
}

QList<AudioDevicePtr> DeviceService::pjDevices() const
{
    return d->pjDevices;
}

QList<AudioDevicePtr> DeviceService::qtDevices() const
{
    return d->qtDevices;
}

AudioDevicePtr DeviceService::firstSpeaker() const
{
    for (const AudioDevicePtr &device : d->qtDevices)
        if (device->isSpeaker())
            return device;
    return {};
}

// Finds the Qt device that stands for a SIP device; a Qt device is returned as it is. Equal
// captions match, and so do names where one begins with the other: "USB Head" resolves to "USB
// Headset", and the reverse works too. The first match in list order wins, and null means there is
// none.
AudioDevicePtr DeviceService::resolveDevice(const AudioDevicePtr &device) const
{
    if (!device)
        return {};
    if (device->isQtAudioDevice())
        return device;
    const QString name = device->name();
    for (const AudioDevicePtr &entry : d->qtDevices) {
        if (device->caption() == entry->caption() || entry->name().startsWith(name) || name.startsWith(entry->name()))
            return entry;
    }
    return {};
}

// An empty factory is ignored, so refreshPjDevices() can call the stored one without a check.
void DeviceService::setAudioDeviceFactory(AudioDeviceFactory factory)
{
    if (factory)
        d->audioDeviceFactory = std::move(factory);
}

// The discovery runs on a worker thread and must not touch objects that belong to another one. The
// acceptor runs on this service's thread with the result. A rescan already under way keeps the
// discovery it started with.
void DeviceService::setDiscovery(Discovery discovery, DiscoveryAcceptor acceptor)
{
    d->discovery = std::move(discovery);
    d->acceptor = std::move(acceptor);
}

void DeviceService::applySipDevice(const AudioDevicePtr &device, bool playback)
{
    if (!device)
        return;
    // Read here so that the job carries a plain id and does not touch the device from the SIP
    // thread.
    const QByteArray id = device->sipId();
    vx::KxSoftphone::postStackJob([id, playback](vx::SipStack &stack) {
        QString error;
        // The caller is not told of a failure, as the job runs later on another thread; it is only
        // logged.
        if (!stack.setSoundDevice(playback, id, &error)) {
            if (playback)
                qCWarning(lcDeviceService).noquote() << "Failed to set pjsip playback device " + error;
            else
                qCWarning(lcDeviceService).noquote() << "Failed to set pjsip capture device " + error;
        }
    });
}

void DeviceService::initialize()
{
    // With a softphone the first scan waits for pjSipReady, which fills both lists; without one
    // only Qt's devices exist and can be read at once.
    if (registry()->contains<vx::KxSoftphone>()) {
        const auto softphone = registry()->get<vx::KxSoftphone>();
        connect(softphone.data(), &vx::KxSoftphone::pjSipReady, this, &DeviceService::onPjReady);
        connect(softphone.data(), &vx::KxSoftphone::pjSipShutdown, this, &DeviceService::onPjShutdown);
    } else {
        refreshQtDevices();
    }
    data::Account *account = this->account();
    connect(account->devices(), &data::DeviceList::selectedDeviceChanged, this,
            &DeviceService::onSelectedDeviceChanged);
    connect(account, &data::Account::connectionStateChanged, this, [this] {
        if (this->account()->connectionState() != data::Account::ConnectionSyncing)
            return;
        onSelectedDeviceChanged();
        // The SIP stack starts only for a user with a softphone device: a
        // user without one has Qt's devices alone, scanned once signed in.
        if (!d->pjReady && !this->account()->devices()->hasSoftphone())
            refreshDevices();
    });
    connect(account->environment(), &data::Environment::isRdpModeChanged, this, &DeviceService::refreshDevices);
    d->connectionService = registry()->get<ConnectionService>();
}

void DeviceService::stop()
{
    onPjShutdown();
}

void DeviceService::refreshDevices()
{
    qCDebug(lcDeviceService) << "Rescanning audio devices";
    qCDebug(lcDeviceService) << "Refreshing pj devices";
    // The Qt devices do not depend on the stack, so they are still refreshed and devicesRefreshed
    // is still emitted.
    if (!d->pjReady) {
        qCDebug(lcDeviceService) << "pj not ready yet, aborting";
        finishRefresh(false);
        return;
    }
    // Discovery, reload and listing are one job on the SIP thread; the
    // answer comes back queued.
    const quint64 generation = d->generation;
    // Copied on this thread, since setDiscovery() may replace the member while the job waits or
    // runs.
    const Discovery discovery = d->discovery;
    QPointer<DeviceService> self(this);
    vx::KxSoftphone::postStackJob([self, generation, discovery](vx::SipStack &stack) {
        Scan scan;
        // The discovery asks PulseAudio on a main loop of its own: it runs
        // beside the stack's reload, which waits on PulseAudio too.
        std::future<QVariant> found;
        if (discovery)
            found = std::async(std::launch::async, discovery);
        scan.devices = stack.reloadSoundDevices();
        // Only a started discovery has a result to wait for; get() on an empty future is not
        // allowed. The job thus lasts as long as the slower of the two.
        if (found.valid())
            scan.discovery = found.get();
        QMetaObject::invokeMethod(
                self.data(),
                [self, generation, scan] {
                    if (self)
                        self->onRescanAnswer(generation, scan);
                },
                Qt::QueuedConnection);
    });
}

void DeviceService::onRescanAnswer(quint64 generation, const Scan &scan)
{
    // Both tests are needed. If a rescan starts in generation 0 and the stack stops and starts
    // again before the answer arrives, pjReady is true once more, but the generation is 1, so the
    // old indexes are dropped.
    if (generation != d->generation || !d->pjReady) {
        qCDebug(lcDeviceService) << "Dropping audio device rescan of a stopped SIP stack";
        return;
    }
    // Comes before the merge, so the device factory called there can already use what the acceptor
    // took in.
    if (d->acceptor)
        d->acceptor(scan.discovery);
    finishRefresh(refreshPjDevices(scan));
}

void DeviceService::finishRefresh(bool pjResult)
{
    // Stored first rather than called inside the || below, which would skip the Qt refresh
    // whenever pjResult is true.
    const bool qtResult = refreshQtDevices();
    if (lcDeviceService().isDebugEnabled()) {
        qCDebug(lcDeviceService) << "----- Device rescan finished. Listing devices -----";
        qCDebug(lcDeviceService) << "-- PJSIP Audio Devices";
        for (const AudioDevicePtr &device : std::as_const(d->pjDevices))
            qCDebug(lcDeviceService) << device;
        qCDebug(lcDeviceService) << "-- Qt Audio Devices";
        for (const AudioDevicePtr &device : std::as_const(d->qtDevices))
            qCDebug(lcDeviceService) << device;
        qCDebug(lcDeviceService) << "---------------------------------------------------";
    }
    emit devicesRefreshed(pjResult || qtResult);
    if (registry()->contains<vx::KxSoftphone>())
        registry()->get<vx::KxSoftphone>()->restartAudioTransmit();
}

// Merges a scan into the list: known devices are kept, new ones added, and those not seen again
// removed. The result is true if any device was kept, added or removed, so it does not by itself
// mean that the list changed.
bool DeviceService::refreshPjDevices(const Scan &scan)
{
    QList<DeviceKey> before;
    for (const AudioDevicePtr &device : std::as_const(d->pjDevices))
        before.append({device->caption(), device->isSpeaker()});
    QList<DeviceKey> seen;
    bool result = false;

    qCDebug(lcDeviceService).nospace() << "Found " << scan.devices.size() << " possible pj devices";
    for (int i = 0; i < scan.devices.size(); ++i) {
        const vx::SipSoundDevice &entry = scan.devices.at(i);
        // The order of the tests matters: at(0) needs a name with at least one character.
        if ((!entry.canCapture && !entry.canPlay) || entry.name.isEmpty() || entry.name.at(0) == '\0') {
            qCDebug(lcDeviceService) << "Skipping invalid pj device" << entry.name;
            continue;
        }
        // An entry that can do both becomes two devices with the same index, the microphone first.
        for (const bool isSpeaker : {false, true}) {
            if (isSpeaker ? !entry.canPlay : !entry.canCapture)
                continue;
            // The factory's caption (a card name for a PulseAudio device)
            // and the direction identify a device: a known one keeps its
            // object and only takes the new index.
            data::AudioDeviceInfo record = recordOf(entry);
            // The record is built anew for each direction because the factory takes it by
            // non-const reference and may change it.
            const AudioDevicePtr candidate = d->audioDeviceFactory(i, isSpeaker, record);
            if (!candidate) {
                qCDebug(lcDeviceService) << "Could not create pj audio device" << entry.name;
                continue;
            }
            const AudioDevicePtr known = findPjDevice(candidate->caption(), isSpeaker);
            if (known) {
                // The first entry with a caption and direction decides the index. If entries 2 and
                // 5 share both, a device that had index 5 moves to 2, and entry 5 then leaves it
                // alone because the key has been seen.
                if (known->pjId() != i && !seen.contains(DeviceKey{known->caption(), isSpeaker})) {
                    qCDebug(lcDeviceService).nospace()
                            << "Updating pjid of device " << known->name() << " Old: " << known->pjId() << " New " << i;
                    known->setPjId(i);
                }
                result = true;
                seen.append({known->caption(), isSpeaker});
                continue;
            }
            if (const AudioDevicePtr added = addPjDevice(candidate)) {
                result = true;
                seen.append({added->caption(), isSpeaker});
            }
        }
    }
    for (const DeviceKey &key : std::as_const(before)) {
        if (seen.contains(key))
            continue;
        removePjDevice(findPjDevice(key.first, key.second));
        result = true;
    }
    return result;
}

AudioDevicePtr DeviceService::addPjDevice(const AudioDevicePtr &device)
{
    d->pjDevices.append(device);
    qCDebug(lcDeviceService) << (device->isMicrophone() ? "Microphone Device added:" : "Speaker Device added:")
                             << device->caption();
    device->setIsActive(true);
    emit audioDeviceAdded(device);
    return device;
}

// Slots of audioDeviceRemoved still find the device in pjDevices(). Pass a pointer of your own, as
// findPjDevice() returns it, not a reference into the list: removeAll() would destroy that element
// while the log line still needs it.
void DeviceService::removePjDevice(const AudioDevicePtr &device)
{
    if (!device || device->isQtAudioDevice())
        return;
    device->setIsActive(false);
    emit audioDeviceRemoved(device);
    d->pjDevices.removeAll(device);
    qCDebug(lcDeviceService) << (device->isMicrophone() ? "Microphone Device removed:" : "Speaker Device removed:")
                             << device->caption();
}

AudioDevicePtr DeviceService::findPjDevice(const QString &text, bool isSpeaker) const
{
    for (const AudioDevicePtr &device : d->pjDevices)
        if (device->caption() == text && device->isSpeaker() == isSpeaker)
            return device;
    return {};
}

// Compares Qt's current outputs with the list by their description and returns whether anything
// was added or removed.
bool DeviceService::refreshQtDevices()
{
    QSet<QString> known;
    for (const AudioDevicePtr &device : std::as_const(d->qtDevices))
        if (device->isQtAudioDevice())
            known.insert(device->caption());
    QSet<QString> present;
    QList<AudioDevicePtr> added;
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    for (const QAudioDevice &output : outputs) {
        if (known.contains(output.description()))
            present.insert(output.description());
        else
            added.append(AudioDevicePtr::create(output, QString(), data::AudioDevice::Unknown));
    }
    // Known before but not reported now: with A and B known and B and C present, A is gone and C
    // is in added.
    const QSet<QString> gone = known - present;
    QList<AudioDevicePtr> removed;
    for (auto it = d->qtDevices.begin(); it != d->qtDevices.end();) {
        if (gone.contains((*it)->qtAudioDevice().description())) {
            removed.append(*it);
            it = d->qtDevices.erase(it);
        } else {
            ++it;
        }
    }
    // Announced after the loop, so that no slot runs while the iterator walks the list.
    for (const AudioDevicePtr &device : std::as_const(removed)) {
        device->setIsActive(false);
        emit audioDeviceRemoved(device);
    }
    // The new devices join the list after their signals, so a directly connected slot does not
    // find them in qtDevices() yet.
    for (const AudioDevicePtr &device : std::as_const(added)) {
        device->setIsActive(true);
        emit audioDeviceAdded(device);
    }
    d->qtDevices.append(added);
    qCDebug(lcDeviceService) << "refreshed qt devices. Added:" << added.size() << "Removed:" << gone.size();
    return !gone.isEmpty() || !added.isEmpty();
}

void DeviceService::onPjReady()
{
    d->pjReady = true;
    qCDebug(lcDeviceService) << "Pjsip is ready, refreshing audio devices";
    refreshDevices();
}

// Reached from both the stack's signal and stop(); whichever comes second returns at once.
void DeviceService::onPjShutdown()
{
    if (!d->pjReady)
        return;
    d->pjReady = false;
    // Makes onRescanAnswer() drop the answers still on their way.
    ++d->generation;
    qCDebug(lcDeviceService) << "Shutdown audio devices";
    // The keys are collected first because each removal changes the list.
    QList<DeviceKey> keys;
    for (const AudioDevicePtr &device : std::as_const(d->pjDevices))
        keys.append({device->caption(), device->isSpeaker()});
    for (const DeviceKey &key : std::as_const(keys))
        removePjDevice(findPjDevice(key.first, key.second));
}

// With both lists emptied, the rescan takes each device it finds as new and creates a new object
// for it. The SIP list stays empty until the queued answer arrives.
void DeviceService::resetAudioDevices()
{
    qCDebug(lcDeviceService) << "resetAudioDevices";
    d->pjDevices.clear();
    d->qtDevices.clear();
    refreshDevices();
}

// Tells the server which device the user prefers, by a name such as "devices/device-17" for the id
// 17. It runs at each change of the selection and again whenever the connection starts syncing.
void DeviceService::onSelectedDeviceChanged()
{
    const data::DevicePtr selected = account()->devices()->selectedDevicePtr();
    if (!selected) {
        qCDebug(lcDeviceService) << "No device selected, will not update preferred device on the server";
        return;
    }
    auto *dispatcher = new ServerMessageDispatcher(d->connectionService, this);
    const QString name = QStringLiteral("devices/device-%1").arg(selected->id());
    vx::proto::message::ClientMessage message;
    message.mutable_setpreferreddevicerequest()->set_name(name.toStdString());
    // Success needs no further step. Both listeners are added before the message is sent, so the
    // answer finds them in place.
    dispatcher->listener().addListener(vx::proto::message::ServerMessage::kSetPreferredDeviceResponse,
                                       [](const google::protobuf::MessageLite &) {});
    dispatcher->listener().addListener<vx::proto::base::Failure>(
            vx::proto::message::ServerMessage::kFailure, [name](const vx::proto::base::Failure &failure) {
                qCWarning(lcDeviceService) << "SetPreferredDeviceRequest failed for" << name
                                           << "Message:" << QString::fromStdString(failure.message());
            });
    dispatcher->sendMessage(message);
}

} // namespace service
