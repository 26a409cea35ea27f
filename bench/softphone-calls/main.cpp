// Memory of the softphone over 100 remote-controlled calls: each a Dial
// command for the softphone device, carried out by the remote control on
// the liblinphone stack through a kamailio TLS proxy on 127.0.0.1 to a
// linphonec peer that answers at once (SRTP); each call lasts 3 s and the
// peer hangs up. Prints the RSS before the first call, 2 s after the first
// and the 100th, 30 s after the last, the slope over calls 2 to 100 and the
// growth per call. Run with VX_TEST_SOURCE_DIR set to the checkout (the
// registrar's configuration templates).

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTimer>

#include <cstdio>

#include "cmd/base/dial.h"
#include "data/call/phonecalllist.h"
#include "linphonecpeer.h"
#include "service/abstractconnectiontransport.h"
#include "service/phonecallservice.h"
#include "softphone/linphonesipstack.h"
#include "softphone/remotecontrol.h"
#include "softphonefixture.h"
#include "testregistrar.h"

namespace {

double rssMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

template<typename Predicate>
bool waitUntil(Predicate predicate, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!predicate()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The answers to the server go nowhere; they are counted.
class CountingTransport : public service::AbstractConnectionTransport
{
public:
    using AbstractConnectionTransport::AbstractConnectionTransport;
    int successes = 0;
    QString sendRequest(vx::proto::message::ClientMessage &msg) override
    {
        if (msg.has_success())
            ++successes;
        return QString::number(msg.id());
    }
    void sendEvent(const vx::proto::message::ClientMessage &) override {}
    void authenticate() override {}
    void logout() override {}
    bool isConnected() override { return true; }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("VX_TEST_SOURCE_DIR"))
        qputenv("VX_TEST_SOURCE_DIR", QByteArray(VX_SOURCE_DIR));
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false");
    const int calls = qEnvironmentVariableIntValue("VX_BENCH_CALLS") > 1 ? qEnvironmentVariableIntValue("VX_BENCH_CALLS")
                                                                           : 100;

    TestRegistrar registrar;
    if (!registrar.makeCertificates("testca", "server", "IP:127.0.0.1,DNS:127.0.0.1,DNS:localhost")
        || !registrar.start("server")) {
        std::fprintf(stderr, "kamailio did not start\n");
        return 1;
    }
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificates(registrar.certificate("testca"));
    QSslConfiguration::setDefaultConfiguration(config);

    LinphonecPeer bob;
    if (!bob.start({QStringLiteral("bob"), registrar.port(), registrar.certificate("testca"), 17078, true, true})) {
        std::fprintf(stderr, "linphonec did not register\n");
        return 1;
    }

    QTemporaryDir userDir;
    CountingTransport *transport = nullptr;
    auto *f = new SoftphoneFixture(vx::LinphoneSipStack::factory(), userDir.path(), [&](service::Registry *registry) {
        transport = new CountingTransport(registry);
        return transport;
    });
    auto *phonecalls = new service::PhonecallService();
    f->add(phonecalls, 100);
    phonecalls->setRegistry(f->registry);
    auto *remote = new vx::RemoteControl();
    f->add(remote, 100);
    remote->setRegistry(f->registry);
    if (!f->start())
        return 1;
    remote->initialize();
    QSignalSpy state(f->softphone, &vx::KxSoftphone::registerStateChanged);
    f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
    f->environment()->setCurrentServerAddress(QStringLiteral("127.0.0.1:%1").arg(registrar.port()));
    f->setDevices({{QStringLiteral("soft"), QStringLiteral("Integrated Softphone"), true}});
    f->account()->devices()->selectDevice(QStringLiteral("soft"));
    f->account()->setConnectionState(data::Account::ConnectionSyncing);
    if (!waitUntil([&] { return f->softphone->isRegistered(); }, 30000)) {
        std::fprintf(stderr, "softphone did not register\n");
        return 1;
    }
    pause(2000);

    const double before = rssMiB();
    double afterFirst = 0, afterLast = 0;
    QList<double> perCall;
    for (int i = 1; i <= calls; ++i) {
        vx::cmd::base::Dial dial;
        dial.setId(QString::number(1000 + i));
        dial.setDevice(QStringLiteral("soft"));
        dial.setTarget(QStringLiteral("bob"));
        remote->onDial(dial);
        const vx::KxCallPtr call = f->softphone->calls().value(0);
        if (!call || !waitUntil([&] { return call->isAudioActive(); }, 20000)) {
            std::fprintf(stderr, "call %d did not connect\n", i);
            return 1;
        }
        pause(3000);
        bob.command("terminate");
        if (!waitUntil([&] { return f->softphone->sipCallsCount() == 0; }, 20000)) {
            std::fprintf(stderr, "call %d did not end\n", i);
            return 1;
        }
        // The server's end of the call: the list's temporary call goes.
        for (const data::call::PhonecallPtr &listed : f->account()->calls()->phonecalls())
            listed->finish(false);
        if (i == 1 || i == calls) {
            pause(2000);
            (i == 1 ? afterFirst : afterLast) = rssMiB();
        }
        perCall << rssMiB();
    }
    pause(30000);
    const double settled = rssMiB();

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
    std::printf("calls: %d (answered Success: %d)\n", calls, transport ? transport->successes : -1);
    std::printf("RSS before the first call: %.1f MiB\n", before);
    std::printf("RSS 2 s after the first call: %.1f MiB\n", afterFirst);
    std::printf("RSS 2 s after call %d: %.1f MiB\n", calls, afterLast);
    std::printf("RSS 30 s after the last call: %.1f MiB\n", settled);
    std::printf("slope over calls 2-%d: %.3f MiB per call\n", calls, slope);
    std::printf("(after %d - before) / %d: %.3f MiB per call (goal: under 0.5)\n", calls, calls,
                (afterLast - before) / calls);

    delete f;
    bob.stop();
    registrar.stop();
    return 0;
}
