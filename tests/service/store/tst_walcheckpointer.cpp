#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "service/store/walcheckpointer.h"

using service::store::WalCheckpointer;

namespace {

// Rows in the file alone, as a copy of it without its log shows them.
int rowsInFileAlone(const QString &path)
{
    const QString copy = path + QStringLiteral(".alone");
    QFile::remove(copy);
    QFile::remove(copy + QStringLiteral("-wal"));
    QFile::remove(copy + QStringLiteral("-shm"));
    if (!QFile::copy(path, copy))
        return -1;
    int rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("alone"));
        db.setDatabaseName(copy);
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("SELECT count(*) FROM blobs")) && query.next())
            rows = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("alone"));
    return rows;
}

// The messages of the commits that copied the log back themselves, while
// one of these lives.
class CommitCopies
{
public:
    CommitCopies() { s_previous = qInstallMessageHandler(&CommitCopies::handle); }
    ~CommitCopies() { qInstallMessageHandler(s_previous); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (text.contains(QLatin1String("copied back in the commit")))
            ++s_count;
        else if (s_previous)
            s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline int s_count = 0;
};

// Inserts rows of about a page each in one commit.
void commitRows(QSqlDatabase &db, int rows)
{
    QSqlQuery insert(db);
    QVERIFY(insert.prepare(QStringLiteral("INSERT INTO blobs (data) VALUES (randomblob(3000))")));
    QVERIFY(db.transaction());
    for (int i = 0; i < rows; ++i)
        QVERIFY(insert.exec());
    QVERIFY(db.commit());
}

} // namespace

class TestWalCheckpointer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void commitsReachTheFile_data();
    void commitsReachTheFile();
    void otherConnectionsKeepTheirTransactions();
    void copiedLogLeftToTheWorker();

private:
    QTemporaryDir m_dir;
    QString m_path;
};

void TestWalCheckpointer::init()
{
    m_path = m_dir.filePath(
            QStringLiteral("%1-%2.db")
                    .arg(QLatin1String(QTest::currentTestFunction()), QLatin1String(QTest::currentDataTag())));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
    db.setDatabaseName(m_path);
    QVERIFY(db.open());
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode = WAL")));
    QVERIFY(query.exec(QStringLiteral("PRAGMA synchronous = NORMAL")));
    // Made before anything is attached: the table is in the file.
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE blobs (id INTEGER PRIMARY KEY, data BLOB)")));
    QVERIFY(query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
}

void TestWalCheckpointer::cleanup()
{
    QSqlDatabase::database(QStringLiteral("writer")).close();
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
}

// A commit of the attached connection reaches the file without copying the
// log itself: the worker copies a short log a moment after the commit and a
// long one at once, even one of a single commit far past the limit; the
// commit copies only a log past the longest the worker may leave.
void TestWalCheckpointer::commitsReachTheFile_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("rows"); // of about a page each
    QTest::addColumn<bool>("byTheCommit");

    QTest::newRow("short-log") << 1000 << 5 << false;
    QTest::newRow("past-the-limit") << 20 << 40 << false;
    QTest::newRow("far-past-the-limit") << 20 << 400 << false;
    QTest::newRow("past-the-longest-log") << 20 << 1400 << true;
}

void TestWalCheckpointer::commitsReachTheFile()
{
    QFETCH(int, limit);
    QFETCH(int, rows);
    QFETCH(bool, byTheCommit);

    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("writer"));
    WalCheckpointer checkpointer(m_path, limit);
    QVERIFY(checkpointer.attach(db));

    QVERIFY(db.transaction());
    QSqlQuery insert(db);
    QVERIFY(insert.prepare(QStringLiteral("INSERT INTO blobs (data) VALUES (randomblob(3000))")));
    for (int i = 0; i < rows; ++i)
        QVERIFY(insert.exec());
    QVERIFY(db.commit());

    if (byTheCommit) {
        QCOMPARE(rowsInFileAlone(m_path), rows);
        QCOMPARE(checkpointer.completedCheckpoints(), 0);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(checkpointer.completedCheckpoints() >= 1, 15000);
        QCOMPARE(rowsInFileAlone(m_path), rows);
    }
    checkpointer.detach();
}

