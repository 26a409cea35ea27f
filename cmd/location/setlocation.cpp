#include "setlocation.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::location {

bool SetLocation::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *setLocation = message->mutable_setlocation();
    setLocation->set_eventtype(m_eventType.toStdString());
    setLocation->set_username(m_userName.toStdString());
    m_locationList.toLegacyProto(setLocation->mutable_locationlist());
    return true;
}

} // namespace vx::cmd::location
