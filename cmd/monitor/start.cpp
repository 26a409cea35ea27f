#include "start.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::monitor {

bool Start::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *record = message->mutable_start();
    record->set_channel(m_channel.toStdString());
    return true;
}

} // namespace vx::cmd::monitor
