#include "chatservice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHttpMultiPart>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <functional>

#include "asset.pb.h"
#include "chat.pb.h"
#include "data/account.h"
#include "data/chat/chatmessage.h"
#include "data/chat/conversation.h"
#include "data/chat/filetransferinfolistmodel.h"
#include "data/environment.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "data/rosteritem.h"
#include "data/chat/sqlmessagelistmodel.h"
#include "event.pb.h"
#include "message.pb.h"
#include "proto/timestamps.h"
#include "service/connectionservice.h"
#include "service/contacts/contactservice.h"
#include "service/eventservice.h"
#include "service/filetransferservice.h"
#include "service/factory/contactfactorylist.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "service/settingsstore.h"
#include "service/store/chatmessagestore.h"
#include "service/store/rosterstore.h"
#include "service/toastservice.h"
#include "util/filetransferinfo.h"
#include "util/fileutil.h"
#include "util/serviceref.h"

Q_LOGGING_CATEGORY(lcChatService, "service.ChatService")

namespace service {

using data::ChatMessage;
using data::ChatMessagePtr;
using vx::proto::event::Event;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

constexpr qint64 MaxFileSize = 104857600;
int s_stallTimeoutMs = 60000;
// Three times the time a request waits for its answer: a server that has
// not stored a text by then is taken not to store that request any more.
int s_resendHoldMs = 90000;
// How far the client's and the server's clocks may be apart when an echo's
// time is set against the time its request left.
constexpr qint64 kClockSlackMs = 10000;

QString newTemporaryId(const QUuid &uuid)
{
    return QStringLiteral("tmp/message-%1").arg(uuid.toString(QUuid::WithoutBraces));
}

QDateTime eventTime(const Event &event)
{
    if (!event.has_update_time())
        return QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    return QDateTime::fromString(vx::proto::timestampToRfc3339(event.update_time()), Qt::ISODateWithMs);
}

QString indented(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QJsonObject objectOf(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

bool isConnectedState(data::Account::ConnectionStateEnum state)
{
    return state == data::Account::ConnectionSyncing || state == data::Account::ConnectionFastForward
           || state == data::Account::ConnectionLoss;
}

bool isQueuedType(int type)
{
    return type == ChatMessage::OfflineMessage || type == ChatMessage::OfflineFileAsset
           || type == ChatMessage::OfflineDeleteAsset || type == ChatMessage::SharedImageAsset
           || type == ChatMessage::OfflineDeleteMessage || type == ChatMessage::OfflineEmojiReaction;
}

QString typeName(int type)
{
    return QString::fromLatin1(QMetaEnum::fromType<ChatMessage::Type>().valueToKey(type));
}

} // namespace

class ChatServicePrivate
{
public:
    explicit ChatServicePrivate(ChatService *service) : q(service) {}

    ChatService *q;
    util::ServiceRef<store::ChatMessageStore> messageStore;
    util::ServiceRef<store::RosterStore> rosterStore;
    util::ServiceRef<ConnectionService> connectionService;
    util::ServiceRef<EventService> eventService;
    util::ServiceRef<ToastService> toastService;
    util::ServiceRef<ContactService> contactService;
    QHash<QString, QPointer<QNetworkReply>> uploads;
    QTimer typingTimer;
    QTimer refreshTimer;
    // Runs the next queue step after an unanswered request.
    QTimer retryTimer;
    QNetworkAccessManager *networkManager = nullptr;
    bool sending = false;
    // Numbers the requests of the queue, so that a late outcome of an
    // earlier attempt leaves the flag of a later one alone.
    quint64 attempt = 0;
    // Requests in a row that got no answer (time-out or refused offline).
    int unanswered = 0;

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
    // settings, so that a client ended meanwhile holds it as well.
    struct UnconfirmedText
    {
        QString tmpId;
        QString target;
        QString body;
        // Milliseconds since the epoch on the client's clock.
        qint64 firstSentMs = 0;
        qint64 lastSentMs = 0;
        int sends = 0;
        // Settled as this event; empty while held.
        QString storedAs;
        // Further copies the server may still hand out.
        int copiesLeft = 0;

        bool held() const { return storedAs.isEmpty(); }
        // Whether an own text of that time may be the server's copy of this.
        bool mayBeCopy(qint64 timeMs) const
        {
            return timeMs >= firstSentMs - kClockSlackMs && timeMs <= lastSentMs + s_resendHoldMs + kClockSlackMs;
        }
    };
    QList<UnconfirmedText> unconfirmed;
    // The text whose request is on its way, not yet answered.
    QString textInFlight;
    util::ServiceRef<SettingsStore> settingsStore;

    void loadUnconfirmed();
    void saveUnconfirmed();
    UnconfirmedText *findUnconfirmed(const QString &tmpId);
    bool isHeld(const QString &tmpId) const;
    void forgetUnconfirmed(const QString &tmpId);
    // The server named the text's event in its answer.
    void settleByAnswer(const ChatMessagePtr &message, const QString &eventName);
    // Drops the settled texts whose last copy can no longer come.
    void expireSettled();

    data::Account *account() const { return q->account(); }
    data::Conversation *conversation() const { return account()->conversation(); }
    data::Account::ConnectionStateEnum state() const { return account()->currentConnectionState(); }
    bool fastForward() const { return eventService && eventService->fastForwardEventReceived(); }

    void warn(const QString &text, const QString &tag)
    {
        if (toastService)
            emit toastService->warning(lcChatService(), text, tag, ToastMs);
    }
    void succeed(const QString &text, const QString &tag)
    {
        if (toastService)
            emit toastService->success(lcChatService(), text, tag, ToastMs);
    }

    quint64 beginAttempt()
    {
        sending = true;
        textInFlight.clear();
        return ++attempt;
    }

    // Ends the request of that attempt; false when a later attempt runs or
    // nothing is in flight.
    bool endAttempt(quint64 which)
    {
        if (which != attempt || !sending)
            return false;
        sending = false;
        textInFlight.clear();
        return true;
    }

    // An answer ended the attempt: the next row may go.
    void answered(quint64 which)
    {
        unanswered = 0;
        if (endAttempt(which))
            q->sendOldestOfflineChatMessage();
    }

    // The request got no answer: the row stays and is tried again after a
    // back-off or at the next connection.
    void unansweredRequest(quint64 which)
    {
        if (!endAttempt(which))
            return;
        ++unanswered;
        qCInfo(lcChatService) << "Queued chat request got no answer, retry in" << ChatService::retryDelayMs(unanswered)
                              << "ms";
        retryTimer.start(ChatService::retryDelayMs(unanswered));
    }

    // Removes a queued row with its temporary copy; other rows stay.
    void removeOfflineRow(const ChatMessagePtr &message)
    {
        if (!message || !isQueuedType(message->type()))
            return;
        messageStore->deleteMessage(message->eventId());
        removeTemporaryCopy(message->localTmpFile());
    }

    static void removeTemporaryCopy(const QString &path)
    {
        if (!path.isEmpty() && QFileInfo(path).fileName().startsWith(QLatin1String("tmp~")))
            QFile::remove(path);
    }

    // Temporary copies that no queued row names any more (a crash between
    // the end of a row and the removal of its copy).
    void removeOrphanedCopies()
    {
        const QDir dir = SettingsStore::userDirectory();
        const QStringList named = messageStore->temporaryFiles();
        QSet<QString> keep;
        for (const QString &path : named)
            keep.insert(QFileInfo(path).fileName());
        const QStringList entries = dir.entryList({QStringLiteral("tmp~*")}, QDir::Files);
        for (const QString &entry : entries) {
            if (!keep.contains(entry))
                QFile::remove(dir.filePath(entry));
        }
    }

    // `unanswered` replaces the usual back-off for a request without answer.
    ServerMessageDispatcher *dispatcher(QObject *parent, quint64 which,
                                        std::function<void(ServerMessageDispatcher *)> unanswered = {})
    {
        auto *dispatcher = new ServerMessageDispatcher(connectionService, parent);
        // A failure the server sent comes through the failure handler first;
        // only a time-out or an offline refusal arrives unanswered.
        dispatcher->setProperty("vxAnswered", false);
        QObject::connect(dispatcher, &util::AbstractDispatcher::requestFailed, q,
                         [this, dispatcher, which, unanswered] {
                             if (dispatcher->property("vxAnswered").toBool())
                                 return;
                             if (unanswered)
                                 unanswered(dispatcher);
                             else
                                 unansweredRequest(which);
                         });
        return dispatcher;
    }

    static void markAnswered(ServerMessageDispatcher *dispatcher) { dispatcher->setProperty("vxAnswered", true); }

    void sendText(const ChatMessagePtr &message);
    void sendCreateAsset(const ChatMessagePtr &message);
    void startUpload(const ChatMessagePtr &message, const QString &url, quint64 which);
    void onUploadFinished(QNetworkReply *reply, const ChatMessagePtr &message, quint64 which);
    void sendDeleteAsset(const ChatMessagePtr &message);
    void sendDeleteMessage(const ChatMessagePtr &message);
    void sendReaction(const ChatMessagePtr &message);
    void undoDeletion(const ChatMessagePtr &deleteRow);
    // A refused deletion warns and brings the deleted row back.
    void addDeletionFailure(ServerMessageDispatcher *dispatcher, const ChatMessagePtr &message, quint64 which,
                            const char *request, const QString &text, const QString &tag);
    ChatMessagePtr deleteRowFor(data::ChatMessage *message);
    QString ownName(const QString &conversation) const;
    void onTypingEvent(const vx::proto::chat::TypingEvent &event);
};

const QString kUnconfirmedTextsKey = QStringLiteral("chat~unconfirmedTexts");

void ChatServicePrivate::loadUnconfirmed()
{
    unconfirmed.clear();
    if (!settingsStore)
        return;
    const QJsonArray list =
            QJsonDocument::fromJson(settingsStore->value(kUnconfirmedTextsKey).toString().toUtf8()).array();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const QJsonValue &value : list) {
        const QJsonObject entry = value.toObject();
        UnconfirmedText text;
        text.tmpId = entry.value(QStringLiteral("id")).toString();
        if (text.tmpId.isEmpty())
            continue;
        text.target = entry.value(QStringLiteral("target")).toString();
        text.body = entry.value(QStringLiteral("body")).toString();
        // An entry without times: sent at some time before now.
        text.firstSentMs = qint64(entry.value(QStringLiteral("first")).toDouble(0));
        text.lastSentMs = qint64(entry.value(QStringLiteral("last")).toDouble(double(now)));
        text.sends = qMax(1, entry.value(QStringLiteral("sends")).toInt(1));
        text.storedAs = entry.value(QStringLiteral("storedAs")).toString();
        text.copiesLeft = entry.value(QStringLiteral("copiesLeft")).toInt(0);
        unconfirmed.append(text);
    }
}

void ChatServicePrivate::saveUnconfirmed()
{
    // A settled text of which no copy can come any more.
    unconfirmed.removeIf([](const UnconfirmedText &text) { return !text.held() && text.copiesLeft <= 0; });
    if (!settingsStore)
        return;
    QJsonArray list;
    for (const UnconfirmedText &text : std::as_const(unconfirmed))
        list.append(QJsonObject{{QStringLiteral("id"), text.tmpId},
                                {QStringLiteral("target"), text.target},
                                {QStringLiteral("body"), text.body},
                                {QStringLiteral("first"), double(text.firstSentMs)},
                                {QStringLiteral("last"), double(text.lastSentMs)},
                                {QStringLiteral("sends"), text.sends},
                                {QStringLiteral("storedAs"), text.storedAs},
                                {QStringLiteral("copiesLeft"), text.copiesLeft}});
    settingsStore->setValue(kUnconfirmedTextsKey,
                            list.isEmpty() ? QString() : QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
}

ChatServicePrivate::UnconfirmedText *ChatServicePrivate::findUnconfirmed(const QString &tmpId)
{
    for (UnconfirmedText &text : unconfirmed) {
        if (text.tmpId == tmpId)
            return &text;
    }
    return nullptr;
}

bool ChatServicePrivate::isHeld(const QString &tmpId) const
{
    return std::any_of(unconfirmed.cbegin(), unconfirmed.cend(),
                       [&tmpId](const UnconfirmedText &text) { return text.tmpId == tmpId && text.held(); });
}

void ChatServicePrivate::forgetUnconfirmed(const QString &tmpId)
{
    if (unconfirmed.removeIf([&tmpId](const UnconfirmedText &text) { return text.tmpId == tmpId; }) > 0)
        saveUnconfirmed();
}

void ChatServicePrivate::settleByAnswer(const ChatMessagePtr &message, const QString &eventName)
{
    UnconfirmedText *text = findUnconfirmed(message->eventId());
    if (text && !text->held() && text->storedAs != eventName) {
        // The echo of an earlier request settled it: the server stored
        // this request as a second copy, which is not shown.
        qCInfo(lcChatService) << "The server stored the text" << message->eventId() << "a second time, as"
                              << eventName;
        return;
    }
    messageStore->confirmOfflineMessage(message, eventName);
    if (!text)
        return;
    if (text->held()) {
        text->storedAs = eventName;
        text->copiesLeft = text->sends - 1;
    }
    saveUnconfirmed();
}

void ChatServicePrivate::expireSettled()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const auto closed = [now](const UnconfirmedText &text) {
        return !text.held() && now > text.lastSentMs + s_resendHoldMs + kClockSlackMs;
    };
    if (unconfirmed.removeIf(closed) > 0)
        saveUnconfirmed();
}

namespace {

enum class Echo { Unrelated, Settles, Copy };

// What an own text of the event stream is to the texts without answer, noted
// in `texts`: the server's copy of a held one (which it settles, named in
// `tmpId`), a further copy of a settled one, or none of them.
Echo takeEcho(QList<ChatServicePrivate::UnconfirmedText> &texts, const QString &target, const QString &body,
              qint64 timeMs, const QString &name, QString *tmpId)
{
    const auto matches = [&](const ChatServicePrivate::UnconfirmedText &text) {
        return text.target == target && text.body == body && text.mayBeCopy(timeMs);
    };
    for (const auto &text : std::as_const(texts)) {
        if (!text.held() && text.storedAs == name)
            return Echo::Unrelated; // the copy it was settled as
    }
    // A further copy of a settled text first: taking it for the echo of a
    // held text would leave that one unsent for good, while taking the
    // echo of a held text for a copy only sends that text again after its
    // hold.
    for (auto &text : texts) {
        if (!text.held() && text.copiesLeft > 0 && matches(text)) {
            --text.copiesLeft;
            return Echo::Copy;
        }
    }
    for (auto &text : texts) {
        if (text.held() && matches(text)) {
            text.storedAs = name;
            text.copiesLeft = text.sends - 1;
            *tmpId = text.tmpId;
            return Echo::Settles;
        }
    }
    return Echo::Unrelated;
}

} // namespace

ChatService::ChatService() : d(new ChatServicePrivate(this)) {}

ChatService::~ChatService()
{
    for (const QPointer<QNetworkReply> &reply : std::as_const(d->uploads)) {
        if (reply)
            reply->disconnect(this);
    }
}

bool ChatService::isSending() const
{
    return d->sending;
}

void ChatService::setResendHold(int ms)
{
    s_resendHoldMs = ms;
}

int ChatService::resendHold()
{
    return s_resendHoldMs;
}

int ChatService::retryDelayMs(int unanswered)
{
    if (unanswered <= 1)
        return 1000;
    return qMin(60000, 1000 << qMin(unanswered - 1, 6));
}

void ChatService::setStallTimeout(int ms)
{
    s_stallTimeoutMs = ms;
}

int ChatService::stallTimeout()
{
    return s_stallTimeoutMs;
}

void ChatService::initialize()
{
    AbstractService::initialize();
    d->connectionService = registry()->get<ConnectionService>();
    d->messageStore = registry()->get<store::ChatMessageStore>();
    d->rosterStore = registry()->get<store::RosterStore>();
    d->toastService = registry()->get<ToastService>();
    d->eventService = registry()->get<EventService>();
    d->settingsStore = registry()->get<SettingsStore>();
    // Cut-down clients (tests of the connection path) run without the
    // contact list; their queue starts with the synchronisation instead.
    if (registry()->contains<ContactService>())
        d->contactService = registry()->get<ContactService>();

    d->eventService->subscribe(this, &ChatService::onChatEvents, EventService::PayloadChatMessage);
    d->eventService->subscribe(this, &ChatService::onChatMarkerEvent, EventService::PayloadChatMarker);
    d->eventService->subscribe(this, &ChatService::onParticipantDeleted, EventService::PayloadParticipantDeleted);

    auto &listener = d->connectionService->listener();
    listener.addListener<vx::proto::chat::TypingEvent>(
            ServerMessage::kTypingEvent,
            std::function<void(const vx::proto::chat::TypingEvent &)>(
                    [this](const vx::proto::chat::TypingEvent &event) { d->onTypingEvent(event); }));
    listener.addListener<vx::proto::event::PushEvent>(
            ServerMessage::kPushEvent,
            std::function<void(const vx::proto::event::PushEvent &)>([this](const vx::proto::event::PushEvent &event) {
                d->messageStore->setDisplayedMarkerForActiveClients(QString::fromStdString(event.last_pushed_event()));
            }));

    if (d->contactService) {
        connect(d->contactService.data(), &ContactService::contactsInitialized, this, [this] {
            // Rows kept over a resynchronisation find their roster again.
            d->messageStore->restorePendingRows();
            sendOldestOfflineChatMessage();
        });
    }

    data::Conversation *conversation = d->conversation();
    d->typingTimer.setInterval(10000);
    d->typingTimer.setSingleShot(true);
    connect(&d->typingTimer, &QTimer::timeout, conversation, &data::Conversation::clearTypingParticipants);
    d->refreshTimer.setInterval(50);
    d->refreshTimer.setSingleShot(true);
    connect(&d->refreshTimer, &QTimer::timeout, this, &ChatService::onRefreshMessages);
    // A file fetched to be opened is stored as the message's local file:
    // the open conversation shows it available from then on.
    if (registry()->contains<FileTransferService>())
        connect(registry()->get<FileTransferService>().data(), &FileTransferService::openFile, this,
                [this](const QString &, const QString &eventId) {
                    if (!eventId.isEmpty())
                        d->refreshTimer.start();
                });
    d->retryTimer.setSingleShot(true);
    connect(&d->retryTimer, &QTimer::timeout, this, &ChatService::sendOldestOfflineChatMessage);

    connect(conversation, &data::Conversation::doRefreshMessages, this, &ChatService::onRestartRefreshTimer);
    connect(conversation, &data::Conversation::doSendMessage, this, &ChatService::sendMessage);
    connect(conversation, &data::Conversation::doMarkAllRead, this, &ChatService::markAllRead);
    connect(conversation, &data::Conversation::doMarkAllDisplayed, this, &ChatService::markAllDisplayed);
    connect(conversation, &data::Conversation::doSendTypingEvent, this, &ChatService::onSendTypingEvent);

    data::Account *account = d->account();
    connect(
            account, &data::Account::connectionStateChanged, this,
            [this] {
                if (d->state() == data::Account::ConnectionFastForward)
                    onFastForwardReceived();
            },
            Qt::QueuedConnection);
    if (d->contactService) {
        connect(d->contactService.data(), &ContactService::contactsUpdated, this,
                [this] { refreshAvailableChatMessages(false, {}, true); });
    }
    connect(account, &data::Account::connectionStateChanged, this, [this] {
        const auto state = d->state();
        if (state == data::Account::ConnectionConnecting) {
            // A running upload still ends its row and clears the flag
            // itself: clearing it here would send the row a second time.
            bool uploading = false;
            for (const auto &reply : std::as_const(d->uploads))
                uploading = uploading || (reply && reply->isRunning());
            if (!uploading)
                d->sending = false;
            d->retryTimer.stop();
            d->unanswered = 0;
        } else if (state == data::Account::ConnectionSyncing && !d->contactService) {
            sendOldestOfflineChatMessage();
        }
    });

    d->networkManager = new QNetworkAccessManager(this);

    auto cleanCopies = [this] {
        if (d->account()->storeState() == data::Account::StoreReady) {
            d->removeOrphanedCopies();
            d->loadUnconfirmed();
        }
    };
    connect(account, &data::Account::storeStateChanged, this, cleanCopies);
    cleanCopies();
}

// --- received traffic -------------------------------------------------------

bool ChatService::onChatEvents(QList<Event> events)
{
    if (events.isEmpty())
        return true;

    data::Account *account = d->account();
    data::Conversation *conversation = d->conversation();
    const data::RosterItemPtr active = conversation->activeParticipant();
    const QString activeName = active ? active->name() : QString();
    const QString ownName = account->name();
    const bool live = d->fastForward();
    const factory::ContactFactoryList factories(registry()->account());
    QHash<QString, data::ContactPtr> resolved;
    auto resolve = [&](const QString &path) -> data::ContactPtr {
        const auto it = resolved.constFind(path);
        if (it != resolved.constEnd())
            return *it;
        data::ContactPtr contact;
        if (data::RosterItemPtr item = account->roster() ? account->roster()->find(path) : data::RosterItemPtr())
            contact = item;
        else if (path == ownName)
            contact = registry()->account();
        else
            contact = factories.create(path);
        resolved.insert(path, contact);
        return contact;
    };

    QList<ChatMessagePtr> messages;
    QList<Event> reactions;
    QSet<QString> deletedAssets;
    QSet<QString> deletedMessages;
    QStringList newReceived;
    QList<data::RosterItemPtr> activityChanged;
    // Own texts set against the texts that went unanswered; taken over once
    // the batch is stored.
    QList<ChatServicePrivate::UnconfirmedText> unanswered = d->unconfirmed;
    QList<std::pair<QString, QString>> settled; // temporary id, event
    bool copiesTaken = false;

    for (const Event &event : std::as_const(events)) {
        const QString source = QString::fromStdString(event.source());
        const QString senderPath = data::resource::canonicalPath(source);
        QString target = QString::fromStdString(event.target());
        const bool outbound = source == ownName;
        const auto &payload = event.payload();

        if (payload.has_chat_reaction()) {
            const auto &reaction = payload.chat_reaction();
            qCDebug(lcChatService) << "Received emoji reaction" << QString::fromStdString(reaction.reaction())
                                   << "to event" << QString::fromStdString(reaction.name())
                                   << (reaction.remove() ? "true" : "false");
            reactions.append(event);
        } else {
            auto message = ChatMessagePtr(new ChatMessage());
            message->setTime(eventTime(event));
            if (payload.has_chat_textmessage()) {
                message->setBody(QString::fromStdString(payload.chat_textmessage().message()));
                message->setType(ChatMessage::Message);
            } else if (payload.has_asset_fileassetdeleted()) {
                target = data::resource::withoutAssetsSuffix(target);
                deletedAssets.insert(QString::fromStdString(payload.asset_fileassetdeleted().deleted_asset()));
            } else if (payload.has_chat_deletedmessage()) {
                deletedMessages.insert(QString::fromStdString(payload.chat_deletedmessage().name()));
            } else if (payload.has_asset_fileasset()) {
                const auto &asset = payload.asset_fileasset();
                target = data::resource::withoutAssetsSuffix(target);
                const QString displayName = QString::fromStdString(asset.display_name());
                QJsonObject content{{QStringLiteral("displayName"), displayName}};
                const QByteArray preview = QByteArray::fromStdString(asset.preview());
                if (!preview.isEmpty()) {
                    content.insert(QStringLiteral("preview"), QString::fromLatin1(preview.toBase64()));
                    content.insert(QStringLiteral("previewFileType"), QStringLiteral("jpg"));
                }
                QByteArray thumbnail = QByteArray::fromStdString(asset.thumbnail());
                if (thumbnail.isEmpty() && !preview.isEmpty())
                    thumbnail = util::FileUtil::createThumbnail(preview);
                content.insert(QStringLiteral("thumbnail"), QString::fromLatin1(thumbnail.toBase64()));
                message->setThumbnailImage(thumbnail);
                message->setBody(indented(content));
                message->setType(ChatMessage::FileAsset);
                message->setFileName(displayName);
            }
            message->setEventId(QString::fromStdString(event.name()));

            const data::ContactPtr receiver = resolve(target);
            const data::ContactPtr sender = receiver ? resolve(senderPath) : data::ContactPtr();
            if (!receiver || !sender) {
                qCWarning(lcChatService) << "Can't process chat message because can't resolve sender" << senderPath
                                         << "and receiver" << target;
                continue;
            }
            message->setSender(sender);
            message->setReceiver(receiver);
            message->setOutbound(outbound);
            if (outbound && payload.has_chat_textmessage() && !unanswered.isEmpty()) {
                QString tmpId;
                const Echo echo = takeEcho(unanswered, target, message->body(),
                                           event.has_update_time() ? message->time().toMSecsSinceEpoch() : -1,
                                           message->eventId(), &tmpId);
                if (echo == Echo::Settles) {
                    settled.append({tmpId, message->eventId()});
                } else if (echo == Echo::Copy) {
                    qCInfo(lcChatService) << "Not showing" << message->eventId()
                                          << ", the server's second copy of a text sent again";
                    copiesTaken = true;
                    continue;
                }
            }
            if (!outbound)
                newReceived.append(message->eventId());
            messages.append(message);
        }

        if (!live)
            continue;
        QString typingSource = source;
        const QString group = data::resource::groupPathOfParticipant(source);
        bool refreshed = false;
        if (!group.isEmpty()) {
            typingSource = data::resource::canonicalPath(source);
            if (activeName == group) {
                d->refreshTimer.start();
                refreshed = true;
            }
        }
        if (!refreshed && !activeName.isEmpty() && activeName == typingSource)
            d->refreshTimer.start();
        conversation->removeTypingParticipant(typingSource);
        const QString activityKey = data::resource::isGroup(target) || outbound ? target : source;
        if (account->roster()) {
            if (data::RosterItemPtr item = account->roster()->find(activityKey))
                activityChanged.append(item);
        }
    }

    if (!d->messageStore->writeMessage(messages)) {
        qCWarning(lcChatService) << "Writing chat messages to DB failed";
        return false;
    }
    if (!reactions.isEmpty() && !d->messageStore->applyReceivedEmojiReaction(reactions)) {
        qCWarning(lcChatService) << "Writing emoji reactions to DB failed";
        return false;
    }
    if (!settled.isEmpty() || copiesTaken) {
        d->unconfirmed = unanswered;
        d->saveUnconfirmed();
    }
    for (const auto &[tmpId, name] : std::as_const(settled)) {
        qCInfo(lcChatService) << "The server has the unanswered text" << tmpId << "as" << name;
        auto row = ChatMessagePtr(new ChatMessage());
        row->setEventId(tmpId);
        row->setType(ChatMessage::OfflineMessage);
        d->messageStore->confirmOfflineMessage(row, name);
    }
    if (!settled.isEmpty()) {
        d->refreshTimer.start();
        // The text on its way is on the server: its answer is not waited
        // for any longer (a late one changes nothing). Otherwise the queue
        // goes on now when live, or after the replay.
        if (d->sending && !d->textInFlight.isEmpty() && !d->isHeld(d->textInFlight)) {
            d->textInFlight.clear();
            d->answered(d->attempt);
        } else if (!d->sending && d->state() == data::Account::ConnectionFastForward) {
            sendOldestOfflineChatMessage();
        }
    }
    // A reaction that comes alone (a colleague's, or the user's own from
    // another session) changes rows the open conversation shows already.
    if (!reactions.isEmpty() && live)
        d->refreshTimer.start();
    if (!deletedAssets.isEmpty())
        d->messageStore->deleteMessages(deletedAssets);
    if (!deletedMessages.isEmpty())
        d->messageStore->deleteMessages(deletedMessages);

    if (live) {
        d->rosterStore->updateLastActivity(activityChanged);
        refreshAvailableChatMessages(true, newReceived, true);
    }
    return true;
}

void ChatService::refreshAvailableChatMessages(bool newMessageReceived, QStringList expectedMsgs, bool notify)
{
    if (!d->fastForward())
        return;
    data::Conversation *conversation = d->conversation();
    if (newMessageReceived) {
        QList<ChatMessagePtr> list = d->messageStore->findMessagesNotDisplayed();
        if (!expectedMsgs.isEmpty()) {
            const QSet<QString> expected(expectedMsgs.cbegin(), expectedMsgs.cend());
            list.removeIf([&expected](const ChatMessagePtr &m) { return !m || !expected.contains(m->eventId()); });
        }
        conversation->newChatMessagesAvailable(list, notify);
    } else {
        conversation->newChatMessagesAvailable({}, notify);
    }
    conversation->setUnreadCounters(d->messageStore->unreadCountsBySender());
}

void ChatService::refreshAvailableChatMessages(bool newMessageReceived, QStringList expectedMsgs)
{
    refreshAvailableChatMessages(newMessageReceived, expectedMsgs, true);
}

void ChatService::refreshAvailableChatMessages(bool newMessageReceived)
{
    refreshAvailableChatMessages(newMessageReceived, {}, true);
}

void ChatService::refreshAvailableChatMessages()
{
    refreshAvailableChatMessages(true, {}, true);
}

void ChatService::onRestartRefreshTimer()
{
    d->refreshTimer.start();
}

void ChatService::onRefreshMessages()
{
    data::Conversation *conversation = d->conversation();
    const QString name = conversation->name();
    data::ui::SQLMessageListModel *model = conversation->messageModel();
    if (name.isEmpty() || !model || !model->autoUpdate())
        return;
    model->setQuery(QSqlQuery());
    if (conversation->isGroupChat())
        model->setQuery(d->messageStore->groupConversationMessages(name));
    else
        model->setQuery(d->messageStore->conversationMessages(d->account()->name(), name));
    emit messagesRefreshed();
}

void ChatService::onParticipantDeleted(QList<Event> events)
{
    const QString ownName = d->account()->name();
    for (const Event &event : std::as_const(events)) {
        const QString removed =
                data::resource::canonicalPath(data::resource::contactPathOfParticipant(QString::fromStdString(event.source())));
        if (removed != ownName)
            continue;
        data::Conversation *conversation = d->conversation();
        const auto active = conversation->activeParticipant();
        if (active && active->name() == QString::fromStdString(event.target())) {
            conversation->closeConversation();
            emit autoClosedConversation();
        }
        refreshAvailableChatMessages(false, {}, true);
    }
}

void ChatService::onFastForwardReceived()
{
    if (d->fastForward()) {
        d->conversation()->clearTypingParticipants();
        d->refreshTimer.start();
        const QHash<QString, QDateTime> activities = d->rosterStore->lastActivities();
        if (data::roster::RosterList *roster = d->account()->roster()) {
            for (auto it = activities.cbegin(); it != activities.cend(); ++it) {
                if (data::RosterItemPtr item = roster->find(it.key()))
                    item->setLastActivity(it.value());
            }
        }
    }
    refreshAvailableChatMessages(true, {}, true);
    sendSeenMarkersForOfflineReadConversations();
    // The replay is through: it brought the echo of every held text the
    // server had stored when it began. The queue goes on; a held text the
    // server has no copy of goes again once its hold has passed.
    d->expireSettled();
    if (!d->sending)
        sendOldestOfflineChatMessage();
}

// --- markers and typing -----------------------------------------------------

QString ChatServicePrivate::ownName(const QString &conversation) const
{
    if (data::resource::isGroup(conversation))
        return data::resource::participantPath(conversation, account()->name());
    return account()->name();
}

void ChatService::markAllRead(QString participant)
{
    data::roster::RosterList *roster = d->account()->roster();
    const data::RosterItemPtr item = roster ? roster->find(participant) : data::RosterItemPtr();
    if (!item) {
        qCDebug(lcChatService) << "Tried to send message seen event for unknown item with participant name"
                               << participant;
        return;
    }
    const bool connected = isConnectedState(d->state());
    if (item->unreadMessages() == 0 && connected && d->messageStore->hasNoPendingOfflineRead(participant))
        return;
    ClientMessage msg;
    auto *seen = msg.mutable_messagesseenevent();
    const QString own = d->ownName(participant);
    seen->set_source(own.toStdString());
    const QString target =
            data::resource::isGroup(participant) ? data::resource::groupPathOfParticipant(own) : participant;
    seen->set_target(target.toStdString());
    if (item->unreadMessages() > 0 && !connected) {
        if (data::resource::isGroup(participant))
            d->messageStore->markConversationSeenOffline(d->account()->name(), participant);
        else
            d->messageStore->markConversationSeenOffline(participant, d->account()->name());
        d->conversation()->setUnreadCounters(d->messageStore->unreadCountsBySender());
    }
    d->connectionService->sendEvent(msg);
}

void ChatService::markAllDisplayed(QString participant)
{
    ClientMessage msg;
    auto *displayed = msg.mutable_messagesdisplayedevent();
    const QString own = d->ownName(participant);
    displayed->set_source(own.toStdString());
    const QString target =
            data::resource::isGroup(participant) ? data::resource::groupPathOfParticipant(own) : participant;
    displayed->set_target(target.toStdString());
    d->connectionService->sendEvent(msg);
}

void ChatService::sendSeenMarkersForOfflineReadConversations()
{
    if (d->state() != data::Account::ConnectionFastForward)
        return;
    const QStringList names = d->messageStore->unseenConversations();
    for (const QString &name : names)
        markAllRead(name);
}

void ChatService::onSendTypingEvent(QString name)
{
    if (name.isEmpty())
        return;
    ClientMessage msg;
    auto *typing = msg.mutable_typingevent();
    typing->set_source(d->ownName(name).toStdString());
    typing->set_target(name.toStdString());
    d->connectionService->sendEvent(msg);
}

void ChatServicePrivate::onTypingEvent(const vx::proto::chat::TypingEvent &event)
{
    const QString source = QString::fromStdString(event.source());
    const QString group = data::resource::groupPathOfParticipant(source);
    const QString typist = group.isEmpty() ? source : data::resource::canonicalPath(source);
    const QString key = group.isEmpty() ? source : group;
    if (conversation()->name() != key)
        return;
    conversation()->addTypingParticipant(typist);
    typingTimer.start();
}

void ChatService::onChatMarkerEvent(QList<Event> events)
{
    const auto active = d->conversation()->activeParticipant();
    for (const Event &event : std::as_const(events)) {
        const QString source = QString::fromStdString(event.source());
        const QString target = QString::fromStdString(event.target());
        const QString eventId = QString::fromStdString(event.name());
        QString sender;
        QString receiver;
        if (source.startsWith(QLatin1String("groups/group-"))) {
            sender = data::resource::canonicalPath(data::resource::contactPathOfParticipant(source));
            receiver = target;
        } else {
            sender = target;
            receiver = source;
            if (active && active->name() == source)
                d->refreshTimer.start();
        }
        if (event.payload().has_chat_messagesdisplayed()) {
            if (!d->messageStore->setDisplayedMarker(sender, receiver, eventId))
                qCDebug(lcChatService) << "Failed to update displayed marker for" << receiver << "from sender" << sender
                                       << "to" << eventId;
        } else if (event.payload().has_chat_messagesseen()) {
            if (!d->messageStore->setSeenMarker(sender, receiver, eventId))
                qCDebug(lcChatService) << "Failed to update seen marker for" << receiver << "from sender" << sender
                                       << "to" << eventId;
        }
    }
    refreshAvailableChatMessages(false, {}, true);
}

// --- sending and the offline queue ------------------------------------------

void ChatService::sendMessage(QString target, QString messageBody)
{
    if (target.isEmpty() || messageBody.isEmpty()) {
        qCDebug(lcChatService) << "empty target or message body, will not send";
        return;
    }
    data::roster::RosterList *roster = d->account()->roster();
    const data::RosterItemPtr receiver = roster ? roster->find(target) : data::RosterItemPtr();
    if (!receiver) {
        qCWarning(lcChatService) << "Refusing a text to" << target << "which is not in the roster";
        d->warn(tr("Can't send message"), QStringLiteral("sendMessageFailed"));
        return;
    }
    auto message = ChatMessagePtr(new ChatMessage());
    message->setSender(registry()->account());
    message->setReceiver(receiver);
    message->setEventId(newTemporaryId(QUuid::createUuid()));
    // After everything in the conversation, and never before now: a first
    // text of a conversation would otherwise date from 1970.
    const QDateTime after = d->messageStore->lastMessageTime(d->account()->name(), receiver->name()).addSecs(1);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    message->setTime(after > now ? after : now);
    message->setBody(messageBody);
    message->setType(ChatMessage::OfflineMessage);
    if (!d->messageStore->writeMessage({message})) {
        d->warn(tr("Can't send message"), QStringLiteral("sendMessageFailed"));
        return;
    }
    d->refreshTimer.start();
    sendOldestOfflineChatMessage();
}

void ChatService::sendOldestOfflineChatMessage()
{
    const auto state = d->state();
    if (!isConnectedState(state)) {
        qCDebug(lcChatService) << "Not sending oldest offline messages because we're offline.";
        return;
    }
    if (d->sending) {
        qCDebug(lcChatService) << "Not sending oldest offline messages because we're sending data.";
        return;
    }
    const ChatMessagePtr message = d->messageStore->oldestOfflineMessage();
    if (!message) {
        if (state == data::Account::ConnectionSyncing)
            emit finishedOfflineMessageTransmission();
        return;
    }
    if (message->type() == ChatMessage::OfflineMessage && d->isHeld(message->eventId())) {
        // Sent before without an answer: it waits for the replay, which
        // runs once the queue is through while synchronising, and for the
        // end of its hold; the rows after it wait with it.
        const qint64 wait = d->findUnconfirmed(message->eventId())->lastSentMs + s_resendHoldMs
                            - QDateTime::currentMSecsSinceEpoch();
        if (state != data::Account::ConnectionFastForward || wait > 0) {
            qCInfo(lcChatService) << "Holding the unanswered text" << message->eventId()
                                  << "until the replay and the end of its hold";
            if (state == data::Account::ConnectionSyncing)
                emit finishedOfflineMessageTransmission();
            else if (state == data::Account::ConnectionFastForward)
                d->retryTimer.start(int(wait));
            return;
        }
        qCInfo(lcChatService) << "The server has no copy of the unanswered text" << message->eventId()
                              << ", sending it again";
    }
    qCDebug(lcChatService) << "Found oldest offline message to be sent:" << typeName(message->type());
    d->retryTimer.stop();
    switch (message->type()) {
    case ChatMessage::OfflineMessage:
        d->sendText(message);
        break;
    case ChatMessage::OfflineFileAsset:
    case ChatMessage::SharedImageAsset:
        d->sendCreateAsset(message);
        break;
    case ChatMessage::OfflineDeleteAsset:
        d->sendDeleteAsset(message);
        break;
    case ChatMessage::OfflineDeleteMessage:
        d->sendDeleteMessage(message);
        break;
    case ChatMessage::OfflineEmojiReaction:
        d->sendReaction(message);
        break;
    default:
        break;
    }
}

void ChatServicePrivate::sendText(const ChatMessagePtr &message)
{
    const quint64 which = beginAttempt();
    ClientMessage msg;
    auto *request = msg.mutable_sendmessagerequest();
    request->set_target(message->receiverPtr() ? message->receiverPtr()->name().toStdString() : std::string());
    request->mutable_textmessage()->set_message(message->body().toStdString());
    // Noted before it leaves: from now on the server may have it.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    UnconfirmedText *text = findUnconfirmed(message->eventId());
    if (!text) {
        unconfirmed.append({message->eventId(), QString::fromStdString(request->target()), message->body(), now, now});
        text = &unconfirmed.last();
    }
    const qint64 sentBefore = text->lastSentMs;
    text->lastSentMs = now;
    ++text->sends;
    saveUnconfirmed();
    textInFlight = message->eventId();
    auto *dispatcher = this->dispatcher(q, which, [this, message, which, sentBefore](ServerMessageDispatcher *sent) {
        if (!isHeld(message->eventId())) {
            // Its echo came meanwhile: the server has it.
            answered(which);
            return;
        }
        if (sent->requestId().isEmpty()) {
            // It never left: nothing to check, the usual back-off.
            if (UnconfirmedText *text = findUnconfirmed(message->eventId()); text && text->sends > 1) {
                --text->sends;
                text->lastSentMs = sentBefore;
                saveUnconfirmed();
            } else {
                forgetUnconfirmed(message->eventId());
            }
            unansweredRequest(which);
            return;
        }
        if (!endAttempt(which))
            return;
        ++unanswered;
        qCWarning(lcChatService) << "A queued text got no answer; it goes again only if the server has no copy:"
                                 << message->eventId();
        // The next session's replay shows whether the server has it.
        connectionService->reportStalledSession(QStringLiteral("no answer to a chat text"));
    });
    dispatcher->listener().addListener<vx::proto::chat::SendMessageResponse>(
            ServerMessage::kSendMessageResponse,
            std::function<void(const vx::proto::chat::SendMessageResponse &)>(
                    [this, dispatcher, message, which](const vx::proto::chat::SendMessageResponse &response) {
                        markAnswered(dispatcher);
                        settleByAnswer(message, QString::fromStdString(response.name()));
                        refreshTimer.start();
                        answered(which);
                    }));
    dispatcher->listener().addListener<vx::proto::base::Failure>(
            ServerMessage::kFailure,
            std::function<void(const vx::proto::base::Failure &)>(
                    [this, dispatcher, message, which](const vx::proto::base::Failure &failure) {
                        markAnswered(dispatcher);
                        forgetUnconfirmed(message->eventId());
                        const QString text = QString::fromStdString(failure.message());
                        if (text == QLatin1String("forbidden")) {
                            warn(ChatService::tr("You are not allowed to send a message"),
                                 QStringLiteral("sendMessageForbidden"));
                        } else {
                            qCCritical(lcChatService) << "sendMessageRequest failed:" << text;
                            warn(ChatService::tr("Can't send message"), QStringLiteral("sendMessageFailed"));
                        }
                        messageStore->deleteMessage(message->eventId());
                        refreshTimer.start();
                        answered(which);
                    }));
    dispatcher->sendMessage(msg);
}

void ChatServicePrivate::sendDeleteAsset(const ChatMessagePtr &message)
{
    const quint64 which = beginAttempt();
    const QString eventId = objectOf(message->body()).value(QStringLiteral("event_id")).toString();
    qCDebug(lcChatService) << "Dispatching DeleteAssetRequest with event id" << eventId;
    ClientMessage msg;
    msg.mutable_deleteassetrequest()->set_name(eventId.toStdString());
    auto *dispatcher = this->dispatcher(q, which);
    dispatcher->listener().addListener<vx::proto::asset::DeleteAssetResponse>(
            ServerMessage::kDeleteAssetResponse,
            std::function<void(const vx::proto::asset::DeleteAssetResponse &)>(
                    [this, dispatcher, message, which](const vx::proto::asset::DeleteAssetResponse &) {
                        markAnswered(dispatcher);
                        succeed(ChatService::tr("File deleted"), QStringLiteral("fileDeleted"));
                        removeOfflineRow(message);
                        answered(which);
                    }));
    addDeletionFailure(dispatcher, message, which, "deleteAssetRequest", ChatService::tr("Can't delete file"),
                       QStringLiteral("deleteFileFailed"));
    dispatcher->sendMessage(msg);
}

void ChatServicePrivate::sendDeleteMessage(const ChatMessagePtr &message)
{
    const QString eventId = objectOf(message->body()).value(QStringLiteral("event_id")).toString();
    if (!message->senderPtr() || message->senderPtr()->name() != account()->name()) {
        // Only the author may delete a message: such a row never goes out.
        qCWarning(lcChatService) << "Dropping the deletion of a message of another sender:" << eventId;
        undoDeletion(message);
        q->sendOldestOfflineChatMessage();
        return;
    }
    const quint64 which = beginAttempt();
    qCDebug(lcChatService) << "Dispatching DeleteMessageRequest with event id" << eventId << "content"
                           << message->body();
    ClientMessage msg;
    msg.mutable_deletemessagerequest()->set_name(eventId.toStdString());
    auto *dispatcher = this->dispatcher(q, which);
    dispatcher->listener().addListener<vx::proto::chat::DeleteMessageResponse>(
            ServerMessage::kDeleteMessageResponse,
            std::function<void(const vx::proto::chat::DeleteMessageResponse &)>(
                    [this, dispatcher, message, eventId, which](const vx::proto::chat::DeleteMessageResponse &response) {
                        markAnswered(dispatcher);
                        switch (response.outcome()) {
                        case vx::proto::chat::DeleteMessageResponse::OUTCOME_SUCCESS:
                            succeed(ChatService::tr("Message deleted"), QStringLiteral("messageDeleted"));
                            break;
                        case vx::proto::chat::DeleteMessageResponse::OUTCOME_TOO_OLD:
                            qCWarning(lcChatService) << "Could not delete message, message is too old:" << eventId;
                            break;
                        case vx::proto::chat::DeleteMessageResponse::OUTCOME_ERROR:
                            qCDebug(lcChatService) << "Some error occured, could not delete message:" << eventId;
                            break;
                        default:
                            qCDebug(lcChatService) << "Some unknown error occured, could not delete message:"
                                                   << eventId;
                            break;
                        }
                        if (response.outcome() == vx::proto::chat::DeleteMessageResponse::OUTCOME_SUCCESS)
                            removeOfflineRow(message);
                        else
                            undoDeletion(message);
                        answered(which);
                    }));
    addDeletionFailure(dispatcher, message, which, "sendDeleteMessageRequest",
                       ChatService::tr("Can't delete message"), QStringLiteral("sendMessageFailed"));
    dispatcher->sendMessage(msg);
}

void ChatServicePrivate::addDeletionFailure(ServerMessageDispatcher *dispatcher, const ChatMessagePtr &message,
                                            quint64 which, const char *request, const QString &text,
                                            const QString &tag)
{
    dispatcher->listener().addListener<vx::proto::base::Failure>(
            ServerMessage::kFailure,
            std::function<void(const vx::proto::base::Failure &)>(
                    [this, dispatcher, message, which, request, text, tag](const vx::proto::base::Failure &failure) {
                        markAnswered(dispatcher);
                        qCCritical(lcChatService)
                                << request << "failed:" << QString::fromStdString(failure.message());
                        warn(text, tag);
                        undoDeletion(message);
                        answered(which);
                    }));
}

void ChatServicePrivate::undoDeletion(const ChatMessagePtr &deleteRow)
{
    const QJsonObject copy = objectOf(deleteRow->body()).value(QStringLiteral("copy")).toObject();
    // The delete row and the restored message in one unit: neither stays
    // without the other.
    messageStore->runInTransaction([&] {
        if (!copy.isEmpty() && !messageStore->restoreRow(copy))
            return false;
        return messageStore->deleteMessage(deleteRow->eventId());
    });
    refreshTimer.start();
}

void ChatServicePrivate::sendReaction(const ChatMessagePtr &message)
{
    const quint64 which = beginAttempt();
    const QJsonObject body = objectOf(message->body());
    const QString eventId = body.value(QStringLiteral("event_id")).toString();
    const QString reaction = body.value(QStringLiteral("reaction")).toString();
    qCDebug(lcChatService) << "Dispatching CreateReactionRequest" << eventId << reaction;
    ClientMessage msg;
    auto *request = msg.mutable_createreactionrequest();
    request->set_name(eventId.toStdString());
    request->set_reaction(reaction.toStdString());
    request->set_remove(body.value(QStringLiteral("remove")).toBool());
    auto *dispatcher = this->dispatcher(q, which);
    dispatcher->listener().addListener<vx::proto::chat::CreateReactionResponse>(
            ServerMessage::kCreateReactionResponse,
            std::function<void(const vx::proto::chat::CreateReactionResponse &)>(
                    [this, dispatcher, message, eventId, which](const vx::proto::chat::CreateReactionResponse &response) {
                        markAnswered(dispatcher);
                        qCDebug(lcChatService) << "Successfully dispatched CreateReactionRequest for event id" << eventId
                                               << ", response:" << int(response.outcome())
                                               << QString::fromStdString(response.text());
                        removeOfflineRow(message);
                        answered(which);
                    }));
    dispatcher->listener().addListener<vx::proto::base::Failure>(
            ServerMessage::kFailure,
            std::function<void(const vx::proto::base::Failure &)>(
                    [this, dispatcher, message, which](const vx::proto::base::Failure &failure) {
                        markAnswered(dispatcher);
                        qCCritical(lcChatService) << "Send CreateReactionRequest failed:"
                                                  << QString::fromStdString(failure.message());
                        warn(ChatService::tr("Can't send reaction"), QStringLiteral("sendMessageFailed"));
                        // Refused for good: asking again would get the same
                        // answer and hold up the rows after it.
                        removeOfflineRow(message);
                        answered(which);
                    }));
    dispatcher->sendMessage(msg);
}

// --- files, deletions and reactions -----------------------------------------

void ChatService::sendFile(util::FileTransferInfo info)
{
    const bool fromImage = info.localFilePath.isEmpty();
    if (fromImage ? (info.previewImage.isEmpty() || info.scaledAndCompressedImage.isEmpty())
                  : !QFileInfo(info.localFilePath).isFile()) {
        d->warn(tr("Can't send file, it's not a regularly file"), QString());
        return;
    }
    if (info.fileSize > MaxFileSize) {
        d->warn(tr("Can't send file, it's too large"), QString());
        return;
    }
    data::roster::RosterList *roster = d->account()->roster();
    const data::RosterItemPtr receiver = roster ? roster->find(info.targetName) : data::RosterItemPtr();
    if (!receiver) {
        qCWarning(lcChatService) << "Refusing a file to" << info.targetName << "which is not in the roster";
        d->warn(tr("Can't send file"), QStringLiteral("sendFileFailed"));
        return;
    }
    const QUuid uuid = QUuid::createUuid();
    const QString tmpPath =
            SettingsStore::userDirectory().filePath(QStringLiteral("tmp~%1").arg(uuid.toString(QUuid::WithoutBraces)));
    bool written = false;
    if (!info.scaledAndCompressedImage.isEmpty()) {
        QFile file(tmpPath);
        written = file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                  && file.write(info.scaledAndCompressedImage) == info.scaledAndCompressedImage.size() && file.flush();
    } else {
        written = QFile::copy(info.localFilePath, tmpPath);
    }
    if (!written) {
        QFile::remove(tmpPath);
        qCWarning(lcChatService) << "Can't write tmp file to disk";
        d->warn(tr("Can't send file"), QStringLiteral("sendFileFailed"));
        return;
    }
    QJsonObject content{{QStringLiteral("localTmpFile"), tmpPath},
                        {QStringLiteral("displayName"), info.sanitizedFileName}};
    if (!info.previewImage.isEmpty()) {
        content.insert(QStringLiteral("preview"), QString::fromLatin1(info.previewImage.toBase64()));
        content.insert(QStringLiteral("previewFileType"), QStringLiteral("jpg"));
        content.insert(QStringLiteral("thumbnail"),
                       QString::fromLatin1(util::FileUtil::createThumbnail(info.previewImage).toBase64()));
    }
    auto message = ChatMessagePtr(new ChatMessage());
    message->setSender(registry()->account());
    message->setReceiver(receiver);
    message->setEventId(newTemporaryId(uuid));
    message->setTime(QDateTime::currentDateTimeUtc());
    message->setBody(indented(content));
    message->setType(ChatMessage::OfflineFileAsset);
    message->setFileName(info.sanitizedFileName);
    if (!d->messageStore->writeMessage({message})) {
        qCWarning(lcChatService) << "Can't write send file asset to DB";
        d->warn(tr("Can't send file"), QStringLiteral("sendFileFailed"));
        QFile::remove(tmpPath);
        return;
    }
    d->refreshTimer.start();
    sendOldestOfflineChatMessage();
}

void ChatService::sendFiles(data::FileTransferInfoListModel *model)
{
    if (model)
        sendFiles(model->infos());
}

void ChatService::sendFiles(QList<util::FileTransferInfo> fileTransferInfos)
{
    for (const util::FileTransferInfo &info : std::as_const(fileTransferInfos))
        sendFile(info);
}

void ChatServicePrivate::sendCreateAsset(const ChatMessagePtr &message)
{
    if (message->type() != ChatMessage::OfflineFileAsset && message->type() != ChatMessage::SharedImageAsset) {
        qCDebug(lcChatService) << "message is not of type OfflineFileAsset or SharedImageAsset, will not send";
        return;
    }
    const quint64 which = beginAttempt();
    ClientMessage msg;
    auto *request = msg.mutable_createassetrequest();
    const QString receiver = message->receiverPtr() ? message->receiverPtr()->name() : QString();
    request->set_parent((receiver + QStringLiteral("/assets/")).toStdString());
    auto *asset = request->mutable_fileasset();
    asset->set_display_name(message->fileName().toStdString());
    if (!message->previewBase64().isEmpty()) {
        const QByteArray bytes = QByteArray::fromBase64(message->previewBase64().toLatin1());
        const QImage image = util::FileUtil::decodeImage(bytes);
        if (!image.isNull()) {
            asset->set_preview(bytes.toStdString());
            asset->set_thumbnail(util::FileUtil::createThumbnailFromImage(image).toStdString());
        } else {
            qCWarning(lcChatService) << "Failed to load image from data.";
        }
    }
    // No parent: the upload it starts outlives the request.
    auto *dispatcher = this->dispatcher(nullptr, which);
    dispatcher->listener().addListener<vx::proto::asset::CreateAssetResponse>(
            ServerMessage::kCreateAssetResponse,
            std::function<void(const vx::proto::asset::CreateAssetResponse &)>(
                    [this, dispatcher, message, which](const vx::proto::asset::CreateAssetResponse &response) {
                        markAnswered(dispatcher);
                        if (which != attempt || !sending)
                            return; // an earlier attempt; the current one uploads
                        unanswered = 0;
                        startUpload(message, QString::fromStdString(response.url()), which);
                    }));
    dispatcher->listener().addListener<vx::proto::base::Failure>(
            ServerMessage::kFailure,
            std::function<void(const vx::proto::base::Failure &)>(
                    [this, dispatcher, message, which](const vx::proto::base::Failure &failure) {
                        markAnswered(dispatcher);
                        const QString text = QString::fromStdString(failure.message());
                        qCCritical(lcChatService) << "createAssetRequest failed:" << text;
                        if (text == QLatin1String("limit reached"))
                            warn(ChatService::tr("Can't send file, server reached limit"), QString());
                        else if (text == QLatin1String("forbidden"))
                            warn(ChatService::tr("You are not allowed to send a file"),
                                 QStringLiteral("sendFileForbidden"));
                        else
                            warn(ChatService::tr("Can't send file"), QStringLiteral("sendFileFailed"));
                        removeOfflineRow(message);
                        refreshTimer.start();
                        answered(which);
                    }));
    dispatcher->sendMessage(msg);
}

void ChatServicePrivate::startUpload(const ChatMessagePtr &message, const QString &urlText, quint64 which)
{
    const QUrl url = account()->environment()->onLoginServer(urlText);

    auto file = std::make_unique<QFile>(message->localTmpFile());
    if (!file->open(QIODevice::ReadOnly)) {
        qCDebug(lcChatService) << "I/O error" << file->errorString() << int(file->error());
        warn(ChatService::tr("Can't send file"), QStringLiteral("sendFileFailed"));
        removeOfflineRow(message);
        refreshTimer.start();
        answered(which);
        return;
    }
    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\"; filename=\"file\""));
    part.setBodyDevice(file.get());
    file.release()->setParent(multiPart);
    multiPart->append(part);

    QNetworkRequest request(url);
    QNetworkReply *reply = networkManager->post(request, multiPart);
    multiPart->setParent(reply);
    uploads.insert(message->eventId(), reply);

    // Qt sets no limit on a transfer that stops moving: 60 s without bytes
    // end it.
    auto *stall = new QTimer(reply);
    stall->setSingleShot(true);
    stall->setInterval(ChatService::stallTimeout());
    QObject::connect(stall, &QTimer::timeout, reply, [reply] {
        reply->setProperty("vxStalled", true);
        reply->abort();
    });
    stall->start();
    const QString eventId = message->eventId();
    QObject::connect(reply, &QNetworkReply::uploadProgress, q, [this, stall, eventId](qint64 sent, qint64 total) {
        stall->start();
        if (total > 0)
            emit q->fileAssetTransferProgressChanged(eventId, float(qBound<qint64>(0, sent, total)) / float(total));
    });
    QObject::connect(reply, &QNetworkReply::finished, q,
                     [this, reply, message, which] { onUploadFinished(reply, message, which); });
}

