#include "util/clock.h"

#include <QDateTime>

#include <ctime>

namespace util {

namespace {

class SystemClock final : public Clock
{
public:
    qint64 wallMs() const override { return QDateTime::currentMSecsSinceEpoch(); }

    qint64 steadyMs() const override
    {
        // CLOCK_MONOTONIC stops while the computer sleeps; a wait measured
        // with it would outlast a suspend by the length of the suspend.
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    }
};

} // namespace

const Clock *Clock::system()
{
    static const SystemClock clock;
    return &clock;
}

} // namespace util
