#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QtTest>

#include <atomic>
#include <memory>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "softphone/workerthread.h"

using vx::WorkerThread;

namespace {

// What the jobs saw, in the order they ran.
struct Record
{
    QMutex mutex;
    QList<int> order;
    QSet<Qt::HANDLE> threads;

    WorkerThread::Job job(int n)
    {
        return [this, n] {
            QMutexLocker lock(&mutex);
            order << n;
            threads << QThread::currentThreadId();
        };
    }
    QList<int> ran()
    {
        QMutexLocker lock(&mutex);
        return order;
    }
};

} // namespace

class TstWorkerThread : public QObject
{
    Q_OBJECT
private slots:
    void jobsRunInPostingOrderOnOneThread()
    {
        Record record;
        WorkerThread worker;
        for (int i = 0; i < 50; ++i)
            worker.post(record.job(i));
        QTRY_COMPARE_WITH_TIMEOUT(record.ran().size(), 50, 10000);
        QList<int> expected;
        for (int i = 0; i < 50; ++i)
            expected << i;
        QCOMPARE(record.ran(), expected);
        QCOMPARE(record.threads.size(), 1);
        QVERIFY(!record.threads.contains(QThread::currentThreadId()));
        worker.stop();
    }

    // A job posted while another runs, even by that job itself, starts after
    // it and after everything posted before.
    void jobPostedDuringAJobRunsAfterIt()
    {
        Record record;
        WorkerThread worker;
        QSemaphore entered, release;
        worker.post([&] {
            entered.release();
            release.acquire();
            record.job(1)();
            worker.post(record.job(4));
        });
        worker.post(record.job(2));
        QVERIFY(entered.tryAcquire(1, 10000));
        worker.post(record.job(3));
        release.release();
        QTRY_COMPARE_WITH_TIMEOUT(record.ran().size(), 4, 10000);
        QCOMPARE(record.ran(), QList<int>({1, 2, 3, 4}));
        worker.stop();
    }

    void stopWhileAJobRunsFinishesTheQueue()
    {
        Record record;
        WorkerThread worker;
        QSemaphore entered, release;
        worker.post([&] {
            entered.release();
            release.acquire();
        });
        for (int i = 0; i < 5; ++i)
            worker.post(record.job(i));
        QVERIFY(entered.tryAcquire(1, 10000));
        std::thread releaser([&] {
            // The stop below blocks until the queue is done; let the first job go.
            QThread::msleep(50);
            release.release();
        });
        worker.stop();
        releaser.join();
        QCOMPARE(record.ran(), QList<int>({0, 1, 2, 3, 4}));
        QVERIFY(worker.isFinished());
        QCOMPARE(worker.queuedJobs(), 0);
    }

    void stopEdgeCases()
    {
        WorkerThread never;
        never.stop();
        never.stop();
        QVERIFY(!never.isRunning());

        Record record;
        WorkerThread worker;
        worker.post(record.job(1));
        QTRY_COMPARE_WITH_TIMEOUT(record.ran().size(), 1, 10000);
        worker.stop();
        QVERIFY(worker.isFinished());
        worker.stop();

        // A post after stop starts the thread again.
        worker.post(record.job(2));
        QTRY_COMPARE_WITH_TIMEOUT(record.ran(), QList<int>({1, 2}), 10000);

        // A job posted to the idle worker right before stop() still runs:
        // the owner's last job (taking the stack down) is never lost.
        QTRY_COMPARE_WITH_TIMEOUT(worker.queuedJobs(), 0, 10000);
        worker.post(record.job(3));
        worker.stop();
        QCOMPARE(record.ran(), QList<int>({1, 2, 3}));
    }

    // A worker destroyed without stop() ends its thread first; the jobs it
    // ran released what they captured.
    void destroyingARunningWorkerEndsItsThread()
    {
        auto captured = std::make_shared<int>(0);
        Record record;
        {
            WorkerThread worker;
            worker.post([captured] {});
            worker.post(record.job(1));
            QTRY_COMPARE_WITH_TIMEOUT(record.ran().size(), 1, 10000);
        }
        QCOMPARE(captured.use_count(), 1);
    }

