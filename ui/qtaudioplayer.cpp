#include "qtaudioplayer.h"

#include <QBuffer>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMetaEnum>
#include <QNetworkProxy>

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
    qCDebug(lcQtAudioPlayer).noquote() << "playing:" << url.toString() << "on:" << device->caption()
                                       << "(repeat:" << (repeat ? "true" : "false") << ")";
    m_repeat = repeat;
    m_announced = false;
    m_player = new QMediaPlayer(this);
    // The FFmpeg backend of Qt 6.4 ignores the loop count: repeating is done
    // here, at the end of each round.
    m_player->setLoops(1);
    m_player->setAudioOutput(output());
    connect(m_player, &QMediaPlayer::errorOccurred, this, &QtAudioPlayer::onMediaError);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &QtAudioPlayer::onPlaybackStateChanged);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &QtAudioPlayer::onMediaStatusChanged);

    const QString scheme = url.scheme();
    const bool remote = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    const bool proxied = QNetworkProxy::applicationProxy().type() != QNetworkProxy::NoProxy;
    if (!remote || (!proxied && scheme != QLatin1String("https"))) {
        m_player->setSource(url);
        startPlayer(device);
        return;
    }
    qCDebug(lcQtAudioPlayer).noquote() << "Using proxy-aware download for" << url.toString();
    m_reply = m_network.get(QNetworkRequest(url));
    connect(m_reply, &QNetworkReply::errorOccurred, this, &QtAudioPlayer::onDownloadError);
    connect(m_reply, &QNetworkReply::finished, this, [this, url, device] { onDownloadFinished(url, device); });
}

void QtAudioPlayer::startPlayer(const data::AudioDevicePtr &device)
{
    // The backend may refuse the source at once (a missing file), and the
    // error handler has then stopped and dropped the media player.
    if (!m_player)
        return;
    setOutputDevice(device);
    m_player->play();
}

void QtAudioPlayer::setOutputDevice(const data::AudioDevicePtr &device)
{
    if (!device || !device->isQtAudioDevice()) {
        qCWarning(lcQtAudioPlayer) << "Tried to set non QAudioDevice as output, doing nothing";
        return;
    }
    if (m_output)
        m_output->setDevice(device->qtAudioDevice());
    else
        m_device = device->qtAudioDevice();
}

QAudioOutput *QtAudioPlayer::output()
{
    if (!m_output) {
        m_output = new QAudioOutput(this);
        if (m_device)
            m_output->setDevice(*m_device);
        m_device.reset();
    }
    return m_output;
}

QAudioDevice QtAudioPlayer::outputDevice() const
{
    if (m_output)
        return m_output->device();
    // What a new output would start with.
    return m_device ? *m_device : QMediaDevices::defaultAudioOutput();
}

void QtAudioPlayer::stop()
{
    if (m_player) {
        QMediaPlayer *player = m_player;
        m_player = nullptr;
        m_repeat = false;
        // Stopping a playing player reports stopped through the handler.
        player->stop();
        if (m_announced) {
            m_announced = false;
            emit stopped();
        }
        player->setAudioOutput(nullptr);
        player->disconnect(this);
        // The buffer of a downloaded file is a child of the media player and
        // goes with it.
        player->deleteLater();
    }
    m_data.clear();
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

bool QtAudioPlayer::isPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

void QtAudioPlayer::onPlaybackStateChanged(QMediaPlayer::PlaybackState state)
{
    if (state == QMediaPlayer::PlayingState) {
        if (!m_announced) {
            m_announced = true;
            emit started();
        }
        return;
    }
    if (state != QMediaPlayer::StoppedState)
        return;
    // While repeating, the media player stops only at the end of a round
    // (stop() and the error handler end the repetition first); the FFmpeg
    // backend reports the end of the file just after the stop.
    if (m_repeat && m_player) {
        if (m_player->mediaStatus() == QMediaPlayer::EndOfMedia) {
            m_player->setPosition(0);
            m_player->play();
        }
        return;
    }
    if (m_announced) {
        m_announced = false;
        emit stopped();
    }
}

void QtAudioPlayer::onMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    // The end of the file may be reported after the stop of the round.
    if (status == QMediaPlayer::EndOfMedia && m_repeat && m_player
        && m_player->playbackState() == QMediaPlayer::StoppedState) {
        m_player->setPosition(0);
        m_player->play();
    }
}

void QtAudioPlayer::onMediaError(QMediaPlayer::Error error, const QString &errorString)
{
    m_repeat = false;
    qCWarning(lcQtAudioPlayer) << "playback failed" << QMetaEnum::fromType<QMediaPlayer::Error>().valueToKey(error)
                               << errorString;
    emit playbackFailed();
    stop();
}

void QtAudioPlayer::onDownloadError(QNetworkReply::NetworkError code)
{
    if (m_reply) {
        qCWarning(lcQtAudioPlayer) << "Network error during download:"
                                   << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code)
                                   << m_reply->errorString();
    }
    emit playbackFailed();
    stop();
}

void QtAudioPlayer::onDownloadFinished(const QUrl &url, const data::AudioDevicePtr &device)
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcQtAudioPlayer).noquote()
                << "Failed to download audio from" << url.toString() << ":" << reply->errorString();
        emit playbackFailed();
        stop();
        return;
    }
    m_data = reply->readAll();
    qCDebug(lcQtAudioPlayer) << "Downloaded" << m_data.size() << "bytes, starting playback";
    if (!m_player)
        return;
    auto *buffer = new QBuffer(m_player);
    buffer->setData(m_data);
    if (!buffer->open(QIODevice::ReadOnly)) {
        qCWarning(lcQtAudioPlayer) << "Failed to open audio buffer";
        emit playbackFailed();
        stop();
        return;
    }
    m_player->setSourceDevice(buffer, url);
    startPlayer(device);
}

} // namespace util
