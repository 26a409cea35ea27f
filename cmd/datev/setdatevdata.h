#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::datev {

class SetDatevData : public Command
{
public:
    SetDatevData() : Command(QStringLiteral("datev"), QStringLiteral("SetDatevData")) {}

    QString channel() const { return m_channel; }
    void setChannel(const QString &channel) { m_channel = channel; }
    QString callData() const { return m_callData; }
    void setCallData(const QString &callData) { m_callData = callData; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_channel;
    QString m_callData;
};

} // namespace vx::cmd::datev
