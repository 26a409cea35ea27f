/*
 * Checks which roster items a RosterProxyModel shows, in which order, and whether it follows later
 * changes to those items. A new account is made for each test run, its roster is filled with known
 * items, and a local proxy is attached to that roster. The tests then set flags, search text, a
 * predicate or a sort type on the proxy and compare the display names read back from its rows.
 * Expected results depend on the exact names, numbers and states given to the items, so a change
 * to one item can alter several tests.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "data/account.h"
#include "data/rosterlist.h"
#include "data/teams/teamentry.h"
#include "data/teams/teampresence.h"
#include "team.pb.h"
#include "ui/contacts/rosterproxymodel.h"

using namespace data;
using data::roster::RosterList;
using ::ui::RosterProxyModel;

namespace {

// Gives a team the user's agent state in its queue.
void setAgentState(const TeamPtr &team, bool member, bool paused, bool isDynamic)
{
    // A team that never goes through here keeps its initial presence, which is how the roster
    // below gets a team the user does not belong to.
    vx::proto::team::QueueMemberState state;
    state.set_loggedin(member);
    state.set_paused(paused);
    state.set_dynamic(isDynamic);
    team->teamPresence()->updateFromQueueMemberState(state);
}

// Reads the names row by row through the proxy, so the result keeps the proxy's own order and can
// also serve to check sorting.
QStringList shownNames(const RosterProxyModel &proxy)
{
    QStringList result;
    for (int row = 0; row < proxy.rowCount(); ++row)
        result << proxy.index(row, 0).data(RosterList::FullNameRole).toString();
    return result;
}

// Takes its argument by value, so the caller's list keeps its order.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

enum class List {
    Main,
    Transfer,
    Dialpad,
    DialpadNoGroups,
    Groups,
    Waba,
    DynamicTeams
};

// Expects a newly made proxy: each case only changes the settings it needs and resets none, so a
// second call on the same proxy would add to the first. Main stands for the proxy's defaults.
void configure(RosterProxyModel &proxy, List list)
{
    switch (list) {
    case List::Main:
        break;
    case List::Transfer:
        proxy.setOnlyTransferTargets(true);
        break;
    case List::DialpadNoGroups:
        proxy.setGroupsEnabled(false);
        // The list without groups is the dial pad list with one more restriction, so it goes on to
        // switch off doorbells and extension switches as well.
        Q_FALLTHROUGH();
    case List::Dialpad:
        proxy.setDoorbellsEnabled(false);
        proxy.setExtensionSwitchesEnabled(false);
        break;
    case List::Groups:
        proxy.setOnlyGroupsEnabled(true);
        break;
    case List::Waba:
        proxy.setOnlyWabaTeams(true);
        break;
    case List::DynamicTeams:
        proxy.setOnlyDynamicTeams(true);
        break;
    }
}

} // namespace

// Lets QTest carry List values in a data column. The macro specialises a Qt template and so has to
// stand outside any namespace.
Q_DECLARE_METATYPE(List)

class TestRosterProxyModel : public QObject
{
    Q_OBJECT

private:
    // Made by init() and released by cleanup(). The raw roster pointers in the tests are used only
    // while this is held, and each local proxy is gone before cleanup() runs.
    AccountPtr m_account;

    // Fills the current account's roster with eleven items, each there to separate one filter rule
    // from another. The ids matter too, since tests look items up by them.
    RosterList *acceptanceRoster()
    {
        RosterList *list = m_account->roster();
        const auto user = [](int id, const QString &fullName, const QString &number) {
            const RosterUserPtr u = RosterUser::create(QStringLiteral("users/user-%1").arg(id));
            u->setFullName(fullName);
            u->setPhoneNumber(number);
            return u;
        };
        const RosterUserPtr ann = user(1, QStringLiteral("Ann Lee"), QStringLiteral("1234"));
        const RosterUserPtr hidden = user(2, QStringLiteral("Bob Ann"), QStringLiteral("300"));
        hidden->setIsHidden(true);
        // The capitals are in the number, not the name: "ANN" finds this user and "ann" does not.
        const RosterUserPtr zed = user(3, QStringLiteral("Zed"), QStringLiteral("ANN5"));
        zed->setStatusText(QStringLiteral("At lunch"));
        const PhonebookEntryPtr book = PhonebookEntry::createShared(QStringLiteral("phonebooks/phonebook-1"));
        book->setFullName(QStringLiteral("Pia 12a"));
        // Contains both "123" and "123456", so only the length of the typed number decides whether
        // this entry is found.
        book->setPhoneNumber(QStringLiteral("0301234567"));
        const GroupPtr group = Group::createShared(QStringLiteral("groups/group-1"));
        group->setFullName(QStringLiteral("Group Ann"));
        group->setPhoneNumber(QStringLiteral("12"));
        const TeamPtr waba = TeamEntry::createShared(QStringLiteral("queues/queue-1"));
        waba->setFullName(QStringLiteral("Waba team"));
        waba->setHasWaba(true);
        // Logged in, not paused and not dynamic: a member's team that must stay out of the dynamic
        // list.
        setAgentState(waba, true, false, false);
        const TeamPtr foreign = TeamEntry::createShared(QStringLiteral("queues/queue-2"));
        foreign->setFullName(QStringLiteral("Foreign team"));
        // Has the same messenger flag as the team above but no agent state, so the flag alone must
        // not be enough for the Waba list.
        foreign->setHasWaba(true);
        // The user is no member of this one.
        const TeamPtr dynamic = TeamEntry::createShared(QStringLiteral("queues/queue-3"));
        dynamic->setFullName(QStringLiteral("Dynamic team"));
        // Paused on purpose: a paused member still has to see the team among the dynamic ones.
        setAgentState(dynamic, true, true, true);
        const DoorbellPtr door = Doorbell::create(QStringLiteral("telephony/doorbell-1"));
        door->setFullName(QStringLiteral("Door"));
        const ExtensionSwitchPtr sw = ExtensionSwitch::create(QStringLiteral("telephony/extensionswitch-1"));
        sw->setFullName(QStringLiteral("Switch"));
        const AiAgentPtr agent = AiAgent::create(QStringLiteral("aiagents/aiagent-1"));
        // Its name would match "ann", so it would turn up in those searches if AI agents were let
        // through.
        agent->setFullName(QStringLiteral("Ann Bot"));
        list->initialize({ann, hidden, zed, book, group, waba, foreign, dynamic, door, sw, agent});
        return list;
    }

private slots:
    // QTest calls this before every test function and every data row, so items changed in one run
    // do not reach the next.
    void init()
    {
        m_account = Account::create();
        m_account->setName(QStringLiteral("users/user-0"));
    }

    void cleanup() { m_account.reset(); }

    void acceptance_data()
    {
        QTest::addColumn<List>("list");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");

        // The order here carries no meaning, because acceptance() sorts both sides before
        // comparing.
        const QStringList main{"Ann Lee",      "Zed",          "Pia 12a", "Group Ann", "Waba team",
                               "Foreign team", "Dynamic team", "Door",    "Switch"};
        QTest::newRow("main list: no hidden user, no AI agent") << List::Main << QString() << main;
        QTest::newRow("only blanks: every word matches") << List::Main << QStringLiteral("   ") << main;
        QTest::newRow("transfer targets: users and groups, hidden too")
                << List::Transfer << QString() << QStringList{"Ann Lee", "Bob Ann", "Zed", "Group Ann"};
        QTest::newRow("transfer targets match the words")
                << List::Transfer << QStringLiteral("ann") << QStringList{"Ann Lee", "Bob Ann", "Group Ann"};
        QTest::newRow("short number hides phonebook entries")
                << List::Main << QStringLiteral("123") << QStringList{"Ann Lee"};
        QTest::newRow("long number finds phonebook entries")
                << List::Main << QStringLiteral("123456") << QStringList{"Pia 12a"};
        // The letter makes the difference: "12a" is as short as "123", yet the phonebook entry is
        // found by its name "Pia 12a". Ann's number 1234 does not contain it.
        QTest::newRow("digits and a letter find phonebook entries")
                << List::Main << QStringLiteral("12a") << QStringList{"Pia 12a"};
        // Words may match in different fields. Ann Lee has "ann" in the name and "12" in 1234;
        // Group Ann has the number 12. Pia 12a contains "12" but not "ann".
        QTest::newRow("every word must match")
                << List::Main << QStringLiteral("ann 12") << QStringList{"Ann Lee", "Group Ann"};
        QTest::newRow("name ignores case, number does not")
                << List::Main << QStringLiteral("ann") << QStringList{"Ann Lee", "Group Ann"};
        QTest::newRow("number matches its own case")
                << List::Main << QStringLiteral("ANN") << QStringList{"Ann Lee", "Zed", "Group Ann"};
        QTest::newRow("a user's status text matches") << List::Main << QStringLiteral("LUNCH") << QStringList{"Zed"};
        QTest::newRow("dial pad: no doorbells, no switches")
                << List::Dialpad << QString()
                << QStringList{"Ann Lee", "Zed", "Pia 12a", "Group Ann", "Waba team", "Foreign team", "Dynamic team"};
        QTest::newRow("dial pad without groups")
                << List::DialpadNoGroups << QString()
                << QStringList{"Ann Lee", "Zed", "Pia 12a", "Waba team", "Foreign team", "Dynamic team"};
        QTest::newRow("groups only") << List::Groups << QString() << QStringList{"Group Ann"};
        // The text matches no item, yet the team is shown, so this list ignores the search.
        QTest::newRow("messenger teams of the user, search not read")
                << List::Waba << QStringLiteral("nothing like it") << QStringList{"Waba team"};
        QTest::newRow("dynamic teams of the user") << List::DynamicTeams << QString() << QStringList{"Dynamic team"};
        // Unlike the messenger list, this one does apply the search: Waba team has the word but is
        // not dynamic, Dynamic team is dynamic but lacks the word.
        QTest::newRow("dynamic teams and search") << List::DynamicTeams << QStringLiteral("waba") << QStringList{};
    }

    void acceptance()
    {
        QFETCH(List, list);
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);

        RosterProxyModel proxy;
        // Watches the proxy's model signals and structure through all the steps below and reports
        // an inconsistency as a failure of the running test.
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        configure(proxy, list);
        proxy.setRosterList(acceptanceRoster());
        proxy.setFilter(filter);
        QCOMPARE(sorted(shownNames(proxy)), sorted(shown));
    }

    void predicateCombinesWithTheWords()
    {
        RosterProxyModel proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setRosterList(acceptanceRoster());
        // Captured by reference, so every copy of the predicate counts into this one variable.
        int calls = 0;
        const RosterProxyModel::Predicate groups = [&calls](const RosterItemPtr &item) {
            ++calls;
            return item->isGroup();
        };
        proxy.setFilterPredicate(groups);
        QCOMPARE(shownNames(proxy), QStringList{"Group Ann"});
        proxy.setFilter(QStringLiteral("Lee"));
        // Ann Lee has the word but is no group, and Group Ann lacks the word. Both conditions have
        // to hold.
        QCOMPARE(shownNames(proxy), QStringList{});

        // The same predicate again still re-filters.
        proxy.setFilter(QString());
        calls = 0;
        proxy.setFilterPredicate(groups);
        // The row count is read before the counter, so filtering put off until rows are asked for
        // is counted too.
        QCOMPARE(proxy.rowCount(), 1);
        const int once = calls;
        QVERIFY(once > 0);
        proxy.setFilterPredicate(groups);
        QCOMPARE(proxy.rowCount(), 1);
        // If one pass costs 11 calls, the total must now be 22. A skipped second pass would leave
        // it at 11.
        QCOMPARE(calls, 2 * once);

        proxy.setFilterPredicate({});
        // An empty predicate lifts the restriction: eleven items less the hidden user and the AI
        // agent.
        QCOMPARE(proxy.rowCount(), 9);
    }

    void sameFilterTextEmitsOnce()
    {
        RosterProxyModel proxy;
        proxy.setRosterList(acceptanceRoster());
        // Attached after the roster is set, so only signals from the filter calls are counted.
        QSignalSpy changed(&proxy, &RosterProxyModel::filterChanged);
        proxy.setFilter(QStringLiteral("ann"));
        proxy.setFilter(QStringLiteral("ann"));
        QCOMPARE(changed.count(), 1);
        proxy.setFilter(QStringLiteral("Ann"));
        // A change of case alone counts as a new filter, since numbers are matched with their
        // case.
        QCOMPARE(changed.count(), 2);
    }

    // The keys kept per row follow what the items report as changed.
    void changedItemsAreFilteredAndSortedAgain()
    {
        RosterList *list = acceptanceRoster();
        RosterProxyModel proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setRosterList(list);
        proxy.setSortType(RosterList::SortByFullName);
        proxy.setFilter(QStringLiteral("lunch"));
        QCOMPARE(shownNames(proxy), QStringList{"Zed"});

        // No event loop runs between a change and its check, so the proxy has to update its rows
        // within the setter call.
        list->find(QStringLiteral("users/user-3")).staticCast<RosterUser>()->setStatusText(QStringLiteral("away"));
        QCOMPARE(shownNames(proxy), QStringList{});
        // The activity description is searched like the status text, again ignoring case.
        list->find(QStringLiteral("users/user-1"))
                .staticCast<RosterUser>()
                ->setActivityDescription(QStringLiteral("Lunch break"));
        QCOMPARE(shownNames(proxy), QStringList{"Ann Lee"});

        proxy.setFilter(QStringLiteral("ann"));
        // The extra parentheses keep the preprocessor from splitting the macro argument at the
        // comma. The names are not sorted here, because their order is part of the check.
        QCOMPARE(shownNames(proxy), (QStringList{"Ann Lee", "Group Ann"}));
        // Still matches "ann" but now sorts ahead of Ann Lee, so the row has to move rather than
        // appear or vanish.
        list->find(QStringLiteral("groups/group-1"))->setFullName(QStringLiteral("Aardvark Ann"));
        QCOMPARE(shownNames(proxy), (QStringList{"Aardvark Ann", "Ann Lee"}));
        list->find(QStringLiteral("users/user-3"))->setPhoneNumber(QStringLiteral("ann"));
        QCOMPARE(shownNames(proxy), (QStringList{"Aardvark Ann", "Ann Lee", "Zed"}));
        list->find(QStringLiteral("users/user-1"))->setIsHidden(true);
        QCOMPARE(shownNames(proxy), (QStringList{"Aardvark Ann", "Zed"}));
        list->find(QStringLiteral("users/user-3"))->setIsFavorite(true);
        // A favourite goes before all others, so Zed passes Aardvark Ann although the sort is by
        // name.
        QCOMPARE(shownNames(proxy), (QStringList{"Zed", "Aardvark Ann"}));

        // A row added later is filtered and sorted like the others.
        const RosterUserPtr late = RosterUser::create(QStringLiteral("users/user-9"));
        late->setFullName(QStringLiteral("Anna"));
        list->addItem(late);
        QCOMPARE(shownNames(proxy), (QStringList{"Zed", "Aardvark Ann", "Anna"}));
    }

    void order_data()
    {
        // A plain int, so that a row can hold a value outside the enum.
        QTest::addColumn<int>("sortType");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("by name") << int(RosterList::SortByFullName)
                                 << QStringList{"Dora", "Alice", "bob", "carl", "eve"};
        // Compared as text, "10" < "2" < "4" < "9", which puts Alice first after the favourite. As
        // numbers, 10 would put her last.
        QTest::newRow("by extension, as text")
                << int(RosterList::SortByExtension) << QStringList{"Dora", "Alice", "bob", "eve", "carl"};
        // Dora leads as favourite despite the earliest time. Alice has no time, so her name
        // decides and puts her ahead. Then eve at noon comes before bob and carl, who share ten
        // o'clock and fall back to their names.
        QTest::newRow("by recent, name where missing or equal")
                << int(RosterList::SortByLastActivity) << QStringList{"Dora", "Alice", "eve", "bob", "carl"};
        // Beyond the favourites the order is the items' variant order.
        QTest::newRow("unknown type: favourites first") << 7 << QStringList{"Dora"};
    }

    void order()
    {
        QFETCH(int, sortType);
        QFETCH(QStringList, order);

        const QDateTime morning(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC);
        const QDateTime ten(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
        const QDateTime noon(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
        struct Row
        {
            const char *name;
            const char *number;
            bool favourite;
            QDateTime lastActivity;
        };
        // The starting order equals none of the expected ones, so a proxy that does not sort
        // cannot pass.
        const QList<Row> rows{
                {"bob", "2", false, ten},      {"Alice", "10", false, {}}, {"carl", "9", false, ten},
                {"Dora", "30", true, morning}, {"eve", "4", false, noon},
        };
        QList<RosterItemPtr> items;
        for (int i = 0; i < rows.size(); ++i) {
            const RosterUserPtr u = RosterUser::create(QStringLiteral("users/user-%1").arg(i + 1));
            u->setFullName(QString::fromLatin1(rows[i].name));
            u->setPhoneNumber(QString::fromLatin1(rows[i].number));
            u->setIsFavorite(rows[i].favourite);
            u->setLastActivity(rows[i].lastActivity);
            items << u;
        }
        m_account->roster()->initialize(items);

        RosterProxyModel proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy typeChanged(&proxy, &RosterProxyModel::sortTypeChanged);
        proxy.setRosterList(m_account->roster());
        proxy.setSortType(RosterList::SortType(sortType));
        const QStringList shown = shownNames(proxy);
        // Needed for the row that lists only Dora: the next check compares just a prefix and would
        // not notice missing items.
        QCOMPARE(shown.size(), rows.size());
        QCOMPARE(shown.mid(0, order.size()), order);
        // Last activity is the type a new proxy starts with, so setting it changes nothing and
        // emits nothing. Every other value, 7 included, emits once.
        QCOMPARE(typeChanged.count(), sortType == RosterList::SortByLastActivity ? 0 : 1);
    }

    void firstItemIsNullWhenEmpty()
    {
        RosterProxyModel proxy;
        proxy.setRosterList(m_account->roster());
        QVERIFY(!proxy.firstItem().isValid());
        // The argument is evaluated first, so the roster is filled while the proxy is already
        // attached to it, and is then set again.
        proxy.setRosterList(acceptanceRoster());
        proxy.setSortType(RosterList::SortByFullName);
        const auto first = proxy.firstItem().value<RosterItemQmlProxy>();
        // QVERIFY leaves the function on failure, so the next line never dereferences a null item.
        QVERIFY(first.item());
        QCOMPARE(first.item()->fullName(), QStringLiteral("Ann Lee"));
    }
};

// Runs the tests with a QCoreApplication, as the models need no display.
QTEST_GUILESS_MAIN(TestRosterProxyModel)
#include "tst_rosterproxymodel.moc"
