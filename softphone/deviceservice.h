#pragma once

#include <QList>
#include <QScopedPointer>
#include <QVariant>

#include <functional>

#include "data/audio/audiodevice.h"
#include "service/abstractservice.h"

namespace service {

class DeviceServicePrivate;

// The client's inventory of sound devices: those of the SIP stack, which
// calls use, and the Qt multimedia outputs, which tones and recordings play
// on. Announces devices that come and go and ends every rescan with
// devicesRefreshed. The SIP stack is only ever reached through jobs on the
// SIP thread; everything else runs on the GUI thread.
class DeviceService : public AbstractService
{
    Q_OBJECT
public:
    // Makes the object of one SIP-stack device in one direction; null leaves
    // the device out. It may fill in the record's PulseAudio fields.
    using AudioDeviceFactory =
            std::function<data::AudioDevicePtr(int pjId, bool isSpeaker, data::AudioDeviceInfo &info)>;
    // Runs on a thread of its own beside every SIP-stack rescan; what it
    // returns is handed to the acceptor on the GUI thread before any device
    // of that rescan is made.
    using Discovery = std::function<QVariant()>;
    using DiscoveryAcceptor = std::function<void(const QVariant &outcome)>;

    DeviceService();
    ~DeviceService() override;

    bool isPjReady() const;
    data::AudioDevicePtr firstSpeaker() const;
    data::AudioDevicePtr resolveDevice(const data::AudioDevicePtr &device) const;
    void setAudioDeviceFactory(AudioDeviceFactory factory);
    void setDiscovery(Discovery discovery, DiscoveryAcceptor acceptor);

    QList<data::AudioDevicePtr> pjDevices() const;
    QList<data::AudioDevicePtr> qtDevices() const;

    // Chooses the SIP stack's capture or playback device; a job on the SIP
    // thread. A device the stack no longer lists is logged with the given
    // warning text.
    void applySipDevice(const data::AudioDevicePtr &device, bool playback);

public slots:
    void initialize() override;
    void stop() override;

    void refreshDevices();
    void onSelectedDeviceChanged();
    void resetAudioDevices();
    void onPjReady();
    void onPjShutdown();

signals:
    void audioDeviceAdded(data::AudioDevicePtr device);
    void audioDeviceRemoved(data::AudioDevicePtr device);
    void devicesRefreshed(bool devicesRefreshed);

private:
    struct Scan;
    void onRescanAnswer(quint64 generation, const Scan &scan);
    void finishRefresh(bool pjResult);
    bool refreshPjDevices(const Scan &scan);
    bool refreshQtDevices();
    data::AudioDevicePtr addPjDevice(const data::AudioDevicePtr &device);
    void removePjDevice(const data::AudioDevicePtr &device);
    data::AudioDevicePtr findPjDevice(const QString &text, bool isSpeaker) const;

    QScopedPointer<DeviceServicePrivate> d;
};

} // namespace service
