#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::mobile {

class StartPairing : public Command
{
public:
    StartPairing() : Command(QStringLiteral("mobile"), QStringLiteral("StartPairing")) {}

    QString device() const { return m_device; }
    void setDevice(const QString &device) { m_device = device; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_device;
};

} // namespace vx::cmd::mobile
