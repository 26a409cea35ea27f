#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

// Collects the log messages of the test's thread while it lives.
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
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }

    QList<Line> lines() const { return m_lines; }

    int count(const QString &category, const QString &message, QtMsgType type) const
    {
        int n = 0;
        for (const Line &line : m_lines)
            n += line.category == category && line.message == message && line.type == type;
        return n;
    }

    int countContaining(const QString &text) const
    {
        int n = 0;
        for (const Line &line : m_lines)
            n += line.message.contains(text);
        return n;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (s_current)
            s_current->m_lines.append({type, QString::fromLatin1(context.category), message, now()});
    }

    static inline LogCapture *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QList<Line> m_lines;
};
