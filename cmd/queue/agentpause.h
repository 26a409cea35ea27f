#pragma once

#include "cmd/queue/agentreasoncommand.h"

namespace vx::cmd::queue {

class AgentPause : public AgentReasonCommand
{
public:
    AgentPause() : AgentReasonCommand(QStringLiteral("AgentPause")) {}

    bool toProto(vx::proto::message::ClientMessage *message) const override;
};

} // namespace vx::cmd::queue
