#include "ui/phonebooks/phonebookcontroller.h"

#include <QLoggingCategory>

#include "cmd/phonebook/find.h"
#include "cmd/phonebook/findphonebookentry.h"
#include "contact.pb.h"
#include "data/account.h"
#include "data/phonebooks/phonebook.h"
#include "data/phonebooks/vesmorphonebookentry.h"
#include "data/resource.h"
#include "message.pb.h"
#include "service/connectionservice.h"
#include "service/iqdispatcher.h"
#include "service/phonebooks/phonebookservices.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "util/ui/callback.h"

Q_LOGGING_CATEGORY(lcPhonebookController, "controller.PhonebookController")

namespace {

const QString kLastPhonebookIdxKey = QStringLiteral("phonebook~lastPhonebookIdx");
const QString kPrivateName = QStringLiteral("VesmorPrivatePhonebook");
const QString kCompanyName = QStringLiteral("VesmorGlobalPhonebook");
const QString kFavoritesSuffix = QStringLiteral("/favorites");

} // namespace

PhonebookController::PhonebookController() = default;

PhonebookController::~PhonebookController() = default;

void PhonebookController::initController()
{
    data::Account *own = account();
    connect(own->phonebooks(), &data::PhonebookList::phonebookAdded, this, &PhonebookController::onPhonebookAdded);
    connect(own, &data::Account::storeStateChanged, this, &PhonebookController::onStoreStateChanged);

    m_companyPhonebook = new data::VesmorGlobalPhonebook(own);
    m_privatePhonebook = new data::VesmorPrivatePhonebook(own);
    own->phonebooks()->addPhonebook(m_companyPhonebook);
    own->phonebooks()->addPhonebook(m_privatePhonebook);

    m_connectionService = registry()->get<service::ConnectionService>();
    m_connectionService->listener().addListener<vx::proto::contact::ContactListEvent>(
            vx::proto::message::ServerMessage::kContactListEvent,
            [this](const vx::proto::contact::ContactListEvent &event) { onContactListEvent(event); });

    m_privatePhonebookService = registry()->get<service::PrivatePhonebookService>();
    m_globalPhonebookService = registry()->get<service::GlobalPhonebookService>();

    m_filteredResults = std::make_unique<PhonebookFilterResultList>();
    m_filterTimer.setSingleShot(true);
    m_filterTimer.setInterval(kFilterDelayMs);
    connect(&m_filterTimer, &QTimer::timeout, this, [this] { find(m_filter); });
    connect(this, &PhonebookController::filterChanged, this, &PhonebookController::onFilterChanged);

    m_combinedFilteredResults = std::make_unique<PhonebookFilterResultList>();
    m_combinedProxy = std::make_unique<PhonebookFilterResultListProxy>();
    m_combinedProxy->setSourceModel(m_combinedFilteredResults.get());
    m_combinedTimer.setSingleShot(true);
    m_combinedTimer.setInterval(kFilterDelayMs);
    connect(&m_combinedTimer, &QTimer::timeout, this, [this] { findCombined(m_combinedFilter); });
    connect(this, &PhonebookController::combinedFilterChanged, this, &PhonebookController::onCombinedFilterChanged);
}

void PhonebookController::onStoreStateChanged()
{
    if (account()->storeState() != data::Account::StoreReady)
        return;
    const QVariant stored = registry()->get<service::SettingsStore>()->value(kLastPhonebookIdxKey, 0);
    bool ok = false;
    const int idx = stored.toString().toInt(&ok);
    m_currentPhonebookIdx = ok ? idx : 0;
    emit currentPhonebookIdxChanged();
}

void PhonebookController::setCurrentPhonebookIdx(int idx)
{
    setFilter(QString());
    m_currentPhonebookIdx = idx;
    // A negative index cannot come from the view's combo box; it is kept as
    // given but never stored as a huge unsigned number.
    registry()->get<service::SettingsStore>()->setUnsigned(kLastPhonebookIdxKey, quint64(qMax(idx, 0)));
    emit currentPhonebookIdxChanged();
}

