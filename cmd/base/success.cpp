#include "success.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::base {

bool Success::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *record = message->mutable_success();
    record->set_message(m_message.toStdString());
    return true;
}

} // namespace vx::cmd::base
