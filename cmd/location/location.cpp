#include "location.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::location {

void Location::toLegacyProto(vx::proto::legacy::Location *message) const
{
    message->set_name(m_name.toStdString());
    message->set_isstatic(m_isstatic);
    // The id is the resource path "locations/location-<n>"; the wire wants n.
    message->set_id(toInt32(m_id.mid(m_id.lastIndexOf(QLatin1Char('-')) + 1)));
    message->set_username(m_username.toStdString());
    for (const auto &entry : list())
        entry.toLegacyProto(message->add_deviceentries());
}

} // namespace vx::cmd::location
