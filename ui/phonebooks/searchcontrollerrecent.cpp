// The recently opened search results of the search controller.
#include <QDateTime>
#include <QJsonObject>
#include <QLoggingCategory>

#include "cmd/base/failure.h"
#include "cmd/phonebook/findphonebookentry.h"
#include "cmd/phonebook/phonebookentry.h"
#include "data/account.h"
#include "data/chat/chatmessage.h"
#include "data/journal/journalentry.h"
#include "data/phonebooks/phonebook.h"
#include "data/phonebooks/vesmorphonebookentry.h"
#include "data/rosterlist.h"
#include "service/connectionservice.h"
#include "service/iqdispatcher.h"
#include "service/phonebooks/phonebookservices.h"
#include "service/settingsstore.h"
#include "service/store/chatmessagestore.h"
#include "service/store/journalstore.h"
#include "ui/phonebooks/searchcontroller.h"

Q_DECLARE_LOGGING_CATEGORY(lcSearchController)

namespace ui {

namespace {

// One settings object holds the whole list: each member's key is the time of opening in
// milliseconds, and its value carries the type and the name.
const QString kLastResultsKey = QStringLiteral("search~lastResults");
const QString kTypeKey = QStringLiteral("type");
const QString kNameKey = QStringLiteral("name");

} // namespace

// Stores a result under the current time. An earlier member with the same name is removed first,
// whatever its type, so reopening a result moves it to the newest place instead of listing it
// twice.
void SearchController::appendSearchResult(int type, QString name)
{
    qCDebug(lcSearchController) << "Appending result:" << name << "type:" << type;
    QJsonObject stored = m_settingsStore->jsonObject(kLastResultsKey);
    const QJsonObject value{{kTypeKey, type}, {kNameKey, name}};

    QString oldest;
    // The loop walks a copy of the keys, so removing members from the stored object does not
    // disturb it.
    const QStringList keys = stored.keys();
    for (const QString &key : keys) {
        // The keys are compared as text. That orders them by time because present-day millisecond
        // counts all have thirteen digits: "1700000000000" sorts before "1700000000001".
        if (oldest.isNull() || key < oldest)
            oldest = key;
        if (stored.value(key).toObject().value(kNameKey).toString() == name)
            stored.remove(key);
    }
    stored.insert(QString::number(QDateTime::currentMSecsSinceEpoch()), value);
    // If a member of the same name was removed above, the insertion only refilled its place and
    // the limit is not passed. With a full list and a new name, the oldest member makes room.
    if (stored.size() > kMaxRecentResults)
        stored.remove(oldest);
    m_settingsStore->setJsonObject(kLastResultsKey, stored);

    // The timer is bound to this controller and does not fire once the controller is gone. The
    // clearing must come first, because loadRecentResultList returns at once while the model still
    // has rows.
    QTimer::singleShot(kRecentReloadDelayMs, this, [this] {
        clearRecentResultList();
        loadRecentResultList();
    });
}

// Takes the member with this name out of the settings; the visible model is not touched. One match
// is enough, since appendSearchResult keeps a name only once. An unknown name leaves the stored
// list as it was.
void SearchController::removeRecentResult(const QString &name)
{
    QJsonObject stored = m_settingsStore->jsonObject(kLastResultsKey);
    const QStringList keys = stored.keys();
    for (const QString &key : keys) {
        if (stored.value(key).toObject().value(kNameKey).toString() == name) {
            qCDebug(lcSearchController) << "Remove object from recent result list, name:" << name;
            stored.remove(key);
            break;
        }
    }
    m_settingsStore->setJsonObject(kLastResultsKey, stored);
}

// Forgets the recent results for good: both the stored object and the visible rows go, unlike
// clearRecentResultList, which leaves the settings alone.
void SearchController::resetRecentResultList()
{
    m_settingsStore->remove(kLastResultsKey);
    clearRecentResultList();
}

// Empties the model and takes back the failure flag, so that the next load starts without the
// error of the last one.
void SearchController::clearRecentResultList()
{
    qCDebug(lcSearchController) << "clear recent search results";
    setLoadRecentResultsFailed(false);
    m_recentResults->clear();
}

// Rebuilds the visible list from the settings. Contacts, chats and journal entries are looked up
// at once and appended together at the end; phonebook entries are requested one by one and join
// the model when their replies arrive.
void SearchController::loadRecentResultList()
{
    using data::ui::search::SearchResult;
    if (m_recentResults->rowCount() > 0) {
        qCDebug(lcSearchController) << "recent result list is already loaded, skipping";
        return;
    }
    const QJsonObject stored = m_settingsStore->jsonObject(kLastResultsKey);
    qCDebug(lcSearchController) << "Loading recent search results:" << stored.size() << "entries";

    // Members whose object no store holds any more are dropped: they would
    // take places of the ten and never show. The stores answer only while
    // they are open.
    const bool storesReady = account()->storeState() == data::Account::StoreReady;
    // Keys to drop are gathered here and removed after the loop, so the settings are written at
    // most once per load, and not at all when nothing is gone.
    QStringList gone;
    QList<data::ui::search::SearchResultPtr> collected;
    const QStringList keys = stored.keys();
    for (const QString &key : keys) {
        const QJsonObject member = stored.value(key).toObject();
        bool ok = false;
        const qint64 msecs = key.toLongLong(&ok, 10);
        // A key that is not a number gives the start of the epoch as its time; the member is still
        // shown if its object is found.
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(ok ? msecs : 0);
        const int type = member.value(kTypeKey).toInt(0);
        const QString name = member.value(kNameKey).toString();
        switch (type) {
        case SearchResult::ContactsResult:
            // A miss counts as gone only when the stores are ready. Before that the member is
            // skipped for this load and stays stored.
            if (const data::RosterItemPtr item = account()->roster()->find(name))
                collected << SearchResult::create(QVariant::fromValue(data::RosterItemQmlProxy(item)), type, time);
            else if (storesReady)
                gone << key;
            break;
        case SearchResult::PhonebookResult: {
            // For a phonebook result the name is the entry's id in decimal, such as "42". Text
            // that is not a number, zero and negative ids send no request, and the member stays
            // stored.
            const int id = name.toInt(&ok, 10);
            if (ok && id > 0)
                loadPhonebookResult(id, name, time);
            break;
        }
        case SearchResult::ChatResult:
            if (data::ChatMessage *message = m_chatMessageStore->messageByName(name))
                collected << SearchResult::create(
                        QVariant::fromValue(data::ChatMessageQmlProxy(data::ChatMessagePtr(message))), type, time);
            else if (storesReady)
                gone << key;
            break;
        case SearchResult::JournalResult: {
            // A journal hit is a call or a messenger conversation.
            data::JournalEntryPtr entry = m_journalStore->entryByName(name);
            // The messenger entries are asked only after the plain lookup has missed, and the
            // member is dropped only when both miss.
            if (!entry)
                entry = m_journalStore->messengerEntryByName(name);
            if (entry)
                collected << SearchResult::create(QVariant::fromValue(data::JournalEntryQmlProxy(entry)), type, time);
            else if (storesReady)
                gone << key;
            break;
        }
        // A member of another type is neither shown nor dropped.
        default:
            break;
        }
    }
    if (!gone.isEmpty()) {
        qCDebug(lcSearchController) << "Dropping" << gone.size() << "recent results that are no longer stored";
        QJsonObject kept = stored;
        for (const QString &key : std::as_const(gone))
            kept.remove(key);
        m_settingsStore->setJsonObject(kLastResultsKey, kept);
    }
    // The phonebook replies are not in this batch; each of them appends its own row and sorts
    // again.
    m_recentResults->appendResults(collected);
    m_recentProxy->resort();
}

// Fetched without the window lock: up to ten of these run whenever the
// search box takes the focus. Only the server's refusal of the id drops the
// stored member; a time-out, a lost link or being offline keeps it for the
// retry the view offers.
void SearchController::loadPhonebookResult(int id, const QString &name, const QDateTime &time)
{
    auto *dispatcher = new service::IQDispatcher(m_connectionService, this);
    // Shared by the two handlers below, which outlive this call. The failure listener sets it and
    // the requestFailed handler reads it to tell a refusal from a lost or timed-out request.
    auto refused = std::make_shared<bool>(false);
    dispatcher->addListener<vx::cmd::phonebook::PhonebookEntry>(
            [this, time](const vx::cmd::phonebook::PhonebookEntry &record) {
                // The record itself decides which of the two phonebooks it belongs to, and the
                // same choice picks the service that is told about it below.
                const bool identity = data::VesmorPhonebookEntry::isIdentityEntry(record);
                data::AbstractPhonebook *book = account()->phonebooks()->byName(
                        identity ? QStringLiteral("VesmorPrivatePhonebook") : QStringLiteral("VesmorGlobalPhonebook"));
                // Without the phonebook no entry can be built, so nothing is shown and the stored
                // member remains.
                if (!book)
                    return;
                const data::PhonebookEntryPtr entry =
                        data::VesmorPhonebookEntry::createShared(record, !book->editable(), book->name());
                if (identity)
                    m_privatePhonebookService->onPhonebookEntryCreated(entry);
                else
                    m_globalPhonebookService->onPhonebookEntryCreated(entry);
                // The row carries the time of the stored key, not that of the reply, so the order
                // in which replies arrive does not change its time.
                m_recentResults->appendResults({data::ui::search::SearchResult::create(
                        QVariant::fromValue(data::PhonebookEntryQmlProxy(entry)),
                        data::ui::search::SearchResult::PhonebookResult, time)});
                m_recentProxy->resort();
            });
    dispatcher->addListener<vx::cmd::base::Failure>([refused](const vx::cmd::base::Failure &) { *refused = true; });
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this,
            [this, name, refused](const QString &reason, int code) {
                qCWarning(lcSearchController).nospace() << "Request failed. Code: " << code << " Reason: " << reason;
                // The name is the id's text as it was stored, which is what removeRecentResult
                // compares with.
                if (*refused)
                    removeRecentResult(name);
                else
                    setLoadRecentResultsFailed(true);
            });
    auto *command = new vx::cmd::phonebook::FindPhonebookEntry();
    command->setPhonebookEntryId(id);
    dispatcher->send(command, false);
}

} // namespace ui
