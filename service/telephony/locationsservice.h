#pragma once

#include <QPointer>

#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace vx::cmd::location {
class LocationList;
class SetLocation;
} // namespace vx::cmd::location

namespace service {

class ConnectionService;

// Carries the user's location requests to the server and the server's
// location data into the account's location list: fetches the selectable
// locations (deferred until the connection syncs when asked earlier),
// changes or leaves the location, and applies the location sets the server
// pushes, holding one back while a call runs on a softphone device.
class LocationsService : public AbstractService
{
    Q_OBJECT
public:
    LocationsService();
    ~LocationsService() override;

    void initialize() override;

    // Whether a pushed location set waits for the softphone calls to end.
    bool hasPostponedLocations() const { return !m_postponement.isNull(); }

public slots:
    void changeLocation(const QString &newLocation);
    void logoutFromLocation();
    void onLocationChanged();
    void requestAllLocations();
    void stop() override;

private slots:
    void onConnectionStateChanged();

private:
    void onSetLocation(const vx::cmd::location::SetLocation &command);
    void dropPostponed();

    util::ServiceRef<ConnectionService> m_connectionService;
    // Context of the one connection waiting for the softphone calls to end.
    QPointer<QObject> m_postponement;
    bool m_requestDeferred = false;
};

} // namespace service
