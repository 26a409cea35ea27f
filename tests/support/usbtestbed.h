#pragma once

// USB devices and hidraw nodes on a umockdev testbed. The program runs under
// umockdev-wrapper, which points /sys and /dev at the testbed, and libusb
// and libudev follow the testbed's uevents as they would the kernel's.
// Glib's headers name a struct member "signals": Qt's keyword must not
// reach them.
#undef signals
#include <umockdev.h>
#define signals Q_SIGNALS

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>

namespace vxtest {

class UsbTestbed
{
public:
    UsbTestbed() : m_testbed(umockdev_testbed_new()) {}
    ~UsbTestbed() { g_object_unref(m_testbed); }
    UsbTestbed(const UsbTestbed &) = delete;
    UsbTestbed &operator=(const UsbTestbed &) = delete;

    // Whether the program runs under umockdev-wrapper at all.
    static bool isWrapped() { return qgetenv("LD_PRELOAD").contains("libumockdev-preload"); }

    QString rootDir() const { return QString::fromUtf8(umockdev_testbed_get_root_dir(m_testbed)); }

    // A USB device on bus 1; its descriptors are in place before the "add"
    // uevent, so libusb reads the right ids when it follows the event.
    // Returns the device's sysfs path.
    QString addUsbDevice(int deviceNumber, uint16_t vendorId, uint16_t productId)
    {
        const QByteArray name = "usb1-" + QByteArray::number(deviceNumber);
        const QByteArray devnum = QByteArray::number(deviceNumber);
        const QByteArray devname =
                QStringLiteral("/dev/bus/usb/001/%1").arg(deviceNumber, 3, 10, QLatin1Char('0')).toUtf8();
        gchar *path = umockdev_testbed_add_device(m_testbed, "usb", name.constData(), nullptr, //
                                                  "busnum", "1", "devnum", devnum.constData(), "speed", "480",
                                                  "bConfigurationValue", "1", nullptr, //
                                                  "DEVTYPE", "usb_device", "BUSNUM", "001", "DEVNUM",
                                                  devnum.constData(), "DEVNAME", devname.constData(), nullptr);
        // Device descriptor, then one configuration without interfaces.
        guint8 descriptors[] = {0x12,
                                0x01,
                                0x00,
                                0x02,
                                0x00,
                                0x00,
                                0x00,
                                0x40,
                                guint8(vendorId & 0xFF),
                                guint8(vendorId >> 8),
                                guint8(productId & 0xFF),
                                guint8(productId >> 8),
                                0x00,
                                0x01,
                                0x00,
                                0x00,
                                0x00,
                                0x01, //
                                0x09,
                                0x02,
                                0x09,
                                0x00,
                                0x00,
                                0x01,
                                0x00,
                                0x80,
                                0x32};
        umockdev_testbed_set_attribute_binary(m_testbed, path, "descriptors", descriptors, sizeof descriptors);
        const QString sysfsPath = QString::fromUtf8(path);
        g_free(path);
        uevent(sysfsPath, "add");
        return sysfsPath;
    }

    void removeDevice(const QString &sysfsPath)
    {
        uevent(sysfsPath, "remove");
        umockdev_testbed_remove_device(m_testbed, sysfsPath.toUtf8().constData());
    }

    void uevent(const QString &sysfsPath, const char *action)
    {
        umockdev_testbed_uevent(m_testbed, sysfsPath.toUtf8().constData(), action);
    }

    // A hidraw entry under /sys/class/hidraw/ whose "device" link ends in
    // `hidName` (bus:vendor:product.instance), with a node /dev/<node>
    // unless `withNode` is false. Returns the HID device's sysfs path.
    QString addHidraw(const QString &node, const QString &hidName, bool withNode = true)
    {
        gchar *hid =
                umockdev_testbed_add_device(m_testbed, "hid", hidName.toUtf8().constData(), nullptr, nullptr, nullptr);
        gchar *raw = umockdev_testbed_add_device(m_testbed, "hidraw", node.toUtf8().constData(), hid, nullptr,
                                                 "DEVNAME", node.toUtf8().constData(), nullptr);
        const QString hidPath = QString::fromUtf8(hid);
        const QString rawPath = QString::fromUtf8(raw);
        g_free(hid);
        g_free(raw);
        // The kernel links each hidraw entry to its HID device.
        QFile::link(QStringLiteral("../../%1").arg(hidName), rootDir() + rawPath + QStringLiteral("/device"));
        if (withNode)
            writeNode(node, QByteArray());
        return hidPath;
    }

    void removeHidraw(const QString &node, const QString &hidPath)
    {
        umockdev_testbed_remove_device(m_testbed, (hidPath + QLatin1Char('/') + node).toUtf8().constData());
        umockdev_testbed_remove_device(m_testbed, hidPath.toUtf8().constData());
        QFile::remove(nodePath(node));
    }

    // The node as a plain file of the testbed: what the last write left.
    QString nodePath(const QString &node) const { return rootDir() + QStringLiteral("/dev/") + node; }
    QByteArray readNode(const QString &node) const
    {
        QFile file(nodePath(node));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeNode(const QString &node, const QByteArray &content) const
    {
        QDir().mkpath(rootDir() + QStringLiteral("/dev"));
        QFile file(nodePath(node));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(content);
    }

private:
    UMockdevTestbed *m_testbed;
};

} // namespace vxtest
