#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::mobile {

class ReadyToDial : public Command
{
public:
    ReadyToDial() : Command(QStringLiteral("mobile"), QStringLiteral("ReadyToDial")) {}

    QString gateway() const { return m_gateway; }
    void setGateway(const QString &gateway) { m_gateway = gateway; }

private:
    QString m_gateway;
};

} // namespace vx::cmd::mobile
