#include "service/phonebooks/abstractphonebookservice.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include "cmd/base/success.h"
#include "cmd/phonebook/find.h"
#include "cmd/phonebook/phonebookentry.h"
#include "cmd/phonebook/phonebookentryforphonecall.h"
#include "cmd/phonebook/phonebooklist.h"
#include "data/account.h"
#include "data/call/phonecallchain.h"
#include "data/call/phonecalllist.h"
#include "data/phonebooks/phonebook.h"
#include "data/phonebooks/vesmorphonebookentry.h"
#include "data/rosterlist.h"
#include "service/callparticipantinterface.h"
#include "service/connectionservice.h"
#include "service/iqdispatcher.h"
#include "service/registry.h"
#include "util/ui/callback.h"

namespace service {

Q_LOGGING_CATEGORY(lcPhonebookService, "service.AbstractPhonebookService")

namespace {

using data::PhonebookEntryPtr;
using data::VesmorPhonebookEntry;

const char *const kNotManager = "It's not possible to create global phonebook when you are not phonebook manager!";

void reportFailure(util::ui::Callback *callback, const QString &reason)
{
    if (!callback)
        return;
    emit callback->done();
    emit callback->failure(reason);
}

} // namespace

AbstractPhonebookService::AbstractPhonebookService() = default;

AbstractPhonebookService::~AbstractPhonebookService() = default;

void AbstractPhonebookService::initialize()
{
    AbstractService::initialize();
    m_connectionService = registry()->get<ConnectionService>();
    connect(account()->phonebooks(), &data::PhonebookList::phonebookAdded, this,
            &AbstractPhonebookService::onPhonebookAdded);
}

data::AbstractPhonebook *AbstractPhonebookService::phonebook() const
{
    return account()->phonebooks()->byName(phonebookName());
}

void AbstractPhonebookService::onPhonebookAdded(data::AbstractPhonebook *phonebook)
{
    if (!phonebook || phonebook->name() != phonebookName())
        return;
    auto *model = qobject_cast<data::VesmorPhonebookListModel *>(phonebook->entries());
    if (model) {
        connect(model, &data::VesmorPhonebookListModel::indexOutOfCachedRange, this,
                [this](int index) { fetchPhonebook(index, QString()); });
        connect(model, &data::AbstractPhonebookListModel::doFetchFromPosition, this,
                [this](int position) { fetchPhonebook(position, QString()); });
        connect(model, &data::AbstractPhonebookListModel::doFetchFromLetter, this,
                [this](QChar letter) { fetchPhonebook(0, QString(letter)); });
    }
    connect(phonebook, &data::AbstractPhonebook::entryCreated, this,
            [this](const PhonebookEntryPtr &entry) { onPhonebookEntryCreated(entry); });
}

void AbstractPhonebookService::fetchPhonebook(int position, const QString &letter)
{
    data::AbstractPhonebook *book = phonebook();
    if (!book)
        return;
    auto *model = qobject_cast<data::VesmorPhonebookListModel *>(book->entries());
    if (!model)
        return;
    if (letter == QLatin1String("#")) {
        model->setScrollPosition(0);
        return;
    }
    model->setState(data::AbstractPhonebookListModel::FetchingPhonebook);

    auto *command = createFindCommand();
    command->setLimit(kPageLimit);
    command->setLetter(letter);
    command->setOffset(position > kPageStepBack ? position - kPageStepBack : 0);

    auto *dispatcher = new IQDispatcher(m_connectionService, model);
    const quint64 serial = ++m_lastPageSerial;
    m_pagesInFlight.insert(serial);
    const auto settled = [this, serial] { m_pagesInFlight.remove(serial); };
    connect(dispatcher, &util::AbstractDispatcher::requestDone, this, settled);
    connect(dispatcher, &QObject::destroyed, this, settled);
    const QPointer<AbstractPhonebookService> self = this;
    dispatcher->addListener<vx::cmd::phonebook::PhonebookList>(
            [self, serial](const vx::cmd::phonebook::PhonebookList &answer) {
                if (self)
                    self->onPhonebookList(answer, serial);
            });
    const QPointer<data::VesmorPhonebookListModel> guarded = model;
    connect(dispatcher, &util::AbstractDispatcher::requestInProgress, this, [guarded] {
        if (guarded)
            guarded->setState(data::AbstractPhonebookListModel::FetchingPhonebook);
    });
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this,
            [this, guarded, serial](const QString &reason, int code) {
                qCWarning(lcPhonebookService).noquote().nospace()
                        << "Failed to fetch Phonebook. Code: " << code << " Reason: " << reason;
                if (guarded)
                    settlePage(guarded, serial);
            });
    dispatcher->send(command, false);
}

