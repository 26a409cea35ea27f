// Stand-in headset library: simulated devices, one delivery thread for every
// callback, and a record of what the client sends to each device. It drives
// no real device, so it starts only where a test has switched the
// simulation on; anywhere else starting it fails, as a missing SDK would.

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "jabra_sim.h"

namespace {

// One simulated device as attach() received it. Attach events hold their own copy, so a later
// attach() or remove() does not change what a queued report says.
struct Device
{
    std::string name;
    bool isDongle = false;
    int supported = 0;
};

// The client's callbacks. Any may be null, so each event tests its pointer before the call. Events
// carry the set that was current when they were queued: after a second initialize(), events
// already waiting still go to the old callbacks.
struct Callbacks
{
    Jabra_FirstScanForDevicesDoneFunc firstScanDone = nullptr;
    Jabra_DeviceAttachedFunc attached = nullptr;
    Jabra_DeviceRemovedFunc removed = nullptr;
    Jabra_ButtonInDataRawHidFunc rawHid = nullptr;
    Jabra_ButtonInDataTranslatedFunc translated = nullptr;
};

// Client and test threads change the state and queue events under mutex; the one worker thread
// takes the events out in order and runs them with mutex released.
class Library
{
public:
    ~Library()
    {
        {
            // Set under the lock so the worker cannot miss the flag between testing its wait
            // condition and going to sleep. Events still queued are dropped, while one being
            // delivered finishes before join() returns.
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (worker.joinable())
            worker.join();
    }

    bool initialize(const Callbacks &cb)
    {
        std::lock_guard lock(mutex);
        if (!simulating) {
            if (!refusalReported) {
                std::fprintf(stderr, "libjabra: this is the stand-in without device support, it does not start; "
                                     "a deployment installs the headset maker's libjabra in the program's lib "
                                     "folder\n");
                refusalReported = true;
            }
            return false;
        }
        if (initializeFails)
            return false;
        ++initializeCount;
        // A second start keeps the running library and reports the devices
        // again to the callbacks given now.
        callbacks = cb;
        if (!running) {
            running = true;
            // The worker first blocks on mutex, held here until the return, so it delivers nothing
            // before the devices below are queued. They are queued in ascending id order, the
            // order of the map.
            worker = std::thread([this] { run(); });
        }
        for (const auto &[id, device] : devices)
            queueAttach(id, device);
        return true;
    }

    void attach(unsigned short id, const char *name, bool isDongle, int supported)
    {
        std::lock_guard lock(mutex);
        Device device{name ? name : "", isDongle, supported};
        // An id already present is overwritten and reported as attached again, with no removal
        // report in between.
        devices[id] = device;
        if (running)
            queueAttach(id, device);
    }

    void remove(unsigned short id)
    {
        std::lock_guard lock(mutex);
        // erase() is evaluated first, so a device removed before the start is gone too and the
        // start does not report it. An unknown id queues nothing.
        if (devices.erase(id) == 0 || !running)
            return;
        queue([cb = callbacks, id] {
            if (cb.removed)
                cb.removed(id);
        });
    }

    void firstScanDone()
    {
        std::lock_guard lock(mutex);
        if (!running)
            return;
        queue([cb = callbacks] {
            if (cb.firstScanDone)
                cb.firstScanDone();
        });
    }

    void press(unsigned short id, Jabra_HidInput input, bool data)
    {
        std::lock_guard lock(mutex);
        if (!running || !devices.count(id))
            return;
        // One press is a single event: the raw callback runs first, then the translated one. The
        // raw one gets the enum value as its usage, so Jabra_HidInput_Mute arrives there as 2.
        queue([cb = callbacks, id, input, data] {
            if (cb.rawHid)
                cb.rawHid(id, 0x0B, static_cast<unsigned short>(input), data);
            if (cb.translated)
                cb.translated(id, input, data);
        });
    }

    bool supports(unsigned short id, int state)
    {
        std::lock_guard lock(mutex);
        auto it = devices.find(id);
        // One common bit is enough: with supported 9 (ringer 1 + mute 8), mute gives 9 & 8 = 8,
        // true, and hold gives 9 & 2 = 0, false. An unknown device supports nothing.
        return it != devices.end() && (it->second.supported & state);
    }

    // Returns 0 when the call was stored and 1 for an unknown id, which leaves no record and runs
    // no hook. The hook runs after the lock is released, so it can call functions such as
    // JabraSim_RecordCount that take the same mutex.
    int record(unsigned short id, int call, int value)
    {
        JabraSim_Record r{id, call, value};
        JabraSim_RecordFunc hook;
        {
            std::lock_guard lock(mutex);
            if (!devices.count(id))
                return 1;
            records.push_back(r);
            hook = recordHook;
        }
        if (hook)
            hook(&r);
        return 0;
    }

    void waitIdle()
    {
        std::unique_lock lock(mutex);
        // An empty queue is not enough: the last event has left it while its callback still runs,
        // hence the test of delivering. For the same reason a callback that calls this waits for
        // itself. Before the first start it returns at once.
        idle.wait(lock, [this] { return !running || stopping || (events.empty() && !delivering); });
    }

    std::mutex mutex;
    std::vector<JabraSim_Record> records;
    JabraSim_RecordFunc recordHook = nullptr;
    bool simulating = false;
    bool refusalReported = false;
    bool initializeFails = false;
    int initializeCount = 0;

private:
    // The caller must hold mutex; it is not recursive, so it cannot be taken again here.
    void queue(std::function<void()> event)
    {
        events.push_back(std::move(event));
        wake.notify_all();
    }

    void queueAttach(unsigned short id, const Device &device)
    {
        queue([cb = callbacks, id, device] {
            if (!cb.attached)
                return;
            // The name lives only as long as this event, as in a real device
            // description whose memory the library owns.
            Jabra_DeviceInfo info{id, device.name.c_str(), device.isDongle};
            cb.attached(info);
        });
    }

    void run()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !events.empty(); });
            if (stopping)
                break;
            auto event = std::move(events.front());
            events.pop_front();
            delivering = true;
            // Callbacks run without the lock, so they may call back into the library, for example
            // Jabra_SetRinger, and other threads can go on queueing.
            lock.unlock();
            event();
            lock.lock();
            delivering = false;
            if (events.empty())
                idle.notify_all();
        }
        idle.notify_all();
    }

    std::map<unsigned short, Device> devices;
    std::deque<std::function<void()>> events;
    std::condition_variable wake;
    std::condition_variable idle;
    std::thread worker;
    Callbacks callbacks;
    bool running = false;
    bool stopping = false;
    bool delivering = false;
};

