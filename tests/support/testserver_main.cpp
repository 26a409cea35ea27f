// The test server as a process of its own. Prints one line
//   READY <port> <ca.pem path> <token>
// once it listens, then serves until killed. Options:
//   --events N        size of the event log
//   --frame N         events per EventsEvent frame
//   --claims JSON     token claims: instance, workstation, client_version,
//                     client_features (array), app_info (object)
//   --contacts FILE   answer contact lists and contact details from FILE:
//                     {"contactList": <ContactList>, "contacts": [<Contact>]}
//                     in the schema's JSON mapping
//   --phonebooks FILE answer phonebook pages, searches and entry commands
//                     from FILE: {"company": [<PhonebookEntry>],
//                     "private": {"<user name>": [<PhonebookEntry>]}}
//   --signin          also serve the browser sign-in and the token
//                     authentication over HTTPS; prints "SIGNIN <host:port>"
//                     before the READY line
//   --journal ROWS    the event log is journal traffic for a client that
//                     already holds the journal rows events/event-1 ... ROWS
//                     (records vxrs/chain-K/1): new entries, notes, single
//                     read marks and transcriptions in turn, named after
//                     those rows
//   --chat-mix        the event log is chat traffic from users/user-7 to
//                     users/user-42: two texts, a reaction to the text
//                     before and a seen marker in turn
//   --asset-url URL   answer every request to create an asset with URL as
//                     its upload address
//   --chats FILE      the event log is the chat texts of FILE, oldest first,
//                     over the last hours: {"chats": [{"from": "users/user-7",
//                     "to": "users/user-42", "text": "..."}]}
//   --calls           the user has a desk phone ("desk"), and once the
//                     client has caught up with the event log two calls
//                     run on it: an outside caller connected, a colleague
//                     on hold
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QTimer>

#include "asset.pb.h"
#include "call.pb.h"
#include "chat.pb.h"
#include "event.pb.h"
#include "proto/timestamps.h"
#include "signinserver.h"
#include "testserver.h"

namespace {

// Journal traffic over `rows` stored rows: every fourth event a new entry,
// the others a note, a read mark or a transcription of a stored row.
void journalEvent(quint64 rows, quint64 number, vx::proto::event::Event &event)
{
    const quint64 own = rows + number;
    const quint64 row = (number * 7919) % rows + 1;
    const QString record = QStringLiteral("vxrs/chain-%1/1").arg(row);
    event.set_name(QStringLiteral("events/event-%1").arg(own).toStdString());
    event.set_source("users/user-7");
    event.set_target("users/user-42");
    *event.mutable_update_time() = vx::proto::timestampFromMSecs(qint64(1700000000 + own) * 1000);
    auto *payload = event.mutable_payload();
    switch (number % 4) {
    case 0: {
        auto *entry = payload->mutable_call_journalentry();
        entry->set_inbound(true);
        entry->set_result(vx::proto::call::RESULT_HANGUP);
        entry->set_number("0301234");
        entry->set_display_name("Anna Schmidt");
        entry->set_annotatable(true);
        entry->set_record(QStringLiteral("vxrs/chain-%1/1").arg(own).toStdString());
        break;
    }
    case 1: {
        auto *note = payload->mutable_call_journalnote();
        note->set_event_name(QStringLiteral("events/event-%1").arg(row).toStdString());
        note->mutable_message()->set_message(QStringLiteral("note %1").arg(number).toStdString());
        note->set_symbol(vx::proto::call::JournalNote::Symbol(number % 6));
        break;
    }
    case 2: {
        auto *mark = payload->mutable_call_journalannotation();
        mark->set_record(record.toStdString());
        mark->set_handled_type(vx::proto::call::JournalAnnotation::HANDLED);
        break;
    }
    default: {
        auto *transcription = payload->mutable_call_transcriptionrecord();
        transcription->set_record(record.toStdString());
        transcription->set_transcription_outcome(vx::proto::call::TranscriptionRecord::OUTCOME_COMPLETED);
        transcription->set_transcription("Hello, this is a transcribed sentence.");
        transcription->set_segment_index(qint64(number % 3));
        break;
    }
    }
}

// Chat traffic: texts, reactions to the text before and seen markers.
void chatMixEvent(quint64 number, vx::proto::event::Event &event)
{
    *event.mutable_update_time() = vx::proto::timestampFromMSecs(qint64(1700000000 + number) * 1000);
    auto *payload = event.mutable_payload();
    switch (number % 4) {
    case 2: {
        auto *reaction = payload->mutable_chat_reaction();
        reaction->set_name(QStringLiteral("events/event-%1").arg(number - 1).toStdString());
        reaction->set_reaction(number % 8 == 2 ? "\U0001F44D" : "\U0001F602");
        break;
    }
    case 3:
        event.set_source("users/user-42");
        event.set_target("users/user-7");
        payload->mutable_chat_messagesseen();
        break;
    default:
        payload->mutable_chat_textmessage()->set_message(
                QStringLiteral("message %1 of the chat traffic").arg(number).toStdString());
        break;
    }
}

struct ChatLine
{
    std::string from;
    std::string to;
    std::string text;
};

bool loadChats(const QString &path, QList<ChatLine> *lines, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    const QJsonArray chats = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("chats")).toArray();
    for (const QJsonValue &chat : chats) {
        const QJsonObject line = chat.toObject();
        lines->append({line.value(QStringLiteral("from")).toString().toStdString(),
                       line.value(QStringLiteral("to")).toString().toStdString(),
                       line.value(QStringLiteral("text")).toString().toStdString()});
    }
    if (lines->isEmpty()) {
        *error = QStringLiteral("no chats in %1").arg(path);
        return false;
    }
    return true;
}

