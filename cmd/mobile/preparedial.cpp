#include "preparedial.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::mobile {

bool PrepareDial::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *prepareDial = message->mutable_preparedial();
    prepareDial->set_target(m_target.toStdString());
    prepareDial->set_prefix(m_prefix.toStdString());
    prepareDial->set_viasetting(m_viasetting.toStdString());
    prepareDial->set_device(m_device.toStdString());
    return true;
}

} // namespace vx::cmd::mobile
