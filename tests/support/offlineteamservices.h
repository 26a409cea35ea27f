#pragma once

// The team service with a connection service that has no transport: enough
// for the team controller and the team views in tests without a server.
// Requests fail as offline; nothing reaches a network.

#include "service/connectionservice.h"
#include "service/teams/teamservice.h"

namespace vxtest {

class OfflineConnectionService : public service::ConnectionService
{
public:
    OfflineConnectionService() : ConnectionService(nullptr) {}
    void initialize() override { service::AbstractService::initialize(); }
};

// Registers both at the priorities of the composition root.
template<typename Fixture> void addOfflineTeamServices(Fixture &fixture)
{
    fixture.add(static_cast<service::ConnectionService *>(new OfflineConnectionService()), 90);
    fixture.add(new service::TeamService(), 100);
}

} // namespace vxtest
