/*
 * Builds a dynamic location entirely through the StaticLocation constructor and hands out each new
 * instance in an owning shared pointer.
 */
#include "data/telephony/dynamiclocation.h"

namespace data {

DynamicLocation::DynamicLocation(const vx::cmd::location::Location &location) : StaticLocation(location) {}

DynamicLocation::~DynamicLocation() = default;

QSharedPointer<DynamicLocation> DynamicLocation::create(const vx::cmd::location::Location &location)
{
    return QSharedPointer<DynamicLocation>(new DynamicLocation(location));
}

} // namespace data
