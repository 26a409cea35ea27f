/*
 * Sends the user's group actions to the server and applies the server's participant events to the
 * local roster. Signals of the conversation and of the groups in the roster lead to requests, each
 * with a dispatcher of its own. New members go through a queue that a single-shot timer empties
 * one by one, and a shared batch counts their answers so that the caller hears one result. Events
 * change both the roster store and the group objects in memory. initialize has to run before
 * groups are added to the roster, because the groups are connected as they are announced.
 */
#include "service/chat/groupservice.h"

#include <QDateTime>
#include <QLoggingCategory>

#include "chat.pb.h"
#include "data/account.h"
#include "data/chat/conversation.h"
#include "data/chat/groupparticipant.h"
#include "data/chat/participantlistmodel.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "event.pb.h"
#include "message.pb.h"
#include "proto/timestamps.h"
#include "service/connectionservice.h"
#include "service/eventservice.h"
#include "service/identityservice.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "service/store/rosterstore.h"
#include "service/toastservice.h"
#include "util/ui/callback.h"

Q_LOGGING_CATEGORY(lcGroupService, "service.GroupService")

namespace service {

using vx::proto::chat::Group;
using vx::proto::chat::Participant;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// Takes a plain int because createGroup gets the type as one. A value outside the two known types
// becomes UNKNOWN instead of being cast through.
Group::Type wireType(int type)
{
    switch (type) {
    case data::Group::Public:
        return Group::PUBLIC;
    case data::Group::Private:
        return Group::PRIVATE;
    default:
        return Group::UNKNOWN;
    }
}

} // namespace

GroupService::GroupService() = default;

GroupService::~GroupService() = default;

void GroupService::initialize()
{
    AbstractService::initialize();
    auto events = registry()->get<EventService>();
    m_connectionService = registry()->get<ConnectionService>();
    m_rosterStore = registry()->get<store::RosterStore>();
    connect(account()->conversation(), &data::Conversation::doCreateGroup, this, &GroupService::createGroup);
    events->subscribe(this, &GroupService::onParticipantUpdated, EventService::PayloadParticipantUpdated);
    events->subscribe(this, &GroupService::onParticipantDeleted, EventService::PayloadParticipantDeleted);
    // A group announced before this connection exists gets none of the handlers set up in
    // onGroupAdded.
    connect(account()->roster(), &data::roster::RosterList::groupAdded, this, &GroupService::onGroupAdded);
    m_toastService = registry()->get<ToastService>();
    // Single shot, so the timer rests while nothing is queued; processParticipantQueue starts it
    // again after a member it has sent.
    m_participantTimer.setInterval(ParticipantInterval);
    m_participantTimer.setSingleShot(true);
    connect(&m_participantTimer, &QTimer::timeout, this, &GroupService::processParticipantQueue);
}

void GroupService::onGroupAdded(data::GroupPtr group)
{
    if (!group)
        return;
    // The lambdas keep the name, not the shared pointer: captured in a connection of the group
    // itself, the pointer would keep the group alive for good.
    const QString name = group->name();
    data::Group *g = group.data();
    connect(g, &data::Group::doAddParticipants, this,
            [this, name](const QVariantList &participants, util::ui::Callback *callback) {
                addParticipants(participants, name, callback);
            });
    connect(g, &data::Group::doRemoveParticipant, this, &GroupService::removeParticipant);
    connect(g, &data::Group::doLeaveGroup, this, [this, name] { leaveGroup(name); });
    connect(g, &data::Group::doChangeTitle, this, [this, name](const QString &title, util::ui::Callback *callback) {
        updateGroup(name, title, QByteArray(), callback);
    });
    connect(g, &data::RosterItem::doChangeAvatar, this,
            [this, name](const QByteArray &avatar) { updateGroup(name, QString(), avatar, nullptr); });
    connect(g, &data::Group::doMute, this, [this, name](data::Group::MuteEnum muteType) { muteGroup(name, muteType); });
    connect(g, &data::Group::doChangeType, this,
            [this, name](data::Group::GroupType type, util::ui::Callback *callback) {
                changeGroupType(name, type, callback);
            });
}

