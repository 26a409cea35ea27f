/*
 * Tests how roster entries, group participants, roles, chat markers and the extension switch log
 * are written to a database file and read back. Each test starts on a new file that holds just the
 * account's own row, writes through the stores, and then checks the result twice over: through the
 * stores' loading methods and, where the stored form matters, with plain SQL. Several tests change
 * rows by SQL between two store calls, to tell a row that was rewritten from one that was left
 * alone. Tests that need contacts resolved first load the stored rows into the account's roster.
 */
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include "data/account.h"
#include "data/chat/conversation.h"
#include "data/chat/group.h"
#include "data/chat/groupparticipant.h"
#include "data/chat/participantlistmodel.h"
#include "data/contacts/aiagent.h"
#include "data/contacts/clientstate.h"
#include "data/contacts/guest.h"
#include "data/contacts/role.h"
#include "data/linekeys/doorbell.h"
#include "data/linekeys/extensionswitch.h"
#include "data/linekeys/extensionswitchlogentry.h"
#include "data/phonebookentry.h"
#include "data/phonestate.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "data/teams/teamentry.h"
#include "storefixture.h"

using service::store::RoleStore;
using service::store::RosterStore;
using storetest::StoreFixture;

namespace {
// The same name is spelled out in some SQL strings below, such as the journal row and the
// display_name update, so a change here has to be made there too.
const QString AccountName = QStringLiteral("users/user-1");
}

// The roster, role and extension switch log stores on a real file, seeded
// through their own writes.
class TestRosterStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void kindsRoundTrip_data();
    void kindsRoundTrip();
    void teamsExpireThreeToFiveDaysAhead();
    void updatesKeepOrRewriteTheKind();
    void participantRowsFollowTheGroup();
    void unreadCountsFollowTheConversation();
    void userRowsAreUpdatedInPlaceWithMarkers();
    void rewrittenUserHasItsMarkers_data();
    void rewrittenUserHasItsMarkers();
    void badEntryIsSkippedNotRolledBack();
    void completeRosterHidesMissingEntries();
    void lastActivityComesFromMessagesAndJournal();
    void roleMembershipsAreReplaced();
    void unchangedRolesAreNotWrittenAgain();
    void switchLogListsNewestFirstAfterCommit();
    void switchLogPagesReadEveryRowOnce();

private:
    std::unique_ptr<StoreFixture> m_fixture;
    // A second reference to the store that the fixture hands out, kept for the length of one test.
    // cleanup() has to drop it before the fixture.
    QSharedPointer<RosterStore> m_roster;
    int m_round = 0;
};

// Runs before each test and each data row. If a check in here fails, Qt Test does not run the test
// function itself.
void TestRosterStore::init()
{
    const QString file = QStringLiteral("roster-%1.db").arg(++m_round);
    QFile::remove(QDir(storetest::userDirectory()).filePath(file));
    m_fixture = std::make_unique<StoreFixture>(file, false);
    m_fixture->account()->setName(AccountName);
    // The instance name becomes the part after the @ in the addresses checked later: the username
    // "seven" reads back as "seven@pbx".
    m_fixture->account()->environment()->setLoginDetailsInstanceName(QStringLiteral("pbx"));
    m_fixture->registry()->initialize();
    m_roster = m_fixture->get<RosterStore>();
    // The account's row counts in each later count(*) on the roster table, while loadRosterItems()
    // leaves it out. Markers between the account and a user also need it, since they refer to
    // roster ids.
    QVERIFY(m_roster->insertUser(m_fixture->registry()->account()));
}

void TestRosterStore::cleanup()
{
    // The store goes first, so that no reference held by the test keeps it alive after its fixture
    // is gone.
    m_roster.reset();
    m_fixture.reset();
}

void TestRosterStore::kindsRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    // The number expected in the type column of the stored row. 2 is left out because a row of
    // that kind gives no item, which updatesKeepOrRewriteTheKind() checks.
    QTest::addColumn<int>("type");
    QTest::newRow("user") << "users/user-7" << 0;
    QTest::newRow("group") << "groups/group-2" << 1;
    QTest::newRow("team") << "queues/queue-3" << 3;
    QTest::newRow("phonebook entry") << "phonebooks/phonebook-42" << 4;
    QTest::newRow("guest") << "guests/guest-6" << 5;
    QTest::newRow("extension switch") << "extensionswitches/extensionswitch-3" << 6;
    QTest::newRow("doorbell") << "doorbells/doorbell-4" << 7;
    QTest::newRow("ai agent") << "aiagents/aiagent-5" << 8;
}

