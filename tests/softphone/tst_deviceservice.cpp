/*
 * Tests how the device service turns the SIP stack's sound device list into audio device objects
 * and announces their coming and going. A scripted stack stands in for the real one: a test
 * changes the list in the script, triggers a rescan and compares the recorded signals with what it
 * expects. init() builds a new script, fixture and service for each test, and most tests then call
 * startStack(), whose first scan announces the standard devices. Work on the SIP thread is awaited
 * through rescan() or drainSipThread() before results are compared.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "softphone/deviceservice.h"
#include "softphone/testsipstack.h"
#include "softphonefixture.h"

using data::AudioDevicePtr;
using vx::SipSoundDevice;
using vx::TestSipStack;
using vx::TestSipStackScript;

namespace {

// The first field is the full name, "PulseAudio Unknown: Headset" for "Headset". It is what
// sipId() and the script's chosen devices are compared with.
SipSoundDevice sound(const QByteArray &name, bool capture, bool play)
{
    return SipSoundDevice{"PulseAudio Unknown: " + name, name, "PulseAudio", capture, play};
}

// Five entries that give four objects: Headset one per direction, Builtin a speaker, Webcam a
// microphone. Broken has no direction and the last has no name, so neither gets an object. An
// entry's position here is the index expected from pjId().
QList<SipSoundDevice> standardDevices()
{
    return {sound("Headset", true, true), sound("Builtin", false, true), sound("Webcam", true, false),
            sound("Broken", false, false), sound("", true, true)};
}

// "caption:mic" or "caption:spk" with the device's activity when announced.
QString describe(const AudioDevicePtr &device)
{
    // Activity is read at the time of the call, so a text recorded in a signal handler keeps the
    // state the device had then.
    return device->caption() + (device->isSpeaker() ? QStringLiteral(":spk") : QStringLiteral(":mic"))
           + (device->isActive() ? QStringLiteral("+") : QStringLiteral("-"));
}

} // namespace

class TestDeviceService : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared with the stack made by the factory, so a list set here is what the next scan sees.
    QSharedPointer<TestSipStackScript> m_script;
    SoftphoneFixture *f = nullptr;
    service::DeviceService *devices = nullptr;
    QStringList added;
    QStringList removed;
    QList<AudioDevicePtr> addedObjects;
    // One entry per finished refresh; its argument is false when the stack was not ready and true
    // after a scan of the stack.
    QSignalSpy *refreshed = nullptr;

    // Runs a rescan and waits for its end.
    bool rescan()
    {
        // Counted before the call because a refresh can finish inside refreshDevices(), as it does
        // without a stack.
        const qsizetype before = refreshed->size();
        devices->refreshDevices();
        return QTest::qWaitFor([&] { return refreshed->size() > before; }, 10000);
    }

    // Waits until everything the SIP thread had to do so far has come back.
    bool drainSipThread()
    {
        // The job posts its answer back to context, which lives in the test's thread. Answers that
        // earlier jobs queued to this thread are therefore delivered before it, provided the SIP
        // thread runs its jobs in order.
        bool back = false;
        QObject context;
        vx::KxSoftphone::postSipJob([&context, &back] {
            QMetaObject::invokeMethod(
                    &context, [&back] { back = true; }, Qt::QueuedConnection);
        });
        return QTest::qWaitFor([&] { return back; }, 10000);
    }

    // Returns once the first refresh is reported, so the tests start with the standard devices
    // already announced and one reload counted.
    bool startStack()
    {
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        // The stack starts only for a user with a softphone device.
        f->setDevices({{QStringLiteral("soft"), QStringLiteral("Integrated Softphone"), true}});
        f->softphone->initPjsip();
        return QTest::qWaitFor([this] { return !refreshed->isEmpty(); }, 10000);
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_script = QSharedPointer<TestSipStackScript>::create();
        m_script->setSoundDevices(standardDevices());
        f = new SoftphoneFixture(TestSipStack::factory(m_script), m_dir.path());
        devices = new service::DeviceService();
        f->add(devices, 100);
        devices->setRegistry(f->registry);
        QVERIFY(f->start());
        devices->initialize();
        // Qt Test uses one object for all test functions, so the records of the previous test have
        // to go.
        added.clear();
        removed.clear();
        addedObjects.clear();
        connect(devices, &service::DeviceService::audioDeviceAdded, this, [this](const AudioDevicePtr &device) {
            added.append(describe(device));
            addedObjects.append(device);
        });
        connect(devices, &service::DeviceService::audioDeviceRemoved, this,
                [this](const AudioDevicePtr &device) { removed.append(describe(device)); });
        // Created after initialize(), so what that call may emit is not counted.
        refreshed = new QSignalSpy(devices, &service::DeviceService::devicesRefreshed);
    }

    void cleanup()
    {
        // The spy goes before the fixture whose teardown stops the services.
        delete refreshed;
        delete f;
        f = nullptr;
    }

    void nothingIsScannedBeforeTheStackIsReady()
    {
        QVERIFY(!devices->isPjReady());
        devices->refreshDevices();
        // Checked without waiting: the refresh is reported at once, with false, and the stack's
        // list is not reloaded.
        QCOMPARE(refreshed->size(), 1);
        QCOMPARE(refreshed->first().first().toBool(), false);
        QCOMPARE(m_script->soundDeviceReloads, 0);
        QVERIFY(devices->pjDevices().isEmpty());
    }

    // A user with a desk phone only never gets the SIP stack: signed in,
    // the devices are scanned without it.
    void deskPhoneUserIsScannedWithoutTheStack()
    {
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        f->setDevices({{QStringLiteral("desk"), QStringLiteral("Yealink")}});
        f->account()->setConnectionState(data::Account::ConnectionSyncing);
        // The scan may have finished inside setConnectionState(). wait() sees only later signals,
        // so the count is looked at first.
        QVERIFY(refreshed->size() > 0 || refreshed->wait(10000));
        QVERIFY(m_script->operations().isEmpty());
        QVERIFY(!devices->isPjReady());
    }

    void readyStackAnnouncesEachDirectionMicrophoneFirst()
    {
        QVERIFY(startStack());
        QVERIFY(devices->isPjReady());
        // Follows the stack's order, with both Headset directions side by side. Broken and the
        // nameless entry are missing.
        QCOMPARE(added, (QStringList{"Headset:mic+", "Headset:spk+", "Builtin:spk+", "Webcam:mic+"}));
        QCOMPARE(refreshed->first().first().toBool(), true);
        QCOMPARE(devices->pjDevices().size(), 4);
        // Position and index differ: Headset fills positions 0 and 1 with index 0, so Builtin at
        // position 2 has index 1.
        QCOMPARE(devices->pjDevices().at(2)->pjId(), 1);
        QCOMPARE(devices->pjDevices().at(3)->sipId(), QByteArray("PulseAudio Unknown: Webcam"));
    }

    void rescansKeepTheObjectsAndFollowTheIndex()
    {
        QVERIFY(startStack());
        const QList<AudioDevicePtr> first = devices->pjDevices();
        for (int i = 0; i < 10; ++i)
            QVERIFY(rescan());
        QCOMPARE(added.size(), 4);
        QVERIFY(removed.isEmpty());
        // Compares pointers, so equal lists mean the very same objects.
        QCOMPARE(devices->pjDevices(), first);
        // One reload at the start and ten from the loop.
        QCOMPARE(m_script->soundDeviceReloads, 11);

        // The webcam moves to the front: same object, new index, once.
        const AudioDevicePtr webcam = first.at(3);
        QSignalSpy moved(webcam.data(), &data::AudioDevice::pjIdChanged);
        m_script->setSoundDevices(
                {sound("Webcam", true, false), sound("Headset", true, true), sound("Builtin", false, true)});
        QVERIFY(rescan());
        QVERIFY(rescan());
        // The index goes from 2 to 0 in the first rescan; the second finds nothing changed and
        // emits nothing.
        QCOMPARE(moved.size(), 1);
        QCOMPARE(webcam->pjId(), 0);
        QCOMPARE(added.size(), 4);
    }

    void goneDevicesAreAnnouncedInactive()
    {
        QVERIFY(startStack());
        m_script->setSoundDevices({sound("Headset", true, false), sound("Webcam", true, false)});
        QVERIFY(rescan());
        // Headset loses just its speaker, so its microphone stays unannounced. The minus shows
        // that a device is already inactive when its removal is signalled.
        QCOMPARE(removed, (QStringList{"Headset:spk-", "Builtin:spk-"}));
        QCOMPARE(devices->pjDevices().size(), 2);
        QCOMPARE(refreshed->last().first().toBool(), true);

        // Back again: a new object.
        m_script->setSoundDevices(standardDevices());
        QVERIFY(rescan());
        // Skips the four announcements of the start. The two microphones never left and are not
        // announced again.
        QCOMPARE(added.mid(4), (QStringList{"Headset:spk+", "Builtin:spk+"}));
    }

    void refusedDevicesGetNoObject()
    {
        QVERIFY(startStack());
        // Held here so that the object can still be examined after the service has dropped it.
        const AudioDevicePtr builtin = devices->pjDevices().at(2);
        devices->setAudioDeviceFactory([](int pjId, bool isSpeaker, data::AudioDeviceInfo &info) -> AudioDevicePtr {
            if (info.info.name == "Builtin")
                return {};
            return AudioDevicePtr::create(pjId, info, isSpeaker, data::AudioDevice::Unknown);
        });
        // A null pointer from the factory is a refusal. It also applies to a device that already
        // has an object, which is then removed as if it were gone.
        QVERIFY(rescan());
        QCOMPARE(removed, QStringList{"Builtin:spk-"});
        QVERIFY(!builtin->isActive());
        QVERIFY(!devices->pjDevices().contains(builtin));
    }

    void resetAnnouncesEverythingAnew()
    {
        QVERIFY(startStack());
        devices->resetAudioDevices();
        QVERIFY(QTest::qWaitFor([this] { return refreshed->size() == 2; }, 10000));
        // Four from the start and the same four again, in the same order and without any removal
        // signal.
        QCOMPARE(added.size(), 8);
        QCOMPARE(added.mid(4), added.mid(0, 4));
        QVERIFY(removed.isEmpty());
        // addedObjects keeps the first objects alive, so a new one cannot happen to reuse an old
        // address.
        QVERIFY(addedObjects.at(4) != addedObjects.at(0));
    }

    void shutdownRemovesStackDevicesAndDropsLateAnswers()
    {
        QVERIFY(startStack());
        devices->refreshDevices();
        // The answer of this rescan is on its way when the stack goes.
        m_script->setSoundDevices({sound("Late", true, true)});
        devices->onPjShutdown();
        // Compared without waiting, as the shutdown announces the removals before it returns.
        QCOMPARE(removed, (QStringList{"Headset:mic-", "Headset:spk-", "Builtin:spk-", "Webcam:mic-"}));
        // Gives the rescan's answer time to arrive; the count staying at four shows that it was
        // dropped.
        QVERIFY(drainSipThread());
        QCoreApplication::processEvents();
        QCOMPARE(added.size(), 4);
        QVERIFY(devices->pjDevices().isEmpty());
        const qsizetype refreshes = refreshed->size();
        // With the devices already gone, a second shutdown and the stop must announce nothing
        // more.
        devices->onPjShutdown();
        devices->stop();
        QCOMPARE(removed.size(), 4);
        QCOMPARE(refreshed->size(), refreshes);
    }

    // The tone being played moves to the devices the rescan found.
    void rescanRestartsThePlayingTone()
    {
        QVERIFY(startStack());
        f->softphone->playBusy();
        QVERIFY(QTest::qWaitFor([&] { return !m_script->currentTone().isEmpty(); }, 10000));
        // The tone began after the first scan, so nothing has restarted it yet.
        QVERIFY(!m_script->operations().contains(QStringLiteral("restartTone")));
        QVERIFY(rescan());
        // A restart still queued on the SIP thread has to run before it is counted.
        QVERIFY(drainSipThread());
        QCOMPARE(m_script->operations().count(QStringLiteral("restartTone")), 1);
    }

    void applyingChoosesTheStackDevice()
    {
        QVERIFY(startStack());
        const AudioDevicePtr headsetSpeaker = devices->pjDevices().at(1);
        const AudioDevicePtr webcam = devices->pjDevices().at(3);
        // The flag picks the direction: true sets the playback device, false the capture device.
        devices->applySipDevice(headsetSpeaker, true);
        devices->applySipDevice(webcam, false);
        QVERIFY(drainSipThread());
        QCOMPARE(m_script->playbackDevice, QByteArray("PulseAudio Unknown: Headset"));
        QCOMPARE(m_script->captureDevice, QByteArray("PulseAudio Unknown: Webcam"));

        // A device the stack no longer lists keeps the old choice.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("Failed to set pjsip capture device no such sound device"));
        // There is no rescan after this, so the service still has the webcam object while the
        // stack no longer knows it. The warning expected above must appear, or the test fails.
        m_script->setSoundDevices({sound("Headset", true, true)});
        devices->applySipDevice(webcam, false);
        QVERIFY(drainSipThread());
        QCOMPARE(m_script->captureDevice, QByteArray("PulseAudio Unknown: Webcam"));
    }
};

// The include below is needed because the Q_OBJECT class is defined in this source file, not in a
// header.
QTEST_MAIN(TestDeviceService)
#include "tst_deviceservice.moc"
