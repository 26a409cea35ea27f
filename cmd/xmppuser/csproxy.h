#pragma once

#include "cmd/command.h"

namespace vx::proto::legacy {
class CsProxy;
} // namespace vx::proto::legacy

namespace vx::cmd::xmppuser {

class CsProxy : public ExpandoCommand
{
public:
    CsProxy() : ExpandoCommand(QStringLiteral("xmppuser"), QStringLiteral("CsProxy")) {}

    virtual void toLegacyProto(vx::proto::legacy::CsProxy *message) const;
    static void fromProto(CsProxy &command, const vx::proto::legacy::CsProxy &message);
};

} // namespace vx::cmd::xmppuser
