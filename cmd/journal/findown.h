#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::journal {

class FindOwn : public Command
{
public:
    FindOwn() : Command(QStringLiteral("journal"), QStringLiteral("FindOwn")) {}

    int limit() const { return m_limit; }
    void setLimit(int limit) { m_limit = limit; }
    QString direction() const { return m_direction; }
    void setDirection(const QString &direction) { m_direction = direction; }

private:
    int m_limit = 0;
    QString m_direction;
};

} // namespace vx::cmd::journal
