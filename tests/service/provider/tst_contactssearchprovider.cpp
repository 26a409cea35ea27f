/*
 * Tests a contact search that settles its hit count inside find() and hands over the matching rows
 * one turn of the event loop later. Every test starts from a new registry, account and provider
 * with the same five roster entries, so names and counts from one test never reach the next.
 * Searches go in through the provider; results are read back as the provider's count and as rows
 * of its list or of the sorting proxy. A test that reads rows must therefore let the event loop
 * turn after find(), while a change of sort type or favourite is visible without waiting.
 */
#include <QSignalSpy>
#include <QTest>

#include "data/account.h"
#include "data/rosterlist.h"
#include "service/provider/contactssearchprovider.h"
#include "service/registry.h"

using data::RosterItemPtr;
using data::RosterUser;
using service::provider::ContactsSearchProvider;
using service::provider::ContactsSearchResultList;

namespace {

// The id becomes part of the roster name, so it has to be unique within a test: the account itself
// is user-0, init() uses 1, 2, 3 and 5, and the tests add 10 to 14 and 20 to 23.
data::RosterUserPtr user(int id, const QString &fullName, const QString &number)
{
    const data::RosterUserPtr u = RosterUser::create(QStringLiteral("users/user-%1").arg(id));
    u->setFullName(fullName);
    u->setPhoneNumber(number);
    return u;
}

} // namespace

class TestContactsSearchProvider : public QObject
{
    Q_OBJECT

private:
    service::Registry *m_registry = nullptr;
    ContactsSearchProvider *m_provider = nullptr;

    // Goes through m_registry, so it can be used only between init() and cleanup().
    data::Account *account() const { return m_registry->account().data(); }

    // Names of the proxy's rows, in its order, once the deferred rows came.
    QStringList shown()
    {
        QStringList result;
        auto *proxy = m_provider->proxyModel();
        for (int row = 0; row < proxy->rowCount(); ++row)
            result << proxy->index(row, 0).data(ContactsSearchResultList::DisplayNameRole).toString();
        return result;
    }

    // Turns the event loop before reading, because rows read straight after find() would still
    // lack the new hits. A limit of -1 lists every hit.
    QStringList search(const QString &text, int limit = -1)
    {
        m_provider->find(text, limit);
        QTest::qWait(0);
        QCoreApplication::processEvents();
        return shown();
    }

private slots:
    void init()
    {
        m_registry = new service::Registry();
        account()->setName(QStringLiteral("users/user-0"));
        m_provider = new ContactsSearchProvider();
        m_registry->add(m_provider);
        m_provider->setRegistry(m_registry);
        m_provider->initialize();

        // "Anne Hidden" and the agent "Anne Bot" would match the same text as the two visible
        // Annes, so a filter that let either through would raise the counts expected below.
        const auto hidden = user(5, QStringLiteral("Anne Hidden"), QStringLiteral("999"));
        hidden->setIsHidden(true);
        const auto agent = data::AiAgent::create(QStringLiteral("aiagents/aiagent-1"));
        agent->setFullName(QStringLiteral("Anne Bot"));
        // The roster is filled after initialize(), so the provider has to find entries that arrive
        // once it is already running.
        account()->roster()->initialize({user(1, QStringLiteral("Anne Berg"), QStringLiteral("123")),
                                         user(2, QStringLiteral("anne Berg"), QStringLiteral("567")),
                                         user(3, QStringLiteral("Bob"), QStringLiteral("1200")), hidden, agent});
    }

    void cleanup()
    {
        delete m_registry;
        m_registry = nullptr;
    }

