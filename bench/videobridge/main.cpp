// Candidate events relayed through a real client: the test server pushes
// them, the media stream controller hands them to the video app server and
// a Node app (app.mjs) receives them; the app's own candidates go the other
// way to the server. Prints frames/s at saturation and the latency (p50,
// p99, maximum) at 1000 frames/s, each way, with the debug lines of
// "service.BowserService" off.
// Goal: at least 20000 frames/s each way, p99 under 2 ms.
//
// The test server runs on a thread of its own, as a real server runs
// elsewhere. Both ends stamp frames with CLOCK_MONOTONIC (the steady clock
// here, process.hrtime in Node), so one-way times compare directly.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>

#include "../../tests/support/systemtruststore.h"
#include "clientfixture.h"
#include "data/mediastream.h"
#include "service/connectionservice.h"
#include "service/video/bowserservice.h"
#include "ui/video/mediastreamcontroller.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

constexpr int SaturationFrames = 100000;
constexpr int PacedFrames = 5000;
constexpr int Rate = 1000;
const char *const Media = "phonecalls/phonecall-7/media/media-1";

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
}

// The media stream controller without the QML engine it would publish
// itself to.
class HeadlessMediaStreamController : public ui::mediastream::MediaStreamController
{
public:
    void initialize() override
    {
        service::AbstractService::initialize();
        initController();
    }
};

bool waitFor(const std::function<bool()> &condition, int timeoutMs = 120000)
{
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.start(5);
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

ServerMessage candidate(qint64 stamp)
{
    ServerMessage msg;
    msg.mutable_candidateevent()->set_media(Media);
    msg.mutable_candidateevent()->mutable_candidate()->set_sdp("t=" + std::to_string(stamp));
    return msg;
}

struct Percentiles
{
    double p50 = 0, p99 = 0, max = 0;
    // Frames over 2 ms, and the runs of consecutive ones among them: a few
    // long runs are stalls of one side, many short ones the scheduler.
    int slow = 0, stalls = 0;
};

Percentiles percentiles(QList<double> ms)
{
    if (ms.isEmpty())
        return {};
    Percentiles result;
    bool inStall = false;
    for (double v : std::as_const(ms)) {
        const bool slow = v > 2.0;
        result.slow += slow;
        result.stalls += slow && !inStall;
        inStall = slow;
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms.at(qMin(ms.size() - 1, qsizetype(q * double(ms.size())))); };
    result.p50 = at(0.50);
    result.p99 = at(0.99);
    result.max = ms.last();
    return result;
}

// The Node app: commands in, events out, one JSON object a line.
class App : public QObject
{
public:
    QList<QJsonObject> events;

    bool start(const QString &url, const QString &origin)
    {
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        if (node.isEmpty())
            return false;
        connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] {
            while (m_process.canReadLine())
                events << QJsonDocument::fromJson(m_process.readLine()).object();
        });
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(node, {QStringLiteral(VX_BRIDGE_APP), url, origin, QStringLiteral(VX_BRIDGE_MODULES)});
        return m_process.waitForStarted(30000);
    }

    // Sends a command and waits until the app took it.
    bool command(const QJsonObject &cmd)
    {
        const int acks = count(QStringLiteral("ack"));
        m_process.write(QJsonDocument(cmd).toJson(QJsonDocument::Compact) + '\n');
        return waitFor([&] { return count(QStringLiteral("ack")) > acks; });
    }

    int count(const QString &event) const
    {
        return int(std::count_if(events.cbegin(), events.cend(), [&](const QJsonObject &e) {
            return e.value(QStringLiteral("event")).toString() == event;
        }));
    }

    QJsonObject take(const QString &event)
    {
        for (qsizetype i = 0; i < events.size(); ++i) {
            if (events.at(i).value(QStringLiteral("event")).toString() == event)
                return events.takeAt(i);
        }
        return {};
    }

    bool waitTake(const QString &event, QJsonObject *result)
    {
        if (!waitFor([&] { return count(event) > 0; }))
            return false;
        *result = take(event);
        return true;
    }

    void stop()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(10000);
    }

private:
    QProcess m_process;
};

// What the server got from the app, counted on the server's thread.
struct Inbound
{
    std::mutex mutex;
    int expected = 0;
    int seen = 0;
    qint64 last = 0;
    QList<double> latencyMs;
    bool timing = false;
};

} // namespace

