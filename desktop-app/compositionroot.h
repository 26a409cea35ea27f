#pragma once

namespace service {
class Registry;
}

// Creates the common services, stores and controllers in their fixed order,
// each with its priority, and adds them to the registry.
void createServices(service::Registry *registry);
