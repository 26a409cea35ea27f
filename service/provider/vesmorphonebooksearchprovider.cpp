/*
 * Answers phonebook queries with a single server request per search. search() sends the command
 * through a dispatcher; an answer goes to onFindAnswer(), which turns each record into an entry,
 * hands it to the private or the global phonebook service and then emits searchCompleted. A failed
 * request emits the same signal with no entries, so the collecting provider hears back in both
 * cases.
 */
#include "service/provider/vesmorphonebooksearchprovider.h"

#include <QLoggingCategory>
#include <QPointer>

#include "cmd/phonebook/find.h"
#include "cmd/phonebook/phonebooklist.h"
#include "data/account.h"
#include "data/phonebooks/vesmorphonebookentry.h"
#include "service/connectionservice.h"
#include "service/iqdispatcher.h"
#include "service/phonebooks/phonebookservices.h"
#include "service/registry.h"

namespace service::provider {

Q_LOGGING_CATEGORY(lcVesmorPhonebookSearch, "searchprovider.VesmorPhonebookSearchProvider")

VesmorPhonebookSearchProvider::VesmorPhonebookSearchProvider() = default;

VesmorPhonebookSearchProvider::~VesmorPhonebookSearchProvider() = default;

void VesmorPhonebookSearchProvider::initialize()
{
    // The base call registers this back end for queries. All three services fetched below must
    // have been added, since the registry aborts on a missing one.
    AbstractPhonebookSearchProvider::initialize();
    m_connectionService = registry()->get<ConnectionService>();
    m_globalService = registry()->get<GlobalPhonebookService>();
    m_privateService = registry()->get<PrivatePhonebookService>();
}

void VesmorPhonebookSearchProvider::search(const QString &query)
{
    auto *command = new vx::cmd::phonebook::Find;
    command->setType(QStringLiteral("all"));
    command->setName(account()->username());
    command->setQuery(query);
    command->setOffset(0);
    // One request from offset 0, asking for up to 250 records; no further page is requested.
    command->setLimit(kSearchLimit);

    auto *dispatcher = new IQDispatcher(m_connectionService, this);
    // Turns null when this provider is destroyed, so a listener that runs later does nothing.
    const QPointer<VesmorPhonebookSearchProvider> self = this;
    dispatcher->addListener<vx::cmd::phonebook::PhonebookList>(
            [self, query](const vx::cmd::phonebook::PhonebookList &answer) {
                if (self)
                    self->onFindAnswer(query, answer);
            });
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this, [this, query](const QString &reason, int code) {
        qCWarning(lcVesmorPhonebookSearch).noquote().nospace()
                << "Request failed. Code: " << code << " Reason: " << reason;
        // The empty answer matters: the collector counts the answers it awaits per query, and
        // without this one it would regard the query as still running and not search it again.
        emit searchCompleted(query, {});
    });
    dispatcher->send(command, true);
}

void VesmorPhonebookSearchProvider::onFindAnswer(const QString &query, const vx::cmd::phonebook::PhonebookList &answer)
{
    const QString username = account()->username();
    QList<data::PhonebookEntryPtr> results;
    results.reserve(answer.list().size());
    for (const vx::cmd::phonebook::PhonebookEntry &record : answer.list()) {
        data::PhonebookEntryPtr entry;
        if (data::VesmorPhonebookEntry::isIdentityEntry(record)) {
            // Another user's private entry is shown but cannot be saved: the
            // private service would store it as this user's.
            const bool foreign = record.phonebookName() != username;
            // For the user "alice", a record from the phonebook "bob" is foreign and one from
            // "alice" is not.
            entry = data::VesmorPhonebookEntry::createShared(record, foreign, m_privateService->phonebookName());
            m_privateService->onPhonebookEntryCreated(entry);
        } else {
            // Here the same flag depends on the account's role: entries are locked unless the user
            // is a phonebook manager.
            entry = data::VesmorPhonebookEntry::createShared(record, !account()->isPhonebookManager(),
                                                             m_globalService->phonebookName());
            m_globalService->onPhonebookEntryCreated(entry);
        }
        results.append(entry);
    }
    // Emitted after the loop, when each entry has already been handed to its service, and with the
    // query that was asked, since the collector looks up awaited answers by it.
    emit searchCompleted(query, results);
}

} // namespace service::provider
