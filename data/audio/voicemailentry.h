#pragma once

#include <QString>

#include "data/audio/audioentry.h"

namespace vx::cmd::base {
class Failure;
}
namespace vx::cmd::voicemailbox {
class VoicemailEntry;
}

namespace data {

// One message of a voicemail box. The server keeps a new message in the
// folder "INBOX" and a heard one in "Old"; the message counts as read in
// "Old" only. An unread message asks to be marked read once it stops after
// having played.
class VoicemailEntry : public AudioEntry
{
    Q_OBJECT
    Q_PROPERTY(bool isRead READ isRead NOTIFY isReadChanged)
    // The server has described the message: from then on the journal has
    // announced it, and its requests (play, download) are heard.
    Q_PROPERTY(bool described READ isDescribed NOTIFY updated)

public:
    VoicemailEntry(const QString &id, QObject *parent = nullptr);

    QString id() const { return m_id; }
    QString folder() const { return m_folder; }
    QString mailbox() const { return m_mailbox; }
    bool isRead() const;
    bool isDescribed() const { return m_described; }

    // Emits isReadChanged in every case.
    void setFolder(const QString &folder);
    void setMailbox(const QString &mailbox) { m_mailbox = mailbox; }

    // "voicemail/<mailbox>/<id>" made safe as a file name.
    Q_INVOKABLE QString expectedFileName() const;

    QString downloadFileName() const override;
    QSharedPointer<vx::cmd::Command> createTransferCommand(bool forPlayer) const override;

    void updateFromCommand(const vx::cmd::voicemailbox::VoicemailEntry &command);
    void onUpdateFailure(const vx::cmd::base::Failure &failure);

signals:
    void isReadChanged();
    void doMarkAsUnread();
    void doMarkAsRead();
    void updated();
    void updateFailed();

private:
    void onStateChanged();

    QString m_id;
    QString m_folder;
    QString m_mailbox;
    bool m_hasPlayed = false;
    bool m_described = false;
};

} // namespace data
