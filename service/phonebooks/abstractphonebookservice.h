#pragma once

#include <QSet>
#include <QString>

#include "data/phonebookentry.h"
#include "data/phonebooks/phonebooklistmodel.h"
#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace vx::cmd::phonebook {
class Find;
class PhonebookEntry;
class PhonebookList;
} // namespace vx::cmd::phonebook
namespace util::ui {
class Callback;
}
namespace data {
class AbstractPhonebook;
class VesmorPhonebookEntry;
} // namespace data

namespace service {

class ConnectionService;

// The server side of one server phonebook: pages for its windowed model,
// create, update and delete of its entries, saving an entry from the running
// call, and the wiring of every entry object of the phonebook to these
// requests. Each request is one legacy command with its own dispatcher.
class AbstractPhonebookService : public AbstractService
{
    Q_OBJECT
public:
    // Entries asked for per page, and the rows a page starts before the row
    // it is asked for.
    static constexpr int kPageLimit = 60;
    static constexpr int kPageStepBack = 30;
    // Delay after a page before the model counts as ready, so that the view
    // settles on the new rows before it may ask for uncached ones.
    static constexpr int kReadyDelayMs = 10;

    AbstractPhonebookService();
    ~AbstractPhonebookService() override;

    void initialize() override;

    virtual QString phonebookName() const = 0;
    // A page request preset for this phonebook; the caller owns it.
    virtual vx::cmd::phonebook::Find *createFindCommand() const = 0;
    // An entry request preset for this phonebook; the caller owns it.
    virtual vx::cmd::phonebook::PhonebookEntry *createEntryCommand() const = 0;

    // The wired entry object of this phonebook for a received record; null
    // when the phonebook is not listed.
    data::PhonebookEntryPtr entryFromCommand(const vx::cmd::phonebook::PhonebookEntry &command);
    data::PhonebookEntryPtr entryFromCommand(const vx::cmd::phonebook::PhonebookEntry &command,
                                             data::AbstractPhonebook *phonebook);

    util::ServiceRef<ConnectionService> connectionService() const { return m_connectionService; }
    data::AbstractPhonebook *phonebook() const;

    // Takes a page answer over into the phonebook's model; `serial` is the
    // number of the page request it answers (0: no request of this service,
    // so the model is ready once no page is on its way).
    void onPhonebookList(const vx::cmd::phonebook::PhonebookList &answer, quint64 serial = 0);

public slots:
    virtual void onPhonebookEntryCreated(data::PhonebookEntryPtr phonebookEntry);
    void onPhonebookAdded(data::AbstractPhonebook *phonebook);
    void fetchPhonebook(int position, const QString &letter);
    void createPhonebookEntry(data::PhonebookEntryPtr entry, util::ui::Callback *callback);
    void createPhonebookEntry(data::PhonebookEntryPtr entry);
    void createOrUpdatePhonebookEntryFromPhonecall(data::PhonebookEntryPtr entry, const QString &chain,
                                                   const QString &phoneNumber, bool update,
                                                   util::ui::Callback *callback);
    void createOrUpdatePhonebookEntryFromPhonecall(data::PhonebookEntryPtr entry, const QString &chain,
                                                   const QString &phoneNumber, bool update);
    void updatePhonebookEntry(data::PhonebookEntryPtr entry, util::ui::Callback *callback);
    void updatePhonebookEntry(data::PhonebookEntryPtr entry);
    void deletePhonebook(int phonebookId, util::ui::Callback *callback);
    void deletePhonebook(int phonebookId);

signals:
    void entryCreated(data::PhonebookEntryPtr entry);

protected:
    // Runs `request` with the entry's id when it is a decimal 32-bit number;
    // otherwise sends nothing and fails the callback.
    void withLegacyId(const data::PhonebookEntryPtr &entry, util::ui::Callback *callback,
                      const std::function<void(int)> &request) const;
    // Whether the signed-in user may send this entry command: any private
    // entry, company entries for phonebook managers only. A refusal is logged
    // and reported to the callback.
    bool passesRoleTest(const vx::cmd::phonebook::PhonebookEntry &command, util::ui::Callback *callback) const;

private:
    void followFavourite(const data::PhonebookEntryPtr &entry);
    // Marks the model ready unless a page was asked for after the request
    // `serial` and is still on its way: that page's own answer or failure
    // decides then. Earlier requests still out do not hold the listing: a
    // page that is never answered cannot keep it loading.
    void settlePage(data::VesmorPhonebookListModel *model, quint64 serial);

    util::ServiceRef<ConnectionService> m_connectionService;
    // The numbers of the listing requests still on their way, in the order
    // they were sent.
    QSet<quint64> m_pagesInFlight;
    quint64 m_lastPageSerial = 0;
};

} // namespace service
