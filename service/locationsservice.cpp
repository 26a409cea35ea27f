/*
 * Gives the service an empty constructor and destructor, nothing more.
 */
#include "service/locationsservice.h"

namespace service {

LocationsService::LocationsService() = default;
LocationsService::~LocationsService() = default;

} // namespace service