void PhonebookController::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    m_filteredResults->setState(PhonebookFilterResultList::PhonebookFiltering);
    m_filter = filter;
    emit filterChanged();
}

void PhonebookController::setCombinedFilter(const QString &filter)
{
    if (filter == m_combinedFilter)
        return;
    m_combinedFilteredResults->setState(PhonebookFilterResultList::PhonebookFiltering);
    m_combinedFilter = filter;
    emit combinedFilterChanged();
}

void PhonebookController::onFilterChanged()
{
    if (m_filter.isEmpty()) {
        m_filterTimer.stop();
        m_filteredResults->clear();
        return;
    }
    m_filterTimer.start();
}

void PhonebookController::onCombinedFilterChanged()
{
    if (m_combinedFilter.isEmpty()) {
        m_combinedTimer.stop();
        m_combinedFilteredResults->clear();
    } else if (m_combinedFilter.size() >= kCombinedMinimumLength) {
        m_combinedTimer.start();
    }
}

void PhonebookController::find(const QString &filter)
{
    data::AbstractPhonebook *book = account()->phonebooks()->get(m_currentPhonebookIdx);
    if (!book)
        return;
    const QString name = book->name();
    if (name != kPrivateName && name != kCompanyName) {
        m_filteredResults->clear();
        return;
    }
    sendFind(filter, name == kPrivateName, m_filteredResults.get(), false);
}

void PhonebookController::findCombined(const QString &filter)
{
    m_combinedFilteredResults->clear();
    sendFind(filter, true, m_combinedFilteredResults.get(), true);
    sendFind(filter, false, m_combinedFilteredResults.get(), true);
}

void PhonebookController::sendFind(const QString &filter, bool privateBook, PhonebookFilterResultList *list,
                                   bool combined)
{
    auto *command = new vx::cmd::phonebook::Find();
    if (privateBook)
        command->setType(QStringLiteral("identity"));
    command->setName(account()->username());
    command->setQuery(filter);
    command->setOffset(0);
    command->setLimit(kSearchLimit);

    auto *dispatcher = new service::IQDispatcher(m_connectionService, this);
    dispatcher->addListener<vx::cmd::phonebook::PhonebookList>(
            [this, filter, combined](const vx::cmd::phonebook::PhonebookList &answer) {
                if (combined)
                    onCombinedEntriesReceived(filter, answer);
                else
                    onEntriesReceived(filter, answer);
            });
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this, [list](const QString &reason, int code) {
        qCWarning(lcPhonebookController).nospace() << "Request failed. Code: " << code << " Reason: " << reason;
        list->setState(PhonebookFilterResultList::PhonebookReady);
    });
    dispatcher->send(command, true);
}

data::PhonebookEntryPtr PhonebookController::makeEntry(const vx::cmd::phonebook::PhonebookEntry &record, bool wire)
{
    const bool identity = data::VesmorPhonebookEntry::isIdentityEntry(record);
    service::AbstractPhonebookService *service =
            identity ? static_cast<service::AbstractPhonebookService *>(m_privatePhonebookService.data())
                     : m_globalPhonebookService.data();
    const bool readOnly = identity ? false : !account()->isPhonebookManager();
    data::PhonebookEntryPtr entry =
            data::VesmorPhonebookEntry::createShared(record, readOnly, service->phonebookName());
    if (wire)
        service->onPhonebookEntryCreated(entry);
    return entry;
}

