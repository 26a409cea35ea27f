#include "rolelist.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::base {

void RoleList::toLegacyProto(vx::proto::legacy::RoleList *message) const
{
    for (const auto &role : list())
        role.toLegacyProto(message->add_roles());
}

} // namespace vx::cmd::base
