#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::monitor {

class Start : public Command
{
public:
    Start() : Command(QStringLiteral("monitor"), QStringLiteral("Start")) {}

    QString channel() const { return m_channel; }
    void setChannel(const QString &channel) { m_channel = channel; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_channel;
};

} // namespace vx::cmd::monitor
