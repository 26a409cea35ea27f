#include "transfer.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::phone {

bool Transfer::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *phoneTransfer = message->mutable_phonetransfer();
    phoneTransfer->set_device(m_device.toStdString());
    phoneTransfer->set_username(m_userName.toStdString());
    phoneTransfer->set_target(m_target.toStdString());
    return true;
}

} // namespace vx::cmd::phone
