#pragma once

#include <QString>

#include "cmd/commandlist.h"
#include "cmd/journal/journalentry.h"
#include "cmd/monitor/record.h"

namespace vx::proto::legacy {
class RecordEntry;
} // namespace vx::proto::legacy

namespace vx::cmd::monitor {

class RecordEntry : public CommandList<Record>
{
public:
    RecordEntry() : CommandList<Record>(QStringLiteral("monitor"), QStringLiteral("RecordEntry")) {}

    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    journal::JournalEntry phonecallRecord() const { return m_phonecallRecord; }
    void setPhonecallRecord(const journal::JournalEntry &phonecallRecord) { m_phonecallRecord = phonecallRecord; }

    static void fromProto(RecordEntry &command, const vx::proto::legacy::RecordEntry &message);

private:
    QString m_id;
    journal::JournalEntry m_phonecallRecord;
};

} // namespace vx::cmd::monitor
