#include "service/chat/chatoutbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QSet>
#include <QUuid>

#include <algorithm>

#include "asset.pb.h"
#include "chat.pb.h"
#include "data/account.h"
#include "data/chat/chatmessage.h"
#include "data/chat/emojireaction.h"
#include "data/rosteritem.h"
#include "data/rosterlist.h"
#include "message.pb.h"
#include "service/chat/chatrows.h"
#include "service/chat/chatservice.h"
#include "service/chat/chatuploads.h"
#include "service/connectionservice.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "service/settingsstore.h"
#include "service/store/chatmessagestore.h"
#include "service/toastservice.h"
#include "util/clock.h"
#include "util/numbers.h"

namespace service {

using data::ChatMessage;
using data::ChatMessagePtr;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;
using namespace chatrows;

namespace {

// Three times the time a request waits for its answer: a server that has
// not stored a text by then is taken not to store that request any more.
int s_resendHoldMs = 90000;
// How far an echo's time, taken to the client's clock, may lie outside the
// times of its requests: the offset between the clocks is known only to
// within this.
constexpr qint64 kClockSlackMs = 10000;
// A server may store a request later than the hold: a settled text that
// went out more than once awaits its further copies this many holds after
// its last request.
constexpr int kCopyWaitHolds = 10;
// A change of the wall clock against the steady clock beyond this is taken
// for a setting of the clock, not for its drift.
constexpr qint64 kClockJumpMs = 2000;
// Only an answer that came this soon dates the server's copy closely
// enough to learn the offset from it.
constexpr qint64 kOffsetRoundTripMs = 4000;
// Answered texts whose copy has not come yet, kept to learn the offset.
constexpr int kAnsweredTextsKept = 16;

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

qint64 copyWaitMs()
{
    return qint64(s_resendHoldMs) * kCopyWaitHolds;
}

// Whether an own text of that time (on the client's clock) may be the
// server's copy of this one: the server's first copy of a held text comes
// within the hold after its last request, a further copy of a settled one
// within the copy wait.
bool mayBeCopy(const ChatOutbox::UnconfirmedText &text, qint64 timeMs)
{
    const qint64 window = text.held() ? s_resendHoldMs : copyWaitMs();
    return timeMs >= text.firstSentMs - kClockSlackMs && timeMs <= text.lastSentMs + window + kClockSlackMs;
}

} // namespace

ChatOutbox::Echo ChatOutbox::Echoes::take(const QString &target, const QString &body, qint64 timeMs,
                                          const QString &name)
{
    const qint64 clientTimeMs = timeMs - m_serverOffsetMs;
    const auto matches = [&](const UnconfirmedText &text) {
        return text.target == target && text.body == body && mayBeCopy(text, clientTimeMs);
    };
    for (const auto &text : std::as_const(m_texts)) {
        if (!text.held() && text.storedAs == name)
            return Echo::Unrelated; // the copy it was settled as
    }
    // A further copy of a settled text first: taking it for the echo of a
    // held text would leave that one unsent for good, while taking the
    // echo of a held text for a copy only sends that text again after its
    // hold.
    for (auto &text : m_texts) {
        if (!text.held() && text.copiesLeft > 0 && matches(text)) {
            --text.copiesLeft;
            m_copiesTaken = true;
            return Echo::Copy;
        }
    }
    for (auto &text : m_texts) {
        if (text.held() && matches(text)) {
            text.storedAs = name;
            text.copiesLeft = text.sends - 1;
            m_settled.append({text.tmpId, name});
            return Echo::Settles;
        }
    }
    return Echo::Unrelated;
}

ChatOutbox::ChatOutbox(ChatService *service) : m_service(service), m_clock(util::Clock::system())
{
    m_wallLessSteadyMs = m_clock->wallMs() - m_clock->steadyMs();
}

void ChatOutbox::setClock(const util::Clock *clock)
{
    m_clock = clock;
    m_wallLessSteadyMs = m_clock->wallMs() - m_clock->steadyMs();
    // How far another clock is from the server's is yet to be seen.
    m_serverOffsetMs = 0;
    m_serverNowSeen = false;
    m_answeredTexts.clear();
    m_ownTextTimes.clear();
    for (const UnconfirmedText &text : std::as_const(m_unconfirmed))
        noteSteadyTime(text);
}

void ChatOutbox::followWallClock()
{
    const qint64 wallLessSteady = m_clock->wallMs() - m_clock->steadyMs();
    const qint64 moved = wallLessSteady - m_wallLessSteadyMs;
    if (qAbs(moved) <= kClockJumpMs)
        return;
    m_wallLessSteadyMs = wallLessSteady;
    qCInfo(lcChatService) << "The wall clock was set by" << moved << "ms; the times of the texts without answer move"
                          << "with it";
    for (UnconfirmedText &text : m_unconfirmed) {
        text.firstSentMs += moved;
        text.lastSentMs += moved;
    }
    for (auto &[sentMs, answeredMs] : m_answeredTexts) {
        sentMs += moved;
        answeredMs += moved;
    }
    m_serverOffsetMs -= moved;
    if (!m_unconfirmed.isEmpty())
        storeUnconfirmed();
}

void ChatOutbox::noteSteadyTime(const UnconfirmedText &text)
{
    const qint64 ago = qMax<qint64>(0, m_clock->wallMs() - text.lastSentMs);
    m_lastSentSteadyMs.insert(text.tmpId, m_clock->steadyMs() - ago);
}

qint64 ChatOutbox::sinceLastRequestMs(const UnconfirmedText &text) const
{
    const auto sent = m_lastSentSteadyMs.constFind(text.tmpId);
    if (sent == m_lastSentSteadyMs.cend())
        return qMax<qint64>(0, m_clock->wallMs() - text.lastSentMs);
    return m_clock->steadyMs() - *sent;
}

void ChatOutbox::learnServerTime(const QString &name, qint64 timeMs)
{
    const auto answered = m_answeredTexts.constFind(name);
    if (answered == m_answeredTexts.cend()) {
        // Its answer may still come.
        if (m_ownTextTimes.size() >= kAnsweredTextsKept)
            m_ownTextTimes.clear();
        m_ownTextTimes.insert(name, timeMs);
        return;
    }
    followWallClock();
    const auto [sentMs, answeredMs] = *answered;
    m_answeredTexts.erase(answered);
    learnOffset(sentMs, answeredMs, timeMs);
}

void ChatOutbox::learnServerNow(qint64 serverMs)
{
    if (serverMs <= 0)
        return;
    followWallClock();
    const qint64 offset = serverMs - m_clock->wallMs();
    const bool first = !m_serverNowSeen;
    m_serverNowSeen = true;
    if (!first && offset <= m_serverOffsetMs)
        return;
    if (qAbs(offset - m_serverOffsetMs) > kClockSlackMs / 2)
        qCInfo(lcChatService) << "The server's clock is" << offset << "ms from the client's, by a frame it dated";
    m_serverOffsetMs = offset;
}

void ChatOutbox::learnOffset(qint64 sentMs, qint64 answeredMs, qint64 serverMs)
{
    // The server stored the text between the request and the answer.
    const qint64 offset = serverMs - (sentMs + answeredMs) / 2;
    if (qAbs(offset - m_serverOffsetMs) > kClockSlackMs / 2)
        qCInfo(lcChatService) << "The server's clock is" << offset << "ms from the client's";
    m_serverOffsetMs = offset;
}

ChatOutbox::~ChatOutbox() = default;

void ChatOutbox::initialize(ChatUploads *uploads)
{
    Registry *registry = m_service->registry();
    m_uploads = uploads;
    m_connectionService = registry->get<ConnectionService>();
    m_messageStore = registry->get<store::ChatMessageStore>();
    m_toastService = registry->get<ToastService>();
    m_settingsStore = registry->get<SettingsStore>();
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &ChatOutbox::sendOldestOfflineChatMessage);
}

