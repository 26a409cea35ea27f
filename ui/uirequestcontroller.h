#pragma once

#include <QSet>
#include <QString>

#include "ui/abstractcontroller.h"

namespace ui {

// Keeps the ids of the pending requests that were sent with the lock flag.
// The main window covers itself while any is pending (lockUi) and uncovers
// itself once the last one is answered or ended (unlockUi).
class UIRequestController : public AbstractController
{
    Q_OBJECT
public:
    UIRequestController();
    ~UIRequestController() override;

    QSet<QString> pendingIds() const { return m_pending; }

public slots:
    void sendingRequest(const QString &id);
    void receivedResponse(const QString &id);
    // The dispatcher of a request ended without an answer (time-out, send
    // failure, offline): the request no longer holds the window.
    void requestEnded(const QString &id);

    void stop() override;
    void initController() override;

signals:
    void lockUi();
    void unlockUi();

private:
    void release(const QString &id);
    void scheduleUnlock();
    void unlockNow();

    QSet<QString> m_pending;
};

} // namespace ui
