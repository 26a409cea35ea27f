#include "deviceentry.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::location {

void DeviceEntry::toLegacyProto(vx::proto::legacy::DeviceEntry *message) const
{
    message->set_configurable(m_configurable);
    message->set_delayinternal(m_delayinternal);
    message->set_timeoutinternal(m_timeoutinternal);
    message->set_delayexternal(m_delayexternal);
    message->set_timeoutexternal(m_timeoutexternal);
    message->set_delayqueue(m_delayqueue);
    message->set_timeoutqueue(m_timeoutqueue);
    m_phonedevice.toLegacyProto(message->mutable_phonedevice());
}

} // namespace vx::cmd::location
