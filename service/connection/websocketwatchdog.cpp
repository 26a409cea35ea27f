#include "service/connection/websocketwatchdog.h"

#include <QLoggingCategory>

#include "util/random.h"

Q_LOGGING_CATEGORY(lcWatchdog, "util.WebSocketWatchdog")

namespace util {

namespace {
int s_intervalDivisor = 1;
} // namespace

void WebSocketWatchdog::setIntervalDivisor(int divisor)
{
    s_intervalDivisor = qMax(1, divisor);
}

WebSocketWatchdog::WebSocketWatchdog(QObject *parent) : QObject(parent)
{
    m_timeoutTimer.setSingleShot(false);
    // A coarse timer may fire 5 % late, which would stretch the 6.5 s limit
    // of a call past itself.
    m_timeoutTimer.setTimerType(Qt::PreciseTimer);
    m_pingTimer.setSingleShot(false);
    connect(&m_timeoutTimer, &QTimer::timeout, this, &WebSocketWatchdog::watchdogTimeout);
    connect(&m_pingTimer, &QTimer::timeout, this, &WebSocketWatchdog::pingRequested);
}

WebSocketWatchdog::~WebSocketWatchdog() = default;

void WebSocketWatchdog::pet()
{
    qCDebug(lcWatchdog) << "pet the watchdog";
    m_timeoutTimer.stop();
    m_timeoutTimer.start();
    if (!m_pingTimer.isActive())
        m_pingTimer.start();
}

void WebSocketWatchdog::reconfigure(bool callsActive)
{
    qCDebug(lcWatchdog).noquote() << "Reconfiguring watchdog timers" << (callsActive ? "true" : "false");
    if (callsActive) {
        m_pingTimer.setInterval(util::randomInt(2500, 3000) / s_intervalDivisor);
        m_timeoutTimer.setInterval(6500 / s_intervalDivisor);
    } else {
        m_pingTimer.setInterval(util::randomInt(40000, 50000) / s_intervalDivisor);
        m_timeoutTimer.setInterval(60000 / s_intervalDivisor);
    }
    pet();
}

void WebSocketWatchdog::stop()
{
    m_timeoutTimer.stop();
    m_pingTimer.stop();
}

} // namespace util
