/*
 * Keeps one voicemail message in step with the server's description and asks for it to be marked
 * read after playback. updateFromCommand takes over duration, id and folder and then announces
 * them. State changes of the AudioEntry base drive onStateChanged, which remembers that playing
 * was reached until the message stops. The folder alone decides isRead, so a request to mark the
 * message changes nothing here until setFolder brings the new folder.
 */
#include "voicemailentry.h"

#include <QLoggingCategory>

#include "cmd/base/failure.h"
#include "cmd/voicemailbox/inittransfer.h"
#include "cmd/voicemailbox/voicemailentry.h"
#include "util/fileutil.h"

Q_LOGGING_CATEGORY(lcVoicemailEntry, "data.VoicemailEntry")

namespace data {

namespace {
const QString kReadFolder = QStringLiteral("Old");
}

VoicemailEntry::VoicemailEntry(const QString &id, QObject *parent) : AudioEntry(parent), m_id(id)
{
    connect(this, &AudioEntry::stateChanged, this, &VoicemailEntry::onStateChanged);
}

bool VoicemailEntry::isRead() const
{
    return m_folder == kReadFolder;
}

void VoicemailEntry::setFolder(const QString &folder)
{
    m_folder = folder;
    emit isReadChanged();
}

QString VoicemailEntry::expectedFileName() const
{
    return util::FileUtil::sanitizeFileName(QStringLiteral("voicemail/%1/%2").arg(m_mailbox, m_id));
}

QString VoicemailEntry::downloadFileName() const
{
    return QStringLiteral("voicemailbox_%1_%2").arg(m_folder).arg(m_id);
}

QSharedPointer<vx::cmd::Command> VoicemailEntry::createTransferCommand(bool forPlayer) const
{
    auto command = QSharedPointer<vx::cmd::voicemailbox::InitTransfer>::create();
    command->setId(m_id);
    command->setTarget(transferTarget(downloadFileName(), forPlayer));
    return command;
}

void VoicemailEntry::updateFromCommand(const vx::cmd::voicemailbox::VoicemailEntry &command)
{
    bool ok = false;
    const int duration = command.duration().toInt(&ok);
    // A duration that is not a whole number, empty text included, becomes 0.
    setDuration(ok ? duration : 0);
    m_id = command.id();
    setFolder(command.folder());
    // Set before updated goes out: that is the notify signal of described, so its listeners
    // already read true.
    m_described = true;
    emit updated();
}

void VoicemailEntry::onUpdateFailure(const vx::cmd::base::Failure &failure)
{
    qCCritical(lcVoicemailEntry).noquote() << "Failed to fetch voicemail entry from server: " + failure.message();
    emit updateFailed();
}

void VoicemailEntry::onStateChanged()
{
    // Only a message that was heard counts as read: a request that failed, or
    // a download cut before the file started, leaves it unread.
    if (state() == Playing) {
        m_hasPlayed = true;
        return;
    }
    if (state() != Stopped)
        return;
    const bool played = m_hasPlayed;
    // Cleared on every stop, so that a later request that fails before playing does not inherit
    // this playback.
    m_hasPlayed = false;
    if (played && !isRead())
        emit doMarkAsRead();
}

} // namespace data
