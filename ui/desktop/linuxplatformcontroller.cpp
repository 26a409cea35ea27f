#include "linuxplatformcontroller.h"

#include <QDesktopServices>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUrl>

#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "data/environment.h"
#include "platform/linuxdesktophooks.h"
#include "platform/usbmonitor.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "softphone/deviceservice.h"
#include "ui/mainformcontroller.h"
#include "ui/video/videoformcontroller.h"
#include "util/privatefiles.h"

Q_LOGGING_CATEGORY(lcLinuxPlatform, "service.LinuxPlatformController")

namespace ui {

class LinuxPlatformControllerPrivate
{
public:
    QSharedPointer<service::PlatformService> platformService;
    platform::LinuxDesktopHooks hooks;
    QString videoPlaylist;
};

LinuxPlatformController::LinuxPlatformController() : d(new LinuxPlatformControllerPrivate) {}

LinuxPlatformController::~LinuxPlatformController()
{
    if (!d->videoPlaylist.isEmpty())
        QFile::remove(d->videoPlaylist);
}

platform::LinuxDesktopHooks *LinuxPlatformController::hooks() const
{
    return &d->hooks;
}

void LinuxPlatformController::initController()
{
    // The Linux desktop reports no system theme; the theme (initialized
    // after us) reads this for its default.
    account()->environment()->setSystemThemeAvailable(false);
    d->platformService = registry()->get<service::PlatformService>();

    // The screensaver stays off while any call has video.
    data::call::PhonecallList *calls = account()->calls();
    connect(calls, &data::call::PhonecallList::hasAnyVideoInCallChanged, this,
            [this, calls] { onHasAnyVideoInCallChanged(calls->hasAnyVideoInCall()); });

    connect(&d->hooks, &platform::LinuxDesktopHooks::screenSaverActiveChanged, this,
            &LinuxPlatformController::onScreenSaverActiveChanged);
    connect(&d->hooks, &platform::LinuxDesktopHooks::prepareForSleep, this,
            &LinuxPlatformController::onPrepareForSleep);
    d->hooks.subscribe();

    // Every change of the USB devices rescans the sound devices. The
    // desktop program has both; set-ups without sound devices leave them out.
    if (registry()->contains<service::DeviceService>() && registry()->contains<service::UsbMonitor>()) {
        const auto deviceService = registry()->get<service::DeviceService>();
        const auto usbMonitor = registry()->get<service::UsbMonitor>();
        connect(usbMonitor.data(), &service::UsbMonitor::devicesChanged, deviceService.data(),
                &service::DeviceService::refreshDevices);
    }

    // A doorbell view's request to open the doorbell's video.
    const auto videoForm = registry()->get<VideoFormController>();
    connect(videoForm.data(), &VideoFormController::openVideoUrl, this, &LinuxPlatformController::openVideoUrl);

    // Without this connection a minimised start, a second start and the
    // tray's "Open" would leave the window where it is.
    const auto mainForm = registry()->get<MainFormController>();
    connect(mainForm.data(), &MainFormController::showMainForm, mainForm.data(), &MainFormController::onShowMainForm);
}

void LinuxPlatformController::onScreenSaverActiveChanged(bool active)
{
    qCDebug(lcLinuxPlatform) << "Received screensaver active changed" << active;
    if (active)
        emit d->platformService->screenLock();
    else
        emit d->platformService->screenUnlock();
}

void LinuxPlatformController::onPrepareForSleep(bool value)
{
    if (value) {
        d->platformService->goToSleep();
        return;
    }
    // The layout is rebuilt before the connection is told to come back.
    emit registry()->get<MainFormController>()->loadMainLayout(true);
    emit d->platformService->wakeup();
}

void LinuxPlatformController::openVideoUrl(const QString &name, const QString &url)
{
    const QUrl parsed(url, QUrl::TolerantMode);
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("rtsp"),
                                     QStringLiteral("rtsps")};
    if (!schemes.contains(parsed.scheme().toLower())) {
        qCDebug(lcLinuxPlatform) << "Refusing to open video address with scheme" << parsed.scheme();
        return;
    }
    if (parsed.userInfo().isEmpty()) {
        QDesktopServices::openUrl(parsed);
        return;
    }
    // The camera's user and password never stand on the player's command
    // line, which every local user can read: the player is handed a private
    // playlist that names the stream.
    QFile::remove(d->videoPlaylist);
    QString title = name;
    title.remove(QRegularExpression(QStringLiteral("[\\r\\n]")));
    const QByteArray playlist =
            "#EXTM3U\n#EXTINF:-1," + title.toUtf8() + '\n' + parsed.toString(QUrl::FullyEncoded).toUtf8() + '\n';
    d->videoPlaylist =
            util::privatefiles::writeRuntimeFile(QStringLiteral("vesmor-doorbell-"), QStringLiteral(".m3u"), playlist,
                                                 service::SettingsStore::userDirectory().absolutePath());
    if (d->videoPlaylist.isEmpty())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(d->videoPlaylist));
}

QString LinuxPlatformController::videoPlaylistPath() const
{
    return d->videoPlaylist;
}

void LinuxPlatformController::onHasAnyVideoInCallChanged(bool hasVideo)
{
    if (hasVideo && d->hooks.inhibitCookie().isEmpty())
        d->hooks.inhibitScreenSaver();
    else if (!hasVideo && !d->hooks.inhibitCookie().isEmpty())
        d->hooks.unInhibitScreenSaver();
}

} // namespace ui