int main(int argc, char **argv)
{
    // The test servers' CAs reach the client through the system trust
    // store, shown in a mount namespace of the benchmark's own.
    vxtest::enterMountNamespace(argv, QStringLiteral(VX_SOURCE_DIR));
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    QTextStream out(stdout);

    vxtest::ClientFixture client;
    QThread serverThread;
    auto server = std::make_unique<vxtest::TestServer>();
    server->moveToThread(&serverThread);
    serverThread.start();
    auto onServer = [&](const std::function<void()> &job) {
        QMetaObject::invokeMethod(server.get(), job, Qt::BlockingQueuedConnection);
    };
    QString serverError;
    bool serverStarted = false;
    onServer([&] { serverStarted = server->start(&serverError); });
    if (!serverStarted) {
        out << "test server: " << serverError << Qt::endl;
        return 1;
    }
    QString trustError;
    if (!vxtest::trustInSystemStore(server->caCertificates(), &trustError)) {
        out << "the test server's CA is not in the system trust store: " << trustError << Qt::endl;
        return 1;
    }

    Inbound inbound;
    QObject::connect(
            server.get(), &vxtest::TestServer::messageReceived, server.get(),
            [&](const ClientMessage &msg) {
                if (msg.msg_case() != ClientMessage::kCandidateEvent)
                    return;
                const qint64 now = nowNs();
                const std::string &sdp = msg.candidateevent().candidate().sdp();
                std::lock_guard lock(inbound.mutex);
                if (inbound.timing && sdp.size() > 2)
                    inbound.latencyMs << double(now - std::stoll(sdp.substr(2))) / 1e6;
                ++inbound.seen;
                inbound.last = now;
                // The server keeps every frame it got otherwise.
                if (inbound.seen % 10000 == 0)
                    server->clearReceived();
            },
            Qt::DirectConnection);

    QString token;
    onServer([&] { token = server->issueToken(vxtest::ClientFixture::matchingClaims()); });
    if (!client.startClient(token, [&] {
            auto add = [&](auto *service, int priority) {
                service->setPriority(priority);
                client.registry->add(service);
            };
            add(new service::BowserService(), 100);
            add(static_cast<ui::mediastream::MediaStreamController *>(new HeadlessMediaStreamController()), 100);
        })) {
        out << "client did not start" << Qt::endl;
        return 1;
    }
    if (!waitFor([&] { return client.get<service::ConnectionService>()->isConnected(); })) {
        out << "client did not connect" << Qt::endl;
        return 1;
    }

    auto controller = client.get<ui::mediastream::MediaStreamController>();
    vx::proto::rtc::Media media;
    media.set_name(Media);
    media.mutable_publishcamera();
    controller->addStream(data::ui::MediaStream::create(media, QStringLiteral("phonecalls/phonecall-7/media"),
                                                        QString::fromLatin1(Media), client.account()->name(),
                                                        data::ui::MediaStream::PublishCamera, client.account()));
    auto bowser = client.get<service::BowserService>();
    bowser->startServers();
    const QString appToken = QUrlQuery(QUrl(bowser->issueAppUrl())).queryItemValue(QStringLiteral("token"));
    App nodeApp;
    if (!nodeApp.start(QStringLiteral("ws://127.0.0.1:%1/?token=%2").arg(bowser->wsPort()).arg(appToken),
                       QStringLiteral("http://127.0.0.1:%1").arg(bowser->httpPort()))
        || !waitFor([&] { return bowser->hasAppConnection(); })) {
        out << "the Node app did not connect (is tests/service/video/app/node_modules installed?)" << Qt::endl;
        return 1;
    }

    // Server to app, all at once; the rate runs from the first push to the
    // app's last arrival.
    auto toAppSaturated = [&](int n, double *rate) {
        if (!nodeApp.command({{QStringLiteral("cmd"), QStringLiteral("count")}, {QStringLiteral("n"), n}}))
            return false;
        qint64 start = 0;
        QMetaObject::invokeMethod(
                server.get(),
                [&, n] {
                    start = nowNs();
                    for (int i = 0; i < n; ++i)
                        server->push(candidate(nowNs()));
                },
                Qt::QueuedConnection);
        QJsonObject counted;
        if (!nodeApp.waitTake(QStringLiteral("counted"), &counted))
            return false;
        *rate = n / (double(counted.value(QStringLiteral("last")).toString().toLongLong() - start) / 1e9);
        return true;
    };

    // App to server, all at once; from the app's first send to the
    // server's last arrival.
    auto toServerSaturated = [&](int n, double *rate) {
        {
            std::lock_guard lock(inbound.mutex);
            inbound.seen = 0;
            inbound.timing = false;
        }
        if (!nodeApp.command({{QStringLiteral("cmd"), QStringLiteral("burst")},
                              {QStringLiteral("n"), n},
                              {QStringLiteral("media"), QString::fromLatin1(Media)}}))
            return false;
        QJsonObject sent;
        if (!nodeApp.waitTake(QStringLiteral("sent"), &sent))
            return false;
        if (!waitFor([&] {
                std::lock_guard lock(inbound.mutex);
                return inbound.seen >= n;
            }))
            return false;
        std::lock_guard lock(inbound.mutex);
        *rate = n / (double(inbound.last - sent.value(QStringLiteral("start")).toString().toLongLong()) / 1e9);
        return true;
    };

    // Server to app at Rate a second from a precise timer on the server's
    // thread.
    auto toAppPaced = [&](int n, Percentiles *result) {
        if (!nodeApp.command({{QStringLiteral("cmd"), QStringLiteral("latency")}, {QStringLiteral("n"), n}}))
            return false;
        QMetaObject::invokeMethod(
                server.get(),
                [&, n] {
                    auto *timer = new QTimer(server.get());
                    timer->setTimerType(Qt::PreciseTimer);
                    const qint64 start = nowNs();
                    auto pushed = std::make_shared<int>(0);
                    QObject::connect(timer, &QTimer::timeout, server.get(), [&, timer, start, pushed, n] {
                        const int due = qMin(n, int((nowNs() - start) / (1000000000LL / Rate)) + 1);
                        while (*pushed < due) {
                            server->push(candidate(nowNs()));
                            ++*pushed;
                        }
                        if (*pushed == n)
                            timer->deleteLater();
                    });
                    timer->start(1);
                },
                Qt::QueuedConnection);
        QJsonObject latency;
        if (!nodeApp.waitTake(QStringLiteral("latency"), &latency))
            return false;
        QList<double> ms;
        for (const QJsonValue &v : latency.value(QStringLiteral("values")).toArray())
            ms << v.toDouble() / 1e6;
        *result = percentiles(ms);
        return true;
    };

    auto toServerPaced = [&](int n, Percentiles *result) {
        {
            std::lock_guard lock(inbound.mutex);
            inbound.seen = 0;
            inbound.timing = true;
            inbound.latencyMs.clear();
        }
        if (!nodeApp.command({{QStringLiteral("cmd"), QStringLiteral("paced")},
                              {QStringLiteral("n"), n},
                              {QStringLiteral("rate"), Rate},
                              {QStringLiteral("media"), QString::fromLatin1(Media)}}))
            return false;
        if (!waitFor([&] {
                std::lock_guard lock(inbound.mutex);
                return inbound.seen >= n;
            }))
            return false;
        nodeApp.take(QStringLiteral("sent"));
        std::lock_guard lock(inbound.mutex);
        inbound.timing = false;
        *result = percentiles(inbound.latencyMs);
        return true;
    };

    // Turns of the client's thread more than 5 ms apart, with the processor
    // time the thread had in between: little time means the thread was off
    // the processor (a loaded machine), much time means work of its own.
    QElapsedTimer gapClock;
    gapClock.start();
    qint64 lastTick = 0;
    double lastCpu = 0;
    int gaps = 0;
    double longestGap = 0, longestGapCpu = 0;
    QTimer gapTimer;
    gapTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&gapTimer, &QTimer::timeout, [&] {
        const qint64 now = gapClock.nsecsElapsed();
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        const double cpu = double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
        const double gap = double(now - lastTick) / 1e6;
        if (lastTick && gap > 5.0) {
            ++gaps;
            if (gap > longestGap) {
                longestGap = gap;
                longestGapCpu = cpu - lastCpu;
            }
        }
        lastTick = now;
        lastCpu = cpu;
    });
    // A warm-up of each, then the measured runs.
    double toApp = 0, toServer = 0;
    Percentiles appLatency, serverLatency;
    bool finished = toAppSaturated(5000, &toApp) && toServerSaturated(5000, &toServer)
                    && toAppSaturated(SaturationFrames, &toApp) && toServerSaturated(SaturationFrames, &toServer);
    gapTimer.start(1);
    finished = finished && toAppPaced(PacedFrames, &appLatency) && toServerPaced(PacedFrames, &serverLatency);
    gapTimer.stop();
    if (!finished) {
        out << "a run did not finish" << Qt::endl;
        return 1;
    }

    QFile loadavg(QStringLiteral("/proc/loadavg"));
    loadavg.open(QIODevice::ReadOnly);
    out << "candidate frames relayed, " << SaturationFrames << " at saturation, " << PacedFrames << " at " << Rate
        << "/s (load " << loadavg.readAll().split(' ').first() << ")\n";
    out << Qt::fixed << qSetRealNumberPrecision(0);
    out << "server -> app: " << toApp << " frames/s (goal >= 20000)\n";
    out << "app -> server: " << toServer << " frames/s (goal >= 20000)\n";
    out << qSetRealNumberPrecision(3);
    auto latencyLine = [&](const char *way, const Percentiles &p) {
        out << way << " at 1000/s: p50 " << p.p50 << " ms, p99 " << p.p99 << " ms, max " << p.max
            << " ms (goal p99 < 2); " << p.slow << " frames over 2 ms in " << p.stalls << " runs\n";
    };
    latencyLine("server -> app", appLatency);
    latencyLine("app -> server", serverLatency);
    out << "client thread: " << gaps << " turns over 5 ms apart, the longest " << longestGap << " ms with "
        << longestGapCpu << " ms of processor time in it\n";
    out.flush();

    nodeApp.stop();
    client.stop();
    // The server object belongs to its thread, which ends with the process.
    server.release();
    serverThread.quit();
    serverThread.wait();
    return 0;
}
