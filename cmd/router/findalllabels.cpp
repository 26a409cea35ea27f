#include "findalllabels.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::router {

bool FindAllLabels::toProto(vx::proto::message::ClientMessage *message) const
{
    message->mutable_findalllabels();
    return true;
}

} // namespace vx::cmd::router
