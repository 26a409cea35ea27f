#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

#include "cmd/location/deviceentry.h"

namespace data {

// A telephony device of the user, as a location of the user lists it.
class Device : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isIntegratedSoftphone READ isIntegratedSoftphone WRITE setIsIntegratedSoftphone NOTIFY
                       isIntegratedSoftphoneChanged)
    Q_PROPERTY(QString name READ name NOTIFY deviceEntryChanged)
    Q_PROPERTY(bool paired READ paired NOTIFY deviceEntryChanged)
    Q_PROPERTY(bool isIntegratedExternalPhone READ isIntegratedExternalPhone NOTIFY deviceEntryChanged)
    Q_PROPERTY(bool isCurrentPairedDevice READ isCurrentPairedDevice WRITE setIsCurrentPairedDevice NOTIFY
                       isCurrentPairedDeviceChanged)
public:
    explicit Device(QObject *parent = nullptr);
    explicit Device(const vx::cmd::location::DeviceEntry &entry, QObject *parent = nullptr);
    ~Device() override;

    // Takes the newer entry of the same device.
    void update(const vx::cmd::location::DeviceEntry &entry);

    // The built-in softphone of this client.
    bool isIntegratedSoftphone() const { return m_isIntegratedSoftphone; }
    void setIsIntegratedSoftphone(bool value);

    QString name() const { return m_entry.phonedevice().name(); }
    int deviceId() const { return m_entry.phonedevice().id(); }
    // A mobile app device that a phone running the app has been paired with.
    bool paired() const { return m_entry.phonedevice().paired(); }
    // The user's mobile app.
    bool isIntegratedExternalPhone() const;

    // This client itself, when it was paired as a mobile app.
    bool isCurrentPairedDevice() const { return m_isCurrentPairedDevice; }
    void setIsCurrentPairedDevice(bool value);

signals:
    void isIntegratedSoftphoneChanged();
    void isCurrentPairedDeviceChanged();
    void deviceEntryChanged();

private:
    vx::cmd::location::DeviceEntry m_entry;
    bool m_isIntegratedSoftphone = false;
    bool m_isCurrentPairedDevice = false;
};

using DevicePtr = QSharedPointer<Device>;

} // namespace data
