#include "aiagent.h"

namespace data {

AiAgent::AiAgent(const QString &name) : RosterItem(name) {}

AiAgent::~AiAgent() = default;

AiAgentPtr AiAgent::create(const QString &name)
{
    return AiAgentPtr(new AiAgent(name));
}

} // namespace data
