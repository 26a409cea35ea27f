/*
 * Declares the list model for a profile's triggers together with a proxy type for views, which
 * adds nothing to QSortFilterProxyModel.
 */
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSortFilterProxyModel>

#include "data/profiles/abstractprofiletrigger.h"

namespace data::profile {

// A profile's triggers. Every change of its content ends in
// profileDataChanged.
class ProfileTriggerList : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        // Starts at Qt::UserRole, the first value Qt leaves to applications, so the roles do not
        // clash with built-in ones.
        TriggerRole = Qt::UserRole,
        DisplayNameRole,
    };
    Q_ENUM(Role)

    explicit ProfileTriggerList(QObject *parent = nullptr);
    ~ProfileTriggerList() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addProfileTrigger(const AbstractProfileTriggerPtr &trigger);
    // Takes ownership, as ProfileActionList::saveProfileAction.
    void saveProfileTrigger(AbstractProfileTrigger *trigger);
    // Removes the first entry with this id; an unknown id changes nothing and emits nothing.
    void removeProfileTriggerById(QUuid id);
    // Returns a copy of the list whose pointers refer to the same triggers, so editing one affects
    // the model's entry too.
    QList<AbstractProfileTriggerPtr> profileTriggers() const { return m_triggers; }

signals:
    void profileDataChanged();

private:
    // Row order is insertion order, and entries may be null.
    QList<AbstractProfileTriggerPtr> m_triggers;
};

class ProfileTriggerListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
};

} // namespace data::profile
