#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::monitor {

class FindRecord : public Command
{
public:
    FindRecord() : Command(QStringLiteral("monitor"), QStringLiteral("FindRecord")) {}

    QString recordId() const { return m_recordId; }
    void setRecordId(const QString &recordId) { m_recordId = recordId; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_recordId;
};

} // namespace vx::cmd::monitor
