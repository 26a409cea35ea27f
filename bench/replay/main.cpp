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

#include "clientfixture.h"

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    QTextStream out(stdout);

    // The server runs in its own process so that its work is not counted in
    // the client's event-loop turns.
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QStringLiteral(VX_TESTSERVER_APP),
                 {QStringLiteral("--events"), QString::number(EventCount), QStringLiteral("--frame"), QStringLiteral("500"),
                  QStringLiteral("--claims"),
                  QString::fromUtf8(QJsonDocument(vxtest::ClientFixture::matchingClaimsJson()).toJson(QJsonDocument::Compact))});
    if (!server.waitForStarted(10000) || !server.waitForReadyRead(30000)) {
        out << "test server did not start" << Qt::endl;
        return 1;
    }
    const QStringList ready = QString::fromUtf8(server.readLine()).trimmed().split(QLatin1Char(' '));
    if (ready.size() != 4 || ready.first() != QLatin1String("READY")) {
        out << "unexpected test server output: " << ready.join(QLatin1Char(' ')) << Qt::endl;
        return 1;
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(ready.at(2));
    QSslConfiguration::setDefaultConfiguration(tls);

    vxtest::ClientFixture client;
    Sink sink;
    if (!client.startClient(ready.at(3), [&] {
            client.get<service::EventService>()->subscribe(&sink, &Sink::onEvents,
                                                           service::EventService::PayloadChatMessage);
        })) {
        out << "client did not start" << Qt::endl;
        return 1;
    }

    // The longest time between two runs of a zero timer is the longest turn
    // of the event loop.
    QElapsedTimer replay;
    QElapsedTimer turn;
    qint64 longestTurnUs = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (turn.isValid())
            longestTurnUs = qMax(longestTurnUs, turn.nsecsElapsed() / 1000);
        turn.restart();
    });
    QObject::connect(client.account(), &data::Account::connectionStateChanged, [&] {
        if (client.state() == data::Account::ConnectionSyncing && !replay.isValid()) {
            replay.start();
            probe.start();
        } else if (client.state() == data::Account::ConnectionFastForward) {
            probe.stop();
            app.quit();
        }
    });
    QTimer::singleShot(120000, &app, [&] {
        out << "replay did not finish in time" << Qt::endl;
        app.exit(2);
    });
    const int rc = app.exec();
    const qint64 elapsedMs = replay.isValid() ? replay.elapsed() : 0;
    client.stop();
    server.kill();
    server.waitForFinished(5000);
    if (rc != 0)
        return rc;

    out << "events replayed: " << sink.received << Qt::endl;
    out << "replay time: " << elapsedMs << " ms" << Qt::endl;
    out << "events/s: " << (elapsedMs > 0 ? qint64(sink.received * 1000 / quint64(elapsedMs)) : 0) << Qt::endl;
    out << "longest event-loop turn: " << QString::number(double(longestTurnUs) / 1000.0, 'f', 2) << " ms" << Qt::endl;
    return sink.received == EventCount ? 0 : 3;
}
