// The contact service in a real client against the test server: the
// server answers the contact requests from a script, pushes list and
// contact events and records every request; the client keeps its roster in
// a real client.db.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "../connection/clientfixture.h"
#include "contact.pb.h"
#include "contactlists.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/chat/group.h"
#include "data/chat/participantlistmodel.h"
#include "data/contacts/clientstate.h"
#include "data/contacts/guest.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "message.pb.h"
#include "service/abstractconnectiontransport.h"
#include "service/contacts/contactservice.h"
#include "service/store/rolestore.h"
#include "util/abstractdispatcher.h"

using data::Account;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;
namespace contact = vx::proto::contact;

namespace {

// The canonical name of the signed-in user. The roster table, the folder table and the
// subscription sets use names of this form, while requests and events on the wire carry the same
// contact as "contacts/user-42". An expectation has to use the form that belongs to its side.
const QString kOwn = QStringLiteral("users/user-42");
using namespace contactlists;

// Gives the ids in wire form and in wire order, duplicates included, so a size check on the result
// also notices an id that was sent twice.
QStringList contactsOf(const contact::SubscribeContactChangedRequest &request)
{
    QStringList result;
    for (const auto &item : request.contacts())
        result << QString::fromStdString(item.contact());
    return result;
}

} // namespace

// The test slots share one client, one server and one database, and Qt Test runs them in the order
// of their declaration. Later slots build on what earlier ones leave behind: the user-9 object
// added by the favourite test is looked up again by the event time test, for instance. Moving,
// removing or running a slot alone can therefore change the outcome of others.
class TestContactService : public QObject
{
    Q_OBJECT

private:
    vxtest::ClientFixture m_client;
    // The list the server hands out on every contact list request. The handler reads it at the
    // time of the request, so a test that extends it changes what the next reconnection receives.
    // Several tests push it again at their end to bring the store back to a known state.
    contact::ContactList m_list;
    // While this is false the handler leaves subscription requests without an answer, which keeps
    // them pending until they time out or a test pushes an answer by hand.
    bool m_answerSubscriptions = true;
    contact::SubscribeContactChangedResponse::Outcome m_outcome =
            contact::SubscribeContactChangedResponse::OUTCOME_SUCCESS;
    // Names of the service's signals in the order they arrived. Tests mostly compare counts taken
    // before and after an event, because the list keeps growing over the slots; only the last test
    // empties it.
    QStringList m_signals;
    // A second connection to the client's own database file, separate from the one the client
    // writes with. It sees what the client has committed, so a value read here is really stored
    // and not just held in an open transaction.
    QSqlDatabase m_db;

    service::ContactService *contacts() const { return m_client.get<service::ContactService>().data(); }
    Account *account() const { return m_client.account(); }

    // Requests come in the order the server received them. A test notes the size first, then finds
    // its own first request at that index and the newest one with last().
    QList<ClientMessage> sent(int msgCase) const { return m_client.server.receivedOfCase(msgCase); }

    // Returns the first column of the first row. A failing statement and an empty result both give
    // an invalid QVariant, which toInt() turns into 0 and toString() into an empty string.
    QVariant dbValue(const QString &sql)
    {
        // The query is local so that its read ends with the function. A SELECT left unfinished
        // would keep a read lock on the file the client is writing to.
        QSqlQuery query(m_db);
        if (!query.exec(sql) || !query.next())
            return QVariant();
        return query.value(0);
    }
    // Puts both flags into one string, so a single comparison checks them together and a failure
    // shows both. A missing row gives "no row", which cannot be mistaken for a row with both flags
    // at 0.
    QString rosterFlags(const QString &name)
    {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("SELECT hidden, favorite FROM roster WHERE name = ?"));
        query.addBindValue(name);
        if (!query.exec() || !query.next())
            return QStringLiteral("no row");
        return QStringLiteral("hidden=%1 favorite=%2").arg(query.value(0).toInt()).arg(query.value(1).toInt());
    }
    // Counts the stored participants of a group by its canonical name. For a group without a
    // roster row the inner SELECT gives NULL, which equals no group_id, so the count is 0.
    int participantRows(const QString &group)
    {
        return dbValue(QStringLiteral("SELECT count(*) FROM groupparticipant WHERE group_id = "
                                      "(SELECT id FROM roster WHERE name = '%1')")
                               .arg(group))
                .toInt();
    }

    bool waitForFastForward() { return m_client.waitOnline(60000); }

    // Waits until the server has recorded `count` requests of the case.
    bool waitForRequests(int msgCase, int count, int timeoutMs = 20000)
    {
        // The count is the total since the start of the run and not the number of new requests.
        // Callers take the present size as "before" and wait for before + 1 or before + 2.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            // More requests than asked for pass as well. A test that needs an exact number
            // compares the size itself afterwards.
            if (sent(msgCase).size() >= count)
                return true;
            // qWait keeps the event loop running, without which the client's timers and queued
            // calls would stand still and the awaited request would never be sent.
            QTest::qWait(5);
        }
        return false;
    }

    // Pushed events carry no request id. An answer that is pushed by hand needs one, which is why
    // the lost answer test builds its ServerMessage itself instead of using these overloads.
    void push(const contact::ContactListEvent &event)
    {
        ServerMessage msg;
        *msg.mutable_contactlistevent() = event;
        m_client.server.push(msg);
    }
    void push(const contact::ContactsChangedEvent &event)
    {
        ServerMessage msg;
        *msg.mutable_contact_contactschangedevent() = event;
        m_client.server.push(msg);
    }

    // Pushes the event and waits for the contactsUpdated it must bring.
    void pushAndWaitForUpdate(const contact::ContactListEvent &event)
    {
        // The count is taken before the push, so a signal that comes quickly is still seen as new.
        // The comparison is for exactly one more.
        const int before = m_signals.count(QStringLiteral("contactsUpdated"));
        push(event);
        QTRY_COMPARE_WITH_TIMEOUT(m_signals.count(QStringLiteral("contactsUpdated")), before + 1, 10000);
    }

