#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::faxserver {

class CancelJob : public Command
{
public:
    CancelJob() : Command(QStringLiteral("faxserver"), QStringLiteral("CancelJob")) {}

    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_id;
};

} // namespace vx::cmd::faxserver
