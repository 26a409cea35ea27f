#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::phone {

// A request about one channel of one of the user's devices.
class ChannelCommand : public Command
{
public:
    QString device() const { return m_device; }
    void setDevice(const QString &device) { m_device = device; }
    QString userName() const { return m_userName; }
    void setUserName(const QString &userName) { m_userName = userName; }
    QString channel() const { return m_channel; }
    void setChannel(const QString &channel) { m_channel = channel; }

protected:
    explicit ChannelCommand(const QString &name) : Command(QStringLiteral("phone"), name) {}

    // Fills the request of the wire schema; the requests share these fields.
    template<typename Request> void fill(Request *request) const
    {
        request->set_device(m_device.toStdString());
        request->set_username(m_userName.toStdString());
        request->set_channel(m_channel.toStdString());
    }

private:
    QString m_device;
    QString m_userName;
    QString m_channel;
};

} // namespace vx::cmd::phone
