/*
 * Provides the service's defaulted constructor and destructor outside the header.
 */
#include "service/bowserservice.h"

namespace service {

BowserService::BowserService() = default;

BowserService::~BowserService() = default;

} // namespace service
