/*
 * Keeps the state of the one open chat and turns user actions into request signals that others
 * answer. Opening, switching and closing all go through setActiveParticipant, which empties the
 * shared message model before asking for new rows. Incoming messages are reduced to one per
 * conversation and then either left to the visible chat or reported as a notification. Files from
 * a paste, a drop or a caller pass the same check and land in one queue tied to a target name, and
 * each change of that queue is announced through selectedFileTransferInfoChanged.
 */
#include "conversation.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QMap>
#include <QMimeData>
#include <QSqlQuery>
#include <QSqlRecord>

#include "data/account.h"
#include "data/chat/filetransferinfolistmodel.h"
#include "data/chat/group.h"
#include "data/chat/mediaproxymodel.h"
#include "data/chat/sqlmessagelistmodel.h"
#include "data/rosterlist.h"
#include "util/fileutil.h"

Q_LOGGING_CATEGORY(lcConversation, "data.Conversation")

namespace data {

namespace {

// Both values are milliseconds. The long one spaces out typing events: keystrokes at 0 s, 3 s and
// 8 s send one event, and one at 10 s sends the next.
constexpr int TypingInterval = 9000;
constexpr int TypingAfterSend = 50;

// A local regular file, or an image whose preview and compressed form exist.
bool sendable(const util::FileTransferInfo &info)
{
    // A path takes precedence over image data: an entry whose path names a folder or a missing
    // file is refused even if it also carries a preview.
    if (!info.localFilePath.isEmpty())
        return QFileInfo(info.localFilePath).isFile();
    return !info.previewImage.isEmpty() && !info.scaledAndCompressedImage.isEmpty();
}

} // namespace

Conversation::Conversation(Account *account) : m_account(account)
{
    // The object has no QObject parent, and the QML engine may take over and delete parentless
    // objects that it receives from a call.
    keepCppOwnership(this);
    m_messageModel = new ui::SQLMessageListModel(account);
    m_mediaModel = new ui::MediaProxyModel(account);
    m_fileAssetModel = new ui::MediaProxyModel(account);
    // Both proxies filter the same message model, so one clear or refresh of that model changes
    // the chat, the media and the file views together.
    for (auto [model, mode] : {std::pair{m_mediaModel, ui::MediaProxyModel::Image},
                               std::pair{m_fileAssetModel, ui::MediaProxyModel::File}}) {
        model->setSourceModel(m_messageModel);
        model->setFilterMode(mode);
        model->sort(0, Qt::AscendingOrder);
    }
    m_fileTransferInfoModel = new FileTransferInfoListModel(account);
    m_typingThrottle.setSingleShot(true);
    connect(m_messageModel, &ui::SQLMessageListModel::autoUpdateChanged, this, &Conversation::refreshMessages);
    // When the account's data is cleared, the open chat and the counters must go too, or the views
    // would keep showing contents that no longer exist. With this object as context, the
    // connection ends when the conversation is destroyed.
    connect(account, &Account::clearData, this, [this] {
        closeConversation();
        setUnreadCounters({});
    });
}

Conversation::~Conversation() = default;

QString Conversation::name() const
{
    return m_activeParticipant ? m_activeParticipant->name() : QString();
}

QString Conversation::fullName() const
{
    return m_activeParticipant ? m_activeParticipant->fullName() : QString();
}

bool Conversation::isGroupChat() const
{
    // The cast yields null for a plain user and also for no participant, so a closed conversation
    // counts as no group chat.
    return qobject_cast<Group *>(m_activeParticipant.data()) != nullptr;
}

QByteArray Conversation::avatar() const
{
    return m_activeParticipant ? m_activeParticipant->avatar() : QByteArray();
}

void Conversation::setChatViewActive(bool active)
{
    if (active == m_chatViewActive)
        return;
    m_chatViewActive = active;
    emit isChatViewActiveChanged();
}

void Conversation::setActiveParticipant(const RosterItemPtr &participant)
{
    if (participant == m_activeParticipant)
        return;
    // Drops every connection from the old participant to this object. Otherwise a later rename or
    // new avatar of that contact would be announced as a change of the conversation now open.
    if (m_activeParticipant)
        disconnect(m_activeParticipant.data(), nullptr, this, nullptr);
    // Replaced before the model is touched: autoUpdateChanged leads to refreshMessages, and
    // whoever answers that request must already find the new participant here.
    m_activeParticipant = participant;
    m_typingParticipants.clear();
    m_messageModel->setAutoUpdate(true);
    m_messageModel->clear();
    if (participant) {
        connect(participant.data(), &Contact::nameChanged, this, &Conversation::participantNameChanged);
        connect(participant.data(), &Contact::fullNameChanged, this, &Conversation::participantFullNameChanged);
        connect(participant.data(), &Contact::avatarChanged, this, &Conversation::participantAvatarChanged);
        refreshMessages();
    }
    // Name, full name and avatar are read through the participant, so a switch changes all of them
    // at once. They are announced last, when the members and connections are consistent, and also
    // on closing, where they become empty.
    emit activeParticipantChanged();
    emit participantNameChanged();
    emit participantFullNameChanged();
    emit participantAvatarChanged();
    emit typingParticipantsChanged();
}

void Conversation::closeConversation()
{
    if (!m_activeParticipant)
        return;
    // Ends the throttle so that the first keystroke in the next opened conversation is announced
    // at once, without waiting for the rest of the 9 seconds.
    m_typingThrottle.stop();
    m_messageModel->clear();
    setActiveParticipant({});
    emit conversationClosed();
}

void Conversation::stopTimer()
{
    m_typingThrottle.stop();
}

void Conversation::setUnreadCounters(const QVariantHash &counters)
{
    m_unreadCounters = counters;
    emit unreadCountersChanged();
}

int Conversation::unreadMessagesSum() const
{
    int sum = 0;
    for (const QVariant &count : m_unreadCounters)
        sum += count.toInt();
    return sum;
}

int Conversation::unreadMessagesFor(const QString &name) const
{
    // A name without a counter gives an invalid variant, which converts to 0.
    return m_unreadCounters.value(name).toInt();
}

void Conversation::refreshMessages()
{
    emit doRefreshMessages();
}

void Conversation::sendMessage(const QString &text)
{
    // A running throttle now ends 50 ms later, so the next keystroke after a
    // sent message announces typing again.
    m_typingThrottle.setInterval(TypingAfterSend);
    emit doSendMessage(name(), text);
}

void Conversation::sendTypingEvent()
{
    // Keystrokes during the running interval are swallowed. The timer has no timeout handler; only
    // whether it is active matters.
    if (m_typingThrottle.isActive())
        return;
    // Set again before each start because sendMessage may have left the short interval behind.
    m_typingThrottle.setInterval(TypingInterval);
    m_typingThrottle.start();
    emit doSendTypingEvent(name());
}

void Conversation::markAllRead()
{
    emit doMarkAllRead(name());
}

void Conversation::markAllDisplayed()
{
    emit doMarkAllDisplayed(name());
}

void Conversation::setText(const QString &target, const QString &text)
{
    // Text meant for another conversation is dropped, not stored, so it cannot end up in the input
    // of the chat that happens to be open.
    if (m_activeParticipant && m_activeParticipant->name() == target)
        emit textChanged(text);
}

void Conversation::newChatMessagesAvailable(const QList<ChatMessagePtr> &messages)
{
    newChatMessagesAvailable(messages, true);
}

void Conversation::newChatMessagesAvailable(const QList<ChatMessagePtr> &messages, bool notify)
{
    // The newest message of each conversation, muted groups left out.
    QMap<QString, ChatMessagePtr> newest;
    for (const ChatMessagePtr &message : messages) {
        if (!message)
            continue;
        if (message->isGroupMessage()) {
            const auto *group = qobject_cast<Group *>(message->receiverPtr().data());
            if (group && group->muted())
                continue;
        }
        // Messages are grouped by participant. Three from one contact at 10:00, 10:02 and 10:01
        // leave the 10:02 one; with equal times the earlier in the list stays.
        const QString key = message->participantName();
        const auto stored = newest.constFind(key);
        if (stored == newest.constEnd() || stored.value()->time() < message->time())
            newest.insert(key, message);
    }
    if (newest.isEmpty())
        return;
    if (newest.size() == 1) {
        const QString name = newest.firstKey();
        const ChatMessagePtr message = newest.first();
        // When one conversation remains, its newest message decides: if that is a call, a join or
        // leave, or a deletion, nothing is marked and nothing is announced.
        if (message->type() != ChatMessage::Message && message->type() != ChatMessage::FileAsset)
            return;
        // The user sees it arrive; the chat view marks it read itself.
        if (m_activeParticipant && m_chatViewActive && name == m_activeParticipant->name()
            && m_messageModel->autoUpdate())
            return;
        emit doMarkAllDisplayed(name);
        if (notify)
            emit newChatMessage(message, false);
        return;
    }
    // With several conversations the messages are marked as displayed whatever their type, and one
    // summary signal replaces the single notifications.
    for (auto it = newest.constBegin(); it != newest.constEnd(); ++it)
        emit doMarkAllDisplayed(it.key());
    if (notify)
        emit newChatMessages(int(messages.size()), int(newest.size()));
}

void Conversation::addTypingParticipant(const QString &name)
{
    if (m_typingParticipants.contains(name))
        return;
    // Names missing from the roster are ignored. The full name is copied at this moment, so a
    // later rename does not change an entry already listed.
    const RosterItemPtr item = m_account->roster()->find(name);
    if (!item)
        return;
    m_typingParticipants.insert(name, item->fullName());
    emit typingParticipantsChanged();
}

void Conversation::removeTypingParticipant(const QString &name)
{
    if (m_typingParticipants.remove(name))
        emit typingParticipantsChanged();
}

void Conversation::clearTypingParticipants()
{
    m_typingParticipants.clear();
    emit typingParticipantsChanged();
}

QVariantList Conversation::typingParticipantNames() const
{
    QVariantList names;
    // The names come from a hash, so their order is unspecified and may differ between calls.
    for (const QString &text : m_typingParticipants)
        names.append(text);
    return names;
}

int Conversation::messageRowForId(qlonglong id) const
{
    // SQL models load rows in portions, and rowCount covers only those already loaded. Without
    // this loop an older message would be reported as absent.
    while (m_messageModel->canFetchMore(QModelIndex()))
        m_messageModel->fetchMore(QModelIndex());
    const int column = m_messageModel->record().indexOf(QStringLiteral("id"));
    // The column is missing while the model holds no suitable query result, for example before the
    // first one was set.
    if (column < 0)
        return -1;
    const QVariant wanted(id);
    const int rows = m_messageModel->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (m_messageModel->value(row, column) == wanted)
            return row;
    }
    return -1;
}

