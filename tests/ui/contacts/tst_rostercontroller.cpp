// The roster controller in a real client against the test server: the
// server sends the contact list, the contact service stores it in a real
// client.db, and the controller loads its lists from there.
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "../../service/connection/clientfixture.h"
#include "../../service/contacts/contactlists.h"
#include "../../support/headless.h"
#include "contact.pb.h"
#include "data/chat/conversation.h"
#include "data/chat/participantlistmodel.h"
#include "data/contacts/role.h"
#include "data/linekeys/extensionswitchlogentry.h"
#include "data/linekeys/extensionswitchlogmodel.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "message.pb.h"
#include "service/contacts/contactservice.h"
#include "service/provider/contactssearchprovider.h"
#include "service/store/extensionswitchstore.h"
#include "service/store/rolestore.h"
#include "service/store/rosterstore.h"
#include "ui/contacts/rostercontroller.h"
#include "ui/contacts/rostersync.h"
#include "ui/video/mediastreamcontroller.h"
#include "ui/vxviewportmanager.h"

using data::Account;
using data::roster::RosterList;
using ui::RosterController;
using ui::RosterProxyModel;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;
namespace contact = vx::proto::contact;

namespace {

using namespace contactlists;

// The controller without the QML engine it publishes itself to.
using HeadlessRosterController = vxtest::HeadlessController<RosterController>;

// The stream list without the QML engine.
using HeadlessMediaStreamController = vxtest::HeadlessController<ui::mediastream::MediaStreamController>;

// Sorts the names, so a comparison checks which entries are shown and not their order. An entry
// shown twice still appears twice.
QStringList names(const QAbstractItemModel *model)
{
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row)
        result << model->index(row, 0).data(RosterList::NameRole).toString();
    result.sort();
    return result;
}

// Each row of the list in its order: name, full name, favourite, roles and,
// for a group, its participants.
QStringList describe(const QAbstractItemModel *model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const auto item = model->index(row, 0).data(RosterList::SharedRosterItemRole).value<data::RosterItemPtr>();
        // Role names come from a set, which has no fixed order, so they are sorted before they are
        // joined. The participants are sorted too; only the order of the rows is part of the
        // result.
        QStringList roles = item->roleNames().values();
        roles.sort();
        QStringList participants;
        // The check has to come before the cast, since staticCast does not test the type.
        if (item->isGroup()) {
            for (const auto &participant : item.staticCast<data::Group>()->participants()->participants())
                participants << participant->participantName();
            participants.sort();
        }
        // A single arg call with several strings replaces all places in one pass, so a percent
        // sign in a name is not taken for another place.
        rows << QStringLiteral("%1 '%2' %3 [%4] [%5]")
                        .arg(item->name(), item->fullName(), item->isFavorite() ? "favourite" : "-", roles.join(u','),
                             participants.join(u','));
    }
    return rows;
}

// Gives the path of the written file, or an empty string if saving failed, which the caller
// checks.
QString writeImage(const QString &dir, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = dir + QStringLiteral("/photo-%1x%2.png").arg(width).arg(height);
    return image.save(path) ? path : QString();
}

} // namespace

// One client and one client.db serve all tests, which run in the order declared and build on each
// other: a contact is added, then the whole list is replaced, then hundreds of users are stored.
// Predicates are set back to empty so that the next test sees the full list.
class TestRosterController : public QObject
{
    Q_OBJECT

private:
    vxtest::ClientFixture m_client;
    // The list the server answers with whenever the client asks for it. A test that pushes a
    // changed list has to store it here too, or a later request would bring the old one back.
    contact::ContactList m_list;
    // Counts the contactsUpdated signals of the contact service, which tell that a pushed event
    // has been handled.
    int m_updates = 0;

    RosterController *controller() const { return m_client.get<RosterController>().data(); }
    service::ContactService *contacts() const { return m_client.get<service::ContactService>().data(); }
    Account *account() const { return m_client.account(); }
    service::SettingsStore *settings() const { return m_client.get<service::SettingsStore>().data(); }

    // Reads the counter before pushing, then waits for exactly one more update. A timeout is
    // recorded as a failure but returns only from this helper, not from the test that called it.
    void pushAndWaitForUpdate(const contact::ContactListEvent &event)
    {
        const int before = m_updates;
        ServerMessage msg;
        *msg.mutable_contactlistevent() = event;
        m_client.server.push(msg);
        QTRY_COMPARE_WITH_TIMEOUT(m_updates, before + 1, 10000);
    }

