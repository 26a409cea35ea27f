#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::queue {

// An agent joining or leaving a queue, with the agent's penalty there.
class AgentPenaltyCommand : public Command
{
public:
    QString agent() const { return m_agent; }
    void setAgent(const QString &agent) { m_agent = agent; }
    QString queue() const { return m_queue; }
    void setQueue(const QString &queue) { m_queue = queue; }
    QString penalty() const { return m_penalty; }
    void setPenalty(const QString &penalty) { m_penalty = penalty; }

protected:
    explicit AgentPenaltyCommand(const QString &name) : Command(QStringLiteral("queue"), name) {}

    // Fills the request of the wire schema; the requests share these fields.
    template<typename Request> void fill(Request *request) const
    {
        request->set_agent(m_agent.toStdString());
        request->set_queue(m_queue.toStdString());
        request->set_penalty(m_penalty.toStdString());
    }

private:
    QString m_agent;
    QString m_queue;
    QString m_penalty;
};

} // namespace vx::cmd::queue
