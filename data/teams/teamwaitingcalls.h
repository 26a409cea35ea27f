#pragma once

#include <QAbstractListModel>
#include <QList>

#include "data/teams/teamcallwaiting.h"

namespace vx::proto::team {
class QueueCallEntryListEvent;
}
namespace vx::cmd::queue {
class QueueCallEntryList;
}

namespace data::queue {

// The calls waiting in one team's queue, the most recently listed first.
class TeamWaitingCalls : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int waitingCallsCount READ waitingCallsCount NOTIFY waitingCallsCountChanged)

public:
    enum Role {
        WaitingCallRole = Qt::UserRole
    };

    explicit TeamWaitingCalls(QObject *parent = nullptr);
    ~TeamWaitingCalls() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int waitingCallsCount() const { return int(m_calls.size()); }
    QList<TeamCallWaitingPtr> calls() const { return m_calls; }

    // The event lists every call of the queue: new ones go to the front,
    // listed ones stay as they are, gone ones are removed.
    void updateWaitingCalls(const vx::proto::team::QueueCallEntryListEvent &event);
    void resetWaitingCalls(const vx::cmd::queue::QueueCallEntryList &entries);

signals:
    void newWaitingCall(data::queue::TeamCallWaitingPtr waitingCall);
    void waitingCallsCountChanged();

private:
    QList<TeamCallWaitingPtr> m_calls;
};

} // namespace data::queue
