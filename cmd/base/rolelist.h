#pragma once

#include "cmd/base/role.h"
#include "cmd/commandlist.h"

namespace vx::proto::legacy {
class RoleList;
} // namespace vx::proto::legacy

namespace vx::cmd::base {

class RoleList : public CommandList<Role>
{
public:
    RoleList() : CommandList<Role>(QStringLiteral("base"), QStringLiteral("RoleList")) {}

    virtual void toLegacyProto(vx::proto::legacy::RoleList *message) const;
};

} // namespace vx::cmd::base
