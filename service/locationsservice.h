#pragma once

#include "service/abstractservice.h"

namespace service {

// Carries the user's location requests to the server and the server's
// location data into the account's location list. So far only its place in
// the registry exists; the location controller looks it up there.
class LocationsService : public AbstractService
{
    Q_OBJECT
public:
    LocationsService();
    ~LocationsService() override;
};

} // namespace service
