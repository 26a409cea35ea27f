// Burst of log records from 4 threads into the log database writer: records
// stored per second, and the longest stall of the GUI thread meanwhile.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <thread>
#include <vector>

#include "data/logwriteworker.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.db"));
    constexpr int kThreads = 4;
    constexpr int kPerThread = 100000;

    // No parent is given, as moveToThread refuses an object that has one.
    auto *worker = new data::LogWriteWorker();
    QThread writerThread;
    worker->moveToThread(&writerThread);
    // With worker as the context object, the lambda runs on the writer thread. The connection must
    // be opened there, because a QSqlDatabase connection may be used just from the thread that
    // created it.
    QObject::connect(&writerThread, &QThread::started, worker, [worker, path] {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mainLogRW"));
        db.setDatabaseName(path);
        worker->init({LogDbConfig{db, path, QStringLiteral("mainLogRW"), QStringLiteral("p~lastTransmitRowid"), true}});
    });
    writerThread.start();

    // The GUI thread keeps a 1 ms timer; its longest gap is the stall.
    qint64 longestGapNs = 0;
    QElapsedTimer gap;
    gap.start();
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // The gap values are touched on the GUI thread alone, here, in the start-up timer and in
        // report, so they need no lock. The normal 1 ms between ticks is part of each gap: ticks
        // at 1, 2 and 10 ms give a longest gap of 8 ms.
        longestGapNs = std::max(longestGapNs, gap.nsecsElapsed());
        gap.restart();
    });
    ticker.start(1);

    QElapsedTimer clock;
    std::vector<std::thread> threads;
    std::thread coordinator;
    // Queued to the GUI thread once the burst is flushed. The time is read first, so the counting
    // query is not part of it.
    auto report = [&] {
        const double seconds = clock.nsecsElapsed() / 1e9;
        ticker.stop();
        // A connection of its own, as mainLogRW belongs to the writer thread.
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        reader.setDatabaseName(path);
        reader.open();
        QSqlQuery query(reader);
        query.exec(QStringLiteral("SELECT count(*) FROM log"));
        query.next();
        const qint64 stored = query.value(0).toLongLong();
        std::printf("records stored: %lld in %.3f s\n", static_cast<long long>(stored), seconds);
        std::printf("records/s stored: %.0f\n", stored / seconds);
        std::printf("longest GUI-thread stall: %.2f ms\n", longestGapNs / 1e6);
        QCoreApplication::quit();
    };
    // The delay gives the event loop and the writer thread time to get going; both clocks then
    // start anew, so start-up does not count as a stall.
    QTimer::singleShot(100, [&] {
        gap.restart();
        longestGapNs = 0;
        clock.start();
        // The burst runs on other threads; the GUI thread only keeps ticking.
        coordinator = std::thread([&] {
            std::vector<std::thread> producers;
            for (int t = 0; t < kThreads; ++t) {
                // t is copied, since the loop goes on changing it while the thread runs.
                producers.emplace_back([worker, t] {
                    const QMessageLogContext context(__FILE__, __LINE__, "bench", "bench.logging");
                    for (int i = 0; i < kPerThread; ++i) {
                        const QString text = QStringLiteral("record %1 of thread %2").arg(i).arg(t);
                        // What the message handler does per message, minus the print.
                        const QString formatted = qFormatLogMessage(QtInfoMsg, context, text);
                        Q_UNUSED(formatted);
                        // Called directly from four threads at once, so enqueue has to cope with
                        // concurrent callers.
                        worker->enqueue(data::LogRecord{QStringLiteral("bench"), QStringLiteral("1"),
                                                        QString::number(t), QDateTime::currentMSecsSinceEpoch(),
                                                        QtInfoMsg, QStringLiteral("bench.logging"), text});
                    }
                });
            }
            for (auto &producer : producers)
                producer.join();
            // Flushed after the joins, when no producer can queue anything more; the count in
            // report relies on it.
            worker->flushNow();
            QMetaObject::invokeMethod(qApp, report, Qt::QueuedConnection);
        });
    });
    const int rc = app.exec();
    // A std::thread that is still joinable when destroyed terminates the program.
    coordinator.join();
    // The writer's timers live on its thread: it is deleted there.
    QMetaObject::invokeMethod(
            worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
    // Comes after the blocking call above, which needs the writer's event loop still running or it
    // would wait for ever.
    writerThread.quit();
    writerThread.wait();
    return rc;
}
