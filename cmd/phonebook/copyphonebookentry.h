#pragma once

#include "cmd/phonebook/phonebookentrytransfer.h"

namespace vx::cmd::phonebook {

class CopyPhonebookEntry : public PhonebookEntryTransfer
{
public:
    CopyPhonebookEntry() : PhonebookEntryTransfer(QStringLiteral("CopyPhonebookEntry")) {}

    bool toProto(vx::proto::message::ClientMessage *message) const override;
};

} // namespace vx::cmd::phonebook
