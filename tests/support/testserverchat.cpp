// The chat as the server keeps it for the run: texts, markers, reactions,
// deletions and files go into the event log, so that every session of the
// user (and a later replay) sees them, and the colleagues of
// TestServer::onChatEvent hear of them.
#include <QDateTime>
#include <QTimer>
#include <QUrl>

#include "asset.pb.h"
#include "chat.pb.h"
#include "proto/timestamps.h"
#include "testserver.h"

namespace vxtest {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// Eight hours in milliseconds, 28800000. The delete request compares with a strict "greater than",
// so a text exactly this old can still be deleted.
constexpr qint64 kDeletableMs = 8 * 3600 * 1000;

// Drops whatever is finer than a millisecond: 5 seconds and 1999999 nanoseconds give 5001.
qint64 eventTimeMs(const vx::proto::event::Event &event)
{
    return event.update_time().seconds() * 1000 + event.update_time().nanos() / 1000000;
}

} // namespace

// Finds only events appended during the run; the name of an event in the generated log gives
// nullopt, as an unknown name does. The result is a copy, so it stays usable when the log grows.
std::optional<vx::proto::event::Event> TestServer::chatEvent(const QString &name) const
{
    const auto it = m_appendedNames.constFind(name);
    if (it == m_appendedNames.cend())
        return std::nullopt;
    // Log positions count from 1 and the generated events come first, so with 100 of them position
    // 101 is index 0 of m_appended.
    return m_appended.at(qsizetype(it.value() - m_eventCount - 1));
}

// The way in for events that colleagues should hear of and may answer. The post functions that
// call appendEvent directly bypass both.
QString TestServer::appendChatEvent(vx::proto::event::Event event)
{
    // The event is moved away here, so the lines below read it back from the log by its name,
    // which appendEvent must have registered by then.
    const QString name = appendEvent(std::move(event));
    // This only starts timers. The colleague's answers go through appendEvent and not through
    // here, so an answer can't set off another answer.
    answerAsColleague(*chatEvent(name));
    if (m_chat.onEvent) {
        // Heard after the current request's answer went out.
        const vx::proto::event::Event appended = *chatEvent(name);
        // Runs once control is back in the event loop. The event is captured by value because the
        // local is gone by then, and onEvent is tested again because it may have been cleared in
        // the meantime.
        QTimer::singleShot(0, this, [this, appended] {
            if (m_chat.onEvent)
                m_chat.onEvent(appended);
        });
    }
    return name;
}

void TestServer::addAnsweringColleague(const QString &colleague, int delayMs)
{
    // At least 2 ms, so that half the delay is still 1 ms and the seen marker comes before the
    // reply. Adding the same colleague again replaces the delay.
    m_chat.answering.insert(colleague, qMax(2, delayMs));
}

// A colleague who answers: reads a text sent to them, types, reacts to it
// and replies; a file is read.
void TestServer::answerAsColleague(const vx::proto::event::Event &event)
{
    const QString own = ownUserName();
    const QString target = QString::fromStdString(event.target());
    // Files are addressed to the conversation with "/assets" behind it. The suffix has to go
    // before the lookup, since colleagues are registered by their bare name.
    const bool file = target.endsWith(QLatin1String("/assets"));
    const QString colleague = file ? target.chopped(int(qstrlen("/assets"))) : target;
    // Only what the user sends to a registered colleague is answered; this also stops events that
    // a colleague sends.
    if (!m_chat.answering.contains(colleague) || QString::fromStdString(event.source()) != own)
        return;
    // Markers, reactions and deletions get no answer.
    if (!event.payload().has_chat_textmessage() && !event.payload().has_asset_fileasset())
        return;
    const int delay = m_chat.answering.value(colleague);
    const QString name = QString::fromStdString(event.name());
    // For a file this is the empty default text, which is never used, as files return before the
    // reply is scheduled.
    const QString text = QString::fromStdString(event.payload().chat_textmessage().message());
    // With a delay of 200 ms the text is seen and typing shows after 100 ms, then the reaction and
    // the reply follow at 200 ms.
    QTimer::singleShot(delay / 2, this, [this, colleague, own] {
        postChatMarker(colleague, own, true);
        postTyping(colleague, own);
    });
    if (file)
        return;
    QTimer::singleShot(delay, this, [this, colleague, own, name, text] {
        postChatReaction(colleague, own, name, QStringLiteral("\U0001F44D"));
        postChatText(colleague, own, colleagueReply(text));
    });
}

