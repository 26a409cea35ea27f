// Replays 100000 chat texts between two colleagues of the demo's contact
// list from the test server into the client, which stores each of them as a
// user's client does, and prints the events per second and the longest turn
// of the event loop while the replay runs. Fails unless every text is a row
// of the chat store at the end. Goal: at least 50000 events/s, no turn over
// 16 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSslConfiguration>
#include <QTextStream>
#include <QTimer>

#include "../../tests/support/systemtruststore.h"
#include "clientfixture.h"
#include "replaybench.h"

namespace {

constexpr quint64 EventCount = 100000;

// Counts what the subscribers receive, as the chat service would.
class Sink : public QObject
{
public:
    quint64 received = 0;
    void onEvents(const QList<vx::proto::event::Event> &events) { received += quint64(events.size()); }
};

// The replayed texts stored in the client's database, read on a connection
// of its own; -1 when it cannot be read.
qint64 storedTexts(const QString &databasePath)
{
    qint64 count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("replay-count"));
        db.setDatabaseName(databasePath);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM chatmessage WHERE event_id GLOB 'events/event-*'"))
                && query.next())
                count = query.value(0).toLongLong();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("replay-count"));
    return count;
}

} // namespace

int main(int argc, char **argv)
{
    // The test servers' CAs reach the client through the system trust
    // store, shown in a mount namespace of the benchmark's own.
    vxtest::enterMountNamespace(argv, QStringLiteral(VX_SOURCE_DIR));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    QTextStream out(stdout);

    benchsupport::ServerProcess server;
    if (!server.start(QStringLiteral(VX_TESTSERVER_APP),
                      QStringList{QStringLiteral("--events"), QString::number(EventCount), QStringLiteral("--frame"),
                                  QStringLiteral("500")}
                              + benchsupport::demoContactsArguments(),
                      vxtest::ClientFixture::matchingClaimsJson(), out))
        return 1;

    vxtest::ClientFixture client;
    Sink sink;
    if (!client.startClient(server.apiToken(), [&] {
            benchsupport::addContactList(client.registry);
            client.get<service::EventService>()->subscribe(&sink, &Sink::onEvents,
                                                           service::EventService::PayloadChatMessage);
        })) {
        out << "client did not start" << Qt::endl;
        return 1;
    }

    const benchsupport::ReplayFigures replay = benchsupport::runReplay(client.account(), 120000, out);
    const qint64 elapsedMs = replay.elapsedMs;
    client.stop();
    server.stop();
    if (replay.exitCode != 0)
        return replay.exitCode;
    // Every text is stored once the client has caught up and stopped.
    const qint64 stored = storedTexts(client.userDir.filePath(QStringLiteral("client.db")));

    out << "events replayed: " << sink.received << Qt::endl;
    out << "replay time: " << elapsedMs << " ms" << Qt::endl;
    out << "events/s: " << (elapsedMs > 0 ? qint64(sink.received * 1000 / quint64(elapsedMs)) : 0) << Qt::endl;
    out << "longest event-loop turn: " << QString::number(double(replay.longestTurnUs) / 1000.0, 'f', 2) << " ms"
        << Qt::endl;
    out << "texts stored: " << stored << Qt::endl;
    if (stored != qint64(EventCount)) {
        out << "not every replayed text was stored" << Qt::endl;
        return 4;
    }
    return sink.received == EventCount ? 0 : 3;
}
