#include "movephonebookentry.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::phonebook {

bool MovePhonebookEntry::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *movePhonebookEntry = message->mutable_movephonebookentry();
    movePhonebookEntry->set_phonebookentryid(m_phonebookEntryId);
    movePhonebookEntry->set_sourcetype(m_sourceType.toStdString());
    movePhonebookEntry->set_sourcename(m_sourceName.toStdString());
    movePhonebookEntry->set_targettype(m_targetType.toStdString());
    movePhonebookEntry->set_targetname(m_targetName.toStdString());
    return true;
}

} // namespace vx::cmd::phonebook
