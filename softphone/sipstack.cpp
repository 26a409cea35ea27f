/*
 * Keeps what all stacks share: process-wide atomic counters and the check that a stack is used on
 * the thread it was bound to.
 */
#include "softphone/sipstack.h"

#include <QLoggingCategory>
#include <QThread>

Q_LOGGING_CATEGORY(lcSipStack, "service.KxSoftphone")

namespace vx {

std::atomic<int> SipStack::s_offThreadCalls = 0;
std::atomic<int> SipStack::s_lastCallId = 0;
std::atomic<int> SipStack::s_idleIterateMs = SipStack::IdleIterateMs;

int SipStack::idleIterateMs()
{
    return s_idleIterateMs.load();
}

void SipStack::setIdleIterateMs(int ms)
{
    s_idleIterateMs = ms;
}

int SipStack::newCallId()
{
    // The atomic increment gives concurrent callers different ids; the first is 1.
    return ++s_lastCallId;
}

SipStack::~SipStack() = default;

int SipStack::offThreadCalls()
{
    return s_offThreadCalls.load();
}

void SipStack::bindToCurrentThread()
{
    m_thread = QThread::currentThread();
}

bool SipStack::onSipThread(const char *operation) const
{
    // Before bindToCurrentThread() there is no thread to compare with, so any caller passes.
    if (!m_thread || QThread::currentThread() == m_thread)
        return true;
    ++s_offThreadCalls;
    qCCritical(lcSipStack) << "SIP stack called outside the SIP thread:" << operation;
    return false;
}

} // namespace vx
