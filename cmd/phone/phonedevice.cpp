#include "phonedevice.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::phone {

void Phonedevice::toLegacyProto(vx::proto::legacy::Phonedevice *message) const
{
    message->set_id(m_id);
    message->set_name(m_name.toStdString());
    message->set_caption(m_caption.toStdString());
    message->set_type(m_type.toStdString());
    for (const QString &capability : m_capabilities)
        message->add_capabilities(capability.toStdString());
    message->set_peeruser(m_peeruser.toStdString());
    message->set_peerpass(m_peerpass.toStdString());
    message->set_srtp(m_srtp);
    message->set_paired(m_paired);
    message->set_gsmonly(m_gsmOnly);
    message->set_gsmnumber(m_gsmNumber.toStdString());
}

} // namespace vx::cmd::phone