// --- queued files -------------------------------------------------------------

util::FileTransferInfo Conversation::selected() const
{
    return m_fileTransferInfoModel->selected();
}

bool Conversation::showFileTransfers() const
{
    if (!m_activeParticipant || m_fileTransferInfoModel->size() == 0)
        return false;
    return m_fileTransferInfoModel->infos().constFirst().targetName == m_activeParticipant->name();
}

void Conversation::dropForeignFileTransferInfos()
{
    if (!m_activeParticipant) {
        clearFileTransferInfos();
        return;
    }
    // The selected entry's target stands for the whole queue: files waiting for one contact are
    // discarded on a paste into the chat with another.
    if (m_fileTransferInfoModel->size() > 0 && selected().targetName != m_activeParticipant->name())
        clearFileTransferInfos();
}

void Conversation::selectFirstQueued()
{
    m_fileTransferInfoModel->selectFirst();
    emit selectedFileTransferInfoChanged();
}

bool Conversation::finishQueueing(const QStringList &unsendable)
{
    if (!unsendable.isEmpty())
        emit couldNotSendFiles(unsendable);
    // The result tells whether anything is queued, not whether this paste added something. With
    // two files waiting and one unsendable file pasted, the file is reported, the first waiting
    // one is selected and the result is true.
    if (m_fileTransferInfoModel->size() == 0)
        return false;
    selectFirstQueued();
    return true;
}