// Another connection to the file (the contact list's writer) keeps its
// transactions whole beside the worker: a read it holds open sees none of
// the attached connection's later commits and only delays their copy, its
// write transaction takes the write lock at once and commits, and its rows
// reach the file with the next copy.
void TestWalCheckpointer::otherConnectionsKeepTheirTransactions()
{
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("writer"));
    WalCheckpointer checkpointer(m_path, 20);
    QVERIFY(checkpointer.attach(db));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(m_path);
        QVERIFY(other.open());
        QSqlQuery read(other);
        QVERIFY(read.exec(QStringLiteral("BEGIN")));
        QVERIFY(read.exec(QStringLiteral("SELECT count(*) FROM blobs")) && read.next());
        QCOMPARE(read.value(0).toInt(), 0);
        read.finish();

        QSqlQuery insert(db);
        QVERIFY(insert.prepare(QStringLiteral("INSERT INTO blobs (data) VALUES (randomblob(3000))")));
        QVERIFY(db.transaction());
        for (int i = 0; i < 40; ++i)
            QVERIFY(insert.exec());
        QVERIFY(db.commit());
        // The open read holds the file's pages: nothing can be copied yet.
        QVERIFY(read.exec(QStringLiteral("SELECT count(*) FROM blobs")) && read.next());
        QCOMPARE(read.value(0).toInt(), 0);
        read.finish();
        QCOMPARE(rowsInFileAlone(m_path), 0);
        QVERIFY(read.exec(QStringLiteral("COMMIT")));
        // Tried again once the reader may have moved on, without a commit.
        QTRY_COMPARE_WITH_TIMEOUT(rowsInFileAlone(m_path), 40, 15000);

        QSqlQuery write(other);
        QVERIFY(write.exec(QStringLiteral("BEGIN IMMEDIATE")));
        for (int i = 0; i < 30; ++i)
            QVERIFY(write.exec(QStringLiteral("INSERT INTO blobs (data) VALUES (randomblob(3000))")));
        QVERIFY(write.exec(QStringLiteral("COMMIT")));
        QVERIFY(db.transaction());
        QVERIFY(insert.exec());
        QVERIFY(db.commit());
        QTRY_COMPARE_WITH_TIMEOUT(rowsInFileAlone(m_path), 71, 15000);
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    checkpointer.detach();
}

// A log the worker has copied but that cannot start again from its
// beginning (a reader still holds the pages it read, as happens during a
// burst of commits) is left long to the worker; a commit copies it itself
// only once the worker left far more than the limit uncopied.
void TestWalCheckpointer::copiedLogLeftToTheWorker()
{
    const int limit = 20;
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("writer"));
    WalCheckpointer checkpointer(m_path, limit);
    QVERIFY(checkpointer.attach(db));
    CommitCopies copies;
    {
        QSqlDatabase first = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("first"));
        QSqlDatabase second = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("second"));
        for (QSqlDatabase *reader : {&first, &second}) {
            reader->setDatabaseName(m_path);
            QVERIFY(reader->open());
        }
        // The first reader, on the empty log, keeps the worker from copying
        // while the second starts on the first hundred pages.
        QSqlQuery early(first);
        QVERIFY(early.exec(QStringLiteral("BEGIN")));
        QVERIFY(early.exec(QStringLiteral("SELECT count(*) FROM blobs")) && early.next());
        early.finish();
        commitRows(db, 100);
        QSqlQuery late(second);
        QVERIFY(late.exec(QStringLiteral("BEGIN")));
        QVERIFY(late.exec(QStringLiteral("SELECT count(*) FROM blobs")) && late.next());
        QCOMPARE(late.value(0).toInt(), 100);
        late.finish();
        QVERIFY(early.exec(QStringLiteral("COMMIT")));
        // The worker copies what the second reader read, and no more (the
        // pages the next commits change again stay in the log).
        commitRows(db, 1);
        QTRY_VERIFY_WITH_TIMEOUT(checkpointer.copiedPages() >= 100, 15000);

        // Past eight times the limit, but most of it copied.
        commitRows(db, 70);
        commitRows(db, 1);
        QCOMPARE(copies.count(), 0);
        // Far more than that left uncopied: the next commit copies it.
        commitRows(db, 100);
        QCOMPARE(copies.count(), 0);
        commitRows(db, 1);
        QCOMPARE(copies.count(), 1);

        QVERIFY(late.exec(QStringLiteral("COMMIT")));
        first.close();
        second.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("first"));
    QSqlDatabase::removeDatabase(QStringLiteral("second"));
    checkpointer.detach();
}

QTEST_GUILESS_MAIN(TestWalCheckpointer)
#include "tst_walcheckpointer.moc"