    // The roster as the store holds it, with the groups' participants and
    // every entry's roles: what a reload would show.
    void readRosterAnew(RosterList &fresh) const
    {
        // Goes through the stores and not through the controller, so the result is independent of
        // the code it is compared with.
        const auto rosterStore = m_client.get<service::store::RosterStore>();
        const auto roleStore = m_client.get<service::store::RoleStore>();
        fresh.initialize(rosterStore->loadRosterItems());
        // Loading the items does not bring participants and role names with it; they are read
        // separately for each entry, and without this loop a comparison would miss them.
        for (const data::RosterItemPtr &item : fresh.items()) {
            if (item->isGroup())
                item.staticCast<data::Group>()->participants()->setParticipants(
                        rosterStore->loadGroupParticipants(item->name()));
            item->setRoleNames(roleStore->rolesOfContact(item->name()));
        }
    }

private slots:
    void initTestCase()
    {
        // The own user is user-42. user-7 is a favourite, a member of the group and holder of the
        // role; user-9 is only a member. Colleagues has eight entries, of which the main list
        // shows seven: the last one, aiagent-1, is not shown.
        m_list.mutable_me()->set_contact("contacts/user-42");
        addFolder(m_list, kFavorites, QStringLiteral("Favorites"), {"contacts/user-7"});
        addFolder(m_list, kGroupFolder, QStringLiteral("Team"), {"contacts/user-7", "contacts/user-9"});
        addFolder(m_list, kRoleFolder, QStringLiteral("sales"), {"contacts/user-7"});
        addFolder(m_list, kColleagues, QStringLiteral("Colleagues"),
                  {"contacts/user-7", "contacts/user-9", "contacts/group-3", "contacts/queue-2", "contacts/phonebook-4",
                   "contacts/doorbell-3", "contacts/extensionswitch-4", "contacts/aiagent-1"});

        m_client.server.setSessionResponse(
                vxtest::TestServer::makeSessionResponse(42, {QStringLiteral("chat.allowed")}, false, QString()));
        // Runs for each message of the client. The list is copied from m_list at the time of the
        // request, so replacing the member is enough to change later answers.
        m_client.server.setHandler([this](const ClientMessage &msg) -> std::optional<ServerMessage> {
            ServerMessage reply;
            switch (msg.msg_case()) {
            case ClientMessage::kGetContactListRequest:
                *reply.mutable_getcontactlistresponse()->mutable_contactlist() = m_list;
                return reply;
            case ClientMessage::kSubscribeContactChangedRequest:
                reply.mutable_subscribecontactchangedresponse()->set_outcome(
                        contact::SubscribeContactChangedResponse::OUTCOME_SUCCESS);
                return reply;
            // An empty response, so the client gets an answer without any items.
            case ClientMessage::kGetContactItemsRequest:
                reply.mutable_getcontactitemsresponse();
                return reply;
            default:
                // This handler gives no reply to any other message.
                return std::nullopt;
            }
        });
        QVERIFY(m_client.start([this] {
            m_client.add(new service::store::RoleStore(), 100);
            m_client.add(new service::store::ExtensionSwitchStore(), 100);
            auto *contactService = new service::ContactService();
            m_client.add(contactService, 100);
            m_client.add(new service::provider::ContactsSearchProvider(), 100);
            m_client.add(static_cast<ui::mediastream::MediaStreamController *>(new HeadlessMediaStreamController()),
                         100);
            // Connected while the services are being registered, so that the first update is not
            // missed; the wait below needs it.
            connect(contactService, &service::ContactService::contactsUpdated, this, [this] { ++m_updates; });
            // The cast registers the controller under its own type, which is the one the accessor
            // above asks for.
            m_client.add(static_cast<RosterController *>(new HeadlessRosterController()), 120);
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_updates >= 1, 30000);
        // The update reports that the contacts are stored. The roster is loaded from the store
        // after that, so it needs a wait of its own.
        QTRY_VERIFY_WITH_TIMEOUT(account()->roster()->find(QStringLiteral("users/user-7")), 10000);
        // The chat service renews the unread counters from the store once the
        // events are in, in a queued call: let it run before a test sets them.
        QTRY_COMPARE_WITH_TIMEOUT(account()->currentConnectionState(), data::Account::ConnectionFastForward, 30000);
        QCoreApplication::sendPostedEvents();
    }

    void cleanupTestCase() { m_client.stop(); }

    void theSevenListsShowTheirKinds()
    {
        const QString user7 = QStringLiteral("users/user-7");
        const QString user9 = QStringLiteral("users/user-9");
        const QString group = QStringLiteral("groups/group-3");
        // The list speaks of contacts, the roster of kinds: contacts/queue-2 appears as
        // queues/queue-2, and both the doorbell and the extension switch appear below telephony.
        QTRY_COMPARE_WITH_TIMEOUT(names(controller()->rosterProxyModel()),
                                  (QStringList{group, "phonebooks/phonebook-4", "queues/queue-2",
                                               "telephony/doorbell-3", "telephony/extensionswitch-4", user7, user9}),
                                  20000);
        QCOMPARE(names(controller()->groupProxyModel()), QStringList{group});
        // A call can be transferred to the group and the users here; queue, phone book, doorbell
        // and extension switch are left out.
        QCOMPARE(names(controller()->rosterProxyModelTransferTarget()), (QStringList{group, user7, user9}));
        QCOMPARE(names(controller()->rosterProxyModelDialpad()), names(controller()->rosterProxyModel()));
        QCOMPARE(names(controller()->rosterProxyModelBlfSet()), names(controller()->rosterProxyModel()));
        // Without a team presence the user belongs to no team.
        QCOMPARE(controller()->teamProxyModel()->rowCount(), 0);
        QCOMPARE(controller()->wabaProxyModel()->rowCount(), 0);
        QVERIFY(controller()->teamProxyModel()->onlyDynamicTeams());
        QVERIFY(controller()->wabaProxyModel()->onlyWabaTeams());

        // The favourite first under every sort type.
        for (const int sortType : {0, 1, 2}) {
            // user-7 is the only favourite, so it has to be in row 0 whatever the sort type. The
            // loop leaves sort type 2 set.
            controller()->setSortTypeIndex(sortType);
            QCOMPARE(controller()->rosterProxyModel()->index(0, 0).data(RosterList::NameRole).toString(), user7);
        }
        // Loaded with the roster: group participants and role names.
        const auto groupItem = account()->roster()->find(group).staticCast<data::Group>();
        QVERIFY(groupItem->participants()->rowCount() >= 2);
        // The single role is the sales folder, which lists user-7.
        QCOMPARE(account()->roster()->find(user7)->roleNames().size(), 1);

        QVERIFY(controller()->viewPortManager());
        // The two managers need different ids so that their subscriptions are kept apart.
        QCOMPARE(controller()->viewPortManager()->subscriberId(), 1);
        QCOMPARE(controller()->groupParticipantsViewPortManager()->subscriberId(), 8);
    }

    void choicesAreStored()
    {
        // The previous test left another sort type, so this first call sets a known start before
        // the spy is attached. The same value again must then emit nothing.
        controller()->setSortTypeIndex(0);
        QSignalSpy sortChanged(controller(), &RosterController::sortTypeIndexChanged);
        controller()->setSortTypeIndex(0);
        QCOMPARE(sortChanged.count(), 0);
        // 7 is out of range and becomes 2, the highest of the sort types 0 to 2. The corrected
        // value is the one stored and handed to the search provider and to each list.
        controller()->setSortTypeIndex(7);
        QCOMPARE(sortChanged.count(), 1);
        QCOMPARE(settings()->value(QStringLiteral("roster~sortType")).toInt(), 2);
        QCOMPARE(m_client.get<service::provider::ContactsSearchProvider>()->sortType(), 2);
        for (RosterProxyModel *proxy : controller()->proxies())
            QCOMPARE(int(proxy->sortType()), 2);

        // Absent means detailed cells.
        QVERIFY(controller()->showDetails());
        QSignalSpy details(controller(), &RosterController::showDetailsChanged);
        controller()->setShowDetails(false);
        // The second call changes nothing, so the signal is counted once.
        controller()->setShowDetails(false);
        QCOMPARE(details.count(), 1);
        // Stored as the text 0 or 1, not as a word for true or false.
        QCOMPARE(settings()->value(QStringLiteral("roster~showDetails")).toString(), QStringLiteral("0"));
        controller()->setShowDetails(true);
        QCOMPARE(settings()->value(QStringLiteral("roster~showDetails")).toString(), QStringLiteral("1"));

        controller()->setSelectedPredicate(QStringLiteral("type:group"));
        QCOMPARE(settings()->value(QStringLiteral("roster~filterPredicate")).toString(), QStringLiteral("type:group"));
        QCOMPARE(names(controller()->rosterProxyModel()), QStringList{"groups/group-3"});
        controller()->setSelectedPredicate(QString());
        // An empty choice removes the key instead of storing an empty text, and the list is back
        // to its seven rows.
        QVERIFY(!settings()->contains(QStringLiteral("roster~filterPredicate")));
        QCOMPARE(controller()->rosterProxyModel()->rowCount(), 7);
    }

    void roleKeysFollowTheRoles()
    {
        // The keys offered whatever roles there are, in the order the controller gives them. Role
        // keys come in addition and are made from the prefix role: and the role's name.
        const QStringList fixed{"messages:unread", "status:online", "type:doorbell", "type:extensionswitch",
                                "type:favorite",   "type:group",    "type:team",     "type:user"};
        QTRY_VERIFY_WITH_TIMEOUT(controller()->predicateKeys().contains(QStringLiteral("role:") + kRoleFolder), 20000);
        controller()->setSelectedPredicate(QStringLiteral("role:") + kRoleFolder);
        QCOMPARE(names(controller()->rosterProxyModel()), QStringList{"users/user-7"});

        // Kept to be put back below, since later tests need the roles.
        const QList<data::RolePtr> roles = account()->roles();
        QSignalSpy predicates(controller(), &RosterController::predicatesChanged);
        account()->setRoles({});
        // Replacing all roles at once announces the keys once.
        QCOMPARE(predicates.count(), 1);
        QCOMPARE(controller()->predicateKeys(), fixed);
        // The key stays selected, the list shows everything.
        QCOMPARE(controller()->selectedPredicate(), QStringLiteral("role:") + kRoleFolder);
        QCOMPARE(controller()->rosterProxyModel()->rowCount(), 7);

        // With the role back, the filter works again without being chosen anew, which is why the
        // key was kept while its role was missing.
        account()->setRoles(roles);
        QCOMPARE(names(controller()->rosterProxyModel()), QStringList{"users/user-7"});
        controller()->setSelectedPredicate(QString());
    }

    void unreadMessagesRefilterAfterTheLastChange()
    {
        RosterProxyModel *list = controller()->rosterProxyModel();
        controller()->setSelectedPredicate(QStringLiteral("messages:unread"));
        QCOMPARE(list->rowCount(), 0);
        QSignalSpy layout(list, &QAbstractItemModel::layoutChanged);
        // The objects come from the roster itself, so a changed counter reaches the list that
        // shows them.
        const auto user9 = account()->roster()->find(QStringLiteral("users/user-9"));
        const auto group = account()->roster()->find(QStringLiteral("groups/group-3"));
        const auto door = account()->roster()->find(QStringLiteral("telephony/doorbell-3"));
        user9->setUnreadMessages(2);
        group->setUnreadMessages(1);
        door->setUnreadMessages(5);
        // Three counters changed in one turn have not touched the list yet. The change is gathered
        // and filtered once, after the last of them, which the count of 1 below confirms.
        QCOMPARE(layout.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(layout.count(), 1, 5000);
        // The doorbell has a counter of 5 and is still missing: this filter does not show it.
        QCOMPARE(names(list), (QStringList{"groups/group-3", "users/user-9"}));

        // Sets the counters back for later tests. The list empties only with the delayed
        // filtering, so that has to be waited for as well.
        user9->setUnreadMessages(0);
        group->setUnreadMessages(0);
        door->setUnreadMessages(0);
        QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 0, 5000);
        controller()->setSelectedPredicate(QString());
    }

    void contactsUpdatedReloadsTheRoster()
    {
        // The conversation's partner is replaced by the reloaded object.
        const auto stale = data::RosterUser::create(QStringLiteral("users/user-9"));
        account()->conversation()->setActiveParticipant(stale);
        QSignalSpy refresh(account()->conversation(), &data::Conversation::doRefreshMessages);

        contact::ContactListEvent added;
        added.mutable_contactadded()->set_folder(kColleagues.toStdString());
        added.mutable_contactadded()->mutable_item()->set_contact("contacts/user-11");
        pushAndWaitForUpdate(added);
        // The roster already holds the new user when the update is counted, whereas the list may
        // show it later and is waited for.
        QVERIFY(account()->roster()->find(QStringLiteral("users/user-11")));
        QTRY_VERIFY_WITH_TIMEOUT(names(controller()->rosterProxyModel()).contains(QStringLiteral("users/user-11")),
                                 20000);
        // At the end of the pass that follows the store, a few turns later.
        QTRY_COMPARE_WITH_TIMEOUT(account()->conversation()->activeParticipant(),
                                  account()->roster()->find(QStringLiteral("users/user-9")), 10000);
        // The new partner object also makes the conversation ask for its messages again.
        QVERIFY(refresh.count() >= 1);

        contact::ContactListEvent member;
        member.mutable_contactadded()->set_folder(kGroupFolder.toStdString());
        member.mutable_contactadded()->mutable_item()->set_contact("contacts/user-11");
        // Taken before the event and checked after it, so the new member has to arrive in this
        // same object and not in a replacement.
        const auto group = account()->roster()->find(QStringLiteral("groups/group-3")).staticCast<data::Group>();
        const int before = group->participants()->rowCount();
        // Pushed without the helper, because this step waits for the participant count and not for
        // the service's signal. user-11 is known already; only its membership is new.
        ServerMessage msg;
        *msg.mutable_contactlistevent() = member;
        m_client.server.push(msg);
        QTRY_COMPARE_WITH_TIMEOUT(group->participants()->rowCount(), before + 1, 10000);
    }

    void extensionSwitchLogFollowsSelectionAndStore()
    {
        auto store = m_client.get<service::store::ExtensionSwitchStore>();
        const QString target = QStringLiteral("telephony/extensionswitch-4");
        // Builds an entry for the extension switch; ms sets its time and with it its place in the
        // log.
        const auto entry = [&](const QString &name, qint64 ms) {
            const auto e = data::ExtensionSwitchLogEntryPtr::create();
            e->setName(name);
            e->setTarget(target);
            e->setState(true);
            e->setTimestamp(QDateTime::fromMSecsSinceEpoch(ms));
            return e;
        };
        // Stored before anything is selected, so the one row seen after selecting must have been
        // read from the store.
        QVERIFY(store->insertLogEntry(entry(QStringLiteral("log-1"), 1000)));

        QSignalSpy selected(controller(), &RosterController::selectedExtensionSwitchChanged);
        controller()->setSelectedExtensionSwitch(target);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(controller()->selectedExtensionSwitch().item()->name(), target);
        data::ui::ExtensionSwitchLogModel *log = controller()->extensionSwitchLogModel();
        QCOMPARE(log->rowCount(), 1);
        // Selecting the same one again emits nothing.
        controller()->setSelectedExtensionSwitch(target);
        QCOMPARE(selected.count(), 1);

        // Nothing is selected anew here: the log has to notice the store's change by itself, and
        // does so in a later turn.
        QVERIFY(store->insertLogEntries({entry(QStringLiteral("log-2"), 2000)}));
        QTRY_COMPARE_WITH_TIMEOUT(log->rowCount(), 2, 20000);
        // The newest entry comes first: log-2 at 2000 ms stands before log-1 at 1000 ms.
        auto *newest = log->index(0, 0)
                               .data(data::ui::ExtensionSwitchLogModel::ExtensionSwitchLogRole)
                               .value<data::ExtensionSwitchLogEntry *>();
        QVERIFY(newest);
        QCOMPARE(newest->name(), QStringLiteral("log-2"));
        // The log model gives the caller an entry of its own with the variant, so it has to be
        // deleted here.
        delete newest;

        // The name exists but belongs to a doorbell. It counts as no selection, which also empties
        // the log, while the doorbell selection below accepts it.
        controller()->setSelectedExtensionSwitch(QStringLiteral("telephony/doorbell-3"));
        QVERIFY(!controller()->selectedExtensionSwitch().item());
        QCOMPARE(log->rowCount(), 0);

        controller()->setSelectedDoorbell(QStringLiteral("telephony/doorbell-3"));
        QCOMPARE(controller()->selectedDoorbell().item()->name(), QStringLiteral("telephony/doorbell-3"));
    }

    void findItems()
    {
        // A bare user id and the full path of a group participant both lead to the one roster
        // object, which is why pointers are compared.
        for (const char *participant : {"user-7", "groups/group-3/participants/user-7"}) {
            QCOMPARE(controller()->findItemByParticipant(QString::fromLatin1(participant)).item(),
                     account()->roster()->find(QStringLiteral("users/user-7")).data());
        }
        // The own user is not found in the roster under this path but is the account itself.
        QCOMPARE(controller()->findItemByParticipant(QStringLiteral("groups/group-3/participants/user-42")).item(),
                 account());
        QCOMPARE(controller()->findItem(account()->name()).item(), account());
        // An unknown name gives a proxy object without an item, so callers have to check item().
        QVERIFY(!controller()->findItem(QStringLiteral("users/user-404")).item());
        QCOMPARE(controller()->firstGroup().item()->name(), QStringLiteral("groups/group-3"));
        // The queue is what this controller calls a team.
        QCOMPARE(controller()->firstTeam().item()->name(), QStringLiteral("queues/queue-2"));
        QCOMPARE(controller()->allRoles().size(), account()->roles().size());
        const data::ContactQmlProxy empty = controller()->newEmptyContact();
        QVERIFY(empty.item());
        QVERIFY(empty.item()->name().isEmpty());
    }

    void cropAvatar_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QRect>("square");
        QTest::addColumn<QSize>("result");
        // The 2000 pixel square is larger than 512 and is scaled down to it; the 300 pixel square
        // is below the limit and is not enlarged.
        QTest::newRow("large square is scaled to 512")
                << QSize(4000, 3000) << QRect(1000, 500, 2000, 2000) << QSize(512, 512);
        QTest::newRow("small square keeps its size") << QSize(4000, 3000) << QRect(0, 0, 300, 300) << QSize(300, 300);
    }

    void cropAvatar()
    {
        QFETCH(QSize, photo);
        QFETCH(QRect, square);
        QFETCH(QSize, result);
        // Removes the photo when the test ends, so it must outlive the call to cropAvatar.
        QTemporaryDir dir;
        const QString path = writeImage(dir.path(), photo.width(), photo.height());
        QVERIFY(!path.isEmpty());
        // The area is a square, so one side length is enough: 1000, 500 and 2000 in the first row
        // cut out the region from 1000, 500 to 3000, 2500.
        const QByteArray bytes =
                controller()->cropAvatar(QUrl::fromLocalFile(path), square.x(), square.y(), square.width());
        QBuffer buffer;
        buffer.setData(bytes);
        // No format is named, so the reader finds it from the bytes and opens the buffer itself.
        // format() is asked before read() moves on in the buffer.
        QImageReader reader(&buffer);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.read().size(), result);
    }