// The text of a request into the log, which then reaches every session of
// the user; `answers` times the answer naming its event, when asked to and
// the link still stands.
void TestServer::storeChatText(QWebSocket *socket, const ClientMessage &msg, bool answer, int answers)
{
    vx::proto::event::Event event;
    event.set_source(ownUserName().toStdString());
    // The name is needed before the event is appended, for the answer or for lateNames. It is the
    // next log position: with 40 events logged it is events/event-41. Nothing may be appended
    // between here and appendChatEvent, or the number would no longer match.
    event.set_name(QStringLiteral("events/event-%1").arg(logSize() + 1).toStdString());
    event.set_target(msg.sendmessagerequest().target());
    *event.mutable_payload()->mutable_chat_textmessage() = msg.sendmessagerequest().textmessage();
    // Kept under the request's id until the timer in answerChatState takes it out for the late
    // answer.
    if (!answer)
        m_chat.lateNames.insert(msg.id(), QString::fromStdString(event.name()));
    ServerMessage reply;
    reply.set_id(msg.id());
    reply.mutable_sendmessageresponse()->set_name(event.name());
    // A null socket means the connection is gone: no answer is sent, but the text is still stored
    // below. The answer goes out before the append, so the sender knows the name before the event
    // is in the log.
    for (int i = 0; answer && socket && i < answers; ++i)
        send(socket, reply);
    appendChatEvent(event);
}

// Goes through the events of the run in the order they were appended. A deleted text is still in
// the result, because a deletion is an event of its own and leaves the original in the log.
QList<vx::proto::event::Event> TestServer::ownChatTexts() const
{
    QList<vx::proto::event::Event> texts;
    const std::string own = ownUserName().toStdString();
    for (const auto &event : m_appended) {
        if (event.source() == own && event.payload().has_chat_textmessage())
            texts.append(event);
    }
    return texts;
}

QString TestServer::colleagueReply(const QString &text)
{
    return QStringLiteral("Got it: \u201C%1\u201D").arg(text);
}

