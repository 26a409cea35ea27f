#pragma once

#include <QString>

#include "cmd/commandlist.h"
#include "cmd/monitor/audiofile.h"

namespace vx::cmd::monitor {

class Record : public CommandList<AudioFile>
{
public:
    Record() : CommandList<AudioFile>(QStringLiteral("monitor"), QStringLiteral("Record")) {}

    qint64 duration() const { return m_duration; }
    void setDuration(qint64 duration) { m_duration = duration; }
    QString ruleId() const { return m_ruleId; }
    void setRuleId(const QString &ruleId) { m_ruleId = ruleId; }
    QString file() const { return m_file; }
    void setFile(const QString &file) { m_file = file; }
    QString state() const { return m_state; }
    void setState(const QString &state) { m_state = state; }
    QString type() const { return m_type; }
    void setType(const QString &type) { m_type = type; }

private:
    qint64 m_duration = 0;
    QString m_ruleId;
    QString m_file;
    QString m_state;
    QString m_type;
};

} // namespace vx::cmd::monitor
