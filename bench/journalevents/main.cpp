// Replays 50000 journal events (entries, notes, single read marks and
// transcriptions) from the test server into a client that holds 100000
// journal rows; prints the events per second and the longest turn of the
// event loop. Then times, as one slice, a mark of everything before an event
// over 100000 unhandled journal rows and 20000 messenger rows.
// Goal: 20000 events/s, no turn over 16 ms, the mark under 1 s.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSslConfiguration>
#include <QTextStream>
#include <QTimer>

#include "../../tests/support/systemtruststore.h"
#include "call.pb.h"
#include "clientfixture.h"
#include "headless.h"
#include "proto/timestamps.h"
#include "replaybench.h"
#include "service/journal/journalservice.h"
#include "service/journal/labelservice.h"
#include "service/journal/noteservice.h"
#include "service/store/journalmigration.h"
#include "service/store/journalstore.h"
#include "service/store/migrationmanager.h"
#include "service/store/notestore.h"
#include "service/store/whatsappstore.h"
#include "ui/journal/journalcontroller.h"
#include "ui/messenger/whatsappcontroller.h"

namespace {

// Used in three places that must agree: the rows prepared here, the journal size given to the
// server, and the event number that later separates prepared rows from replayed ones.
constexpr int JournalRows = 100000;
constexpr int MessengerRows = 20000;
// Given to the server and compared with the received count at the end; a difference makes the exit
// code 3.
constexpr quint64 EventCount = 50000;

// The controllers without the views' set-up (the loader, the phonebooks):
// only their selection and mode are read here.
using HeadlessWhatsappController = vxtest::Headless<ui::WhatsappController>;
using HeadlessJournalController = vxtest::Headless<ui::JournalController>;

// Counts the journal events the services receive.
class Counter : public QObject
{
public:
    quint64 received = 0;
    // Reads only the size of the list and leaves the events as they are. One object is subscribed
    // to four payload kinds, so the sum runs over all of them.
    void onEvents(QList<vx::proto::event::Event> &events) { received += quint64(events.size()); }
};

// Prints the statement that failed and returns false, so calls can be chained with && and stop at
// the first failure.
bool run(QSqlQuery &query, const QString &sql)
{
    if (query.exec(sql))
        return true;
    QTextStream(stdout) << "statement failed: " << sql << Qt::endl;
    return false;
}

// The journal the client finds at start: rows events/event-1 ... N with the
// records vxrs/chain-K/1, all unhandled.
bool prepareDatabase(const QString &path)
{
    // A connection of its own for the set-up, removed before the client starts on the same file.
    // The inner block ends the lifetime of the database and query handles first; Qt warns that a
    // connection is still in use if it is removed while they exist.
    const QString connection = QStringLiteral("bench-prepare");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            vx::migration::MigrationManager migrations;
            // Creates the tables, so it must run before the insert is prepared.
            migrations.doMigration(db);
            db.transaction();
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral(
                    "INSERT INTO journal(name, source, target, time, timeNanos, inbound, duration, connected, displayName, "
                    "number, prefix, result, resultDetails, via, viaDetails, cce, recordId, voicemailId, record, labels, "
                    "handled, annotatable, transcriptionMode, annotations) VALUES (?, 'tel-0301234/number', 'users/user-42', ?, 0, 1, 60, 1, 'Anna Schmidt', '0301234', '', 1, 0, 0, 0, 0, ?, '', ?, NULL, 0, 1, "
                    "0, NULL)"));
            // Set only once the database is open, so a failed open falls through to the removal
            // and returns false.
            ok = true;
            // Numbering starts at 1, so the last name is events/event-100000. The loop ends at the
            // first failed insert, and the commit below is then skipped.
            for (int i = 1; ok && i <= JournalRows; ++i) {
                insert.addBindValue(QStringLiteral("events/event-%1").arg(i));
                insert.addBindValue(1600000000 + i);
                insert.addBindValue(QStringLiteral("rec-%1").arg(i));
                insert.addBindValue(QStringLiteral("vxrs/chain-%1/1").arg(i));
                ok = insert.exec();
            }
            // The rows' search documents, as the store's units write them.
            ok = ok && vx::migration::steps::applyJournalSearchPending(db) && db.commit();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

} // namespace

