#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::event {

class AttributeFilter : public Command
{
public:
    AttributeFilter() : Command(QStringLiteral("event"), QStringLiteral("AttributeFilter")) {}

    QString attribute() const { return m_attribute; }
    void setAttribute(const QString &attribute) { m_attribute = attribute; }
    QString value() const { return m_value; }
    void setValue(const QString &value) { m_value = value; }

private:
    QString m_attribute;
    QString m_value;
};

} // namespace vx::cmd::event
