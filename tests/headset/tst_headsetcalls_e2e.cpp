/*
 * Runs the whole way from a headset button to a command at the test server. The server pushes
 * channel events, the client turns them into calls, the headset controller passes them to the
 * Jabra support, and a press in the simulated library comes back as a hangup, off-hook or hold
 * command. Client, controller and device 5 are set up once and shared by all tests, so cleanup()
 * has to end the calls and clear the server's record after each one. As client and server work
 * asynchronously, a test waits for a state before it acts on it.
 */
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "../service/connection/clientfixture.h"
#include "data/call/phonecalllist.h"
#include "data/telephony/devicelist.h"
#include "headset/jabraheadset.h"
#include "headsettestsupport.h"
#include "message.pb.h"
#include "platform/usbmonitor.h"
#include "proto/timestamps.h"
#include "service/calls/phonecallservice.h"
#include "ui/audio/linuxaudiocontroller.h"
#include "ui/headsets/headsetcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/toastcontroller.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// No USB bus: the headset is switched on directly.
class NoUsb : public service::AbstractNativeUsbMonitor
{
public:
    bool start() override { return true; }
    bool stop() override { return true; }
};

// The user's own number is 242 and the other side's 0301234567; the direction decides which is
// source and which is target. Event ID and chain derive from the call ID, so all events for call
// 703 carry SIP/soft-703 and chain-703 and belong to one call.
ServerMessage channelEvent(quint64 id, const char *type, bool outbound)
{
    ServerMessage msg;
    auto *event = msg.mutable_channelevent();
    event->set_phonecallid(id);
    event->set_eventtype(type);
    event->set_eventid(QStringLiteral("SIP/soft-%1").arg(id).toStdString());
    event->set_chain(QStringLiteral("chain-%1").arg(id).toStdString());
    event->set_device("soft");
    event->set_outbound(outbound);
    event->set_username("alice");
    event->set_sourcenumber(outbound ? "242" : "0301234567");
    event->set_targetnumber(outbound ? "0301234567" : "242");
    *event->mutable_busysince() = vx::proto::timestampFromMSecs(QDateTime::currentMSecsSinceEpoch());
    return msg;
}

} // namespace

// Calls made by the test server's channel events on the softphone, headset
// buttons pressed in the stand-in library, and the commands that reach the
// server.
class TstHeadsetCallsE2e : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;
    // Declared after the client so that it is destroyed before it, should cleanupTestCase not have
    // run.
    std::unique_ptr<ui::HeadsetController> m_controller;

    data::call::PhonecallList *calls() const { return m_client.account()->calls(); }
    ui::headset::JabraHeadset *jabra() const { return m_controller->jabra(); }

    // For services added when the client is already running: they get their registry by hand here
    // and are not started.
    template<typename T> void addLate(T *service)
    {
        m_client.registry->add(service);
        service->setRegistry(m_client.registry);
    }

    // A press sends the opposite of the state last known for the device, as a real toggle button
    // would: with offHook true it reports false. So it must wait until no sync is pending, or it
    // would invert an outdated state and the press could be no change at all. Returns false if the
    // sync doesn't settle in 20 seconds.
    bool press(Jabra_HidInput input)
    {
        if (!QTest::qWaitFor([&] { return !jabra()->isSyncPending(); }, 20000))
            return false;
        const auto device = jabra()->devices().value(5);
        JabraSim_Press(5, input, input == Jabra_HidInput_Mute ? !device.mute : !device.offHook);
        return true;
    }

