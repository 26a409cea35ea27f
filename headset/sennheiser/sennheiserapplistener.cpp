/*
 * Polls a loopback TCP port with a timer and emits a signal only when the result differs from the
 * last one; a port outside 1 to 65535 counts as not running.
 */
#include "headset/sennheiser/sennheiserapplistener.h"

#include "util/tcpportchecker.h"

namespace sennheiser {

SennheiserAppListener::SennheiserAppListener(QObject *parent) : QObject(parent)
{
    connect(&m_checkTimer, &QTimer::timeout, this, &SennheiserAppListener::checkAppState);
}

void SennheiserAppListener::startListening(int checkPeriod)
{
    // Forgetting the old state makes an application that is already up be announced again on each
    // start; one that is down gives no signal.
    m_appRunning = false;
    checkAppState();
    m_checkTimer.start(checkPeriod);
}

void SennheiserAppListener::startListening()
{
    startListening(5000);
}

void SennheiserAppListener::stopListening()
{
    m_checkTimer.stop();
}

void SennheiserAppListener::checkAppState()
{
    TcpPortChecker checker;
    const bool running = m_port > 0 && m_port <= 0xFFFF
                         && checker.check(QStringLiteral("127.0.0.1"), static_cast<quint16>(m_port), 1000);
    if (running == m_appRunning)
        return;
    m_appRunning = running;
    if (running)
        emit appStarted();
    else
        emit appStopped();
}

} // namespace sennheiser
