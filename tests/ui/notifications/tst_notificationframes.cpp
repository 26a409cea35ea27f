// The notification windows of a client signed in to the test server: chat
// frames through the real chat and contact services, calls from the
// server's channel events through the real call service, missed calls from
// journal events through the real journal service, and the screen shared
// through the real media controller, on an Xvfb screen.

#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include "data/call/phonecall.h"
#include "data/chat/conversation.h"
#include "data/environment.h"
#include "notificationclient.h"

using vx::proto::event::Event;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;
using vxtest::NotificationClient;

namespace {

const QString Me = NotificationClient::me();
const QString Maria = NotificationClient::maria();
const QString Tom = NotificationClient::tom();

ServerMessage channelEvent(quint64 id, const char *type)
{
    return NotificationClient::channelEvent(id, type);
}

} // namespace

class TstNotificationFrames : public QObject
{
    Q_OBJECT

    NotificationClient m_notifications;
    // Bound to a member of m_notifications, so it must stay declared after it: members are
    // initialised in declaration order.
    vxtest::ClientFixture &m_client = m_notifications.client;
    ui::NotificationController *m_controller = nullptr;
    // Numbers the media that answer() creates; it only rises, so names stay unique across the
    // whole run.
    int m_nextMedia = 1;

    data::call::PhonecallList *calls() const { return m_client.account()->calls(); }

    Event chatText(const QString &source, const QString &target, const QString &text)
    {
        return m_notifications.chatText(source, target, text);
    }

    Event missedCall(const QString &number) { return m_notifications.missedCall(number); }

    void push(const QList<Event> &events) { m_notifications.push(events); }

    // The chat frame reaches the conversation; the window follows through a
    // queued connection, so once the posted events ran the outcome is final.
    bool pushChatAndSettle(const QList<Event> &events)
    {
        // Both spies are set up before the push, so a frame that arrives quickly is still counted.
        // Waiting on either signal covers a single message as well as a batch.
        data::Conversation *conversation = m_client.account()->conversation();
        QSignalSpy one(conversation, &data::Conversation::newChatMessage);
        QSignalSpy many(conversation, &data::Conversation::newChatMessages);
        push(events);
        if (!QTest::qWaitFor([&] { return !one.isEmpty() || !many.isEmpty(); }, 60000))
            return false;
        // Runs the queued window handling now. Without it, a caller checking that no window opened
        // could pass merely because the handler had not run yet.
        QCoreApplication::sendPostedEvents();
        return true;
    }

    // Returns the first match, or null when no open window has that object name.
    QObject *windowNamed(const QString &objectName) const
    {
        for (QObject *window : m_controller->windows()) {
            if (window->objectName() == objectName)
                return window;
        }
        return nullptr;
    }

    int windowsNamed(const QString &objectName) const
    {
        int n = 0;
        for (QObject *window : m_controller->windows())
            n += window->objectName() == objectName;
        return n;
    }

    // Plays the server's side for media requests. A create request is echoed back with a name
    // built from its parent, such as "<parent>/media/media-1" for the first one, and a delete
    // request gets an empty response. nullopt means that the message is not answered here.
    std::optional<ServerMessage> answer(const ClientMessage &msg)
    {
        ServerMessage reply;
        if (msg.msg_case() == ClientMessage::kCreateMediaRequest) {
            auto *media = reply.mutable_createmediaresponse()->mutable_media();
            *media = msg.createmediarequest().media();
            media->set_name(msg.createmediarequest().parent() + "/media/media-" + std::to_string(m_nextMedia++));
            return reply;
        }
        if (msg.msg_case() == ClientMessage::kDeleteMediaRequest) {
            reply.mutable_deletemediaresponse();
            return reply;
        }
        return std::nullopt;
    }

private slots:
    void initTestCase()
    {
        // Resources linked in from a static library don't register themselves, so this call comes
        // before the client starts and anything is loaded from qrc:/.
        Q_INIT_RESOURCE(vx_resources);
        QCoreApplication::instance()->setProperty("RESOURCE_URL", QStringLiteral("qrc:/"));
        QString error;
        QVERIFY2(m_notifications.start(&error, [this](const ClientMessage &msg) { return answer(msg); }),
                 qPrintable(error));
        // Taken over only after a successful start; the tests and cleanup() go through this
        // pointer.
        m_controller = m_notifications.controller;
    }

    void cleanupTestCase() { m_client.stop(); }

    // Tests change this setting to Off or DuringRingingOnly, so each one begins again from Always.
    void init() { m_controller->setCallNotificationIndex(ui::NotificationController::Always); }