Library &library()
{
    static Library instance;
    return instance;
}

} // namespace

extern "C" {

bool Jabra_InitializeV2(Jabra_FirstScanForDevicesDoneFunc firstScanForDevicesDone,
                        Jabra_DeviceAttachedFunc deviceAttached, Jabra_DeviceRemovedFunc deviceRemoved,
                        Jabra_ButtonInDataRawHidFunc buttonInDataRawHid,
                        Jabra_ButtonInDataTranslatedFunc buttonInDataTranslated, bool, void *)
{
    return library().initialize(
            {firstScanForDevicesDone, deviceAttached, deviceRemoved, buttonInDataRawHid, buttonInDataTranslated});
}

int Jabra_SetHidWorkingState(unsigned short deviceID, int state)
{
    return library().record(deviceID, JabraSim_CallWorkingState, state);
}

bool Jabra_IsRingerSupported(unsigned short deviceID)
{
    return library().supports(deviceID, JabraSim_Ringer);
}
bool Jabra_IsHoldSupported(unsigned short deviceID)
{
    return library().supports(deviceID, JabraSim_Hold);
}
bool Jabra_IsOffHookSupported(unsigned short deviceID)
{
    return library().supports(deviceID, JabraSim_OffHook);
}
bool Jabra_IsMuteSupported(unsigned short deviceID)
{
    return library().supports(deviceID, JabraSim_Mute);
}

int Jabra_SetRinger(unsigned short deviceID, bool ringer)
{
    return library().record(deviceID, JabraSim_CallSetRinger, ringer);
}
int Jabra_SetHold(unsigned short deviceID, bool hold)
{
    return library().record(deviceID, JabraSim_CallSetHold, hold);
}
int Jabra_SetOffHook(unsigned short deviceID, bool offHook)
{
    return library().record(deviceID, JabraSim_CallSetOffHook, offHook);
}
int Jabra_SetMute(unsigned short deviceID, bool mute)
{
    return library().record(deviceID, JabraSim_CallSetMute, mute);
}

void JabraSim_AttachDevice(unsigned short deviceID, const char *name, bool isDongle, int supportedStates)
{
    library().attach(deviceID, name, isDongle, supportedStates);
}
void JabraSim_RemoveDevice(unsigned short deviceID)
{
    library().remove(deviceID);
}
void JabraSim_FirstScanDone(void)
{
    library().firstScanDone();
}
void JabraSim_Press(unsigned short deviceID, Jabra_HidInput input, bool data)
{
    library().press(deviceID, input, data);
}
void JabraSim_EnableSimulation(bool enabled)
{
    std::lock_guard lock(library().mutex);
    // Read only by initialize(): switching it off does not stop a library that already runs.
    library().simulating = enabled;
}
void JabraSim_SetInitializeFails(bool fails)
{
    std::lock_guard lock(library().mutex);
    library().initializeFails = fails;
}
int JabraSim_InitializeCount(void)
{
    std::lock_guard lock(library().mutex);
    return library().initializeCount;
}
void JabraSim_WaitIdle(void)
{
    library().waitIdle();
}

size_t JabraSim_RecordCount(void)
{
    std::lock_guard lock(library().mutex);
    return library().records.size();
}
bool JabraSim_RecordAt(size_t index, JabraSim_Record *record)
{
    std::lock_guard lock(library().mutex);
    // Valid indexes are 0 to count - 1. Another thread may clear the records after the count was
    // read, so the result has to be checked.
    if (!record || index >= library().records.size())
        return false;
    *record = library().records[index];
    return true;
}
void JabraSim_ClearRecords(void)
{
    std::lock_guard lock(library().mutex);
    library().records.clear();
}
void JabraSim_SetRecordHook(JabraSim_RecordFunc hook)
{
    std::lock_guard lock(library().mutex);
    // Null removes the hook. record() copies the pointer under this lock, so a call already past
    // that point still uses the old one.
    library().recordHook = hook;
}

} // extern "C"
