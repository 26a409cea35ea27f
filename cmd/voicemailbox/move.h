#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::voicemailbox {

class Move : public Command
{
public:
    Move() : Command(QStringLiteral("voicemailbox"), QStringLiteral("Move")) {}

    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    QString targetfolder() const { return m_targetfolder; }
    void setTargetfolder(const QString &targetfolder) { m_targetfolder = targetfolder; }
    QString mailbox() const { return m_mailbox; }
    void setMailbox(const QString &mailbox) { m_mailbox = mailbox; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_id;
    QString m_targetfolder;
    QString m_mailbox;
};

} // namespace vx::cmd::voicemailbox
