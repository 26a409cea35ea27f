// The window manager of the notification controller: opening, placing and
// closing the notification windows.
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QScreen>

#include "service/registry.h"
#include "ui/notifications/notificationcontroller.h"
#include "ui/uiloader.h"

Q_DECLARE_LOGGING_CATEGORY(lcNotificationController)

namespace ui {

QObject *NotificationController::openNotification(const QString &componentPath, const QVariantMap &properties)
{
    // No lock here: this runs on the GUI thread only, and a QML handler of a
    // window being made may call back into the controller.
    if (!properties.isEmpty() && properties.contains(QStringLiteral("notificationId"))) {
        const QVariant id = properties.value(QStringLiteral("notificationId"));
        for (QObject *window : std::as_const(m_windows)) {
            if (window->property("notificationId") == id) {
                qCDebug(lcNotificationController)
                        << "Can't open same notification twice with notificationId:" << id.toString();
                return nullptr;
            }
        }
    }
    if (m_windows.size() >= kMaxWindows) {
        qCWarning(lcNotificationController) << "Too many open notifications, will not open" << componentPath;
        return nullptr;
    }
    const auto loader = registry()->get<UILoader>();
    QObject *object = loader->openWindow(componentPath, nullptr);
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (!window) {
        qCWarning(lcNotificationController) << "Can't open notification because can't cast to quickWindow";
        if (object)
            loader->destroyWindow(object);
        return nullptr;
    }
    connect(window, &QObject::destroyed, this, [this, window] { removeWindow(window); });
    connect(window, SIGNAL(closeNotification(QVariant)), this, SLOT(onCloseNotification(QVariant)));
    setWindowProperties(window, properties);
    m_windows.append(window);
    return window;
}

void NotificationController::setWindowProperties(QObject *window, const QVariantMap &properties)
{
    if (!window) {
        qCCritical(lcNotificationController) << "Can't update properties. Window is null";
        return;
    }
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it) {
        if (!window->setProperty(it.key().toLocal8Bit().constData(), it.value()))
            qCWarning(lcNotificationController).noquote()
                    << "Property Write failed: " + it.key() + QStringLiteral(" / ") + it.value().toString();
    }
    updateGeometry(window, resetVisibleNotificationSize());
}

int NotificationController::resetVisibleNotificationSize()
{
    int visible = 0;
    for (QObject *object : std::as_const(m_windows)) {
        auto *window = qobject_cast<QWindow *>(object);
        if (window && window->visibility() != QWindow::Hidden)
            ++visible;
    }
    return visible;
}

void NotificationController::onPrimaryScreenGeometryChanged(const QRect &geometry)
{
    m_rows = geometry.height() / kCellHeight;
    m_columns = geometry.width() / kCellWidth;
    if (m_rows == 0) {
        qCWarning(lcNotificationController)
                << "Primary screen change resulted in 0 rows, defaulting to 1. Screen geometry: " << geometry;
        m_rows = 1;
    }
    if (m_columns == 0) {
        qCWarning(lcNotificationController)
                << "Primary screen change resulted in 0 columns, defaulting to 1. Screen geometry: " << geometry;
        m_columns = 1;
    }
    qCDebug(lcNotificationController) << "Primary screen changed. Screen Geometry:" << geometry << "Rows " << m_rows
                                      << "/ Cols:" << m_columns;
}

void NotificationController::updateGeometry(QObject *window, int index)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || !window)
        return;
    const QRect g = screen->availableGeometry();
    const int i = qMax(0, index);
    const int column = i / m_rows;
    const int row = i % m_rows;
    const int x = g.right() - kCellWidth * column - kCellWidth;
    const int y = g.bottom() - kCellHeight * row - kCellHeight;
    window->setProperty("x", x);
    window->setProperty("y", y);
    window->setProperty("width", kNotificationWidth);
    window->setProperty("height", kNotificationHeight);
    qCDebug(lcNotificationController) << "updateGeometry" << g << x << y;
}

void NotificationController::relayoutWindows()
{
    const int visible = resetVisibleNotificationSize();
    int counter = 0;
    for (QObject *object : std::as_const(m_windows)) {
        auto *window = qobject_cast<QWindow *>(object);
        if (!window || !window->isVisible())
            continue;
        updateGeometry(window, visible - 1 - counter);
        ++counter;
    }
}

void NotificationController::removeWindow(QObject *window)
{
    if (!m_windows.contains(window))
        return;
    m_windows.removeAll(window);
    relayoutWindows();
}

void NotificationController::onCloseNotification(const QVariant &window)
{
    auto *quickWindow = qobject_cast<QQuickWindow *>(window.value<QObject *>());
    if (!quickWindow) {
        qCWarning(lcNotificationController) << "Can't process close signal. Item is not valid";
        return;
    }
    registry()->get<UILoader>()->destroyWindow(quickWindow);
}

void NotificationController::closeNotificationById(const QString &id)
{
    const auto loader = registry()->get<UILoader>();
    for (QObject *window : std::as_const(m_windows)) {
        if (window->property("notificationId").toString() == id)
            loader->destroyWindow(window);
    }
}

void NotificationController::closeAllNotifications()
{
    if (m_windows.isEmpty() && m_conferenceCallIds.isEmpty())
        return;
    const auto loader = registry()->get<UILoader>();
    for (QObject *window : std::as_const(m_windows)) {
        // Gone from the screen now; the object goes with the event loop.
        if (auto *quickWindow = qobject_cast<QWindow *>(window))
            quickWindow->hide();
        loader->destroyWindow(window);
    }
    m_windows.clear();
    m_conferenceCallIds.clear();
}

} // namespace ui
