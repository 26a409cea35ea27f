#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::voicemailbox {

class InitTransfer : public Command
{
public:
    InitTransfer() : Command(QStringLiteral("voicemailbox"), QStringLiteral("InitTransfer")) {}

    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    QString target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target; }

private:
    QString m_id;
    QString m_target;
};

} // namespace vx::cmd::voicemailbox
