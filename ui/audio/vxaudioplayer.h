#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>

#include "data/audio/audiodevice.h"
#include "data/audio/audioentry.h"
#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace data {
class Account;
}
namespace service {
class DeviceService;
class ToastService;
} // namespace service
namespace util {
class BaseAudioPlayer;
}

namespace ui {

// Plays the voicemail messages and call recordings of the journal on the
// user's call speaker and moves each entry through its playback states. It
// never plays while the user has a call and stops as soon as a call comes.
class VxAudioPlayer : public AbstractController
{
    Q_OBJECT

public:
    VxAudioPlayer();
    ~VxAudioPlayer() override;

    void initController() override;
    void stop() override;

    void setSpeaker(const data::AudioDevicePtr &speaker) { m_speaker = speaker; }
    data::AudioDevicePtr speaker() const { return m_speaker; }
    util::BaseAudioPlayer *player() const { return m_player; }

public slots:
    void playAudio(data::AudioEntry *record);
    // Ends the playback and any download of the file to be played.
    Q_INVOKABLE void stopPlaying();

private:
    void startPlayback(data::AudioEntry *entry);
    // Cuts the connections of the entry in hand; unless it is kept, an entry
    // that still waits for or plays its file returns to Stopped.
    void release(data::AudioEntry *keep = nullptr);
    void refuse(data::AudioEntry *entry);

    util::BaseAudioPlayer *m_player = nullptr;
    util::ServiceRef<service::DeviceService> m_deviceService;
    util::ServiceRef<service::ToastService> m_toastService;
    data::AudioDevicePtr m_speaker;
    data::Account *m_account = nullptr;
    QPointer<data::AudioEntry> m_entry;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace ui
