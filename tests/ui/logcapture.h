#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

// Collects the log messages of every thread while it lives. A message
// written on another thread while the capture ends is either taken whole or
// not at all: the handler and the end share one lock.
class LogCapture
{
public:
    struct Line
    {
        QtMsgType type;
        QString category;
        QString message;
        qint64 at = 0; // now() when the line was written
    };

    // A monotonic clock in milliseconds.
    static qint64 now()
    {
        QElapsedTimer clock;
        clock.start();
        return clock.msecsSinceReference();
    }

    LogCapture()
    {
        QMutexLocker lock(&s_mutex);
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        QMutexLocker lock(&s_mutex);
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }

    QList<Line> lines() const
    {
        QMutexLocker lock(&s_mutex);
        return m_lines;
    }

    int count(const QString &category, const QString &message, QtMsgType type) const
    {
        int n = 0;
        for (const Line &line : lines())
            n += line.category == category && line.message == message && line.type == type;
        return n;
    }

    int countContaining(const QString &text) const
    {
        int n = 0;
        for (const Line &line : lines())
            n += line.message.contains(text);
        return n;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        QMutexLocker lock(&s_mutex);
        if (s_current)
            s_current->m_lines.append({type, QString::fromLatin1(context.category), message, now()});
    }

    static inline QMutex s_mutex;
    static inline LogCapture *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QList<Line> m_lines;
};
