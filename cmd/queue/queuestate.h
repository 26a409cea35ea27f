#pragma once

#include <QString>

#include "cmd/command.h"
#include "cmd/queue/queuecallentrylist.h"
#include "cmd/queue/queuememberstates.h"
#include "cmd/queue/queuepausereasonlist.h"

namespace vx::cmd::queue {

class QueueState : public Command
{
public:
    QueueState() : Command(QStringLiteral("queue"), QStringLiteral("QueueState")) {}

    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString &displayName) { m_displayName = displayName; }
    QueueCallEntryList queueCallEntryList() const { return m_queueCallEntryList; }
    void setQueueCallEntryList(const QueueCallEntryList &queueCallEntryList)
    {
        m_queueCallEntryList = queueCallEntryList;
    }
    QueueMemberStates queueMemberStates() const { return m_queueMemberStates; }
    void setQueueMemberStates(const QueueMemberStates &queueMemberStates) { m_queueMemberStates = queueMemberStates; }
    QueuePauseReasonList queuePauseReasonList() const { return m_queuePauseReasonList; }
    void setQueuePauseReasonList(const QueuePauseReasonList &queuePauseReasonList)
    {
        m_queuePauseReasonList = queuePauseReasonList;
    }

private:
    QString m_displayName;
    QueueCallEntryList m_queueCallEntryList;
    QueueMemberStates m_queueMemberStates;
    QueuePauseReasonList m_queuePauseReasonList;
};

} // namespace vx::cmd::queue
