/*
 * Copies both texts as UTF-8 into the caller's message and reports success even when they are
 * empty.
 */
#include "calleridupdate.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::base {

bool CallerIdUpdate::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *callerIdUpdate = message->mutable_calleridupdate();
    callerIdUpdate->set_channel(m_channel.toStdString());
    callerIdUpdate->set_name(m_name.toStdString());
    return true;
}

} // namespace vx::cmd::base