void PhonebookController::applyAnswer(PhonebookFilterResultList *list, const vx::cmd::phonebook::PhonebookList &answer,
                                      bool wire)
{
    QList<data::PhonebookEntryPtr> collected;
    collected.reserve(answer.list().size());
    for (const vx::cmd::phonebook::PhonebookEntry &record : answer.list()) {
        data::PhonebookEntryPtr entry = makeEntry(record, wire);
        const QString name = entry->name();
        // The row goes at once; the server's answer to the delete follows.
        auto remove = [list, name] { list->removeByName(name); };
        connect(entry.data(), qOverload<>(&data::PhonebookEntry::doDelete), list, remove);
        connect(entry.data(), qOverload<util::ui::Callback *>(&data::PhonebookEntry::doDelete), list, remove);
        collected << entry;
    }
    list->append(collected);
    list->setState(PhonebookFilterResultList::PhonebookReady);
}

void PhonebookController::onEntriesReceived(QString, vx::cmd::phonebook::PhonebookList phonebookEntries)
{
    m_filteredResults->clear();
    applyAnswer(m_filteredResults.get(), phonebookEntries, true);
}

void PhonebookController::onCombinedEntriesReceived(QString, vx::cmd::phonebook::PhonebookList phonebookEntries)
{
    applyAnswer(m_combinedFilteredResults.get(), phonebookEntries, false);
    m_combinedProxy->sort(0, Qt::AscendingOrder);
}

void PhonebookController::setSelectedEntry(data::PhonebookEntryQmlProxy entry)
{
    setSelectedEntry(entry.itemPtr());
}

void PhonebookController::setSelectedEntry(const data::PhonebookEntryPtr &entry)
{
    if (entry == m_selectedEntry)
        return;
    m_selectedEntry = entry;
    emit selectedEntryChanged();
}

void PhonebookController::onPhonebookAdded(data::AbstractPhonebook *book)
{
    connect(book, &data::AbstractPhonebook::selectedEntryChanged, this,
            [this, book] { setSelectedEntry(book->selectedEntry()); });
}

void PhonebookController::fetchPhonebookEntryById(const QString &id, util::ui::Callback *callback)
{
    if (id.isEmpty())
        qCDebug(lcPhonebookController) << "No id given to find phonebookentry";
    bool ok = false;
    const int number = id.toInt(&ok, 10);
    if (!ok || number <= 0) {
        if (callback)
            emit callback->failure(QString());
        return;
    }
    auto *dispatcher = new service::IQDispatcher(m_connectionService, this);
    if (callback)
        dispatcher->connectCallback(callback);
    dispatcher->addListener<vx::cmd::phonebook::PhonebookEntry>(
            [this](const vx::cmd::phonebook::PhonebookEntry &answer) { setSelectedEntry(makeEntry(answer, true)); });
    auto *command = new vx::cmd::phonebook::FindPhonebookEntry();
    command->setPhonebookEntryId(number);
    dispatcher->send(command, false);
}

void PhonebookController::onContactListEvent(const vx::proto::contact::ContactListEvent &event)
{
    if (!m_selectedEntry)
        return;
    using Event = vx::proto::contact::ContactListEvent;
    QString folder;
    QString contact;
    bool added = false;
    switch (event.event_case()) {
    case Event::kContactAdded:
        folder = QString::fromStdString(event.contactadded().folder());
        contact = QString::fromStdString(event.contactadded().item().contact());
        added = true;
        break;
    case Event::kContactRemoved:
        folder = QString::fromStdString(event.contactremoved().folder());
        contact = QString::fromStdString(event.contactremoved().contact());
        break;
    default:
        return;
    }
    if (contact.isEmpty() || !folder.endsWith(kFavoritesSuffix))
        return;
    if (data::resource::kindIdOf(contact) != data::resource::kindIdOf(m_selectedEntry->name()))
        return;
    m_selectedEntry->setIsFavorite(added);
}

void PhonebookController::copyToVesmorPhonebook(bool global, data::PhonebookEntryQmlProxy phonebookEntry)
{
    const data::PhonebookEntryPtr entry = phonebookEntry.itemPtr();
    if (!entry)
        return;
    data::AbstractPhonebook *target = account()->phonebooks()->byName(global ? kCompanyName : kPrivateName);
    if (!target)
        return;
    target->createCopyOf(entry);
}
