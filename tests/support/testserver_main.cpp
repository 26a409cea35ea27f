// The test server as a process of its own. Prints one line
//   READY <port> <ca.pem path> <token>
// once it listens, then serves until SIGTERM or SIGINT, after which it stops
// its registrar and phones and removes its temporary folders. Options:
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
//   --signin-port N   the port of the sign-in (443: the client is given the
//                     bare host and reaches the SIP side on 5061)
//   --journal ROWS    the event log is journal traffic for a client that
//                     already holds the journal rows events/event-1 ... ROWS
//                     (records vxrs/chain-K/1): new entries, notes, single
//                     read marks and transcriptions in turn, named after
//                     those rows
//   --switch-log      the event log is extension switch changes: ten
//                     switches telephony/extensionswitch-1 ... 10, switched
//                     on and off in turn by users/user-42, users/user-7 or
//                     the switch itself
//   --chat-mix        the event log is chat traffic from users/user-7 to
//                     users/user-42: two texts, a reaction to the text
//                     before and a seen marker in turn
//   --asset-url URL   answer every request to create an asset with URL as
//                     its upload address
//   --chats FILE      the event log is the chat texts of FILE, oldest first,
//                     over the last hours: {"chats": [{"from": "users/user-7",
//                     "to": "users/user-42", "text": "..."}]}
//   --journal-file FILE  demo calls after the chats of the event log: one
//                     journal entry each, then its note or read mark (see
//                     loadDemoJournal for the format)
//   --calls           the user has a desk phone ("desk"), and once the
//                     client has caught up with the event log two calls
//                     run on it: an outside caller connected, a colleague
//                     on hold
//   --desk-phone      the user has a desk phone ("desk") and no call on it:
//                     the user's calls ring the colleague, who answers
//                     after a moment
//   --profiles FILE   status profiles from FILE: {"profiles": [<Profile>]}
//                     in the schema's JSON mapping; the full list is pushed
//                     once the client has caught up and after every change,
//                     and fetch, create, update and delete are answered
//   --line-keys FILE  the line keys of the user's desk phones from FILE:
//                     {"devices": [{"device": <id>, "adminBlfSet": <BlfSet>,
//                     "blfSet": <BlfSet>}]} in the schema's JSON mapping;
//                     loads, saves and resets are answered (a device not
//                     listed has an empty set of its own), and the desk
//                     phone of --calls offers line keys
//   --messenger FILE  messenger conversations and templates from FILE (see
//                     TestServer::loadMessenger): the lines join the end of
//                     the event log, templates, texts and handled marks are
//                     answered (files through the sign-in server), and the
//                     user's account has the messenger switched on
//   --state DIR       keep the server in DIR from one run to the next: its
//                     CA and key, its port, the tokens it issued and the
//                     events appended to its log (a restart of the company
//                     server)
//   --stateful        the server keeps what the user does for the run, as the
//                     company's does: chat texts, markers, reactions,
//                     deletions, files and groups, journal notes, labels and
//                     handled marks, extension switches and doors,
//                     favourites, the preferred device, the own
//                     redirection and team avatars, the password, the PIN
//                     (2420), the user's sessions; Maria
//                     (users/user-7) answers chat texts; a request nothing
//                     answers fails at once
//   --media           video in the connected call: without --calls the user
//                     has a desk phone with one connected call to a
//                     colleague (phonecalls/phonecall-9101); media requests
//                     are answered and the media server's side is a peer
//                     linked over ws://127.0.0.1:<port> (see MediaRelay);
//                     prints "MEDIA <port>" before the READY line
//   --journal-audio   the user's voicemail box holds a message of Lena
//                     (209), and the journal a recorded call with Tom (208):
//                     both play (the audio comes from the sign-in server)
//   --sip PORT        the telephone system's SIP side: the user has a
//                     softphone ("soft", SIP user 242, password "secret")
//                     beside the desk phone, a kamailio TLS registrar that
//                     demands SRTP listens on 127.0.0.1:PORT (0: a free
//                     port) and every colleague of --contacts has a phone
//                     on it that answers the user's calls; prints
//                     "SIP <port> <folder of its logs>" before the READY line
// Lines on the standard input are commands to the telephone system (see
// TelephoneSystem::command): "call 207" lets colleague 207 call the user
// ("call 903": the doorbell rings the desk phone), "ring 209 208" rings a
// call from 209 at colleague 208 for the user to pick up,
// "voicemail 207 20" leaves a voicemail, "hangup" ends every call of the
// user's from the other side. "drop" drops every client link without a
// close handshake (a reset connection); "offline" drops them and takes no
// new one until "online". With --stateful, "text-answer MODE [MS]" sets how
// the next text the client sends is answered: "late" (stored at once,
// answered after MS), "twice" (stored, answered twice), "never" (neither
// stored nor answered), "stored-late" (stored and answered after MS);
// "own-text TARGET SECONDS TEXT" logs a text of the user's to TARGET as if
// sent from another session SECONDS before now; "own-texts" prints one line
// "OWNTEXT <event> <target> <ms since the epoch> <text as a JSON string>"
// per text of the user's in the log, then "OWNTEXTS <count>";
// "file-delivery whole|unsized|cut [SIZE|none]" sets how the stored chat
// files are served from now on: with their length, without one (ended by
// the connection's close) or cut off halfway as a proxy leaves them, and
// what their asset answers announce (SIZE bytes, no size, or by default
// the file's own); "push-frames COUNT MB" appends COUNT frames of texts from users/user-7 of
// about MB megabytes each, sent at once to every client that has caught up,
// and prints "PUSHED <frames> <texts>".
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "asset.pb.h"
#include "base.pb.h"
#include "call.pb.h"
#include "chat.pb.h"
#include "event.pb.h"
#include "profile.pb.h"
#include "proto/json.h"
#include "proto/timestamps.h"
#include "signinserver.h"
#include "telephonesip.h"
#include "telephonesystem.h"
#include "testserver.h"
#include "testservermedia.h"