void ChatServicePrivate::onUploadFinished(QNetworkReply *reply, const ChatMessagePtr &message, quint64 which)
{
    reply->deleteLater();
    uploads.remove(message->eventId());
    if (reply->error() != QNetworkReply::NoError) {
        const bool stalled = reply->property("vxStalled").toBool();
        qCWarning(lcChatService).noquote()
                << "File upload failed or canceled by user: "
                << QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error()))
                << reply->errorString();
        if (reply->error() == QNetworkReply::OperationCanceledError && !stalled)
            warn(ChatService::tr("File transfer aborted"), QStringLiteral("sendFileFailed"));
        else
            warn(ChatService::tr("Can't send file"), QStringLiteral("sendFileFailed"));
        removeOfflineRow(message);
    } else {
        qCDebug(lcChatService) << "sucessfully uploaded file";
        const QString tmpFile = message->localTmpFile();
        QJsonObject content{{QStringLiteral("displayName"), message->fileName()}};
        if (!message->previewBase64().isEmpty()) {
            content.insert(QStringLiteral("preview"), message->previewBase64());
            content.insert(QStringLiteral("previewFileType"), message->previewFileType());
        }
        if (!message->thumbnailImage().isEmpty())
            content.insert(QStringLiteral("thumbnail"), QString::fromLatin1(message->thumbnailImage().toBase64()));
        message->setBody(indented(content));
        message->setType(ChatMessage::FileAsset);
        message->setTime(QDateTime::currentDateTimeUtc());
        messageStore->updateMessageContent(message);
        removeTemporaryCopy(tmpFile);
    }
    emit q->fileAssetTransferProgressChanged(message->eventId(), 0);
    refreshTimer.start();
    unanswered = 0;
    if (which == attempt)
        sending = false;
    q->sendOldestOfflineChatMessage();
}

