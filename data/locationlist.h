#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

#include "data/dynamiclocation.h"

namespace vx::cmd::location {
class Location;
class LocationList;
}

namespace data {

// The user's current locations: one static location once any location data
// arrived and at most one dynamic location, both updated in place so their
// device objects stay; plus the last legacy location list received.
class LocationList : public QObject
{
    Q_OBJECT
public:
    explicit LocationList(QObject *parent = nullptr);
    ~LocationList() override;

    StaticLocationPtr staticLocation() const { return m_static; }
    DynamicLocationPtr dynamicLocation() const { return m_dynamic; }
    // Whether a dynamic location object exists, not whether the user is in one.
    bool hasDynamicLocation() const { return !m_dynamic.isNull(); }
    vx::cmd::location::LocationList locationList() const;
    bool containsLocationName(const QString &name) const { return m_allLocationNames.contains(name); }
    // The first location of the last legacy list with that name; an empty
    // record when none.
    vx::cmd::location::Location locationByName(const QString &name) const;

    // Merges the first static and the first non-static location of the list
    // into the current locations and emits currentLocationChanged.
    void setCurrentLocations(const vx::cmd::location::LocationList &list);

signals:
    void currentLocationChanged();
    void allLocationsChanged();
    void doLocationChange(QString newLocation);
    void doRequestAllLocations();

private:
    StaticLocationPtr m_static;
    DynamicLocationPtr m_dynamic;
    QStringList m_allLocationNames;
    std::unique_ptr<vx::cmd::location::LocationList> m_list;
};

} // namespace data
