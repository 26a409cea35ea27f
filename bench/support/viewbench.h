#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>

#include <functional>
#include <initializer_list>

class QQmlEngine;
class QQuickWindow;
class QTextStream;

namespace benchsupport {

// Runs the event loop until the condition holds or the time is up; false
// when it timed out.
bool waitFor(const std::function<bool()> &condition, int timeoutMs);

// The client's own Quick Controls style, as the application sets it.
void useClientStyle();

// What the views need of an engine: the resource import path, the avatar
// image provider, the controllers found by object name below the registry
// and the account.
void prepareEngine(QQmlEngine &engine, QObject *registry, std::initializer_list<const char *> controllers,
                   QObject *account);

// A visible window of the given size in the theme's background, with a
// Loader (the root's "loader" property) of the view at source; an inactive
// loader is activated by the benchmark when it starts its clock. Null, with
// the component's errors written to out, when it cannot be built.
QObject *createViewWindow(QQmlEngine &engine, int width, int height, const QByteArray &source, bool active,
                          QTextStream &out);

// Times every frame of one window: from the update request that starts it
// to the swap that ends it.
class FrameTimer : public QObject
{
public:
    explicit FrameTimer(QQuickWindow *window);

    QList<double> durations;
    int frames = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QQuickWindow *m_window;
    QElapsedTimer m_clock;
    qint64 m_started = -1;
};

} // namespace benchsupport
