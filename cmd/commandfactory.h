#pragma once

#include "cmd/command.h"

namespace vx::cmd {

// Turns a received envelope that holds a legacy record into its command.
class CommandFactory
{
public:
    static CommandFactory &instance();

    // The command built from the envelope, its id the envelope id in
    // decimal; null for every envelope that is not a legacy record.
    CommandPtr fromProto(const vx::proto::message::ServerMessage &message) const;

private:
    CommandFactory() = default;
};

} // namespace vx::cmd