// Builds one entry of the given kind with its own fields filled, writes it, loads it back and
// compares field by field. It then writes the same entry again under a new name to show that the
// row is updated and not added twice.
void TestRosterStore::kindsRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    data::RosterItemPtr item;
    switch (type) {
    case 0: {
        auto user = data::RosterUser::create(name);
        user->setUsername(QStringLiteral("seven"));
        user->setFaxNumber(QStringLiteral("+49 30 7"));
        user->setLocation(QStringLiteral("Berlin"));
        user->setStatusText(QStringLiteral("away for lunch"));
        user->setPublishIcon(true);
        auto phone = data::PhoneState::create();
        phone->setType(3);
        phone->setRedirection(QStringLiteral("to mobile"));
        user->setPhoneState(phone);
        auto client = data::ClientState::create();
        client->setType(data::ClientState::ClientStateTypeEnum(1));
        user->setClientState(client);
        item = user;
        break;
    }
    case 1: {
        auto group = data::Group::createShared(name, m_fixture->account());
        group->setDescription(QStringLiteral("Sales floor"));
        group->setUuid(QStringLiteral("0b7c8f0e-1d2c-4e6a-9f55-3b1f7c2d9a10"));
        group->setPin(QStringLiteral("4711"));
        group->setType(data::Group::Private);
        group->setPublicUrl(QUrl(QStringLiteral("https://meet.example.invalid/g/2")));
        // Two days ahead, so that muted() is still true when the group is read back; a time in the
        // past would make that check depend on how an expired mute is treated.
        group->setMutedUntil(QDateTime::currentDateTimeUtc().addDays(2));
        item = group;
        break;
    }
    case 3: {
        auto team = data::TeamEntry::createShared(name);
        team->setUsername(QStringLiteral("support"));
        team->setHasWaba(true);
        item = team;
        break;
    }
    case 4: {
        auto entry = data::PhonebookEntry::createShared(name, false, QString());
        entry->setMobileNumber(QStringLiteral("+49 170 1"));
        entry->setHomeNumber(QStringLiteral("+49 30 2"));
        entry->setEmail(QStringLiteral("someone@example.invalid"));
        entry->setFaxNumber(QStringLiteral("+49 30 3"));
        item = entry;
        break;
    }
    case 5: {
        auto guest = data::Guest::createShared(name);
        auto client = data::ClientState::create();
        client->setType(data::ClientState::Standby);
        guest->setClientState(client);
        item = guest;
        break;
    }
    case 6: {
        auto extensionSwitch = data::ExtensionSwitch::create(name);
        extensionSwitch->setExtension(QStringLiteral("**3"));
        extensionSwitch->setState(true);
        item = extensionSwitch;
        break;
    }
    case 7: {
        auto doorbell = data::Doorbell::create(name);
        doorbell->setImageUrl(QStringLiteral("https://door.example.invalid/image.jpg"));
        doorbell->setCanOpen(true);
        item = doorbell;
        break;
    }
    default:
        // Kind 8 ends up here, and so would any number added to the data without a case of its
        // own.
        item = data::AiAgent::create(name);
    }
    // These fields are set on each kind, also on those that do not store them; the checks below
    // leave out the kinds concerned.
    item->setFullName(QStringLiteral("Full Name"));
    item->setPhoneNumber(QStringLiteral("207"));
    item->setIsFavorite(true);
    // The length is passed along with the bytes, and the first byte is no valid UTF-8 on its own,
    // so the picture has to travel as binary data and not as text.
    item->setAvatar(QByteArray("\x89PNG", 4));
    item->setEventTime(1234);

    QVERIFY(m_roster->writeRosterItem(item));
    // The id is remembered because other tables refer to roster rows by it. The second write at
    // the end must leave it unchanged.
    const qint64 id = m_fixture->scalar(QStringLiteral("SELECT id FROM roster WHERE name='%1'").arg(name)).toLongLong();
    QCOMPARE(m_fixture->scalar(QStringLiteral("SELECT type FROM roster WHERE id=%1").arg(id)).toInt(), type);

    const auto items = m_roster->loadRosterItems();
    QCOMPARE(items.size(), 1); // the account's own row is left out
    const data::RosterItemPtr loaded = items.first();
    // The loaded item comes as a base pointer. Comparing the meta objects proves that the type
    // column led to the same concrete class, not just to some roster item.
    QCOMPARE(loaded->metaObject(), item->metaObject());
    QCOMPARE(loaded->name(), name);
    QCOMPARE(loaded->fullName(), item->fullName());
    QCOMPARE(loaded->eventTime(), 1234);
    // Guests keep neither favourite nor avatar; groups, guests and agents no
    // number, switches theirs elsewhere.
    if (type != 5) {
        QCOMPARE(loaded->isFavorite(), true);
        QCOMPARE(loaded->avatar(), item->avatar());
    }
    if (type != 1 && type != 5 && type != 6 && type != 8)
        QCOMPARE(loaded->phoneNumber(), item->phoneNumber());
    // From here on each block casts to one kind and is passed over when the cast gives null, so a
    // loaded item is checked only for the fields its class has.
    if (auto group = loaded.dynamicCast<data::Group>()) {
        const auto written = item.staticCast<data::Group>();
        QCOMPARE(group->description(), written->description());
        QCOMPARE(group->uuid(), written->uuid());
        QCOMPARE(group->pin(), QStringLiteral("4711"));
        QCOMPARE(group->type(), data::Group::Private);
        QCOMPARE(group->publicUrl(), written->publicUrl());
        // Both sides are compared as milliseconds, so the time zone form in which the loaded time
        // is expressed does not matter.
        QCOMPARE(group->mutedUntil().toMSecsSinceEpoch(), written->mutedUntil().toMSecsSinceEpoch());
        QVERIFY(group->muted());
        // A group has no address of its own, even though the instance name is set; users and teams
        // get theirs from username and instance.
        QVERIFY(group->bareJid().isEmpty());
    }
    if (auto team = loaded.dynamicCast<data::TeamEntry>()) {
        QVERIFY(team->hasWaba());
        QCOMPARE(team->username(), QStringLiteral("support"));
        QCOMPARE(team->bareJid(), QStringLiteral("support@pbx"));
    }
    if (auto entry = loaded.dynamicCast<data::PhonebookEntry>()) {
        // The test sets no id: the loaded entry gives "42", the number at the end of
        // "phonebooks/phonebook-42".
        QCOMPARE(entry->id(), QStringLiteral("42"));
        QCOMPARE(entry->mobileNumber(), QStringLiteral("+49 170 1"));
        QCOMPARE(entry->homeNumber(), QStringLiteral("+49 30 2"));
        QCOMPARE(entry->email(), QStringLiteral("someone@example.invalid"));
        QCOMPARE(entry->faxNumber(), QStringLiteral("+49 30 3"));
    }
    if (auto guest = loaded.dynamicCast<data::Guest>()) {
        QCOMPARE(guest->clientStatePtr()->type(), data::ClientState::Standby);
        // No presence was set on the guest. The value goes with the Standby client state that was
        // stored.
        QCOMPARE(guest->presence(), 3);
    }
    if (auto user = loaded.dynamicCast<data::RosterUser>()) {
        QCOMPARE(user->username(), QStringLiteral("seven"));
        QCOMPARE(user->bareJid(), QStringLiteral("seven@pbx"));
        QCOMPARE(user->faxNumber(), QStringLiteral("+49 30 7"));
        QCOMPARE(user->location(), QStringLiteral("Berlin"));
        QCOMPARE(user->statusText(), QStringLiteral("away for lunch"));
        QCOMPARE(user->publishIcon(), true);
        QCOMPARE(user->phoneStatePtr()->type(), 3);
        QCOMPARE(user->phoneStatePtr()->redirection(), QStringLiteral("to mobile"));
        QCOMPARE(int(user->clientStatePtr()->type()), 1);
    }
    if (auto extensionSwitch = loaded.dynamicCast<data::ExtensionSwitch>()) {
        QCOMPARE(extensionSwitch->extension(), QStringLiteral("**3"));
        QCOMPARE(extensionSwitch->state(), true);
    }
    if (auto doorbell = loaded.dynamicCast<data::Doorbell>()) {
        QCOMPARE(doorbell->imageUrl(), QStringLiteral("https://door.example.invalid/image.jpg"));
        QCOMPARE(doorbell->canOpen(), true);
    }

    // Written again: the same row, changed in place.
    item->setFullName(QStringLiteral("Other Name"));
    QVERIFY(m_roster->writeRosterItem(item));
    QCOMPARE(m_fixture->scalar(QStringLiteral("SELECT id FROM roster WHERE name='%1'").arg(name)).toLongLong(), id);
    QCOMPARE(m_fixture->scalar(QStringLiteral("SELECT display_name FROM roster WHERE id=%1").arg(id)).toString(),
             QStringLiteral("Other Name"));
    // One row for the account and one for the entry; a third would mean that the second write had
    // inserted instead of updated.
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM roster").toInt(), 2);
}