namespace {

// Extension switch changes: ten switches in turn, each switched on and off
// by the user, another user or its own schedule.
void switchLogEvent(quint64 number, vx::proto::event::Event &event)
{
    const QString target = QStringLiteral("telephony/extensionswitch-%1").arg(number % 10 + 1);
    QString source;
    switch (number % 3) {
    case 0:
        source = QStringLiteral("users/user-42");
        break;
    case 1:
        source = QStringLiteral("users/user-7");
        break;
    default:
        source = target + QStringLiteral("/schedule");
        break;
    }
    event.set_source(source.toStdString());
    event.set_target(target.toStdString());
    *event.mutable_update_time() = vx::proto::timestampFromMSecs(qint64(1700000000 + number) * 1000);
    event.mutable_payload()->mutable_telephony_extensionswitchlog()->set_state(number % 2 == 0);
}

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

// Demo journal: calls and their notes from a JSON file, {"journal": [
// {"minutesAgo": 30, "displayName": "Anna",
// "number": "+49301234", "inbound": true, "result": 1, "from": "trunks/trunk-1",
// "to": "users/user-42", "unread": true, "note": "call back", "symbol": 3}]}.
// Each call is one journal entry event, followed by one note event when it
// has a note. Like every event of the log they are named after their place
// in it ("events/event-<position>", the numbers the client resumes by).
struct DemoJournalCall
{
    QJsonObject fields;
};

bool loadDemoJournal(const QString &path, QList<DemoJournalCall> *calls, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    const QJsonArray rows = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("journal")).toArray();
    for (const QJsonValue &row : rows)
        calls->append({row.toObject()});
    if (calls->isEmpty()) {
        *error = QStringLiteral("no journal in %1").arg(path);
        return false;
    }
    return true;
}

// The events of the demo journal: two per call (the entry, then its note or
// a read mark).
quint64 demoJournalEventCount(const QList<DemoJournalCall> &calls)
{
    return quint64(calls.size()) * 2;
}

// `index` counts the journal's events from 0; `position` is the event's
// place in the whole log (from 1), which names it.
void demoJournalEvent(const QList<DemoJournalCall> &calls, qint64 now, quint64 index, quint64 position,
                      vx::proto::event::Event &event)
{
    const QJsonObject f = calls.at(qsizetype(index / 2)).fields;
    const QString record = QStringLiteral("vxrs/demo-chain-%1/1").arg(index / 2 + 1);
    const qint64 time = now - qint64(f.value(QStringLiteral("minutesAgo")).toInt()) * 60000;
    event.set_source(f.value(QStringLiteral("from")).toString(QStringLiteral("trunks/trunk-1")).toStdString());
    event.set_target(f.value(QStringLiteral("to")).toString(QStringLiteral("users/user-42")).toStdString());
    auto *payload = event.mutable_payload();
    if (index % 2 == 0) {
        *event.mutable_update_time() = vx::proto::timestampFromMSecs(time);
        auto *entry = payload->mutable_call_journalentry();
        entry->set_inbound(f.value(QStringLiteral("inbound")).toBool(true));
        entry->set_result(vx::proto::call::Result(f.value(QStringLiteral("result")).toInt(1)));
        entry->set_number(f.value(QStringLiteral("number")).toString().toStdString());
        entry->set_display_name(f.value(QStringLiteral("displayName")).toString().toStdString());
        entry->set_duration(quint64(f.value(QStringLiteral("duration")).toInt(95)));
        entry->set_annotatable(true);
        entry->set_record(record.toStdString());
        return;
    }
    *event.mutable_update_time() = vx::proto::timestampFromMSecs(time + 1000);
    const QString note = f.value(QStringLiteral("note")).toString();
    if (!note.isEmpty()) {
        auto *journalNote = payload->mutable_call_journalnote();
        // The call's entry, the event before.
        journalNote->set_event_name(QStringLiteral("events/event-%1").arg(position - 1).toStdString());
        journalNote->mutable_message()->set_message(note.toStdString());
        journalNote->set_symbol(vx::proto::call::JournalNote::Symbol(f.value(QStringLiteral("symbol")).toInt(1)));
        return;
    }
    auto *mark = payload->mutable_call_journalannotation();
    mark->set_record(record.toStdString());
    mark->set_handled_type(f.value(QStringLiteral("unread")).toBool() ? vx::proto::call::JournalAnnotation::UNREAD
                                                                      : vx::proto::call::JournalAnnotation::HANDLED);
}

