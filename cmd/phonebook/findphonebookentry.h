#pragma once

#include "cmd/command.h"

namespace vx::cmd::phonebook {

class FindPhonebookEntry : public Command
{
public:
    FindPhonebookEntry() : Command(QStringLiteral("phonebook"), QStringLiteral("FindPhonebookEntry")) {}

    int phonebookEntryId() const { return m_phonebookEntryId; }
    void setPhonebookEntryId(int phonebookEntryId) { m_phonebookEntryId = phonebookEntryId; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    int m_phonebookEntryId = 0;
};

} // namespace vx::cmd::phonebook
