/*
 * Builds the list of roster users who can be added to a chat group and tracks which of them are
 * ticked. reset() fills the list from the roster, leaving out current members, and connects to
 * each user's shouldAddChanged. Views tick users directly or through the proxy's selectAll(); each
 * change comes back to onShouldAddChanged(), which keeps the count. The proxy filters by full name
 * without touching the ticks, and getUsersToAdd() finally collects the ticked names from the whole
 * list.
 */
#include "assignuserlistmodel.h"

#include "data/chat/participantlistmodel.h"
#include "data/resource.h"
#include "data/rosterlist.h"

namespace ui {

// --- AssignUser ----------------------------------------------------------------

AssignUser::AssignUser() = default;

// Copies the roster values once; later changes to the roster item do not reach this object. Both
// flags start out false.
AssignUser::AssignUser(const data::RosterItem &user)
    : m_name(user.name()), m_fullName(user.fullName()), m_bareJid(user.bareJid()), m_avatarId(user.avatarId())
{}

AssignUser::~AssignUser() = default;

void AssignUser::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void AssignUser::setFullName(const QString &fullName)
{
    if (m_fullName == fullName)
        return;
    m_fullName = fullName;
    emit fullNameChanged();
}

void AssignUser::setBareJid(const QString &bareJid)
{
    if (m_bareJid == bareJid)
        return;
    m_bareJid = bareJid;
    emit bareJidChanged();
}

void AssignUser::setAssigned(bool assigned)
{
    if (m_assigned == assigned)
        return;
    m_assigned = assigned;
    emit assignedChanged();
}

void AssignUser::setShouldAdd(bool shouldAdd)
{
    // The early return matters for the count: shouldAddChanged has to mean a real flip, because
    // the list model adds or subtracts one for each emission.
    if (m_shouldAdd == shouldAdd)
        return;
    m_shouldAdd = shouldAdd;
    emit shouldAddChanged();
}

void AssignUser::setAvatarId(const QString &avatarId)
{
    if (m_avatarId == avatarId)
        return;
    m_avatarId = avatarId;
    emit avatarIdChanged();
}

// --- proxy -----------------------------------------------------------------------

AssignUserListProxyModel::AssignUserListProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

void AssignUserListProxyModel::setFilterText(const QString &text)
{
    m_filterText = text;
    // Makes the proxy ask filterAcceptsRow() again for the rows. The check for an unchanged text
    // is in AssignUserListModel::setUserFilter().
    invalidateFilter();
}

AssignUser *AssignUserListProxyModel::userAt(int proxyRow) const
{
    // The temporary wrapper releases its reference at the end of this statement; the raw pointer
    // stays valid because the source model's list still holds the user. A bad row gives null.
    return index(proxyRow, 0).data(AssignUserListModel::AssignUserRole).value<AssignUserQmlProxy>().item();
}

void AssignUserListProxyModel::selectAll(bool selected)
{
    for (int row = 0; row < rowCount(); ++row) {
        // Users already in the wanted state emit nothing, so they are not counted twice. Ticking
        // does not affect the filter, so the rows stay put during the loop.
        if (AssignUser *user = userAt(row))
            user->setShouldAdd(selected);
    }
}

bool AssignUserListProxyModel::checkAllSelected() const
{
    for (int row = 0; row < rowCount(); ++row) {
        const AssignUser *user = userAt(row);
        if (user && !user->shouldAdd())
            return false;
    }
    return true;
}

bool AssignUserListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_filterText.isEmpty())
        return true;
    const QModelIndex source = sourceModel()->index(sourceRow, 0, sourceParent);
    const AssignUser *user = source.data(AssignUserListModel::AssignUserRole).value<AssignUserQmlProxy>().item();
    // Matches anywhere in the name and ignores case: "ann" accepts "Joanna". A row without a user
    // is let through.
    return !user || user->fullName().contains(m_filterText, Qt::CaseInsensitive);
}

// --- list ------------------------------------------------------------------------

AssignUserListModel::AssignUserListModel(QObject *parent)
    : QAbstractListModel(parent), m_proxy(new AssignUserListProxyModel(this))
{
    m_proxy->setSourceModel(this);
}

AssignUserListModel::~AssignUserListModel() = default;

int AssignUserListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, so a valid parent has none.
    return parent.isValid() ? 0 : int(m_users.size());
}

QVariant AssignUserListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (role != AssignUserRole || row < 0 || row >= m_users.size())
        return QVariant::fromValue(AssignUserQmlProxy());
    return QVariant::fromValue(AssignUserQmlProxy(m_users.at(row)));
}

QHash<int, QByteArray> AssignUserListModel::roleNames() const
{
    return {{AssignUserRole, QByteArrayLiteral("assignUser")}};
}

void AssignUserListModel::setUserFilter(const QString &filter)
{
    if (filter == m_proxy->filterText())
        return;
    m_proxy->setFilterText(filter);
    emit userFilterChanged();
}

void AssignUserListModel::clear()
{
    // Qt needs a last row not below the first, and an empty list would give 0 to -1. With three
    // users the range is 0 to 2.
    if (!m_users.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, int(m_users.size()) - 1);
        m_users.clear();
        endRemoveRows();
    }
    m_usersToAdd = 0;
    emit usersToAddChanged();
}

// Rebuilds the list for one group. A null roster gives an empty list; a null participant list
// means that nobody is left out as a member.
void AssignUserListModel::reset(data::roster::RosterList *roster, data::ParticipantListModel *assigned)
{
    beginResetModel();
    m_users.clear();
    m_usersToAdd = 0;
    QSet<QString> members;
    if (assigned) {
        for (const data::GroupParticipantPtr &participant : assigned->participants()) {
            // Participants and roster entries are named differently, so both are turned into
            // contact paths before they are compared.
            if (participant)
                members.insert(data::resource::contactPathOfParticipant(participant->participantName()));
        }
    }
    const QList<data::RosterItemPtr> items = roster ? roster->items() : QList<data::RosterItemPtr>();
    for (const data::RosterItemPtr &item : items) {
        if (!item || item->isHidden() || !item->isRosterUser())
            continue;
        if (assigned && members.contains(data::resource::contactPathOf(item->name())))
            continue;
        const AssignUserPtr user = AssignUserPtr::create(*item);
        AssignUser *raw = user.data();
        // The lambda captures the raw pointer on purpose: a shared pointer stored in the user's
        // own connection would keep the user alive for good.
        connect(raw, &AssignUser::shouldAddChanged, this, [this, raw] { onShouldAddChanged(raw); });
        m_users.append(user);
    }
    // The count is announced only after the reset has ended, so listeners that query the model see
    // the new rows.
    endResetModel();
    emit usersToAddChanged();
}

void AssignUserListModel::onShouldAddChanged(AssignUser *user)
{
    if (user->shouldAdd() && !user->assigned())
        ++m_usersToAdd;
    else
        m_usersToAdd = qMax(0, m_usersToAdd - 1);
    emit usersToAddChanged();
}

QVariantList AssignUserListModel::getUsersToAdd() const
{
    QVariantList names;
    // Goes through the full list and not the proxy, so users ticked earlier and since hidden by
    // the filter are included.
    for (const AssignUserPtr &user : m_users) {
        if (user->shouldAdd())
            names.append(user->name());
    }
    return names;
}

} // namespace ui
