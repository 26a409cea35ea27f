#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::queue {

class QueuePauseReason : public Command
{
public:
    QueuePauseReason() : Command(QStringLiteral("queue"), QStringLiteral("QueuePauseReason")) {}

    QString reason() const { return m_reason; }
    void setReason(const QString &reason) { m_reason = reason; }

private:
    QString m_reason;
};

} // namespace vx::cmd::queue
