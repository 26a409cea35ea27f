/*
 * Keeps five preference lists of audio devices and derives from each the device in use, the first
 * one present. Device service signals feed onDeviceAdded() and onDeviceRemoved(), the lists report
 * through listChanged, and onListHandler() then picks the device again, restarts the delayed save
 * and refreshes the sorted proxy. The setters behind the selection pass call devices to the SIP
 * stack and the ringing speaker to the tone player. A present device not yet configured is offered
 * in a toast, whose answer saves the lists. initController() has to run first, since it fetches
 * the services.
 */
#include "desktopaudiocontroller.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSet>

#include "data/account.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/environment.h"
#include "data/storedenum.h"
#include "data/telephony/device.h"
#include "data/telephony/devicelist.h"
#include "data/toast.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "softphone/deviceservice.h"
#include "ui/audio/desktopaudiocontroller_p.h"
#include "ui/audio/linuxaudiocontroller.h"
#include "ui/audio/vxaudioplayer.h"
#include "ui/mainformcontroller.h"
#include "ui/toastcontroller.h"

Q_LOGGING_CATEGORY(lcDesktopAudio, "service.DesktopAudioController")

namespace ui {

using data::AudioDevice;
using data::AudioDevicePtr;

namespace {

// One JSON object is stored under this key, with an array for each of the five lists. Array order
// is the order of preference, so writing and reading both have to keep it.
const QString kAudioDevicesKey = QStringLiteral("client~audioDevices");
const QString kHandsfreeConfiguredKey = QStringLiteral("client~handsfreeConfigured");
int s_ringtoneDecisionDelayMs = DesktopAudioController::RingtoneDecisionDelayMs;

// Maps a null device to an empty caption, so that the setters can compare the old and the new
// device without testing both for null.
QString captionOf(const AudioDevicePtr &device)
{
    return device ? device->caption() : QString();
}

} // namespace

// The controller is still being built here and its d is not set until this constructor returns.
// Nothing called from here may reach back into the controller's members.
DesktopAudioControllerPrivate::DesktopAudioControllerPrivate(DesktopAudioController *q)
    : tonePlayer(new util::QtAudioPlayer(q)), toastAnswer(new util::ui::Callback(q))
{}

DesktopAudioController::DesktopAudioController() : d(new DesktopAudioControllerPrivate(this))
{
    const QList<QPair<AudioDeviceListModel *, AudioDeviceListProxyModel *>> pairs{
            {&d->microphones, &d->microphonesProxy},
            {&d->handsfreeMicrophones, &d->handsfreeMicrophonesProxy},
            {&d->speakers, &d->speakersProxy},
            {&d->handsfreeSpeakers, &d->handsfreeSpeakersProxy},
            {&d->ringtoneSpeakers, &d->ringtoneSpeakersProxy}};
    for (const auto &[list, proxy] : pairs) {
        proxy->setSourceModel(list);
        // Without a first sort() call the proxy would show the rows in source order, which is the
        // order of preference and not the order by caption.
        proxy->sort(0, Qt::AscendingOrder);
    }
    connect(d->toastAnswer, &util::ui::Callback::success, this, [this] { acceptAddedDevices(); });

    d->ringtoneDecisionTimer.setSingleShot(true);
    // The delay is copied into the timer at this point, so a later setRingtoneDecisionDelay()
    // leaves this controller unchanged.
    d->ringtoneDecisionTimer.setInterval(s_ringtoneDecisionDelayMs);
    // The ringing decision has no slot of its own: the timer runs onCallsCountChanged(), whichever
    // call event started it.
    connect(&d->ringtoneDecisionTimer, &QTimer::timeout, this, &DesktopAudioController::onCallsCountChanged);
    d->saveTimer.setSingleShot(true);
    // A start() on a running timer begins the wait anew, so a burst of list changes ends in one
    // save, a second after the last change.
    d->saveTimer.setInterval(1000);
    connect(&d->saveTimer, &QTimer::timeout, this, [this] { saveDevicesToDb(false); });
    d->addedDevicesTimer.setSingleShot(true);
    d->addedDevicesTimer.setInterval(500);
    connect(&d->addedDevicesTimer, &QTimer::timeout, this, &DesktopAudioController::showDevicesAddedToast);
}

// Defined here, where the private class is complete, because QScopedPointer needs the full type to
// delete it.
DesktopAudioController::~DesktopAudioController() = default;

void DesktopAudioController::setRingtoneDecisionDelay(int ms)
{
    s_ringtoneDecisionDelayMs = ms;
}

// This accessor and the nine after it return addresses of members of the private object. The
// pointers stay the same for the controller's whole life, which the CONSTANT properties rely on,
// and callers must not delete them.
AudioDeviceListModel *DesktopAudioController::microphones() const
{
    return &d->microphones;
}
AudioDeviceListModel *DesktopAudioController::handsfreeMicrophones() const
{
    return &d->handsfreeMicrophones;
}
AudioDeviceListModel *DesktopAudioController::handsfreeSpeakers() const
{
    return &d->handsfreeSpeakers;
}
AudioDeviceListModel *DesktopAudioController::speakers() const
{
    return &d->speakers;
}
AudioDeviceListModel *DesktopAudioController::ringtoneSpeakers() const
{
    return &d->ringtoneSpeakers;
}
AudioDeviceListProxyModel *DesktopAudioController::microphonesProxy() const
{
    return &d->microphonesProxy;
}
AudioDeviceListProxyModel *DesktopAudioController::handsfreeMicrophonesProxy() const
{
    return &d->handsfreeMicrophonesProxy;
}
AudioDeviceListProxyModel *DesktopAudioController::handsfreeSpeakersProxy() const
{
    return &d->handsfreeSpeakersProxy;
}
AudioDeviceListProxyModel *DesktopAudioController::speakersProxy() const
{
    return &d->speakersProxy;
}
AudioDeviceListProxyModel *DesktopAudioController::ringtoneSpeakersProxy() const
{
    return &d->ringtoneSpeakersProxy;
}
AudioDevicePtr DesktopAudioController::microphone() const
{
    return d->microphone;
}
AudioDevicePtr DesktopAudioController::speaker() const
{
    return d->speaker;
}
AudioDevicePtr DesktopAudioController::handsfreeMicrophone() const
{
    return d->handsfreeMicrophone;
}
AudioDevicePtr DesktopAudioController::handsfreeSpeaker() const
{
    return d->handsfreeSpeaker;
}
AudioDevicePtr DesktopAudioController::ringtoneSpeaker() const
{
    return d->ringtoneSpeaker;
}
util::QtAudioPlayer *DesktopAudioController::tonePlayer() const
{
    return d->tonePlayer;
}

// Tells whether call microphone and speaker appear to belong to one piece of hardware, judged by
// caption alone. With either of them unset the answer is false.
bool DesktopAudioController::sameDevice() const
{
    if (!d->speaker || !d->microphone)
        return false;
    // The first eight characters of both captions are left out of the comparison: "12345678USB"
    // and "abcdefghUSB" both leave "USB" and count as the same device.
    return d->microphone->caption().mid(8) == d->speaker->caption().mid(8);
}

bool DesktopAudioController::handsfree() const
{
    return d->handsfree;
}

// Switches the SIP stack between the handsfree pair and the normal call pair. The selected devices
// themselves do not change, so switching back needs no new selection.
void DesktopAudioController::setHandsfree(bool handsfree)
{
    if (d->handsfree == handsfree)
        return;
    // Set before the devices are applied, because applying emits signals whose handlers may ask
    // for the mode.
    d->handsfree = handsfree;
    if (handsfree) {
        // A null device is ignored by the apply methods, so with no handsfree speaker present the
        // playback device stays as it was.
        applyPlaybackDevice(d->handsfreeSpeaker);
        applyCaptureDevice(d->handsfreeMicrophone);
    } else {
        applyPlaybackDevice(d->speaker);
        applyCaptureDevice(d->microphone);
    }
    emit handsfreeChanged();
}

bool DesktopAudioController::handsfreeConfigured() const
{
    return d->handsfreeConfigured;
}

void DesktopAudioController::setHandsfreeConfigured(bool configured)
{
    if (d->handsfreeConfigured == configured)
        return;
    d->handsfreeConfigured = configured;
    // Written at once and not through the save timer, which covers the device lists only. The
    // settings store must have been fetched by initController() before this runs.
    d->settings->setBool(kHandsfreeConfiguredKey, configured);
    emit handsfreeConfiguredChanged();
}

// Fetches the services, connects the signals and loads the stored lists, in that order: the
// handlers use the services, and the lists are filled only once their changes are listened to.
void DesktopAudioController::initController()
{
    data::Account *account = this->account();
    account->environment()->setDesktopAudioControllerAvailable(true);
    d->deviceService = registry()->get<service::DeviceService>();
    d->settings = registry()->get<service::SettingsStore>();
    d->platformService = registry()->get<service::PlatformService>();
    d->mainForm = registry()->get<MainFormController>();
    d->toasts = registry()->get<ToastController>();

    // Queued, so the handler runs from the event loop after the code that changed the list has
    // finished, and may itself select devices and save. The lambda captures the list because one
    // handler serves all five.
    for (AudioDeviceListModel *list :
         {&d->ringtoneSpeakers, &d->speakers, &d->microphones, &d->handsfreeMicrophones, &d->handsfreeSpeakers}) {
        connect(
                list, &AudioDeviceListModel::listChanged, this,
                [this, list](const AudioDevicePtr &device) { onListHandler(list, device); }, Qt::QueuedConnection);
    }
    // Assigned directly and not through the setter, so loading the stored value neither writes it
    // back nor announces a change.
    d->useDifferentRingtones = d->settings->value(QStringLiteral("audio~useDifferentRingtones"), false).toBool();

    connect(d->deviceService.data(), &service::DeviceService::audioDeviceAdded, this,
            &DesktopAudioController::onDeviceAdded);
    connect(d->deviceService.data(), &service::DeviceService::audioDeviceRemoved, this,
            &DesktopAudioController::onDeviceRemoved);
    connect(d->deviceService.data(), &service::DeviceService::devicesRefreshed, this,
            &DesktopAudioController::onDevicesRefreshed);

    data::call::PhonecallList *calls = account->calls();
    connect(calls, &data::call::PhonecallList::newPhonecall, this, [this](const data::call::PhonecallPtr &call) {
        // A call's preferred device can change while it rings, which may alter whether this client
        // should ring. The connection is made per call, as the signal belongs to the call and not
        // to the list.
        connect(call.data(), &data::call::Phonecall::preferredDeviceChanged, this,
                [this] { d->ringtoneDecisionTimer.start(); });
        // Each event restarts the wait. With the default of 500 ms, events at 0 and 300 ms lead to
        // one decision at 800 ms.
        d->ringtoneDecisionTimer.start();
    });
    connect(
            calls, &data::call::PhonecallList::callsCountChanged, this,
            [this, calls] {
                // The connection is queued, so the count is read when the handler runs and not
                // when the signal was sent. Handsfree mode ends with the last call, and the next
                // call starts on the normal devices.
                if (calls->callsCount() == 0)
                    setHandsfree(false);
                d->ringtoneDecisionTimer.start();
            },
            Qt::QueuedConnection);
    connect(account, &data::Account::connectionStateChanged, this, [this] {
        // Devices reported before this state was reached were passed over by onDevicesRefreshed(),
        // so the refresh is made up for here.
        if (this->account()->connectionState() == data::Account::ConnectionFastForward)
            onDevicesRefreshed();
    });
    connect(d->tonePlayer, &util::BaseAudioPlayer::started, this, &DesktopAudioController::ringtonePlaybackStarted);
    connect(d->tonePlayer, &util::BaseAudioPlayer::stopped, this, &DesktopAudioController::ringtonePlaybackStopped);
    connect(d->tonePlayer, &util::BaseAudioPlayer::playbackFailed, this, &DesktopAudioController::playbackFailed);
    connect(account->devices(), &data::DeviceList::selectedDeviceChanged, this,
            &DesktopAudioController::checkAvailableDevices, Qt::QueuedConnection);

    d->speakerInfoTimer.setSingleShot(true);
    // The wait lets a microphone change that comes along with the speaker change arrive first, so
    // that the message names the new pair.
    d->speakerInfoTimer.setInterval(500);
    connect(&d->speakerInfoTimer, &QTimer::timeout, this, &DesktopAudioController::showSpeakerInfo);

    loadDevicesFromDb();
    // Goes through the setter so that bindings hear of a stored true. A value equal to the current
    // one returns early there and writes nothing.
    setHandsfreeConfigured(d->settings->value(kHandsfreeConfiguredKey, false).toBool());
}

// Central reaction to a change in any list. A null device means no particular device is concerned:
// the selection, save and proxy steps still run, but no new device is offered.
void DesktopAudioController::onListHandler(AudioDeviceListModel *list, const AudioDevicePtr &device)
{
    // The two handsfree lists are left out, since a call device is added to them together with the
    // call lists and would be offered twice.
    if (device && (list == &d->ringtoneSpeakers || list == &d->speakers || list == &d->microphones))
        onListChanged(device);
    AudioDeviceListProxyModel *proxy = nullptr;
    if (list == &d->ringtoneSpeakers) {
        // The selection is renewed on every change, because a reordered list can make another
        // present device the most preferred one.
        selectActiveRingtoneSpeaker();
        proxy = &d->ringtoneSpeakersProxy;
    } else if (list == &d->speakers) {
        selectActiveCallSpeaker();
        proxy = &d->speakersProxy;
    } else if (list == &d->microphones) {
        selectActiveCallMicrophone();
        proxy = &d->microphonesProxy;
    } else if (list == &d->handsfreeMicrophones) {
        selectActiveHandsfreeMicrophone();
        proxy = &d->handsfreeMicrophonesProxy;
    } else {
        selectActiveHandsfreeSpeaker();
        proxy = &d->handsfreeSpeakersProxy;
    }
    d->saveTimer.start();
    // The filter depends on the state of the devices, which can change without any row being
    // inserted or removed, so the proxy has to evaluate its rows again.
    proxy->invalidate();
    proxy->sort(0, Qt::AscendingOrder);
}

namespace {

// Walks the list from the most preferred entry down and returns the first present device. With an
// absent headset, a present USB speaker and a present monitor in that order, the USB speaker wins.
// An empty list, or one of placeholders only, gives null.
AudioDevicePtr firstActive(const AudioDeviceListModel &list)
{
    const QList<AudioDevicePtr> devices = list.devices();
    for (const AudioDevicePtr &device : devices)
        if (device->isActive())
            return device;
    return {};
}

} // namespace

// The five selectors can be called at any time, even when nothing changed. The ringing and call
// setters compare with the current device and skip the costly part if the choice is the same.
void DesktopAudioController::selectActiveRingtoneSpeaker()
{
    setRingtoneSpeaker(firstActive(d->ringtoneSpeakers));
}

void DesktopAudioController::selectActiveCallSpeaker()
{
    setCallSpeaker(firstActive(d->speakers));
}

void DesktopAudioController::selectActiveCallMicrophone()
{
    setCallMicrophone(firstActive(d->microphones));
}

void DesktopAudioController::selectActiveHandsfreeMicrophone()
{
    setHandsfreeMicrophone(firstActive(d->handsfreeMicrophones));
}

void DesktopAudioController::selectActiveHandsfreeSpeaker()
{
    setHandsfreeSpeaker(firstActive(d->handsfreeSpeakers));
}

void DesktopAudioController::setCallMicrophone(const AudioDevicePtr &device)
{
    // Compared by caption and not by pointer: the same hardware can come back as a new object, and
    // the stack need not be told again for that.
    const bool changed = captionOf(d->microphone) != captionOf(device);
    // Stored even if the caption is unchanged, so that the member points to the object now in the
    // list and not to a replaced one.
    d->microphone = device;
    emit sameDeviceChanged();
    if (!changed)
        return;
    if (device) {
        qCDebug(lcDesktopAudio) << "Call Microphone is now" << device->caption();
        applyCaptureDevice(device);
    } else {
        qCDebug(lcDesktopAudio) << "Unset call microphone";
    }
    // Also reports a null microphone, which the apply method never does because it returns early
    // on null.
    emit callMicrophoneChanged(d->microphone);
}

// Works like setCallMicrophone(), with two additions for a newly chosen device: the journal's
// player follows it, and the user is told which pair is in use.
void DesktopAudioController::setCallSpeaker(const AudioDevicePtr &device)
{
    const bool changed = captionOf(d->speaker) != captionOf(device);
    d->speaker = device;
    emit sameDeviceChanged();
    if (!changed)
        return;
    if (device) {
        qCDebug(lcDesktopAudio) << "Call speaker is now" << device->caption();
        applyPlaybackDevice(device);
        // The journal's audio plays on the call speaker as well.
        if (registry()->contains<VxAudioPlayer>())
            registry()->get<VxAudioPlayer>()->setSpeaker(device);
        // The message matters only if calls run through this computer, so another selected device,
        // or none, starts no timer. Restarting a running timer merges quick changes into one
        // message.
        const data::DevicePtr selected = account()->devices()->selectedDevicePtr();
        if (selected && selected->isSoftphone())
            d->speakerInfoTimer.start();
    } else {
        qCDebug(lcDesktopAudio) << "Unset call speaker";
    }
    emit callSpeakerChanged(d->speaker);
}

void DesktopAudioController::setRingtoneSpeaker(const AudioDevicePtr &device)
{
    // Compares pointers and not captions, unlike the call setters: the tone player has to receive
    // the new object even if it carries the same caption.
    if (d->ringtoneSpeaker == device)
        return;
    d->ringtoneSpeaker = device;
    // With no ringing speaker present the player is not told anything; only the member becomes
    // null.
    if (device)
        d->tonePlayer->setOutputDevice(device);
    emit ringtoneSpeakerChanged();
    if (device)
        qCDebug(lcDesktopAudio) << "Ringtone speaker is now" << device->caption();
    else
        qCDebug(lcDesktopAudio) << "Unset ringtone speaker";
}

// Stores the choice without touching the SIP stack, which receives the handsfree devices in
// setHandsfree(). The signals are sent on every call, changed or not.
void DesktopAudioController::setHandsfreeMicrophone(const AudioDevicePtr &device)
{
    d->handsfreeMicrophone = device;
    emit handsfreeMicrophoneChanged();
    emit handsfreeConfiguredChanged();
}

void DesktopAudioController::setHandsfreeSpeaker(const AudioDevicePtr &device)
{
    d->handsfreeSpeaker = device;
    emit handsfreeSpeakerChanged();
    emit handsfreeConfiguredChanged();
}

// Hands a speaker to the SIP stack and announces it. The signal carries the device just applied,
// which in handsfree mode is the handsfree speaker and not the one speaker() returns.
void DesktopAudioController::applyPlaybackDevice(const AudioDevicePtr &device)
{
    if (!device)
        return;
    // The flag gives the direction: true for playback, false for capture.
    d->deviceService->applySipDevice(device, true);
    emit callSpeakerChanged(device);
}

void DesktopAudioController::applyCaptureDevice(const AudioDevicePtr &device)
{
    if (!device)
        return;
    d->deviceService->applySipDevice(device, false);
    emit callMicrophoneChanged(device);
}

// Both devices are checked again, since either may have gone while the timer was running.
void DesktopAudioController::showSpeakerInfo()
{
    if (!d->microphone || !d->speaker)
        return;
    d->toasts->warning(
            lcDesktopAudio(),
            tr("Using %1 as microphone and %2 as speaker").arg(d->microphone->caption(), d->speaker->caption()),
            QStringLiteral("SpeakerInfo"), 5000);
}

// Sorts a reported device into the lists of its kind. Speakers known to Qt serve ringing, the
// other speakers serve calls and handsfree. A call device goes into two lists, which keep separate
// orders of preference.
void DesktopAudioController::onDeviceAdded(const AudioDevicePtr &device)
{
    if (device->isSpeaker() && device->isQtAudioDevice()) {
        d->ringtoneSpeakers.addDevice(device);
    } else if (device->isSpeaker()) {
        d->speakers.addDevice(device);
        d->handsfreeSpeakers.addDevice(device);
    } else {
        d->microphones.addDevice(device);
        d->handsfreeMicrophones.addDevice(device);
    }
}

// The device is not taken out of its lists: it stays as a placeholder and keeps its rank for when
// it returns. The selection passes over it only if it is already inactive when this signal
// arrives.
void DesktopAudioController::onDeviceRemoved(const AudioDevicePtr &device)
{
    if (device->isSpeaker() && device->isQtAudioDevice()) {
        selectActiveRingtoneSpeaker();
        d->ringtoneSpeakers.notifyDeviceChanged(device);
    } else if (device->isSpeaker()) {
        selectActiveCallSpeaker();
        selectActiveHandsfreeSpeaker();
        d->speakers.notifyDeviceChanged(device);
        d->handsfreeSpeakers.notifyDeviceChanged(device);
    } else if (!device->isQtAudioDevice()) {
        selectActiveCallMicrophone();
        selectActiveHandsfreeMicrophone();
        d->microphones.notifyDeviceChanged(device);
        d->handsfreeMicrophones.notifyDeviceChanged(device);
    }
    reloadTones();
}

void DesktopAudioController::onDevicesRefreshed()
{
    // Both conditions are needed, the connection state and a ready stack. Each of them can come
    // last, so a call that is too early simply does nothing.
    if (account()->connectionState() != data::Account::ConnectionFastForward || !d->deviceService->isPjReady())
        return;
    reloadTones();
    checkAvailableDevices();
    // The stack is told again after every rescan; no changed signal here.
    if (d->speaker)
        d->deviceService->applySipDevice(d->speaker, true);
    if (d->microphone)
        d->deviceService->applySipDevice(d->microphone, false);
}

// Warns if the integrated softphone is selected but lacks a microphone or a speaker. It runs after
// a device refresh and when another device is selected.
void DesktopAudioController::checkAvailableDevices()
{
    data::Account *account = this->account();
    if (account->environment()->isRdpMode() || !d->deviceService->isPjReady())
        return;
    // Only present devices count: stored placeholders play nothing.
    int microphones = 0;
    int speakers = 0;
    for (const AudioDevicePtr &device : d->microphones.devices())
        microphones += device->isActive() ? 1 : 0;
    for (const AudioDevicePtr &device : d->speakers.devices())
        speakers += device->isActive() ? 1 : 0;
    qCDebug(lcDesktopAudio) << "Available Microphones: " << microphones << "/ Available Speakers: " << speakers;
    // The earlier warning is removed before the check, so it disappears once the devices are there
    // and does not pile up if they are still missing.
    d->toasts->removeByTag(QStringLiteral("HeadsetError"));
    const data::DevicePtr selected = account->devices()->selectedDevicePtr();
    const auto state = account->connectionState();
    if (selected && selected->isIntegratedSoftphone() && (microphones == 0 || speakers == 0)
        && (state == data::Account::ConnectionSyncing || state == data::Account::ConnectionFastForward
            || state == data::Account::ConnectionLoss)) {
        // A missing speaker takes precedence: with 0 microphones and 0 speakers the message names
        // the speakers, with 0 microphones and 2 speakers it names the microphones.
        d->toasts->error(lcDesktopAudio(),
                         speakers == 0 ? tr("No Speakers available, cannot use vesmor Softphone.")
                                       : tr("No Microphones available, cannot use vesmor Softphone."),
                         QStringLiteral("HeadsetError"), 5000);
    }
}

void DesktopAudioController::resetAudioDevices()
{
    // The stored lists go first, then those in memory, and the device service comes last, so that
    // devices reported after its reset meet empty lists.
    d->settings->remove(kAudioDevicesKey);
    d->ringtoneSpeakers.clear();
    d->speakers.clear();
    d->microphones.clear();
    d->handsfreeMicrophones.clear();
    d->handsfreeSpeakers.clear();
    d->deviceService->resetAudioDevices();
}

// Stored choice ---------------------------------------------------------

namespace {

// Writes the devices in list order, one per caption. Captions A, B, A give A, B: the first and
// more preferred entry is kept. With forceConfigured the written devices are changed as well, not
// just their JSON.
QJsonArray devicesToJson(const QList<AudioDevicePtr> &devices, bool forceConfigured)
{
    QJsonArray array;
    QSet<QString> written;
    for (const AudioDevicePtr &device : devices) {
        const QString caption = device->caption();
        if (written.contains(caption))
            continue;
        written.insert(caption);
        if (forceConfigured)
            device->setConfigurationState(AudioDevice::Configured);
        array.append(device->toJson());
    }
    return array;
}

} // namespace

// Rebuilds the lists as placeholders that carry caption, direction and configuration state. Adding
// them in stored order restores the ranking, and a present device with the same caption later
// takes over the row.
void DesktopAudioController::loadDevicesFromDb()
{
    const QJsonObject stored = d->settings->jsonObject(kAudioDevicesKey);
    const QList<std::tuple<QString, AudioDeviceListModel *, bool>> lists{
            {QStringLiteral("ringtoneSpeakers"), &d->ringtoneSpeakers, true},
            {QStringLiteral("speakers"), &d->speakers, true},
            {QStringLiteral("microphones"), &d->microphones, false},
            {QStringLiteral("handsfreeMicrophones"), &d->handsfreeMicrophones, false},
            {QStringLiteral("handsfreeSpeakers"), &d->handsfreeSpeakers, true}};
    for (const auto &[key, list, isSpeaker] : lists) {
        // A missing key or a value of another type yields an empty array, so the first run just
        // leaves the lists empty.
        const QJsonArray array = stored.value(key).toArray();
        for (const QJsonValue &value : array) {
            const QJsonObject object = value.toObject();
            // A value the enum does not name (a damaged or foreign row) reads as Unknown.
            const auto state = data::storedEnum(object.value(QStringLiteral("configurationState")).toVariant(),
                                                AudioDevice::Unknown);
            list->addDevice(
                    AudioDevicePtr::create(object.value(QStringLiteral("caption")).toString(), isSpeaker, state));
        }
    }
}

void DesktopAudioController::saveDevicesToDb(bool forceConfigured)
{
    // This save covers whatever the pending one would have written, so the timer need not fire
    // again.
    d->saveTimer.stop();
    const QJsonArray microphones = devicesToJson(d->microphones.devices(), forceConfigured);
    const QJsonArray handsfreeMicrophones = devicesToJson(d->handsfreeMicrophones.devices(), forceConfigured);
    const QJsonArray speakers = devicesToJson(d->speakers.devices(), forceConfigured);
    const QJsonArray handsfreeSpeakers = devicesToJson(d->handsfreeSpeakers.devices(), forceConfigured);
    const QJsonArray ringtoneSpeakers = devicesToJson(d->ringtoneSpeakers.devices(), forceConfigured);
    // Selecting may change the devices in use but does not touch the lists, so the arrays built
    // above remain valid.
    selectActiveRingtoneSpeaker();
    selectActiveCallSpeaker();
    selectActiveCallMicrophone();
    selectActiveHandsfreeMicrophone();
    selectActiveHandsfreeSpeaker();
    const QJsonObject object{{QStringLiteral("microphones"), microphones},
                             {QStringLiteral("handsfreeMicrophones"), handsfreeMicrophones},
                             {QStringLiteral("speakers"), speakers},
                             {QStringLiteral("handsfreeSpeakers"), handsfreeSpeakers},
                             {QStringLiteral("ringtoneSpeakers"), ringtoneSpeakers}};
    const qsizetype total = microphones.size() + handsfreeMicrophones.size() + speakers.size()
                            + handsfreeSpeakers.size() + ringtoneSpeakers.size();
    qCDebug(lcDesktopAudio) << "Save" << total << "audio devices to db:" << object;
    d->settings->setJsonObject(kAudioDevicesKey, object);
}

// Marks the devices of both handsfree lists as configured and leaves the others alone. The delayed
// save runs without forceConfigured and thus does not mark them either.
void DesktopAudioController::saveHandsfreeDevices()
{
    for (const AudioDevicePtr &device : d->handsfreeMicrophones.devices())
        device->setConfigurationState(AudioDevice::Configured);
    for (const AudioDevicePtr &device : d->handsfreeSpeakers.devices())
        device->setConfigurationState(AudioDevice::Configured);
    d->saveTimer.start();
}

// Decides whether a device that has appeared is taken over silently or offered to the user. Remote
// desktop sessions, a selected device other than the integrated softphone and absent devices end
// it early; having no selected device does not.
void DesktopAudioController::onListChanged(const AudioDevicePtr &device)
{
    if (registry()->get<LinuxAudioController>()->isRestartRequired())
        return;
    data::Account *account = this->account();
    if (account->environment()->isRdpMode())
        return;
    const data::DevicePtr selected = account->devices()->selectedDevicePtr();
    if (selected && !selected->isIntegratedSoftphone())
        return;
    if (!device->isActive())
        return;
    const QString caption = device->caption();
    for (const AudioDeviceListModel *list : {&d->speakers, &d->ringtoneSpeakers, &d->microphones}) {
        // One piece of hardware can appear in several lists under one caption. If it is configured
        // in any of the three, the user has decided already and no question is asked.
        const AudioDevicePtr known = list->deviceByCaption(caption);
        if (known && known->configurationState() == AudioDevice::Configured) {
            saveDevicesToDb(true);
            return;
        }
    }
    d->addedDevices.append(device);
    // Devices that arrive within 500 ms of each other share one toast, as each arrival restarts
    // the wait.
    d->addedDevicesTimer.start();
}

void DesktopAudioController::showDevicesAddedToast()
{
    const QString text =
            d->addedDevices.size() == 1
                    ? tr("New audio device added: %1, do you want to use it").arg(d->addedDevices.first()->caption())
                    : tr("New audio devices added, do you want to use them");
    // The callback object travels to the QML toast as a property. Its success signal leads to
    // acceptAddedDevices().
    d->toasts->addCustomToast(lcDesktopAudio(), data::ui::Toast::Info, text, -1,
                              QStringLiteral("mainContent/settings/AudioDeviceToast.qml"),
                              QStringLiteral("audioDeviceAdded"),
                              {{QStringLiteral("callback"), QVariant::fromValue<QObject *>(d->toastAnswer)}});
}

void DesktopAudioController::acceptAddedDevices()
{
    // The kind of device is not looked at: the caption is tried in all three lists. The handsfree
    // lists keep their order.
    for (const AudioDevicePtr &device : std::as_const(d->addedDevices)) {
        const QString caption = device->caption();
        d->ringtoneSpeakers.toTopByCaption(caption);
        d->speakers.toTopByCaption(caption);
        d->microphones.toTopByCaption(caption);
    }
    // Selects and stores the new order before the settings page opens, so that the page shows the
    // devices already in use.
    saveDevicesToDb(true);
    // Only a weak reference to the main form is kept, so it may be gone by the time the user
    // answers.
    if (const auto mainForm = d->mainForm.toStrongRef())
        emit mainForm->openSettings(QStringLiteral("audio"));
    d->addedDevices.clear();
}

} // namespace ui
