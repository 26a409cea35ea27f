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

#include "softphone/linphonecpeer.h"
#include "e2eclient.h"
#include "telephonesip.h"
#include "telephonesystem.h"

namespace {

constexpr int kCalls = 20;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    if (values.isEmpty())
        return 0;
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

double worst(const QList<double> &values)
{
    return values.isEmpty() ? 0 : *std::max_element(values.cbegin(), values.cend());
}

qint64 residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// The time in the probe's call report ("... at <ms since 1970>").
qint64 reportedAt(const QString &report)
{
    return report.section(QStringLiteral(" at "), -1).toLongLong();
}

int fail(const QString &why)
{
    QTextStream(stderr) << "bench_calls_e2e: " << why << Qt::endl;
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Once more inside the network namespace, the keyring's session and an
    // X server of its own.
    if (qEnvironmentVariable("VX_TEST_NETNS") != QLatin1String("1") && !qEnvironmentVariableIsSet("VX_BENCH_INSIDE")) {
        const QString source = QStringLiteral(VX_SOURCE_DIR);
        qputenv("VX_BENCH_INSIDE", "1");
        qputenv("VX_TEST_SOURCE_DIR", VX_SOURCE_DIR);
        qputenv("VX_TEST_BINARY_DIR", qEnvironmentVariableIsSet("VX_BENCH_CLIENT_BUILD")
                                              ? qgetenv("VX_BENCH_CLIENT_BUILD")
                                              : QByteArray(VX_BINARY_DIR));
        const QByteArray netns = QFile::encodeName(source + QStringLiteral("/tests/support/in-loopback-netns.sh"));
        const QByteArray keyring = QFile::encodeName(source + QStringLiteral("/tests/service/auth/with-keyring.sh"));
        const QByteArray busConfig = QByteArray(VX_BINARY_DIR) + "/tests/service/auth/dbus-session.conf";
        const QByteArray xvfb = QFile::encodeName(source + QStringLiteral("/tests/ui/xvfb-session.sh"));
        const QByteArray self = QFile::encodeName(QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath());
        execl(netns.constData(), netns.constData(), keyring.constData(), busConfig.constData(), xvfb.constData(),
              "--tray", self.constData(), static_cast<char *>(nullptr));
        return fail(QStringLiteral("could not start itself in a network namespace"));
    }
    if (qEnvironmentVariable("VX_TEST_NETNS") != QLatin1String("1"))
        return fail(QStringLiteral("no network namespace possible here (unshare -rmn refused)"));
    QGuiApplication app(argc, argv);

    vxtest::E2eDeployment e2e;
    QString error;
    if (!e2e.setUp(&error))
        return fail(error);
    e2e.signIn = std::make_unique<vxtest::SignInServer>(e2e.server);
    if (!e2e.signIn->start(&error, 443))
        return fail(error);
    QFile::copy(e2e.caFile(), e2e.filePath(QStringLiteral("certs")) + QStringLiteral("/vx-test-ca.pem"));
    const QString source = QStringLiteral(VX_SOURCE_DIR);
    if (!e2e.server.loadContacts(source + QStringLiteral("/scripts/demo-contacts.json"), &error))
        return fail(error);
    vxtest::TelephoneSystem *phone = e2e.server.telephone();
    phone->setDirectory(e2e.server.contactRecords());
    phone->addSoftphone(QStringLiteral("soft"), QStringLiteral("2"));
    vx::proto::legacy::Phonedevice soft;
    soft.set_id(2);
    soft.set_name("soft");
    soft.set_caption("Softphone");
    soft.set_type("Integrated Softphone");
    soft.set_peeruser("242");
    soft.set_peerpass("secret");
    soft.set_srtp(true);
    for (const char *capability : {"dial", "offhook", "hold", "transfer", "conference", "dtmf", "mute"})
        soft.add_capabilities(capability);
    e2e.server.setUserDevices({soft});

    vxtest::SipPhones sip(*phone);
    vxtest::SipPhones::Options options;
    const QString certificates = e2e.server.certificateDir();
    options.port = 5061;
    options.certificate = certificates + QStringLiteral("/server.pem");
    options.key = certificates + QStringLiteral("/server.key");
    options.caFile = certificates + QStringLiteral("/ca.pem");
    options.userSipName = QStringLiteral("242");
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
    if (!QTest::qWaitFor([&] { return sip.registrarLog().contains(QLatin1String("SIP REGISTERED user=[242]")); }, 30000))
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
        const auto dialled = client->waitFor(QStringLiteral("dialling"), [](const QString &) { return true; }, 30000,
                                             fromDial);
        const auto shown = client->waitFor(QStringLiteral("call"),
                                           [](const QString &v) { return v.startsWith(QLatin1String("1 1 ")); }, 30000,
                                           from);
        const auto connected = client->waitFor(QStringLiteral("call"),
                                               [](const QString &v) { return v.startsWith(QLatin1String("1 0 ")); },
                                               30000, from);
        if (!dialled || !shown || !connected)
            return fail(QStringLiteral("call %1 did not connect:\n%2").arg(call + 1).arg(QString::fromUtf8(client->tail())));
        const QString callId = phone->calls().isEmpty() ? QString() : phone->calls().last().channel;
        if (!rang.contains(callId) || !answered.contains(callId))
            return fail(QStringLiteral("call %1: the colleague's phone reported nothing").arg(call + 1));
        dialToRinging.append(double(rang.value(callId) - reportedAt(*dialled)));
        dialToListed.append(double(reportedAt(*shown) - reportedAt(*dialled)));
        answerToView.append(double(reportedAt(*connected) - answered.value(callId)));
        if (!client->command(QStringLiteral("hangup"))
            || !client->waitFor(QStringLiteral("call"), [](const QString &v) { return v.startsWith(QLatin1String("0 -")); },
                                30000, from))
            return fail(QStringLiteral("call %1 did not end").arg(call + 1));
        if (!QTest::qWaitFor([&] { return phone->calls().isEmpty(); }, 15000))
            return fail(QStringLiteral("call %1: the system still has it").arg(call + 1));
        // Let the program settle (freed call objects, finished timers).
        QTest::qWait(1000);
        resident.append(residentKiB(client->process.processId()));
    }

