#pragma once

#include <QString>

#include "data/call/phonecall.h"
#include "data/rosteritem.h"
#include "service/abstractservice.h"

namespace service {

// Keeps the account's call list in step with the server's calls. So far:
// the temporary call a dial shows at once, adding calls to the list and
// finding a call by its channel.
class PhonecallService : public AbstractService
{
    Q_OBJECT
public:
    PhonecallService();
    ~PhonecallService() override;

    // A call the client shows before the server reports it (id -1); cleaned
    // up when no server id arrives within TemporaryCallTimeoutMs.
    data::call::PhonecallPtr createTemporaryCall(const QString &number, const QString &device, bool internal,
                                                 const data::RosterItemPtr &participant, bool outbound,
                                                 bool fromPush);
    // Puts the call into the account's call list.
    void addPhonecall(const data::call::PhonecallPtr &call);
    // The first listed call whose channel on its preferred device is channel.
    data::call::PhonecallPtr findCallByChannel(const QString &channel) const;

    static constexpr int TemporaryCallTimeoutMs = 30000;

signals:
    void conferenceChanged(data::call::PhonecallPtr call, data::call::PhonecallPtr callToGroupWith);
    void tempCallCreated();
    void establishCallFailed(bool outbound);
    // A temporary outbound call that never got a server id: the softphone
    // plays its busy tone.
    void playBusyRequested();
};

} // namespace service
