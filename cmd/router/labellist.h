#pragma once

#include "cmd/commandlist.h"
#include "cmd/router/label.h"

namespace vx::proto::legacy {
class LabelList;
} // namespace vx::proto::legacy

namespace vx::cmd::router {

class LabelList : public CommandList<Label>
{
public:
    LabelList() : CommandList<Label>(QStringLiteral("router"), QStringLiteral("LabelList")) {}

    static void fromProto(LabelList &command, const vx::proto::legacy::LabelList &message);
};

} // namespace vx::cmd::router
