#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTime>

#include <functional>

namespace vx::proto::team {
class QueueCallEntry;
}
namespace vx::cmd::queue {
class QueueCallEntry;
}

namespace data {
class LabelListModel;
class VesmorPhonebookEntry;
} // namespace data

namespace data::queue {

// A call waiting in a team's queue. Its waiting time is the time since the
// server's `since` (or since it was first listed), computed on every read;
// the one-second tick only announces that it moved on.
class TeamCallWaiting : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/label.h")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString number READ number CONSTANT)
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(int phonecall READ phonecall CONSTANT)
    Q_PROPERTY(QTime waitingTime READ waitingTime NOTIFY waitingTimeChanged)
    Q_PROPERTY(data::LabelListModel *labels READ labels CONSTANT)

public:
    using Clock = std::function<qint64()>;

    TeamCallWaiting(const vx::proto::team::QueueCallEntry &entry, QObject *parent);
    TeamCallWaiting(const vx::cmd::queue::QueueCallEntry &entry, QObject *parent);
    ~TeamCallWaiting() override;

    QString name() const;
    QString number() const;
    QString caption() const;
    int phonecall() const { return int(m_phonecall); }
    qint64 phonecallId() const { return m_phonecall; }
    QTime waitingTime() const;
    qint64 waitingSeconds() const;
    LabelListModel *labels() const { return m_labels; }

    // Seconds since the Unix epoch; tests replace it (an empty function
    // restores the system clock).
    static void setClock(const Clock &clock);
    static qint64 now();

signals:
    void waitingTimeChanged();
    void doPickup();

private:
    // Joins the one tick that announces every waiting call's time.
    void followTick();

    QSharedPointer<VesmorPhonebookEntry> m_caller;
    qint64 m_since = 0;
    qint64 m_phonecall = 0;
    LabelListModel *m_labels = nullptr;
};

using TeamCallWaitingPtr = QSharedPointer<TeamCallWaiting>;

} // namespace data::queue

Q_DECLARE_METATYPE(data::queue::TeamCallWaitingPtr)
