#pragma once

#include <QMap>
#include <QObject>
#include <QTimer>

#include <functional>

#include "data/call/phonecall.h"
#include "data/contact.h"
#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace data {
class JournalEntry;
namespace pickup {
class PickupEntry;
}
} // namespace data

namespace service {

class ConnectionService;
namespace provider {
class AbstractResolveProvider;
}

// The contacts the providers found for one number, by resolve priority; the
// last one, of the highest priority, wins.
using ResolveResults = QMap<int, data::ContactPtr>;

// Collects the providers' answers to one asynchronous request until all have
// answered or the time-out expires, then hands the results to its callback
// once. It dies with the object whose number it resolves.
class ResolverContext : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void(ResolveResults)>;

    ResolverContext(int timeoutMs, qint64 pending, const QString &requestId, Callback callback, QObject *parent);
    ~ResolverContext() override;

    QString requestId() const { return m_requestId; }

public slots:
    void onResolverResult(const QString &requestId, int priority, QSharedPointer<data::Contact> result);
    void onTimeout();

private:
    void report();

    Callback m_callback;
    ResolveResults m_results;
    qint64 m_pending;
    const QString m_requestId;
    QTimer m_timer;
    bool m_reported = false;
};

// Turns the numbers of new calls, new pickup entries and journal entries
// without a name into contacts, asking every registered resolve provider.
class ResolveService : public AbstractService
{
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 2000;
    static constexpr int kAndroidTimeoutMs = 2500;

    ResolveService();
    ~ResolveService() override;

    void initialize() override;

    void registerProvider(provider::AbstractResolveProvider *provider);
    QList<provider::AbstractResolveProvider *> providers() const { return m_providers; }
    void startResolve(const QString &number, const QString &requestId, QObject *parent,
                      ResolverContext::Callback callback);
    ResolveResults resolveFast(const QString &number) const;

public slots:
    void onNewPhonecallInitialized(data::call::PhonecallPtr newCall);
    void onNewPickupEntry(QSharedPointer<data::pickup::PickupEntry> newEntry);
    void onNewJournalEntry(QSharedPointer<data::JournalEntry> entry);

signals:
    void phonecallContactResolved(data::call::PhonecallPtr newCall);

private:
    void applyToCall(const data::call::PhonecallPtr &call, const ResolveResults &results);

    QList<provider::AbstractResolveProvider *> m_providers;
    util::ServiceRef<ConnectionService> m_connectionService;
};

} // namespace service
