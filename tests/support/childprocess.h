#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

namespace vxtest {

// A helper program a test starts (a SIP peer, the registrar, a sound
// server) ends with the test's process, also when the test ends without
// its cleanup (a crash, an abort, Qt Test's watchdog): left behind, a SIP
// peer kept a processor busy for the rest of the suite. The signal comes
// when the thread that started the program ends: start it from the test's
// own thread.
inline void endWithTheTest(QProcess &process, int signal = SIGTERM)
{
    process.setChildProcessModifier([signal] { ::prctl(PR_SET_PDEATHSIG, signal); });
}

// Reads the program's standard output into `all` until it holds `text`;
// false once the program has ended or the time is up without it.
inline bool waitForOutput(QProcess &process, const QByteArray &text, QByteArray *all, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        *all += process.readAllStandardOutput();
        if (all->contains(text))
            return true;
        if (process.state() == QProcess::NotRunning)
            return false;
        process.waitForReadyRead(200);
    }
    return false;
}

} // namespace vxtest
