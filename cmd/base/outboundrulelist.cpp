#include "outboundrulelist.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::base {

void OutboundRuleList::toLegacyProto(vx::proto::legacy::OutboundRuleList *message) const
{
    for (const auto &rule : list())
        rule.toLegacyProto(message->add_outboundrules());
}

} // namespace vx::cmd::base
