/*
 * Declares what the search view binds to: result models owned by the providers, cached hit counts,
 * the filter with its labels, and the list of recent results. Query and filter type are the shared
 * state behind every search; the query is set through a slot and searched after a delay, while a
 * new filter type is searched immediately. The models are handed out as plain pointers that stay
 * null until initController has run, so that call has to precede the first binding. Counts travel
 * the other way, from provider signals through private slots into members with their own change
 * signals.
 */
#pragma once

#include <QString>
#include <QTimer>

#include <memory>

#include "data/phonebooks/searchresult.h"
#include "ui/abstractcontroller.h"
#include "ui/phonebooks/filtercombomodel.h"
#include "ui/vxviewportmanager.h"
#include "util/serviceref.h"

namespace service {
class ConnectionService;
class ContactService;
class GlobalPhonebookService;
class PrivatePhonebookService;
class SettingsStore;
namespace store {
class ChatMessageStore;
class JournalStore;
} // namespace store
namespace provider {
// Forward declarations are enough for the pointers here. The meta-object code needs the complete
// types of the properties, which the Q_MOC_INCLUDE lines in the class supply.
class ChatSearchProvider;
class ChatSqlQueryModel;
class ContactsSearchProvider;
class ContactsSearchResultListProxyModel;
class JournalSearchProvider;
class JournalSqlQueryModel;
class PhonebookSearchProvider;
class PhonebookSearchResultList;
} // namespace provider
} // namespace service

namespace ui {

// Drives the search view: hands the debounced query to the chat, journal,
// contacts and phonebook providers, keeps their counts and the filter shown,
// and keeps the results the user opened recently (stored in the settings
// and rebuilt from the stores and the server).
class SearchController : public AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("service/provider/chatsearchprovider.h")
    Q_MOC_INCLUDE("service/provider/journalsearchprovider.h")
    Q_MOC_INCLUDE("service/provider/contactssearchprovider.h")
    Q_MOC_INCLUDE("service/provider/phonebooksearchprovider.h")
    Q_PROPERTY(FilterType filterType READ filterType WRITE setFilterType NOTIFY filterTypeChanged)
    Q_PROPERTY(int contactResultsCnt READ contactResultsCnt NOTIFY contactResultsCntChanged)
    Q_PROPERTY(int phonebookResultsCnt READ phonebookResultsCnt NOTIFY phonebookResultsCntChanged)
    Q_PROPERTY(int journalResultsCnt READ journalResultsCnt NOTIFY journalResultsCntChanged)
    Q_PROPERTY(int chatResultsCnt READ chatResultsCnt NOTIFY chatResultsCntChanged)
    Q_PROPERTY(service::provider::ChatSqlQueryModel *chatSearchResultList READ chatSearchResultList CONSTANT)
    Q_PROPERTY(service::provider::JournalSqlQueryModel *journalSearchResultList READ journalSearchResultList CONSTANT)
    Q_PROPERTY(service::provider::ContactsSearchResultListProxyModel *contactsSearchResultList READ
                       contactsSearchResultList CONSTANT)
    Q_PROPERTY(QSortFilterProxyModel *phonebookSearchResultList READ phonebookSearchResultList CONSTANT)
    Q_PROPERTY(service::provider::PhonebookSearchResultList *limitedPhonebookSearchResultList READ
                       limitedPhonebookSearchResultList CONSTANT)
    Q_PROPERTY(data::ui::search::SearchResultProxyModel *recentResultList READ recentResultList CONSTANT)
    Q_PROPERTY(ui::FilterComboModel *filterComboModel READ filterComboModel CONSTANT)
    Q_PROPERTY(bool loadRecentResultsFailed READ loadRecentResultsFailed WRITE setLoadRecentResultsFailed NOTIFY
                       loadRecentResultsFailedChanged)
    Q_PROPERTY(ui::VxViewPortManager *viewPortManager READ viewPortManager CONSTANT)

public:
    // The values double as keys of the labels in the filter combo model, so the enum and the
    // entries set up in initController must stay in step. Q_ENUM makes them available to QML by
    // name.
    enum FilterType {
        AllResults = 0,
        ContactsResults = 1,
        PhonebookResults = 2,
        JournalResults = 3,
        ChatResults = 4
    };
    Q_ENUM(FilterType)

    static constexpr int kSearchDelayMs = 500;
    // In milliseconds, like kSearchDelayMs above.
    static constexpr int kRecentReloadDelayMs = 1000;
    static constexpr int kMaxRecentResults = 10;
    // Identifies this controller's view port manager; it is passed to the constructor in
    // initController.
    static constexpr int kViewPortSubscriber = 5;

    SearchController();
    ~SearchController() override;

    void initController() override;

