#pragma once

#include "cmd/queue/agentpenaltycommand.h"

namespace vx::cmd::queue {

class AgentLogout : public AgentPenaltyCommand
{
public:
    AgentLogout() : AgentPenaltyCommand(QStringLiteral("AgentLogout")) {}

    bool toProto(vx::proto::message::ClientMessage *message) const override;
};

} // namespace vx::cmd::queue
