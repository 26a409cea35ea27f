#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::queue {

// An agent pausing or resuming work in a queue, with the reason.
class AgentReasonCommand : public Command
{
public:
    QString agent() const { return m_agent; }
    void setAgent(const QString &agent) { m_agent = agent; }
    QString queue() const { return m_queue; }
    void setQueue(const QString &queue) { m_queue = queue; }
    QString reason() const { return m_reason; }
    void setReason(const QString &reason) { m_reason = reason; }

protected:
    explicit AgentReasonCommand(const QString &name) : Command(QStringLiteral("queue"), name) {}

    // Fills the request of the wire schema; the requests share these fields.
    template<typename Request> void fill(Request *request) const
    {
        request->set_agent(m_agent.toStdString());
        request->set_queue(m_queue.toStdString());
        request->set_reason(m_reason.toStdString());
    }

private:
    QString m_agent;
    QString m_queue;
    QString m_reason;
};

} // namespace vx::cmd::queue
