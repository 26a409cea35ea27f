#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::faxserver {

class RequestJobInfo : public Command
{
public:
    RequestJobInfo() : Command(QStringLiteral("faxserver"), QStringLiteral("RequestJobInfo")) {}

    QString jobId() const { return m_jobId; }
    void setJobId(const QString &jobId) { m_jobId = jobId; }
    QString jobName() const { return m_jobName; }
    void setJobName(const QString &jobName) { m_jobName = jobName; }

private:
    QString m_jobId;
    QString m_jobName;
};

} // namespace vx::cmd::faxserver
