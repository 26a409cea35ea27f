#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::queue {

class AgentUnpause : public Command
{
public:
    AgentUnpause()
        : Command(QStringLiteral("queue"), QStringLiteral("AgentUnpause"))
    {
    }

    QString agent() const { return m_agent; }
    void setAgent(const QString &agent) { m_agent = agent; }
    QString queue() const { return m_queue; }
    void setQueue(const QString &queue) { m_queue = queue; }
    QString reason() const { return m_reason; }
    void setReason(const QString &reason) { m_reason = reason; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_agent;
    QString m_queue;
    QString m_reason;
};

} // namespace vx::cmd::queue
