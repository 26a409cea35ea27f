#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::proto::legacy {
class OutboundRule;
} // namespace vx::proto::legacy

namespace vx::cmd::base {

class OutboundRule : public Command
{
public:
    OutboundRule() : Command(QStringLiteral("base"), QStringLiteral("OutboundRule")) {}

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString value() const { return m_value; }
    void setValue(const QString &value) { m_value = value; }
    bool preferred() const { return m_preferred; }
    void setPreferred(bool preferred) { m_preferred = preferred; }
    bool showInClient() const { return m_showInClient; }
    void setShowInClient(bool showInClient) { m_showInClient = showInClient; }

    virtual void toLegacyProto(vx::proto::legacy::OutboundRule *message) const;

private:
    QString m_name;
    QString m_value;
    bool m_preferred = false;
    bool m_showInClient = false;
};

} // namespace vx::cmd::base
