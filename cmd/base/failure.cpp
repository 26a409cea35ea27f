#include "failure.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::base {

bool Failure::toProto(vx::proto::message::ClientMessage *message) const
{
    // The code lives inside the client only; the reason stays unknown.
    message->mutable_failure()->set_message(m_message.toStdString());
    return true;
}

} // namespace vx::cmd::base
