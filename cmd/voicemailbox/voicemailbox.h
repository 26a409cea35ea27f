#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::proto::legacy {
class Voicemailbox;
} // namespace vx::proto::legacy

namespace vx::cmd::voicemailbox {

class Voicemailbox : public Command
{
public:
    Voicemailbox() : Command(QStringLiteral("voicemailbox"), QStringLiteral("Voicemailbox")) {}

    QString mailbox() const { return m_mailbox; }
    void setMailbox(const QString &mailbox) { m_mailbox = mailbox; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString tmstmp() const { return m_tmstmp; }
    void setTmstmp(const QString &tmstmp) { m_tmstmp = tmstmp; }

    virtual void toLegacyProto(vx::proto::legacy::Voicemailbox *message) const;

private:
    QString m_mailbox;
    QString m_name;
    QString m_tmstmp;
};

} // namespace vx::cmd::voicemailbox
