#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include "service/store/abstractstore.h"
#include "service/store/storetransaction.h"
#include "storefixture.h"

using service::store::AbstractStore;
using service::store::StoreTransaction;
using storetest::StoreFixture;

namespace {

// Opens the store base's protected operations to the test.
class TestStore : public AbstractStore
{
public:
    using AbstractStore::afterCommit;
    using AbstractStore::cachedQuery;
    using AbstractStore::execQuery;
    using AbstractStore::markSuccess;
    using AbstractStore::prepareQuery;
    using AbstractStore::transaction;

    // One step: insert a row, mark success when it succeeded.
    bool insertStep(int value)
    {
        auto unit = transaction();
        QSqlQuery query = prepareQuery(QStringLiteral("INSERT INTO t (v) VALUES (:v)"));
        query.bindValue(QStringLiteral(":v"), value);
        if (!execQuery(query))
            return false;
        return markSuccess(unit);
    }
    bool failingStep()
    {
        auto unit = transaction();
        QSqlQuery query = prepareQuery(QStringLiteral("INSERT INTO missing_table (v) VALUES (1)"));
        return execQuery(query, true) && markSuccess(unit);
    }
};

} // namespace

class TestAbstractStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nestedStepsShareOneUnit();
    void failingInnerStepRollsBackEverything();
    void failedStatementFailsUnitEvenWhenMarked();
    void consecutiveStepsCommitSeparately();
    void runInTransaction_data();
    void runInTransaction();
    void markSuccessOnNullPointer();
    void failedBeginRunsNoStatement();
    void afterCommitActionsRunOnlyOnCommit();
    void diskFullShowsToast();
    void cachedStatementIsKeptAndOutlivesAReopen();

private:
    int rowsSeenByOtherConnection();

    std::unique_ptr<StoreFixture> m_fixture;
    std::unique_ptr<TestStore> m_store;
    QSqlDatabase m_observer;
    int m_round = 0;
};

void TestAbstractStore::init()
{
    m_fixture = std::make_unique<StoreFixture>(QStringLiteral("base-%1.db").arg(++m_round));
    QVERIFY(m_fixture->exec("CREATE TABLE t (v INTEGER NOT NULL)"));
    m_store = std::make_unique<TestStore>();
    m_store->setRegistry(m_fixture->registry());
    // A second connection sees only what was committed.
    m_observer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("observer"));
    m_observer.setDatabaseName(m_fixture->path());
    QVERIFY(m_observer.open());
}

void TestAbstractStore::cleanup()
{
    m_observer.close();
    m_observer = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("observer"));
    m_store.reset();
    m_fixture.reset();
}

