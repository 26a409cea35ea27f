#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QSet>
#include <QSharedPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWeakPointer>

#include <optional>
#include <unordered_map>

#include "data/pagedquerymodel.h"
#include "service/store/abstractstore.h"
#include "service/store/unconfirmedtext.h"

namespace vx::proto::event {
class Event;
}

namespace data {
class ChatMessage;
using ChatMessagePtr = QSharedPointer<ChatMessage>;
} // namespace data

namespace service::store {

// The chat history: messages and chat events in `chatmessage`, read markers
// in `chatmarker` and reactions in `emojireaction`. Participants are named
// by their roster names; statements turn names into roster ids with
// sub-selects. Events are ordered by the number in "events/event-N"; ids of
// any other form (temporary ids of unsent messages, local UUIDs) count as 0.
class ChatMessageStore : public AbstractStore
{
    Q_OBJECT
public:
    ChatMessageStore();
    ~ChatMessageStore() override;

    // Writing messages. The messages of one call either all carry a row id
    // or none does.
    bool writeMessage(const QList<data::ChatMessagePtr> &messages);
    // The server named a sent text: the temporary row takes its event id.
    void confirmOfflineMessage(const data::ChatMessagePtr &message, const QString &eventId);
    bool updateMessageContent(const data::ChatMessagePtr &message);
    bool deleteMessage(const QString &eventId);
    void deleteMessages(const QSet<QString> &eventIds);
    void insertAnonymousParticipantEvent(const QString &name, const QString &group, int type);
    bool initChatMarkers(const QString &sender, const QString &receiver);
    // The marker rows of many (receiver, sender) pairs of roster names, a
    // few hundred in each statement; a pair whose names lack a roster row
    // or that has its row already is skipped.
    bool initChatMarkerPairs(const QList<QPair<QString, QString>> &receiverSenderPairs);
    // The server discarded its chat events up to event number n.
    bool purgeMessages(quint64 lastDeleted);
    bool insertParticipantEvent(const vx::proto::event::Event &event, int type, const QJsonObject &content);
    bool insertParticipantEvent(const vx::proto::event::Event &event, int type);
    void onParticipantEvents(const QList<vx::proto::event::Event> &events);

    // Read markers. The seen and displayed markers never move backwards.
    bool setSeenMarker(const QString &sender, const QString &receiver, const QString &eventId);
    bool setDisplayedMarker(const QString &sender, const QString &receiver, const QString &eventId);
    bool setDisplayedMarkerForActiveClients(const QString &eventId);
    bool markConversationSeenOffline(const QString &sender, const QString &receiver);
    bool hasNoPendingOfflineRead(const QString &participant);
    QStringList unseenConversations();
    QHash<QString, QVariant> unreadCountsBySender();
    int totalUnreadCount();
    // The first text message of the conversation after the reader's seen
    // marker; null when there is none.
    data::ChatMessagePtr firstUnseenMessage(const QString &conversation, const QString &reader);
    QString lastEventIdForReceiver(const QString &sender, const QString &receiver);

    // Reactions.
    bool insertEmojiReaction(const QString &receivingEventId, const QString &eventId, const QString &sender,
                             const QString &reaction);
    bool deleteEmojiReaction(const QString &receivingEventId, const QString &eventId, const QString &sender,
                             const QString &reaction);
    bool applyReceivedEmojiReaction(const QList<vx::proto::event::Event> &events);

    // A conversation's messages (and, between two, the calls of the one
    // with the other) newest first, read in pages; invalid without a
    // database.
    data::PagedQuery conversationMessages(const QString &participantA, const QString &participantB);
    data::PagedQuery groupConversationMessages(const QString &group);
    // The messages whose text or file name holds text, newest first (the
    // later stored of one time first): all of them in pages for a limit
    // of -1, else up to limit read at once; invalid without a database.
    data::PagedQuery searchQuery(const QString &text, int limit);
    // The same messages with the search read aside from this thread (see
    // pagedRowsAside): `done` gets the list's query in a later turn, invalid
    // when the search failed; never for a search a newer one replaced.
    void search(const QString &text, int limit, QObject *context, std::function<void(data::PagedQuery)> done);
    // Queries; each is executed, and empty on failure.
    int searchCount(const QString &text);
    // The same count read aside: `done` gets it (0 on failure) in a later
    // turn; never for a count a newer one replaced.
    void searchCount(const QString &text, QObject *context, std::function<void(int)> done);
    QList<data::ChatMessagePtr> findMessagesNotDisplayed();
    // Owned by the caller; null when there is no such row.
    data::ChatMessage *messageByName(const QString &eventId);
    data::ChatMessagePtr oldestOfflineMessage();
    data::ChatMessagePtr oldestSharedImageMessage();
    bool hasOfflineMessages();
    QDateTime lastMessageTime(const QString &participantA, const QString &participantB);
    QDateTime firstMessageTime(const QString &participantA, const QString &participantB);
    // The row of an event with sender and receiver as roster names, to be
    // written back by restoreRow; empty when there is no such row.
    QJsonObject rowCopy(const QString &eventId);
    bool restoreRow(const QJsonObject &copy);
    // Unsent rows kept over a resynchronisation return once their sender
    // and receiver are in the roster again.
    bool restorePendingRows();
    // The temporary copies that queued file rows name.
    QStringList temporaryFiles();

    // The texts whose request went out without an answer, in the order
    // setUnconfirmedTexts stored them.
    QList<UnconfirmedText> unconfirmedTexts();
    // Replaces the texts without answer with these.
    bool setUnconfirmedTexts(const QList<UnconfirmedText> &texts);

    // The LIKE pattern that finds the text anywhere, its own wildcards and
    // escape character taken literally (used with ESCAPE '\').
    static QString containsPattern(const QString &text);

public slots:
    void initialize() override;
    void updateDownloadPath(QString file, QString eventId);

signals:
    void fileAssetDeleted(QString eventId);
    void chatMessageDeleted(QString eventId);
    void downloadPathUpdated(QString path, QString eventId);

private:
    QString accountName() const;
    bool updateMarker(const QString &column, const QString &sender, const QString &receiver, const QString &eventId);
    QSqlRecord firstRecord(QSqlQuery &query);
    data::ChatMessagePtr messageFromRecord(const QSqlRecord &record);
    void refreshConversationAfterCommit();

    // The marker insert, prepared once per unit: a list of entries writes
    // it for each of them.
    QWeakPointer<StoreTransaction> m_markerUnit;
    std::optional<QSqlQuery> m_markerInsert;
    QWeakPointer<StoreTransaction> m_markerPairsUnit;
    std::unordered_map<qsizetype, QSqlQuery> m_markerPairInserts;
};

} // namespace service::store
