#pragma once

#include "cmd/commandlist.h"
#include "cmd/queue/queuepausereason.h"

namespace vx::cmd::queue {

class QueuePauseReasonList : public CommandList<QueuePauseReason>
{
public:
    QueuePauseReasonList()
        : CommandList<QueuePauseReason>(QStringLiteral("queue"), QStringLiteral("QueuePauseReasonList"))
    {}
};

} // namespace vx::cmd::queue
