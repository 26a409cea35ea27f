#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "data/chat/emojireaction.h"
#include "data/contact.h"
#include "util/qmlshared.h"

class QSqlRecord;

namespace data {

class Account;
class ChatMessage;
using ChatMessagePtr = QSharedPointer<ChatMessage>;

// One entry of a chat conversation: a text, a shared file, a participant
// joining or leaving a group, a call taken from the journal, or an action
// taken offline that still waits to be sent. Built from a row of the chat
// database (fromSqlRecord) or field by field by the chat service; nothing it
// holds is written back by the message itself.
class ChatMessage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qlonglong id READ id NOTIFY idChanged)
    Q_PROPERTY(QString eventId READ eventId NOTIFY eventIdChanged)
    Q_PROPERTY(QString body READ body NOTIFY bodyChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
    Q_PROPERTY(QString callDuration READ callDuration NOTIFY callDurationChanged)
    Q_PROPERTY(QDateTime time READ time NOTIFY timeChanged)
    Q_PROPERTY(MarkerEnum marker READ marker NOTIFY markerChanged)
    Q_PROPERTY(data::ContactQmlProxy sender READ sender NOTIFY senderChanged)
    Q_PROPERTY(data::ContactQmlProxy receiver READ receiver NOTIFY receiverChanged)
    Q_PROPERTY(QString localFile READ localFile NOTIFY localFileChanged)
    Q_PROPERTY(Type type READ type NOTIFY typeChanged)
    Q_PROPERTY(bool outbound READ outbound NOTIFY outboundChanged)
    Q_PROPERTY(bool isDeleted READ isDeleted WRITE setIsDeleted NOTIFY isDeletedChanged)
    Q_PROPERTY(bool isGroupMessage READ isGroupMessage NOTIFY receiverChanged)
    Q_PROPERTY(QString senderColor READ senderColor NOTIFY senderChanged)
    Q_PROPERTY(QString participantName READ participantName NOTIFY participantNameChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString previewImage READ previewImage NOTIFY previewImageChanged)
    Q_PROPERTY(QByteArray thumbnailImage READ thumbnailImage NOTIFY thumbnailImageChanged)
    Q_PROPERTY(bool isMessage READ isMessage NOTIFY typeChanged)
    Q_PROPERTY(bool isParticipantAdded READ isParticipantAdded NOTIFY typeChanged)
    Q_PROPERTY(bool isParticipantDeleted READ isParticipantDeleted NOTIFY typeChanged)
    Q_PROPERTY(bool isFileAsset READ isFileAsset NOTIFY typeChanged)
    Q_PROPERTY(bool isJournalEntry READ isJournalEntry NOTIFY typeChanged)
    Q_PROPERTY(bool isMissedCall READ isMissedCall NOTIFY typeChanged)
    Q_PROPERTY(QString fileTypeIcon READ fileTypeIcon NOTIFY fileSuffixChanged)
    Q_PROPERTY(bool fileIsAvailableOffline READ fileIsAvailableOffline NOTIFY localFileChanged)
    Q_PROPERTY(QStringList reactions READ reactions NOTIFY reactionsChanged)
    Q_PROPERTY(QVariantList allReactions READ allReactions NOTIFY reactionsChanged)
    Q_PROPERTY(QString reactionsString READ reactionsString NOTIFY reactionsChanged)
    Q_PROPERTY(bool deletable READ deletable CONSTANT)
    Q_PROPERTY(bool reactionsLimitReached READ reactionsLimitReached NOTIFY reactionsChanged)
    Q_PROPERTY(QStringList quickReactionModel READ quickReactionModel NOTIFY reactionsChanged)

public:
    enum Type {
        Message = 0,
        ParticipantAdded = 1,
        ParticipantDeleted = 2,
        FileAsset = 3,
        JournalEntry = 4,
        OfflineMessage = 5,
        OfflineFileAsset = 6,
        OfflineDeleteAsset = 7,
        SharedImageAsset = 8,
        DeletedMessage = 9,
        OfflineDeleteMessage = 10,
        DeletedFileAsset = 11,
        OfflineEmojiReaction = 12,
    };
    Q_ENUM(Type)

    enum MarkerEnum {
        Sent = 0,
        Received = 1,
        Displayed = 2,
        Acknowledged = 3,
    };
    Q_ENUM(MarkerEnum)

    explicit ChatMessage(QObject *parent = nullptr);
    ~ChatMessage() override;

    // A new message from one row of the chat database, without parent and
    // owned by the caller; null for an empty record and for a row whose
    // sender or receiver is neither the account nor in its roster. A row
    // still under a temporary event id ("tmp/message-...") has not been
    // confirmed by the server and keeps the marker Sent.
    static ChatMessage *fromSqlRecord(const QSqlRecord &record, Account *account);

    qint64 id() const { return m_id; }
    void setId(qint64 id);
    QString eventId() const { return m_eventId; }
    void setEventId(const QString &eventId);
    QString body() const { return m_body; }
    void setBody(const QString &body);
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName);
    QString fileSuffix() const { return m_fileSuffix; }
    void setFileSuffix(const QString &suffix);
    QString callDuration() const { return m_callDuration; }
    void setCallDuration(const QString &duration);
    QDateTime time() const { return m_time; }
    void setTime(const QDateTime &time);
    MarkerEnum marker() const { return m_marker; }
    // Only ever rises; emits markerChanged on every call.
    void setMarker(MarkerEnum marker);
    Type type() const { return m_type; }
    void setType(Type type);
    bool outbound() const { return m_outbound; }
    void setOutbound(bool outbound);
    int result() const { return m_result; }
    void setResult(int result);
    bool isDeleted() const { return m_isDeleted; }
    void setIsDeleted(bool deleted);
    QString localFile() const { return m_localFile; }
    void setLocalFile(const QString &localFile);
    QString localTmpFile() const { return m_localTmpFile; }
    QString previewBase64() const { return m_preview; }
    QString previewFileType() const { return m_previewFileType; }
    void setPreviewImage(const QString &base64);
    QByteArray thumbnailImage() const { return m_thumbnail; }
    void setThumbnailImage(const QByteArray &thumbnail);

    ContactQmlProxy sender() const { return ContactQmlProxy(m_sender); }
    ContactPtr senderPtr() const { return m_sender; }
    void setSender(const ContactPtr &sender);
    ContactQmlProxy receiver() const { return ContactQmlProxy(m_receiver); }
    ContactPtr receiverPtr() const { return m_receiver; }
    // Also decides whether this is a group message.
    void setReceiver(const ContactPtr &receiver);
    bool isGroupMessage() const { return m_isGroupMessage; }

    // Values the views read, computed from the fields on each read.
    QString senderColor() const { return QString(); }
    // The receiver for sent entries and group messages, else the sender.
    ContactPtr titleParticipant() const;
    QString participantName() const;
    QString title() const;
    QString previewImage() const;
    QString fileTypeIcon() const;
    bool fileIsAvailableOffline() const { return !m_localFile.isEmpty(); }
    bool deletable() const;
    bool isMessage() const { return m_type == Message; }
    bool isParticipantAdded() const { return m_type == ParticipantAdded; }
    bool isParticipantDeleted() const { return m_type == ParticipantDeleted; }
    bool isFileAsset() const { return m_type == FileAsset; }
    bool isJournalEntry() const { return m_type == JournalEntry; }
    bool isMissedCall() const { return m_result == 2; }

    // Reactions. Every change of the list recomputes the summaries.
    QList<EmojiReaction> emojiReactions() const { return m_emojiReactions; }
    // Emits emojiReactionsChanged on every call, also for an equal list.
    void setEmojiReactions(const QList<EmojiReaction> &reactions);
    // From a row's reactions JSON ([{"sender": name, "emoji": text}, ...]).
    void setEmojiReactionsFromJson(const QString &json, Account *account);
    // The same emoji from the same contact object (not just the same name).
    bool hasReaction(const EmojiReaction &reaction) const;
    QStringList reactions() const { return m_reactions; }
    QVariantList allReactions() const { return m_allReactions; }
    QString reactionsString() const { return m_reactionsString; }
    bool reactionsLimitReached() const { return m_reactionsLimitReached; }
    QStringList quickReactionModel() const;

