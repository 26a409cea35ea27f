#pragma once

#include <QMap>
#include <QMetaType>
#include <QString>

namespace platform {

// A PulseAudio sink or source as the discovery found it.
struct PulseaudioDevice
{
    QString name;
    QString description;
    // The "alsa.card_name" property; empty when there is none.
    QString alsaCardName;
    bool isPulseaudio = true;
    bool isSink = false;

    bool operator==(const PulseaudioDevice &other) const = default;
};

// Keyed by direction and description: the SIP stack names a PulseAudio
// device by its description.
using PulseaudioDeviceMap = QMap<QString, PulseaudioDevice>;

// The outcome of one discovery: the devices, or an error text.
struct PulseaudioDiscovery
{
    PulseaudioDeviceMap devices;
    QString error;

    bool isError() const { return !error.isNull(); }
    bool operator==(const PulseaudioDiscovery &other) const = default;
};

QString pulseaudioDeviceKey(bool isSink, const QString &description);

// Asks the PulseAudio server for its sinks and non-monitor sources over a
// connection of its own, on the calling thread, waiting at most timeoutMs.
// Never starts a server.
PulseaudioDiscovery discoverPulseaudioDevices(int timeoutMs = 1000);

} // namespace platform

Q_DECLARE_METATYPE(platform::PulseaudioDiscovery)