    // The stack is iterated at its interval both while idle and while a
    // stream of jobs keeps the worker busy.
    void iterateStaysOnTimeUnderAStreamOfJobs()
    {
        QMutex mutex;
        QList<qint64> ticks;
        QElapsedTimer clock;
        clock.start();
        Qt::HANDLE iterateThread = nullptr;
        WorkerThread worker(
                [&] {
                    QMutexLocker lock(&mutex);
                    ticks << clock.elapsed();
                    iterateThread = QThread::currentThreadId();
                },
                20);
        const auto tickCount = [&] {
            QMutexLocker lock(&mutex);
            return ticks.size();
        };
        worker.post([] {});
        // Idle: ticks keep coming.
        QTRY_VERIFY_WITH_TIMEOUT(tickCount() >= 5, 10000);

        // Busy: 2 ms jobs posted faster than they run, for about 600 ms.
        {
            QMutexLocker lock(&mutex);
            ticks.clear();
        }
        const qint64 start = clock.elapsed();
        std::atomic<int> done = 0;
        for (int i = 0; i < 300; ++i)
            worker.post([&done] {
                QThread::msleep(2);
                ++done;
            });
        QTRY_COMPARE_WITH_TIMEOUT(done.load(), 300, 30000);
        const qint64 busy = clock.elapsed() - start;
        worker.stop();

        QMutexLocker lock(&mutex);
        QVERIFY(iterateThread != QThread::currentThreadId());
        // Ticks at least every ~20 ms of the busy time; a loaded machine may
        // stretch single gaps, so only the count and the worst gap are bounded
        // loosely.
        QVERIFY2(ticks.size() >= busy / 60,
                 qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks.size()).arg(busy)));
        qint64 worstGap = 0;
        for (int i = 1; i < ticks.size(); ++i)
            worstGap = qMax(worstGap, ticks.at(i) - ticks.at(i - 1));
        QVERIFY2(worstGap < 500, qPrintable(QString::number(worstGap)));
    }

    // Data on a watched socket gives the stack its turn at once, not at the
    // end of its interval (a minute here); a socket the stack leaves
    // readable waits for the timed turns, and the worker does not spin on
    // it.
    void dataOnAWatchedSocketIteratesAtOnce_data()
    {
        QTest::addColumn<bool>("readInTheTurn");
        QTest::newRow("read in the stack's turn") << true;
        QTest::newRow("left unread") << false;
    }

    void dataOnAWatchedSocketIteratesAtOnce()
    {
        QFETCH(bool, readInTheTurn);
        int pair[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair), 0);
        const int interval = readInTheTurn ? 60000 : 200;
        std::atomic<int> turns = 0;
        QElapsedTimer clock;
        WorkerThread worker(
                [&] {
                    char byte;
                    if (readInTheTurn)
                        while (::read(pair[0], &byte, 1) > 0) {}
                    WorkerThread::current()->setWatchedSockets({pair[0]});
                    ++turns;
                },
                interval);
        worker.post([] {});
        QTRY_COMPARE_WITH_TIMEOUT(turns.load(), 1, 10000);
        clock.start();
        QCOMPARE(::write(pair[1], "x", 1), 1);
        QTRY_COMPARE_WITH_TIMEOUT(turns.load(), 2, 10000);
        if (readInTheTurn) {
            // Watched on after the data was read.
            QCOMPARE(::write(pair[1], "y", 1), 1);
            QTRY_COMPARE_WITH_TIMEOUT(turns.load(), 3, 10000);
            QVERIFY(clock.elapsed() < interval);
        } else {
            // At most a timed turn and one for the data per interval.
            QTRY_VERIFY_WITH_TIMEOUT(turns.load() >= 10, 20000);
            QVERIFY2(clock.elapsed() >= 3 * interval, qPrintable(QString::number(clock.elapsed())));
        }
        worker.stop();
        ::close(pair[0]);
        ::close(pair[1]);
    }
};

QTEST_GUILESS_MAIN(TstWorkerThread)
#include "tst_workerthread.moc"
