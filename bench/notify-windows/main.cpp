// Event to first frame of the notification window, 50 runs each for an
// incoming call and a chat message, median and worst; then the opening of an
// eleventh window while ten are open.
#include <QApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>

#include "data/call/phonecalllist.h"
#include "data/chat/conversation.h"
#include "notificationfixture.h"

namespace {

constexpr int kRuns = 50;

// Milliseconds from the event's emission to the first frame its window shows.
template<typename Emit>
double measure(ui::NotificationController *controller, Emit emitEvent)
{
    QElapsedTimer clock;
    qint64 shown = -1;
    QMetaObject::Connection watch;
    QObject context;
    clock.start();
    emitEvent();
    if (!QTest::qWaitFor([&] { return !controller->windows().isEmpty(); }, 10000))
        return -1;
    auto *window = qobject_cast<QQuickWindow *>(controller->windows().first());
    watch = QObject::connect(window, &QQuickWindow::frameSwapped, &context, [&] {
        if (shown < 0)
            shown = clock.nsecsElapsed();
    });
    if (!QTest::qWaitFor([&] { return shown >= 0; }, 10000))
        return -1;
    QObject::disconnect(watch);
    controller->closeAllNotifications();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return shown / 1e6;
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
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(vx_resources);
    app.setProperty("RESOURCE_URL", QStringLiteral("qrc:/"));
    QTemporaryDir dir;
    vxtest::NotificationFixture fixture(dir.path());
    fixture.start();
    auto *controller = fixture.controller;
    data::Account *account = fixture.account();

    QList<double> calls;
    QList<double> chats;
    for (int i = 0; i <= kRuns; ++i) {
        auto call = data::call::PhonecallPtr::create();
        call->setState(data::call::Phonecall::Ringing);
        call->setParticipantNumber(QStringLiteral("+49301234%1").arg(i));
        calls << measure(controller, [&] { emit account->calls()->newPhonecall(call); });

        auto message = data::ChatMessagePtr::create();
        message->setEventId(QStringLiteral("bench-%1").arg(i));
        message->setBody(QStringLiteral("Message %1").arg(i));
        message->setSender(data::Contact::create(QStringLiteral("users/user-2")));
        message->setReceiver(data::Contact::create(QStringLiteral("users/user-1")));
        chats << measure(controller, [&] { emit account->conversation()->newChatMessage(message, false); });
    }
    // The first run of each kind also loads its component; shown apart.
    std::printf("first (cold) runs: call %.1f ms, chat %.1f ms\n", calls.first(), chats.first());
    report("incoming call to frame", calls.mid(1));
    report("chat message to frame", chats.mid(1));

    QList<double> eleventh;
    for (int run = 0; run < 10; ++run) {
        for (int i = 0; i < 10; ++i)
            controller->openNotification(QStringLiteral("view/vxComponents/GenericNotification.qml"),
                                         {{QStringLiteral("notificationId"), QStringLiteral("fill-%1").arg(i)}});
        QElapsedTimer clock;
        clock.start();
        QObject *window = controller->openNotification(QStringLiteral("view/vxComponents/GenericNotification.qml"),
                                                       {{QStringLiteral("notificationId"), QStringLiteral("eleventh")}});
        eleventh << clock.nsecsElapsed() / 1e6;
        if (!window)
            std::printf("eleventh window refused\n");
        controller->closeAllNotifications();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    report("eleventh window (open)", eleventh);
    return 0;
}
