#pragma once

#include <QAudioOutput>
#include <QByteArray>
#include <QMediaPlayer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

#include <optional>

#include "data/audiodevice.h"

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

// The player on Qt multimedia. Each play starts a new media player; the
// audio output, which carries the device, is made at the first play and
// stays for the player's lifetime (making it loads the media backend, which
// a client that plays nothing never needs).
// A remote file is downloaded whole and played from memory when a proxy is
// in force (the download honours it) and always over https, so that the
// file arrives only over a checked certificate whatever the media backend
// does. A repeated file starts again at its end, without stopped or started
// in between.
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

private:
    void onMediaError(QMediaPlayer::Error error, const QString &errorString);
    void onPlaybackStateChanged(QMediaPlayer::PlaybackState state);
    void onMediaStatusChanged(QMediaPlayer::MediaStatus status);
    void onDownloadError(QNetworkReply::NetworkError code);
    void onDownloadFinished(const QUrl &url, const data::AudioDevicePtr &device);
    void startPlayer(const data::AudioDevicePtr &device);
    QAudioOutput *output();

    QPointer<QMediaPlayer> m_player;
    QAudioOutput *m_output = nullptr;
    // The device chosen before the output was made.
    std::optional<QAudioDevice> m_device;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_data;
    bool m_repeat = false;
    // Whether started was emitted for the current media player and not yet
    // followed by stopped.
    bool m_announced = false;
};

} // namespace util
