#include "data/device.h"

namespace data {

Device::Device(QObject *parent)
    : QObject(parent)
{
}

Device::~Device() = default;

void Device::setIsIntegratedSoftphone(bool value)
{
    if (m_isIntegratedSoftphone == value)
        return;
    m_isIntegratedSoftphone = value;
    emit isIntegratedSoftphoneChanged();
}

} // namespace data
