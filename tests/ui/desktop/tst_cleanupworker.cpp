#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/time.h>

#include "ui/desktop/cleanupworker.h"

// The clean-up pass over a real user directory whose files are aged with
// their modification times.
class TstCleanUpWorker : public QObject
{
    Q_OBJECT

    // The user directory is fixed for the process; each case empties it.
    QTemporaryDir m_dir;

    void runOnce()
    {
        QThread thread;
        ui::CleanUpWorker worker;
        worker.moveToThread(&thread);
        connect(&thread, &QThread::started, &worker, &ui::CleanUpWorker::run);
        // quit() is called on the worker's own thread: queued to this
        // thread, it could stay unhandled while wait() below blocks.
        connect(&worker, &ui::CleanUpWorker::cleanupDone, &thread, &QThread::quit, Qt::DirectConnection);
        QSignalSpy done(&worker, &ui::CleanUpWorker::cleanupDone);
        thread.start();
        // The worker may finish before this thread gets to wait, so count
        // the signal rather than wait for a new one.
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
        QVERIFY(thread.wait(20000));
        QCOMPARE(done.count(), 1);
    }

    static void writeAged(const QString &path, int daysOld)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        // Noon keeps the calendar date stable around the test's own clock.
        const QDateTime when(QDate::currentDate().addDays(-daysOld), QTime(12, 0));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
    }

    void clear()
    {
        QDir dir(m_dir.path());
        const auto entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString &name : entries) {
            QFileInfo info(dir.filePath(name));
            if (info.isDir())
                QDir(info.filePath()).removeRecursively();
            else
                QFile::remove(info.filePath());
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv("VX_USERDIR", m_dir.path().toUtf8());
    }

    void cleanup() { clear(); }

    void emptyDirectoryEndsAtOnce()
    {
        runOnce();
        QVERIFY(QDir(m_dir.path()).isEmpty());
    }

    void oldLogAndDotFilesGo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("daysOld");
        QTest::addColumn<bool>("removed");
        QTest::newRow("log, 31 days") << "client.log" << 31 << true;
        QTest::newRow("log, 30 days") << "kept.log" << 30 << false;
        QTest::newRow("log, today") << "today.log" << 0 << false;
        QTest::newRow("dot, 31 days") << "graph.dot" << 31 << true;
        QTest::newRow("numbered dot copy") << "graph.dot.1" << 40 << true;
        QTest::newRow("dotx") << "letter.dotx" << 31 << true;
        QTest::newRow("dot, 30 days") << "fresh.dot" << 30 << false;
        QTest::newRow("text file") << "notes.txt" << 90 << false;
        QTest::newRow("log in a subfolder") << "sub/client.log" << 90 << false;
        QTest::newRow("dot in a subfolder") << "sub/graph.dot" << 90 << false;
    }

    void oldLogAndDotFilesGo()
    {
        QFETCH(QString, name);
        QFETCH(int, daysOld);
        QFETCH(bool, removed);
        const QTemporaryDir &dir = m_dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        const QString path = dir.filePath(name);
        writeAged(path, daysOld);
        // A neighbour that always stays shows that the pass is per file.
        writeAged(dir.filePath(QStringLiteral("stays.log")), 1);
        runOnce();
        QCOMPARE(QFile::exists(path), !removed);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("stays.log"))));
    }

    // A download and the support information's working folder that a run
    // killed midway left go; those of this run stay.
    void whatAKilledRunLeftGoes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("earlierRun");
        QTest::newRow("download of an earlier run") << "download-Ab12Cd.part" << false << true;
        QTest::newRow("download of this run") << "download-Ef34Gh.part" << false << false;
        QTest::newRow("support folder of an earlier run") << "vesmorSupportInfo" << true << true;
        QTest::newRow("support folder of this run") << "vesmorSupportInfo" << true << false;
        QTest::newRow("other folder of an earlier run") << "keep" << true << true;
    }

    void whatAKilledRunLeftGoes()
    {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        QFETCH(bool, earlierRun);
        const QString path = m_dir.filePath(name);
        if (folder) {
            QVERIFY(QDir(m_dir.path()).mkpath(name + QStringLiteral("/inner")));
            QFile copy(path + QStringLiteral("/client.db"));
            QVERIFY(copy.open(QIODevice::WriteOnly));
            copy.close();
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
        }
        if (earlierRun) {
            // Before this process started.
            const timeval yesterday[2] = {{::time(nullptr) - 86400, 0}, {::time(nullptr) - 86400, 0}};
            QVERIFY(::utimes(QFile::encodeName(path).constData(), yesterday) == 0);
        }
        runOnce();
        const bool removed = earlierRun && name != QLatin1String("keep");
        QCOMPARE(QFileInfo::exists(path), !removed);
    }
};

QTEST_GUILESS_MAIN(TstCleanUpWorker)
#include "tst_cleanupworker.moc"
