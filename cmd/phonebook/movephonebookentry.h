#pragma once

#include "cmd/phonebook/phonebookentrytransfer.h"

namespace vx::cmd::phonebook {

class MovePhonebookEntry : public PhonebookEntryTransfer
{
public:
    MovePhonebookEntry() : PhonebookEntryTransfer(QStringLiteral("MovePhonebookEntry")) {}

    bool toProto(vx::proto::message::ClientMessage *message) const override;
};

} // namespace vx::cmd::phonebook
