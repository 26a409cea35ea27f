// Chat groups as the server keeps them for the run: a group's record and
// its members' folder are part of the contact list, which every session of
// the user hears change; joins, leaves and a member's mute are logged as
// participant events.
#include <QDateTime>

#include <algorithm>

#include "chat.pb.h"
#include "testserver.h"

namespace vxtest {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// Splits one reading of the clock into whole seconds and the rest in nanoseconds: 12345 ms become
// 12 s and 345000000 ns. The rest is at most 999 ms, so the product fits a 32-bit int.
void stamp(google::protobuf::Timestamp *time)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    time->set_seconds(now / 1000);
    time->set_nanos(int(now % 1000) * 1000000);
}

// "groups/group-5/participants/user-7": the group "groups/group-5" and the
// member segment "user-7"; empty for another path.
std::pair<std::string, std::string> splitParticipant(const std::string &name)
{
    // The marker is 14 characters long with both slashes, which is the offset used for the member
    // below; change the two together. A path that ends in "/participants" without the last slash
    // does not match.
    const auto at = name.find("/participants/");
    if (at == std::string::npos)
        return {};
    return {name.substr(0, at), name.substr(at + 14)};
}

} // namespace

// Maps "groups/group-5" to "contacts/group-5". pushGroupRecord both looks the record up and
// creates it under this name; if the two differed, each push would append one more record.
std::string TestServer::groupRecordName(const std::string &group)
{
    return "contacts/" + lastSegment(group);
}

// Sends the group's record to every session: its title as display name,
// its picture, type and description, and whether it is gone for the user.
void TestServer::pushGroupRecord(const std::string &group, bool deleted)
{
    // [] adds an empty group for an unknown name, so callers pass a group that is already in
    // m_groups.
    const ChatGroup &kept = m_groups[group];
    vx::proto::contact::Contact *record = contactRecord(groupRecordName(group));
    // The first push of a group creates its record, later ones fill the same record again. The
    // pointer is used within this call only, as a later append may move the records.
    if (!record) {
        vx::proto::contact::Contact created;
        created.set_name(groupRecordName(group));
        m_contactRecords.append(created);
        record = &m_contactRecords.last();
    }
    record->mutable_display_name()->set_value(kept.group.title());
    record->mutable_avatar()->set_value(kept.group.avatar());
    stamp(record->mutable_update_time());
    auto *contact = record->mutable_groupcontact();
    contact->set_type(kept.group.type());
    contact->mutable_description()->set_value(kept.group.description());
    // Written for false too, so that the field is present in each push. The state below stays
    // active even for a deleted group; this flag alone tells that it is gone.
    contact->mutable_deleted()->set_value(deleted);
    contact->set_state(vx::proto::contact::STATE_ACTIVE);
    pushContactRecord(*record);
}

// The kind picks the payload: 0 for a join, 1 for changed mute values, any other value for a
// leave. The event's source is the participant's path, its target the group.
QString TestServer::logParticipantEvent(const std::string &group, const std::string &member, int kind)
{
    vx::proto::event::Event event;
    const std::string participant = group + "/participants/" + member;
    event.set_source(participant);
    event.set_target(group);
    auto *payload = event.mutable_payload();
    // Kind 1 copies the stored participant, so the caller puts the new values into m_groups first;
    // without an entry there the event would carry an empty participant.
    if (kind == 0) {
        auto *added = payload->mutable_chat_participantadded()->mutable_participant();
        added->set_name(participant);
        added->set_contact("contacts/" + member);
        added->set_muted(vx::proto::chat::Participant::NOT_MUTED);
    } else if (kind == 1) {
        *payload->mutable_chat_participantupdated()->mutable_participant() =
                m_groups[group].muted.value(QString::fromStdString(member));
    } else {
        // A leave needs the path alone, so it can be logged after the member was taken off the
        // list.
        payload->mutable_chat_participantdeleted()->set_name(participant);
    }
    return appendEvent(event);
}

