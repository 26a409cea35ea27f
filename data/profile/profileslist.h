#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

#include "data/profile/profile.h"

namespace data::profile {

using ProfilePtr = QSharedPointer<Profile>;

// The user's status profiles. The account owns it and empties it on clear;
// the rows are filled by the status-profile service.
class ProfilesList : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ProfilesList(QObject *parent = nullptr);
    ~ProfilesList() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    QList<ProfilePtr> profiles() const { return m_profiles; }

    // Removes every row in one notification and emits listChanged; an
    // empty list stays silent.
    void clear();

signals:
    void listChanged();

private:
    QList<ProfilePtr> m_profiles;
};

} // namespace data::profile
