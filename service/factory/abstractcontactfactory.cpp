/*
 * Holds what the contact factories share: the lookup of an object already in the account's roster,
 * the update of the fields common to all kinds, and the mapping of record enum numbers to the
 * model's. A build method first asks existing(), which goes through findInRoster here, then
 * creates an object if that gave null, and calls updateCommonFields on either. The enum helpers
 * return plain int, which the caller passes on or casts.
 */
#include "service/factory/abstractcontactfactory.h"

#include <QDateTime>

#include "contact.pb.h"
#include "data/account.h"
#include "data/contacts/clientstate.h"
#include "data/phonestate.h"
#include "data/resource.h"
#include "data/rosterlist.h"

namespace service::factory {

AbstractContactFactory::AbstractContactFactory(const QSharedPointer<data::Account> &account) : m_account(account) {}

AbstractContactFactory::~AbstractContactFactory() = default;

QSharedPointer<data::RosterItem> AbstractContactFactory::findInRoster(const QString &canonicalPath) const
{
    // Without an account or roster the result is null, which callers of existing() take as "make a
    // new object".
    if (!m_account || !m_account->roster())
        return {};
    return m_account->roster()->find(canonicalPath);
}

void AbstractContactFactory::updateCommonFields(const QSharedPointer<data::RosterItem> &item,
                                                const vx::proto::contact::Contact &record,
                                                const QString &canonicalPath) const
{
    // An absent name leaves the old one in place; a name sent empty overwrites it.
    if (record.has_display_name())
        item->setFullName(QString::fromStdString(record.display_name().value()));
    // Unlike the display name, an avatar sent empty counts as absent, so a refreshed item keeps
    // its picture.
    if (record.has_avatar() && !record.avatar().value().empty()) {
        const std::string &bytes = record.avatar().value();
        item->setAvatar(QByteArray(bytes.data(), qsizetype(bytes.size())));
    }
    // Set unconditionally, since several factories create the object from the record's raw name
    // and rely on this to give it the canonical one.
    item->setName(canonicalPath);
    // Whole seconds; an absent time is the epoch. Only the instant is kept
    // (the store writes it as seconds since the epoch): held in UTC, neither
    // this nor the store's write asks the system for its time zone.
    item->setUpdateTimestamp(QDateTime::fromSecsSinceEpoch(record.update_time().seconds(), Qt::UTC));
}

int AbstractContactFactory::phoneStateTypeOf(int recordValue)
{
    switch (recordValue) {
    case vx::proto::contact::PHONE_AVAILABLE:
        return data::PhoneState::Available;
    case vx::proto::contact::PHONE_RINGING:
        return data::PhoneState::Ringing;
    case vx::proto::contact::PHONE_CONNECTED:
        return data::PhoneState::Busy;
    // Covers the record's offline value and numbers this switch does not know.
    default:
        return data::PhoneState::Offline;
    }
}

int AbstractContactFactory::clientStateTypeOf(int recordValue)
{
    // Inside this range the record's numbers run one ahead of the model's, so 3 gives 2. Both
    // enums must keep the same order, as the compiler cannot notice a shift.
    if (recordValue >= vx::proto::contact::CLIENT_OFFLINE && recordValue <= vx::proto::contact::CLIENT_WEB)
        return recordValue - 1;
    return data::ClientState::Offline;
}

} // namespace service::factory
