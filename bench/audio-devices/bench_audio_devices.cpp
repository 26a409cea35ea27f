// Sound device rescans on liblinphone with a private PulseAudio server of
// 20 sinks and 20 sources: median and maximum of 50 full rescans (PulseAudio
// discovery and liblinphone's reload on the SIP thread, then the Qt outputs
// and the announcements on the GUI thread), the discovery alone, the
// liblinphone reload alone and the two side by side as a rescan's SIP-thread
// job, the longest turn of the GUI thread meanwhile, the device objects after
// each rescan, and the time from an incoming ringing softphone call to the
// tone's start, on the program's media backend. Idle devices are suspended,
// as a desktop's PulseAudio does (VX_BENCH_RUNNING_DEVICES=1: all keep
// running).

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <future>
#include <memory>

#include "audioclient.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/contact.h"
#include "data/telephony/device.h"
#include "platform/pulseaudiodiscovery.h"
#include "pulsedaemon.h"
#include "softphone/sipstackmodule.h"

namespace {

void printFigures(const char *what, QList<double> values)
{
    if (values.isEmpty()) {
        std::printf("%s: no figures\n", what);
        return;
    }
    std::sort(values.begin(), values.end());
    std::printf("%s: median %.1f ms, max %.1f ms (%lld rounds)\n", what, values.at(values.size() / 2), values.last(),
                qlonglong(values.size()));
}

// The longest stretch the GUI thread spent between two waits for events.
class TurnMeter
{
public:
    TurnMeter()
    {
        auto *dispatcher = QAbstractEventDispatcher::instance();
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &m_context, [this] {
            if (!m_awake) {
                m_awake = true;
                m_clock.restart();
            }
        });
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &m_context, [this] {
            if (m_awake)
                m_longest = std::max(m_longest, double(m_clock.nsecsElapsed()) / 1e6);
            m_awake = false;
        });
        m_clock.start();
    }
    double longest() const { return m_longest; }
    void reset() { m_longest = 0; }