// Without a given time the store picks an expiry between three and five days after the write. The
// test knows the moment of writing only as lying between two clock readings, so the lower bound
// counts from the earlier one and the upper bound from the later one.
void TestRosterStore::teamsExpireThreeToFiveDaysAhead()
{
    auto first = data::TeamEntry::createShared(QStringLiteral("queues/queue-1"));
    auto second = data::TeamEntry::createShared(QStringLiteral("queues/queue-2"));
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(m_roster->writeRosterItemList({first, second}));
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    // One day in milliseconds, 86400000. The LL suffix makes the product a 64-bit number, like the
    // times it is added to.
    const qint64 day = 24 * 3600 * 1000LL;
    for (const auto &team : {first, second}) {
        const QDateTime expiry = m_roster->expires(team->name());
        QVERIFY(expiry.isValid());
        QVERIFY(expiry.toMSecsSinceEpoch() >= before + 3 * day);
        QVERIFY(expiry.toMSecsSinceEpoch() <= after + 5 * day);
    }
    // A team that was never written has no expiry, which reads as an invalid time and not as the
    // epoch.
    QVERIFY(!m_roster->expires(QStringLiteral("queues/queue-9")).isValid());
    QDateTime given = QDateTime(QDate(2031, 1, 2), QTime(3, 4, 5), Qt::UTC);
    // An expiry passed in is stored exactly as given and replaces the one the first write had
    // chosen, with no days added to it.
    QVERIFY(m_roster->writeTeam(first, given));
    QCOMPARE(m_roster->expires(first->name()), given);
}

void TestRosterStore::updatesKeepOrRewriteTheKind()
{
    // A guest written over a row of another kind keeps that kind; a user
    // turns any row into a user row; a group update always shows the group.
    QVERIFY(m_fixture->exec(
            "INSERT INTO roster (name, username, type, hidden) VALUES "
            "('users/user-30', 'x', 5, 0), ('guests/guest-31', 'y', 0, 0), ('groups/group-32', 'z', 1, 1)"));
    // The three writes each meet a row made by the SQL above: the user finds kind 5 and turns it
    // into 0, the guest finds kind 0 and leaves it, and the group finds its row hidden.
    QVERIFY(m_roster->writeRosterItem(data::RosterUser::create(QStringLiteral("users/user-30"))));
    QVERIFY(m_roster->writeRosterItem(data::Guest::createShared(QStringLiteral("guests/guest-31"))));
    auto group = data::Group::createShared(QStringLiteral("groups/group-32"));
    // The group object itself says hidden, and the stored flag is still expected to be 0 after the
    // write, so the flag does not come from the object.
    group->setIsHidden(true);
    QVERIFY(m_roster->writeRosterItem(group));
    QCOMPARE(m_fixture->scalar("SELECT type FROM roster WHERE name='users/user-30'").toInt(), 0);
    QCOMPARE(m_fixture->scalar("SELECT type FROM roster WHERE name='guests/guest-31'").toInt(), 0);
    QCOMPARE(m_fixture->scalar("SELECT hidden FROM roster WHERE name='groups/group-32'").toInt(), 0);
    // A row of kind 2, or of no known kind, gives no item.
    QVERIFY(m_fixture->exec("INSERT INTO roster (name, username, type) VALUES ('x/x-1', '', 2), ('x/x-2', '', 9)"));
    const auto items = m_roster->loadRosterItems();
    // The user, the guest's row, which loads by its stored kind, and the group. The rows of kind 2
    // and 9 are dropped without failing the load, and the account's row is left out as usual.
    QCOMPARE(items.size(), 3);
}

