#pragma once

#include <QtGlobal>

namespace util {

// The two clocks a service reads. The wall clock dates what is stored or set
// against the server's times; the user or the time service may set it back
// or forward at any moment. The steady clock measures waits within one run:
// it never goes back and counts the time the computer was suspended. A test
// hands a service its own clock to move the wall clock without waiting.
class Clock
{
public:
    virtual ~Clock() = default;
    // Milliseconds since the epoch, UTC.
    virtual qint64 wallMs() const = 0;
    // Milliseconds since an arbitrary start within this run.
    virtual qint64 steadyMs() const = 0;

    // The computer's clocks; lives as long as the process.
    static const Clock *system();
};

} // namespace util
