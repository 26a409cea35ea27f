/*
 * Keeps the list of hidraw nodes that belong to busylights and writes commands to them. A scan
 * rebuilds the list from sysfs and reports the difference to the previous scan as attach and
 * detach signals. sendCommand writes to whatever the last scan left in the list and does not look
 * for devices itself, so a node unplugged since then shows up as a failed write until the next
 * scan.
 */
#include "headset/kuandolinuxnative.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

namespace kuando {

namespace {
Q_LOGGING_CATEGORY(lcKuandoNative, "headset.KuandoWinNative")
const QString kName = QStringLiteral("Kuando Busylight");
const QString kHidrawClass = QStringLiteral("/sys/class/hidraw/");
} // namespace

// For a link target ending in 0003:27BB:3BCD.0001 the greedy first part runs up to the second last
// colon, so the groups hold 27BB and 3BCD.
KuandoLinuxNative::KuandoLinuxNative() : m_deviceIdExpression(QStringLiteral("^.*:(.*):(.*)\\..*$")) {}

KuandoLinuxNative::~KuandoLinuxNative() = default;

bool KuandoLinuxNative::isBusylight(uint32_t vendorId, uint32_t productId)
{
    // Only the low 16 bits of each id are compared; the product range below includes both ends.
    const uint16_t vendor = uint16_t(vendorId & 0xFFFF);
    const uint16_t product = uint16_t(productId & 0xFFFF);
    if (vendor == 0x04D8)
        return product == 0xF848;
    if (vendor == 0x27BB)
        return product >= 0x3BCA && product <= 0x3BCF;
    return false;
}

void KuandoLinuxNative::refresh()
{
    scanDevices();
}

void KuandoLinuxNative::clearDevices()
{
    // The copy keeps the loop intact should a slot change m_devicePaths; each path gets its own
    // signal.
    const QStringList paths = m_devicePaths;
    for (qsizetype i = 0; i < paths.size(); ++i)
        emit deviceDetached(kName);
    m_devicePaths.clear();
}

bool KuandoLinuxNative::hasDevices() const
{
    return !m_devicePaths.isEmpty();
}

void KuandoLinuxNative::scanDevices()
{
    QStringList found;
    const QDir hidraw(kHidrawClass);
    const QStringList entries = hidraw.entryList({QStringLiteral("hidraw*")}, QDir::NoFilter, QDir::Unsorted);
    for (const QString &entry : entries) {
        const QFileInfo entryInfo(hidraw.absoluteFilePath(entry));
        if (!entryInfo.isDir())
            continue;
        const QFileInfo link(QDir(entryInfo.absoluteFilePath()).filePath(QStringLiteral("device")));
        if (!link.exists())
            continue;
        const QString target = link.isSymLink() ? link.symLinkTarget() : link.absoluteFilePath();
        const QRegularExpressionMatch match = m_deviceIdExpression.match(target);
        if (!match.hasMatch())
            continue;
        bool vendorOk = false;
        bool productOk = false;
        const qulonglong vendor = match.captured(1).toULongLong(&vendorOk, 16);
        const qulonglong product = match.captured(2).toULongLong(&productOk, 16);
        if (!vendorOk || !productOk || vendor > 0xFFFFFFFFull || product > 0xFFFFFFFFull)
            continue;
        if (!isBusylight(uint32_t(vendor), uint32_t(product)))
            continue;
        const QString node = QStringLiteral("/dev/%1").arg(entryInfo.fileName());
        // An entry without its node under /dev cannot be written to and is left out.
        if (QFile::exists(node))
            found << node;
    }
    for (const QString &path : std::as_const(found)) {
        if (!m_devicePaths.contains(path)) {
            emit deviceAttached(kName);
            m_devicePaths << path;
        }
    }
    // Paths added just above are all in found, so only nodes from earlier scans can be reported as
    // gone; the assignment below then drops them.
    for (const QString &path : std::as_const(m_devicePaths)) {
        if (!found.contains(path))
            emit deviceDetached(kName);
    }
    m_devicePaths = found;
    qCDebug(lcKuandoNative) << "Found kuando devices" << m_devicePaths;
}

void KuandoLinuxNative::warnOnce(const QString &path, const QString &reason)
{
    if (m_failingPaths.contains(path))
        return;
    m_failingPaths.insert(path);
    qCWarning(lcKuandoNative).noquote() << "Cannot write to busylight" << path << ":" << reason;
}

void KuandoLinuxNative::sendCommand(const KuandoCommand &command)
{
    const QByteArray report = command.toReport();
    for (const QString &path : std::as_const(m_devicePaths)) {
        QFile node(path);
        if (!node.open(QIODevice::WriteOnly)) {
            warnOnce(path, node.errorString());
            continue;
        }
        // QFile buffers the write, so the bytes reach the node with flush; its result has to be
        // checked as well, since write alone may report success.
        const qint64 written = node.write(report);
        const bool flushed = node.flush();
        if (written != report.size() || !flushed) {
            warnOnce(path, written < 0 || !flushed
                                   ? node.errorString()
                                   : QStringLiteral("only %1 of %2 bytes taken").arg(written).arg(report.size()));
        } else {
            // A complete write re-arms the warning for this node.
            m_failingPaths.remove(path);
        }
        node.close();
    }
}

} // namespace kuando
