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

vx::cmd::location::Location LocationList::locationByName(const QString &name) const
{
    for (const vx::cmd::location::Location &location : m_list->list()) {
        if (location.name() == name)
            return location;
    }
    return {};
}

void LocationList::setCurrentLocations(const vx::cmd::location::LocationList &list)
{
    *m_list = list;

    vx::cmd::location::Location staticRecord;
    const vx::cmd::location::Location *dynamicRecord = nullptr;
    bool staticFound = false;
    for (const vx::cmd::location::Location &location : list.list()) {
        if (location.isstatic() && !staticFound) {
            staticRecord = location;
            staticFound = true;
        } else if (!location.isstatic() && !dynamicRecord) {
            dynamicRecord = &location;
        }
    }

    if (m_static)
        m_static->update(staticRecord);
    else
        m_static = StaticLocation::create(staticRecord);

    if (dynamicRecord) {
        if (m_dynamic)
            m_dynamic->update(*dynamicRecord);
        else
            m_dynamic = DynamicLocation::create(*dynamicRecord);
    } else if (m_dynamic) {
        m_dynamic->update(vx::cmd::location::Location());
    }
    emit currentLocationChanged();
}

} // namespace data
