// The store's reader aside: reads of a database file on a thread and
// connection of its own, the newest read of a slot the only one answered,
// a connection that cannot write, and an end without an answer when its
// reader goes, when the file's connection closes, or when the user signs
// out while a read runs.
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "data/rosteruser.h"
#include "service/store/storereader.h"
#include "storefixture.h"

using service::store::ReadRows;
using service::store::ReadStatement;
using service::store::StoreReader;

namespace {

// Counts to the end of time: only a stop ends it.
const QString Endless =
        QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c");

// The answers of one reader, by slot, in the order they came.
struct Answers
{
    QStringList order;
    QList<bool> ok;
    QList<QList<ReadRows>> rows;
    QStringList errors;

    StoreReader::Done to(const QString &slot)
    {
        return [this, slot](bool success, const QList<ReadRows> &read, const QString &error) {
            order.append(slot);
            ok.append(success);
            rows.append(read);
            errors.append(error);
        };
    }
    // The first value of the slot's last answer.
    QVariant value(const QString &slot) const
    {
        const qsizetype i = order.lastIndexOf(slot);
        if (i < 0 || rows.at(i).isEmpty() || rows.at(i).first().values.isEmpty())
            return {};
        return rows.at(i).first().values.first();
    }
};

// A figure of this process's reader threads, summed: the processor time in
// clock ticks, which grows once one of them runs a statement, or the times
// they went to sleep, which grows while one waits for the file (in steps).
qint64 readerThreads(bool wakeups)
{
    qint64 sum = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "storereader")
            continue;
        QFile file(tasks.filePath(task + (wakeups ? QStringLiteral("/status") : QStringLiteral("/stat"))));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = file.readAll();
        if (wakeups) {
            for (const QByteArray &line : text.split('\n')) {
                if (line.startsWith("voluntary_ctxt_switches:"))
                    sum += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            }
        } else {
            // After the name: the state, then fields 4 on; utime and stime
            // are fields 14 and 15.
            const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 12)
                sum += fields.at(11).toLongLong() + fields.at(12).toLongLong();
        }
    }
    return sum;
}

// Cancels a slot of a reader when its next answer is about to be handed
// over on this thread: the answer is then already on its way.
class CancelOnArrival : public QObject
{
public:
    CancelOnArrival(StoreReader &reader, QString slot) : m_reader(reader), m_slot(std::move(slot))
    {
        qApp->installEventFilter(this);
    }
    ~CancelOnArrival() override { qApp->removeEventFilter(this); }
    bool cancelled() const { return m_cancelled; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The reader hands its answers to an object of its own, a plain
        // QObject, in a queued call.
        if (!m_cancelled && event->type() == QEvent::MetaCall && watched->metaObject() == &QObject::staticMetaObject) {
            m_cancelled = true;
            m_reader.cancel(m_slot);
        }
        return false;
    }

private:
    StoreReader &m_reader;
    const QString m_slot;
    bool m_cancelled = false;
};

} // namespace

