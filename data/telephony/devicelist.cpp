/*
 * Merges the devices of the static and the dynamic location into one list and mirrors each
 * addition and removal into the QML model. A location change runs through onCurrentLocationChanged
 * into rebuild, which compares shared pointers and so relies on the locations keeping their device
 * objects across updates. Lookups by name, id, credentials or paired flag scan that list in order
 * and give a null pointer when nothing matches. The selection is a separate shared pointer that
 * selectDevice sets through the same name lookup.
 */
#include "data/telephony/devicelist.h"

#include "data/account.h"
#include "data/telephony/devicelistmodel.h"
#include "data/telephony/locationlist.h"

namespace data {

DeviceList::DeviceList(Account *account, LocationList *locations)
    : QObject(account), m_account(account), m_locations(locations), m_model(new DeviceListModel(this))
{
    // Nothing is collected here, so the list stays empty until the first currentLocationChanged
    // arrives.
    connect(m_locations, &LocationList::currentLocationChanged, this, &DeviceList::onCurrentLocationChanged);
    connect(m_account, &Account::clearData, this, &DeviceList::onClearData);
}

DeviceList::~DeviceList() = default;

DevicePtr DeviceList::deviceAt(int index) const
{
    if (index < 0 || index >= m_devices.size())
        return {};
    return m_devices.at(index);
}

QString DeviceList::selectedDeviceName() const
{
    return m_selected ? m_selected->name() : QString();
}

bool DeviceList::isSelectedDeviceGsmOnly() const
{
    return m_selected && m_selected->gsmOnly();
}

DevicePtr DeviceList::softphoneDevice() const
{
    for (const DevicePtr &device : m_devices) {
        if (device->hasSipCredentials())
            return device;
    }
    return {};
}

DevicePtr DeviceList::currentPairedDevice() const
{
    // Reads the flag that rebuild sets on the devices, so a newly stored paired id shows up here
    // only after the next rebuild.
    for (const DevicePtr &device : m_devices) {
        if (device->isCurrentPairedDevice())
            return device;
    }
    return {};
}

bool DeviceList::isCurrentPairedDeviceGsmOnly() const
{
    const DevicePtr device = currentPairedDevice();
    return device && device->gsmOnly();
}

DevicePtr DeviceList::findDevice(const QString &nameOrId) const
{
    for (const DevicePtr &device : m_devices) {
        // Both tests run on each device in turn, so an earlier device matching by id wins over a
        // later one matching by name.
        if (device->name() == nameOrId || device->id() == nameOrId)
            return device;
    }
    return {};
}

// A device record without an id (0 on the wire) is named by its name.
QString DeviceList::identifierFromDevice(const DevicePtr &device) const
{
    return identifierFromDevicePtr(device.data());
}

QString DeviceList::identifierFromDevicePtr(Device *device) const
{
    if (!device)
        return {};
    return device->deviceId() == 0 ? device->name() : device->id();
}

void DeviceList::selectDevice(const QString &name)
{
    const DevicePtr found = findDevice(name);
    // Selecting the same device again, or an unknown name while nothing is selected, emits no
    // signal. An unknown name while a device is selected passes both checks and clears the
    // selection.
    if (found == m_selected && found)
        return;
    if (!found && !m_selected)
        return;
    m_selected = found;
    emit selectedDeviceChanged();
}

void DeviceList::onCurrentLocationChanged()
{
    QList<DevicePtr> collected;
    // The static location is null until location data has arrived. Its devices come before the
    // dynamic ones, which sets the order in which rebuild appends new devices.
    if (const StaticLocationPtr location = m_locations->staticLocation())
        collected += location->devices();
    if (m_locations->hasDynamicLocation())
        collected += m_locations->dynamicLocation()->devices();
    rebuild(collected);
}

void DeviceList::rebuild(const QList<DevicePtr> &current)
{
    for (const DevicePtr &device : current) {
        // Testing against the growing list also drops a device that occurs twice in the input.
        // Known devices keep their position, so a static device that arrives late sits behind
        // dynamic ones already held.
        if (device && !m_devices.contains(device)) {
            m_devices.append(device);
            m_model->addDevice(device, -1);
        }
    }
    // The loop removes from m_devices, so it walks a copy.
    const QList<DevicePtr> held = m_devices;
    for (const DevicePtr &device : held) {
        if (current.contains(device)) {
            // An id of 0 means both "no paired device" and "record without an id"; without the
            // first test every such record would be marked as paired.
            device->setIsCurrentPairedDevice(m_currentPairedDeviceId > 0
                                             && m_currentPairedDeviceId == device->deviceId());
        } else {
            m_devices.removeAll(device);
            // The model removes the first row with this name. New devices were appended above, so
            // when a new object replaces one of the same name, rows [old, new] lose row 0, the old
            // one.
            m_model->removeDevice(device->name());
        }
    }
    emit listChanged();
}

void DeviceList::clear()
{
    m_devices.clear();
    m_model->clear();
    m_selected.reset();
    emit selectedDeviceChanged();
}

void DeviceList::onClearData()
{
    m_currentPairedDeviceId = 0;
    clear();
}

} // namespace data