vx::proto::message::ServerMessage channelEvent(quint64 id, const char *type, bool outbound, const char *number,
                                               const char *name, qint64 busySeconds)
{
    vx::proto::message::ServerMessage msg;
    auto *event = msg.mutable_channelevent();
    event->set_phonecallid(id);
    event->set_eventtype(type);
    event->set_eventid(QStringLiteral("SIP/desk-%1").arg(id).toStdString());
    event->set_chain(QStringLiteral("demo-chain-%1").arg(id).toStdString());
    event->set_device("desk");
    event->set_outbound(outbound);
    event->set_internal(outbound);
    event->set_username("alice");
    if (outbound) {
        event->set_sourcenumber("242");
        event->set_sourcename("Alice Example");
        event->set_targetnumber(number);
        event->set_targetname(name);
    } else {
        event->set_sourcenumber(number);
        event->set_sourcename(name);
        event->set_targetnumber("242");
        event->set_targetname("Alice Example");
    }
    *event->mutable_busysince() =
            vx::proto::timestampFromMSecs(QDateTime::currentMSecsSinceEpoch() - busySeconds * 1000);
    return msg;
}

// A desk phone for the user and two calls on it once the client has caught
// up: every later connection of the client gets them again.
void seedCalls(vxtest::TestServer &server)
{
    vx::proto::legacy::Phonedevice desk;
    desk.set_id(1);
    desk.set_name("desk");
    desk.set_caption("Desk phone");
    desk.set_type("sip");
    for (const char *capability : {"dial", "offhook", "hold", "transfer", "conference", "dtmf"})
        desk.add_capabilities(capability);
    server.setUserDevices({desk});
    QObject::connect(&server, &vxtest::TestServer::replayFinished, &server, [&server] {
        QTimer::singleShot(1000, &server, [&server] {
            server.push(channelEvent(9001, "ringing", false, "0301234567", "Anna Schmidt", 0));
            server.push(channelEvent(9001, "busy", false, "0301234567", "Anna Schmidt", 95));
            server.push(channelEvent(9002, "ringing", true, "207", "Maria Jensen", 0));
            server.push(channelEvent(9002, "hold", true, "207", "Maria Jensen", 30));
        });
    });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("events"), QStringLiteral("event count"), QStringLiteral("n"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("frame"), QStringLiteral("events per frame"), QStringLiteral("n"),
                      QStringLiteral("500")});
    parser.addOption({QStringLiteral("claims"), QStringLiteral("token claims"), QStringLiteral("json")});
    parser.addOption({QStringLiteral("signin"), QStringLiteral("serve the sign-in over HTTPS")});
    parser.addOption({QStringLiteral("contacts"), QStringLiteral("contact list and records"), QStringLiteral("file")});
    parser.addOption({QStringLiteral("phonebooks"), QStringLiteral("company and private phonebooks"), QStringLiteral("file")});
    parser.addOption({QStringLiteral("chat-mix"), QStringLiteral("chat traffic as the event log")});
    parser.addOption({QStringLiteral("asset-url"), QStringLiteral("upload address of new assets"), QStringLiteral("url")});
    parser.addOption({QStringLiteral("chats"), QStringLiteral("chat texts as the event log"), QStringLiteral("file")});
    parser.addOption({QStringLiteral("routes"), QStringLiteral("outbound routes"), QStringLiteral("file")});
    parser.addOption({QStringLiteral("locations"), QStringLiteral("locations the user can log in to"),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("journal"), QStringLiteral("journal traffic over stored rows"), QStringLiteral("rows")});
    parser.addOption({QStringLiteral("calls"), QStringLiteral("a desk phone with two calls on it")});
    parser.process(app);

    vxtest::TestServer server;
    QString error;
    if (!server.start(&error)) {
        QTextStream(stderr) << "test server: " << error << Qt::endl;
        return 1;
    }
    server.setEventCount(parser.value(QStringLiteral("events")).toULongLong());
    server.setEventsPerFrame(parser.value(QStringLiteral("frame")).toInt());
    if (parser.isSet(QStringLiteral("journal"))) {
        const quint64 rows = qMax<quint64>(1, parser.value(QStringLiteral("journal")).toULongLong());
        server.setEventGenerator([rows](quint64 number, vx::proto::event::Event &event) { journalEvent(rows, number, event); });
    }
    if (parser.isSet(QStringLiteral("chat-mix")))
        server.setEventGenerator(chatMixEvent);
    if (parser.isSet(QStringLiteral("asset-url"))) {
        const std::string url = parser.value(QStringLiteral("asset-url")).toStdString();
        server.setHandler([url](const vx::proto::message::ClientMessage &msg) -> std::optional<vx::proto::message::ServerMessage> {
            if (msg.msg_case() != vx::proto::message::ClientMessage::kCreateAssetRequest)
                return std::nullopt;
            vx::proto::message::ServerMessage reply;
            reply.mutable_createassetresponse()->set_url(url);
            return reply;
        });
    }
    if (parser.isSet(QStringLiteral("chats"))) {
        QList<ChatLine> lines;
        if (!loadChats(parser.value(QStringLiteral("chats")), &lines, &error)) {
            QTextStream(stderr) << "test server: " << error << Qt::endl;
            return 1;
        }
        server.setEventCount(quint64(lines.size()));
        // Ten minutes apart, the newest one just now.
        const qint64 newest = QDateTime::currentMSecsSinceEpoch();
        server.setEventGenerator([lines, newest](quint64 number, vx::proto::event::Event &event) {
            const ChatLine &line = lines.at(qsizetype(number - 1) % lines.size());
            event.set_source(line.from);
            event.set_target(line.to);
            *event.mutable_update_time() =
                    vx::proto::timestampFromMSecs(newest - qint64(quint64(lines.size()) - number) * 600000);
            event.mutable_payload()->mutable_chat_textmessage()->set_message(line.text);
        });
    }
    if (parser.isSet(QStringLiteral("calls")))
        seedCalls(server);
    if (parser.isSet(QStringLiteral("contacts")) && !server.loadContacts(parser.value(QStringLiteral("contacts")), &error)) {
        QTextStream(stderr) << "test server: " << error << Qt::endl;
        return 1;
    }

    if (parser.isSet(QStringLiteral("phonebooks"))
        && !server.loadPhonebooks(parser.value(QStringLiteral("phonebooks")), &error)) {
        QTextStream(stderr) << "test server: " << error << Qt::endl;
        return 1;
    }

    if (parser.isSet(QStringLiteral("routes"))
        && !server.loadOutboundRoutes(parser.value(QStringLiteral("routes")), &error)) {
        QTextStream(stderr) << "test server: " << error << Qt::endl;
        return 1;
    }
    if (parser.isSet(QStringLiteral("locations"))
        && !server.loadLocations(parser.value(QStringLiteral("locations")), &error)) {
        QTextStream(stderr) << "test server: " << error << Qt::endl;
        return 1;
    }

    const QJsonObject claimsJson = QJsonDocument::fromJson(parser.value(QStringLiteral("claims")).toUtf8()).object();
    vxtest::TokenClaims claims;
    if (claimsJson.contains(QStringLiteral("instance")))
        claims.instance = claimsJson.value(QStringLiteral("instance")).toString();
    claims.workstation = claimsJson.value(QStringLiteral("workstation")).toString();
    claims.clientVersion = claimsJson.value(QStringLiteral("client_version")).toString();
    for (const auto &feature : claimsJson.value(QStringLiteral("client_features")).toArray())
        claims.clientFeatures.append(feature.toString());
    claims.appInfoJson = QJsonDocument(claimsJson.value(QStringLiteral("app_info")).toObject()).toJson(QJsonDocument::Compact);
    const QString token = server.issueToken(claims);

    QString caPath;
    {
        const QString path = QDir::temp().filePath(QStringLiteral("vx-testserver-ca-%1.pem").arg(QCoreApplication::applicationPid()));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            for (const auto &cert : server.caCertificates())
                file.write(cert.toPem());
            caPath = path;
        }
    }
    vxtest::SignInServer signIn(server);
    if (parser.isSet(QStringLiteral("signin"))) {
        if (!signIn.start(&error)) {
            QTextStream(stderr) << "test server: " << error << Qt::endl;
            return 1;
        }
        QTextStream(stdout) << "SIGNIN " << signIn.host() << Qt::endl;
    }
    QTextStream(stdout) << "READY " << server.port() << ' ' << caPath << ' ' << token << Qt::endl;
    const int rc = app.exec();
    QFile::remove(caPath);
    return rc;
}
