#pragma once

#include <QObject>
#include <QTimer>

namespace util {

// Keeps the server websocket alive and notices a link that died silently: asks
// its owner for pings at a random interval and reports a time-out when nothing
// was heard from the server for a fixed time. Both intervals are short while
// calls exist. The intervals are set only by reconfigure(), which the owner
// calls when the link comes up, before any pet().
class WebSocketWatchdog : public QObject
{
    Q_OBJECT
public:
    explicit WebSocketWatchdog(QObject *parent = nullptr);
    ~WebSocketWatchdog() override;

    void pet();
    void reconfigure(bool callsActive);
    void stop();

    bool isRunning() const { return m_timeoutTimer.isActive(); }
    int pingInterval() const { return m_pingTimer.interval(); }
    int timeoutInterval() const { return m_timeoutTimer.interval(); }

    // Divides both intervals, so that a test that must sit through them
    // takes a fraction of the time; 1 unless a test sets it.
    static void setIntervalDivisor(int divisor);

signals:
    void pingRequested();
    void watchdogTimeout();

private:
    QTimer m_timeoutTimer;
    QTimer m_pingTimer;
};

} // namespace util