private:
    QObject m_context;
    QElapsedTimer m_clock;
    bool m_awake = false;
    double m_longest = 0;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The media backend the program chooses (desktop-app/main.cpp).
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\nqt.*=false"));
    PulseDaemon pulse;
    QString error;
    if (!pulse.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QList<int> sinkModules{-1};
    for (int i = 0; i < 20; ++i) {
        const QString sink = QStringLiteral("bench_out%1").arg(i);
        const int module =
                pulse.addSink(sink, QStringLiteral("Bench Out %1").arg(i), QStringLiteral("Bench Card %1").arg(i));
        sinkModules << module;
        if (module < 0
            || pulse.addSource(QStringLiteral("bench_in%1").arg(i), sink, QStringLiteral("Bench In %1").arg(i),
                               QStringLiteral("Bench Card %1").arg(i))
                       < 0) {
            std::fprintf(stderr, "pactl could not add the devices\n");
            return 1;
        }
    }
    // A desktop's PulseAudio suspends idle devices (module-suspend-on-idle
    // in its default configuration); a running device costs the server a
    // round trip to the device's thread in every listing, and runs that
    // thread in real time. VX_BENCH_RUNNING_DEVICES=1 keeps all 40 running.
    const bool running = qEnvironmentVariableIntValue("VX_BENCH_RUNNING_DEVICES") == 1;
    if (!running) {
        // The daemon keeps every sink it makes running; a desktop's are not.
        for (const int module : sinkModules)
            pulse.letIdle(module);
        const auto allSuspended = [&pulse] {
            for (const char *kind : {"sinks", "sources"}) {
                const auto [code, list] =
                        pulse.pactl({QStringLiteral("list"), QStringLiteral("short"), QString::fromLatin1(kind)});
                if (code != 0)
                    return false;
                for (const QString &line : list.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                    if (!line.endsWith(QLatin1String("SUSPENDED")))
                        return false;
            }
            return true;
        };
        if (pulse.pactl({QStringLiteral("load-module"), QStringLiteral("module-suspend-on-idle"),
                         QStringLiteral("timeout=1")})
                            .first
                    != 0
            || !QTest::qWaitFor(allSuspended, 20000)) {
            std::fprintf(stderr, "the devices were not suspended\n");
            return 1;
        }
    }
    std::printf("PulseAudio devices: %s\n", running ? "all running" : "idle ones suspended (a desktop's default)");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Client client(dir.path(), vx::linphoneSipStackFactory());
    client.setTelephonyDevices(QStringLiteral("soft"));
    if (!client.startStack()) {
        std::fprintf(stderr, "the SIP stack did not start\n");
        return 1;
    }
    const auto objectCount = [&client] {
        return client.devices->pjDevices().size() + client.devices->qtDevices().size();
    };
    std::printf("devices after the first scan: %lld SIP-stack, %lld Qt outputs\n",
                qlonglong(client.devices->pjDevices().size()), qlonglong(client.devices->qtDevices().size()));

    QList<double> discovery;
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer clock;
        clock.start();
        const platform::PulseaudioDiscovery found = platform::discoverPulseaudioDevices();
        discovery << double(clock.nsecsElapsed()) / 1e6;
        if (found.isError() || found.devices.size() != 42) {
            std::fprintf(stderr, "discovery found %lld devices: %s\n", qlonglong(found.devices.size()),
                         qPrintable(found.error));
            return 1;
        }
    }

    // liblinphone's reload and listing alone, then with the discovery
    // beside it as a rescan runs them: timed on the SIP thread.
    QList<double> reloads;
    QList<double> jobs;
    for (int i = 0; i < 100; ++i) {
        const bool withDiscovery = i >= 50;
        auto took = std::make_shared<std::atomic<double>>(-1);
        vx::KxSoftphone::postStackJob([took, withDiscovery](vx::SipStack &stack) {
            QElapsedTimer clock;
            clock.start();
            std::future<platform::PulseaudioDiscovery> found;
            if (withDiscovery)
                found = std::async(std::launch::async, [] { return platform::discoverPulseaudioDevices(); });
            stack.reloadSoundDevices();
            if (found.valid())
                found.get();
            *took = double(clock.nsecsElapsed()) / 1e6;
        });
        if (!QTest::qWaitFor([took] { return *took >= 0; }, 10000)) {
            std::fprintf(stderr, "reload %d did not end\n", i);
            return 1;
        }
        (withDiscovery ? jobs : reloads) << *took;
    }

    TurnMeter turns;
    QList<double> rescans;
    QSet<qsizetype> counts;
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (!client.rescan()) {
            std::fprintf(stderr, "rescan %d did not end\n", i);
            return 1;
        }
        rescans << double(clock.nsecsElapsed()) / 1e6;
        counts.insert(objectCount());
    }
    const double longestTurn = turns.longest();

    // Ringing: an incoming softphone call to the tone's start.
    ui::DesktopAudioController *controller = client.controller;
    if (!QTest::qWaitFor([controller] { return !controller->ringtoneSpeaker().isNull(); }, 10000)) {
        std::fprintf(stderr, "no ringing speaker\n");
        return 1;
    }
    controller->reloadTones();
    // Timed as the signals come, and waited for in an event loop of its own,
    // which wakes for them as the program's does (QTest::qWaitFor looks only
    // every 10 ms). isRinging is set once the tone's play has begun.
    QElapsedTimer ringClock;
    double decidedMs = -1;
    double startedMs = -1;
    QObject::connect(controller, &ui::DesktopAudioController::isRingingChanged, controller, [&] {
        if (decidedMs < 0 && controller->isRinging())
            decidedMs = double(ringClock.nsecsElapsed()) / 1e6;
    });
    QObject::connect(controller, &ui::DesktopAudioController::ringtonePlaybackStarted, controller, [&] {
        if (startedMs < 0)
            startedMs = double(ringClock.nsecsElapsed()) / 1e6;
    });
    QSignalSpy started(controller, &ui::DesktopAudioController::ringtonePlaybackStarted);
    const auto call = data::call::PhonecallPtr::create();
    call->setId(1);
    call->setState(data::call::Phonecall::Ringing);
    call->setParticipant(data::Contact::create(QStringLiteral("contacts/c1")));
    call->setPreferredDevice(client.fixture.account()->devices()->selectedDevicePtr());
    ringClock.start();
    client.fixture.account()->calls()->add(call);
    const bool rang = started.wait(10000);

    printFigures("PulseAudio discovery alone", discovery);
    printFigures("liblinphone reload alone (SIP thread)", reloads);
    printFigures("discovery beside the reload (the rescan's SIP-thread job)", jobs);
    printFigures("full rescan (discovery, liblinphone reload, Qt outputs)", rescans);
    std::printf("longest GUI-thread turn during the rescans: %.1f ms\n", longestTurn);
    std::printf("device objects after each rescan: %s\n",
                counts.size() == 1 ? qPrintable(QStringLiteral("constant %1").arg(*counts.begin()))
                                   : qPrintable(QStringLiteral("changing (%1 values)").arg(counts.size())));
    if (rang)
        std::printf("incoming call to ringtone started: %.1f ms (the ringing decided after its delay of 500 ms and "
                    "the tone's play begun at %.1f ms)\n",
                    startedMs, decidedMs);
    else
        std::printf("incoming call to ringtone started: no tone within 10 s\n");
    client.fixture.account()->calls()->remove(1);
    return 0;
}
