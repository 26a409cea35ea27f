/*
 * Turns typed text into searches at four providers and brings their hit counts back to the view. A
 * new query is stored and restarts a timer; when that fires, all four providers are asked, and
 * each reports back through its countChanged signal to a slot that updates a cached count and a
 * filter label. Changing the filter skips the timer and searches at once with the stored query.
 * Phonebook hits that match roster contacts are also fed into the contacts results. initController
 * has to run before any search, since it fetches the providers and builds the models used here.
 */
#include "ui/phonebooks/searchcontroller.h"

#include <QLoggingCategory>

#include "data/account.h"
#include "data/rosterlist.h"
#include "service/connectionservice.h"
#include "service/contacts/contactservice.h"
#include "service/phonebooks/phonebookservices.h"
#include "service/provider/chatsearchprovider.h"
#include "service/provider/contactssearchprovider.h"
#include "service/provider/journalsearchprovider.h"
#include "service/provider/phonebooksearchprovider.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/store/chatmessagestore.h"
#include "service/store/journalstore.h"

Q_LOGGING_CATEGORY(lcSearchController, "controller.SearchController")

namespace ui {

SearchController::SearchController() = default;

SearchController::~SearchController() = default;

void SearchController::initController()
{
    m_settingsStore = registry()->get<service::SettingsStore>();
    m_chatMessageStore = registry()->get<service::store::ChatMessageStore>();
    m_journalStore = registry()->get<service::store::JournalStore>();
    m_connectionService = registry()->get<service::ConnectionService>();
    // Fetched once into a local shared pointer, because both the member and the view port manager
    // need it.
    const QSharedPointer<service::ContactService> contactService = registry()->get<service::ContactService>();
    m_contactService = contactService;
    m_viewPortManager = std::make_unique<VxViewPortManager>(contactService, kViewPortSubscriber);
    m_chatProvider = registry()->get<service::provider::ChatSearchProvider>();
    m_journalProvider = registry()->get<service::provider::JournalSearchProvider>();
    m_phonebookProvider = registry()->get<service::provider::PhonebookSearchProvider>();
    m_contactsProvider = registry()->get<service::provider::ContactsSearchProvider>();
    m_privatePhonebookService = registry()->get<service::PrivatePhonebookService>();
    m_globalPhonebookService = registry()->get<service::GlobalPhonebookService>();

    // The providers must have been fetched by now, as the connections below use them as senders.
    connect(m_contactsProvider.data(), &service::provider::ContactsSearchProvider::countChanged, this,
            &SearchController::onContactsCount);
    connect(m_phonebookProvider.data(), &service::provider::PhonebookSearchProvider::countChanged, this,
            &SearchController::onPhonebookCount);
    connect(m_journalProvider.data(), &service::provider::JournalSearchProvider::countChanged, this,
            &SearchController::onJournalCount);
    connect(m_chatProvider.data(), &service::provider::ChatSearchProvider::countChanged, this,
            &SearchController::onChatCount);
    connect(m_phonebookProvider.data(), &service::provider::PhonebookSearchProvider::rosterUserReceived, this,
            &SearchController::onRosterUserReceived);

    m_recentResults = std::make_unique<data::ui::search::SearchResultList>();
    m_recentProxy = std::make_unique<data::ui::search::SearchResultProxyModel>();
    m_recentProxy->setSourceModel(m_recentResults.get());
    // The proxy is the receiver, so Qt drops this connection when the proxy is destroyed.
    connect(m_contactService.data(), &service::ContactService::contactsUpdated, m_recentProxy.get(),
            &data::ui::search::SearchResultProxyModel::resort);

    // Single shot, so one pause in typing leads to one round of searches instead of a repeating
    // one.
    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(kSearchDelayMs);
    // Query and filter are read when the timer fires, not when it was started. All providers are
    // asked whatever the filter is, so the counts of the hidden categories are refreshed too; the
    // filter just selects the limit, 1 for AllResults and -1 for the others.
    connect(&m_searchTimer, &QTimer::timeout, this,
            [this] { searchAll(m_query, m_filterType == AllResults ? 1 : -1); });

    // The count slots write their labels into this model, so it must exist before a provider
    // reports a count. The cached counts start at 0, which gives labels such as "Journal (0)"
    // until then.
    m_filterComboModel = std::make_unique<FilterComboModel>();
    m_filterComboModel->setText(AllResults, tr("Top Hit"));
    m_filterComboModel->setText(ContactsResults, tr("Contacts (%1)").arg(m_contactResultsCnt));
    m_filterComboModel->setText(PhonebookResults, tr("Phonebook (%1)").arg(m_phonebookResultsCnt));
    m_filterComboModel->setText(JournalResults, tr("Journal (%1)").arg(m_journalResultsCnt));
    m_filterComboModel->setText(ChatResults, tr("Chat archive (%1)").arg(m_chatResultsCnt));
}

service::provider::ChatSqlQueryModel *SearchController::chatSearchResultList() const
{
    // Gives null while no provider is held, as before initController; the getters below follow the
    // same rule.
    return m_chatProvider ? m_chatProvider->model() : nullptr;
}

service::provider::JournalSqlQueryModel *SearchController::journalSearchResultList() const
{
    return m_journalProvider ? m_journalProvider->model() : nullptr;
}

service::provider::ContactsSearchResultListProxyModel *SearchController::contactsSearchResultList() const
{
    return m_contactsProvider ? m_contactsProvider->proxyModel() : nullptr;
}

QSortFilterProxyModel *SearchController::phonebookSearchResultList() const
{
    return m_phonebookProvider ? m_phonebookProvider->searchResultList() : nullptr;
}

service::provider::PhonebookSearchResultList *SearchController::limitedPhonebookSearchResultList() const
{
    return m_phonebookProvider ? m_phonebookProvider->limitedSearchResultList() : nullptr;
}

void SearchController::search(QString query)
{
    // Repeating the current query starts nothing. The stored query is empty at first, so an
    // initial empty text is ignored, while clearing a typed text counts as a change and is
    // searched.
    if (query == m_query)
        return;
    m_query = query;
    // Starting a running timer restarts it: "an" followed by "ann" 200 ms later leads to one
    // search, for "ann", 500 ms after the second call.
    m_searchTimer.start();
    emit queryChanged();
}

// The limit is handed unchanged to each provider. All four must be present, so initController has
// to come first.
void SearchController::searchAll(const QString &query, int limit)
{
    m_chatProvider->find(query, limit);
    m_journalProvider->search(query, limit);
    m_contactsProvider->find(query, limit);
    m_phonebookProvider->find(query, limit);
}

void SearchController::setFilterType(FilterType filterType)
{
    if (filterType == m_filterType)
        return;
    // Stored before the searches so that code reacting to their results already sees the new
    // filter. A pending search timer is left running and will search again with this filter.
    m_filterType = filterType;
    switch (filterType) {
    case AllResults:
        searchAll(m_query, 1);
        break;
    case ContactsResults:
        m_contactsProvider->find(m_query, -1);
        // The contacts view needs the phonebook search as well, because onRosterUserReceived adds
        // roster contacts found through it to the contacts results.
        m_phonebookProvider->find(m_query, -1);
        break;
    case PhonebookResults:
        m_phonebookProvider->find(m_query, -1);
        break;
    case JournalResults:
        m_journalProvider->search(m_query, -1);
        break;
    case ChatResults:
        m_chatProvider->find(m_query, -1);
        break;
    default:
        break;
    }
    emit filterTypeChanged();
}

void SearchController::onContactsCount()
{
    const int count = m_contactsProvider->count();
    // The signal is limited to real changes, but the label is written every time. A count going
    // from 0 to 4 emits once and gives "Contacts (4)".
    if (count != m_contactResultsCnt) {
        m_contactResultsCnt = count;
        emit contactResultsCntChanged();
    }
    m_filterComboModel->setText(ContactsResults, tr("Contacts (%1)").arg(m_contactResultsCnt));
}

void SearchController::onPhonebookCount()
{
    const int count = m_phonebookProvider->count();
    if (count != m_phonebookResultsCnt) {
        m_phonebookResultsCnt = count;
        // Goes out before the label is rewritten, so a directly connected slot that reads the
        // combo model still finds the old text.
        emit phonebookResultsCntChanged();
    }
    m_filterComboModel->setText(PhonebookResults, tr("Phonebook (%1)").arg(m_phonebookResultsCnt));
}

void SearchController::onJournalCount()
{
    const int count = m_journalProvider->count();
    if (count != m_journalResultsCnt) {
        m_journalResultsCnt = count;
        emit journalResultsCntChanged();
    }
    m_filterComboModel->setText(JournalResults, tr("Journal (%1)").arg(m_journalResultsCnt));
}

void SearchController::onChatCount()
{
    const int count = m_chatProvider->count();
    if (count != m_chatResultsCnt) {
        m_chatResultsCnt = count;
        emit chatResultsCntChanged();
    }
    m_filterComboModel->setText(ChatResults, tr("Chat archive (%1)").arg(m_chatResultsCnt));
}

// Looks up the numbers the phonebook provider found in the account's roster and adds the matching
// contacts to the contacts results. The rows are added at once, while count and order are settled
// one event loop turn later.
void SearchController::onRosterUserReceived()
{
    // QMap walks its keys in ascending order.
    const QMap<QString, QString> users = m_phonebookProvider->rosterUsers();
    data::roster::RosterList *roster = account()->roster();
    for (auto it = users.cbegin(); it != users.cend(); ++it) {
        const data::RosterItemPtr item = roster->findByPhoneNumber(it.value());
        // Numbers without a roster contact are skipped and add neither a row nor a name.
        if (!item)
            continue;
        m_contactsProvider->resultList()->addContact(item);
        // The name has to be recorded along with the row, since the recount below takes its number
        // from the found names and not from the rows.
        m_contactsProvider->addFoundName(item->name());
    }
    // The contacts provider appends its own rows one turn after its search;
    // the recount waits for them.
    QTimer::singleShot(0, this, [this] {
        // Reads the names when the timer fires, so names added in the meantime are counted. With
        // the controller as context object, the call is dropped if the controller is destroyed
        // first.
        m_contactsProvider->setCount(int(m_contactsProvider->foundNames().size()));
        // Filtering and order are discarded first, then column 0 is sorted again so that the added
        // contacts move to their places.
        m_contactsProvider->proxyModel()->invalidate();
        m_contactsProvider->proxyModel()->sort(0, Qt::AscendingOrder);
    });
}

void SearchController::setLoadRecentResultsFailed(bool failed)
{
    // Setting the same value again emits nothing, which keeps a two-way QML binding from looping.
    if (failed == m_loadRecentResultsFailed)
        return;
    m_loadRecentResultsFailed = failed;
    emit loadRecentResultsFailedChanged();
}

} // namespace ui
