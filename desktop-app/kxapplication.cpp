/*
 * Ties the program's life together around one service registry. The constructor makes the
 * registry, setup() fills and initializes it, and the registry's initialized signal leads to
 * finishSetup(), which loads the main QML. After that run() turns the event loop until a quit, and
 * endServices() deletes the registry with its services. Unix signals join this path through a
 * pipe: the handler writes a byte, a notifier in the event loop reads it and calls requestQuit().
 */
#include "kxapplication.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLoggingCategory>
#include <QProcess>
#include <QQmlContext>
#include <QSocketNotifier>
#include <QSslSocket>
#include <QSysInfo>
#include <QUrl>

#include <csignal>
#include <exception>
#include <fcntl.h>
#include <typeinfo>
#include <unistd.h>

#include "compositionroot.h"
#include "data/account.h"
#include "data/environment.h"
#include "desktop-app/clientnotificationareas.h"
#include "desktop-app/heaptrim.h"
#include "desktopqmltypes.h"
#include "platform/usbmonitor.h"
#include "service/connection/websocketconnectiontransport.h"
#include "service/connectionservice.h"
#include "service/desktop/httpservice.h"
#include "service/ipcservice.h"
#include "service/log/loggingservice.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "ui/audio/desktopaudiocontroller.h"
#include "ui/audio/linuxaudiocontroller.h"
#include "ui/contacts/autoawaycontroller.h"
#include "ui/desktop/linuxplatformcontroller.h"
#include "ui/desktop/renderercontroller.h"
#include "ui/desktop/systemtraycontroller.h"
#include "ui/fax/pdfwatchercontroller.h"
#include "ui/headsets/headsetcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/notifications/linuxnotificationcontroller.h"
#include "ui/notifications/notificationcontroller.h"
#include "ui/shortcutcontroller.h"
#include "ui/uiloader.h"
#include "ui/updates/updatecontroller.h"
#include "ui/vesmortheme.h"

Q_LOGGING_CATEGORY(lcApp, "KxApplication")

namespace {

// The handler writes to end 1 and the notifier reads from end 0. A value of -1 means the pipe has
// not been opened yet.
int s_signalPipe[2] = {-1, -1};
// Set once the application watches the pipe.
volatile sig_atomic_t s_signalsWatched = 0;

void quitOnSignal(int signal)
{
    // Only async-signal-safe work here. Before the application has set
    // anything up there is nothing to close: the program ends at once, as
    // it would have ended. From then on the event loop does the quit.
    if (!s_signalsWatched)
        ::_exit(0);
    // The reader throws the byte away; its arrival alone matters. Should the pipe be full, the
    // write fails at once and nothing is lost, since unread bytes already wake the event loop.
    const char byte = char(signal);
    [[maybe_unused]] const auto written = ::write(s_signalPipe[1], &byte, 1);
}

} // namespace

// The registry gets no parent, so Qt's object tree will not delete it; endServices() does. As
// QApplication keeps referring to argc and argv, both must outlive this object.
KxApplication::KxApplication(int &argc, char **argv) : QApplication(argc, argv), m_registry(new service::Registry())
{
    connect(this, &QGuiApplication::applicationStateChanged, this, &KxApplication::onApplicationStateChanged);
}

KxApplication::~KxApplication()
{
    // The services (the view's engine among them) end before the application
    // object they were made for.
    endServices();
    // The resource trees registered in setup(), released with the views
    // that read them.
    Q_CLEANUP_RESOURCE(vx_bowser);
    Q_CLEANUP_RESOURCE(vx_resources);
}

bool KxApplication::event(QEvent *event)
{
    return QApplication::event(event);
}

// An exception must not travel through Qt's event loop. It is stopped here, logged with the
// event's and the receiver's type, and the event counts as not handled; the loop goes on with the
// next one.
bool KxApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        qCCritical(lcApp, "Error %s sending event %s to object %s (%s)", e.what(), typeid(*event).name(),
                   qPrintable(receiver->objectName()), typeid(*receiver).name());
    } catch (...) {
        qCCritical(lcApp, "Error <unknown> sending event %s to object %s (%s)", typeid(*event).name(),
                   qPrintable(receiver->objectName()), typeid(*receiver).name());
    }
    return false;
}

