/*
 * Turns the application-wide cursor flash time off after a quiet spell and back on at the next
 * input. An event filter on the application object restarts a one-shot wait at each watched event;
 * when the wait runs out, the flash time becomes 0, and the next such event restores the value
 * read at construction.
 */
#include "cursorblinktimeout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimerEvent>

namespace ui {

CursorBlinkTimeout::CursorBlinkTimeout(int timeoutMs, QObject *parent)
    : QObject(parent), m_timeoutMs(timeoutMs), m_flashTime(QGuiApplication::styleHints()->cursorFlashTime())
{
    // With blinking already off there is nothing to time: no filter, no timer, and the destructor
    // leaves the hint alone too.
    if (m_flashTime <= 0)
        return;
    QCoreApplication::instance()->installEventFilter(this);
    m_timer.start(m_timeoutMs, this);
}

CursorBlinkTimeout::~CursorBlinkTimeout()
{
    if (m_flashTime > 0)
        QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
}

void CursorBlinkTimeout::install()
{
    static bool installed = false;
    // The flag is still false after a call made without a GUI application, so a later call can
    // install.
    if (installed || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    installed = true;
    new CursorBlinkTimeout(kDefaultTimeoutMs, QCoreApplication::instance());
}

bool CursorBlinkTimeout::blinking() const
{
    return QGuiApplication::styleHints()->cursorFlashTime() > 0;
}

bool CursorBlinkTimeout::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
        wake();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CursorBlinkTimeout::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId())
        return QObject::timerEvent(event);
    // QBasicTimer repeats, so without the stop it would fire again after each timeout.
    m_timer.stop();
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void CursorBlinkTimeout::wake()
{
    // The flash time is set only when it changes: every text field then
    // restarts its blinking.
    m_timer.start(m_timeoutMs, this);
    if (QGuiApplication::styleHints()->cursorFlashTime() != m_flashTime)
        QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
}

} // namespace ui
