#include "phonebookentryforphonecall.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::phonebook {

bool PhonebookEntryForPhonecall::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *forPhonecall = message->mutable_phonebookentryforphonecall();
    m_phonebookEntry.toLegacyProto(forPhonecall->mutable_phonebookentry());
    forPhonecall->set_chain(m_chain.toStdString());
    return true;
}

} // namespace vx::cmd::phonebook
