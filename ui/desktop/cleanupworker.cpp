#include "cleanupworker.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include "service/settingsstore.h"

Q_DECLARE_LOGGING_CATEGORY(lcClientController)

namespace ui {

namespace {
constexpr int kMaxAgeDays = 30;

// When this process started: what a run that ended without clean-up (a
// kill, a crash) left behind is older, while this run's own files are not.
QDateTime processStart()
{
    return QFileInfo(QStringLiteral("/proc/self")).lastModified();
}

// An update download and the support information's working folder are
// removed by the run that made them once done; a run that ended midway
// leaves them, the folder with copies of the run's files.
void removeLeftovers(const QDir &dir)
{
    const QDateTime started = processStart();
    if (!started.isValid())
        return;
    const QFileInfoList entries =
            dir.entryInfoList({QStringLiteral("download-*.part"), QStringLiteral("vesmorSupportInfo")},
                              QDir::Files | QDir::Dirs | QDir::NoSymLinks | QDir::Hidden);
    for (const QFileInfo &info : entries) {
        if (info.lastModified() >= started)
            continue;
        const bool removed = info.isDir() ? QDir(info.absoluteFilePath()).removeRecursively()
                                          : QFile::remove(info.absoluteFilePath());
        qCInfo(lcClientController) << (removed ? "Removed" : "Could not remove")
                                   << "what an earlier run left:" << info.fileName();
    }
}
} // namespace

void CleanUpWorker::run()
{
    qCDebug(lcClientController) << "Starting clean up worker";
    const QDate limit = QDateTime::currentDateTime().date().addDays(-kMaxAgeDays);
    const QDir dir(service::SettingsStore::userDirectory().absolutePath());
    removeLeftovers(dir);
    const QStringList names = dir.entryList({QStringLiteral("*.dot*"), QStringLiteral("*.log")},
                                            QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString &name : names) {
        const QString path = dir.absoluteFilePath(name);
        // Compared by calendar date: a file of exactly 30 days ago stays.
        if (QFileInfo(path).lastModified().date() < limit) {
            QFile::remove(path);
            qCDebug(lcClientController) << "Removed old file" << path;
        }
    }
    emit cleanupDone();
}

} // namespace ui
