#include "logoutuser.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::location {

bool LogoutUser::toProto(vx::proto::message::ClientMessage *message) const
{
    message->mutable_logoutuser();
    return true;
}

} // namespace vx::cmd::location
