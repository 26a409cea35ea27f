// Incoming softphone calls of the real program, one after another, each at
// rest: vesmor_Client as it ships, signed in to the in-process test server
// (the telephone system), registered at its registrar with the softphone
// as the selected device. A colleague's phone on SIP calls the user twenty
// times; measured per call: the colleague's INVITE to the first frame on
// screen that shows the ringing call's incoming-call view (the softphone
// reads the INVITE and rings, the system tells the client of the call, the
// view is drawn). For comparison, in the same run, linphonec's INVITE to
// its incoming-call report between two linphonec through the same
// registrar; and the client's CPU over 30 s idle while registered.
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
#include <cstdlib>
#include <unistd.h>

#include "calls-e2e/softphonebench.h"

namespace {

using softphonebench::kCalls;
using softphonebench::median;
using softphonebench::reportedAt;
using softphonebench::worst;

// The process's CPU time, user and system, in seconds.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // The fields after the command's closing parenthesis; utime and stime
    // are the 14th and 15th of the line.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

int fail(const QString &why)
{
    QTextStream(stderr) << "bench_calls_incoming_e2e: " << why << Qt::endl;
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
    if (!sip.start(options, {QStringLiteral("207")}, &error))
        return fail(error);

    auto client = e2e.signInNewClient(QStringLiteral("alice"), &error);
    if (!client)
        return fail(error);
    if (!QTest::qWaitFor([&] { return sip.registrarLog().contains(QLatin1String("SIP REGISTERED user=[242]")); },
                         30000))
        return fail(QStringLiteral("the softphone did not register"));
    if (!client->command(QStringLiteral("device soft")))
        return fail(QStringLiteral("the softphone could not be selected"));

    // At rest: the start's work done, then the idle registered client's CPU.
    QTest::qWait(5000);
    const qint64 pid = client->process.processId();
    const double cpuBefore = cpuSeconds(pid);
    QElapsedTimer idle;
    idle.start();
    QTest::qWait(30000);
    const double idleCpu = (cpuSeconds(pid) - cpuBefore) / (double(idle.elapsed()) / 1000.0) * 100.0;

    QList<double> inviteToDrawn;
    for (int call = 0; call < kCalls; ++call) {
        const int fromDrawn = client->reports(QStringLiteral("ringing")).size();
        const int fromCall = client->reports(QStringLiteral("call")).size();
        const qint64 invited = QDateTime::currentMSecsSinceEpoch();
        if (!phone->command(QStringLiteral("call 207")))
            return fail(QStringLiteral("call %1: the colleague's phone did not call").arg(call + 1));
        const auto drawn = client->waitFor(
                QStringLiteral("ringing"), [](const QString &) { return true; }, 30000, fromDrawn);
        if (!drawn)
            return fail(QStringLiteral("call %1 did not ring in the view:\n%2")
                                .arg(call + 1)
                                .arg(QString::fromUtf8(client->tail())));
        inviteToDrawn.append(double(reportedAt(*drawn) - invited));
        // The colleague gives up; the call ends everywhere.
        if (!phone->command(QStringLiteral("hangup"))
            || !client->waitFor(
                    QStringLiteral("call"), [](const QString &v) { return v.startsWith(QLatin1String("0 -")); }, 30000,
                    fromCall))
            return fail(QStringLiteral("call %1 did not end").arg(call + 1));
        if (!QTest::qWaitFor([&] { return phone->calls().isEmpty(); }, 15000))
            return fail(QStringLiteral("call %1: the system still has it").arg(call + 1));
        // At rest again before the next call: the SIP stack back at its idle
        // pace, the views settled.
        QTest::qWait(3000);
    }

    // linphonec to linphonec through the same registrar: the caller's
    // command to the callee's report of the incoming call.
    QList<double> peerToPeer;
    if (!softphonebench::linphonecToLinphonec(sip.port(), options.caFile, &peerToPeer, &error))
        return fail(error);
    client->stop();
    sip.stop();
    e2e.tearDown();

    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    QTextStream out(stdout);
    out << "calls-incoming-e2e: " << kCalls
        << " incoming softphone calls of vesmor_Client from a colleague's phone on SIP"
        << QStringLiteral(" (load %1)\n").arg(load[0], 0, 'f', 1);
    out << QStringLiteral("  far-end INVITE to the ringing view drawn: median %1 ms, worst %2 ms "
                          "(goal: under 100 ms median, 200 ms worst)\n")
                    .arg(median(inviteToDrawn), 0, 'f', 0)
                    .arg(worst(inviteToDrawn), 0, 'f', 0);
    out << QStringLiteral(
                   "  linphonec INVITE to its incoming-call report: median %1 ms, worst %2 ms (same registrar)\n")
                    .arg(median(peerToPeer), 0, 'f', 0)
                    .arg(worst(peerToPeer), 0, 'f', 0);
    out << QStringLiteral("  CPU over 30 s idle, registered: %1 %\n").arg(idleCpu, 0, 'f', 3);
    QStringList each;
    for (double value : std::as_const(inviteToDrawn))
        each.append(QString::number(value, 'f', 0));
    out << "  each call (ms): " << each.join(QLatin1Char(' ')) << "\n";
    return 0;
}
