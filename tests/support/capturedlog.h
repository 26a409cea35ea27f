#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace vxtest {

// Keeps every log message of the process, as "<category> <level>: <message>",
// for tests that check what was logged. Messages come from every thread.
class CapturedLog
{
public:
    static void install() { qInstallMessageHandler(&CapturedLog::handle); }
    static void uninstall() { qInstallMessageHandler(nullptr); }

    // The lines that contain part.
    static QStringList lines(const QString &part)
    {
        QMutexLocker lock(&mutex());
        return log().filter(part);
    }

    static int count(const QString &part) { return int(lines(part).size()); }

    static void clear()
    {
        QMutexLocker lock(&mutex());
        log().clear();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        static const char *const levels[] = {"debug", "warning", "critical", "fatal", "info"};
        QMutexLocker lock(&mutex());
        log() << QStringLiteral("%1 %2: %3")
                         .arg(QString::fromLatin1(context.category ? context.category : ""),
                              QString::fromLatin1(levels[type]), message);
    }

    static QMutex &mutex()
    {
        static QMutex instance;
        return instance;
    }

    static QStringList &log()
    {
        static QStringList instance;
        return instance;
    }
};

} // namespace vxtest
