/*
 * Ties the account's conversation to the message store, the event stream and the server
 * connection. initialize() fills the service references and makes the connections, so it has to
 * run before any call that touches a store or sends. Received events arrive in batches; their
 * handlers update the store where needed, then have the open conversation reloaded and the unread
 * counters recounted. Outgoing texts, deletions and reactions go to the outbox and files to the
 * uploads, while seen, displayed and typing notices go straight to the connection. While old
 * events are still being replayed, screen updates are held back, and onFastForwardReceived catches
 * up on them in one go.
 */
#include "chatservice.h"

#include <QHash>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlQuery>
#include <QTimer>

#include <functional>
#include <memory>

#include "chat.pb.h"
#include "contact.pb.h"
#include "data/account.h"
#include "data/chat/chatmessage.h"
#include "data/chat/conversation.h"
#include "data/chat/filetransferinfolistmodel.h"
#include "data/chat/sqlmessagelistmodel.h"
#include "data/environment.h"
#include "data/resource.h"
#include "data/rosteritem.h"
#include "data/rosterlist.h"
#include "event.pb.h"
#include "message.pb.h"
#include "proto/timestamps.h"
#include "service/chat/chatoutbox.h"
#include "service/chat/chatrows.h"
#include "service/chat/chatuploads.h"
#include "service/connectionservice.h"
#include "service/contacts/contactservice.h"
#include "service/eventservice.h"
#include "service/factory/contactfactorylist.h"
#include "service/filetransferservice.h"
#include "service/registry.h"
#include "service/store/chatmessagestore.h"
#include "service/store/rosterstore.h"
#include "service/toastservice.h"
#include "session.pb.h"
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
using namespace chatrows;

namespace {

// An event without an update time is dated to the start of 1970 in UTC, which is a valid
// QDateTime. Callers that need a real server time therefore have to ask has_update_time()
// themselves, as onChatEvents does.
QDateTime eventTime(const Event &event)
{
    if (!event.has_update_time())
        return QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    return QDateTime::fromString(vx::proto::timestampToRfc3339(event.update_time()), Qt::ISODateWithMs);
}

} // namespace

class ChatServicePrivate
{
public:
    // Members are initialised in the order of their declaration, not of this list. outbox has to
    // stay declared above uploads, or uploads would be given a pointer read from an outbox not yet
    // constructed.
    explicit ChatServicePrivate(ChatService *service)
        : q(service), outbox(std::make_unique<ChatOutbox>(service)),
          uploads(std::make_unique<ChatUploads>(service, outbox.get()))
    {}

    ChatService *q;
    util::ServiceRef<store::ChatMessageStore> messageStore;
    util::ServiceRef<store::RosterStore> rosterStore;
    util::ServiceRef<ConnectionService> connectionService;
    util::ServiceRef<EventService> eventService;
    util::ServiceRef<ToastService> toastService;
    // Stays empty when the registry has no contact service, so it is tested before each use.
    util::ServiceRef<ContactService> contactService;
    // One timer serves all typists of the open conversation. Each typing notice for it starts the
    // timer afresh, and its timeout clears the whole list.
    QTimer typingTimer;
    // Started by whatever may have changed rows on screen. Starting a running timer begins its
    // interval again, so a burst of changes ends in a single reload, 50 ms after the last of them.
    QTimer refreshTimer;
    // Destroyed uploads first: their requests end in the outbox.
    std::unique_ptr<ChatOutbox> outbox;
    std::unique_ptr<ChatUploads> uploads;

    data::Account *account() const { return q->account(); }
    data::Conversation *conversation() const { return account()->conversation(); }
    data::Account::ConnectionStateEnum state() const { return account()->currentConnectionState(); }
    // False until the event service is set and has reported its fast-forward event. Until then,
    // incoming batches are treated as replay.
    bool fastForward() const { return eventService && eventService->fastForwardEventReceived(); }

