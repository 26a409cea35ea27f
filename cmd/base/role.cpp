#include "role.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::base {

void Role::toLegacyProto(vx::proto::legacy::Role *message) const
{
    message->set_name(m_name.toStdString());
    message->set_id(toInt32(m_id));
    m_roletypeList.toLegacyProto(message->mutable_roletypelist());
}

} // namespace vx::cmd::base
