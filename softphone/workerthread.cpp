#include "softphone/workerthread.h"

#include <QDeadlineTimer>
#include <QList>
#include <QMutex>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <vector>

namespace vx {

struct WorkerThread::Private
{
    Job iterate;
    int baseInterval = 20;
    std::atomic<int> interval = 20;
    bool running = false;
    mutable QMutex mutex;
    QList<Job> queue;
    // Counts the posts (and the stop) the waiting thread has not seen yet;
    // the thread waits on it and on the watched sockets at once.
    int wakeUp = -1;
    // The worker's own thread only.
    QList<int> sockets;

    void wake() const
    {
        const quint64 one = 1;
        while (::write(wakeUp, &one, sizeof one) < 0 && errno == EINTR) {}
    }
    // Waits until something is posted, the deadline passes or (watch true)
    // one of the sockets has data; true for the last.
    bool wait(const QDeadlineTimer &due, bool watch);
};

bool WorkerThread::Private::wait(const QDeadlineTimer &due, bool watch)
{
    std::vector<pollfd> fds;
    fds.push_back({wakeUp, POLLIN, 0});
    if (watch)
        for (int socket : std::as_const(sockets))
            fds.push_back({socket, POLLIN, 0});
    const qint64 remaining = due.remainingTime();
    const int timeout = remaining < 0 ? -1 : int(std::min<qint64>(remaining, std::numeric_limits<int>::max()));
    if (::poll(fds.data(), nfds_t(fds.size()), timeout) <= 0)
        return false;
    if (fds.front().revents & POLLIN) {
        quint64 count = 0;
        while (::read(wakeUp, &count, sizeof count) < 0 && errno == EINTR) {}
    }
    return std::any_of(fds.cbegin() + 1, fds.cend(), [](const pollfd &fd) { return fd.revents != 0; });
}

WorkerThread::WorkerThread(Job iterate, int iterateIntervalMs) : d(std::make_unique<Private>())
{
    d->iterate = std::move(iterate);
    d->baseInterval = iterateIntervalMs;
    d->interval = iterateIntervalMs;
    d->wakeUp = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (d->wakeUp < 0)
        qFatal("WorkerThread: no eventfd (%s)", strerror(errno));
    setObjectName(QStringLiteral("KXWorker"));
}

WorkerThread::~WorkerThread()
{
    // A worker that was never stopped must not outlive its thread.
    stop();
    ::close(d->wakeUp);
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
    d->wake();
}

void WorkerThread::setIterateInterval(int ms)
{
    d->interval = ms;
}

void WorkerThread::setWatchedSockets(const QList<int> &sockets)
{
    Q_ASSERT(current() == this);
    d->sockets = sockets;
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
    d->wake();
    wait();
}

void WorkerThread::run()
{
    QDeadlineTimer due(d->interval, Qt::PreciseTimer);
    // Whether the sockets are watched while waiting, and whether the last
    // turn was for data on one of them.
    bool watch = true;
    bool forData = false;
    for (;;) {
        // Every queued job runs before the flag is looked at; the stack is
        // iterated on time between them even under a stream of jobs.
        for (;;) {
            if (d->iterate && due.hasExpired()) {
                d->iterate();
                due.setRemainingTime(d->interval, Qt::PreciseTimer);
                // A socket still readable after the stack's turn is one the
                // stack does not read now (a connection being set up or
                // closed): it waits for the next timed turn, so the worker
                // does not spin on it.
                if (forData) {
                    forData = false;
                    std::vector<pollfd> fds;
                    for (int socket : std::as_const(d->sockets))
                        fds.push_back({socket, POLLIN, 0});
                    watch = fds.empty() || ::poll(fds.data(), nfds_t(fds.size()), 0) == 0;
                } else {
                    watch = true;
                }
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
        // A post after the look at the queue is not missed: the wake-up
        // counter is raised after the job is queued.
        lock.unlock();
        if (d->wait(d->iterate ? due : QDeadlineTimer(QDeadlineTimer::Forever), watch && d->iterate)) {
            due.setRemainingTime(0, Qt::PreciseTimer);
            forData = true;
        }
    }
}

} // namespace vx
