/*
 * Declares the controller through which QML and C++ see the device lists, the devices in use and
 * the tones. C++ callers receive shared pointers, while the properties hand out raw ones through
 * separate Qml getters. The methods for single ringtone kinds are thin wrappers that pass a
 * ToneKind to one shared method, so behaviour belongs in the shared method and not in the wrapper.
 * State lives in a private object behind a scoped pointer, which keeps its parts out of this
 * header.
 */
#pragma once

#include <QScopedPointer>
#include <QStringListModel>
#include <QUrl>

#include "data/audio/audiodevice.h"
#include "ui/abstractcontroller.h"
#include "ui/audio/audiodevicelistmodel.h"

namespace util {
// A declaration is enough here, because the header only passes pointers to the player around.
class QtAudioPlayer;
}

namespace ui {

// Tone files offered to the user: absolute WAV paths and "SILENT".
class RingtoneListModel : public QStringListModel
{
    Q_OBJECT
public:
    enum Role {
        // One above Qt::UserRole, which is 256, so the value does not collide with the roles Qt
        // defines itself.
        ShortDisplayRole = 257
    };
    using QStringListModel::QStringListModel;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// Declared only, so changes to the private members do not force users of this header to be
// rebuilt.
class DesktopAudioControllerPrivate;

// Chooses the sound devices of the desktop client: call microphone and
// speaker, handsfree pair and ringing speaker, each the most preferred
// present device of its list. Applies the call devices to the SIP stack,
// keeps the lists across runs, offers new devices, and plays ringtones and
// notification tones on the ringing speaker. GUI thread only.
class DesktopAudioController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(ui::AudioDeviceListModel *microphones READ microphones CONSTANT)
    Q_PROPERTY(ui::AudioDeviceListModel *handsfreeMicrophones READ handsfreeMicrophones CONSTANT)
    Q_PROPERTY(ui::AudioDeviceListModel *handsfreeSpeakers READ handsfreeSpeakers CONSTANT)
    Q_PROPERTY(ui::AudioDeviceListModel *speakers READ speakers CONSTANT)
    Q_PROPERTY(ui::AudioDeviceListModel *ringtoneSpeakers READ ringtoneSpeakers CONSTANT)
    Q_PROPERTY(ui::AudioDeviceListProxyModel *microphonesProxy READ microphonesProxy CONSTANT)
    Q_PROPERTY(ui::AudioDeviceListProxyModel *handsfreeMicrophonesProxy READ handsfreeMicrophonesProxy CONSTANT)
    Q_PROPERTY(ui::AudioDeviceListProxyModel *handsfreeSpeakersProxy READ handsfreeSpeakersProxy CONSTANT)
    Q_PROPERTY(ui::AudioDeviceListProxyModel *speakersProxy READ speakersProxy CONSTANT)
    Q_PROPERTY(ui::AudioDeviceListProxyModel *ringtoneSpeakersProxy READ ringtoneSpeakersProxy CONSTANT)
    Q_PROPERTY(data::AudioDevice *microphone READ microphoneQml NOTIFY callMicrophoneChanged)
    Q_PROPERTY(data::AudioDevice *handsfreeMicrophone READ handsfreeMicrophoneQml NOTIFY handsfreeMicrophoneChanged)
    Q_PROPERTY(data::AudioDevice *handsfreeSpeaker READ handsfreeSpeakerQml NOTIFY handsfreeSpeakerChanged)
    Q_PROPERTY(data::AudioDevice *speaker READ speakerQml NOTIFY callSpeakerChanged)
    Q_PROPERTY(data::AudioDevice *ringtoneSpeaker READ ringtoneSpeakerQml NOTIFY ringtoneSpeakerChanged)
    Q_PROPERTY(bool sameDevice READ sameDevice NOTIFY sameDeviceChanged)
    Q_PROPERTY(bool handsfree READ handsfree WRITE setHandsfree NOTIFY handsfreeChanged)
    Q_PROPERTY(bool handsfreeConfigured READ handsfreeConfigured WRITE setHandsfreeConfigured NOTIFY
                       handsfreeConfiguredChanged)
    Q_PROPERTY(ui::RingtoneListModel *ringtones READ ringtones CONSTANT)
    Q_PROPERTY(ui::RingtoneListModel *notificationtones READ notificationtones CONSTANT)
    Q_PROPERTY(int ringtoneIndex READ ringtoneIndex WRITE setRingtoneIndex NOTIFY ringtoneIndexChanged)
    Q_PROPERTY(int ringtoneTeamIndex READ ringtoneTeamIndex WRITE setRingtoneTeamIndex NOTIFY ringtoneTeamIndexChanged)
    Q_PROPERTY(int ringtoneInternalIndex READ ringtoneInternalIndex WRITE setRingtoneInternalIndex NOTIFY
                       ringtoneInternalIndexChanged)
    Q_PROPERTY(int ringtoneExternalIndex READ ringtoneExternalIndex WRITE setRingtoneExternalIndex NOTIFY
                       ringtoneExternalIndexChanged)
    Q_PROPERTY(int ringtoneDoorbellIndex READ ringtoneDoorbellIndex WRITE setRingtoneDoorbellIndex NOTIFY
                       ringtoneDoorbellIndexChanged)
    Q_PROPERTY(int notificationtoneIndex READ notificationtoneIndex WRITE setNotificationtoneIndex NOTIFY
                       notificationtoneIndexChanged)
    Q_PROPERTY(bool isTestingRingtone READ isTestingRingtone NOTIFY isTestingRingtoneChanged)
    Q_PROPERTY(bool isTestingInternalRingtone READ isTestingInternalRingtone NOTIFY isTestingRingtoneChanged)
    Q_PROPERTY(bool isTestingExternalRingtone READ isTestingExternalRingtone NOTIFY isTestingRingtoneChanged)
    Q_PROPERTY(bool isTestingTeamRingtone READ isTestingTeamRingtone NOTIFY isTestingRingtoneChanged)
    Q_PROPERTY(bool isTestingDoorbellRingtone READ isTestingDoorbellRingtone NOTIFY isTestingRingtoneChanged)
    Q_PROPERTY(bool useDifferentRingtones READ useDifferentRingtones WRITE setUseDifferentRingtones NOTIFY
                       useDifferentRingtonesChanged)
    Q_PROPERTY(bool isRinging READ isRinging NOTIFY isRingingChanged)
public:
    // The call audio routes of the mobile programs; the desktop uses none.
    enum CallAudioState : quint32 {
        // Numbered from 0 in this order, with a fixed 32-bit unsigned type.
        Earpiece,
        Speaker,
        BluetoothHeadset,
        CarPlay
    };

