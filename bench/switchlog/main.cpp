// Replays 100000 extension switch changes from the test server into the
// client's switch log (ten switches in the roster, switched by the user,
// another user or their own schedule); prints the changes stored per second
// and the longest turn of the event loop.
// Goal: 50000 events/s, no turn over 16 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QSqlQuery>
#include <QSslConfiguration>
#include <QTextStream>
#include <QTimer>

#include "clientfixture.h"
#include "data/extensionswitch.h"
#include "data/roster/rosterlist.h"
#include "service/extensionswitchservice.h"
#include "service/store/extensionswitchstore.h"

namespace {

constexpr quint64 EventCount = 100000;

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
                 {QStringLiteral("--events"), QString::number(EventCount), QStringLiteral("--frame"),
                  QStringLiteral("500"), QStringLiteral("--switch-log"), QStringLiteral("--claims"),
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
    if (!client.startClient(ready.at(3), [&] {
            const auto add = [&](auto *service) {
                service->setPriority(100);
                client.registry->add(service);
            };
            add(new service::store::ExtensionSwitchStore());
            add(new service::ExtensionSwitchService());
        })) {
        out << "client did not start" << Qt::endl;
        return 1;
    }
    for (int i = 1; i <= 10; ++i)
        client.account()->roster()->addItem(
                data::ExtensionSwitch::create(QStringLiteral("telephony/extensionswitch-%1").arg(i)));

    // The longest time between two runs of a zero timer is the longest turn
    // of the event loop.
    QElapsedTimer replay;
    QElapsedTimer turn;
    qint64 longestTurnUs = 0;
    qint64 longestTurnAtMs = 0;
    int slowTurns = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (turn.isValid()) {
            const qint64 us = turn.nsecsElapsed() / 1000;
            slowTurns += us > 16000;
            if (us > longestTurnUs) {
                longestTurnUs = us;
                longestTurnAtMs = replay.elapsed();
            }
        }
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
    QTimer::singleShot(600000, &app, [&] {
        out << "replay did not finish in time" << Qt::endl;
        app.exit(2);
    });
    const int rc = app.exec();
    const qint64 elapsedMs = replay.isValid() ? replay.elapsed() : 0;
    server.kill();
    server.waitForFinished(5000);
    if (rc != 0) {
        client.stop();
        return rc;
    }
    QSqlQuery count(client.get<service::store::ExtensionSwitchStore>()->database());
    count.exec(QStringLiteral("SELECT count(1) FROM extensionswitch"));
    count.next();
    const qint64 stored = count.value(0).toLongLong();
    out << "events stored: " << stored << Qt::endl;
    out << "replay time: " << elapsedMs << " ms" << Qt::endl;
    out << "events/s: " << (elapsedMs > 0 ? stored * 1000 / elapsedMs : 0) << Qt::endl;
    out << "longest event-loop turn: " << QString::number(double(longestTurnUs) / 1000.0, 'f', 2) << " ms, ending "
        << longestTurnAtMs << " ms into the replay; turns over 16 ms: " << slowTurns << Qt::endl;
    client.stop();
    return quint64(stored) == EventCount ? 0 : 3;
}
