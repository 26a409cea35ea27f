#include "data/devicelist.h"

namespace data {

DeviceListModel::DeviceListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

DeviceListModel::~DeviceListModel() = default;

int DeviceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_devices.size());
}

QVariant DeviceListModel::data(const QModelIndex &index, int role) const
{
    if (role != DeviceRole || !index.isValid() || index.row() >= m_devices.size())
        return QVariant();
    return QVariant::fromValue(static_cast<QObject *>(m_devices.at(index.row()).data()));
}

QHash<int, QByteArray> DeviceListModel::roleNames() const
{
    return {{DeviceRole, QByteArrayLiteral("device")}};
}

void DeviceListModel::addDevice(const DevicePtr &device, int row)
{
    if (row < 0 || row > m_devices.size())
        row = int(m_devices.size());
    beginInsertRows(QModelIndex(), row, row);
    m_devices.insert(row, device);
    endInsertRows();
    emit deviceAdded(device);
}

void DeviceListModel::removeDevice(const QString &name)
{
    for (int row = 0; row < m_devices.size(); ++row) {
        if (m_devices.at(row)->name() == name) {
            beginRemoveRows(QModelIndex(), row, row);
            m_devices.removeAt(row);
            endRemoveRows();
            return;
        }
    }
}

void DeviceListModel::clear()
{
    if (m_devices.isEmpty())
        return;
    beginResetModel();
    m_devices.clear();
    endResetModel();
}

DevicePtr DeviceListModel::deviceByName(const QString &name) const
{
    for (const DevicePtr &device : m_devices) {
        if (device->name() == name || QString::number(device->deviceId()) == name)
            return device;
    }
    return {};
}

DeviceList::DeviceList(QObject *parent)
    : QObject(parent)
    , m_model(new DeviceListModel(this))
{
}

DeviceList::~DeviceList() = default;

DevicePtr DeviceList::currentPairedDevice() const
{
    for (const DevicePtr &device : m_devices) {
        if (device->isCurrentPairedDevice())
            return device;
    }
    return {};
}

void DeviceList::rebuild(const QList<DevicePtr> &current)
{
    for (const DevicePtr &device : current) {
        if (device && !m_devices.contains(device)) {
            m_devices.append(device);
            m_model->addDevice(device, -1);
        }
    }
    const QList<DevicePtr> held = m_devices;
    for (const DevicePtr &device : held) {
        if (current.contains(device)) {
            device->setIsCurrentPairedDevice(m_currentPairedDeviceId > 0
                                             && m_currentPairedDeviceId == device->deviceId());
        } else {
            m_devices.removeAll(device);
            m_model->removeDevice(device->name());
        }
    }
    emit listChanged();
}

} // namespace data
