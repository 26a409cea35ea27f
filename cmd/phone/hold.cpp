#include "hold.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::phone {

bool Hold::toProto(vx::proto::message::ClientMessage *message) const
{
    fill(message->mutable_hold());
    return true;
}

} // namespace vx::cmd::phone
