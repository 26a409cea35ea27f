#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::queue {

class AgentLogin : public Command
{
public:
    AgentLogin()
        : Command(QStringLiteral("queue"), QStringLiteral("AgentLogin"))
    {
    }

    QString agent() const { return m_agent; }
    void setAgent(const QString &agent) { m_agent = agent; }
    QString queue() const { return m_queue; }
    void setQueue(const QString &queue) { m_queue = queue; }
    QString penalty() const { return m_penalty; }
    void setPenalty(const QString &penalty) { m_penalty = penalty; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_agent;
    QString m_queue;
    QString m_penalty;
};

} // namespace vx::cmd::queue
