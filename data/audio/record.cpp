#include "record.h"

#include "cmd/monitor/inittransfer.h"
#include "cmd/monitor/record.h"

namespace data::recording {

Record::Record(const QString &recordId, const vx::cmd::monitor::Record &record, QObject *parent)
    : AudioEntry(parent), m_id(recordId), m_rule(record.ruleId()), m_file(record.file()), m_type(record.type())
{
    // A record without audio file keeps an empty format and the size 0.
    if (!record.list().isEmpty()) {
        m_format = record.list().first().format();
        m_size = record.list().first().size();
    }
    setDuration(int(record.duration()));
}

QString Record::downloadFileName() const
{
    return QStringLiteral("monitor_%1_%2_%3_wav").arg(m_id).arg(m_rule).arg(m_file);
}

QSharedPointer<vx::cmd::Command> Record::createTransferCommand(bool forPlayer) const
{
    auto command = QSharedPointer<vx::cmd::monitor::InitTransfer>::create();
    command->setId(m_id);
    command->setRule(m_rule);
    command->setFile(m_file);
    command->setFormat(m_format);
    command->setTarget(transferTarget(downloadFileName(), forPlayer));
    command->setType(m_type);
    return command;
}

} // namespace data::recording