// Follows the participant rows of one group through both write modes. With true as last argument
// the list is the full membership: rows not in it are deleted and known members keep their PIN.
// With false it is a change: only the listed members are touched and their PIN is overwritten.
void TestRosterStore::participantRowsFollowTheGroup()
{
    const QString groupName = QStringLiteral("groups/group-12");
    auto alice = data::RosterUser::create(QStringLiteral("users/user-20"));
    auto bob = data::RosterUser::create(QStringLiteral("users/user-21"));
    auto group = data::Group::createShared(groupName, m_fixture->account());
    QVERIFY(m_roster->writeRosterItemList({alice, bob, group}));
    // Participants read from the database take their contact from the account's roster, so the
    // roster has to hold the stored entries before groupParticipant() is called.
    m_fixture->account()->roster()->initialize(m_roster->loadRosterItems());

    // Builds a participant whose name is made from the group and the contact. Calling it again for
    // the same contact therefore addresses the same row, with whatever PIN is passed.
    auto member = [&](const data::ContactPtr &contact, const QString &pin) {
        auto participant = data::GroupParticipantPtr::create(
                contact, data::resource::participantPath(groupName, contact->name()), groupName);
        participant->setPin(pin);
        return participant;
    };
    const data::ContactPtr self = m_fixture->registry()->account();
    QVERIFY(m_roster->insertGroup(group, {member(alice, QStringLiteral("1")), member(self, QStringLiteral("2"))}));
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM groupparticipant").toInt(), 2);
    // Each new member row brings the member's marker row in the group.
    QCOMPARE(
            m_fixture
                    ->scalar(
                            "SELECT count(*) FROM chatmarker WHERE receiver_id=(SELECT id FROM roster WHERE name='groups/group-12')")
                    .toInt(),
            2);
    const QString aliceName = data::resource::participantPath(groupName, alice->name());
    QCOMPARE(m_roster->groupParticipantName(groupName, alice->name()), aliceName);
    // Bob is in the roster but not in this group, so the lookup gives a null string and not a name
    // put together from the two parts.
    QVERIFY(m_roster->groupParticipantName(groupName, bob->name()).isNull());

    // Read back with the PIN, and written back without losing it.
    auto read = m_roster->groupParticipant(aliceName);
    QVERIFY(read);
    QCOMPARE(read->pin(), QStringLiteral("1"));
    QCOMPARE(read->group(), groupName);
    // Compares the pointers: the participant must share the contact object that the roster holds,
    // not carry a copy that would miss later updates.
    QCOMPARE(read->contactPtr(), data::ContactPtr(m_fixture->account()->roster()->find(alice->name())));
    QVERIFY(m_roster->writeGroupParticipants(groupName, {read}, false));
    QCOMPARE(m_fixture->scalar(QStringLiteral("SELECT pin FROM groupparticipant WHERE name='%1'").arg(aliceName)),
             QVariant(QStringLiteral("1")));

    // Full set: missing members go, stored members keep their PIN.
    QVERIFY(m_roster->writeGroupParticipants(
            groupName, {member(alice, QStringLiteral("9")), member(bob, QStringLiteral("3"))}, true));
    const auto loaded = m_roster->loadGroupParticipants(groupName);
    QCOMPARE(loaded.size(), 2);
    // Keyed by contact name, so the checks do not depend on the order in which the participants
    // are loaded.
    QMap<QString, QString> pins;
    for (const auto &participant : loaded)
        pins.insert(participant->contactPtr()->name(), participant->pin());
    QCOMPARE(pins.value(alice->name()), QStringLiteral("1"));
    QCOMPARE(pins.value(bob->name()), QStringLiteral("3"));
    // Change mode rewrites the PIN.
    QVERIFY(m_roster->writeGroupParticipants(groupName, {member(alice, QStringLiteral("9"))}, false));
    QCOMPARE(m_fixture->scalar(QStringLiteral("SELECT pin FROM groupparticipant WHERE name='%1'").arg(aliceName)),
             QVariant(QStringLiteral("9")));

    // A member without contact fails the unit: nothing of it is stored.
    auto carol = data::RosterUser::create(QStringLiteral("users/user-22"));
    QVERIFY(m_roster->writeRosterItem(carol));
    auto orphan = data::GroupParticipantPtr::create(data::ContactPtr(),
                                                    QStringLiteral("groups/group-12/participants/x-1"), groupName);
    // Carol is valid and stands before the entry without contact, so her row may already be
    // written when the other one fails. The false result makes the transaction roll back, and her
    // row must be gone with it.
    QVERIFY(!m_roster->runInTransaction([&] {
        return m_roster->writeGroupParticipants(groupName, {member(carol, QStringLiteral("5")), orphan}, false);
    }));
    QVERIFY(!m_roster->groupParticipantExists(data::resource::participantPath(groupName, carol->name())));

    // An empty list in full mode means a group without members, so it clears the group's rows; it
    // is not taken as nothing to do.
    QVERIFY(m_roster->writeGroupParticipants(groupName, {}, true));
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM groupparticipant").toInt(), 0);
}

// Unread counts live in the conversation and are handed to the roster items, without any row being
// written here. The counters are set before the roster is initialised, so the first check covers
// items that join later, and the next two cover changes to items already present.
void TestRosterStore::unreadCountsFollowTheConversation()
{
    auto user = data::RosterUser::create(QStringLiteral("users/user-40"));
    auto doorbell = data::Doorbell::create(QStringLiteral("doorbells/doorbell-41"));
    data::Conversation *conversation = m_fixture->account()->conversation();
    conversation->setUnreadCounters({{user->name(), 4}, {doorbell->name(), 2}});
    m_fixture->account()->roster()->initialize({user, doorbell});
    QCOMPARE(user->unreadMessages(), 4);
    // The conversation has a count of 2 for the doorbell, but a doorbell does not take it over.
    QCOMPARE(doorbell->unreadMessages(), 0);
    conversation->setUnreadCounters({{user->name(), 1}});
    QCOMPARE(user->unreadMessages(), 1);
    // A user missing from the new counters goes back to 0; the old value must not stay behind.
    conversation->setUnreadCounters({});
    QCOMPARE(user->unreadMessages(), 0);
}

