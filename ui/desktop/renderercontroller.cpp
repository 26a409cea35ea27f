/*
 * Picks the scene graph backend by setting or removing two environment variables, which has to
 * happen before Qt Quick creates its first window. configure registers the option and fetches the
 * settings; initController then asks the option or environment first and the mode file second, and
 * runs the matching entry of m_modes, a table from mode name to a function that sets the
 * variables. setRendererMode only writes the file, so a choice made while the program runs leaves
 * the current backend alone.
 */
#include "renderercontroller.h"

#include <QCommandLineParser>
#include <QFile>
#include <QLoggingCategory>

#include "data/account.h"
#include "data/environment.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "ui/toastcontroller.h"

Q_LOGGING_CATEGORY(lcRenderer, "RendererController")

namespace ui {

namespace {

const QString kOption = QStringLiteral("vxRendererMode");
const char kBackend[] = "QSG_RHI_BACKEND";
const char kPreferSoftware[] = "QSG_RHI_PREFER_SOFTWARE_RENDERER";

// Sets or removes the two variables Qt Quick reads when it creates its first
// window; an empty backend removes it.
void applyEnvironment(const QByteArray &backend, bool preferSoftware)
{
    // Removing differs from leaving alone: a value inherited from the calling environment is
    // dropped as well, and Qt chooses the backend itself.
    if (backend.isEmpty())
        qunsetenv(kBackend);
    else
        qputenv(kBackend, backend);
    if (preferSoftware)
        qputenv(kPreferSoftware, "1");
    else
        qunsetenv(kPreferSoftware);
}

// Nothing is applied while the table is built; the variables change when the returned function is
// called. It holds copies of its arguments, so it stays valid long after this call.
std::function<RendererController::RendererMode()> setter(const QByteArray &backend, bool preferSoftware,
                                                         RendererController::RendererMode mode)
{
    return [backend, preferSoftware, mode] {
        applyEnvironment(backend, preferSoftware);
        return mode;
    };
}

} // namespace

RendererController::RendererController()
{
    // The names are matched exactly, including case: "opengl" is found, "OpenGL" is not and counts
    // as unknown. The two Vulkan entries are added in initController.
    m_modes.insert(QStringLiteral("auto"), setter({}, false, Auto));
    m_modes.insert(QStringLiteral("software"), setter({}, true, Software));
    m_modes.insert(QStringLiteral("opengl"), setter("opengl", false, OpenGL));
    m_modes.insert(QStringLiteral("openglSoftware"), setter("opengl", true, OpenGLSoftware));
}

RendererController::~RendererController() = default;

QString RendererController::modeName(RendererMode mode)
{
    switch (mode) {
    case Software:
        return QStringLiteral("software");
    case D3D11:
        return QStringLiteral("D3D11");
    case D3D11Software:
        return QStringLiteral("D3D11Software");
    case OpenGL:
        return QStringLiteral("opengl");
    case OpenGLSoftware:
        return QStringLiteral("openglSoftware");
    case Vulkan:
        return QStringLiteral("vulkan");
    case VulkanSoftware:
        return QStringLiteral("vulkanSoftware");
    // Auto arrives here, as does any value without a case of its own, such as Metal.
    default:
        return QStringLiteral("auto");
    }
}

QString RendererController::modeFilePath()
{
    return service::SettingsStore::userDirectory().absoluteFilePath(QStringLiteral("renderer_mode"));
}

void RendererController::configure()
{
    // initController reads through this pointer, so configure must have run before it.
    m_settings = registry()->get<service::SettingsStore>();
    service::SettingsStore::commandLineParser().addOption(QCommandLineOption(
            kOption,
            QStringLiteral(
                    "Change the used rendering backend. Possible values are: auto, opengl, openglSoftware, software. On Windows there are additional modes: D3D11, D3D11Software. On Windows and Ubuntu there are additional modes: vulkan, vulkanSoftware. On MacOS there are additional modes: metal. Via Environment: Set VX_RENDERER_MODE to desired value."),
            kOption, QString()));
}

QString RendererController::modeFromOptionOrEnvironment()
{
    // The default is empty, so a mode given nowhere yields an empty name and the search moves on
    // to the file.
    const QString name = m_settings->resolveValue(kOption, QString(), QStringLiteral("RENDERER_MODE"), QVariant())
                                 .toString()
                                 .trimmed();
    if (!name.isEmpty()) {
        // Set for any name found here, even one that initController then rejects as unknown.
        m_envIsSet = true;
        qCInfo(lcRenderer) << "Renderer mode" << name << "loaded from ENV.";
    }
    return name;
}

QString RendererController::modeFromFile() const
{
    QFile file(modeFilePath());
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return QString();
    // Only the first line counts, and trimming lets a file edited by hand end in a line break. A
    // missing, unreadable or empty file gives an empty name, which means no choice.
    const QString name = QString::fromUtf8(file.readLine().trimmed());
    file.close();
    if (!name.isEmpty())
        qCInfo(lcRenderer) << "Renderer mode" << name << "loaded from file.";
    return name;
}

void RendererController::initController()
{
    account()->environment()->setRendererControllerAvailable(true);
    m_modes.insert(QStringLiteral("vulkan"), setter("vulkan", false, Vulkan));
    m_modes.insert(QStringLiteral("vulkanSoftware"), setter("vulkan", true, VulkanSoftware));

    // In order of precedence. Each source is called only if those before it gave nothing, so with
    // a mode from the option or environment the file is not read.
    const std::function<QString()> sources[] = {
            [this] { return modeFromOptionOrEnvironment(); },
            [this] { return modeFromFile(); },
            [] { return QString(); },
    };
    QString name;
    for (const auto &source : sources) {
        name = source();
        if (!name.isEmpty()) {
            qCInfo(lcRenderer) << "Renderer mode found:" << name;
            break;
        }
    }

    const auto it = m_modes.constFind(name);
    if (it != m_modes.constEnd()) {
        qCDebug(lcRenderer) << "Setup renderer mode" << name;
        // The call sets the variables and returns the mode they stand for.
        m_rendererMode = (*it)();
    } else if (name.contains(QLatin1String("angle"))) {
        // Any other name containing "angle" is accepted too: "angleWarp" selects d3d11 with
        // software preferred and gives D3D11Software, while "angle" selects plain d3d11 and gives
        // D3D11.
        const bool warp = name == QLatin1String("angleWarp");
        applyEnvironment("d3d11", warp);
        m_rendererMode = warp ? D3D11Software : D3D11;
        qCInfo(lcRenderer) << "Deprecated renderer mode" << name << "given, will use" << modeName(m_rendererMode);
        persistRendererMode(m_rendererMode);
    } else {
        // Reached with an empty or unknown name; both variables are cleared, the same effect as
        // the "auto" entry.
        applyEnvironment({}, false);
        m_rendererMode = Auto;
        // No mode chosen anywhere is the default, not a fault.
        if (name.isEmpty())
            qCDebug(lcRenderer) << "Setup renderer mode"
                                << "auto";
        else
            qCCritical(lcRenderer) << "Unknown renderer mode" << name << "given, fallback to"
                                   << "auto";
    }
}

bool RendererController::persistRendererMode(RendererMode mode) const
{
    QFile file(modeFilePath());
    if (!file.open(QIODevice::ReadWrite)) {
        qCCritical(lcRenderer) << "Unable to open" << file.fileName() << "for persisting new renderer mode.";
        return false;
    }
    // Opening for reading and writing keeps the old content, so it is cut first. Otherwise "auto"
    // written over "software" would leave "autoware".
    file.resize(0);
    file.write(modeName(mode).toLocal8Bit());
    file.close();
    return true;
}

// m_rendererMode keeps the mode this run started with, since the scene graph cannot switch while
// running. The next start takes the new choice from the file, unless the option or environment
// names a mode, which goes first.
void RendererController::setRendererMode(RendererMode mode)
{
    if (mode == m_rendererMode)
        return;
    // If the file cannot be opened, neither the signal nor the restart hint follows, so the user
    // is not asked to restart for a choice that was not stored.
    if (!persistRendererMode(mode))
        return;
    emit rendererModeChanged();
    registry()->get<ToastController>()->addRestartToast(tr("Please restart the client to change the renderer mode"));
}

} // namespace ui
