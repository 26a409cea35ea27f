#include <QAccessible>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <google/protobuf/stubs/common.h>

#include "kxapplication.h"
#include "pendingupdate.h"
#include "quickenvironment.h"
#include "service/ipcservice.h"
#include "service/log/loggingservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"

Q_LOGGING_CATEGORY(lcMain, "main")

namespace {

void setFontconfigPath()
{
    static const char error[] = "Error: failed to set FONTCONFIG_PATH\n";
    if (std::getenv("FONTCONFIG_PATH")) {
        std::fputs(error, stderr);
        return;
    }
    char path[1025];
    const ssize_t length = ::readlink("/proc/self/exe", path, 1024);
    if (length <= 0) {
        std::fputs(error, stderr);
        return;
    }
    path[length] = '\0';
    char *slash = std::strrchr(path, '/');
    if (!slash) {
        std::fputs(error, stderr);
        return;
    }
    *slash = '\0';
    struct stat info
    {};
    if (::stat(path, &info) != 0 || !S_ISDIR(info.st_mode))
        return;
    static char buffer[1100];
    std::snprintf(buffer, sizeof buffer, "FONTCONFIG_PATH=%s/fontconfig", path);
    ::putenv(buffer);
}

const int s_fontconfigInit = (setFontconfigPath(), 0);

void ignoreAccessibilityUpdate(QAccessibleEvent *) {}

// A copy started by restart() waits for the old copy to let go of the user
// directory, so that it neither takes it for a running copy nor shares
// client.db with it.
void waitForRestartingCopy()
{
    if (!qEnvironmentVariableIsSet(KxApplication::kRestartEnv))
        return;
    qunsetenv(KxApplication::kRestartEnv);
    QDeadlineTimer deadline(15000);
    while (service::SettingsStore::isUserDirectoryLocked() && !deadline.hasExpired())
        QThread::msleep(100);
}

} // namespace

int main(int argc, char *argv[])
{
    // The desktop's quit signals (a log-out) from the first moment on: until
    // the application watches them they end the program at once, later its
    // event loop quits.
    KxApplication::installSignalHandlers({SIGQUIT, SIGINT, SIGTERM, SIGHUP}, {});
    GOOGLE_PROTOBUF_VERIFY_VERSION;
    // Qt 6.4's GStreamer backend crashed on plain WAV files where FFmpeg
    // played them; FFmpeg plays the ringtones and the journal's audio.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    setQuickEnvironment();

    errno = 0;
    const struct rlimit limits
    {
        1024, 1024
    };
    if (::setrlimit(RLIMIT_NOFILE, &limits) != 0) {
        const int error = errno;
        qCWarning(lcMain) << "could not set rlimits. Error:" << Qt::hex << error << std::strerror(error);
    }
    qunsetenv("LD_LIBRARY_PATH");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

    KxApplication app(argc, argv);
    const QStringList args = KxApplication::arguments();

    for (const char *help : {"-?", "-h", "--help"}) {
        if (args.contains(QLatin1String(help))) {
            app.setProperty("HELP_FLAG_SET", true);
            app.setup();
            return 0;
        }
    }

    const qsizetype logcat = args.indexOf(QStringLiteral("--logcat"));
    if (logcat >= 0) {
        const QString path = args.value(logcat + 1);
        const QStringList lines = service::log::LoggingService::getAll(path);
        for (const QString &line : lines) {
            const QByteArray bytes = line.toLocal8Bit();
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
            std::fflush(stdout);
        }
        return 0;
    }

    if (args.contains(QStringLiteral("--exec")))
        return service::IpcService::runExecCommand();

    waitForRestartingCopy();
    if (service::SettingsStore::isUserDirectoryLocked()) {
        qCInfo(lcMain) << "Client is already running, activating main window";
        return service::IpcService::putActivate() ? 0 : 1;
    }

    if (installPendingUpdate(&app))
        return 0;

    QAccessible::installUpdateHandler(ignoreAccessibilityUpdate);
    service::log::LoggingService::installEarlyHandler();
    app.setup();
    const int code = app.run();
    qCInfo(lcMain) << "App exits with return code: " << code;
    service::log::LoggingService::shutdown();
    // The services end in the reverse order of their start, while the
    // application and the protocol's library are still there. The user
    // directory's lock goes with the settings, once everything started after
    // them (the database, the contact list's writer) has ended: only then
    // may the next copy take the directory.
    app.endServices();
    google::protobuf::ShutdownProtobufLibrary();
    return code;
}