private slots:
    void initTestCase()
    {
        vx::proto::legacy::Phonedevice soft;
        soft.set_id(1);
        soft.set_name("soft");
        soft.set_caption("Softphone");
        soft.set_type("Integrated Softphone");
        for (const char *capability : {"dial", "offhook", "hold", "transfer", "conference", "dtmf"})
            soft.add_capabilities(capability);
        // The server must know the devices before the client starts and fetches them.
        m_client.server.setUserDevices({soft});
        QVERIFY(m_client.start([this] {
            auto *calls = new service::PhonecallService();
            calls->setPriority(100);
            m_client.registry->add(calls);
            auto *usb = new service::UsbMonitor(std::make_unique<NoUsb>());
            m_client.registry->add(usb);
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.state() == data::Account::ConnectionFastForward, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(m_client.account()->devices()->findDevice(QStringLiteral("soft")), 30000);
        // Selecting is possible only once the device has arrived in the list, hence the wait
        // above.
        m_client.account()->devices()->selectDevice(QStringLiteral("soft"));

        // The controller's views are not part of this client: its toast and
        // popup services are registered, not started.
        addLate(new ui::ToastController());
        addLate(new ui::MainFormController());
        addLate(new ui::LinuxAudioController());
        m_controller = std::make_unique<ui::HeadsetController>();
        // The controller gets its registry after the toast, main form and audio services are in
        // it, so that it can find them when it is configured and started.
        m_controller->setRegistry(m_client.registry);
        m_controller->configure();
        m_controller->initController();
        // The simulation is switched on and the device attached before the support is enabled, so
        // the headset is there from the start.
        JabraSim_EnableSimulation(true);
        JabraSim_AttachDevice(5, "Evolve 75", false, JabraSim_AllStates);
        jabra()->enable();
        QVERIFY(jabra()->enabled());
        QTRY_VERIFY_WITH_TIMEOUT(jabra()->devices().contains(5), 20000);
    }

    void cleanupTestCase()
    {
        // The device goes first and the library is left to finish, so no callback is still under
        // way when the controller is destroyed. The client stops last, as the controller uses its
        // account.
        JabraSim_RemoveDevice(5);
        JabraSim_WaitIdle();
        m_controller.reset();
        m_client.stop();
    }

    void cleanup()
    {
        // The calls are ended from the server's side, each with its own direction, and the next
        // test starts only when the list is empty. Clearing the record comes last, so that
        // commands caused by the hangups aren't counted there.
        for (const auto &call : calls()->phonecalls())
            m_client.server.push(channelEvent(call->id(), "hangup", call->outbound()));
        QTRY_COMPARE_WITH_TIMEOUT(calls()->callsCount(), 0, 30000);
        m_client.server.clearReceived();
    }

    // What a button does to the calls the server made, as commands to it.
    void buttonsBecomeCommands_data()
    {
        QTest::addColumn<QStringList>("events"); // "<id>:<type>[:out]"
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("count");
        // The button column holds an int, as the library's input type isn't declared as a test
        // data type here.
        const int hook = Jabra_HidInput_OffHook, hold = Jabra_HidInput_Flash;
        QTest::newRow("hook answers an incoming call")
                << QStringList{"701:ringing"} << hook << int(ClientMessage::kOffhook) << 1;
        QTest::newRow("hook ends an outgoing ringing call")
                << QStringList{"702:ringing:out"} << hook << int(ClientMessage::kHangup) << 1;
        QTest::newRow("hook ends a connected call")
                << QStringList{"703:ringing", "703:busy"} << hook << int(ClientMessage::kHangup) << 1;
        QTest::newRow("hook ends a held call")
                << QStringList{"704:ringing", "704:busy", "704:hold"} << hook << int(ClientMessage::kHangup) << 1;
        // Two calls, both busy, count as a conference: one press must send a hangup for each, so 2
        // commands are expected.
        QTest::newRow("hook ends a conference")
                << QStringList{"705:ringing", "705:busy", "706:ringing:out", "706:busy:out"} << hook
                << int(ClientMessage::kHangup) << 2;
        QTest::newRow("hold holds a connected call")
                << QStringList{"707:ringing", "707:busy"} << hold << int(ClientMessage::kHold) << 1;
        // Resuming uses the same command case as holding; the row checks the number of commands,
        // not their content.
        QTest::newRow("hold resumes a held call")
                << QStringList{"708:ringing", "708:busy", "708:hold"} << hold << int(ClientMessage::kHold) << 1;
    }
    void buttonsBecomeCommands()
    {
        QFETCH(QStringList, events);
        QFETCH(int, button);
        QFETCH(int, command);
        QFETCH(int, count);
        QSignalSpy added(m_controller.get(), &ui::HeadsetController::phonecallAdded);
        // A set, because several events can concern one call: "703:ringing" and "703:busy" make
        // one ID and so one expected call.
        QSet<quint64> ids;
        for (const QString &event : events) {
            const QStringList parts = event.split(QLatin1Char(':'));
            ids << parts.at(0).toULongLong();
            // A third part, whatever its text, makes the call outbound: "702:ringing:out" splits
            // into 3 parts, "701:ringing" into 2.
            m_client.server.push(
                    channelEvent(parts.at(0).toULongLong(), parts.at(1).toLatin1().constData(), parts.size() > 2));
        }
        const QString last = events.last().section(QLatin1Char(':'), 1, 1);
        // Waits until the active call shows the state of the last event. Pressed earlier, the
        // button would act on a call that is still ringing, say, and answer it instead of ending
        // it.
        QTRY_VERIFY_WITH_TIMEOUT(calls()->callsCount() == ids.size() && calls()->activeCall()
                                         && calls()->activeCall()->state()
                                                    == data::call::Phonecall::stateFromChannelType(last),
                                 30000);
        QCOMPARE(added.count(), ids.size());
        // Drops what the client sent while the calls were set up, so that only the press is
        // counted.
        m_client.server.clearReceived();
        QVERIFY(press(Jabra_HidInput(button)));
        QTRY_COMPARE_WITH_TIMEOUT(int(m_client.server.receivedOfCase(command).size()), count, 30000);
    }

    // Mute follows the call list's state, whatever the device shows.
    void muteToggles()
    {
        m_client.server.push(channelEvent(720, "ringing", false));
        m_client.server.push(channelEvent(720, "busy", false));
        QTRY_COMPARE_WITH_TIMEOUT(calls()->callsCount(), 1, 30000);
        QSignalSpy mute(calls(), &data::call::PhonecallList::doMute);
        QSignalSpy unmute(calls(), &data::call::PhonecallList::doUnmute);
        QVERIFY(press(Jabra_HidInput_Mute));
        QTRY_COMPARE_WITH_TIMEOUT(mute.count(), 1, 20000);
        // The button only asks for muting through doMute; the state is set by the test here. With
        // it set, the same button must ask for unmuting.
        calls()->setMuted(true);
        QVERIFY(press(Jabra_HidInput_Mute));
        QTRY_COMPARE_WITH_TIMEOUT(unmute.count(), 1, 20000);
        QCOMPARE(mute.count(), 1);
        // The call list outlives this test, so its mute state is put back.
        calls()->setMuted(false);
    }
};

QTEST_MAIN(TstHeadsetCallsE2e)
#include "tst_headsetcalls_e2e.moc"
