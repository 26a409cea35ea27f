// What the user changes of the own account, as the server keeps it for the
// run: the preferred device, the redirection of the own calls and the
// pictures of the user's teams.
#include <QDateTime>

#include <algorithm>

#include "testserver.h"

namespace vxtest {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

bool TestServer::isUserDevice(const std::string &name) const
{
    const auto holds = [&name](const vx::proto::legacy::LocationList &list) {
        for (const auto &location : list.locations()) {
            for (const auto &entry : location.deviceentries()) {
                if (entry.has_phonedevice() && name == "devices/device-" + std::to_string(entry.phonedevice().id()))
                    return true;
            }
        }
        return false;
    };
    return holds(m_sessionResponse.user_info().locationlist()) || holds(m_allLocations);
}

QString TestServer::ownRedirection()
{
    const auto *record = contactRecord(ownContactName());
    return record ? QString::fromStdString(record->usercontact().phone_redirection().value()) : QString();
}

bool TestServer::answerAccount(QWebSocket *socket, const ClientMessage &msg)
{
    ServerMessage reply;
    reply.set_id(msg.id());
    switch (msg.msg_case()) {
    case ClientMessage::kSetPreferredDeviceRequest: {
        const std::string &name = msg.setpreferreddevicerequest().name();
        if (!isUserDevice(name)) {
            reply.mutable_failure()->set_message("no such device");
        } else {
            m_preferredDevice = QString::fromStdString(name);
            reply.mutable_setpreferreddeviceresponse();
        }
        send(socket, reply);
        return true;
    }
    case ClientMessage::kModifyOwn: {
        // The own record carries the redirection to every session (and to
        // the colleagues who watch it); an empty target switches it off.
        if (!m_hasContacts) {
            reply.mutable_failure()->set_message("no contact record of the user");
            send(socket, reply);
            return true;
        }
        auto *own = ownUserContact();
        own->mutable_phone_redirection()->set_value(msg.modifyown().target());
        // A redirection lives in a phone state: a record without one gets
        // the phones' state.
        if (own->phone_state() == vx::proto::contact::PHONE_UNKNOWN)
            own->set_phone_state(vx::proto::contact::PHONE_AVAILABLE);
        reply.mutable_success()->set_message("ok");
        send(socket, reply);
        if (const auto *record = contactRecord(ownContactName()))
            pushContactRecord(*record);
        return true;
    }
    case ClientMessage::kUpdateQueueRequest: {
        // A team's picture is its contact record's: every session gets the
        // record with the new one.
        const auto &request = msg.updatequeuerequest();
        const std::string &name = request.queue().name();
        const auto slash = name.rfind('/');
        vx::proto::contact::Contact *record =
                contactRecord("contacts/" + (slash == std::string::npos ? name : name.substr(slash + 1)));
        const bool avatar =
                std::find(request.update_mask().paths().cbegin(), request.update_mask().paths().cend(), "avatar")
                != request.update_mask().paths().cend();
        if (!record || !record->has_queuecontact() || !avatar) {
            reply.mutable_failure()->set_message(record ? "only the avatar can be changed" : "no such team");
            send(socket, reply);
            return true;
        }
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        record->mutable_avatar()->set_value(request.queue().avatar());
        record->mutable_update_time()->set_seconds(now / 1000);
        record->mutable_update_time()->set_nanos(int(now % 1000) * 1000000);
        auto *queue = reply.mutable_updatequeueresponse()->mutable_queue();
        queue->set_name(name);
        queue->set_avatar(request.queue().avatar());
        *queue->mutable_update_time() = record->update_time();
        send(socket, reply);
        pushContactRecord(*record);
        return true;
    }
    default:
        return false;
    }
}

} // namespace vxtest
