/*
 * Presents a profile's actions as rows of a Qt model, with the row number being the index in
 * m_actions. Adding, removing and moving change the list between the matching begin and end calls,
 * so that views and proxies stay in step. The public removals look a row up and leave the rest to
 * removeRow. profileDataChanged follows such a change, and also relays edits made inside an action
 * that was added.
 */
#include "profileactionlist.h"

namespace data::profile {

ProfileActionList::ProfileActionList(QObject *parent) : QAbstractListModel(parent) {}

ProfileActionList::~ProfileActionList() = default;

int ProfileActionList::rowCount(const QModelIndex &) const
{
    return int(m_actions.size());
}

QVariant ProfileActionList::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_actions.size())
        return QVariant();
    const AbstractProfileActionPtr &action = m_actions.at(index.row());
    // addProfileAction accepts a null pointer; its row exists but gives an invalid value for every
    // role.
    if (!action)
        return QVariant();
    switch (role) {
    case ProfileActionRole:
        return QVariant::fromValue(action.data());
    case DisplayNameRole:
        return action->displayName();
    case DescriptionRole:
        return action->description();
    case IconRole:
        return action->icon();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ProfileActionList::roleNames() const
{
    return {{ProfileActionRole, "profileAction"},
            {DisplayNameRole, "displayName"},
            {DescriptionRole, "description"},
            {IconRole, "icon"}};
}

void ProfileActionList::addProfileAction(const AbstractProfileActionPtr &action)
{
    // First and last are both the index the new entry will get: with two actions stored, 2 and 2.
    beginInsertRows(QModelIndex(), int(m_actions.size()), int(m_actions.size()));
    m_actions.append(action);
    endInsertRows();
    if (action)
        connect(action.data(), &AbstractProfileAction::profileActionChanged, this,
                [this] { emit profileDataChanged(); });
    emit profileDataChanged();
}

void ProfileActionList::saveProfileAction(AbstractProfileAction *action)
{
    if (!action)
        return;
    for (AbstractProfileActionPtr &entry : m_actions) {
        if (entry && entry->id() == action->id()) {
            // An object already held is left alone, since wrapping its pointer again would give it
            // a second, independent owner.
            if (entry.data() != action)
                entry = AbstractProfileActionPtr(action);
            return;
        }
    }
    addProfileAction(AbstractProfileActionPtr(action));
}

// The row must be valid; both callers pass one they have just found in m_actions.
void ProfileActionList::removeRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    // The local pointer keeps the action alive until this function returns, so slots run by the
    // signals below can still use it.
    const AbstractProfileActionPtr removed = m_actions.takeAt(row);
    endRemoveRows();
    emit profileDataChanged();
}

void ProfileActionList::removeProfileAction(AbstractProfileAction *profileAction)
{
    for (int row = 0; row < m_actions.size(); ++row) {
        if (m_actions.at(row).data() == profileAction) {
            removeRow(row);
            return;
        }
    }
}

void ProfileActionList::removeProfileActionById(QUuid id)
{
    for (int row = 0; row < m_actions.size(); ++row) {
        if (m_actions.at(row) && m_actions.at(row)->id() == id) {
            removeRow(row);
            return;
        }
    }
}

void ProfileActionList::move(int from, int to)
{
    const int count = int(m_actions.size());
    // A move onto the same row is kept out because beginMoveRows refuses it, and endMoveRows must
    // not follow a refused begin.
    if (from >= 0 && to >= 0 && from < count && to < count && from != to) {
        // Qt names the destination as the row the moved one ends up above.
        beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
        // QList::move wants the final index instead: moving 0 to 2 in A B C announces row 3 but
        // passes 2 here, giving B C A.
        m_actions.move(from, to);
        endMoveRows();
    }
    emit profileDataChanged();
}

} // namespace data::profile