void AbstractPhonebookService::settlePage(data::VesmorPhonebookListModel *model, quint64 serial)
{
    for (const quint64 pending : std::as_const(m_pagesInFlight)) {
        if (pending > serial)
            return;
    }
    model->setState(data::AbstractPhonebookListModel::PhonebookIsReady);
}

void AbstractPhonebookService::onPhonebookList(const vx::cmd::phonebook::PhonebookList &answer, quint64 serial)
{
    data::PhonebookWindow window;
    window.total = answer.total();
    window.limit = qMin(answer.total(), answer.limit());
    window.offset = answer.offset();
    window.scrollPosition = answer.scroll() != 0 && answer.scroll() == answer.offset() ? answer.scroll() + kPageStepBack
                                                                                       : answer.scroll();

    data::AbstractPhonebook *book = phonebook();
    if (!book)
        return;
    const QString username = account()->username();
    QList<PhonebookEntryPtr> entries;
    entries.reserve(answer.list().size());
    for (const vx::cmd::phonebook::PhonebookEntry &record : answer.list()) {
        if (VesmorPhonebookEntry::isIdentityEntry(record) && record.phonebookName() != username) {
            // Another user's private entry: its row stays, empty, so that the
            // rows after it keep their places in the listing.
            entries.append(PhonebookEntryPtr());
            continue;
        }
        if (const PhonebookEntryPtr entry = entryFromCommand(record, book))
            entries.append(entry);
    }
    auto *model = qobject_cast<data::VesmorPhonebookListModel *>(book->entries());
    if (!model)
        return;
    model->setWindow(entries, window);
    const QPointer<data::VesmorPhonebookListModel> guarded = model;
    // A page asked for later and still on its way keeps the model fetching:
    // its own answer makes it ready.
    QTimer::singleShot(kReadyDelayMs, this, [this, guarded, serial] {
        if (guarded)
            settlePage(guarded, serial);
    });
}

PhonebookEntryPtr AbstractPhonebookService::entryFromCommand(const vx::cmd::phonebook::PhonebookEntry &command)
{
    data::AbstractPhonebook *book = phonebook();
    if (!book)
        return {};
    return entryFromCommand(command, book);
}

PhonebookEntryPtr AbstractPhonebookService::entryFromCommand(const vx::cmd::phonebook::PhonebookEntry &command,
                                                             data::AbstractPhonebook *phonebook)
{
    if (!phonebook)
        return {};
    const PhonebookEntryPtr entry =
            VesmorPhonebookEntry::createShared(command, !phonebook->editable(), phonebook->name());
    onPhonebookEntryCreated(entry);
    return entry;
}

void AbstractPhonebookService::withLegacyId(const PhonebookEntryPtr &entry, util::ui::Callback *callback,
                                            const std::function<void(int)> &request) const
{
    bool ok = false;
    const int id = VesmorPhonebookEntry::legacyIdOf(entry->id(), &ok);
    if (!ok) {
        qCWarning(lcPhonebookService) << "phonebook entry without a valid id:" << entry->id();
        reportFailure(callback, tr("The phonebook entry has no valid id"));
        return;
    }
    request(id);
}

