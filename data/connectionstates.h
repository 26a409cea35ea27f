#pragma once

#include "data/account.h"

namespace data {

// The states in which the server link is down for good until a new login:
// what was learnt over it (waiting calls, queue states, pending jobs) is stale.
// A mere loss of the link is not among them: the client is still reconnecting.
constexpr bool isDisconnectedState(Account::ConnectionStateEnum state)
{
    switch (state) {
    case Account::ConnectionDisconnected:
    case Account::ConnectionFailed:
    case Account::ConnectionFailedRateLimit:
        return true;
    default:
        return false;
    }
}

// As isDisconnectedState(), and a loss of the link as well: for what cannot
// survive even a short gap (a running stream on the server).
constexpr bool isDisconnectedOrLostState(Account::ConnectionStateEnum state)
{
    return isDisconnectedState(state) || state == Account::ConnectionLoss;
}

} // namespace data
