/*
 * Makes and refreshes guest entries; beyond the common fields a guest record carries only a client
 * state.
 */
#include "service/factory/guestfactory.h"

#include "contact.pb.h"
#include "data/account.h"
#include "data/contacts/clientstate.h"
#include "data/contacts/guest.h"
#include "data/resource.h"

namespace service::factory {

bool GuestFactory::canCreate(const QString &path) const
{
    // Matched by prefix, with the hyphen included: a kind-id of "guest-12" is accepted, a bare
    // "guest" is not.
    return data::resource::kindIdOf(path).startsWith(QLatin1StringView("guest-"));
}

bool GuestFactory::canBuild(int itemCase) const
{
    return itemCase == vx::proto::contact::Contact::kGuestContact;
}

QSharedPointer<data::RosterItem> GuestFactory::create(const QString &path) const
{
    return data::Guest::createShared(path);
}

QSharedPointer<data::RosterItem> GuestFactory::build(const vx::proto::contact::Contact &record) const
{
    const QString path = data::resource::canonicalPath(QString::fromStdString(record.name()));
    const auto &member = record.guestcontact();
    QSharedPointer<data::Guest> guest = existing<data::Guest>(path);
    if (!guest)
        guest = data::Guest::createShared(QString::fromStdString(record.name()));
    updateCommonFields(guest, record, path);
    // 0 means no client state was sent, so a refreshed guest keeps its state.
    if (member.client_state() != 0) {
        const data::ClientStatePtr state = data::ClientState::create();
        // clientStateTypeOf returns an int already in the model's numbers, hence the cast without
        // further checks; values out of range have become Offline there.
        state->setType(data::ClientState::ClientStateTypeEnum(clientStateTypeOf(member.client_state())));
        guest->setClientState(state);
    }
    return guest;
}

} // namespace service::factory
