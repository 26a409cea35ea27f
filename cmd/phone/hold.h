#pragma once

#include "cmd/phone/channelcommand.h"

namespace vx::cmd::phone {

class Hold : public ChannelCommand
{
public:
    Hold() : ChannelCommand(QStringLiteral("Hold")) {}

    bool toProto(vx::proto::message::ClientMessage *message) const override;
};

} // namespace vx::cmd::phone
