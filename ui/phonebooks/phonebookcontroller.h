/*
 * Keeps two filter searches side by side: one text, timer and result list for the phonebook on
 * display, and a second set with a sorting proxy on top for the search across both books. The two
 * share sendFind, which is told by its flags and its list argument which search it serves. Answers
 * come back through separate slots, and makeEntry turns their records into the entry objects that
 * the list models show. The selection is held as one entry pointer and reaches QML inside a
 * wrapper value.
 */
#pragma once

#include <QString>
#include <QTimer>

#include <memory>

#include "cmd/phonebook/phonebookentry.h"
#include "cmd/phonebook/phonebooklist.h"
#include "data/phonebookentry.h"
#include "ui/abstractcontroller.h"
#include "ui/phonebooks/phonebookfilterresultlist.h"
#include "util/serviceref.h"

namespace vx::proto::contact {
class ContactListEvent;
}
namespace util::ui {
class Callback;
}
namespace data {
class AbstractPhonebook;
class VesmorGlobalPhonebook;
class VesmorPrivatePhonebook;
} // namespace data
namespace service {
class AbstractPhonebookService;
class ConnectionService;
class GlobalPhonebookService;
class PrivatePhonebookService;
} // namespace service

// Drives the phonebook view: creates the company and the private phonebook,
// remembers which one is shown, filters it on the server, searches both
// together, keeps the selected entry and copies entries between them.
class PhonebookController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(int currentPhonebookIdx READ currentPhonebookIdx WRITE setCurrentPhonebookIdx NOTIFY
                       currentPhonebookIdxChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(data::PhonebookEntryQmlProxy selectedEntry READ selectedEntryProxy NOTIFY selectedEntryChanged)
    Q_PROPERTY(PhonebookFilterResultList *filteredResults READ filteredResults CONSTANT)
    Q_PROPERTY(QString combinedFilter READ combinedFilter WRITE setCombinedFilter NOTIFY combinedFilterChanged)
    Q_PROPERTY(PhonebookFilterResultListProxy *combinedFilteredResultsProxy READ combinedFilteredResultsProxy CONSTANT)
    Q_PROPERTY(PhonebookFilterResultList *combinedFilteredResults READ combinedFilteredResults CONSTANT)

public:
    static constexpr int kFilterDelayMs = 300;
    static constexpr int kSearchLimit = 250;
    static constexpr int kCombinedMinimumLength = 3;

    PhonebookController();
    ~PhonebookController() override;

    void initController() override;

    int currentPhonebookIdx() const { return m_currentPhonebookIdx; }
    void setCurrentPhonebookIdx(int idx);
    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    QString combinedFilter() const { return m_combinedFilter; }
    void setCombinedFilter(const QString &filter);

    data::PhonebookEntryPtr selectedEntry() const { return m_selectedEntry; }
    // Builds a new wrapper around the held pointer on every read, so QML gets a value while C++
    // callers use selectedEntry() for the pointer itself. With nothing selected, the wrapper is
    // built from a null pointer.
    data::PhonebookEntryQmlProxy selectedEntryProxy() const { return data::PhonebookEntryQmlProxy(m_selectedEntry); }
    // Ownership stays with the controller, and the result is null as long as the list has not been
    // created. The property is CONSTANT, so QML does not expect the pointer to change: a new
    // search has to refill this list, not replace it.
    PhonebookFilterResultList *filteredResults() const { return m_filteredResults.get(); }
    PhonebookFilterResultList *combinedFilteredResults() const { return m_combinedFilteredResults.get(); }
    // Has its own row order, so a row number taken from this proxy must be mapped to the source
    // before it is used on combinedFilteredResults().
    PhonebookFilterResultListProxy *combinedFilteredResultsProxy() const { return m_combinedProxy.get(); }

    // Overload for QML, which handles entries as wrapper values; C++ code passes the pointer to
    // the overload below.
    Q_INVOKABLE void setSelectedEntry(data::PhonebookEntryQmlProxy entry);
    void setSelectedEntry(const data::PhonebookEntryPtr &entry);
    Q_INVOKABLE void fetchPhonebookEntryById(const QString &id, util::ui::Callback *callback = nullptr);

public slots:
    void onPhonebookAdded(data::AbstractPhonebook *book);
    // The query comes along with the entries, which tells the receiver which filter text an answer
    // belongs to if the text has changed since the request.
    void onEntriesReceived(QString query, vx::cmd::phonebook::PhonebookList phonebookEntries);
    void onCombinedEntriesReceived(QString query, vx::cmd::phonebook::PhonebookList phonebookEntries);
    void copyToVesmorPhonebook(bool global, data::PhonebookEntryQmlProxy phonebookEntry);

signals:
    void selectedEntryChanged();
    void currentPhonebookIdxChanged();
    void filterChanged();
    void combinedFilterChanged();

private:
    void onStoreStateChanged();
    void onFilterChanged();
    void onCombinedFilterChanged();
    void find(const QString &filter);
    void findCombined(const QString &filter);
    void sendFind(const QString &filter, bool privateBook, PhonebookFilterResultList *list, bool combined);
    void onContactListEvent(const vx::proto::contact::ContactListEvent &event);
    // The entry object for a received record, of the phonebook the record
    // belongs to; `wire` hands it to that phonebook's service.
    data::PhonebookEntryPtr makeEntry(const vx::cmd::phonebook::PhonebookEntry &record, bool wire);
    void applyAnswer(PhonebookFilterResultList *list, const vx::cmd::phonebook::PhonebookList &answer, bool wire);

    // Both books start as null. They are raw pointers, so destroying the controller does not
    // delete the books through these members.
    data::VesmorGlobalPhonebook *m_companyPhonebook = nullptr;
    data::VesmorPrivatePhonebook *m_privatePhonebook = nullptr;
    data::PhonebookEntryPtr m_selectedEntry;
    int m_currentPhonebookIdx = 0;
    util::ServiceRef<service::ConnectionService> m_connectionService;
    util::ServiceRef<service::PrivatePhonebookService> m_privatePhonebookService;
    util::ServiceRef<service::GlobalPhonebookService> m_globalPhonebookService;
    QString m_filter;
    QTimer m_filterTimer;
    std::unique_ptr<PhonebookFilterResultList> m_filteredResults;
    QString m_combinedFilter;
    QTimer m_combinedTimer;
    std::unique_ptr<PhonebookFilterResultList> m_combinedFilteredResults;
    // Declared after the list on purpose of lifetime: members are destroyed in reverse order, so
    // the proxy goes before the list it sorts.
    std::unique_ptr<PhonebookFilterResultListProxy> m_combinedProxy;
};
