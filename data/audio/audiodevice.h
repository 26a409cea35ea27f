#pragma once

#include <QAudioDevice>
#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QString>

class QDebug;

namespace data {

// What the SIP stack reports of one of its sound devices. The stack's id is
// what a device is chosen by; name and driver are byte fields as the stack
// gives them, read up to their first NUL.
struct SipSoundDeviceRecord
{
    QByteArray id;
    QByteArray name;
    QByteArray driver;
    unsigned inputCount = 0;
    unsigned outputCount = 0;
    unsigned defaultSampleRate = 0;
    unsigned caps = 0;
    unsigned routes = 0;
    unsigned extFormatCount = 0;
};

// A SIP-stack device as handed to the device factory; the factory may fill
// in what it knows of the PulseAudio device behind it.
struct AudioDeviceInfo
{
    SipSoundDeviceRecord info;
    QString pulseaudioName;
    QString alsaCardName;
    bool isPulseaudio = false;
    bool isSink = false;
};

class AudioDevicePrivate;

// One sound device: a Qt multimedia output, a device of the SIP stack, or a
// placeholder of a device chosen in an earlier run. The caption identifies a
// device across runs. Lives on the GUI thread, shared through AudioDevicePtr.
class AudioDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(bool isActive READ isActive CONSTANT)
    Q_PROPERTY(ConfigurationState configurationState READ configurationState NOTIFY configurationStateChanged)
public:
    enum ConfigurationState {
        Unknown = 0,
        Configured = 1
    };
    Q_ENUM(ConfigurationState)

    // A placeholder restored from the stored choice.
    AudioDevice(const QString &name, bool isSpeaker, ConfigurationState state);
    // A device of the SIP stack.
    AudioDevice(int pjId, const AudioDeviceInfo &info, bool isSpeaker, ConfigurationState state);
    // A Qt multimedia output; an empty name takes the device's description.
    AudioDevice(const QAudioDevice &device, const QString &name, ConfigurationState state);
    ~AudioDevice() override;

    int pjId() const;
    void setPjId(int pjId);
    bool isQtAudioDevice() const;
    // "Wave mapper" stands for whatever output is the default at the moment
    // of the call.
    QAudioDevice qtAudioDevice() const;
    QString name() const;
    QString driver() const;
    // The SIP stack's id of the device; empty for Qt devices and placeholders.
    QByteArray sipId() const;
    const SipSoundDeviceRecord &info() const;
    QString pulseaudioName() const;
    QString alsaCardName() const;
    bool isPulseaudio() const;
    bool isSpeaker() const;
    bool isMicrophone() const { return !isSpeaker(); }
    bool isActive() const;
    void setIsActive(bool active);
    ConfigurationState configurationState() const;
    void setConfigurationState(ConfigurationState state);
    QString caption() const;
    QJsonObject toJson() const;

signals:
    void pjIdChanged(int pjid);
    void configurationStateChanged();
    void isActiveChanged();

private:
    QScopedPointer<AudioDevicePrivate> d;
};

using AudioDevicePtr = QSharedPointer<AudioDevice>;

QDebug operator<<(QDebug debug, const AudioDevice &device);
QDebug operator<<(QDebug debug, const AudioDevicePtr &device);

} // namespace data

Q_DECLARE_METATYPE(data::AudioDevicePtr)