// True means the message is dealt with, even when the answer is silence on purpose; false means it
// isn't one for the chat. Where a request both answers and logs an event, the answer is sent
// first.
bool TestServer::answerChatState(QWebSocket *socket, const ClientMessage &msg)
{
    ServerMessage reply;
    reply.set_id(msg.id());
    vx::proto::event::Event event;
    // The default sender for the events built below; the markers replace it with the source they
    // carry.
    event.set_source(ownUserName().toStdString());
    switch (msg.msg_case()) {
    case ClientMessage::kSendMessageRequest: {
        const auto &request = msg.sendmessagerequest();
        // Tested before textAnswers is touched, so a refused request doesn't use up a prepared
        // answer.
        if (request.target().empty() || request.textmessage().message().empty()) {
            reply.mutable_failure()->set_message("no target or no text");
            send(socket, reply);
            return true;
        }
        // Each valid text uses up one prepared answer. With none left it is Late with no delay,
        // which stores and answers at once.
        const auto [answer, delayMs] =
                m_chat.textAnswers.isEmpty() ? qMakePair(TextAnswer::Late, 0) : m_chat.textAnswers.takeFirst();
        switch (answer) {
        // The text is neither stored nor answered, so the client sees it as lost.
        case TextAnswer::Never:
            return true;
        case TextAnswer::Twice:
            storeChatText(socket, msg, true, 2);
            return true;
        case TextAnswer::Late:
        case TextAnswer::StoredLate:
            // Without a delay Late and StoredLate come to the same: stored and answered right
            // away.
            if (delayMs <= 0) {
                storeChatText(socket, msg, true, 1);
                return true;
            }
            break;
        }
        // The two differ in when the text enters the log. With 500 ms, Late logs it now and
        // answers after 500 ms, while StoredLate does both after 500 ms.
        const bool storeNow = answer == TextAnswer::Late;
        if (storeNow)
            storeChatText(socket, msg, false, 0);
        // The socket may be deleted while the timer runs; the QPointer then turns null instead of
        // dangling. The message is captured as a copy.
        QTimer::singleShot(delayMs, this, [this, target = QPointer<QWebSocket>(socket), msg, storeNow] {
            if (storeNow) {
                // Taken before the socket is tested, so that the entry leaves lateNames even when
                // nobody is there to answer.
                const QString name = m_chat.lateNames.take(msg.id());
                if (!target)
                    return;
                ServerMessage late;
                late.set_id(msg.id());
                late.mutable_sendmessageresponse()->set_name(name.toStdString());
                send(target, late);
            } else {
                // Stores the text even if the socket is gone; storeChatText then leaves out the
                // answer.
                storeChatText(target, msg, true, 1);
            }
        });
        return true;
    }
    case ClientMessage::kMessagesSeenEvent:
    case ClientMessage::kMessagesDisplayedEvent: {
        const bool seen = msg.msg_case() == ClientMessage::kMessagesSeenEvent;
        // Source and target are taken over from the message as they are. Markers get no answer,
        // only their event in the log.
        event.set_source(seen ? msg.messagesseenevent().source() : msg.messagesdisplayedevent().source());
        event.set_target(seen ? msg.messagesseenevent().target() : msg.messagesdisplayedevent().target());
        if (seen)
            event.mutable_payload()->mutable_chat_messagesseen();
        else
            event.mutable_payload()->mutable_chat_messagesdisplayed();
        appendChatEvent(event);
        return true;
    }
    case ClientMessage::kTypingEvent:
        // Nobody else of the user types with the user: only the colleagues
        // hear of it.
        if (m_chat.onTyping)
            m_chat.onTyping(QString::fromStdString(msg.typingevent().target()));
        return true;
    case ClientMessage::kDeleteMessageRequest: {
        const QString name = QString::fromStdString(msg.deletemessagerequest().name());
        const auto original = chatEvent(name);
        auto *answer = reply.mutable_deletemessageresponse();
        // Only the user's own texts from this run can be deleted. A colleague's text, a file or an
        // event of the generated log ends in OUTCOME_ERROR.
        if (!original || original->source() != event.source() || !original->payload().has_chat_textmessage()) {
            answer->set_outcome(vx::proto::chat::DeleteMessageResponse::OUTCOME_ERROR);
            send(socket, reply);
            return true;
        }
        if (QDateTime::currentMSecsSinceEpoch() - eventTimeMs(*original) > kDeletableMs) {
            answer->set_outcome(vx::proto::chat::DeleteMessageResponse::OUTCOME_TOO_OLD);
            send(socket, reply);
            return true;
        }
        answer->set_outcome(vx::proto::chat::DeleteMessageResponse::OUTCOME_SUCCESS);
        send(socket, reply);
        // The deletion goes to the conversation of the deleted text, which the request itself
        // doesn't name.
        event.set_target(original->target());
        event.mutable_payload()->mutable_chat_deletedmessage()->set_name(name.toStdString());
        appendChatEvent(event);
        return true;
    }
    case ClientMessage::kCreateReactionRequest: {
        const auto &request = msg.createreactionrequest();
        const auto original = chatEvent(QString::fromStdString(request.name()));
        // Texts of the generated log are the colleagues' too.
        const bool known = original || resumePosition(QString::fromStdString(request.name())) != 0;
        auto *answer = reply.mutable_createreactionresponse();
        // An empty reaction is refused even when the request asks to remove one.
        if (!known || request.reaction().empty()) {
            answer->set_outcome(vx::proto::chat::CreateReactionResponse::OUTCOME_ERROR);
            send(socket, reply);
            return true;
        }
        answer->set_outcome(vx::proto::chat::CreateReactionResponse::OUTCOME_SUCCESS);
        send(socket, reply);
        // To the conversation: the other side of the reacted-to text.
        const vx::proto::event::Event reacted =
                original ? *original : eventAt(resumePosition(QString::fromStdString(request.name())));
        // For a text a colleague sent to the user, the target is that colleague; taking the text's
        // own target would address the reaction to the user.
        event.set_target(reacted.source() == event.source() ? reacted.target() : reacted.source());
        auto *reaction = event.mutable_payload()->mutable_chat_reaction();
        reaction->set_name(request.name());
        reaction->set_reaction(request.reaction());
        reaction->set_remove(request.remove());
        appendChatEvent(event);
        return true;
    }
    case ClientMessage::kCreateAssetRequest: {
        const QString parent = QString::fromStdString(msg.createassetrequest().parent());
        // Fax uploads use the same request, and their parents begin with "faxserver/"; returning
        // false leaves them to answerFax. This comes before an id is used up.
        if (!parent.endsWith(QLatin1String("/assets/")) || parent.startsWith(QLatin1String("faxserver/")))
            return false;
        // The id ties the later upload to this request: it goes into the URL, and takeChatUpload
        // reads it back from there. Nothing is logged until the upload has arrived.
        const int id = m_chat.nextAsset++;
        ChatAsset asset;
        asset.conversation = parent.chopped(int(qstrlen("/assets/")));
        asset.file = msg.createassetrequest().fileasset();
        m_chat.pendingAssets.insert(id, asset);
        auto *answer = reply.mutable_createassetresponse();
        // The client puts its login server's host and port in.
        answer->set_url(QStringLiteral("https://upload.invalid/upload/chat-%1?token=t").arg(id).toStdString());
        *answer->mutable_fileasset() = asset.file;
        send(socket, reply);
        return true;
    }
    case ClientMessage::kGetAssetRequest: {
        const QString name = QString::fromStdString(msg.getassetrequest().name());
        // Files are kept under the name of the event that announced them. False, not a failure,
        // since the name may belong to something other than a chat file.
        if (!m_chat.files.contains(name))
            return false;
        auto *answer = reply.mutable_getassetresponse();
        // The encoding turns events/event-41 into events%2Fevent-41, a single path segment, which
        // chatDownload decodes again.
        answer->set_url(QStringLiteral("https://upload.invalid/download/%1")
                                .arg(QString::fromLatin1(QUrl::toPercentEncoding(name)))
                                .toStdString());
        if (const auto original = chatEvent(name))
            *answer->mutable_fileasset() = original->payload().asset_fileasset();
        // A negative announcedSize leaves the size from the event. Otherwise the answer states
        // this size, whatever the content really has.
        if (m_chat.announcedSize >= 0)
            answer->mutable_fileasset()->set_size(m_chat.announcedSize);
        send(socket, reply);
        return true;
    }
    case ClientMessage::kDeleteAssetRequest: {
        const QString name = QString::fromStdString(msg.deleteassetrequest().name());
        const auto original = chatEvent(name);
        // The content goes with the first deletion, so a second one for the same file fails here
        // although its event is still in the log.
        if (!m_chat.files.contains(name) || !original) {
            reply.mutable_failure()->set_message("no such file");
            send(socket, reply);
            return true;
        }
        m_chat.files.remove(name);
        // Setting the empty response is what selects it as the kind of answer; it has no field to
        // fill here.
        reply.mutable_deleteassetresponse();
        send(socket, reply);
        event.set_target(original->target());
        event.mutable_payload()->mutable_asset_fileassetdeleted()->set_deleted_asset(name.toStdString());
        appendChatEvent(event);
        return true;
    }
    default:
        return false;
    }
}

