#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>

#include "data/device.h"

namespace data {

// The devices of the device list as a list model for the views.
class DeviceListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { DeviceRole = Qt::UserRole };

    explicit DeviceListModel(QObject *parent = nullptr);
    ~DeviceListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Inserts at the row; a row outside the list means the end.
    void addDevice(const DevicePtr &device, int row = -1);
    // Removes the first row whose device has that name.
    void removeDevice(const QString &name);
    void clear();
    // The first device whose name, or else whose id, equals the text.
    DevicePtr deviceByName(const QString &name) const;

signals:
    void deviceAdded(QSharedPointer<data::Device> device);

private:
    QList<DevicePtr> m_devices;
};

// The telephony devices of the user's current locations. It is rebuilt from
// the devices the current locations hold; each rebuild is announced with
// listChanged.
class DeviceList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ size NOTIFY listChanged)
    Q_PROPERTY(data::DeviceListModel *deviceListModel READ deviceListModel CONSTANT)
public:
    explicit DeviceList(QObject *parent = nullptr);
    ~DeviceList() override;

    Q_INVOKABLE int size() const { return int(m_devices.size()); }
    QList<DevicePtr> devices() const { return m_devices; }
    DeviceListModel *deviceListModel() const { return m_model; }

    // The first device that stands for this client itself as a paired
    // mobile app; null when none.
    DevicePtr currentPairedDevice() const;
    // Takes effect at the next rebuild.
    void setCurrentPairedDeviceId(int id) { m_currentPairedDeviceId = id; }

    // Takes the devices of the current locations, in their order: new ones
    // are appended, gone ones removed (both compared by identity), the
    // current paired device is marked, then listChanged is emitted.
    void rebuild(const QList<DevicePtr> &current);

signals:
    void listChanged();

private:
    QList<DevicePtr> m_devices;
    DeviceListModel *m_model = nullptr;
    int m_currentPairedDeviceId = 0;
};

} // namespace data
