#include "recordentry.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::monitor {

void RecordEntry::fromProto(RecordEntry &command, const vx::proto::legacy::RecordEntry &message)
{
    command.setId(QString::fromStdString(message.id()));
    for (const auto &source : message.records()) {
        Record record;
        record.setDuration(static_cast<qint64>(source.duration()));
        record.setRuleId(QString::fromStdString(source.ruleid()));
        record.setFile(QString::fromStdString(source.file()));
        record.setState(QString::fromStdString(source.state()));
        record.setType(QString::fromStdString(source.type()));
        for (const auto &file : source.audiofiles()) {
            AudioFile audioFile;
            audioFile.setFormat(QString::fromStdString(file.format()));
            audioFile.setSize(static_cast<qint64>(file.size()));
            record.list().append(audioFile);
        }
        command.list().append(record);
    }
}

} // namespace vx::cmd::monitor
