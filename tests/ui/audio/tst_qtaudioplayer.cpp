// The audio player on its own: its media backend is loaded only when a file
// needs its decoder (a client that plays no sound, or only its tones, never
// maps it, though it makes its players at start), and a file that is
// missing, damaged or that the backend cannot read fails the play cleanly.
#include <QAudioDevice>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QtEndian>

#include "data/audio/audiodevice.h"
#include "ui/audio/qtaudioplayer.h"

namespace {

// Whether a Qt multimedia plugin (the media backend) is mapped into this
// process.
bool mediaBackendLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return true;
    return maps.readAll().contains("/plugins/multimedia/");
}

// A WAVE file of 16-bit mono samples at 8 kHz, with the sizes its header
// states and the chunks in the order given.
QByteArray wave(quint16 channels, int samples, bool formatFirst = true)
{
    auto u32 = [](quint32 v) {
        QByteArray b(4, Qt::Uninitialized);
        qToLittleEndian(v, b.data());
        return b;
    };
    auto u16 = [](quint16 v) {
        QByteArray b(2, Qt::Uninitialized);
        qToLittleEndian(v, b.data());
        return b;
    };
    const QByteArray format = "fmt " + u32(16) + u16(1) + u16(channels) + u32(8000) + u32(16000) + u16(2) + u16(16);
    QByteArray pcm(samples * 2, '\0');
    for (int i = 0; i < samples; ++i)
        pcm[2 * i + 1] = char(i % 64);
    const QByteArray data = "data" + u32(quint32(pcm.size())) + pcm;
    const QByteArray chunks = formatFirst ? format + data : data + format;
    return "RIFF" + u32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

} // namespace

class TestQtAudioPlayer : public QObject
{
    Q_OBJECT

private slots:
    void backendWaitsForTheFirstPlay()
    {
        QVERIFY(!mediaBackendLoaded());
        const data::AudioDevicePtr device =
                data::AudioDevicePtr::create(QAudioDevice(), QStringLiteral("speaker"), data::AudioDevice::Unknown);
        {
            util::QtAudioPlayer player;
            player.setOutputDevice(device);
            QVERIFY(!player.isPlaying());
            player.stop();
            QVERIFY(!player.isDownloading());
        }
        QVERIFY(!mediaBackendLoaded());

        // A file that is not there fails at once, still without the backend.
        util::QtAudioPlayer player;
        QSignalSpy failed(&player, &util::BaseAudioPlayer::playbackFailed);
        player.play(QUrl::fromLocalFile(QStringLiteral("/nonexistent/tone.wav")), device, false);
        QCOMPARE(failed.size(), 1);
        QVERIFY(!player.isPlaying());
        QVERIFY(!mediaBackendLoaded());

        // A repeated WAVE file of plain samples is read whole as it starts,
        // still without the backend: here behind a chunk of another kind,
        // with the samples' length left open as a recorder writes it and a
        // byte past the last whole frame.
        QTemporaryDir dir;
        {
            QByteArray tone = wave(1, 4000);
            tone.insert(12, QByteArray("LIST") + QByteArray::fromHex("05000000") + "abcde" + '\0');
            tone.replace(tone.indexOf("data") + 4, 4, QByteArray(4, '\0'));
            tone.append('\x7f');
            QFile file(dir.filePath(QStringLiteral("tone.wav")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(tone);
        }
        player.play(QUrl::fromLocalFile(dir.filePath(QStringLiteral("tone.wav"))), device, true);
        QCOMPARE(player.heldBytes(), 4000 * 2);
        QVERIFY(!mediaBackendLoaded());
        // So is a short one played once (a notification tone).
        player.play(QUrl::fromLocalFile(dir.filePath(QStringLiteral("tone.wav"))), device, false);
        QVERIFY(player.heldBytes() >= 4000 * 2);
        QVERIFY(!mediaBackendLoaded());
        // A long one played once is decoded block by block as the sink plays
        // it: a recording can last hours.
        {
            QFile file(dir.filePath(QStringLiteral("recording.wav")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(wave(1, 8000 * 5));
        }
        player.play(QUrl::fromLocalFile(dir.filePath(QStringLiteral("recording.wav"))), device, false);
        QCOMPARE(player.heldBytes(), 0);
        QVERIFY(mediaBackendLoaded());
        player.stop();
        QCOMPARE(failed.size(), 1);

        // A file the backend cannot read fails the play: the decoder reports
        // nothing for such data, so the player gives up.
        QFile junk(dir.filePath(QStringLiteral("junk.ogg")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        QByteArray noise(8000, '\0');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919) ^ (i >> 3));
        junk.write(noise);
        junk.close();
        player.play(QUrl::fromLocalFile(junk.fileName()), device, true);
        QVERIFY(mediaBackendLoaded());
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 2, 30000);
        QVERIFY(!player.isPlaying());

        // The player still plays after the refusal.
        player.play(QUrl::fromLocalFile(QStringLiteral("/nonexistent/other.wav")), device, true);
        QCOMPARE(failed.size(), 3);
        QVERIFY(!player.isPlaying());
    }

    void damagedWaveFilesFailAtOnce_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("repeat");
        const QByteArray whole = wave(1, 16000);
        QByteArray noise(8000, '\0');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919) ^ (i >> 3));
        QByteArray notWave = whole;
        notWave.replace(8, 4, "AVI ");
        QByteArray empty = whole.left(44);
        empty.replace(40, 4, QByteArray(4, '\0'));
        const QList<std::pair<const char *, QByteArray>> files{{"samples cut short", whole.left(whole.size() / 2)},
                                                               {"cut inside the header", whole.left(30)},
                                                               {"samples before their format", wave(1, 16000, false)},
                                                               {"no channels", wave(0, 16000)},
                                                               {"no WAVE header", noise},
                                                               {"a RIFF file of other content", notWave}};
        for (const auto &[name, content] : files) {
            QTest::addRow("%s, once", name) << content << false;
            QTest::addRow("%s, repeated", name) << content << true;
        }
        QTest::newRow("no samples, repeated") << empty << true;
    }

    // A WAVE file whose header is damaged, or whose samples end before the
    // header says, fails in the play itself: nothing starts. So does a
    // repeated one without samples, which is read whole as it starts.
    void damagedWaveFilesFailAtOnce()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, repeat);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("voicemail.wav")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        const data::AudioDevicePtr device =
                data::AudioDevicePtr::create(QAudioDevice(), QStringLiteral("speaker"), data::AudioDevice::Unknown);
        util::QtAudioPlayer player;
        QSignalSpy started(&player, &util::BaseAudioPlayer::started);
        QSignalSpy failed(&player, &util::BaseAudioPlayer::playbackFailed);
        player.play(QUrl::fromLocalFile(file.fileName()), device, repeat);
        QCOMPARE(failed.size(), 1);
        QVERIFY(!player.isPlaying());
        QCOMPARE(started.size(), 0);
        QCOMPARE(player.heldBytes(), 0);
    }
};

QTEST_GUILESS_MAIN(TestQtAudioPlayer)
#include "tst_qtaudioplayer.moc"