    // The name under which the user appears as source in the given conversation: the participant
    // path inside a group, the plain account name everywhere else.
    QString ownName(const QString &conversation) const;
    void onTypingEvent(const vx::proto::chat::TypingEvent &event);
};

ChatService::ChatService() : d(new ChatServicePrivate(this)) {}

ChatService::~ChatService() = default;

bool ChatService::isSending() const
{
    return d->outbox->isSending();
}

// The hold is a static value of ChatOutbox, so setting it through one service is not limited to
// that service's own outbox.
void ChatService::setResendHold(int ms)
{
    ChatOutbox::setResendHold(ms);
}

int ChatService::resendHold()
{
    return ChatOutbox::resendHold();
}

void ChatService::setClock(const util::Clock *clock)
{
    d->outbox->setClock(clock);
}

int ChatService::retryDelayMs(int unanswered)
{
    return ChatOutbox::retryDelayMs(unanswered);
}

void ChatService::initialize()
{
    // The base class comes first and the references next, because the subscriptions, listeners and
    // connections further down dereference them at once.
    AbstractService::initialize();
    d->connectionService = registry()->get<ConnectionService>();
    d->messageStore = registry()->get<store::ChatMessageStore>();
    d->rosterStore = registry()->get<store::RosterStore>();
    d->toastService = registry()->get<ToastService>();
    d->eventService = registry()->get<EventService>();
    // Cut-down clients (tests of the connection path) run without the
    // contact list; their queue starts with the synchronisation instead.
    if (registry()->contains<ContactService>())
        d->contactService = registry()->get<ContactService>();

    // The two helpers need each other: uploads received the outbox in the constructor, and the
    // outbox can learn of the uploads only here, once both exist.
    d->outbox->initialize(d->uploads.get());
    connect(d->outbox.get(), &ChatOutbox::rowsChanged, &d->refreshTimer, qOverload<>(&QTimer::start));
    connect(d->outbox.get(), &ChatOutbox::finishedOfflineMessageTransmission, this,
            &ChatService::finishedOfflineMessageTransmission);
    connect(d->uploads.get(), &ChatUploads::rowsChanged, &d->refreshTimer, qOverload<>(&QTimer::start));
    connect(d->uploads.get(), &ChatUploads::fileAssetTransferProgressChanged, this,
            &ChatService::fileAssetTransferProgressChanged);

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
    // Frames the server dates as it sends them show how far its clock is
    // from this one from the start of a session, before any text of it was
    // answered: the report of this session among the user's sessions, and
    // the contacts' changes.
    listener.addListener<vx::proto::session::ClientChangeEvents>(
            ServerMessage::kClientChangeEvents,
            std::function<void(const vx::proto::session::ClientChangeEvents &)>(
                    [this](const vx::proto::session::ClientChangeEvents &sessions) {
                        // An empty own identifier must match nothing. Sessions that carry no
                        // identifier read as an empty string too, and without the check below
                        // their last_seen would be taken for the server's present time.
                        const std::string own =
                                d->account()->environment()->apiToken().clientIdentifier().toStdString();
                        for (const auto &session : sessions.events()) {
                            if (!own.empty() && session.client_identifier() == own && session.is_online()
                                && session.has_last_seen())
                                d->outbox->learnServerNow(vx::proto::timestampToMSecs(session.last_seen()));
                        }
                    }));
    listener.addListener<vx::proto::contact::ContactsChangedEvent>(
            ServerMessage::kContactContactsChangedEvent,
            std::function<void(const vx::proto::contact::ContactsChangedEvent &)>(
                    [this](const vx::proto::contact::ContactsChangedEvent &changed) {
                        // An unset event_time would read as a default value and not as the
                        // server's clock, so such a frame teaches nothing.
                        if (changed.has_event_time())
                            d->outbox->learnServerNow(vx::proto::timestampToMSecs(changed.event_time()));
                    }));

    if (d->contactService) {
        connect(d->contactService.data(), &ContactService::contactsInitialized, this, [this] {
            // Rows kept over a resynchronisation find their roster again.
            d->messageStore->restorePendingRows();
            sendOldestOfflineChatMessage();
        });
    }

    // The signals are connected once, to the conversation object the account returns now. Other
    // methods ask the account again at each call, but an object put in its place later would have
    // none of these connections.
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

    connect(conversation, &data::Conversation::doRefreshMessages, this, &ChatService::onRestartRefreshTimer);
    connect(conversation, &data::Conversation::doSendMessage, this, &ChatService::sendMessage);
    connect(conversation, &data::Conversation::doMarkAllRead, this, &ChatService::markAllRead);
    connect(conversation, &data::Conversation::doMarkAllDisplayed, this, &ChatService::markAllDisplayed);
    connect(conversation, &data::Conversation::doSendTypingEvent, this, &ChatService::onSendTypingEvent);

    data::Account *account = d->account();
    // Queued, so this runs from the event loop after the slots called directly by the state change
    // are done. The state is read again at that point: if it went to fast forward and on to a loss
    // before the loop came round, neither of the two queued calls does anything.
    connect(
            account, &data::Account::connectionStateChanged, this,
            [this] {
                if (d->state() == data::Account::ConnectionFastForward)
                    onFastForwardReceived();
            },
            Qt::QueuedConnection);
    if (d->contactService) {
        // Changed contacts bring no new messages, so an empty list is passed on and just the
        // unread counters are read again.
        connect(d->contactService.data(), &ContactService::contactsUpdated, this,
                [this] { refreshAvailableChatMessages(false, {}, true); });
    }
    // With the default connection type this runs during the state change itself when both objects
    // live in the same thread, and so before the queued handler above.
    connect(account, &data::Account::connectionStateChanged, this, [this] {
        const auto state = d->state();
        if (state == data::Account::ConnectionConnecting) {
            d->outbox->onConnecting();
        } else if (state == data::Account::ConnectionSyncing && !d->contactService) {
            sendOldestOfflineChatMessage();
        }
    });

    d->uploads->initialize();

    auto cleanCopies = [this] {
        if (d->account()->storeState() == data::Account::StoreReady) {
            d->outbox->onStoreReady();
        }
    };
    connect(account, &data::Account::storeStateChanged, this, cleanCopies);
    // The store may have become ready before the signal was connected, in which case no change
    // would be reported. Calling the check directly covers that case.
    cleanCopies();
}

