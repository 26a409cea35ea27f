#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPair>

#include "data/telephony/device.h"

namespace ui {

// The device families a status-profile action can address, keyed by the
// number of the family group, followed by the user's own devices, keyed by
// their resource path.
class DeviceFamilyModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        ValueRole,
        SectionRole,
    };
    static constexpr int FamilyRows = 5;

    explicit DeviceFamilyModel(QObject *parent = nullptr);
    ~DeviceFamilyModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Drops every row and adds the family rows, inside one reset.
    void fillFamilies();
    void addDevice(const data::DevicePtr &device);

    // The first row with that key; -1 when none.
    int rowOf(const QString &key) const;
    QString displayNameAt(int row) const;

private:
    QList<QPair<QString, QString>> m_rows;
};

} // namespace ui
