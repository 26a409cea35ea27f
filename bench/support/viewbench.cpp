/*
 * Sets up a QML engine and window for a view, then measures the frames that window draws. The
 * engine must be prepared before createViewWindow, since the window's QML and the view it loads
 * look up the context properties set there. A FrameTimer attached to the window pairs update
 * requests with swaps while waitFor or another event loop runs.
 */
#include "viewbench.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTextStream>

#include "ui/avatar/avatarimageprovider.h"

namespace benchsupport {

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the time, so one that already holds succeeds even with a
    // timeout of 0.
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void useClientStyle()
{
    QQuickStyle::setStyle(QStringLiteral("vesmor"));
    QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
}

void prepareEngine(QQmlEngine &engine, QObject *registry, std::initializer_list<const char *> controllers,
                   QObject *account)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImageProvider(QStringLiteral("avatar"), new ui::avatar::AvatarImageProvider());
    for (const char *name : controllers) {
        // One name serves both as the object name searched for and as the name QML sees.
        engine.rootContext()->setContextProperty(QString::fromLatin1(name),
                                                 registry->findChild<QObject *>(QString::fromLatin1(name)));
    }
    engine.rootContext()->setContextProperty(QStringLiteral("account"), account);
}

QObject *createViewWindow(QQmlEngine &engine, int width, int height, const QByteArray &source, bool active,
                          QTextStream &out)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "import QtQuick.Window\n"
                      "Window {\n"
                      "  width: "
                              + QByteArray::number(width) + "; height: " + QByteArray::number(height)
                              + "; visible: true; color: VesmorTheme.background1\n"
                                "  property alias loader: loader\n"
                                "  Loader { id: loader; anchors.fill: parent; active: "
                              + (active ? "true" : "false") + "\n" + "           source: \"" + source + "\" }\n"
                              + "}\n",
                      QUrl(QStringLiteral("qrc:/view/bench.qml")));
    QObject *root = component.create();
    if (!root)
        out << component.errorString() << Qt::endl;
    return root;
}

FrameTimer::FrameTimer(QQuickWindow *window) : m_window(window)
{
    window->installEventFilter(this);
    // With a threaded render loop the signal comes from the render thread; the context object
    // brings the lambda to this object's thread, so the members need no lock.
    connect(window, &QQuickWindow::frameSwapped, this, [this] {
        const qint64 now = m_clock.nsecsElapsed();
        // A swap with no request seen before it counts as a frame but adds no duration, so frames
        // can exceed durations.size().
        if (m_started >= 0)
            durations.append(double(now - m_started) / 1e6);
        m_started = -1;
        ++frames;
    });
    m_clock.start();
}

bool FrameTimer::eventFilter(QObject *watched, QEvent *event)
{
    // Only the first request since the last swap sets the start; requests at 2 ms and 5 ms with a
    // swap at 12 ms give 10 ms.
    if (watched == m_window && event->type() == QEvent::UpdateRequest && m_started < 0)
        m_started = m_clock.nsecsElapsed();
    // The event must go on to the window, which renders in answer to it.
    return false;
}

} // namespace benchsupport
