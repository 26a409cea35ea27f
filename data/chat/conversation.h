#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QVariantHash>
#include <QVariantList>

#include "data/chat/chatmessage.h"
#include "data/rosteritem.h"
#include "util/filetransferinfo.h"

namespace util::ui {
class Callback;
}

namespace data {

class Account;
class FileTransferInfoListModel;
namespace ui {
class SQLMessageListModel;
class MediaProxyModel;
} // namespace ui

// The account's one chat view state: the open conversation (its active
// participant, a user or a group), that conversation's messages with their
// media and file filters, who is typing in it, the unread counters of every
// conversation and the files queued for sending. It does no database or
// network work itself: it asks for it with request signals (do...) that the
// chat service answers.
//
// The account owns it (no QObject parent); its four models are children of
// the account and live exactly as long as the account.
class Conversation : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/chat/sqlmessagelistmodel.h")
    Q_MOC_INCLUDE("data/chat/mediaproxymodel.h")
    Q_MOC_INCLUDE("data/chat/filetransferinfolistmodel.h")
    Q_MOC_INCLUDE("util/ui/callback.h")
    Q_PROPERTY(int unreadMessagesSum READ unreadMessagesSum NOTIFY unreadCountersChanged)
    Q_PROPERTY(bool isChatViewActive READ isChatViewActive WRITE setChatViewActive NOTIFY isChatViewActiveChanged)
    Q_PROPERTY(data::RosterItemQmlProxy activeParticipant READ activeParticipantProxy NOTIFY activeParticipantChanged)
    Q_PROPERTY(QString name READ name NOTIFY participantNameChanged)
    Q_PROPERTY(QString fullName READ fullName NOTIFY participantFullNameChanged)
    Q_PROPERTY(bool isGroupChat READ isGroupChat NOTIFY activeParticipantChanged)
    Q_PROPERTY(QByteArray avatar READ avatar NOTIFY participantAvatarChanged)
    Q_PROPERTY(data::ui::SQLMessageListModel *messageModel READ messageModel CONSTANT)
    Q_PROPERTY(data::ui::MediaProxyModel *mediaModel READ mediaModel CONSTANT)
    Q_PROPERTY(data::ui::MediaProxyModel *fileAssetModel READ fileAssetModel CONSTANT)
    Q_PROPERTY(data::FileTransferInfoListModel *fileTransferInfoModel READ fileTransferInfoModel CONSTANT)
    Q_PROPERTY(util::FileTransferInfo selected READ selected NOTIFY selectedFileTransferInfoChanged)
    Q_PROPERTY(bool showFileTransfers READ showFileTransfers NOTIFY selectedFileTransferInfoChanged)

public:
    explicit Conversation(Account *account);
    ~Conversation() override;

    RosterItemPtr activeParticipant() const { return m_activeParticipant; }
    RosterItem *activeParticipantPtr() const { return m_activeParticipant.data(); }
    RosterItemQmlProxy activeParticipantProxy() const { return RosterItemQmlProxy(m_activeParticipant); }
    QString name() const;
    QString fullName() const;
    bool isGroupChat() const;
    QByteArray avatar() const;

    ui::SQLMessageListModel *messageModel() const { return m_messageModel; }
    ui::MediaProxyModel *mediaModel() const { return m_mediaModel; }
    ui::MediaProxyModel *fileAssetModel() const { return m_fileAssetModel; }
    FileTransferInfoListModel *fileTransferInfoModel() const { return m_fileTransferInfoModel; }

    bool isChatViewActive() const { return m_chatViewActive; }
    // True while a chat or group view is on screen in the active window.
    void setChatViewActive(bool active);

    QVariantHash unreadCounters() const { return m_unreadCounters; }
    // Stores the counters as a whole; emits unreadCountersChanged on every
    // call.
    void setUnreadCounters(const QVariantHash &counters);
    int unreadMessagesSum() const;
    Q_INVOKABLE int unreadMessagesFor(const QString &name) const;

