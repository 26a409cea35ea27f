#include "findphonebookentry.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::phonebook {

bool FindPhonebookEntry::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *findPhonebookEntry = message->mutable_findphonebookentry();
    findPhonebookEntry->set_phonebookentryid(m_phonebookEntryId);
    return true;
}

} // namespace vx::cmd::phonebook
