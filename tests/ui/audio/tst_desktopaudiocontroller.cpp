#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>

#include "../../support/headless.h"
#include "../audioclient.h"
#include "../logcapture.h"
#include "../uifixture.h"
#include "cmd/location/locationlist.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/audio/voicemailentry.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/contact.h"
#include "data/linekeys/doorbell.h"
#include "data/telephony/device.h"
#include "data/telephony/devicelist.h"
#include "platform/pulseaudiodiscovery.h"
#include "pulsedaemon.h"
#include "service/connectionservice.h"
#include "service/filetransferservice.h"
#include "service/journal/journalservice.h"
#include "softphone/deviceservice.h"
#include "softphone/kxsoftphone.h"
#include "softphone/sipstackmodule.h"
#include "softphone/testsipstack.h"
#include "soundcheck.h"
#include "ui/audio/desktopaudiocontroller.h"
#include "ui/audio/linuxaudiocontroller.h"
#include "ui/audio/qtaudioplayer.h"
#include "ui/audio/vxaudioplayer.h"
#include "ui/mainformcontroller.h"
#include "ui/toastcontroller.h"
#include "ui/toastmodel.h"
#include "util/ui/callback.h"

using data::AudioDevice;
using data::AudioDevicePtr;
using ui::DesktopAudioController;
using vx::SipSoundDevice;

