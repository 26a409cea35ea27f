#include "ui/videoformcontroller.h"

namespace ui {

VideoFormController::VideoFormController() = default;
VideoFormController::~VideoFormController() = default;

void VideoFormController::initController() {}

void VideoFormController::openDoorbellVideo(const QString &name, const QString &url)
{
    emit openVideoUrl(name, url);
}

} // namespace ui
