// Native call notifications on a client signed in to the test server: the
// server's channel events make the calls, python3-dbusmock's notification
// daemon on a private session bus sends the user's clicks, and the commands
// they cause are those the server receives.

#include <QtTest>

#include "../../support/headless.h"
#include "../notificationmock.h"
#include "clientfixture.h"
#include "data/call/phonecalllist.h"
#include "data/telephony/devicelist.h"
#include "desktop-app/clientnotificationareas.h"
#include "message.pb.h"
#include "platform/notifications/linuxnotification.h"
#include "proto/timestamps.h"
#include "service/calls/phonecallservice.h"
#include "service/contacts/contactservice.h"
#include "service/journal/journalservice.h"
#include "service/messenger/whatsappservice.h"
#include "service/store/rolestore.h"
#include "ui/audio/desktopaudiocontroller.h"
#include "ui/calls/phonecalllistcontroller.h"
#include "ui/chat/chatcontroller.h"
#include "ui/clientcontroller.h"
#include "ui/contacts/rostercontroller.h"
#include "ui/desktop/systemtraycontroller.h"
#include "ui/fax/pdfwatchercontroller.h"
#include "ui/journal/journalcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/messenger/whatsappcontroller.h"
#include "ui/notifications/linuxnotificationcontroller.h"
#include "ui/notifications/notificationcontroller.h"
#include "ui/textconverter.h"
#include "ui/toastcontroller.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"
#include "ui/video/mediastreamcontroller.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// Builds one channel event as the server would push it. The id goes into the call id, the event id
// and the chain, so events sharing an id describe one call: 704 always gives "SIP/soft-704" and
// "chain-704", whatever the type. The type string is passed on unchecked.
ServerMessage channelEvent(quint64 id, const char *type)
{
    ServerMessage msg;
    auto *event = msg.mutable_channelevent();
    event->set_phonecallid(id);
    event->set_eventtype(type);
    event->set_eventid(QStringLiteral("SIP/soft-%1").arg(id).toStdString());
    event->set_chain(QStringLiteral("chain-%1").arg(id).toStdString());
    // Has to match the name of the device that initTestCase() registers on the server and selects
    // in the client.
    event->set_device("soft");
    event->set_username("alice");
    event->set_sourcenumber("0301234567");
    event->set_targetnumber("242");
    *event->mutable_busysince() = vx::proto::timestampFromMSecs(QDateTime::currentMSecsSinceEpoch());
    return msg;
}

} // namespace

// One signed-in client and one mock daemon serve all rows. Qt Test runs initTestCase() once, then
// cleanup() after each data row, and cleanupTestCase() at the end. Rows therefore share state, and
// cleanup() must bring the client back to no calls and no notifications.
class TstLinuxNotificationE2e : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;
    NotificationMock m_mock;

    // Looked up on each use, because the account is only available once initTestCase() has started
    // the client.
    data::call::PhonecallList *calls() const { return m_client.account()->calls(); }
    ui::LinuxNotificationController *native() const { return m_client.get<ui::LinuxNotificationController>().data(); }

    // Registers a vxtest::Headless wrapper in place of T itself. The cast makes the argument a T
    // pointer, the same static type a plain service would be passed as, so the wrapper stands
    // under T and not under its own type.
    template<class T> void addHeadless(int priority)
    {
        auto *service = new vxtest::Headless<T>();
        service->setPriority(priority);
        m_client.registry->add(static_cast<T *>(service));
    }