void TestRosterStore::userRowsAreUpdatedInPlaceWithMarkers()
{
    // The account's own row makes no markers.
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM chatmarker").toInt(), 0);
    auto user = data::RosterUser::create(QStringLiteral("users/user-2"));
    QVERIFY(m_roster->insertUser(user));
    // The repeated call is the point: it must find the row by name and neither add a second one
    // nor double the markers.
    QVERIFY(m_roster->insertUser(user));
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM roster WHERE name='users/user-2'").toInt(), 1);
    // Both directions between the account and the user, once each.
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM chatmarker").toInt(), 2);

    // The account is read back from its own row when the store is ready.
    QVERIFY(m_fixture->exec("UPDATE roster SET display_name='Me' WHERE name='users/user-1'"));
    QVERIFY(m_roster->refreshFromDatabase(m_fixture->account()));
    QCOMPARE(m_fixture->account()->fullName(), QStringLiteral("Me"));
    auto stranger = data::RosterUser::create(QStringLiteral("users/user-99"));
    QSignalSpy updated(stranger.data(), &data::Contact::updatedFromDBRecord);
    // A contact without a row is reported with false, and its signal stays silent, so listeners
    // are not told of an update that did not happen.
    QVERIFY(!m_roster->refreshFromDatabase(stranger.data()));
    QCOMPARE(updated.count(), 0);
}

// A user written again in a batch (a contact change) keeps its markers with
// the account once each way, also when what lay between took them away or
// made them for someone else; markers that are there, whoever wrote them
// (the contact list's writer has a connection of its own), are not inserted
// again.
void TestRosterStore::rewrittenUserHasItsMarkers_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("between");
    // How many marker rows the second write is expected to insert: 0 when both directions are
    // still there, 2 when both have to be made anew.
    QTest::addColumn<int>("markerInserts");
    const QString user = QStringLiteral("users/user-2");
    QTest::newRow("nothing") << user << "nothing" << 0;
    QTest::newRow("account renamed") << user << "rename" << 2;
    QTest::newRow("rows and markers cleared") << user << "clear" << 2;
    QTest::newRow("first write rolled back") << user << "rollback" << 2;
    QTest::newRow("written on another connection") << user << "elsewhere" << 0;
    QTest::newRow("name with quote and backslash") << "users/user-\"2\\"
                                                   << "elsewhere" << 0;
}

// Writes a user, lets something happen in between, and writes the same user again while a trigger
// counts the marker inserts. The count shows how much work the second write did, and the last
// query shows that exactly one marker each way is left, whichever path led there.
void TestRosterStore::rewrittenUserHasItsMarkers()
{
    QFETCH(QString, user);
    QFETCH(QString, between);
    QFETCH(int, markerInserts);
    const auto entry = data::RosterUser::create(user);
    entry->setName(user);
    if (between == QLatin1String("rollback")) {
        // The row is there; the unit of its first write fails.
        QVERIFY(m_fixture->exec(
                QStringLiteral("INSERT INTO roster (name, username, type) VALUES ('%1', 'b', 0)").arg(user)));
        // The write runs first and its result is then turned into false, so the unit rolls back.
        // Markers made inside it vanish, while the roster row inserted before it stays; the next
        // write must not take those markers as present.
        QVERIFY(!m_roster->runInTransaction([&] { return m_roster->writeRosterItemList({entry}) && false; }));
    } else if (between == QLatin1String("elsewhere")) {
        QVERIFY(m_fixture->exec(
                QStringLiteral("INSERT INTO roster (name, username, type) VALUES ('%1', 'b', 0)").arg(user)));
        // Joins the roster with itself and picks the two pairs of user and account, which gives
        // one marker for each direction without the store taking part.
        QVERIFY(m_fixture->exec(
                QStringLiteral(
                        "INSERT INTO chatmarker (receiver_id, sender_id) SELECT r.id, s.id FROM roster r, roster s WHERE "
                        "(r.name = '%1' AND s.name = '%2') OR (r.name = '%2' AND s.name = '%1')")
                        .arg(user, AccountName)));
    } else {
        QVERIFY(m_roster->writeRosterItemList({entry}));
    }
    if (between == QLatin1String("rename")) {
        // The markers made so far belong to the old account name. The account needs a row under
        // the new name before markers can refer to it, hence the insertUser() call.
        m_fixture->account()->setName(QStringLiteral("users/user-7"));
        QVERIFY(m_roster->insertUser(m_fixture->registry()->account()));
    } else if (between == QLatin1String("clear")) {
        QVERIFY(m_fixture->exec("DELETE FROM chatmarker"));
        // Deleting the roster row as well means that the user comes back with a new insert, so
        // markers cannot be matched to an id known from the first write.
        QVERIFY(m_fixture->exec(QStringLiteral("DELETE FROM roster WHERE name='%1'").arg(user)));
    }

    // The trigger can only update, so the counter needs its single row with 0 first. All of this
    // is set up after the first write, so that only the second one is counted.
    QVERIFY(m_fixture->exec("CREATE TABLE test_inserts (n INTEGER)"));
    QVERIFY(m_fixture->exec("INSERT INTO test_inserts VALUES (0)"));
    // A BEFORE trigger also fires for an insert that is then ignored as a duplicate, so an
    // expected 0 means that the store did not even try.
    QVERIFY(m_fixture->exec("CREATE TRIGGER count_markers BEFORE INSERT ON chatmarker "
                            "BEGIN UPDATE test_inserts SET n = n + 1; END"));
    QVERIFY(m_roster->writeRosterItemList({entry}));
    QCOMPARE(m_fixture->scalar("SELECT n FROM test_inserts").toInt(), markerInserts);

    // Read at this point and not taken from the constant, because the rename case has given the
    // account another name.
    const QString account = m_fixture->account()->name();
    const QString markers = QStringLiteral(
            "SELECT count(*) FROM chatmarker m JOIN roster r ON r.id=m.receiver_id JOIN roster s ON s.id=m.sender_id"
            " WHERE (r.name='%1' AND s.name='%2') OR (r.name='%2' AND s.name='%1')");
    QCOMPARE(m_fixture->scalar(markers.arg(account, user)).toInt(), 2);
}

