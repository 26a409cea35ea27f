#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::base {

class Pickup : public Command
{
public:
    Pickup() : Command(QStringLiteral("base"), QStringLiteral("Pickup")) {}

    QString target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target; }
    QString device() const { return m_device; }
    void setDevice(const QString &device) { m_device = device; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_target;
    QString m_device;
};

} // namespace vx::cmd::base
