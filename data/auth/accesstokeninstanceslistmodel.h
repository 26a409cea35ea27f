#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace data {

// The instance names that the access token may sign in to, one row each
// under the role "instanceName".
class AccessTokenInstancesListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        InstanceNameRole = Qt::UserRole
    };

    explicit AccessTokenInstancesListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the names; the owner invalidates the proxy right after.
    void setInstances(const QStringList &instances);

private:
    QStringList m_instances;
};

} // namespace data
