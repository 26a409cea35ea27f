// The test server's frame to the first frame of its notification window, 50
// runs each for an incoming call (a ringing channel event) and a chat message
// (a live chat event), through a client signed in to the server in this
// process, median and worst; then the opening of an eleventh window while ten
// are open.
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "../../tests/support/systemtruststore.h"
#include "data/chat/conversation.h"
#include "tests/ui/notifications/notificationclient.h"

namespace {

constexpr int kRuns = 50;

// Runs the events until pred holds, without the sleeps of QTest::qWaitFor
// between turns.
template<typename Pred> bool waitFor(Pred pred, int ms)
{
    const QDeadlineTimer deadline(ms);
    QTimer wake;
    wake.start(5);
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

struct Times
{
    QList<double> toFrame; // the server's frame to the window's first frame
    QList<double> toSignal; // the server's frame to the model's signal
};

// One run: the frame is sent, the model's signal and the window's first
// frame (on the render thread) are stamped as they happen.
template<typename Send, typename Signal>
void measure(ui::NotificationController *controller, const typename QtPrivate::FunctionPointer<Signal>::Object *model,
             Signal signal, Send sendFrame, Times &times)
{
    QElapsedTimer clock;
    std::atomic<qint64> shown{-1};
    qint64 signalled = -1;
    QObject context;
    QObject::connect(
            model, signal, &context,
            [&] {
                if (signalled < 0)
                    signalled = clock.nsecsElapsed();
            },
            Qt::DirectConnection);
    clock.start();
    sendFrame();
    if (!waitFor([&] { return !controller->windows().isEmpty(); }, 10000)) {
        std::printf("no window\n");
        return;
    }
    auto *window = qobject_cast<QQuickWindow *>(controller->windows().first());
    QObject::connect(
            window, &QQuickWindow::frameSwapped, &context,
            [&] {
                qint64 none = -1;
                shown.compare_exchange_strong(none, clock.nsecsElapsed());
            },
            Qt::DirectConnection);
    if (!waitFor([&] { return shown.load() >= 0; }, 10000)) {
        std::printf("no frame\n");
        return;
    }
    QObject::disconnect(window, nullptr, &context, nullptr);
    controller->closeAllNotifications();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    times.toFrame << shown.load() / 1e6;
    times.toSignal << signalled / 1e6;
}

void report(const char *what, QList<double> times)
{
    std::sort(times.begin(), times.end());
    const double median = times.at(times.size() / 2);
    std::printf("%-28s median %7.1f ms  worst %7.1f ms  (%lld runs)\n", what, median, times.last(),
                qlonglong(times.size()));
}

} // namespace

int main(int argc, char **argv)
{
    // The test servers' CAs reach the client through the system trust
    // store, shown in a mount namespace of the benchmark's own.
    vxtest::enterMountNamespace(argv, QStringLiteral(VX_SOURCE_DIR));
    // No session bus, as in the tests: without one the secret store keeps
    // the server's token for the run at once, where a bus without a keyring
    // would hold the sign-in until its calls time out.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(vx_resources);
    app.setProperty("RESOURCE_URL", QStringLiteral("qrc:/"));
    // The client's debug lines would be timed with it.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    if (qEnvironmentVariableIsEmpty("VX_TEST_SOURCE_DIR"))
        qputenv("VX_TEST_SOURCE_DIR", VX_SOURCE_DIR);
    QString error;
    vxtest::NotificationClient client;
    if (!client.start(&error)) {
        std::printf("the client did not start: %s\n", qPrintable(error));
        return 1;
    }
    auto *controller = client.controller;
    data::call::PhonecallList *callList = client.client.account()->calls();

    Times calls;
    Times chats;
    data::Conversation *conversation = client.client.account()->conversation();
    for (int i = 0; i <= kRuns; ++i) {
        const quint64 id = 5000 + quint64(i);
        measure(
                controller, callList, &data::call::PhonecallList::newPhonecall,
                [&] { client.client.server.push(vxtest::NotificationClient::channelEvent(id, "ringing")); }, calls);
        client.client.server.push(vxtest::NotificationClient::channelEvent(id, "hangup"));
        if (!waitFor([&] { return callList->callsCount() == 0; }, 30000))
            std::printf("call %llu did not end\n", qulonglong(id));

        const auto message = client.chatText(vxtest::NotificationClient::maria(), vxtest::NotificationClient::me(),
                                             QStringLiteral("Message %1").arg(i));
        measure(
                controller, conversation, &data::Conversation::newChatMessage, [&] { client.push({message}); }, chats);
    }
    if (calls.toFrame.size() != kRuns + 1 || chats.toFrame.size() != kRuns + 1)
        return 1;
    // The first run of each kind also loads its component; shown apart.
    std::printf("first (cold) runs: call %.1f ms, chat %.1f ms\n", calls.toFrame.first(), chats.toFrame.first());
    report("incoming call to frame", calls.toFrame.mid(1));
    report("  of which to the signal", calls.toSignal.mid(1));
    report("chat message to frame", chats.toFrame.mid(1));
    report("  of which to the signal", chats.toSignal.mid(1));

    QList<double> eleventh;
    for (int run = 0; run < 10; ++run) {
        for (int i = 0; i < 10; ++i)
            controller->openNotification(QStringLiteral("view/vxComponents/GenericNotification.qml"),
                                         {{QStringLiteral("notificationId"), QStringLiteral("fill-%1").arg(i)}});
        QElapsedTimer clock;
        clock.start();
        QObject *window =
                controller->openNotification(QStringLiteral("view/vxComponents/GenericNotification.qml"),
                                             {{QStringLiteral("notificationId"), QStringLiteral("eleventh")}});
        eleventh << clock.nsecsElapsed() / 1e6;
        if (!window)
            std::printf("eleventh window refused\n");
        controller->closeAllNotifications();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    report("eleventh window (open)", eleventh);
    client.client.stop();
    return 0;
}
