#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::phone {

class Dtmf : public Command
{
public:
    Dtmf() : Command(QStringLiteral("phone"), QStringLiteral("Dtmf")) {}

    QString device() const { return m_device; }
    void setDevice(const QString &device) { m_device = device; }
    QString userName() const { return m_userName; }
    void setUserName(const QString &userName) { m_userName = userName; }
    QString channel() const { return m_channel; }
    void setChannel(const QString &channel) { m_channel = channel; }
    QString digits() const { return m_digits; }
    void setDigits(const QString &digits) { m_digits = digits; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_device;
    QString m_userName;
    QString m_channel;
    QString m_digits;
};

} // namespace vx::cmd::phone
