#include "dtmf.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::phone {

bool Dtmf::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *record = message->mutable_dtmf();
    record->set_device(m_device.toStdString());
    record->set_username(m_userName.toStdString());
    record->set_channel(m_channel.toStdString());
    record->set_digits(m_digits.toStdString());
    return true;
}

} // namespace vx::cmd::phone
