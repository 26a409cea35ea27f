// The messenger side of the test server: templates, texts, templates sent,
// handled marks, upload addresses of files and messenger events.
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QWebSocket>

#include "proto/timestamps.h"
#include "testserver.h"

namespace vxtest {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

// Replaces the earlier templates. Like the other messenger setters it also turns the messenger on,
// so a test can call just the one it needs.
void TestServer::setMessengerTemplates(const QList<vx::proto::whatsapp::Template> &templates)
{
    m_messenger.enabled = true;
    m_messenger.templates = templates;
}

// Only a text equal to this one is refused. A null string turns refusing off, whereas an empty one
// that isn't null refuses empty texts.
void TestServer::setMessengerRefusedText(const QString &text)
{
    m_messenger.enabled = true;
    m_messenger.refusedText = text;
}

// Applies to every later templated message until it is set again. Only OUTCOME_SUCCESS gives the
// answer an event name.
void TestServer::setMessengerTemplateOutcome(vx::proto::whatsapp::SendTemplatedMessageResponse::Outcome outcome)
{
    m_messenger.enabled = true;
    m_messenger.templateOutcome = outcome;
}

// The failure text is used only with MessengerAnswer::Failure. With Silence the request is taken
// but gets no reply.
void TestServer::setMessengerMarkAnswer(MessengerAnswer answer, const QString &failure)
{
    m_messenger.enabled = true;
    m_messenger.markAnswer = answer;
    m_messenger.markFailure = failure;
}

// The "%1" in the pattern becomes the asset number, which starts again at 1. With an empty pattern
// answerMessenger() leaves asset requests to others.
void TestServer::setMessengerAssetUrl(const QString &pattern)
{
    m_messenger.enabled = true;
    m_messenger.assetUrl = pattern;
    m_messenger.nextAsset = 1;
}

// Here "%1" becomes the last part of the asset's name. An empty pattern leaves download requests
// to others.
void TestServer::setMessengerDownloadUrl(const QString &pattern)
{
    m_messenger.enabled = true;
    m_messenger.downloadUrl = pattern;
}

// The paths of both patterns have to match the prefixes that takeMessengerUpload() and
// messengerDownload() look for. A host below ".invalid" doesn't resolve, so a client has to be led
// to the test server by other means.
void TestServer::setMessengerFiles()
{
    setMessengerAssetUrl(QStringLiteral("https://upload.invalid/upload/messenger-%1"));
    setMessengerDownloadUrl(QStringLiteral("https://upload.invalid/download/%1"));
    m_messenger.namedAssets = true;
}

// Stores the file and returns true, or returns false and keeps nothing. With nextAsset at 3,
// "/upload/messenger-2" is taken once under "messenger-2"; a second upload to it, or one to
// "/upload/messenger-3", is turned down.
bool TestServer::takeMessengerUpload(const QByteArray &path, const QByteArray &contentType, const QByteArray &body)
{
    const QString file = QUrl(QString::fromLatin1(path)).path();
    if (!m_messenger.namedAssets || !file.startsWith(QLatin1String("/upload/messenger-")))
        return false;
    const QString name = file.mid(int(qstrlen("/upload/")));
    // Only an asset the server named, and only once.
    const int number = name.mid(int(qstrlen("messenger-"))).toInt();
    // nextAsset is the number to be given out next, so valid ones lie below it. toInt() gives 0
    // for text that isn't a number, which the first test catches.
    if (number <= 0 || number >= m_messenger.nextAsset || m_messenger.files.contains(name))
        return false;
    // The body is kept as it came unless the form has a field named "file"; then the content of
    // that field is the file, the last one if there are several.
    QByteArray content = body;
    const FaxUpload form{path, contentType, body};
    for (const FaxUpload::Field &field : form.fields()) {
        if (field.headers.contains("name=\"file\""))
            content = field.content;
    }
    m_messenger.files.insert(name, content);
    return true;
}

// An uploaded file that is empty comes back as an empty array, which differs from the nullopt for
// an unknown one. The path is fully decoded so that percent escapes don't hide a stored name.
std::optional<QByteArray> TestServer::messengerDownload(const QByteArray &path) const
{
    const QString file = QUrl(QString::fromLatin1(path)).path(QUrl::FullyDecoded);
    if (!file.startsWith(QLatin1String("/download/messenger-")))
        return std::nullopt;
    // Only "/download/" is cut off, because the keys of the stored files include "messenger-".
    const auto it = m_messenger.files.constFind(file.mid(int(qstrlen("/download/"))));
    if (it == m_messenger.files.cend())
        return std::nullopt;
    return it.value();
}

// Besides the settings this drops the uploaded files and restarts the counters. The messenger
// stays on.
void TestServer::resetMessenger()
{
    m_messenger = Messenger();
    m_messenger.enabled = true;
}

// Fills what sent and loaded lines have in common; the callers add the text and, for inbound
// lines, the display name. The wamid is built from the last part of the name: "events/event-7"
// gives "wamid.event-7".
vx::proto::event::Event TestServer::messengerEvent(const QString &name, const QString &source, const QString &target,
                                                   const QString &number, qint64 timeMs)
{
    vx::proto::event::Event event;
    event.set_name(name.toStdString());
    event.set_source(source.toStdString());
    event.set_target(target.toStdString());
    *event.mutable_update_time() = vx::proto::timestampFromMSecs(timeMs);
    auto *entry = event.mutable_payload()->mutable_whatsapp_whatsappentry();
    entry->set_wamid(QStringLiteral("wamid.%1").arg(name.section(QLatin1Char('/'), -1)).toStdString());
    entry->set_number(number.toStdString());
    return event;
}

// All events travel in one message, in the order given. They go straight to push(), not through
// appendEvent() as a text the client sends does.
void TestServer::pushMessengerEvents(const QList<vx::proto::event::Event> &events)
{
    ServerMessage live;
    for (const auto &event : events)
        *live.mutable_eventsevent()->add_events() = event;
    push(live);
}

// Returns true when the request is dealt with, even if by silence, and false when it isn't the
// messenger's, in which case nothing has been sent. Cases that break share the send at the end.
bool TestServer::answerMessenger(QWebSocket *socket, const ClientMessage &msg)
{
    ServerMessage reply;
    reply.set_id(msg.id());
    switch (msg.msg_case()) {
    case ClientMessage::kGetTemplatesRequest: {
        auto *answer = reply.mutable_gettemplatesresponse();
        answer->set_outcome(vx::proto::whatsapp::GetTemplatesResponse::OUTCOME_SUCCESS);
        for (const auto &entry : std::as_const(m_messenger.templates))
            *answer->add_templates() = entry;
        break;
    }
    case ClientMessage::kSendMessageRequest: {
        // Chat texts go to users; only texts to a messenger path are ours.
        const QString target = QString::fromStdString(msg.sendmessagerequest().target());
        if (!target.contains(QStringLiteral("/whatsapp/")))
            return false;
        if (!m_messenger.refusedText.isNull()
            && QString::fromStdString(msg.sendmessagerequest().textmessage().message()) == m_messenger.refusedText) {
            reply.mutable_failure()->set_message("refused");
            break;
        }
        // As the company's server does, the text goes into the event log as
        // a line of the conversation, which every session of the user gets
        // (the sender's too, whose conversation shows it from there).
        const qsizetype path = target.indexOf(QStringLiteral("/whatsapp/"));
        // For the target "queues/queue-1/whatsapp/tel-0049123" the path starts at 14, the number
        // is first "0049123" and then "+49123". The length of "/whatsapp/tel-" is skipped without
        // a look at the "tel-" part.
        QString number = target.mid(path + qsizetype(qstrlen("/whatsapp/tel-")));
        if (number.startsWith(QLatin1String("00")))
            number = QLatin1Char('+') + number.mid(2);
        // The name uses the place the event is about to take in the log, one after the present
        // size. The user as source and the team's "/whatsapp" path as target mark an outbound
        // line, just as in loadMessenger().
        auto event = messengerEvent(QStringLiteral("events/event-%1").arg(logSize() + 1), ownUserName(),
                                    target.left(path) + QStringLiteral("/whatsapp"), number,
                                    QDateTime::currentMSecsSinceEpoch());
        *event.mutable_payload()->mutable_whatsapp_whatsappentry()->mutable_text_message() =
                msg.sendmessagerequest().textmessage();
        // The sender gets the event's name in the reply before the event itself is appended.
        // Returning here keeps the shared send below from answering twice.
        reply.mutable_sendmessageresponse()->set_name(event.name());
        send(socket, reply);
        appendEvent(event);
        return true;
    }
    case ClientMessage::kSendTemplatedMessageRequest: {
        auto *answer = reply.mutable_sendtemplatedmessageresponse();
        answer->set_outcome(m_messenger.templateOutcome);
        // Numbers are used up by successes only, so names of sent templates have no gaps. No line
        // is added to the event log for a template.
        if (m_messenger.templateOutcome == vx::proto::whatsapp::SendTemplatedMessageResponse::OUTCOME_SUCCESS)
            answer->set_name(QStringLiteral("events/sent-%1").arg(m_messenger.nextSent++).toStdString());
        break;
    }
    case ClientMessage::kUpdateJournalAnnotationRequest:
        // True without a reply: the request counts as handled, so the client is left waiting.
        if (m_messenger.markAnswer == MessengerAnswer::Silence)
            return true;
        if (m_messenger.markAnswer == MessengerAnswer::Failure)
            reply.mutable_failure()->set_message(m_messenger.markFailure.toStdString());
        else
            reply.mutable_updatejournalannotationresponse();
        break;
    case ClientMessage::kCreateAssetRequest: {
        const QString parent = QString::fromStdString(msg.createassetrequest().parent());
        // Both a URL pattern and a parent on a messenger path are needed; other uploads are left
        // to the caller.
        if (m_messenger.assetUrl.isEmpty() || !parent.contains(QStringLiteral("/whatsapp/")))
            return false;
        auto *answer = reply.mutable_createassetresponse();
        const int asset = m_messenger.nextAsset++;
        answer->set_url(m_messenger.assetUrl.arg(asset).toStdString());
        *answer->mutable_fileasset() = msg.createassetrequest().fileasset();
        // The name is joined without a separator, so the parent has to end in a slash for its last
        // part to be "messenger-1". That part goes into the download URL and is the key of the
        // stored file.
        if (m_messenger.namedAssets)
            answer->mutable_fileasset()->set_object_name(
                    (parent + QStringLiteral("messenger-%1").arg(asset)).toStdString());
        break;
    }
    case ClientMessage::kGetAssetRequest: {
        const QString name = QString::fromStdString(msg.getassetrequest().name());
        // Beside the chat's files only the conversations' own are ours.
        if (m_messenger.downloadUrl.isEmpty()
            || (m_messenger.namedAssets && !name.contains(QStringLiteral("/whatsapp/"))))
            return false;
        reply.mutable_getassetresponse()->set_url(
                m_messenger.downloadUrl.arg(name.section(QLatin1Char('/'), -1)).toStdString());
        break;
    }
    default:
        return false;
    }
    send(socket, reply);
    return true;
}

// Adds the file's conversations behind the events the log already has, so it can be called again
// for a further file. The templates, however, replace the earlier ones.
bool TestServer::loadMessenger(const QString &path, QString *error)
{
    QJsonObject root;
    if (!readJsonObject(path, &root, error))
        return false;

    QList<vx::proto::whatsapp::Template> templates;
    for (const QJsonValue &value : root.value(QStringLiteral("templates")).toArray()) {
        const QJsonObject object = value.toObject();
        vx::proto::whatsapp::Template entry;
        entry.set_id(object.value(QStringLiteral("id")).toString().toStdString());
        entry.set_caption(object.value(QStringLiteral("caption")).toString().toStdString());
        entry.set_body(object.value(QStringLiteral("body")).toString().toStdString());
        entry.set_state(vx::proto::whatsapp::Template::STATE_APPROVED);
        for (const QJsonValue &placeholder : object.value(QStringLiteral("placeholders")).toArray()) {
            auto *added = entry.add_placeholders();
            added->set_key(placeholder.toObject().value(QStringLiteral("key")).toString().toStdString());
            added->set_example(placeholder.toObject().value(QStringLiteral("example")).toString().toStdString());
        }
        templates.append(entry);
    }
    // This happens before the check for an empty file, so even a load that fails there has cleared
    // the templates and turned the messenger on.
    setMessengerTemplates(templates);

    // The lines, oldest first, as events after the event log there is.
    struct Line
    {
        qint64 timeMs;
        vx::proto::event::Event event;
    };
    QList<Line> lines;
    // One time for all lines keeps their distances exact: "minutesAgo" of 5 and 3 end up 120000 ms
    // apart.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const QJsonValue &value : root.value(QStringLiteral("conversations")).toArray()) {
        const QJsonObject conversation = value.toObject();
        const QString number = conversation.value(QStringLiteral("number")).toString();
        const QString team = conversation.value(QStringLiteral("team")).toString(QStringLiteral("queues/queue-1"));
        for (const QJsonValue &lineValue : conversation.value(QStringLiteral("lines")).toArray()) {
            const QJsonObject line = lineValue.toObject();
            // A line that doesn't say otherwise comes from the customer.
            const bool inbound = line.value(QStringLiteral("inbound")).toBool(true);
            const qint64 time = now - qint64(line.value(QStringLiteral("minutesAgo")).toInt()) * 60000;
            const QString agent = line.value(QStringLiteral("agent")).toString(QStringLiteral("users/user-42"));
            // This name is replaced when the log hands out the event, but the wamid made from it
            // stays. lines.size() counts across conversations, so each wamid within a file
            // differs.
            auto event = messengerEvent(QStringLiteral("events/messenger-%1").arg(lines.size() + 1),
                                        inbound ? team + QStringLiteral("/whatsapp") : agent,
                                        inbound ? team : team + QStringLiteral("/whatsapp"), number, time);
            auto *entry = event.mutable_payload()->mutable_whatsapp_whatsappentry();
            if (inbound)
                entry->set_display_name(conversation.value(QStringLiteral("displayName")).toString().toStdString());
            entry->mutable_text_message()->set_message(line.value(QStringLiteral("text")).toString().toStdString());
            lines.append({time, event});
        }
    }
    if (lines.isEmpty() && templates.isEmpty()) {
        if (error)
            *error = QStringLiteral("no conversations or templates in %1").arg(path);
        return false;
    }
    // Merges the conversations into one sequence by time. The stable sort keeps lines of the same
    // minute in the order of the file.
    std::stable_sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) { return a.timeMs < b.timeMs; });
    const quint64 before = m_eventCount;
    const auto earlier = m_eventGenerator;
    m_eventCount = before + quint64(lines.size());
    m_eventGenerator = [before, earlier, lines](quint64 number, vx::proto::event::Event &event) {
        // Without an earlier generator the old numbers still need content, so they become plain
        // chat texts.
        if (number <= before) {
            if (earlier)
                earlier(number, event);
            else
                event.mutable_payload()->mutable_chat_textmessage()->set_message("hello");
            return;
        }
        // The log's own name stays: the client resumes after it.
        const std::string name = event.name();
        // The assignment overwrites the whole event, its name included, which is why the name is
        // saved first and put back after.
        event = lines.at(qsizetype(number - before - 1)).event;
        event.set_name(name);
    };
    return true;
}

} // namespace vxtest
