#pragma once

#include "cmd/command.h"

namespace vx::cmd::redirect {

class RedirectEntry : public Command
{
public:
    RedirectEntry() : Command(QStringLiteral("redirect"), QStringLiteral("RedirectEntry")) {}
};

} // namespace vx::cmd::redirect
