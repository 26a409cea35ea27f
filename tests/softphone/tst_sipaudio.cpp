#include <QFile>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "linphonecpeer.h"
#include "pulsedaemon.h"
#include "siplog.h"
#include "softphone/deviceservice.h"
#include "softphone/kxcall.h"
#include "softphone/kxtoneplayer.h"
#include "softphone/sipstackmodule.h"
#include "softphonefixture.h"
#include "soundcheck.h"
#include "systemtruststore.h"
#include "testregistrar.h"

using data::Account;
using soundcheck::MonitorRecording;
using soundcheck::Run;
using vx::KxCall;
using vx::KxCallPtr;

namespace {

using namespace siplog;

QString lastLines()
{
    QMutexLocker lock(&s_linesMutex);
    return s_lines.mid(std::max(0, int(s_lines.size()) - 40)).join(QLatin1Char('\n'));
}

bool near(int value, int expected, int tolerance)
{
    return std::abs(value - expected) <= tolerance;
}

// How many of the runs from `from` to `to` (excluded) are off the length the
// cadence gives them; `expected` gives a run's length and tolerance by its
// index. A stall of the playback on a loaded machine stretches the one run
// it falls in, so a cadence is kept when at most one run is off and every
// other is on time.
template<typename Expected> int runsOffCadence(const QList<Run> &runs, qsizetype from, qsizetype to, Expected expected)
{
    int off = 0;
    for (qsizetype i = from; i < to; ++i) {
        const auto [length, tolerance] = expected(i);
        if (!near(runs.at(i).lengthMs, length, tolerance))
            ++off;
    }
    return off;
}

} // namespace

// What the softphone plays and sends, listened to: its tones and calls on a
// private PulseAudio server's sinks (parec on their monitors), and what the
// linphonec peers behind a kamailio proxy on 127.0.0.1 hear (their
// recordings). Timings allow for a loaded machine: a tone's lengths are
// checked to within a quarter of their value or 150 ms, one run of a
// cadence may be stretched by a stall of the playback, and a tone that
// repeats is kept when one stretch of it is heard on time.
class TstSipAudio : public QObject
{
    Q_OBJECT

    PulseDaemon m_pulse;
    TestRegistrar m_registrar;
    vxtest::SystemTrustStore m_trust;
    QTemporaryDir m_userDir;
    SoftphoneFixture *f = nullptr;
    service::DeviceService *m_devices = nullptr;
    LinphonecPeer m_bob;
    LinphonecPeer m_dave;

    LinphonecPeer::Options peer(const QString &name, int rtpPort, bool autoAnswer = false)
    {
        return {name, m_registrar.port(), m_registrar.certificate("testca"), rtpPort, true, autoAnswer};
    }

    // The softphone registered as alice, with the device service.
    bool goOnline()
    {
        f = new SoftphoneFixture(vx::linphoneSipStackFactory(), m_userDir.path());
        m_devices = new service::DeviceService();
        f->add(m_devices, 100);
        m_devices->setRegistry(f->registry);
        if (!f->start())
            return false;
        m_devices->initialize();
        QSignalSpy state(f->softphone, &vx::KxSoftphone::registerStateChanged);
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        f->environment()->setCurrentServerAddress("127.0.0.1:" + QString::number(m_registrar.port()));
        f->setDevices({{QStringLiteral("soft"), QStringLiteral("Integrated Softphone"), true}});
        f->account()->devices()->selectDevice(QStringLiteral("soft"));
        f->account()->setConnectionState(Account::ConnectionSyncing);
        return QTest::qWaitFor([&] { return !state.isEmpty() && state.last().at(0).toBool(); }, 30000);
    }

    static bool waitForState(const KxCallPtr &call, KxCall::CallState state, int timeoutMs = 20000)
    {
        return QTest::qWaitFor([&] { return call->getCallState() == state; }, timeoutMs);
    }

