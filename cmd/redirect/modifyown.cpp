#include "modifyown.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::redirect {

bool ModifyOwn::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *modifyOwn = message->mutable_modifyown();
    modifyOwn->set_target(m_target.toStdString());
    return true;
}

} // namespace vx::cmd::redirect