data::Account *ChatOutbox::account() const
{
    return m_service->account();
}

int ChatOutbox::state() const
{
    return account()->currentConnectionState();
}

void ChatOutbox::setResendHold(int ms)
{
    s_resendHoldMs = ms;
}

int ChatOutbox::resendHold()
{
    return s_resendHoldMs;
}

int ChatOutbox::retryDelayMs(int unanswered)
{
    if (unanswered <= 1)
        return 1000;
    return qMin(60000, 1000 << qMin(unanswered - 1, 6));
}

void ChatOutbox::warn(const QString &text, const QString &tag)
{
    if (m_toastService)
        emit m_toastService->warning(lcChatService(), text, tag, ToastMs);
}

void ChatOutbox::succeed(const QString &text, const QString &tag)
{
    if (m_toastService)
        emit m_toastService->success(lcChatService(), text, tag, ToastMs);
}

quint64 ChatOutbox::beginAttempt()
{
    m_sending = true;
    m_textInFlight.clear();
    return ++m_attempt;
}

// Ends the request of that attempt; false when a later attempt runs or
// nothing is in flight.
bool ChatOutbox::endAttempt(quint64 which)
{
    if (which != m_attempt || !m_sending)
        return false;
    m_sending = false;
    m_textInFlight.clear();
    return true;
}

