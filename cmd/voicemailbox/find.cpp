#include "find.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::voicemailbox {

bool Find::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *findVoicemailbox = message->mutable_findvoicemailbox();
    findVoicemailbox->set_id(m_id.toStdString());
    findVoicemailbox->set_mailbox(m_mailbox.toStdString());
    return true;
}

} // namespace vx::cmd::voicemailbox
