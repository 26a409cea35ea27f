#include "agentpause.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::queue {

bool AgentPause::toProto(vx::proto::message::ClientMessage *message) const
{
    fill(message->mutable_agentpause());
    return true;
}

} // namespace vx::cmd::queue
