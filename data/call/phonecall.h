#pragma once

#include <QObject>
#include <QSharedPointer>

#include "data/device.h"

namespace data::call {

// One call of the user's devices.
class Phonecall : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLossRecoveryEnabled READ isLossRecoveryEnabled NOTIFY isLossRecoveryEnabledChanged)
public:
    explicit Phonecall(QObject *parent = nullptr);
    ~Phonecall() override;

    // The device the call was reported on; null when it has none.
    DevicePtr device() const { return m_device; }
    void setDevice(const DevicePtr &device) { m_device = device; }

    bool isLossRecoveryEnabled() const { return m_isLossRecoveryEnabled; }
    void setIsLossRecoveryEnabled(bool enabled);

signals:
    void isLossRecoveryEnabledChanged();

private:
    DevicePtr m_device;
    bool m_isLossRecoveryEnabled = false;
};

using PhonecallPtr = QSharedPointer<Phonecall>;

} // namespace data::call
