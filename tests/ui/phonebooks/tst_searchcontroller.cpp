// The search controller in a real client against the test server: the four
// providers on the client database and the server phonebooks, and the
// recently opened results kept in the settings.
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include "../../service/connection/clientfixture.h"
#include "../../service/store/journaltestfixture.h"
#include "data/chat/chatmessage.h"
#include "data/phonebooks/phonebook.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "legacy.pb.h"
#include "service/contacts/contactservice.h"
#include "service/phonebooks/phonebookservices.h"
#include "service/provider/chatsearchprovider.h"
#include "service/provider/contactssearchprovider.h"
#include "service/provider/journalsearchprovider.h"
#include "service/provider/phonebooksearchprovider.h"
#include "service/provider/vesmorphonebooksearchprovider.h"
#include "service/settingsstore.h"
#include "service/store/journalstore.h"
#include "service/store/rolestore.h"
#include "service/store/whatsappstore.h"
#include "ui/phonebooks/phonebookcontroller.h"
#include "ui/phonebooks/searchcontroller.h"
#include "ui/uiloader.h"
#include "util/abstractdispatcher.h"

using data::ui::search::SearchResult;
using ui::SearchController;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;
using Record = vxtest::TestServer::PhonebookRecord;

namespace {

// The settings member that holds the recently opened results, as a JSON object of numbered keys,
// each with a type and a name. QJsonObject sorts its keys as text, so the four-digit keys used in
// these tests keep the numeric order, oldest first.
const QString kRecentKey = QStringLiteral("search~lastResults");

// Builds one server phonebook record. The default type marks an ordinary entry; the test of roster
// users among phonebook hits needs a record of the account type instead, so it is a parameter.
Record record(int id, const QString &name, const QString &phone, const std::string &type = "028phonebook")
{
    Record r;
    r.set_id(id);
    r.set_displayname(name.toStdString());
    r.set_phone(phone.toStdString());
    r.set_type(type);
    return r;
}

// Builds one member of the recent results setting. The type is a plain int, not the enum, so that
// a test can also store a value such as 0 that stands for no known kind.
QJsonObject member(int type, const QString &name)
{
    return QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("name"), name}};
}

} // namespace

// One client, one server and one controller serve all tests here. The objects written in
// initTestCase stay for the whole run and later tests count on their exact number, so a further
// object holding "kiwi" would change the expected counts. What a test leaves in the controller is
// seen by the next one unless init resets it.
class TstSearchController : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;
    // Set inside the start callback of initTestCase, so it is null until the client has been
    // started.
    SearchController *m_controller = nullptr;
    QString m_contactName;
    // Names of the chat message and the first journal entry written in initTestCase. Tests store
    // these names as recent results, and loading has to find the objects again by them.
    QString m_chatEventId = QStringLiteral("events/event-9001");
    QString m_journalName = QStringLiteral("events/event-9002");
    // Phonebook entries the server does not know, one for each use.
    int m_missingEntries = 0;

    data::Account *account() const { return m_client.account(); }
    service::SettingsStore *settings() const { return m_client.get<service::SettingsStore>().data(); }
    // Ids of the single-entry lookups the server has received since init cleared its record. An
    // empty list therefore proves that the current test sent none.
    QList<int> lookups() const
    {
        QList<int> ids;
        for (const ClientMessage &msg : m_client.server.receivedOfCase(ClientMessage::kFindPhonebookEntry))
            ids << msg.findphonebookentry().phonebookentryid();
        return ids;
    }
    QList<int> shownTypes() const
    {
        QList<int> types;
        auto *list = m_controller->recentResults();
        for (int row = 0; row < list->rowCount(); ++row)
            types << list->data(list->index(row, 0), data::ui::search::SearchResultList::ResultTypeRole).toInt();
        // Phonebook rows arrive from the server after the local ones, so the row order depends on
        // timing. Sorting leaves only the kinds and their number to compare.
        std::sort(types.begin(), types.end());
        return types;
    }
    // Reads the filter entry through the model, as a view would, so the label is checked together
    // with the count built into it.
    QString comboText(int row) const
    {
        auto *model = m_controller->filterComboModel();
        return model->data(model->index(row, 0), ui::FilterComboModel::NameRole).toString();
    }
    // The provider registered with the client. Its limit and current query show what the
    // controller last asked of it, even where the answer makes no visible difference.
    service::provider::PhonebookSearchProvider *phonebookProvider() const
    {
        return m_client.get<service::provider::PhonebookSearchProvider>().data();
    }

