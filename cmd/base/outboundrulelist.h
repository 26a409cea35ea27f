#pragma once

#include "cmd/base/outboundrule.h"
#include "cmd/commandlist.h"

namespace vx::proto::legacy {
class OutboundRuleList;
} // namespace vx::proto::legacy

namespace vx::cmd::base {

class OutboundRuleList : public CommandList<OutboundRule>
{
public:
    OutboundRuleList() : CommandList<OutboundRule>(QStringLiteral("base"), QStringLiteral("OutboundRuleList")) {}

    virtual void toLegacyProto(vx::proto::legacy::OutboundRuleList *message) const;
};

} // namespace vx::cmd::base
