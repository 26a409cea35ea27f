#include "skilllist.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::router {

void SkillList::toLegacyProto(vx::proto::legacy::SkillList *message) const
{
    for (const auto &skill : list())
        skill.toLegacyProto(message->add_skills());
}

} // namespace vx::cmd::router
