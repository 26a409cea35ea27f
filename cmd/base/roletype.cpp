#include "roletype.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::base {

void Roletype::toLegacyProto(vx::proto::legacy::Roletype *message) const
{
    message->set_name(m_name.toStdString());
}

} // namespace vx::cmd::base
