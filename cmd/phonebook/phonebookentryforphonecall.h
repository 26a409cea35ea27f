#pragma once

#include <QString>

#include "cmd/command.h"
#include "cmd/phonebook/phonebookentry.h"

namespace vx::cmd::phonebook {

class PhonebookEntryForPhonecall : public Command
{
public:
    PhonebookEntryForPhonecall() : Command(QStringLiteral("phonebook"), QStringLiteral("PhonebookEntryForPhonecall")) {}

    QString chain() const { return m_chain; }
    void setChain(const QString &chain) { m_chain = chain; }
    PhonebookEntry phonebookEntry() const { return m_phonebookEntry; }
    void setPhonebookEntry(const PhonebookEntry &phonebookEntry) { m_phonebookEntry = phonebookEntry; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_chain;
    PhonebookEntry m_phonebookEntry;
};

} // namespace vx::cmd::phonebook