void AbstractPhonebookService::onPhonebookEntryCreated(PhonebookEntryPtr phonebookEntry)
{
    if (!phonebookEntry)
        return;
    const QWeakPointer<data::PhonebookEntry> weak = phonebookEntry;
    connect(phonebookEntry.data(), qOverload<util::ui::Callback *>(&data::PhonebookEntry::doSave), this,
            [this, weak](util::ui::Callback *callback) {
                const PhonebookEntryPtr entry = weak.toStrongRef();
                if (!entry)
                    return;
                if (entry->id().isEmpty())
                    createPhonebookEntry(entry, callback);
                else
                    updatePhonebookEntry(entry, callback);
            });
    connect(phonebookEntry.data(), qOverload<util::ui::Callback *>(&data::PhonebookEntry::doDelete), this,
            [this, weak](util::ui::Callback *callback) {
                if (const PhonebookEntryPtr entry = weak.toStrongRef())
                    withLegacyId(entry, callback, [this, callback](int id) { deletePhonebook(id, callback); });
            });
    connect(phonebookEntry.data(), &data::PhonebookEntry::doSelect, this, [this, weak] {
        const PhonebookEntryPtr entry = weak.toStrongRef();
        data::AbstractPhonebook *book = entry ? phonebook() : nullptr;
        if (book)
            book->setSelectedEntry(entry);
    });
    if (auto *vesmor = qobject_cast<VesmorPhonebookEntry *>(phonebookEntry.data())) {
        connect(vesmor,
                qOverload<const QString &, const QString &, bool, util::ui::Callback *>(
                        &VesmorPhonebookEntry::doCreateOrUpdateFromPhonecall),
                this,
                [this, weak](const QString &chain, const QString &number, bool update, util::ui::Callback *callback) {
                    if (const PhonebookEntryPtr entry = weak.toStrongRef())
                        createOrUpdatePhonebookEntryFromPhonecall(entry, chain, number, update, callback);
                });
    }
    followFavourite(phonebookEntry);
}

void AbstractPhonebookService::followFavourite(const PhonebookEntryPtr &entry)
{
    data::roster::RosterList *roster = account()->roster();
    data::PhonebookEntry *raw = entry.data();
    auto follow = [raw](const data::RosterItemPtr &item) {
        raw->setIsFavorite(item->isFavorite());
        connect(item.data(), &data::RosterItem::isFavoriteChanged, raw,
                [raw](bool isFavorite) { raw->setIsFavorite(isFavorite); });
    };
    const data::RosterItemPtr item = roster->find(entry->name());
    if (item && item.data() != raw) {
        follow(item);
        return;
    }
    connect(roster, &data::roster::RosterList::itemAdded, raw, [raw, follow](const data::RosterItemPtr &added) {
        if (added && added.data() != raw && added->name() == raw->name())
            follow(added);
    });
}

bool AbstractPhonebookService::passesRoleTest(const vx::cmd::phonebook::PhonebookEntry &command,
                                              util::ui::Callback *callback) const
{
    if (account()->isPhonebookManager() || VesmorPhonebookEntry::isIdentityEntry(command))
        return true;
    qCCritical(lcPhonebookService).noquote() << kNotManager;
    reportFailure(callback, QString::fromLatin1(kNotManager));
    return false;
}

void AbstractPhonebookService::createPhonebookEntry(PhonebookEntryPtr entry, util::ui::Callback *callback)
{
    auto *vesmor = qobject_cast<VesmorPhonebookEntry *>(entry.data());
    if (!vesmor)
        return;
    std::unique_ptr<vx::cmd::phonebook::PhonebookEntry> command(createEntryCommand());
    command->setEventType(QStringLiteral("CREATE"));
    vesmor->writeToLegacy(*command);
    if (!passesRoleTest(*command, callback))
        return;
    auto *dispatcher = new IQDispatcher(m_connectionService, vesmor);
    dispatcher->connectCallback(callback);
    const QPointer<VesmorPhonebookEntry> guarded = vesmor;
    dispatcher->addListener<vx::cmd::phonebook::PhonebookEntry>(
            [guarded](const vx::cmd::phonebook::PhonebookEntry &answer) {
                if (guarded)
                    guarded->updateFromLegacy(answer);
            });
    dispatcher->send(command.release(), true);
}

void AbstractPhonebookService::createPhonebookEntry(PhonebookEntryPtr entry)
{
    createPhonebookEntry(entry, nullptr);
}

void AbstractPhonebookService::updatePhonebookEntry(PhonebookEntryPtr entry, util::ui::Callback *callback)
{
    auto *vesmor = qobject_cast<VesmorPhonebookEntry *>(entry.data());
    if (!vesmor)
        return;
    auto *command = createEntryCommand();
    command->setEventType(QStringLiteral("UPDATE"));
    vesmor->writeToLegacy(*command);
    auto *dispatcher = new IQDispatcher(m_connectionService, vesmor);
    dispatcher->connectCallback(callback);
    const QPointer<VesmorPhonebookEntry> guarded = vesmor;
    dispatcher->addListener<vx::cmd::phonebook::PhonebookEntry>(
            [guarded](const vx::cmd::phonebook::PhonebookEntry &answer) {
                if (guarded)
                    guarded->updateFromLegacy(answer);
            });
    dispatcher->send(command, true);
}

