// Extension switches and doorbells as the server keeps them for the run:
// a switch's new state goes into its contact record (sent to every session)
// and into the event log as a switch log entry; a door opens when the
// doorbell may open it.
#include <QDateTime>

#include "telephony.pb.h"
#include "testserver.h"

namespace vxtest {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

// "telephony/doorbell-3", as the client names a doorbell, and the list's
// "contacts/doorbell-3" are the same record.
vx::proto::contact::Contact *TestServer::contactRecord(const std::string &name)
{
    // The result points into m_contactRecords, so handlers change the kept record in place. The
    // first record with the segment wins; null means there is none.
    const std::string segment = lastSegment(name);
    for (auto &record : m_contactRecords) {
        if (lastSegment(record.name()) == segment)
            return &record;
    }
    return nullptr;
}

// Sends the whole record as it stands now, so callers must finish their changes first.
void TestServer::pushContactRecord(const vx::proto::contact::Contact &record)
{
    ServerMessage event;
    auto *changed = event.mutable_contact_contactschangedevent();
    *changed->add_contacts() = record;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Milliseconds are split in two: 5123 gives 5 seconds and 123000000 nanoseconds.
    changed->mutable_event_time()->set_seconds(now / 1000);
    changed->mutable_event_time()->set_nanos(int(now % 1000) * 1000000);
    push(event);
}

// True means the request was answered, a refusal included; false means it is not one of these and
// nothing was sent.
bool TestServer::answerSwitches(QWebSocket *socket, const ClientMessage &msg)
{
    ServerMessage reply;
    reply.set_id(msg.id());
    switch (msg.msg_case()) {
    case ClientMessage::kUpdateExtensionSwitchRequest: {
        const auto &request = msg.updateextensionswitchrequest();
        vx::proto::contact::Contact *record = contactRecord(request.extension_switch().name());
        // The name alone does not tell the kind of contact, so a doorbell's name is refused here
        // too.
        if (!record || !record->has_extensionswitchcontact()) {
            reply.mutable_failure()->set_message("no such extension switch");
            send(socket, reply);
            return true;
        }
        // The mask decides what changes: a value sent without its path is ignored, and a path sent
        // without a value writes the empty default.
        const QStringList paths = [&] {
            QStringList list;
            for (const std::string &path : request.update_mask().paths())
                list.append(QString::fromStdString(path));
            return list;
        }();
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (paths.contains(QStringLiteral("state")))
            record->mutable_extensionswitchcontact()->mutable_state()->set_value(request.extension_switch().state());
        if (paths.contains(QStringLiteral("avatar")))
            record->mutable_avatar()->set_value(request.extension_switch().avatar());
        record->mutable_update_time()->set_seconds(now / 1000);
        // Built from the record, not the request, so an update of the avatar alone still answers
        // with the kept state.
        auto *answer = reply.mutable_updateextensionswitchresponse()->mutable_extension_switch();
        answer->set_name(record->name());
        answer->set_display_name(record->display_name().value());
        answer->set_state(record->extensionswitchcontact().state().value());
        *answer->mutable_update_time() = record->update_time();
        // The requester gets its answer before the contact event goes out.
        send(socket, reply);
        pushContactRecord(*record);
        // The path in the mask is what counts: setting the state it already has is logged again,
        // and an avatar change is not logged.
        if (paths.contains(QStringLiteral("state"))) {
            // The log names the switch as the client's roster does, by its
            // resource ("telephony/extensionswitch-<n>"), not by its record.
            vx::proto::event::Event log;
            log.set_source(ownUserName().toStdString());
            log.set_target("telephony/" + lastSegment(record->name()));
            log.mutable_update_time()->set_seconds(now / 1000);
            log.mutable_payload()->mutable_telephony_extensionswitchlog()->set_state(
                    record->extensionswitchcontact().state().value());
            appendEvent(log);
        }
        return true;
    }
    case ClientMessage::kUpdateDoorbellRequest: {
        const auto &request = msg.updatedoorbellrequest();
        vx::proto::contact::Contact *record = contactRecord(request.doorbell().name());
        if (!record || !record->has_doorbellcontact()) {
            reply.mutable_failure()->set_message("no such doorbell");
            send(socket, reply);
            return true;
        }
        // No mask is read here: an update without an avatar clears the stored one.
        record->mutable_avatar()->set_value(request.doorbell().avatar());
        auto *answer = reply.mutable_updatedoorbellresponse()->mutable_doorbell();
        answer->set_name(record->name());
        answer->set_display_name(record->display_name().value());
        send(socket, reply);
        pushContactRecord(*record);
        return true;
    }
    case ClientMessage::kOpenDoorRequest: {
        const std::string &name = msg.opendoorrequest().name();
        vx::proto::contact::Contact *record = contactRecord(name);
        // An unset can_open_door reads as false, so a doorbell opens only when its record says so.
        if (!record || !record->has_doorbellcontact() || !record->doorbellcontact().can_open_door().value()) {
            reply.mutable_failure()->set_message("this door cannot be opened");
            send(socket, reply);
            return true;
        }
        // Keeps the name just as the client sent it, and only for doors that were opened; refused
        // requests leave no trace here.
        m_switches.openedDoors.append(QString::fromStdString(name));
        // The response has no fields to fill, but this call selects it; without it the reply would
        // carry only its id.
        reply.mutable_opendoorresponse();
        send(socket, reply);
        return true;
    }
    default:
        return false;
    }
}

} // namespace vxtest
