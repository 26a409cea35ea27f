#include "systemconfiguration.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::base {

void SystemConfiguration::toLegacyProto(vx::proto::legacy::SystemConfiguration *message) const
{
    message->set_externalfqdn(m_externalFqdn.toStdString());
    message->set_groupexternalnumber(m_groupExternalNumber.toStdString());
}

} // namespace vx::cmd::base
