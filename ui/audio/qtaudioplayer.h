#pragma once

#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

#include <optional>

class QFile;
class QTimer;

#include "data/audio/audiodevice.h"
#include "ui/audio/samplefeed.h"

// The players take the device record, which sits above the utilities, so
// they live with their users in the controller layer.
namespace util {

// Plays one audio file on a chosen output device, once or repeated.
class BaseAudioPlayer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    virtual void play(const QUrl &url, const data::AudioDevicePtr &device, bool repeat) = 0;
    virtual void setOutputDevice(const data::AudioDevicePtr &device) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;

signals:
    void started();
    void stopped();
    void playbackFailed();
};

// The player on Qt multimedia. Each play decodes the file block by block as
// the sink plays it, a little ahead of the sink, and plays the samples
// through an audio sink of the player's own; the sink stays from one play to
// the next while device and format stay the same. A voicemail or a call
// recording can last hours: neither the file nor its samples are held whole.
// A remote file is downloaded into a private temporary file and played from
// there when a proxy is in force (the download honours it) and always over
// https, so that the file arrives only over a checked certificate whatever
// the media backend does. A WAVE file is checked before it plays: one whose
// header is damaged or whose samples end before the header says fails at
// once. A repeated file starts again at its end, without stopped or started
// in between: the sink reads the samples round and round, so that one stream
// of the sound server plays the whole repetition and the sound and silence
// of a ringtone keep the file's cadence; a stream started anew for each
// round can start seconds late on a busy machine, stretching the pause it
// falls in. A repeated file (a ringtone, a notification tone) is therefore
// held whole, up to a length far beyond any tone, and plays once decoded
// whole. A WAVE file of plain integer or float samples, which the sink plays
// as they lie, is read whole as it starts instead when it is repeated or no
// longer than the read-ahead of a single play: its sink starts at once, and
// no media backend is loaded for it. A repeated play queues more at the
// sound server than a single one, so that a busy GUI thread, which feeds the
// sink, leaves no gap in the ringing either.
//
// The sink is ours rather than a media player's because the media player of
// Qt 6.4 deletes its sink when it stops, while the sound server may still
// owe that sink an answer to a drain of the stream; the answer then reached
// freed memory on the sound server's thread. A sink this player lets go of
// is stopped and deleted only after a grace time (see retireSink).
class QtAudioPlayer : public BaseAudioPlayer
{
    Q_OBJECT
public:
    explicit QtAudioPlayer(QObject *parent = nullptr);
    ~QtAudioPlayer() override;

    void play(const QUrl &url, const data::AudioDevicePtr &device, bool repeat) override;
    void setOutputDevice(const data::AudioDevicePtr &device) override;
    void stop() override;
    bool isPlaying() const override;

    // The output the player plays on; for tests.
    QAudioDevice outputDevice() const;
    // True while a remote file is being downloaded.
    bool isDownloading() const { return !m_reply.isNull(); }
    // The file of the current play; for tests.
    QUrl source() const { return m_source; }
    // The rounds of the current file handed to the sound server to their
    // end; for tests.
    int roundsPlayed() const { return m_rounds + m_feed.laps(); }
    // The decoded samples held in memory, and the time the sink has played
    // of the current file; for tests.
    qint64 heldBytes() const { return m_feed.held(); }
    qint64 playedUs() const;

private:
    // Decodes from the file (owned from here on), or lets the backend read
    // the address itself when there is none.
    void decode(const QUrl &url, QIODevice *file);
    // Takes what the decoder has ready while the samples ahead of the sink
    // are short of the read-ahead.
    void pull();
    void onDownloadData();
    // The folder the download goes to; empty when there is none.
    QString downloadFolder() const;
    void onDecoderError(QAudioDecoder::Error error);
    void onDecoded();
    void onSamplesAdded();
    void startSink(qint64 from);
    void onSinkStateChanged(QAudio::State state);
    void onDownloadError(QNetworkReply::NetworkError code);
    void onDownloadFinished(const QUrl &url);
    void fail();
    void dropDecoder();
    void retireSink();

    QUrl m_source;
    QPointer<QAudioDecoder> m_decoder;
    QPointer<QAudioSink> m_sink;
    // The device the sink plays on.
    QAudioDevice m_sinkDevice;
    // The device chosen for the output.
    std::optional<QAudioDevice> m_device;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    // The file the download goes to, until the decoder takes it.
    QPointer<QFile> m_download;
    // No progress of the decoder while it owes the next block.
    QPointer<QTimer> m_stall;
    QAudioFormat m_format;
    SampleFeed m_feed;
    bool m_repeat = false;
    // The plays to the end of a file that is not repeated.
    int m_rounds = 0;
    // Whether started was emitted for the current play and not yet followed
    // by stopped.
    bool m_announced = false;
};

} // namespace util