    void unreadableAvatarGivesNothing()
    {
        QTemporaryDir dir;
        // The ending says image but the content does not. The result has to be empty, not a
        // picture of any kind.
        QFile file(dir.filePath(QStringLiteral("no-image.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not an image");
        file.close();
        QVERIFY(controller()->cropAvatar(QUrl::fromLocalFile(file.fileName()), 0, 0, 10).isEmpty());
    }

    void anonymousCallersJoinAndLeaveTheGroupCall()
    {
        using data::ui::MediaStream;
        auto streams = m_client.get<ui::mediastream::MediaStreamController>();
        const auto group = account()->roster()->find(QStringLiteral("groups/group-3")).staticCast<data::Group>();
        data::ParticipantListModel *participants = group->participants();
        // A second connection under a name of its own, so that the test can read client.db beside
        // the client without touching the client's connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("events"));
        db.setDatabaseName(m_client.userDir.filePath(QStringLiteral("client.db")));
        QVERIFY(db.open());
        // Counts the stored events of one type in this group. A failed query gives -1, which
        // cannot be mistaken for a count of 0.
        const auto events = [&db](int type) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT count(*) FROM chatmessage WHERE type = ? AND receiver_id ="
                                         " (SELECT id FROM roster WHERE name = 'groups/group-3')"));
            query.addBindValue(type);
            return query.exec() && query.next() ? query.value(0).toInt() : -1;
        };
        const int before = participants->rowCount();
        const QString caller = QStringLiteral("groups/group-3/participants/unknown");
        // The streams made here differ only in their publisher; caller path and phone number are
        // the same for both.
        const auto anonymousStream = [&caller](const QString &publisher) {
            return MediaStream::createForPublisher({}, QStringLiteral("groups/group-3/media"), publisher, caller,
                                                   QStringLiteral("+49 30 1234"), MediaStream::AsteriskAudio, nullptr);
        };
        const auto stream = anonymousStream(QStringLiteral("groups/group-3/media/media-7"));
        streams->addStream(stream);
        QCOMPARE(participants->rowCount(), before + 1);
        // Looked up by the name the stream gives, not by the caller path, since two anonymous
        // callers share that path and still need separate entries.
        const data::GroupParticipantPtr anonymous = participants->participantByName(stream->participantName());
        QVERIFY(anonymous && anonymous->isAnonymous());
        QCOMPARE(anonymous->anonymousDisplayName(), QStringLiteral("+49 30 1234"));
        QVERIFY(anonymous->mediaAudioAvailable());
        // Type 1 is the event written when a caller joins; type 2, checked below, the one written
        // when a caller leaves.
        QCOMPARE(events(1), 1);

