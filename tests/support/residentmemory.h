#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vxtest {

// A process's resident memory in KiB (this process's when no pid is given),
// as the kernel counts it in /proc/<pid>/status; -1 when it cannot be read.
inline qint64 residentKiB(qint64 pid = 0)
{
    QFile status(pid > 0 ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace vxtest
