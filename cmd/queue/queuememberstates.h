#pragma once

#include "cmd/commandlist.h"
#include "cmd/queue/queuememberstate.h"

namespace vx::proto::legacy {
class QueueMemberStates;
} // namespace vx::proto::legacy

namespace vx::cmd::queue {

class QueueMemberStates : public CommandList<QueueMemberState>
{
public:
    QueueMemberStates() : CommandList<QueueMemberState>(QStringLiteral("queue"), QStringLiteral("QueueMemberStates")) {}

    virtual void toLegacyProto(vx::proto::legacy::QueueMemberStates *message) const;
    static void fromProto(QueueMemberStates &command, const vx::proto::legacy::QueueMemberStates &message);
};

} // namespace vx::cmd::queue
