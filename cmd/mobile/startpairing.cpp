#include "startpairing.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::mobile {

bool StartPairing::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *startPairing = message->mutable_startpairing();
    startPairing->set_device(m_device.toStdString());
    return true;
}

} // namespace vx::cmd::mobile