// --- groups ---

void GroupService::createGroup(QString title, int type, QString description, QByteArray avatar, QVariantList users,
                               util::ui::Callback *callback)
{
    // A group created without a picture gets one generated from its title.
    if (avatar.isEmpty())
        avatar = IdentityService::generateAvatarImage(title, -1);
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    dispatcher->connectCallback(callback);
    ClientMessage message;
    Group *group = message.mutable_creategrouprequest()->mutable_group();
    group->set_title(title.toStdString());
    group->set_avatar(avatar.toStdString());
    group->set_type(wireType(type));
    group->set_description(description.toStdString());
    QPointer<GroupService> self(this);
    dispatcher->listener().addListener<vx::proto::chat::CreateGroupResponse>(
            ServerMessage::kCreateGroupResponse, [self, users](const vx::proto::chat::CreateGroupResponse &response) {
                if (!self)
                    return;
                const QString path = QString::fromStdString(response.group().name());
                qCDebug(lcGroupService) << "Group created" << path;
                // Members can be added only now, since their requests need the path the server has
                // just given. The null callback means that the creator's callback hears about the
                // group alone, not about members who could not be added.
                self->addParticipants(users, path, nullptr);
                // The group itself comes with the contact list; its
                // conversation opens once it is there.
                auto *context = new QObject();
                // The parentless context object stands for this one wait. Groups with another path
                // are passed over and the wait goes on; the matching one deletes the context,
                // which drops the connection, so the signal is raised once. If the service goes
                // first, its destroyed signal deletes the context.
                connect(self->account()->roster(), &data::roster::RosterList::groupAdded, context,
                        [self, path, context](const data::GroupPtr &added) {
                            if (!self || !added || added->name() != path)
                                return;
                            emit self->createdGroupAdded(path);
                            if (added->type() == data::Group::Public)
                                emit self->account()->conversation()->openGroupDetails(0);
                            context->deleteLater();
                        });
                connect(self.data(), &QObject::destroyed, context, &QObject::deleteLater);
            });
    dispatcher->sendMessage(message);
}

// The update mask names the fields to change, and an empty argument stays out of it. An empty
// title or avatar therefore means "leave as it is" and can't clear the field. A new title with an
// empty avatar gives a mask holding just "title".
void GroupService::updateGroup(QString group, QString title, QByteArray avatar, util::ui::Callback *callback)
{
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    dispatcher->connectCallback(callback);
    ClientMessage message;
    auto *request = message.mutable_updategrouprequest();
    request->mutable_group()->set_name(group.toStdString());
    auto *mask = request->mutable_update_mask();
    if (!title.isEmpty()) {
        mask->add_paths("title");
        request->mutable_group()->set_title(title.toStdString());
    }
    if (!avatar.isEmpty()) {
        mask->add_paths("avatar");
        request->mutable_group()->set_avatar(avatar.toStdString());
    }
    // Nothing is read from the answer; the caller's callback was given to the dispatcher above.
    dispatcher->listener().addListener<vx::proto::chat::UpdateGroupResponse>(
            ServerMessage::kUpdateGroupResponse, [](const vx::proto::chat::UpdateGroupResponse &) {});
    dispatcher->sendMessage(message);
}

void GroupService::changeGroupType(const QString &group, data::Group::GroupType type, util::ui::Callback *callback)
{
    // The views pass no callback; one given only owns the request.
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, callback);
    ClientMessage message;
    auto *request = message.mutable_updategrouprequest();
    request->mutable_group()->set_name(group.toStdString());
    request->mutable_group()->set_type(wireType(type));
    // Only the type is in the mask, so the title and avatar, which are empty in this message, are
    // not meant as changes.
    request->mutable_update_mask()->add_paths("type");
    qCDebug(lcGroupService).nospace() << "Change group type to " << int(type) << " for group " << group;
    dispatcher->listener().addListener<vx::proto::chat::UpdateGroupResponse>(
            ServerMessage::kUpdateGroupResponse, [](const vx::proto::chat::UpdateGroupResponse &) {});
    dispatcher->sendMessage(message);
}

