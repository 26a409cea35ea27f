#pragma once

#include <QScopedPointer>

#include "data/audio/audiodevice.h"
#include "ui/abstractcontroller.h"

namespace ui {

class LinuxAudioControllerPrivate;

// Gives the SIP stack's PulseAudio devices their readable captions: every
// rescan of the device service first asks the PulseAudio server for its
// sinks and sources, and the device factory installed here captions a
// device by the ALSA card behind it. Devices of other drivers are refused.
class LinuxAudioController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(bool isRestartRequired READ isRestartRequired NOTIFY isRestartRequiredChanged)
public:
    LinuxAudioController();
    ~LinuxAudioController() override;

    data::AudioDevicePtr createAudioDevice(int pjId, bool isSpeaker, data::AudioDeviceInfo &info) const;
    bool isRestartRequired() const;
    void setIsRestartRequired(bool required);

public slots:
    void initController() override;

signals:
    void isRestartRequiredChanged();

private slots:
    void onInitialized();
    // Takes the outcome of a rescan's discovery.
    void rescan(const QVariant &outcome);

private:
    QScopedPointer<LinuxAudioControllerPrivate> d;
};

} // namespace ui
