#pragma once

#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace service {

class ConnectionService;

// Sends the follow-me configuration of the user's current locations each
// time the views ask the device list to save it. A refused save is
// reported and the devices go back to the values the server last sent.
class FollowMeService : public AbstractService
{
    Q_OBJECT
public:
    FollowMeService();
    ~FollowMeService() override;

    void initialize() override;

public slots:
    void saveFollowMeConfiguration();

private:
    void restoreServerValues();

    util::ServiceRef<ConnectionService> m_connectionService;
};

} // namespace service