// Muting belongs to the user's own participant entry, not to the group, so the other members are
// not concerned. The group object is left alone here; its mute date changes in
// onParticipantUpdated when the server's event arrives.
void GroupService::muteGroup(const QString &group, data::Group::MuteEnum muteType)
{
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, account());
    ClientMessage message;
    auto *request = message.mutable_updateparticipantrequest();
    Participant *participant = request->mutable_participant();
    participant->set_name(ownParticipantName(group).toStdString());
    // Length of the mute from now; 0 stands for unmuting and is also the result for a value not
    // listed. 8 h is 8 * 3600 = 28800, a week 7 * 86400 = 604800, a month 30 days. The 64-bit type
    // is needed because the value is multiplied by 1000 below.
    qint64 seconds = 0;
    switch (muteType) {
    case data::Group::MuteFor8h:
        seconds = 28800;
        break;
    case data::Group::MuteFor1W:
        seconds = 604800;
        break;
    case data::Group::MuteFor1M:
        seconds = 2592000;
        break;
    case data::Group::MuteForever:
        // Forever is an end date as well: 50 years of 365 days, 50 * 365 * 86400 seconds.
        seconds = 1576800000;
        break;
    default:
        break;
    }
    // The end date enters the message and the mask only when muting. Unmuting sends the state
    // alone, and onParticipantUpdated goes by that state without looking at a date.
    if (seconds > 0) {
        participant->set_muted(Participant::ALL);
        *participant->mutable_muted_until() =
                vx::proto::timestampFromMSecs(QDateTime::currentMSecsSinceEpoch() + seconds * 1000);
        request->mutable_update_mask()->add_paths("muted_until");
    } else {
        participant->set_muted(Participant::NOT_MUTED);
    }
    request->mutable_update_mask()->add_paths("muted");
    dispatcher->listener().addListener<vx::proto::chat::UpdateParticipantResponse>(
            ServerMessage::kUpdateParticipantResponse, [](const vx::proto::chat::UpdateParticipantResponse &) {});
    // The dispatcher is a child of the account, not of this service. Naming the service as context
    // ends the connection if the service goes first.
    connect(dispatcher, &ServerMessageDispatcher::requestFailed, this, [this](const QString &reason) {
        emit m_toastService->warning(lcGroupService(), tr("Can not mute group. %1").arg(reason),
                                     QStringLiteral("muteGroupFailed"), 5000);
    });
    dispatcher->sendMessage(message);
}

// --- members ---

void GroupService::addParticipants(QVariantList newUsers, QString groupId, util::ui::Callback *callback)
{
    // The batch ties the members of one call together. Its count is set to the full number before
    // the first request goes out, so an early answer can't bring it to 0 too soon.
    auto batch = QSharedPointer<Batch>::create();
    batch->callback = callback;
    batch->open = int(newUsers.size());
    for (const QVariant &user : std::as_const(newUsers))
        m_participantQueue.append({data::resource::contactPathOf(user.toString()), groupId, batch});
    // Without members there is no answer to count down, so such a batch would stay open for good.
    // It is kept aside and reported on the next run of the timer, which also means that the
    // callback isn't called from within this method.
    if (newUsers.isEmpty())
        m_drainingBatches.append(batch);
    // A running timer is left alone: starting it anew would put off the members already waiting.
    if (!m_participantTimer.isActive())
        m_participantTimer.start();
}

void GroupService::processParticipantQueue()
{
    // A call without members hears its success once the timer has run.
    for (const QSharedPointer<Batch> &batch : std::exchange(m_drainingBatches, {}))
        reportBatch(batch);
    // The timer is not started again here; the next addParticipants does that.
    if (m_participantQueue.isEmpty())
        return;
    // No callback is passed, because the outcome reaches the caller through the entry's batch.
    sendParticipant(m_participantQueue.takeFirst(), nullptr);
    // Started even when the last member has just been taken, so a call made right after still
    // keeps its distance from this request. Three members are sent in three runs, and a fourth
    // finds the queue empty and stops.
    m_participantTimer.start();
}

