// The contact factories against an account with a roster: which records and
// paths make which objects, which fields a record changes and which it
// leaves alone.
#include <QSignalSpy>
#include <QSqlField>
#include <QSqlRecord>
#include <QtTest>

#include <time.h>

#include "contact.pb.h"
#include "data/account.h"
#include "data/chat/group.h"
#include "data/contacts/clientstate.h"
#include "data/contacts/guest.h"
#include "data/linekeys/doorbell.h"
#include "data/linekeys/extensionswitch.h"
#include "data/phonebookentry.h"
#include "data/phonestate.h"
#include "data/rosterlist.h"
#include "data/teams/teamentry.h"
#include "service/factory/contactfactorylist.h"

using vx::proto::contact::Contact;
using Record = vx::proto::contact::Contact;

// The test tables carry whole records in QVariant columns, which needs this declaration at global
// scope.
Q_DECLARE_METATYPE(Record)

namespace {

Record userRecord(int id)
{
    Record record;
    // The number links the record to a roster path: id 9 gives "contacts/user-9", which the
    // factories match to "users/user-9".
    record.set_name(QStringLiteral("contacts/user-%1").arg(id).toStdString());
    // Calling the mutable accessor is enough to select the user kind, even though no field inside
    // it is set. Without it the record would have no kind, and such a record makes no object.
    record.mutable_usercontact();
    return record;
}

} // namespace

// QtTest calls init and cleanup around each data row as well as each plain test, so a row never
// sees changes left by the one before. Most tests build a record through m_factories and then look
// at m_known, the user that the roster already holds, or at the object returned.
class TestContactFactories : public QObject
{
    Q_OBJECT

private:
    data::AccountPtr m_account;
    std::unique_ptr<service::factory::ContactFactoryList> m_factories;
    data::RosterUserPtr m_known;

private slots:
    void init()
    {
        m_account = data::Account::create();
        // The path marks which record is the account's own: a record for user 1 refreshes the
        // account instead of making a roster user. The domain of the JID is what new users get in
        // their own.
        m_account->setName(QStringLiteral("users/user-1"));
        m_account->setBareJid(QStringLiteral("alice@example.org"));
        m_factories = std::make_unique<service::factory::ContactFactoryList>(m_account);
        // A user the roster holds, with every field the table looks at set.
        m_known = data::RosterUser::create(QStringLiteral("users/user-9"));
        m_known->setFullName(QStringLiteral("Old Name"));
        m_known->setPhoneNumber(QStringLiteral("209"));
        m_known->setLocation(QStringLiteral("Office"));
        m_known->setAvatar(QByteArray("old-avatar"));
        m_known->setIsFavorite(true);
        m_known->setUnreadMessages(4);
        m_account->roster()->addItem(m_known);
    }

    void cleanup()
    {
        // The factories work on the account, so they are released before it.
        m_factories.reset();
        m_known.reset();
        m_account.reset();
    }

    // A wrapper that is set counts even when empty; an absent one changes
    // nothing; what the record does not carry (favourite, unread count)
    // stays.
    void userRecordChangesOnlyPresentFields_data()
    {
        QTest::addColumn<Record>("record");
        QTest::addColumn<QVariantMap>("expected");

        // These are the values init gave the known user. The keys are Qt property names, because
        // the test reads them through property(); a misspelled key would yield an invalid variant
        // and fail the comparison.
        const QVariantMap unchanged = {{"fullName", "Old Name"},
                                       {"phoneNumber", "209"},
                                       {"location", "Office"},
                                       {"avatar", QByteArray("old-avatar")}};
        Record bare = userRecord(9);
        QTest::newRow("absent fields") << bare << unchanged;

        Record emptyName = userRecord(9);
        // The accessor creates the wrapper with an empty value, so the field is present and
        // overwrites "Old Name" with an empty string.
        emptyName.mutable_display_name();
        QVariantMap emptied = unchanged;
        emptied["fullName"] = QString();
        QTest::newRow("set but empty display name") << emptyName << emptied;

        Record emptyAvatar = userRecord(9);
        // The avatar is the exception to the rule for wrappers: a present but empty one keeps the
        // old image, where an empty display name clears the old name.
        emptyAvatar.mutable_avatar();
        QTest::newRow("set but empty avatar") << emptyAvatar << unchanged;

        Record full = userRecord(9);
        full.mutable_display_name()->set_value("Bob Builder");
        full.mutable_avatar()->set_value("new-avatar");
        // The extension of the record ends up in phoneNumber, so this empty wrapper clears "209",
        // while the location goes from "Office" to "Home".
        full.mutable_usercontact()->mutable_extension()->set_value("");
        full.mutable_usercontact()->mutable_location_name()->set_value("Home");
        QTest::newRow("present fields, one empty") << full
                                                   << QVariantMap{{"fullName", "Bob Builder"},
                                                                  {"phoneNumber", QString()},
                                                                  {"location", "Home"},
                                                                  {"avatar", QByteArray("new-avatar")}};
    }

