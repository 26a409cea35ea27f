// Memory of the signed-in client over 100 remote-controlled softphone calls.
// The client is signed in to the test server over its WebSocket and its
// softphone registered (liblinphone) at a kamailio TLS registrar on
// 127.0.0.1. The server plays the PBX: it sends the softphone device a Dial
// for a linphonec peer that answers at once (SRTP), and the channel events
// of each call as the registrar routes it (ringing, busy, hangup). Each call
// lasts 3 s, then the peer hangs up; the next Dial follows once the call is
// gone from the client's call list. Prints the RSS before the first call,
// 2 s after the first and the last, 30 s after the last, the slope over
// calls 2 to N and (after N - before) / N. CALLS=N sets the number of calls
// (default 100). Run with VX_TEST_SOURCE_DIR set to the checkout (the
// registrar's configuration templates; the build's path by default).

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QSslCertificate>
#include <QTimer>

#include <cstdio>

#include "clientfixture.h"
#include "data/call/phonecalllist.h"
#include "data/telephony/devicelist.h"
#include "linphonecpeer.h"
#include "pbxstandin.h"
#include "service/calls/phonecallservice.h"
#include "service/video/bowserservice.h"
#include "softphone/kxsoftphone.h"
#include "softphone/remotecontrol.h"
#include "softphone/sipstackmodule.h"
#include "systemtruststore.h"
#include "testregistrar.h"
#include "tests/support/residentmemory.h"
#include "ui/calls/softphonecontroller.h"
#include "ui/toastcontroller.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"

namespace {

template<typename Predicate> bool waitUntil(Predicate predicate, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!predicate()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// The client keeps running meanwhile.
void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0).toDouble() : -1;
}

} // namespace