// Prepares the database file, starts server and client, replays the events, then resets the read
// states and times a single mark. From the client's start on, each way out stops the client first.
int main(int argc, char **argv)
{
    // The test servers' CAs reach the client through the system trust
    // store, shown in a mount namespace of the benchmark's own.
    vxtest::enterMountNamespace(argv, QStringLiteral(VX_SOURCE_DIR));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    QTextStream out(stdout);

    vxtest::ClientFixture client;
    // Has to happen before the client starts, so that it opens a journal that is already full.
    if (!prepareDatabase(client.userDir.filePath(QStringLiteral("client.db")))) {
        out << "could not prepare the journal" << Qt::endl;
        return 1;
    }

    benchsupport::ServerProcess server;
    if (!server.start(QStringLiteral(VX_TESTSERVER_APP),
                      {QStringLiteral("--events"), QString::number(EventCount), QStringLiteral("--frame"),
                       QStringLiteral("500"), QStringLiteral("--journal"), QString::number(JournalRows)},
                      vxtest::ClientFixture::matchingClaimsJson(), out))
        return 1;

    Counter counter;
    // Kept because the mark at the end calls this service directly.
    service::NoteService *notes = nullptr;
    // The callback registers the stores, controllers and services, then subscribes the counter;
    // this happens as part of the start, ahead of the replay below.
    if (!client.startClient(server.apiToken(), [&] {
            const auto add = [&](auto *service, int priority) {
                service->setPriority(priority);
                client.registry->add(service);
            };
            add(new service::store::JournalStore(), 100);
            add(new service::store::WhatsappStore(), 100);
            add(new service::store::NoteStore(), 100);
            // The cast makes the helper deduce the controller's own type and not the headless
            // wrapper, so the registry is handed the type that other code names.
            add(static_cast<ui::JournalController *>(new HeadlessJournalController()), 100);
            add(static_cast<ui::WhatsappController *>(new HeadlessWhatsappController()), 100);
            add(new service::LabelService(), 100);
            add(new service::JournalService(), 99);
            notes = new service::NoteService();
            add(notes, 100);
            // An event counts once for each kind it is delivered under. The final check therefore
            // relies on each replayed event having exactly one of these four payloads.
            auto events = client.get<service::EventService>();
            for (const auto kind :
                 {service::EventService::PayloadJournalEntry, service::EventService::PayloadJournalNote,
                  service::EventService::PayloadJournalAnnotation, service::EventService::PayloadTranscriptionRecord})
                events->subscribe(&counter, &Counter::onEvents, kind);
        })) {
        out << "client did not start" << Qt::endl;
        return 1;
    }

    const benchsupport::ReplayFigures replay = benchsupport::runReplay(client.account(), 600000, out);
    const qint64 elapsedMs = replay.elapsedMs;
    // Stopped before the result is looked at, so the server is down on both paths and does not run
    // during the mark.
    server.stop();
    if (replay.exitCode != 0) {
        client.stop();
        return replay.exitCode;
    }
    out << "events replayed: " << counter.received << Qt::endl;
    out << "replay time: " << elapsedMs << " ms" << Qt::endl;
    // Multiplies before dividing because the arithmetic is in integers: 50000 events in 2500 ms
    // give 50000 * 1000 / 2500 = 20000. A replay of 0 ms prints 0 and avoids a division by zero.
    out << "events/s: " << (elapsedMs > 0 ? qint64(counter.received * 1000 / quint64(elapsedMs)) : 0) << Qt::endl;
    out << "longest event-loop turn: " << QString::number(double(replay.longestTurnUs) / 1000.0, 'f', 2) << " ms"
        << Qt::endl;
    out << "  of it the GUI thread's processor time: "
        << QString::number(double(replay.longestTurnCpuUs) / 1000.0, 'f', 2) << " ms, ending " << replay.longestTurnAtMs
        << " ms into the replay; turns over 16 ms: " << replay.slowTurns << Qt::endl;

    // Everything unread again, plus the messenger rows, then one mark of
    // everything before an event newer than all of them.
    auto journalStore = client.get<service::store::JournalStore>();
    // Looks up the store's own connection by name, so the statements below run on the connection
    // the store uses.
    QSqlDatabase db = QSqlDatabase::database(journalStore->database().connectionName());
    // The log's file keeps the size of its longest run between restarts.
    const auto printLog = [&](const char *when) {
        QSqlQuery pageSize(db);
        const qint64 page = pageSize.exec(QStringLiteral("PRAGMA page_size")) && pageSize.next()
                                    ? pageSize.value(0).toLongLong()
                                    : 4096;
        // Ends the read statement, so it does not stay open on the shared connection.
        pageSize.finish();
        const qint64 bytes = QFileInfo(db.databaseName() + QStringLiteral("-wal")).size();
        // In SQLite's log each page is preceded by a 24-byte frame header. With 4096-byte pages a
        // file of 4120032 bytes gives 4120032 / 4120 = 1000 pages; the division drops the 32-byte
        // file header.
        out << "write-ahead log " << when << ": " << bytes / (page + 24) << " pages ("
            << QString::number(double(bytes) / 1e6, 'f', 1) << " MB)" << Qt::endl;
    };
    printLog("after the replay");
    {
        QSqlQuery query(db);
        db.transaction();
        // The number is cut out of the event name and compared as an integer. A row named
        // events/event-100000 becomes unread and events/event-100001 handled, so replayed rows
        // with higher numbers do not add to the mark's work.
        bool ok =
                run(query,
                    QStringLiteral(
                            "UPDATE journal SET handled = 0 WHERE CAST(REPLACE(name, 'events/event-', '') AS INT) <= %1;")
                            .arg(JournalRows))
                && run(query,
                       QStringLiteral(
                               "UPDATE journal SET handled = 1 WHERE CAST(REPLACE(name, 'events/event-', '') AS INT) > %1;")
                               .arg(JournalRows));
        query.prepare(QStringLiteral(
                "INSERT INTO whatsapp(name, source, target, time, timeNanos, displayName, number, handled, wamid, content) VALUES (?, 'queues/queue-5/whatsapp', 'queues/queue-5', ?, 0, 'Anna', ?, -1, ?, ?)"));
        for (int i = 1; ok && i <= MessengerRows; ++i) {
            // Numbers 500001 to 520000 lie above the prepared journal rows and below the marking
            // event's 999999.
            query.addBindValue(QStringLiteral("events/event-%1").arg(500000 + i));
            query.addBindValue(1600000000 + i);
            // 20000 messages over 2000 different numbers make ten for each.
            query.addBindValue(QStringLiteral("+49301%1").arg(i % 2000));
            query.addBindValue(QStringLiteral("wamid.%1").arg(i));
            query.addBindValue(QStringLiteral("{\"msg\": \"message %1\"}").arg(i));
            ok = query.exec();
        }
        if (!ok || !db.commit()) {
            out << "could not prepare the mark" << Qt::endl;
            client.stop();
            return 1;
        }
    }
    QList<vx::proto::event::Event> mark(1);
    // Both the number in the name and the time set below are higher than those of the prepared
    // journal and messenger rows, so these all count as before the mark.
    mark.first().set_name("events/event-999999");
    mark.first().set_source("users/user-7");
    *mark.first().mutable_update_time() = vx::proto::timestampFromMSecs(qint64(1700000000) * 1000);
    mark.first().mutable_payload()->mutable_call_journalannotation()->set_handled_type(
            vx::proto::call::JournalAnnotation::HANDLED_ALL_BEFORE);
    QElapsedTimer markTimer;
    markTimer.start();
    // Calls the handler directly inside one store transaction, so the time holds the service's and
    // the store's work but no network or event delivery.
    journalStore->runInTransaction([&] {
        notes->onJournalAnnotationEvents(mark);
        return true;
    });
    const qint64 markMs = markTimer.elapsed();
    // Tests for zero or less because the journal rows were reset to 0 while the messenger rows
    // were inserted with -1. A result of 0 means the mark reached every row of both tables.
    QSqlQuery left(db);
    left.exec(QStringLiteral(
            "SELECT (SELECT count(1) FROM journal WHERE handled <= 0) + (SELECT count(1) FROM whatsapp WHERE handled <= 0)"));
    left.next();
    out << "mark of everything before: " << markMs << " ms over " << JournalRows << " journal and " << MessengerRows
        << " messenger rows, " << left.value(0).toLongLong() << " left unread" << Qt::endl;
    // Releases the statement before the log is measured and the client stops.
    left.finish();
    printLog("at the end");
    client.stop();
    // Only a wrong event count changes the exit code here; the times are printed without being
    // judged.
    return counter.received == EventCount ? 0 : 3;
}
