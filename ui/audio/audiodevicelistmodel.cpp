#include "audiodevicelistmodel.h"

namespace ui {

using data::AudioDevice;
using data::AudioDevicePtr;

AudioDeviceListModel::AudioDeviceListModel(QObject *parent) : QAbstractListModel(parent) {}

int AudioDeviceListModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return int(m_devices.size());
}

QVariant AudioDeviceListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_devices.size())
        return {};
    const AudioDevicePtr &device = m_devices.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case CaptionRole:
        return device->caption();
    case DeviceRole:
        return QVariant::fromValue(device.data());
    default:
        return {};
    }
}

QHash<int, QByteArray> AudioDeviceListModel::roleNames() const
{
    return {{DeviceRole, "device"}, {CaptionRole, "caption"}};
}

AudioDevicePtr AudioDeviceListModel::device(int row) const
{
    return m_devices.value(row);
}

AudioDevicePtr AudioDeviceListModel::deviceByCaption(const QString &caption) const
{
    for (const AudioDevicePtr &device : m_devices)
        if (device->caption() == caption)
            return device;
    return {};
}

QList<AudioDevicePtr> AudioDeviceListModel::devicesByCaption(const QString &caption) const
{
    QList<AudioDevicePtr> found;
    for (const AudioDevicePtr &device : m_devices)
        if (device->caption() == caption)
            found.append(device);
    return found;
}

void AudioDeviceListModel::addDevice(const AudioDevicePtr &device)
{
    if (!device)
        return;
    const QString caption = device->caption();
    for (int row = 0; row < m_devices.size(); ++row) {
        if (m_devices.at(row)->caption() != caption)
            continue;
        device->setConfigurationState(AudioDevice::Configured);
        m_devices[row] = device;
        emit dataChanged(index(row), index(row), {});
        emit listChanged();
        return;
    }
    beginInsertRows(QModelIndex(), int(m_devices.size()), int(m_devices.size()));
    m_devices.append(device);
    endInsertRows();
    emit listChanged(device->configurationState() == AudioDevice::Unknown ? device : AudioDevicePtr());
}

bool AudioDeviceListModel::moveToTop(int index)
{
    beginResetModel();
    const AudioDevicePtr device = m_devices.takeAt(index);
    m_devices.prepend(device);
    endResetModel();
    device->setConfigurationState(AudioDevice::Configured);
    emit listChanged(device);
    return true;
}

bool AudioDeviceListModel::toTop(int index)
{
    if (index < 0 || index >= m_devices.size())
        return false;
    return moveToTop(index);
}

bool AudioDeviceListModel::toTopByCaption(const QString &caption)
{
    for (int row = 0; row < m_devices.size(); ++row)
        if (m_devices.at(row)->caption() == caption)
            return moveToTop(row);
    return false;
}

void AudioDeviceListModel::removeByIdx(int idx)
{
    if (idx < 0 || idx >= m_devices.size())
        return;
    beginRemoveRows(QModelIndex(), idx, idx);
    m_devices.removeAt(idx);
    endRemoveRows();
    emit listChanged();
}

int AudioDeviceListModel::rowOf(const AudioDevicePtr &device) const
{
    for (int row = 0; row < m_devices.size(); ++row)
        if (m_devices.at(row).data() == device.data())
            return row;
    return -1;
}

void AudioDeviceListModel::removeDevice(const AudioDevicePtr &device)
{
    const int row = device ? rowOf(device) : -1;
    if (row >= 0)
        removeByIdx(row);
}

void AudioDeviceListModel::clear()
{
    beginResetModel();
    m_devices.clear();
    endResetModel();
    emit listChanged();
}

void AudioDeviceListModel::notifyDeviceChanged(const AudioDevicePtr &device)
{
    const int row = device ? rowOf(device) : -1;
    if (row >= 0)
        emit dataChanged(index(row), index(row), {});
}

int AudioDeviceListProxyModel::getModelIndexFromProxy(int row) const
{
    const QModelIndex proxyIndex = index(row, 0);
    if (!proxyIndex.isValid())
        return -1;
    return mapToSource(proxyIndex).row();
}

bool AudioDeviceListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex source = sourceModel()->index(sourceRow, 0, sourceParent);
    const auto *device = source.data(AudioDeviceListModel::DeviceRole).value<AudioDevice *>();
    return device && device->isActive();
}

bool AudioDeviceListProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    return left.data(AudioDeviceListModel::CaptionRole)
                   .toString()
                   .compare(right.data(AudioDeviceListModel::CaptionRole).toString(), Qt::CaseInsensitive)
           < 0;
}

} // namespace ui
