#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSortFilterProxyModel>

#include "data/profiles/abstractprofileaction.h"

namespace data::profile {

// One of a profile's two action lists, in execution order. Every change of
// its content ends in profileDataChanged.
class ProfileActionList : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        ProfileActionRole = Qt::UserRole,
        DisplayNameRole,
        DescriptionRole,
        IconRole,
    };
    Q_ENUM(Role)

    explicit ProfileActionList(QObject *parent = nullptr);
    ~ProfileActionList() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addProfileAction(const AbstractProfileActionPtr &action);
    // Takes ownership: the object replaces the entry with the same id, in
    // place and silently, or is appended.
    void saveProfileAction(AbstractProfileAction *action);
    QList<AbstractProfileActionPtr> profileActions() const { return m_actions; }

public slots:
    void removeProfileAction(data::profile::AbstractProfileAction *profileAction);
    void removeProfileActionById(QUuid id);
    void move(int from, int to);

signals:
    void moved();
    void profileDataChanged();

private:
    void removeRow(int row);

    QList<AbstractProfileActionPtr> m_actions;
};

class ProfileActionListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
};

} // namespace data::profile