// An entry without a name and a null pointer stand among good ones. They are passed over, the call
// still succeeds, and the doorbell after the nameless user is written: with the account's row that
// makes three.
void TestRosterStore::badEntryIsSkippedNotRolledBack()
{
    auto good = data::RosterUser::create(QStringLiteral("users/user-3"));
    auto nameless = data::RosterUser::create(QString());
    auto other = data::Doorbell::create(QStringLiteral("doorbells/doorbell-9"));
    QVERIFY(m_roster->writeRosterItemList({good, nameless, other, data::RosterItemPtr()}));
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM roster").toInt(), 3);
}

// The first argument of writeRoster() is the complete list of entries, the second the names of
// those that changed. Entries that have no row yet are written even if they are not named as
// changed.
void TestRosterStore::completeRosterHidesMissingEntries()
{
    auto a = data::RosterUser::create(QStringLiteral("users/user-4"));
    auto b = data::RosterUser::create(QStringLiteral("users/user-5"));
    QVERIFY(m_roster->writeRoster({a, b}, {}));
    // The roster in memory is filled as well, since hiding an entry must reach the loaded item and
    // not just its row.
    m_fixture->account()->roster()->initialize(m_roster->loadRosterItems());
    // A membership of the user who is about to leave. It is written by SQL with a group id that no
    // row of this test has, as only the participant side matters here.
    QVERIFY(m_fixture->exec(
            "INSERT INTO groupparticipant (name, participant_id, group_id) VALUES ('groups/group-1/participants/user-5', (SELECT id FROM roster WHERE name='users/user-5'), 99)"));
    const qint64 id = m_fixture->scalar("SELECT id FROM roster WHERE name='users/user-5'").toLongLong();

    // Unchanged entries are not written again.
    QVERIFY(m_fixture->exec("UPDATE roster SET display_name='Kept' WHERE name='users/user-4'"));
    // The second user is missing from the list and counts as gone, while the first is present but
    // not named as changed.
    QVERIFY(m_roster->writeRoster({a}, {}));
    QCOMPARE(m_fixture->scalar("SELECT display_name FROM roster WHERE name='users/user-4'").toString(),
             QStringLiteral("Kept"));
    // The entry that left keeps its row and id, hidden, without participant rows.
    QCOMPARE(m_fixture->scalar("SELECT id FROM roster WHERE name='users/user-5'").toLongLong(), id);
    QCOMPARE(m_fixture->scalar("SELECT hidden FROM roster WHERE name='users/user-5'").toInt(), 1);
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM groupparticipant").toInt(), 0);
    QVERIFY(m_fixture->account()->roster()->find(QStringLiteral("users/user-5"))->isHidden());
    // A changed entry is written.
    QVERIFY(m_roster->writeRoster({a}, {QStringLiteral("users/user-4")}));
    // The object has no full name, so writing it replaces the tracer with an empty one. A null and
    // an empty QString compare as equal, so either stored form passes.
    QCOMPARE(m_fixture->scalar("SELECT display_name FROM roster WHERE name='users/user-4'").toString(), QString());
}

// Activity is taken from two tables with different units: the message time is in milliseconds and
// the journal time in seconds. The journal row with 7000 therefore has to come back as 7000000,
// while the message keeps its 5000000.
void TestRosterStore::lastActivityComesFromMessagesAndJournal()
{
    auto user = data::RosterUser::create(QStringLiteral("users/user-6"));
    auto quiet = data::RosterUser::create(QStringLiteral("users/user-8"));
    auto doorbell = data::Doorbell::create(QStringLiteral("doorbells/doorbell-1"));
    QVERIFY(m_roster->writeRosterItemList({user, quiet, doorbell}));
    auto chat = m_fixture->get<service::store::ChatMessageStore>();
    QVERIFY(chat->writeMessage({storetest::chatMessage(QStringLiteral("events/event-1"), QStringLiteral("users/user-6"),
                                                       AccountName, QStringLiteral("hi"), 5000000)}));
    QVERIFY(m_fixture->exec("INSERT INTO journal (name, source, target, time) VALUES "
                            "('journal/j-1', 'doorbells/doorbell-1', 'users/user-1', 7000)"));

    const auto activities = m_roster->lastActivities();
    QCOMPARE(activities.value(QStringLiteral("users/user-6")).toMSecsSinceEpoch(), 5000000);
    QCOMPARE(activities.value(QStringLiteral("doorbells/doorbell-1")).toMSecsSinceEpoch(), 7000000);
    // No activity reads as the epoch, a valid time.
    QVERIFY(activities.value(QStringLiteral("users/user-8")).isValid());
    QCOMPARE(activities.value(QStringLiteral("users/user-8")).toMSecsSinceEpoch(), 0);
    // Copies the activity into the given items, with the quiet one first, so an entry without
    // activity must not end the loop early.
    m_roster->updateLastActivity({quiet, user});
    QCOMPARE(user->lastActivity().toMSecsSinceEpoch(), 5000000);
}

