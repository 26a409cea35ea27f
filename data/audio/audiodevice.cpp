#include "audiodevice.h"

#include <QDebug>
#include <QMediaDevices>

namespace data {

namespace {

// The stack's text fields end at their first NUL and are read at most up to
// the given length, in the local 8-bit encoding.
QString fieldText(const QByteArray &field, qsizetype maxLength)
{
    QByteArray bytes = field.left(maxLength);
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromLocal8Bit(bytes);
}

} // namespace

class AudioDevicePrivate
{
public:
    int pjId = -1;
    AudioDeviceInfo info;
    QString givenName;
    bool isQtAudioDevice = false;
    AudioDevice::ConfigurationState configurationState = AudioDevice::Unknown;
    QAudioDevice qtAudioDevice;
    bool isActive = false;
    bool isSpeaker = false;
};

AudioDevice::AudioDevice(const QString &name, bool isSpeaker, ConfigurationState state) : d(new AudioDevicePrivate)
{
    d->givenName = name;
    d->isSpeaker = isSpeaker;
    d->configurationState = state;
}

AudioDevice::AudioDevice(int pjId, const AudioDeviceInfo &info, bool isSpeaker, ConfigurationState state)
    : d(new AudioDevicePrivate)
{
    d->pjId = pjId;
    d->info = info;
    d->isSpeaker = isSpeaker;
    d->configurationState = state;
}

AudioDevice::AudioDevice(const QAudioDevice &device, const QString &name, ConfigurationState state)
    : d(new AudioDevicePrivate)
{
    d->qtAudioDevice = device;
    d->givenName = name.isEmpty() ? device.description() : name;
    d->configurationState = state;
    d->isQtAudioDevice = true;
    d->isSpeaker = true;
}

AudioDevice::~AudioDevice() = default;

int AudioDevice::pjId() const
{
    return d->pjId;
}

void AudioDevice::setPjId(int pjId)
{
    if (d->pjId == pjId)
        return;
    d->pjId = pjId;
    emit pjIdChanged(pjId);
}

bool AudioDevice::isQtAudioDevice() const
{
    return d->isQtAudioDevice;
}

QAudioDevice AudioDevice::qtAudioDevice() const
{
    if (d->givenName == QLatin1String("Wave mapper"))
        return QMediaDevices::defaultAudioOutput();
    return d->qtAudioDevice;
}

QString AudioDevice::name() const
{
    if (!d->givenName.isEmpty())
        return d->givenName;
    return fieldText(d->info.info.name, 64);
}

QString AudioDevice::driver() const
{
    return fieldText(d->info.info.driver, 32);
}

QByteArray AudioDevice::sipId() const
{
    return d->info.info.id;
}

const SipSoundDeviceRecord &AudioDevice::info() const
{
    return d->info.info;
}

QString AudioDevice::pulseaudioName() const
{
    return d->info.pulseaudioName;
}

QString AudioDevice::alsaCardName() const
{
    return d->info.alsaCardName;
}

bool AudioDevice::isPulseaudio() const
{
    return d->info.isPulseaudio;
}

bool AudioDevice::isSpeaker() const
{
    return d->isSpeaker;
}

bool AudioDevice::isActive() const
{
    return d->isActive;
}

void AudioDevice::setIsActive(bool active)
{
    if (d->isActive == active)
        return;
    d->isActive = active;
    emit isActiveChanged();
}

AudioDevice::ConfigurationState AudioDevice::configurationState() const
{
    return d->configurationState;
}

void AudioDevice::setConfigurationState(ConfigurationState state)
{
    if (d->configurationState == state)
        return;
    d->configurationState = state;
    emit configurationStateChanged();
}

QString AudioDevice::caption() const
{
    if (d->info.isPulseaudio && !d->info.alsaCardName.isEmpty())
        return d->info.alsaCardName;
    return name();
}

QJsonObject AudioDevice::toJson() const
{
    return QJsonObject{{QStringLiteral("caption"), caption()},
                       {QStringLiteral("configurationState"), int(d->configurationState)}};
}

QDebug operator<<(QDebug debug, const AudioDevice &device)
{
    const QDebugStateSaver saver(debug);
    debug.nospace();
    debug << "AudioDevice:" << device.name() << ", ";
    if (device.isQtAudioDevice()) {
        debug << "Type: Qt, qtid: " << device.qtAudioDevice().id() << ", "
              << "active: " << device.isActive();
        return debug;
    }
    const SipSoundDeviceRecord &info = device.info();
    debug << "Type: PJSIP, pjid: " << device.pjId() << ", active: " << device.isActive()
          << ", speaker: " << device.isSpeaker() << ", Driver: " << device.driver() << ", In: " << info.inputCount
          << ", Out: " << info.outputCount << ", Samplerate: " << info.defaultSampleRate << ", Caps: " << info.caps
          << ", Routes: " << info.routes << ", Ext. Fmts: " << info.extFormatCount
          << ", alsaCardName: " << device.alsaCardName() << ", pulseaudioName: " << device.pulseaudioName();
    return debug;
}

QDebug operator<<(QDebug debug, const AudioDevicePtr &device)
{
    if (!device)
        return debug << "AudioDevice(null)";
    return debug << *device;
}

} // namespace data
