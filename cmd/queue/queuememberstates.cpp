#include "queuememberstates.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::queue {

void QueueMemberStates::toLegacyProto(vx::proto::legacy::QueueMemberStates *message) const
{
    for (const auto &state : list())
        state.toLegacyProto(message->add_queuememberstates());
}

void QueueMemberStates::fromProto(QueueMemberStates &command, const vx::proto::legacy::QueueMemberStates &message)
{
    for (const auto &source : message.queuememberstates()) {
        QueueMemberState state;
        QueueMemberState::fromProto(state, source);
        command.list().append(state);
    }
}

} // namespace vx::cmd::queue
