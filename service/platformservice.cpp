/*
 * Describes the system for logs and support, and works out at start-up whether the client runs in
 * remote-desktop mode, with video and with hardware rendering. The order of calls matters:
 * configure adds the command line options, initialize reads the video option and waits for the
 * store, and onStoreReady then settles the remote-desktop mode from option or stored setting. The
 * results go into the account's environment object, while shortcuts and sleep are merely passed on
 * as signals.
 */
#include "platformservice.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QNetworkProxy>
#include <QProcessEnvironment>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <sys/resource.h>

#include "data/account.h"
#include "data/environment.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/storeservice.h"

Q_LOGGING_CATEGORY(platformCategory, "service.PlatformService")

namespace service {

namespace {

const QString kRdpOption = QStringLiteral("rdp");
const QString kDisableVideoOption = QStringLiteral("disableVideo");
const QString kRdpModeKey = QStringLiteral("client~rdpMode");

// The system description goes to the log and into support archives: values
// whose names look like secrets are replaced, never written out.
bool looksSecret(const QString &name)
{
    // Apart from "iv", which must end the name, the words match anywhere and in upper or lower
    // case. VX_API_KEY is hidden, and so is VX_SHIPPING because it contains "pin"; VX_DRIVE is
    // shown, since its "iv" is not at the end.
    static const QRegularExpression pattern(QStringLiteral("pass|secret|token|key|pin|credential|auth|iv$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

QString shown(const QString &name, const QString &value)
{
    return looksSecret(name) ? QStringLiteral("<<HIDDEN>>") : value;
}

QString backendName(int api)
{
    switch (api) {
    case QSGRendererInterface::Software:
        return QStringLiteral("software");
    case QSGRendererInterface::OpenGL:
        return QStringLiteral("opengl");
    case QSGRendererInterface::Direct3D11:
        return QStringLiteral("d3d11");
    case QSGRendererInterface::Vulkan:
        return QStringLiteral("vulkan");
    case QSGRendererInterface::Metal:
        return QStringLiteral("metal");
    case 8: // Direct3D 12, named in later Qt versions
        return QStringLiteral("d3d12");
    default:
        // Keeps the number readable for values without a name here: without a main window
        // getGraphicsApi returns 0, which reads "unknown (raw: 0)".
        return QStringLiteral("unknown (raw: %1)").arg(api);
    }
}

} // namespace

PlatformService::PlatformService()
{
    // The property can only be set if the application object exists before this service is
    // created; otherwise the step is skipped.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->setProperty("CLIENTINFO_VERSION", getClientVersion());
}

PlatformService::~PlatformService() = default;

QString PlatformService::getClientVersion()
{
    return StoreService::clientVersion();
}

QString PlatformService::getClientName()
{
    return QString();
}

bool PlatformService::isRdpSession()
{
    return false;
}

QString PlatformService::getSystemInformation(bool singleLine)
{
    const QString sep = singleLine ? QStringLiteral(", ") : QStringLiteral("\r\n");
    QString text;
    text += QStringLiteral("Version: ") + getClientVersion() + sep;
    text += QStringLiteral("Qt Version: ") + QStringLiteral(QT_VERSION_STR) + sep;
    text += QStringLiteral("OS: ") + QSysInfo::prettyProductName() + sep;
    text += QStringLiteral("Hostname: ") + QSysInfo::machineHostName() + sep;
    text += QStringLiteral("Type: ") + QSysInfo::productType() + QLatin1Char(' ') + QSysInfo::productVersion()
            + QLatin1Char(' ') + QSysInfo::currentCpuArchitecture() + sep;
    text += QStringLiteral("Kernel: ") + QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion() + sep;
    text += QStringLiteral("InstallationId: ") + SettingsStore::installationId().toString() + sep;
    text += QStringLiteral("QtQuick Backend: ") + backendName(getGraphicsApi()) + sep;

    // Both limits stay 0 in the text when the query fails, so a line with 0 and 0 goes together
    // with the warning below.
    unsigned long long soft = 0;
    unsigned long long hard = 0;
    struct rlimit limit
    {};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        soft = limit.rlim_cur;
        hard = limit.rlim_max;
    } else {
        // Saved at once, because the logging calls that follow may change errno. The log shows it
        // in hexadecimal: error 14 appears as "e".
        const int error = errno;
        qCWarning(platformCategory).noquote() << "could not retrieve rlimits. Error:" << QString::number(error, 16)
                                              << QString::fromLocal8Bit(strerror(error));
    }
    text += QStringLiteral("FD Limits. soft: %1, hard: %2\r\n").arg(soft).arg(hard);

    const QString environment = getEnvironmentInformation(singleLine);
    // The heading belongs to the multi-line form only; in the single-line form the environment
    // text follows directly.
    if (!singleLine && !environment.isEmpty())
        text += QStringLiteral("\r\nEnvironment Info\r\n");
    text += environment;
    return text;
}

QString PlatformService::getEnvironmentInformation(bool singleLine)
{
    const QString sep = singleLine ? QStringLiteral(", ") : QStringLiteral("\r\n");
    QString text;
    const QProcessEnvironment environment = SettingsStore::processEnvironment();
    const QStringList keys = environment.keys();
    for (const QString &name : keys) {
        // Only the variables with the client's own prefix are listed, so the rest of the process
        // environment stays out of the text.
        if (name.startsWith(QStringLiteral("VX_")))
            text += QStringLiteral("%1: %2").arg(name, shown(name, environment.value(name))) + sep;
    }

    QCommandLineParser &parser = SettingsStore::commandLineParser();
    const QStringList names = parser.optionNames();
    for (const QString &name : names) {
        const QStringList values = parser.values(name);
        // An option given several times shows its last value, as QCommandLineParser::value would
        // return it. One without a value, such as a plain switch, is listed as "true".
        const QString value = values.isEmpty() ? QString() : values.constLast();
        text += QStringLiteral("%1: %2").arg(name, value.isEmpty() ? QStringLiteral("true") : shown(name, value)) + sep;
    }

    const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    // Compares the whole proxy object with one that stands for no proxy. Of the password, only
    // whether there is one goes into the text.
    const bool proxyUsed = proxy != QNetworkProxy(QNetworkProxy::NoProxy);
    text += QStringLiteral("Proxy is used: %1").arg(proxyUsed ? QStringLiteral("true") : QStringLiteral("false")) + sep;
    if (proxyUsed) {
        text += QStringLiteral("Proxy server: %1, Proxy port: %2, Proxy user: %3, Proxy with password: %4")
                        .arg(proxy.hostName(), QString::number(proxy.port()), proxy.user(),
                             proxy.password().isEmpty() ? QStringLiteral("false") : QStringLiteral("true"))
                + sep;
    }
    text += QStringLiteral("user profile path: %1").arg(SettingsStore::userDirectory().absolutePath());
    return text;
}

int PlatformService::getGraphicsApi()
{
    const auto windows = QGuiApplication::allWindows();
    for (QWindow *window : windows) {
        // The object name in the QML must stay "mainWindow", otherwise the window is not found and
        // the result is 0.
        if (window->objectName() != QLatin1String("mainWindow"))
            continue;
        auto *quickWindow = qobject_cast<QQuickWindow *>(window);
        // A window that is not a Qt Quick window, or has no renderer interface, cannot name its
        // backend; the search goes on.
        if (!quickWindow || !quickWindow->rendererInterface())
            continue;
        return quickWindow->rendererInterface()->graphicsApi();
    }
    return 0;
}

void PlatformService::configure()
{
    registry()->get<SettingsStore>();
    QCommandLineParser &parser = SettingsStore::commandLineParser();
    // The options have to be added before the command line is parsed, since the parser rejects
    // names it does not know.
    parser.addOption(QCommandLineOption(
            kRdpOption, QStringLiteral("Disable all video and/or audio functionality on this client instance. "
                                       "Via Environment: Set VX_RDP to any value")));
    parser.addOption(QCommandLineOption(
            kDisableVideoOption,
            QStringLiteral("Completely disable video support. Via Environment: Set VX_DISABLE_VIDEO to any value")));
}

void PlatformService::initialize()
{
    // Only a change of the store state leads to onStoreReady, so this connection has to exist
    // before the store becomes ready.
    connect(account(), &data::Account::storeStateChanged, this, [this] {
        if (account()->storeState() == data::Account::StoreReady)
            onStoreReady();
    });
    auto settings = registry()->get<SettingsStore>();
    // Either the option, its environment variable or remote-desktop mode is enough to switch video
    // off. The name is passed without the VX_ prefix that the help text shows.
    const bool videoOff = settings->isSet(kDisableVideoOption, QString(), QStringLiteral("DISABLE_VIDEO"))
                          || account()->environment()->isRdpMode();
    account()->environment()->setVideoAvailable(!videoOff);
}

void PlatformService::onStoreReady()
{
    auto settings = registry()->get<SettingsStore>();
    bool rdpMode = settings->isSet(kRdpOption, QString(), QStringLiteral("RDP"));
    // The option or variable can only switch the mode on. Without them the stored setting decides,
    // and where nothing is stored, isRdpSession supplies the default; as that is false here, the
    // default is "0".
    if (!rdpMode)
        rdpMode = settings->value(kRdpModeKey, isRdpSession() ? QStringLiteral("1") : QStringLiteral("0")).toString()
                  == QLatin1String("1");
    data::Environment *environment = account()->environment();
    environment->setIsRdpMode(rdpMode);
    // The store can become ready more than once. The flag keeps a second round from connecting
    // again, which would write each change twice.
    if (m_rdpModeStored)
        return;
    m_rdpModeStored = true;
    // Connected only after the mode was set above, so a mode forced by the command line for this
    // first start is not written to the settings as if the user had chosen it.
    connect(environment, &data::Environment::isRdpModeChanged, this,
            [this, environment] { registry()->get<SettingsStore>()->setBool(kRdpModeKey, environment->isRdpMode()); });
}

void PlatformService::onQmlMainStarted()
{
    // Anything but the software renderer counts as hardware, including 0 for a backend that could
    // not be determined. The slot therefore has to run once the main window exists.
    account()->environment()->setHardwareAccelerationEnabled(getGraphicsApi() != QSGRendererInterface::Software);
}

void PlatformService::registerGlobalShortcut(const QString &actionName, const QString &sequence)
{
    emit globalShortcutRegistered(actionName, sequence);
}

void PlatformService::unregisterGlobalShortcut(const QString &actionName)
{
    emit globalShortcutUnregistered(actionName);
}

void PlatformService::goToSleep()
{
    qCDebug(platformCategory) << "PlatformService::goToSleep";
    emit sleep();
}

} // namespace service
