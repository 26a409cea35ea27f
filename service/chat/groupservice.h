#pragma once

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QVariantList>

#include "data/chat/group.h"
#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace vx::proto::event {
class Event;
}
namespace util::ui {
class Callback;
}

namespace service {

class ConnectionService;
class ToastService;
namespace store {
class RosterStore;
}

// Carries out what the chat-group views ask for (create, rename, change the
// avatar or type, add and remove members, mute, leave), one server request
// each, and keeps the local groups in step with the server's participant
// events. Members are added one request every 50 ms.
class GroupService : public AbstractService
{
    Q_OBJECT
    Q_MOC_INCLUDE("proto/metatypes.h")
public:
    GroupService();
    ~GroupService() override;

    void initialize() override;

    void muteGroup(const QString &group, data::Group::MuteEnum muteType);
    void changeGroupType(const QString &group, data::Group::GroupType type, util::ui::Callback *callback);

    // The wait between two member requests.
    static constexpr int ParticipantInterval = 50;

public slots:
    void onGroupAdded(data::GroupPtr group);
    void addParticipant(QString participant, QString groupId, util::ui::Callback *callback);
    void removeParticipant(QString participantUri);
    void addParticipants(QVariantList newUsers, QString groupId, util::ui::Callback *callback);
    void createGroup(QString title, int type, QString description, QByteArray avatar, QVariantList users,
                     util::ui::Callback *callback);
    void leaveGroup(QString groupId);
    void updateGroup(QString group, QString title, QByteArray avatar, util::ui::Callback *callback);
    void cleanupParticipantsLocally(QString groupId);
    void processParticipantQueue();
    void onParticipantUpdated(QList<vx::proto::event::Event> events);
    void onParticipantDeleted(QList<vx::proto::event::Event> events);

signals:
    // A group this client created has reached the roster: its conversation
    // is to be opened.
    void createdGroupAdded(QString group);

private:
    // The members of one addParticipants call: its caller hears the outcome
    // once every member request has been answered.
    struct Batch
    {
        QPointer<util::ui::Callback> callback;
        int open = 0;
        QStringList notAdded;
    };
    struct QueuedParticipant
    {
        QString member; // contacts/...
        QString group;
        QSharedPointer<Batch> batch;
    };

    QString ownParticipantName(const QString &groupId) const;
    bool isOwnParticipant(const QString &participantName) const;
    data::GroupPtr groupNamed(const QString &name) const;
    void sendParticipant(const QueuedParticipant &entry, util::ui::Callback *callback);
    void answerParticipant(const QSharedPointer<Batch> &batch, const QString &member, bool added);
    static void reportBatch(const QSharedPointer<Batch> &batch);

    util::ServiceRef<ConnectionService> m_connectionService;
    util::ServiceRef<store::RosterStore> m_rosterStore;
    util::ServiceRef<ToastService> m_toastService;
    QList<QueuedParticipant> m_participantQueue;
    QList<QSharedPointer<Batch>> m_drainingBatches;
    QTimer m_participantTimer;
};

} // namespace service
