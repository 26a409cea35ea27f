#pragma once

#include <QSharedPointer>
#include <QString>

#include "message.pb.h"
#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace vx::proto::api {
class CreateSessionResponse;
}
namespace vx::proto::session {
class ClientChangeEvents;
}
namespace vx::cmd::xmppuser {
class UserInfo;
}
namespace data {
class Contact;
}

namespace service {

class ConnectionService;
class OwnAccountActions;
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

    // The initials avatar of a name, and one applied to a contact without
    // a picture of its own.
    static QByteArray generateAvatarImage(const QString &name, int hue);
    static void applyGeneratedAvatar(const QSharedPointer<data::Contact> &contact);
    // The user's own initials avatar, uploaded as the account's picture.
    void generateMyAvatar();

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

    util::ServiceRef<ConnectionService> m_connectionService;
    util::ServiceRef<SettingsStore> m_settingsStore;
    util::ServiceRef<ToastService> m_toastService;
    OwnAccountActions *m_ownAccountActions = nullptr;
    int m_sessionState = 0;
};

} // namespace service
