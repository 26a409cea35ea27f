#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::proto::legacy {
class Roletype;
} // namespace vx::proto::legacy

namespace vx::cmd::base {

class Roletype : public Command
{
public:
    Roletype() : Command(QStringLiteral("base"), QStringLiteral("Roletype")) {}

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    virtual void toLegacyProto(vx::proto::legacy::Roletype *message) const;

private:
    QString m_name;
};

} // namespace vx::cmd::base