// Event `number` (from 1) of the chat lines, ten minutes apart, the newest
// one at `newest`.
void chatLineEvent(const QList<ChatLine> &lines, qint64 newest, quint64 number, vx::proto::event::Event &event)
{
    const ChatLine &line = lines.at(qsizetype(number - 1) % lines.size());
    event.set_source(line.from);
    event.set_target(line.to);
    *event.mutable_update_time() =
            vx::proto::timestampFromMSecs(newest - qint64(quint64(lines.size()) - number) * 600000);
    event.mutable_payload()->mutable_chat_textmessage()->set_message(line.text);
}

// The demo journal's events after the chat lines of --chats, if any.
bool addDemoJournal(vxtest::TestServer &server, const QCommandLineParser &parser, QString *error)
{
    QList<DemoJournalCall> calls;
    if (!loadDemoJournal(parser.value(QStringLiteral("journal-file")), &calls, error))
        return false;
    QList<ChatLine> lines;
    if (parser.isSet(QStringLiteral("chats")) && !loadChats(parser.value(QStringLiteral("chats")), &lines, error))
        return false;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const quint64 chatCount = quint64(lines.size());
    server.setEventCount(chatCount + demoJournalEventCount(calls));
    server.setEventGenerator([lines, calls, now, chatCount](quint64 number, vx::proto::event::Event &event) {
        if (number <= chatCount)
            chatLineEvent(lines, now, number, event);
        else
            demoJournalEvent(calls, now, number - chatCount - 1, number, event);
    });
    return true;
}

// The messenger conversations of --messenger; the session switches the
// messenger on, keeping the roles set before.
bool addMessenger(vxtest::TestServer &server, const QCommandLineParser &parser, QString *error)
{
    if (!server.loadMessenger(parser.value(QStringLiteral("messenger")), error))
        return false;
    // Files sent in a conversation go to the sign-in server and come back
    // from it.
    server.setMessengerFiles();
    QStringList roles{QStringLiteral("chat.allowed")};
    if (parser.isSet(QStringLiteral("profiles")))
        roles.append(QStringLiteral("profile.personal"));
    server.setSessionResponse(
            vxtest::TestServer::makeSessionResponse(42, roles, false, QStringLiteral("KX-18632_enable_whatsapp")));
    return true;
}

// The user's desk phone of the seeded calls.
vx::proto::legacy::Phonedevice deskPhone()
{
    vx::proto::legacy::Phonedevice desk;
    desk.set_id(1);
    desk.set_name("desk");
    desk.set_caption("Desk phone");
    desk.set_type("sip");
    for (const char *capability : {"dial", "offhook", "hold", "transfer", "conference", "dtmf"})
        desk.add_capabilities(capability);
    return desk;
}

// The user's softphone of --sip.
vx::proto::legacy::Phonedevice softphone()
{
    vx::proto::legacy::Phonedevice soft;
    soft.set_id(2);
    soft.set_name("soft");
    soft.set_caption("Softphone");
    soft.set_type("Integrated Softphone");
    soft.set_peeruser("242");
    soft.set_peerpass("secret");
    soft.set_srtp(true);
    for (const char *capability : {"dial", "offhook", "hold", "transfer", "conference", "dtmf", "mute"})
        soft.add_capabilities(capability);
    return soft;
}

// The SIP side of --sip: the registrar with the server's own certificate,
// a phone for each colleague of the contact list; the user's devices are
// the desk phone and the softphone.
std::unique_ptr<vxtest::SipPhones> startSip(vxtest::TestServer &server, const QCommandLineParser &parser,
                                            QString *error)
{
    vxtest::TelephoneSystem *phone = server.telephone();
    vx::proto::legacy::Phonedevice desk = deskPhone();
    if (parser.isSet(QStringLiteral("line-keys")))
        desk.add_capabilities("blfset");
    server.setUserDevices({desk, softphone()});
    // The user takes a second call (a colleague, the doorbell) while in one.
    server.setCallWaiting(true);
    phone->addDeskPhone(QStringLiteral("desk"), QStringLiteral("1"));
    phone->addSoftphone(QStringLiteral("soft"), QStringLiteral("2"));
    QStringList colleagues;
    for (const auto &contact : server.contactRecords()) {
        if (contact.has_usercontact() && contact.usercontact().username().value() != "alice")
            colleagues.append(QString::fromStdString(contact.usercontact().extension().value()));
    }
    auto sip = std::make_unique<vxtest::SipPhones>(*phone);
    vxtest::SipPhones::Options options;
    options.port = parser.value(QStringLiteral("sip")).toInt();
    const QString certificates = server.certificateDir();
    options.certificate = certificates + QStringLiteral("/server.pem");
    options.key = certificates + QStringLiteral("/server.key");
    options.caFile = certificates + QStringLiteral("/ca.pem");
    options.userSipName = QStringLiteral("242");
    if (!sip->start(options, colleagues, error))
        return nullptr;
    return sip;
}

