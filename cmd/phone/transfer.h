#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::phone {

class Transfer : public Command
{
public:
    Transfer() : Command(QStringLiteral("phone"), QStringLiteral("Transfer")) {}

    QString device() const { return m_device; }
    void setDevice(const QString &device) { m_device = device; }
    QString userName() const { return m_userName; }
    void setUserName(const QString &userName) { m_userName = userName; }
    QString target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_device;
    QString m_userName;
    QString m_target;
};

} // namespace vx::cmd::phone
