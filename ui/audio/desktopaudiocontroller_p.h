/*
 * Holds the state behind DesktopAudioController: the devices and tones in use, the list models and
 * the services it calls. The tone methods read and write these fields directly through d, and
 * nothing here reports a change, so a method that alters a field must emit the matching signal
 * itself.
 */
#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QWeakPointer>

#include "ui/audio/desktopaudiocontroller.h"
#include "ui/audio/qtaudioplayer.h"
#include "util/ui/callback.h"

namespace service {
class DeviceService;
class SettingsStore;
class PlatformService;
} // namespace service

namespace ui {

class ToastController;
class MainFormController;

class DesktopAudioControllerPrivate
{
public:
    explicit DesktopAudioControllerPrivate(DesktopAudioController *q);

    data::AudioDevicePtr speaker;
    data::AudioDevicePtr microphone;
    data::AudioDevicePtr handsfreeMicrophone;
    data::AudioDevicePtr handsfreeSpeaker;
    data::AudioDevicePtr ringtoneSpeaker;
    // One player serves ringing, tone tests and notification sounds, so starting any of them ends
    // what was playing.
    util::QtAudioPlayer *tonePlayer;

    // Indexed by ToneKind. An entry is a file path, the silent marker, or empty before the first
    // load and after a custom tone is cleared.
    QString tones[DesktopAudioController::ToneKindCount];
    QString notificationTone;
    // At most one flag is true: testTone clears them all before it sets its own.
    bool testing[DesktopAudioController::ToneKindCount] = {};
    bool useDifferentRingtones = false;
    // Tells that a call is to be signalled, not that sound is heard: it is also true with a silent
    // tone.
    bool isRinging = false;
    bool handsfree = false;
    bool handsfreeConfigured = false;

    AudioDeviceListModel microphones;
    AudioDeviceListModel handsfreeMicrophones;
    AudioDeviceListModel speakers;
    AudioDeviceListModel handsfreeSpeakers;
    AudioDeviceListModel ringtoneSpeakers;
    AudioDeviceListProxyModel microphonesProxy;
    AudioDeviceListProxyModel handsfreeMicrophonesProxy;
    AudioDeviceListProxyModel speakersProxy;
    AudioDeviceListProxyModel handsfreeSpeakersProxy;
    AudioDeviceListProxyModel ringtoneSpeakersProxy;
    RingtoneListModel ringtones;
    RingtoneListModel notificationtones;

    QSharedPointer<service::DeviceService> deviceService;
    QSharedPointer<service::SettingsStore> settings;
    QSharedPointer<ToastController> toasts;
    QSharedPointer<service::PlatformService> platformService;
    // Weak, so the controller does not keep the form alive; it must be turned into a strong
    // pointer before use.
    QWeakPointer<MainFormController> mainForm;

    QList<data::AudioDevicePtr> addedDevices;
    util::ui::Callback *toastAnswer;

    QTimer ringtoneDecisionTimer;
    QTimer speakerInfoTimer;
    QTimer saveTimer;
    QTimer addedDevicesTimer;
};

} // namespace ui
