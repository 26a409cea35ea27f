#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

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
// audio output, which carries the device, stays for the player's lifetime.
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
    QAudioDevice outputDevice() const { return m_output.device(); }

private:
    void onMediaError(QMediaPlayer::Error error, const QString &errorString);

    QPointer<QMediaPlayer> m_player;
    QAudioOutput m_output;
};

} // namespace util
