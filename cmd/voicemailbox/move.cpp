#include "move.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::voicemailbox {

bool Move::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *record = message->mutable_move();
    record->set_id(m_id.toStdString());
    record->set_targetfolder(m_targetfolder.toStdString());
    record->set_mailbox(m_mailbox.toStdString());
    return true;
}

} // namespace vx::cmd::voicemailbox
