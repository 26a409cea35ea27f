#pragma once

#include <QString>
#include <QStringListModel>

#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace service {
class LocationsService;
class SettingsStore;
} // namespace service

namespace ui {

// The views' side of locations. After every change of the current locations
// it caches them (without SIP passwords) for the next start, keeps the three
// most recent dynamic locations, and selects the device the user last chose
// in the current location; failing that a selected desk phone stays (or the
// dynamic location's first device takes its place), else the first device
// with SIP credentials, or else the last one that can dial, is selected.
// Every change of the selected device's name is announced.
//
// A dynamic location emptied by a logout counts as none: the static
// location is then the current one.
class LocationsController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QStringListModel *recentLocations READ recentLocations NOTIFY locationChanged)
    Q_PROPERTY(int recentLocationIndex READ recentLocationIndex WRITE setRecentLocationIndex NOTIFY locationChanged)
public:
    LocationsController();
    ~LocationsController() override;

    void initController() override;

    // "No Location" followed by at most three dynamic locations the user was
    // in, most recent first.
    QStringListModel *recentLocations() { return &m_recentLocations; }
    // The current dynamic location's place in the recent list; 0 outside
    // any dynamic location.
    int recentLocationIndex() const;
    // Asks for the location at that place (0: leave the dynamic location);
    // the views follow when the server's new location set arrives.
    void setRecentLocationIndex(int index);

public slots:
    void stop() override;

signals:
    void locationChanged();

private slots:
    void onLocationChanged();
    void onSelectedDeviceChanged();
    void onAllLocationsChanged();

private:
    // The name of the dynamic location the user is in, else the static
    // location's; empty when there is none.
    QString currentLocationName() const;
    void storeLocationCache();

    util::ServiceRef<service::SettingsStore> m_settingsStore;
    util::ServiceRef<service::LocationsService> m_locationsService;

    QString m_lastDeviceName;
    QStringListModel m_recentLocations;
};

} // namespace ui
