/*
 * Makes and refreshes user entries, the kind with the most fields. The target is the account's own
 * user, the roster's object or a new one, in that order. The common fields come first, then those
 * of the user member that were sent; the phone state and its redirection depend on their order at
 * the end.
 */
#include "service/factory/userfactory.h"

#include "contact.pb.h"
#include "data/account.h"
#include "data/contacts/clientstate.h"
#include "data/phonestate.h"
#include "data/resource.h"
#include "data/rosteruser.h"

namespace service::factory {

bool UserFactory::canCreate(const QString &path) const
{
    return data::resource::isUser(path);
}

bool UserFactory::canBuild(int itemCase) const
{
    return itemCase == vx::proto::contact::Contact::kUserContact;
}

QSharedPointer<data::RosterItem> UserFactory::create(const QString &path) const
{
    return data::RosterUser::create(path);
}

QSharedPointer<data::RosterItem> UserFactory::build(const vx::proto::contact::Contact &record) const
{
    const QString path = data::resource::canonicalPath(QString::fromStdString(record.name()));
    const auto &member = record.usercontact();
    QSharedPointer<data::RosterUser> user;
    // The signed-in user's own record refreshes the account itself.
    if (account() && path == account()->name())
        user = account()->self();
    else
        user = existing<data::RosterUser>(path);
    // Reached for an unknown user, and also when the account has no object for its own user yet.
    if (!user) {
        user = data::RosterUser::create(member.has_username() ? QString::fromStdString(member.username().value())
                                                              : QString::fromStdString(record.name()));
        // The user may have been created from a username, which is no path. updateCommonFields
        // sets the name only after full name and avatar, so the path is put in place before those.
        user->setName(path);
    }
    updateCommonFields(user, record, path);
    if (member.has_username()) {
        user->setUsername(QString::fromStdString(member.username().value()));
        // The record has no JID; it is put together from the username and the domain of the
        // account's own JID.
        const QString ownJid = account() ? account()->bareJid() : QString();
        // Keeping empty parts gives a list of at least one element even for an empty JID, which
        // constLast() needs. The domain is then empty.
        const QString domain = ownJid.split(QLatin1Char('@'), Qt::KeepEmptyParts).constLast();
        // Username "kim" and own domain "host" give "kim@host".
        user->setBareJid(QStringLiteral("%1@%2").arg(user->username(), domain));
    }
    if (member.has_extension())
        user->setPhoneNumber(QString::fromStdString(member.extension().value()));
    if (member.has_location_name())
        user->setLocation(QString::fromStdString(member.location_name().value()));
    if (member.has_activity_description())
        user->setActivityDescription(QString::fromStdString(member.activity_description().value()));
    if (member.has_status_text()) {
        const QString text = QString::fromStdString(member.status_text().value());
        // Every record with a status text announces it, changed or not.
        if (text == user->statusText())
            emit user->statusTextChanged();
        else
            user->setStatusText(text);
    }
    // The profile is taken as a whole: its fields are not tested one by one, so one missing inside
    // a sent profile is reset to its default.
    if (member.has_profile_info()) {
        const auto &profile = member.profile_info();
        const int color = profile.color();
        const int icon = profile.icon();
        // Only 2 to 5 are passed on, so the cast cannot yield a number the model lacks: 4 stays 4,
        // while 0 or 9 becomes 1.
        user->setStatusColor(data::profile::Profile::StatusColor(color >= 2 && color <= 5 ? color : 1));
        // The same rule with a wider range: 34 stays, 35 becomes 1.
        user->setStatusIcon(data::profile::Profile::StatusIcon(icon >= 2 && icon <= 34 ? icon : 1));
        user->setProfileDisplayName(QString::fromStdString(profile.display_name()));
        user->setPublishIcon(profile.publish_icon());
    }
    // 0 means not sent; the previous client state stays.
    if (member.client_state() != 0) {
        const data::ClientStatePtr state = data::ClientState::create();
        state->setType(data::ClientState::ClientStateTypeEnum(clientStateTypeOf(member.client_state())));
        user->setClientState(state);
    }
    if (member.phone_state() != 0) {
        const data::PhoneStatePtr state = data::PhoneState::create();
        state->setType(phoneStateTypeOf(member.phone_state()));
        // The previous state's redirection stays; a pending state is not
        // made into an object only to be replaced.
        state->setRedirection(user->phoneRedirection());
        // Handed over last, when type and redirection are both set, so the user never holds a
        // half-filled state.
        user->setPhoneState(state);
    }
    // Must follow the replacement of the phone state: the redirection sent now then lands on the
    // new object and overrides the one carried over. It can also come without a phone state and
    // changes the current object then.
    if (member.has_phone_redirection()) {
        if (const data::PhoneStatePtr current = user->phoneStatePtr())
            current->setRedirection(QString::fromStdString(member.phone_redirection().value()));
    }
    return user;
}

} // namespace service::factory
