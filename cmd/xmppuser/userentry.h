#pragma once

#include "cmd/command.h"

namespace vx::cmd::xmppuser {

class UserEntry : public Command
{
public:
    UserEntry() : Command(QStringLiteral("xmppuser"), QStringLiteral("UserEntry")) {}
};

} // namespace vx::cmd::xmppuser
