#pragma once

#include <QObject>

#include "data/linekeys/blfsetmodel.h"
#include "data/linekeys/keydefinition.h"

namespace data {

// One device's line-key set: its keys in order and the permission the
// server gives the set. The keys made for a set are its children and go
// with it.
class BlfSet : public QObject
{
    Q_OBJECT
    Q_PROPERTY(data::BlfSetModel *blfSetModel READ blfSetModel CONSTANT)
    Q_PROPERTY(bool canAddKey READ canAddKey CONSTANT)

public:
    // The values of the wire's set permission.
    enum Permission {
        PermissionUnknown = 0,
        PermissionForce = 1,
        PermissionInherit = 2,
    };

    explicit BlfSet(QObject *parent = nullptr);
    ~BlfSet() override;

    BlfSetModel *blfSetModel() const { return m_model; }
    int blfSetPermission() const { return m_permission; }
    void setBlfSetPermission(int permission) { m_permission = permission; }
    // New keys only in a set that inherits its keys.
    bool canAddKey() const { return m_permission == PermissionInherit; }

signals:
    void keyDataChanged();

private:
    BlfSetModel *m_model;
    int m_permission = PermissionUnknown;
};

} // namespace data
