// Replays 50000 chat events (texts, reactions, seen markers) from the test
// server into a real client, then sends a 100 MiB file to lighttpd over TLS.
// Prints events/s, the longest event-loop turn (the synchronous copy of
// sendFile not counted), the upload rate seen by the client's progress
// reports, the copy time of sendFile and the growth of the resident memory;
// each turn over 16 ms with its phase (replay, fast-forward: the services'
// work once the replay is over, upload) and when it happened; the memory
// growth by phase and kind, and what of it the allocator holds free.
// Goals: 20000 events/s, no turn over 16 ms, 200 MB/s, under 16 MiB growth.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <ctime>
#include <execinfo.h>
#include <malloc.h>
#include <pthread.h>
#include <thread>
#include <unistd.h>

#include "../../tests/support/systemtruststore.h"
#include "clientfixture.h"
#include "data/environment.h"
#include "data/rosterlist.h"
#include "replaybench.h"
#include "service/store/rosterstore.h"
#include "testcertificates.h"
#include "tests/support/residentmemory.h"
#include "util/filetransferinfo.h"

namespace {

// CHATSYNC_STACKS=1: a watchdog thread has the GUI thread write its stack
// to stderr every 2 ms of a turn that lasts over 8 ms ("STACK <monotonic
// seconds>" and backtrace_symbols lines), to find what a long turn does.
// The sampling slows those turns a little.
std::atomic<qint64> g_lastTickMs{0};
void stackHandler(int)
{
    void *frames[64];
    const int n = backtrace(frames, 64);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char mark[64];
    const int len = snprintf(mark, sizeof mark, "STACK %ld.%06ld\n", long(now.tv_sec), now.tv_nsec / 1000);
    ::write(2, mark, len);
    backtrace_symbols_fd(frames, n, 2);
}

// This process's resident memory in KiB by kind, from /proc/self/smaps:
// the program break's heap, other anonymous memory (the threads' heaps and
// stacks), libraries and other files.
struct MemoryKinds
{
    qint64 heap = 0;
    qint64 anonymous = 0;
    qint64 libraries = 0;
    qint64 files = 0;
};

MemoryKinds memoryKinds()
{
    MemoryKinds kinds;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return kinds;
    qint64 *current = nullptr;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        if (line.startsWith("Rss:")) {
            if (current)
                *current += line.mid(4).trimmed().split(' ').value(0).toLongLong();
            continue;
        }
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5 || !fields.at(0).contains('-') || fields.at(1).size() != 4)
            continue;
        const QByteArray name = fields.size() > 5 ? fields.at(5) : QByteArray();
        if (name == "[heap]")
            current = &kinds.heap;
        else if (name.isEmpty() || name.startsWith('['))
            current = &kinds.anonymous;
        else if (name.contains(".so"))
            current = &kinds.libraries;
        else
            current = &kinds.files;
    }
    return kinds;
}

QString describe(const MemoryKinds &from, const MemoryKinds &to)
{
    const auto mib = [](qint64 kib) { return QString::number(double(kib) / 1024.0, 'f', 1); };
    return QStringLiteral("heap %1, other anonymous %2, libraries %3, files %4 MiB")
            .arg(mib(to.heap - from.heap), mib(to.anonymous - from.anonymous), mib(to.libraries - from.libraries),
                 mib(to.files - from.files));
}

// An argument replaces the number of events.
quint64 EventCount = 50000;
constexpr qint64 FileSize = 104857600;

