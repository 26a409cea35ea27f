#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::phone {

class Conference : public Command
{
public:
    Conference() : Command(QStringLiteral("phone"), QStringLiteral("Conference")) {}

    QString device() const { return m_device; }
    void setDevice(const QString &device) { m_device = device; }
    QString userName() const { return m_userName; }
    void setUserName(const QString &userName) { m_userName = userName; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_device;
    QString m_userName;
};

} // namespace vx::cmd::phone
