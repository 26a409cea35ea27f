// 1000 call life cycles (ringing, busy, hangup; every third rings on two
// devices and goes on on one) pushed by the test server to a real client's
// call service. Prints the events handled per second, the time from a
// channel event's arrival to its call at row 0 of the call list (median,
// 95th percentile, maximum), the call objects still alive 1.1 s after the
// last hangup and the resident memory before and after.
// Goal: at least 10000 events/s, p95 under 1 ms, no call alive, memory back
// within 1 MiB.
//
// The test server (its WebSocket, TLS and relay) runs on a thread of its
// own, as a real server runs elsewhere: the client's thread only receives.
// With VX_BENCH_SAME_THREAD=1 it shares the client's thread, as in the
// tests; then the rate measures the server's sending too.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>

#include "../../tests/support/systemtruststore.h"
#include "clientfixture.h"
#include "cmd/base/channelevent.h"
#include "cmd/location/deviceentry.h"
#include "cmd/location/location.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/call/phonecalllist.h"
#include "data/telephony/devicelist.h"
#include "service/calls/phonecallservice.h"
#include "service/connectionservice.h"
#include "tests/support/residentmemory.h"

using data::call::PhonecallPtr;
using vx::proto::message::ServerMessage;

namespace {

constexpr int Cycles = 1000;

// Sleeps between events (a 5 ms tick wakes it), so that the client
// thread's processor time is the client's work only.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 60000)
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

// Processor time of the calling thread, in ms.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

ServerMessage event(qint64 id, const char *type, const char *device)
{
    ServerMessage msg;
    auto *e = msg.mutable_channelevent();
    e->set_phonecallid(quint64(id));
    e->set_eventtype(type);
    e->set_device(device);
    e->set_eventid(QStringLiteral("SIP/%1-%2").arg(QString::fromLatin1(device)).arg(id).toStdString());
    e->set_sourcenumber("0301234");
    e->set_sourcename("Caller");
    e->set_targetnumber("200");
    e->set_chain(QStringLiteral("chain-%1").arg(id).toStdString());
    return msg;
}

// One round of cycles; the events of each call follow each other.
QList<ServerMessage> cycles(qint64 firstId)
{
    QList<ServerMessage> frames;
    for (int i = 0; i < Cycles; ++i) {
        const qint64 id = firstId + i;
        frames << event(id, "ringing", "desk");
        if (i % 3 == 0) {
            frames << event(id, "ringing", "soft") << event(id, "hangup", "soft");
        }
        frames << event(id, "busy", "desk") << event(id, "hangup", "desk");
    }
    return frames;
}

} // namespace

