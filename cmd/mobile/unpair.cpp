#include "unpair.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::mobile {

bool Unpair::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *unpair = message->mutable_unpair();
    unpair->set_device(m_device.toStdString());
    return true;
}

} // namespace vx::cmd::mobile
