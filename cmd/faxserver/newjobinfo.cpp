#include "newjobinfo.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::faxserver {

bool NewJobInfo::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *newJobInfo = message->mutable_newjobinfo();
    newJobInfo->set_id(m_id.toStdString());
    newJobInfo->set_fax(m_fax.toStdString());
    newJobInfo->set_tag(m_tag.toStdString());
    newJobInfo->set_prefix(m_prefix.toStdString());
    return true;
}

} // namespace vx::cmd::faxserver