int main(int argc, char **argv)
{
    vxtest::enterMountNamespace(argv, QStringLiteral(VX_SOURCE_DIR));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false");
    // Qt's and the sound libraries' runtime files go with the run.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    }
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("VX_TEST_SOURCE_DIR"))
        qputenv("VX_TEST_SOURCE_DIR", QByteArray(VX_SOURCE_DIR));
    const int calls = qEnvironmentVariableIntValue("CALLS") > 1 ? qEnvironmentVariableIntValue("CALLS") : 100;

    TestRegistrar registrar;
    if (!registrar.makeCertificates("testca", "server", "IP:127.0.0.1,DNS:127.0.0.1,DNS:localhost")
        || !registrar.start("server")) {
        std::fprintf(stderr, "kamailio did not start\n");
        return 1;
    }
    // The registrar's CA is in the system trust store, as a deployment's
    // private CA is.
    vxtest::SystemTrustStore trust;
    QString trustError;
    if (!trust.prepare({{QStringLiteral("vx-sip-test-ca"), registrar.certificate("testca")}}, &trustError)
        || !trust.install(&trustError)) {
        std::fprintf(stderr, "the test CA is not in the system trust store: %s\n", qPrintable(trustError));
        return 1;
    }

    LinphonecPeer bob;
    if (!bob.start({QStringLiteral("bob"), registrar.port(), registrar.certificate("testca"), 17078, true, true})) {
        std::fprintf(stderr, "linphonec did not register\n");
        return 1;
    }

    vxtest::ClientFixture client;
    auto session = vxtest::TestServer::makeSessionResponse(42, {QStringLiteral("chat.allowed")}, false, QString());
    client.server.setSessionResponse(session);
    vx::proto::legacy::Phonedevice soft;
    soft.set_id(1);
    soft.set_name("soft");
    soft.set_type("Integrated Softphone");
    soft.set_peeruser("alice");
    soft.set_peerpass("secret");
    for (const char *capability : {"offhook", "hold", "dtmf", "mute", "conference"})
        soft.add_capabilities(capability);
    client.server.setUserDevices({soft});
    PbxStandIn pbx(client.server, registrar, QStringLiteral("alice"), QStringLiteral("soft"));
    client.server.setHandler([&pbx](const vx::proto::message::ClientMessage &msg) { return pbx.answer(msg); });

    vx::KxSoftphone *softphone = nullptr;
    const QString sipServer = QStringLiteral("127.0.0.1:%1").arg(registrar.port());
    const bool started = client.start([&] {
        // The server's SIP side listens on a port of its own here.
        data::Environment *environment = client.account()->environment();
        QObject::connect(environment, &data::Environment::currentServerAddressChanged, environment,
                         [environment, sipServer] {
                             if (environment->currentServerAddress() != sipServer)
                                 environment->setCurrentServerAddress(sipServer);
                         });
        client.add(new ui::UILoader(), 20);
        client.add(new ui::ToastController(), 21);
        client.add(new ui::VesmorTheme(), 100);
        client.add(new service::PhonecallService(), 100);
        client.add(new service::BowserService(), 100);
        softphone = client.add(new vx::KxSoftphone(vx::linphoneSipStackFactory()), 95);
        client.add(new vx::RemoteControl(), 100);
        // Registers the softphone once it is the selected device.
        client.add(new ui::SoftphoneController(), 100);
    });
    if (!started || !waitUntil([&] { return client.isOnline(); }, 60000)) {
        std::fprintf(stderr, "the client did not sign in\n");
        return 1;
    }
    if (!waitUntil([&] { return !client.account()->devices()->findDevice(QStringLiteral("soft")).isNull(); }, 20000)) {
        std::fprintf(stderr, "the softphone device did not arrive\n");
        return 1;
    }
    client.account()->devices()->selectDevice(QStringLiteral("soft"));
    if (!waitUntil([&] { return softphone->isRegistered(); }, 60000)) {
        std::fprintf(stderr, "the softphone did not register\n");
        return 1;
    }
    pause(2000);

    data::call::PhonecallList *list = client.account()->calls();
    const double before = vxtest::residentKiB() / 1024.0;
    double afterFirst = 0, afterLast = 0;
    QList<double> perCall;
    QElapsedTimer clock;
    clock.start();
    for (int i = 1; i <= calls; ++i) {
        const int seen = int(pbx.calls().size());
        pbx.pushDial(QStringLiteral("bob"));
        if (!waitUntil([&] { return pbx.calls().size() > seen && pbx.lastCall().state == QLatin1String("busy"); },
                       30000)
            || !waitUntil(
                    [&] { return softphone->sipCallsCount() == 1 && softphone->calls().first()->isAudioActive(); },
                    30000)) {
            std::fprintf(stderr, "call %d did not connect\n", i);
            return 1;
        }
        pause(3000);
        bob.command(QStringLiteral("terminate"));
        if (!waitUntil(
                    [&] {
                        return pbx.lastCall().state == QLatin1String("hangup") && softphone->sipCallsCount() == 0
                               && list->phonecalls().isEmpty();
                    },
                    30000)) {
            std::fprintf(stderr, "call %d did not end\n", i);
            return 1;
        }
        if (i == 1 || i == calls) {
            pause(2000);
            (i == 1 ? afterFirst : afterLast) = vxtest::residentKiB() / 1024.0;
        }
        perCall << vxtest::residentKiB() / 1024.0;
    }
    const double seconds = clock.elapsed() / 1000.0;
    pause(30000);
    const double settled = vxtest::residentKiB() / 1024.0;

    // Least squares over calls 2..n.
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int n = 0;
    for (int i = 1; i < perCall.size(); ++i, ++n) {
        sx += i + 1;
        sy += perCall.at(i);
        sxx += double(i + 1) * (i + 1);
        sxy += double(i + 1) * perCall.at(i);
    }
    const double slope = n > 1 ? (n * sxy - sx * sy) / (n * sxx - sx * sx) : 0;
    int answered = 0;
    for (const auto &msg : client.server.received())
        if (msg.id() > 70000 && msg.has_success())
            ++answered;
    std::printf("calls: %d in %.0f s (Dials answered Success: %d of %d; channel events pushed: %d)\n", calls, seconds,
                answered, pbx.dialsPushed(), pbx.eventsPushed());
    std::printf("load average: %.1f\n", loadAverage());
    std::printf("RSS before the first call: %.1f MiB\n", before);
    std::printf("RSS 2 s after the first call: %.1f MiB\n", afterFirst);
    std::printf("RSS 2 s after call %d: %.1f MiB\n", calls, afterLast);
    std::printf("RSS 30 s after the last call: %.1f MiB\n", settled);
    std::printf("slope over calls 2-%d: %.3f MiB per call\n", calls, slope);
    std::printf("(after %d - before) / %d: %.3f MiB per call (goal: under 0.5)\n", calls, calls,
                (afterLast - before) / calls);

    client.stop();
    bob.stop();
    registrar.stop();
    return 0;
}
