#pragma once

#include "cmd/command.h"

namespace util::cmd {

class ICommandListener
{
public:
    virtual ~ICommandListener() = default;
    virtual bool canHandle(const CommandPtr &command) = 0;
    virtual void handle(const CommandPtr &command) = 0;
};

} // namespace util::cmd