// A desk phone for the user and two calls on it once the client has caught
// up: every later connection of the client gets them again, as long as they
// run. With line keys the phone offers them.
void seedCalls(vxtest::TestServer &server, bool lineKeys)
{
    vx::proto::legacy::Phonedevice desk = deskPhone();
    if (lineKeys)
        desk.add_capabilities("blfset");
    server.setUserDevices({desk});
    vxtest::TelephoneSystem *phone = server.telephone();
    phone->addDeskPhone(QStringLiteral("desk"), QStringLiteral("1"));
    phone->seedDemoCalls(QStringLiteral("desk"));
}

// The desk phone of --desk-phone, without calls.
void addIdleDeskPhone(vxtest::TestServer &server, bool lineKeys)
{
    vx::proto::legacy::Phonedevice desk = deskPhone();
    if (lineKeys)
        desk.add_capabilities("blfset");
    server.setUserDevices({desk});
    server.telephone()->addDeskPhone(QStringLiteral("desk"), QStringLiteral("1"));
}

// The call of --media without --calls: the user's desk phone with one
// connected call to a colleague, again on every later connection.
constexpr quint64 kMediaCallId = 9101;

void seedMediaCall(vxtest::TestServer &server)
{
    server.setUserDevices({deskPhone()});
    vxtest::TelephoneSystem *phone = server.telephone();
    phone->addDeskPhone(QStringLiteral("desk"), QStringLiteral("1"));
    phone->seedCall(QStringLiteral("desk"),
                    {QStringLiteral("207"), QStringLiteral("Maria Jensen"), QStringLiteral("maria"),
                     QStringLiteral("users/user-7")},
                    true, QStringLiteral("busy"), 12, kMediaCallId);
    QObject::connect(&server, &vxtest::TestServer::replayFinished, &server,
                     [&server] { server.telephone()->announceCalls(); });
}

// The audio of --journal-audio: a message in the user's box, which the
// session's user record names, and a recorded call on the desk phone.
void seedJournalAudio(vxtest::TestServer &server)
{
    vxtest::TelephoneSystem *phone = server.telephone();
    server.setVoicemailbox(phone->mailbox(), phone->user().name);
    phone->leaveVoicemail({QStringLiteral("209"), QStringLiteral("Lena Fischer"), QStringLiteral("lena"),
                           QStringLiteral("users/user-9")},
                          8);
    phone->seedRecordedCall(QStringLiteral("desk"),
                            {QStringLiteral("208"), QStringLiteral("Tom Becker"), QStringLiteral("tom"),
                             QStringLiteral("users/user-8")},
                            true, 12);
}

// The user's status profiles as the server keeps them: the full list goes
// out when the client has caught up and after every change.
class DemoProfiles : public QObject
{
public:
    DemoProfiles(vxtest::TestServer &server, QList<vx::proto::profile::Profile> profiles)
        : m_server(server), m_profiles(std::move(profiles))
    {
        connect(&server, &vxtest::TestServer::replayFinished, this, &DemoProfiles::pushList);
    }

    std::optional<vx::proto::message::ServerMessage> answer(const vx::proto::message::ClientMessage &msg)
    {
        using vx::proto::message::ClientMessage;
        vx::proto::message::ServerMessage reply;
        switch (msg.msg_case()) {
        case ClientMessage::kGetProfileRequest:
            for (const auto &profile : m_profiles) {
                if (profile.name() == msg.get_profile_request().name())
                    *reply.mutable_get_profile_response()->mutable_profile() = profile;
            }
            if (!reply.has_get_profile_response())
                reply.mutable_failure()->set_reason(vx::proto::base::Failure::FAILURE_PROFILE_CRUD_SERVER_ERROR);
            return reply;
        case ClientMessage::kCreateProfileRequest: {
            auto profile = msg.create_profile_request().profile();
            profile.set_name(msg.create_profile_request().parent() + "/profile-" + std::to_string(++m_lastId));
            m_profiles.append(profile);
            *reply.mutable_create_profile_response()->mutable_profile() = profile;
            changed();
            return reply;
        }
        case ClientMessage::kUpdateProfileRequest:
            for (auto &profile : m_profiles) {
                if (profile.name() == msg.update_profile_request().profile().name())
                    profile = msg.update_profile_request().profile();
            }
            *reply.mutable_update_profile_response()->mutable_profile() = msg.update_profile_request().profile();
            changed();
            return reply;
        case ClientMessage::kDeleteProfileRequest:
            m_profiles.removeIf([&msg](const vx::proto::profile::Profile &profile) {
                return profile.name() == msg.delete_profile_request().name();
            });
            reply.mutable_delete_profile_response();
            changed();
            return reply;
        default:
            return std::nullopt;
        }
    }

private:
    void changed() { QTimer::singleShot(200, this, &DemoProfiles::pushList); }