void AbstractPhonebookService::updatePhonebookEntry(PhonebookEntryPtr entry)
{
    updatePhonebookEntry(entry, nullptr);
}

void AbstractPhonebookService::deletePhonebook(int phonebookId, util::ui::Callback *callback)
{
    auto *command = createEntryCommand();
    command->setEventType(QStringLiteral("DELETE"));
    command->setId(phonebookId);
    auto *dispatcher = new IQDispatcher(m_connectionService, this);
    dispatcher->connectCallback(callback);
    const QPointer<data::call::PhonecallList> calls = account()->calls();
    dispatcher->addListener<vx::cmd::base::Success>([calls, phonebookId](const vx::cmd::base::Success &) {
        if (!calls)
            return;
        for (const data::call::PhonecallPtr &call : calls->phonecalls()) {
            const PhonebookEntryPtr entry = call->phonebookEntry();
            if (entry && VesmorPhonebookEntry::legacyIdOf(entry->id()) == phonebookId)
                call->setPhonebookEntry(PhonebookEntryPtr());
        }
    });
    dispatcher->send(command, true);
}

void AbstractPhonebookService::deletePhonebook(int phonebookId)
{
    deletePhonebook(phonebookId, nullptr);
}

void AbstractPhonebookService::createOrUpdatePhonebookEntryFromPhonecall(PhonebookEntryPtr entry, const QString &chain,
                                                                         const QString &phoneNumber, bool update,
                                                                         util::ui::Callback *callback)
{
    Q_UNUSED(phoneNumber)
    auto *vesmor = qobject_cast<VesmorPhonebookEntry *>(entry.data());
    if (!vesmor)
        return;
    const data::call::PhonecallPtr call = account()->calls()->activeCallOnDevice(QString());
    const bool running = call && call->callChain() && call->callChain()->id() == chain;

    vx::cmd::phonebook::PhonebookEntry entryCommand;
    {
        std::unique_ptr<vx::cmd::phonebook::PhonebookEntry> preset(createEntryCommand());
        entryCommand = *preset;
    }
    entryCommand.setEventType(update ? QStringLiteral("UPDATE") : QStringLiteral("CREATE"));
    vesmor->writeToLegacy(entryCommand);
    if (!passesRoleTest(entryCommand, callback))
        return;
    auto *command = new vx::cmd::phonebook::PhonebookEntryForPhonecall;
    command->setPhonebookEntry(entryCommand);
    command->setChain(chain);

    if (running) {
        qCDebug(lcPhonebookService) << "Update name of running phonecall" << call->callChain()->id();
        if (const data::ContactPtr participant = call->participant())
            participant->setFullName(vesmor->fullName());
        if (registry()->containsImplementation<CallParticipantInterface>())
            registry()->implementation<CallParticipantInterface>()->sendCallerIdUpdate(call, vesmor->fullName());
    }

    auto *dispatcher = new IQDispatcher(m_connectionService, running ? static_cast<QObject *>(call.data()) : this);
    dispatcher->connectCallback(callback);
    const QWeakPointer<data::PhonebookEntry> weakEntry = entry;
    const QWeakPointer<data::call::Phonecall> weakCall = call;
    dispatcher->addListener<vx::cmd::phonebook::PhonebookEntry>(
            [this, weakEntry, weakCall, running, update](const vx::cmd::phonebook::PhonebookEntry &answer) {
                const PhonebookEntryPtr strong = weakEntry.toStrongRef();
                if (auto *target = qobject_cast<VesmorPhonebookEntry *>(strong.data()))
                    target->updateFromLegacy(answer);
                const data::call::PhonecallPtr strongCall = weakCall.toStrongRef();
                if (!running || !strongCall)
                    return;
                if (!registry()->containsImplementation<CallParticipantInterface>())
                    return;
                const auto calls = registry()->implementation<CallParticipantInterface>();
                calls->refreshParticipantAvatar(strongCall);
                if (!update)
                    calls->applyPhonebookEntry(strongCall, strong);
            });
    dispatcher->send(command, true);
}

void AbstractPhonebookService::createOrUpdatePhonebookEntryFromPhonecall(PhonebookEntryPtr entry, const QString &chain,
                                                                         const QString &phoneNumber, bool update)
{
    createOrUpdatePhonebookEntryFromPhonecall(entry, chain, phoneNumber, update, nullptr);
}

} // namespace service
