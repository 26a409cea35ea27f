#pragma once

#include <optional>

#include "message.pb.h"

namespace vxtest {

// A server handler that accepts what a desk phone's calls send (hang-up,
// off-hook, hold, the chain look-up) and leaves every other request to the
// test server.
inline std::optional<vx::proto::message::ServerMessage> acceptCallCommands(const vx::proto::message::ClientMessage &msg)
{
    using vx::proto::message::ClientMessage;
    switch (msg.msg_case()) {
    case ClientMessage::kHangup:
    case ClientMessage::kOffhook:
    case ClientMessage::kHold:
    case ClientMessage::kFindChain: {
        vx::proto::message::ServerMessage answer;
        answer.mutable_success();
        return answer;
    }
    default:
        return std::nullopt;
    }
}

} // namespace vxtest