private slots:
    void initTestCase()
    {
        // Entry 42 answers the "kiwi" searches and the lookup of a stored result. Entry 43 is of
        // the account type and has the number 0301999, the same as the roster contact below; that
        // shared number is what links the two.
        m_client.server.setCompanyPhonebook(
                {record(42, QStringLiteral("Kiwi Company Entry"), QStringLiteral("0301042")),
                 record(43, QStringLiteral("Acct Holder"), QStringLiteral("0301999"), "011account")});
        // The server delivers no contacts, so the contact hits counted below come from the roster
        // users this test writes itself.
        m_client.server.setContacts(vx::proto::contact::ContactList(), {});
        QVERIFY(m_client.start([this] {
            m_client.add(new ui::UILoader(), 20);
            m_client.add(new service::store::RoleStore(), 100);
            m_client.add(new service::PrivatePhonebookService(), 80);
            m_client.add(new service::GlobalPhonebookService(), 80);
            m_client.add(new service::store::JournalStore(), 100);
            m_client.add(new service::store::WhatsappStore(), 100);
            m_client.add(new service::ContactService(), 100);
            m_client.add(new service::provider::ChatSearchProvider(), 100);
            m_client.add(new service::provider::JournalSearchProvider(), 100);
            m_client.add(new service::provider::ContactsSearchProvider(), 100);
            m_client.add(new service::provider::VesmorPhonebookSearchProvider(), 100);
            m_client.add(new service::provider::PhonebookSearchProvider(), 100);
            m_client.add(new PhonebookController(), 100);
            // Registered last, after the stores and the four providers it searches.
            m_controller = new SearchController();
            m_client.add(m_controller, 100);
        }));
        // Phonebook searches and lookups go to the server, so no test may begin before the client
        // is online.
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), 60000);

        // One contact, one chat message, one journal entry, each holding "kiwi".
        m_contactName = QStringLiteral("users/user-77");
        const data::RosterUserPtr contact = data::RosterUser::create(m_contactName);
        contact->setFullName(QStringLiteral("Kiwi Contact"));
        contact->setPhoneNumber(QStringLiteral("0301999"));
        // The account itself has no roster name here; the message goes
        // between two roster users.
        const data::RosterUserPtr colleague = data::RosterUser::create(QStringLiteral("users/user-78"));
        // This name must not hold "kiwi", or the contacts count in the typing test would be 2 and
        // not 1.
        colleague->setFullName(QStringLiteral("Colleague"));
        auto rosterStore = m_client.get<service::store::RosterStore>();
        // The same two users go into the store and, below, into the account's live roster, so a
        // search or a lookup finds them by either way.
        QVERIFY(rosterStore->writeRosterItemList({contact, colleague}));
        account()->roster()->addItem(contact);
        account()->roster()->addItem(colleague);

        auto message = data::ChatMessagePtr::create();
        message->setEventId(m_chatEventId);
        message->setSender(data::Contact::create(m_contactName));
        message->setReceiver(data::Contact::create(colleague->name()));
        message->setBody(QStringLiteral("kiwi for lunch"));
        message->setTime(QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC));
        message->setType(data::ChatMessage::Message);
        QVERIFY(m_client.get<service::store::ChatMessageStore>()->writeMessage({message}));

        journaltest::EntryFields fields;
        fields.name = m_journalName;
        fields.displayName = QStringLiteral("Kiwi Caller");
        fields.record = QStringLiteral("vxrs/chain-1/1");
        auto journal = m_client.get<service::store::JournalStore>();
        QVERIFY(journal->writeJournalEntry(journaltest::entry(fields)));
        // The fields are reused, so the display name stays "Kiwi Caller" while name and record
        // change. This gives two separate entries that match the same search, which makes a capped
        // list of one row differ from a full one of two.
        fields.name = QStringLiteral("events/event-9003");
        fields.record = QStringLiteral("vxrs/chain-2/1");
        QVERIFY(journal->writeJournalEntry(journaltest::entry(fields)));
    }

    void cleanupTestCase() { m_client.stop(); }

    void init()
    {
        // Runs before every data row as well as every plain test. The failed phonebook test
        // shortens the tick, so the usual interval is put back here, as is a server that answers.
        util::AbstractDispatcher::setTickInterval(1000);
        m_client.server.setPhonebookSilent(false);
        // Tests count the requests the server received, so those of earlier tests have to go
        // first.
        m_client.server.clearReceived();
        // Empties the shown list and removes the setting, so a test that stores nothing starts
        // without the key.
        m_controller->resetRecentResultList();
    }

    // Typing debounces into one search of all four providers; each count
    // comes once, the chat and journal counts from their searches aside,
    // the phonebooks' from the server.
    void typingSearchesAllProvidersOnce()
    {
        QStringList order;
        // A structured binding cannot be captured as it stands before C++20, so each name is
        // copied into the lambda. The list is captured by reference and collects one name for each
        // signal.
        for (auto [signal, name] : {std::pair{&SearchController::chatResultsCntChanged, "chat"},
                                    std::pair{&SearchController::journalResultsCntChanged, "journal"},
                                    std::pair{&SearchController::contactResultsCntChanged, "contacts"},
                                    std::pair{&SearchController::phonebookResultsCntChanged, "phonebook"}})
            connect(m_controller, signal, this, [&order, name = QString::fromLatin1(name)] { order << name; });
        QSignalSpy query(m_controller, &SearchController::queryChanged);
        m_controller->search(QStringLiteral("k"));
        m_controller->search(QStringLiteral("ki"));
        m_controller->search(QStringLiteral("kiwi"));
        m_controller->search(QStringLiteral("kiwi"));
        // Four calls give three changes, "k", "ki" and "kiwi"; repeating the same text emits
        // nothing.
        QCOMPARE(query.size(), 3);
        // No event loop has run since the first call, so a count here would mean that a search
        // began without the delay.
        QVERIFY(order.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->phonebookResultsCnt(), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->chatResultsCnt(), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->journalResultsCnt(), 2, 20000);
        // Compared without a wait: the contacts count has to be in by the time the other three
        // are.
        QCOMPARE(m_controller->contactResultsCnt(), 1);
        // The providers finish in no fixed order, so the names are sorted. A count signalled twice
        // would make the list five names long and fail the comparison.
        order.sort();
        QCOMPARE(order, (QStringList{"chat", "contacts", "journal", "phonebook"}));
        // Top hit: one row per provider.
        QCOMPARE(m_controller->journalSearchResultList()->rowCount(), 1);
        // The cap limits the rows a provider hands over, not the count it reports: the journal
        // shows one row here while its count is 2.
        QCOMPARE(phonebookProvider()->limit(), 1);
        const QList<ClientMessage> finds = m_client.server.receivedOfCase(ClientMessage::kGetPhonebookRequest);
        // Four calls to search lead to a single request, and it carries the last text typed.
        QCOMPARE(finds.size(), 1);
        QCOMPARE(finds.first().getphonebookrequest().query(), std::string("kiwi"));

        // The top hit entry has no number; the others show the full count, so the journal reads 2
        // although one row is listed.
        QCOMPARE(comboText(0), QStringLiteral("Top Hit"));
        QCOMPARE(comboText(1), QStringLiteral("Contacts (1)"));
        QCOMPARE(comboText(2), QStringLiteral("Phonebook (1)"));
        QCOMPARE(comboText(3), QStringLiteral("Journal (2)"));
        QCOMPARE(comboText(4), QStringLiteral("Chat archive (1)"));
        disconnect(m_controller, nullptr, this, nullptr);
    }

    // A chosen kind searches at once with no cap, also for an empty query;
    // an unknown value is kept without a search.
    void choosingKindSearchesAtOnce()
    {
        // Both journal entries match this text, but the top hit view lists one of them. The step
        // to two rows below can only come from lifting the cap.
        m_controller->search(QStringLiteral("Kiwi Caller"));
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->journalSearchResultList()->rowCount(), 1, 20000);
        QSignalSpy changed(m_controller, &SearchController::filterTypeChanged);
        m_controller->setFilterType(SearchController::JournalResults);
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->journalSearchResultList()->rowCount(), 2, 20000);
        // Setting the kind that is already chosen emits no change, so the spy stays at 1.
        m_controller->setFilterType(SearchController::JournalResults);
        QCOMPARE(changed.size(), 1);

        m_controller->setFilterType(SearchController::AllResults);
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->journalSearchResultList()->rowCount(), 1, 20000);
        QCOMPARE(phonebookProvider()->limit(), 1);

        // No kind has the value 7. It is still taken over and signalled, the third change after
        // journal and all, but the single row of the previous search stays as it was.
        m_controller->setFilterType(SearchController::FilterType(7));
        QCOMPARE(changed.size(), 3);
        QCOMPARE(m_controller->journalSearchResultList()->rowCount(), 1);
        m_controller->setFilterType(SearchController::PhonebookResults);
        // Read with no wait in between, since a chosen kind does not go through the typing delay.
        QCOMPARE(phonebookProvider()->currentQuery(), QStringLiteral("Kiwi Caller"));
        // init resets neither the filter nor the query, so both are put back here for the tests
        // that follow.
        m_controller->setFilterType(SearchController::AllResults);
        m_controller->search(QString());
    }

    // Account entries of a phonebook answer whose numbers belong to roster
    // items join the contacts results one event-loop turn after the answer.
    void rosterUsersOfPhonebookAnswerJoinContacts()
    {
        // Starts at -1 so that an answer that never came differs from one that came while the
        // contacts count was still 0.
        int contactsAtAnswer = -1;
        connect(m_controller, &SearchController::phonebookResultsCntChanged, this, [this, &contactsAtAnswer] {
            // A change of the count to 0 is no answer with hits and must not overwrite the noted
            // value.
            if (m_controller->phonebookResultsCnt() > 0)
                contactsAtAnswer = m_controller->contactResultsCnt();
        });
        // "Acct" matches entry 43 but not the name "Kiwi Contact". The one contact that appears
        // later is thus found by the shared number 0301999 and not by its name.
        m_controller->search(QStringLiteral("Acct"));
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->phonebookResultsCnt(), 1, 20000);
        QCOMPARE(contactsAtAnswer, 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->contactResultsCnt(), 1, 20000);
        QCOMPARE(comboText(1), QStringLiteral("Contacts (1)"));
        disconnect(m_controller, nullptr, this, nullptr);
        m_controller->search(QString());
    }

    // Each row gives how many members are stored beforehand, named n0, n1 and so on from the
    // oldest, the name to append, and the names expected afterwards in stored order.
    void appendKeepsTenWithoutRepeats_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("names");
        const QStringList nine{"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9"};
        // Ten members n0 to n9 plus a new one would be eleven, so n0 goes and n1 to n9 stay in
        // front of the new one.
        QTest::newRow("eleventh drops the oldest") << 10 << "new" << (nine + QStringList{"new"});
        QTest::newRow("repeat moves to the end") << 3 << "n1" << QStringList{"n0", "n2", "n1"};
        // The repeated name leaves its old place before the limit counts, so the full list of ten
        // stays at ten and n1 is not lost.
        QTest::newRow("oldest repeats") << 10 << "n0" << (nine + QStringList{"n0"});
        QTest::newRow("first") << 0 << "new" << QStringList{"new"};
    }

    void appendKeepsTenWithoutRepeats()
    {
        QFETCH(int, stored);
        QFETCH(QString, name);
        QFETCH(QStringList, names);
        QJsonObject object;
        // Keys count up from 1000, so their text order is the order of age. The appended member
        // must get a key that sorts after all of them.
        for (int i = 0; i < stored; ++i)
            object.insert(QString::number(1000 + i), member(SearchResult::JournalResult, QStringLiteral("n%1").arg(i)));
        if (stored > 0)
            QVERIFY(settings()->setJsonObject(kRecentKey, object));
        // The stored members are journal results while the appended one is a contact. A repeat is
        // thus recognised by its name alone, and the type of the new member replaces the old one.
        m_controller->appendSearchResult(SearchResult::ContactsResult, name);
        const QJsonObject after = settings()->jsonObject(kRecentKey);
        QStringList kept;
        for (const QString &key : after.keys())
            kept << after.value(key).toObject().value(QStringLiteral("name")).toString();
        QCOMPARE(kept, names);
        const QJsonObject added = after.value(after.keys().last()).toObject();
        QCOMPARE(added.value(QStringLiteral("type")).toInt(), int(SearchResult::ContactsResult));
    }

    // The list is rebuilt from the roster, the stores and the server;
    // members whose object no store holds are dropped from the setting, a
    // member of a kind this client does not know stays, and invalid
    // phonebook ids send nothing.
    void loadRebuildsEveryKind()
    {
        // The members that must survive loading. The first four, of types 1 to 4, each become a
        // row. The last three give no row: 0 is no known kind, and "0" and "forty" are no valid
        // phonebook ids.
        QJsonObject object{{"1000", member(1, m_contactName)},
                           {"1001", member(2, QStringLiteral("42"))},
                           {"1002", member(3, m_chatEventId)},
                           {"1003", member(4, m_journalName)},
                           {"1005", member(0, QStringLiteral("untyped"))},
                           {"1006", member(2, QStringLiteral("0"))},
                           {"1007", member(2, QStringLiteral("forty"))}};
        QJsonObject stored = object;
        // Adds three members that point to a journal entry, a contact and a chat message that were
        // never written. Loading must remove exactly these.
        stored.insert(QStringLiteral("1004"), member(4, QStringLiteral("events/event-404")));
        stored.insert(QStringLiteral("1008"), member(1, QStringLiteral("users/user-404")));
        stored.insert(QStringLiteral("1009"), member(3, QStringLiteral("events/event-405")));
        QVERIFY(settings()->setJsonObject(kRecentKey, stored));
        m_controller->loadRecentResultList();
        // Contact, chat and journal rows come from local data and are there as soon as the call
        // returns. The phonebook row of type 2 follows once the server has answered.
        QCOMPARE(shownTypes(), (QList<int>{1, 3, 4}));
        QTRY_COMPARE_WITH_TIMEOUT(shownTypes(), (QList<int>{1, 2, 3, 4}), 20000);
        // One lookup, for 42, although three members are of the phonebook type.
        QCOMPARE(lookups(), QList<int>{42});
        QCOMPARE(settings()->jsonObject(kRecentKey), object);

        // Loaded once; clearing keeps the setting for the next load.
        m_controller->loadRecentResultList();
        QCOMPARE(m_controller->recentResults()->rowCount(), 4);
        m_controller->clearRecentResultList();
        QCOMPARE(m_controller->recentResults()->rowCount(), 0);
        m_controller->loadRecentResultList();
        // Waits again, since the phonebook row may come later than the three local ones.
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->recentResults()->rowCount(), 4, 20000);

        m_controller->resetRecentResultList();
        // Unlike clearing, a reset also removes the stored setting.
        QVERIFY(!settings()->contains(kRecentKey));
        QCOMPARE(m_controller->recentResults()->rowCount(), 0);
    }

    // Journal hits are calls and messenger conversations: ten opened
    // conversations fill the setting, and all of them come back as
    // messenger entries and stay stored.
    void messengerHitsComeBack()
    {
        auto messenger = m_client.get<service::store::WhatsappStore>();
        QJsonObject object;
        QList<data::WhatsappEntryPtr> rows;
        for (int i = 0; i < 10; ++i) {
            auto entry = data::WhatsappEntry::create();
            entry->setName(QStringLiteral("whatsapp/recent-%1").arg(i));
            entry->setWamid(QStringLiteral("wamid.recent-%1").arg(i));
            entry->setSource(QStringLiteral("tel-49301/whatsapp"));
            entry->setTarget(QStringLiteral("queues/queue-1"));
            entry->setNumber(QStringLiteral("+49301"));
            entry->setTime(QDateTime::fromSecsSinceEpoch(1700000000 + i));
            entry->setBody(QStringLiteral(R"({"msg":"kiwi %1"})").arg(i));
            rows << entry;
            // Stored as a plain journal result: the setting does not tell a call from a messenger
            // conversation, so loading has to find out from the name which store holds the object.
            object.insert(QString::number(2000 + i), member(SearchResult::JournalResult, entry->name()));
        }
        QVERIFY(messenger->storeEntries(rows));
        QVERIFY(settings()->setJsonObject(kRecentKey, object));
        m_controller->loadRecentResultList();
        QCOMPARE(shownTypes(), QList<int>(10, SearchResult::JournalResult));
        auto *list = m_controller->recentResults();
        for (int row = 0; row < list->rowCount(); ++row) {
            const auto proxy =
                    list->data(list->index(row, 0), data::ui::search::SearchResultList::ResultJournalEntryRole)
                            .value<data::JournalEntryQmlProxy>();
            // Guards the two reads below, which would dereference a null item if the row carried
            // no entry.
            QVERIFY(proxy.item());
            QCOMPARE(proxy.item()->sourceType, int(data::JournalEntry::Whatsapp));
            QVERIFY(proxy.item()->name.startsWith(QLatin1String("whatsapp/recent-")));
        }
        // Had the load asked the journal store alone, these ten names would have counted as
        // unknown and been dropped from the setting.
        QCOMPARE(settings()->jsonObject(kRecentKey), object);
    }

    void appendReloadsTheListLater()
    {
        m_controller->appendSearchResult(SearchResult::JournalResult, m_journalName);
        // The result is stored at once, but the list is still empty when the call returns; the
        // rebuilt row appears only after the event loop has run.
        QCOMPARE(m_controller->recentResults()->rowCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(shownTypes(), QList<int>{SearchResult::JournalResult}, 20000);
    }

    // Only the server's refusal drops a stored phonebook result; a request
    // that gets no answer, or that cannot be sent (the link lost, offline),
    // keeps it and offers the retry.
    void failedPhonebookResult_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("failed");
        // Means that the row leaves the account's state alone. It works because the test applies
        // only states of 0 and above.
        const int online = -1;
        QTest::newRow("refused") << false << online << false << false;
        QTest::newRow("time-out") << true << online << true << true;
        QTest::newRow("link lost") << false << int(data::Account::ConnectionLoss) << true << true;
        QTest::newRow("offline") << false << int(data::Account::ConnectionDisconnected) << true << true;
    }

    void failedPhonebookResult()
    {
        QFETCH(bool, silent);
        QFETCH(int, state);
        QFETCH(bool, kept);
        QFETCH(bool, failed);
        m_client.server.setPhonebookSilent(silent);
        const data::Account::ConnectionStateEnum before = account()->connectionState();
        // A failed check returns from the function early, so a guard restores the state. Without
        // it the shared client would stay marked as offline for the following rows.
        const auto restoreState = qScopeGuard([this, before] { account()->setConnectionState(before); });
        if (state >= 0)
            account()->setConnectionState(data::Account::ConnectionStateEnum(state));
        // A shorter tick lets the unanswered request run out within the wait below. init sets the
        // usual interval again.
        util::AbstractDispatcher::setTickInterval(20);
        // An entry of its own per row: a late answer about an earlier row's
        // entry does not touch this one.
        const QString missing = QString::number(9000 + ++m_missingEntries);
        // The journal member can always be loaded. It shows that a failed phonebook lookup neither
        // hides nor removes the other results.
        const QJsonObject object{{"1000", member(2, missing)}, {"1001", member(4, m_journalName)}};
        QVERIFY(settings()->setJsonObject(kRecentKey, object));
        QSignalSpy failedChanged(m_controller, &SearchController::loadRecentResultsFailedChanged);
        m_controller->loadRecentResultList();
        // Each row waits for its own outcome: one change of the failed flag, or the setting
        // shrinking from two members to one after a refusal.
        QTRY_VERIFY_WITH_TIMEOUT(failed ? failedChanged.size() == 1 : settings()->jsonObject(kRecentKey).size() == 1,
                                 20000);
        QCOMPARE(m_controller->loadRecentResultsFailed(), failed);
        QCOMPARE(settings()->jsonObject(kRecentKey).contains(QStringLiteral("1000")), kept);
        QCOMPARE(shownTypes(), QList<int>{SearchResult::JournalResult});
        // The state is only set on the account while the server keeps running, so an empty list
        // means the client itself held the request back.
        if (state >= 0)
            QVERIFY(lookups().isEmpty());
        // Clearing the list also takes back the failed flag.
        m_controller->clearRecentResultList();
        QVERIFY(!m_controller->loadRecentResultsFailed());
    }
};

QTEST_MAIN(TstSearchController)
#include "tst_searchcontroller.moc"
