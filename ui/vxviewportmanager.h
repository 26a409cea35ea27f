#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QTimer>

#include "util/serviceref.h"

namespace service {
class ContactService;
}

namespace ui {

// Subscribes the details of the contacts whose rows one scrolling list shows.
// Rows report when they move inside or outside the visible area; a count per
// contact path goes up with every inside and down with every outside report.
// Shortly after the first report of a burst the set of counted paths replaces
// this list's subscriptions under its own subscriber id.
class VxViewPortManager : public QObject
{
    Q_OBJECT
public:
    VxViewPortManager(const QSharedPointer<service::ContactService> &contactService, int subscriberId);
    ~VxViewPortManager() override;

    int subscriberId() const { return m_subscriberId; }
    // The counted paths with their counts.
    QHash<QString, int> entries() const { return m_entries; }
    bool isPending() const { return m_debounce.isActive(); }
    int remainingMs() const { return m_debounce.remainingTime(); }

    Q_INVOKABLE void toggleViewPort(bool outOfBounds, const QString &name);
    Q_INVOKABLE void clearViewPort(bool startTimer);
    Q_INVOKABLE void clearViewPort() { clearViewPort(false); }

public slots:
    void onDebounceTimerElapsed();

signals:
    // After each set handed to the contact service.
    void subscriptionsUpdated();

protected:
    // Hands the set to the contact service; a seam for tests that count the
    // updates.
    virtual void subscribe(const QSet<QString> &paths);

private:
    void startIdleTimer();

    util::ServiceRef<service::ContactService> m_contactService;
    const int m_subscriberId;
    QTimer m_debounce;
    QHash<QString, int> m_entries;
};

} // namespace ui
