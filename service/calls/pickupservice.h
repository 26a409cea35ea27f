#pragma once

#include <QString>

#include "data/rosteruser.h"
#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace vx::cmd::base {
class PickupEvent;
}

namespace data::pickup {
class PickupList;
}

namespace service {

class ConnectionService;
class ToastService;

// Keeps the account's pickup list in step with the server's pickup events
// and takes over a call ringing at a colleague when the user asks for it.
class PickupService : public AbstractService
{
    Q_OBJECT
public:
    PickupService();
    ~PickupService() override;

    void initialize() override;
    void stop() override;

    void onPickupEvent(const vx::cmd::base::PickupEvent &event);

private slots:
    void onNewUserAdded(const data::RosterUserPtr &rosterUser);
    void pickupCall(const data::RosterUserPtr &targetUser);

private:
    void addPickupEntry(const vx::cmd::base::PickupEvent &event);

    data::pickup::PickupList *m_pickups = nullptr;
    util::ServiceRef<ConnectionService> m_connectionService;
    util::ServiceRef<ToastService> m_toastService;
};

} // namespace service