    // linphonec to linphonec through the same registrar: dial to ringing.
    QList<double> peerToPeer;
    {
        LinphonecPeer caller;
        LinphonecPeer callee;
        LinphonecPeer::Options a;
        a.name = QStringLiteral("208");
        a.registrarPort = sip.port();
        a.caFile = options.caFile;
        a.rtpPort = LinphonecPeer::freeRtpPort();
        LinphonecPeer::Options b = a;
        b.name = QStringLiteral("209");
        b.rtpPort = LinphonecPeer::freeRtpPort();
        b.autoAnswer = false;
        if (!caller.start(a) || !callee.start(b))
            return fail(QStringLiteral("the linphonec peers did not register"));
        for (int call = 0; call < kCalls; ++call) {
            const int before = callee.countInLog(QStringLiteral("LinphoneCallIncomingReceived"));
            QElapsedTimer timer;
            timer.start();
            caller.command(QStringLiteral("call sip:209@127.0.0.1"));
            if (!QTest::qWaitFor([&] { return callee.countInLog(QStringLiteral("LinphoneCallIncomingReceived")) > before; },
                                 10000))
                return fail(QStringLiteral("linphonec call %1 did not ring").arg(call + 1));
            peerToPeer.append(double(timer.elapsed()));
            const int released = caller.countInLog(QStringLiteral("LinphoneCallReleased"));
            caller.command(QStringLiteral("terminate"));
            if (!QTest::qWaitFor([&] { return caller.countInLog(QStringLiteral("LinphoneCallReleased")) > released; },
                                 10000))
                return fail(QStringLiteral("linphonec call %1 did not end").arg(call + 1));
        }
    }
    client->stop();
    sip.stop();
    e2e.tearDown();

    const double growth = resident.size() > 1
            ? double(resident.last() - resident.first()) / 1024.0 / double(resident.size() - 1)
            : 0;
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