// Adds one member at once, past the queue and its timer. The entry has no batch, so the callback
// hears the outcome of this request directly.
void GroupService::addParticipant(QString participant, QString groupId, util::ui::Callback *callback)
{
    sendParticipant({participant, groupId, {}}, callback);
}

// Serves both ways of adding, which differ in how the result is reported: a single member through
// the callback, a queued one through its batch.
void GroupService::sendParticipant(const QueuedParticipant &entry, util::ui::Callback *callback)
{
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    dispatcher->connectCallback(callback);
    ClientMessage message;
    auto *request = message.mutable_createparticipantrequest();
    const QString parent = data::resource::participantsPathOf(entry.group);
    request->set_parent(parent.toStdString());
    request->mutable_participant()->set_contact(entry.member.toStdString());
    request->mutable_participant()->set_muted(Participant::NOT_MUTED);
    dispatcher->listener().addListener<vx::proto::chat::CreateParticipantResponse>(
            ServerMessage::kCreateParticipantResponse, [](const vx::proto::chat::CreateParticipantResponse &) {});
    // The lambdas hold the batch by shared pointer, which keeps it alive after its entries have
    // left the queue, until the answers are in.
    if (entry.batch) {
        const QSharedPointer<Batch> batch = entry.batch;
        const QString member = entry.member;
        connect(dispatcher, &ServerMessageDispatcher::requestSuccessful, this,
                [this, batch, member] { answerParticipant(batch, member, true); });
        connect(dispatcher, &ServerMessageDispatcher::requestFailed, this,
                [this, batch, member] { answerParticipant(batch, member, false); });
    }
    qCDebug(lcGroupService) << "add in group" << parent << entry.member;
    dispatcher->sendMessage(message);
}

void GroupService::answerParticipant(const QSharedPointer<Batch> &batch, const QString &member, bool added)
{
    if (!added) {
        // A failed member is listed by the full name from the roster, or by the canonical path if
        // there is no entry or its name is empty.
        const QString rosterName = data::resource::canonicalPath(member);
        const data::RosterItemPtr item = account()->roster()->find(rosterName);
        batch->notAdded << (item && !item->fullName().isEmpty() ? item->fullName() : rosterName);
    }
    // Successes and failures count alike. With three members and one refusal, open goes 3, 2, 1, 0
    // and the report then names the one. This relies on a request raising one of its two signals
    // exactly once.
    if (--batch->open == 0)
        reportBatch(batch);
}

void GroupService::reportBatch(const QSharedPointer<Batch> &batch)
{
    // There may be no callback, as for the members of a newly created group; the batch then ends
    // silently.
    util::ui::Callback *callback = batch->callback;
    if (!callback)
        return;
    emit callback->done();
    // One refused member makes the whole call a failure, although the others have been added; the
    // text lists only those who were not.
    if (batch->notAdded.isEmpty())
        emit callback->success({});
    else
        emit callback->failure(tr("Not added: %1").arg(batch->notAdded.join(QStringLiteral(", "))));
}

void GroupService::removeParticipant(QString participantUri)
{
    // An unknown group is only logged. The request needs no more than the participant's name, so
    // it is sent all the same.
    if (!groupNamed(data::resource::groupPathOfParticipant(participantUri)))
        qCWarning(lcGroupService) << "Can't find group for external participant" << participantUri;
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    ClientMessage message;
    message.mutable_deleteparticipantrequest()->set_name(participantUri.toStdString());
    QPointer<GroupService> self(this);
    // Only the toast is shown here. The member leaves the store and the group's list in
    // onParticipantDeleted, when the server's event comes.
    dispatcher->listener().addListener<vx::proto::chat::DeleteParticipantResponse>(
            ServerMessage::kDeleteParticipantResponse, [self](const vx::proto::chat::DeleteParticipantResponse &) {
                if (self)
                    emit self->m_toastService->success(lcGroupService(), tr("Participant removed"),
                                                       QStringLiteral("participantRemoved"), 3000);
            });
    qCDebug(lcGroupService) << "removed from group" << participantUri;
    dispatcher->sendMessage(message);
}