int TestAbstractStore::rowsSeenByOtherConnection()
{
    QSqlQuery query(m_observer);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM t")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

void TestAbstractStore::nestedStepsShareOneUnit()
{
    {
        auto outer = m_store->transaction();
        QVERIFY(m_store->insertStep(1));
        // The inner step joined the outer unit: nothing is committed yet.
        QCOMPARE(AbstractStore::currentTransaction(), outer);
        QCOMPARE(outer->usageCount(), 2);
        QCOMPARE(outer->successCount(), 1);
        QCOMPARE(m_fixture->scalar("SELECT count(*) FROM t").toInt(), 1);
        QCOMPARE(rowsSeenByOtherConnection(), 0);
        QVERIFY(m_store->markSuccess(outer));
    }
    QVERIFY(AbstractStore::currentTransaction().isNull());
    QCOMPARE(rowsSeenByOtherConnection(), 1);
}

void TestAbstractStore::failingInnerStepRollsBackEverything()
{
    {
        auto outer = m_store->transaction();
        QVERIFY(m_store->insertStep(1));
        QVERIFY(!m_store->failingStep());
        QVERIFY(m_store->insertStep(2));
        QVERIFY(m_store->markSuccess(outer));
        QCOMPARE(outer->usageCount(), 4);
        QCOMPARE(outer->successCount(), 3);
    }
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM t").toInt(), 0);
}

void TestAbstractStore::failedStatementFailsUnitEvenWhenMarked()
{
    {
        auto unit = m_store->transaction();
        QSqlQuery bad = m_store->prepareQuery(QStringLiteral("INSERT INTO t (v) VALUES (NULL)"));
        QVERIFY(!m_store->execQuery(bad, true));
        QVERIFY(m_store->insertStep(3));
        // The step reports success, but one of the unit's statements failed.
        QVERIFY(m_store->markSuccess(unit));
        QVERIFY(unit->hasFailed());
    }
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM t").toInt(), 0);
}

void TestAbstractStore::consecutiveStepsCommitSeparately()
{
    QVERIFY(m_store->insertStep(1));
    QCOMPARE(rowsSeenByOtherConnection(), 1);
    QVERIFY(!m_store->failingStep());
    QVERIFY(m_store->insertStep(2));
    QCOMPARE(rowsSeenByOtherConnection(), 2);
}

void TestAbstractStore::runInTransaction_data()
{
    QTest::addColumn<bool>("workResult");
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("work succeeds") << true << 1;
    QTest::newRow("work fails") << false << 0;
}

void TestAbstractStore::runInTransaction()
{
    QFETCH(bool, workResult);
    QFETCH(int, rowsAfter);
    const bool result = m_store->runInTransaction([&] {
        // Steps called by the work join its unit.
        if (!m_store->insertStep(7))
            return false;
        return workResult;
    });
    QCOMPARE(result, workResult);
    QVERIFY(AbstractStore::currentTransaction().isNull());
    QCOMPARE(rowsSeenByOtherConnection(), rowsAfter);
}

void TestAbstractStore::markSuccessOnNullPointer()
{
    QVERIFY(!TestStore::markSuccess(QSharedPointer<StoreTransaction>()));
}

void TestAbstractStore::failedBeginRunsNoStatement()
{
    // A transaction opened behind the store's back makes BEGIN fail.
    QVERIFY(m_fixture->db().transaction());
    {
        auto unit = m_store->transaction();
        QVERIFY(!unit->isActive());
        QVERIFY(!m_store->insertStep(1));
        QVERIFY(!m_store->runInTransaction([] { return true; }));
    }
    QVERIFY(m_fixture->db().rollback());
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM t").toInt(), 0);
}

void TestAbstractStore::afterCommitActionsRunOnlyOnCommit()
{
    QStringList ran;
    {
        auto unit = m_store->transaction();
        TestStore::afterCommit([&] {
            // The data is there, and a new step gets a unit of its own.
            ran.append(QStringLiteral("committed %1").arg(rowsSeenByOtherConnection()));
            QVERIFY(m_store->insertStep(2));
        });
        QVERIFY(m_store->insertStep(1));
        QVERIFY(ran.isEmpty());
        m_store->markSuccess(unit);
    }
    QCOMPARE(ran, QStringList{QStringLiteral("committed 1")});
    QCOMPARE(rowsSeenByOtherConnection(), 2);

    ran.clear();
    {
        auto unit = m_store->transaction();
        TestStore::afterCommit([&] { ran.append(QStringLiteral("rolled back")); });
    }
    QVERIFY(ran.isEmpty());

    // Without a unit the action runs at once.
    TestStore::afterCommit([&] { ran.append(QStringLiteral("now")); });
    QCOMPARE(ran, QStringList{QStringLiteral("now")});
}

void TestAbstractStore::diskFullShowsToast()
{
    auto toasts = m_fixture->get<service::ToastService>();
    QSignalSpy errors(toasts.data(), &service::ToastService::error);

    // A constraint failure only logs.
    QSqlQuery constraint = m_store->prepareQuery(QStringLiteral("INSERT INTO t (v) VALUES (NULL)"));
    QVERIFY(!m_store->execQuery(constraint, true));
    QCOMPARE(errors.count(), 0);

    // A file that may not grow any more answers SQLITE_FULL (13).
    const int pages = m_fixture->scalar("PRAGMA page_count").toInt();
    QVERIFY(m_fixture->exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
    QSqlQuery big = m_store->prepareQuery(QStringLiteral("INSERT INTO t (v) VALUES (:v)"));
    big.bindValue(QStringLiteral(":v"), QString(100000, QLatin1Char('x')));
    QVERIFY(!m_store->execQuery(big, true));
    QCOMPARE(big.lastError().nativeErrorCode(), QStringLiteral("13"));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(1).toString(), QStringLiteral("Failed to store data, disk is nearly full"));
    QCOMPARE(errors.first().at(2).toString(), QStringLiteral("diskfull"));
    QCOMPARE(errors.first().at(3).toInt(), -1);
    QCOMPARE(errors.first().at(4).toBool(), false);
}

QTEST_MAIN(TestAbstractStore)
// A cached statement is the same one on every call, runs with the values
// bound last, gives a select's rows again after an unfinished read, and is
// prepared anew after the connection was closed and opened again (closing
// finalises every statement of the connection).
void TestAbstractStore::cachedStatementIsKeptAndOutlivesAReopen()
{
    const QString insert = QStringLiteral("INSERT INTO t (v) VALUES (:v)");
    const QString select = QStringLiteral("SELECT v FROM t WHERE v >= :min ORDER BY v");
    const auto selected = [this, &select](int min) {
        QSqlQuery &query = m_store->cachedQuery(select);
        query.bindValue(QStringLiteral(":min"), min);
        QList<int> values;
        if (m_store->execQuery(query)) {
            while (query.next())
                values.append(query.value(0).toInt());
        }
        query.finish();
        return values;
    };
    QSqlQuery *first = &m_store->cachedQuery(insert);
    for (int v : {1, 2, 3}) {
        QSqlQuery &query = m_store->cachedQuery(insert);
        QCOMPARE(&query, first);
        query.bindValue(QStringLiteral(":v"), v);
        QVERIFY(m_store->execQuery(query));
    }
    QCOMPARE(selected(2), (QList<int>{2, 3}));
    {
        // Left in the middle of its rows: the next call starts it afresh.
        QSqlQuery &query = m_store->cachedQuery(select);
        query.bindValue(QStringLiteral(":min"), 1);
        QVERIFY(m_store->execQuery(query));
        QVERIFY(query.next());
    }
    QCOMPARE(selected(1), (QList<int>{1, 2, 3}));

    QSqlDatabase db = m_fixture->db();
    db.close();
    QVERIFY(db.open());
    QSqlQuery &again = m_store->cachedQuery(insert);
    again.bindValue(QStringLiteral(":v"), 4);
    QVERIFY(m_store->execQuery(again));
    QCOMPARE(selected(3), (QList<int>{3, 4}));
    QCOMPARE(rowsSeenByOtherConnection(), 4);
}

#include "tst_abstractstore.moc"
