#include "roletypelist.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::base {

void RoletypeList::toLegacyProto(vx::proto::legacy::RoletypeList *message) const
{
    for (const auto &roletype : list())
        roletype.toLegacyProto(message->add_roletypes());
}

} // namespace vx::cmd::base
