// Softphone calls of the real program, one after another: vesmor_Client as
// it ships, signed in to the in-process test server (the telephone system),
// dials a colleague's phone on SIP twenty times. Measured per call: the
// user's dial to the colleague's phone ringing (the INVITE reaching it) and
// to the dialled call listed in the window (its views built), and the
// colleague's answer to the call view showing the call connected;
// and the client's resident memory after each call. For comparison, the
// same dial-to-ringing between two linphonec through the same registrar.
//
// Runs in a network namespace with loopback only (the SIP side has 443 and
// 5061 of its own there), under an X server and a keyring of its own: it
// starts itself again through tests/support/in-loopback-netns.sh,
// with-keyring.sh and tests/ui/xvfb-session.sh. VX_BENCH_CLIENT_BUILD names
// another build folder whose vesmor_Client runs instead (a tree before).
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <unistd.h>

#include "calls-e2e/softphonebench.h"
#include "tests/support/residentmemory.h"

namespace {

using softphonebench::kCalls;
using softphonebench::median;
using softphonebench::reportedAt;
using softphonebench::worst;

int fail(const QString &why)
{
    QTextStream(stderr) << "bench_calls_e2e: " << why << Qt::endl;
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QString error;
    if (!softphonebench::insideItsNamespaces(argv, &error))
        return fail(error);
    QGuiApplication app(argc, argv);

    vxtest::E2eDeployment e2e;
    if (!softphonebench::setUpServer(e2e, &error))
        return fail(error);
    vxtest::TelephoneSystem *phone = e2e.server.telephone();

    vxtest::SipPhones sip(*phone);
    vxtest::SipPhones::Options options = softphonebench::registrarOptions(e2e);
    options.answerDelay = 400;
    if (!sip.start(options, {QStringLiteral("207")}, &error))
        return fail(error);
    // When the colleague's phone rang and answered, by SIP Call-ID.
    QHash<QString, qint64> rang;
    QHash<QString, qint64> answered;
    QObject::connect(&sip, &vxtest::SipPhones::farEndChanged, &sip, [&](const QString &callId, const QString &state) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (state == QLatin1String("ringing"))
            rang.insert(callId, now);
        else if (state == QLatin1String("connected") && !answered.contains(callId))
            answered.insert(callId, now);
    });

    auto client = e2e.signInNewClient(QStringLiteral("alice"), &error);
    if (!client)
        return fail(error);
    if (!QTest::qWaitFor([&] { return sip.registrarLog().contains(QLatin1String("SIP REGISTERED user=[242]")); },
                         30000))
        return fail(QStringLiteral("the softphone did not register"));
    if (!client->command(QStringLiteral("device soft")))
        return fail(QStringLiteral("the softphone could not be selected"));

    QList<double> dialToRinging;
    QList<double> answerToView;
    QList<double> dialToListed;
    QList<qint64> resident;
    for (int call = 0; call < kCalls; ++call) {
        const int from = client->reports(QStringLiteral("call")).size();
        const int fromDial = client->reports(QStringLiteral("dialling")).size();
        if (!client->command(QStringLiteral("dial 207")))
            return fail(QStringLiteral("call %1: no dial").arg(call + 1));
        // From the user's dial, as linphonec's is measured from its command.
        const auto dialled = client->waitFor(
                QStringLiteral("dialling"), [](const QString &) { return true; }, 30000, fromDial);
        const auto shown = client->waitFor(
                QStringLiteral("call"), [](const QString &v) { return v.startsWith(QLatin1String("1 1 ")); }, 30000,
                from);
        const auto connected = client->waitFor(
                QStringLiteral("call"), [](const QString &v) { return v.startsWith(QLatin1String("1 0 ")); }, 30000,
                from);
        if (!dialled || !shown || !connected)
            return fail(QStringLiteral("call %1 did not connect:\n%2")
                                .arg(call + 1)
                                .arg(QString::fromUtf8(client->tail())));
        const QString callId = phone->calls().isEmpty() ? QString() : phone->calls().last().channel;
        if (!rang.contains(callId) || !answered.contains(callId))
            return fail(QStringLiteral("call %1: the colleague's phone reported nothing").arg(call + 1));
        dialToRinging.append(double(rang.value(callId) - reportedAt(*dialled)));
        dialToListed.append(double(reportedAt(*shown) - reportedAt(*dialled)));
        answerToView.append(double(reportedAt(*connected) - answered.value(callId)));
        if (!client->command(QStringLiteral("hangup"))
            || !client->waitFor(
                    QStringLiteral("call"), [](const QString &v) { return v.startsWith(QLatin1String("0 -")); }, 30000,
                    from))
            return fail(QStringLiteral("call %1 did not end").arg(call + 1));
        if (!QTest::qWaitFor([&] { return phone->calls().isEmpty(); }, 15000))
            return fail(QStringLiteral("call %1: the system still has it").arg(call + 1));
        // Let the program settle (freed call objects, finished timers).
        QTest::qWait(1000);
        resident.append(vxtest::residentKiB(client->process.processId()));
    }

    // linphonec to linphonec through the same registrar: dial to ringing.
    QList<double> peerToPeer;
    if (!softphonebench::linphonecToLinphonec(sip.port(), options.caFile, &peerToPeer, &error))
        return fail(error);
    client->stop();
    sip.stop();
    e2e.tearDown();

    const double growth =
            resident.size() > 1 ? double(resident.last() - resident.first()) / 1024.0 / double(resident.size() - 1) : 0;
    QTextStream out(stdout);
    out << "calls-e2e: " << kCalls << " softphone calls of vesmor_Client to a colleague's phone on SIP\n";
    out << QStringLiteral("  dial to far end ringing:        median %1 ms, worst %2 ms\n")
                    .arg(median(dialToRinging), 0, 'f', 0)
                    .arg(worst(dialToRinging), 0, 'f', 0);
    out << QStringLiteral("  dial to the call listed:        median %1 ms, worst %2 ms\n")
                    .arg(median(dialToListed), 0, 'f', 0)
                    .arg(worst(dialToListed), 0, 'f', 0);
    out << QStringLiteral("  linphonec to linphonec ringing: median %1 ms, worst %2 ms (same registrar)\n")
                    .arg(median(peerToPeer), 0, 'f', 0)
                    .arg(worst(peerToPeer), 0, 'f', 0);
    out << QStringLiteral("  far end answer to view connected: median %1 ms, worst %2 ms (goal: under 100 ms)\n")
                    .arg(median(answerToView), 0, 'f', 0)
                    .arg(worst(answerToView), 0, 'f', 0);
    out << QStringLiteral("  resident memory: %1 MiB after the first call, %2 MiB after the last, "
                          "%3 MiB per call (goal: under 0.5 MiB)\n")
                    .arg(double(resident.value(0)) / 1024.0, 0, 'f', 1)
                    .arg(double(resident.value(resident.size() - 1)) / 1024.0, 0, 'f', 1)
                    .arg(growth, 0, 'f', 2);
    return 0;
}