private slots:
    void initTestCase()
    {
        // Registers the compiled-in resources explicitly. When they sit in a static library, the
        // linker may otherwise drop their initializer.
        Q_INIT_RESOURCE(vx_resources);
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        // The mock daemon is started before the client, so it is already on the bus when the
        // notification controllers are created.
        QVERIFY(m_mock.start());
        vx::proto::legacy::Phonedevice soft;
        soft.set_id(1);
        soft.set_name("soft");
        soft.set_caption("Softphone");
        soft.set_type("Integrated Softphone");
        for (const char *capability : {"dial", "offhook", "hold", "transfer", "conference", "dtmf"})
            soft.add_capabilities(capability);
        // Set before the client starts, since the wait for the "soft" device below depends on the
        // server offering it.
        m_client.server.setUserDevices({soft});
        m_client.server.setContacts(vx::proto::contact::ContactList(), {});
        // The callback fills the registry while the client starts. If any check in this method
        // fails, Qt Test skips all test rows.
        QVERIFY(m_client.start([this] {
            auto add = [this](auto *service, int priority) {
                service->setPriority(priority);
                m_client.registry->add(service);
            };
            add(new ui::UILoader(), 20);
            add(new ui::ToastController(), 21);
            add(new service::store::RoleStore(), 100);
            add(new service::PhonecallService(), 100);
            add(new ui::TextConverter(), 90);
            add(new ui::VesmorTheme(), 100);
            add(new service::ContactService(), 100);
            add(new ui::mediastream::MediaStreamController(), 100);
            addHeadless<ui::ClientController>(80);
            addHeadless<ui::MainFormController>(100);
            addHeadless<service::JournalService>(99);
            addHeadless<service::WhatsappService>(99);
            addHeadless<ui::ChatController>(100);
            addHeadless<ui::JournalController>(100);
            addHeadless<ui::WhatsappController>(100);
            addHeadless<ui::SystemTrayController>(100);
            addHeadless<ui::DesktopAudioController>(100);
            addHeadless<ui::RosterController>(120);
            addHeadless<ui::PhonecallListController>(100);
            addHeadless<ui::PDFWatcherController>(100);
            add(new ClientNotificationAreas(), 85);
            add(new ui::NotificationController(), 100);
            add(new ui::LinuxNotificationController(), 90);
        }));
        // The waits build on each other: first the connection, then the device list, and only then
        // the selection, which needs "soft" to be present.
        QTRY_VERIFY_WITH_TIMEOUT(m_client.state() == data::Account::ConnectionFastForward, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(m_client.account()->devices()->findDevice(QStringLiteral("soft")), 30000);
        m_client.account()->devices()->selectDevice(QStringLiteral("soft"));
        // The "hang up and accept" row has call 707 ring while 706 is still busy.
        calls()->setCallWaitingEnabled(true);
        m_client.get<ui::NotificationController>()->setNativeEnabled(true);
        // Activation and the icon directory may come later than the call above, so no row starts
        // until both are there.
        QTRY_VERIFY_WITH_TIMEOUT(native()->isActive() && !native()->iconDirectoryPath().isEmpty(), 30000);
    }

    void cleanupTestCase() { m_client.stop(); }

    // Also runs after a failed row, so calls left at any stage are ended here. The hangups come
    // from the server side, and both lists must drain before the next row, or its call count would
    // be off.
    void cleanup()
    {
        for (const auto &call : calls()->phonecalls())
            m_client.server.push(channelEvent(call->id(), "hangup"));
        QTRY_COMPARE_WITH_TIMEOUT(calls()->callsCount(), 0, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(native()->tags().isEmpty(), 30000);
        m_client.server.clearReceived();
    }

    // A click on a call notification's button, as the command the server
    // receives.
    void buttonsBecomeCommands_data()
    {
        QTest::addColumn<QStringList>("events"); // "<id>:<type>"
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("command");
        QTest::newRow("accept") << QStringList{"701:ringing"} << "accept" << int(ClientMessage::kOffhook);
        QTest::newRow("decline") << QStringList{"702:ringing"} << "hangup" << int(ClientMessage::kHangup);
        QTest::newRow("hang up") << QStringList{"703:ringing", "703:busy"} << "hangup" << int(ClientMessage::kHangup);
        QTest::newRow("hold") << QStringList{"704:ringing", "704:busy"} << "hold" << int(ClientMessage::kHold);
        // Resuming is expected as the same message case as holding. What sets this row apart is
        // the extra "hold" event and the "unhold" key.
        QTest::newRow("resume") << QStringList{"705:ringing", "705:busy", "705:hold"} << "unhold"
                                << int(ClientMessage::kHold);
        // The last event belongs to 707, so the click goes to the ringing call's notification,
        // while the command counted is the hangup.
        QTest::newRow("hang up and accept") << QStringList{"706:ringing", "706:busy", "707:ringing"}
                                            << "hangupAndAccept" << int(ClientMessage::kHangup);
    }

    void buttonsBecomeCommands()
    {
        QFETCH(QStringList, events);
        QFETCH(QString, key);
        QFETCH(int, command);
        // A set, because several events can belong to one call: "706:ringing", "706:busy" and
        // "707:ringing" leave two ids, so two calls are awaited.
        QSet<quint64> ids;
        for (const QString &event : events) {
            ids << event.section(':', 0, 0).toULongLong();
            m_client.server.push(channelEvent(event.section(':', 0, 0).toULongLong(),
                                              event.section(':', 1, 1).toLatin1().constData()));
        }
        // The notification of the last call, once rebuilt for its present
        // state, offers the key.
        const QString tag = QStringLiteral("activeCall~") + events.last().section(':', 0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(calls()->callsCount() == ids.size(), 30000);
        QSharedPointer<ui::LinuxNotification> notification;
        // The lambda runs again on every poll and stores its latest find in the outer pointer,
        // which is used after the wait. An id of 0 means the daemon has not assigned one yet, so a
        // click could not be addressed.
        QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    const auto list = native()->notifications(tag);
                    notification = list.isEmpty() ? nullptr : list.constLast();
                    return notification && notification->notificationId() != 0 && notification->actions().contains(key);
                }(),
                30000);
        // Drops whatever the client sent while the calls were set up, so the count below covers
        // only what follows the click.
        m_client.server.clearReceived();
        QVERIFY(NotificationMock::emitActionInvoked(notification->notificationId(), key));
        QTRY_COMPARE_WITH_TIMEOUT(int(m_client.server.receivedOfCase(command).size()), 1, 30000);
    }
};

// Q_OBJECT is used in a .cpp file here, so the generated .moc has to be included after the class.
QTEST_MAIN(TstLinuxNotificationE2e)
#include "tst_linuxnotification_e2e.moc"
