#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::base {

class Success : public Command
{
public:
    Success() : Command(QStringLiteral("base"), QStringLiteral("Success")) {}

    QString message() const { return m_message; }
    void setMessage(const QString &message) { m_message = message; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_message;
};

} // namespace vx::cmd::base
