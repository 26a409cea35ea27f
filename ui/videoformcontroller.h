#pragma once

#include <QString>

#include "ui/abstractcontroller.h"

namespace ui {

// The views' side of video. Calls with video run in the video app in the
// browser; here the doorbell views ask for a doorbell's video, which the
// desktop's platform controller opens.
class VideoFormController : public AbstractController
{
    Q_OBJECT
public:
    VideoFormController();
    ~VideoFormController() override;

    void initController() override;

    // Opens only web and streaming addresses (http, https, rtsp, rtsps);
    // any other address is refused and logged.
    Q_INVOKABLE void openDoorbellVideo(const QString &name, const QString &url);
    // Whether openDoorbellVideo opens that address.
    Q_INVOKABLE static bool canOpenDoorbellVideo(const QString &url);

signals:
    void openVideoUrl(QString name, QString url);
};

} // namespace ui
