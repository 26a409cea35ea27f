#include "data/telephony/staticlocation.h"

#include "cmd/location/location.h"
#include "util/threadparent.h"

namespace data {

StaticLocation::StaticLocation(const vx::cmd::location::Location &location)
    : QObject(util::threadParent()), m_location(std::make_unique<vx::cmd::location::Location>())
{
    update(location);
}

StaticLocation::~StaticLocation()
{
    // The devices are shared: whoever still holds one keeps it alive, so
    // they must not die with their parent.
    for (Device *device : findChildren<Device *>(Qt::FindDirectChildrenOnly))
        device->setParent(nullptr);
}

QSharedPointer<StaticLocation> StaticLocation::create(const vx::cmd::location::Location &location)
{
    return QSharedPointer<StaticLocation>(new StaticLocation(location));
}

QString StaticLocation::displayName() const
{
    return m_location->name();
}

QString StaticLocation::name() const
{
    return m_location->id();
}

vx::cmd::location::Location StaticLocation::legacyLocation() const
{
    return *m_location;
}

DevicePtr StaticLocation::findDevice(const QString &key) const
{
    // A key matches a device's id when it is exactly the id's text ("7",
    // not "07" or "+7"); the number is read once instead of writing every
    // device's id as text.
    bool isNumber = false;
    const int number = key.toInt(&isNumber);
    const bool idText = isNumber && QString::number(number) == key;
    for (const DevicePtr &device : m_devices) {
        if (device->name() == key || (idText && device->deviceId() == number))
            return device;
    }
    return {};
}

void StaticLocation::removeDevice(const QString &name)
{
    for (qsizetype i = m_devices.size() - 1; i >= 0; --i) {
        if (m_devices.at(i)->name() == name) {
            m_devices.removeAt(i);
            return;
        }
    }
}

void StaticLocation::update(const vx::cmd::location::Location &location)
{
    *m_location = location;
    for (const vx::cmd::location::DeviceEntry &entry : location.list()) {
        if (const DevicePtr device = findDevice(entry.phonedevice().name()))
            device->update(entry);
        else
            m_devices.append(DevicePtr(new Device(entry, this)));
    }
    QStringList gone;
    for (const DevicePtr &device : std::as_const(m_devices)) {
        bool listed = false;
        for (const vx::cmd::location::DeviceEntry &entry : location.list()) {
            if (entry.phonedevice().name() == device->name()) {
                listed = true;
                break;
            }
        }
        if (!listed)
            gone.append(device->name());
    }
    for (const QString &name : std::as_const(gone))
        removeDevice(name);
}

} // namespace data