// --- received traffic -------------------------------------------------------

bool ChatService::onChatEvents(QList<Event> events)
{
    // Collects the whole batch first, then writes messages, reactions and deletions in that order.
    // A failed write of messages or reactions returns false at once, before the echoes are taken
    // over and the conversation is told. An empty batch counts as success.
    if (events.isEmpty())
        return true;

    data::Account *account = d->account();
    data::Conversation *conversation = d->conversation();
    const data::RosterItemPtr active = conversation->activeParticipant();
    const QString activeName = active ? active->name() : QString();
    const QString ownName = account->name();
    // Read once, so that every event of the batch is handled alike even if the replay ends
    // meanwhile.
    const bool live = d->fastForward();
    const factory::ContactFactoryList factories(registry()->account());
    QHash<QString, data::ContactPtr> resolved;
    // Looks a path up in the roster, then compares it with the user's own name, and only then has
    // the factories create a contact. The outcome is remembered for the batch, a null one
    // included, so a path that cannot be resolved is tried once and not for each event.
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
    ChatOutbox::Echoes echoes = d->outbox->echoes();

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
            // A reaction changes a row that exists already, so no message is built for it. It
            // waits in its own list until the new messages are stored.
            reactions.append(event);
        } else {
            auto message = ChatMessagePtr(new ChatMessage());
            message->setTime(eventTime(event));
            if (payload.has_chat_textmessage()) {
                message->setBody(QString::fromStdString(payload.chat_textmessage().message()));
                message->setType(ChatMessage::Message);
            } else if (payload.has_asset_fileassetdeleted()) {
                // Asset events are addressed to the assets below a conversation. Without the
                // suffix the target is the conversation's own path, which resolve() and the
                // activity update further down need.
                target = data::resource::withoutAssetsSuffix(target);
                // Noted before the contacts are resolved, so the deletion is carried out even when
                // the event itself is dropped further down for want of a sender or receiver.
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
                    // The preview is binary and JSON holds text, hence Base64. Both preview keys
                    // are left out when there is no preview, whereas the thumbnail key is always
                    // written.
                    content.insert(QStringLiteral("preview"), QString::fromLatin1(preview.toBase64()));
                    content.insert(QStringLiteral("previewFileType"), QStringLiteral("jpg"));
                }
                // A thumbnail sent along wins. Without one it is made from the preview, and with
                // neither the row gets an empty thumbnail.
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
            // The event is dropped altogether here: it gives no row and, through the continue, no
            // reload, typing or activity update either. The other events of the batch go on, and
            // the batch can still succeed.
            if (!receiver || !sender) {
                qCWarning(lcChatService) << "Can't process chat message because can't resolve sender" << senderPath
                                         << "and receiver" << target;
                continue;
            }
            message->setSender(sender);
            message->setReceiver(receiver);
            message->setOutbound(outbound);
            // Only a time really set by the server may correct the clock difference. The 1970 date
            // that eventTime gives for a missing time would throw it far off.
            if (outbound && payload.has_chat_textmessage() && event.has_update_time())
                d->outbox->learnServerTime(message->eventId(), message->time().toMSecsSinceEpoch());
            if (outbound && payload.has_chat_textmessage() && !echoes.isEmpty()) {
                // A missing server time is passed as -1, which cannot be mistaken for a date as
                // the 1970 fallback could. Only the result Copy keeps the text out of the store;
                // with any other result it is stored like the rest.
                const ChatOutbox::Echo echo = echoes.take(
                        target, message->body(), event.has_update_time() ? message->time().toMSecsSinceEpoch() : -1,
                        message->eventId());
                if (echo == ChatOutbox::Echo::Copy) {
                    qCInfo(lcChatService)
                            << "Not showing" << message->eventId() << ", the server's second copy of a text sent again";
                    continue;
                }
            }
            // Collected so that the refresh at the end can limit itself to what this batch brought
            // in. The user's own messages are no news and stay out.
            if (!outbound)
                newReceived.append(message->eventId());
            messages.append(message);
        }

        // Everything below concerns the screen and the roster, and is left to
        // onFastForwardReceived while events are replayed. Reactions come through here as well, so
        // they also end a typing notice and count as activity.
        if (!live)
            continue;
        QString typingSource = source;
        const QString group = data::resource::groupPathOfParticipant(source);
        bool refreshed = false;
        if (!group.isEmpty()) {
            typingSource = data::resource::canonicalPath(source);
            // In a group the source is a participant, while the open conversation goes by the
            // group's path, so the group has to be compared and not the source.
            if (activeName == group) {
                d->refreshTimer.start();
                refreshed = true;
            }
        }
        if (!refreshed && !activeName.isEmpty() && activeName == typingSource)
            d->refreshTimer.start();
        // The name has the same form that onTypingEvent adds: the canonical contact path in a
        // group, the plain source otherwise. If the two differed, a sender would go on being shown
        // as typing after the message arrived.
        conversation->removeTypingParticipant(typingSource);
        // The condition covers both tests before the choice is made. A message from Anna to a
        // group counts for the group, one from the user to Ben counts for Ben, and one from Ben to
        // the user counts for Ben too.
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
    // After the messages, so that a reaction can find its text when both came in the same batch.
    if (!reactions.isEmpty() && !d->messageStore->applyReceivedEmojiReaction(reactions)) {
        qCWarning(lcChatService) << "Writing emoji reactions to DB failed";
        return false;
    }
    d->outbox->takeEchoes(echoes);
    // A reaction that comes alone (a colleague's, or the user's own from
    // another session) changes rows the open conversation shows already.
    if (!reactions.isEmpty() && live)
        d->refreshTimer.start();
    // Deleting comes after writing, so a message sent and deleted within one batch does not stay
    // behind in the store.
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