    // The kinds of ringtone, in the order of their settings.
    enum ToneKind {
        // Values start at 0 and run without gaps, so a kind can serve as an index.
        Ringtone,
        InternalRingtone,
        ExternalRingtone,
        DoorbellRingtone,
        TeamRingtone,
        // Not a kind but their number, 5 at present. It must stay last: a new kind put after it
        // would not be counted.
        ToneKindCount
    };

    // Takes no services: it sets up proxies and timers only. The controller becomes usable with
    // initController().
    DesktopAudioController();
    ~DesktopAudioController() override;

    // The calls settle this long before the ringtone starts or stops; tests
    // shorten it. Controllers made later use it.
    static void setRingtoneDecisionDelay(int ms);
    // The default that applies until setRingtoneDecisionDelay() is called.
    static constexpr int RingtoneDecisionDelayMs = 500;

    // The lists hold placeholders too and are ordered by preference. For what is present now,
    // sorted by caption, use the proxies below.
    AudioDeviceListModel *microphones() const;
    AudioDeviceListModel *handsfreeMicrophones() const;
    AudioDeviceListModel *handsfreeSpeakers() const;
    AudioDeviceListModel *speakers() const;
    AudioDeviceListModel *ringtoneSpeakers() const;
    AudioDeviceListProxyModel *microphonesProxy() const;
    AudioDeviceListProxyModel *handsfreeMicrophonesProxy() const;
    AudioDeviceListProxyModel *handsfreeSpeakersProxy() const;
    AudioDeviceListProxyModel *speakersProxy() const;
    AudioDeviceListProxyModel *ringtoneSpeakersProxy() const;

    // These getters return null if no device of the list is present, so callers have to check
    // before use.
    data::AudioDevicePtr microphone() const;
    data::AudioDevicePtr speaker() const;
    data::AudioDevicePtr handsfreeMicrophone() const;
    data::AudioDevicePtr handsfreeSpeaker() const;
    data::AudioDevicePtr ringtoneSpeaker() const;
    // The Qml getters return a raw pointer without a share in the ownership. It stays valid
    // through the controller's own reference, so it should be read again after the change signal
    // and not be kept.
    data::AudioDevice *microphoneQml() const { return microphone().data(); }
    data::AudioDevice *speakerQml() const { return speaker().data(); }
    data::AudioDevice *handsfreeMicrophoneQml() const { return handsfreeMicrophone().data(); }
    data::AudioDevice *handsfreeSpeakerQml() const { return handsfreeSpeaker().data(); }
    data::AudioDevice *ringtoneSpeakerQml() const { return ringtoneSpeaker().data(); }

