/*
 * Turns profile edits into requests to the server and applies its answers. Each of the fetch, save
 * and delete operations builds its own dispatcher on the shared connection, attaches its reply
 * handlers and sends last, so a reply finds its handler in place. The connection is obtained in
 * initialize, which must run before them. Failure replies meet in one place that picks the toast
 * text, while the pushed full list rebuilds the account's profiles independently of any request.
 */
#include "service/profiles/profileservice.h"

#include <QDateTime>
#include <QLocale>
#include <QLoggingCategory>
#include <QPointer>

#include "base.pb.h"
#include "data/account.h"
#include "data/profiles/msteamsincalltrigger.h"
#include "data/profiles/profile.h"
#include "data/profiles/profileslist.h"
#include "data/profiles/profiletriggerlist.h"
#include "message.pb.h"
#include "profile.pb.h"
#include "service/connectionservice.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "service/telephony/outboundservice.h"
#include "service/toastservice.h"

Q_LOGGING_CATEGORY(lcProfileService, "service.ProfileService")

namespace service {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

ProfileService::ProfileService() = default;
ProfileService::~ProfileService() = default;

void ProfileService::initialize()
{
    AbstractService::initialize();
    m_connectionService = registry()->get<ConnectionService>();
    // Subscribes for pushed lists, which come unasked and end in onMessage; replies to single
    // requests go through the dispatchers instead.
    m_connectionService->listener().addListener<vx::proto::profile::FullProfileListEvent>(
            ServerMessage::kFullProfileListEvent, this);
}

void ProfileService::editProfile(const QString &name)
{
    // Nothing here handles the routes' result, so profileReceived is no sign that they have
    // arrived.
    registry()->get<OutboundService>()->requestRoutes();

    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    // The reply comes after this method has returned, so the handlers hold a guarded pointer that
    // turns null if the service is destroyed first.
    const QPointer<ProfileService> self(this);
    dispatcher->listener().addListener<vx::proto::profile::GetProfileResponse>(
            ServerMessage::kGetProfileResponse, [self](const vx::proto::profile::GetProfileResponse &response) {
                // Checked before the conversion, because profileFromProto is a member and gives
                // the new profile this service as parent.
                if (!self)
                    return;
                data::profile::Profile *profile = self->profileFromProto(response.profile());
                emit self->profileReceived(profile);
            });
    dispatcher->listener().addListener<vx::proto::base::Failure>(
            ServerMessage::kFailure, [self](const vx::proto::base::Failure &failure) {
                if (self)
                    self->showFailure(int(failure.reason()), false);
            });
    ClientMessage msg;
    msg.mutable_get_profile_request()->set_name(name.toStdString());
    dispatcher->sendMessage(msg);
}

void ProfileService::createProfile(data::profile::Profile *profile, util::ui::Callback *callback)
{
    sendProfile(profile, callback, false);
}

void ProfileService::updateProfile(data::profile::Profile *profile, util::ui::Callback *callback)
{
    sendProfile(profile, callback, true);
}

// Shared path of create and update. The two differ in the request message, in whether the name is
// written and in the reply type they listen for; failures and the callback are handled alike.
void ProfileService::sendProfile(data::profile::Profile *profile, util::ui::Callback *callback, bool update)
{
    if (!profile)
        return;
    ClientMessage msg;
    vx::proto::profile::Profile *proto = nullptr;
    if (update) {
        proto = msg.mutable_update_profile_request()->mutable_profile();
    } else {
        auto *request = msg.mutable_create_profile_request();
        // A new profile has no name to address it by, so the request carries the collection to
        // create it in: an account named "accounts/7" gives "accounts/7/profiles".
        request->set_parent(QStringLiteral("%1/profiles").arg(account()->name()).toStdString());
        proto = request->mutable_profile();
    }
    // With update true the name is written too, as it tells the server which profile to change.
    profileToProto(profile, proto, update);
    // Worked out now and captured as a plain bool, so the failure handler needs neither the
    // profile nor its triggers to be alive when the reply arrives. One matching trigger is enough;
    // for other types the cast yields null.
    bool inCallTrigger = false;
    for (const auto &trigger : profile->profileTriggerList()->profileTriggers()) {
        if (qobject_cast<data::profile::MsTeamsInCallTrigger *>(trigger.data()))
            inCallTrigger = true;
    }

    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    const QPointer<ProfileService> self(this);
    // The success handlers change nothing: unlike deleteProfile, saving leaves the account's list
    // alone, and a list pushed by the server brings the new state.
    if (update) {
        dispatcher->listener().addListener<vx::proto::profile::UpdateProfileResponse>(
                ServerMessage::kUpdateProfileResponse, [](const vx::proto::profile::UpdateProfileResponse &) {});
    } else {
        dispatcher->listener().addListener<vx::proto::profile::CreateProfileResponse>(
                ServerMessage::kCreateProfileResponse, [](const vx::proto::profile::CreateProfileResponse &) {});
    }
    dispatcher->listener().addListener<vx::proto::base::Failure>(
            ServerMessage::kFailure, [self, inCallTrigger](const vx::proto::base::Failure &failure) {
                if (self)
                    self->showFailure(int(failure.reason()), inCallTrigger);
            });
    dispatcher->connectCallback(callback);
    dispatcher->sendMessage(msg);
}

void ProfileService::deleteProfile(const QString &name)
{
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    const QPointer<ProfileService> self(this);
    // The profile leaves the local list only once the server has confirmed, so a refused deletion
    // keeps it visible. The name is captured by value because the caller's reference may be gone
    // by then, and the account is checked again for the same reason.
    dispatcher->listener().addListener<vx::proto::profile::DeleteProfileResponse>(
            ServerMessage::kDeleteProfileResponse, [self, name](const vx::proto::profile::DeleteProfileResponse &) {
                if (self && self->account())
                    self->account()->profilesList()->removeProfile(name);
            });
    dispatcher->listener().addListener<vx::proto::base::Failure>(
            ServerMessage::kFailure, [self](const vx::proto::base::Failure &failure) {
                if (self)
                    self->showFailure(int(failure.reason()), false);
            });
    ClientMessage msg;
    msg.mutable_delete_profile_request()->set_name(name.toStdString());
    dispatcher->sendMessage(msg);
}

// The flag matters only for reasons without a case of their own: a save with a Teams trigger
// refused for missing permissions still shows the permission text, while an unlisted reason asks
// about the Teams integration.
void ProfileService::showFailure(int reason, bool inCallTrigger)
{
    QString text;
    switch (reason) {
    case vx::proto::base::Failure::FAILURE_PROFILE_CRUD_ACTIVE:
        text = tr("Can not delete profile, profile is currently active.");
        break;
    case vx::proto::base::Failure::FAILURE_PROFILE_TIMEZONE_INVALID:
        // Names the system's zone in the system's language; the current time selects between its
        // standard and daylight-saving name.
        text = tr("Storing a profile is not possible, because the current timezone \"%1\" can't be processed by the server")
                       .arg(QTimeZone::systemTimeZone().displayName(QDateTime::currentDateTime(), QTimeZone::LongName,
                                                                    QLocale::system()));
        break;
    case vx::proto::base::Failure::FAILURE_PROFILE_CRUD_PERMISSIONS:
        text = tr("You don't have permission to create/update/delete profile.");
        break;
    default:
        text = inCallTrigger ? tr("Could not save Profile. Is the Microsoft teams integration enabled serverside?")
                             : tr("Error on create/update/delete profile. Please try again.");
        break;
    }
    emit registry()->get<ToastService>()->warning(lcProfileService(), text, QString(), ToastMs);
}

// Entries carry just a name and display info, so these profiles are not complete; editProfile
// fetches the rest. They are gathered aside and handed over in one call, in the event's order. An
// event without entries leaves the list empty.
void ProfileService::onMessage(const vx::proto::profile::FullProfileListEvent &event)
{
    data::profile::ProfilesList *list = account()->profilesList();
    list->clear();
    QList<data::profile::ProfilePtr> profiles;
    for (const auto &entry : event.entries()) {
        auto profile = data::profile::ProfilePtr::create();
        profile->setName(QString::fromStdString(entry.name()));
        applyProfileInfo(profile.data(), entry.profile_info());
        profiles << profile;
    }
    list->setProfiles(profiles);
}

} // namespace service
