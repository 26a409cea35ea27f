#include "findrecord.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::monitor {

bool FindRecord::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *findRecord = message->mutable_findrecord();
    findRecord->set_recordid(m_recordId.toStdString());
    return true;
}

} // namespace vx::cmd::monitor