    bool sameDevice() const;
    bool handsfree() const;
    // Falls back to false by itself when the last call ends.
    void setHandsfree(bool handsfree);
    bool handsfreeConfigured() const;
    // Stores the flag immediately and does nothing if the value is unchanged.
    void setHandsfreeConfigured(bool configured);

    RingtoneListModel *ringtones() const;
    RingtoneListModel *notificationtones() const;
    // The index getters and setters for the five kinds differ only in the kind they pass. The
    // notification tone is no ToneKind and has its own pair.
    int ringtoneIndex() const { return toneIndex(Ringtone); }
    int ringtoneTeamIndex() const { return toneIndex(TeamRingtone); }
    int ringtoneInternalIndex() const { return toneIndex(InternalRingtone); }
    int ringtoneExternalIndex() const { return toneIndex(ExternalRingtone); }
    int ringtoneDoorbellIndex() const { return toneIndex(DoorbellRingtone); }
    int notificationtoneIndex() const;
    void setRingtoneIndex(int index) { setToneIndex(Ringtone, index); }
    void setRingtoneTeamIndex(int index) { setToneIndex(TeamRingtone, index); }
    void setRingtoneInternalIndex(int index) { setToneIndex(InternalRingtone, index); }
    void setRingtoneExternalIndex(int index) { setToneIndex(ExternalRingtone, index); }
    void setRingtoneDoorbellIndex(int index) { setToneIndex(DoorbellRingtone, index); }
    void setNotificationtoneIndex(int index);
    // The five testing flags share the signal isTestingRingtoneChanged, so a single emission makes
    // QML read all of them again.
    bool isTestingRingtone() const { return isTesting(Ringtone); }
    bool isTestingInternalRingtone() const { return isTesting(InternalRingtone); }
    bool isTestingExternalRingtone() const { return isTesting(ExternalRingtone); }
    bool isTestingTeamRingtone() const { return isTesting(TeamRingtone); }
    bool isTestingDoorbellRingtone() const { return isTesting(DoorbellRingtone); }
    bool useDifferentRingtones() const;
    void setUseDifferentRingtones(bool use);
    bool isRinging() const;
    // The entry a kind plays now, and the notification tone.
    QString tone(ToneKind kind) const;
    QString notificationTone() const;
    util::QtAudioPlayer *tonePlayer() const;

public slots:
    // Must run before the other slots, which use the services fetched here without checking for
    // null.
    void initController() override;

    // A device set here is not recorded as a preference. The next selection, after a list change
    // or a save, replaces it with the first present device of the list.
    void setCallMicrophone(const data::AudioDevicePtr &device);
    void setCallSpeaker(const data::AudioDevicePtr &device);
    void setRingtoneSpeaker(const data::AudioDevicePtr &device);
    void setHandsfreeMicrophone(const data::AudioDevicePtr &device);
    void setHandsfreeSpeaker(const data::AudioDevicePtr &device);
    // Confirms the devices of the handsfree lists as configured. Writing follows with the delayed
    // save.
    void saveHandsfreeDevices();
    // With true, the devices written are also marked as configured, so they are no longer offered
    // as new. Both forms select the devices in use again.
    void saveDevicesToDb(bool forceConfigured);
    // Overload in place of a default argument, so that the slot also exists without parameters. It
    // leaves the configuration states as they are.
    void saveDevicesToDb() { saveDevicesToDb(false); }
    // Drops the stored and the loaded lists, and with them the order of preference.
    void resetAudioDevices();
    void onDeviceAdded(const data::AudioDevicePtr &device);
    // Expects a device that already reports itself as inactive; otherwise it could be selected
    // again.
    void onDeviceRemoved(const data::AudioDevicePtr &device);
    // Needs a device that is not null. onListHandler() checks this before it calls.
    void onListChanged(const data::AudioDevicePtr &device);
    void onDevicesRefreshed();
    void checkAvailableDevices();
    void showDevicesAddedToast();

