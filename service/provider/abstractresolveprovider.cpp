/*
 * Connects contact sources to the resolve service and implements lookup in a phonebook. A provider
 * registers itself during initialization, and a subclass supplies the phonebook's name and whether
 * it is enabled. Both lookup forms share one in-memory search, so they give the same result for a
 * number.
 */
#include "service/provider/abstractresolveprovider.h"

#include <QLocale>
#include <QLoggingCategory>

#include "data/account.h"
#include "data/phonebooks/phonebook.h"
#include "data/phonebooks/phonebooklistmodel.h"
#include "service/phonebooks/resolveservice.h"
#include "service/registry.h"
#include "util/phonenumberutil.h"

namespace service::provider {

Q_LOGGING_CATEGORY(lcResolveProvider, "service.ResolveProvider.generic")

AbstractResolveProvider::AbstractResolveProvider(int priority) : m_resolvePriority(priority) {}

AbstractResolveProvider::~AbstractResolveProvider() = default;

void AbstractResolveProvider::initialize()
{
    AbstractService::initialize();
    registry()->get<ResolveService>()->registerProvider(this);
}

AbstractPbResolveProvider::AbstractPbResolveProvider(int priority) : AbstractResolveProvider(priority) {}

AbstractPbResolveProvider::~AbstractPbResolveProvider() = default;

// The search finishes before the signal is emitted, so resolved fires before this returns. A miss
// is reported too, with a null contact.
void AbstractPbResolveProvider::resolve(const QString &requestId, const QString &number)
{
    emit resolved(requestId, priority(), resolveFast(number));
}

data::ContactPtr AbstractPbResolveProvider::resolveFast(const QString &number)
{
    if (!isEnabled()) {
        qCDebug(lcResolveProvider) << "resolver for phonebook" << phonebookName() << "is disabled";
        return {};
    }
    // The index is matched by exact key, so the number must first take the local form; one that
    // converts to nothing skips the search and counts as a miss.
    const QString local = util::PhoneNumberUtil::toLocalNumber(number, QLocale::system());
    data::AbstractPhonebook *phonebook =
            local.isEmpty() || !account() ? nullptr : account()->phonebooks()->byName(phonebookName());
    if (phonebook) {
        const QMultiMap<QString, data::PhonebookEntryPtr> index = phonebook->entries()->numberIndex();
        qCDebug(lcResolveProvider) << "Searching" << index.size() << "entries in" << phonebookName();
        const QList<data::PhonebookEntryPtr> found = index.values(local);
        if (!found.isEmpty()) {
            qCDebug(lcResolveProvider) << "Resolved" << found.first()->fullName() << "for" << local << "in"
                                       << phonebookName();
            // Several entries can share a number; values() lists the most recently inserted first,
            // so that one wins.
            return found.first();
        }
    }
    qCDebug(lcResolveProvider) << "no contact found for" << local << "in" << phonebookName();
    return {};
}

} // namespace service::provider