    void userRecordChangesOnlyPresentFields()
    {
        QFETCH(Record, record);
        QFETCH(QVariantMap, expected);
        const data::RosterItemPtr item = m_factories->build(record);
        // The factory has to hand back the very object in the roster, not an equal copy; other
        // holders of the pointer see the update only then.
        QCOMPARE(item, data::RosterItemPtr(m_known));
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(item->property(it.key().toUtf8()), it.value());
        // The record has no say in these two, so they must still have the values from init:
        // favourite set and 4 unread messages.
        QVERIFY(item->isFavorite());
        QCOMPARE(item->unreadMessages(), 4);
        QCOMPARE(item->name(), QStringLiteral("users/user-9"));
    }

    void enumConversions_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("recordValue");
        QTest::addColumn<int>("expected");
        // Numbers 1 to 4 each have their own state, and 9 shows the fallback to Offline for a
        // number outside them. Zero is not in the table because it means no change, which
        // zeroEnumsChangeNothing covers.
        const QList<QPair<int, int>> phone = {{1, data::PhoneState::Offline},
                                              {2, data::PhoneState::Available},
                                              {3, data::PhoneState::Ringing},
                                              {4, data::PhoneState::Busy},
                                              {9, data::PhoneState::Offline}};
        for (const auto &[in, out] : phone)
            QTest::addRow("phone state %d", in) << "phone" << in << out;
        // Client states are shifted by one between record and object: 1 becomes 0 and 6 becomes 5.
        // Changing the order of either enum would break this.
        for (int in = 1; in <= 6; ++in)
            QTest::addRow("client state %d", in) << "client" << in << in - 1;
        // A number past the known range does not follow the shift to 8 but falls back to Offline.
        QTest::addRow("client state 9") << "client" << 9 << int(data::ClientState::Offline);
        // Colours 1 to 5 keep their number, and the values just outside, 0 and 6, both become 1.
        // Unlike phone and client states, a zero here does change the user once the profile info
        // is set.
        const QList<QPair<int, int>> colors = {{0, 1}, {1, 1}, {2, 2}, {5, 5}, {6, 1}};
        for (const auto &[in, out] : colors)
            QTest::addRow("status colour %d", in) << "color" << in << out;
        // Icons follow the same pattern with a longer range: 34 is kept, 35 falls back to 1.
        const QList<QPair<int, int>> icons = {{0, 1}, {1, 1}, {2, 2}, {34, 34}, {35, 1}};
        for (const auto &[in, out] : icons)
            QTest::addRow("status icon %d", in) << "icon" << in << out;
        QTest::addRow("group type 1") << "group" << 1 << int(data::Group::Public);
        QTest::addRow("group type 2") << "group" << 2 << int(data::Group::Private);
        // Group types have an Unknown value of their own, so an unrecognised number becomes that
        // instead of one of the real types.
        QTest::addRow("group type 7") << "group" << 7 << int(data::Group::Unknown);
    }

    void enumConversions()
    {
        QFETCH(QString, field);
        QFETCH(int, recordValue);
        QFETCH(int, expected);
        if (field == QLatin1String("group")) {
            const auto group = data::Group::createShared(QStringLiteral("groups/group-4"));
            // The group starts with a type other than the expected one, so a conversion that does
            // nothing fails. When Private is expected it starts as Public; for Public and Unknown
            // it starts as Private.
            group->setType(data::Group::Private);
            if (expected == data::Group::Private)
                group->setType(data::Group::Public);
            m_account->roster()->addItem(group);
            Record record;
            record.set_name("contacts/group-4");
            // The cast lets a row send a number the enum does not name, such as 7.
            record.mutable_groupcontact()->set_type(vx::proto::chat::Group::Type(recordValue));
            // The record path "contacts/group-4" must lead to the group held as "groups/group-4";
            // a new object would fail here.
            QCOMPARE(m_factories->build(record), data::RosterItemPtr(group));
            QCOMPARE(int(group->type()), expected);
            return;
        }
        Record record = userRecord(9);
        auto *user = record.mutable_usercontact();
        if (field == QLatin1String("phone"))
            user->set_phone_state(vx::proto::contact::PhoneState(recordValue));
        else if (field == QLatin1String("client"))
            user->set_client_state(vx::proto::contact::ClientState(recordValue));
        else if (field == QLatin1String("color"))
            user->mutable_profile_info()->set_color(vx::proto::profile::ProfileInfo::StatusColor(recordValue));
        else
            user->mutable_profile_info()->set_icon(vx::proto::profile::ProfileInfo::StatusIcon(recordValue));
        // Start from values the conversion must overwrite.
        m_known->setStatusColor(data::profile::Profile::StatusColor(3));
        // No row expects 3 for a colour or an icon, so a pass shows that the conversion wrote the
        // value.
        m_known->setStatusIcon(data::profile::Profile::StatusIcon(3));
        QVERIFY(m_factories->build(record));
        if (field == QLatin1String("phone"))
            QCOMPARE(m_known->phoneStatePtr()->type(), expected);
        else if (field == QLatin1String("client"))
            QCOMPARE(int(m_known->clientStatePtr()->type()), expected);
        else if (field == QLatin1String("color"))
            QCOMPARE(int(m_known->statusColor()), expected);
        else
            QCOMPARE(int(m_known->statusIcon()), expected);
    }

    void zeroEnumsChangeNothing()
    {
        // Both states are set to something other than the defaults first, so that a reset to
        // Offline would be noticed.
        const data::PhoneStatePtr phone = data::PhoneState::create();
        phone->setType(data::PhoneState::Ringing);
        m_known->setPhoneState(phone);
        const data::ClientStatePtr client = data::ClientState::create();
        client->setType(data::ClientState::AvailableOnMobile);
        m_known->setClientState(client);
        // The spy is created after the setters, so their signals do not count.
        QSignalSpy presence(m_known.data(), &data::RosterItem::presenceChanged);
        QVERIFY(m_factories->build(userRecord(9)));
        // These compare the shared pointers, not the types: replacing a state by an equal one
        // would fail too.
        QCOMPARE(m_known->phoneStatePtr(), phone);
        QCOMPARE(m_known->clientStatePtr(), client);
        QCOMPARE(presence.count(), 0);
    }

    void ownRecordRefreshesTheAccountInPlace()
    {
        Record record = userRecord(1);
        record.mutable_display_name()->set_value("Alice");
        record.mutable_usercontact()->mutable_status_text()->set_value("at lunch");
        const data::RosterItemPtr item = m_factories->build(record);
        // The record names user 1, the account itself, so the factory returns the account through
        // its RosterItem base rather than a new user.
        QCOMPARE(item.data(), static_cast<data::RosterItem *>(m_account.data()));
        QCOMPARE(m_account->fullName(), QStringLiteral("Alice"));
        QCOMPARE(m_account->statusText(), QStringLiteral("at lunch"));
        // The account must not appear as an entry in its own roster after the refresh.
        QVERIFY(!m_account->roster()->find(QStringLiteral("users/user-1")));
    }

    void objectOfAnotherClassIsNeitherChangedNorReused()
    {
        // The guest sits under a user's path, so a lookup by name finds an object of the wrong
        // class for the user record that follows.
        const auto guest = data::Guest::createShared(QStringLiteral("users/user-7"));
        guest->setFullName(QStringLiteral("Guest"));
        m_account->roster()->addItem(guest);
        Record record = userRecord(7);
        record.mutable_display_name()->set_value("User Seven");
        const data::RosterItemPtr item = m_factories->build(record);
        QVERIFY(item);
        // The factory makes a new user rather than returning the guest. The name from the record
        // goes to the new object and the guest keeps its own.
        QVERIFY(item != data::RosterItemPtr(guest));
        QVERIFY(item->isRosterUser());
        QCOMPARE(item->fullName(), QStringLiteral("User Seven"));
        QCOMPARE(guest->fullName(), QStringLiteral("Guest"));
    }

    void everyRecordWithAStatusTextAnnouncesItOnce()
    {
        QSignalSpy spy(m_known.data(), &data::RosterUser::statusTextChanged);
        Record record = userRecord(9);
        record.mutable_usercontact()->mutable_status_text()->set_value("in a meeting");
        QVERIFY(m_factories->build(record));
        QCOMPARE(spy.count(), 1);
        // The same text again still emits the signal, so the count follows the records that carry
        // a text and not the changes: 1, then 2.
        QVERIFY(m_factories->build(record));
        QCOMPARE(spy.count(), 2);
        // A record without a status text is silent and leaves the earlier text in place.
        QVERIFY(m_factories->build(userRecord(9)));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(m_known->statusText(), QStringLiteral("in a meeting"));
    }

    void phoneStateRedirection_data()
    {
        QTest::addColumn<int>("phoneState");
        QTest::addColumn<QString>("redirection");
        QTest::addColumn<bool>("withRedirection");
        // True when the record should give the user a new PhoneState object, which is announced by
        // one phoneStateChanged; false when the present object is kept and changed without that
        // signal.
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("expected");
        // Whether the old state came from the user's stored row (its object
        // not made yet) rather than from a held object.
        QTest::addColumn<bool>("fromRow");
        // Every row starts from the redirection "0301". Here state 2 arrives alone, so a new state
        // object is made and "0301" is carried over into it.
        QTest::newRow("state alone keeps the old redirection") << 2 << QString() << false << true << "0301" << false;
        QTest::newRow("state and redirection: the record wins") << 2 << "0302" << true << true << "0302" << false;
        // Phone state 0 means the record brings no state. The held object stays, only its
        // redirection becomes "0303", and no signal is sent.
        QTest::newRow("redirection alone changes it in place") << 0 << "0303" << true << false << "0303" << false;
        // An empty wrapper counts as present, so "0301" is cleared while the state object stays
        // the same.
        QTest::newRow("set but empty redirection") << 0 << QString() << true << false << QString() << false;
        QTest::newRow("stored row: state alone keeps its redirection")
                << 2 << QString() << false << true << "0301" << true;
        QTest::newRow("stored row: state and redirection") << 3 << "0304" << true << true << "0304" << true;
        QTest::newRow("stored row: redirection alone") << 0 << "0305" << true << false << "0305" << true;
    }

    void phoneStateRedirection()
    {
        QFETCH(int, phoneState);
        QFETCH(QString, redirection);
        QFETCH(bool, withRedirection);
        QFETCH(bool, replaced);
        QFETCH(QString, expected);
        QFETCH(bool, fromRow);
        data::PhoneStatePtr before;
        // Either branch leaves the user with the redirection "0301"; they differ only in how it
        // got there.
        if (fromRow) {
            QSqlRecord row;
            row.append(QSqlField(QStringLiteral("phone_state"), QMetaType::fromType<int>()));
            row.append(QSqlField(QStringLiteral("redirection"), QMetaType::fromType<QString>()));
            // The values are set by position, so the order of the two append calls matters: 0 is
            // the phone state and 1 the redirection.
            row.setValue(0, int(data::PhoneState::Available));
            row.setValue(1, QStringLiteral("0301"));
            m_known->updateFromRecord(row);
        } else {
            before = data::PhoneState::create();
            before->setRedirection(QStringLiteral("0301"));
            m_known->setPhoneState(before);
        }
        Record record = userRecord(9);
        record.mutable_usercontact()->set_phone_state(vx::proto::contact::PhoneState(phoneState));
        if (withRedirection)
            record.mutable_usercontact()->mutable_phone_redirection()->set_value(redirection.toStdString());
        // Created after the setup, so the signal from setPhoneState is not counted. Between the
        // row and the build nothing asks for the state pointer, which keeps the user's state in
        // its stored form until the factory needs it.
        QSignalSpy changes(m_known.data(), &data::RosterUser::phoneStateChanged);
        QVERIFY(m_factories->build(record));
        QCOMPARE(changes.count(), replaced ? 1 : 0);
        // Only a held object can be compared by identity; for a stored row there is no earlier
        // pointer.
        if (!fromRow)
            QCOMPARE(m_known->phoneStatePtr() != before, replaced);
        const data::PhoneStatePtr state = m_known->phoneStatePtr();
        QVERIFY(state);
        QCOMPARE(state->redirection(), expected);
    }

    // The update time is the record's instant whatever the system's zone,
    // also around a zone's change of offset and after the zone changed
    // between two records; shown in local time, it has the zone's offset.
    void updateTimeIsTheRecordsInstantInEveryZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<int>("offset");
        // The instant is 00:30 UTC. With two hours of summer time, 7200 seconds, the clock in
        // Berlin shows 02:30.
        QTest::newRow("Berlin, summer time's last half hour")
                << QByteArray("Europe/Berlin") << qint64(1698539400) << 7200;
        // This is 3600 seconds later, 01:30 UTC, but the clock has gone back and shows 02:30 again
        // with an offset of 3600. A conversion by way of the wall time could not tell these two
        // rows apart.
        QTest::newRow("Berlin, same wall time an hour later")
                << QByteArray("Europe/Berlin") << qint64(1698543000) << 3600;
        // At 01:00 UTC the clock jumps from 02:00 to 03:00, so the offset is already 7200 at this
        // very second.
        QTest::newRow("Berlin, first hour of summer time") << QByteArray("Europe/Berlin") << qint64(1679792400) << 7200;
        // A zone west of UTC has a negative offset: five hours are -18000 seconds.
        QTest::newRow("New York, winter") << QByteArray("America/New_York") << qint64(1700000000) << -18000;
        QTest::newRow("UTC") << QByteArray("UTC") << qint64(1700000000) << 0;
    }

    void updateTimeIsTheRecordsInstantInEveryZone()
    {
        QFETCH(QByteArray, zone);
        QFETCH(qint64, seconds);
        QFETCH(int, offset);
        const QByteArray previousZone = qgetenv("TZ");
        // An unset TZ means the system's zone and differs from an empty one, which qgetenv alone
        // cannot tell, so both facts are kept for the way back.
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        auto setZone = [](const QByteArray &name, bool set) {
            if (set)
                qputenv("TZ", name);
            else
                qunsetenv("TZ");
            // The C library keeps its zone data until told to read TZ again.
            tzset();
        };
        // A failing QCOMPARE returns from the function at once; the guard restores the zone then
        // too, so later tests are not run in the wrong one.
        const auto restore = qScopeGuard([&] { setZone(previousZone, hadZone); });
        // The first record under another zone, the second under the row's.
        setZone(zone == "UTC" ? QByteArray("Asia/Tokyo") : QByteArray("UTC"), true);
        Record record = userRecord(9);
        // One day earlier than the row's instant, so the second build has to change the stored
        // time to pass.
        record.mutable_update_time()->set_seconds(seconds - 86400);
        QVERIFY(m_factories->build(record));
        QCOMPARE(m_known->updateTimestamp().toSecsSinceEpoch(), seconds - 86400);
        // The switch between two records catches a factory that keeps an offset from the first
        // one.
        setZone(zone, true);
        record.mutable_update_time()->set_seconds(seconds);
        QVERIFY(m_factories->build(record));
        QCOMPARE(m_known->updateTimestamp().toSecsSinceEpoch(), seconds);
        QCOMPARE(m_known->updateTimestamp(), QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime));
        // The instant alone would pass with any zone attached; this checks that conversion to
        // local time uses the zone set last, for example 7200 in the first Berlin row.
        QCOMPARE(m_known->updateTimestamp().toLocalTime().offsetFromUtc(), offset);
    }

    void bareJidTakesTheDomainOfTheOwnJid_data()
    {
        QTest::addColumn<QString>("ownJid");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one @") << "alice@example.org"
                               << "bob@example.org";
        QTest::newRow("no @") << "example.org"
                              << "bob@example.org";
        QTest::newRow("several @") << "a@b@c.example"
                                   << "bob@c.example";
    }

    void bareJidTakesTheDomainOfTheOwnJid()
    {
        QFETCH(QString, ownJid);
        QFETCH(QString, expected);
        m_account->setBareJid(ownJid);
        // User 12 is not in the roster, so this goes through the making of a new user, not the
        // update of a known one.
        Record record = userRecord(12);
        record.mutable_usercontact()->mutable_username()->set_value("bob");
        const data::RosterItemPtr item = m_factories->build(record);
        QVERIFY(item);
        QCOMPARE(item->bareJid(), expected);
        QCOMPARE(item->username(), QStringLiteral("bob"));
        // A new user takes its id from the username and its name from the path.
        QCOMPARE(item->id(), QStringLiteral("bob"));
        QCOMPARE(item->name(), QStringLiteral("users/user-12"));
    }

    void newObjectsOfEveryKind_data()
    {
        QTest::addColumn<Record>("record");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        // One record serves all rows, since newRow's stream stores a copy. Clear between kinds
        // keeps the name and fields of one row out of the next.
        Record record;
        record.set_name("contacts/phonebook-42");
        record.mutable_phonebookcontact()->mutable_mobile()->set_value("0170");
        // The collection in the path changes from "contacts" to "phonebooks", and only the number
        // after the last part, 42, becomes the id.
        QTest::newRow("phonebook entry: id from the trailing number") << record << "data::PhonebookEntry"
                                                                      << "phonebooks/phonebook-42"
                                                                      << "42";
        // Just the name changes; the phonebook kind and the mobile number remain from the row
        // above. With no trailing number there is nothing to translate, so the path stays as it is
        // and the id is empty.
        record.set_name("contacts/phonebook");
        QTest::newRow("phonebook entry without number") << record << "data::PhonebookEntry"
                                                        << "contacts/phonebook"
                                                        << "";
        record.Clear();
        record.set_name("contacts/group-3");
        record.mutable_groupcontact();
        // A group takes the translated path as its id as well. The teams, guests, switches,
        // doorbells and AI agents below keep the record's own path as id and translate only the
        // name.
        QTest::newRow("group") << record << "data::Group"
                               << "groups/group-3"
                               << "groups/group-3";
        record.Clear();
        record.set_name("contacts/queue-2");
        record.mutable_queuecontact();
        QTest::newRow("team") << record << "data::TeamEntry"
                              << "queues/queue-2"
                              << "contacts/queue-2";
        record.Clear();
        record.set_name("contacts/guest-5");
        record.mutable_guestcontact()->set_client_state(vx::proto::contact::CLIENT_WEB);
        QTest::newRow("guest") << record << "data::Guest"
                               << "guests/guest-5"
                               << "contacts/guest-5";
        record.Clear();
        record.set_name("contacts/extensionswitch-4");
        record.mutable_extensionswitchcontact()->mutable_extension()->set_value("44");
        // Extension switches and doorbells share the "telephony" collection, so the kind can be
        // told only from the last part of the path.
        QTest::newRow("extension switch") << record << "data::ExtensionSwitch"
                                          << "telephony/extensionswitch-4"
                                          << "contacts/extensionswitch-4";
        record.Clear();
        record.set_name("contacts/doorbell-3");
        record.mutable_doorbellcontact()->mutable_extension()->set_value("33");
        QTest::newRow("doorbell") << record << "data::Doorbell"
                                  << "telephony/doorbell-3"
                                  << "contacts/doorbell-3";
        record.Clear();
        record.set_name("contacts/aiagent-1");
        record.mutable_aiagentcontact();
        QTest::newRow("AI agent") << record << "data::AiAgent"
                                  << "aiagents/aiagent-1"
                                  << "contacts/aiagent-1";
    }

    void newObjectsOfEveryKind()
    {
        QFETCH(Record, record);
        QFETCH(QString, className);
        QFETCH(QString, name);
        QFETCH(QString, id);
        const data::RosterItemPtr item = m_factories->build(record);
        QVERIFY(item);
        // The meta object gives the class the object was really made as, with its namespace,
        // whatever the type of the pointer.
        QCOMPARE(QString::fromLatin1(item->metaObject()->className()), className);
        QCOMPARE(item->name(), name);
        QCOMPARE(item->id(), id);
        // An absent update time is the epoch.
        QCOMPARE(item->updateTimestamp().toSecsSinceEpoch(), 0);
        // Building does not put the new object into the roster; adding it is left to the caller.
        QVERIFY(!m_account->roster()->find(name));
    }

    void kindFieldsOfOtherFactories()
    {
        Record doorbellRecord;
        doorbellRecord.set_name("contacts/doorbell-3");
        auto *doorbellMember = doorbellRecord.mutable_doorbellcontact();
        doorbellMember->mutable_extension()->set_value("33");
        doorbellMember->set_phone_state(vx::proto::contact::PHONE_RINGING);
        doorbellMember->mutable_can_open_door()->set_value(true);
        doorbellRecord.mutable_update_time()->set_seconds(1700000000);
        // The nanoseconds are set to show that they do not matter: the expected time below is the
        // whole second.
        doorbellRecord.mutable_update_time()->set_nanos(999);
        // The cast gives null for an object of another class, so the check after it covers both a
        // missing and a wrong object.
        const auto doorbell = m_factories->build(doorbellRecord).dynamicCast<data::Doorbell>();
        QVERIFY(doorbell);
        QCOMPARE(doorbell->phoneNumber(), QStringLiteral("33"));
        QCOMPARE(doorbell->phoneStatePtr()->type(), int(data::PhoneState::Ringing));
        // A doorbell record brings a phone state without a redirection, so the new state must have
        // an empty one.
        QVERIFY(doorbell->phoneStatePtr()->redirection().isEmpty());
        QVERIFY(doorbell->canOpen());
        QCOMPARE(doorbell->updateTimestamp(), QDateTime::fromSecsSinceEpoch(1700000000, Qt::LocalTime));

        Record switchRecord;
        switchRecord.set_name("contacts/extensionswitch-4");
        switchRecord.mutable_extensionswitchcontact()->mutable_extension()->set_value("44");
        switchRecord.mutable_extensionswitchcontact()->mutable_state()->set_value(true);
        const auto extensionSwitch = m_factories->build(switchRecord).dynamicCast<data::ExtensionSwitch>();
        QVERIFY(extensionSwitch);
        QCOMPARE(extensionSwitch->extension(), QStringLiteral("44"));
        // For a switch the extension is stored as such and does not become the phone number,
        // unlike for users, doorbells and teams.
        QVERIFY(extensionSwitch->phoneNumber().isEmpty());
        QVERIFY(extensionSwitch->state());

        // The group is in the roster with a URL and hidden, so each line of the record below has
        // an old value to keep or change.
        const auto group = data::Group::createShared(QStringLiteral("groups/group-3"));
        group->setPublicUrl(QUrl(QStringLiteral("https://example.org/g/3")));
        group->setIsHidden(true);
        m_account->roster()->addItem(group);
        Record groupRecord;
        groupRecord.set_name("contacts/group-3");
        // A present but empty URL keeps the old one, as with an empty avatar.
        groupRecord.mutable_groupcontact()->mutable_publicurl();
        // The deleted flag drives isHidden: a present false makes the hidden group visible again.
        groupRecord.mutable_groupcontact()->mutable_deleted()->set_value(false);
        groupRecord.mutable_groupcontact()->mutable_pin()->set_value("1234");
        QCOMPARE(m_factories->build(groupRecord), data::RosterItemPtr(group));
        QCOMPARE(group->publicUrl(), QUrl(QStringLiteral("https://example.org/g/3")));
        QVERIFY(!group->isHidden());
        QCOMPARE(group->pin(), QStringLiteral("1234"));

        Record teamRecord;
        teamRecord.set_name("contacts/queue-2");
        teamRecord.mutable_queuecontact()->mutable_has_waba()->set_value(true);
        // A team's extension becomes its phone number.
        teamRecord.mutable_queuecontact()->mutable_extension()->set_value("22");
        const auto team = m_factories->build(teamRecord).dynamicCast<data::TeamEntry>();
        QVERIFY(team);
        QVERIFY(team->hasWaba());
        QCOMPARE(team->phoneNumber(), QStringLiteral("22"));
    }

    void recordsAndPathsThatMakeNothing_data()
    {
        QTest::addColumn<Record>("record");
        Record record = userRecord(9);
        // The new name stays in all three rows, so the test would notice if a record that makes
        // nothing still changed the known user.
        record.mutable_display_name()->set_value("Changed");
        // The kinds are members of one oneof, so selecting this one drops the user contact set by
        // userRecord; the next row replaces it in the same way.
        record.mutable_deletedusercontact();
        QTest::newRow("deleted user") << record;
        record.mutable_unknowncontact();
        QTest::newRow("unknown") << record;
        // Now no kind is selected at all, though the path still reads "contacts/user-9". The path
        // alone must not be enough for build.
        record.clear_item();
        QTest::newRow("unset") << record;
    }

    void recordsAndPathsThatMakeNothing()
    {
        QFETCH(Record, record);
        QVERIFY(!m_factories->build(record));
        // Returning null is not enough: the user at that path must be untouched as well.
        QCOMPARE(m_known->fullName(), QStringLiteral("Old Name"));
    }

    void createByPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("className");
        QTest::newRow("user") << "users/user-3"
                              << "data::RosterUser";
        QTest::newRow("group") << "groups/group-3"
                               << "data::Group";
        QTest::newRow("team") << "queues/queue-3"
                              << "data::TeamEntry";
        QTest::newRow("phonebook") << "phonebooks/phonebook-3"
                                   << "data::PhonebookEntry";
        QTest::newRow("guest") << "guests/guest-3"
                               << "data::Guest";
        QTest::newRow("extension switch") << "telephony/extensionswitch-3"
                                          << "data::ExtensionSwitch";
        QTest::newRow("doorbell") << "telephony/doorbell-3"
                                  << "data::Doorbell";
        QTest::newRow("AI agent") << "aiagents/aiagent-3"
                                  << "data::AiAgent";
        // An empty class name means that create must return null. Here the collection before the
        // slash is absent.
        QTest::newRow("bare kind-id") << "guest-5" << QString();
        // The kind is matched with its case, so "User" is not taken for "user".
        QTest::newRow("upper-case kind") << "contacts/User-3" << QString();
        // A path of the right form whose kind has no factory gives null too.
        QTest::newRow("role") << "roles/role-3" << QString();
    }

    void createByPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, className);
        // Only a path is given, so there are no fields to fill in and the object serves as a
        // placeholder.
        const data::RosterItemPtr item = m_factories->create(path);
        if (className.isEmpty()) {
            QVERIFY(!item);
            return;
        }
        QVERIFY(item);
        QCOMPARE(QString::fromLatin1(item->metaObject()->className()), className);
        // All three take the path unchanged, without the trailing number as id that build gives a
        // phonebook entry.
        QCOMPARE(item->name(), path);
        QCOMPARE(item->id(), path);
        QCOMPARE(item->username(), path);
    }
};

// The factories and data objects need an event loop at most, so the test runs without a GUI
// application or a display.
QTEST_GUILESS_MAIN(TestContactFactories)
#include "tst_contactfactories.moc"