// The shorter overloads fill in defaults and end here. Nothing is passed on before fast forward is
// reported, as the counts would keep moving during the replay. With newMessageReceived false the
// conversation gets an empty list, but the unread counters are still read from the store.
void ChatService::refreshAvailableChatMessages(bool newMessageReceived, QStringList expectedMsgs, bool notify)
{
    if (!d->fastForward())
        return;
    data::Conversation *conversation = d->conversation();
    if (newMessageReceived) {
        QList<ChatMessagePtr> list = d->messageStore->findMessagesNotDisplayed();
        // With m1 and m2 not yet displayed and only m2 expected, the list shrinks to m2, so m1 is
        // not passed on a second time. Null entries go as well. An empty expectedMsgs sets no
        // limit.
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

// Counts as newMessageReceived, so the undisplayed messages are passed on without a filter.
void ChatService::refreshAvailableChatMessages()
{
    refreshAvailableChatMessages(true, {}, true);
}

void ChatService::onRestartRefreshTimer()
{
    d->refreshTimer.start();
}

// Reloads the open conversation by clearing the model and setting a new query. It does nothing,
// and emits no messagesRefreshed, when no conversation is named, there is no model, or the model
// has its automatic update switched off. Group rows are selected by the group's name alone, others
// by the pair of own name and contact.
void ChatService::onRefreshMessages()
{
    data::Conversation *conversation = d->conversation();
    const QString name = conversation->name();
    data::ui::SQLMessageListModel *model = conversation->messageModel();
    if (name.isEmpty() || !model || !model->autoUpdate())
        return;
    model->clear();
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
        // The source names a participant within a group. It is brought back to the contact's
        // canonical path so that it can be compared with the account name; the removal of anyone
        // else is passed over.
        const QString removed = data::resource::canonicalPath(
                data::resource::contactPathOfParticipant(QString::fromStdString(event.source())));
        if (removed != ownName)
            continue;
        data::Conversation *conversation = d->conversation();
        // Read again for each event, since an earlier one in the same batch may have closed the
        // conversation.
        const auto active = conversation->activeParticipant();
        if (active && active->name() == QString::fromStdString(event.target())) {
            conversation->closeConversation();
            emit autoClosedConversation();
        }
        refreshAvailableChatMessages(false, {}, true);
    }
}

// Makes up for what onChatEvents left out during the replay: stale typists, the model reload and
// the roster's last activities. If the event service has not reported fast forward yet, this block
// is skipped and the refresh returns without effect, but the seen markers are still sent and the
// outbox is still told, as the last step.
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
    d->outbox->onReplayDone();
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
    // Nothing needs sending only when all three hold. Suppose 3 messages were read offline: the
    // store noted it and the count may be 0 by now, but the pending offline read still lets the
    // seen event go out once the connection is back.
    if (item->unreadMessages() == 0 && connected && d->messageStore->hasNoPendingOfflineRead(participant))
        return;
    ClientMessage msg;
    auto *seen = msg.mutable_messagesseenevent();
    const QString own = d->ownName(participant);
    seen->set_source(own.toStdString());
    // For a group the notice goes to the group path, taken from the user's own participant path;
    // otherwise it goes to the contact.
    const QString target =
            data::resource::isGroup(participant) ? data::resource::groupPathOfParticipant(own) : participant;
    seen->set_target(target.toStdString());
    if (item->unreadMessages() > 0 && !connected) {
        // The names stand in the order that onChatMarkerEvent works out for a marker of the user's
        // own: own name and group for a group, contact and own name otherwise. Swapping them would
        // mark the wrong direction as seen.
        if (data::resource::isGroup(participant))
            d->messageStore->markConversationSeenOffline(d->account()->name(), participant);
        else
            d->messageStore->markConversationSeenOffline(participant, d->account()->name());
        d->conversation()->setUnreadCounters(d->messageStore->unreadCountsBySender());
    }
    d->connectionService->sendEvent(msg);
}

