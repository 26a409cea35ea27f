#pragma once

#include "cmd/commandlist.h"
#include "cmd/router/skill.h"

namespace vx::proto::legacy {
class SkillList;
} // namespace vx::proto::legacy

namespace vx::cmd::router {

class SkillList : public CommandList<Skill>
{
public:
    SkillList() : CommandList<Skill>(QStringLiteral("router"), QStringLiteral("SkillList")) {}

    virtual void toLegacyProto(vx::proto::legacy::SkillList *message) const;
};

} // namespace vx::cmd::router
