/*
 * Decides at start-up whether an update archive waiting in the user directory is installed before
 * the client runs. A marker file holds the archive's name; when it is absent, waiting archives are
 * deleted instead. The named archive has to pass checks of folder access, size, signature and
 * version, in that order, before its script is extracted and started. The marker goes after one
 * attempt, so a failed update leads back to the present client rather than being tried again at
 * the next start.
 */
#include "pendingupdate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>

#include "service/platformservice.h"
#include "service/settingsstore.h"
#include "ui/platformcontroller.h"
#include "util/updateverifier.h"

// The program's start-up category; this step runs before logging is set up.
Q_LOGGING_CATEGORY(lcPendingUpdate, "main")

namespace {

// Serves both as the member name given to tar and as the script's path below the extraction
// folder, so it has to match the archive's layout exactly.
const QString kScriptMember = QStringLiteral("vesmor_Client/update.sh");

// Extracts the installation script into a fresh folder that only this user
// can write and starts it detached. The folder stays: the script runs after
// this program has ended.
bool startInstallationScript(const QString &archive, const QString &appDir)
{
    QTemporaryDir scriptDir(QDir::temp().absoluteFilePath(QStringLiteral("vesmor-update-XXXXXX")));
    if (!scriptDir.isValid()) {
        qCWarning(lcPendingUpdate) << "Automatic update cancelled!"
                                   << "Could not create a folder for the update script:" << scriptDir.errorString();
        return false;
    }
    // Otherwise the destructor would delete the folder on return, while bash may still be reading
    // the script. The failure path below therefore has to remove it by hand.
    scriptDir.setAutoRemove(false);

    QProcess tar;
    tar.start(QStringLiteral("tar"), {QStringLiteral("-x"), QStringLiteral("-j"), QStringLiteral("-f"), archive,
                                      QStringLiteral("-C"), scriptDir.path(), QStringLiteral("--"), kScriptMember});
    // -1 waits without a time limit; the default would give up after 30 seconds and report a slow
    // extraction as a failure.
    const bool ran = tar.waitForStarted(-1) && tar.waitForFinished(-1);
    if (!ran || tar.exitStatus() != QProcess::NormalExit || tar.exitCode() != 0) {
        qCWarning(lcPendingUpdate).noquote() << "Automatic update cancelled!"
                                             << "Could not execute tar command. Old client version will be startet..\n"
                                                        + QString::fromLocal8Bit(tar.readAllStandardError());
        QDir(scriptDir.path()).removeRecursively();
        return false;
    }
    const QString script = QDir(scriptDir.path()).absoluteFilePath(kScriptMember);
    // True means only that bash was started; how the script ends is not seen here. It gets the
    // program's folder as its first argument and the archive as its second.
    return QProcess::startDetached(QStringLiteral("bash"), {script, appDir, archive}, QDir::currentPath());
}

} // namespace

bool installPendingUpdate(QCoreApplication *app)
{
    Q_UNUSED(app);
    return installPendingUpdate(util::UpdateVerifier::keysOfBuild());
}

bool installPendingUpdate(const QList<QByteArray> &trustedKeys)
{
    // Returns before the marker is read or removed, so a pending update stays in place for a later
    // start without this argument.
    if (QCoreApplication::arguments().contains(QStringLiteral("--noUpdate")))
        return false;

    const QDir userDir = service::SettingsStore::userDirectory();
    QFile marker(userDir.absoluteFilePath(QStringLiteral("doupdate")));
    const bool hasMarker = marker.exists();
    QString wanted;
    // If the marker cannot be read, the name stays empty and matches no archive below. The text is
    // compared as it stands, so even a trailing line break prevents a match.
    if (hasMarker && marker.open(QIODevice::ReadOnly)) {
        wanted = QString::fromUtf8(marker.readAll());
        marker.close();
    }

    // These are bare file names without a folder, so a marker that holds a path matches none of
    // them.
    const QStringList archives =
            userDir.entryList({QStringLiteral("vesmor*tar.bz2")}, QDir::Files | QDir::NoDotAndDotDot);
    if (!hasMarker) {
        // Left over from earlier runs, with their signatures.
        for (const QString &name : archives) {
            QFile::remove(userDir.absoluteFilePath(name));
            QFile::remove(userDir.absoluteFilePath(name + QStringLiteral(".sig")));
        }
        return false;
    }

    // A marker that names none of the archives installs nothing.
    bool result = false;
    if (archives.contains(wanted)) {
        const QString archive = userDir.absoluteFilePath(wanted);
        const QFileInfo appDir(QCoreApplication::applicationDirPath());
        QString why;
        // Filled by the verifier, so its version may be read only in the branches after a
        // successful verification. An equal version is refused there too, not just a lower one.
        util::UpdateManifest manifest;
        if (!appDir.isDir() || !appDir.isWritable()) {
            qCWarning(lcPendingUpdate)
                    << "Automatic update cancelled!"
                    << "We don't have write access to the app directory. Old client version will be startet.\n";
        } else if (QFileInfo(archive).size() <= 0) {
            qCWarning(lcPendingUpdate) << "Update Error"
                                       << "The update file is missing or empty.\nAutomatic update was cancelled.";
        } else if (util::UpdateVerifier verifier(trustedKeys);
                   !verifier.verifyFile(archive, archive + QStringLiteral(".sig"), &manifest, &why)) {
            qCWarning(lcPendingUpdate).noquote()
                    << "Automatic update cancelled!"
                    << "The update archive could not be verified (" + why + "). Old client version will be started.";
        } else if (ui::PlatformController::parseVersion(manifest.version)
                   <= ui::PlatformController::parseVersion(service::PlatformService::getClientVersion())) {
            // Signed once, it is still not installed over a newer build.
            qCWarning(lcPendingUpdate).noquote()
                    << "Automatic update cancelled!"
                    << "The update archive's signed version " + manifest.version
                               + " is not above the running one. Old client version will be started.";
        } else {
            result = startInstallationScript(archive, appDir.absoluteFilePath());
        }
    }
    // Reached whether or not the script was started. The archive itself stays for the script; a
    // later start without a marker deletes it.
    marker.remove();
    return result;
}
