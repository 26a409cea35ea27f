#include "softphone/workerthread.h"

#include <QDeadlineTimer>
#include <QList>
#include <QMutex>
#include <QWaitCondition>

#include <atomic>

namespace vx {

struct WorkerThread::Private
{
    Job iterate;
    int baseInterval = 20;
    std::atomic<int> interval = 20;
    bool running = false;
    mutable QMutex mutex;
    QList<Job> queue;
    QWaitCondition wakeUp;
};

WorkerThread::WorkerThread(Job iterate, int iterateIntervalMs) : d(std::make_unique<Private>())
{
    d->iterate = std::move(iterate);
    d->baseInterval = iterateIntervalMs;
    d->interval = iterateIntervalMs;
    setObjectName(QStringLiteral("KXWorker"));
}

WorkerThread::~WorkerThread()
{
    // A worker that was never stopped must not outlive its thread.
    stop();
}

void WorkerThread::post(Job job)
{
    {
        QMutexLocker lock(&d->mutex);
        d->queue.append(std::move(job));
        // The flag is raised here, not in run(): a stop() right after this
        // post must not be undone by a thread that starts late.
        if (!isRunning()) {
            d->running = true;
            start();
        }
    }
    d->wakeUp.wakeAll();
}

void WorkerThread::setIterateInterval(int ms)
{
    d->interval = ms;
}

WorkerThread *WorkerThread::current()
{
    return qobject_cast<WorkerThread *>(QThread::currentThread());
}

int WorkerThread::queuedJobs() const
{
    QMutexLocker lock(&d->mutex);
    return int(d->queue.size());
}

void WorkerThread::stop()
{
    QMutexLocker lock(&d->mutex);
    d->running = false;
    if (!isRunning())
        return;
    lock.unlock();
    d->wakeUp.wakeAll();
    wait();
}

void WorkerThread::run()
{
    QDeadlineTimer due(d->interval, Qt::PreciseTimer);
    for (;;) {
        // Every queued job runs before the flag is looked at; the stack is
        // iterated on time between them even under a stream of jobs.
        for (;;) {
            if (d->iterate && due.hasExpired()) {
                d->iterate();
                due.setRemainingTime(d->interval, Qt::PreciseTimer);
            }
            Job job;
            {
                QMutexLocker lock(&d->mutex);
                if (d->queue.isEmpty())
                    break;
                job = d->queue.takeFirst();
            }
            job();
            // What the job started is driven on at once.
            if (d->iterate)
                due.setRemainingTime(0, Qt::PreciseTimer);
            QThread::yieldCurrentThread();
        }
        QMutexLocker lock(&d->mutex);
        if (!d->running)
            return;
        if (!d->queue.isEmpty())
            continue;
        // After the wake-up the queue is worked off before the flag is
        // looked at again, so a job posted right before stop() still runs.
        d->wakeUp.wait(&d->mutex, d->iterate ? due : QDeadlineTimer(QDeadlineTimer::Forever));
    }
}

} // namespace vx
