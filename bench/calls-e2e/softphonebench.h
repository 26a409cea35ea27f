#pragma once

// What the softphone call benchmarks share: the real program and the test
// server's telephone system in a network namespace with loopback only (the
// SIP side has 443 and 5061 of its own there), under an X server and a
// keyring of their own; the user's softphone (242) and a colleague's phone
// on SIP (207); and linphonec to linphonec through the same registrar for
// comparison.

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QTest>

#include <algorithm>
#include <unistd.h>

#include "e2eclient.h"
#include "softphone/linphonecpeer.h"
#include "telephonesip.h"
#include "telephonesystem.h"

namespace softphonebench {

constexpr int kCalls = 20;

inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    if (values.isEmpty())
        return 0;
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

inline double worst(const QList<double> &values)
{
    return values.isEmpty() ? 0 : *std::max_element(values.cbegin(), values.cend());
}

// The time in the probe's call report ("... at <ms since 1970>").
inline qint64 reportedAt(const QString &report)
{
    return report.section(QStringLiteral(" at "), -1).toLongLong();
}

// Starts the program once more inside the network namespace, the keyring's
// session and an X server of its own; true once it runs there.
// VX_BENCH_CLIENT_BUILD names another build folder whose vesmor_Client runs
// instead (a tree before).
inline bool insideItsNamespaces(char **argv, QString *error)
{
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
        *error = QStringLiteral("could not start itself in a network namespace");
        return false;
    }
    if (qEnvironmentVariable("VX_TEST_NETNS") != QLatin1String("1")) {
        *error = QStringLiteral("no network namespace possible here (unshare -rmn refused)");
        return false;
    }
    return true;
}

// The test server with the demo's colleagues, its sign-in on 443 and the
// user's softphone as their device.
inline bool setUpServer(vxtest::E2eDeployment &e2e, QString *error)
{
    if (!e2e.setUp(error))
        return false;
    e2e.signIn = std::make_unique<vxtest::SignInServer>(e2e.server);
    if (!e2e.signIn->start(error, 443))
        return false;
    QFile::copy(e2e.caFile(), e2e.filePath(QStringLiteral("certs")) + QStringLiteral("/vx-test-ca.pem"));
    if (!e2e.server.loadContacts(QStringLiteral(VX_SOURCE_DIR) + QStringLiteral("/scripts/demo-contacts.json"), error))
        return false;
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
    return true;
}

// The registrar on 5061 with the server's certificate, for the user 242.
inline vxtest::SipPhones::Options registrarOptions(vxtest::E2eDeployment &e2e)
{
    vxtest::SipPhones::Options options;
    const QString certificates = e2e.server.certificateDir();
    options.port = 5061;
    options.certificate = certificates + QStringLiteral("/server.pem");
    options.key = certificates + QStringLiteral("/server.key");
    options.caFile = certificates + QStringLiteral("/ca.pem");
    options.userSipName = QStringLiteral("242");
    return options;
}

// linphonec to linphonec through the same registrar, back to back (linphonec
// iterates at one pace whatever it does, and its network monitor takes the
// loopback-only namespace for no network after a few idle seconds): the
// caller's command to the callee's report of the incoming call, per call.
inline bool linphonecToLinphonec(int registrarPort, const QString &caFile, QList<double> *times, QString *error)
{
    LinphonecPeer caller;
    LinphonecPeer callee;
    LinphonecPeer::Options a;
    a.name = QStringLiteral("208");
    a.registrarPort = registrarPort;
    a.caFile = caFile;
    a.rtpPort = LinphonecPeer::freeRtpPort();
    LinphonecPeer::Options b = a;
    b.name = QStringLiteral("209");
    b.rtpPort = LinphonecPeer::freeRtpPort();
    b.autoAnswer = false;
    if (!caller.start(a) || !callee.start(b)) {
        *error = QStringLiteral("the linphonec peers did not register");
        return false;
    }
    for (int call = 0; call < kCalls; ++call) {
        const int before = callee.countInLog(QStringLiteral("LinphoneCallIncomingReceived"));
        QElapsedTimer timer;
        timer.start();
        caller.command(QStringLiteral("call sip:209@127.0.0.1"));
        if (!QTest::qWaitFor([&] { return callee.countInLog(QStringLiteral("LinphoneCallIncomingReceived")) > before; },
                             10000)) {
            *error = QStringLiteral("linphonec call %1 did not ring:\n%2\n%3")
                             .arg(call + 1)
                             .arg(caller.logText().right(3000), callee.logText().right(3000));
            return false;
        }
        times->append(double(timer.elapsed()));
        const int released = caller.countInLog(QStringLiteral("LinphoneCallReleased"));
        caller.command(QStringLiteral("terminate"));
        if (!QTest::qWaitFor([&] { return caller.countInLog(QStringLiteral("LinphoneCallReleased")) > released; },
                             10000)) {
            *error = QStringLiteral("linphonec call %1 did not end").arg(call + 1);
            return false;
        }
    }
    return true;
}

} // namespace softphonebench