bool Conversation::handleFilePaste(const QList<QUrl> &urls)
{
    if (!m_activeParticipant) {
        qCDebug(lcConversation) << "No active participant, can not handle file paste";
        return false;
    }
    dropForeignFileTransferInfos();
    QStringList unsendable;
    for (const QUrl &url : urls) {
        const util::FileTransferInfo info = util::FileUtil::createFileTransferInfo(url.toLocalFile(), name());
        if (sendable(info))
            m_fileTransferInfoModel->append(info);
        else
            unsendable.append(url.fileName(QUrl::FullyDecoded));
    }
    return finishQueueing(unsendable);
}

bool Conversation::handleFilePaste(const QList<util::FileTransferInfo> &fileTransferInfos)
{
    // Unlike the other overloads, this one also runs without an open conversation; the old queue
    // is then cleared first. Each entry keeps the target name it brings along.
    dropForeignFileTransferInfos();
    if (fileTransferInfos.isEmpty())
        return false;
    QStringList unsendable;
    for (const util::FileTransferInfo &info : fileTransferInfos) {
        if (sendable(info))
            m_fileTransferInfoModel->append(info);
        else
            unsendable.append(info.sanitizedFileName);
    }
    if (!unsendable.isEmpty())
        emit couldNotSendFiles(unsendable);
    if (m_fileTransferInfoModel->size() == 0)
        return false;
    selectFirstQueued();
    return true;
}