// The member joins: the group's folder lists them, every session hears it
// and the join is logged.
void TestServer::addGroupMember(const std::string &group, const std::string &member)
{
    ChatGroup &kept = m_groups[group];
    // Joining twice changes nothing: the return comes before the folder, the push and the log, so
    // there is one item and one event for each member.
    if (kept.members.contains(QString::fromStdString(member)))
        return;
    kept.members.append(QString::fromStdString(member));
    vx::proto::contact::ContactFolder *folder = contactFolder(group);
    // The first member brings the folder into being. It is named by the group's own path, not by
    // the "contacts/" name of its record.
    if (!folder) {
        folder = m_contactList.add_contactfolders();
        folder->set_name(group);
        folder->set_displayname(kept.group.title());
    }
    folder->add_contactitems()->set_contact("contacts/" + member);
    // The sessions hear of the one new item only, while m_contactList already holds the whole
    // folder.
    ServerMessage event;
    auto *added = event.mutable_contactlistevent()->mutable_contactadded();
    added->set_folder(group);
    added->mutable_item()->set_contact("contacts/" + member);
    push(event);
    logParticipantEvent(group, member, 0);
}

// Hands out a copy, or nothing for an unknown name. It uses find because [] would add the group
// and is not possible in a const method.
std::optional<vx::proto::chat::Group> TestServer::chatGroup(const QString &name) const
{
    const auto found = m_groups.find(name.toStdString());
    if (found == m_groups.end())
        return std::nullopt;
    return found->second.group;
}

// An unknown group and a group that everybody has left both give an empty list; chatGroup tells
// them apart.
QStringList TestServer::chatGroupMembers(const QString &name) const
{
    const auto found = m_groups.find(name.toStdString());
    return found == m_groups.end() ? QStringList() : found->second.members;
}

