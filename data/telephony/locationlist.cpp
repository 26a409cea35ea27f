/*
 * Splits received location lists into the user's current static and dynamic location and,
 * separately, the locations to choose from. Current locations are updated in place and announced
 * through currentLocationChanged, on which the device list collects their devices anew. Selectable
 * locations are built afresh for each list and pass through a model and a sorting proxy. For
 * sending, the current locations are turned back into records from their live device objects.
 */
#include "locationlist.h"

#include "cmd/location/locationlist.h"
#include "cmd/location/setlocation.h"
#include "data/telephony/locationlistmodel.h"
#include "data/telephony/locationlistproxymodel.h"

namespace data {

LocationList::LocationList(QObject *parent)
    : QObject(parent), m_model(new LocationListModel(this)), m_proxy(new LocationListProxyModel(this)),
      m_list(std::make_unique<vx::cmd::location::LocationList>()),
      m_allList(std::make_unique<vx::cmd::location::LocationList>())
{
    m_proxy->setSourceModel(m_model);
}

// Defined here because the unique_ptr members need the complete list type, which the header only
// forward declares.
LocationList::~LocationList() = default;

vx::cmd::location::LocationList LocationList::locationList() const
{
    return *m_list;
}

vx::cmd::location::Location LocationList::locationByName(const QString &name) const
{
    // The selectable locations are searched first, so their record wins when both lists hold the
    // name.
    for (const auto *list : {m_allList.get(), m_list.get()}) {
        for (const vx::cmd::location::Location &location : list->list()) {
            if (location.name() == name)
                return location;
        }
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
        // The first record of each kind wins: dynamic A, static S, dynamic B, static T gives S and
        // A, while B and T stay only in m_list.
        if (location.isstatic() && !staticFound) {
            staticRecord = location;
            staticFound = true;
        } else if (!location.isstatic() && !dynamicRecord) {
            dynamicRecord = &location;
        }
    }

    // Without a static record in the list, staticRecord is still default-constructed, so the
    // static location is emptied or created empty. After the first call m_static is therefore
    // never null.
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
        // The object is emptied rather than dropped, so holders of the pointer keep the same
        // location and hasDynamicLocation stays true.
        m_dynamic->update(vx::cmd::location::Location());
    }
    // Emitted last because the device list reads both locations in its slot and must find both
    // updated.
    emit currentLocationChanged();
}

void LocationList::setAllLocations(const vx::cmd::location::LocationList &list)
{
    *m_list = list;
    *m_allList = list;
    m_allLocationNames.clear();
    QList<DynamicLocationPtr> locations;
    locations.reserve(list.list().size());
    m_allLocationNames.reserve(list.list().size());
    for (const vx::cmd::location::Location &location : list.list()) {
        locations.append(DynamicLocation::create(location));
        m_allLocationNames.append(location.name());
    }
    // Detached while the rows are replaced, so the proxy maps and sorts once.
    m_proxy->setSourceModel(nullptr);
    m_model->setLocations(std::move(locations));
    m_proxy->setSourceModel(m_model);
    m_proxy->sort(0, Qt::AscendingOrder);
    emit allLocationsChanged();
}

namespace {

// Name and devices come from the live object, so changed follow-me values are included; user name
// and id come from the stored record. The caller states the kind, as the stored flag is not
// consulted.
vx::cmd::location::Location recordOf(const StaticLocation &location, bool isStatic)
{
    const vx::cmd::location::Location stored = location.legacyLocation();
    vx::cmd::location::Location record;
    record.setName(location.displayName());
    record.setUsername(stored.username());
    record.setIsstatic(isStatic);
    record.setId(stored.id());
    for (const DevicePtr &device : location.devices()) {
        vx::cmd::location::DeviceEntry entry;
        device->toDeviceEntry(&entry);
        record.list().append(entry);
    }
    return record;
}

} // namespace

void LocationList::fillSetLocation(vx::cmd::location::SetLocation *command) const
{
    if (!m_static)
        return;
    vx::cmd::location::LocationList list;
    // Only the object's existence counts, so a dynamic location that was emptied earlier still
    // adds a record.
    if (m_dynamic)
        list.list().append(recordOf(*m_dynamic, false));
    list.list().append(recordOf(*m_static, true));
    command->setLocationList(list);
}

} // namespace data
