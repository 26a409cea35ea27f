// The phonebook search provider with a scripted back end: which queries
// reach the back ends, the full, sorted and limited lists, the count and the
// user accounts among the answers.
#include <QSignalSpy>
#include <QtTest>

#include "cmd/phonebook/phonebookentry.h"
#include "data/phonebooks/vesmorphonebookentry.h"
#include "service/provider/phonebooksearchprovider.h"
#include "service/registry.h"

using service::provider::PhonebookSearchProvider;
using service::provider::PhonebookSearchResultList;

namespace {

// Records the queries; the test answers them.
class ScriptedBackEnd : public service::provider::AbstractPhonebookSearchProvider
{
    Q_OBJECT
public:
    // Kept in order of arrival with repeats, so comparing the whole list shows both a query that
    // was asked twice and one that was held back.
    QStringList queries;
    // Nothing is answered here, so a query stays pending until the test calls answer(). That is
    // how the tests leave some queries open while they send others.
    void search(const QString &query) override { queries << query; }
    void answer(const QString &query, const QList<data::PhonebookEntryPtr> &results)
    {
        emit searchCompleted(query, results);
    }
};

// The default type is not the one that makes a roster user, so a test about accounts has to pass
// "011account" itself.
data::PhonebookEntryPtr hit(const QString &fullName, const QString &type = QStringLiteral("028phonebook"),
                            const QString &phone = QString())
{
    vx::cmd::phonebook::PhonebookEntry record;
    record.setDisplayname(fullName);
    record.setType(type);
    record.setPhone(phone);
    return data::VesmorPhonebookEntry::createShared(record, true, QStringLiteral("VesmorGlobalPhonebook"));
}

// Names count from zero: hits(3) gives "Hit 0", "Hit 1" and "Hit 2", and hits(0) an empty list.
// Two calls repeat the same names, which limitedListAndCount() relies on when it answers twice.
QList<data::PhonebookEntryPtr> hits(int count)
{
    QList<data::PhonebookEntryPtr> list;
    for (int i = 0; i < count; ++i)
        list << hit(QStringLiteral("Hit %1").arg(i));
    return list;
}

// Reads the names in row order, so comparing the result checks the order of the model as well as
// its content.
QStringList names(const QAbstractItemModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.data(model.index(row, 0), PhonebookSearchResultList::DisplayNameRole).toString();
    return result;
}

} // namespace

class TestPhonebookSearchProvider : public QObject
{
    Q_OBJECT

    std::unique_ptr<service::Registry> m_registry;
    PhonebookSearchProvider *m_provider = nullptr;
    ScriptedBackEnd *m_backEnd = nullptr;

private slots:
    void init()
    {
        // Qt Test runs init() before each test function. A new registry, back end and provider
        // keep the limit, the current query and the recorded queries of one test out of the next.
        m_registry = std::make_unique<service::Registry>();
        m_backEnd = new ScriptedBackEnd();
        m_provider = new PhonebookSearchProvider();
        // The cast makes the static type of the argument the interface instead of ScriptedBackEnd.
        // Back end and provider are both added before initialize() runs.
        m_registry->add(static_cast<service::provider::AbstractPhonebookSearchProvider *>(m_backEnd));
        m_registry->add(m_provider);
        m_registry->initialize();
    }
    void cleanup() { m_registry.reset(); }

    void shortQueriesClearAndAskNobody()
    {
        // Three hits under a limit of 2 fill both lists, so the later checks for zero rows prove
        // that something was cleared.
        m_provider->find(QStringLiteral("Ada"), 2);
        m_backEnd->answer(QStringLiteral("Ada"), hits(3));
        // The spies start after the first answer, so their single signals belong to the short
        // query alone.
        QSignalSpy counted(m_provider, &PhonebookSearchProvider::countChanged);
        QSignalSpy removed(m_provider->fullSearchResultList(), &QAbstractItemModel::rowsRemoved);
        // Two characters are too few, while the three of "Ada" did reach the back end.
        m_provider->find(QStringLiteral("Ad"));
        QCOMPARE(counted.count(), 1);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(m_provider->count(), 0);
        QCOMPARE(m_provider->fullSearchResultList()->rowCount(), 0);
        QCOMPARE(m_provider->limitedSearchResultList()->rowCount(), 0);
        // isNull() is stricter than isEmpty(): a current query set to "" would fail here.
        QVERIFY(m_provider->currentQuery().isNull());
        QCOMPARE(m_backEnd->queries, QStringList{QStringLiteral("Ada")});
        // Out of range and unknown roles give an empty wrapper.
        const QVariant none = m_provider->fullSearchResultList()->data(m_provider->fullSearchResultList()->index(4),
                                                                       PhonebookSearchResultList::PhonebookEntryRole);
        QCOMPARE(none.value<data::PhonebookEntryQmlProxy>().item(), nullptr);
    }

