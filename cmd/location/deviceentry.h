#pragma once

#include "cmd/command.h"
#include "cmd/phone/phonedevice.h"

namespace vx::proto::legacy {
class DeviceEntry;
} // namespace vx::proto::legacy

namespace vx::cmd::location {

class DeviceEntry : public Command
{
public:
    DeviceEntry() : Command(QStringLiteral("location"), QStringLiteral("DeviceEntry")) {}

    bool configurable() const { return m_configurable; }
    void setConfigurable(bool configurable) { m_configurable = configurable; }
    int delayinternal() const { return m_delayinternal; }
    void setDelayinternal(int delayinternal) { m_delayinternal = delayinternal; }
    int timeoutinternal() const { return m_timeoutinternal; }
    void setTimeoutinternal(int timeoutinternal) { m_timeoutinternal = timeoutinternal; }
    int delayexternal() const { return m_delayexternal; }
    void setDelayexternal(int delayexternal) { m_delayexternal = delayexternal; }
    int timeoutexternal() const { return m_timeoutexternal; }
    void setTimeoutexternal(int timeoutexternal) { m_timeoutexternal = timeoutexternal; }
    int delayqueue() const { return m_delayqueue; }
    void setDelayqueue(int delayqueue) { m_delayqueue = delayqueue; }
    int timeoutqueue() const { return m_timeoutqueue; }
    void setTimeoutqueue(int timeoutqueue) { m_timeoutqueue = timeoutqueue; }
    phone::Phonedevice phonedevice() const { return m_phonedevice; }
    phone::Phonedevice &phonedevice() { return m_phonedevice; }
    void setPhonedevice(const phone::Phonedevice &phonedevice) { m_phonedevice = phonedevice; }

    void toLegacyProto(vx::proto::legacy::DeviceEntry *message) const;

private:
    bool m_configurable = false;
    int m_delayinternal = 0;
    int m_timeoutinternal = 0;
    int m_delayexternal = 0;
    int m_timeoutexternal = 0;
    int m_delayqueue = 0;
    int m_timeoutqueue = 0;
    phone::Phonedevice m_phonedevice;
};

} // namespace vx::cmd::location
