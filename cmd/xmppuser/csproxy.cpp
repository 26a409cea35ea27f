#include "csproxy.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::xmppuser {

void CsProxy::toLegacyProto(vx::proto::legacy::CsProxy *message) const
{
    message->set_voipmedia(attribute(QStringLiteral("VOIP_MEDIA")).toStdString());
    message->set_voipsip(attribute(QStringLiteral("VOIP_SIP")).toStdString());
}

void CsProxy::fromProto(CsProxy &command, const vx::proto::legacy::CsProxy &message)
{
    command.setAttribute(QStringLiteral("VOIP_MEDIA"), QString::fromStdString(message.voipmedia()));
    command.setAttribute(QStringLiteral("VOIP_SIP"), QString::fromStdString(message.voipsip()));
}

} // namespace vx::cmd::xmppuser
