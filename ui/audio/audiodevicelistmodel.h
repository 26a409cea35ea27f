#pragma once

#include <QAbstractListModel>
#include <QSortFilterProxyModel>

#include "data/audio/audiodevice.h"

namespace ui {

// One role's devices in the user's order of preference, most preferred
// first: present devices and placeholders of devices chosen earlier.
class AudioDeviceListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        DeviceRole = Qt::UserRole,
        CaptionRole
    };

    explicit AudioDeviceListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return m_devices.size(); }
    data::AudioDevicePtr device(int row) const;
    QList<data::AudioDevicePtr> devices() const { return m_devices; }
    data::AudioDevicePtr deviceByCaption(const QString &caption) const;
    QList<data::AudioDevicePtr> devicesByCaption(const QString &caption) const;
    // A device whose caption is listed takes that entry's row; any other
    // one is appended.
    void addDevice(const data::AudioDevicePtr &device);
    Q_INVOKABLE bool toTop(int index);
    bool toTopByCaption(const QString &caption);
    Q_INVOKABLE void removeByIdx(int idx);
    void removeDevice(const data::AudioDevicePtr &device);
    void clear();
    // Lets the proxies filter the device's row again.
    void notifyDeviceChanged(const data::AudioDevicePtr &device);

signals:
    void listChanged(data::AudioDevicePtr device = data::AudioDevicePtr());

private:
    int rowOf(const data::AudioDevicePtr &device) const;
    bool moveToTop(int index);

    QList<data::AudioDevicePtr> m_devices;
};

// The present devices of a list, sorted by caption, for the combo boxes.
class AudioDeviceListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

public slots:
    int getModelIndexFromProxy(int row) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

} // namespace ui