// Called twice in a normal start. The first call, from main() before an application exists, opens
// the pipe and sets the handlers, which then end the program at once. The second, from setup(),
// keeps the pipe, adds the notifier and so turns the same handlers to an orderly quit.
void KxApplication::installSignalHandlers(const QList<int> &quitSignals, const QList<int> &ignoreSignals)
{
    for (int sig : ignoreSignals)
        std::signal(sig, SIG_IGN);
    // O_NONBLOCK keeps the handler from stalling and lets the drain loop below end; O_CLOEXEC
    // keeps the pipe out of started programs. If the pipe can't be opened, the quit signals keep
    // the handling they had.
    if (s_signalPipe[0] < 0 && ::pipe2(s_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    if (!s_signalsWatched && qApp) {
        auto *notifier = new QSocketNotifier(s_signalPipe[0], QSocketNotifier::Read, qApp);
        connect(notifier, &QSocketNotifier::activated, qApp, [] {
            char buffer[16];
            // Reads until the empty pipe returns an error, so several signals in a row lead to one
            // quit and the notifier does not fire again for old bytes.
            while (::read(s_signalPipe[0], buffer, sizeof buffer) > 0) {}
            if (auto *app = qobject_cast<KxApplication *>(qApp))
                app->requestQuit();
            else
                QCoreApplication::quit();
        });
        // Set after the connection is made: a signal that comes earlier still ends the program,
        // instead of leaving a byte that nobody reads.
        s_signalsWatched = 1;
    }
    for (int sig : quitSignals) {
        struct sigaction action
        {};
        action.sa_handler = quitOnSignal;
        sigemptyset(&action.sa_mask);
        // System calls interrupted by the signal are resumed where possible, rather than failing
        // with EINTR in code that doesn't expect it.
        action.sa_flags = SA_RESTART;
        ::sigaction(sig, &action, nullptr);
    }
}

void KxApplication::requestQuit()
{
    // Remembered because quit() has no effect while exec() is not running; run() looks at the
    // flag.
    m_quitRequested = true;
    QCoreApplication::quit();
}

int KxApplication::run()
{
    // A quit asked for while the start-up ran an event loop of its own (a
    // keyring's answer) found no running application and did nothing: it is
    // carried out as soon as the application runs.
    if (m_quitRequested)
        QMetaObject::invokeMethod(this, &QCoreApplication::quit, Qt::QueuedConnection);
    return exec();
}

void KxApplication::endServices()
{
    // The slot reads m_registry, so a change of state during the tear-down must no longer reach
    // it.
    disconnect(this, &QGuiApplication::applicationStateChanged, this, &KxApplication::onApplicationStateChanged);
    // The member is null before the first service is destroyed, so registry() returns null to code
    // that runs during the deletion. A second call, as from the destructor after main() has called
    // this, deletes null and does nothing.
    delete std::exchange(m_registry, nullptr);
}

void KxApplication::addCommandLineOptions(QCommandLineParser &parser)
{
    parser.addHelpOption();
    // main() acts on --exec and --logcat itself, before setup(), unless a help flag is given.
    // Declared here, they appear in the help text and are known to the parser.
    parser.addOption(QCommandLineOption(
            QStringLiteral("exec"),
            QStringLiteral(
                    "Execute a command instead of starting a client instance. Example: --exec dial,*104 (Calls your own Voicemailbox)")));
    parser.addOption(QCommandLineOption(
            QStringLiteral("noUpdate"),
            QStringLiteral("Disable automatic update. Via Environment: Set VX_NO_UPDATE to any value.")));
    parser.addOption(QCommandLineOption(QStringLiteral("forceTouchMode"),
                                        QStringLiteral("Show UI like touchscreen is enabled")));
    parser.addOption(QCommandLineOption(
            QStringLiteral("logcat"),
            QStringLiteral(
                    "Writes the entire client log to stdout. Optionally takes a path to a sqlite database. If not, the default of 'current user dir' is used.")));
    // The last argument names a value, which makes this option take one; the options without it
    // are plain flags.
    QCommandLineOption script(
            QStringLiteral("script"),
            QStringLiteral("load QML File for scripting on Startup. Via Environment: set VX_SCRIPT to desired value"),
            QStringLiteral("script"));
    script.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(script);
    QCommandLineOption crash(QStringLiteral("crash"), QStringLiteral("Crash the client after 10s"));
    crash.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(crash);
    parser.setApplicationDescription(QStringLiteral("vesmor Client ") + service::PlatformService::getClientVersion()
                                     + QLatin1Char('\n'));
}

void KxApplication::createDesktopServices()
{
    createServices(m_registry);
    // Takes a finished object, unlike create() in the composition root, so a constructor here can
    // have arguments.
    auto add = [this](auto *object, int priority) {
        object->setPriority(priority);
        m_registry->add(object);
    };
    // The transport is no service: the registry is only its parent.
    auto *transport = new service::WebSocketConnectionTransport(m_registry);
    add(new service::ConnectionService(transport), 90);
    // Added after the common services and yet started before them all, as 1 is below the settings'
    // 10.
    add(new service::log::LoggingService(), 1);
    // 85 puts the areas before the Linux notification controller (90) and the general one (100).
    add(new ClientNotificationAreas(), 85);
    add(new ui::NotificationController(), 100);
    add(new ui::RendererController(), 30);
    // The highest number in use: shortcuts start last and end first.
    add(new ui::ShortcutController(), 130);
    add(new ui::AutoAwayController(), 100);
    add(new ui::UpdateController(), 100);
    add(new ui::SystemTrayController(), 100);
    add(new ui::HeadsetController(), 90);
    add(new ui::LinuxAudioController(), 89);
    add(new ui::LinuxPlatformController(), 95);
    add(new ui::LinuxNotificationController(), 90);
    add(new service::UsbMonitor(), 100);
    add(new service::IpcService(), 100);
    add(new ui::DesktopAudioController(), 100);
    add(new service::HttpService(), 100);
    add(new ui::PDFWatcherController(), 100);
}

// The order matters: resources, properties, services and command line options all have to be in
// place before initialize() in the last line.
void KxApplication::setup()
{
    Q_INIT_RESOURCE(vx_resources);
    Q_INIT_RESOURCE(vx_bowser);
    ui::VesmorTheme::loadFonts(this);
    installSignalHandlers({SIGQUIT, SIGINT, SIGTERM, SIGHUP}, {});
    if (!QSslSocket::supportsSsl())
        qFatal("Missing ssl support!");

    setProperty("RESOURCE_PATH", QStringLiteral(":"));
    setProperty("RESOURCE_URL", QStringLiteral("qrc:/"));
    setProperty("CLIENTINFO_APPLICATION", QStringLiteral("desktop"));
    setProperty("CLIENTINFO_OS",
                QStringLiteral("Linux ") + QSysInfo::productType() + QLatin1Char(' ') + QSysInfo::productVersion());
    setProperty("CLIENTINFO_OS_USER", qgetenv("USER"));

    // Connected before initialize() is called, so the signal can't be missed.
    connect(m_registry, &service::Registry::initialized, this, &KxApplication::finishSetup);
    createDesktopServices();
    registerDesktopQmlTypes();
    addCommandLineOptions(service::SettingsStore::commandLineParser());
    setOrganizationDomain(QStringLiteral("vesmor.net"));
    setApplicationName(QStringLiteral("vesmor"));
    m_registry->initialize();
}

// Runs once the registry reports itself initialized, so the services fetched here have been
// through their initialize().
void KxApplication::finishSetup()
{
    auto *heapTrim = new HeapTrim(this);
    const auto mainForm = m_registry->get<ui::MainFormController>();
    connect(mainForm.data(), &ui::MainFormController::currentViewChanged, heapTrim, &HeapTrim::pageChanged);
    connect(mainForm.data(), &ui::MainFormController::settingsClosed, heapTrim, &HeapTrim::pageChanged);
    const auto settings = m_registry->get<service::SettingsStore>();
    const QString script =
            settings->resolveValue(QStringLiteral("script"), {}, QStringLiteral("SCRIPT"), QVariant()).toString();
    const auto loader = m_registry->get<ui::UILoader>();
    QQmlContext *context = loader->rootContext();
    // UserScript is set in both cases, empty without a usable script, so QML can read it without a
    // reference error. It has to be set before startQmlMain() below.
    if (!script.isEmpty() && QFile::exists(script))
        context->setContextProperty(QStringLiteral("UserScript"), QUrl::fromLocalFile(script));
    else
        context->setContextProperty(QStringLiteral("UserScript"), QString());

    // Named once the database is open: before, a missing file's id may
    // still be replaced by the copy the database keeps.
    data::Account *account = m_registry->account().data();
    const auto logInstallationId = [] {
        if (lcApp().isInfoEnabled())
            qCInfo(lcApp) << "installationid:" << service::SettingsStore::installationId().toString(QUuid::WithBraces);
    };
    // A store that is ready already may send no further change, so this case is handled directly.
    if (account->storeState() == data::Account::StoreReady) {
        logInstallationId();
    } else {
        // Serves as the connection's context: deleting it cuts the connection, so the id is logged
        // for the first ready state and other states are passed over. deleteLater() is used
        // because the slot is still running at that point.
        auto *pending = new QObject(this);
        connect(account, &data::Account::storeStateChanged, pending, [account, pending, logInstallationId] {
            if (account->storeState() != data::Account::StoreReady)
                return;
            logInstallationId();
            pending->deleteLater();
        });
    }

    // USB monitoring waits for the first window; the connection ends with
    // its first call.
    service::UsbMonitor *usbMonitor = m_registry->get<service::UsbMonitor>().data();
    // A child of the monitor, so the connection ends with the monitor whose pointer the slot has
    // captured.
    auto *once = new QObject(usbMonitor);
    connect(
            loader.data(), &ui::UILoader::windowOpened, once,
            [usbMonitor, once] {
                usbMonitor->setWindowOpened(true);
                once->deleteLater();
            },
            Qt::QueuedConnection);

    // Comes after the connections above, so that a window opened while the QML loads is noticed.
    loader->startQmlMain();
    setWindowIcon(QIcon(property("RESOURCE_PATH").toString() + QStringLiteral("/icon/client.svg")));
    if (settings->isSet(QStringLiteral("forceTouchMode"), {}, QStringLiteral("FORCE_TOUCH_MODE")))
        m_registry->account()->environment()->setHasTouchInput(true);
}

// For example, {client, --noUpdate} gives {--noUpdate}, and a list with just the name gives an
// empty one.
QStringList KxApplication::restartArguments(const QStringList &commandLine)
{
    // The program's own name is the process's argv[0]; repeating it would
    // hand the copy a stray positional argument, one more with each restart.
    return commandLine.mid(1);
}

// quit() merely asks the event loop to end, so the lines after it still run, and the new copy
// starts while this one is closing down. The copy finds the variable in its environment and waits
// up to 15 seconds for the user directory's lock.
void KxApplication::restart()
{
    QCoreApplication::quit();
    const QStringList args = arguments();
    if (args.isEmpty())
        return;
    QProcess process;
    process.setProgram(args.first());
    process.setArguments(restartArguments(args));
    // A process environment set by hand replaces the inherited one, so it starts from the full
    // system environment and adds to it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kRestartEnv), QString::number(QCoreApplication::applicationPid()));
    process.setProcessEnvironment(env);
    process.startDetached();
}

void KxApplication::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive)
        return;
    const auto controller = m_registry->get<ui::MainFormController>();
    // A window that is already visible is left alone; otherwise each return of the focus would
    // show it anew.
    if (!controller->isMainFormVisible())
        emit controller->showMainForm();
}