ChatMessagePtr ChatServicePrivate::deleteRowFor(data::ChatMessage *message)
{
    int type = -1;
    if (message->type() == ChatMessage::FileAsset)
        type = ChatMessage::OfflineDeleteAsset;
    else if (message->type() == ChatMessage::Message)
        type = ChatMessage::OfflineDeleteMessage;
    if (type < 0) {
        qCCritical(lcChatService) << "Unhandled message type when building delete message.";
        return {};
    }
    auto row = ChatMessagePtr(new ChatMessage());
    row->setSender(message->senderPtr());
    row->setReceiver(message->receiverPtr());
    row->setEventId(newTemporaryId(QUuid::createUuid()));
    row->setTime(QDateTime::currentDateTimeUtc());
    // The request names only the event; the copy brings the message back
    // when the server refuses the deletion.
    QJsonObject body{{QStringLiteral("event_id"), message->eventId()}};
    const QJsonObject copy = messageStore->rowCopy(message->eventId());
    if (!copy.isEmpty())
        body.insert(QStringLiteral("copy"), copy);
    row->setBody(indented(body));
    row->setType(ChatMessage::Type(type));
    return row;
}

void ChatService::sendDeleteAsset(data::ChatMessage *chatMessage)
{
    if (!chatMessage)
        return;
    const QString eventId = chatMessage->eventId();
    if (QPointer<QNetworkReply> reply = d->uploads.value(eventId)) {
        if (reply->isRunning())
            reply->abort();
    }
    if (chatMessage->type() != ChatMessage::OfflineFileAsset && chatMessage->type() != ChatMessage::SharedImageAsset) {
        qCDebug(lcChatService) << "Delete asset" << eventId;
        const ChatMessagePtr row = d->deleteRowFor(chatMessage);
        if (!row) {
            qCWarning(lcChatService) << "Can't build delete message event";
            d->warn(tr("Can't delete file"), QStringLiteral("deleteFileFailed"));
            return;
        }
        const bool stored = d->messageStore->runInTransaction(
                [&] { return d->messageStore->writeMessage({row}) && d->messageStore->deleteMessage(eventId); });
        if (!stored) {
            qCWarning(lcChatService) << "Can't write offline delete asset to DB";
            d->warn(tr("Can't delete file"), QStringLiteral("deleteFileFailed"));
            return;
        }
        d->refreshTimer.start();
        sendOldestOfflineChatMessage();
        return;
    }
    qCDebug(lcChatService) << "Delete offline asset while not connected" << eventId;
    // The aborted upload removes a row in flight itself.
    if (!d->uploads.contains(eventId)) {
        d->messageStore->deleteMessage(eventId);
        ChatServicePrivate::removeTemporaryCopy(chatMessage->localTmpFile());
    }
    d->refreshTimer.start();
}