    void edgeCases_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("empty") << QString() << -1 << 0 << QStringList{};
        QTest::newRow("blanks and tabs") << QStringLiteral(" \t  ") << -1 << 0 << QStringList{};
        // Each word must match, but not in the same field: "ann" fits the name and "12" the number
        // 123. The other Anne has 567, and Bob's 1200 lacks "ann".
        QTest::newRow("one word in each field") << QStringLiteral("ann 12") << -1 << 1 << QStringList{"Anne Berg"};
        QTest::newRow("blanks around and between change nothing")
                << QStringLiteral("  ann \t 12 ") << -1 << 1 << QStringList{"Anne Berg"};
        QTest::newRow("case ignored, substrings")
                << QStringLiteral("NNE") << -1 << 2 << QStringList{"Anne Berg", "anne Berg"};
        QTest::newRow("hidden entries and AI agents never found")
                << QStringLiteral("hidden") << -1 << 0 << QStringList{};
        // "1" is in 123 and 1200, so the count is 2 although one row is listed.
        QTest::newRow("limit 1: every hit counted, one row")
                << QStringLiteral("1") << 1 << 2 << QStringList{"Anne Berg"};
    }

    void edgeCases()
    {
        QFETCH(QString, query);
        QFETCH(int, limit);
        QFETCH(int, count);
        QFETCH(QStringList, rows);
        // Fixes the order for the rows that expect both Annes.
        m_provider->setSortType(0);
        QSignalSpy counted(m_provider, &ContactsSearchProvider::countChanged);
        m_provider->find(query, limit);
        QCOMPARE(m_provider->count(), count);
        // init() runs before each data row, so the count starts at 0 and a search without hits
        // changes nothing to announce.
        QCOMPARE(counted.count(), count == 0 ? 0 : 1);
        // Like the count, the found names ignore the limit.
        QCOMPARE(m_provider->foundNames().size(), count);
        // The rows follow one event-loop turn later.
        QCOMPARE(m_provider->resultList()->rowCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(shown(), rows, 20000);
    }

    // "Zed" matches nothing from init(), so the five hits are exactly the entries added here.
    void limitOneWithFiveHits()
    {
        QList<RosterItemPtr> items;
        for (int i = 0; i < 5; ++i)
            items << user(10 + i, QStringLiteral("Zed %1").arg(i), QString());
        for (const RosterItemPtr &item : std::as_const(items))
            account()->roster()->addItem(item);
        m_provider->find(QStringLiteral("zed"), 1);
        QCOMPARE(m_provider->count(), 5);
        QTRY_COMPARE_WITH_TIMEOUT(m_provider->resultList()->rowCount(), 1, 20000);
        QCOMPARE(m_provider->resultList()->items().constFirst(), items.constFirst());
    }

    void favouritesFirstUnderEverySortType()
    {
        // Names, numbers and times are chosen to disagree: A precedes B by name, but B has the
        // lower number (10 against 30) and the later activity. C and D are favourites and must
        // lead regardless.
        const QDateTime noon(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
        const auto a = user(20, QStringLiteral("Kim A"), QStringLiteral("30"));
        const auto b = user(21, QStringLiteral("Kim B"), QStringLiteral("10"));
        const auto c = user(22, QStringLiteral("Kim C"), QStringLiteral("20"));
        const auto d = user(23, QStringLiteral("Kim D"), QStringLiteral("40"));
        c->setIsFavorite(true);
        d->setIsFavorite(true);
        a->setLastActivity(noon);
        b->setLastActivity(noon.addSecs(60));
        c->setLastActivity(noon);
        d->setLastActivity(noon);
        for (const auto &item : {a, b, c, d})
            account()->roster()->addItem(item);

        m_provider->setSortType(0);
        QCOMPARE(search(QStringLiteral("kim")), (QStringList{"Kim C", "Kim D", "Kim A", "Kim B"}));
        m_provider->setSortType(1);
        QCOMPARE(shown(), (QStringList{"Kim C", "Kim D", "Kim B", "Kim A"}));
        m_provider->setSortType(2);
        QCOMPARE(shown(), (QStringList{"Kim C", "Kim D", "Kim B", "Kim A"}));

        // A favourite change of a listed row moves it at once.
        a->setIsFavorite(true);
        // A now ties with C and D at noon and joins them; B stays last despite being 60 seconds
        // newer, since favourites outrank the sort value.
        QCOMPARE(shown(), (QStringList{"Kim A", "Kim C", "Kim D", "Kim B"}));
        // Once no longer listed, its changes re-sort nothing.
        search(QStringLiteral("bob"));
        // The spy is created after the new search, so it sees only what the unlisted entry causes.
        QSignalSpy favourites(m_provider->resultList(), &ContactsSearchResultList::favoritesChanged);
        a->setIsFavorite(false);
        QCOMPARE(favourites.count(), 0);
    }

    void aNewSearchDropsTheRowsNotYetAppended()
    {
        m_provider->find(QStringLiteral("anne"), -1);
        m_provider->find(QStringLiteral("bob"), -1);
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringList{"Bob"}, 20000);
        // One more turn gives leftover "anne" rows the chance to appear; without it the test could
        // pass before they came.
        QTest::qWait(0);
        QCOMPARE(shown(), QStringList{"Bob"});
    }

    void listRowsAndRoles()
    {
        ContactsSearchResultList *list = m_provider->resultList();
        // Rows are added directly here, without a find() to set the limit.
        m_provider->setLimit(-1);
        const RosterItemPtr anne = account()->roster()->find(QStringLiteral("users/user-1"));
        anne->setIsFavorite(true);
        list->addContact(anne);
        // A repeated entry and a null one are both ignored, which leaves one row.
        list->addContact(anne);
        list->addContact({});
        QCOMPARE(list->rowCount(), 1);
        const QModelIndex row = list->index(0, 0);
        QCOMPARE(row.data(ContactsSearchResultList::DisplayNameRole).toString(), QStringLiteral("Anne Berg"));
        QCOMPARE(row.data(ContactsSearchResultList::IsFavoriteRole).toString(), QStringLiteral("FAVORITES"));
        QCOMPARE(row.data(ContactsSearchResultList::SharedItemRole).value<RosterItemPtr>(), anne);
        QCOMPARE(row.data(ContactsSearchResultList::ContactRole).value<data::RosterItemQmlProxy>().item(), anne.data());
        QCOMPARE(list->roleNames().value(ContactsSearchResultList::ContactRole), QByteArray("contact"));
        // Two invalid indexes, then a valid row asked for a role the list doesn't know: each must
        // give a valid QVariant whose proxy holds no item.
        for (const QModelIndex &empty : {list->index(0, 0).siblingAtRow(-1), list->index(5, 0), row}) {
            const int role = empty == row ? 260 : int(ContactsSearchResultList::DisplayNameRole);
            const QVariant value = list->data(empty, role);
            QVERIFY(value.isValid());
            QVERIFY(!value.value<data::RosterItemQmlProxy>().item());
        }
        // The count is still 0 because no search ran, so setting 0 again must stay silent.
        QSignalSpy counted(m_provider, &ContactsSearchProvider::countChanged);
        m_provider->setCount(0);
        QCOMPARE(counted.count(), 0);
    }
};

// No widgets are needed, but the deferred rows do need the application's event loop.
QTEST_GUILESS_MAIN(TestContactsSearchProvider)
#include "tst_contactssearchprovider.moc"
