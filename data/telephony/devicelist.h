#pragma once

#include <QList>
#include <QObject>

#include "data/telephony/device.h"

namespace data {

class Account;
class DeviceListModel;
class LocationList;

// The devices of the user's current locations and the selected device, the
// one the client remote-controls. It rebuilds itself on every change of the
// current locations; the locations controller and the device controller
// choose the selection.
class DeviceList : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/telephony/devicelistmodel.h")
    Q_PROPERTY(int count READ size NOTIFY listChanged)
    Q_PROPERTY(data::DeviceListModel *deviceListModel READ deviceListModel CONSTANT)
    Q_PROPERTY(bool hasSoftphone READ hasSoftphone NOTIFY listChanged)
    Q_PROPERTY(data::DeviceQmlProxy selectedDevice READ selectedDevice NOTIFY selectedDeviceChanged)
    Q_PROPERTY(bool isDeviceSelected READ isDeviceSelected NOTIFY selectedDeviceChanged)
    Q_PROPERTY(QString selectedDeviceName READ selectedDeviceName WRITE selectDevice NOTIFY selectedDeviceChanged)
public:
    DeviceList(Account *account, LocationList *locations);
    ~DeviceList() override;

    Q_INVOKABLE int size() const { return int(m_devices.size()); }
    QList<DevicePtr> devices() const { return m_devices; }
    DevicePtr deviceAt(int index) const;
    DeviceListModel *deviceListModel() const { return m_model; }
    bool hasSoftphone() const { return !softphoneDevice().isNull(); }
    DeviceQmlProxy selectedDevice() const { return DeviceQmlProxy(m_selected); }
    DevicePtr selectedDevicePtr() const { return m_selected; }
    bool isDeviceSelected() const { return !m_selected.isNull(); }
    QString selectedDeviceName() const;
    bool isSelectedDeviceGsmOnly() const;
    // The first device that carries SIP credentials.
    DevicePtr softphoneDevice() const;
    DevicePtr currentPairedDevice() const;
    bool isCurrentPairedDeviceGsmOnly() const;
    // The first device whose name, or else whose id text, equals the text.
    DevicePtr findDevice(const QString &nameOrId) const;
    QString identifierFromDevice(const DevicePtr &device) const;
    Q_INVOKABLE QString identifierFromDevicePtr(data::Device *device) const;
    QString selectedDeviceIdentifier() const { return identifierFromDevice(m_selected); }
    // Takes effect at the next rebuild.
    void setCurrentPairedDeviceId(int id) { m_currentPairedDeviceId = id; }
    // Takes the devices of the current locations, in their order: new ones
    // are appended, gone ones removed (both compared by identity), the
    // current paired device is marked, then listChanged is emitted.
    void rebuild(const QList<DevicePtr> &current);

public slots:
    void selectDevice(const QString &name);

signals:
    void listChanged();
    void doSaveConfiguration();
    void selectedDeviceChanged();

private slots:
    void onCurrentLocationChanged();
    void clear();
    void onClearData();

private:
    Account *m_account = nullptr;
    LocationList *m_locations = nullptr;
    QList<DevicePtr> m_devices;
    DevicePtr m_selected;
    DeviceListModel *m_model = nullptr;
    int m_currentPairedDeviceId = 0;
};

} // namespace data