    // Records the sink until count runs from the first sound are complete
    // (another run follows them); those runs.
    static QList<Run> listenFor(MonitorRecording &recording, int count, int timeoutMs)
    {
        QList<Run> heard;
        // The caller checks what was heard, however much it is.
        (void)QTest::qWaitFor(
                [&] {
                    heard = soundcheck::completeRuns(soundcheck::runs(soundcheck::toSamples(recording.samples())));
                    return heard.size() > count;
                },
                timeoutMs);
        return heard.mid(0, count);
    }

    // The pitch of the longest sound run, in whole hertz: a stall of the
    // playback on a loaded machine may cut any one run too short to tell.
    static int pitchOf(const MonitorRecording &recording, const QList<Run> &heard)
    {
        const Run *longest = nullptr;
        for (const Run &run : heard) {
            if (run.sound && (!longest || run.lengthMs > longest->lengthMs))
                longest = &run;
        }
        if (!longest || longest->lengthMs < 100)
            return 0;
        return soundcheck::peakFrequency(soundcheck::toSamples(recording.samples()), longest->startMs + 20,
                                         longest->lengthMs - 40, 300, 600);
    }

    static QString report(const QList<Run> &heard, int hz = 0)
    {
        return QStringLiteral("%1 Hz, runs %2").arg(hz).arg(soundcheck::describe(heard));
    }

    static QString linesWith(const QString &text)
    {
        QMutexLocker lock(&s_linesMutex);
        return s_lines.filter(text, Qt::CaseInsensitive).join(QLatin1Char('\n')).right(3000);
    }

