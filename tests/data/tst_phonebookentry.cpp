// Phonebook entries: the legacy record read into an entry and written back,
// the private-entry rule, the source names and the first phone number.
#include <QSignalSpy>
#include <QtTest>

#include "cmd/phonebook/phonebookentry.h"
#include "data/label.h"
#include "data/phonebooks/vesmorphonebookentry.h"
#include "util/ui/callback.h"

using data::VesmorPhonebookEntry;

namespace {

// Fills the record with a different value in each text field, so two fields swapped in the
// conversion would show. The second label leaves value and visibility unset and has a kind that is
// neither generic nor skill.
vx::cmd::phonebook::PhonebookEntry fullRecord()
{
    vx::cmd::phonebook::PhonebookEntry record;
    record.setId(42);
    record.setDisplayname(QStringLiteral("Ada Lovelace"));
    record.setFirstname(QStringLiteral("Ada"));
    record.setSurname(QStringLiteral("Lovelace"));
    record.setPhone(QStringLiteral("+49 30 1234"));
    record.setMobile(QStringLiteral("0171 555"));
    record.setHomephone(QStringLiteral("030 999"));
    record.setFax(QStringLiteral("030 998"));
    record.setEmail(QStringLiteral("ada@example.org"));
    record.setOrganisation(QStringLiteral("Analytical Engines"));
    record.setType(QStringLiteral("011account"));
    record.setNotes(QStringLiteral("met at the lab"));
    record.setPhonebookType(QStringLiteral("identity"));
    record.setPhonebookName(QStringLiteral("bob"));
    vx::cmd::router::Label generic;
    generic.setId(7);
    generic.setDisplayName(QStringLiteral("VIP"));
    generic.setValue(QStringLiteral("yes"));
    generic.setType(QStringLiteral("generic"));
    generic.setVisible(true);
    vx::cmd::router::Label skill;
    skill.setId(8);
    skill.setDisplayName(QStringLiteral("German"));
    skill.setType(QStringLiteral("language"));
    record.labelList().list() << generic << skill;
    return record;
}

} // namespace

class TestPhonebookEntry : public QObject
{
    Q_OBJECT

private slots:
    void recordToEntryAndBack()
    {
        const auto record = fullRecord();
        // The private state comes from the record, which has type "identity" and an owner's name,
        // while the source name is passed in separately and decides the text of sourceName.
        const auto entry = VesmorPhonebookEntry::createShared(record, true, QStringLiteral("VesmorPrivatePhonebook"));
        QCOMPARE(entry->id(), QStringLiteral("42"));
        QCOMPARE(entry->name(), QStringLiteral("phonebooks/phonebook-42"));
        QCOMPARE(entry->fullName(), QStringLiteral("Ada Lovelace"));
        QCOMPARE(entry->firstName(), QStringLiteral("Ada"));
        QCOMPARE(entry->lastName(), QStringLiteral("Lovelace"));
        QCOMPARE(entry->phoneNumber(), QStringLiteral("+49 30 1234"));
        QCOMPARE(entry->mobileNumber(), QStringLiteral("0171 555"));
        QCOMPARE(entry->homeNumber(), QStringLiteral("030 999"));
        QCOMPARE(entry->faxNumber(), QStringLiteral("030 998"));
        QCOMPARE(entry->email(), QStringLiteral("ada@example.org"));
        QCOMPARE(entry->organisation(), QStringLiteral("Analytical Engines"));
        QCOMPARE(entry->type(), QStringLiteral("011account"));
        QCOMPARE(entry->notes(), QStringLiteral("met at the lab"));
        QVERIFY(entry->isPrivate());
        QVERIFY(entry->readOnly());
        QVERIFY(!entry->canCopyToVesmorPb());
        QCOMPARE(entry->sourceName(), QStringLiteral("Private Phonebook Entry"));
        QVERIFY(entry->hasLabels());
        QCOMPARE(entry->labelsModel()->rowCount(), 2);

        vx::cmd::phonebook::PhonebookEntry back;
        // These fields are filled beforehand so that a field left alone can be told from one that
        // was cleared or overwritten.
        back.setType(QStringLiteral("kept"));
        back.setPhonebookType(QStringLiteral("kept too"));
        entry->writeToLegacy(back);
        // The entry holds its id as text, "42", and it must turn back into the number on writing.
        QCOMPARE(back.id(), 42);
        QCOMPARE(back.displayname(), record.displayname());
        QCOMPARE(back.firstname(), record.firstname());
        QCOMPARE(back.surname(), record.surname());
        QCOMPARE(back.phone(), record.phone());
        QCOMPARE(back.mobile(), record.mobile());
        QCOMPARE(back.homephone(), record.homephone());
        QCOMPARE(back.fax(), record.fax());
        QCOMPARE(back.email(), record.email());
        QCOMPARE(back.organisation(), record.organisation());
        QCOMPARE(back.notes(), record.notes());
        // type, phonebookType and phonebookName are the caller's.
        QCOMPARE(back.type(), QStringLiteral("kept"));
        QCOMPARE(back.phonebookType(), QStringLiteral("kept too"));
        QVERIFY(back.phonebookName().isEmpty());
        // Labels keep their order, ids, values and visibility; any kind but
        // "generic" comes back as a skill.
        const auto labels = back.labelList().list();
        QCOMPARE(labels.size(), 2);
        // Sorted by name, "German" would come before "VIP". Finding id 7 first shows that the
        // record's order is kept.
        QCOMPARE(labels.at(0).id(), 7);
        QCOMPARE(labels.at(0).type(), QStringLiteral("generic"));
        QCOMPARE(labels.at(0).value(), QStringLiteral("yes"));
        QVERIFY(labels.at(0).visible());
        QCOMPARE(labels.at(1).id(), 8);
        QCOMPARE(labels.at(1).displayName(), QStringLiteral("German"));
        QCOMPARE(labels.at(1).type(), QStringLiteral("skill"));
        // Visibility was never set on this label, so the record's default of false has to survive
        // both directions.
        QVERIFY(!labels.at(1).visible());
    }

