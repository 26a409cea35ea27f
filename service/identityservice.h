#pragma once

#include <QSharedPointer>
#include <QString>

#include "message.pb.h"
#include "service/abstractservice.h"

namespace vx::proto::api {
class CreateSessionResponse;
}
namespace vx::proto::session {
class ClientChangeEvents;
}
namespace vx::cmd::xmppuser {
class UserInfo;
}

namespace service {

class ConnectionService;
class SettingsStore;
class ToastService;

// Keeps the signed-in user's identity and session in step with the server:
// the session handshake on each createSessionResponse, and the session state
// (active or away) that the server shows for this client.
class IdentityService : public AbstractService
{
    Q_OBJECT
public:
    IdentityService();
    ~IdentityService() override;

    void onMessage(const vx::proto::api::CreateSessionResponse &msg);
    void onMessage(const vx::proto::session::ClientChangeEvents &msg);

    void sendSessionState(int state);
    int sessionState() const { return m_sessionState; }

public slots:
    void initialize() override;
    void configure() override;
    virtual void onActivateAutoAway();
    virtual void onDeactivateAutoAway();

signals:
    void handShakeCompleted();

private:
    void onSendingRequest(const QString &id, vx::proto::message::ClientMessage::MsgCase msgCase);
    void onConnectionStateChanged();
    void applyUserInfo(const vx::cmd::xmppuser::UserInfo &record);

    QSharedPointer<ConnectionService> m_connectionService;
    QSharedPointer<SettingsStore> m_settingsStore;
    QSharedPointer<ToastService> m_toastService;
    int m_sessionState = 0;
};

} // namespace service
