/*
 * Holds the stall timeout as one process-wide value in milliseconds, shared by every caller.
 */
#include "service/chatsenderinterface.h"

namespace service {

namespace {

int s_stallTimeoutMs = 60000;

} // namespace

void ChatSenderInterface::setStallTimeout(int ms)
{
    s_stallTimeoutMs = ms;
}

int ChatSenderInterface::stallTimeout()
{
    return s_stallTimeoutMs;
}

} // namespace service
