#pragma once

#include "cmd/queue/agentpenaltycommand.h"

namespace vx::cmd::queue {

class AgentLogin : public AgentPenaltyCommand
{
public:
    AgentLogin() : AgentPenaltyCommand(QStringLiteral("AgentLogin")) {}

    bool toProto(vx::proto::message::ClientMessage *message) const override;
};

} // namespace vx::cmd::queue
