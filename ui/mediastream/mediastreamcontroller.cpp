/*
 * Keeps a list of shared stream pointers in which names act as keys: adding and removing both go
 * through findStream and announce their result by signal.
 */
#include "mediastreamcontroller.h"

#include <QLoggingCategory>

namespace ui::mediastream {

Q_LOGGING_CATEGORY(lcMediaStream, "controller.MediaStreamController")

MediaStreamController::MediaStreamController()
{
    // Registers the name the signals use for their argument, which string-based and queued
    // connections need.
    qRegisterMetaType<MediaStreamPtr>("MediaStreamPtr");
}

MediaStreamController::~MediaStreamController() = default;

void MediaStreamController::initController() {}

MediaStreamPtr MediaStreamController::findStream(const QString &name) const
{
    for (const MediaStreamPtr &stream : m_streams) {
        if (stream->mediaName() == name || stream->publisherName() == name)
            return stream;
    }
    return {};
}

void MediaStreamController::addStream(const MediaStreamPtr &stream)
{
    if (!stream)
        return;
    // Compares the new effective name with the media and publisher names already listed, so a
    // match with either one refuses the stream.
    if (findStream(stream->effectiveName())) {
        qCWarning(lcMediaStream).noquote() << "stream with name" << stream->effectiveName() << "already added";
        return;
    }
    m_streams.append(stream);
    qCDebug(lcMediaStream).noquote() << "Added MediaStream " << m_streams.size() << ": " << stream->effectiveName()
                                     << " " << stream->type();
    emit streamAdded(stream);
}

void MediaStreamController::removeStream(const QString &name)
{
    const MediaStreamPtr stream = findStream(name);
    if (!stream)
        return;
    // The local shared pointer keeps the stream alive after it leaves the list, for the log line,
    // the disconnect and the signal.
    m_streams.removeOne(stream);
    qCDebug(lcMediaStream).noquote() << "Removed MediaStream" << stream->effectiveName() << ": " << stream->type();
    disconnect(stream.data(), nullptr, this, nullptr);
    emit streamRemoved(stream);
}

} // namespace ui::mediastream
