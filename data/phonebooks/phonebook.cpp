/*
 * Implements the company and the private phonebook and the list that offers them to the views.
 * Each phonebook owns a windowed entry model and turns that model's selection signal into its own
 * selected entry. New and copied entries go through publishNewEntry(), which announces them before
 * they become the selection; they are not inserted into the entry model here. The list holds plain
 * pointers, keeps names unique and drops a phonebook when that object is destroyed.
 */
#include "data/phonebooks/phonebook.h"

#include "data/account.h"
#include "data/phonebooks/phonebooklistmodel.h"
#include "data/phonebooks/vesmorphonebookentry.h"

namespace data {

namespace {
// PhonebookEntry::sourceName() compares against the same spellings, so a change here must be made
// there too.
const QString kGlobalName = QStringLiteral("VesmorGlobalPhonebook");
const QString kPrivateName = QStringLiteral("VesmorPrivatePhonebook");
} // namespace

AbstractPhonebook::AbstractPhonebook(Account *account) : QObject(account), m_account(account) {}

AbstractPhonebook::~AbstractPhonebook() = default;

void AbstractPhonebook::setSelectedEntry(const PhonebookEntryPtr &entry)
{
    // Stored before the signal, because the signal carries no entry and its handlers have to read
    // selectedEntry().
    m_selectedEntry = entry;
    emit selectedEntryChanged();
}

void AbstractPhonebook::publishNewEntry(const PhonebookEntryPtr &entry)
{
    emit entryCreated(entry);
    setSelectedEntry(entry);
}

void AbstractPhonebook::createCopyOf(const PhonebookEntryPtr &source)
{
    const VesmorPhonebookEntryPtr copy = VesmorPhonebookEntry::createNew(QString(), false, !editable(), name());
    // A null source still yields a new entry, which is published blank.
    if (source) {
        copy->setFullName(source->fullName());
        copy->setFirstName(source->firstName());
        copy->setLastName(source->lastName());
        copy->setEmail(source->email());
        copy->setOrganisation(source->organisation());
        copy->setHomeNumber(source->homeNumber());
        copy->setMobileNumber(source->mobileNumber());
        copy->setPhoneNumber(source->phoneNumber());
        copy->setFaxNumber(source->faxNumber());
        // Plain phonebook entries have no notes field to read here, so notes are carried over from
        // a Vesmor entry alone.
        if (const auto *vesmor = qobject_cast<const VesmorPhonebookEntry *>(source.data()))
            copy->setNotes(vesmor->notes());
    }
    publishNewEntry(copy);
}

VesmorGlobalPhonebook::VesmorGlobalPhonebook(Account *account)
    : AbstractPhonebook(account), m_entries(new VesmorPhonebookListModel(this))
{
    // The model's signal carries the entry; the slot stores it and signals again without an
    // argument.
    connect(m_entries, &AbstractPhonebookListModel::selectedEntryChanged, this, &AbstractPhonebook::setSelectedEntry);
}

VesmorGlobalPhonebook::~VesmorGlobalPhonebook() = default;

QString VesmorGlobalPhonebook::name() const
{
    return kGlobalName;
}

QString VesmorGlobalPhonebook::title() const
{
    return tr("Company");
}

AbstractPhonebookListModel *VesmorGlobalPhonebook::entries() const
{
    return m_entries;
}

bool VesmorGlobalPhonebook::editable() const
{
    // Asked from the account at each call; without an account the phonebook counts as not
    // editable.
    return account() && account()->isPhonebookManager();
}

void VesmorGlobalPhonebook::createPhonebookEntry()
{
    publishNewEntry(VesmorPhonebookEntry::createNew(QString(), false, false, name()));
}

VesmorPrivatePhonebook::VesmorPrivatePhonebook(Account *account)
    : AbstractPhonebook(account), m_entries(new VesmorPhonebookListModel(this))
{
    connect(m_entries, &AbstractPhonebookListModel::selectedEntryChanged, this, &AbstractPhonebook::setSelectedEntry);
}

VesmorPrivatePhonebook::~VesmorPrivatePhonebook() = default;

QString VesmorPrivatePhonebook::name() const
{
    return kPrivateName;
}

QString VesmorPrivatePhonebook::title() const
{
    return tr("Private");
}

AbstractPhonebookListModel *VesmorPrivatePhonebook::entries() const
{
    return m_entries;
}

void VesmorPrivatePhonebook::createPhonebookEntry()
{
    publishNewEntry(VesmorPhonebookEntry::createNew(QString(), true, false, name()));
}

PhonebookList::PhonebookList(QObject *parent) : QAbstractListModel(parent)
{
    // With a parent of another type, or none, nothing is connected and clear() has to be called by
    // hand.
    if (auto *account = qobject_cast<Account *>(parent))
        connect(account, &Account::clearData, this, &PhonebookList::clear);
}

PhonebookList::~PhonebookList() = default;

int PhonebookList::rowCount(const QModelIndex &) const
{
    return int(m_phonebooks.size());
}

QVariant PhonebookList::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_phonebooks.size())
        return {};
    AbstractPhonebook *phonebook = m_phonebooks.at(index.row());
    if (role == TitleRole)
        return phonebook->title();
    // Any role other than the title answers with the phonebook object itself.
    return QVariant::fromValue(phonebook);
}

QHash<int, QByteArray> PhonebookList::roleNames() const
{
    return {{TitleRole, "title"}, {PhonebookRole, "phonebook"}};
}

void PhonebookList::addPhonebook(AbstractPhonebook *phonebook)
{
    // A second phonebook of the same name is ignored without a signal, which keeps the name
    // lookups unambiguous.
    if (!phonebook || byName(phonebook->name()))
        return;
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_phonebooks.append(phonebook);
    endInsertRows();
    // The list does not own its phonebooks; one that goes leaves the list.
    connect(phonebook, &QObject::destroyed, this, [this, phonebook] {
        // The row is looked up at destruction time, since earlier removals may have shifted it. By
        // then the phonebook part of the object is already gone, so it is compared by address and
        // name() must not be called on it. The lookup fails when removePhonebook() took the
        // phonebook out earlier, because this connection outlives that removal.
        const int at = int(m_phonebooks.indexOf(phonebook));
        if (at < 0)
            return;
        beginRemoveRows(QModelIndex(), at, at);
        m_phonebooks.removeAt(at);
        endRemoveRows();
    });
    // Sent after the insertion has ended, so a handler already finds the phonebook through
    // byName().
    emit phonebookAdded(phonebook);
}

void PhonebookList::removePhonebook(const QString &name)
{
    for (int row = 0; row < m_phonebooks.size(); ++row) {
        if (m_phonebooks.at(row)->name() == name) {
            // This takes the phonebook off the list without deleting it. Stopping at the first
            // match is enough, as addPhonebook() admits a name once.
            beginRemoveRows(QModelIndex(), row, row);
            m_phonebooks.removeAt(row);
            endRemoveRows();
            return;
        }
    }
}

AbstractPhonebook *PhonebookList::byName(const QString &name) const
{
    for (AbstractPhonebook *phonebook : m_phonebooks) {
        if (phonebook->name() == name)
            return phonebook;
    }
    return nullptr;
}

AbstractPhonebook *PhonebookList::get(int idx) const
{
    return idx >= 0 && idx < m_phonebooks.size() ? m_phonebooks.at(idx) : nullptr;
}

void PhonebookList::clear()
{
    // The phonebooks stay listed and just their entry models are emptied, so this list has no row
    // changes to announce.
    for (AbstractPhonebook *phonebook : m_phonebooks)
        phonebook->entries()->clear();
}

} // namespace data
