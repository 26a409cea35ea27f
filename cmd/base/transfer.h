#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::base {

class Transfer : public Command
{
public:
    Transfer() : Command(QStringLiteral("base"), QStringLiteral("Transfer")) {}

    QString channel() const { return m_channel; }
    void setChannel(const QString &channel) { m_channel = channel; }
    qint64 phonecall() const { return m_phonecall; }
    void setPhonecall(qint64 phonecall) { m_phonecall = phonecall; }
    QString target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target; }
    QString prefix() const { return m_prefix; }
    void setPrefix(const QString &prefix) { m_prefix = prefix; }
    bool both() const { return m_both; }
    void setBoth(bool both) { m_both = both; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_channel;
    qint64 m_phonecall = 0;
    QString m_target;
    QString m_prefix;
    bool m_both = false;
};

} // namespace vx::cmd::base
