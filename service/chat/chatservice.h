#pragma once

#include <QList>
#include <QScopedPointer>
#include <QString>
#include <QStringList>

#include "service/chatsenderinterface.h"
#include "util/filetransferinfo.h"

namespace vx::proto::event {
class Event;
}
namespace vx::proto::chat {
class TypingEvent;
}
namespace vx::proto::event {
class PushEvent;
}

namespace data {
class ChatMessage;
class FileTransferInfoListModel;
} // namespace data

namespace util {
class Clock;
}

namespace service {

class ChatServicePrivate;

// Chats of the user: stores the received chat traffic, markers and typing
// events; what the user writes goes through its outbox (a queue of offline
// rows, one request at a time, oldest first) and shared files through its
// uploads, both owned by the service. The main window follows its automatic
// closing of the open conversation.
class ChatService : public ChatSenderInterface
{
    Q_OBJECT
    Q_MOC_INCLUDE("proto/metatypes.h")
public:
    ChatService();
    ~ChatService() override;

    // The longest text the user may send, counted in UTF-16 code units as
    // the views count a text: a character outside the basic plane (most
    // emoji) counts two, a letter with a combining accent counts two.
    static constexpr int MaxTextLength = 1500;
    static bool fitsTextLength(const QString &text) { return text.size() <= MaxTextLength; }

    // Whether a queued row has been handed to the server and its answer is
    // awaited.
    bool isSending() const;
    // The wait before the queue tries again after that many unanswered
    // requests in a row: 1 s doubling up to 60 s.
    static int retryDelayMs(int unanswered);
    // How long after its last request a text without answer may still be
    // stored by the server: it is not sent again before.
    static void setResendHold(int ms);
    static int resendHold();
    // The clocks the outbox reads; the computer's by default. Not owned.
    void setClock(const util::Clock *clock);

public slots:
    void initialize() override;

    void onFastForwardReceived();
    void markAllDisplayed(QString participant);
    void markAllRead(QString participant);
    void sendMessage(QString target, QString messageBody);
    void sendFile(util::FileTransferInfo fileTransferInfo) override;
    void sendFiles(data::FileTransferInfoListModel *model) override;
    void sendFiles(QList<util::FileTransferInfo> fileTransferInfos);
    void sendDeleteAsset(data::ChatMessage *chatMessage);
    void sendDeleteChatMessage(data::ChatMessage *chatMessage);
    void sendEmojiReaction(data::ChatMessage *chatMessage, QString emoji, bool remove);
    void sendOldestOfflineChatMessage();
    bool onChatEvents(QList<vx::proto::event::Event> events);
    void sendSeenMarkersForOfflineReadConversations();
    void onSendTypingEvent(QString name);
    void onRefreshMessages();
    void onChatMarkerEvent(QList<vx::proto::event::Event> events);
    void onParticipantDeleted(QList<vx::proto::event::Event> events);
    void onRestartRefreshTimer();
    void refreshAvailableChatMessages(bool newMessageReceived, QStringList expectedMsgs, bool notify);
    void refreshAvailableChatMessages(bool newMessageReceived, QStringList expectedMsgs);
    void refreshAvailableChatMessages(bool newMessageReceived);
    void refreshAvailableChatMessages();

signals:
    // The service closed the open conversation by itself.
    void autoClosedConversation();
    void messagesRefreshed();
    void fileAssetTransferProgressChanged(QString eventId, float progress);

private:
    friend class ChatServicePrivate;
    QScopedPointer<ChatServicePrivate> d;
};

} // namespace service
