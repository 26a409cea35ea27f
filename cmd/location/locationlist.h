#pragma once

#include "cmd/commandlist.h"
#include "cmd/location/location.h"

namespace vx::proto::legacy {
class LocationList;
} // namespace vx::proto::legacy

namespace vx::cmd::location {

class LocationList : public CommandList<Location>
{
public:
    LocationList() : CommandList<Location>(QStringLiteral("location"), QStringLiteral("LocationList")) {}

    virtual void toLegacyProto(vx::proto::legacy::LocationList *message) const;
    static void fromProto(LocationList &command, const vx::proto::legacy::LocationList &message);
};

} // namespace vx::cmd::location