class TestStoreReader : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    QSqlDatabase m_db;
    std::unique_ptr<StoreReader> m_reader;
    Answers m_answers;

    bool exec(const QString &sql)
    {
        QSqlQuery query(m_db);
        if (!query.exec(sql)) {
            qWarning() << sql << query.lastError().text();
            return false;
        }
        return true;
    }
    QVariant scalar(const QString &sql)
    {
        QSqlQuery query(m_db);
        if (!query.exec(sql) || !query.next())
            return {};
        return query.value(0);
    }
    void read(const QString &slot, const QString &sql)
    {
        m_reader->read(slot, {ReadStatement{sql, {}}}, this, m_answers.to(slot));
    }
    // A read of another slot answers after anything asked for before it
    // could have: reads run in order and answer in order.
    bool answered(const QString &slot)
    {
        read(slot, QStringLiteral("SELECT 1"));
        return QTest::qWaitFor([&] { return m_answers.order.contains(slot); }, 20000);
    }
    // Until the reader runs a statement (and has left its queue).
    static bool running(qint64 ticksBefore)
    {
        return QTest::qWaitFor([ticksBefore] { return readerThreads(false) > ticksBefore; }, 20000);
    }
    // Until the reader waits for the file: it wakes again and again.
    static bool waiting(qint64 wakeupsBefore)
    {
        return QTest::qWaitFor([wakeupsBefore] { return readerThreads(true) > wakeupsBefore + 10; }, 20000);
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("client.db"));
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        m_db.setDatabaseName(m_path);
        QVERIFY(m_db.open());
        // The rollback journal: a transaction held by this connection holds
        // off every other reader of the file.
        QVERIFY(exec(QStringLiteral("PRAGMA journal_mode = DELETE")));
        QVERIFY(exec(QStringLiteral("CREATE TABLE t (x INTEGER, name TEXT)")));
        QVERIFY(exec(QStringLiteral("INSERT INTO t VALUES (1, 'one'), (2, 'two'), (3, NULL)")));
        m_reader = std::make_unique<StoreReader>(m_path);
        m_answers = Answers();
    }

    void cleanup()
    {
        m_reader.reset();
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
        m_dir.reset();
    }

    // The rows as SQLite holds them, every statement of a read in order,
    // the column names with them; the answer comes in a later turn.
    void readsRowsOfEachStatement()
    {
        m_reader->read(
                QStringLiteral("s"),
                {{QStringLiteral("SELECT x, name FROM t WHERE x >= :from ORDER BY x"), {{QStringLiteral(":from"), 2}}},
                 {QStringLiteral("SELECT count(*) AS n, 1.5, x'00ff' FROM t"), {}}},
                this, m_answers.to(QStringLiteral("s")));
        QVERIFY(m_answers.order.isEmpty());
        QTRY_COMPARE(m_answers.order.size(), 1);
        QVERIFY(m_answers.ok.first());
        const QList<ReadRows> rows = m_answers.rows.first();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).columns, (QStringList{"x", "name"}));
        QCOMPARE(rows.at(0).rows, 2);
        QCOMPARE(rows.at(0).values, (QList<QVariant>{qint64(2), QStringLiteral("two"), qint64(3), QVariant()}));
        QCOMPARE(rows.at(1).columns.first(), QStringLiteral("n"));
        QCOMPARE(rows.at(1).values, (QList<QVariant>{qint64(3), 1.5, QByteArray("\x00\xff", 2)}));
    }

    // A newer read of a slot drops the older, whether that one waits in the
    // queue, waits for the file or runs: only the newer answers. Reads of
    // other order answer each.
    void aNewerReadOfASlotDropsTheOlder_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("in the queue") << "queue";
        QTest::newRow("waiting for the file") << "file";
        QTest::newRow("running") << "running";
    }

    void aNewerReadOfASlotDropsTheOlder()
    {
        QFETCH(QString, where);
        const qint64 before = readerThreads(false), wakeups = readerThreads(true);
        if (where == QLatin1String("queue")) {
            // Ahead of it a read that runs until it is replaced.
            read(QStringLiteral("ahead"), Endless);
            QVERIFY(running(before));
            read(QStringLiteral("s"), QStringLiteral("SELECT 'older'"));
            read(QStringLiteral("other"), QStringLiteral("SELECT 'other'"));
            read(QStringLiteral("s"), QStringLiteral("SELECT 'newer'"));
            read(QStringLiteral("ahead"), QStringLiteral("SELECT 'ahead'"));
        } else if (where == QLatin1String("file")) {
            QVERIFY(exec(QStringLiteral("BEGIN EXCLUSIVE")));
            read(QStringLiteral("s"), QStringLiteral("SELECT 'older' FROM t"));
            read(QStringLiteral("other"), QStringLiteral("SELECT 'other'"));
            QVERIFY(waiting(wakeups));
            read(QStringLiteral("s"), QStringLiteral("SELECT 'newer'"));
            QVERIFY(exec(QStringLiteral("COMMIT")));
        } else {
            read(QStringLiteral("s"), Endless);
            QVERIFY(running(before));
            read(QStringLiteral("other"), QStringLiteral("SELECT 'other'"));
            read(QStringLiteral("s"), QStringLiteral("SELECT 'newer'"));
        }
        QVERIFY(answered(QStringLiteral("last")));
        QCOMPARE(m_answers.order.count(QStringLiteral("s")), 1);
        QCOMPARE(m_answers.value(QStringLiteral("s")), QVariant(QStringLiteral("newer")));
        QCOMPARE(m_answers.value(QStringLiteral("other")), QVariant(QStringLiteral("other")));
        QVERIFY(!m_answers.ok.contains(false));
    }

    // A cancelled read never answers: queued, waiting for the file,
    // running, or with its answer already on its way to this thread. The
    // reader reads on.
    void aCancelledReadNeverAnswers_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("in the queue") << "queue";
        QTest::newRow("waiting for the file") << "file";
        QTest::newRow("running") << "running";
        QTest::newRow("answer on its way") << "answered";
    }

    void aCancelledReadNeverAnswers()
    {
        QFETCH(QString, where);
        const qint64 before = readerThreads(false), wakeups = readerThreads(true);
        if (where == QLatin1String("queue")) {
            read(QStringLiteral("ahead"), Endless);
            QVERIFY(running(before));
            read(QStringLiteral("s"), QStringLiteral("SELECT 1"));
            m_reader->cancel(QStringLiteral("s"));
            m_reader->cancel(QStringLiteral("ahead"));
        } else if (where == QLatin1String("file")) {
            QVERIFY(exec(QStringLiteral("BEGIN EXCLUSIVE")));
            read(QStringLiteral("s"), QStringLiteral("SELECT x FROM t"));
            QVERIFY(waiting(wakeups));
            m_reader->cancel(QStringLiteral("s"));
            QVERIFY(exec(QStringLiteral("COMMIT")));
        } else if (where == QLatin1String("running")) {
            read(QStringLiteral("s"), Endless);
            QVERIFY(running(before));
            m_reader->cancel(QStringLiteral("s"));
        } else {
            CancelOnArrival cancel(*m_reader, QStringLiteral("s"));
            read(QStringLiteral("s"), QStringLiteral("SELECT 1"));
            QTRY_VERIFY(cancel.cancelled());
        }
        QVERIFY(answered(QStringLiteral("last")));
        QCOMPARE(m_answers.order, QStringList{"last"});
    }

    // Its connection only reads: a statement that would write fails, also
    // one to a table of the connection's own and one after turning the
    // connection's guard off, and the file keeps what it held.
    void aWriteThroughItFails_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("insert") << QStringList{"INSERT INTO t VALUES (4, 'four')"};
        QTest::newRow("update") << QStringList{"UPDATE t SET name = 'none'"};
        QTest::newRow("delete") << QStringList{"DELETE FROM t"};
        QTest::newRow("a table") << QStringList{"CREATE TABLE u (y)"};
        QTest::newRow("a table of its own") << QStringList{"CREATE TEMP TABLE u AS SELECT * FROM t"};
        QTest::newRow("the file's header") << QStringList{"PRAGMA user_version = 7"};
        QTest::newRow("a write after the guard is off")
                << QStringList{"PRAGMA query_only = 0", "INSERT INTO t VALUES (4, 'four')"};
        QTest::newRow("a write returning rows") << QStringList{"INSERT INTO t VALUES (4, 'four') RETURNING x"};
    }

    void aWriteThroughItFails()
    {
        QFETCH(QStringList, statements);
        QList<ReadStatement> reads;
        for (const QString &sql : statements)
            reads.append({sql, {}});
        m_reader->read(QStringLiteral("s"), reads, this, m_answers.to(QStringLiteral("s")));
        QTRY_COMPARE(m_answers.order.size(), 1);
        QVERIFY(!m_answers.ok.first());
        QVERIFY(!m_answers.errors.first().isEmpty());
        QCOMPARE(scalar(QStringLiteral("SELECT group_concat(x || ifnull(name, '-'), ' ') FROM t")),
                 QVariant(QStringLiteral("1one 2two 3-")));
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema")).toInt(), 1);
        QCOMPARE(scalar(QStringLiteral("PRAGMA user_version")).toInt(), 0);
        // The next read reads.
        read(QStringLiteral("s"), QStringLiteral("SELECT count(*) FROM t"));
        QTRY_COMPARE(m_answers.order.size(), 2);
        QCOMPARE(m_answers.value(QStringLiteral("s")), QVariant(qint64(3)));
    }

    // The reads end, unanswered, when the reader goes or the file's
    // connection closes while one waits for the file or runs: at once, not
    // after the wait for the file, and with the reader's connection closed,
    // so that the file can be made again under its name, which a later
    // read then reads.
    void itEndsWhenItsFileCloses_data()
    {
        QTest::addColumn<bool>("destroyed");
        QTest::addColumn<bool>("held");
        QTest::newRow("the reader goes, waiting for the file") << true << true;
        QTest::newRow("the reader goes, running") << true << false;
        QTest::newRow("the file closes, waiting for it") << false << true;
        QTest::newRow("the file closes, running") << false << false;
    }

    void itEndsWhenItsFileCloses()
    {
        QFETCH(bool, destroyed);
        QFETCH(bool, held);
        const qint64 before = readerThreads(false), wakeups = readerThreads(true);
        if (held) {
            QVERIFY(exec(QStringLiteral("BEGIN EXCLUSIVE")));
            read(QStringLiteral("s"), QStringLiteral("SELECT x FROM t"));
            read(QStringLiteral("queued"), QStringLiteral("SELECT 1"));
            QVERIFY(waiting(wakeups));
        } else {
            read(QStringLiteral("s"), Endless);
            QVERIFY(running(before));
            read(QStringLiteral("queued"), QStringLiteral("SELECT 1"));
        }
        QElapsedTimer ended;
        ended.start();
        if (destroyed)
            m_reader.reset();
        else
            StoreReader::closeReads(m_path);
        // Still held here: the read stopped waiting for the file.
        QVERIFY2(ended.elapsed() < StoreReader::BusyTimeoutMs, qPrintable(QString::number(ended.elapsed())));
        if (held)
            QVERIFY(exec(QStringLiteral("COMMIT")));
        QTest::qWait(0);
        QVERIFY(m_answers.order.isEmpty());
        if (destroyed)
            return;

        // The file made again: what a later read reads is the new file's.
        m_db.close();
        QVERIFY(QFile::remove(m_path));
        QVERIFY(m_db.open());
        QVERIFY(exec(QStringLiteral("CREATE TABLE t (x INTEGER, name TEXT)")));
        QVERIFY(exec(QStringLiteral("INSERT INTO t VALUES (9, 'nine')")));
        read(QStringLiteral("s"), QStringLiteral("SELECT group_concat(x) FROM t"));
        QTRY_COMPARE(m_answers.order, QStringList{"s"});
        QCOMPARE(m_answers.value(QStringLiteral("s")), QVariant(QStringLiteral("9")));
    }

    // A search of the chat archive under way when the user signs out (the
    // client database reset under its name) never answers, neither into the
    // next account's session nor at all; that session's own searches read
    // its own file.
    void aReadAtSignOutNeverReachesTheNextSession()
    {
        QFile::remove(QDir(storetest::userDirectory()).filePath(QStringLiteral("storereader.db")));
        storetest::StoreFixture fixture(QStringLiteral("storereader.db"));
        auto store = fixture.get<service::store::ChatMessageStore>();
        fixture.account()->setName(QStringLiteral("users/user-1"));
        auto roster = fixture.get<service::store::RosterStore>();
        QVERIFY(roster->insertUser(fixture.registry()->account()));
        QVERIFY(roster->writeRosterItemList({data::RosterUser::create(QStringLiteral("users/user-2"))}));
        QVERIFY(store->writeMessage(
                {storetest::chatMessage(QStringLiteral("events/event-1"), QStringLiteral("users/user-2"),
                                        QStringLiteral("users/user-1"), "lunch?", 1000)}));
        QList<int> counts;
        int searches = 0;
        store->searchCount(QStringLiteral("lunch"), this, [&](int count) { counts.append(count); });
        QTRY_COMPARE(counts, QList<int>{1});

        // The file held by the store's own connection: the search waits.
        QSqlQuery hold(fixture.db());
        QVERIFY(hold.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        QVERIFY(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")) && hold.exec(QStringLiteral("COMMIT")));
        hold.finish();
        store->search(QStringLiteral("lunch"), -1, this, [&](data::PagedQuery) { ++searches; });
        store->searchCount(QStringLiteral("lunch"), this, [&](int count) { counts.append(count); });
        QTest::qWait(0);
        fixture.get<service::StoreService>()->resetDatabase();
        QVERIFY(fixture.db().isOpen());

        // The next session's count, read after them, answers from its file.
        store->searchCount(QStringLiteral("lunch"), this, [&](int count) { counts.append(-count - 1); });
        QTRY_COMPARE(counts, (QList<int>{1, -1}));
        QCOMPARE(searches, 0);
        data::PagedQuery next;
        store->search(QStringLiteral("lunch"), -1, this, [&](data::PagedQuery rows) {
            ++searches;
            next = std::move(rows);
        });
        QTRY_COMPARE(searches, 1);
        data::PagedQueryModel model;
        model.setQuery(next);
        QVERIFY(model.query().isValid());
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestStoreReader)
#include "tst_storereader.moc"