void ChatOutbox::answered(quint64 which)
{
    m_unanswered = 0;
    if (endAttempt(which))
        sendOldestOfflineChatMessage();
}

// The request got no answer: the row stays and is tried again after a
// back-off or at the next connection.
void ChatOutbox::unansweredRequest(quint64 which)
{
    if (!endAttempt(which))
        return;
    ++m_unanswered;
    qCInfo(lcChatService) << "Queued chat request got no answer, retry in" << retryDelayMs(m_unanswered) << "ms";
    m_retryTimer.start(retryDelayMs(m_unanswered));
}

void ChatOutbox::uploadEnded(quint64 which)
{
    m_unanswered = 0;
    if (which == m_attempt)
        m_sending = false;
    sendOldestOfflineChatMessage();
}

void ChatOutbox::onConnecting()
{
    // A running upload still ends its row and clears the flag itself:
    // clearing it here would send the row a second time.
    if (!m_uploads->isUploading())
        m_sending = false;
    m_retryTimer.stop();
    m_unanswered = 0;
    // The new session's first dated frame shows the offset afresh.
    m_serverNowSeen = false;
}

void ChatOutbox::onReplayDone()
{
    // The replay is through: it brought the echo of every held text the
    // server had stored when it began. The queue goes on; a held text the
    // server has no copy of goes again once its hold has passed.
    expireSettled();
    if (!m_sending)
        sendOldestOfflineChatMessage();
}

void ChatOutbox::onStoreReady()
{
    removeOrphanedCopies();
    loadUnconfirmed();
}

void ChatOutbox::removeOfflineRow(const ChatMessagePtr &message)
{
    if (!message || !isQueuedType(message->type()))
        return;
    m_messageStore->deleteMessage(message->eventId());
    removeTemporaryCopy(message->localTmpFile());
}

void ChatOutbox::removeTemporaryCopy(const QString &path)
{
    if (!path.isEmpty() && QFileInfo(path).fileName().startsWith(QLatin1String("tmp~")))
        QFile::remove(path);
}

// Temporary copies that no queued row names any more (a crash between the
// end of a row and the removal of its copy).
void ChatOutbox::removeOrphanedCopies()
{
    const QDir dir = SettingsStore::userDirectory();
    const QStringList named = m_messageStore->temporaryFiles();
    QSet<QString> keep;
    for (const QString &path : named)
        keep.insert(QFileInfo(path).fileName());
    const QStringList entries = dir.entryList({QStringLiteral("tmp~*")}, QDir::Files);
    for (const QString &entry : entries) {
        if (!keep.contains(entry))
            QFile::remove(dir.filePath(entry));
    }
}

ServerMessageDispatcher *ChatOutbox::dispatcher(QObject *parent, quint64 which,
                                                std::function<void(ServerMessageDispatcher *)> unanswered)
{
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, parent);
    // A failure the server sent comes through the failure handler first;
    // only a time-out or an offline refusal arrives unanswered.
    QObject::connect(dispatcher, &QObject::destroyed, this,
                     [this, dispatcher] { m_answeredDispatchers.remove(dispatcher); });
    QObject::connect(dispatcher, &util::AbstractDispatcher::requestFailed, m_service,
                     [this, dispatcher, which, unanswered] {
                         if (m_answeredDispatchers.contains(dispatcher))
                             return;
                         if (unanswered)
                             unanswered(dispatcher);
                         else
                             unansweredRequest(which);
                     });
    return dispatcher;
}

void ChatOutbox::markAnswered(ServerMessageDispatcher *dispatcher)
{
    m_answeredDispatchers.insert(dispatcher);
}

ChatOutbox::Echoes ChatOutbox::echoes()
{
    followWallClock();
    Echoes echoes;
    echoes.m_texts = m_unconfirmed;
    echoes.m_serverOffsetMs = m_serverOffsetMs;
    return echoes;
}

void ChatOutbox::takeEchoes(const Echoes &echoes)
{
    if (!echoes.m_settled.isEmpty() || echoes.m_copiesTaken) {
        m_unconfirmed = echoes.m_texts;
        storeUnconfirmed();
    }
    for (const auto &[tmpId, name] : std::as_const(echoes.m_settled)) {
        qCInfo(lcChatService) << "The server has the unanswered text" << tmpId << "as" << name;
        auto row = ChatMessagePtr(new ChatMessage());
        row->setEventId(tmpId);
        row->setType(ChatMessage::OfflineMessage);
        m_messageStore->confirmOfflineMessage(row, name);
    }
    if (echoes.m_settled.isEmpty())
        return;
    emit rowsChanged();
    // The text on its way is on the server: its answer is not waited for
    // any longer (a late one changes nothing). Otherwise the queue goes on
    // now when live, or after the replay.
    if (m_sending && !m_textInFlight.isEmpty() && !isHeld(m_textInFlight)) {
        m_textInFlight.clear();
        answered(m_attempt);
    } else if (!m_sending && state() == data::Account::ConnectionFastForward) {
        sendOldestOfflineChatMessage();
    }
}

