/*
 * Turns requests signalled by the account object into server requests: changing the password,
 * fetching the PIN, setting a redirection and replacing the avatar. connectToAccount wires the
 * signals to the methods; each method checks its input, builds a message and hands it to a
 * dispatcher created for that one request. The outcome comes back asynchronously, through
 * listeners, the view's callback or a toast. A generated avatar takes the same path as an uploaded
 * one.
 */
#include "service/ownaccountactions.h"

#include <QCoreApplication>
#include <QImage>
#include <QLoggingCategory>

#include <memory>

#include "cmd/base/success.h"
#include "cmd/redirect/modifyown.h"
#include "contact.pb.h"
#include "data/account.h"
#include "data/phonestate.h"
#include "data/resource.h"
#include "message.pb.h"
#include "service/connectionservice.h"
#include "service/initialsavatar.h"
#include "service/iqdispatcher.h"
#include "service/servermessagedispatcher.h"
#include "service/toastservice.h"
#include "user.pb.h"
#include "util/fileutil.h"
#include "util/ui/callback.h"

// The identity service's category: these actions are its own to the user.
Q_LOGGING_CATEGORY(lcOwnAccount, "service.IdentityService")

namespace service {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// The texts keep the identity service's context; each is marked with
// QT_TRANSLATE_NOOP where it stands, so that the extraction finds it.
QString trIdentity(const char *text)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks; with a different one the
    // lookup finds no translation and returns the English source text.
    return QCoreApplication::translate("service::IdentityService", text);
}

} // namespace

OwnAccountActions::OwnAccountActions(const util::ServiceRef<ConnectionService> &connectionService,
                                     const util::ServiceRef<ToastService> &toastService, data::Account *account,
                                     QObject *parent)
    : QObject(parent), m_connectionService(connectionService), m_toastService(toastService), m_account(account)
{}

OwnAccountActions::~OwnAccountActions() = default;

// Meant to run once per object: a plain connect adds a further connection on every call, so a
// second run would send each request twice.
void OwnAccountActions::connectToAccount()
{
    if (!m_account)
        return;
    connect(m_account, &data::Account::doChangePassword, this, &OwnAccountActions::changePassword);
    connect(m_account, &data::Account::doGetPin, this, &OwnAccountActions::getPin);
    connect(m_account, &data::Account::doRedirect, this, &OwnAccountActions::redirect);
    connect(m_account, &data::RosterItem::doChangeAvatar, this, &OwnAccountActions::updateAvatar);
    connect(m_account, &data::Account::doGenerateAvatar, this, &OwnAccountActions::generateMyAvatar);
}

// The lower bound is inclusive and the upper one exclusive: a length equal to PasswordMinLength
// passes, one equal to PasswordMaxLength is refused. Lengths count UTF-16 code units, so a
// character outside the basic plane counts as two. A refused password ends here with a toast and
// no signal on the callback.
void OwnAccountActions::changePassword(QString newPassword, util::ui::Callback *callback)
{
    if (newPassword.size() < PasswordMinLength) {
        // The number stands in the text itself, here and in the upper limit's warning, so changing
        // a limit means changing its text and translations too.
        emit m_toastService->warning(
                lcOwnAccount(),
                trIdentity(QT_TRANSLATE_NOOP("service::IdentityService", "The new password needs to be at least 8 "
                                                                         "characters in length")),
                QStringLiteral("passwordAtLeast8"), ToastMs);
        return;
    }
    if (newPassword.size() >= PasswordMaxLength) {
        emit m_toastService->warning(
                lcOwnAccount(),
                trIdentity(QT_TRANSLATE_NOOP("service::IdentityService", "The new password needs to be less then 50 "
                                                                         "characters in length")),
                QStringLiteral("passwordLess50"), ToastMs);
        return;
    }
    ClientMessage msg;
    msg.mutable_change_password_request()->set_password(newPassword.toStdString());

    // Parented to the view's callback: the pending request goes with it.
    QObject *owner = callback ? static_cast<QObject *>(callback) : this;
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, owner);
    // The listeners capture this copy instead of the object: a dispatcher parented to the callback
    // can outlive this object, and a captured this would then dangle.
    const util::ServiceRef<ToastService> toasts = m_toastService;
    dispatcher->listener().addListener(
            ServerMessage::kChangePasswordResponse, [toasts](const google::protobuf::MessageLite &) {
                if (toasts)
                    emit toasts->success(
                            lcOwnAccount(),
                            trIdentity(QT_TRANSLATE_NOOP("service::IdentityService", "Password has been changed")),
                            QString(), ToastMs);
            });
    // The failure message is not read, so the toast names the complexity rules only as a possible
    // cause.
    dispatcher->listener().addListener(ServerMessage::kFailure, [toasts](const google::protobuf::MessageLite &) {
        if (toasts)
            emit toasts->warning(lcOwnAccount(),
                                 trIdentity(QT_TRANSLATE_NOOP("service::IdentityService",
                                                              "Failed to change the password. It may not "
                                                              "comply with the password complexity requirements")),
                                 QStringLiteral("passwordSecurity"), ToastMs);
    });
    // Listeners and callback are attached before sending, so that an outcome reported during
    // sendMessage already finds its receivers.
    dispatcher->connectCallback(callback);
    dispatcher->sendMessage(msg);
}

