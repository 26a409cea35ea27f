#pragma once

#include <QSharedPointer>
#include <QTimer>

#include <memory>

#include "headset/abstractheadset.h"
#include "headset/kuandocommand.h"

namespace service {
class SettingsStore;
class UsbMonitor;
} // namespace service

namespace kuando {
class AbstractKuandoNative;
}

namespace data {
class Account;
}

namespace ui::headset {

// Shows the telephone state on Kuando busylights: green without a call, red
// while connected, steady red and green for a call ringing out or waiting
// beside a connected one, blinking with the chosen tone for an incoming call.
// Follows the account's call list itself while enabled, keeps the devices
// alive every 5 s and holds its commands back while the USB monitor
// refreshes its device list.
class KuandoBusylight : public AbstractHeadset
{
    Q_OBJECT
    Q_PROPERTY(int ringtoneIndex READ ringtoneIndex WRITE setRingtoneIndex NOTIFY ringtoneIndexChanged)
    Q_PROPERTY(int ringtoneVolumeIndex READ ringtoneVolumeIndex WRITE setRingtoneVolumeIndex NOTIFY
                       ringtoneVolumeIndexChanged)
    Q_PROPERTY(bool ringtonePlaying READ ringtonePlaying NOTIFY ringtonePlayingChanged)

public:
    static constexpr uint16_t VendorId = 0x27BB;

    explicit KuandoBusylight(HeadsetControl *controller);
    // For tests: a device access of their own.
    KuandoBusylight(HeadsetControl *controller, std::unique_ptr<kuando::AbstractKuandoNative> native);
    ~KuandoBusylight() override;

    uint16_t vendorId() const override { return VendorId; }
    QString vendorName() const override;
    QStringList alternativeVendorNames() const override;
    bool isDeviceAttached() const override;
    QString popupQml() const override;
    void enableSupport() override;
    void disableSupport() override;
    void onPhonecallAdded(data::call::PhonecallPtr) override {}
    void onPhonecallRinging(data::call::PhonecallPtr) override {}
    void onPhonecallHold(data::call::PhonecallPtr) override {}
    void onPhonecallBusy(data::call::PhonecallPtr) override {}
    void onPhonecallFinished(int, bool) override {}
    void onPhonecallMuted(bool) override {}

    int ringtoneIndex() const { return m_ringtoneIndex; }
    void setRingtoneIndex(int index);
    int ringtoneVolumeIndex() const { return m_ringtoneVolumeIndex; }
    void setRingtoneVolumeIndex(int index);
    bool ringtonePlaying() const { return m_ringtonePlaying; }

    // The volume code sent for a volume index of the popup's list.
    static int volumeCode(int volumeIndex);
    // The tone number sent for a ring tone index; -1 rings silently.
    static int toneNumber(int ringtoneIndex);

    kuando::AbstractKuandoNative *native() const { return m_native.get(); }
    bool isKeepaliveRunning() const { return m_keepaliveTimer.isActive(); }

    Q_INVOKABLE void playRingtone();
    Q_INVOKABLE void stopRingtone();

public slots:
    void checkKeepalive();
    void onKeepalive();
    void checkIdle();
    void updatePhonecallState();

signals:
    void ringtoneIndexChanged();
    void ringtoneVolumeIndexChanged();
    void ringtonePlayingChanged();

private:
    void executeCommand(const kuando::KuandoCommand &command);
    void onUsbDevicesChanged();

    QSharedPointer<service::SettingsStore> m_settingsStore;
    QSharedPointer<service::UsbMonitor> m_usbMonitor;
    QSharedPointer<data::Account> m_account;
    std::unique_ptr<kuando::AbstractKuandoNative> m_native;
    QTimer m_keepaliveTimer;
    QMetaObject::Connection m_scanConnection;
    QList<QMetaObject::Connection> m_callConnections;
    int m_ringtoneIndex = 1;
    int m_ringtoneVolumeIndex = 0;
    bool m_ringtonePlaying = false;
    int m_lastCallState = 3; // Hangup
};

} // namespace ui::headset
