#include "stop.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::monitor {

bool Stop::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *record = message->mutable_stop();
    record->set_channel(m_channel.toStdString());
    return true;
}

} // namespace vx::cmd::monitor
