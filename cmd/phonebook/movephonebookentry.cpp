#include "movephonebookentry.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::phonebook {

bool MovePhonebookEntry::toProto(vx::proto::message::ClientMessage *message) const
{
    fill(message->mutable_movephonebookentry());
    return true;
}

} // namespace vx::cmd::phonebook
