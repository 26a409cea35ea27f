/*
 * Presents a flat list of shared devices to QML, one row per device, each wrapped in a
 * DeviceQmlProxy. Its rows are a list of its own, so whoever owns the devices has to report each
 * addition and removal here.
 */
#include "data/telephony/devicelistmodel.h"

namespace data {

DeviceListModel::DeviceListModel(QObject *parent) : QAbstractListModel(parent) {}

DeviceListModel::~DeviceListModel() = default;

int DeviceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_devices.size());
}

QVariant DeviceListModel::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1 and also ends here; the typed empty wrapper lets QML read a null
    // item.
    if (role != DeviceRole || index.row() < 0 || index.row() >= m_devices.size())
        return QVariant::fromValue(DeviceQmlProxy());
    return QVariant::fromValue(DeviceQmlProxy(m_devices.at(index.row())));
}

QHash<int, QByteArray> DeviceListModel::roleNames() const
{
    return {{DeviceRole, QByteArrayLiteral("device")}};
}

void DeviceListModel::addDevice(const DevicePtr &device, int row)
{
    // With 3 rows, -1 and 5 both become 3, which appends.
    if (row < 0 || row > m_devices.size())
        row = int(m_devices.size());
    beginInsertRows(QModelIndex(), row, row);
    m_devices.insert(row, device);
    endInsertRows();
    // Emitted after endInsertRows, so receivers already find the new row in the model.
    emit deviceAdded(device);
}

void DeviceListModel::removeDevice(const QString &name)
{
    for (int row = 0; row < m_devices.size(); ++row) {
        // Only the first row with the name goes; returning at once also ends the loop before it
        // uses the shifted rows.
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
    // Clearing an empty model would otherwise reset attached views for nothing.
    if (m_devices.isEmpty())
        return;
    beginResetModel();
    m_devices.clear();
    endResetModel();
}

DevicePtr DeviceListModel::deviceByName(const QString &nameOrId) const
{
    for (const DevicePtr &device : m_devices) {
        if (device->name() == nameOrId || device->id() == nameOrId)
            return device;
    }
    return {};
}

} // namespace data