// Leaving is the removal of the user's own participant entry, so it shares the request and the
// success toast of removeParticipant. The local cleanup before it touches hidden groups only.
void GroupService::leaveGroup(QString groupId)
{
    cleanupParticipantsLocally(groupId);
    removeParticipant(ownParticipantName(groupId));
}

// Drops the members of a group the user is no longer in, from the store and from the list in
// memory. A group that is unknown or not hidden keeps its members.
void GroupService::cleanupParticipantsLocally(QString groupId)
{
    const data::GroupPtr group = groupNamed(groupId);
    if (!group || !group->isHidden())
        return;
    // The loop removes entries from the group's own list, so it runs over a separate QList that
    // these removals don't change.
    const QList<data::GroupParticipantPtr> members = group->participants()->participants();
    for (const data::GroupParticipantPtr &member : members) {
        qCDebug(lcGroupService) << "delete participant locally" << member->participantName();
        m_rosterStore->deleteGroupParticipant(member->participantName());
        group->participants()->removeParticipant(member->participantName());
    }
}

// --- events ---

void GroupService::onParticipantUpdated(QList<vx::proto::event::Event> events)
{
    for (const vx::proto::event::Event &event : std::as_const(events)) {
        const QString participantName = QString::fromStdString(event.source());
        // Only the user's own entry carries the mute state that the group shows; updates of other
        // members are passed over.
        if (!isOwnParticipant(participantName))
            continue;
        const data::GroupPtr group = groupNamed(data::resource::groupPathOfParticipant(participantName));
        if (!group) {
            qCDebug(lcGroupService) << "Ignoring participant update event for deleted group" << participantName;
            continue;
        }
        const Participant participant = event.payload().has_chat_participantupdated()
                                                ? event.payload().chat_participantupdated().participant()
                                                : Participant();
        // The state decides, not the date: for NOT_MUTED a null QDateTime is set, whatever
        // muted_until holds.
        if (participant.muted() == Participant::NOT_MUTED)
            group->setMutedUntil(QDateTime());
        else
            group->setMutedUntil(vx::proto::timestampToDateTime(participant.muted_until()));
        // The store gets the group with its new mute date. If the write fails, the group in memory
        // keeps the new state and only a warning is logged.
        if (!m_rosterStore->insertGroup(group))
            qCWarning(lcGroupService) << "Can't write group to DB" << group->name();
    }
}

void GroupService::onParticipantDeleted(QList<vx::proto::event::Event> events)
{
    // The whole batch applies: a removal of the user from one group does
    // not hold back the events about other groups after it.
    for (const vx::proto::event::Event &event : std::as_const(events)) {
        // The event's source names the participant and its target the group.
        const QString participantName = QString::fromStdString(event.source());
        const QString groupPath = QString::fromStdString(event.target());
        if (isOwnParticipant(participantName)) {
            cleanupParticipantsLocally(groupPath);
            continue;
        }
        // The stored entry is deleted even if the group is not in the roster; the list in memory
        // can be updated only if it is.
        m_rosterStore->deleteGroupParticipant(participantName);
        if (const data::GroupPtr group = groupNamed(groupPath))
            group->participants()->removeParticipant(participantName);
    }
}

// --- names ---

QString GroupService::ownParticipantName(const QString &groupId) const
{
    // The account's name is first turned into a contact path, which then becomes the participant's
    // path in that group. isOwnParticipant goes the opposite way.
    return data::resource::participantPath(groupId, data::resource::contactPathOf(account()->name()));
}

bool GroupService::isOwnParticipant(const QString &participantName) const
{
    // The contact part of the name is brought into canonical form first, since the account's name
    // is compared as a plain string and another spelling of the same path would not match.
    return data::resource::canonicalPath(data::resource::contactPathOfParticipant(participantName))
           == account()->name();
}

// Gives null both for an unknown name and for a roster entry that is not a group, so callers need
// a single check. The isGroup test comes first because staticCast itself checks nothing at run
// time.
data::GroupPtr GroupService::groupNamed(const QString &name) const
{
    const data::RosterItemPtr item = account()->roster()->find(name);
    return item && item->isGroup() ? item.staticCast<data::Group>() : data::GroupPtr();
}

} // namespace service
