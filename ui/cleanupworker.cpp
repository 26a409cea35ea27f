/*
 * Deletes old files with matching names from the user directory, on whatever thread calls run(),
 * and then signals cleanupDone.
 */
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
}

void CleanUpWorker::run()
{
    qCDebug(lcClientController) << "Starting clean up worker";
    // A run on 31 March gives 1 March as the limit, so a file last modified on 28 February goes.
    const QDate limit = QDateTime::currentDateTime().date().addDays(-kMaxAgeDays);
    const QDir dir(service::SettingsStore::userDirectory().absolutePath());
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
    // Sent even when nothing matched, because the controller that started the worker ends its
    // thread on this signal.
    emit cleanupDone();
}

} // namespace ui