    // Qt Test finds this table by its _data suffix and runs writtenIds once per row. The values
    // must follow the columns in order and type, as they are fetched by column name.
    void writtenIds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("written");
        QTest::addColumn<bool>("valid");
        QTest::newRow("path") << "phonebooks/phonebook-17" << 17 << true;
        QTest::newRow("plain") << "17" << 17 << true;
        // Leading zeros are read as decimal, so "007" gives 7.
        QTest::newRow("leading zero") << "007" << 7 << true;
        // Zero is a proper id here. The flag is what tells it from the 0 returned for unusable
        // text.
        QTest::newRow("zero") << "0" << 0 << true;
        // This is the largest 32-bit signed number. One more, in the row "just beyond", no longer
        // fits and gives 0 with valid false, not a wrapped negative number.
        QTest::newRow("largest") << "2147483647" << 2147483647 << true;
        QTest::newRow("empty") << "" << 0 << false;
        QTest::newRow("letters") << "abc" << 0 << false;
        QTest::newRow("beyond 32 bits") << "99999999999" << 0 << false;
        QTest::newRow("just beyond") << "2147483648" << 0 << false;
        QTest::newRow("path beyond 32 bits") << "phonebooks/phonebook-99999999999" << 0 << false;
        QTest::newRow("path without digits") << "phonebooks/phonebook-x" << 0 << false;
    }
    void writtenIds()
    {
        QFETCH(QString, id);
        QFETCH(int, written);
        QFETCH(bool, valid);
        // The flag starts as the opposite of the expected result, so the check passes only if
        // legacyIdOf really sets it.
        bool ok = !valid;
        QCOMPARE(VesmorPhonebookEntry::legacyIdOf(id, &ok), written);
        QCOMPARE(ok, valid);
        const auto entry = VesmorPhonebookEntry::createNew(QString(), false, false, QString());
        entry->setId(id);
        vx::cmd::phonebook::PhonebookEntry record;
        // The preset -5 shows that an unusable id is written as 0 and does not leave the record's
        // old id standing.
        record.setId(-5);
        entry->writeToLegacy(record);
        QCOMPARE(record.id(), written);
    }

    // An entry is private when the type is exactly "identity", with case, and the owner's name is
    // not empty. The rows break one condition at a time: "Identity" fails on its first letter, and
    // a missing owner fails on its own.
    void identityRule_data()
    {
        QTest::addColumn<QString>("phonebookType");
        QTest::addColumn<QString>("phonebookName");
        QTest::addColumn<bool>("isPrivate");
        QTest::newRow("identity with owner") << "identity"
                                             << "bob" << true;
        QTest::newRow("upper-case first letter") << "Identity"
                                                 << "bob" << false;
        QTest::newRow("no owner") << "identity"
                                  << "" << false;
        QTest::newRow("company") << ""
                                 << "" << false;
        QTest::newRow("other type") << "all"
                                    << "bob" << false;
    }
    void identityRule()
    {
        QFETCH(QString, phonebookType);
        QFETCH(QString, phonebookName);
        QFETCH(bool, isPrivate);
        vx::cmd::phonebook::PhonebookEntry record;
        record.setPhonebookType(phonebookType);
        record.setPhonebookName(phonebookName);
        QCOMPARE(VesmorPhonebookEntry::isIdentityEntry(record), isPrivate);
        // The static rule and an entry built from the same record must agree, so a change to one
        // of them has to reach the other.
        QCOMPARE(VesmorPhonebookEntry::createShared(record, false, QString())->isPrivate(), isPrivate);
    }

    void recordTypeAndNameRules()
    {
        vx::cmd::phonebook::PhonebookEntry record;
        // An id of 0 is treated like any other number and gives a full name,
        // "phonebooks/phonebook-0". It does not mean that the entry is new.
        record.setId(0);
        const auto zero = VesmorPhonebookEntry::createShared(record, false, QString());
        QCOMPARE(zero->id(), QStringLiteral("0"));
        QCOMPARE(zero->name(), QStringLiteral("phonebooks/phonebook-0"));
        // A received entry keeps the record's type, also an empty one; only
        // new entries carry the ordinary type.
        QVERIFY(zero->type().isEmpty());
        QCOMPARE(VesmorPhonebookEntry::createNew(QString(), false, false, QString())->type(),
                 QStringLiteral("028phonebook"));

        // A newer record keeps the name even when its id differs.
        record.setId(5);
        record.setDisplayname(QStringLiteral("Renamed"));
        // The name is the entry's lasting identity, so an update changes id and display name but
        // leaves a name that is already set. Code that finds entries by name keeps working.
        zero->updateFromLegacy(record);
        QCOMPARE(zero->id(), QStringLiteral("5"));
        QCOMPARE(zero->name(), QStringLiteral("phonebooks/phonebook-0"));
        QCOMPARE(zero->fullName(), QStringLiteral("Renamed"));

        // A new entry gets its name from its first stored record.
        const auto fresh = VesmorPhonebookEntry::createNew(QString(), true, false, QString());
        QVERIFY(fresh->id().isEmpty());
        record.setId(77);
        record.setNotes(QStringLiteral("not taken over"));
        fresh->updateFromLegacy(record);
        QCOMPARE(fresh->name(), QStringLiteral("phonebooks/phonebook-77"));
        // Notes in the record are passed over by an update, unlike when an entry is created from a
        // full record.
        QVERIFY(fresh->notes().isEmpty());
        QVERIFY(fresh->isPrivate());
    }

    // Source names are matched exactly and with case. A name that is not known, like the one with
    // a lower-case first letter, gives an empty text and no fallback.
    void sourceNames_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::newRow("company") << "VesmorGlobalPhonebook"
                                 << "Company Phonebook Entry";
        QTest::newRow("private") << "VesmorPrivatePhonebook"
                                 << "Private Phonebook Entry";
        QTest::newRow("outlook") << "OutlookPhonebook"
                                 << "Outlook Contact";
        QTest::newRow("android") << "AndroidPhonebook"
                                 << "Android Contact";
        QTest::newRow("apple") << "ApplePhonebook"
                               << "Apple Contact";
        QTest::newRow("datev") << "DatevPhonebook"
                               << "Datev Contact";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("lower-case first letter") << "vesmorGlobalPhonebook"
                                                 << "";
    }
    void sourceNames()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        // The base class is used here, so the naming does not depend on the Vesmor entry type.
        QCOMPARE(data::PhonebookEntry::createShared(QString(), false, source)->sourceName(), name);
    }

    void firstPhoneNumberAndSignals()
    {
        const auto entry = VesmorPhonebookEntry::createNew(QString(), false, false, QString());
        QVERIFY(entry->firstPhoneNumber().isEmpty());
        QSignalSpy first(entry.data(), &data::PhonebookEntry::firstPhoneNumberChanged);
        // The numbers are set from lowest to highest rank, so each one takes over from the last:
        // home "3", then mobile "2", then phone "1". The phone number wins when all three are
        // present.
        entry->setHomeNumber(QStringLiteral("3"));
        QCOMPARE(entry->firstPhoneNumber(), QStringLiteral("3"));
        entry->setMobileNumber(QStringLiteral("2"));
        QCOMPARE(entry->firstPhoneNumber(), QStringLiteral("2"));
        entry->setPhoneNumber(QStringLiteral("1"));
        QCOMPARE(entry->firstPhoneNumber(), QStringLiteral("1"));
        // Any of the three numbers signals, also behind a phone number.
        entry->setMobileNumber(QStringLiteral("22"));
        // Four setter calls give four signals, although the last one, mobile "22", leaves the
        // first number at "1". Listeners have to read the value again and cannot take the signal
        // as proof of a change.
        QCOMPARE(first.count(), 4);

        QSignalSpy notes(entry.data(), &VesmorPhonebookEntry::notesChanged);
        entry->setNotes(QStringLiteral("x"));
        entry->setNotes(QStringLiteral("x"));
        // Notes signal only on a real change, so the second, equal text is silent.
        QCOMPARE(notes.count(), 1);

        // The short request forms reach the long ones without a callback.
        QSignalSpy save(entry.data(), qOverload<util::ui::Callback *>(&data::PhonebookEntry::doSave));
        QSignalSpy fromCall(entry.data(), qOverload<const QString &, const QString &, bool, util::ui::Callback *>(
                                                  &VesmorPhonebookEntry::doCreateOrUpdateFromPhonecall));
        emit entry->doSave();
        emit entry->doCreateOrUpdateFromPhonecall(QStringLiteral("chain"), QStringLiteral("12"));
        QCOMPARE(save.count(), 1);
        // The short form passes a null callback on, so whoever handles the long form has to cope
        // with having none.
        QCOMPARE(save.at(0).at(0).value<util::ui::Callback *>(), nullptr);
        QCOMPARE(fromCall.count(), 1);
        // Argument 2 is the flag the short form does not take; it is filled in as false.
        QCOMPARE(fromCall.at(0).at(2).toBool(), false);
    }
};

// Starts the tests with a core application, so no display is needed. The moc file is included
// after it because the test class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestPhonebookEntry)
#include "tst_phonebookentry.moc"