public slots:
    void calculateReactions();

signals:
    void markerChanged();
    void previewImageChanged();
    void thumbnailImageChanged();
    void localFileChanged();
    void bodyChanged();
    void timeChanged();
    void outboundChanged();
    void fileNameChanged();
    void fileSuffixChanged();
    void callDurationChanged();
    void idChanged();
    void isDeletedChanged();
    void eventIdChanged();
    void typeChanged();
    void resultChanged();
    void senderChanged();
    void receiverChanged();
    void participantNameChanged();
    void titleChanged();
    void emojiReactionsChanged();
    void reactionsChanged();

private:
    static QString participantEventText(const QString &content, Type type, Account *account);
    void readFileContent(const QString &content);

    MarkerEnum m_marker = Sent;
    QString m_body;
    QString m_fileName;
    QString m_fileSuffix;
    QString m_callDuration;
    qint64 m_id = -1;
    QString m_eventId;
    QDateTime m_time;
    bool m_outbound = false;
    bool m_isGroupMessage = false;
    ContactPtr m_sender;
    ContactPtr m_receiver;
    Type m_type = Message;
    int m_result = 0;
    QByteArray m_thumbnail;
    QString m_preview;
    QString m_previewFileType;
    QString m_localFile;
    bool m_isDeleted = false;
    QString m_localTmpFile;
    QList<EmojiReaction> m_emojiReactions;
    QStringList m_reactions;
    QVariantList m_allReactions;
    QString m_reactionsString;
    bool m_reactionsLimitReached = false;
};

class ChatMessageQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::ChatMessage *item READ item CONSTANT)
public:
    ChatMessageQmlProxy() = default;
    explicit ChatMessageQmlProxy(const ChatMessagePtr &message) : m_item(message) {}
    ChatMessage *item() const { return m_item.data(); }
    ChatMessagePtr itemPtr() const { return m_item; }
    bool operator==(const ChatMessageQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<ChatMessage> m_item;
};

} // namespace data

Q_DECLARE_METATYPE(data::ChatMessagePtr)
