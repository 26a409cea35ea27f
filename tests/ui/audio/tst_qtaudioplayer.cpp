// The audio player on its own: its media backend is loaded only when
// something is played (a client that plays no sound never maps it, though it
// makes its players at start), and a file that is missing or that the
// backend cannot read fails the play cleanly.
#include <QAudioDevice>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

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

        // A file the backend cannot read loads it, and fails the play: the
        // decoder reports nothing for such data, so the player gives up.
        QTemporaryDir dir;
        QFile junk(dir.filePath(QStringLiteral("junk.wav")));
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
};

QTEST_GUILESS_MAIN(TestQtAudioPlayer)
#include "tst_qtaudioplayer.moc"
