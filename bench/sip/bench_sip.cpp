// Softphone registration and calls against a kamailio TLS registrar and
// proxy on 127.0.0.1: milliseconds from registerSoftphone(true) to the
// registration report and from dialling a linphonec peer (auto-answer,
// SRTP) to BUSY, each beside linphonec's own figure from its log; the
// longest turn of the GUI thread from the stack's start through the calls;
// the process's CPU use over 30 s idle while registered.
// Run with VX_TEST_SOURCE_DIR set to the checkout (the registrar's
// configuration templates).

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

#include "linphonecpeer.h"
#include "softphone/sipstackmodule.h"
#include "softphonefixture.h"
#include "systemtruststore.h"
#include "testregistrar.h"

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Milliseconds between each line with `from` and the next line with `to` in
// a linphonec log.
QList<double> logSpans(const QString &log, const QString &from, const QString &to)
{
    static const QRegularExpression stamp(QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d):(\\d{3})"));
    QList<double> spans;
    QDateTime start;
    for (const QString &line : log.split(QLatin1Char('\n'))) {
        const bool isFrom = line.contains(from), isTo = line.contains(to);
        if (!isFrom && !isTo)
            continue;
        const QRegularExpressionMatch match = stamp.match(line);
        if (!match.hasMatch())
            continue;
        QDateTime time = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        time = time.addMSecs(match.captured(2).toInt());
        if (isFrom)
            start = time;
        else if (start.isValid()) {
            spans << double(start.msecsTo(time));
            start = QDateTime();
        }
    }
    return spans;
}

// Waits in the event loop without sleeping in between, so the waiting adds
// no turns of its own to the GUI thread.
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

void printFigures(const char *what, QList<double> values)
{
    if (values.isEmpty()) {
        std::printf("%s: no figures\n", what);
        return;
    }
    std::sort(values.begin(), values.end());
    std::printf("%s: min %.1f ms, median %.1f ms, max %.1f ms (%d rounds)\n", what, values.first(),
                values.at(values.size() / 2), values.last(), int(values.size()));
}

} // namespace

int main(int argc, char **argv)
{
    vxtest::enterMountNamespace(argv, QStringLiteral(VX_SOURCE_DIR));
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("VX_TEST_SOURCE_DIR"))
        qputenv("VX_TEST_SOURCE_DIR", QByteArray(VX_SOURCE_DIR));
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false");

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

    // The longest gap between two ticks of a 1 ms timer is the longest turn
    // of the GUI thread.
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0, longestTurn = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (lastTick)
            longestTurn = std::max(longestTurn, now - lastTick);
        lastTick = now;
    });

    // The peers: bob answers at once, dave calls him for linphonec's own figure.
    LinphonecPeer bob, dave;
    const QString ca = registrar.certificate("testca");
    if (!bob.start({QStringLiteral("bob"), registrar.port(), ca, 17078, true, true})
        || !dave.start({QStringLiteral("dave"), registrar.port(), ca, 17278, true, false})) {
        std::fprintf(stderr, "linphonec peers did not register\n");
        return 1;
    }

    QTemporaryDir userDir;
    auto *f = new SoftphoneFixture(vx::linphoneSipStackFactory(), userDir.path());
    if (!f->start())
        return 1;
    probe.start();
    f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
    f->environment()->setCurrentServerAddress(QStringLiteral("127.0.0.1:%1").arg(registrar.port()));
    f->setDevices({{QStringLiteral("soft"), QStringLiteral("Integrated Softphone"), true},
                   {QStringLiteral("desk"), QStringLiteral("Yealink")}});
    f->account()->devices()->selectDevice(QStringLiteral("desk"));
    f->account()->setConnectionState(data::Account::ConnectionSyncing);
    QSignalSpy ready(f->softphone, &vx::KxSoftphone::pjSipReady);
    if (!waitUntil([&] { return !ready.isEmpty(); }, 20000))
        return 1;
    QSignalSpy state(f->softphone, &vx::KxSoftphone::registerStateChanged);

    QList<double> times;
    for (int round = 0; round < 10; ++round) {
        state.clear();
        QElapsedTimer took;
        took.start();
        if (!f->softphone->registerSoftphone(true))
            return 1;
        if (!waitUntil([&] { return !state.isEmpty(); }, 20000) || !state.last().at(0).toBool()) {
            std::fprintf(stderr, "registration failed\n");
            return 1;
        }
        times << double(took.nsecsElapsed()) / 1e6;
        if (round < 9) {
            state.clear();
            f->softphone->registerSoftphone(false);
            waitUntil([&] { return !state.isEmpty(); }, 20000);
        }
    }
    printFigures("registerSoftphone(true) -> report", times);

    QList<double> dials;
    for (int round = 0; round < 10; ++round) {
        QElapsedTimer took;
        took.start();
        const vx::KxCallPtr call = f->softphone->dial(QStringLiteral("bob"));
        if (!call || !waitUntil([&] { return call->getCallState() == vx::KxCall::BUSY; }, 20000)) {
            std::fprintf(stderr, "call failed\n");
            return 1;
        }
        dials << double(took.nsecsElapsed()) / 1e6;
        call->hangup();
        waitUntil([&] { return f->softphone->sipCallsCount() == 0; }, 20000);
    }
    printFigures("dial -> BUSY", dials);
    std::printf("longest GUI-thread turn from stack start through the registrations and calls: %.1f ms\n",
                double(longestTurn) / 1e6);
    probe.stop();

    // linphonec's own figures, from its log (read outside the measured turns).
    printFigures("linphonec REGISTER progress -> ok (bob, dave)",
                 logSpans(bob.logText() + dave.logText(), QStringLiteral("to [LinphoneRegistrationProgress]"),
                          QStringLiteral("to [LinphoneRegistrationOk]")));
    for (int round = 0; round < 10; ++round) {
        dave.command("call sip:bob@127.0.0.1");
        waitUntil([&] { return dave.countInLog("to LinphoneCallConnected") >= round + 1; }, 20000);
        dave.command("terminate");
        waitUntil([&] { return dave.countInLog("to LinphoneCallReleased") >= round + 1; }, 20000);
    }
    printFigures("linphonec call -> connected (dave to bob)",
                 logSpans(dave.logText(), QStringLiteral("to LinphoneCallOutgoingInit"),
                          QStringLiteral("to LinphoneCallConnected")));

    bob.stop();
    dave.stop();
    const double cpuBefore = cpuSeconds();
    QElapsedTimer idle;
    idle.start();
    // An event loop that sleeps until the end: no polling of its own.
    QEventLoop loop;
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = (cpuSeconds() - cpuBefore) / (double(idle.elapsed()) / 1000.0) * 100.0;
    std::printf("CPU over 30 s idle, registered: %.2f %%\n", cpu);

    delete f;
    registrar.stop();
    return 0;
}
