#pragma once

#include <QSortFilterProxyModel>

namespace data {
class Account;
}

namespace data::profile {

// The profiles the user may see, sorted by shown name ignoring case. System
// and admin profiles always show; the user's own only with the right to
// edit profiles. The account re-sorts it on every change of the list.
class ProfilesListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    // The parent is the account, asked for the edit permission.
    explicit ProfilesListProxyModel(QObject *parent = nullptr);
    ~ProfilesListProxyModel() override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    Account *m_account = nullptr;
};

} // namespace data::profile
