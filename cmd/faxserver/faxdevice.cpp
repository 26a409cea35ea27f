#include "faxdevice.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::faxserver {

void Faxdevice::toLegacyProto(vx::proto::legacy::Faxdevice *message) const
{
    message->set_extension(attribute(QStringLiteral("extension")).toStdString());
}

} // namespace vx::cmd::faxserver
