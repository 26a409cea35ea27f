#pragma once

#include "cmd/command.h"

namespace vx::cmd::location {

class Find : public Command
{
public:
    Find() : Command(QStringLiteral("location"), QStringLiteral("Find")) {}

    bool toProto(vx::proto::message::ClientMessage *message) const override;
};

} // namespace vx::cmd::location
