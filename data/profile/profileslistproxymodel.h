#pragma once

#include <QSortFilterProxyModel>

namespace data::profile {

// Sorted view of the status profiles. The account re-sorts it when the
// list or the user's right to edit profiles changes.
class ProfilesListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit ProfilesListProxyModel(QObject *parent = nullptr);
    ~ProfilesListProxyModel() override;
};

} // namespace data::profile
