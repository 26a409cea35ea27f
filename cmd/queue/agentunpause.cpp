#include "agentunpause.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::queue {

bool AgentUnpause::toProto(vx::proto::message::ClientMessage *message) const
{
    fill(message->mutable_agentunpause());
    return true;
}

} // namespace vx::cmd::queue