        // Unknown callers stay apart: a second one is a participant of its own.
        const auto second = anonymousStream(QStringLiteral("groups/group-3/media/media-8"));
        streams->addStream(second);
        QCOMPARE(participants->rowCount(), before + 2);
        QCOMPARE(events(1), 2);

        streams->removeStream(QStringLiteral("groups/group-3/media/media-7"));
        QCOMPARE(participants->rowCount(), before + 1);
        // Only the participant of the removed stream goes. The second caller stays, although both
        // came with the same caller path.
        QVERIFY(!participants->participantByName(stream->participantName()));
        QVERIFY(participants->participantByName(second->participantName()));
        QCOMPARE(events(2), 1);
        streams->removeStream(QStringLiteral("groups/group-3/media/media-8"));
        QCOMPARE(participants->rowCount(), before);
        QCOMPARE(events(2), 2);

        // A member's camera is attached to the member and detached again.
        const data::GroupParticipantPtr member = participants->participants().constFirst();
        const auto camera = MediaStream::createForPublisher(
                {}, QStringLiteral("groups/group-3/media"), QStringLiteral("groups/group-3/media/media-9"),
                member->participantName(), QString(), MediaStream::PublishCamera, nullptr);
        // The stream names an existing member, so it is attached to that participant and the
        // number of participants does not change.
        streams->addStream(camera);
        QVERIFY(member->mediaCameraAvailable());
        streams->removeStream(QStringLiteral("groups/group-3/media/media-9"));
        QVERIFY(!member->mediaCameraAvailable());
        QCOMPARE(participants->rowCount(), before);
        db.close();
    }

    void searchSubscribesAtMostThirty()
    {
        QList<data::RosterItemPtr> matches;
        // Forty matching users, added to the roster in memory only; nothing here writes them to
        // the store.
        for (int i = 0; i < 40; ++i) {
            const auto user = data::RosterUser::create(QStringLiteral("users/user-%1").arg(500 + i));
            user->setFullName(QStringLiteral("Zebra %1").arg(i));
            account()->roster()->addItem(user);
            matches << user;
        }
        // Asks the contact service for the list it would subscribe and counts how many of the
        // forty are on it, so other entries do not disturb the result.
        const auto subscribed = [&] {
            const QSet<QString> list = contacts()->buildSubscriptionList(account()->name());
            int count = 0;
            for (const auto &item : std::as_const(matches))
                count += list.contains(item->name()) ? 1 : 0;
            return count;
        };
        controller()->applyFilterSubscription(QStringLiteral("zebra"));
        // All forty full names contain zebra when case is ignored, but only thirty may be
        // subscribed. An empty search text takes them all off again.
        QCOMPARE(subscribed(), 30);
        controller()->applyFilterSubscription(QString());
        QCOMPARE(subscribed(), 0);
    }

    // A list that adds, removes and moves entries, and renames a role,
    // leaves the roster as a reload from the store would, without resetting
    // the list: its current row stays.
    void aChangedListLeavesTheRosterAsAReloadWould()
    {
        controller()->setSelectedPredicate(QString());
        // Full names give an order that does not depend on activity, so the two lists compared at
        // the end can be expected to agree row by row.
        controller()->setSortTypeIndex(RosterList::SortByFullName);
        RosterProxyModel *list = controller()->rosterProxyModel();
        const QString door = QStringLiteral("telephony/doorbell-3");
        // A persistent index follows its row through inserted, removed and moved rows but becomes
        // invalid when the model is reset, which makes it a test for both.
        QPersistentModelIndex current;
        for (int row = 0; row < list->rowCount(); ++row) {
            if (list->index(row, 0).data(RosterList::NameRole).toString() == door)
                current = list->index(row, 0);
        }
        QVERIFY(current.isValid());
        QSignalSpy resets(list, &QAbstractItemModel::modelReset);
        // The spy can record the hint argument only if its type is known to the meta-type system.
        qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
        QSignalSpy layouts(list, &QAbstractItemModel::layoutChanged);

        // Compared with the first list, user-12 is new and a favourite, user-9 and the later added
        // user-11 are no longer colleagues, and user-7 moves from group-3 to group-5. The first
        // role folder keeps its name but gets another title and holder, and a second role is new.
        contact::ContactList changed;
        changed.mutable_me()->set_contact("contacts/user-42");
        addFolder(changed, kFavorites, QStringLiteral("Favorites"), {"contacts/user-7", "contacts/user-12"});
        addFolder(changed, kGroupFolder, QStringLiteral("Team"), {"contacts/user-9"});
        addFolder(changed, QStringLiteral("users/user-42/contactlist/group-5"), QStringLiteral("Lunch"),
                  {"contacts/user-7"});
        addFolder(changed, kRoleFolder, QStringLiteral("Key accounts"), {"contacts/user-12"});
        addFolder(changed, QStringLiteral("users/user-42/contactlist/role-2"), QStringLiteral("support"),
                  {"contacts/user-7"});
        addFolder(changed, kColleagues, QStringLiteral("Colleagues"),
                  {"contacts/user-7", "contacts/user-12", "contacts/group-3", "contacts/group-5", "contacts/queue-2",
                   "contacts/phonebook-4", "contacts/doorbell-3", "contacts/extensionswitch-4", "contacts/aiagent-1"});
        // Keeps the server's answers in step with the event pushed below, in case the client asks
        // for the whole list again.
        m_list = changed;
        contact::ContactListEvent event;
        *event.mutable_listchanged() = changed;
        pushAndWaitForUpdate(event);

        const QString user7 = QStringLiteral("users/user-7");
        const QString user12 = QStringLiteral("users/user-12");
        const QString group5 = QStringLiteral("groups/group-5");
        RosterList *roster = account()->roster();
        // Entries, roles and participants come in separate steps after the update is counted, so
        // each is waited for. The lookups of the new entries come first; the participant check
        // below relies on group-5 being there.
        QTRY_VERIFY_WITH_TIMEOUT(roster->find(user12) && roster->find(group5)
                                         && roster->find(user7)->roleNames()
                                                    == QSet<QString>{"users/user-42/contactlist/role-2"},
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(roster->find(group5).staticCast<data::Group>()->participants()->participantByName(
                                         data::resource::participantPath(group5, user7)),
                                 10000);
        const auto group3 = roster->find(QStringLiteral("groups/group-3")).staticCast<data::Group>();
        QTRY_VERIFY_WITH_TIMEOUT(!group3->participants()->participantByName(
                                         data::resource::participantPath(QStringLiteral("groups/group-3"), user7)),
                                 10000);
        // Entries that are no longer colleagues stay in the roster and are only hidden. That holds
        // for user-9 too, although the Team folder still lists it.
        QVERIFY(roster->find(QStringLiteral("users/user-9"))->isHidden());
        QVERIFY(roster->find(QStringLiteral("users/user-11"))->isHidden());
        QVERIFY(!roster->find(user12)->isHidden());
        QCOMPARE(roster->find(user12)->roleNames(), QSet<QString>{kRoleFolder});
        QVERIFY(roster->find(user12)->isFavorite());
        QStringList roleTitles;
        for (const data::RolePtr &role : account()->roles())
            roleTitles << role->displayName();
        // The first role shows its new title under the old folder name, so it was renamed and not
        // added as a further role.
        QCOMPARE(roleTitles, (QStringList{"Key accounts", "support"}));

        // The same rows, flags, roles and participants in the same order as
        // the list over a roster read anew.
        RosterList fresh(account());
        readRosterAnew(fresh);
        // Set up with the filter and order of the controller's list, so any difference between the
        // two comes from the roster entries.
        RosterProxyModel freshList;
        freshList.setDynamicSortFilter(true);
        freshList.setRosterList(&fresh);
        freshList.setSortType(RosterList::SortByFullName);
        QCOMPARE(describe(list), describe(&freshList));
        // Equal lists alone could both lack the new user; this makes sure that it is there.
        QVERIFY(describe(list).join(u'\n').contains(user12));

        // Rows came and went one by one; none reset the list.
        QVERIFY(current.isValid());
        QCOMPARE(current.data(RosterList::NameRole).toString(), door);
        QCOMPARE(resets.count(), 0);
        // Argument 1 is the hint. Rows may be reordered, but the signal has to say that it was a
        // sort; without a hint, a view must expect any kind of change.
        for (const QList<QVariant> &layout : std::as_const(layouts))
            QVERIFY(layout.at(1).value<QAbstractItemModel::LayoutChangeHint>()
                    != QAbstractItemModel::NoLayoutChangeHint);
        controller()->setSortTypeIndex(RosterList::SortByLastActivity);
    }

    // A roster read anew into the empty list (as after a clear) comes in
    // event-loop turns and holds afterwards what a reload would, in the
    // store's order, also with an entry written while it was read.
    void aFirstLoadInSlicesHoldsWhatAReloadWould()
    {
        controller()->setSelectedPredicate(QString());
        const auto rosterStore = m_client.get<service::store::RosterStore>();
        // Several pages of rows, some hidden.
        QList<data::RosterItemPtr> users;
        for (int i = 0; i < 700; ++i) {
            const data::RosterUserPtr user = data::RosterUser::create(QStringLiteral("users/user-%1").arg(1000 + i));
            // 37 and 700 share no factor, so each number from 1000 to 1699 is used once and the
            // names are out of step with the ids: i = 1 gives 1037 and i = 19 gives 1003.
            user->setFullName(QStringLiteral("Colleague %1").arg(1000 + (i * 37) % 700));
            user->setIsFavorite(i % 11 == 0);
            users.append(user);
        }
        QVERIFY(rosterStore->writeRosterItemList(users));
        // Hides every ninth user, starting with the first. Index 9 is therefore hidden and index
        // 10 is not, which is checked after the load.
        for (int i = 0; i < 700; i += 9)
            QVERIFY(rosterStore->setHidden(users.at(i)->name(), true));

        RosterList *roster = account()->roster();
        // The list over the roster is empty at once, so what it shows later comes from the load
        // alone.
        roster->clear();
        RosterProxyModel *list = controller()->rosterProxyModel();
        QCOMPARE(list->rowCount(), 0);
        // The object that does the loading is a child of the controller, so it can be found by its
        // type.
        auto *sync = controller()->findChild<ui::RosterSync *>();
        QVERIFY(sync);
        QSignalSpy loads(sync, &ui::RosterSync::synchronized);
        QSignalSpy filled(roster, &RosterList::initialized);
        QSignalSpy resets(list, &QAbstractItemModel::modelReset);
        QSignalSpy layouts(list, &QAbstractItemModel::layoutChanged);
        // Only starts the load and returns; the rows come in later turns of the event loop.
        controller()->initRoster();
        // Nothing is handed over in the turn that asked for it.
        QCOMPARE(roster->rowCount(), 0);
        QVERIFY(sync->isRunning());

        // The lists show the first rows while the rest are read; the row a
        // view holds as its current one stays on its entry as the others
        // arrive.
        QTRY_VERIFY_WITH_TIMEOUT(list->rowCount() > 0, 10000);
        // Still running although rows are shown: without this the test would not prove that they
        // come in parts.
        QVERIFY(sync->isRunning());
        // Takes the last row shown at this moment. Users that arrive later sort in around it, so
        // its row number may change while the entry must not.
        const QPersistentModelIndex current = list->index(list->rowCount() - 1, 0);
        const QString currentName = current.data(RosterList::NameRole).toString();
        QVERIFY(!currentName.isEmpty());

        // Written, and reported, while the rows are read.
        const data::RosterUserPtr late = data::RosterUser::create(QStringLiteral("users/user-late"));
        late->setFullName(QStringLiteral("Late Colleague"));
        QVERIFY(rosterStore->writeRosterItemList({late}));
        // Called during a load, this does not start a second one beside it but asks for another
        // pass afterwards.
        controller()->initRoster();

        // The first load, then the pass asked for during it.
        QTRY_COMPARE_WITH_TIMEOUT(loads.count(), 2, 20000);
        // The argument is true for the load that filled the empty list and false for the pass that
        // followed it.
        QCOMPARE(loads.at(0).at(0).toBool(), true);
        QCOMPARE(loads.at(1).at(0).toBool(), false);
        QVERIFY(roster->find(late->name()));
        QVERIFY(!roster->find(late->name())->isHidden());
        QVERIFY(roster->find(users.at(9)->name())->isHidden());
        QVERIFY(!roster->find(users.at(10)->name())->isHidden());
        QVERIFY(current.isValid());
        QCOMPARE(current.data(RosterList::NameRole).toString(), currentName);
        // The rows came as insertions alone, without a reset or a new layout, so views keep their
        // place. The roster reports being filled once, not again after the second pass.
        QCOMPARE(resets.count(), 0);
        QCOMPARE(layouts.count(), 0);
        QCOMPARE(filled.count(), 1);

        RosterList fresh(account());
        readRosterAnew(fresh);
        QStringList order;
        QStringList freshOrder;
        // Compares the whole roster in its own order, hidden entries included, since the proxy
        // lists do not show those.
        for (const data::RosterItemPtr &item : roster->items())
            order << item->name() + (item->isHidden() ? QStringLiteral(" hidden") : QString());
        for (const data::RosterItemPtr &item : fresh.items())
            freshOrder << item->name() + (item->isHidden() ? QStringLiteral(" hidden") : QString());
        QCOMPARE(order, freshOrder);
        RosterProxyModel freshList;
        freshList.setDynamicSortFilter(true);
        freshList.setRosterList(&fresh);
        // The sort type is taken from the controller's list and not spelled out, as an earlier
        // test has changed it.
        freshList.setSortType(controller()->rosterProxyModel()->sortType());
        QCOMPARE(describe(controller()->rosterProxyModel()), describe(&freshList));
        QVERIFY(describe(&freshList).join(u'\n').contains(QStringLiteral("groups/group-5")));
    }

    // A sign-out while the first load hands its rows over stops it: nothing
    // arrives after the lists were emptied, and the next load holds what a
    // reload would.
    void aSignOutDuringTheFirstLoadStopsIt()
    {
        RosterList *roster = account()->roster();
        roster->clear();
        auto *sync = controller()->findChild<ui::RosterSync *>();
        QSignalSpy loads(sync, &ui::RosterSync::synchronized);
        controller()->initRoster();
        // Waits for the first rows so that the sign-out falls in the middle of the load. The 700
        // users stored by the test before this one make the load long enough.
        QTRY_VERIFY_WITH_TIMEOUT(roster->rowCount() > 0, 10000);
        QVERIFY(sync->isRunning());

        emit account()->clearData();
        // The load stops within the signal, not in a later turn.
        QVERIFY(!sync->isRunning());
        // The turn the load had asked for runs and adds nothing.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(roster->rowCount(), 0);
        for (RosterProxyModel *list : controller()->proxies())
            QCOMPARE(list->rowCount(), 0);
        // A stopped load does not report that it has finished, so the one report counted below
        // belongs to the new load.
        QCOMPARE(loads.count(), 0);

        // The stopped load must leave nothing behind that would block this one or spoil its
        // result.
        controller()->initRoster();
        QTRY_COMPARE_WITH_TIMEOUT(loads.count(), 1, 20000);
        RosterList fresh(account());
        readRosterAnew(fresh);
        // Counts all entries, hidden ones included; the comparison of the lists below covers only
        // the visible ones.
        QCOMPARE(roster->rowCount(), fresh.rowCount());
        RosterProxyModel freshList;
        freshList.setDynamicSortFilter(true);
        freshList.setRosterList(&fresh);
        freshList.setSortType(controller()->rosterProxyModel()->sortType());
        QCOMPARE(describe(controller()->rosterProxyModel()), describe(&freshList));
    }
};

QTEST_MAIN(TestRosterController)
#include "tst_rostercontroller.moc"