void ChatService::sendDeleteChatMessage(data::ChatMessage *chatMessage)
{
    if (!chatMessage)
        return;
    const QString eventId = chatMessage->eventId();
    if (chatMessage->type() != ChatMessage::OfflineMessage) {
        qCDebug(lcChatService) << "Delete message" << eventId;
        const ChatMessagePtr row = d->deleteRowFor(chatMessage);
        if (!row) {
            qCWarning(lcChatService) << "Can't build delete message event";
            d->warn(tr("Can't delete message"), QStringLiteral("deleteMessageFailed"));
            return;
        }
        const bool stored = d->messageStore->runInTransaction(
                [&] { return d->messageStore->writeMessage({row}) && d->messageStore->deleteMessage(eventId); });
        if (!stored) {
            qCWarning(lcChatService) << "Can't write offline delete message to DB";
            d->warn(tr("Can't delete message"), QStringLiteral("deleteMessageFailed"));
            return;
        }
        d->refreshTimer.start();
        sendOldestOfflineChatMessage();
        return;
    }
    qCDebug(lcChatService) << "Delete offline message while not connected" << eventId;
    d->messageStore->deleteMessage(eventId);
    // A copy the server may have of it comes as an own text like any other.
    d->forgetUnconfirmed(eventId);
    d->refreshTimer.start();
}

