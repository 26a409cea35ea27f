// A 200 MB update archive from a local update service (lighttpd over TLS on
// 127.0.0.1): download throughput, resident-memory growth and the longest
// turn of the event loop while the body streams to disk and its digest
// grows; then the installer's signature check of the stored archive.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>

#include "../../tests/support/systemtruststore.h"
#include "tests/support/residentmemory.h"
#include "ui/platformcontroller.h"
#include "ui/updates/vxhttpupdatedownloader.h"
#include "updateservice.h"
#include "updatesigning.h"
#include "util/updateverifier.h"

namespace {

constexpr qint64 kArchiveSize = 200LL * 1000 * 1000;

qint64 threadCpuUs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

bool writeRandomFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    quint64 x = 88172645463325252ull;
    for (qint64 left = size; left > 0; left -= block.size()) {
        for (int i = 0; i < block.size(); i += 8) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            memcpy(block.data() + i, &x, 8);
        }
        file.write(block.constData(), qMin<qint64>(left, block.size()));
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // The test servers' CAs reach the client through the system trust
    // store, shown in a mount namespace of the benchmark's own.
    vxtest::enterMountNamespace(argv, QStringLiteral(VX_SOURCE_DIR));
    QApplication app(argc, argv);
    QTemporaryDir userDir;
    QTemporaryDir work;
    qputenv("VX_USERDIR", userDir.path().toUtf8());

    vxtest::UpdateService service;
    QString error;
    QByteArray key;
    const QString name = QStringLiteral("vesmor-bench.tar.bz2");
    const QString served = service.wwwPath(QStringLiteral("files/") + name);
    if (!service.start(&error) || !vxtest::makeSigningKey(work.path(), QStringLiteral("key"), &key, &error)
        || !writeRandomFile(served, kArchiveSize)
        || !vxtest::signFile(served, work.filePath(QStringLiteral("key.pem")), served + QStringLiteral(".sig"),
                             &error)) {
        std::fprintf(stderr, "set-up failed: %s\n", qPrintable(error));
        return 1;
    }
    service.setDescriptor(
            QStringLiteral("bench"),
            QJsonObject{{QStringLiteral("linux"),
                         QJsonObject{{QStringLiteral("version"), QStringLiteral("121.R1")},
                                     {QStringLiteral("url"), service.url(QStringLiteral("files/") + name)}}}});
    vx::VXHttpUpdateDownloader::setServiceUrlForTesting(service.origin());

    // The client has long loaded its TLS backend when it checks for updates.
    QSslSocket::supportsSsl();
    QNetworkAccessManager network;
    vx::VXHttpUpdateDownloader downloader(&network, {});
    downloader.setTrustedKeys({key});

    // The highest resident size is sampled on the same turns.
    // The longest gap between two turns of a 1 ms timer, and the GUI
    // thread's own processor time in the longest such gaps: on a loaded
    // machine a gap can be mostly time the thread waited to be scheduled.
    QElapsedTimer turn;
    QElapsedTimer clock;
    qint64 longestTurn = 0;
    qint64 longestTurnAt = 0;
    qint64 longestTurnCpuUs = 0;
    qint64 longestCpuTurnUs = 0;
    qint64 longestCpuTurnAt = 0;
    qint64 turnCpuStart = 0;
    const qint64 baseline = vxtest::residentKiB();
    qint64 peak = baseline;
    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 cpu = threadCpuUs();
        if (turn.isValid()) {
            if (cpu - turnCpuStart > longestCpuTurnUs) {
                longestCpuTurnUs = cpu - turnCpuStart;
                longestCpuTurnAt = clock.elapsed();
            }
            if (turn.elapsed() > longestTurn) {
                longestTurn = turn.elapsed();
                longestTurnAt = clock.elapsed();
                longestTurnCpuUs = cpu - turnCpuStart;
            }
        }
        turnCpuStart = cpu;
        turn.restart();
        peak = qMax(peak, vxtest::residentKiB());
    });

    QString outcome;
    // From the archive's request on: the body, its signature and the checks,
    // without the descriptor's round trip.
    qint64 archiveRequestedAt = 0;
    QObject::connect(&downloader, &vx::VXHttpUpdateDownloader::downloadingUpdate,
                     [&] { archiveRequestedAt = clock.elapsed(); });
    QObject::connect(&downloader, &vx::VXHttpUpdateDownloader::done, [&](const QString &file) {
        outcome = file.isEmpty() ? QStringLiteral("nothing") : file;
        app.quit();
    });
    QObject::connect(&downloader, &vx::VXHttpUpdateDownloader::error, [&] {
        outcome = QStringLiteral("error");
        app.quit();
    });
    QTimer::singleShot(0, [&] {
        probe.start();
        clock.start();
        downloader.start(vx::VXHttpUpdateDownloader::updateCheckUrl(QStringLiteral("bench")), QStringLiteral("bench"),
                         QStringLiteral("linux"), QVersionNumber(),
                         ui::PlatformController::parseVersion(QStringLiteral("120.R5110_x")), true, false, true);
    });
    app.exec();
    const qint64 elapsed = clock.elapsed();
    probe.stop();
    if (outcome != name) {
        std::fprintf(stderr, "download failed: %s\n", qPrintable(outcome));
        return 1;
    }

    util::UpdateVerifier verifier({key});
    QElapsedTimer check;
    check.start();
    const QString stored = userDir.filePath(name);
    const bool verified = verifier.verifyFile(stored, stored + QStringLiteral(".sig"), nullptr, &error);
    const qint64 checkMs = check.elapsed();

    std::printf("download and verification of %lld MB: %lld ms, %.0f MB/s (goal >= 300)\n", kArchiveSize / 1000000,
                elapsed, kArchiveSize / 1000.0 / qMax<qint64>(elapsed, 1));
    std::printf("  of which the archive from its request on: %lld ms, %.0f MB/s\n", elapsed - archiveRequestedAt,
                kArchiveSize / 1000.0 / qMax<qint64>(elapsed - archiveRequestedAt, 1));
    std::printf("resident memory growth: %.1f MiB (goal < 32)\n", (peak - baseline) / 1024.0);
    std::printf("longest event-loop turn: %lld ms, ended %lld ms after the start, %.1f ms of it on the processor "
                "(goal <= 16)\n",
                longestTurn, longestTurnAt, longestTurnCpuUs / 1000.0);
    std::printf("most processor time in one turn: %.1f ms, ended %lld ms after the start\n", longestCpuTurnUs / 1000.0,
                longestCpuTurnAt);
    std::printf("installer's signature check: %lld ms, %s (goal < 1000)\n", checkMs, verified ? "valid" : "INVALID");
    return 0;
}
