#pragma once

#include <QAbstractListModel>
#include <QList>

#include "data/telephony/device.h"

namespace data {

// The device list's devices for QML, one role "device" holding a
// DeviceQmlProxy; an unknown role or row gives an empty wrapper.
class DeviceListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        DeviceRole = Qt::UserRole
    };

    explicit DeviceListModel(QObject *parent = nullptr);
    ~DeviceListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A row below 0 or past the end appends.
    void addDevice(const DevicePtr &device, int row);
    void removeDevice(const QString &name);
    void clear();
    DevicePtr deviceByName(const QString &nameOrId) const;

signals:
    void deviceAdded(QSharedPointer<data::Device> device);

private:
    QList<DevicePtr> m_devices;
};

} // namespace data
