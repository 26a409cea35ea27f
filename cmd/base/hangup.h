/*
 * Names what to hang up by a channel, a phonecall or both. The class does not demand either one:
 * unset fields are sent as empty text by toProto().
 */
#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::base {

class Hangup : public Command
{
public:
    Hangup() : Command(QStringLiteral("base"), QStringLiteral("Hangup")) {}

    QString channel() const { return m_channel; }
    void setChannel(const QString &channel) { m_channel = channel; }
    QString phonecall() const { return m_phonecall; }
    void setPhonecall(const QString &phonecall) { m_phonecall = phonecall; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_channel;
    QString m_phonecall;
};

} // namespace vx::cmd::base
