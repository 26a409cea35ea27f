#pragma once

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "headset/abstractkuandonative.h"

namespace kuando {

// Busylights on the hidraw layer: found under /sys/class/hidraw/ by the ids
// at the end of each entry's "device" link, written as one 65-byte report
// to /dev/hidrawN, opened and closed for every command.
class KuandoLinuxNative : public AbstractKuandoNative
{
    Q_OBJECT
public:
    KuandoLinuxNative();
    ~KuandoLinuxNative() override;

    void sendCommand(const kuando::KuandoCommand &command) override;
    void refresh() override;
    void clearDevices() override;
    bool hasDevices() const override;
    void scanDevices() override;

    QStringList devicePaths() const { return m_devicePaths; }

    // Whether the vendor and product ids are those of a busylight.
    static bool isBusylight(uint32_t vendorId, uint32_t productId);

private:
    // Logs a failing node once until it works again.
    void warnOnce(const QString &path, const QString &reason);

    QStringList m_devicePaths;
    QRegularExpression m_deviceIdExpression;
    QSet<QString> m_failingPaths;
};

} // namespace kuando
