#pragma once

#include <QString>

#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace service {
class LocationsService;
class SettingsStore;
}

namespace ui {

// The views' side of locations. After every change of the current locations
// it keeps a usable selected device: a selected desk phone stays (or the
// dynamic location's first device takes its place); otherwise the first
// device with SIP credentials, or else the last one that can dial, is
// selected. Every change of the selected device's name is announced.
class LocationsController : public AbstractController
{
    Q_OBJECT
public:
    LocationsController();
    ~LocationsController() override;

    void initController() override;

public slots:
    void stop() override;

signals:
    void locationChanged();

private slots:
    void onLocationChanged();
    void onSelectedDeviceChanged();

private:
    util::ServiceRef<service::SettingsStore> m_settingsStore;
    util::ServiceRef<service::LocationsService> m_locationsService;
    QString m_lastDeviceName;
};

} // namespace ui