// Turns the upload for an earlier asset request into a file event from the user. False means that
// the path belongs to no pending chat file.
bool TestServer::takeChatUpload(const QByteArray &path, const QByteArray &contentType, const QByteArray &body)
{
    // Parsing as a URL drops the query, so "/upload/chat-3?token=t" becomes "/upload/chat-3".
    const QByteArray file = QUrl(QString::fromLatin1(path)).path().toLatin1();
    if (!file.startsWith("/upload/chat-"))
        return false;
    const int id = file.mid(int(qstrlen("/upload/chat-"))).toInt();
    if (!m_chat.pendingAssets.contains(id))
        return false;
    // Taken out, not just read, so a second upload to the same URL is turned down.
    const ChatAsset asset = m_chat.pendingAssets.take(id);
    // The whole body is the file unless it is a form with a field named "file"; then that field's
    // content replaces it.
    QByteArray content = body;
    const FaxUpload form{path, contentType, body};
    for (const FaxUpload::Field &field : form.fields()) {
        if (field.headers.contains("name=\"file\""))
            content = field.content;
    }
    vx::proto::event::Event event;
    event.set_source(ownUserName().toStdString());
    event.set_target((asset.conversation + QStringLiteral("/assets")).toStdString());
    auto *file_asset = event.mutable_payload()->mutable_asset_fileasset();
    *file_asset = asset.file;
    // The size of the bytes received replaces the one the client gave in its request.
    file_asset->set_size(content.size());
    event.set_name(QStringLiteral("events/event-%1").arg(logSize() + 1).toStdString());
    // Stored before the event is appended, so whoever hears of the file can already fetch it.
    m_chat.files.insert(QString::fromStdString(event.name()), content);
    appendChatEvent(event);
    return true;
}