void TestRosterStore::roleMembershipsAreReplaced()
{
    QVERIFY(m_roster->writeRosterItemList({data::RosterUser::create(QStringLiteral("users/user-2")),
                                           data::RosterUser::create(QStringLiteral("users/user-3"))}));
    auto roles = m_fixture->get<RoleStore>();
    auto role = data::RolePtr::create();
    role->setId(QStringLiteral("10"));
    role->setName(QStringLiteral("roles/role-10"));
    role->setDisplayName(QStringLiteral("Sales"));
    // One known member given twice and one that has no roster row. A membership row needs a roster
    // id, so the unknown name cannot be stored.
    for (const char *member : {"users/user-2", "users/user-unknown", "users/user-2"})
        role->addMemberName(QString::fromLatin1(member));
    // An unknown or repeated member is skipped, not a failure.
    QVERIFY(roles->storeRoles({role}));
    QCOMPARE(roles->rolesOfContact(QStringLiteral("users/user-2")), QSet<QString>{QStringLiteral("roles/role-10")});

    auto renamed = data::RolePtr::create();
    renamed->setId(QStringLiteral("10"));
    renamed->setName(QStringLiteral("roles/role-10"));
    renamed->setDisplayName(QStringLiteral("Sales team"));
    // The same id and name now come with another member list. It replaces the stored one: user-2
    // loses the role and user-3 gets it, and there is still one role.
    renamed->addMemberName(QStringLiteral("users/user-3"));
    role = renamed;
    QVERIFY(roles->storeRoles({role}));
    QVERIFY(roles->rolesOfContact(QStringLiteral("users/user-2")).isEmpty());
    QCOMPARE(roles->rolesOfContact(QStringLiteral("users/user-3")).size(), 1);
    const auto stored = roles->roles();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first()->displayName(), QStringLiteral("Sales team"));

    roles->addMember(QStringLiteral("roles/role-10"), QStringLiteral("users/user-2"));
    roles->addMember(QStringLiteral("roles/role-10"), QStringLiteral("users/user-2"));
    // User-3 from the list above and user-2 once; the repeated addMember() call adds no second
    // row.
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM rosterrole").toInt(), 2);
    roles->removeMember(QStringLiteral("roles/role-10"), QStringLiteral("users/user-3"));
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM rosterrole").toInt(), 1);
    QVERIFY(roles->removeRole(QStringLiteral("roles/role-10")));
    // Removing the role takes its remaining membership along, so no row is left that points to a
    // role that is gone.
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM rosterrole").toInt(), 0);
    QVERIFY(roles->roles().isEmpty());
}

void TestRosterStore::unchangedRolesAreNotWrittenAgain()
{
    QVERIFY(m_roster->writeRosterItemList({data::RosterUser::create(QStringLiteral("users/user-2")),
                                           data::RosterUser::create(QStringLiteral("users/user-3"))}));
    auto roles = m_fixture->get<RoleStore>();
    // Makes a new object on each call with the same id and name, so the store has to compare
    // contents and cannot rely on seeing the same object again.
    auto makeRole = [](const QString &displayName, const QStringList &members) {
        auto role = data::RolePtr::create();
        role->setId(QStringLiteral("10"));
        role->setName(QStringLiteral("roles/role-10"));
        role->setDisplayName(displayName);
        for (const QString &member : members)
            role->addMemberName(member);
        return role;
    };
    // The names are sorted in the inner query, which gives one text for a set of members whatever
    // their row order. The join leaves out memberships without a roster row, which is why the last
    // check below counts the table itself.
    auto members = [this] {
        return m_fixture
                ->scalar("SELECT group_concat(name) FROM (SELECT roster.name FROM rosterrole JOIN roster ON "
                         "roster.id = rosterrole.roster_id ORDER BY roster.name)")
                .toString();
    };
    // SQLite counts the rows inserted, updated and deleted since the connection was opened. The
    // count is kept per connection, so the comparison relies on the fixture querying through the
    // one the store writes on.
    auto changes = [this] { return m_fixture->scalar("SELECT total_changes()").toLongLong(); };
    const QStringList both{QStringLiteral("users/user-3"), QStringLiteral("users/user-2")};
    QVERIFY(roles->storeRoles({makeRole(QStringLiteral("Sales"), both)}));
    QCOMPARE(members(), QStringLiteral("users/user-2,users/user-3"));

    // The same role with the same members, in any order, writes no row.
    const qint64 before = changes();
    // The members are passed as user-2, user-3, user-2: another order and one name twice, which is
    // still the same set.
    QVERIFY(roles->storeRoles({makeRole(QStringLiteral("Sales"), {both.at(1), both.at(0), both.at(1)})}));
    QCOMPARE(changes(), before);

    // A new display name or member set, or a membership whose entry is gone,
    // is stored as before.
    QVERIFY(roles->storeRoles({makeRole(QStringLiteral("Sales team"), both)}));
    QCOMPARE(roles->roles().first()->displayName(), QStringLiteral("Sales team"));
    QCOMPARE(members(), QStringLiteral("users/user-2,users/user-3"));
    QVERIFY(roles->storeRoles({makeRole(QStringLiteral("Sales team"), {QStringLiteral("users/user-2")})}));
    QCOMPARE(members(), QStringLiteral("users/user-2"));
    // A membership pointing to a roster id that does not exist. The role stored next has the same
    // name and members as before, so this stray row alone must make the store write the
    // memberships again and leave only the valid one.
    QVERIFY(m_fixture->exec("INSERT INTO rosterrole (roster_id, role_id) VALUES (9999, 10)"));
    QVERIFY(roles->storeRoles({makeRole(QStringLiteral("Sales team"), {QStringLiteral("users/user-2")})}));
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM rosterrole").toInt(), 1);
}

