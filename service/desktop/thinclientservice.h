#pragma once

#include <QSharedPointer>
#include <QString>

#include "data/telephony/device.h"
#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace vx::proto::session {
class ClientChangeEvent;
class ClientChangeEvents;
} // namespace vx::proto::session

namespace service {

class ConnectionService;

// In a remote-desktop session with the built-in softphone selected, asks
// the server to connect the thin client that waits on the same workstation.
// The server lists the user's client sessions in clientChangeEvents; the
// first online session that waits as a thin client on this workstation is
// requested, once per batch. The outcome only reaches the log.
class ThinClientService : public AbstractService
{
    Q_OBJECT
public:
    ThinClientService();
    ~ThinClientService() override;

    void onMessage(const vx::proto::session::ClientChangeEvents &events);

public slots:
    void initialize() override;

protected:
    // Workstation name of the remote-desktop client; empty where the
    // platform cannot name it (always on Linux).
    virtual QString clientName() const;
    // The user's selected telephony device; null when none is selected.
    virtual data::DevicePtr selectedDevice() const;

private:
    static bool matches(const vx::proto::session::ClientChangeEvent &event, const QString &name);

    util::ServiceRef<ConnectionService> m_connectionService;
};

} // namespace service
