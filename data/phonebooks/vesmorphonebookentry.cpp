/*
 * Turns legacy phonebook records into entries the user interface can bind to, and fills such a
 * record from an entry again. The record constructor copies notes and labels itself and leaves the
 * other fields to updateFromLegacy, which can run again later with fresh data; writeToLegacy goes
 * the other way. Ids are plain numbers in the record but may be a path on this side, which
 * legacyIdOf undoes. Both constructors also wire the short request signals to their full forms.
 */
#include "data/phonebooks/vesmorphonebookentry.h"

#include <QRegularExpression>

#include "cmd/phonebook/phonebookentry.h"
#include "data/label.h"
#include "data/resource.h"

namespace data {

namespace {

// legacyIdOf reads the number back out of this layout, so a change here has to keep fitting its
// pattern: one slash, then a part with a single hyphen before the digits.
const QString kPathFormat = QStringLiteral("phonebooks/phonebook-%1");

// Legacy labels carry their kind as text: "generic" for type 1, any other
// text is a skill.
constexpr int kGenericLabel = 1;
constexpr int kSkillLabel = 2;

void fillLabels(LabelListModel *model, const vx::cmd::router::LabelList &list)
{
    for (const vx::cmd::router::Label &legacy : list.list()) {
        const int type = legacy.type() == QLatin1String("generic") ? kGenericLabel : kSkillLabel;
        model->addLabel(Label::create(QStringLiteral("labels/label-%1").arg(legacy.id()), legacy.displayName(),
                                      legacy.value(), type, legacy.visible()));
    }
}

vx::cmd::router::LabelList legacyLabels(const LabelListModel *model)
{
    vx::cmd::router::LabelList list;
    for (const LabelPtr &label : model->labels()) {
        vx::cmd::router::Label legacy;
        legacy.setId(int(label->id()));
        legacy.setDisplayName(label->displayName());
        legacy.setValue(label->value());
        // Only two texts go out, so a kind that was read as "foo" was stored as a skill and
        // returns as "skill".
        legacy.setType(label->type() == kGenericLabel ? QStringLiteral("generic") : QStringLiteral("skill"));
        legacy.setVisible(label->visible());
        list.list().append(legacy);
    }
    return list;
}

} // namespace

VesmorPhonebookEntry::VesmorPhonebookEntry(const QString &name, bool isPrivate, bool readOnly, const QString &source)
    : PhonebookEntry(name, readOnly, source), m_isPrivate(isPrivate), m_labels(new LabelListModel(this)),
      m_type(QString::fromLatin1(kOrdinaryType))
{
    forwardShortRequests();
}

// The private flag is const and settled here from the record, so a later updateFromLegacy with
// another record cannot move the entry between the two phonebooks.
VesmorPhonebookEntry::VesmorPhonebookEntry(const vx::cmd::phonebook::PhonebookEntry &record, bool readOnly,
                                           const QString &source)
    : PhonebookEntry(QString::number(record.id()), readOnly, source), m_notes(record.notes()),
      m_isPrivate(isIdentityEntry(record)), m_labels(new LabelListModel(this))
{
    forwardShortRequests();
    fillLabels(m_labels, record.labelList());
    updateFromLegacy(record);
    // The base got the bare number as its name, so updateFromLegacy found a name and kept it.
    // Record 17 is therefore renamed from "17" to "phonebooks/phonebook-17" here.
    if (!id().isEmpty())
        setName(kPathFormat.arg(id()));
}

VesmorPhonebookEntry::~VesmorPhonebookEntry() = default;

VesmorPhonebookEntryPtr VesmorPhonebookEntry::createNew(const QString &name, bool isPrivate, bool readOnly,
                                                        const QString &source)
{
    return VesmorPhonebookEntryPtr(new VesmorPhonebookEntry(name, isPrivate, readOnly, source));
}

VesmorPhonebookEntryPtr VesmorPhonebookEntry::createShared(const vx::cmd::phonebook::PhonebookEntry &record,
                                                           bool readOnly, const QString &source)
{
    return VesmorPhonebookEntryPtr(new VesmorPhonebookEntry(record, readOnly, source));
}

// Lets callers leave out the callback and the update flag. Each short signal is re-emitted
// directly as the full form, with a null callback and update false where they are missing, so a
// receiver connects to the full form only and has to accept null. Run once per object: a second
// call would double every short request.
void VesmorPhonebookEntry::forwardShortRequests()
{
    using Self = VesmorPhonebookEntry;
    connect(this, qOverload<const QString &, const QString &, bool>(&Self::doCreateOrUpdateFromPhonecall), this,
            [this](const QString &chain, const QString &number, bool update) {
                emit doCreateOrUpdateFromPhonecall(chain, number, update, nullptr);
            });
    connect(this, qOverload<const QString &, const QString &>(&Self::doCreateOrUpdateFromPhonecall), this,
            [this](const QString &chain, const QString &number) {
                emit doCreateOrUpdateFromPhonecall(chain, number, false, nullptr);
            });
    connect(this, qOverload<>(&Self::doMove), this, [this] { emit doMove(nullptr); });
    connect(this, qOverload<>(&Self::doCopy), this, [this] { emit doCopy(nullptr); });
}

bool VesmorPhonebookEntry::isIdentityEntry(const vx::cmd::phonebook::PhonebookEntry &record)
{
    return record.phonebookType() == QLatin1String("identity") && !record.phonebookName().isEmpty();
}

int VesmorPhonebookEntry::legacyIdOf(const QString &id, bool *ok)
{
    // Matches "phonebooks/phonebook-17" and captures "17". The part after the slash admits no
    // hyphen of its own, so "a/b-c-17" does not match; it is then parsed whole, which fails and
    // gives 0.
    static const QRegularExpression pathForm(QStringLiteral("^[^/]+/[^/-]+-(\\d+)$"));
    const QRegularExpressionMatch match = pathForm.match(id);
    const QString digits = match.hasMatch() ? match.captured(1) : id;
    bool valid = false;
    const int value = digits.toInt(&valid, 10);
    if (ok)
        *ok = valid;
    return valid ? value : 0;
}

void VesmorPhonebookEntry::updateFromLegacy(const vx::cmd::phonebook::PhonebookEntry &record)
{
    setId(QString::number(record.id()));
    setFullName(record.displayname());
    setFirstName(record.firstname());
    setLastName(record.surname());
    setPhoneNumber(record.phone());
    setMobileNumber(record.mobile());
    setHomeNumber(record.homephone());
    setFaxNumber(record.fax());
    setEmail(record.email());
    setOrganisation(record.organisation());
    setType(record.type());
    if (name().isEmpty())
        setName(kPathFormat.arg(id()));
}

void VesmorPhonebookEntry::writeToLegacy(vx::cmd::phonebook::PhonebookEntry &record) const
{
    // An empty or non-numeric id is written as 0.
    record.setId(legacyIdOf(id()));
    record.setDisplayname(fullName());
    record.setFirstname(firstName());
    record.setSurname(lastName());
    record.setPhone(phoneNumber());
    record.setMobile(mobileNumber());
    record.setHomephone(homeNumber());
    record.setFax(faxNumber());
    record.setEmail(email());
    record.setOrganisation(organisation());
    record.setNotes(m_notes);
    record.setLabelList(legacyLabels(m_labels));
}

void VesmorPhonebookEntry::setNotes(const QString &notes)
{
    // Equal text returns before the signal, which keeps a two-way binding from looping.
    if (notes == m_notes)
        return;
    m_notes = notes;
    emit notesChanged();
}

void VesmorPhonebookEntry::setType(const QString &type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
}

bool VesmorPhonebookEntry::hasLabels() const
{
    return m_labels->rowCount() > 0;
}

} // namespace data
