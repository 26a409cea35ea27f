#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <algorithm>
#include <ctime>

class QEvent;

// Processor time of the calling thread.
inline qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// An application that times every event its loop delivers, nested ones as
// part of theirs, and keeps the longest while `recording`.
template<typename Application> class TimedApplication : public Application
{
public:
    using Application::Application;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth > 0)
            return Application::notify(receiver, event);
        ++m_depth;
        QElapsedTimer clock;
        clock.start();
        const bool handled = Application::notify(receiver, event);
        --m_depth;
        if (recording)
            longestNs = std::max(longestNs, clock.nsecsElapsed());
        return handled;
    }

    bool recording = true;
    qint64 longestNs = 0;

private:
    int m_depth = 0;
};
