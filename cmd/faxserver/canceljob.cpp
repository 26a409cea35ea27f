#include "canceljob.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::faxserver {

bool CancelJob::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *cancelJob = message->mutable_canceljob();
    cancelJob->set_id(m_id.toStdString());
    return true;
}

} // namespace vx::cmd::faxserver