    void sameQueryAgainOnlyTellsAboutUsers()
    {
        // One signal comes per answer, not per entry: two hits, neither of them an account, still
        // raise the count to 1.
        QSignalSpy users(m_provider, &PhonebookSearchProvider::rosterUserReceived);
        m_provider->find(QStringLiteral("Ada"));
        m_backEnd->answer(QStringLiteral("Ada"), hits(2));
        QCOMPARE(users.count(), 1);
        // "Ada" is already answered, so asking again only repeats the signal. The back end sees no
        // second query and the two rows are not doubled.
        m_provider->find(QStringLiteral("Ada"));
        QCOMPARE(users.count(), 2);
        QCOMPARE(m_backEnd->queries.size(), 1);
        QCOMPARE(m_provider->fullSearchResultList()->rowCount(), 2);

        // A query still waiting for its answer is not asked again, and the
        // lists stay as they are.
        m_provider->find(QStringLiteral("Bob"));
        m_provider->find(QStringLiteral("Carl"));
        // "Bob" becomes current again although "Carl" came in between, yet the back end has it
        // recorded once. The extra parentheses in the next line keep QCOMPARE from splitting its
        // arguments at the commas of the list.
        m_provider->find(QStringLiteral("Bob"));
        QCOMPARE(m_backEnd->queries, (QStringList{"Ada", "Bob", "Carl"}));
        QCOMPARE(m_provider->currentQuery(), QStringLiteral("Bob"));
    }

    void limitedListAndCount()
    {
        // Before any positive limit the limited list stays empty.
        m_provider->find(QStringLiteral("first"));
        m_backEnd->answer(QStringLiteral("first"), hits(2));
        QCOMPARE(m_provider->limitedSearchResultList()->rowCount(), 0);

        // The limit outlives the query that set it: "third" is sent without one and still runs
        // under the limit of 1.
        m_provider->find(QStringLiteral("second"), 1);
        m_provider->find(QStringLiteral("third"));
        QCOMPARE(m_provider->limit(), 1);
        m_backEnd->answer(QStringLiteral("third"), hits(5));
        QCOMPARE(m_provider->fullSearchResultList()->rowCount(), 5);
        QCOMPARE(m_provider->limitedSearchResultList()->rowCount(), 1);
        // The count follows the full list, not the limited one: 5 here, although a single row is
        // visible in the limited list.
        QCOMPARE(m_provider->count(), 5);
        // A second answer to the same query is appended, so 5 and 3 make 8. The repeated names
        // "Hit 0" to "Hit 2" are not merged.
        m_backEnd->answer(QStringLiteral("third"), hits(3));
        QCOMPARE(m_provider->fullSearchResultList()->rowCount(), 8);
        QCOMPARE(m_provider->limitedSearchResultList()->rowCount(), 1);
        QCOMPARE(m_provider->count(), 8);
    }

    void sortedInCodeUnitOrder()
    {
        m_provider->find(QStringLiteral("letters"));
        m_backEnd->answer(QStringLiteral("letters"), {hit(QStringLiteral("beta")), hit(QStringLiteral("alpha")),
                                                      hit(QStringLiteral("Beta")), hit(QStringLiteral("Alpha"))});
        // Code units put capitals first: A is 65, B 66, a 97 and b 98. An order that ignores case
        // would place "alpha" beside "Alpha". The full list below keeps the order of arrival.
        QCOMPARE(names(*m_provider->searchResultList()), (QStringList{"Alpha", "Beta", "alpha", "beta"}));
        QCOMPARE(names(*m_provider->fullSearchResultList()), (QStringList{"beta", "alpha", "Beta", "Alpha"}));
    }

    void accountEntriesBecomeRosterUsers()
    {
        QSignalSpy users(m_provider, &PhonebookSearchProvider::rosterUserReceived);
        m_provider->find(QStringLiteral("accounts"));
        m_backEnd->answer(QStringLiteral("accounts"),
                          {hit(QStringLiteral("Ada"), QStringLiteral("011account"), QStringLiteral("11")),
                           hit(QStringLiteral("Bob"), QStringLiteral("028phonebook"), QStringLiteral("22")),
                           hit(QStringLiteral("Ada"), QStringLiteral("011account"), QStringLiteral("33")),
                           hit(QStringLiteral("Eve"), QStringLiteral("011Account"), QStringLiteral("44"))});
        // "Ada" comes twice and the later number 33 replaces 11. "Bob" has another type, and the
        // type of "Eve" differs from "011account" only in its capital A, so the match is case
        // sensitive.
        QCOMPARE(m_provider->rosterUsers(), (QMap<QString, QString>{{"Ada", "33"}}));
        // Unlike the full list, the users are replaced by each answer: one without accounts leaves
        // the map empty, and the signal is still sent.
        m_backEnd->answer(QStringLiteral("accounts"), {hit(QStringLiteral("Bob"))});
        QVERIFY(m_provider->rosterUsers().isEmpty());
        QCOMPARE(users.count(), 2);
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT classes are defined in this source file.
QTEST_GUILESS_MAIN(TestPhonebookSearchProvider)
#include "tst_phonebooksearchprovider.moc"
