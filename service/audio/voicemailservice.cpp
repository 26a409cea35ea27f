#include "service/audio/voicemailservice.h"

#include <QLoggingCategory>
#include <QPointer>

#include "cmd/base/failure.h"
#include "cmd/base/success.h"
#include "cmd/voicemailbox/find.h"
#include "cmd/voicemailbox/move.h"
#include "cmd/voicemailbox/voicemailentry.h"
#include "data/audio/voicemailentry.h"
#include "service/connectionservice.h"
#include "service/iqdispatcher.h"
#include "service/journal/journalservice.h"
#include "service/registry.h"

Q_LOGGING_CATEGORY(lcVoicemailService, "service.VoicemailService")

namespace service {

namespace {
const QString kInbox = QStringLiteral("INBOX");
const QString kOld = QStringLiteral("Old");
} // namespace

VoicemailService::VoicemailService() = default;

VoicemailService::~VoicemailService() = default;

void VoicemailService::initialize()
{
    AbstractService::initialize();
    m_connectionService = registry()->get<ConnectionService>();
    connect(registry()->get<JournalService>().data(), &JournalService::newVoicemailEntry, this,
            &VoicemailService::connectEntry);
}

void VoicemailService::connectEntry(data::VoicemailEntry *entry)
{
    if (!entry)
        return;
    connect(entry, &data::VoicemailEntry::doMarkAsUnread, this, [this, entry] { moveToFolder(entry, kInbox); });
    connect(entry, &data::VoicemailEntry::doMarkAsRead, this, [this, entry] { moveToFolder(entry, kOld); });
}

void VoicemailService::moveToFolder(data::VoicemailEntry *entry, const QString &targetFolder)
{
    if (entry->folder() == targetFolder) {
        qCWarning(lcVoicemailService).noquote() << "Can't move folder because it's already in" << targetFolder;
        return;
    }
    // The request goes with the entry.
    auto *dispatcher = new IQDispatcher(m_connectionService, entry);
    dispatcher->addListener<vx::cmd::base::Success>();
    connect(dispatcher, &IQDispatcher::requestSuccessful, entry,
            [entry, targetFolder] { entry->setFolder(targetFolder); });
    auto *command = new vx::cmd::voicemailbox::Move;
    command->setId(entry->id());
    command->setTargetfolder(targetFolder);
    if (!entry->mailbox().isNull())
        command->setMailbox(entry->mailbox());
    dispatcher->send(command, true);
}

void VoicemailService::fetchVoicemailEntry(data::VoicemailEntry *entry)
{
    auto *command = new vx::cmd::voicemailbox::Find;
    command->setId(entry->id());
    if (!entry->mailbox().isNull())
        command->setMailbox(entry->mailbox());
    auto *dispatcher = new IQDispatcher(m_connectionService, entry);
    dispatcher->addListener<vx::cmd::voicemailbox::VoicemailEntry>(
            [entry](const vx::cmd::voicemailbox::VoicemailEntry &answer) { entry->updateFromCommand(answer); });
    dispatcher->addListener<vx::cmd::base::Failure>(
            [entry](const vx::cmd::base::Failure &failure) { entry->onUpdateFailure(failure); });
    dispatcher->send(command, true);
}

} // namespace service
