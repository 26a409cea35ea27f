#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::monitor {

class Stop : public Command
{
public:
    Stop() : Command(QStringLiteral("monitor"), QStringLiteral("Stop")) {}

    QString channel() const { return m_channel; }
    void setChannel(const QString &channel) { m_channel = channel; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_channel;
};

} // namespace vx::cmd::monitor
