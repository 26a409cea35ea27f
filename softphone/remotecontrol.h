#pragma once

#include <QPointer>

#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace vx::cmd {
class Command;
}
namespace vx::cmd::base {
class Dial;
}
namespace vx::cmd::phone {
class Hold;
class Offhook;
class Dtmf;
class Transfer;
class Conference;
} // namespace vx::cmd::phone
namespace service {
class ConnectionService;
class PhonecallService;
} // namespace service

namespace vx {

class KxSoftphone;

// Carries out the server's commands for the softphone device (dial, hold,
// off-hook, DTMF, transfer, conference) on the softphone and answers each
// with Success or Failure.
class RemoteControl : public service::AbstractService
{
    Q_OBJECT
public:
    RemoteControl();
    ~RemoteControl() override;

    void initialize() override;
    void stop() override;

    // Whether a command's device names this client's softphone device, by
    // id or by name.
    bool isForThisDevice(const QString &device) const;

    void onDial(const vx::cmd::base::Dial &command);
    void onHold(const vx::cmd::phone::Hold &command);
    void onOffhook(const vx::cmd::phone::Offhook &command);
    void onDtmf(const vx::cmd::phone::Dtmf &command);
    void onTransfer(const vx::cmd::phone::Transfer &command);
    void onConference(const vx::cmd::phone::Conference &command);

    // Between two DTMF digits of one command.
    static constexpr int DtmfIntervalMs = 250;

signals:
    void offhookFailed();

private:
    void answer(const vx::cmd::Command &request, bool success, const QString &message = QString());

    util::ServiceRef<KxSoftphone> m_softphone;
    util::ServiceRef<service::ConnectionService> m_connectionService;
    util::ServiceRef<service::PhonecallService> m_phonecallService;
};

} // namespace vx