// Unlike markAllRead, this looks up no roster item, checks no connection state and notes nothing
// in the store: each call hands one event to the connection.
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
    // Stricter than isConnectedState: while still synchronising or after a loss the offline reads
    // stay pending. In fast forward markAllRead sees a connected state, so it sends without
    // marking them as read offline again.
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
    // The conversation the notice belongs to: the group for a participant, the contact otherwise.
    // Notices for conversations that are not open are dropped, not kept for later.
    const QString key = group.isEmpty() ? source : group;
    if (conversation()->name() != key)
        return;
    conversation()->addTypingParticipant(typist);
    // The restart applies to everyone listed. If Anna types at second 0 and Ben at second 8, both
    // are cleared at second 18, unless a message from one of them removes that name earlier.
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
        // A marker's source is the one who read. In a group that reader goes into sender and the
        // group into receiver. Between two contacts the marker concerns messages that went from
        // its target to its source, so the two are swapped: a marker from Ben to the user updates
        // what the user sent to Ben.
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
            // A marker that cannot be stored is only logged, and the rest of the batch goes on.
            if (!d->messageStore->setDisplayedMarker(sender, receiver, eventId))
                qCDebug(lcChatService) << "Failed to update displayed marker for" << receiver << "from sender" << sender
                                       << "to" << eventId;
        } else if (event.payload().has_chat_messagesseen()) {
            if (!d->messageStore->setSeenMarker(sender, receiver, eventId))
                qCDebug(lcChatService) << "Failed to update seen marker for" << receiver << "from sender" << sender
                                       << "to" << eventId;
        }
    }
    // Once for the whole batch: markers may also stem from the user's other sessions and lower the
    // unread counts.
    refreshAvailableChatMessages(false, {}, true);
}