void OwnAccountActions::getPin(util::ui::Callback *callback)
{
    if (!callback)
        return;
    // Parented to this object, so the request does not end with the view's callback, unlike a
    // password change.
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    // Shared between the response listener, which fills it, and the success handler, which reads
    // it; both run after this method has returned, when a local string would be gone.
    auto pin = std::make_shared<QString>();
    dispatcher->listener().addListener(
            ServerMessage::kGetPinResponse, [pin](const google::protobuf::MessageLite &member) {
                // The cast is unchecked: it holds only while the message type matches the
                // kGetPinResponse case it is registered for.
                const auto &response = static_cast<const vx::proto::user::GetPinResponse &>(member);
                *pin = QString::fromStdString(response.pin());
            });
    // The view hears the outcome in the dispatcher's order (in progress,
    // done, then success with the PIN or failure), also for a refusal, a
    // time-out or while offline.
    connect(dispatcher, &util::AbstractDispatcher::requestInProgress, callback, &util::ui::Callback::inProgress);
    connect(dispatcher, &util::AbstractDispatcher::requestDone, callback, &util::ui::Callback::done);
    // The callback is also the context object, so Qt drops the connection when the view destroys
    // it and the captured pointer is not used afterwards.
    connect(dispatcher, &util::AbstractDispatcher::requestSuccessful, callback, [callback, pin] {
        emit callback->success(QVariantMap{{QStringLiteral("pin"), *pin}});
    });
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, callback,
            [callback](const QString &reason, int) { emit callback->failure(reason); });
    ClientMessage msg;
    msg.mutable_getpinrequest();
    dispatcher->sendMessage(msg);
}

void OwnAccountActions::redirect(QString targetNumber, util::ui::Callback *callback)
{
    if (!m_account)
        return;
    const data::PhoneStatePtr phoneState = m_account->phoneStatePtr();
    // A missing phone state counts as no redirection, so an empty target then equals the current
    // one and nothing is sent.
    const QString current = phoneState ? phoneState->redirection() : QString();
    // With "100" already set, a request for "100" ends here without a signal on the callback; an
    // empty target is sent as a change.
    if (targetNumber == current)
        return;
    auto *command = new vx::cmd::redirect::ModifyOwn();
    command->setTarget(targetNumber);
    auto *dispatcher = new IQDispatcher(m_connectionService, this);
    dispatcher->connectCallback(callback);
    dispatcher->addListener<vx::cmd::base::Success>();
    dispatcher->send(command, true);
}

void OwnAccountActions::updateAvatar(QByteArray avatarImg)
{
    if (avatarImg.isEmpty()) {
        qCWarning(lcOwnAccount) << "tried to update avatar with empty bytes";
        return;
    }
    // Decoding comes before the size check, so that bytes which are no readable image are never
    // sent, however small. The decoded image is also the input for the compression.
    QImage image;
    if (!image.loadFromData(avatarImg)) {
        qCWarning(lcOwnAccount) << "Failed to load avatar image from data";
        return;
    }
    // Data within AvatarByteLimit goes out byte for byte as received; only larger data is
    // re-encoded.
    QByteArray bytes = avatarImg;
    if (bytes.size() > AvatarByteLimit) {
        bytes = util::FileUtil::compressImage(image, AvatarEdgeLimit, AvatarByteLimit, 90, 5);
        // The result is measured again, since compression can fail or still end above the limit;
        // then the avatar stays unsent and the user gets a toast.
        if (bytes.isEmpty() || bytes.size() > AvatarByteLimit) {
            emit m_toastService->warning(lcOwnAccount(),
                                         trIdentity(QT_TRANSLATE_NOOP("service::IdentityService",
                                                                      "Unable to compress avatar image within the "
                                                                      "size limit")),
                                         QString(), ToastMs);
            return;
        }
    }
    // The account is tested here because the line reads its status text; the request itself also
    // copes without one.
    if (lcOwnAccount().isInfoEnabled() && m_account) {
        qCInfo(lcOwnAccount).noquote() << "S -> UpdateUserContactRequest: "
                                       << ", statusText: " << m_account->statusText() << ", avatar: true";
    }

    ClientMessage msg;
    auto *request = msg.mutable_updateusercontactrequest();
    request->set_name(data::resource::contactPathOf(m_account ? m_account->name() : QString()).toStdString());
    // toStdString copies by length, so zero bytes inside the image data survive.
    request->mutable_avatar()->set_value(bytes.toStdString());
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    // The body is empty because nothing in the response is used here.
    dispatcher->listener().addListener(ServerMessage::kUpdateUserContactResponse,
                                       [](const google::protobuf::MessageLite &) {});
    dispatcher->sendMessage(msg);
}

// Without a full name there is nothing to draw initials from, so the current avatar stays. The
// generated image passes through updateAvatar and meets the same decoding and size checks.
void OwnAccountActions::generateMyAvatar()
{
    if (!m_account || m_account->fullName().isEmpty())
        return;
    qCDebug(lcOwnAccount) << "generateMyAvatar: " << m_account->fullName();
    updateAvatar(initialsavatar::generateAvatarImage(m_account->fullName(), -1));
}

} // namespace service
