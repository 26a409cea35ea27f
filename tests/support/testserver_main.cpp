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
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "signinserver.h"
#include "testserver.h"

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
    parser.process(app);

    vxtest::TestServer server;
    QString error;
    if (!server.start(&error)) {
        QTextStream(stderr) << "test server: " << error << Qt::endl;
        return 1;
    }
    server.setEventCount(parser.value(QStringLiteral("events")).toULongLong());
    server.setEventsPerFrame(parser.value(QStringLiteral("frame")).toInt());
    if (parser.isSet(QStringLiteral("contacts")) && !server.loadContacts(parser.value(QStringLiteral("contacts")), &error)) {
        QTextStream(stderr) << "test server: " << error << Qt::endl;
        return 1;
    }

    if (parser.isSet(QStringLiteral("phonebooks"))
        && !server.loadPhonebooks(parser.value(QStringLiteral("phonebooks")), &error)) {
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
