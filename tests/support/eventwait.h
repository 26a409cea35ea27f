#pragma once

// Waiting on a condition with the event loop running throughout.
//
// QTRY_* and QTest::qWaitFor process the pending events, then sleep 10 ms,
// and so on: a transfer of many megabytes moves a few socket reads and
// writes per turn, some 2 MB/s. Where a test waits for such a transfer it
// waits with runUntil instead, which never sleeps.

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace vxtest {

// Runs the event loop until `condition` holds, looking every `pollMs`;
// false if it still does not hold after `timeoutMs`.
template<typename Condition> bool runUntil(Condition condition, int timeoutMs, int pollMs = 10)
{
    if (condition())
        return true;
    const QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    bool held = false;
    QTimer poll;
    poll.setInterval(pollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        held = condition();
        if (held || deadline.hasExpired())
            loop.quit();
    });
    poll.start();
    loop.exec();
    return held;
}

} // namespace vxtest
