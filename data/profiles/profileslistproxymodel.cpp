/*
 * Decides which profile rows pass and in what order, reading both answers from the source model
 * through the roles of ProfilesList.
 */
#include "profileslistproxymodel.h"

#include "data/account.h"
#include "data/profiles/profileslist.h"

namespace data::profile {

// qobject_cast yields null for a parent that is not an Account, and the user's own profiles then
// stay hidden.
ProfilesListProxyModel::ProfilesListProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent), m_account(qobject_cast<Account *>(parent))
{}

ProfilesListProxyModel::~ProfilesListProxyModel() = default;

bool ProfilesListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return false;
    const QVariant value = sourceModel()->index(sourceRow, 0, sourceParent).data(ProfilesList::ProfileRole);
    // An invalid value and a stored null pointer both end up as null here, and the row is hidden.
    Profile *profile = value.isValid() ? value.value<Profile *>() : nullptr;
    if (!profile)
        return false;
    if (profile->isSystemProfile() || profile->isAdminProfile())
        return true;
    return m_account && m_account->canEditProfiles();
}

bool ProfilesListProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // For system profiles this is the translated text, so their place depends on the language in
    // use.
    const QString l = left.data(ProfilesList::DisplayNameRole).toString();
    const QString r = right.data(ProfilesList::DisplayNameRole).toString();
    return QString::compare(l, r, Qt::CaseInsensitive) < 0;
}

} // namespace data::profile
