/*
 * Presents a profile's triggers as model rows and reports changes to them through one signal.
 * Adding appends a row and connects the trigger, so later edits inside it also surface as
 * profileDataChanged. Saving and removing find their entry by id, not by pointer, so an edited
 * copy with the same id can stand in for the stored object.
 */
#include "profiletriggerlist.h"

namespace data::profile {

ProfileTriggerList::ProfileTriggerList(QObject *parent) : QAbstractListModel(parent) {}

ProfileTriggerList::~ProfileTriggerList() = default;

int ProfileTriggerList::rowCount(const QModelIndex &) const
{
    return int(m_triggers.size());
}

QVariant ProfileTriggerList::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_triggers.size())
        return QVariant();
    const AbstractProfileTriggerPtr &trigger = m_triggers.at(index.row());
    // A null entry still counts as a row but gives no data.
    if (!trigger)
        return QVariant();
    switch (role) {
    case TriggerRole:
        return QVariant::fromValue(trigger.data());
    case DisplayNameRole:
        return trigger->displayName();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ProfileTriggerList::roleNames() const
{
    return {{TriggerRole, "trigger"}, {DisplayNameRole, "displayName"}};
}

void ProfileTriggerList::addProfileTrigger(const AbstractProfileTriggerPtr &trigger)
{
    // The new row goes to the end: with three triggers stored, first and last are both 3.
    beginInsertRows(QModelIndex(), int(m_triggers.size()), int(m_triggers.size()));
    m_triggers.append(trigger);
    endInsertRows();
    if (trigger)
        connect(trigger.data(), &AbstractProfileTrigger::profileTriggerChanged, this,
                [this] { emit profileDataChanged(); });
    emit profileDataChanged();
}

void ProfileTriggerList::saveProfileTrigger(AbstractProfileTrigger *trigger)
{
    if (!trigger)
        return;
    for (AbstractProfileTriggerPtr &entry : m_triggers) {
        if (entry && entry->id() == trigger->id()) {
            // Saving the very object that is stored must not wrap it again, as two independent
            // owners would each delete it.
            if (entry.data() != trigger)
                entry = AbstractProfileTriggerPtr(trigger);
            return;
        }
    }
    // No entry has this id, so the trigger is new and takes the normal path with row insertion,
    // connection and signal.
    addProfileTrigger(AbstractProfileTriggerPtr(trigger));
}

void ProfileTriggerList::removeProfileTriggerById(QUuid id)
{
    for (int row = 0; row < m_triggers.size(); ++row) {
        if (m_triggers.at(row) && m_triggers.at(row)->id() == id) {
            beginRemoveRows(QModelIndex(), row, row);
            // Holds the trigger until the function returns, past the signals, so slots run by them
            // do not meet a deleted object.
            const AbstractProfileTriggerPtr removed = m_triggers.takeAt(row);
            endRemoveRows();
            emit profileDataChanged();
            return;
        }
    }
}

} // namespace data::profile
