#include "qtaudioplayer.h"

#include <QLoggingCategory>
#include <QMetaEnum>

Q_LOGGING_CATEGORY(lcQtAudioPlayer, "util.QtAudioPlayer")

namespace util {

QtAudioPlayer::QtAudioPlayer(QObject *parent) : BaseAudioPlayer(parent) {}

QtAudioPlayer::~QtAudioPlayer()
{
    stop();
}

void QtAudioPlayer::play(const QUrl &url, const data::AudioDevicePtr &device, bool repeat)
{
    stop();
    if (!device) {
        qCWarning(lcQtAudioPlayer) << "Tried to play" << url << "on an invalid device";
        return;
    }
    if (!device->isQtAudioDevice())
        return;
    qCDebug(lcQtAudioPlayer) << "playing:" << url << "on:" << device << "(repeat:" << repeat << ")";
    m_player = new QMediaPlayer(this);
    m_player->setLoops(repeat ? QMediaPlayer::Infinite : 1);
    m_player->setAudioOutput(&m_output);
    connect(m_player, &QMediaPlayer::errorOccurred, this, &QtAudioPlayer::onMediaError);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        if (state == QMediaPlayer::PlayingState)
            emit started();
        else if (state == QMediaPlayer::StoppedState)
            emit stopped();
    });
    m_player->setSource(url);
    setOutputDevice(device);
    m_player->play();
}

void QtAudioPlayer::setOutputDevice(const data::AudioDevicePtr &device)
{
    if (!device || !device->isQtAudioDevice()) {
        qCWarning(lcQtAudioPlayer) << "Tried to set non QAudioDevice as output, doing nothing";
        return;
    }
    m_output.setDevice(device->qtAudioDevice());
}

void QtAudioPlayer::stop()
{
    if (m_player) {
        QMediaPlayer *player = m_player;
        m_player = nullptr;
        // Stopping a playing player reports stopped through the handler.
        player->stop();
        player->setAudioOutput(nullptr);
        player->disconnect(this);
        player->deleteLater();
    }
}

bool QtAudioPlayer::isPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

void QtAudioPlayer::onMediaError(QMediaPlayer::Error error, const QString &errorString)
{
    qCWarning(lcQtAudioPlayer) << "playback failed" << QMetaEnum::fromType<QMediaPlayer::Error>().valueToKey(error)
                               << errorString;
    emit playbackFailed();
    stop();
}

} // namespace util
