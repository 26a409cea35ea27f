#include "uiloader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJSEngine>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QWindow>

#include "data/account.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/toastservice.h"
#include "ui/avatar/avatarimageprovider.h"
#include "ui/cursorblinktimeout.h"
#include "ui/qmltypes.h"

#if __has_include("util/asynchttpimageprovider.h")
#include "util/asynchttpimageprovider.h"
#define VX_HAVE_ASYNC_HTTP_PROVIDER 1
#endif

Q_LOGGING_CATEGORY(lcUILoader, "service.UILoader")

namespace ui {

namespace {
const QString kMainQml = QStringLiteral("Main.qml");
const QString kMainForm = QStringLiteral("view/MainForm.qml");

// Without these two documents there is no window to show: the program ends,
// through the ordinary quit path so that every service stops in order. The
// exit is queued because the loader may run before the event loop does.
void quitForMissingMainWindow()
{
    QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
}
} // namespace

UILoader::UILoader() = default;

UILoader::~UILoader()
{
    delete m_engine;
}

QUrl UILoader::resourceUrl(const QString &componentPath)
{
    QString base = QCoreApplication::instance() ? QCoreApplication::instance()->property("RESOURCE_URL").toString()
                                                : QString();
    if (base.isEmpty())
        base = QStringLiteral("qrc:/");
    return QUrl(base + componentPath, QUrl::TolerantMode);
}

bool UILoader::resourceExists(const QString &componentPath) const
{
    const QUrl url = resourceUrl(componentPath);
    if (url.scheme() == QLatin1String("qrc"))
        return QFile::exists(QLatin1Char(':') + url.path());
    return url.isLocalFile() && QFile::exists(url.toLocalFile());
}

QVariantMap UILoader::writableLocations() const
{
    const auto location = [](QStandardPaths::StandardLocation type) {
        return QUrl::fromLocalFile(QStandardPaths::writableLocation(type));
    };
    return {
            {QStringLiteral("desktop"), location(QStandardPaths::DesktopLocation)},
            {QStringLiteral("documents"), location(QStandardPaths::DocumentsLocation)},
            {QStringLiteral("downloads"), location(QStandardPaths::DownloadLocation)},
            {QStringLiteral("home"), location(QStandardPaths::HomeLocation)},
            {QStringLiteral("music"), location(QStandardPaths::MusicLocation)},
            {QStringLiteral("movies"), location(QStandardPaths::MoviesLocation)},
            {QStringLiteral("pictures"), location(QStandardPaths::PicturesLocation)},
    };
}

bool UILoader::isExistingFolder(const QUrl &url) const
{
    const QString path = url.toLocalFile();
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QQmlContext *UILoader::rootContext() const
{
    return m_engine ? m_engine->rootContext() : nullptr;
}

void UILoader::configure()
{
    // The platform service learns how the main window renders.
    if (registry()->contains<service::PlatformService>())
        connect(this, &UILoader::qmlMainStarted, registry()->get<service::PlatformService>().data(),
                &service::PlatformService::onQmlMainStarted);
    AbstractController::configure();
}

void UILoader::initialize()
{
    m_engine = new QQmlApplicationEngine();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_engine->addImageProvider(QStringLiteral("avatar"), new avatar::AvatarImageProvider());
#ifdef VX_HAVE_ASYNC_HTTP_PROVIDER
    m_engine->addImageProvider(QStringLiteral("asyncHttp"), new util::AsyncHttpImageProvider());
#endif
    QQuickStyle::setStyle(QStringLiteral("vesmor"));
    QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
    CursorBlinkTimeout::install();
    AbstractController::initialize();
}

void UILoader::initController()
{
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, registry(), &service::Registry::stop);
    rootContext()->setContextProperty(QStringLiteral("account"), account());
    registerQmlTypes();
}

void UILoader::stop()
{
    delete std::exchange(m_engine, nullptr);
}

bool UILoader::startQmlMain()
{
    if (m_started)
        return true;
    m_objectCreated = connect(m_engine, &QQmlApplicationEngine::objectCreated, this, &UILoader::onObjectCreated);
    m_engine->load(resourceUrl(kMainQml));
    m_started = true;
    return false;
}

void UILoader::onObjectCreated(QObject *obj, const QUrl &url)
{
    if (!url.toString().contains(kMainQml))
        return;
    disconnect(m_objectCreated);
    if (!obj) {
        qCCritical(lcUILoader).noquote() << "Can't load component:" << kMainQml;
        quitForMissingMainWindow();
    }
    emit qmlMainStarted();
}

QQmlComponent *UILoader::loadQmlComponent(const QString &componentPath, QObject *parent)
{
    qCDebug(lcUILoader).noquote() << "Loading component " + componentPath;
    auto *component = new QQmlComponent(m_engine, resourceUrl(componentPath), parent);
    if (component->isReady()) {
        emit componentLoaded(component);
        return component;
    }
    const QString errors = component->errorString();
    delete component;
    failedToLoad(componentPath, errors);
    return nullptr;
}

void UILoader::failedToLoad(const QString &componentPath, const QString &errors)
{
    qCCritical(lcUILoader).noquote() << "Can't load component:" << componentPath;
    for (const QString &line : errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        qCCritical(lcUILoader).noquote() << line;
    if (componentPath == kMainForm || componentPath == kMainQml) {
        quitForMissingMainWindow();
        return;
    }
    if (registry() && registry()->contains<service::ToastService>()) {
        emit registry()->get<service::ToastService>()->error(lcUILoader(),
                                                             tr("A view could not be loaded: %1").arg(componentPath),
                                                             QStringLiteral("uiLoaderComponentFailed"), 5000);
    }
}

QObject *UILoader::openWindow(const QString &componentPath, QObject *parent)
{
    QQmlComponent *component = loadQmlComponent(componentPath, parent);
    if (!component)
        return nullptr;
    QObject *window = component->create(m_engine->rootContext());
    if (!window)
        failedToLoad(componentPath, component->errorString());
    // The created object keeps what it needs of the component; a component
    // without an owner is not kept.
    if (!parent)
        component->deleteLater();
    if (!window)
        return nullptr;
    emit windowOpened(window);
    return window;
}

void UILoader::destroyWindow(QObject *window)
{
    if (window)
        window->deleteLater();
}

void UILoader::moveEntryToQml(const QVariant &entry)
{
    QObject *object = entry.value<QObject *>();
    if (!object)
        return;
    object->setParent(nullptr);
    QJSEngine::setObjectOwnership(object, QJSEngine::JavaScriptOwnership);
}

QWindow *UILoader::mainFormWindow() const
{
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (window->objectName() == mainWindowObjectName())
            return qobject_cast<QWindow *>(window->property("mainForm").value<QObject *>());
    }
    return nullptr;
}

} // namespace ui
