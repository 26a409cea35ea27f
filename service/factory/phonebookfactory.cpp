/*
 * Makes and refreshes phonebook entries, with their numbers and e-mail address. Paths are
 * recognised by a prefix of their kind-id, and records by their phonebook member.
 */
#include "service/factory/phonebookfactory.h"

#include "contact.pb.h"
#include "data/account.h"
#include "data/phonebookentry.h"
#include "data/resource.h"

namespace service::factory {

bool PhonebookFactory::canCreate(const QString &path) const
{
    // The hyphen belongs to the test: a kind-id of "phonebook-3" is accepted, "phonebook" alone is
    // not.
    return data::resource::kindIdOf(path).startsWith(QLatin1StringView("phonebook-"));
}

bool PhonebookFactory::canBuild(int itemCase) const
{
    return itemCase == vx::proto::contact::Contact::kPhonebookContact;
}

QSharedPointer<data::RosterItem> PhonebookFactory::create(const QString &path) const
{
    return data::PhonebookEntry::createShared(path, true, QString());
}

QSharedPointer<data::RosterItem> PhonebookFactory::build(const vx::proto::contact::Contact &record) const
{
    const QString path = data::resource::canonicalPath(QString::fromStdString(record.name()));
    const auto &member = record.phonebookcontact();
    QSharedPointer<data::PhonebookEntry> entry = existing<data::PhonebookEntry>(path);
    // A new entry is created from the id string, not the whole record name; updateCommonFields
    // below sets the canonical path as its name.
    if (!entry)
        entry = data::PhonebookEntry::createShared(data::resource::idStringOf(QString::fromStdString(record.name())),
                                                   true, QString());
    updateCommonFields(entry, record, path);
    // From here on, a field that was not sent keeps its old value, while one sent empty clears it,
    // which is how a number removed on the server disappears here.
    if (member.has_phone())
        entry->setPhoneNumber(QString::fromStdString(member.phone().value()));
    if (member.has_mobile())
        entry->setMobileNumber(QString::fromStdString(member.mobile().value()));
    if (member.has_homephone())
        entry->setHomeNumber(QString::fromStdString(member.homephone().value()));
    if (member.has_fax())
        entry->setFaxNumber(QString::fromStdString(member.fax().value()));
    if (member.has_email())
        entry->setEmail(QString::fromStdString(member.email().value()));
    return entry;
}

} // namespace service::factory