// --- the texts without answer -----------------------------------------------

// The list a client of an earlier version kept in the settings: read once
// into the chat store, then dropped.
const QString kUnconfirmedTextsKey = QStringLiteral("chat~unconfirmedTexts");

void ChatOutbox::loadUnconfirmed()
{
    m_unconfirmed.clear();
    if (!m_messageStore)
        return;
    m_unconfirmed = m_messageStore->unconfirmedTexts();
    importSettingsList();
    m_lastSentSteadyMs.clear();
    for (const UnconfirmedText &text : std::as_const(m_unconfirmed))
        noteSteadyTime(text);
}

void ChatOutbox::importSettingsList()
{
    if (!m_settingsStore)
        return;
    const QString stored = m_settingsStore->value(kUnconfirmedTextsKey).toString();
    if (stored.isEmpty())
        return;
    const QJsonArray list = QJsonDocument::fromJson(stored.toUtf8()).array();
    const qint64 now = m_clock->wallMs();
    for (const QJsonValue &value : list) {
        const QJsonObject entry = value.toObject();
        UnconfirmedText text;
        text.tmpId = entry.value(QStringLiteral("id")).toString();
        // A text the chat store knows already keeps what it has there.
        if (text.tmpId.isEmpty() || findUnconfirmed(text.tmpId))
            continue;
        text.target = entry.value(QStringLiteral("target")).toString();
        text.body = entry.value(QStringLiteral("body")).toString();
        // An entry without times: sent at some time before now.
        text.firstSentMs = util::integerOf<qint64>(entry.value(QStringLiteral("first")), 0, util::Fraction::Truncate);
        text.lastSentMs = util::integerOf<qint64>(entry.value(QStringLiteral("last")), now, util::Fraction::Truncate);
        text.sends = qMax(1, entry.value(QStringLiteral("sends")).toInt(1));
        text.storedAs = entry.value(QStringLiteral("storedAs")).toString();
        text.copiesLeft = entry.value(QStringLiteral("copiesLeft")).toInt(0);
        m_unconfirmed.append(text);
    }
    // The list goes only once the chat store holds its texts.
    if (saveUnconfirmed()) {
        qCInfo(lcChatService) << "Moved" << list.size() << "texts without answer from the settings to the chat store";
        m_settingsStore->remove(kUnconfirmedTextsKey);
    }
}

bool ChatOutbox::saveUnconfirmed()
{
    // A settled text of which no copy can come any more.
    m_unconfirmed.removeIf([](const UnconfirmedText &text) { return !text.held() && text.copiesLeft <= 0; });
    m_lastSentSteadyMs.removeIf([this](const auto &entry) { return !findUnconfirmed(entry.key()); });
    if (!m_messageStore)
        return false;
    return m_messageStore->setUnconfirmedTexts(m_unconfirmed);
}

void ChatOutbox::storeUnconfirmed()
{
    if (!saveUnconfirmed())
        qCWarning(lcChatService) << "Can't store the" << m_unconfirmed.size()
                                 << "texts without answer; they are held for this run only";
}

ChatOutbox::UnconfirmedText *ChatOutbox::findUnconfirmed(const QString &tmpId)
{
    for (UnconfirmedText &text : m_unconfirmed) {
        if (text.tmpId == tmpId)
            return &text;
    }
    return nullptr;
}

bool ChatOutbox::isHeld(const QString &tmpId) const
{
    return std::any_of(m_unconfirmed.cbegin(), m_unconfirmed.cend(),
                       [&tmpId](const UnconfirmedText &text) { return text.tmpId == tmpId && text.held(); });
}

void ChatOutbox::forgetUnconfirmed(const QString &tmpId)
{
    if (m_unconfirmed.removeIf([&tmpId](const UnconfirmedText &text) { return text.tmpId == tmpId; }) > 0)
        storeUnconfirmed();
}

