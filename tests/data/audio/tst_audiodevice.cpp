/*
 * Checks how an audio device describes itself, depending on which of three sources it was built
 * from: a PJSIP device record, a bare caption standing in for a configured device, or a Qt audio
 * device. Hand-made records supply the PJSIP cases, so these need no sound hardware, while the Qt
 * cases use whatever default output the machine reports. Further tests cover the change signals,
 * the JSON form and the debug text. Each test builds its own devices, so their order doesn't
 * matter.
 */
#include <QMediaDevices>
#include <QSignalSpy>
#include <QtTest>

#include "data/audio/audiodevice.h"

using namespace data;

namespace {

// Card name and PulseAudio flag are set independently, so that the rows below can combine one with
// the other missing. The id carries a prefix before the name, which shows that name() isn't taken
// from the id.
AudioDeviceInfo record(const QByteArray &name, const QString &card = QString(), bool isPulseaudio = false)
{
    AudioDeviceInfo info;
    info.info.id = "PulseAudio Unknown: " + name;
    info.info.name = name;
    info.info.driver = "PulseAudio";
    info.alsaCardName = card;
    info.isPulseaudio = isPulseaudio;
    return info;
}

} // namespace

class TestAudioDevice : public QObject
{
    Q_OBJECT
private slots:
    void nameAndCaption_data()
    {
        QTest::addColumn<QByteArray>("recordName");
        QTest::addColumn<QString>("card");
        QTest::addColumn<bool>("isPulseaudio");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");

        const QByteArray long70 = QByteArray(70, 'x');
        QTest::newRow("plain") << QByteArray("Speaker") << QString() << false << "Speaker"
                               << "Speaker";
        // At most 64 bytes of the record's name count: 70 times "x" yields 64 for the name, and
        // the caption falls back to the same cut text.
        QTest::newRow("cut after 64 bytes")
                << long70 << QString() << false << QString(64, QLatin1Char('x')) << QString(64, QLatin1Char('x'));
        // The explicit length 8 keeps the bytes after the NUL in the array. Without it the
        // constructor itself would stop at "Head", and the row would prove nothing about the
        // device.
        QTest::newRow("ends at NUL") << QByteArray("Head\0set", 8) << QString() << false << "Head"
                                     << "Head";
        // The card's name becomes the caption only if the record is marked as PulseAudio and the
        // card is known. The two rows after this one each drop one condition and get the name
        // "Out" back.
        QTest::newRow("card caption") << QByteArray("Out") << "USB Headset" << true << "Out"
                                      << "USB Headset";
        QTest::newRow("card without pulseaudio") << QByteArray("Out") << "USB Headset" << false << "Out"
                                                 << "Out";
        QTest::newRow("pulseaudio without card") << QByteArray("Out") << QString() << true << "Out"
                                                 << "Out";
    }

    void nameAndCaption()
    {
        QFETCH(QByteArray, recordName);
        QFETCH(QString, card);
        QFETCH(bool, isPulseaudio);
        AudioDevice device(3, record(recordName, card, isPulseaudio), true, AudioDevice::Unknown);
        // QTEST takes the expected value from the data column of that name.
        QTEST(device.name(), "name");
        QTEST(device.caption(), "caption");
        QCOMPARE(device.pjId(), 3);
        QCOMPARE(device.driver(), QStringLiteral("PulseAudio"));
        QVERIFY(!device.isQtAudioDevice());
        QVERIFY(device.isSpeaker());
    }

    // A caption therefore doesn't identify a device: code that has to tell the two outputs apart
    // needs the name or the id.
    void twoSinksOfOneCardShareTheCaption()
    {
        AudioDevice analog(0, record("Analog", QStringLiteral("HDA Intel"), true), true, AudioDevice::Unknown);
        AudioDevice digital(1, record("Digital", QStringLiteral("HDA Intel"), true), true, AudioDevice::Unknown);
        QCOMPARE(analog.caption(), digital.caption());
    }

