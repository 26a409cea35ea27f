#pragma once

#include "cmd/commandlist.h"
#include "cmd/event/subscription.h"

namespace vx::cmd::event {

class SubscriptionList : public CommandList<Subscription>
{
public:
    SubscriptionList() : CommandList<Subscription>(QStringLiteral("event"), QStringLiteral("SubscriptionList")) {}
};

} // namespace vx::cmd::event