// Unlike postChatText this goes through appendChatEvent, so onEvent hears of the file too. The
// file counts as uploaded already: its content is stored along with the event.
QString TestServer::postChatFile(const QString &from, const QString &to, const QString &displayName,
                                 const QByteArray &content)
{
    vx::proto::event::Event event;
    event.set_source(from.toStdString());
    event.set_target((to + QStringLiteral("/assets")).toStdString());
    auto *file = event.mutable_payload()->mutable_asset_fileasset();
    file->set_display_name(displayName.toStdString());
    file->set_size(content.size());
    event.set_name(QStringLiteral("events/event-%1").arg(logSize() + 1).toStdString());
    m_chat.files.insert(QString::fromStdString(event.name()), content);
    return appendChatEvent(event);
}

// The nullopt for an unknown path or a deleted file differs from an empty QByteArray, which is a
// stored file without content.
std::optional<QByteArray> TestServer::chatDownload(const QByteArray &path) const
{
    // Full decoding restores the slashes that the download URL carries as %2F; without it the name
    // wouldn't match a key of files.
    const QString file = QUrl(QString::fromLatin1(path)).path(QUrl::FullyDecoded);
    if (!file.startsWith(QLatin1String("/download/")))
        return std::nullopt;
    const QString name = file.mid(int(qstrlen("/download/")));
    const auto it = m_chat.files.constFind(name);
    if (it == m_chat.files.cend())
        return std::nullopt;
    return it.value();
}

// Appends directly, so onEvent doesn't hear of it and no colleague answers. Returns the name of
// the new event.
QString TestServer::postChatText(const QString &from, const QString &to, const QString &text, qint64 atMs)
{
    vx::proto::event::Event event;
    event.set_source(from.toStdString());
    event.set_target(to.toStdString());
    // Zero or less leaves the time unset for appendEvent; a positive value can place a text in the
    // past, for instance beyond the age limit for deleting.
    if (atMs > 0)
        *event.mutable_update_time() = vx::proto::timestampFromMSecs(atMs);
    event.mutable_payload()->mutable_chat_textmessage()->set_message(text.toStdString());
    return appendEvent(event);
}

void TestServer::postChatMarker(const QString &from, const QString &to, bool seen)
{
    vx::proto::event::Event event;
    event.set_source(from.toStdString());
    event.set_target(to.toStdString());
    if (seen)
        event.mutable_payload()->mutable_chat_messagesseen();
    else
        event.mutable_payload()->mutable_chat_messagesdisplayed();
    appendEvent(event);
}

// The remove flag stays false, so this can add a reaction but not take one back.
void TestServer::postChatReaction(const QString &from, const QString &to, const QString &name, const QString &emoji)
{
    vx::proto::event::Event event;
    event.set_source(from.toStdString());
    event.set_target(to.toStdString());
    auto *reaction = event.mutable_payload()->mutable_chat_reaction();
    reaction->set_name(name.toStdString());
    reaction->set_reaction(emoji.toStdString());
    appendEvent(event);
}

// Typing is pushed live and never logged, so a later replay doesn't contain it.
void TestServer::postTyping(const QString &from, const QString &to)
{
    ServerMessage msg;
    msg.mutable_typingevent()->set_source(from.toStdString());
    msg.mutable_typingevent()->set_target(to.toStdString());
    pushLiveMessage(msg);
}

} // namespace vxtest