private slots:
    // Runs once before all tests. The list, the session response and the handler are in place
    // before the client starts, since the client asks for its contacts as soon as it is online.
    // The database is opened for checking only after the first list has been stored.
    void initTestCase()
    {
        m_list.mutable_me()->set_contact("contacts/user-42");
        // user-7 is in all four folders and group-3 only in this one. The later tests rest on
        // that: user-7 survives the loss of a folder with its flags unchanged, whereas group-3
        // ends up in no folder once it leaves the favourites.
        addFolder(m_list, kFavorites, QStringLiteral("Favorites"), {"contacts/user-7", "contacts/group-3"});
        // user-8 and guest-5 are listed only in the group folder.
        addFolder(m_list, kGroupFolder, QStringLiteral("Team"),
                  {"contacts/user-7", "contacts/user-8", "contacts/guest-5"});
        // No factory makes a robot: the role is stored without it.
        addFolder(m_list, kRoleFolder, QStringLiteral("default"), {"contacts/user-7", "contacts/robot-1"});
        // One contact of each remaining kind, to show how wire ids map to stored names. The
        // doorbell and the extension switch both end up under "telephony/", the others under a
        // prefix of their own. user-9 is listed only here, so its visibility depends on this
        // folder alone.
        addFolder(m_list, kColleagues, QStringLiteral("Colleagues"),
                  {"contacts/user-7", "contacts/user-9", "contacts/queue-2", "contacts/phonebook-4",
                   "contacts/doorbell-3", "contacts/extensionswitch-4", "contacts/aiagent-1"});

        m_client.server.setSessionResponse(
                vxtest::TestServer::makeSessionResponse(42, {QStringLiteral("chat.allowed")}, false, QString()));
        // The lambda captures the test object and reads its members at each call. A test changes
        // the server's behaviour by assigning m_list, m_outcome or m_answerSubscriptions, without
        // installing another handler.
        m_client.server.setHandler([this](const ClientMessage &msg) -> std::optional<ServerMessage> {
            ServerMessage reply;
            switch (msg.msg_case()) {
            case ClientMessage::kGetContactListRequest:
                *reply.mutable_getcontactlistresponse()->mutable_contactlist() = m_list;
                return reply;
            case ClientMessage::kSubscribeContactChangedRequest:
                if (!m_answerSubscriptions)
                    return std::nullopt;
                reply.mutable_subscribecontactchangedresponse()->set_outcome(m_outcome);
                // The text goes out with a success as well. Only the tests that set or push a
                // refusal expect the warning that prints it.
                reply.mutable_subscribecontactchangedresponse()->set_text("too many");
                return reply;
            case ClientMessage::kAddContactRequest:
                reply.mutable_addcontactresponse();
                return reply;
            case ClientMessage::kRemoveContactRequest:
                reply.mutable_removecontactresponse();
                return reply;
            case ClientMessage::kGetContactItemsRequest:
                reply.mutable_getcontactitemsresponse();
                return reply;
            case ClientMessage::kUpdateUserContactRequest:
                reply.mutable_updateusercontactresponse();
                return reply;
            default:
                return std::nullopt;
            }
        });
        // The expectation has to be registered before the message appears, and Qt Test fails the
        // function if the message never comes. The line thus also checks that the robot is
        // reported, under its canonical name.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can't process contact.*robots/robot-1"));
        // The services are created and connected inside the callback, so the very first signals
        // are recorded too. The first test compares the complete signal list and would fail if one
        // were missed.
        QVERIFY(m_client.start([this] {
            auto *roleStore = new service::store::RoleStore();
            roleStore->setPriority(100);
            m_client.registry->add(roleStore);
            auto *contactService = new service::ContactService();
            contactService->setPriority(100);
            m_client.registry->add(contactService);
            connect(contactService, &service::ContactService::contactsUpdated, this,
                    [this] { m_signals << QStringLiteral("contactsUpdated"); });
            connect(contactService, &service::ContactService::contactsInitialized, this,
                    [this] { m_signals << QStringLiteral("contactsInitialized"); });
        }));
        // Being online does not mean that the list is stored, so the contactsInitialized signal is
        // awaited separately before anything is read from the database.
        QVERIFY(waitForFastForward());
        QTRY_VERIFY_WITH_TIMEOUT(m_signals.contains(QStringLiteral("contactsInitialized")), 20000);
        // The connection has a name of its own because addDatabase without one would replace the
        // application's default connection.
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        m_db.setDatabaseName(m_client.userDir.filePath(QStringLiteral("client.db")));
        QVERIFY(m_db.open());
    }

    // The checking connection is closed first, so that it no longer holds client.db when the
    // client shuts down.
    void cleanupTestCase()
    {
        m_db.close();
        m_client.stop();
    }

    // The whole first list yields one contactsUpdated followed by one contactsInitialized,
    // whatever the number of folders and contacts. The rest checks the rows that this single step
    // has written.
    void firstListIsAskedFromTheEpochAndStoredInOneStep()
    {
        QTRY_COMPARE_WITH_TIMEOUT(m_signals, QStringList({"contactsUpdated", "contactsInitialized"}), 20000);
        const auto requests = sent(ClientMessage::kGetContactListRequest);
        QCOMPARE(requests.size(), 1);
        const auto &request = requests.first().getcontactlistrequest();
        QCOMPARE(QString::fromStdString(request.name()), QStringLiteral("users/user-42/contactlist"));
        // Reading an absent submessage in protobuf also gives 0 seconds. Only the has_ check tells
        // an explicit epoch from a field that was left out.
        QVERIFY(request.has_latest_contact_update());
        QCOMPARE(request.latest_contact_update().seconds(), 0);
        QCOMPARE(request.latest_contact_update().nanos(), 0);
        QVERIFY(account()->environment()->isInitialized());

        // The favourite flag follows membership in the favourites folder. The hidden flag is 0 for
        // users who are listed in an ordinary folder: user-7 and user-9 are both among the
        // colleagues, but only user-7 is a favourite.
        QCOMPARE(rosterFlags(QStringLiteral("users/user-7")), QStringLiteral("hidden=0 favorite=1"));
        QCOMPARE(rosterFlags(QStringLiteral("groups/group-3")), QStringLiteral("hidden=0 favorite=1"));
        QCOMPARE(rosterFlags(QStringLiteral("users/user-9")), QStringLiteral("hidden=0 favorite=0"));
        // Listed only in the group folder: hidden, as it is no group.
        QCOMPARE(rosterFlags(QStringLiteral("users/user-8")), QStringLiteral("hidden=1 favorite=0"));
        QCOMPARE(rosterFlags(QStringLiteral("guests/guest-5")), QStringLiteral("hidden=1 favorite=0"));
        for (const char *name : {"queues/queue-2", "phonebooks/phonebook-4", "telephony/doorbell-3",
                                 "telephony/extensionswitch-4", "aiagents/aiagent-1"})
            QCOMPARE(rosterFlags(QString::fromLatin1(name)), QStringLiteral("hidden=0 favorite=0"));
        QCOMPARE(rosterFlags(QStringLiteral("robots/robot-1")), QStringLiteral("no row"));
        // The own user is in no folder and appears only as "me" in the list, yet it gets a visible
        // row.
        QCOMPARE(rosterFlags(kOwn), QStringLiteral("hidden=0 favorite=0"));

        // The own user and the three members.
        QCOMPARE(participantRows(QStringLiteral("groups/group-3")), 4);
        // Chat markers between the account and each user, and from each
        // member to its group, new rows and stored ones alike.
        QStringList markers;
        QSqlQuery markerRows(m_db);
        // Each text reads "receiver <- sender". "users/user-7 <- users/user-42" is the marker that
        // user-7 receives from the account, and the opposite direction is a row of its own.
        QVERIFY(markerRows.exec(QStringLiteral(
                "SELECT r.name || ' <- ' || s.name FROM chatmarker JOIN roster r ON r.id = receiver_id JOIN roster s ON s.id = sender_id")));
        while (markerRows.next())
            markers << markerRows.value(0).toString();
        // The list is searched and not compared as a whole, since there are markers for other
        // contacts too. user-8 to group-3 stands for a member that is known only through the group
        // folder.
        for (const QString &marker :
             {QStringLiteral("users/user-7 <- ") + kOwn, kOwn + QStringLiteral(" <- users/user-7"),
              QStringLiteral("groups/group-3 <- users/user-8"), QStringLiteral("groups/group-3 <- ") + kOwn})
            QVERIFY2(markers.contains(marker), qPrintable(marker));

        // The role with its translated display name, without the robot.
        QCOMPARE(account()->roles().size(), 1);
        QCOMPARE(account()->roles().first()->displayName(), QStringLiteral("default"));
        // The role row is named by the full path of its folder, while the display name is stored
        // in a separate column.
        QCOMPARE(dbValue(QStringLiteral("SELECT display_name FROM role WHERE name = '%1'").arg(kRoleFolder)).toString(),
                 QStringLiteral("default"));
        // The role folder lists user-7 and robot-1. As the robot has no roster row, one membership
        // is left, and the join below shows whose it is.
        QCOMPARE(dbValue(QStringLiteral("SELECT count(*) FROM rosterrole")).toInt(), 1);
        QCOMPARE(dbValue(QStringLiteral("SELECT r.name FROM rosterrole rr JOIN roster r ON r.id = rr.roster_id"))
                         .toString(),
                 QStringLiteral("users/user-7"));
    }

    void fastForwardAsksForMissingNamesAndSubscribesTheOwnContact()
    {
        // Nothing is in the roster list yet: the details request goes out
        // empty but for the own contact, which has no avatar.
        QVERIFY(waitForRequests(ClientMessage::kGetContactItemsRequest, 1));
        const auto items = sent(ClientMessage::kGetContactItemsRequest).first().getcontactitemsrequest();
        QCOMPARE(items.contactitems_size(), 1);
        QCOMPARE(items.contactitems(0).contact(), std::string("contacts/user-42"));
        // An empty table still subscribes the own contact.
        QVERIFY(waitForRequests(ClientMessage::kSubscribeContactChangedRequest, 1));
        const auto request = sent(ClientMessage::kSubscribeContactChangedRequest).first();
        QCOMPARE(contactsOf(request.subscribecontactchangedrequest()), QStringList({"contacts/user-42"}));
        // The request carries "contacts/user-42", the confirmed set the canonical name. The set is
        // filled by the server's answer and not by the sending, hence the wait after the request
        // has already been recorded.
        QTRY_COMPARE_WITH_TIMEOUT(contacts()->confirmedSubscriptions(), QSet<QString>({kOwn}), 20000);
    }

    // Toggling only sends a request. The flag on the object and the one in the store change when
    // the server's list event comes back, so each half checks the old value after the request and
    // the new one after the event.
    void favouriteToggleAsksTheServerAndWaitsForItsEvent()
    {
        const auto user = data::RosterUser::create(QStringLiteral("users/user-9"));
        user->setFullName(QStringLiteral("Nine"));
        // The service acts on the toggle of a user that is in the roster list. The object stays
        // there after this test, and later tests find user-9 through it.
        account()->roster()->addItem(user);
        emit user->toggleFavorite();
        QVERIFY(waitForRequests(ClientMessage::kAddContactRequest, 1));
        const auto add = sent(ClientMessage::kAddContactRequest).first().addcontactrequest();
        QCOMPARE(QString::fromStdString(add.parent()), kFavorites);
        QCOMPARE(add.contact(), std::string("contacts/user-9"));
        // The request has reached the server, but no event has been pushed yet, so the user must
        // not count as a favourite.
        QVERIFY(!user->isFavorite());

        contact::ContactListEvent added;
        added.mutable_contactadded()->set_folder(kFavorites.toStdString());
        added.mutable_contactadded()->mutable_item()->set_contact("contacts/user-9");
        pushAndWaitForUpdate(added);
        QVERIFY(user->isFavorite());
        QCOMPARE(rosterFlags(QStringLiteral("users/user-9")), QStringLiteral("hidden=0 favorite=1"));

        emit user->toggleFavorite();
        QVERIFY(waitForRequests(ClientMessage::kRemoveContactRequest, 1));
        const auto remove = sent(ClientMessage::kRemoveContactRequest).first().removecontactrequest();
        QCOMPARE(QString::fromStdString(remove.parent()), kFavorites);
        QCOMPARE(remove.contact(), std::string("contacts/user-9"));
        // The same holds for the way back: the user remains a favourite until the removal event
        // arrives.
        QVERIFY(user->isFavorite());

        contact::ContactListEvent removed;
        removed.mutable_contactremoved()->set_folder(kFavorites.toStdString());
        removed.mutable_contactremoved()->set_contact("contacts/user-9");
        pushAndWaitForUpdate(removed);
        QVERIFY(!user->isFavorite());
        // user-9 stays visible after leaving the favourites because it is still listed among the
        // colleagues.
        QCOMPARE(rosterFlags(QStringLiteral("users/user-9")), QStringLiteral("hidden=0 favorite=0"));
    }

    // A group folder describes who belongs to the group and not where a contact is shown. Adding
    // user-9 raises the stored participants from 4 to 5 and removing it brings them back to 4,
    // while user-9's entry in the folder table stays as it was.
    void groupFolderEventsChangeParticipantsOnly()
    {
        const auto group = data::Group::createShared(QStringLiteral("groups/group-3"));
        group->setFullName(QStringLiteral("Team"));
        account()->roster()->addItem(group);
        const QStringList foldersBefore = contacts()->folderTable().value(QStringLiteral("users/user-9"));

        contact::ContactListEvent added;
        added.mutable_contactadded()->set_folder(kGroupFolder.toStdString());
        added.mutable_contactadded()->mutable_item()->set_contact("contacts/user-9");
        pushAndWaitForUpdate(added);
        QCOMPARE(participantRows(QStringLiteral("groups/group-3")), 5);
        // A participant is named by the group's path followed by "/participants/" and the user's
        // own id, so the same user has a different participant name in each group.
        QVERIFY(group->participants()->participantByName(QStringLiteral("groups/group-3/participants/user-9")));
        QCOMPARE(contacts()->folderTable().value(QStringLiteral("users/user-9")), foldersBefore);

        // Leaving a group folder brings no contactsUpdated.
        const int updates = m_signals.count(QStringLiteral("contactsUpdated"));
        contact::ContactListEvent removed;
        removed.mutable_contactremoved()->set_folder(kGroupFolder.toStdString());
        removed.mutable_contactremoved()->set_contact("contacts/user-9");
        push(removed);
        // With no signal to wait for, the test polls the participant model. The row count is then
        // compared without a further wait, so the row has to be gone by the time the model has
        // changed.
        QTRY_VERIFY_WITH_TIMEOUT(
                !group->participants()->participantByName(QStringLiteral("groups/group-3/participants/user-9")), 20000);
        QCOMPARE(participantRows(QStringLiteral("groups/group-3")), 4);
        // A later event that does bring the signal shows none came between.
        contact::ContactListEvent again;
        // user-9 is already in the colleagues folder, so this event changes nothing in the
        // membership. It still brings one contactsUpdated, which makes it usable as an end marker.
        again.mutable_contactadded()->set_folder(kColleagues.toStdString());
        again.mutable_contactadded()->mutable_item()->set_contact("contacts/user-9");
        pushAndWaitForUpdate(again);
        QCOMPARE(m_signals.count(QStringLiteral("contactsUpdated")), updates + 1);
    }

    // group-3 was listed only among the favourites, so afterwards it is in no folder at all. A
    // user in that position becomes hidden, as the folder change test shows with user-9; a group
    // stays visible.
    void groupLeavingTheFavouritesIsWrittenAndNeverHidden()
    {
        const auto group = account()->roster()->find(QStringLiteral("groups/group-3"));
        QVERIFY(group);
        // The object was created by the previous test without any flags. It is set to favourite by
        // hand so that the later change to false is really made by the event.
        group->setIsFavorite(true);
        contact::ContactListEvent removed;
        removed.mutable_contactremoved()->set_folder(kFavorites.toStdString());
        removed.mutable_contactremoved()->set_contact("contacts/group-3");
        pushAndWaitForUpdate(removed);
        QVERIFY(!group->isFavorite());
        QVERIFY(!group->isHidden());
        QVERIFY(contacts()->folderTable().value(QStringLiteral("groups/group-3")).isEmpty());
        QCOMPARE(rosterFlags(QStringLiteral("groups/group-3")), QStringLiteral("hidden=0 favorite=0"));
    }

    // Role membership goes from one row to two and back. Unlike leaving a group folder, leaving a
    // role folder does bring contactsUpdated, so both events can be awaited by the signal.
    void roleFolderEventsChangeMembers()
    {
        contact::ContactListEvent added;
        added.mutable_contactadded()->set_folder(kRoleFolder.toStdString());
        added.mutable_contactadded()->mutable_item()->set_contact("contacts/user-9");
        pushAndWaitForUpdate(added);
        QCOMPARE(dbValue(QStringLiteral("SELECT count(*) FROM rosterrole")).toInt(), 2);

        contact::ContactListEvent removed;
        removed.mutable_contactremoved()->set_folder(kRoleFolder.toStdString());
        removed.mutable_contactremoved()->set_contact("contacts/user-9");
        pushAndWaitForUpdate(removed);
        QCOMPARE(dbValue(QStringLiteral("SELECT count(*) FROM rosterrole")).toInt(), 1);
        QVERIFY(!contacts()->folderTable().value(QStringLiteral("users/user-9")).contains(kRoleFolder));
    }

    void folderChangeShowsAndHidesByStoredFlag()
    {
        // The colleagues folder now lists user-7 and user-8 instead of
        // user-7, user-9 and the others.
        contact::ContactListEvent changed;
        // This event carries the complete new content of the folder. Contacts it doesn't name have
        // left the folder, even though no removal is sent for them.
        auto *folder = changed.mutable_folderchanged();
        folder->set_name(kColleagues.toStdString());
        for (const char *c : {"contacts/user-7", "contacts/user-8"})
            folder->add_contactitems()->set_contact(c);
        pushAndWaitForUpdate(changed);
        // user-8 was hidden after the first list, since only the group folder named it. Entering
        // an ordinary folder makes it visible.
        QCOMPARE(rosterFlags(QStringLiteral("users/user-8")), QStringLiteral("hidden=0 favorite=0"));
        QVERIFY(contacts()->folderTable().value(QStringLiteral("users/user-8")).contains(kColleagues));
        // user-9 is in no folder any more; the doorbell neither.
        QCOMPARE(rosterFlags(QStringLiteral("users/user-9")), QStringLiteral("hidden=1 favorite=0"));
        QCOMPARE(rosterFlags(QStringLiteral("telephony/doorbell-3")), QStringLiteral("hidden=1 favorite=0"));
        // user-7 stays in its other folders and keeps its flags.
        QCOMPARE(rosterFlags(QStringLiteral("users/user-7")), QStringLiteral("hidden=0 favorite=1"));
    }

    // A record of a contact outside the roster list is built into a new
    // object, which knows nothing of the contact's folders: its row keeps
    // the flags the list gave it.
    void changedRecordOutsideTheRosterKeepsStoredFlags_data()
    {
        // The expected flags are the ones the earlier tests have left in the store: user-7 is
        // still a favourite, and doorbell-3 was hidden by the folder change just before. If those
        // tests change, these rows have to follow.
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("flags");
        QTest::newRow("favourite user") << QStringLiteral("users/user-7") << int(contact::Contact::kUserContact)
                                        << QStringLiteral("hidden=0 favorite=1");
        QTest::newRow("hidden doorbell") << QStringLiteral("telephony/doorbell-3")
                                         << int(contact::Contact::kDoorbellContact)
                                         << QStringLiteral("hidden=1 favorite=0");
    }

    void changedRecordOutsideTheRosterKeepsStoredFlags()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        QFETCH(QString, flags);
        // The case only counts if the contact is not in the roster list. With a listed object the
        // service could take the flags from it instead of leaving the stored ones alone.
        QVERIFY(!account()->roster()->find(path));
        QCOMPARE(rosterFlags(path), flags);

        const QString newName = QStringLiteral("Renamed %1").arg(path);
        contact::ContactsChangedEvent event;
        auto *record = event.add_contacts();
        // Events name contacts in wire form, so "users/user-7" has to be turned into
        // "contacts/user-7" before it goes into the record.
        record->set_name(data::resource::contactPathOf(path).toStdString());
        record->mutable_display_name()->set_value(newName.toStdString());
        // Writing to a member of the oneof selects the kind of the record. Setting one field in it
        // is enough to make the record a user or a doorbell.
        if (kind == contact::Contact::kUserContact)
            record->mutable_usercontact()->mutable_status_text()->set_value("out");
        else
            record->mutable_doorbellcontact()->mutable_extension()->set_value("77");
        push(event);
        const QString nameQuery = QStringLiteral("SELECT display_name FROM roster WHERE name = '%1'").arg(path);
        // The new display name is the sign that the row was written. Only after that does
        // comparing the flags say anything, because before the write they are unchanged in any
        // case.
        QTRY_COMPARE_WITH_TIMEOUT(dbValue(nameQuery).toString(), newName, 10000);
        QCOMPARE(rosterFlags(path), flags);
        QVERIFY(!account()->roster()->find(path));
    }

    // Each subscriber has a number, and a call replaces the whole set held under that number. The
    // request carries the union of the sets plus the own contact. Here number 1 ends with user-7
    // and user-8 and number 5 with user-9, which makes four ids with user-42.
    void subscriptionBurstGivesOneRequestAfterTheFirstChange()
    {
        const int before = sent(ClientMessage::kSubscribeContactChangedRequest).size();
        QElapsedTimer clock;
        clock.start();
        contacts()->subscribeContacts(1, {QStringLiteral("users/user-7")});
        contacts()->subscribeContacts(1, {QStringLiteral("users/user-7"), QStringLiteral("users/user-8")});
        contacts()->subscribeContacts(5, {QStringLiteral("users/user-9")});
        // The three calls return before the event loop runs again, so they
        // fall into one interval however long they take.
        QVERIFY(waitForRequests(ClientMessage::kSubscribeContactChangedRequest, before + 1));
        // A timer of 100 ms may fire a little early, never much.
        QVERIFY2(clock.elapsed() >= 90, qPrintable(QString::number(clock.elapsed())));
        const auto request = sent(ClientMessage::kSubscribeContactChangedRequest).last();
        const QStringList ids = contactsOf(request.subscribecontactchangedrequest());
        // Compared as sets, because the order of the ids in the request doesn't matter.
        QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()),
                 QSet<QString>({"contacts/user-7", "contacts/user-8", "contacts/user-9", "contacts/user-42"}));
        QTRY_COMPARE_WITH_TIMEOUT(contacts()->confirmedSubscriptions().size(), 4, 20000);

        // An unchanged list sends nothing: the next request on the wire is
        // the one of a later real change.
        contacts()->subscribeContacts(5, {QStringLiteral("users/user-9")});
        // An empty set for an unused number and user-7 under a second number leave the union as it
        // was. Only queue-2 under number 2 alters it, so the total must rise by one request and
        // not by several.
        contacts()->subscribeContacts(0, {});
        contacts()->subscribeContacts(6, {QStringLiteral("users/user-7")});
        contacts()->subscribeContacts(2, {QStringLiteral("queues/queue-2")});
        QVERIFY(waitForRequests(ClientMessage::kSubscribeContactChangedRequest, before + 2));
        const QStringList next = contactsOf(
                sent(ClientMessage::kSubscribeContactChangedRequest).last().subscribecontactchangedrequest());
        QVERIFY(next.contains(QStringLiteral("contacts/queue-2")));
        QCOMPARE(sent(ClientMessage::kSubscribeContactChangedRequest).size(), before + 2);
        // Only queue-2 goes away. user-7 remains under numbers 1 and 6 and user-9 under number 5,
        // which again gives four confirmed contacts. Numbers 5 and 6 stay in use until the test of
        // the long list gives them up.
        contacts()->unsubscribeContacts(2);
        QTRY_VERIFY_WITH_TIMEOUT(!contacts()->confirmedSubscriptions().contains(QStringLiteral("queues/queue-2")),
                                 20000);
        QTRY_COMPARE_WITH_TIMEOUT(contacts()->confirmedSubscriptions().size(), 4, 20000);
    }

    void sendChangesSinceIsTheOldestKnownEventTime()
    {
        const auto user = account()->roster()->find(QStringLiteral("users/user-9"));
        QVERIFY(user);
        // Event times are held in milliseconds and sent in seconds. Of the account's 90000 and
        // user-9's 50000 the smaller one counts, giving 50 seconds. user-404 is not in the roster
        // list and has no known time, and it must not pull the result down to 0.
        account()->setEventTime(90000);
        user->setEventTime(50000);
        const int before = sent(ClientMessage::kSubscribeContactChangedRequest).size();
        contacts()->subscribeContacts(7, {QStringLiteral("users/user-9"), QStringLiteral("users/user-404")});
        QVERIFY(waitForRequests(ClientMessage::kSubscribeContactChangedRequest, before + 1));
        auto since = sent(ClientMessage::kSubscribeContactChangedRequest)
                             .last()
                             .subscribecontactchangedrequest()
                             .send_changes_since();
        QCOMPARE(since.seconds(), 50);

        // A negative time is sent as the epoch, with both seconds and nanos at 0, and not as a
        // negative timestamp.
        user->setEventTime(-5);
        // user-404 is left out this time, so the list really differs. The same list again would
        // send no request, and the new time could not be observed.
        contacts()->subscribeContacts(7, {QStringLiteral("users/user-9")});
        QVERIFY(waitForRequests(ClientMessage::kSubscribeContactChangedRequest, before + 2));
        since = sent(ClientMessage::kSubscribeContactChangedRequest)
                        .last()
                        .subscribecontactchangedrequest()
                        .send_changes_since();
        QCOMPARE(since.seconds(), 0);
        QCOMPARE(since.nanos(), 0);
        // Puts the time back to 0, so that the following requests don't work with the negative
        // value.
        user->setEventTime(0);
        contacts()->unsubscribeContacts(7);
        QTRY_COMPARE_WITH_TIMEOUT(contacts()->confirmedSubscriptions().size(), 4, 20000);
    }

    void overLongListIsCutToAHundredWithTheOwnContact()
    {
        QSet<QString> ids;
        for (int i = 1000; i < 1140; ++i)
            ids.insert(QStringLiteral("users/user-%1").arg(i));
        for (int i = 1000; i < 1010; ++i)
            ids.insert(QStringLiteral("groups/group-%1").arg(i));
        const int before = sent(ClientMessage::kSubscribeContactChangedRequest).size();
        // The warning counts 140 users and 10 groups, thus 150 without the own contact. The
        // request is cut to 100 including the own one, so 99 of the 150 find a place.
        QTest::ignoreMessage(QtWarningMsg,
                             "current subscription list is longer than 100 items (150 total, group: 10, user: 140)");
        contacts()->subscribeContacts(1, ids);
        // Numbers 5 and 6 still hold user-9 and user-7 from the burst test. They are dropped in
        // the same interval, so the one request is built from number 1 alone and every id but the
        // own one can be looked up in the set.
        contacts()->unsubscribeContacts(5);
        contacts()->unsubscribeContacts(6);
        QVERIFY(waitForRequests(ClientMessage::kSubscribeContactChangedRequest, before + 1));
        const QStringList sentIds = contactsOf(
                sent(ClientMessage::kSubscribeContactChangedRequest).last().subscribecontactchangedrequest());
        QCOMPARE(sentIds.size(), 100);
        QVERIFY(sentIds.contains(QStringLiteral("contacts/user-42")));
        // Which 99 contacts are chosen is left open. The test only demands that each comes from
        // the given set, after turning the wire id back into its canonical form.
        for (const QString &id : sentIds) {
            if (id != QLatin1String("contacts/user-42"))
                QVERIFY(ids.contains(data::resource::canonicalPath(id)));
        }
        contacts()->unsubscribeContacts(1);
        QTRY_COMPARE_WITH_TIMEOUT(contacts()->confirmedSubscriptions(), QSet<QString>({kOwn}), 20000);
    }

    void refusedOrLostRequestsAreSentAgain()
    {
        // OUTCOME_TOO_MANY_ELEMENTS resets: the same list goes out again at
        // the next change of the table.
        m_outcome = contact::SubscribeContactChangedResponse::OUTCOME_TOO_MANY_ELEMENTS;
        int before = sent(ClientMessage::kSubscribeContactChangedRequest).size();
        // The 1 in the message is the numeric value of the refusal outcome, and the text is the
        // one set by the handler.
        QTest::ignoreMessage(QtWarningMsg, "Outcome: 1, Text: too many");
        contacts()->subscribeContacts(1, {QStringLiteral("users/user-7")});
        QVERIFY(waitForRequests(ClientMessage::kSubscribeContactChangedRequest, before + 1));
        // A refusal empties the requested set as well as the confirmed one, the own contact
        // included. As nothing counts as requested any more, the identical call further down is
        // seen as a change and sent.
        QTRY_VERIFY_WITH_TIMEOUT(contacts()->requestedSubscriptions().isEmpty(), 20000);
        QVERIFY(contacts()->confirmedSubscriptions().isEmpty());
        m_outcome = contact::SubscribeContactChangedResponse::OUTCOME_SUCCESS;
        contacts()->subscribeContacts(1, {QStringLiteral("users/user-7")});
        QVERIFY(waitForRequests(ClientMessage::kSubscribeContactChangedRequest, before + 2));
        QTRY_COMPARE_WITH_TIMEOUT(contacts()->confirmedSubscriptions().size(), 2, 20000);

        // A request without an answer times out and goes out again.
        m_answerSubscriptions = false;
        // The tick interval is shared by all dispatchers. It is lowered so that the unanswered
        // request times out within the wait, and the old value is put back as soon as the repeat
        // has been seen.
        const int tick = util::AbstractDispatcher::tickInterval();
        util::AbstractDispatcher::setTickInterval(10);
        before = sent(ClientMessage::kSubscribeContactChangedRequest).size();
        contacts()->subscribeContacts(1, {QStringLiteral("users/user-8")});
        QVERIFY(waitForRequests(ClientMessage::kSubscribeContactChangedRequest, before + 2));
        util::AbstractDispatcher::setTickInterval(tick);
        // With "before" requests recorded earlier, the first attempt is at that index and its
        // repeat directly after it. The repeat carries the same contacts under a new id, which
        // lets an answer be matched to one attempt.
        const auto first = sent(ClientMessage::kSubscribeContactChangedRequest).at(before);
        const auto second = sent(ClientMessage::kSubscribeContactChangedRequest).at(before + 1);
        QCOMPARE(contactsOf(second.subscribecontactchangedrequest()).size(), 2);
        QVERIFY(contactsOf(second.subscribecontactchangedrequest()).contains(QStringLiteral("contacts/user-8")));
        QVERIFY(first.id() != second.id());

        // A late answer to a replaced request is not applied.
        m_answerSubscriptions = true;
        contacts()->subscribeContacts(1, {QStringLiteral("users/user-9")});
        QTRY_COMPARE_WITH_TIMEOUT(contacts()->confirmedSubscriptions(),
                                  QSet<QString>({kOwn, QStringLiteral("users/user-9")}), 20000);
        // Remembers the id of the request that has just been confirmed. The next subscription
        // replaces it, and an answer bearing this id is then out of date.
        const quint64 replacedId = sent(ClientMessage::kSubscribeContactChangedRequest).last().id();
        m_answerSubscriptions = false;
        const int pending = sent(ClientMessage::kSubscribeContactChangedRequest).size();
        contacts()->subscribeContacts(1, {QStringLiteral("users/user-7")});
        QVERIFY(waitForRequests(ClientMessage::kSubscribeContactChangedRequest, pending + 1));
        // Sending a new list drops the earlier confirmation at once. Until the answer comes
        // nothing is confirmed, not even the own contact.
        QVERIFY(contacts()->confirmedSubscriptions().isEmpty());
        ServerMessage late;
        late.set_id(replacedId);
        late.mutable_subscribecontactchangedresponse()->set_outcome(
                contact::SubscribeContactChangedResponse::OUTCOME_SUCCESS);
        m_client.server.push(late);
        // The live request's answer comes after the late one on the same
        // link, so once it is applied the late one has been seen.
        ServerMessage live;
        // The live answer is a refusal because that leaves clear traces: the warning with the text
        // "live" and an emptied requested set. The wait below uses the latter to know that both
        // answers have been handled.
        live.set_id(sent(ClientMessage::kSubscribeContactChangedRequest).last().id());
        live.mutable_subscribecontactchangedresponse()->set_outcome(
                contact::SubscribeContactChangedResponse::OUTCOME_TOO_MANY_ELEMENTS);
        live.mutable_subscribecontactchangedresponse()->set_text("live");
        QTest::ignoreMessage(QtWarningMsg, "Outcome: 1, Text: live");
        m_client.server.push(live);
        QTRY_VERIFY_WITH_TIMEOUT(contacts()->requestedSubscriptions().isEmpty(), 20000);
        QVERIFY(contacts()->confirmedSubscriptions().isEmpty());
        m_answerSubscriptions = true;
        // After the refusal the same contact under the same number is sent once more, this time
        // answered by the handler, and the service is back in a confirmed state for the next test.
        contacts()->subscribeContacts(1, {QStringLiteral("users/user-7")});
        QTRY_COMPARE_WITH_TIMEOUT(contacts()->confirmedSubscriptions(),
                                  QSet<QString>({kOwn, QStringLiteral("users/user-7")}), 20000);
    }

    // Adding a call with a group makes the service subscribe the group's guests by itself. guest-5
    // is a member of group-3 through the group folder and is not subscribed by any call in this
    // test.
    void groupCallSubscribesItsGuests()
    {
        const auto group = account()->roster()->find(QStringLiteral("groups/group-3")).dynamicCast<data::Group>();
        QVERIFY(group);
        // The store gives participants that the roster list holds.
        account()->roster()->addItem(data::Guest::createShared(QStringLiteral("guests/guest-5")));
        const int before = sent(ClientMessage::kSubscribeContactChangedRequest).size();
        auto call = data::call::PhonecallPtr::create();
        call->setParticipant(group);
        account()->calls()->add(call);
        QVERIFY(waitForRequests(ClientMessage::kSubscribeContactChangedRequest, before + 1));
        const QStringList ids = contactsOf(
                sent(ClientMessage::kSubscribeContactChangedRequest).last().subscribecontactchangedrequest());
        QVERIFY(ids.contains(QStringLiteral("contacts/guest-5")));
        call->finish(false);
        QTRY_VERIFY_WITH_TIMEOUT(contacts()->confirmedSubscriptions().contains(QStringLiteral("guests/guest-5")),
                                 20000);
        // The subscription made for the call is held under number 3. It is removed here because
        // the next test expects exactly the own contact, user-7 and user-8 to be confirmed.
        contacts()->unsubscribeContacts(3);
    }

    void contactChangesRaiseEventTimesOfSubscribedContacts()
    {
        QVERIFY(!account()->roster()->find(QStringLiteral("users/user-7")));
        const auto user8 = data::RosterUser::create(QStringLiteral("users/user-8"));
        // The stored client state is read before any event, so that the end of the test can show
        // that a guest coming online leaves it as it was.
        const QVariant clientStateBefore =
                dbValue(QStringLiteral("SELECT client_state FROM roster WHERE name = 'guests/guest-5'"));
        const auto seven = data::RosterUser::create(QStringLiteral("users/user-7"));
        seven->setFullName(QStringLiteral("Seven"));
        user8->setFullName(QStringLiteral("Eight"));
        account()->roster()->addItem(seven);
        account()->roster()->addItem(user8);
        contacts()->subscribeContacts(1, {QStringLiteral("users/user-7"), QStringLiteral("users/user-8")});
        QTRY_COMPARE_WITH_TIMEOUT(contacts()->confirmedSubscriptions(),
                                  QSet<QString>({kOwn, QStringLiteral("users/user-7"), QStringLiteral("users/user-8")}),
                                  20000);
        // The service treats events differently during the first second after a confirmation. The
        // clock starts right after the test has seen the confirmation and decides which of the two
        // cases may be checked.
        QElapsedTimer sinceConfirmed;
        sinceConfirmed.start();

        // Soon after confirmation only the records' own contacts move.
        contact::ContactsChangedEvent event;
        // The event holds two different times. Its event time of 1000 seconds becomes the
        // contact's event time of 1000000 ms, while the record's update time of 2000 seconds goes
        // into the stored marker as 2000000 ms.
        event.mutable_event_time()->set_seconds(1000);
        auto *record = event.add_contacts();
        record->set_name("contacts/user-7");
        record->mutable_usercontact()->mutable_status_text()->set_value("busy");
        record->mutable_update_time()->set_seconds(2000);
        push(event);
        QTRY_COMPARE_WITH_TIMEOUT(seven->eventTime(), qint64(1000000), 20000);
        // user-8 has no record in the event, so it keeps 0 while the confirmation is recent. The
        // check is skipped from 900 ms on, as the event may then have been handled past the
        // one-second limit.
        if (sinceConfirmed.elapsed() < 900)
            QCOMPARE(user8->eventTime(), qint64(0));
        else
            qInfo() << "event arrived late, the early case is not checked";
        QTRY_COMPARE_WITH_TIMEOUT(
                m_client.get<service::SettingsStore>()->value(QStringLiteral("contacts~lastChangedEvent")).toLongLong(),
                qint64(2000000), 20000);

        // An unbuildable record keeps the others alone, however late.
        QTRY_VERIFY_WITH_TIMEOUT(sinceConfirmed.elapsed() > 1100, 5000);
        // The same message is reused with its user-7 record and a second record that cannot be
        // built. The pointer to the first record stays valid after the addition, because a
        // repeated message field keeps its elements at fixed addresses.
        event.mutable_event_time()->set_seconds(1500);
        auto *robot = event.add_contacts();
        robot->set_name("contacts/user-77");
        robot->mutable_deletedusercontact();
        // An older update time leaves the marker.
        record->mutable_update_time()->set_seconds(1000);
        push(event);
        // user-7 has a usable record and moves to 1500000. user-8 has none and stays at 0,
        // although more than a second has passed since the confirmation.
        QTRY_COMPARE_WITH_TIMEOUT(seven->eventTime(), qint64(1500000), 20000);
        QCOMPARE(user8->eventTime(), qint64(0));

        // All records subscribed, over a second after confirmation: the
        // others and the account are raised and written too.
        event.mutable_contacts()->RemoveLast();
        event.mutable_event_time()->set_seconds(1600);
        push(event);
        QTRY_COMPARE_WITH_TIMEOUT(user8->eventTime(), qint64(1600000), 20000);
        QCOMPARE(account()->eventTime(), qint64(1600000));
        // The raised time is written to the roster row as well. The object may change earlier than
        // the row, so the database is polled separately.
        QTRY_COMPARE_WITH_TIMEOUT(
                dbValue(QStringLiteral("SELECT event_time FROM roster WHERE name = 'users/user-8'")).toLongLong(),
                qint64(1600000), 20000);
        // The record's update time had been set back to 1000 seconds, below the 2000 already
        // stored, and the marker keeps the higher value.
        QCOMPARE(
                m_client.get<service::SettingsStore>()->value(QStringLiteral("contacts~lastChangedEvent")).toLongLong(),
                qint64(2000000));
        // The marker never moves back.
        QCOMPARE(seven->eventTime(), qint64(1600000));
        // An event time of 1200 seconds lies below the 1600 already held. The changed status text
        // proves that the event was handled, and the unchanged time then shows that only a later
        // event time is taken over.
        event.mutable_event_time()->set_seconds(1200);
        event.mutable_contacts(0)->mutable_usercontact()->mutable_status_text()->set_value("away");
        push(event);
        QTRY_COMPARE_WITH_TIMEOUT(seven->statusText(), QStringLiteral("away"), 20000);
        QCOMPARE(seven->eventTime(), qint64(1600000));

        // A newly online guest, without a store write.
        const auto guest = account()->roster()->find(QStringLiteral("guests/guest-5")).dynamicCast<data::Guest>();
        QVERIFY(guest);
        const int updates = m_signals.count(QStringLiteral("contactsUpdated"));
        contact::ContactsChangedEvent online;
        // This event names the guest without a full record. Its state changes on the object in the
        // roster list alone: the stored client state stays equal to the value read at the start,
        // and no contactsUpdated follows.
        online.add_newly_online_contacts("contacts/guest-5");
        push(online);
        QTRY_VERIFY_WITH_TIMEOUT(guest->clientStatePtr(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(int(guest->clientStatePtr()->type()), int(data::ClientState::AvailableOnDesktop),
                                  20000);
        QCOMPARE(dbValue(QStringLiteral("SELECT client_state FROM roster WHERE name = 'guests/guest-5'")),
                 clientStateBefore);
        QCOMPARE(m_signals.count(QStringLiteral("contactsUpdated")), updates);
        contacts()->unsubscribeContacts(1);
    }

    void ownStatusChangesAreSentAsTheyAre()
    {
        const int before = sent(ClientMessage::kUpdateUserContactRequest).size();
        contacts()->changeProfile(QStringLiteral("Meeting"));
        // A null string is sent as a status text that is present and empty, which asks for the
        // text to be cleared. The two calls are not merged but give one request each, in the order
        // of the calls.
        contacts()->changeStatusText(QString());
        QVERIFY(waitForRequests(ClientMessage::kUpdateUserContactRequest, before + 2));
        const auto profile = sent(ClientMessage::kUpdateUserContactRequest).at(before).updateusercontactrequest();
        QCOMPARE(profile.name(), std::string("contacts/user-42"));
        QVERIFY(profile.has_profile());
        QCOMPARE(profile.profile().value(), std::string("Meeting"));
        // Changing the profile also sends an empty status text. The has_ checks matter here,
        // because a field that is absent and one that is present but empty give the same value
        // when read.
        QVERIFY(profile.has_status_text());
        QVERIFY(profile.status_text().value().empty());
        QVERIFY(!profile.has_avatar());
        const auto text = sent(ClientMessage::kUpdateUserContactRequest).at(before + 1).updateusercontactrequest();
        QVERIFY(text.has_status_text());
        QVERIFY(text.status_text().value().empty());
        QVERIFY(!text.has_profile());
        // Changing the own status must not put the own user into the roster list.
        QVERIFY(!account()->roster()->find(kOwn));
    }

    // A whole list again that differs from the stored state only in a few
    // places still writes each of them; the list as before then restores them.
    void wholeListAgainWritesWhatDiffersFromTheStore()
    {
        // Runs a query and returns its first column sorted, since SQL gives no fixed order without
        // ORDER BY. Two results can then be compared directly.
        auto names = [this](const QString &sql) {
            QStringList result;
            QSqlQuery query(m_db);
            if (query.exec(sql)) {
                while (query.next())
                    result << query.value(0).toString();
            }
            result.sort();
            return result;
        };
        const QString participants = QStringLiteral(
                "SELECT name FROM groupparticipant WHERE group_id = (SELECT id FROM roster WHERE name = 'groups/group-3')");
        const QString roleMembers =
                QStringLiteral("SELECT roster.name FROM rosterrole JOIN roster ON roster.id = rosterrole.roster_id");
        const QStringList participantsBefore = names(participants);
        const QStringList roleMembersBefore = names(roleMembers);
        QVERIFY(participantsBefore.contains(QStringLiteral("groups/group-3/participants/user-8")));
        QCOMPARE(roleMembersBefore, QStringList{QStringLiteral("users/user-7")});

        // The row of a listed contact went missing behind the client's back.
        QVERIFY(QSqlQuery(m_db).exec(QStringLiteral("DELETE FROM roster WHERE name = 'users/user-9'")));
        // The object is still in the roster list although its row is gone. The service therefore
        // has to look at the store itself to notice that the row must be written again.
        QVERIFY(account()->roster()->find(QStringLiteral("users/user-9")));
        // A copy is altered and m_list stays as it is, so it can serve below as the list that
        // restores everything.
        contact::ContactList changed = m_list;
        for (auto &folder : *changed.mutable_contactfolders()) {
            for (auto &item : *folder.mutable_contactitems()) {
                // The group swaps user-8 for user-9, the role user-7 for user-9.
                if (folder.name() == kGroupFolder.toStdString() && item.contact() == "contacts/user-8")
                    item.set_contact("contacts/user-9");
                if (folder.name() == kRoleFolder.toStdString() && item.contact() == "contacts/user-7")
                    item.set_contact("contacts/user-9");
            }
        }
        contact::ContactListEvent event;
        *event.mutable_listchanged() = changed;
        pushAndWaitForUpdate(event);
        QCOMPARE(rosterFlags(QStringLiteral("users/user-9")), QStringLiteral("hidden=0 favorite=0"));
        QStringList swapped = participantsBefore;
        // Builds the expected names from the earlier ones: "groups/group-3/participants/user-8"
        // becomes ".../user-9". Sorting again is needed because a replaced name may belong at
        // another position.
        swapped.replaceInStrings(QStringLiteral("/user-8"), QStringLiteral("/user-9"));
        swapped.sort();
        QCOMPARE(names(participants), swapped);
        QCOMPARE(names(roleMembers), QStringList{QStringLiteral("users/user-9")});

        *event.mutable_listchanged() = m_list;
        // Undoes both swaps and at the same time checks the opposite direction. The tests that
        // follow start from a store that matches m_list.
        pushAndWaitForUpdate(event);
        QCOMPARE(names(participants), participantsBefore);
        QCOMPARE(names(roleMembers), roleMembersBefore);
    }

    // A whole list is written away from the events that follow it: an event
    // that arrives while the list is applied is handled after it.
    void eventsDuringAListApplyAfterIt()
    {
        contact::ContactList without9 = m_list;
        for (auto &folder : *without9.mutable_contactfolders()) {
            auto *items = folder.mutable_contactitems();
            // Goes from the end to the start, because DeleteSubrange moves the later items forward
            // and a rising index would skip the one that follows a removed item.
            for (int i = items->size() - 1; i >= 0; --i) {
                if (items->Get(i).contact() == "contacts/user-9")
                    items->DeleteSubrange(i, 1);
            }
        }
        contact::ContactListEvent list;
        *list.mutable_listchanged() = without9;
        contact::ContactListEvent added;
        added.mutable_contactadded()->set_folder(kFavorites.toStdString());
        added.mutable_contactadded()->mutable_item()->set_contact("contacts/user-9");
        const int before = m_signals.count(QStringLiteral("contactsUpdated"));
        // Both events are pushed without a wait between them. Were the second applied first, the
        // list, which doesn't name user-9, would take the favourite away again and leave the
        // contact hidden.
        push(list);
        push(added);
        QTRY_COMPARE_WITH_TIMEOUT(m_signals.count(QStringLiteral("contactsUpdated")), before + 2, 10000);
        QCOMPARE(rosterFlags(QStringLiteral("users/user-9")), QStringLiteral("hidden=0 favorite=1"));
        const auto user = account()->roster()->find(QStringLiteral("users/user-9"));
        QVERIFY(user);
        QVERIFY(user->isFavorite());
        QVERIFY(!user->isHidden());
        // The list removed user-9 from the colleagues and the event then added it to the
        // favourites, so exactly that one folder is left.
        QCOMPARE(contacts()->folderTable().value(QStringLiteral("users/user-9")), QStringList{kFavorites});

        contact::ContactListEvent restored;
        *restored.mutable_listchanged() = m_list;
        pushAndWaitForUpdate(restored);
        QCOMPARE(rosterFlags(QStringLiteral("users/user-9")), QStringLiteral("hidden=0 favorite=0"));
    }

    // A list whose writing fails half-way leaves nothing of it in the store;
    // the same list later is written whole.
    void failedListLeavesTheStoreAsItWas()
    {
        // Adds the 200 contacts user-1700 to user-1899 in a folder of their own. None of them has
        // a row before, which the count of 0 below confirms.
        contact::ContactList larger = m_list;
        QStringList added;
        for (int i = 0; i < 200; ++i)
            added << QStringLiteral("contacts/user-%1").arg(1700 + i);
        addFolder(larger, QStringLiteral("users/user-42/contactlist/more"), QStringLiteral("More"), added);
        // The pattern covers 1700 to 1899. The backslash between the two question marks keeps them
        // from forming a trigraph with the quote that follows, and SQLite still receives two plain
        // question marks.
        const QString newRows = QStringLiteral("SELECT count(*) FROM roster WHERE name GLOB 'users/user-1[78]?\?'");
        QCOMPARE(dbValue(newRows).toInt(), 0);
        // The trigger becomes part of the database file, so it also acts on inserts made through
        // the client's connection. It refuses user-1800, the 101st of the 200 added contacts, and
        // rejects that insert with an error.
        QVERIFY(QSqlQuery(m_db).exec(
                QStringLiteral("CREATE TRIGGER refuse_one BEFORE INSERT ON roster WHEN NEW.name = 'users/user-1800' "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Something went wrong with initializing contacts"));
        contact::ContactListEvent list;
        *list.mutable_listchanged() = larger;
        push(list);
        // An event behind the list shows that the list's turn is over.
        contact::ContactListEvent changed;
        changed.mutable_contactadded()->set_folder(kColleagues.toStdString());
        changed.mutable_contactadded()->mutable_item()->set_contact("contacts/user-9");
        pushAndWaitForUpdate(changed);
        // No row of the 200 may remain, including those that had been inserted before the refusal.
        // The folder table in memory has to be free of them too, so that the store and the table
        // still agree.
        QCOMPARE(dbValue(newRows).toInt(), 0);
        QCOMPARE(contacts()->folderTable().value(QStringLiteral("users/user-1700")), QStringList());

        QVERIFY(QSqlQuery(m_db).exec(QStringLiteral("DROP TRIGGER refuse_one")));
        // The very same list is pushed again. It has to be written completely, which would not
        // happen if the failed attempt had been remembered as applied.
        pushAndWaitForUpdate(list);
        QCOMPARE(dbValue(newRows).toInt(), 200);
        QCOMPARE(rosterFlags(QStringLiteral("users/user-1800")), QStringLiteral("hidden=0 favorite=0"));
        QCOMPARE(dbValue(QStringLiteral("SELECT count(*) FROM chatmarker WHERE receiver_id = "
                                        "(SELECT id FROM roster WHERE name = 'users/user-1800')"))
                         .toInt(),
                 1);

        *list.mutable_listchanged() = m_list;
        pushAndWaitForUpdate(list);
        // A contact that is no longer in any folder keeps its row and is only marked hidden.
        QCOMPARE(rosterFlags(QStringLiteral("users/user-1800")), QStringLiteral("hidden=1 favorite=0"));
    }

    // A list that says what the store holds writes no row: neither the same
    // list again nor one that undoes a change of a folder event.
    void unchangedListWritesNothing()
    {
        // A counter in the database itself, raised by triggers on five tables for each kind of
        // change. The triggers work per row and count an UPDATE even if it sets the values already
        // there, so a needless rewrite is noticed as well.
        QVERIFY(QSqlQuery(m_db).exec(QStringLiteral("CREATE TABLE test_writes (n INTEGER)")));
        QVERIFY(QSqlQuery(m_db).exec(QStringLiteral("INSERT INTO test_writes VALUES (0)")));
        for (const char *table : {"roster", "groupparticipant", "role", "rosterrole", "chatmarker"}) {
            for (const char *change : {"INSERT", "UPDATE", "DELETE"}) {
                QVERIFY(QSqlQuery(m_db).exec(QStringLiteral("CREATE TRIGGER count_%1_%2 AFTER %2 ON %1 "
                                                            "BEGIN UPDATE test_writes SET n = n + 1; END")
                                                     .arg(QLatin1String(table), QLatin1String(change))));
            }
        }
        const QString writes = QStringLiteral("SELECT n FROM test_writes");
        contact::ContactListEvent list;
        *list.mutable_listchanged() = m_list;
        pushAndWaitForUpdate(list);
        QCOMPARE(dbValue(writes).toInt(), 0);

        // A folder event and its undoing; the list then matches the store
        // again, although it differs from what the folder table held.
        contact::ContactListEvent added;
        added.mutable_contactadded()->set_folder(kFavorites.toStdString());
        added.mutable_contactadded()->mutable_item()->set_contact("contacts/user-9");
        pushAndWaitForUpdate(added);
        contact::ContactListEvent removed;
        removed.mutable_contactremoved()->set_folder(kFavorites.toStdString());
        removed.mutable_contactremoved()->set_contact("contacts/user-9");
        pushAndWaitForUpdate(removed);
        // The two folder events do write, and the check for more than 0 shows that the triggers
        // really count the client's changes. Their total is the value that the following list must
        // leave unchanged.
        const int byEvents = dbValue(writes).toInt();
        QVERIFY(byEvents > 0);
        pushAndWaitForUpdate(list);
        QCOMPARE(dbValue(writes).toInt(), byEvents);
        QCOMPARE(contacts()->folderTable().value(QStringLiteral("users/user-9")), QStringList{kColleagues});

        // The triggers go before the table they write to. With the table gone first, the client's
        // next write to one of the five tables would fail inside the trigger.
        for (const char *table : {"roster", "groupparticipant", "role", "rosterrole", "chatmarker"}) {
            for (const char *change : {"INSERT", "UPDATE", "DELETE"})
                QVERIFY(QSqlQuery(m_db).exec(
                        QStringLiteral("DROP TRIGGER count_%1_%2").arg(QLatin1String(table), QLatin1String(change))));
        }
        QVERIFY(QSqlQuery(m_db).exec(QStringLiteral("DROP TABLE test_writes")));
    }

    // Covers the second synchronisation in a row: which marker the list is asked from, what the
    // details request contains, and how the timer for the own avatar behaves over disconnections.
    void reconnectAsksFromTheMarkerAndArmsTheOwnAvatar()
    {
        // The timer of the first fast-forward has run out, without a name.
        QTRY_VERIFY_WITH_TIMEOUT(!contacts()->isOwnAvatarTimerActive(), 10000);
        // Thirty visible entries without a name; the others have one.
        for (const auto &item : account()->roster()->items()) {
            if (item->fullName().isEmpty())
                item->setFullName(QStringLiteral("Named"));
        }
        for (int i = 0; i < 30; ++i)
            account()->roster()->addItem(data::RosterUser::create(QStringLiteral("users/user-%1").arg(500 + i)));
        // The new users are also put into the served list. Otherwise the list fetched on
        // reconnection would not name them, and contacts without a folder are hidden. The folder
        // stays in m_list for the last test.
        addFolder(m_list, QStringLiteral("users/user-42/contactlist/new"), QStringLiteral("New"), [] {
            QStringList paths;
            for (int i = 0; i < 30; ++i)
                paths << QStringLiteral("contacts/user-%1").arg(500 + i);
            return paths;
        }());
        QVERIFY(account()->avatar().isEmpty());

        const int lists = sent(ClientMessage::kGetContactListRequest).size();
        const int details = sent(ClientMessage::kGetContactItemsRequest).size();
        m_client.server.dropConnections();
        // Waits until the old connection has been left. Without this the next wait could be
        // satisfied by the state from before the drop.
        QTRY_VERIFY_WITH_TIMEOUT(m_client.state() != Account::ConnectionFastForward, 10000);
        QVERIFY(waitForFastForward());
        QVERIFY(waitForRequests(ClientMessage::kGetContactListRequest, lists + 1));
        const auto request = sent(ClientMessage::kGetContactListRequest).last().getcontactlistrequest();
        // The stored marker of 2000000 ms, set by the contact change test, comes back as 2000
        // seconds.
        QCOMPARE(request.latest_contact_update().seconds(), 2000);
        QVERIFY(waitForRequests(ClientMessage::kGetContactItemsRequest, details + 1));
        QCOMPARE(sent(ClientMessage::kGetContactItemsRequest).last().getcontactitemsrequest().contactitems_size(), 31);
        QVERIFY(contacts()->isOwnAvatarTimerActive());
        QCOMPARE(contacts()->ownAvatarInterval(), 8100);

        // A disconnection before expiry stops it.
        auto platform = m_client.get<service::PlatformService>();
        // Sleep and wakeup give a controlled disconnection, in which the client stays offline
        // until told otherwise. The timer can so be checked in the disconnected state and again
        // once the client is back online.
        emit platform->sleep();
        QTRY_COMPARE_WITH_TIMEOUT(m_client.state(), int(Account::ConnectionDisconnected), 20000);
        QVERIFY(!contacts()->isOwnAvatarTimerActive());
        emit platform->wakeup();
        QVERIFY(waitForFastForward());
        QVERIFY(contacts()->isOwnAvatarTimerActive());

        // An avatar that arrives first prevents the generated one; without
        // it the expiry sends one.
        const int updates = sent(ClientMessage::kUpdateUserContactRequest).size();
        // The handshake's user record set the name anew.
        account()->setFullName(QStringLiteral("Alice Example"));
        account()->setAvatar(QByteArray("server-avatar"));
        // The expiry is called directly instead of waiting for the timer. With an avatar present
        // this first call must send nothing, and only the second one, after the avatar was
        // removed, sends a request. The exact count at the end tells the two apart.
        contacts()->onCheckOwnAvatar();
        account()->setAvatar(QByteArray());
        contacts()->onCheckOwnAvatar();
        QVERIFY(waitForRequests(ClientMessage::kUpdateUserContactRequest, updates + 1));
        const auto generated = sent(ClientMessage::kUpdateUserContactRequest).last().updateusercontactrequest();
        QVERIFY(generated.has_avatar());
        QVERIFY(!generated.avatar().value().empty());
        QCOMPARE(sent(ClientMessage::kUpdateUserContactRequest).size(), updates + 1);
    }

    // A sign-out while the synchronisation's list is being written: the
    // list belongs to the account that went and is not applied to the next
    // one (it marked the fresh store as initialised before). Runs last: it
    // clears the account.
    void listOfAClearedAccountIsNotApplied()
    {
        // The transport is watched because its signal shows the moment at which the list's frame
        // arrives, which none of the service's own signals does.
        auto *transport = m_client.get<service::ConnectionService>()->transport();
        // Queued from the list's own frame: the clearing runs after the
        // list's turn and before the writer's result can arrive.
        const auto watch = connect(transport, &service::AbstractConnectionTransport::binaryMessageReceived, this,
                                   [this](const QByteArray &frame) {
                                       ServerMessage msg;
                                       // Other frames pass over the same link. Only the answer to
                                       // the list request may trigger the clearing, since the test
                                       // is about a list that is already being processed.
                                       if (!msg.ParseFromArray(frame.constData(), int(frame.size()))
                                           || !msg.has_getcontactlistresponse())
                                           return;
                                       QMetaObject::invokeMethod(
                                               this,
                                               [this] {
                                                   // Imitates the sign-out: the account is emptied and
                                                   // its store counts as not initialised. The entry
                                                   // "cleared" joins the recorded signals, so the final
                                                   // comparison also shows what came before and after
                                                   // it.
                                                   account()->clear();
                                                   account()->environment()->setIsInitialized(false);
                                                   m_signals << QStringLiteral("cleared");
                                               },
                                               Qt::QueuedConnection);
                                   });
        // Starts an empty record, because the last comparison is for the complete list and not for
        // a difference in counts.
        m_signals.clear();
        m_client.server.dropConnections();
        // The reconnection may wait out a back-off first.
        QTRY_VERIFY_WITH_TIMEOUT(m_signals.contains(QStringLiteral("cleared")), 60000);
        // Ends the watch after the first clearing, so that a later list answer can't clear the
        // account a second time.
        disconnect(watch);

        // The next account's list; its update shows the writer's turn is over.
        account()->setName(kOwn);
        contact::ContactListEvent next;
        *next.mutable_listchanged() = m_list;
        // This list arrives as an event and not as the answer of a synchronisation. It brings
        // contactsUpdated but must not mark the store as initialised.
        push(next);
        QTRY_VERIFY_WITH_TIMEOUT(m_signals.contains(QStringLiteral("contactsUpdated")), 10000);
        // Exactly one update may follow the clearing. Had the earlier list been applied after all,
        // a second contactsUpdated or a contactsInitialized would appear here and the environment
        // would count as initialised.
        QCOMPARE(m_signals, QStringList({"cleared", "contactsUpdated"}));
        QVERIFY(!account()->environment()->isInitialized());
    }
};

// The generated own avatar is drawn with fonts, which need the GUI application.
QTEST_MAIN(TestContactService)
#include "tst_contactservice.moc"
