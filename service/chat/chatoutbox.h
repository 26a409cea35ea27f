#pragma once

#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <utility>

#include "service/store/unconfirmedtext.h"
#include "util/serviceref.h"

Q_DECLARE_LOGGING_CATEGORY(lcChatService)

namespace util {
class Clock;
}

namespace data {
class Account;
class ChatMessage;
using ChatMessagePtr = QSharedPointer<ChatMessage>;
} // namespace data

namespace service {

class ChatService;
class ChatUploads;
class ConnectionService;
class ServerMessageDispatcher;
class SettingsStore;
class ToastService;
namespace store {
class ChatMessageStore;
}

// The chat service's outbox: the rows the user wrote (texts, deletions,
// reactions, files) wait in the chat store as offline rows and leave one
// request at a time, oldest first. A request without answer is tried again
// after a back-off; a text whose answer is lost is held until the server's
// log shows whether it has it. Owned by the chat service, which hands it the
// own texts of the event stream.
class ChatOutbox : public QObject
{
    Q_OBJECT
public:
    // Texts whose request went out without an answer: the server may have
    // taken them, and a text request carries nothing the server could tell
    // a second copy by. Such a text is held: it is not sent again while the
    // server may still store the request before (the hold after its last
    // request), nor before a replay in a later session has shown whether
    // the server has it. An echo (a text of ours to the same target with
    // the same words, dated from its first request to the end of the hold
    // after its last one) settles it. A text that went out more than once
    // stays noted once settled, until its window has closed, so that the
    // server's second copy is not shown as another message. Kept in the
    // chat store (and nowhere else), so that a client ended meanwhile holds
    // it as well.
    //
    // Times: the stored send times are on the client's wall clock, moved
    // with it when it is set while the client runs; an echo's time is the
    // server's, set against them with the offset between the two clocks
    // that the copies of answered texts show. Holds are measured on the
    // steady clock.
    using UnconfirmedText = store::UnconfirmedText;

    enum class Echo {
        Unrelated,
        Settles,
        Copy
    };

    // The own texts of one batch of events set against the texts that went
    // unanswered; taken over by takeEchoes once the batch is stored.
    class Echoes
    {
    public:
        bool isEmpty() const { return m_texts.isEmpty(); }
        // What an own text of the event stream, dated `timeMs` by the
        // server, is to the texts without answer: the server's copy of a
        // held one (which it settles), a further copy of a settled one, or
        // none of them.
        Echo take(const QString &target, const QString &body, qint64 timeMs, const QString &name);

    private:
        friend class ChatOutbox;
        QList<UnconfirmedText> m_texts;
        // The server's clock less the client's when the batch came.
        qint64 m_serverOffsetMs = 0;
        QList<std::pair<QString, QString>> m_settled; // temporary id, event
        bool m_copiesTaken = false;
    };

    explicit ChatOutbox(ChatService *service);
    ~ChatOutbox() override;

    // Takes the services of the chat service's registry.
    void initialize(ChatUploads *uploads);

    bool isSending() const { return m_sending; }
    // The clocks the outbox reads; the computer's by default. Not owned.
    void setClock(const util::Clock *clock);
    static int retryDelayMs(int unanswered);
    static void setResendHold(int ms);
    static int resendHold();

    // Rows the user wrote; each goes out when its turn comes.
    void sendMessage(const QString &target, const QString &messageBody);
    void sendDeleteAsset(data::ChatMessage *chatMessage);
    void sendDeleteChatMessage(data::ChatMessage *chatMessage);
    void sendEmojiReaction(data::ChatMessage *chatMessage, const QString &emoji, bool remove);
    void sendOldestOfflineChatMessage();

    // A new connection is being made: a request without answer is not
    // waited for any more.
    void onConnecting();
    // The replay is through.
    void onReplayDone();
    // The chat store is open: the texts without answer are read again and
    // copies no row names are removed.
    void onStoreReady();

    Echoes echoes();
    // After the batch the echoes came with is stored.
    void takeEchoes(const Echoes &echoes);
    // An own text of the event stream: when it is the server's copy of a
    // text answered at once, its time shows how far the server's clock is
    // from the client's.
    void learnServerTime(const QString &name, qint64 timeMs);
    // A frame the server dated with its clock when it sent it (this
    // session's report, a contact change): its time less the client's now
    // is the offset between the clocks, less the frame's way here. The
    // first such frame after connecting sets the offset, so that a text
    // sent before any text was answered at once is matched too; a later
    // one raises it when it shows it too low, as no frame is dated after
    // it left.
    void learnServerNow(qint64 serverMs);

