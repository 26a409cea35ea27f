/*
 * Decides which participants a view shows and orders them by name. A new filter type and a change
 * of the environment's video sending both end in invalidateAndSort(), which makes Qt consult
 * filterAcceptsRow() again. The filter works on the participant object of the item role, while
 * lessThan() needs just the name role.
 */
#include "participantlistproxymodel.h"

#include "data/account.h"
#include "data/environment.h"
#include "participantlistmodel.h"

namespace data {

ParticipantListProxyModel::ParticipantListProxyModel(Account *account)
    : QSortFilterProxyModel(account), m_account(account)
{
    // Whether the user's own camera row is shown depends on this state, which is not part of the
    // source model's data and so needs its own trigger.
    if (account)
        connect(account->environment(), &Environment::sendingVideoChanged, this,
                &ParticipantListProxyModel::invalidateAndSort);
}

ParticipantListProxyModel::~ParticipantListProxyModel() = default;

void ParticipantListProxyModel::setFilterType(FilterType filterType)
{
    if (filterType == m_filterType)
        return;
    m_filterType = filterType;
    emit filterTypeChanged();
    invalidateAndSort();
}

void ParticipantListProxyModel::invalidateAndSort()
{
    invalidateFilter();
    sort(0, Qt::AscendingOrder);
}

bool ParticipantListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return false;
    const QVariant value = sourceModel()->data(sourceModel()->index(sourceRow, 0, sourceParent),
                                               ParticipantListModel::ParticipantItemRole);
    if (value.isNull())
        return false;
    const GroupParticipant *participant = value.value<GroupParticipantQmlProxy>().item();
    // The source answers an empty wrapper for a row outside its list; its item is null.
    if (!participant)
        return false;
    switch (m_filterType) {
    case All:
        return true;
    case ActiveMedia:
        return participant->mediaAvailable();
    case ActiveCamera: {
        if (!participant->mediaCameraAvailable())
            return false;
        const ContactPtr contact = participant->contactPtr();
        // The own row is told by the contact's name. As the account is tested here, the next line
        // reaches it only when it is not null.
        const bool own = contact && m_account && contact->name() == m_account->name();
        return !own || m_account->environment()->sendingVideo();
    }
    }
    return false;
}

bool ParticipantListProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QString leftName = left.data(ParticipantListModel::ParticipantFullNameRole).toString();
    const QString rightName = right.data(ParticipantListModel::ParticipantFullNameRole).toString();
    // Ignoring case puts "anna" before "Bert"; by character code the capital B would come first.
    return QString::compare(leftName, rightName, Qt::CaseInsensitive) < 0;
}

} // namespace data
