#include "offhook.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::phone {

bool Offhook::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *record = message->mutable_offhook();
    record->set_device(m_device.toStdString());
    record->set_username(m_userName.toStdString());
    record->set_channel(m_channel.toStdString());
    return true;
}

} // namespace vx::cmd::phone