void ChatOutbox::settleByAnswer(const ChatMessagePtr &message, const QString &eventName)
{
    UnconfirmedText *text = findUnconfirmed(message->eventId());
    if (text && !text->held() && text->storedAs != eventName) {
        // The echo of an earlier request settled it: the server stored
        // this request as a second copy, which is not shown.
        qCInfo(lcChatService) << "The server stored the text" << message->eventId() << "a second time, as" << eventName;
        return;
    }
    m_messageStore->confirmOfflineMessage(message, eventName);
    if (!text)
        return;
    if (text->held()) {
        text->storedAs = eventName;
        text->copiesLeft = text->sends - 1;
    }
    storeUnconfirmed();
}

void ChatOutbox::expireSettled()
{
    const auto closed = [this](const UnconfirmedText &text) {
        return !text.held() && sinceLastRequestMs(text) > copyWaitMs() + kClockSlackMs;
    };
    if (m_unconfirmed.removeIf(closed) > 0)
        storeUnconfirmed();
}

// --- the queue ------------------------------------------------------------

void ChatOutbox::sendMessage(const QString &target, const QString &messageBody)
{
    if (target.isEmpty() || messageBody.isEmpty()) {
        qCDebug(lcChatService) << "empty target or message body, will not send";
        return;
    }
    // The views refuse such a text before it comes here; a caller that
    // does not is refused the same way.
    if (!ChatService::fitsTextLength(messageBody)) {
        qCWarning(lcChatService) << "Refusing a text of" << messageBody.size() << "characters to" << target;
        warn(ChatService::tr("Message text is too long, max %1 characters!").arg(ChatService::MaxTextLength),
             QStringLiteral("MessageTooLong"));
        return;
    }
    data::roster::RosterList *roster = account()->roster();
    const data::RosterItemPtr receiver = roster ? roster->find(target) : data::RosterItemPtr();
    if (!receiver) {
        qCWarning(lcChatService) << "Refusing a text to" << target << "which is not in the roster";
        warn(ChatService::tr("Can't send message"), QStringLiteral("sendMessageFailed"));
        return;
    }
    auto message = ChatMessagePtr(new ChatMessage());
    message->setSender(m_service->registry()->account());
    message->setReceiver(receiver);
    message->setEventId(newTemporaryId(QUuid::createUuid()));
    // After everything in the conversation, and never before now: a first
    // text of a conversation would otherwise date from 1970.
    const QDateTime after = m_messageStore->lastMessageTime(account()->name(), receiver->name()).addSecs(1);
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(m_clock->wallMs(), Qt::UTC);
    message->setTime(after > now ? after : now);
    message->setBody(messageBody);
    message->setType(ChatMessage::OfflineMessage);
    if (!m_messageStore->writeMessage({message})) {
        warn(ChatService::tr("Can't send message"), QStringLiteral("sendMessageFailed"));
        return;
    }
    emit rowsChanged();
    sendOldestOfflineChatMessage();
}

void ChatOutbox::sendOldestOfflineChatMessage()
{
    const auto state = data::Account::ConnectionStateEnum(this->state());
    if (!isConnectedState(state)) {
        qCDebug(lcChatService) << "Not sending oldest offline messages because we're offline.";
        return;
    }
    if (m_sending) {
        qCDebug(lcChatService) << "Not sending oldest offline messages because we're sending data.";
        return;
    }
    const ChatMessagePtr message = m_messageStore->oldestOfflineMessage();
    if (!message) {
        if (state == data::Account::ConnectionSyncing)
            emit finishedOfflineMessageTransmission();
        return;
    }
    if (message->type() == ChatMessage::OfflineMessage && isHeld(message->eventId())) {
        // Sent before without an answer: it waits for the replay, which
        // runs once the queue is through while synchronising, and for the
        // end of its hold; the rows after it wait with it.
        const qint64 wait = s_resendHoldMs - sinceLastRequestMs(*findUnconfirmed(message->eventId()));
        if (state != data::Account::ConnectionFastForward || wait > 0) {
            qCInfo(lcChatService) << "Holding the unanswered text" << message->eventId()
                                  << "until the replay and the end of its hold";
            if (state == data::Account::ConnectionSyncing)
                emit finishedOfflineMessageTransmission();
            else if (state == data::Account::ConnectionFastForward)
                m_retryTimer.start(int(wait));
            return;
        }
        qCInfo(lcChatService) << "The server has no copy of the unanswered text" << message->eventId()
                              << ", sending it again";
    }
    qCDebug(lcChatService) << "Found oldest offline message to be sent:" << typeName(message->type());
    m_retryTimer.stop();
    switch (message->type()) {
    case ChatMessage::OfflineMessage:
        sendText(message);
        break;
    case ChatMessage::OfflineFileAsset:
    case ChatMessage::SharedImageAsset:
        m_uploads->sendCreateAsset(message);
        break;
    case ChatMessage::OfflineDeleteAsset:
        sendDeleteAsset(message);
        break;
    case ChatMessage::OfflineDeleteMessage:
        sendDeleteMessage(message);
        break;
    case ChatMessage::OfflineEmojiReaction:
        sendReaction(message);
        break;
    default:
        break;
    }
}

