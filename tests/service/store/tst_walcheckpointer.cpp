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
// long one at once, and the commit copies only a log that the worker has
// let grow far past its limit.
void TestWalCheckpointer::commitsReachTheFile_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("rows"); // of about a page each
    QTest::addColumn<bool>("byTheCommit");

    QTest::newRow("short-log") << 1000 << 5 << false;
    QTest::newRow("past-the-limit") << 20 << 40 << false;
    QTest::newRow("far-past-the-limit") << 20 << 400 << true;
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

QTEST_GUILESS_MAIN(TestWalCheckpointer)
#include "tst_walcheckpointer.moc"
