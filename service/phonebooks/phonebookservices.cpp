#include "service/phonebooks/phonebookservices.h"

#include <QPointer>

#include "cmd/phonebook/copyphonebookentry.h"
#include "cmd/phonebook/find.h"
#include "cmd/phonebook/movephonebookentry.h"
#include "cmd/phonebook/phonebookentry.h"
#include "data/account.h"
#include "data/environment.h"
#include "data/phonebooks/phonebook.h"
#include "data/phonebooks/vesmorphonebookentry.h"
#include "service/iqdispatcher.h"
#include "service/registry.h"
#include "util/ui/callback.h"

namespace service {

namespace {
const QString kIdentity = QStringLiteral("identity");
} // namespace

GlobalPhonebookService::GlobalPhonebookService() = default;

GlobalPhonebookService::~GlobalPhonebookService() = default;

QString GlobalPhonebookService::phonebookName() const
{
    return QStringLiteral("VesmorGlobalPhonebook");
}

vx::cmd::phonebook::Find *GlobalPhonebookService::createFindCommand() const
{
    return new vx::cmd::phonebook::Find;
}

vx::cmd::phonebook::PhonebookEntry *GlobalPhonebookService::createEntryCommand() const
{
    return new vx::cmd::phonebook::PhonebookEntry;
}

void GlobalPhonebookService::onPhonebookEntryCreated(data::PhonebookEntryPtr phonebookEntry)
{
    AbstractPhonebookService::onPhonebookEntryCreated(phonebookEntry);
    auto *vesmor = qobject_cast<data::VesmorPhonebookEntry *>(phonebookEntry.data());
    if (!vesmor || vesmor->isPrivate())
        return;
    const QWeakPointer<data::PhonebookEntry> weak = phonebookEntry;
    connect(vesmor, qOverload<util::ui::Callback *>(&data::VesmorPhonebookEntry::doCopy), this,
            [this, weak](util::ui::Callback *callback) {
                if (const data::PhonebookEntryPtr entry = weak.toStrongRef())
                    withLegacyId(entry, callback, [this, callback](int id) { copyPhonebook(id, callback); });
            });
    emit entryCreated(phonebookEntry);
}

void GlobalPhonebookService::copyPhonebook(int phonebookId, util::ui::Callback *callback)
{
    auto *command = new vx::cmd::phonebook::CopyPhonebookEntry;
    command->setPhonebookEntryId(phonebookId);
    command->setTargetName(account()->environment()->loginDetailsUsername());
    command->setTargetType(kIdentity);
    auto *dispatcher = new IQDispatcher(connectionService(), this);
    dispatcher->connectCallback(callback);
    // The copy is a new entry of the private phonebook, made and wired by
    // the private service and selected there.
    const QPointer<GlobalPhonebookService> self = this;
    dispatcher->addListener<vx::cmd::phonebook::PhonebookEntry>(
            [self](const vx::cmd::phonebook::PhonebookEntry &answer) {
                if (!self)
                    return;
                const auto privateService = self->registry()->get<PrivatePhonebookService>();
                data::AbstractPhonebook *target = privateService->phonebook();
                if (!target)
                    return;
                if (const data::PhonebookEntryPtr copy = privateService->entryFromCommand(answer, target))
                    target->setSelectedEntry(copy);
            });
    dispatcher->send(command, true);
}

void GlobalPhonebookService::copyPhonebook(int phonebookId)
{
    copyPhonebook(phonebookId, nullptr);
}

PrivatePhonebookService::PrivatePhonebookService() = default;

PrivatePhonebookService::~PrivatePhonebookService() = default;

QString PrivatePhonebookService::phonebookName() const
{
    return QStringLiteral("VesmorPrivatePhonebook");
}

vx::cmd::phonebook::Find *PrivatePhonebookService::createFindCommand() const
{
    auto *command = new vx::cmd::phonebook::Find;
    command->setName(account()->username());
    command->setType(kIdentity);
    return command;
}

vx::cmd::phonebook::PhonebookEntry *PrivatePhonebookService::createEntryCommand() const
{
    auto *command = new vx::cmd::phonebook::PhonebookEntry;
    command->setPhonebookType(kIdentity);
    command->setPhonebookName(account()->username());
    return command;
}

void PrivatePhonebookService::onPhonebookEntryCreated(data::PhonebookEntryPtr phonebookEntry)
{
    AbstractPhonebookService::onPhonebookEntryCreated(phonebookEntry);
    auto *vesmor = qobject_cast<data::VesmorPhonebookEntry *>(phonebookEntry.data());
    if (!vesmor || !vesmor->isPrivate())
        return;
    if (account()->isPhonebookManager()) {
        const QWeakPointer<data::PhonebookEntry> weak = phonebookEntry;
        connect(vesmor, qOverload<util::ui::Callback *>(&data::VesmorPhonebookEntry::doMove), this,
                [this, weak](util::ui::Callback *callback) {
                    if (const data::PhonebookEntryPtr entry = weak.toStrongRef())
                        withLegacyId(entry, callback, [this, callback](int id) { movePhonebook(id, callback); });
                });
    }
    emit entryCreated(phonebookEntry);
}

void PrivatePhonebookService::movePhonebook(int phonebookId, util::ui::Callback *callback)
{
    auto *command = new vx::cmd::phonebook::MovePhonebookEntry;
    command->setPhonebookEntryId(phonebookId);
    command->setSourceName(account()->username());
    command->setSourceType(kIdentity);
    auto *dispatcher = new IQDispatcher(connectionService(), this);
    dispatcher->connectCallback(callback);
    dispatcher->addListener<vx::cmd::phonebook::PhonebookEntry>();
    dispatcher->send(command, true);
}

void PrivatePhonebookService::movePhonebook(int phonebookId)
{
    movePhonebook(phonebookId, nullptr);
}

} // namespace service