namespace {

SipSoundDevice sound(const QByteArray &name, bool capture, bool play)
{
    return SipSoundDevice{"PulseAudio Unknown: " + name, name, "PulseAudio", capture, play};
}

const QList<SipSoundDevice> kHeadsetAndBuiltin{sound("Headset", true, true), sound("Builtin", true, true)};

QJsonObject entry(const QString &caption, int state)
{
    return QJsonObject{{QStringLiteral("caption"), caption}, {QStringLiteral("configurationState"), state}};
}

QStringList captions(const QList<AudioDevicePtr> &devices)
{
    QStringList list;
    for (const AudioDevicePtr &device : devices)
        list.append(device->caption());
    return list;
}

// The journal service and the journal's player without the journal store
// and the QML engine they work with.
using HeadlessJournalService = vxtest::Headless<service::JournalService>;
using HeadlessVxAudioPlayer = vxtest::HeadlessController<ui::VxAudioPlayer>;

// A WAVE file of a tone of soundMs, then silence of silenceMs, at half
// the full level, in every channel: integer samples (tag 1) of 8, 16, 24 or
// 32 bits, float ones (tag 3), or either as the extensible format (0xfffe,
// of integer samples).
QByteArray toneWave(int tag, int bits, int channels, int rate, int frequency, int soundMs, int silenceMs)
{
    auto put = [](QByteArray &to, quint64 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            to.append(char((value >> (8 * i)) & 0xff));
    };
    QByteArray samples;
    const int frames = rate * (soundMs + silenceMs) / 1000;
    for (int frame = 0; frame < frames; ++frame) {
        const double level =
                frame < rate * soundMs / 1000 ? 0.5 * std::sin(2 * M_PI * frequency * frame / double(rate)) : 0;
        for (int channel = 0; channel < channels; ++channel) {
            if (tag == 3) {
                const float value = float(level);
                quint32 raw;
                std::memcpy(&raw, &value, 4);
                put(samples, raw, 4);
            } else if (bits == 8) {
                put(samples, quint8(128 + std::lround(level * 128)), 1);
            } else {
                put(samples, quint64(qint64(std::llround(level * double(1LL << (bits - 1))))), bits / 8);
            }
        }
    }
    QByteArray format;
    const int blockAlign = channels * bits / 8;
    put(format, quint16(tag), 2);
    put(format, quint16(channels), 2);
    put(format, quint32(rate), 4);
    put(format, quint32(rate * blockAlign), 4);
    put(format, quint16(blockAlign), 2);
    put(format, quint16(bits), 2);
    if (tag == 0xfffe) {
        put(format, 22, 2);
        put(format, quint16(bits), 2);
        put(format, channels == 1 ? 4 : 3, 4);
        format.append(QByteArray::fromHex("0100000000001000800000aa00389b71"));
    }
    QByteArray chunks = "fmt ";
    put(chunks, quint32(format.size()), 4);
    chunks += format + "data";
    put(chunks, quint32(samples.size()), 4);
    chunks += samples;
    QByteArray file = "RIFF";
    put(file, quint32(4 + chunks.size()), 4);
    return file + "WAVE" + chunks;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class TestDesktopAudioController : public QObject
{
    Q_OBJECT

    PulseDaemon m_pulse;
    bool m_hasPulse = false;
    // One folder per run of the client; none is removed before the end,
    // since the database of a finished run may still be mapped.
    QTemporaryDir m_root;
    int m_runs = 0;
    QString m_path;
    QSharedPointer<vx::TestSipStackScript> m_script;

    // The client with the softphone selected, ringing with Marimba (600 ms
    // of sound, 500 of silence, 1.1 s in all) on the built-in card, whose
    // sink's monitor the recording listens to.
    bool ringsWithMarimba(Client &client, soundcheck::MonitorRecording &recording)
    {
        DesktopAudioController *c = client.controller;
        client.setTelephonyDevices(QStringLiteral("soft"));
        client.devices->refreshDevices();
        if (!QTest::qWaitFor([c] { return bool(c->ringtoneSpeaker()); }, 10000))
            return false;
        c->reloadTones();
        c->setRingtoneIndex(3);
        if (!c->ringtoneSpeaker()->caption().contains(QLatin1String("Builtin"))) {
            qWarning() << "ringing on" << c->ringtoneSpeaker()->caption();
            return false;
        }
        return recording.start(m_pulse.server(), QStringLiteral("builtin_out"));
    }

    // An inbound call ringing on the softphone.
    static data::call::PhonecallPtr ringingSoftphoneCall(Client &client)
    {
        const auto call = data::call::PhonecallPtr::create();
        call->setId(1);
        call->setState(data::call::Phonecall::Ringing);
        call->setOutbound(false);
        call->setParticipant(data::Contact::create(QStringLiteral("contacts/c1")));
        for (const data::DevicePtr &phone : client.fixture.account()->devices()->devices())
            if (phone->name() == QLatin1String("soft"))
                call->setPreferredDevice(phone);
        return call;
    }

    // The second ring heard after fromMs (the first may have lost its
    // start), once two complete rings are heard: its pitch, the level of
    // that pitch and of its third harmonic (a pure tone has none). The runs
    // heard up to that ring go to heard; a pitch of 0 when none came.
    struct Ring
    {
        int pitch = 0;
        double level = 0;
        double thirdHarmonic = 0;
    };
    static QString describe(const Ring &ring, const QList<soundcheck::Run> &heard)
    {
        return QStringLiteral("%1 Hz at %2, its third harmonic at %3: %4")
                .arg(ring.pitch)
                .arg(ring.level)
                .arg(ring.thirdHarmonic)
                .arg(soundcheck::describe(heard));
    }
    static Ring measure(const QList<qint16> &samples, const soundcheck::Run &run)
    {
        Ring ring;
        const int from = run.startMs + 40;
        const int length = run.lengthMs - 80;
        ring.pitch = soundcheck::peakFrequency(samples, from, length, 200, 1200);
        const qsizetype first = qsizetype(from) * soundcheck::Rate / 1000;
        const qsizetype last = qsizetype(from + length) * soundcheck::Rate / 1000;
        ring.level = soundcheck::amplitudeAt(samples, first, last, ring.pitch, soundcheck::Rate);
        ring.thirdHarmonic = soundcheck::amplitudeAt(samples, first, last, 3 * ring.pitch, soundcheck::Rate);
        return ring;
    }
    static Ring secondRing(const soundcheck::MonitorRecording &recording, qint64 fromMs, QList<soundcheck::Run> *heard)
    {
        const qsizetype skip = qsizetype(fromMs) * soundcheck::Rate / 1000 * 2;
        Ring ring;
        const bool rang = QTest::qWaitFor(
                [&] {
                    const QList<qint16> samples = soundcheck::toSamples(recording.samples().mid(skip));
                    *heard = soundcheck::completeRuns(soundcheck::runs(samples));
                    qsizetype rings = 0;
                    for (qsizetype i = 0; i < heard->size(); ++i) {
                        const soundcheck::Run run = heard->at(i);
                        if (!run.sound || ++rings < 2 || run.lengthMs <= 100)
                            continue;
                        ring = measure(samples, run);
                        heard->resize(i + 1);
                        return true;
                    }
                    return false;
                },
                20000);
        return rang ? ring : Ring();
    }

    // An inbound call on the softphone, ringing with Marimba as above.
    bool ringingWithMarimba(Client &client, soundcheck::MonitorRecording &recording)
    {
        if (!ringsWithMarimba(client, recording))
            return false;
        client.fixture.account()->calls()->add(ringingSoftphoneCall(client));
        return QTest::qWaitFor([&client] { return client.controller->isRinging(); }, 10000);
    }

private slots:
    void initTestCase()
    {
        QString error;
        m_hasPulse = m_pulse.start(&error);
        if (!m_hasPulse)
            qWarning() << "No PulseAudio server, tone playback is not checked:" << error;
    }

    void init()
    {
        QVERIFY(m_root.isValid());
        m_path = m_root.filePath(QString::number(++m_runs));
        QVERIFY(QDir().mkpath(m_path));
        m_script = QSharedPointer<vx::TestSipStackScript>::create();
        m_script->setSoundDevices(kHeadsetAndBuiltin);
    }

    void cleanup()
    {
        DesktopAudioController::setRingtoneDecisionDelay(DesktopAudioController::RingtoneDecisionDelayMs);
    }

    // Stored: the headset before the built-in card. Present devices follow
    // that order; unplugging falls back, plugging in returns, no toast.
    void storedOrderChoosesThePresentFavourite()
    {
        Client client(m_path, m_script,
                      QJsonObject{{QStringLiteral("speakers"), QJsonArray{entry("Headset", 1), entry("Builtin", 1)}},
                                  {QStringLiteral("microphones"), QJsonArray{entry("Headset", 1), entry("Builtin", 1)}},
                                  {QStringLiteral("ringtoneSpeakers"), QJsonArray{entry("BuiltinOut", 1)}}});
        client.setTelephonyDevices(QStringLiteral("soft"));
        DesktopAudioController *c = client.controller;
        QCOMPARE(captions(c->speakers()->devices()), (QStringList{"Headset", "Builtin"}));
        QVERIFY(!c->speaker());
        QCOMPARE(c->speakersProxy()->rowCount(), 0);

        QVERIFY(client.startStack());
        QTRY_VERIFY_WITH_TIMEOUT(c->speaker() && c->speaker()->caption() == QStringLiteral("Headset"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(c->microphone() && c->microphone()->caption() == QStringLiteral("Headset"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_script->playbackDevice, QByteArray("PulseAudio Unknown: Headset"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_script->captureDevice, QByteArray("PulseAudio Unknown: Headset"), 10000);
        QCOMPARE(c->speakersProxy()->rowCount(), 2);
        QVERIFY(c->sameDevice());

        m_script->setSoundDevices({sound("Builtin", true, true)});
        QVERIFY(client.rescan());
        QTRY_COMPARE_WITH_TIMEOUT(c->speaker()->caption(), QStringLiteral("Builtin"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_script->playbackDevice, QByteArray("PulseAudio Unknown: Builtin"), 10000);
        QCOMPARE(c->microphone()->caption(), QStringLiteral("Builtin"));
        // The gone headset keeps its place, hidden.
        QCOMPARE(captions(c->speakers()->devices()), (QStringList{"Headset", "Builtin"}));
        QCOMPARE(c->speakersProxy()->rowCount(), 1);

        m_script->setSoundDevices(kHeadsetAndBuiltin);
        QVERIFY(client.rescan());
        QTRY_COMPARE_WITH_TIMEOUT(c->speaker()->caption(), QStringLiteral("Headset"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_script->playbackDevice, QByteArray("PulseAudio Unknown: Headset"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(client.stored().value("speakers").toArray().size(), 2, 10000);
        // A known device asks nothing: a device met for the first time,
        // offered once the added-devices delay has passed, is offered alone.
        m_script->setSoundDevices(kHeadsetAndBuiltin + QList<SipSoundDevice>{sound("Dock", false, true)});
        QVERIFY(client.rescan());
        QTRY_VERIFY_WITH_TIMEOUT(client.toast(QStringLiteral("audioDeviceAdded")), 10000);
        QCOMPARE(client.toast(QStringLiteral("audioDeviceAdded"))->message(),
                 QStringLiteral("New audio device added: Dock, do you want to use it"));
    }

    // Rescans that find the same devices leave every listed device present.
    void repeatedRescansKeepTheDevicesActive()
    {
        Client client(m_path, m_script);
        client.setTelephonyDevices(QStringLiteral("soft"));
        DesktopAudioController *c = client.controller;
        QVERIFY(client.startStack());
        for (int round = 0; round < 3; ++round) {
            QVERIFY(client.rescan());
            for (ui::AudioDeviceListModel *list : {c->speakers(), c->microphones()}) {
                QCOMPARE(captions(list->devices()), (QStringList{"Headset", "Builtin"}));
                for (const AudioDevicePtr &device : list->devices())
                    QVERIFY2(device->isActive(), qPrintable(device->caption()));
            }
            QCOMPARE(c->speakersProxy()->rowCount(), 2);
        }
    }

    // A first run: the devices come in Unknown, one toast offers them, "Yes"
    // takes them; the lists are stored once per burst in their format.
    void newDevicesAreOfferedAndStored()
    {
        LogCapture log;
        QLoggingCategory::setFilterRules(QStringLiteral("service.DesktopAudioController.debug=true"));
        Client client(m_path, m_script);
        client.setTelephonyDevices(QStringLiteral("soft"));
        QSignalSpy openSettings(client.fixture.get<ui::MainFormController>().data(),
                                &ui::MainFormController::openSettings);
        QVERIFY(client.startStack());
        QTRY_VERIFY_WITH_TIMEOUT(client.toast(QStringLiteral("audioDeviceAdded")), 10000);
        const data::ui::ToastPtr toast = client.toast(QStringLiteral("audioDeviceAdded"));
        QCOMPARE(toast->message(), QStringLiteral("New audio devices added, do you want to use them"));
        QCOMPARE(toast->type(), int(data::ui::Toast::Info));
        auto *answer = toast->options().value(QStringLiteral("callback")).value<util::ui::Callback *>();
        QVERIFY(answer);

        // The burst of list changes is written once.
        QTRY_VERIFY_WITH_TIMEOUT(log.countContaining(QStringLiteral("audio devices to db:")) == 1, 10000);
        const QJsonObject first = client.stored();
        QCOMPARE(first.keys(), (QStringList{"handsfreeMicrophones", "handsfreeSpeakers", "microphones",
                                            "ringtoneSpeakers", "speakers"}));
        QCOMPARE(first.value("speakers").toArray(), (QJsonArray{entry("Headset", 0), entry("Builtin", 0)}));
        QCOMPARE(first.value("microphones").toArray(), (QJsonArray{entry("Headset", 0), entry("Builtin", 0)}));
        QCOMPARE(client.fixture.settings()->value(QStringLiteral("client~audioDevices")).toString(),
                 QString::fromUtf8(QJsonDocument(first).toJson(QJsonDocument::Compact)));

        // "Yes": every added device to the top, all Configured, settings open.
        emit answer->success();
        QCOMPARE(openSettings.size(), 1);
        QCOMPARE(openSettings.first().first().toString(), QStringLiteral("audio"));
        const QJsonObject accepted = client.stored();
        QCOMPARE(accepted.value("speakers").toArray(), (QJsonArray{entry("Builtin", 1), entry("Headset", 1)}));
        QTRY_COMPARE_WITH_TIMEOUT(client.controller->speaker()->caption(), QStringLiteral("Builtin"), 10000);

        // One more device later: the singular text.
        m_script->setSoundDevices(kHeadsetAndBuiltin + QList<SipSoundDevice>{sound("Dock", false, true)});
        client.toasts->removeByTag(QStringLiteral("audioDeviceAdded"));
        QVERIFY(client.rescan());
        QTRY_VERIFY_WITH_TIMEOUT(client.toast(QStringLiteral("audioDeviceAdded")), 10000);
        QCOMPARE(client.toast(QStringLiteral("audioDeviceAdded"))->message(),
                 QStringLiteral("New audio device added: Dock, do you want to use it"));
        QLoggingCategory::setFilterRules(QString());
    }

    // The stored lists are read back as they are: a state the enum does not
    // name (a damaged or foreign row) is Unknown, never some other value.
    void storedStatesOutsideTheEnumAreUnknown()
    {
        auto stateOf = [](const char *caption, const QJsonValue &state) {
            return QJsonObject{{QStringLiteral("caption"), QLatin1String(caption)},
                               {QStringLiteral("configurationState"), state}};
        };
        Client client(
                m_path, m_script,
                QJsonObject{{QStringLiteral("speakers"),
                             QJsonArray{stateOf("Named", 1), stateOf("Far", 7), stateOf("Negative", -1),
                                        stateOf("Fraction", 0.5), stateOf("Huge", 1e300),
                                        stateOf("Text", QStringLiteral("x")), QJsonObject{{"caption", "None"}}}}});
        const QList<AudioDevicePtr> devices = client.controller->speakers()->devices();
        QCOMPARE(captions(devices), (QStringList{"Named", "Far", "Negative", "Fraction", "Huge", "Text", "None"}));
        QList<int> states;
        for (const AudioDevicePtr &device : devices)
            states.append(int(device->configurationState()));
        QCOMPARE(states, (QList<int>{AudioDevice::Configured, 0, 0, 0, 0, 0, 0}));
    }

    // Reset forgets the stored choice and the lists; the present devices
    // come back Unknown in the order of their announcement.
    void resetStartsAfresh()
    {
        Client client(m_path, m_script,
                      QJsonObject{{QStringLiteral("speakers"), QJsonArray{entry("Gone", 1), entry("Builtin", 1)}}});
        client.setTelephonyDevices(QStringLiteral("soft"));
        DesktopAudioController *c = client.controller;
        QVERIFY(client.startStack());
        QTRY_COMPARE_WITH_TIMEOUT(c->speaker() ? c->speaker()->caption() : QString(), QStringLiteral("Builtin"), 10000);
        c->resetAudioDevices();
        QVERIFY(!client.fixture.settings()->contains(QStringLiteral("client~audioDevices")));
        QTRY_COMPARE_WITH_TIMEOUT(captions(c->speakers()->devices()), (QStringList{"Headset", "Builtin"}), 10000);
        for (const AudioDevicePtr &device : c->speakers()->devices())
            QCOMPARE(device->configurationState(), AudioDevice::Unknown);
        QTRY_COMPARE_WITH_TIMEOUT(c->speaker()->caption(), QStringLiteral("Headset"), 10000);
    }

    // Handsfree applies its own pair while on; the end of the last call
    // switches it off again.
    void handsfreeSwitchesTheStackDevices()
    {
        m_script->setSoundDevices({sound("Headset", true, true), sound("Speakerphone", true, true)});
        Client client(m_path, m_script);
        DesktopAudioController *c = client.controller;
        QVERIFY(client.startStack());
        QTRY_VERIFY_WITH_TIMEOUT(c->speaker() && c->handsfreeSpeaker(), 10000);
        QVERIFY(c->handsfreeSpeakers()->toTopByCaption(QStringLiteral("Speakerphone")));
        QVERIFY(c->handsfreeMicrophones()->toTopByCaption(QStringLiteral("Speakerphone")));
        QTRY_COMPARE_WITH_TIMEOUT(c->handsfreeSpeaker()->caption(), QStringLiteral("Speakerphone"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_script->playbackDevice, QByteArray("PulseAudio Unknown: Headset"), 10000);

        QSignalSpy changed(c, &DesktopAudioController::handsfreeChanged);
        c->setHandsfree(true);
        c->setHandsfree(true);
        QCOMPARE(changed.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_script->playbackDevice, QByteArray("PulseAudio Unknown: Speakerphone"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_script->captureDevice, QByteArray("PulseAudio Unknown: Speakerphone"), 10000);

        data::call::PhonecallList *calls = client.fixture.account()->calls();
        const auto call = data::call::PhonecallPtr::create();
        call->setId(1);
        call->setParticipant(data::Contact::create(QStringLiteral("contacts/c1")));
        calls->add(call);
        calls->remove(1);
        QTRY_VERIFY_WITH_TIMEOUT(!c->handsfree(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_script->playbackDevice, QByteArray("PulseAudio Unknown: Headset"), 10000);
    }

    void newDevicesAreNotOfferedWhere_data()
    {
        QTest::addColumn<bool>("rdp");
        QTest::addColumn<QString>("selected");
        QTest::newRow("remote desktop") << true << "soft";
        QTest::newRow("another phone selected") << false << "desk";
    }

    void newDevicesAreNotOfferedWhere()
    {
        QFETCH(bool, rdp);
        QFETCH(QString, selected);
        LogCapture log;
        QLoggingCategory::setFilterRules(QStringLiteral("service.DesktopAudioController.debug=true"));
        Client client(m_path, m_script);
        client.setTelephonyDevices(selected);
        client.fixture.account()->environment()->setIsRdpMode(rdp);
        QVERIFY(client.startStack());
        // The store comes 500 ms after the toast would.
        QTRY_VERIFY_WITH_TIMEOUT(log.countContaining(QStringLiteral("audio devices to db:")) >= 1, 10000);
        QVERIFY(!client.toast(QStringLiteral("audioDeviceAdded")));
        QLoggingCategory::setFilterRules(QString());
    }

    // Only present devices count: stored placeholders play nothing.
    void missingSpeakerIsReportedDespiteStoredOnes()
    {
        m_script->setSoundDevices({sound("Webcam", true, false)});
        Client client(m_path, m_script, QJsonObject{{QStringLiteral("speakers"), QJsonArray{entry("Headset", 1)}}});
        client.setTelephonyDevices(QStringLiteral("soft"));
        QVERIFY(client.startStack());
        client.fixture.account()->setConnectionState(data::Account::ConnectionFastForward);
        QTRY_VERIFY_WITH_TIMEOUT(client.toast(QStringLiteral("HeadsetError")), 10000);
        QCOMPARE(client.toast(QStringLiteral("HeadsetError"))->message(),
                 QStringLiteral("No Speakers available, cannot use vesmor Softphone."));
        QCOMPARE(client.controller->speakers()->count(), 1);

        // A speaker comes: the next check takes the toast away.
        m_script->setSoundDevices({sound("Webcam", true, false), sound("Builtin", false, true)});
        QVERIFY(client.rescan());
        QTRY_VERIFY_WITH_TIMEOUT(!client.toast(QStringLiteral("HeadsetError")), 10000);
    }

    void speakerInfoNamesBothDevices()
    {
        Client client(m_path, m_script);
        client.setTelephonyDevices(QStringLiteral("soft"));
        m_script->setSoundDevices({sound("Webcam", true, false), sound("Builtin", false, true)});
        QVERIFY(client.startStack());
        QTRY_VERIFY_WITH_TIMEOUT(client.toast(QStringLiteral("SpeakerInfo")), 10000);
        QCOMPARE(client.toast(QStringLiteral("SpeakerInfo"))->message(),
                 QStringLiteral("Using Webcam as microphone and Builtin as speaker"));
    }

    // liblinphone's PulseAudio devices captioned by their card; a plugged
    // headset appears once the rescan runs, and goes again when unplugged.
    void pulseAudioDevicesOnLinphone()
    {
        if (!m_hasPulse)
            QSKIP("needs the PulseAudio server");
        Client client(m_path, vx::linphoneSipStackFactory());
        QVERIFY(client.startStack());
        auto captionsOf = [&client](bool speakers) {
            QStringList list;
            for (const AudioDevicePtr &device : client.devices->pjDevices())
                if (device->isSpeaker() == speakers)
                    list.append(device->caption());
            list.sort();
            return list;
        };
        QCOMPARE(captionsOf(true), QStringList{"Builtin"});
        QCOMPARE(captionsOf(false), QStringList{"BuiltinIn"});
        for (const AudioDevicePtr &device : client.devices->pjDevices())
            QCOMPARE(device->driver(), QStringLiteral("PulseAudio"));
        const AudioDevicePtr builtin = client.devices->pjDevices().first();

        const int outputs = int(QMediaDevices::audioOutputs().size());
        const int sink = m_pulse.addSink(QStringLiteral("usb_out"), QStringLiteral("USB Headset Out"),
                                         QStringLiteral("USB Headset"));
        const int digital = m_pulse.addSink(QStringLiteral("usb_digital"), QStringLiteral("USB Headset Digital"),
                                            QStringLiteral("USB Headset"));
        const int source = m_pulse.addSource(QStringLiteral("usb_in"), QStringLiteral("usb_out"),
                                             QStringLiteral("USB Headset In"), QStringLiteral("USB Headset"));
        QVERIFY(sink >= 0 && digital >= 0 && source >= 0);
        // Qt announces no change here; its list is polled.
        QTRY_COMPARE_WITH_TIMEOUT(int(QMediaDevices::audioOutputs().size()), outputs + 2, 10000);
        QVERIFY(client.rescan());
        // Both sinks of the card are one device.
        QCOMPARE(captionsOf(true), (QStringList{"Builtin", "USB Headset"}));
        QCOMPARE(captionsOf(false), (QStringList{"BuiltinIn", "USB Headset"}));
        QVERIFY(client.devices->pjDevices().contains(builtin));
        QTRY_VERIFY_WITH_TIMEOUT(client.toast(QStringLiteral("audioDeviceAdded")), 10000);

        QVERIFY(m_pulse.unload(source) && m_pulse.unload(digital) && m_pulse.unload(sink));
        QTRY_COMPARE_WITH_TIMEOUT(int(QMediaDevices::audioOutputs().size()), outputs, 10000);
        QVERIFY(client.rescan());
        QCOMPARE(captionsOf(true), QStringList{"Builtin"});
        QCOMPARE(captionsOf(false), QStringList{"BuiltinIn"});
    }

    void discoveryListsSinksAndSourcesOrFails()
    {
        if (!m_hasPulse)
            QSKIP("needs the PulseAudio server");
        const platform::PulseaudioDiscovery found = platform::discoverPulseaudioDevices();
        QVERIFY2(!found.isError(), qPrintable(found.error));
        // The sink's monitor is no microphone.
        QCOMPARE(found.devices.keys(), (QStringList{"I:BuiltinIn", "O:BuiltinOut"}));
        const platform::PulseaudioDevice sink = found.devices.value(QStringLiteral("O:BuiltinOut"));
        QCOMPARE(sink.name, QStringLiteral("builtin_out"));
        QCOMPARE(sink.alsaCardName, QStringLiteral("Builtin"));
        QVERIFY(sink.isSink);
        QVERIFY(!found.devices.value(QStringLiteral("I:BuiltinIn")).isSink);

        const QByteArray server = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:/nonexistent/native");
        const platform::PulseaudioDiscovery none = platform::discoverPulseaudioDevices();
        qputenv("PULSE_SERVER", server);
        QCOMPARE(none.error, QStringLiteral("PulseAudio context error"));
        QVERIFY(none.devices.isEmpty());
    }

    void toneListsIndexesAndCustomFiles()
    {
        Client client(m_path, m_script);
        DesktopAudioController *c = client.controller;
        QVERIFY(c->ringtones()->stringList().isEmpty());
        c->reloadTones();
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/sounds/");
        QCOMPARE(c->ringtones()->stringList(),
                 (QStringList{"SILENT", folder + "ringtones/Classic.wav", folder + "ringtones/Electronic.wav",
                              folder + "ringtones/Marimba.wav"}));
        QCOMPARE(c->notificationtones()->stringList(), (QStringList{"SILENT", folder + "notificationtones/Bell.wav",
                                                                    folder + "notificationtones/Coins.wav"}));
        for (int index : {c->ringtoneIndex(), c->ringtoneInternalIndex(), c->ringtoneExternalIndex(),
                          c->ringtoneDoorbellIndex(), c->ringtoneTeamIndex()})
            QCOMPARE(index, 2);
        QCOMPARE(c->notificationtoneIndex(), 2);
        QCOMPARE(c->ringtones()->index(0).data(ui::RingtoneListModel::ShortDisplayRole).toString(),
                 QStringLiteral("Silent"));
        QCOMPARE(c->ringtones()->index(1).data(ui::RingtoneListModel::ShortDisplayRole).toString(),
                 QStringLiteral("Classic"));

        QSignalSpy teamChanged(c, &DesktopAudioController::ringtoneTeamIndexChanged);
        c->setRingtoneTeamIndex(2);
        c->setRingtoneTeamIndex(-1);
        c->setRingtoneTeamIndex(4);
        QCOMPARE(teamChanged.size(), 0);
        c->setRingtoneTeamIndex(3);
        QCOMPARE(teamChanged.size(), 1);
        QCOMPARE(client.fixture.settings()->value(QStringLiteral("audio~ringtoneTeam")).toString(),
                 folder + "ringtones/Marimba.wav");
        QCOMPARE(c->ringtoneIndex(), 2);

        // A custom file is offered while it exists; a missing one is stored
        // but not listed.
        QTemporaryDir custom;
        const QString own = custom.filePath(QStringLiteral("Own.wav"));
        QVERIFY(QFile::copy(folder + "ringtones/Classic.wav", own));
        c->doSetCustomInternalRingtone(QUrl::fromLocalFile(own));
        QCOMPARE(c->ringtoneInternalIndex(), 4);
        QCOMPARE(c->ringtones()->stringList().last(), own);
        c->doSetCustomExternalRingtone(QUrl::fromLocalFile(custom.filePath(QStringLiteral("Gone.wav"))));
        QCOMPARE(c->ringtoneExternalIndex(), -1);
        QCOMPARE(client.fixture.settings()->value(QStringLiteral("audio~ringtoneExternal")).toString(),
                 custom.filePath(QStringLiteral("Gone.wav")));

        // The stored choices come back; a removed file falls back.
        QVERIFY(QFile::remove(own));
        c->reloadTones();
        QCOMPARE(c->ringtoneTeamIndex(), 3);
        QCOMPARE(c->ringtoneInternalIndex(), 2);
        QCOMPARE(c->ringtoneExternalIndex(), 2);
    }

    // An incoming softphone call rings after the decision delay, on the
    // ringing speaker, until it leaves; a call of another phone, or one
    // beside a busy call with call waiting on, does not ring.
    void incomingSoftphoneCallRings()
    {
        if (!m_hasPulse)
            QSKIP("needs the PulseAudio server");
        Client client(m_path, m_script);
        client.setTelephonyDevices(QStringLiteral("soft"));
        DesktopAudioController *c = client.controller;
        client.devices->refreshDevices();
        QTRY_VERIFY_WITH_TIMEOUT(c->ringtoneSpeaker(), 10000);
        c->reloadTones();
        data::call::PhonecallList *calls = client.fixture.account()->calls();
        data::DeviceList *phones = client.fixture.account()->devices();
        auto call = [&phones](qint64 id, data::call::Phonecall::PhoneStateType state, const QString &device) {
            const auto result = data::call::PhonecallPtr::create();
            result->setId(id);
            result->setState(state);
            result->setOutbound(false);
            result->setParticipant(data::Contact::create(QStringLiteral("contacts/c%1").arg(id)));
            for (const data::DevicePtr &phone : phones->devices())
                if (phone->name() == device)
                    result->setPreferredDevice(phone);
            return result;
        };
        QSignalSpy started(c, &DesktopAudioController::ringtonePlaybackStarted);
        QSignalSpy ringingChanged(c, &DesktopAudioController::isRingingChanged);

        calls->add(call(1, data::call::Phonecall::Ringing, QStringLiteral("desk")));
        QVERIFY(ringingChanged.wait(10000));
        QVERIFY(!c->isRinging());
        calls->remove(1);

        QElapsedTimer clock;
        clock.start();
        calls->add(call(2, data::call::Phonecall::Ringing, QStringLiteral("soft")));
        QVERIFY(!c->isRinging());
        QTRY_VERIFY_WITH_TIMEOUT(c->isRinging(), 10000);
        QVERIFY(clock.elapsed() >= 400);
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 10000);
        QVERIFY(c->tonePlayer()->isPlaying());
        QCOMPARE(c->tonePlayer()->outputDevice(), c->ringtoneSpeaker()->qtAudioDevice());
        // A notification tone stays silent during a call.
        c->playNotificationSound();
        QCOMPARE(started.size(), 1);

        calls->remove(2);
        QTRY_VERIFY_WITH_TIMEOUT(!c->isRinging(), 10000);
        QVERIFY(!c->tonePlayer()->isPlaying());

        calls->setCallWaitingEnabled(true);
        calls->add(call(3, data::call::Phonecall::Busy, QStringLiteral("soft")));
        calls->add(call(4, data::call::Phonecall::Ringing, QStringLiteral("soft")));
        ringingChanged.clear();
        QVERIFY(ringingChanged.wait(10000));
        QVERIFY(!c->isRinging());
        QCOMPARE(started.size(), 1);
    }

    // With different ringtones on, a call rings with the tone of its kind;
    // off, every call rings with the general one.
    void ringtoneFollowsTheCallKind_data()
    {
        QTest::addColumn<bool>("different");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tone");
        for (const QString kind : {"team", "doorbell", "internal", "external"})
            QTest::addRow("same for %s", qPrintable(kind)) << false << kind << "general";
        QTest::newRow("team") << true << "team"
                              << "team";
        QTest::newRow("doorbell") << true << "doorbell"
                                  << "doorbell";
        QTest::newRow("internal") << true << "internal"
                                  << "internal";
        QTest::newRow("external") << true << "external"
                                  << "external";
        // A team call from inside rings as a team call.
        QTest::newRow("internal team") << true << "internal team"
                                       << "team";
    }

    void ringtoneFollowsTheCallKind()
    {
        if (!m_hasPulse)
            QSKIP("needs the PulseAudio server");
        QFETCH(bool, different);
        QFETCH(QString, kind);
        QFETCH(QString, tone);
        // Which tone rings is looked at here, not when it starts (see
        // incomingSoftphoneCallRings).
        DesktopAudioController::setRingtoneDecisionDelay(50);
        Client client(m_path, m_script);
        client.setTelephonyDevices(QStringLiteral("soft"));
        DesktopAudioController *c = client.controller;
        client.devices->refreshDevices();
        QTRY_VERIFY_WITH_TIMEOUT(c->ringtoneSpeaker(), 10000);
        c->reloadTones();
        // One file per kind, each under its own name.
        QTemporaryDir files;
        const QString source = QCoreApplication::applicationDirPath() + QStringLiteral("/sounds/ringtones/Classic.wav");
        auto own = [&](const QString &name) {
            const QString path = files.filePath(name + QStringLiteral(".wav"));
            if (!QFile::exists(path))
                QFile::copy(source, path);
            return QUrl::fromLocalFile(path);
        };
        c->doSetCustomRingtone(own(QStringLiteral("general")));
        c->doSetCustomTeamRingtone(own(QStringLiteral("team")));
        c->doSetCustomDoorbellRingtone(own(QStringLiteral("doorbell")));
        c->doSetCustomInternalRingtone(own(QStringLiteral("internal")));
        c->doSetCustomExternalRingtone(own(QStringLiteral("external")));
        c->setUseDifferentRingtones(different);

        const auto call = data::call::PhonecallPtr::create();
        call->setId(1);
        call->setState(data::call::Phonecall::Ringing);
        call->setOutbound(false);
        call->setInternal(kind.contains(QLatin1String("internal")));
        if (kind.contains(QLatin1String("team")))
            call->setFromResource(QStringLiteral("queues/queue-3"));
        if (kind == QLatin1String("doorbell"))
            call->setParticipant(data::Doorbell::create(QStringLiteral("Gate")));
        else
            call->setParticipant(data::Contact::create(QStringLiteral("contacts/c1")));
        for (const data::DevicePtr &phone : client.fixture.account()->devices()->devices())
            if (phone->name() == QLatin1String("soft"))
                call->setPreferredDevice(phone);
        client.fixture.account()->calls()->add(call);
        QTRY_VERIFY_WITH_TIMEOUT(c->isRinging(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(c->tonePlayer()->source(), own(tone), 10000);
        client.fixture.account()->calls()->remove(1);
        QTRY_VERIFY_WITH_TIMEOUT(!c->isRinging(), 10000);
    }

    // A ringing call is heard on the ringing speaker's sink past the end of
    // the tone's file, until it leaves; then the sink goes quiet.
    void ringtoneRepeatsUntilTheCallLeaves()
    {
        if (!m_hasPulse)
            QSKIP("needs the PulseAudio server");
        // What is heard is looked at here, not when it starts.
        DesktopAudioController::setRingtoneDecisionDelay(50);
        Client client(m_path, m_script);
        DesktopAudioController *c = client.controller;
        soundcheck::MonitorRecording recording;
        QVERIFY(ringingWithMarimba(client, recording));
        // The rings are the file's own length, stretched by any starved
        // moment inside; the pauses are the file's silence and the start of
        // the next round, which a loaded machine may make late, never
        // early. What reaches the sink comes with the stream's latency, which
        // on a loaded machine varies by up to a quarter second between a
        // ring's start and its end: a ring or a pause may look that much
        // shorter, never half its length.
        const auto offCadence = [](const soundcheck::Run &run) {
            return run.sound ? run.lengthMs < 300 || run.lengthMs > 1000 : run.lengthMs < 250 || run.lengthMs > 1500;
        };
        // Three rings and the two pauses between them heard on time, each
        // ring a new round of the file; from the second ring on, as the first
        // may have lost its start. A loaded machine can still starve the
        // stream now and then, which stretches the pause it falls in. The
        // cadence is kept when one such stretch has at most one run off; the
        // stretches are listened to until one is.
        QList<soundcheck::Run> heard;
        const auto keptCadence = [&] {
            // A loaded machine may starve the stream for a moment inside a
            // ring: gaps shorter than the shortest allowed pause still
            // belong to it.
            heard = soundcheck::completeRuns(
                    soundcheck::runs(soundcheck::toSamples(recording.samples()), soundcheck::Rate, 1000, 250));
            for (qsizetype first = 2; first + 5 <= heard.size(); first += 2) {
                if (std::count_if(heard.begin() + first, heard.begin() + first + 5, offCadence) <= 1)
                    return true;
            }
            return false;
        };
        QVERIFY2(QTest::qWaitFor(keptCadence, 60000), qPrintable(soundcheck::describe(heard)));

        client.fixture.account()->calls()->remove(1);
        QTRY_VERIFY_WITH_TIMEOUT(!c->isRinging(), 10000);
        const qint64 leftAt = recording.recordedMs() + 300;
        QVERIFY(QTest::qWaitFor([&] { return recording.recordedMs() > leftAt + 2000; }, 20000));
        const QList<soundcheck::Run> all = soundcheck::runs(soundcheck::toSamples(recording.samples()));
        QVERIFY2(!all.last().sound && all.last().startMs <= leftAt, qPrintable(soundcheck::describe(all)));
    }

    // The rings follow one another at the length of the file, sound and
    // silence as the file has them, however busy the GUI thread that feeds
    // the sink is: the ringing is one stream of the sound server, which no
    // new start delays between two rings.
    void ringingKeepsTheFilesCadenceOnABusyGuiThread()
    {
        if (!m_hasPulse)
            QSKIP("needs the PulseAudio server");
        DesktopAudioController::setRingtoneDecisionDelay(50);
        Client client(m_path, m_script);
        DesktopAudioController *c = client.controller;
        soundcheck::MonitorRecording recording;
        QVERIFY(ringingWithMarimba(client, recording));
        constexpr int kFileMs = 1100;
        QTRY_VERIFY_WITH_TIMEOUT(soundcheck::runs(soundcheck::toSamples(recording.samples())).size() > 1, 20000);

        // Once it rings (the file is decoded by then, which the GUI thread
        // takes part in), the GUI thread is busy for 200 ms of every 400.
        QTimer busy;
        busy.setInterval(200);
        connect(&busy, &QTimer::timeout, [] {
            QElapsedTimer spin;
            spin.start();
            while (spin.elapsed() < 200) {}
        });
        busy.start();

        // Five rings after the first, which may have lost its start, each
        // beginning one file's length after the one before (the recording
        // is the sound server's own time, 10 ms frames). A stream started
        // anew for each round would add its start to every period, and a
        // starved one its gap.
        QList<soundcheck::Run> heard;
        QList<int> periods;
        const auto fiveOnTime = [&] {
            heard = soundcheck::completeRuns(
                    soundcheck::runs(soundcheck::toSamples(recording.samples()), soundcheck::Rate, 1000, 250));
            QList<int> onsets;
            for (const soundcheck::Run &run : std::as_const(heard))
                if (run.sound)
                    onsets.append(run.startMs);
            periods.clear();
            for (qsizetype i = 2; i < onsets.size(); ++i)
                periods.append(onsets.at(i) - onsets.at(i - 1));
            return periods.size() >= 5;
        };
        QVERIFY2(QTest::qWaitFor(fiveOnTime, 30000), qPrintable(soundcheck::describe(heard)));
        busy.stop();
        for (const int period : std::as_const(periods))
            QVERIFY2(std::abs(period - kFileMs) <= 60, qPrintable(soundcheck::describe(heard)));
        for (const soundcheck::Run &run : std::as_const(heard))
            if (run.sound && run.startMs > heard.first().startMs)
                QVERIFY2(std::abs(run.lengthMs - 600) <= 60, qPrintable(soundcheck::describe(heard)));

        client.fixture.account()->calls()->remove(1);
        QTRY_VERIFY_WITH_TIMEOUT(!c->isRinging(), 10000);
    }

    void ringtoneTestPlaysEveryWaveFormat_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::newRow("8-bit mono at 8 kHz") << 1 << 8 << 1 << 8000;
        QTest::newRow("16-bit stereo at 44.1 kHz") << 1 << 16 << 2 << 44100;
        QTest::newRow("32-bit mono at 16 kHz") << 1 << 32 << 1 << 16000;
        QTest::newRow("float stereo at 48 kHz") << 3 << 32 << 2 << 48000;
        QTest::newRow("extensible 16-bit mono at 22.05 kHz") << 0xfffe << 16 << 1 << 22050;
        // Left to the media backend's decoder.
        QTest::newRow("24-bit mono at 16 kHz") << 1 << 24 << 1 << 16000;
    }

    // A custom ringtone of any plain sample format rings at its own pitch
    // and cadence, its silence silent, when the user tests it; played once,
    // it sounds the same once.
    void ringtoneTestPlaysEveryWaveFormat()
    {
        if (!m_hasPulse)
            QSKIP("needs the PulseAudio server");
        QFETCH(int, tag);
        QFETCH(int, bits);
        QFETCH(int, channels);
        QFETCH(int, rate);
        Client client(m_path, m_script);
        DesktopAudioController *c = client.controller;
        soundcheck::MonitorRecording recording;
        QVERIFY(ringsWithMarimba(client, recording));
        QTemporaryDir files;
        const QString path = files.filePath(QStringLiteral("Own.wav"));
        QVERIFY(writeFile(path, toneWave(tag, bits, channels, rate, 500, 400, 400)));
        c->doSetCustomRingtone(QUrl::fromLocalFile(path));
        QSignalSpy started(c, &DesktopAudioController::ringtonePlaybackStarted);
        c->testRingtone();
        QVERIFY(started.wait(10000));
        QList<soundcheck::Run> heard;
        const Ring ring = secondRing(recording, 0, &heard);
        const QString described = describe(ring, heard);
        QVERIFY2(std::abs(ring.pitch - 500) <= 10, qPrintable(described));
        // Half the full level, as the file has it (a starved moment inside
        // the ring on a loaded machine lowers what is heard, nothing raises
        // it), and a pure tone.
        QVERIFY2(ring.level >= 0.7 * 16384 && ring.level <= 1.1 * 16384, qPrintable(described));
        QVERIFY2(ring.thirdHarmonic <= 0.05 * ring.level, qPrintable(described));
        // The pause before the second ring and that ring: either may look up
        // to a quarter second shorter on a loaded machine (see
        // ringtoneRepeatsUntilTheCallLeaves), never twice as long.
        QCOMPARE(heard.size(), 3);
        for (const soundcheck::Run &run : {heard.at(1), heard.at(2)})
            QVERIFY2(run.lengthMs >= 150 && run.lengthMs <= 700, qPrintable(described));
        c->stopTestingRingtone();

        // Played once, as a notification tone is: one ring, the same, once
        // what the sink had queued of the test has gone by.
        const auto silentSince = [&recording](qint64 ms) {
            const QList<soundcheck::Run> all = soundcheck::runs(soundcheck::toSamples(recording.samples()));
            return !all.isEmpty() && !all.last().sound && all.last().lengthMs >= ms;
        };
        QVERIFY(QTest::qWaitFor([&] { return silentSince(300); }, 10000));
        const qsizetype from = recording.samples().size();
        QSignalSpy stopped(c->tonePlayer(), &util::BaseAudioPlayer::stopped);
        c->tonePlayer()->play(QUrl::fromLocalFile(path), c->ringtoneSpeaker(), false);
        QVERIFY(stopped.wait(10000));
        QVERIFY(QTest::qWaitFor([&] { return silentSince(500); }, 10000));
        const QList<qint16> once = soundcheck::toSamples(recording.samples().mid(from));
        heard = soundcheck::completeRuns(soundcheck::runs(once));
        QCOMPARE(std::count_if(heard.begin(), heard.end(), [](const soundcheck::Run &run) { return run.sound; }), 1);
        const Ring single = measure(once, heard.first());
        QVERIFY2(std::abs(single.pitch - 500) <= 10 && single.level >= 0.7 * 16384 && single.level <= 1.1 * 16384
                         && single.thirdHarmonic <= 0.05 * single.level && heard.first().lengthMs >= 150
                         && heard.first().lengthMs <= 700,
                 qPrintable(describe(single, heard)));
    }

    // The tone the user chose last plays, also when a file is chosen anew
    // or changed where it lies.
    void ringtoneTestPlaysTheToneChosenNow()
    {
        if (!m_hasPulse)
            QSKIP("needs the PulseAudio server");
        Client client(m_path, m_script);
        DesktopAudioController *c = client.controller;
        soundcheck::MonitorRecording recording;
        QVERIFY(ringsWithMarimba(client, recording));
        QTemporaryDir files;
        const QString first = files.filePath(QStringLiteral("First.wav"));
        const QString second = files.filePath(QStringLiteral("Second.wav"));
        QVERIFY(writeFile(first, toneWave(1, 16, 1, 16000, 500, 400, 400)));
        QVERIFY(writeFile(second, toneWave(1, 16, 1, 16000, 800, 400, 400)));
        const auto heardPitch = [&] {
            QSignalSpy started(c, &DesktopAudioController::ringtonePlaybackStarted);
            c->testRingtone();
            if (!started.wait(10000))
                return 0;
            // What the sink had queued of the tone before may still come.
            QList<soundcheck::Run> heard;
            const int pitch = secondRing(recording, recording.recordedMs(), &heard).pitch;
            c->stopTestingRingtone();
            return pitch;
        };
        const auto near = [](int pitch, int expected) { return std::abs(pitch - expected) <= 10; };
        // The team ringtone keeps the first file offered.
        c->doSetCustomTeamRingtone(QUrl::fromLocalFile(first));
        c->doSetCustomRingtone(QUrl::fromLocalFile(first));
        QVERIFY(near(heardPitch(), 500));
        c->doSetCustomRingtone(QUrl::fromLocalFile(second));
        QVERIFY(near(heardPitch(), 800));
        // The same file, rewritten with a tone of the same length.
        QVERIFY(writeFile(second, toneWave(1, 16, 1, 16000, 650, 400, 400)));
        QVERIFY(near(heardPitch(), 650));
        // Back to the first file, by its row in the list.
        c->setRingtoneIndex(int(c->ringtones()->stringList().indexOf(first)));
        QCOMPARE(c->tone(DesktopAudioController::Ringtone), first);
        QVERIFY(near(heardPitch(), 500));
    }

    void testsToggleAndNotificationPlaysOnce()
    {
        if (!m_hasPulse)
            QSKIP("needs the PulseAudio server");
        Client client(m_path, m_script);
        DesktopAudioController *c = client.controller;
        client.devices->refreshDevices();
        QTRY_VERIFY_WITH_TIMEOUT(c->ringtoneSpeaker(), 10000);
        c->reloadTones();
        QSignalSpy started(c, &DesktopAudioController::ringtonePlaybackStarted);
        QSignalSpy stopped(c, &DesktopAudioController::ringtonePlaybackStopped);

        c->testDoorbellRingtone();
        QVERIFY(c->isTestingDoorbellRingtone());
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 10000);
        QVERIFY(c->tonePlayer()->isPlaying());
        c->testDoorbellRingtone();
        QVERIFY(!c->isTestingDoorbellRingtone());
        QVERIFY(!c->tonePlayer()->isPlaying());

        c->testRingtone();
        QVERIFY(c->isTestingRingtone());
        // The settings view ends a test when it closes without a call.
        c->stopTestingRingtone();
        QVERIFY(!c->isTestingRingtone());

        started.clear();
        stopped.clear();
        c->playNotificationSound();
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 10000);
        // Once: the short tone ends by itself.
        QTRY_COMPARE_WITH_TIMEOUT(stopped.size(), 1, 10000);
        QVERIFY(!c->tonePlayer()->isPlaying());
        QCOMPARE(started.size(), 1);

        // Remote desktop: nothing is heard.
        client.fixture.account()->environment()->setIsRdpMode(true);
        c->testRingtone();
        c->playNotificationSound();
        QVERIFY(!c->isTestingRingtone());
        QVERIFY(!c->tonePlayer()->isPlaying());
    }

    // The journal's player gets the call speaker the controller chooses, and
    // the softphone's new call stops what it plays.
    void journalPlayerFollowsTheCallSpeaker()
    {
        if (!m_hasPulse)
            QSKIP("needs the PulseAudio server");
        Client client(m_path, m_script);
        client.setTelephonyDevices(QStringLiteral("soft"));
        client.fixture.addLate(static_cast<service::JournalService *>(new HeadlessJournalService()), 99);
        auto *files = client.fixture.addLate(new service::FileTransferService(), 100);
        auto *player = static_cast<ui::VxAudioPlayer *>(
                client.fixture.addLate(static_cast<ui::VxAudioPlayer *>(new HeadlessVxAudioPlayer()), 100));
        DesktopAudioController *c = client.controller;
        QVERIFY(client.startStack());
        QTRY_VERIFY_WITH_TIMEOUT(c->speaker(), 10000);
        QCOMPARE(player->speaker(), c->speaker());

        data::AudioDevicePtr output;
        for (const data::AudioDevicePtr &device : client.devices->qtDevices())
            output = device->caption() == QLatin1String("BuiltinOut") ? device : output;
        QVERIFY(output);
        player->setSpeaker(output);
        data::VoicemailEntry entry(QStringLiteral("1"));
        entry.setUrl(QUrl::fromLocalFile(QCoreApplication::applicationDirPath()
                                         + QStringLiteral("/sounds/ringtones/Classic.wav")));
        emit entry.doPlay();
        emit files->doPlayAudio(&entry);
        QTRY_COMPARE_WITH_TIMEOUT(entry.state(), data::AudioEntry::Playing, 20000);
        emit client.softphone->newCall(vx::KxCallPtr());
        QCOMPARE(entry.state(), data::AudioEntry::Stopped);
        QVERIFY(!player->player()->isPlaying());
    }
};

QTEST_MAIN(TestDesktopAudioController)
#include "tst_desktopaudiocontroller.moc"
