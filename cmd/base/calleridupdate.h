/*
 * Holds a channel and a name as plain texts until toProto() writes them into a client message. The
 * setters check nothing, and a field left unset goes out as empty text.
 */
#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::base {

class CallerIdUpdate : public Command
{
public:
    CallerIdUpdate() : Command(QStringLiteral("base"), QStringLiteral("CallerIdUpdate")) {}

    QString channel() const { return m_channel; }
    void setChannel(const QString &channel) { m_channel = channel; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_channel;
    QString m_name;
};

} // namespace vx::cmd::base