int main(int argc, char **argv)
{
    // The test servers' CAs reach the client through the system trust
    // store, shown in a mount namespace of the benchmark's own.
    vxtest::enterMountNamespace(argv, QStringLiteral(VX_SOURCE_DIR));
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    QTextStream out(stdout);

    const bool sameThread = qEnvironmentVariableIntValue("VX_BENCH_SAME_THREAD") == 1;
    vxtest::ClientFixture client;
    QThread serverThread;
    vxtest::TestServer *server = &client.server;
    std::unique_ptr<vxtest::TestServer> ownServer;
    if (!sameThread) {
        ownServer = std::make_unique<vxtest::TestServer>();
        server = ownServer.get();
        server->moveToThread(&serverThread);
        serverThread.start();
    }
    // Runs on the server's thread and waits for it.
    auto onServer = [&](const std::function<void()> &job) {
        if (sameThread)
            job();
        else
            QMetaObject::invokeMethod(server, job, Qt::BlockingQueuedConnection);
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
    QString token;
    onServer([&] { token = server->issueToken(vxtest::ClientFixture::matchingClaims()); });
    // From a channel event's arrival (the first receiver) to the end of its
    // handling (the last receiver): then its call is at row 0.
    QElapsedTimer frameClock;
    QList<double> frameMs;
    int handled = 0;
    int notAtFront = 0;
    if (!client.startClient(token, [&] {
            auto *calls = new service::PhonecallService();
            calls->setPriority(100);
            client.registry->add(calls);
            QObject::connect(client.get<service::ConnectionService>().data(),
                             &service::ConnectionService::commandReceived, client.registry,
                             [&](const CommandPtr &command) {
                                 if (command && command->name() == QLatin1String("ChannelEvent"))
                                     frameClock.start();
                             });
        })) {
        out << "client did not start" << Qt::endl;
        return 1;
    }
    if (!waitFor([&] {
            return client.state() == data::Account::ConnectionFastForward
                   && client.get<service::ConnectionService>()->isConnected();
        })) {
        out << "client did not connect" << Qt::endl;
        return 1;
    }
    data::Account *account = client.account();
    data::call::PhonecallList *list = account->calls();
    QObject::connect(client.get<service::ConnectionService>().data(), &service::ConnectionService::commandReceived,
                     client.registry, [&](const CommandPtr &command) {
                         if (!command || command->name() != QLatin1String("ChannelEvent"))
                             return;
                         const auto *channel = static_cast<const vx::cmd::base::ChannelEvent *>(command.data());
                         frameMs << frameClock.nsecsElapsed() / 1e6;
                         ++handled;
                         if (channel->eventType() != QLatin1String("hangup")
                             && (list->callsCount() == 0 || list->phonecalls().first()->id() != channel->phonecallId()))
                             ++notAtFront;
                     });

    vx::cmd::xmppuser::UserInfo info = account->userInfo();
    vx::cmd::location::Location office;
    office.setIsstatic(true);
    office.setName(QStringLiteral("Office"));
    int deviceId = 1;
    for (const QString &name : {QStringLiteral("desk"), QStringLiteral("soft")}) {
        vx::cmd::location::DeviceEntry entry;
        entry.phonedevice().setId(deviceId++);
        entry.phonedevice().setName(name);
        office.list().append(entry);
    }
    info.locationList().list().append(office);
    account->setUserInfo(info);
    account->devices()->selectDevice(QStringLiteral("desk"));

    QList<QWeakPointer<data::call::Phonecall>> created;
    QObject::connect(list, &data::call::PhonecallList::newPhonecall, list,
                     [&](const PhonecallPtr &call) { created << call; });

    auto run = [&](qint64 firstId, bool print) {
        const QList<ServerMessage> frames = cycles(firstId);
        frameMs.clear();
        handled = 0;
        notAtFront = 0;
        created.clear();
        QElapsedTimer wall;
        wall.start();
        const double cpuBefore = threadCpuMs();
        auto pushAll = [server, frames] {
            for (const ServerMessage &frame : frames)
                server->push(frame);
        };
        if (sameThread)
            pushAll();
        else
            QMetaObject::invokeMethod(server, pushAll, Qt::QueuedConnection);
        if (!waitFor([&] { return handled == frames.size(); })) {
            out << "only " << handled << " of " << frames.size() << " events arrived" << Qt::endl;
            return false;
        }
        const double seconds = wall.nsecsElapsed() / 1e9;
        const double cpuMs = threadCpuMs() - cpuBefore;
        // The finished calls outlive their rows by 1000 ms.
        QElapsedTimer grace;
        grace.start();
        waitFor([&] { return grace.elapsed() >= 1100; });
        const int alive =
                int(std::count_if(created.cbegin(), created.cend(),
                                  [](const QWeakPointer<data::call::Phonecall> &call) { return !call.isNull(); }));
        if (!print)
            return true;
        QList<double> sorted = frameMs;
        std::sort(sorted.begin(), sorted.end());
        out << "events: " << frames.size() << " in " << QString::number(seconds, 'f', 3)
            << " s = " << QString::number(frames.size() / seconds, 'f', 0)
            << " events/s (server push to handled; server on "
            << (sameThread ? "the client's thread" : "its own thread") << ")" << Qt::endl;
        double handling = 0;
        for (double ms : std::as_const(frameMs))
            handling += ms;
        out << "client thread processor time: " << QString::number(cpuMs, 'f', 1)
            << " ms = " << QString::number(frames.size() / (cpuMs / 1000.0), 'f', 0)
            << " events per processor second (receiving, TLS, decoding and handling)" << Qt::endl;
        out << "handling alone: " << QString::number(handling, 'f', 1)
            << " ms in all = " << QString::number(frames.size() / (handling / 1000.0), 'f', 0) << " events/s"
            << Qt::endl;
        out << "arrival to row 0: median " << QString::number(sorted.at(sorted.size() / 2), 'f', 4) << " ms, p95 "
            << QString::number(sorted.at(int(sorted.size() * 0.95)), 'f', 4) << " ms, max "
            << QString::number(sorted.last(), 'f', 4) << " ms" << Qt::endl;
        out << "events whose call was not at row 0: " << notAtFront << Qt::endl;
        out << "calls created: " << created.size() << ", alive 1.1 s after the last hangup: " << alive
            << ", listed: " << list->callsCount() << Qt::endl;
        return true;
    };

    // A warm-up round, so that the memory compares steady states.
    if (!run(1, false))
        return 1;
    const qint64 before = vxtest::residentKiB();
    if (!run(100001, true))
        return 1;
    const qint64 after = vxtest::residentKiB();
    out << "resident memory: " << before << " KiB before, " << after << " KiB after (" << (after - before) << " KiB)"
        << Qt::endl;
    client.stop();
    if (!sameThread) {
        // Deleted on its own thread as that thread finishes.
        ownServer.release()->deleteLater();
        serverThread.quit();
        serverThread.wait();
    }
    return 0;
}