    void placeholderToJson()
    {
        // A device known only by its caption has no PJSIP id, shown as -1, and isn't active. The
        // false argument makes it a microphone.
        AudioDevice placeholder(QStringLiteral("Headset X"), false, AudioDevice::Configured);
        QVERIFY(placeholder.isMicrophone());
        QCOMPARE(placeholder.pjId(), -1);
        QVERIFY(!placeholder.isActive());
        const QJsonObject json = placeholder.toJson();
        QCOMPARE(json.value(QStringLiteral("caption")).toString(), QStringLiteral("Headset X"));
        // The state is stored as a number, so renumbering the enum would change the meaning of
        // saved data. The size check below fails as soon as a third key is added.
        QCOMPARE(json.value(QStringLiteral("configurationState")).toInt(), 1);
        QCOMPARE(json.size(), 2);
    }

    void settersSignalOnlyChanges()
    {
        AudioDevice device(QStringLiteral("A"), true, AudioDevice::Unknown);
        QSignalSpy active(&device, &AudioDevice::isActiveChanged);
        QSignalSpy state(&device, &AudioDevice::configurationStateChanged);
        QSignalSpy pjId(&device, &AudioDevice::pjIdChanged);
        // These three repeat the values a new placeholder starts with: inactive, Unknown and -1.
        device.setIsActive(false);
        device.setConfigurationState(AudioDevice::Unknown);
        device.setPjId(-1);
        QCOMPARE(active.size() + state.size() + pjId.size(), 0);
        device.setIsActive(true);
        device.setIsActive(true);
        device.setConfigurationState(AudioDevice::Configured);
        device.setConfigurationState(AudioDevice::Configured);
        device.setPjId(5);
        device.setPjId(5);
        QCOMPARE(active.size(), 1);
        QCOMPARE(state.size(), 1);
        QCOMPARE(pjId.size(), 1);
        // The signal carries the new id as its argument.
        QCOMPARE(pjId.first().first().toInt(), 5);
    }

    void qtDevices()
    {
        // Without a sound server the device is a null device; the rules
        // hold either way.
        const QAudioDevice output = QMediaDevices::defaultAudioOutput();
        AudioDevice named(output, QStringLiteral("Given"), AudioDevice::Unknown);
        QCOMPARE(named.name(), QStringLiteral("Given"));
        QVERIFY(named.isQtAudioDevice());
        QVERIFY(named.isSpeaker());
        QCOMPARE(named.qtAudioDevice(), output);
        // An empty name falls back to the description Qt gives the device.
        AudioDevice unnamed(output, QString(), AudioDevice::Unknown);
        QCOMPARE(unnamed.name(), output.description());
        // "Wave mapper" follows the default at the moment of the call.
        AudioDevice mapper(QAudioDevice(), QStringLiteral("Wave mapper"), AudioDevice::Unknown);
        QCOMPARE(mapper.qtAudioDevice(), QMediaDevices::defaultAudioOutput());
    }

    void debugForm()
    {
        AudioDevice device(2, record("Out", QStringLiteral("Card"), true), true, AudioDevice::Unknown);
        QString text;
        // The temporary QDebug is destroyed at the end of this statement, which flushes its
        // output, so the string is complete on the next line.
        QDebug(&text) << device;
        // The stream's own closing space is not the device's.
        text = text.trimmed();
        QVERIFY2(text.startsWith(QStringLiteral("AudioDevice:\"Out\", Type: PJSIP, pjid: 2, active: false, "
                                                "speaker: true, Driver: \"PulseAudio\", In: 0, Out: 0")),
                 qPrintable(text));
        // Only the beginning and the end are fixed; the fields between them may change without
        // breaking the test.
        QVERIFY2(text.endsWith(QStringLiteral("alsaCardName: \"Card\", pulseaudioName: \"\"")), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestAudioDevice)
#include "tst_audiodevice.moc"
