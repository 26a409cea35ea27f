#include "registry.h"

#include <QLoggingCategory>

#include "data/account.h"
#include "data/rosterlist.h"

Q_LOGGING_CATEGORY(lcRegistry, "service.serviceregistry")

namespace service {

Registry::Registry() : QObject(nullptr), m_account(data::Account::create()) {}

Registry::~Registry()
{
    // The table owns the services; they refer to each other without owning
    // (util::ServiceRef). ~QObject must not delete them as our children: a
    // service somebody else still holds a shared pointer to (a test, a
    // pending call) would be deleted twice. They are released from our
    // children first and go with their last shared pointer, in the reverse
    // order of their start, so that a service outlives those started after
    // it. Each leaves the table only as its own end comes: what ends before
    // it may still look up the services it was started after (a store its
    // database), while one already gone is not found.
    for (const auto &service : std::as_const(m_services))
        service->setParent(nullptr);
    QList<QSharedPointer<AbstractService>> services = sortedServices();
    while (!services.isEmpty()) {
        QSharedPointer<AbstractService> service = services.takeLast();
        for (auto it = m_services.begin(); it != m_services.end(); ++it) {
            if (it.value() == service) {
                m_services.erase(it);
                break;
            }
        }
        service.reset();
    }
    m_services.clear();
    // The user is a member of his own groups: their participants hold the
    // account, which holds the roster. Emptying the roster breaks that ring,
    // so the account goes with its last owner outside it.
    m_account->roster()->clear();
}

void Registry::addObject(const QString &className, AbstractService *object)
{
    const QStringList parts = className.split(QStringLiteral("::"));
    object->setObjectName(parts.last());
    object->setParent(this);
    m_services.insert(className, QSharedPointer<QObject>(object));
}

void Registry::missingService(const char *className)
{
    qFatal("No such service: %s", className);
}

QList<QSharedPointer<AbstractService>> Registry::sortedServices() const
{
    QList<QSharedPointer<AbstractService>> list;
    list.reserve(m_services.size());
    for (auto it = m_services.cbegin(); it != m_services.cend(); ++it)
        list.append(it.value().staticCast<AbstractService>());
    // Services of one priority in the order of their names: the table's own
    // order differs from run to run, and so would the start and the end.
    std::sort(list.begin(), list.end(), [](const auto &a, const auto &b) {
        if (a->priority() != b->priority())
            return a->priority() < b->priority();
        return qstrcmp(a->metaObject()->className(), b->metaObject()->className()) < 0;
    });
    return list;
}

void Registry::configure()
{
    if (m_configured)
        return;
    for (const auto &service : sortedServices()) {
        service->setRegistry(this);
        service->configure();
        emit service->configured();
    }
    m_configured = true;
    emit configured();
}

void Registry::initialize()
{
    if (m_initialized)
        return;
    if (!m_configured)
        configure();
    for (const auto &service : sortedServices()) {
        service->initialize();
        emit service->initialized();
    }
    m_initialized = true;
    emit initialized();
}

void Registry::stop()
{
    qCInfo(lcRegistry) << "App is about to quit";
    emit stopping();
    const auto services = sortedServices();
    for (auto it = services.crbegin(); it != services.crend(); ++it) {
        emit(*it)->stopping();
        (*it)->stop();
    }
}

} // namespace service
