/*
 * Derives what a phonebook record shows from its roster item data: one number to display, a
 * translated source label and an id. The constructor chains the contact's number signals to a
 * single notification and turns the short save and delete requests into the forms with a callback,
 * so a service needs to listen to one form of each. Nothing is stored or deleted here; requests
 * leave as signals.
 */
#include "phonebookentry.h"

#include <QSqlRecord>

#include "data/resource.h"

namespace data {

PhonebookEntry::PhonebookEntry(const QString &name, bool readOnly, const QString &source)
    : RosterItem(name), m_readOnly(readOnly), m_source(source)
{
    // A change of any of the three numbers signals, even when the chosen one stays the same: a new
    // home number is announced although a filled phone number still wins.
    connect(this, &Contact::phoneNumberChanged, this, &PhonebookEntry::firstPhoneNumberChanged);
    connect(this, &Contact::mobileNumberChanged, this, &PhonebookEntry::firstPhoneNumberChanged);
    connect(this, &Contact::homeNumberChanged, this, &PhonebookEntry::firstPhoneNumberChanged);
    // The short forms are the long ones without a callback.
    connect(this, qOverload<>(&PhonebookEntry::doSave), this, [this] { emit doSave(nullptr); });
    connect(this, qOverload<>(&PhonebookEntry::doDelete), this, [this] { emit doDelete(nullptr); });
}

PhonebookEntry::~PhonebookEntry() = default;

PhonebookEntryPtr PhonebookEntry::createShared(const QString &name, bool readOnly, const QString &source)
{
    return PhonebookEntryPtr(new PhonebookEntry(name, readOnly, source));
}

QString PhonebookEntry::sourceName() const
{
    if (m_source == QLatin1String("VesmorGlobalPhonebook"))
        return tr("Company Phonebook Entry");
    if (m_source == QLatin1String("VesmorPrivatePhonebook"))
        return tr("Private Phonebook Entry");
    if (m_source == QLatin1String("OutlookPhonebook"))
        return tr("Outlook Contact");
    if (m_source == QLatin1String("AndroidPhonebook"))
        return tr("Android Contact");
    if (m_source == QLatin1String("ApplePhonebook"))
        return tr("Apple Contact");
    if (m_source == QLatin1String("DatevPhonebook"))
        return tr("Datev Contact");
    return {};
}

QString PhonebookEntry::firstPhoneNumber() const
{
    if (!phoneNumber().isEmpty())
        return phoneNumber();
    if (!mobileNumber().isEmpty())
        return mobileNumber();
    return homeNumber();
}

void PhonebookEntry::updateFromRecord(const QSqlRecord &record)
{
    // The base takes the record first, so that the id set afterwards is the one that stands.
    RosterItem::updateFromRecord(record);
    setId(resource::idStringOf(name()));
}

} // namespace data
