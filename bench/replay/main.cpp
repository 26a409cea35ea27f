// Replays 100000 events from the test server into the client's event stream
// and prints the events per second and the longest turn of the event loop
// while the replay runs. Goal: at least 50000 events/s, no turn over 16 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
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
                      {QStringLiteral("--events"), QString::number(EventCount), QStringLiteral("--frame"),
                       QStringLiteral("500")},
                      vxtest::ClientFixture::matchingClaimsJson(), out))
        return 1;

    vxtest::ClientFixture client;
    Sink sink;
    if (!client.startClient(server.apiToken(), [&] {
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

    out << "events replayed: " << sink.received << Qt::endl;
    out << "replay time: " << elapsedMs << " ms" << Qt::endl;
    out << "events/s: " << (elapsedMs > 0 ? qint64(sink.received * 1000 / quint64(elapsedMs)) : 0) << Qt::endl;
    out << "longest event-loop turn: " << QString::number(double(replay.longestTurnUs) / 1000.0, 'f', 2) << " ms"
        << Qt::endl;
    return sink.received == EventCount ? 0 : 3;
}
