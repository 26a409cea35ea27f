#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Mounts inside the test's own mount namespace (tests/support/in-mountns.sh):
// the mount program runs in the same namespace, so what it binds is what the
// test process sees.
namespace vxtest {

inline bool inMountNamespace()
{
    return qgetenv("VX_TEST_MOUNTNS") == "1";
}

inline bool runMount(const QStringList &arguments, QString *error, const QString &program = QStringLiteral("mount"))
{
    QProcess mount;
    mount.start(program, arguments);
    if (!mount.waitForStarted(-1) || !mount.waitForFinished(-1) || mount.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("%1 %2: %3")
                             .arg(program, arguments.join(QLatin1Char(' ')),
                                  QString::fromLocal8Bit(mount.readAllStandardError()));
        return false;
    }
    return true;
}

// Binds `source` over `target` (a file or a folder); read-only when asked.
inline bool bindMount(const QString &source, const QString &target, bool readOnly, QString *error)
{
    if (!runMount({QStringLiteral("--bind"), source, target}, error))
        return false;
    return !readOnly || runMount({QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), target}, error);
}

inline bool unmount(const QString &target, QString *error = nullptr)
{
    return runMount({target}, error, QStringLiteral("umount"));
}

} // namespace vxtest
