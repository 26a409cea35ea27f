#include "pendingupdate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include "service/settingsstore.h"

Q_DECLARE_LOGGING_CATEGORY(lcMain)

namespace {

// An archive is installed only once its origin can be verified. This build
// has no trusted update signature yet, so every archive is refused and the
// client starts as it is.
bool verifyArchive(const QString &archivePath)
{
    Q_UNUSED(archivePath);
    return false;
}

} // namespace

bool installPendingUpdate(QCoreApplication *app)
{
    Q_UNUSED(app);
    if (QCoreApplication::arguments().contains(QStringLiteral("--noUpdate")))
        return false;

    const QDir userDir = service::SettingsStore::userDirectory();
    QFile marker(userDir.absoluteFilePath(QStringLiteral("doupdate")));
    const bool hasMarker = marker.exists();
    QString wanted;
    if (hasMarker && marker.open(QIODevice::ReadOnly)) {
        wanted = QString::fromUtf8(marker.readAll()).trimmed();
        marker.close();
    }

    const QStringList archives =
        userDir.entryList({QStringLiteral("vesmor*tar.bz2")}, QDir::Files | QDir::NoDotAndDotDot);
    if (!hasMarker) {
        for (const QString &name : archives)
            QFile::remove(userDir.absoluteFilePath(name));
        return false;
    }

    bool result = false;
    if (archives.contains(wanted)) {
        const QString archive = userDir.absoluteFilePath(wanted);
        const QFileInfo appDir(QCoreApplication::applicationDirPath());
        if (!appDir.isDir() || !appDir.isWritable()) {
            qCWarning(lcMain) << "Automatic update cancelled!"
                              << "We don't have write access to the app directory. Old client version will be startet.\n";
        } else if (QFileInfo(archive).size() <= 0) {
            qCWarning(lcMain) << "Update Error" << "The update file is missing or empty.\nAutomatic update was cancelled.";
        } else if (!verifyArchive(archive)) {
            qCWarning(lcMain) << "Automatic update cancelled!"
                              << "The update archive could not be verified. Old client version will be started.";
        }
    }
    marker.remove();
    return result;
}
