#include "offhook.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::phone {

bool Offhook::toProto(vx::proto::message::ClientMessage *message) const
{
    fill(message->mutable_offhook());
    return true;
}

} // namespace vx::cmd::phone
