#include "pushinfo.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::mobile {

bool PushInfo::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *pushInfo = message->mutable_pushinfo();
    pushInfo->set_token(m_token.toStdString());
    pushInfo->set_secret(m_secret.toStdString());
    pushInfo->set_vendor(m_vendor.toStdString());
    return true;
}

} // namespace vx::cmd::mobile