void ChatOutbox::sendText(const ChatMessagePtr &message)
{
    const quint64 which = beginAttempt();
    ClientMessage msg;
    auto *request = msg.mutable_sendmessagerequest();
    request->set_target(message->receiverPtr() ? message->receiverPtr()->name().toStdString() : std::string());
    request->mutable_textmessage()->set_message(message->body().toStdString());
    // Noted before it leaves: from now on the server may have it.
    followWallClock();
    const qint64 now = m_clock->wallMs();
    UnconfirmedText *text = findUnconfirmed(message->eventId());
    if (!text) {
        UnconfirmedText noted;
        noted.tmpId = message->eventId();
        noted.target = QString::fromStdString(request->target());
        noted.body = message->body();
        noted.firstSentMs = now;
        noted.lastSentMs = now;
        m_unconfirmed.append(noted);
        text = &m_unconfirmed.last();
    }
    // The times of the request before, on the wall and the steady clock.
    const std::pair<qint64, qint64> before{text->lastSentMs, m_lastSentSteadyMs.value(text->tmpId, 0)};
    text->lastSentMs = now;
    ++text->sends;
    m_lastSentSteadyMs.insert(text->tmpId, m_clock->steadyMs());
    const bool firstRequest = text->sends == 1;
    storeUnconfirmed();
    m_textInFlight = message->eventId();
    auto *dispatcher = this->dispatcher(this, which, [this, message, which, before](ServerMessageDispatcher *sent) {
        if (!isHeld(message->eventId())) {
            // Its echo came meanwhile: the server has it.
            answered(which);
            return;
        }
        if (sent->requestId().isEmpty()) {
            // It never left: nothing to check, the usual back-off.
            if (UnconfirmedText *text = findUnconfirmed(message->eventId()); text && text->sends > 1) {
                --text->sends;
                text->lastSentMs = before.first;
                m_lastSentSteadyMs.insert(text->tmpId, before.second);
                storeUnconfirmed();
            } else {
                forgetUnconfirmed(message->eventId());
            }
            unansweredRequest(which);
            return;
        }
        if (!endAttempt(which))
            return;
        ++m_unanswered;
        qCWarning(lcChatService) << "A queued text got no answer; it goes again only if the server has no copy:"
                                 << message->eventId();
        // The next session's replay shows whether the server has it.
        m_connectionService->reportStalledSession(QStringLiteral("no answer to a chat text"));
    });
    dispatcher->listener().addListener<vx::proto::chat::SendMessageResponse>(
            ServerMessage::kSendMessageResponse,
            std::function<void(const vx::proto::chat::SendMessageResponse &)>(
                    [this, dispatcher, message, which, now,
                     firstRequest](const vx::proto::chat::SendMessageResponse &response) {
                        markAnswered(dispatcher);
                        const QString name = QString::fromStdString(response.name());
                        followWallClock();
                        const qint64 answeredMs = m_clock->wallMs();
                        if (firstRequest && answeredMs >= now && answeredMs - now <= kOffsetRoundTripMs) {
                            if (const auto copy = m_ownTextTimes.constFind(name); copy != m_ownTextTimes.cend()) {
                                learnOffset(now, answeredMs, *copy);
                                m_ownTextTimes.erase(copy);
                            } else {
                                if (m_answeredTexts.size() >= kAnsweredTextsKept)
                                    m_answeredTexts.clear();
                                m_answeredTexts.insert(name, {now, answeredMs});
                            }
                        }
                        settleByAnswer(message, name);
                        emit rowsChanged();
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
                        m_messageStore->deleteMessage(message->eventId());
                        emit rowsChanged();
                        answered(which);
                    }));
    dispatcher->sendMessage(msg);
}

