#include "agentlogout.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::queue {

bool AgentLogout::toProto(vx::proto::message::ClientMessage *message) const
{
    fill(message->mutable_agentlogout());
    return true;
}

} // namespace vx::cmd::queue
