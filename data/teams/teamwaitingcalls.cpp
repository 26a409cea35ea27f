/*
 * Keeps the list model of a queue's waiting calls in step with two sources. An event is merged by
 * phone call id, so calls already listed keep their object and start time; an entry list replaces
 * everything with new objects. newWaitingCall goes out for each object created, and the count
 * signal ends both updates even if the number is the same.
 */
#include "data/teams/teamwaitingcalls.h"

#include <QSet>

#include "cmd/queue/queuecallentrylist.h"
#include "team.pb.h"

namespace data::queue {

TeamWaitingCalls::TeamWaitingCalls(QObject *parent) : QAbstractListModel(parent) {}

TeamWaitingCalls::~TeamWaitingCalls() = default;

int TeamWaitingCalls::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : waitingCallsCount();
}

QVariant TeamWaitingCalls::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= waitingCallsCount() || role != WaitingCallRole)
        return {};
    return QVariant::fromValue(m_calls.at(index.row()).data());
}

QHash<int, QByteArray> TeamWaitingCalls::roleNames() const
{
    return {{WaitingCallRole, "waitingCall"}};
}

void TeamWaitingCalls::updateWaitingCalls(const vx::proto::team::QueueCallEntryListEvent &event)
{
    QSet<qint64> listed;
    for (const TeamCallWaitingPtr &call : std::as_const(m_calls))
        listed.insert(call->phonecallId());
    // The event's ids alone, which decide what to remove; listed also takes in ids added in the
    // loop, so that duplicates in the event are skipped.
    QSet<qint64> named;
    for (const auto &entry : event.call_entries()) {
        named.insert(entry.phonecall());
        if (listed.contains(entry.phonecall()))
            continue;
        listed.insert(entry.phonecall());
        TeamCallWaitingPtr call(new TeamCallWaiting(entry, this));
        beginInsertRows(QModelIndex(), 0, 0);
        // Each new call goes in front: rows [7] and an event with 7, 8, 9 give [9, 8, 7].
        m_calls.prepend(call);
        emit newWaitingCall(call);
        endInsertRows();
    }
    // The row advances only past kept calls, as a removal moves the next call into the same row.
    // An event without entries empties the list.
    for (int row = 0; row < waitingCallsCount();) {
        if (named.contains(m_calls.at(row)->phonecallId())) {
            ++row;
            continue;
        }
        beginRemoveRows(QModelIndex(), row, row);
        m_calls.removeAt(row);
        endRemoveRows();
    }
    emit waitingCallsCountChanged();
}

void TeamWaitingCalls::resetWaitingCalls(const vx::cmd::queue::QueueCallEntryList &entries)
{
    beginResetModel();
    m_calls.clear();
    for (const vx::cmd::queue::QueueCallEntry &entry : entries.list()) {
        TeamCallWaitingPtr call(new TeamCallWaiting(entry, this));
        m_calls.append(call);
        emit newWaitingCall(call);
    }
    endResetModel();
    emit waitingCallsCountChanged();
}

} // namespace data::queue
