#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::redirect {

class ModifyOwn : public Command
{
public:
    ModifyOwn() : Command(QStringLiteral("redirect"), QStringLiteral("ModifyOwn")) {}

    QString target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_target;
};

} // namespace vx::cmd::redirect
