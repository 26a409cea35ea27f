#include "pickup.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::base {

bool Pickup::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *record = message->mutable_pickup();
    record->set_target(m_target.toStdString());
    record->set_device(m_device.toStdString());
    return true;
}

} // namespace vx::cmd::base
