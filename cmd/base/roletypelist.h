#pragma once

#include "cmd/base/roletype.h"
#include "cmd/commandlist.h"

namespace vx::proto::legacy {
class RoletypeList;
} // namespace vx::proto::legacy

namespace vx::cmd::base {

class RoletypeList : public CommandList<Roletype>
{
public:
    RoletypeList() : CommandList<Roletype>(QStringLiteral("base"), QStringLiteral("RoletypeList")) {}

    virtual void toLegacyProto(vx::proto::legacy::RoletypeList *message) const;
};

} // namespace vx::cmd::base
