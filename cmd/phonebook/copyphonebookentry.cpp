#include "copyphonebookentry.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::phonebook {

bool CopyPhonebookEntry::toProto(vx::proto::message::ClientMessage *message) const
{
    fill(message->mutable_copyphonebookentry());
    return true;
}

} // namespace vx::cmd::phonebook
