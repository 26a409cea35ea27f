/*
 * Writes both identifiers into the hangup record, whichever of them is set, and always returns
 * true.
 */
#include "hangup.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::base {

bool Hangup::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *record = message->mutable_hangup();
    record->set_phonecall(m_phonecall.toStdString());
    record->set_channel(m_channel.toStdString());
    return true;
}

} // namespace vx::cmd::base
