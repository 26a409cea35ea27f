/*
 * Turns phone numbers into contacts by asking the registered providers, and writes the best answer
 * into the call, pickup entry or journal entry that carried the number. Calls and pickup entries
 * take the asynchronous path: startResolve hangs a ResolverContext under the object, the
 * providers' signals feed it, and its callback applies the outcome from the event loop. Journal
 * entries go through resolveFast and are handled before the slot returns. Both paths key the
 * contacts by priority, so last() is the winner. A request counts the providers when it starts, so
 * they have to be registered before the first number arrives.
 */
#include "service/phonebooks/resolveservice.h"

#include <QLoggingCategory>
#include <QPointer>

#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "data/call/pickupentry.h"
#include "data/environment.h"
#include "data/journal/journalentry.h"
#include "data/rosteritem.h"
#include "service/callparticipantinterface.h"
#include "service/connectionservice.h"
#include "service/identityservice.h"
#include "service/provider/abstractresolveprovider.h"
#include "service/registry.h"

namespace service {

Q_LOGGING_CATEGORY(lcResolveService, "service.ResolveService")
Q_LOGGING_CATEGORY(lcResolverContext, "service.ResolverContext")

ResolverContext::ResolverContext(int timeoutMs, qint64 pending, const QString &requestId, Callback callback,
                                 QObject *parent)
    : QObject(parent), m_callback(std::move(callback)), m_pending(pending), m_requestId(requestId)
{
    qCInfo(lcResolverContext) << "New Resolve Request" << m_requestId << ", asking" << m_pending << "resolvers";
    m_timer.setSingleShot(true);
    m_timer.setInterval(timeoutMs);
    connect(&m_timer, &QTimer::timeout, this, &ResolverContext::onTimeout);
    // Started on construction, so the limit also covers the time the providers spend inside their
    // resolve() calls.
    m_timer.start();
}

ResolverContext::~ResolverContext() = default;

void ResolverContext::report()
{
    // An answer already queued when the time-out reported arrives before
    // the deferred deletion; the request reports only once.
    if (m_reported)
        return;
    // Set before the callback runs, so that an answer or a time-out handled while the callback is
    // still busy, for instance in a nested event loop, cannot report a second time.
    m_reported = true;
    m_timer.stop();
    if (m_callback)
        m_callback(m_results);
    // Deferred because this runs inside a slot of the object itself, after a time-out even while
    // its member timer is still emitting.
    deleteLater();
}

void ResolverContext::onResolverResult(const QString &requestId, int priority, QSharedPointer<data::Contact> result)
{
    // A provider's signal reaches every context connected to it, so answers to other requests turn
    // up here too. Counting one of them would complete this request too early.
    if (requestId != m_requestId)
        return;
    // An empty result adds no contact but still counts as an answer below. Contacts of equal
    // priority share one map key: the later answer replaces the earlier one.
    if (result)
        m_results.insert(priority, result);
    // With three resolvers the count runs 3, 2, 1, 0, and the third answer reports at once instead
    // of waiting for the timer. This relies on one answer per provider and request.
    --m_pending;
    if (m_pending > 0 || m_reported)
        return;
    qCInfo(lcResolverContext) << "Resolve Request" << m_requestId << "completed, results: " << m_results.size();
    report();
}

void ResolverContext::onTimeout()
{
    if (m_pending <= 0 || m_reported)
        return;
    qCInfo(lcResolverContext) << "Resolve Request" << m_requestId << "timed out," << m_pending
                              << "did not respond in time";
    // Hands over whatever has come in so far: if one of three resolvers is silent, the callback
    // still gets the contacts of the other two.
    report();
}

ResolveService::ResolveService() = default;

ResolveService::~ResolveService() = default;

void ResolveService::initialize()
{
    AbstractService::initialize();
    connect(account()->calls(), &data::call::PhonecallList::newPhonecallInitialized, this,
            &ResolveService::onNewPhonecallInitialized);
    connect(account()->pickups(), &data::pickup::PickupList::entryAdded, this, &ResolveService::onNewPickupEntry);
    // The caller-ID updates go out through the connection; without one (a
    // client that never connects) names are still resolved.
    if (registry()->contains<ConnectionService>())
        m_connectionService = registry()->get<ConnectionService>();
    connect(data::JournalEntryFromRecordNotifier::instance(), &data::JournalEntryFromRecordNotifier::newJournalEntry,
            this, &ResolveService::onNewJournalEntry);
}

void ResolveService::registerProvider(provider::AbstractResolveProvider *provider)
{
    // Keeps the bare pointer without taking ownership; nothing here removes it again, so a
    // provider must live as long as numbers are resolved. Requests already running keep their old
    // count.
    m_providers.append(provider);
}

void ResolveService::startResolve(const QString &number, const QString &requestId, QObject *parent,
                                  ResolverContext::Callback callback)
{
    const int timeout = account()->environment()->isAndroidApp() ? kAndroidTimeoutMs : kTimeoutMs;
    // The parent owns the context, so a request ends silently when its call or entry goes away.
    // The guarded pointer covers a resolve() call below that destroys the parent while the loop is
    // still running.
    const QPointer<ResolverContext> context =
            new ResolverContext(timeout, m_providers.size(), requestId, std::move(callback), parent);
    // Loops over a copy, so a provider registered from within a resolve() call cannot disturb the
    // iteration or be asked without having been counted.
    const QList<provider::AbstractResolveProvider *> providers = m_providers;
    for (provider::AbstractResolveProvider *provider : providers) {
        if (context) {
            // Connected before resolve(), or an immediate answer would be lost. Queued delivery
            // keeps the callback from running inside startResolve even when a provider answers
            // from within resolve().
            connect(provider, &provider::AbstractResolveProvider::resolved, context.data(),
                    &ResolverContext::onResolverResult, Qt::QueuedConnection);
        }
        provider->resolve(requestId, number);
    }
}

ResolveResults ResolveService::resolveFast(const QString &number) const
{
    ResolveResults results;
    for (provider::AbstractResolveProvider *provider : m_providers) {
        // Only contacts that were found enter the map, so an empty map means that no provider knew
        // the number.
        if (const data::ContactPtr contact = provider->resolveFast(number))
            results.insert(provider->priority(), contact);
    }
    return results;
}

void ResolveService::onNewPhonecallInitialized(data::call::PhonecallPtr newCall)
{
    if (!newCall)
        return;
    if (newCall->internal()) {
        qCDebug(lcResolveService) << "Will not resolve number for internal call";
        return;
    }
    qCInfo(lcResolveService) << "try to resolve number" << newCall->participantNumber() << "for new call";
    // The callback is stored in a child of the call. A strong pointer in it would let the call
    // keep itself alive until the request reports.
    const QWeakPointer<data::call::Phonecall> weak = newCall;
    const QPointer<ResolveService> self = this;
    startResolve(newCall->participantNumber(), QString::number(newCall->id()), newCall.data(),
                 [self, weak](const ResolveResults &results) {
                     const data::call::PhonecallPtr call = weak.toStrongRef();
                     if (self && call)
                         self->applyToCall(call, results);
                 });
}

void ResolveService::applyToCall(const data::call::PhonecallPtr &call, const ResolveResults &results)
{
    if (results.isEmpty()) {
        qCDebug(lcResolveService) << "No contact found for number" << call->participantNumber();
        return;
    }
    // The map is sorted by ascending priority: of contacts under 10 and 20, last() is the one
    // under 20. It needs a map with entries, hence the early return above.
    const data::ContactPtr winner = results.last();
    if (winner->avatar().isEmpty() && !account()->environment()->isAndroidService())
        IdentityService::applyGeneratedAvatar(winner);
    qCDebug(lcResolveService) << "Setting call participant to" << winner->fullName();
    call->setParticipant(winner);
    emit phonecallContactResolved(call);

    if (!call->isTeamCall()) {
        const data::ContactPtr participant = call->participant();
        if (registry()->containsImplementation<CallParticipantInterface>())
            registry()->implementation<CallParticipantInterface>()->sendCallerIdUpdate(
                    call, participant ? participant->fullName() : QString());
        return;
    }
    // A team call names its caller on the server only once it is answered
    // on this user's own softphone.
    auto *watch = new QObject(call.data());
    // The handler keeps the id and looks the call up again, so it holds no strong pointer to the
    // object it is attached to and ignores a call that has left the list.
    const qint64 callId = call->id();
    const QPointer<ResolveService> self = this;
    connect(call.data(), &data::call::Phonecall::stateChanged, watch, [self, watch, callId] {
        if (!self)
            return;
        const data::call::PhonecallPtr current = self->account()->calls()->phonecallById(callId);
        // Runs on each state change until all conditions hold at once; until then the watch stays
        // connected and waits.
        if (!current || !current->mySoftphone() || !current->isBusy() || !current->isTeamCall() || current->internal())
            return;
        watch->deleteLater();
        // deleteLater() takes effect only back in the event loop. Cutting the connection right
        // away keeps another state change before that from sending the update twice.
        QObject::disconnect(current.data(), &data::call::Phonecall::stateChanged, watch, nullptr);
        const data::ContactPtr participant = current->participant();
        if (self->registry()->containsImplementation<CallParticipantInterface>())
            self->registry()->implementation<CallParticipantInterface>()->sendCallerIdUpdate(
                    current, participant ? participant->fullName() : QString());
    });
}

void ResolveService::onNewPickupEntry(QSharedPointer<data::pickup::PickupEntry> newEntry)
{
    if (!newEntry)
        return;
    const data::ContactPtr source = newEntry->source();
    // A source that already is a roster item is a known contact and is kept; other sources are
    // looked up by their number.
    if (!source || qobject_cast<data::RosterItem *>(source.data()))
        return;
    const QWeakPointer<data::pickup::PickupEntry> weak = newEntry;
    startResolve(source->phoneNumber(), newEntry->eventId(), newEntry.data(), [weak](const ResolveResults &results) {
        const QSharedPointer<data::pickup::PickupEntry> entry = weak.toStrongRef();
        if (!entry || results.isEmpty())
            return;
        const data::ContactPtr winner = results.last();
        if (winner->avatar().isEmpty())
            IdentityService::applyGeneratedAvatar(winner);
        entry->setSource(winner);
    });
}

void ResolveService::onNewJournalEntry(QSharedPointer<data::JournalEntry> entry)
{
    // A name that is already there wins over the providers' contacts.
    if (!entry || !entry->displayName.isEmpty())
        return;
    const ResolveResults results = resolveFast(entry->number);
    if (results.isEmpty()) {
        qCDebug(lcResolveService) << "No contact found for journal entry" << entry->number;
        return;
    }
    const QString name = results.last()->fullName();
    qCDebug(lcResolveService) << "Set name" << name << "for number" << entry->number;
    entry->displayName = name;
}

} // namespace service
