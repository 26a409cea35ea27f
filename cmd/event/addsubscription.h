#pragma once

#include "cmd/commandlist.h"
#include "cmd/event/subscription.h"

namespace vx::cmd::event {

class AddSubscription : public CommandList<Subscription>
{
public:
    AddSubscription() : CommandList<Subscription>(QStringLiteral("event"), QStringLiteral("AddSubscription")) {}
};

} // namespace vx::cmd::event
