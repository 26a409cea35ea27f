/*
 * Copies the five texts unchanged into the message's dial record; nothing is validated here, so an
 * empty target also returns true.
 */
#include "dial.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::base {

bool Dial::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *record = message->mutable_dial();
    record->set_target(m_target.toStdString());
    record->set_prefix(m_prefix.toStdString());
    record->set_viasetting(m_viasetting.toStdString());
    record->set_device(m_device.toStdString());
    record->set_username(m_userName.toStdString());
    return true;
}

} // namespace vx::cmd::base