// Covers the switch log from insert to display: when listeners are told, which rows are stored, in
// what order they are listed and how a row turns back into an entry.
void TestRosterStore::switchLogListsNewestFirstAfterCommit()
{
    using service::store::ExtensionSwitchStore;
    auto store = m_fixture->get<ExtensionSwitchStore>();
    QSignalSpy refreshed(store.data(), &ExtensionSwitchStore::refreshExtensionSwitchLogs);
    const QString target = QStringLiteral("extensionswitches/extensionswitch-1");
    // Event number and hour are independent, so the order by time differs from the order by name.
    // Only the entry at 12 o'clock is switched on and has a contact; the others show what is
    // stored when the contact is unknown.
    auto entry = [&](int event, int hour) {
        auto logEntry = data::ExtensionSwitchLogEntryPtr::create();
        logEntry->setName(QStringLiteral("events/event-%1").arg(event));
        logEntry->setTimestamp(QDateTime(QDate(2024, 5, 1), QTime(hour, 0), Qt::UTC));
        logEntry->setState(hour == 12);
        logEntry->setTarget(target);
        if (hour == 12)
            logEntry->setContact(m_fixture->registry()->account());
        return logEntry;
    };
    // An empty list succeeds without a signal, so listeners do not reload for nothing.
    QVERIFY(store->insertLogEntries({}));
    QCOMPARE(refreshed.count(), 0);
    {
        // The transaction is opened through the roster store while the log store writes inside it.
        // The signal has to wait for this outer unit, because a listener that queried earlier
        // could show rows that are later rolled back.
        const bool unit = m_fixture->get<RosterStore>()->runInTransaction([&] {
            // Two entries of one event store one row.
            store->insertLogEntries({entry(1, 10), entry(2, 12), entry(3, 11), entry(3, 11)});
            // Listeners hear of the rows only once they are committed.
            return refreshed.count() == 0;
        });
        QVERIFY(unit);
    }
    // One signal for the whole unit, not one for each of the four entries passed in.
    QCOMPARE(refreshed.count(), 1);
    data::PagedQueryModel rows;
    rows.setQuery(store->logEntriesForTarget(target));
    QStringList order;
    for (int row = 0; row < rows.rowCount(); ++row)
        order.append(rows.record(row).value(QStringLiteral("name")).toString());
    // Hours 12, 11 and 10 belong to events 2, 3 and 1. The list also shows that event 3, passed in
    // twice, has one row.
    QCOMPARE(order, (QStringList{"events/event-2", "events/event-3", "events/event-1"}));
    // Who switched: the empty text when nobody is known.
    QCOMPARE(m_fixture->scalar("SELECT source FROM extensionswitch WHERE name='events/event-1'"),
             QVariant(QString("")));
    QCOMPARE(m_fixture->scalar("SELECT source FROM extensionswitch WHERE name='events/event-2'").toString(),
             AccountName);

    // A row read back through the entry.
    rows.setQuery(store->logEntriesForTarget(target));
    QVERIFY(rows.rowCount() > 0);
    // fromRecord() gives a plain pointer that the test has to delete. The first record is the
    // newest one, event 2, which is the entry with state and contact.
    std::unique_ptr<data::ExtensionSwitchLogEntry> read(
            data::ExtensionSwitchLogEntry::fromRecord(rows.record(0), m_fixture->account()));
    QCOMPARE(read->name(), QStringLiteral("events/event-2"));
    QVERIFY(read->state());
    QCOMPARE(read->timestamp(), QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC));
    // The source column holds only a name; with the account passed in, that name is resolved to
    // the account's own contact object.
    QCOMPARE(read->contactPtr(), data::ContactPtr(m_fixture->registry()->account()));

    // An entry without a name never reaches the database.
    refreshed.clear();
    // The nameless entry is skipped and the call still reports success. The signal is sent all the
    // same, since the list was not empty, while the table keeps its three rows.
    QVERIFY(store->insertLogEntries({data::ExtensionSwitchLogEntryPtr::create()}));
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM extensionswitch").toInt(), 3);
}

// A log longer than a page, whose switches come three to a second: the
// pages end inside a run of equal times, and each row is read once, newest
// first, the rows of one time by name.
void TestRosterStore::switchLogPagesReadEveryRowOnce()
{
    auto store = m_fixture->get<service::store::ExtensionSwitchStore>();
    const QString target = QStringLiteral("extensionswitches/extensionswitch-1");
    // Two pages and 100 rows more, so reading to the end takes more than one further fetch after
    // the first page.
    const int count = 2 * data::PagedQueryModel::PageSize + 100;
    QList<data::ExtensionSwitchLogEntryPtr> entries;
    for (int i = 0; i < count; ++i) {
        auto entry = data::ExtensionSwitchLogEntryPtr::create();
        // Padded to four digits so that names sort as text in the same order as their numbers:
        // event-0009 comes before event-0010, whereas event-9 would come after event-10.
        entry->setName(QStringLiteral("events/event-%1").arg(i, 4, 10, QLatin1Char('0')));
        // The integer division gives entries 0, 1 and 2 the same second, entries 3, 4 and 5 the
        // next one, and so on. Time alone therefore does not fix the order, and a page that
        // continued by time only could repeat or lose rows.
        entry->setTimestamp(QDateTime::fromSecsSinceEpoch(1700000000 + i / 3, Qt::UTC));
        entry->setTarget(target);
        entries.append(entry);
    }
    // Another switch's rows stay out.
    auto other = data::ExtensionSwitchLogEntryPtr::create();
    other->setName(QStringLiteral("events/other"));
    // It has the same time as the first three entries, so only the target can keep it out of the
    // result.
    other->setTimestamp(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    other->setTarget(QStringLiteral("extensionswitches/extensionswitch-2"));
    entries.append(other);
    QVERIFY(store->insertLogEntries(entries));

    data::PagedQueryModel rows;
    rows.setQuery(store->logEntriesForTarget(target));
    // Setting the query reads one page and no more; the remaining rows come through fetchMore().
    QCOMPARE(rows.rowCount(), data::PagedQueryModel::PageSize);
    while (rows.canFetchMore())
        rows.fetchMore();
    // Counting down gives the newest second first and, within one second, the higher name first:
    // the list ends with 0005, 0004, 0003, 0002, 0001, 0000.
    QStringList expected;
    for (int i = count - 1; i >= 0; --i)
        expected.append(QStringLiteral("events/event-%1").arg(i, 4, 10, QLatin1Char('0')));
    QStringList read;
    for (int row = 0; row < rows.rowCount(); ++row)
        read.append(rows.record(row).value(QStringLiteral("name")).toString());
    // Comparing the full lists finds a row that is missing, read twice or out of place at a page
    // border, which a comparison of the row counts alone could miss.
    QCOMPARE(read, expected);
}

QTEST_MAIN(TestRosterStore)
#include "tst_rosterstore.moc"
