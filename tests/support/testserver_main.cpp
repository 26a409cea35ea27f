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
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "call.pb.h"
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
    parser.addOption({QStringLiteral("routes"), QStringLiteral("outbound routes"), QStringLiteral("file")});
    parser.addOption({QStringLiteral("journal"), QStringLiteral("journal traffic over stored rows"), QStringLiteral("rows")});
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
