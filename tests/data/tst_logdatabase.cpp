/*
 * Runs the log writer against SQLite files in a temporary directory and checks the results through
 * a second connection. A test usually starts a worker on the fixed connection name, queues
 * records, calls flushNow so they reach the file, and then counts rows or reads one number with
 * the static helper. Some tests also use the writer's own connection, fetched by name, to prepare
 * data or to provoke a failure. The worker is driven on the test thread, so its effects can be
 * checked as soon as a call returns.
 */
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "data/logwriteworker.h"

// The log database writer on real files.
class TstLogDatabase : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Each test passes its own file name to the path helper, so the tests share the directory but
    // not a database.
    int m_counter = 0;

    struct Writer
    {
        data::LogWriteWorker worker;
        QString connection;
    };

    QString file(const QString &name) { return m_dir.filePath(name); }

    // A writer initialised on the test thread, as the writer thread would.
    std::unique_ptr<data::LogWriteWorker> startWriter(const QString &path)
    {
        auto worker = std::make_unique<data::LogWriteWorker>();
        const QString name = QStringLiteral("mainLogRW");
        // The connection name is the same in each test, so the registration left by the previous
        // one has to go before a new file can be attached to it.
        if (QSqlDatabase::contains(name))
            QSqlDatabase::removeDatabase(name);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        worker->init({LogDbConfig{db, path, name, QStringLiteral("p~lastTransmitRowid"), true}});
        return worker;
    }

    // Returns the first column of the first row as an int, whatever the statement selects. It
    // stays at -1 when the file cannot be opened, the statement fails or no row comes back, so an
    // expected 0 proves that a value was really read.
    static int rowCount(const QString &path, const QString &sql = QStringLiteral("SELECT count(*) FROM log"))
    {
        const QString name = QStringLiteral("check");
        int count = -1;
        {
            // The inner block ends the life of the handle and the query before removeDatabase
            // runs. Qt requires that no object still uses a connection when it is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            if (db.open()) {
                QSqlQuery query(db);
                if (query.exec(sql) && query.next())
                    count = query.value(0).toInt();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
        return count;
    }

private slots:
    void newFileGetsTablesDefaultsAndCompaction()
    {
        const QString path = file(QStringLiteral("new.db"));
        auto worker = startWriter(path);
        QCOMPARE(rowCount(path, QStringLiteral("SELECT count(*) FROM log_settings")), 4);
        QCOMPARE(rowCount(path, QStringLiteral("SELECT value > 0 FROM log_settings WHERE key = 'log~lastVacuum'")), 1);
        // A missing row would give -1, so 0 shows that the setting was created with its default.
        QCOMPARE(rowCount(path, QStringLiteral("SELECT value FROM log_settings WHERE key = 'p~lastTransmitRowid'")), 0);
    }

    void recordsAreWrittenInOrderAndRowIdsAboveInt32Survive()
    {
        const QString path = file(QStringLiteral("write.db"));
        auto worker = startWriter(path);
        for (int i = 0; i < 1000; ++i)
            worker->enqueue(data::LogRecord{QStringLiteral("app"), QStringLiteral("1"), QStringLiteral("2"), 1000 + i,
                                            QtCriticalMsg, QStringLiteral("cat"), QString::number(i)});
        worker->flushNow();
        // Records wait in the worker's queue until they are flushed, so the count is taken after
        // flushNow.
        QCOMPARE(rowCount(path), 1000);
        // The messages are the loop numbers as text. The highest rowid holding "999" shows that
        // the last record queued was the last one written.
        QCOMPARE(rowCount(path, QStringLiteral("SELECT message FROM log ORDER BY rowid DESC LIMIT 1")), 999);

        QSignalSpy updated(worker.get(), &data::LogWriteWorker::lastRowIdUpdated);
        // 3000000000 is above the 32-bit limit of 2147483647, so this value survives only if it is
        // stored and read as 64 bits; hence toLongLong below.
        worker->setLastSentRowId(3000000000LL, QStringLiteral("p~lastTransmitRowid"));
        QCOMPARE(updated.count(), 1);
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("mainLogRW"));
        QCOMPARE(data::LogWriteWorker::readSetting(db, QStringLiteral("p~lastTransmitRowid"), 0).toLongLong(),
                 3000000000LL);
    }

    void retentionKeepsTheNewest100000()
    {
        const QString path = file(QStringLiteral("retention.db"));
        auto worker = startWriter(path);
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("mainLogRW"));
        QSqlQuery query(db);
        // A single recursive statement makes 100001 rows, one over the limit, which is far quicker
        // than queuing that many records.
        QVERIFY(query.exec(
                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100001) "
                               "INSERT INTO log(timestamp, level, app, pid, tid, category, message) "
                               "SELECT i, 4, 'app', '', '', 'c', 'm' || i FROM n")));
        QVERIFY(worker->cleanupRows(db));
        QCOMPARE(rowCount(path), 100000);
        // The oldest row goes first: with rowids 1 to 100001, removing one leaves 2 as the
        // smallest. The second clean-up finds exactly 100000 rows and must delete nothing.
        QCOMPARE(rowCount(path, QStringLiteral("SELECT min(rowid) FROM log")), 2);
        QVERIFY(worker->cleanupRows(db));
        QCOMPARE(rowCount(path), 100000);
    }

    void aFileThatIsNoDatabaseIsRecreatedOnce()
    {
        const QString path = file(QStringLiteral("broken.db"));
        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // SQLite recognises its files by a fixed header, so 8192 letters are refused as no
        // database.
        broken.write(QByteArray(8192, 'x'));
        broken.close();

        auto worker = std::make_unique<data::LogWriteWorker>();
        QSignalSpy initialized(worker.get(), &data::LogWriteWorker::databaseInitialized);
        const QString name = QStringLiteral("mainLogRW");
        if (QSqlDatabase::contains(name))
            QSqlDatabase::removeDatabase(name);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Expected warnings have to be registered before init emits them. Qt Test also fails the
        // test if one of them does not appear, so these lines check that the clean-up failed and
        // the file was recreated.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Db cleanup failed")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Recreated log databases")));
        worker->init({LogDbConfig{db, path, name, QStringLiteral("p~lastTransmitRowid"), true}});
        // One init call announces the database twice on this path, and the settings count
        // afterwards shows that the new file is complete.
        QCOMPARE(initialized.count(), 2);
        QCOMPARE(rowCount(path, QStringLiteral("SELECT count(*) FROM log_settings")), 4);
    }

    void aFailedRetentionKeepsTheFile()
    {
        // A reader holding the file does not make the writer throw the log away.
        const QString path = file(QStringLiteral("busy.db"));
        auto worker = startWriter(path);
        worker->enqueue(data::LogRecord{
                QStringLiteral("app"), {}, {}, 1, QtInfoMsg, QStringLiteral("c"), QStringLiteral("keep me")});
        worker->flushNow();
        // This is the same connection the worker uses, not a second one, so the dropped table is
        // gone for the worker too.
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("mainLogRW"));
        QSqlQuery drop(db);
        QVERIFY(drop.exec(QStringLiteral("DROP TABLE log_settings")));
        // Compaction time cannot be stored: the clean-up fails, but nothing is deleted.
        QVERIFY(!worker->cleanupRows(db));
        QCOMPARE(rowCount(path), 1);
    }

    void resetEmptiesTheLog()
    {
        const QString path = file(QStringLiteral("reset.db"));
        auto worker = startWriter(path);
        worker->enqueue(data::LogRecord{
                QStringLiteral("app"), {}, {}, 1, QtInfoMsg, QStringLiteral("c"), QStringLiteral("old")});
        worker->flushNow();
        worker->resetDatabase();
        QCOMPARE(rowCount(path), 0);
        worker->enqueue(data::LogRecord{
                QStringLiteral("app"), {}, {}, 2, QtInfoMsg, QStringLiteral("c"), QStringLiteral("new")});
        worker->flushNow();
        // The new record gets rowid 1, so a reset also restarts the numbering and does not just
        // delete rows. A stored last-sent rowid from before would otherwise not match.
        QCOMPARE(rowCount(path, QStringLiteral("SELECT rowid FROM log")), 1);
    }

    void directWriteCreatesTheFile()
    {
        const QString path = file(QStringLiteral("direct.db"));
        // This static call needs no worker, init or flush, which suits a message written just
        // before the program ends. QtFatalMsg has the numeric value 3, and that is what the level
        // column holds.
        data::LogWriteWorker::writeDirect(
                path, data::LogRecord{QStringLiteral("app"), QStringLiteral("1"), QStringLiteral("2"), 5, QtFatalMsg,
                                      QStringLiteral("default"), QStringLiteral("Missing ssl support!")});
        QCOMPARE(rowCount(path, QStringLiteral("SELECT level FROM log WHERE message = 'Missing ssl support!'")), 3);
    }
};

QTEST_GUILESS_MAIN(TstLogDatabase)
#include "tst_logdatabase.moc"
