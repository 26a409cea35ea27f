#include "phonebooklist.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::phonebook {

void PhonebookList::fromProto(PhonebookList &command, const vx::proto::legacy::PhonebookList &message)
{
    command.setTotal(message.total());
    command.setOffset(message.offset());
    command.setLimit(message.limit());
    command.setScroll(message.scroll());
    for (const auto &entry : message.phonebookentries()) {
        PhonebookEntry item;
        PhonebookEntry::fromProto(item, entry);
        command.list().append(item);
    }
}

} // namespace vx::cmd::phonebook
