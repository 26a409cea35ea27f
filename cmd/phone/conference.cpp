#include "conference.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::phone {

bool Conference::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *record = message->mutable_conference();
    record->set_device(m_device.toStdString());
    record->set_username(m_userName.toStdString());
    return true;
}

} // namespace vx::cmd::phone