    // The bytes a peer's recording has now.
    static qint64 recordedBytes(const LinphonecPeer &peer, const QString &name)
    {
        return QFileInfo(peer.filePath(name)).size();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_pulse.start(&error), qPrintable(error));
        QVERIFY(m_userDir.isValid());
        QVERIFY(m_registrar.makeCertificates("testca", "server", "IP:127.0.0.1,DNS:127.0.0.1,DNS:localhost"));
        // The test CA is in the system trust store, as a deployment's
        // private CA is.
        if (!vxtest::inMountNamespace())
            QSKIP("needs a mount namespace of its own (tests/support/in-mountns.sh) for the system trust store");
        QVERIFY2(m_trust.prepare({{QStringLiteral("vx-sip-test-ca"), m_registrar.certificate("testca")}}, &error),
                 qPrintable(error));
        QVERIFY2(m_trust.install(&error), qPrintable(error));
        qputenv("VX_SIP_DEBUG_LOGGING", "1");
        // What alice says in every call: 1000 Hz.
        QVERIFY(soundcheck::writeTone(m_userDir.filePath("alice.wav"), 1000, 2000));
        qputenv("VX_CALLWAVFILE", m_userDir.filePath("alice.wav").toUtf8());
    }

    void init()
    {
        {
            QMutexLocker lock(&s_linesMutex);
            s_lines.clear();
        }
        qInstallMessageHandler(capture);
        QVERIFY(m_registrar.start("server"));
    }

    void cleanup()
    {
        delete f;
        f = nullptr;
        m_devices = nullptr;
        qInstallMessageHandler(nullptr);
        m_bob.stop();
        m_dave.stop();
        m_registrar.stop();
        QCOMPARE(vx::SipStack::offThreadCalls(), 0);
    }

    // While the callee rings the caller hears 425 Hz, one second on, four
    // off, for as long as it rings. Several stalls of the playback on a
    // loaded machine may fall into one stretch: the cadence is kept when one
    // of the first four stretches of two cadences and a half is on time.
    void ringbackIsHeardWhileTheCalleeRings()
    {
        QVERIFY(m_bob.start(peer("bob", LinphonecPeer::freeRtpPort())));
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        MonitorRecording recording;
        QVERIFY(recording.start(m_pulse.server(), QStringLiteral("builtin_out")));
        const KxCallPtr call = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(call);
        QVERIFY(waitForState(call, KxCall::ringing));
        // on, off, on, off, on, off: two cadences and a half after the
        // first sound, so that each kind of run is heard twice.
        QList<Run> heard = listenFor(recording, 6, 50000);
        QVERIFY2(heard.size() == 6, qPrintable(report(heard)));
        const int hz = pitchOf(recording, heard);
        QVERIFY2(std::abs(hz - 425) <= 5, qPrintable(report(heard, hz)));
        // From the first silence: a playback starting on a loaded machine
        // may lose the start of the first sound.
        QVERIFY2(heard.first().lengthMs <= 1250, qPrintable(report(heard, hz)));
        const auto ringback = [](qsizetype i) { return i % 2 ? std::pair{4000, 1000} : std::pair{1000, 250}; };
        // The stretch from the first sound on (from the first silence for
        // the stretch that starts with the recording).
        const auto onTime = [&](qsizetype first) {
            return runsOffCadence(heard, std::max<qsizetype>(first, 1), first + 6, ringback) <= 1;
        };
        qsizetype first = 0;
        while (!onTime(first) && first < 6) {
            first += 2;
            heard = listenFor(recording, int(first) + 6, 30000);
            QVERIFY2(heard.size() == first + 6, qPrintable(report(heard, hz)));
        }
        QVERIFY2(onTime(first), qPrintable(report(heard, hz)));
        f->softphone->hangup(QString());
        QVERIFY(waitForState(call, KxCall::disconnected));
    }

    // A callee that answers with early media (183 with SDP) brings its own
    // audio: no ringback plays over it, for longer than a whole ringback
    // cadence, until the callee answers.
    void noRingbackOverTheCalleesEarlyMedia()
    {
        LinphonecPeer::Options options = peer("bob", LinphonecPeer::freeRtpPort());
        options.earlyMedia = true;
        QVERIFY(m_bob.start(options));
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        MonitorRecording recording;
        QVERIFY(recording.start(m_pulse.server(), QStringLiteral("builtin_out")));
        QVERIFY(QTest::qWaitFor([&] { return recording.recordedMs() > 200; }, 10000));
        const KxCallPtr call = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(call);
        QVERIFY2(m_bob.waitForLog("LinphoneCallIncomingEarlyMedia"), qPrintable(m_bob.logText().right(2000)));
        QVERIFY2(QTest::qWaitFor([&] { return call->getLastStatusCode() == 183; }, 20000),
                 qPrintable(QString::number(call->getLastStatusCode())));
        // Six seconds of what the sink played from the 183 on, by the
        // recording itself: a ringback would have sounded at least once.
        const qint64 earlyMs = recording.recordedMs();
        QVERIFY(QTest::qWaitFor([&] { return recording.recordedMs() > earlyMs + 6000; }, 30000));
        QCOMPARE(call->getLastStatusCode(), 183);
        const QList<qint16> samples = soundcheck::toSamples(recording.samples());
        for (const Run &run : soundcheck::runs(samples)) {
            if (!run.sound || run.lengthMs < 200)
                continue;
            const int hz = soundcheck::peakFrequency(samples, run.startMs + 20, run.lengthMs - 40, 300, 600);
            QVERIFY2(std::abs(hz - 425) > 10, qPrintable(report(soundcheck::runs(samples), hz)));
        }
        m_bob.command("answer");
        QVERIFY(waitForState(call, KxCall::BUSY));
        f->softphone->hangup(QString());
        QVERIFY(waitForState(call, KxCall::disconnected));
    }

    // In a remote-desktop session the softphone plays no tones: the busy
    // tone asked for stays unheard; on the desktop the same request is
    // heard in the same time.
    void noTonesInRemoteDesktopMode_data()
    {
        QTest::addColumn<bool>("rdp");
        QTest::newRow("remote desktop") << true;
        QTest::newRow("desktop") << false;
    }

    void noTonesInRemoteDesktopMode()
    {
        QFETCH(bool, rdp);
        f = new SoftphoneFixture(vx::linphoneSipStackFactory(), m_userDir.path());
        QVERIFY(f->start());
        f->environment()->setIsRdpMode(rdp);
        QSignalSpy ready(f->softphone, &vx::KxSoftphone::pjSipReady);
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        f->setDevices({{QStringLiteral("soft"), QStringLiteral("Integrated Softphone"), true}});
        f->softphone->initPjsip();
        QVERIFY(ready.size() > 0 || ready.wait(20000));
        MonitorRecording recording;
        QVERIFY(recording.start(m_pulse.server(), QStringLiteral("builtin_out")));
        QVERIFY(QTest::qWaitFor([&] { return recording.recordedMs() > 200; }, 10000));
        const qint64 askedMs = recording.recordedMs();
        f->softphone->playBusy();
        // Three seconds of the sink from the request on, by the recording.
        QVERIFY(QTest::qWaitFor([&] { return recording.recordedMs() > askedMs + 3000; }, 30000));
        const QList<qint16> samples = soundcheck::toSamples(recording.samples());
        const QList<Run> heard = soundcheck::completeRuns(soundcheck::runs(samples));
        const auto sounds = std::count_if(heard.cbegin(), heard.cend(), [](const Run &run) { return run.sound; });
        if (rdp) {
            QVERIFY2(sounds == 0, qPrintable(report(soundcheck::runs(samples))));
        } else {
            QVERIFY2(sounds >= 2, qPrintable(report(soundcheck::runs(samples))));
            QVERIFY2(std::abs(pitchOf(recording, heard) - 425) <= 5,
                     qPrintable(report(heard, pitchOf(recording, heard))));
        }
    }

    // The busy tone, 480 ms on and off, ends four seconds after it began;
    // a device change restarts it and its four seconds.
    void busyToneEndsAfterFourSeconds_data()
    {
        QTest::addColumn<bool>("deviceChange");
        QTest::newRow("played") << false;
        QTest::newRow("restarted by a device change") << true;
    }

    void busyToneEndsAfterFourSeconds()
    {
        QFETCH(bool, deviceChange);
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        MonitorRecording recording;
        QVERIFY(recording.start(m_pulse.server(), QStringLiteral("builtin_out")));
        QVERIFY(QTest::qWaitFor([&] { return recording.recordedMs() > 200; }, 10000));
        QVERIFY(f->softphone->tonePlayer());
        QSignalSpy stopped(f->softphone->tonePlayer(), &vx::KxTonePlayer::stopped);
        // The four seconds count from the request; the sound may start
        // late on a loaded machine.
        const qint64 playMs = recording.recordedMs();
        f->softphone->playBusy();
        qint64 restartMs = 0;
        if (deviceChange) {
            // Two and a half seconds in (in the third silence), by what was heard.
            QVERIFY(QTest::qWaitFor(
                    [&] {
                        const QList<Run> all = soundcheck::runs(soundcheck::toSamples(recording.samples()));
                        return !all.isEmpty() && all.size() > 1 && recording.recordedMs() - all.at(1).startMs > 2500;
                    },
                    20000));
            restartMs = recording.recordedMs();
            f->softphone->restartAudioTransmit();
        }
        QVERIFY(stopped.wait(30000));
        // Silence after the end: two seconds of it.
        const qint64 endMs = recording.recordedMs();
        QVERIFY(QTest::qWaitFor([&] { return recording.recordedMs() > endMs + 2000; }, 20000));
        const QList<qint16> samples = soundcheck::toSamples(recording.samples());
        QList<Run> heard = soundcheck::completeRuns(soundcheck::runs(samples));
        QVERIFY2(heard.size() >= 5, qPrintable(report(heard)));
        const int hz = pitchOf(recording, heard);
        QVERIFY2(std::abs(hz - 425) <= 5, qPrintable(report(heard, hz)));
        const int firstSound = heard.first().startMs;
        const int lastSoundEnd = heard.last().startMs;
        // Whole cadences before any restart, from the first silence: 480
        // on, 480 off, three runs in a row. Stalls of the playback on a
        // loaded machine break the runs they fall in: one such stretch of
        // the tone on time keeps the cadence.
        bool cadence = false;
        for (qsizetype i = 1; i + 3 < heard.size() && !cadence; ++i) {
            const Run &last = heard.at(i + 2);
            if (deviceChange && last.startMs + last.lengthMs > restartMs)
                break;
            cadence = runsOffCadence(heard, i, i + 3, [](qsizetype) { return std::pair{480, 150}; }) <= 1;
        }
        QVERIFY2(cadence, qPrintable(report(heard, hz)));
        if (!deviceChange) {
            QVERIFY2(near(lastSoundEnd, int(playMs) + KxTonePlayerBusyMs(), 700),
                     qPrintable(QStringLiteral("asked at %1: ").arg(playMs) + report(heard, hz)));
        } else {
            QVERIFY2(lastSoundEnd - firstSound > KxTonePlayerBusyMs() + 1000, qPrintable(report(heard, hz)));
            QVERIFY2(near(lastSoundEnd, int(restartMs) + KxTonePlayerBusyMs(), 800),
                     qPrintable(QStringLiteral("restart at %1: ").arg(restartMs) + report(heard, hz)));
        }
        // Nothing after the end.
        const QList<Run> all = soundcheck::runs(samples);
        QVERIFY2(!all.last().sound && all.last().lengthMs >= 1500, qPrintable(soundcheck::describe(all)));
    }

    // The call waiting tone: 200 ms on and off, then 200 on and 5000 off,
    // over and over. A stall of the playback on a loaded machine breaks the
    // cycle it falls in (a burst cut in two, a gap stretched), and a burst
    // cut in two shifts the cycles that follow by two runs: the cadence is
    // kept when the tone repeats and one of its first four cycles, wherever
    // it starts, is heard whole and on time.
    void callWaitingToneHasItsCadence()
    {
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        MonitorRecording recording;
        QVERIFY(recording.start(m_pulse.server(), QStringLiteral("builtin_out")));
        QVERIFY(f->softphone->tonePlayer());
        f->softphone->tonePlayer()->playCallWaiting();
        // A whole cycle on time from a sound run on; the first run may be cut
        // by the recording's start.
        const auto cycleOnTime = [](const QList<Run> &heard) {
            const QList<int> expected{200, 200, 200, 5000};
            for (qsizetype first = 1; first + 4 <= heard.size(); ++first) {
                if (!heard.at(first).sound)
                    continue;
                const int off = runsOffCadence(heard, first, first + 4, [&](qsizetype i) {
                    const int length = expected.at(i - first);
                    return std::pair{length, length > 1000 ? 1250 : 100};
                });
                if (off == 0)
                    return true;
            }
            return false;
        };
        // on off on OFF on off on OFF; a further cycle only while none was
        // on time.
        QList<Run> heard;
        for (int count = 8; count <= 16; count += 4) {
            heard = listenFor(recording, count, 40000);
            QVERIFY2(heard.size() == count, qPrintable(report(heard)));
            if (cycleOnTime(heard))
                break;
        }
        f->softphone->tonePlayer()->stop();
        const int hz = pitchOf(recording, heard);
        QVERIFY2(std::abs(hz - 425) <= 10, qPrintable(report(heard, hz)));
        QVERIFY2(cycleOnTime(heard), qPrintable(report(heard, hz)));
    }

    // In the conference each peer hears the other and the user; muted, the
    // user is not heard, the other peer still is.
    void conferenceAndMuteAreHeard()
    {
        QVERIFY(m_bob.start(peer("bob", LinphonecPeer::freeRtpPort(), true)));
        QVERIFY(m_dave.start(peer("dave", LinphonecPeer::freeRtpPort(), true)));
        // dave says 700 Hz; bob records what he hears.
        QVERIFY(soundcheck::writeTone(m_dave.filePath("dave.wav"), 700, 120000));
        m_dave.command("play " + m_dave.filePath("dave.wav"));
        m_bob.command("record " + m_bob.filePath("heard.wav"));
        // alice's microphone says 1000 Hz.
        const auto [loaded, module] = m_pulse.pactl(
                {"load-module", "module-sine-source", "source_name=alice_voice", "frequency=1000", "rate=48000"});
        QCOMPARE(loaded, 0);
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        QSignalSpy refreshed(m_devices, &service::DeviceService::devicesRefreshed);
        m_devices->refreshDevices();
        QVERIFY(refreshed.wait(20000));
        data::AudioDevicePtr voice;
        for (const data::AudioDevicePtr &device : m_devices->pjDevices())
            if (!device->isSpeaker() && device->sipId().contains("1000 Hz"))
                voice = device;
        QVERIFY(voice);
        m_devices->applySipDevice(voice, false);
        const KxCallPtr toBob = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(toBob);
        QVERIFY(QTest::qWaitFor([&] { return toBob->isAudioActive(); }, 20000));
        const KxCallPtr toDave = f->softphone->dial(QStringLiteral("dave"));
        QVERIFY(toDave);
        QVERIFY(QTest::qWaitFor([&] { return toDave->isAudioActive(); }, 20000));
        QVERIFY(f->softphone->createConference());
        QVERIFY(QTest::qWaitFor([&] { return toBob->getCallState() == KxCall::BUSY && toBob->isAudioActive(); },
                                30000));
        QVERIFY(m_bob.waitForLog("LinphoneCallStreamsRunning", 20000, 2));
        QVERIFY(waitForState(toDave, KxCall::BUSY));

        // Three seconds in the conference, three muted, by bob's recording.
        auto waitForBytes = [&](qint64 bytes) {
            return QTest::qWaitFor([&] { return recordedBytes(m_bob, "heard.wav") >= bytes; }, 30000);
        };
        // 16 kHz mono at least: 32000 bytes a second.
        const qint64 conferenceFrom = recordedBytes(m_bob, "heard.wav") + 32000;
        QVERIFY(waitForBytes(conferenceFrom + 3 * 32000));
        const qint64 conferenceTo = recordedBytes(m_bob, "heard.wav");
        f->softphone->mute(true);
        QVERIFY(f->softphone->isMuted());
        const qint64 mutedFrom = recordedBytes(m_bob, "heard.wav") + 32000;
        QVERIFY(waitForBytes(mutedFrom + 3 * 32000));
        const qint64 mutedTo = recordedBytes(m_bob, "heard.wav");
        f->softphone->mute(false);
        // The peers leave; bob's recording is complete once his call is
        // released.
        m_dave.command("terminate");
        m_bob.command("terminate");
        QVERIFY(m_bob.waitForLog("LinphoneCallReleased"));
        QVERIFY(QTest::qWaitFor([&] { return f->softphone->sipCallsCount() == 0; }, 20000));

        const soundcheck::Wav heard = soundcheck::readWav(m_bob.filePath("heard.wav"));
        QVERIFY2(heard.rate >= 8000, qPrintable(QString::number(heard.rate)));
        const int frameBytes = 2 * std::max(1, heard.channels);
        auto at = [&](qint64 bytes) { return std::min(heard.samples.size(), qsizetype((bytes - 44) / frameBytes)); };
        auto levels = [&](qint64 from, qint64 to) {
            return QPair<double, double>(soundcheck::amplitudeAt(heard.samples, at(from), at(to), 700, heard.rate),
                                         soundcheck::amplitudeAt(heard.samples, at(from), at(to), 1000, heard.rate));
        };
        const auto [daveInConference, aliceInConference] = levels(conferenceFrom, conferenceTo);
        const auto [daveMuted, aliceMuted] = levels(mutedFrom, mutedTo);
        const QString figures =
                QStringLiteral("rate %1, channels %2; conference: dave %3 alice %4; muted: dave %5 alice %6")
                        .arg(heard.rate)
                        .arg(heard.channels)
                        .arg(daveInConference)
                        .arg(aliceInConference)
                        .arg(daveMuted)
                        .arg(aliceMuted);
        qInfo().noquote() << figures;
        QVERIFY2(daveInConference > 1000 && aliceInConference > 1000, qPrintable(figures));
        QVERIFY2(daveMuted > 1000, qPrintable(figures));
        QVERIFY2(aliceMuted < aliceInConference / 10, qPrintable(figures));
        QCOMPARE(m_pulse.pactl({"unload-module", module}).first, 0);
    }

    // A call plays on the playback device chosen through the device
    // service, and moves to another one when it is chosen mid-call.
    void callIsHeardOnTheChosenSink()
    {
        const int headset = m_pulse.addSink(QStringLiteral("usb_out"), QStringLiteral("UsbOut"), QStringLiteral("Usb"));
        QVERIFY(headset >= 0);
        QVERIFY(m_bob.start(peer("bob", LinphonecPeer::freeRtpPort(), true)));
        QVERIFY(soundcheck::writeTone(m_bob.filePath("bob.wav"), 700, 120000));
        m_bob.command("play " + m_bob.filePath("bob.wav"));
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        QSignalSpy refreshed(m_devices, &service::DeviceService::devicesRefreshed);
        m_devices->refreshDevices();
        QVERIFY(refreshed.wait(20000));
        data::AudioDevicePtr builtin;
        data::AudioDevicePtr usb;
        QStringList seen;
        for (const data::AudioDevicePtr &device : m_devices->pjDevices()) {
            seen.append(QString::fromUtf8(device->sipId()));
            if (!device->isSpeaker())
                continue;
            if (device->sipId().endsWith("UsbOut"))
                usb = device;
            else if (device->sipId().endsWith("BuiltinOut"))
                builtin = device;
        }
        QVERIFY2(builtin && usb, qPrintable(seen.join(", ")));
        m_devices->applySipDevice(builtin, true);

        MonitorRecording onBuiltin;
        MonitorRecording onUsb;
        QVERIFY(onBuiltin.start(m_pulse.server(), QStringLiteral("builtin_out")));
        QVERIFY(onUsb.start(m_pulse.server(), QStringLiteral("usb_out")));
        const KxCallPtr call = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(call);
        QVERIFY(QTest::qWaitFor([&] { return call->isAudioActive(); }, 20000));

        // Bob's 700 Hz, on a sink: a second of it after the sound began.
        auto hears = [](const MonitorRecording &recording, qint64 fromMs) {
            const QList<qint16> samples = soundcheck::toSamples(recording.samples());
            const qsizetype from = fromMs * soundcheck::Rate / 1000;
            return from < samples.size() ? soundcheck::amplitudeAt(samples, from, samples.size(), 700, soundcheck::Rate)
                                         : 0.0;
        };
        const qint64 builtinFrom = onBuiltin.recordedMs();
        const qint64 usbFrom = onUsb.recordedMs();
        QVERIFY2(QTest::qWaitFor(
                         [&] {
                             return onBuiltin.recordedMs() > builtinFrom + 1000 && hears(onBuiltin, builtinFrom) > 1000;
                         },
                         20000),
                 qPrintable(QStringLiteral("builtin %1").arg(hears(onBuiltin, builtinFrom))));
        QVERIFY(QTest::qWaitFor([&] { return onUsb.recordedMs() > usbFrom + 1000; }, 20000));
        QVERIFY2(hears(onUsb, usbFrom) < 100, qPrintable(QStringLiteral("usb %1").arg(hears(onUsb, usbFrom))));

        // Chosen mid-call: the call moves.
        m_devices->applySipDevice(usb, true);
        QVERIFY2(QTest::qWaitFor([&] { return hears(onUsb, onUsb.recordedMs() - 500) > 1000; }, 20000),
                 qPrintable(linesWith("output") + linesWith("udio device")));
        const qint64 builtinAfter = onBuiltin.recordedMs() + 500;
        QVERIFY(QTest::qWaitFor([&] { return onBuiltin.recordedMs() > builtinAfter + 1000; }, 20000));
        QVERIFY2(hears(onBuiltin, builtinAfter) < 100,
                 qPrintable(QStringLiteral("builtin %1").arg(hears(onBuiltin, builtinAfter))));
        f->softphone->hangup(QString());
        QVERIFY(waitForState(call, KxCall::disconnected));
        QVERIFY(m_pulse.unload(headset));
    }

private:
    static int KxTonePlayerBusyMs() { return vx::KxTonePlayer::BusyToneMs; }
};

QTEST_GUILESS_MAIN(TstSipAudio)
#include "tst_sipaudio.moc"
