#pragma once

#include <QScopedPointer>

#include "ui/abstractcontroller.h"

namespace platform {
class LinuxDesktopHooks;
}

namespace ui {

class LinuxPlatformControllerPrivate;

// Binds the client to the Linux desktop: the desktop's sleep, wake-up and
// screensaver events become the platform service's signals, the screensaver
// is kept off while a call has video, and the connections between other parts
// that only the desktop build makes are made here.
class LinuxPlatformController : public AbstractController
{
    Q_OBJECT
public:
    LinuxPlatformController();
    ~LinuxPlatformController() override;

    // For tests: the D-Bus side.
    platform::LinuxDesktopHooks *hooks() const;
    // The playlist the last doorbell video with credentials was opened
    // through (removed with the next one and with this controller).
    QString videoPlaylistPath() const;

public slots:
    void initController() override;

    void onScreenSaverActiveChanged(bool active);
    void onPrepareForSleep(bool value);
    // Opens a doorbell's video address in the browser; only http(s) and
    // rtsp(s) addresses are opened, since the address comes from the server.
    // An address with user information is handed over in a private playlist
    // file (owner only, in the runtime folder), never as an argument.
    void openVideoUrl(const QString &name, const QString &url);
    // Whether any call has video: holds the screensaver inhibition while so.
    void onHasAnyVideoInCallChanged(bool hasVideo);

private:
    QScopedPointer<LinuxPlatformControllerPrivate> d;
};

} // namespace ui
