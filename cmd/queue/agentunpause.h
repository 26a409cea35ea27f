#pragma once

#include "cmd/queue/agentreasoncommand.h"

namespace vx::cmd::queue {

class AgentUnpause : public AgentReasonCommand
{
public:
    AgentUnpause() : AgentReasonCommand(QStringLiteral("AgentUnpause")) {}

    bool toProto(vx::proto::message::ClientMessage *message) const override;
};

} // namespace vx::cmd::queue
