#pragma once

#include <QPoint>
#include <QTimer>

#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace service {
class SettingsStore;
}

namespace ui {

// Reports the desktop session as away to the server while the screen is
// locked, and as active again when it is unlocked or the pointer moves. It
// never sets a status itself: it asks the account, whose identity service
// sends the session state. Keeps the auto-away delay in minutes.
class AutoAwayController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(int timeout READ timeout WRITE setTimeout NOTIFY timeoutChanged)
public:
    AutoAwayController();
    ~AutoAwayController() override;

    int timeout() const { return m_timeout; }
    void setTimeout(int minutes);

    bool isPolling() const { return m_pollTimer.isActive(); }
    bool isAwayTimerActive() const { return m_awayTimer.isActive(); }

public slots:
    void initController() override;
    void activateAutoAway();
    void deactivateAutoAway();
    void connected();
    void disconnected();
    void resetTimeout();
    void onStoreReady();

signals:
    void timeoutChanged();

private:
    void restartTimers();
    void stopTimers();
    void checkPointer();

    int m_timeout = 0;
    // Armed with the delay and re-armed on every pointer movement; its
    // expiry sets nothing: only a locked screen reports away.
    QTimer m_awayTimer;
    QTimer m_pollTimer;
    util::ServiceRef<service::SettingsStore> m_settings;
    QPoint m_lastPointer;
    // A lock seen while the connection was not up is reported once it is.
    bool m_screenLocked = false;
};

} // namespace ui
