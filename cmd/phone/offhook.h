#pragma once

#include "cmd/phone/channelcommand.h"

namespace vx::cmd::phone {

class Offhook : public ChannelCommand
{
public:
    Offhook() : ChannelCommand(QStringLiteral("Offhook")) {}

    bool toProto(vx::proto::message::ClientMessage *message) const override;
};

} // namespace vx::cmd::phone