void ChatService::sendEmojiReaction(data::ChatMessage *chatMessage, QString emoji, bool remove)
{
    if (!chatMessage)
        return;
    qCDebug(lcChatService) << "Send emoji reaction" << emoji << "to message" << chatMessage->eventId();
    const QSharedPointer<data::Account> account = registry()->account();
    auto row = ChatMessagePtr(new ChatMessage());
    row->setSender(account);
    row->setReceiver(chatMessage->receiverPtr());
    row->setEventId(newTemporaryId(QUuid::createUuid()));
    row->setTime(QDateTime::currentDateTimeUtc());
    row->setBody(indented({{QStringLiteral("event_id"), chatMessage->eventId()},
                           {QStringLiteral("reaction"), emoji},
                           {QStringLiteral("remove"), remove}}));
    row->setType(ChatMessage::OfflineEmojiReaction);
    if (!d->messageStore->writeMessage({row})) {
        qCWarning(lcChatService) << "Can't write emoji reaction message to DB";
        d->warn(tr("Can't send emoji reaction"), QStringLiteral("sendReactionFailed"));
        return;
    }
    QList<data::EmojiReaction> reactions = chatMessage->emojiReactions();
    if (remove) {
        d->messageStore->deleteEmojiReaction(chatMessage->eventId(), QString(), account->name(), emoji);
        reactions.removeIf([&](const data::EmojiReaction &reaction) {
            return reaction.reaction() == emoji && reaction.senderPtr() && reaction.senderPtr()->name() == account->name();
        });
    } else {
        d->messageStore->insertEmojiReaction(chatMessage->eventId(), row->eventId(), account->name(), emoji);
        reactions.append(data::EmojiReaction(account, emoji));
    }
    chatMessage->setEmojiReactions(reactions);
    d->refreshTimer.start();
    sendOldestOfflineChatMessage();
}

} // namespace service
