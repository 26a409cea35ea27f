#include "copyphonebookentry.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::phonebook {

bool CopyPhonebookEntry::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *copyPhonebookEntry = message->mutable_copyphonebookentry();
    copyPhonebookEntry->set_phonebookentryid(m_phonebookEntryId);
    copyPhonebookEntry->set_sourcetype(m_sourceType.toStdString());
    copyPhonebookEntry->set_sourcename(m_sourceName.toStdString());
    copyPhonebookEntry->set_targettype(m_targetType.toStdString());
    copyPhonebookEntry->set_targetname(m_targetName.toStdString());
    return true;
}

} // namespace vx::cmd::phonebook
