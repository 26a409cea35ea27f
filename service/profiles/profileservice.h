#pragma once

#include <QByteArray>
#include <QSharedPointer>
#include <QString>
#include <QTimeZone>

#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace data::profile {
class Profile;
class AbstractProfileAction;
class AbstractProfileTrigger;
} // namespace data::profile
namespace util::ui {
class Callback;
}
namespace vx::proto::profile {
class Profile;
class Action;
class Trigger;
class FullProfileListEvent;
class ProfileInfo;
} // namespace vx::proto::profile

namespace service {

class ConnectionService;

// The client's gateway to the user's status profiles on the server: keeps
// the account's profile list in step with the server's pushed full list,
// fetches one profile in full for the editor and creates, updates and
// deletes profiles, showing the server's refusals as toasts. It neither
// activates profiles nor tracks the active one.
class ProfileService : public AbstractService
{
    Q_OBJECT
public:
    ProfileService();
    ~ProfileService() override;

    void initialize() override;

    // Fetches the outbound routes again and the profile; the answer arrives
    // as profileReceived. The requests are virtual for the views' tests,
    // which answer them without a server.
    virtual void editProfile(const QString &name);
    // The profile is only read while the request is built. A null callback
    // is allowed.
    virtual void createProfile(data::profile::Profile *profile, util::ui::Callback *callback);
    virtual void updateProfile(data::profile::Profile *profile, util::ui::Callback *callback);
    virtual void deleteProfile(const QString &name);

    // The pushed full list replaces the account's profile list.
    void onMessage(const vx::proto::profile::FullProfileListEvent &event);

    // Conversion between wire messages and the model. Objects made from the
    // wire take the account as parent; the full profile takes the service.
    data::profile::Profile *profileFromProto(const vx::proto::profile::Profile &proto);
    void profileToProto(data::profile::Profile *profile, vx::proto::profile::Profile *proto, bool withName) const;
    QSharedPointer<data::profile::AbstractProfileAction>
    profileActionFromProto(const vx::proto::profile::Action &proto);
    void profileActionToProto(const QSharedPointer<data::profile::AbstractProfileAction> &action,
                              vx::proto::profile::Action *proto) const;
    QSharedPointer<data::profile::AbstractProfileTrigger>
    profileTriggerFromProto(const QTimeZone &zone, const vx::proto::profile::Trigger &proto);
    void profileTriggerToProto(const QSharedPointer<data::profile::AbstractProfileTrigger> &trigger,
                               vx::proto::profile::Trigger *proto) const;
    // The IANA identifier sent for a zone; an invalid zone means the
    // system's. Zones without an area ("UTC", "Etc/...") are sent as the
    // first platform zone with the same offsets and daylight-saving rules.
    static QByteArray ianaTimeZoneId(const QTimeZone &zone);

signals:
    void profileReceived(data::profile::Profile *profile);

private:
    void sendProfile(data::profile::Profile *profile, util::ui::Callback *callback, bool update);
    void showFailure(int reason, bool inCallTrigger);
    // Display name, colour, icon and publish flag; unknown colours and icons
    // become Green and Available.
    static void applyProfileInfo(data::profile::Profile *profile, const vx::proto::profile::ProfileInfo &info);
    void applyReceivedTimeZone(data::profile::Profile *profile, const QString &timezone) const;

    util::ServiceRef<ConnectionService> m_connectionService;
};

} // namespace service
