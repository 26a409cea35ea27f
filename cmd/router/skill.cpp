#include "skill.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::router {

void Skill::toLegacyProto(vx::proto::legacy::Skill *message) const
{
    message->set_displayname(m_displayName.toStdString());
    message->set_level(m_level.toStdString());
    message->set_id(m_id);
    message->set_type(m_type.toStdString());
    message->set_visible(m_visible);
}

} // namespace vx::cmd::router
