/*
 * Pairs a numeric code with a text describing a failure; toProto() puts only the text into the
 * client message.
 */
#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::base {

class Failure : public Command
{
public:
    Failure() : Command(QStringLiteral("base"), QStringLiteral("Failure")) {}

    int code() const { return m_code; }
    void setCode(int code) { m_code = code; }
    QString message() const { return m_message; }
    void setMessage(const QString &message) { m_message = message; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    // Readable through code() alone; 0 until set.
    int m_code = 0;
    QString m_message;
};

} // namespace vx::cmd::base
