#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::proto::legacy {
class SystemConfiguration;
} // namespace vx::proto::legacy

namespace vx::cmd::base {

class SystemConfiguration : public Command
{
public:
    SystemConfiguration() : Command(QStringLiteral("base"), QStringLiteral("SystemConfiguration")) {}

    QString externalFqdn() const { return m_externalFqdn; }
    void setExternalFqdn(const QString &externalFqdn) { m_externalFqdn = externalFqdn; }
    QString groupExternalNumber() const { return m_groupExternalNumber; }
    void setGroupExternalNumber(const QString &groupExternalNumber) { m_groupExternalNumber = groupExternalNumber; }

    virtual void toLegacyProto(vx::proto::legacy::SystemConfiguration *message) const;

private:
    QString m_externalFqdn;
    QString m_groupExternalNumber;
};

} // namespace vx::cmd::base
