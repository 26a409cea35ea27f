#include "locationlist.h"

#include "cmd/location/locationlist.h"

namespace data {

LocationList::LocationList(QObject *parent)
    : QObject(parent), m_list(std::make_unique<vx::cmd::location::LocationList>())
{
}

LocationList::~LocationList() = default;

vx::cmd::location::LocationList LocationList::locationList() const
{
    return *m_list;
}

void LocationList::setLocationList(const vx::cmd::location::LocationList &list)
{
    *m_list = list;
}

} // namespace data
