#pragma once

#include "cmd/commandlist.h"
#include "cmd/queue/queuecallentry.h"

namespace vx::cmd::queue {

class QueueCallEntryList : public CommandList<QueueCallEntry>
{
public:
    QueueCallEntryList() : CommandList<QueueCallEntry>(QStringLiteral("queue"), QStringLiteral("QueueCallEntryList")) {}
};

} // namespace vx::cmd::queue
