#pragma once

#include "cmd/command.h"

namespace vx::cmd::queue {

class FindQueueState : public Command
{
public:
    FindQueueState() : Command(QStringLiteral("queue"), QStringLiteral("FindQueueState")) {}
};

} // namespace vx::cmd::queue
