#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include "util/serviceref.h"

namespace data {
class Account;
}
namespace util::ui {
class Callback;
}

namespace service {

class ConnectionService;
class ToastService;

// The signed-in user's requests about the own account: changing the
// password, fetching the telephony PIN, setting the call redirection and
// uploading the own avatar. Views ask through the account's request signals
// (doChangePassword, doGetPin, doRedirect, doChangeAvatar,
// doGenerateAvatar); the identity service owns one instance and connects
// them with connectToAccount(). Toasts are raised in the identity service's
// name.
class OwnAccountActions : public QObject
{
    Q_OBJECT
public:
    static constexpr int PasswordMinLength = 8;
    static constexpr int PasswordMaxLength = 50; // exclusive
    static constexpr int AvatarByteLimit = 153600;
    static constexpr int AvatarEdgeLimit = 512;

    OwnAccountActions(const util::ServiceRef<ConnectionService> &connectionService,
                      const util::ServiceRef<ToastService> &toastService, data::Account *account,
                      QObject *parent = nullptr);
    ~OwnAccountActions() override;

    void connectToAccount();

public slots:
    // The callback hears success (empty map) or failure: a refusal by the
    // server, a time-out or the client being offline.
    void changePassword(QString newPassword, util::ui::Callback *callback);
    // Success carries {"pin": <the PIN>}. A null callback sends nothing.
    void getPin(util::ui::Callback *callback);
    // Nothing is sent when the number is the current redirection.
    void redirect(QString targetNumber, util::ui::Callback *callback);
    void updateAvatar(QByteArray avatarImg);
    void generateMyAvatar();

private:
    util::ServiceRef<ConnectionService> m_connectionService;
    util::ServiceRef<ToastService> m_toastService;
    QPointer<data::Account> m_account;
};

} // namespace service
