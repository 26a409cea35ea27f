/*
 * Keeps shared actions in one ordered list, shows them to views as a model and picks from them by
 * id, favourite flag or call properties. Changes to the rows are wrapped in the model's begin and
 * end calls and followed by sizeChanged. The lookups go through the list in order, and those that
 * return one action give a null pointer when nothing fits.
 */
#include "ui/actions/actionlist.h"

namespace ui {

int ActionList::rowCount(const QModelIndex &) const
{
    return size();
}

QVariant ActionList::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= m_actions.size())
        return {};
    const data::ActionPtr &action = m_actions.at(row);
    switch (role) {
    case ActionRole:
        // Views get the bare pointer; m_actions holds a reference that keeps the object alive.
        return QVariant::fromValue(action.data());
    case TimestampRole:
        return action->timestamp();
    case DisplayRole:
        return action->name();
    default:
        return {};
    }
}

QHash<int, QByteArray> ActionList::roleNames() const
{
    return {{ActionRole, "action"}, {TimestampRole, "timestamp"}, {DisplayRole, "display"}};
}

void ActionList::addAction(const data::ActionPtr &action, bool restoring)
{
    // The first action of an empty list becomes the favourite, except while restoring, when its
    // flag is left as it came.
    if (m_actions.isEmpty() && !restoring)
        action->setFavorite(true);
    const int row = size();
    beginInsertRows({}, row, row);
    m_actions.append(action);
    endInsertRows();
    emit sizeChanged();
}

void ActionList::removeAction(const QUuid &id)
{
    for (int row = 0; row < m_actions.size(); ++row) {
        if (m_actions.at(row)->id() != id)
            continue;
        beginRemoveRows({}, row, row);
        // Released after the removal is announced, so that no view reads a
        // deleted action.
        const data::ActionPtr removed = m_actions.takeAt(row);
        endRemoveRows();
        emit sizeChanged();
        return;
    }
}

void ActionList::clear()
{
    if (m_actions.isEmpty())
        return;
    beginResetModel();
    // Keeps this list's references until the method ends, after the views have been told of the
    // reset.
    const QList<data::ActionPtr> released = std::exchange(m_actions, {});
    endResetModel();
    emit sizeChanged();
}

data::ActionPtr ActionList::findAction(const QUuid &id) const
{
    for (const data::ActionPtr &action : m_actions) {
        if (action->id() == id)
            return action;
    }
    return {};
}

data::ActionPtr ActionList::favoriteAction() const
{
    data::ActionPtr firstEnabled;
    for (const data::ActionPtr &action : m_actions) {
        if (!action->enabled())
            continue;
        if (action->favorite())
            return action;
        if (!firstEnabled)
            firstEnabled = action;
    }
    // Reached without an enabled favourite: with a disabled favourite A and enabled B and C, the
    // result is B.
    return firstEnabled;
}

data::ActionPtr ActionList::secondAction() const
{
    // Only a list with exactly two enabled actions has a second one; three enabled actions give
    // null.
    if (enabledSize() != 2)
        return {};
    const data::ActionPtr favorite = favoriteAction();
    for (const data::ActionPtr &action : m_actions) {
        if (action->enabled() && action != favorite)
            return action;
    }
    return {};
}

QList<data::ActionPtr> ActionList::matchingActions(bool internal, bool external, bool team, int callStateModeIdx,
                                                   bool outbound) const
{
    const int direction = outbound ? 1 : 0;
    QList<data::ActionPtr> matching;
    for (const data::ActionPtr &action : m_actions) {
        if (!action->enabled() || action->callStateModeIdx() != callStateModeIdx)
            continue;
        // Direction 2 fits both ways; otherwise an outbound call needs 1 and an inbound call 0.
        if (action->callDirectionIdx() != 2 && action->callDirectionIdx() != direction)
            continue;
        if ((internal && action->internal()) || (external && action->external()) || (team && action->team()))
            matching.append(action);
    }
    return matching;
}

int ActionList::enabledSize() const
{
    return int(std::count_if(m_actions.cbegin(), m_actions.cend(),
                             [](const data::ActionPtr &action) { return action->enabled(); }));
}

} // namespace ui
