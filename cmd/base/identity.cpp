#include "identity.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::base {

void Identity::toLegacyProto(vx::proto::legacy::Identity *message) const
{
    message->set_userid(toInt32(attribute(AttributeUserId)));
    message->set_extension(attribute(AttributeExtension).toStdString());
    message->set_callwaiting(attribute(AttributeCallWaiting) == QLatin1String("true"));
    message->set_debug(attribute(AttributeDebug).toStdString());
    message->set_authrole(attribute(AttributeAuthRole).toStdString());
}

} // namespace vx::cmd::base
