#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::journal {

class FindByIdentity : public Command
{
public:
    FindByIdentity() : Command(QStringLiteral("journal"), QStringLiteral("FindByIdentity")) {}

    QString identity() const { return m_identity; }
    void setIdentity(const QString &identity) { m_identity = identity; }
    int limit() const { return m_limit; }
    void setLimit(int limit) { m_limit = limit; }
    QString direction() const { return m_direction; }
    void setDirection(const QString &direction) { m_direction = direction; }

private:
    QString m_identity;
    int m_limit = 0;
    QString m_direction;
};

} // namespace vx::cmd::journal
