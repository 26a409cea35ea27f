/*
 * Counts the visible rows per contact path and, once a short timer runs out, hands the whole set
 * of counted paths to the contact service. Row reports, a clear that asks for it and a reconnect
 * all lead to the same timer, so the set sent is the one current when it fires.
 */
#include "vxviewportmanager.h"

#include "data/account.h"
#include "data/resource.h"
#include "service/contacts/contactservice.h"

namespace ui {

namespace {
constexpr int kDebounceMs = 250;
}

VxViewPortManager::VxViewPortManager(const QSharedPointer<service::ContactService> &contactService, int subscriberId)
    : m_contactService(contactService), m_subscriberId(subscriberId)
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kDebounceMs);
    connect(&m_debounce, &QTimer::timeout, this, &VxViewPortManager::onDebounceTimerElapsed);
    if (data::Account *account = contactService ? contactService->account() : nullptr) {
        // After every (re)connection the current set is sent again.
        connect(account, &data::Account::connectionStateChanged, this, [this, account] {
            if (account->connectionState() == data::Account::ConnectionFastForward)
                startIdleTimer();
        });
    }
}

VxViewPortManager::~VxViewPortManager() = default;

void VxViewPortManager::toggleViewPort(bool outOfBounds, const QString &name)
{
    const QString path = data::resource::canonicalPath(name);
    const auto it = m_entries.find(path);
    if (outOfBounds) {
        // Two rows of one contact count 2, and the path goes only when both have left. An outside
        // report for an uncounted path changes no count.
        if (it != m_entries.end() && --it.value() <= 0)
            m_entries.erase(it);
    } else if (it != m_entries.end()) {
        ++it.value();
    } else {
        m_entries.insert(path, 1);
    }
    startIdleTimer();
}

void VxViewPortManager::clearViewPort(bool startTimer)
{
    // Without the timer, the last set sent stays subscribed until a later update replaces it.
    m_entries.clear();
    if (startTimer)
        startIdleTimer();
}

void VxViewPortManager::onDebounceTimerElapsed()
{
    QSet<QString> paths;
    paths.reserve(m_entries.size());
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        paths.insert(it.key());
    // An empty set is passed on too, which is how the subscriptions end after a clear.
    subscribe(paths);
    emit subscriptionsUpdated();
}

void VxViewPortManager::subscribe(const QSet<QString> &paths)
{
    if (m_contactService)
        m_contactService->subscribeContacts(m_subscriberId, paths);
}

void VxViewPortManager::startIdleTimer()
{
    // A running timer is left alone: a burst of reports gives one update at
    // most 250 ms after its first report, also while scrolling goes on.
    if (!m_debounce.isActive())
        m_debounce.start();
}

} // namespace ui
