#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

#include "data/telephony/dynamiclocation.h"

namespace vx::cmd::location {
class Location;
class LocationList;
class SetLocation;
} // namespace vx::cmd::location

namespace data {

class LocationListModel;
class LocationListProxyModel;

// The user's current locations: one static location once any location data
// arrived and at most one dynamic location, both updated in place so their
// device objects stay; plus the last legacy location list received.
class LocationList : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/telephony/locationlistproxymodel.h")
    Q_PROPERTY(data::LocationListProxyModel *allLocationsProxyModel READ allLocationsProxyModel CONSTANT)
public:
    explicit LocationList(QObject *parent = nullptr);
    ~LocationList() override;

    StaticLocationPtr staticLocation() const { return m_static; }
    DynamicLocationPtr dynamicLocation() const { return m_dynamic; }
    // Whether a dynamic location object exists, not whether the user is in one.
    bool hasDynamicLocation() const { return !m_dynamic.isNull(); }
    // All locations the user can log in to, sorted and filtered for the views.
    LocationListProxyModel *allLocationsProxyModel() const { return m_proxy; }
    LocationListModel *locationListModel() const { return m_model; }
    vx::cmd::location::LocationList locationList() const;
    bool containsLocationName(const QString &name) const { return m_allLocationNames.contains(name); }
    // The first location with that name among all locations the user can
    // log in to, else in the last current list; an empty record when none.
    // A current list never hides the others: a location chosen right after
    // a change, before all locations arrived again, keeps its id.
    vx::cmd::location::Location locationByName(const QString &name) const;

    // Merges the first static and the first non-static location of the list
    // into the current locations and emits currentLocationChanged.
    void setCurrentLocations(const vx::cmd::location::LocationList &list);
    // Replaces the selectable locations with new objects and emits
    // allLocationsChanged; the current locations stay as they are.
    void setAllLocations(const vx::cmd::location::LocationList &list);
    // Writes the current locations with the devices' present follow-me
    // values into the command: the dynamic location (when one exists) first,
    // then the static one. Before any location data arrived there is no
    // static location and the command is left untouched.
    void fillSetLocation(vx::cmd::location::SetLocation *command) const;

signals:
    void currentLocationChanged();
    void allLocationsChanged();
    void doLocationChange(QString newLocation);
    void doRequestAllLocations();

private:
    StaticLocationPtr m_static;
    DynamicLocationPtr m_dynamic;
    QStringList m_allLocationNames;
    LocationListModel *m_model = nullptr;
    LocationListProxyModel *m_proxy = nullptr;
    std::unique_ptr<vx::cmd::location::LocationList> m_list;
    std::unique_ptr<vx::cmd::location::LocationList> m_allList;
};

} // namespace data