    void startRingtone();
    void stopRingtone();
    // Run by the decision timer and not directly by the count signal, so it sees the calls after
    // they have settled.
    void onCallsCountChanged();
    void testRingtone() { testTone(Ringtone); }
    void testInternalRingtone() { testTone(InternalRingtone); }
    void testExternalRingtone() { testTone(ExternalRingtone); }
    void testDoorbellRingtone() { testTone(DoorbellRingtone); }
    void testTeamRingtone() { testTone(TeamRingtone); }
    void stopTestingRingtone();
    void playNotificationSound();
    void doSetCustomRingtone(const QUrl &url) { setCustomTone(Ringtone, url); }
    void doSetCustomInternalRingtone(const QUrl &url) { setCustomTone(InternalRingtone, url); }
    void doSetCustomExternalRingtone(const QUrl &url) { setCustomTone(ExternalRingtone, url); }
    void doSetCustomDoorbellRingtone(const QUrl &url) { setCustomTone(DoorbellRingtone, url); }
    void doSetCustomTeamRingtone(const QUrl &url) { setCustomTone(TeamRingtone, url); }
    // Called after a device removal and after a refresh as well, not only when the tone settings
    // change.
    void reloadTones();

signals:
    // The device may be null if no speaker is left. In handsfree mode it can also be the handsfree
    // speaker, so receivers should use the argument and not assume that it equals speaker().
    void callSpeakerChanged(data::AudioDevicePtr speakerDevice);
    void callMicrophoneChanged(data::AudioDevicePtr microphoneDevice);
    void handsfreeMicrophoneChanged();
    void handsfreeSpeakerChanged();
    void ringtoneSpeakerChanged();
    // Sent whenever a call microphone or speaker is set, even if the result of sameDevice() stays
    // the same.
    void sameDeviceChanged();
    void handsfreeChanged();
    // Sent for the stored flag and also when a handsfree device is set, so a receiver cannot
    // conclude that the flag itself has changed.
    void handsfreeConfiguredChanged();

    void ringtoneIndexChanged();
    void ringtoneTeamIndexChanged();
    void ringtoneInternalIndexChanged();
    void ringtoneExternalIndexChanged();
    void ringtoneDoorbellIndexChanged();
    void notificationtoneIndexChanged();
    void isTestingRingtoneChanged();
    void useDifferentRingtonesChanged();
    void isRingingChanged();
    // This signal and the next two are passed on from the tone player.
    void ringtonePlaybackStarted();
    void ringtonePlaybackStopped();
    void playbackFailed();

private:
    // Receives the list as well as the device, since the list decides which selection and which
    // proxy are to be renewed.
    void onListHandler(AudioDeviceListModel *list, const data::AudioDevicePtr &device);
    // The selectors take the first present device of their list and pass it, or null, to the
    // matching setter.
    void selectActiveRingtoneSpeaker();
    void selectActiveCallSpeaker();
    void selectActiveCallMicrophone();
    void selectActiveHandsfreeMicrophone();
    void selectActiveHandsfreeSpeaker();
    // Both apply methods ignore null, so the SIP stack keeps its last device if none is left.
    void applyPlaybackDevice(const data::AudioDevicePtr &device);
    void applyCaptureDevice(const data::AudioDevicePtr &device);
    void showSpeakerInfo();
    void loadDevicesFromDb();
    // Runs when the user agrees in the toast for new devices, and empties the collection of
    // devices offered.
    void acceptAddedDevices();

    // From here on the methods take the kind as a parameter and stand behind the wrappers above.
    int toneIndex(ToneKind kind) const;
    void setToneIndex(ToneKind kind, int index);
    bool isTesting(ToneKind kind) const;
    void testTone(ToneKind kind);
    void setCustomTone(ToneKind kind, const QUrl &url);
    QStringList buildRingtoneList() const;
    QStringList buildNotificationToneList(const QString &stored) const;
    void reloadRingtones();
    void reloadNotificationTones();
    void playRingtoneFile(const QString &entry);
    void emitToneIndexChanged(ToneKind kind);

    // Sole owner of the private object. The destructor has to be defined where that class is
    // complete.
    QScopedPointer<DesktopAudioControllerPrivate> d;
};

} // namespace ui

// Lets values of the enum travel in a QVariant. The macro has to stand outside the namespace,
// hence the full name.
Q_DECLARE_METATYPE(ui::DesktopAudioController::CallAudioState)