    Q_INVOKABLE QVariantList typingParticipantNames() const;
    // The row of the message with this row id in the message model after
    // fetching every row; -1 when there is none.
    int messageRowForId(qlonglong id) const;
    void stopTimer();

    // Queued files.
    util::FileTransferInfo selected() const;
    bool showFileTransfers() const;
    Q_INVOKABLE bool handleFilePaste();
    Q_INVOKABLE bool handleFilePaste(const QList<QUrl> &urls);
    Q_INVOKABLE bool handleFilePaste(const QList<util::FileTransferInfo> &fileTransferInfos);
    // Files dropped on a view: the same as pasting them, under a name of its
    // own, since QML does not pick among the overloads by the list's type.
    Q_INVOKABLE bool handleFileDrop(const QList<QUrl> &urls) { return handleFilePaste(urls); }
    Q_INVOKABLE void clearFileTransferInfos();
    Q_INVOKABLE void removeSelected();
    Q_INVOKABLE void removeById(const QUuid &id);
    Q_INVOKABLE void selectInfo(const QUuid &id);
    // Closes the open conversation; nothing happens when none is open.
    Q_INVOKABLE void closeConversation();

public slots:
    void clearTypingParticipants();
    void addTypingParticipant(const QString &name);
    void removeTypingParticipant(const QString &name);
    void sendMessage(const QString &text);
    void markAllRead();
    void markAllDisplayed();
    void newChatMessagesAvailable(const QList<data::ChatMessagePtr> &messages, bool notify);
    void newChatMessagesAvailable(const QList<data::ChatMessagePtr> &messages);
    bool setFileTransferInfos(const QList<util::FileTransferInfo> &fileTransferInfos, const QString &target);
    void setText(const QString &target, const QString &text);
    void sendTypingEvent();
    // Asks for the open conversation's messages to be read again.
    void refreshMessages();
    // Opens, switches (another object, even of the same name) and closes
    // (null) the conversation.
    void setActiveParticipant(const data::RosterItemPtr &participant);

signals:
    void activeParticipantChanged();
    void conversationCreated();
    void participantFullNameChanged();
    void participantNameChanged();
    void participantAvatarChanged();
    void conversationClosed();
    void doMarkAllDisplayed(const QString &name);
    void doMarkAllRead(const QString &name);
    void doSendMessage(const QString &name, const QString &text);
    void doSendTypingEvent(const QString &name);
    void newChatMessage(data::ChatMessagePtr message, bool isActive);
    void newChatMessages(int messages, int chats);
    void isChatViewActiveChanged();
    void textChanged(const QString &text);
    void doCreateGroup(const QString &title, int groupType, const QString &description, const QByteArray &avatar,
                       const QVariantList &users, util::ui::Callback *callback = nullptr);
    void openGroupDetails(int tabIndex = 0);
    void typingParticipantsChanged();
    void doRefreshMessages();
    void unreadCountersChanged();
    void selectedFileTransferInfoChanged();
    void couldNotSendFiles(const QStringList &unsendableFiles);

private:
    // A paste into one conversation discards what was queued for another.
    void dropForeignFileTransferInfos();
    void selectFirstQueued();
    // Reports the files that cannot be sent; selects the first queued one.
    bool finishQueueing(const QStringList &unsendable);

    Account *m_account;
    RosterItemPtr m_activeParticipant;
    ui::SQLMessageListModel *m_messageModel;
    ui::MediaProxyModel *m_mediaModel;
    ui::MediaProxyModel *m_fileAssetModel;
    FileTransferInfoListModel *m_fileTransferInfoModel;
    bool m_chatViewActive = false;
    QHash<QString, QString> m_typingParticipants;
    QVariantHash m_unreadCounters;
    // Limits outgoing typing events.
    QTimer m_typingThrottle;
};

} // namespace data