bool Conversation::handleFilePaste()
{
    if (!m_activeParticipant)
        return false;
    dropForeignFileTransferInfos();
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *mime = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    if (!mime)
        return false;
    const bool hasImage = mime->hasImage();
    bool imagePaste = false;
    if (mime->hasUrls()) {
        const QList<QUrl> urls = mime->urls();
        // A picture copied from a web page comes with its address: send the
        // picture.
        if (urls.size() == 1 && urls.constFirst().scheme().startsWith(QLatin1String("http")) && hasImage) {
            imagePaste = true;
        } else {
            QStringList unsendable;
            for (const QUrl &url : urls) {
                // Links that are not local files are skipped without being reported as unsendable.
                if (url.scheme() != QLatin1String("file"))
                    continue;
                const QString path = url.toLocalFile();
                if (path.isEmpty()) {
                    unsendable.append(url.toString());
                    continue;
                }
                const util::FileTransferInfo info = util::FileUtil::createFileTransferInfo(path, name());
                if (sendable(info))
                    m_fileTransferInfoModel->append(info);
                else
                    unsendable.append(url.fileName(QUrl::FullyDecoded));
            }
            return finishQueueing(unsendable);
        }
    }
    // A picture from a web page skips these checks because its address may also be offered as
    // text. Otherwise an image accompanied by non-blank text is refused, and false tells the
    // caller that no file was taken.
    if (!imagePaste) {
        if (!hasImage)
            return false;
        if (mime->hasText() && !mime->text().trimmed().isEmpty())
            return false;
    }
    const util::FileTransferInfo info =
            util::FileUtil::createFileTransferInfoFromImage(clipboard->image(), name(), tr("pasted.jpg"));
    if (!sendable(info)) {
        emit couldNotSendFiles({info.sanitizedFileName});
        return false;
    }
    m_fileTransferInfoModel->append(info);
    selectFirstQueued();
    return true;
}

bool Conversation::setFileTransferInfos(const QList<util::FileTransferInfo> &fileTransferInfos, const QString &target)
{
    clearFileTransferInfos();
    // Iterates over copies because the target is overwritten: the whole list goes to one
    // conversation, whatever target the entries had. Earlier queued files are replaced, not
    // extended.
    for (util::FileTransferInfo info : fileTransferInfos) {
        info.targetName = target;
        if (sendable(info))
            m_fileTransferInfoModel->append(info);
    }
    if (m_fileTransferInfoModel->size() > 0)
        selectFirstQueued();
    return true;
}

void Conversation::clearFileTransferInfos()
{
    m_fileTransferInfoModel->clear();
    // The views leave the preview only when told.
    emit selectedFileTransferInfoChanged();
}

void Conversation::removeSelected()
{
    // The signal after each queue change also notifies showFileTransfers, so removing the last
    // file lets the views leave the preview.
    m_fileTransferInfoModel->removeSelected();
    emit selectedFileTransferInfoChanged();
}

void Conversation::removeById(const QUuid &id)
{
    m_fileTransferInfoModel->removeById(id);
    emit selectedFileTransferInfoChanged();
}

void Conversation::selectInfo(const QUuid &id)
{
    m_fileTransferInfoModel->select(id);
    emit selectedFileTransferInfoChanged();
}

} // namespace data
