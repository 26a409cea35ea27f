/*
 * Keeps Jabra devices in step with the account's calls and turns their buttons into signals.
 * Library events arrive in JabraCallbacks, which queues them to the vendor object's thread, where
 * the device map is changed. Call events reach the devices indirectly: they restart one timer, and
 * when it runs out syncState() works out a common target from the whole call list. Each device
 * record remembers the flags last sent or reported, and both the button handling and the
 * synchronisation compare against them.
 */
#include "headset/jabraheadset.h"

#include <QLoggingCategory>
#include <QMetaObject>

#include <mutex>

#include "data/account.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "service/registry.h"

Q_LOGGING_CATEGORY(lcJabra, "headset.JabraHeadset")

namespace ui::headset {

namespace {

// The vendor object the library's callbacks reach. Read on the library's
// thread, set and cleared on the GUI thread.
std::mutex vendorMutex;
JabraHeadset *currentVendor = nullptr;
int s_syncDelayMs = JabraHeadset::SyncDelayMs;

// Indexed by the number of the translated input, so the order of the entries is part of their
// meaning. There are 34 of them, for the numbers 0 to 33.
const char *const kInputNames[] = {
        "Undefined",     "OffHook",
        "Mute",          "Flash",
        "Redial",        "Key0",
        "Key1",          "Key2",
        "Key3",          "Key4",
        "Key5",          "Key6",
        "Key7",          "Key8",
        "Key9",          "KeyStar",
        "KeyPound",      "KeyClear",
        "Unknown",       "SpeedDial",
        "VoiceMail",     "LineBusy",
        "RejectCall",    "OutOfRange",
        "PseudoOffHook", "Button1",
        "Button2",       "Button3",
        "VolumeUp",      "VolumeDown",
        "FireAlarm",     "JackConnection",
        "QDConnection",  "HeadsetConnection",
};

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

void JabraCallbacks::setVendor(JabraHeadset *vendor)
{
    std::lock_guard lock(vendorMutex);
    currentVendor = vendor;
}

// The comparison matters when a second vendor object has registered in the meantime: destroying
// the older one must not cut the newer one off from its events.
void JabraCallbacks::clearVendor(JabraHeadset *vendor)
{
    std::lock_guard lock(vendorMutex);
    if (currentVendor == vendor)
        currentVendor = nullptr;
}

// The vendor is looked up twice, once to have an object to queue to and once when the event runs,
// because the pointer may have changed in between. The second lookup gives up the lock before
// calling the work: the work emits signals, and a listener that led back to setVendor() would lock
// the same non-recursive mutex again.
void JabraCallbacks::post(std::function<void(JabraHeadset *)> work)
{
    auto action = JabraAsyncActionPtr::create();
    action->action = [work = std::move(work)] {
        JabraHeadset *vendor = nullptr;
        {
            std::lock_guard lock(vendorMutex);
            vendor = currentVendor;
        }
        // Runs on the vendor's thread, which alone destroys the vendor.
        if (vendor)
            work(vendor);
    };
    // The lock keeps the vendor alive until its event is queued; Qt drops
    // the event should the object go away before it is delivered.
    std::lock_guard lock(vendorMutex);
    if (!currentVendor)
        return;
    // The slot is found by its name at run time, so renaming onAsyncAction() or changing its
    // parameter type breaks this call without an error from the compiler.
    QMetaObject::invokeMethod(currentVendor, "onAsyncAction", Qt::QueuedConnection,
                              Q_ARG(QSharedPointer<ui::headset::JabraAsyncAction>, action));
}

void JabraCallbacks::jabra_firstScanForDevicesDone()
{
    qCDebug(lcJabra) << "Jabra support initialized";
    // Devices found while a call is already going on get its state from this first synchronisation
    // instead of waiting for the next call event.
    post([](JabraHeadset *vendor) { vendor->startStateTimer(); });
}

void JabraCallbacks::jabra_deviceAttached(Jabra_DeviceInfo deviceInfo)
{
    // The description's memory belongs to the library: copy it now.
    const quint16 id = deviceInfo.deviceID;
    const QString name = QString::fromLatin1(deviceInfo.deviceName ? deviceInfo.deviceName : "");
    const bool isDongle = deviceInfo.isDongle;
    post([id, name, isDongle](JabraHeadset *vendor) { vendor->addDevice(id, name, isDongle); });
}

void JabraCallbacks::jabra_deviceRemoved(unsigned short deviceId)
{
    post([deviceId](JabraHeadset *vendor) { vendor->removeDevice(deviceId); });
}

// Buttons are taken from the translated reports alone; this function just fills its place in the
// Jabra_InitializeV2 call.
void JabraCallbacks::jabra_buttonInDataRawHid(unsigned short, unsigned short, unsigned short, bool) {}

void JabraCallbacks::jabra_buttonInDataTranslated(unsigned short deviceId, Jabra_HidInput translatedInData,
                                                  bool buttonInData)
{
    const int input = int(translatedInData);
    post([deviceId, input, buttonInData](JabraHeadset *vendor) {
        vendor->handleButton(deviceId, input, buttonInData);
    });
}

QString JabraCallbacks::hidInputName(int input)
{
    const int count = int(sizeof(kInputNames) / sizeof(kInputNames[0]));
    // Numbers outside the table still show up in the log: 40 gives "Unknown(40)", while 18, which
    // is an entry of its own, gives "Unknown(18)".
    const char *name = input >= 0 && input < count ? kInputNames[input] : "Unknown";
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(input);
}

JabraHeadset::JabraHeadset(HeadsetControl *controller) : AbstractHeadset(controller)
{
    // The queued call in post() names its argument type as text, so the type has to be registered
    // before the first event is posted.
    qRegisterMetaType<QSharedPointer<ui::headset::JabraAsyncAction>>();
    // Starting a running timer begins its wait anew, so a burst of call events ends in one
    // synchronisation. With the default of 200 ms, events at 0, 50 and 120 ms lead to a single
    // syncState() at about 320 ms.
    m_stateTimer.setSingleShot(true);
    m_stateTimer.setInterval(s_syncDelayMs);
    // The fold is short and its length is what the device's lag is made of:
    // a coarse timer could stretch it by 5 %.
    m_stateTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_stateTimer, &QTimer::timeout, this, &JabraHeadset::syncState);
    // Set before the library can be started, so that no event of it is lost.
    JabraCallbacks::setVendor(this);
}

JabraHeadset::~JabraHeadset()
{
    JabraCallbacks::clearVendor(this);
}

void JabraHeadset::setSyncDelay(int ms)
{
    s_syncDelayMs = ms;
}

QStringList JabraHeadset::alternativeVendorNames() const
{
    return {m_dongleName.isEmpty() ? vendorName() : m_dongleName};
}

void JabraHeadset::enableSupport()
{
    // The library is started once and keeps running while support is off. Enabling again therefore
    // just raises the flag; the device map has stayed current, since addDevice() and
    // removeDevice() do not ask whether support is on.
    if (m_initialized) {
        m_supportEnabled = true;
        emit supportEnabled();
        return;
    }
    initializeSdk();
}

void JabraHeadset::disableSupport()
{
    // From here on handleButton() and syncState() return early. The flag drops before the signal,
    // so listeners already see isSupportEnabled() as false.
    m_supportEnabled = false;
    emit supportDisabled();
}

bool JabraHeadset::isRestartRequired() const
{
    // The audio controller sits above this layer: it is found by its class
    // name and read through its property.
    static const char className[] = "ui::LinuxAudioController";
    if (service::Registry *registry = controller()->headsetRegistry()) {
        for (const auto &service : registry->sortedServices()) {
            if (qstrcmp(service->metaObject()->className(), className) == 0)
                return service->property("isRestartRequired").toBool();
        }
    }
    // Reached without a registry as well as without the service. qFatal() ends the program, so no
    // value has to be returned here; the audio controller must be registered before support is
    // first enabled.
    qFatal("No such service: %s", className);
}

void JabraHeadset::initializeSdk()
{
    // Checked before the library is touched. Like the failure below, this leaves m_initialized
    // false, so a later enable() goes through the whole start again.
    if (isRestartRequired()) {
        emit enablingFailed(tr("To finish configuration, please restart the client."), QString());
        return;
    }
    // The constructor did this too, but a vendor object made later would have taken the pointer
    // over. It has to point here before the library makes its first callback.
    JabraCallbacks::setVendor(this);
    const bool running =
            Jabra_InitializeV2(&JabraCallbacks::jabra_firstScanForDevicesDone, &JabraCallbacks::jabra_deviceAttached,
                               &JabraCallbacks::jabra_deviceRemoved, &JabraCallbacks::jabra_buttonInDataRawHid,
                               &JabraCallbacks::jabra_buttonInDataTranslated, false, nullptr);
    if (!running) {
        qCWarning(lcJabra) << "Could not initialize jabra support!";
        emit enablingFailed(tr("Enabling Jabra headset failed."), QString());
        return;
    }
    m_initialized = true;
    m_supportEnabled = true;
    emit supportEnabled();
}

// The call passed in is not looked at, here or in the handlers below: syncState() reads the
// complete list when the timer fires, by which time this call may have moved on.
void JabraHeadset::onPhonecallAdded(data::call::PhonecallPtr)
{
    m_stateTimer.start();
}

void JabraHeadset::onPhonecallRinging(data::call::PhonecallPtr)
{
    m_stateTimer.start();
}

void JabraHeadset::onPhonecallHold(data::call::PhonecallPtr)
{
    m_stateTimer.start();
}

void JabraHeadset::onPhonecallBusy(data::call::PhonecallPtr)
{
    m_stateTimer.start();
}

void JabraHeadset::onPhonecallFinished(int, bool)
{
    m_stateTimer.start();
}

void JabraHeadset::onPhonecallMuted(bool)
{
    m_stateTimer.start();
}

void JabraHeadset::onAsyncAction(QSharedPointer<JabraAsyncAction> a)
{
    // Calling an empty std::function throws, hence the second check.
    if (a && a->action)
        a->action();
}

void JabraHeadset::startStateTimer()
{
    m_stateTimer.start();
}

// Finds the dongle to which synchronisation is limited when it is listed beside other devices.
// With a headset as device 1 and a dongle as device 2, the dongle's name is kept and syncState()
// passes over device 1. When device 1 goes, one device is left and the name is cleared. Among
// several dongles the lowest id gives the name, as QMap iterates in key order.
void JabraHeadset::updateDongleName()
{
    m_dongleName.clear();
    if (m_devices.size() <= 1)
        return;
    for (const DeviceRecord &device : std::as_const(m_devices)) {
        if (device.isDongle) {
            m_dongleName = device.name;
            return;
        }
    }
}

void JabraHeadset::addDevice(quint16 id, const QString &name, bool isDongle)
{
    DeviceRecord record;
    record.id = id;
    record.isDongle = isDongle;
    record.name = name;
    // Replaces a record with the same id, so a device that is attached again starts with all its
    // flags false. The dongle name is worked out afterwards because it depends on the size of the
    // map.
    m_devices.insert(id, record);
    Jabra_SetHidWorkingState(id, 2);
    updateDongleName();
    emit headsetAttached(name);
}

void JabraHeadset::removeDevice(quint16 id)
{
    // Read before the record goes. An id that is not in the map yields a default record and so an
    // empty name.
    const QString name = m_devices.value(id).name;
    m_devices.remove(id);
    updateDongleName();
    emit headsetDetached(name);
}

void JabraHeadset::handleButton(quint16 id, int input, bool data)
{
    if (!m_supportEnabled)
        return;
    auto it = m_devices.find(id);
    if (it == m_devices.end())
        return;
    // A reference, because the flags changed below must stay in the map for syncState() to compare
    // with.
    DeviceRecord &device = *it;
    qCDebug(lcJabra).noquote() << "Jabra button pressed" << JabraCallbacks::hidInputName(input) << boolText(data);
    switch (input) {
    case Jabra_HidInput_Mute:
        // The reported value is written back to the device each time, but signalled just when it
        // differs from the record. With mute false, a first report of true sets the flag and
        // emits; a second true is written back and nothing more. If the client does not follow the
        // button, the next synchronisation during a call finds flag and target different and sets
        // the device back.
        Jabra_SetMute(id, data);
        if (data != device.mute) {
            device.mute = data;
            qCDebug(lcJabra) << "emitting muteButtonPressed()";
            emit muteButtonPressed();
        }
        break;
    case Jabra_HidInput_Flash:
        // The device keeps the hold state last sent; the change reaches it
        // with the next synchronisation.
        Jabra_SetHold(id, device.hold);
        qCDebug(lcJabra) << "emitting holdButtonPressed()";
        emit holdButtonPressed();
        break;
    case Jabra_HidInput_OffHook:
        qCDebug(lcJabra).nospace() << "Got Offhook. deviceID=" << id << " HidInput=" << 1 << " indata=" << data
                                   << " device.isOffhook=" << device.offHook;
        Jabra_SetOffHook(id, data);
        if (data != device.offHook) {
            device.offHook = data;
            qCDebug(lcJabra) << "emitting hookButtonPressed()";
            emit hookButtonPressed();
        }
        break;
    default:
        break;
    }
}

void JabraHeadset::syncState()
{
    qCDebug(lcJabra) << "JabraHeadset::syncState";
    if (!m_supportEnabled)
        return;
    using data::call::Phonecall;
    // Without a registry, account or call list the summary stays Hangup, and the devices are reset
    // below.
    service::Registry *registry = controller()->headsetRegistry();
    data::Account *account = registry ? registry->account().data() : nullptr;
    data::call::PhonecallList *calls = account ? account->calls() : nullptr;

    int summary = Phonecall::Hangup;
    bool outbound = false;
    bool mute = false;
    if (calls) {
        for (const auto &call : calls->phonecalls()) {
            // The lowest state number wins, so the order of Phonecall's states decides which call
            // the devices show. Numbers above Hangup are passed over.
            const int state = call->state();
            if (state <= Phonecall::Hangup && state < summary)
                summary = state;
            if (call->outbound())
                outbound = true;
        }
        mute = calls->muted();
    }

    bool offHook = false;
    bool ringer = false;
    bool hold = false;
    // An outgoing call that still rings counts as off hook, while an incoming one sounds the
    // ringer and leaves the device on hook. States without a case keep all three targets false.
    switch (summary) {
    case Phonecall::Busy:
        offHook = true;
        break;
    case Phonecall::Ringing:
        offHook = outbound;
        ringer = !outbound;
        break;
    case Phonecall::Hold:
        offHook = true;
        hold = true;
        break;
    default:
        break;
    }

    struct StateSlot
    {
        bool (*supported)(unsigned short);
        int (*set)(unsigned short, bool);
        bool DeviceRecord::*flag;
        const char *name;
        bool target;
    };
    // Each row ties a library query and setter to the record's member and its target, so the loops
    // below treat the four states alike. The order of the rows is the order in which a device is
    // written.
    const StateSlot states[] = {
            {&Jabra_IsRingerSupported, &Jabra_SetRinger, &DeviceRecord::ringer, "isRinging=", ringer},
            {&Jabra_IsHoldSupported, &Jabra_SetHold, &DeviceRecord::hold, "isHold=", hold},
            {&Jabra_IsOffHookSupported, &Jabra_SetOffHook, &DeviceRecord::offHook, "isOffhook=", offHook},
            {&Jabra_IsMuteSupported, &Jabra_SetMute, &DeviceRecord::mute, "isMute=", mute},
    };

    for (DeviceRecord &device : m_devices) {
        if (!m_dongleName.isEmpty() && !device.isDongle) {
            qCDebug(lcJabra).noquote() << "dongle and device attached, do not sync state to headset: " + device.name;
            continue;
        }
        qCDebug(lcJabra).noquote() << "sync state for" << device.name;
        if (summary == Phonecall::Hangup) {
            qCDebug(lcJabra) << "JabraHeadset reset states";
            // Writes false without comparing, so that after the last call a device is idle even if
            // its real state had drifted from the record. This clears mute too, whatever the call
            // list says.
            for (const StateSlot &slot : states) {
                if (!slot.supported(device.id))
                    continue;
                device.*slot.flag = false;
                qCDebug(lcJabra).noquote() << QStringLiteral("JabraHeadset force setState ") + slot.name + "false";
                slot.set(device.id, false);
            }
            continue;
        }
        // Writes just what changed. When an incoming call is answered, ringer goes from true to
        // false and offHook from false to true; hold and an unchanged mute are skipped, which
        // makes two writes if the device supports both.
        for (const StateSlot &slot : states) {
            if (!slot.supported(device.id) || device.*slot.flag == slot.target)
                continue;
            device.*slot.flag = slot.target;
            qCDebug(lcJabra).noquote() << QStringLiteral("JabraHeadset setState ") + slot.name + boolText(slot.target);
            slot.set(device.id, slot.target);
        }
    }
}

} // namespace ui::headset