void ChatOutbox::sendDeleteAsset(const ChatMessagePtr &message)
{
    const quint64 which = beginAttempt();
    const QString eventId = objectOf(message->body()).value(QStringLiteral("event_id")).toString();
    qCDebug(lcChatService) << "Dispatching DeleteAssetRequest with event id" << eventId;
    ClientMessage msg;
    msg.mutable_deleteassetrequest()->set_name(eventId.toStdString());
    auto *dispatcher = this->dispatcher(this, which);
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

void ChatOutbox::sendDeleteMessage(const ChatMessagePtr &message)
{
    const QString eventId = objectOf(message->body()).value(QStringLiteral("event_id")).toString();
    if (!message->senderPtr() || message->senderPtr()->name() != account()->name()) {
        // Only the author may delete a message: such a row never goes out.
        qCWarning(lcChatService) << "Dropping the deletion of a message of another sender:" << eventId;
        undoDeletion(message);
        sendOldestOfflineChatMessage();
        return;
    }
    const quint64 which = beginAttempt();
    qCDebug(lcChatService) << "Dispatching DeleteMessageRequest with event id" << eventId << "content"
                           << message->body();
    ClientMessage msg;
    msg.mutable_deletemessagerequest()->set_name(eventId.toStdString());
    auto *dispatcher = this->dispatcher(this, which);
    dispatcher->listener().addListener<vx::proto::chat::DeleteMessageResponse>(
            ServerMessage::kDeleteMessageResponse,
            std::function<void(const vx::proto::chat::DeleteMessageResponse &)>(
                    [this, dispatcher, message, eventId,
                     which](const vx::proto::chat::DeleteMessageResponse &response) {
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
                            qCDebug(lcChatService)
                                    << "Some unknown error occured, could not delete message:" << eventId;
                            break;
                        }
                        if (response.outcome() == vx::proto::chat::DeleteMessageResponse::OUTCOME_SUCCESS)
                            removeOfflineRow(message);
                        else
                            undoDeletion(message);
                        answered(which);
                    }));
    addDeletionFailure(dispatcher, message, which, "sendDeleteMessageRequest", ChatService::tr("Can't delete message"),
                       QStringLiteral("sendMessageFailed"));
    dispatcher->sendMessage(msg);
}

void ChatOutbox::addDeletionFailure(ServerMessageDispatcher *dispatcher, const ChatMessagePtr &message, quint64 which,
                                    const char *request, const QString &text, const QString &tag)
{
    dispatcher->listener().addListener<vx::proto::base::Failure>(
            ServerMessage::kFailure,
            std::function<void(const vx::proto::base::Failure &)>(
                    [this, dispatcher, message, which, request, text, tag](const vx::proto::base::Failure &failure) {
                        markAnswered(dispatcher);
                        qCCritical(lcChatService) << request << "failed:" << QString::fromStdString(failure.message());
                        warn(text, tag);
                        undoDeletion(message);
                        answered(which);
                    }));
}

void ChatOutbox::undoDeletion(const ChatMessagePtr &deleteRow)
{
    const QJsonObject copy = objectOf(deleteRow->body()).value(QStringLiteral("copy")).toObject();
    // The delete row and the restored message in one unit: neither stays
    // without the other.
    m_messageStore->runInTransaction([&] {
        if (!copy.isEmpty() && !m_messageStore->restoreRow(copy))
            return false;
        return m_messageStore->deleteMessage(deleteRow->eventId());
    });
    emit rowsChanged();
}

void ChatOutbox::sendReaction(const ChatMessagePtr &message)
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
    auto *dispatcher = this->dispatcher(this, which);
    dispatcher->listener().addListener<vx::proto::chat::CreateReactionResponse>(
            ServerMessage::kCreateReactionResponse,
            std::function<void(const vx::proto::chat::CreateReactionResponse &)>(
                    [this, dispatcher, message, eventId,
                     which](const vx::proto::chat::CreateReactionResponse &response) {
                        markAnswered(dispatcher);
                        qCDebug(lcChatService)
                                << "Successfully dispatched CreateReactionRequest for event id" << eventId
                                << ", response:" << int(response.outcome()) << QString::fromStdString(response.text());
                        removeOfflineRow(message);
                        answered(which);
                    }));
    dispatcher->listener().addListener<vx::proto::base::Failure>(
            ServerMessage::kFailure,
            std::function<void(const vx::proto::base::Failure &)>(
                    [this, dispatcher, message, which](const vx::proto::base::Failure &failure) {
                        markAnswered(dispatcher);
                        qCCritical(lcChatService)
                                << "Send CreateReactionRequest failed:" << QString::fromStdString(failure.message());
                        warn(ChatService::tr("Can't send reaction"), QStringLiteral("sendMessageFailed"));
                        // Refused for good: asking again would get the same
                        // answer and hold up the rows after it.
                        removeOfflineRow(message);
                        answered(which);
                    }));
    dispatcher->sendMessage(msg);
}

