/*
 * Checks a doorbell's video address and passes it on through a signal; opening it is left to
 * whoever is connected.
 */
#include "ui/videoformcontroller.h"

#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcVideoFormController, "controller.VideoFormController")

namespace ui {

VideoFormController::VideoFormController() = default;
VideoFormController::~VideoFormController() = default;

void VideoFormController::initController() {}

bool VideoFormController::canOpenDoorbellVideo(const QString &url)
{
    const QUrl parsed(url.trimmed(), QUrl::TolerantMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    const QString scheme = parsed.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("rtsp")
           || scheme == QLatin1String("rtsps");
}

void VideoFormController::openDoorbellVideo(const QString &name, const QString &url)
{
    if (!canOpenDoorbellVideo(url)) {
        // The address stays out of the log, since it can carry a password.
        qCWarning(lcVideoFormController) << "refusing to open the video of" << name << "with an unsupported address";
        return;
    }
    emit openVideoUrl(name, url);
}

} // namespace ui