    void cleanup()
    {
        // Hangs up whatever calls a test left behind, including one that failed halfway. The call
        // list has to be empty before the windows are closed, so that no live call is carried into
        // the next test.
        for (const auto &call : calls()->phonecalls())
            m_client.server.push(channelEvent(call->id(), "hangup"));
        QTRY_COMPARE_WITH_TIMEOUT(calls()->callsCount(), 0, 30000);
        m_controller->closeAllNotifications();
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->windows().isEmpty(), 10000);
    }

    // One sender gets a window of its own with the roster's name; messages
    // of several chats in one frame give the summary window instead.
    void chatFrameOpensItsWindow_data()
    {
        // The senders drive the number of events: one event per sender, all pushed in a single
        // frame.
        QTest::addColumn<QStringList>("senders");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("one chat") << QStringList{Maria} << "SingleChatNotification"
                                  << "Maria Jensen";
        QTest::newRow("two chats") << QStringList{Maria, Tom} << ""
                                   << "New chat messages";
    }

    void chatFrameOpensItsWindow()
    {
        QFETCH(QStringList, senders);
        QFETCH(QString, window);
        QFETCH(QString, title);
        QList<Event> events;
        // The markup in the text is deliberate: the checks below expect it to reach the window
        // unchanged.
        for (const QString &sender : senders)
            events << chatText(sender, Me, QStringLiteral("<b>lunch?</b> from ") + sender);
        QVERIFY(pushChatAndSettle(events));
        // Two senders still have to give exactly one window, since their messages travel in one
        // frame.
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->windows().size(), 1, 10000);
        QObject *opened = m_controller->windows().first();
        QCOMPARE(opened->objectName(), window);
        QCOMPARE(opened->property("title").toString(), title);
        if (senders.size() > 1) {
            QCOMPARE(opened->property("notificationId").toString(), QStringLiteral("newChatMessagesNotification"));
            QCOMPARE(opened->property("body").toString(), QStringLiteral("You have 2 messages in 2 different chats"));
        } else {
            // A single chat's window is identified by the name of the event that opened it, while
            // the summary window uses a fixed id.
            QCOMPARE(opened->property("notificationId").toString(), QString::fromStdString(events.first().name()));
            auto *body = opened->findChild<QObject *>(QStringLiteral("chatBody"));
            QVERIFY(body);
            QCOMPARE(body->property("text").toString(), QStringLiteral("<b>lunch?</b> from ") + Maria);
            // With PlainText the tags are shown literally, so a sender can't format the
            // notification through the message.
            QCOMPARE(body->property("textFormat").toInt(), int(Qt::PlainText));
        }
        auto *quick = qobject_cast<QQuickWindow *>(opened);
        QVERIFY(quick);
        // Being listed by the controller doesn't prove that a window is visible; isExposed()
        // confirms that it is showing on the screen.
        QTRY_VERIFY_WITH_TIMEOUT(quick->isExposed(), 30000);
    }

    // While the user shares the screen in a call, chat frames open nothing;
    // once the sharing ends they open their window again.
    void sharingTheScreenSuppressesChatWindows()
    {
        auto media = m_client.get<ui::mediastream::MediaStreamController>();
        m_client.account()->environment()->setVideoAvailable(true);
        QVERIFY(m_client.account()->environment()->videoAvailable());
        // The call itself opens no window here.
        m_controller->setCallNotificationIndex(ui::NotificationController::Off);
        // Ringing followed by busy brings call 801 into the Busy state, which gives the sharing
        // below a call in progress.
        m_client.server.push(channelEvent(801, "ringing"));
        m_client.server.push(channelEvent(801, "busy"));
        // The call is looked up anew on each poll and tested for null first, because it is not in
        // the list until the server's event has been handled.
        QTRY_VERIFY_WITH_TIMEOUT(calls()->phonecallById(801)
                                         && calls()->phonecallById(801)->state() == data::call::Phonecall::Busy,
                                 30000);

        media->sendScreen();
        QTRY_VERIFY_WITH_TIMEOUT(media->screenStream(), 30000);
        QVERIFY(m_controller->isSuppressed());
        // The helper returns true only after the conversation has received the message, so the
        // empty window list that follows reflects suppression and not a late delivery.
        QVERIFY(pushChatAndSettle({chatText(Maria, Me, QStringLiteral("while sharing"))}));
        QVERIFY(m_controller->windows().isEmpty());

        media->stopScreen();
        // Stopping is awaited before the next message is pushed; a message arriving while the
        // stream still exists would not test the state after sharing.
        QTRY_VERIFY_WITH_TIMEOUT(!media->screenStream(), 30000);
        QVERIFY(!m_controller->isSuppressed());
        QVERIFY(pushChatAndSettle({chatText(Maria, Me, QStringLiteral("after sharing"))}));
        QTRY_COMPARE_WITH_TIMEOUT(windowsNamed(QStringLiteral("SingleChatNotification")), 1, 10000);
    }

    // An incoming call from the server's channel events: its window carries
    // the id stored on the call; "during ringing only" closes it once the
    // call is answered, "always" keeps it.
    void incomingCallOpensItsWindow_data()
    {
        // openAfterAnswer states whether the window should outlive the change from ringing to
        // busy.
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("openAfterAnswer");
        QTest::newRow("always") << int(ui::NotificationController::Always) << true;
        QTest::newRow("during ringing only") << int(ui::NotificationController::DuringRingingOnly) << false;
    }

    void incomingCallOpensItsWindow()
    {
        QFETCH(int, setting);
        QFETCH(bool, openAfterAnswer);
        m_controller->setCallNotificationIndex(setting);
        // Adding the setting gives each row its own call id, so a row can't pick up the call of
        // the previous one.
        const quint64 id = 810 + setting;
        m_client.server.push(channelEvent(id, "ringing"));
        QTRY_COMPARE_WITH_TIMEOUT(windowsNamed(QStringLiteral("CallNotification")), 1, 30000);
        // QPointer becomes null when the window is destroyed, which makes the checks after the
        // answer valid even if the window is gone by then.
        QPointer<QObject> window = windowNamed(QStringLiteral("CallNotification"));
        data::call::PhonecallPtr call = calls()->phonecallById(qint64(id));
        QVERIFY(call);
        // The expected form is a UUID in braces: 36 characters of lower-case hex digits and
        // dashes, as QUuid::toString() writes it. The window must carry the same string.
        const QString stored = call->property("NOTIFICATION_ID").toString();
        QVERIFY(QRegularExpression(QStringLiteral("^\\{[0-9a-f-]{36}\\}$")).match(stored).hasMatch());
        QCOMPARE(window->property("notificationId").toString(), stored);
        // Compares object identity: the window has to refer to the very call held in the account's
        // list.
        QCOMPARE(window->property("phonecall").value<QObject *>(), call.data());

        m_client.server.push(channelEvent(id, "busy"));
        QTRY_COMPARE_WITH_TIMEOUT(call->state(), data::call::Phonecall::Busy, 30000);
        // Lets a close that is already queued take effect, so the "always" row doesn't pass just
        // because the window was checked too early.
        QCoreApplication::sendPostedEvents();
        if (openAfterAnswer) {
            QVERIFY(window);
            QVERIFY(m_controller->windows().contains(window.data()));
        } else {
            // Either outcome counts as closed: the object is destroyed, or it still exists but the
            // controller no longer lists it.
            QTRY_VERIFY_WITH_TIMEOUT(!window || !m_controller->windows().contains(window.data()), 10000);
        }
        // Hung up: the window goes with the call.
        call.reset();
        // The test's own reference was dropped just above, so it doesn't keep the call alive once
        // the hangup removes it from the list.
        m_client.server.push(channelEvent(id, "hangup"));
        QTRY_COMPARE_WITH_TIMEOUT(calls()->callsCount(), 0, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(windowsNamed(QStringLiteral("CallNotification")), 0, 10000);
    }

    // Missed calls from the journal's live events: one window per number
    // whose count rises with each further call.
    void missedCallsFromTheJournalShareAWindowPerNumber()
    {
        push({missedCall(QStringLiteral("0301111"))});
        QTRY_COMPARE_WITH_TIMEOUT(windowsNamed(QStringLiteral("MissedCallNotification")), 1, 30000);
        // Kept for the rest of the test: the later checks read this same object, which shows that
        // a repeated number updates the existing window and doesn't replace it.
        QObject *first = windowNamed(QStringLiteral("MissedCallNotification"));
        QCOMPARE(first->property("count").toInt(), 1);

        push({missedCall(QStringLiteral("0301111"))});
        // The window count would stay at one whether or not the second event had arrived, so the
        // wait is on the count property going from 1 to 2.
        QTRY_COMPARE_WITH_TIMEOUT(first->property("count").toInt(), 2, 30000);
        push({missedCall(QStringLiteral("0302222"))});
        QTRY_COMPARE_WITH_TIMEOUT(windowsNamed(QStringLiteral("MissedCallNotification")), 2, 30000);
        // The call from 0302222 opened its own window and must leave the count for 0301111 at 2.
        QCOMPARE(first->property("count").toInt(), 2);
    }
};

// Creates the application object before any slot runs; initTestCase relies on it through
// QCoreApplication::instance(). The .moc include below is needed because the Q_OBJECT class is
// defined in a source file.
QTEST_MAIN(TstNotificationFrames)
#include "tst_notificationframes.moc"