// lighttpd over TLS on 127.0.0.1 with a script that takes any body.
bool startWebServer(const QString &dir, QProcess &lighttpd, quint16 *port, QTextStream &out)
{
    const QString binary = QStandardPaths::findExecutable(QStringLiteral("lighttpd"),
                                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    QString error;
    if (binary.isEmpty() || !makeTestCertificates(dir, &error)) {
        out << "lighttpd or the test certificates are missing " << error << Qt::endl;
        return false;
    }
    QDir().mkpath(dir + QStringLiteral("/www/cgi"));
    QFile script(dir + QStringLiteral("/www/cgi/upload.sh"));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write("cat > /dev/null\nprintf 'Status: 200 OK\\r\\n\\r\\nok'\n");
    script.close();
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    *port = probe.serverPort();
    probe.close();
    QFile config(dir + QStringLiteral("/lighttpd.conf"));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    config.write(QStringLiteral(R"(
server.modules = ("mod_cgi", "mod_openssl")
server.document-root = "%1/www"
server.bind = "127.0.0.1"
server.port = %2
server.errorlog = "%1/error.log"
server.max-request-size = 204800
server.upload-dirs = ("%1")
cgi.assign = (".sh" => "/bin/sh")
ssl.engine = "enable"
ssl.pemfile = "%1/server.pem"
ssl.privkey = "%1/server.key"
)")
                         .arg(dir)
                         .arg(*port)
                         .toUtf8());
    config.close();
    lighttpd.setProcessChannelMode(QProcess::ForwardedChannels);
    lighttpd.start(binary, {QStringLiteral("-D"), QStringLiteral("-f"), config.fileName()});
    if (!lighttpd.waitForStarted())
        return false;
    for (int i = 0; i < 100; ++i) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, *port);
        if (socket.waitForConnected(100))
            return true;
        QThread::msleep(100);
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // The test servers' CAs reach the client through the system trust
    // store, shown in a mount namespace of the benchmark's own.
    vxtest::enterMountNamespace(argv, QStringLiteral(VX_SOURCE_DIR));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1)
        EventCount = QByteArray(argv[1]).toULongLong();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    QTextStream out(stdout);

    QTemporaryDir web;
    QProcess lighttpd;
    quint16 webPort = 0;
    if (!startWebServer(web.path(), lighttpd, &webPort, out)) {
        out << "lighttpd did not start" << Qt::endl;
        return 1;
    }
    QString trustError;
    if (!vxtest::trustInSystemStore(QSslCertificate::fromPath(web.filePath(QStringLiteral("ca.pem"))), &trustError)) {
        out << "the web server's CA is not in the system trust store: " << trustError << Qt::endl;
        return 1;
    }

    benchsupport::ServerProcess server;
    if (!server.start(QStringLiteral(VX_TESTSERVER_APP),
                      QStringList{QStringLiteral("--events"), QString::number(EventCount), QStringLiteral("--frame"),
                                  QStringLiteral("500"), QStringLiteral("--chat-mix"), QStringLiteral("--asset-url"),
                                  QStringLiteral("https://upload.invalid:%1/cgi/upload.sh").arg(webPort)}
                              + benchsupport::demoContactsArguments(),
                      vxtest::ClientFixture::matchingClaimsJson(), out))
        return 1;

    // The file exists before the client does: its pages are not the
    // client's growth.
    const QString path = web.filePath(QStringLiteral("upload.bin"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        const QByteArray block(1 << 20, 'x');
        for (qint64 left = FileSize; left > 0; left -= block.size())
            file.write(block);
    }

    const qint64 memoryBefore = vxtest::residentKiB();
    const MemoryKinds kindsBefore = memoryKinds();
    // The growth in three parts: the client's start up to the replay's
    // first slice, the replay, the rest (the fast-forward and the upload).
    qint64 memoryAtReplay = 0;
    qint64 memoryAfterReplay = 0;
    MemoryKinds kindsAtReplay;
    MemoryKinds kindsAfterReplay;
    vxtest::ClientFixture client;
    bool contactsInitialized = false;
    if (!client.startClient(server.apiToken(), [&] {
            benchsupport::addContactList(client.registry, [&] { contactsInitialized = true; });
        })) {
        out << "client did not start" << Qt::endl;
        return 1;
    }
    auto chat = client.get<service::ChatService>();

    QElapsedTimer replay;
    QElapsedTimer turn;
    qint64 longestTurnUs = 0;
    qint64 turnCpuStartUs = 0;
    const auto threadCpuUs = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
    };
    // Where each turn over 16 ms happened: the phase, when it ended (from
    // the replay's start, and on the monotonic clock for a profile taken
    // with `perf record -k CLOCK_MONOTONIC`) and the GUI thread's own
    // processor time in it.
    const char *phase = "replay";
    QStringList slowTurns;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(0);
    QElapsedTimer clock;
    clock.start();
    const bool sampleStacks = qEnvironmentVariableIntValue("CHATSYNC_STACKS") == 1;
    if (sampleStacks) {
        // The first call loads the unwinder, which a signal handler must not.
        void *frames[4];
        backtrace(frames, 4);
        signal(SIGPROF, stackHandler);
    }
    const pthread_t gui = pthread_self();
    std::atomic<bool> watching{sampleStacks};
    std::thread watchdog([&] {
        while (watching) {
            usleep(2000);
            const qint64 last = g_lastTickMs;
            if (last > 0 && clock.elapsed() - last > 8)
                pthread_kill(gui, SIGPROF);
        }
    });
    QObject::connect(&probe, &QTimer::timeout, [&] {
        g_lastTickMs = clock.elapsed();
        const qint64 cpuUs = threadCpuUs();
        if (turn.isValid()) {
            const qint64 us = turn.nsecsElapsed() / 1000;
            longestTurnUs = qMax(longestTurnUs, us);
            if (us > 16000) {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                slowTurns << QStringLiteral("%1 ms in %2 at %3 ms (monotonic %4.%5 s), cpu %6 ms")
                                     .arg(double(us) / 1000.0, 0, 'f', 2)
                                     .arg(QLatin1String(phase))
                                     .arg(replay.elapsed())
                                     .arg(qint64(now.tv_sec))
                                     .arg(qint64(now.tv_nsec / 1000), 6, 10, QLatin1Char('0'))
                                     .arg(double(cpuUs - turnCpuStartUs) / 1000.0, 0, 'f', 2);
            }
        }
        turn.restart();
        turnCpuStartUs = cpuUs;
    });

    qint64 replayMs = 0;
    qint64 copyMs = 0;
    QElapsedTimer upload;
    double firstProgress = -1;
    qint64 firstProgressUs = 0;
    double lastProgress = 0;
    qint64 lastProgressUs = 0;
    bool uploadStarted = false;

    const auto startUpload = [&] {
        uploadStarted = true;
        // The file goes to a colleague of the contact list.
        client.account()->roster()->initialize(client.get<service::store::RosterStore>()->loadRosterItems());
        client.account()->environment()->setLoginDetailsServer(QStringLiteral("127.0.0.1"));
        util::FileTransferInfo info;
        info.localFilePath = path;
        info.sanitizedFileName = QStringLiteral("upload.bin");
        info.fileSize = FileSize;
        info.targetName = QStringLiteral("users/user-7");
        QElapsedTimer copy;
        copy.start();
        chat->sendFile(info);
        copyMs = copy.elapsed();
        // The copy is measured on its own, not as a turn.
        turn.restart();
        turnCpuStartUs = threadCpuUs();
        phase = "upload";
        upload.start();
    };
    QObject::connect(chat.data(), &service::ChatService::fileAssetTransferProgressChanged,
                     [&](const QString &, float progress) {
                         if (progress <= 0) {
                             if (lastProgress > 0)
                                 app.quit();
                             return;
                         }
                         if (firstProgress < 0) {
                             firstProgress = progress;
                             firstProgressUs = upload.nsecsElapsed() / 1000;
                         }
                         lastProgress = progress;
                         lastProgressUs = upload.nsecsElapsed() / 1000;
                     });
    QObject::connect(client.account(), &data::Account::connectionStateChanged, [&] {
        if (client.state() == data::Account::ConnectionSyncing && !replay.isValid()) {
            memoryAtReplay = vxtest::residentKiB();
            kindsAtReplay = memoryKinds();
            replay.start();
            probe.start();
        } else if (client.state() == data::Account::ConnectionFastForward && !uploadStarted && replay.isValid()) {
            replayMs = replay.elapsed();
            memoryAfterReplay = vxtest::residentKiB();
            kindsAfterReplay = memoryKinds();
            // Reading the memory map is the benchmark's own work, not a turn.
            turn.restart();
            turnCpuStartUs = threadCpuUs();
            out << "replay finished after " << replayMs << " ms" << Qt::endl;
            phase = "fast-forward";
            auto *wait = new QTimer(&app);
            QObject::connect(wait, &QTimer::timeout, [&, wait] {
                if (!contactsInitialized)
                    return;
                wait->deleteLater();
                startUpload();
            });
            wait->start(10);
        }
    });
    QTimer::singleShot(600000, &app, [&] {
        out << "did not finish in time" << Qt::endl;
        app.exit(2);
    });
    const int rc = app.exec();
    probe.stop();
    watching = false;
    watchdog.join();
    const qint64 memoryAfter = vxtest::residentKiB();
    const MemoryKinds kindsAfter = memoryKinds();
    // What of it the allocator holds free: the pages it gives back.
    malloc_trim(0);
    const qint64 memoryTrimmed = vxtest::residentKiB();
    client.stop();
    server.stop();
    lighttpd.kill();
    lighttpd.waitForFinished(5000);
    if (rc != 0)
        return rc;

    const double uploadSeconds = double(lastProgressUs - firstProgressUs) / 1e6;
    const double uploadedMB = (lastProgress - firstProgress) * double(FileSize) / 1e6;
    out << "events replayed: " << EventCount << " in " << replayMs << " ms" << Qt::endl;
    out << "events/s: " << (replayMs > 0 ? qint64(EventCount * 1000 / quint64(replayMs)) : 0) << Qt::endl;
    out << "longest event-loop turn: " << QString::number(double(longestTurnUs) / 1000.0, 'f', 2) << " ms" << Qt::endl;
    for (const QString &slow : std::as_const(slowTurns))
        out << "  turn over 16 ms: " << slow << Qt::endl;
    out << "upload rate (progress reports): "
        << QString::number(uploadSeconds > 0 ? uploadedMB / uploadSeconds : 0.0, 'f', 1) << " MB/s" << Qt::endl;
    out << "sendFile copy: " << copyMs << " ms" << Qt::endl;
    out << "memory growth: " << QString::number(double(memoryAfter - memoryBefore) / 1024.0, 'f', 1) << " MiB"
        << Qt::endl;
    const auto mib = [](qint64 kib) { return QString::number(double(kib) / 1024.0, 'f', 1); };
    out << "  client start: " << mib(memoryAtReplay - memoryBefore) << " MiB (" << describe(kindsBefore, kindsAtReplay)
        << ")" << Qt::endl;
    out << "  replay: " << mib(memoryAfterReplay - memoryAtReplay) << " MiB ("
        << describe(kindsAtReplay, kindsAfterReplay) << ")" << Qt::endl;
    out << "  fast-forward and upload: " << mib(memoryAfter - memoryAfterReplay) << " MiB ("
        << describe(kindsAfterReplay, kindsAfter) << ")" << Qt::endl;
    out << "  of the growth free in the allocator (malloc_trim(0) gives it back): " << mib(memoryAfter - memoryTrimmed)
        << " MiB" << Qt::endl;
    return lastProgress >= 0.99 ? 0 : 3;
}