// --- what the user sends: through the outbox and the uploads -----------------

void ChatService::sendMessage(QString target, QString messageBody)
{
    d->outbox->sendMessage(target, messageBody);
}

void ChatService::sendOldestOfflineChatMessage()
{
    d->outbox->sendOldestOfflineChatMessage();
}

void ChatService::sendFile(util::FileTransferInfo fileTransferInfo)
{
    d->uploads->sendFile(fileTransferInfo);
}

void ChatService::sendFiles(data::FileTransferInfoListModel *model)
{
    // A null model sends nothing. Otherwise the list the model returns now is sent, and later
    // changes to the model have no effect on it.
    if (model)
        sendFiles(model->infos());
}

void ChatService::sendFiles(QList<util::FileTransferInfo> fileTransferInfos)
{
    // Each file is handed to the uploads on its own, in list order; an empty list sends nothing.
    for (const util::FileTransferInfo &info : std::as_const(fileTransferInfos))
        sendFile(info);
}

void ChatService::sendDeleteAsset(data::ChatMessage *chatMessage)
{
    d->outbox->sendDeleteAsset(chatMessage);
}

void ChatService::sendDeleteChatMessage(data::ChatMessage *chatMessage)
{
    d->outbox->sendDeleteChatMessage(chatMessage);
}

void ChatService::sendEmojiReaction(data::ChatMessage *chatMessage, QString emoji, bool remove)
{
    d->outbox->sendEmojiReaction(chatMessage, emoji, remove);
}

} // namespace service