ChatMessagePtr ChatOutbox::deleteRowFor(data::ChatMessage *message)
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
    const QJsonObject copy = m_messageStore->rowCopy(message->eventId());
    if (!copy.isEmpty())
        body.insert(QStringLiteral("copy"), copy);
    row->setBody(indented(body));
    row->setType(ChatMessage::Type(type));
    return row;
}

void ChatOutbox::queueDeletion(data::ChatMessage *message, const char *storeFailedLog, const QString &failure,
                               const QString &tag)
{
    const QString eventId = message->eventId();
    const ChatMessagePtr row = deleteRowFor(message);
    if (!row) {
        qCWarning(lcChatService) << "Can't build delete message event";
        warn(failure, tag);
        return;
    }
    const bool stored = m_messageStore->runInTransaction(
            [&] { return m_messageStore->writeMessage({row}) && m_messageStore->deleteMessage(eventId); });
    if (!stored) {
        qCWarning(lcChatService) << storeFailedLog;
        warn(failure, tag);
        return;
    }
    emit rowsChanged();
    sendOldestOfflineChatMessage();
}

void ChatOutbox::sendDeleteAsset(data::ChatMessage *chatMessage)
{
    if (!chatMessage)
        return;
    const QString eventId = chatMessage->eventId();
    m_uploads->abort(eventId);
    if (chatMessage->type() != ChatMessage::OfflineFileAsset && chatMessage->type() != ChatMessage::SharedImageAsset) {
        qCDebug(lcChatService) << "Delete asset" << eventId;
        queueDeletion(chatMessage, "Can't write offline delete asset to DB", ChatService::tr("Can't delete file"),
                      QStringLiteral("deleteFileFailed"));
        return;
    }
    qCDebug(lcChatService) << "Delete offline asset while not connected" << eventId;
    // The aborted upload removes a row in flight itself.
    if (!m_uploads->contains(eventId)) {
        m_messageStore->deleteMessage(eventId);
        ChatOutbox::removeTemporaryCopy(chatMessage->localTmpFile());
    }
    emit rowsChanged();
}

void ChatOutbox::sendDeleteChatMessage(data::ChatMessage *chatMessage)
{
    if (!chatMessage)
        return;
    const QString eventId = chatMessage->eventId();
    if (chatMessage->type() != ChatMessage::OfflineMessage) {
        qCDebug(lcChatService) << "Delete message" << eventId;
        queueDeletion(chatMessage, "Can't write offline delete message to DB", ChatService::tr("Can't delete message"),
                      QStringLiteral("deleteMessageFailed"));
        return;
    }
    qCDebug(lcChatService) << "Delete offline message while not connected" << eventId;
    m_messageStore->deleteMessage(eventId);
    // A copy the server may have of it comes as an own text like any other.
    forgetUnconfirmed(eventId);
    emit rowsChanged();
}

void ChatOutbox::sendEmojiReaction(data::ChatMessage *chatMessage, const QString &emoji, bool remove)
{
    if (!chatMessage)
        return;
    qCDebug(lcChatService) << "Send emoji reaction" << emoji << "to message" << chatMessage->eventId();
    const QSharedPointer<data::Account> account = m_service->registry()->account();
    auto row = ChatMessagePtr(new ChatMessage());
    row->setSender(account);
    row->setReceiver(chatMessage->receiverPtr());
    row->setEventId(newTemporaryId(QUuid::createUuid()));
    row->setTime(QDateTime::currentDateTimeUtc());
    row->setBody(indented({{QStringLiteral("event_id"), chatMessage->eventId()},
                           {QStringLiteral("reaction"), emoji},
                           {QStringLiteral("remove"), remove}}));
    row->setType(ChatMessage::OfflineEmojiReaction);
    if (!m_messageStore->writeMessage({row})) {
        qCWarning(lcChatService) << "Can't write emoji reaction message to DB";
        warn(ChatService::tr("Can't send emoji reaction"), QStringLiteral("sendReactionFailed"));
        return;
    }
    QList<data::EmojiReaction> reactions = chatMessage->emojiReactions();
    if (remove) {
        m_messageStore->deleteEmojiReaction(chatMessage->eventId(), QString(), account->name(), emoji);
        reactions.removeIf([&](const data::EmojiReaction &reaction) {
            return reaction.reaction() == emoji && reaction.senderPtr()
                   && reaction.senderPtr()->name() == account->name();
        });
    } else {
        m_messageStore->insertEmojiReaction(chatMessage->eventId(), row->eventId(), account->name(), emoji);
        reactions.append(data::EmojiReaction(account, emoji));
    }
    chatMessage->setEmojiReactions(reactions);
    emit rowsChanged();
    sendOldestOfflineChatMessage();
}

} // namespace service
