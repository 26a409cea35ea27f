#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::voicemailbox {

class Find : public Command
{
public:
    Find() : Command(QStringLiteral("voicemailbox"), QStringLiteral("Find")) {}

    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    QString mailbox() const { return m_mailbox; }
    void setMailbox(const QString &mailbox) { m_mailbox = mailbox; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_id;
    QString m_mailbox;
};

} // namespace vx::cmd::voicemailbox
