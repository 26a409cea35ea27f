#include "voicemailbox.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::voicemailbox {

void Voicemailbox::toLegacyProto(vx::proto::legacy::Voicemailbox *message) const
{
    message->set_tmstmp(m_tmstmp.toStdString());
    message->set_mailbox(m_mailbox.toStdString());
    message->set_name(m_name.toStdString());
}

} // namespace vx::cmd::voicemailbox