// Returns true once a reply was sent, a failure included, and false if the message is not a group
// request. In each case the reply goes out before the events it causes, so the requester has its
// answer first.
bool TestServer::answerGroups(QWebSocket *socket, const ClientMessage &msg)
{
    ServerMessage reply;
    reply.set_id(msg.id());
    // Returns true so that a case can end with it: a refused request is an answered one.
    const auto fail = [&](const char *text) {
        reply.mutable_failure()->set_message(text);
        send(socket, reply);
        return true;
    };
    const std::string own = lastSegment(ownUserName().toStdString());
    switch (msg.msg_case()) {
    case ClientMessage::kCreateGroupRequest: {
        vx::proto::chat::Group group = msg.creategrouprequest().group();
        if (group.title().empty())
            return fail("a group needs a title");
        // Replaces any name the client sent. With m_nextGroup at 5 this group becomes
        // "groups/group-5" and the next one "groups/group-6".
        group.set_name("groups/group-" + std::to_string(m_nextGroup++));
        stamp(group.mutable_update_time());
        group.set_creator(ownUserName().toStdString());
        // Stored before the two calls below, because both read the title from m_groups.
        m_groups[group.name()].group = group;
        *reply.mutable_creategroupresponse()->mutable_group() = group;
        send(socket, reply);
        // The record first, so that the sessions know the group when its
        // members' folder names it; the creator is its first member.
        pushGroupRecord(group.name(), false);
        addGroupMember(group.name(), own);
        return true;
    }
    case ClientMessage::kUpdateGroupRequest: {
        const auto &request = msg.updategrouprequest();
        if (!m_groups.count(request.group().name()))
            return fail("no such group");
        vx::proto::chat::Group &group = m_groups[request.group().name()].group;
        // Only fields named in the mask change. An empty title fails the first test, matches no
        // other branch and so ends in the refusal.
        for (const std::string &path : request.update_mask().paths()) {
            if (path == "title" && !request.group().title().empty())
                group.set_title(request.group().title());
            else if (path == "avatar")
                group.set_avatar(request.group().avatar());
            else if (path == "type")
                group.set_type(request.group().type());
            else if (path == "description")
                group.set_description(request.group().description());
            else
                return fail("this field of a group cannot be changed");
        }
        stamp(group.mutable_update_time());
        *reply.mutable_updategroupresponse()->mutable_group() = group;
        send(socket, reply);
        // The folder holds its own copy of the title beside the one in the record, so a new title
        // has to reach both.
        if (vx::proto::contact::ContactFolder *folder = contactFolder(group.name()))
            folder->set_displayname(group.title());
        pushGroupRecord(group.name(), false);
        return true;
    }
    case ClientMessage::kCreateParticipantRequest: {
        const auto &request = msg.createparticipantrequest();
        const std::string parent = request.parent();
        // Cuts the 13 characters of "/participants" off the end: "groups/group-5/participants"
        // gives "groups/group-5". The size is tested first because the unsigned subtraction would
        // wrap for a shorter string.
        const std::string group = parent.size() > 13 && parent.compare(parent.size() - 13, 13, "/participants") == 0
                                          ? parent.substr(0, parent.size() - 13)
                                          : std::string();
        if (!m_groups.count(group))
            return fail("no such group");
        const std::string member = lastSegment(request.participant().contact());
        if (!contactRecord("contacts/" + member))
            return fail("no such contact");
        auto *created = reply.mutable_createparticipantresponse()->mutable_participant();
        created->set_name(group + "/participants/" + member);
        created->set_contact("contacts/" + member);
        created->set_muted(vx::proto::chat::Participant::NOT_MUTED);
        // Someone who is already a member gets this same reply; addGroupMember then returns
        // without an event.
        send(socket, reply);
        addGroupMember(group, member);
        return true;
    }
    case ClientMessage::kUpdateParticipantRequest: {
        const auto &participant = msg.updateparticipantrequest().participant();
        const auto split = splitParticipant(participant.name());
        const std::string &group = split.first;
        const std::string &member = split.second;
        if (!m_groups.count(group) || !m_groups[group].members.contains(QString::fromStdString(member)))
            return fail("no such participant");
        // Starts from the stored values, so that what the mask leaves out survives. On a member's
        // first change there are none, and name and contact are filled in below.
        vx::proto::chat::Participant kept = m_groups[group].muted.value(QString::fromStdString(member));
        kept.set_name(participant.name());
        kept.set_contact("contacts/" + member);
        // Paths other than these two are passed over without a failure, unlike in a group update.
        for (const std::string &path : msg.updateparticipantrequest().update_mask().paths()) {
            if (path == "muted")
                kept.set_muted(participant.muted());
            else if (path == "muted_until")
                *kept.mutable_muted_until() = participant.muted_until();
        }
        // An end time has a meaning only while muted, so unmuting drops it, even if the same
        // request sent one.
        if (kept.muted() == vx::proto::chat::Participant::NOT_MUTED)
            kept.clear_muted_until();
        stamp(kept.mutable_update_time());
        // Has to come before the log call, which reads the participant back from here.
        m_groups[group].muted.insert(QString::fromStdString(member), kept);
        *reply.mutable_updateparticipantresponse()->mutable_participant() = kept;
        send(socket, reply);
        logParticipantEvent(group, member, 1);
        return true;
    }
    case ClientMessage::kDeleteParticipantRequest: {
        const auto split = splitParticipant(msg.deleteparticipantrequest().name());
        const std::string &group = split.first;
        const std::string &member = split.second;
        if (!m_groups.count(group) || !m_groups[group].members.contains(QString::fromStdString(member)))
            return fail("no such participant");
        m_groups[group].members.removeAll(QString::fromStdString(member));
        if (vx::proto::contact::ContactFolder *folder = contactFolder(group)) {
            auto *items = folder->mutable_contactitems();
            // remove_if moves the items to keep to the front and erase cuts off the rest. Items
            // are compared by last segment, since the folder holds "contacts/user-7" and the
            // member is "user-7".
            items->erase(std::remove_if(items->begin(), items->end(),
                                        [&](const vx::proto::contact::ContactItem &item) {
                                            return lastSegment(item.contact()) == member;
                                        }),
                         items->end());
        }
        reply.mutable_deleteparticipantresponse();
        send(socket, reply);
        // The user who leaves no longer has the group: its record goes to
        // the user's sessions as deleted before the leave is logged.
        if (member == own)
            pushGroupRecord(group, true);
        // Sent for any member who leaves, the user included. The group itself stays in m_groups,
        // so the others remain its members.
        ServerMessage event;
        auto *removed = event.mutable_contactlistevent()->mutable_contactremoved();
        removed->set_folder(group);
        removed->set_contact("contacts/" + member);
        push(event);
        logParticipantEvent(group, member, 2);
        return true;
    }
    default:
        return false;
    }
}

} // namespace vxtest
