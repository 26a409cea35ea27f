#pragma once

#include <QList>
#include <QTimer>
#include <QVariantList>

#include "data/telephony/device.h"
#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace service {
class SettingsStore;
}

namespace ui {

class ToastController;

// The device choice of the settings views: offers the devices the user may
// remote-control, passes the choice on to the device list, and warns with a
// persistent toast while the selected device is a mobile in GSM-only mode
// that the client cannot steer. When the client database is ready at start
// it restores the cached current locations, so the devices exist before the
// server connection is up.
class DeviceController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QString selectedDeviceName READ selectedDeviceName WRITE setSelectedDeviceName NOTIFY
                       selectedDeviceNameChanged)
public:
    static constexpr const char *ToastTag = "InvalidSelectedDevice";
    static constexpr const char *ToastComponent = "vxComponents/InvalidSelectedDeviceToast.qml";
    static constexpr int CheckDelayMs = 200;

    DeviceController();
    ~DeviceController() override;

    void initController() override;

    QString selectedDeviceName() const { return m_selectedDeviceName; }
    void setSelectedDeviceName(const QString &name);

    // The selectable devices as plain Device pointers, in list order.
    Q_INVOKABLE QVariantList allDevices() const;

public slots:
    void stop() override;

signals:
    void selectedDeviceNameChanged();
    void listChanged();

private slots:
    void onDeviceListChanged();
    void onSelectedDeviceChanged();
    void onStoreReady();

private:
    void checkSelectedDevice();

    QList<data::DevicePtr> m_devices;
    util::ServiceRef<ToastController> m_toasts;
    util::ServiceRef<service::SettingsStore> m_settingsStore;
    QString m_selectedDeviceName;
    QTimer m_checkTimer;
};

} // namespace ui
