#include "data/device.h"

namespace data {

namespace {
const QString IntegratedSoftphone = QStringLiteral("Integrated Softphone");
const QString IntegratedExternalPhone = QStringLiteral("Integrated External Phone");
} // namespace

Device::Device(QObject *parent)
    : QObject(parent)
{
}

Device::Device(const vx::cmd::location::DeviceEntry &entry, QObject *parent)
    : QObject(parent)
    , m_entry(entry)
    , m_isIntegratedSoftphone(entry.phonedevice().type() == IntegratedSoftphone)
{
}

Device::~Device() = default;

void Device::update(const vx::cmd::location::DeviceEntry &entry)
{
    m_entry = entry;
    setIsIntegratedSoftphone(entry.phonedevice().type() == IntegratedSoftphone);
    emit deviceEntryChanged();
}

void Device::setIsIntegratedSoftphone(bool value)
{
    if (m_isIntegratedSoftphone == value)
        return;
    m_isIntegratedSoftphone = value;
    emit isIntegratedSoftphoneChanged();
}

bool Device::isIntegratedExternalPhone() const
{
    return m_entry.phonedevice().type() == IntegratedExternalPhone;
}

void Device::setIsCurrentPairedDevice(bool value)
{
    if (m_isCurrentPairedDevice == value)
        return;
    m_isCurrentPairedDevice = value;
    emit isCurrentPairedDeviceChanged();
}

} // namespace data
