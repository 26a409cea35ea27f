#pragma once

#include <QThread>

#include <functional>
#include <memory>

namespace vx {

// The SIP thread. Runs posted jobs one after another, in posting order, and
// between them calls the stack's iterate function at its interval, so the
// SIP stack is driven from this one thread and nothing else touches it.
// post() and stop() belong to the owner's thread.
class WorkerThread : public QThread
{
    Q_OBJECT
public:
    using Job = std::function<void()>;

    // iterate may be empty; it then never runs and the idle worker sleeps
    // until the next post.
    explicit WorkerThread(Job iterate = {}, int iterateIntervalMs = 20);
    // Destroys the jobs still queued without running them. The owner calls
    // stop() first.
    ~WorkerThread() override;

    // Appends the job and starts the thread when it is not running.
    void post(Job job);
    // Changes the time between two iterations, from the next one on; any
    // thread, the iterate function itself too. After a job the stack is
    // iterated at once, so what the job started is driven on.
    void setIterateInterval(int ms);
    // Sockets whose incoming data is the stack's work: while the worker
    // waits for its next turn, data on one of them iterates the stack at
    // once instead of at the interval's end. Only from the worker's own
    // thread (the iterate function); replaces the sockets set before.
    void setWatchedSockets(const QList<int> &sockets);
    // The worker whose thread runs the caller; null elsewhere.
    static WorkerThread *current();
    int queuedJobs() const;

public slots:
    // Returns once the thread has ended; the jobs queued when it was called
    // have run by then. Harmless on a worker that never started.
    void stop();

protected:
    void run() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace vx
