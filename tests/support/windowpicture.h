#pragma once

#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSharedPointer>
#include <QSignalSpy>

namespace vxtest {

// The window as its scene graph draws it, for the views' screenshots. Taken
// through the window's content item, whose picture comes back as an event on
// this thread: the window's own grab (QQuickWindow::grabWindow) hands the
// render thread a picture on this thread's stack and waits for it, and a
// view test crashed there in the render thread on a loaded machine.
inline QImage windowPicture(QQuickWindow *window)
{
    if (!window || !window->contentItem())
        return {};
    const QSharedPointer<QQuickItemGrabResult> grab = window->contentItem()->grabToImage();
    if (!grab)
        return {};
    QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
    if (!ready.wait(30000))
        return {};
    const QImage content = grab->image();
    // The content item draws over the window's colour.
    QImage picture(content.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(window->color());
    QPainter painter(&picture);
    painter.drawImage(0, 0, content);
    painter.end();
    return picture;
}

} // namespace vxtest
