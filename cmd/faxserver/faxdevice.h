#pragma once

#include "cmd/command.h"

namespace vx::proto::legacy {
class Faxdevice;
} // namespace vx::proto::legacy

namespace vx::cmd::faxserver {

class Faxdevice : public ExpandoCommand
{
public:
    Faxdevice() : ExpandoCommand(QStringLiteral("faxserver"), QStringLiteral("Faxdevice")) {}

    virtual void toLegacyProto(vx::proto::legacy::Faxdevice *message) const;
};

} // namespace vx::cmd::faxserver
