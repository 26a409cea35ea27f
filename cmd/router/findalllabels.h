#pragma once

#include "cmd/command.h"

namespace vx::cmd::router {

class FindAllLabels : public Command
{
public:
    FindAllLabels() : Command(QStringLiteral("router"), QStringLiteral("FindAllLabels")) {}

    bool toProto(vx::proto::message::ClientMessage *message) const override;
};

} // namespace vx::cmd::router