    FilterType filterType() const { return m_filterType; }
    // Does nothing if the type is unchanged. Otherwise it starts the searches for the new type
    // first and emits filterTypeChanged afterwards.
    void setFilterType(FilterType filterType);
    // Returns the count last copied from the provider, so reading it does not start a search or
    // ask the provider.
    int contactResultsCnt() const { return m_contactResultsCnt; }
    int phonebookResultsCnt() const { return m_phonebookResultsCnt; }
    int journalResultsCnt() const { return m_journalResultsCnt; }
    int chatResultsCnt() const { return m_chatResultsCnt; }
    // This model and the four that follow belong to their providers; callers must not delete them.
    service::provider::ChatSqlQueryModel *chatSearchResultList() const;
    service::provider::JournalSqlQueryModel *journalSearchResultList() const;
    service::provider::ContactsSearchResultListProxyModel *contactsSearchResultList() const;
    QSortFilterProxyModel *phonebookSearchResultList() const;
    service::provider::PhonebookSearchResultList *limitedPhonebookSearchResultList() const;
    // Returns the sorting proxy for the view, whereas recentResults() returns the list beneath it.
    // Row numbers of the two need not agree, so map an index before using it on the other.
    data::ui::search::SearchResultProxyModel *recentResultList() const { return m_recentProxy.get(); }
    data::ui::search::SearchResultList *recentResults() const { return m_recentResults.get(); }
    FilterComboModel *filterComboModel() const { return m_filterComboModel.get(); }
    bool loadRecentResultsFailed() const { return m_loadRecentResultsFailed; }
    void setLoadRecentResultsFailed(bool failed);
    VxViewPortManager *viewPortManager() const { return m_viewPortManager.get(); }
    // Returns the text as soon as search() has accepted it, which can be up to 500 ms before the
    // providers are asked for it.
    QString query() const { return m_query; }

    Q_INVOKABLE void loadRecentResultList();
    Q_INVOKABLE void clearRecentResultList();
    // The type arrives as a plain int, so the compiler does not check that it is a known value.
    Q_INVOKABLE void appendSearchResult(int type, QString name);

public slots:
    // Returns before any provider has been asked: it stores the text and starts the timer, and
    // results follow later through the count signals.
    void search(QString query);
    void resetRecentResultList();

signals:
    void contactResultsCntChanged();
    void chatResultsCntChanged();
    void journalResultsCntChanged();
    void phonebookResultsCntChanged();
    // Announces a new text, not new results; it is emitted when the search timer is started.
    void queryChanged();
    void filterTypeChanged();
    void loadRecentResultsFailedChanged();

private:
    // Callers pass a limit of 1 for the combined view and -1 for a single category.
    void searchAll(const QString &query, int limit);
    void onContactsCount();
    void onPhonebookCount();
    void onJournalCount();
    void onChatCount();
    void onRosterUserReceived();
    void removeRecentResult(const QString &name);
    void loadPhonebookResult(int id, const QString &name, const QDateTime &time);

    std::unique_ptr<data::ui::search::SearchResultList> m_recentResults;
    // Uses the list above as its source model. Being declared after it, the proxy is destroyed
    // first and does not outlive its source.
    std::unique_ptr<data::ui::search::SearchResultProxyModel> m_recentProxy;
    // The four counts start at 0, so a provider whose first report is also 0 causes no change
    // signal.
    int m_contactResultsCnt = 0;
    int m_journalResultsCnt = 0;
    int m_chatResultsCnt = 0;
    int m_phonebookResultsCnt = 0;
    bool m_loadRecentResultsFailed = false;
    // Read by the timer as well as by setFilterType, so a filter change during the delay already
    // searches for the newest text.
    QString m_query;
    FilterType m_filterType = AllResults;
    util::ServiceRef<service::SettingsStore> m_settingsStore;
    util::ServiceRef<service::store::ChatMessageStore> m_chatMessageStore;
    util::ServiceRef<service::store::JournalStore> m_journalStore;
    util::ServiceRef<service::ConnectionService> m_connectionService;
    // A direct member, so it stops when the controller is destroyed and cannot fire into a dead
    // object.
    QTimer m_searchTimer;
    std::unique_ptr<FilterComboModel> m_filterComboModel;
    util::ServiceRef<service::provider::ChatSearchProvider> m_chatProvider;
    util::ServiceRef<service::provider::JournalSearchProvider> m_journalProvider;
    util::ServiceRef<service::provider::PhonebookSearchProvider> m_phonebookProvider;
    util::ServiceRef<service::provider::ContactsSearchProvider> m_contactsProvider;
    util::ServiceRef<service::PrivatePhonebookService> m_privatePhonebookService;
    util::ServiceRef<service::GlobalPhonebookService> m_globalPhonebookService;
    util::ServiceRef<service::ContactService> m_contactService;
    // Declared last and therefore destroyed first, before the reference to the contact service it
    // was built with.
    std::unique_ptr<VxViewPortManager> m_viewPortManager;
};

} // namespace ui
