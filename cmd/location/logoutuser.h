#pragma once

#include "cmd/command.h"

namespace vx::cmd::location {

class LogoutUser : public Command
{
public:
    LogoutUser() : Command(QStringLiteral("location"), QStringLiteral("LogoutUser")) {}

    bool toProto(vx::proto::message::ClientMessage *message) const override;
};

} // namespace vx::cmd::location
