#pragma once

#include "cmd/commandlist.h"
#include "cmd/journal/journalentry.h"

namespace vx::cmd::journal {

class JournalList : public CommandList<JournalEntry>
{
public:
    JournalList() : CommandList<JournalEntry>(QStringLiteral("journal"), QStringLiteral("JournalList")) {}
};

} // namespace vx::cmd::journal
