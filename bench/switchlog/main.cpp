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

#include "../../tests/support/systemtruststore.h"
#include "clientfixture.h"
#include "data/linekeys/extensionswitch.h"
#include "data/rosterlist.h"
#include "replaybench.h"
#include "service/linekeys/extensionswitchservice.h"
#include "service/store/extensionswitchstore.h"

namespace {

constexpr quint64 EventCount = 100000;

} // namespace

int main(int argc, char **argv)
{
    // The test servers' CAs reach the client through the system trust
    // store, shown in a mount namespace of the benchmark's own.
    vxtest::enterMountNamespace(argv, QStringLiteral(VX_SOURCE_DIR));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(
            QStringLiteral("*.debug=false\n*.info=false\nservice.store.WalCheckpointer.info=true\n*.warning=false"));
    QTextStream out(stdout);

    benchsupport::ServerProcess server;
    if (!server.start(QStringLiteral(VX_TESTSERVER_APP),
                      {QStringLiteral("--events"), QString::number(EventCount), QStringLiteral("--frame"),
                       QStringLiteral("500"), QStringLiteral("--switch-log")},
                      vxtest::ClientFixture::matchingClaimsJson(), out))
        return 1;

    vxtest::ClientFixture client;
    if (!client.startClient(server.apiToken(), [&] {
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

    const benchsupport::ReplayFigures replay = benchsupport::runReplay(client.account(), 600000, out);
    const qint64 elapsedMs = replay.elapsedMs;
    server.stop();
    if (replay.exitCode != 0) {
        client.stop();
        return replay.exitCode;
    }
    QSqlQuery count(client.get<service::store::ExtensionSwitchStore>()->database());
    count.exec(QStringLiteral("SELECT count(1) FROM extensionswitch"));
    count.next();
    const qint64 stored = count.value(0).toLongLong();
    out << "events stored: " << stored << Qt::endl;
    out << "replay time: " << elapsedMs << " ms" << Qt::endl;
    out << "events/s: " << (elapsedMs > 0 ? stored * 1000 / elapsedMs : 0) << Qt::endl;
    out << "longest event-loop turn: " << QString::number(double(replay.longestTurnUs) / 1000.0, 'f', 2) << " ms ("
        << QString::number(double(replay.longestTurnCpuUs) / 1000.0, 'f', 2)
        << " ms of it the GUI thread's processor time), ending " << replay.longestTurnAtMs
        << " ms into the replay; turns over 16 ms: " << replay.slowTurns << Qt::endl;
    client.stop();
    return quint64(stored) == EventCount ? 0 : 3;
}
