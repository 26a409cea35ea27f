#pragma once

#include <QString>

#include "cmd/mobile/startpairingresponse.h"
#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace service {
class ConnectionService;
}

namespace util::ui {
class Callback;
}

namespace ui {

// Pairs a mobile app device of the user with the app by a QR code: asks the
// server for the code of a named device, offers it and its lifetime to the
// pairing view and reports when the device list shows the device paired.
// Also asks the server to unpair a device. Each request goes through a
// dispatcher of its own.
class PairDeviceController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QString qrCode READ qrCode NOTIFY qrCodeChanged)
    Q_PROPERTY(int lifeTime READ lifeTime NOTIFY lifeTimeChanged)
public:
    PairDeviceController();
    ~PairDeviceController() override;

    QString qrCode() const { return m_qrCode; }
    int lifeTime() const { return m_lifeTime; }
    QString pairingDeviceName() const { return m_pairingDeviceName; }

signals:
    void qrCodeChanged();
    void lifeTimeChanged();
    void pairingDone();

public slots:
    void initController() override;
    void startPairing(const QString &device, util::ui::Callback *callback);
    void unpairDevice(const QString &device);
    void unpairCurrentPairedDevice();
    void onCommand(const vx::cmd::mobile::StartPairingResponse &response);
    void onDevicesChanged();

private:
    util::ServiceRef<service::ConnectionService> m_connectionService;
    QString m_qrCode;
    int m_lifeTime = 300;
    QString m_pairingDeviceName;
};

} // namespace ui