    // The steps of one request, for the uploads as well.
    quint64 beginAttempt();
    // Whether that attempt is the one in flight.
    bool isCurrent(quint64 which) const { return which == m_attempt && m_sending; }
    // An answer ended the attempt: the next row may go.
    void answered(quint64 which);
    // An upload of that attempt ended, done or failed.
    void uploadEnded(quint64 which);
    void resetUnanswered() { m_unanswered = 0; }
    // `unanswered` replaces the usual back-off for a request without answer.
    ServerMessageDispatcher *dispatcher(QObject *parent, quint64 which,
                                        std::function<void(ServerMessageDispatcher *)> unanswered = {});
    // The dispatcher's request got its answer (a failure too): its later
    // time-out is not taken for a request without answer.
    void markAnswered(ServerMessageDispatcher *dispatcher);
    // Removes a queued row with its temporary copy; other rows stay.
    void removeOfflineRow(const data::ChatMessagePtr &message);
    static void removeTemporaryCopy(const QString &path);
    void warn(const QString &text, const QString &tag);
    void succeed(const QString &text, const QString &tag);

signals:
    // The rows of the open conversation changed.
    void rowsChanged();
    void finishedOfflineMessageTransmission();

private:
    data::Account *account() const;
    int state() const;
    bool endAttempt(quint64 which);
    void unansweredRequest(quint64 which);
    void removeOrphanedCopies();

    void loadUnconfirmed();
    // Reads the list an earlier version kept in the settings into the chat
    // store and drops it.
    void importSettingsList();
    bool saveUnconfirmed();
    // saveUnconfirmed with a warning when the chat store refused it: the
    // texts stay held in memory for this run.
    void storeUnconfirmed();
    UnconfirmedText *findUnconfirmed(const QString &tmpId);
    bool isHeld(const QString &tmpId) const;
    // Since the text's last request, on the steady clock.
    qint64 sinceLastRequestMs(const UnconfirmedText &text) const;
    // The steady time of a text's last request from its stored wall time:
    // a stored time in the wall clock's future counts as now.
    void noteSteadyTime(const UnconfirmedText &text);
    // When the wall clock was set since it was last read, the stored times
    // and the server offset move with it.
    void followWallClock();
    void forgetUnconfirmed(const QString &tmpId);
    // The server named the text's event in its answer.
    void settleByAnswer(const data::ChatMessagePtr &message, const QString &eventName);
    // Drops the settled texts whose last copy can no longer come.
    void expireSettled();

    void sendText(const data::ChatMessagePtr &message);
    void sendDeleteAsset(const data::ChatMessagePtr &message);
    void sendDeleteMessage(const data::ChatMessagePtr &message);
    void sendReaction(const data::ChatMessagePtr &message);
    void undoDeletion(const data::ChatMessagePtr &deleteRow);
    // A refused deletion warns and brings the deleted row back.
    void addDeletionFailure(ServerMessageDispatcher *dispatcher, const data::ChatMessagePtr &message, quint64 which,
                            const char *request, const QString &text, const QString &tag);
    data::ChatMessagePtr deleteRowFor(data::ChatMessage *message);
    // Stores the offline deletion of a sent message (in place of the
    // message) and sends it when its turn comes; logs storeFailedLog when the
    // row cannot be stored and warns with failure and tag when it fails.
    void queueDeletion(data::ChatMessage *message, const char *storeFailedLog, const QString &failure,
                       const QString &tag);

    ChatService *m_service;
    ChatUploads *m_uploads = nullptr;
    util::ServiceRef<store::ChatMessageStore> m_messageStore;
    util::ServiceRef<ConnectionService> m_connectionService;
    util::ServiceRef<ToastService> m_toastService;
    util::ServiceRef<SettingsStore> m_settingsStore;
    // Runs the next queue step after an unanswered request.
    QTimer m_retryTimer;
    bool m_sending = false;
    // Numbers the requests of the queue, so that a late outcome of an
    // earlier attempt leaves the flag of a later one alone.
    quint64 m_attempt = 0;
    // Requests in a row that got no answer (time-out or refused offline).
    int m_unanswered = 0;
    QList<UnconfirmedText> m_unconfirmed;
    // The text whose request is on its way, not yet answered.
    QString m_textInFlight;
    // Dispatchers of this outbox whose request got its answer.
    QSet<const ServerMessageDispatcher *> m_answeredDispatchers;

    const util::Clock *m_clock;
    // The wall clock less the steady clock when last read.
    qint64 m_wallLessSteadyMs = 0;
    // The server's clock less the client's wall clock, 0 until learnt.
    qint64 m_serverOffsetMs = 0;
    // Whether a frame dated by the server came since the connection.
    bool m_serverNowSeen = false;
    // Steady time of the last request of each text without answer.
    QHash<QString, qint64> m_lastSentSteadyMs;
    // Texts answered at once, by event name: when their request left and
    // when the answer came, on the wall clock.
    QHash<QString, std::pair<qint64, qint64>> m_answeredTexts;
    // The server's times of the own texts that came before their answer.
    QHash<QString, qint64> m_ownTextTimes;
    // Sets the offset from the copy of a text answered at once.
    void learnOffset(qint64 sentMs, qint64 answeredMs, qint64 serverMs);
};

} // namespace service
