// Softphone registration against a kamailio TLS registrar on 127.0.0.1:
// milliseconds from registerSoftphone(true) to the registration report, the
// longest turn of the GUI thread from the stack's start through the
// registrations, and the process's CPU use over 30 s idle while registered.
// Run with VX_TEST_SOURCE_DIR set to the checkout (the registrar's
// configuration templates).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

#include "softphone/linphonesipstack.h"
#include "softphonefixture.h"
#include "testregistrar.h"

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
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
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificates(registrar.certificate("testca"));
    QSslConfiguration::setDefaultConfiguration(config);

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

    QTemporaryDir userDir;
    auto *f = new SoftphoneFixture(vx::LinphoneSipStack::factory(), userDir.path());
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
    if (ready.isEmpty() && !ready.wait(20000))
        return 1;
    QSignalSpy state(f->softphone, &vx::KxSoftphone::registerStateChanged);

    QList<double> times;
    for (int round = 0; round < 10; ++round) {
        state.clear();
        QElapsedTimer took;
        took.start();
        if (!f->softphone->registerSoftphone(true))
            return 1;
        if (!QTest::qWaitFor([&] { return !state.isEmpty(); }, 20000) || !state.last().at(0).toBool()) {
            std::fprintf(stderr, "registration failed\n");
            return 1;
        }
        times << double(took.nsecsElapsed()) / 1e6;
        if (round < 9) {
            state.clear();
            f->softphone->registerSoftphone(false);
            QTest::qWaitFor([&] { return !state.isEmpty(); }, 20000);
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("registerSoftphone(true) -> report: min %.1f ms, median %.1f ms, max %.1f ms (10 rounds)\n",
                times.first(), times.at(times.size() / 2), times.last());
    std::printf("longest GUI-thread turn from stack start through the registrations: %.1f ms\n",
                double(longestTurn) / 1e6);

    probe.stop();
    const double cpuBefore = cpuSeconds();
    QElapsedTimer idle;
    idle.start();
    QTest::qWait(30000);
    const double cpu = (cpuSeconds() - cpuBefore) / (double(idle.elapsed()) / 1000.0) * 100.0;
    std::printf("CPU over 30 s idle, registered: %.2f %%\n", cpu);

    delete f;
    registrar.stop();
    return 0;
}