    void pushList()
    {
        m_server.setProfiles(m_profiles);
        vx::proto::message::ServerMessage msg;
        auto *event = msg.mutable_full_profile_list_event();
        for (const auto &profile : std::as_const(m_profiles)) {
            auto *entry = event->add_entries();
            entry->set_name(profile.name());
            *entry->mutable_profile_info() = profile.profile_info();
        }
        m_server.push(msg);
    }

    vxtest::TestServer &m_server;
    QList<vx::proto::profile::Profile> m_profiles;
    int m_lastId = 100;
};

bool loadProfiles(const QString &path, QList<vx::proto::profile::Profile> *profiles, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    const QJsonArray list =
            QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("profiles")).toArray();
    for (const auto &value : list) {
        vx::proto::profile::Profile profile;
        if (!vx::proto::fromJson(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact), &profile, error))
            return false;
        profiles->append(profile);
    }
    return true;
}

// SIGTERM and SIGINT end the event loop, so that the registrar and the
// phones are stopped and the temporary folders removed as on a normal end.
// The handler only writes a byte to a socket pair; the event loop reads it.
int g_stopSocket[2] = {-1, -1};

void onStopSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_stopSocket[0], &byte, 1);
}

bool catchStopSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_stopSocket) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

// The chat commands of the console; false for another line.
bool chatCommand(vxtest::TestServer &server, const QString &line)
{
    using TextAnswer = vxtest::TestServer::TextAnswer;
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.value(0) == QLatin1String("text-answer")) {
        static const QHash<QString, TextAnswer> modes{{QStringLiteral("late"), TextAnswer::Late},
                                                      {QStringLiteral("twice"), TextAnswer::Twice},
                                                      {QStringLiteral("never"), TextAnswer::Never},
                                                      {QStringLiteral("stored-late"), TextAnswer::StoredLate}};
        if (!modes.contains(words.value(1)))
            return false;
        server.answerNextText(modes.value(words.value(1)), words.value(2).toInt());
        return true;
    }
    if (words.value(0) == QLatin1String("file-delivery")) {
        using FileDelivery = vxtest::TestServer::FileDelivery;
        static const QHash<QString, FileDelivery> modes{{QStringLiteral("whole"), FileDelivery::Whole},
                                                        {QStringLiteral("unsized"), FileDelivery::Unsized},
                                                        {QStringLiteral("cut"), FileDelivery::CutShort}};
        bool sized = true;
        const QString size = words.value(2);
        const qint64 announced = size.isEmpty() ? -1 : size == QLatin1String("none") ? 0 : size.toLongLong(&sized);
        if (!modes.contains(words.value(1)) || !sized || announced < -1 || words.size() > 3)
            return false;
        server.setChatFileDelivery(modes.value(words.value(1)), announced);
        return true;
    }
    if (words.value(0) == QLatin1String("own-text") && words.size() >= 4) {
        const qint64 at = QDateTime::currentMSecsSinceEpoch() - words.value(2).toLongLong() * 1000;
        server.postChatText(server.ownUserName(), words.value(1), words.mid(3).join(QLatin1Char(' ')), at);
        return true;
    }
    if (words.value(0) == QLatin1String("push-frames") && words.size() == 3) {
        // Large frames of texts from a colleague, queued behind each other
        // at once; printed once all are handed to the links.
        const int frames = words.value(1).toInt();
        const qint64 bytes = words.value(2).toLongLong() * 1024 * 1024;
        const std::string text(64 * 1024, 'x');
        int texts = 0;
        for (int frame = 0; frame < frames; ++frame) {
            QList<vx::proto::event::Event> events;
            for (qint64 size = 0; size < bytes; size += qint64(text.size())) {
                vx::proto::event::Event event;
                event.set_source("users/user-7");
                event.set_target(server.ownUserName().toStdString());
                event.mutable_payload()->mutable_chat_textmessage()->set_message("pushed " + std::to_string(++texts)
                                                                                 + " " + text);
                events.append(event);
            }
            server.appendEvents(events);
        }
        QTextStream(stdout) << "PUSHED " << frames << ' ' << texts << Qt::endl;
        return true;
    }
    if (line == QLatin1String("own-texts")) {
        const auto texts = server.ownChatTexts();
        QTextStream out(stdout);
        for (const auto &event : texts) {
            const QString text = QString::fromStdString(event.payload().chat_textmessage().message());
            out << "OWNTEXT " << QString::fromStdString(event.name()) << ' ' << QString::fromStdString(event.target())
                << ' ' << event.update_time().seconds() * 1000 + event.update_time().nanos() / 1000000 << ' '
                << QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).chopped(1).mid(1) << '\n';
        }
        out << "OWNTEXTS " << texts.size() << Qt::endl;
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!catchStopSignals()) {
        QTextStream(stderr) << "test server: cannot catch SIGTERM" << Qt::endl;
        return 1;
    }
    // A signal during the start (the SIP phones' registration runs its own
    // loop) is seen here and ends the server before it serves.
    bool stopping = false;
    QSocketNotifier stopNotifier(g_stopSocket[1], QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &app, [&stopping, &stopNotifier] {
        char byte;
        [[maybe_unused]] const ssize_t count = ::read(g_stopSocket[1], &byte, 1);
        stopNotifier.setEnabled(false);
        stopping = true;
        QCoreApplication::quit();
    });
    QCommandLineParser parser;
    parser.addOption(
            {QStringLiteral("events"), QStringLiteral("event count"), QStringLiteral("n"), QStringLiteral("0")});
    parser.addOption(
            {QStringLiteral("frame"), QStringLiteral("events per frame"), QStringLiteral("n"), QStringLiteral("500")});
    parser.addOption({QStringLiteral("claims"), QStringLiteral("token claims"), QStringLiteral("json")});
    parser.addOption({QStringLiteral("signin"), QStringLiteral("serve the sign-in over HTTPS")});
    parser.addOption({QStringLiteral("signin-port"), QStringLiteral("port of the sign-in"), QStringLiteral("port"),
                      QStringLiteral("0")});
    parser.addOption({QStringLiteral("contacts"), QStringLiteral("contact list and records"), QStringLiteral("file")});
    parser.addOption(
            {QStringLiteral("phonebooks"), QStringLiteral("company and private phonebooks"), QStringLiteral("file")});
    parser.addOption({QStringLiteral("chat-mix"), QStringLiteral("chat traffic as the event log")});
    parser.addOption(
            {QStringLiteral("asset-url"), QStringLiteral("upload address of new assets"), QStringLiteral("url")});
    parser.addOption({QStringLiteral("chats"), QStringLiteral("chat texts as the event log"), QStringLiteral("file")});
    parser.addOption({QStringLiteral("routes"), QStringLiteral("outbound routes"), QStringLiteral("file")});
    parser.addOption(
            {QStringLiteral("locations"), QStringLiteral("locations the user can log in to"), QStringLiteral("file")});
    parser.addOption(
            {QStringLiteral("journal"), QStringLiteral("journal traffic over stored rows"), QStringLiteral("rows")});
    parser.addOption({QStringLiteral("calls"), QStringLiteral("a desk phone with two calls on it")});
    parser.addOption({QStringLiteral("desk-phone"), QStringLiteral("a desk phone with no call on it")});
    parser.addOption({QStringLiteral("teams"), QStringLiteral("queues with agents, waiting calls and pause reasons"),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("profiles"), QStringLiteral("status profiles"), QStringLiteral("file")});
    parser.addOption({QStringLiteral("switch-log"), QStringLiteral("extension switch changes as the event log")});
    parser.addOption({QStringLiteral("journal-file"), QStringLiteral("demo calls after the chats of the event log"),
                      QStringLiteral("file")});
    parser.addOption(
            {QStringLiteral("line-keys"), QStringLiteral("line keys of the desk phones"), QStringLiteral("file")});
    parser.addOption({QStringLiteral("messenger"), QStringLiteral("messenger conversations and templates"),
                      QStringLiteral("file")});
    parser.addOption(
            {QStringLiteral("media"), QStringLiteral("video in the connected call, with a linked media peer")});
    parser.addOption({QStringLiteral("sip"), QStringLiteral("a softphone, a SIP registrar and the colleagues' phones"),
                      QStringLiteral("port")});
    parser.addOption({QStringLiteral("stateful"), QStringLiteral("keep what the user does for the run")});
    parser.addOption({QStringLiteral("journal-audio"), QStringLiteral("a voicemail and a recorded call to listen to")});
    parser.addOption({QStringLiteral("state"), QStringLiteral("keep the server from one run to the next"),
                      QStringLiteral("dir")});
    parser.process(app);

    vxtest::TestServer server;
    QString error;
    if (parser.isSet(QStringLiteral("state"))) {
        QDir().mkpath(parser.value(QStringLiteral("state")));
        server.setStateDirectory(parser.value(QStringLiteral("state")));
    }
    if (!server.start(&error)) {
        QTextStream(stderr) << "test server: " << error << Qt::endl;
        return 1;
    }
    server.setEventCount(parser.value(QStringLiteral("events")).toULongLong());
    server.setEventsPerFrame(parser.value(QStringLiteral("frame")).toInt());
    if (parser.isSet(QStringLiteral("journal"))) {
        const quint64 rows = qMax<quint64>(1, parser.value(QStringLiteral("journal")).toULongLong());
        server.setEventGenerator(
                [rows](quint64 number, vx::proto::event::Event &event) { journalEvent(rows, number, event); });
    }
    if (parser.isSet(QStringLiteral("chat-mix")))
        server.setEventGenerator(chatMixEvent);
    if (parser.isSet(QStringLiteral("switch-log")))
        server.setEventGenerator(switchLogEvent);
    std::unique_ptr<DemoProfiles> profiles;
    if (parser.isSet(QStringLiteral("profiles"))) {
        QList<vx::proto::profile::Profile> list;
        if (!loadProfiles(parser.value(QStringLiteral("profiles")), &list, &error)) {
            QTextStream(stderr) << "test server: " << error << Qt::endl;
            return 1;
        }
        profiles = std::make_unique<DemoProfiles>(server, list);
        // Choosing one of them changes the user's own contact.
        server.setProfiles(list);
        // The user may keep profiles of their own.
        server.setSessionResponse(vxtest::TestServer::makeSessionResponse(
                42, {QStringLiteral("chat.allowed"), QStringLiteral("profile.personal")}, false, QString()));
    }
    const std::string assetUrl = parser.value(QStringLiteral("asset-url")).toStdString();
    server.setHandler([&assetUrl, &profiles](const vx::proto::message::ClientMessage &msg)
                              -> std::optional<vx::proto::message::ServerMessage> {
        if (profiles) {
            if (auto reply = profiles->answer(msg))
                return reply;
        }
        if (assetUrl.empty() || msg.msg_case() != vx::proto::message::ClientMessage::kCreateAssetRequest)
            return std::nullopt;
        vx::proto::message::ServerMessage reply;
        reply.mutable_createassetresponse()->set_url(assetUrl);
        return reply;
    });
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
            chatLineEvent(lines, newest, number, event);
        });
    }
    if (parser.isSet(QStringLiteral("journal-file")) && !addDemoJournal(server, parser, &error)) {
        QTextStream(stderr) << "test server: " << error << Qt::endl;
        return 1;
    }
    // After every other source of the event log: the lines follow it.
    if (parser.isSet(QStringLiteral("messenger")) && !addMessenger(server, parser, &error)) {
        QTextStream(stderr) << "test server: " << error << Qt::endl;
        return 1;
    }
    const bool lineKeys = parser.isSet(QStringLiteral("line-keys"));
    if (lineKeys && !server.loadLineKeys(parser.value(QStringLiteral("line-keys")), &error)) {
        QTextStream(stderr) << "test server: " << error << Qt::endl;
        return 1;
    }
    if (parser.isSet(QStringLiteral("calls")))
        seedCalls(server, lineKeys);
    else if (parser.isSet(QStringLiteral("desk-phone")))
        addIdleDeskPhone(server, lineKeys);
    std::unique_ptr<vxtest::MediaRelay> media;
    if (parser.isSet(QStringLiteral("media"))) {
        const bool ownCall = !parser.isSet(QStringLiteral("calls"));
        if (ownCall)
            seedMediaCall(server);
        media = std::make_unique<vxtest::MediaRelay>(server, ownCall ? kMediaCallId : 9001);
        // The calls of --calls come a second after the client caught up.
        if (!ownCall)
            media->setReadyDelay(1500);
        if (!media->start(&error)) {
            QTextStream(stderr) << "test server: " << error << Qt::endl;
            return 1;
        }
    }
    if (parser.isSet(QStringLiteral("contacts"))
        && !server.loadContacts(parser.value(QStringLiteral("contacts")), &error)) {
        QTextStream(stderr) << "test server: " << error << Qt::endl;
        return 1;
    }

    // The telephone system answers every call command, with a device or not,
    // and connects calls to the colleagues of the contact list.
    server.telephone()->setDirectory(server.contactRecords());
    if (parser.isSet(QStringLiteral("journal-audio")))
        seedJournalAudio(server);

    std::unique_ptr<vxtest::SipPhones> sip;
    if (parser.isSet(QStringLiteral("sip"))) {
        sip = startSip(server, parser, &error);
        if (!sip) {
            QTextStream(stderr) << "test server: " << error << Qt::endl;
            return 1;
        }
    }
    // A colleague whose loaded record shows a ringing phone has a call
    // ringing there for the user to pick up, from the last colleague of
    // the list (whose phone reaches the softphone too).
    QString caller;
    for (const auto &record : server.contactRecords()) {
        if (record.has_usercontact() && record.usercontact().phone_state() != vx::proto::contact::PHONE_RINGING)
            caller = QString::fromStdString(record.usercontact().extension().value());
    }
    for (const auto &record : server.contactRecords()) {
        if (record.has_usercontact() && record.usercontact().phone_state() == vx::proto::contact::PHONE_RINGING)
            server.telephone()->command(QStringLiteral("ring %1 %2")
                                                .arg(caller.isEmpty() ? QStringLiteral("0301777") : caller,
                                                     QString::fromStdString(record.usercontact().extension().value())));
    }

    // The console of the telephone system.
    QSocketNotifier console(0, QSocketNotifier::Read);
    QByteArray typed;
    QObject::connect(&console, &QSocketNotifier::activated, &server, [&server, &console, &typed] {
        char buffer[4096];
        const ssize_t count = ::read(0, buffer, sizeof buffer);
        if (count <= 0) {
            console.setEnabled(false);
            return;
        }
        typed.append(buffer, qsizetype(count));
        for (qsizetype end = typed.indexOf('\n'); end >= 0; end = typed.indexOf('\n')) {
            const QString line = QString::fromUtf8(typed.left(end)).trimmed();
            typed.remove(0, end + 1);
            if (line == QLatin1String("drop"))
                server.dropConnections();
            else if (line == QLatin1String("offline"))
                server.stopListening();
            else if (line == QLatin1String("online"))
                server.listenAgain();
            else if (chatCommand(server, line))
                continue;
            else if (!line.isEmpty() && !server.telephone()->command(line))
                QTextStream(stderr) << "test server: cannot carry out \"" << line << "\"" << Qt::endl;
        }
    });

    if (parser.isSet(QStringLiteral("phonebooks"))
        && !server.loadPhonebooks(parser.value(QStringLiteral("phonebooks")), &error)) {
        QTextStream(stderr) << "test server: " << error << Qt::endl;
        return 1;
    }

    if (parser.isSet(QStringLiteral("teams")) && !server.loadTeams(parser.value(QStringLiteral("teams")), &error)) {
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

    if (parser.isSet(QStringLiteral("stateful"))) {
        server.setChatState(true);
        server.setJournalState(true);
        server.setJournalLabels({QStringLiteral("Callback"), QStringLiteral("Customer"), QStringLiteral("Order")});
        server.setSwitchState(true);
        server.setTeamState(true);
        // The user's fax device, whose jobs the server keeps.
        server.setFaxState(true);
        server.setFaxDevice(QStringLiteral("249"));
        server.setAccountState(true);
        server.setIdentityState(true);
        server.setPin(QStringLiteral("2420"));
        server.setFailUnanswered(true);
        server.addAnsweringColleague(QStringLiteral("users/user-7"), 2000);
    }

    const QJsonObject claimsJson = QJsonDocument::fromJson(parser.value(QStringLiteral("claims")).toUtf8()).object();
    vxtest::TokenClaims claims;
    if (claimsJson.contains(QStringLiteral("instance")))
        claims.instance = claimsJson.value(QStringLiteral("instance")).toString();
    claims.workstation = claimsJson.value(QStringLiteral("workstation")).toString();
    claims.clientVersion = claimsJson.value(QStringLiteral("client_version")).toString();
    for (const auto &feature : claimsJson.value(QStringLiteral("client_features")).toArray())
        claims.clientFeatures.append(feature.toString());
    claims.appInfoJson =
            QJsonDocument(claimsJson.value(QStringLiteral("app_info")).toObject()).toJson(QJsonDocument::Compact);
    const QString token = server.issueToken(claims);

    QString caPath;
    {
        const QString path = QDir::temp().filePath(
                QStringLiteral("vx-testserver-ca-%1.pem").arg(QCoreApplication::applicationPid()));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            for (const auto &cert : server.caCertificates())
                file.write(cert.toPem());
            caPath = path;
        }
    }
    vxtest::SignInServer signIn(server);
    if (parser.isSet(QStringLiteral("signin"))) {
        if (!signIn.start(&error, quint16(parser.value(QStringLiteral("signin-port")).toUInt()))) {
            QTextStream(stderr) << "test server: " << error << Qt::endl;
            return 1;
        }
        QTextStream(stdout) << "SIGNIN " << signIn.host() << Qt::endl;
    }
    if (media)
        QTextStream(stdout) << "MEDIA " << media->port() << Qt::endl;
    if (sip)
        QTextStream(stdout) << "SIP " << sip->port() << ' ' << sip->folder() << Qt::endl;
    QCoreApplication::processEvents();
    if (stopping) {
        QFile::remove(caPath);
        return 0;
    }
    QTextStream(stdout) << "READY " << server.port() << ' ' << caPath << ' ' << token << Qt::endl;
    const int rc = app.exec();
    QFile::remove(caPath);
    return rc;
}
