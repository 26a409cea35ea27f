#include "outboundrule.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::base {

void OutboundRule::toLegacyProto(vx::proto::legacy::OutboundRule *message) const
{
    message->set_name(m_name.toStdString());
    message->set_value(m_value.toStdString());
    message->set_preferred(m_preferred);
    message->set_showinclient(m_showInClient);
}

} // namespace vx::cmd::base
