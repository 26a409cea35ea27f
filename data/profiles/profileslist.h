#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

#include "data/profiles/profile.h"

namespace data::profile {

using ProfilePtr = QSharedPointer<Profile>;

// The user's status profiles in the server's order. The account owns it and
// empties it on clear; the status-profile service replaces its rows with
// every full list the server pushes. Listed profiles carry no actions or
// triggers.
class ProfilesList : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        ProfileRole = Qt::UserRole + 1,
        DisplayNameRole,
        ColorRole,
        IconRole,
    };
    Q_ENUM(Role)

    explicit ProfilesList(QObject *parent = nullptr);
    ~ProfilesList() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<ProfilePtr> profiles() const { return m_profiles; }

    // Replaces every row in one reset; null entries are skipped.
    void setProfiles(const QList<ProfilePtr> &profiles);
    // Removes every row in one notification and emits listChanged; an
    // empty list stays silent.
    void clear();
    // Removes the first profile of exactly this name.
    void removeProfile(const QString &name);

signals:
    void listChanged();

private:
    void refreshRow(const QString &name);

    QList<ProfilePtr> m_profiles;
};

} // namespace data::profile
