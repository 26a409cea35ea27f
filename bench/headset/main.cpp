// Headset call control over the stand-in headset library: ms from a hook
// press on the library's thread to the accept request of the ringing call,
// and from a call's state change to the last state sent to the device (less
// the 200 ms that folds bursts of call events); median and worst of
// VX_BENCH_RUNS runs (default 1000), GUI thread otherwise idle.

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <jabra_sim.h>

#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "headset/jabraheadset.h"
#include "platform/usbmonitor.h"
#include "tests/headset/headsettestsupport.h"
#include "ui/audio/linuxaudiocontroller.h"
#include "ui/headsets/headsetcontroller.h"
#include "uifixture.h"

namespace {

using Clock = std::chrono::steady_clock;
std::atomic<int> s_records{0};
// Each record overwrites this, so after a burst it holds the time of the last one.
Clock::time_point s_lastRecord;

// Stores the time before raising the atomic count, so a thread that sees the new count also sees a
// time at least that recent. Swapping the two lines would lose this.
void onRecord(const JabraSim_Record *)
{
    s_lastRecord = Clock::now();
    ++s_records;
}

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Sorts its own copy of the list, which must not be empty. With an even count the median is the
// upper of the two middle values: index 500 of 1000.
void report(const char *what, QList<double> values)
{
    std::sort(values.begin(), values.end());
    std::printf("%s: median %.3f ms, worst %.3f ms (%lld runs)\n", what, values.at(values.size() / 2), values.last(),
                static_cast<long long>(values.size()));
}

// Runs the event loop in short slices until the condition holds, and gives up after 10 s. The
// condition is tested first, so one that already holds costs no slice. The measured times are
// taken in callbacks, not here.
bool waitFor(const std::function<bool()> &condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

// Brings up the controller with one simulated device, then runs two measurements in turn: presses
// against a ringing call, then state changes of a busy one. A run that gets no answer ends the
// program with 1 and no figures.
int main(int argc, char **argv)
{
    // Must precede the application object, which chooses its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    const int runs = qEnvironmentVariableIsSet("VX_BENCH_RUNS") ? qEnvironmentVariableIntValue("VX_BENCH_RUNS") : 1000;

    QTemporaryDir dir;
    UiFixture fixture(dir.path());
    fixture.add(new service::UsbMonitor(), 100);
    fixture.start();
    fixture.addLate(new ui::LinuxAudioController(), 89, false);
    ui::HeadsetController controller;
    controller.setRegistry(fixture.registry);
    controller.configure();
    controller.initController();
    controller.onStoreReady();
    ui::headset::JabraHeadset *jabra = controller.jabra();
    JabraSim_EnableSimulation(true);
    JabraSim_AttachDevice(5, "Evolve 75", false, JabraSim_AllStates);
    jabra->enable();
    if (!jabra->enabled() || !waitFor([&] { return jabra->devices().contains(5); })) {
        std::fprintf(stderr, "the headset did not start\n");
        return 1;
    }

    using data::call::Phonecall;
    data::call::PhonecallList *calls = fixture.account()->calls();
    const auto soft = headsettest::makeDevice(1, QStringLiteral("soft"), QStringLiteral("Integrated Softphone"));

    // Hook press to accept request.
    const auto ringing = headsettest::makeCall(1, Phonecall::Ringing, false, soft);
    Clock::time_point accepted;
    int accepts = 0;
    // No receiver object is given, so the lambda runs directly inside the emit and the time holds
    // no queued delivery.
    QObject::connect(ringing.data(), &Phonecall::doAccept, [&] {
        accepted = Clock::now();
        ++accepts;
    });
    calls->add(ringing);
    waitFor([&] { return !jabra->isSyncPending(); });
    QList<double> pressToAccept;
    // Starts from the device's present hook state, so that the first press, like each later one,
    // is a real change: from false the runs press true, false, true.
    bool lifted = jabra->devices().value(5).offHook;
    for (int i = 0; i < runs; ++i) {
        const int before = accepts;
        lifted = !lifted;
        const auto pressed = Clock::now();
        JabraSim_Press(5, Jabra_HidInput_OffHook, lifted);
        if (!waitFor([&] { return accepts > before; })) {
            std::fprintf(stderr, "no accept after press %d\n", i);
            return 1;
        }
        pressToAccept << ms(accepted - pressed);
    }
    calls->clear();
    // The ringing call must be gone and its sync finished before the second measurement, or their
    // records would mix.
    waitFor([&] { return calls->callsCount() == 0 && !jabra->isSyncPending(); });

    // State change to the last setter call.
    const auto call = headsettest::makeCall(2, Phonecall::Busy, false, soft);
    calls->add(call);
    waitFor([&] { return !jabra->isSyncPending(); });
    // Installed only once the sync for the added call is done, so that its records are not
    // counted.
    JabraSim_SetRecordHook(&onRecord);
    QList<double> stateToDevice;
    for (int i = 0; i < runs; ++i) {
        // The wait below needs both a newer record and no pending sync; the record alone could be
        // the first of several setters.
        const int before = s_records;
        const auto changed = Clock::now();
        call->setState(call->state() == Phonecall::Busy ? Phonecall::Hold : Phonecall::Busy);
        // Hold to connected and back changes one state of the device.
        if (!waitFor([&] { return s_records > before && !jabra->isSyncPending(); })) {
            std::fprintf(stderr, "no state sent after change %d\n", i);
            return 1;
        }
        // A last record 203.5 ms after the change is reported as 3.5 ms.
        stateToDevice << ms(s_lastRecord - changed) - 200.0;
    }
    JabraSim_SetRecordHook(nullptr);
    calls->clear();

    report("hook press to accept request", pressToAccept);
    report("state change to last device setter, less 200 ms", stateToDevice);
    JabraSim_RemoveDevice(5);
    JabraSim_WaitIdle();
    return 0;
}
