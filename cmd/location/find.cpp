#include "find.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::location {

bool Find::toProto(vx::proto::message::ClientMessage *message) const
{
    message->mutable_getdynamiclocationsrequest();
    return true;
}

} // namespace vx::cmd::location
