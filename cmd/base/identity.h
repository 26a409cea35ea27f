#pragma once

#include "cmd/command.h"

namespace vx::proto::legacy {
class Identity;
} // namespace vx::proto::legacy

namespace vx::cmd::base {

class Identity : public ExpandoCommand
{
public:
    Identity() : ExpandoCommand(QStringLiteral("base"), QStringLiteral("Identity")) {}

    virtual void toLegacyProto(vx::proto::legacy::Identity *message) const;
};

} // namespace vx::cmd::base
