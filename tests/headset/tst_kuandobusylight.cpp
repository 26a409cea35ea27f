// The busylight in a real client against the test server: calls come from
// the server's channel events, the busylights are hidraw nodes on a
// umockdev testbed (read back right after every write), and the USB monitor's
// reports come from a platform monitor the test drives.
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include "../service/calls/headlesscontrollers.h"
#include "../service/connection/clientfixture.h"
#include "../support/callcommands.h"
#include "../support/capturedlog.h"
#include "../support/headsetcontrolstub.h"
#include "../support/officedevices.h"
#include "cmd/location/deviceentry.h"
#include "cmd/location/location.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/telephony/devicelist.h"
#include "headset/kuandobusylight.h"
#include "headset/kuandolinuxnative.h"
#include "message.pb.h"
#include "platform/usbmonitor.h"
#include "service/calls/phonecallservice.h"
#include "service/calls/pickupservice.h"
#include "usbtestbed.h"

using data::call::Phonecall;
using data::call::PhonecallPtr;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// The name of a report: which builder made it.
QString commandName(const QByteArray &report)
{
    const QList<std::pair<QString, kuando::KuandoCommand>> plain{
            {QStringLiteral("keepalive"), kuando::keepaliveCommand()},
            {QStringLiteral("off"), kuando::offCommand()},
            {QStringLiteral("red"), kuando::redCommand()},
            {QStringLiteral("green"), kuando::greenCommand()},
            {QStringLiteral("yellow"), kuando::yellowCommand()}};
    for (const auto &[name, command] : plain)
        if (command.toReport() == report)
            return name;
    for (int tone = -1; tone < 16; ++tone)
        for (int volume = 0; volume < 8; ++volume)
            if (kuando::ringCommand(tone, volume).toReport() == report)
                return tone < 0 ? QStringLiteral("ring(silent)") : QStringLiteral("ring(%1,%2)").arg(tone).arg(volume);
    return QStringLiteral("unknown ") + QString::fromLatin1(report.toHex());
}

// The platform monitor: reports what the test says.
class DrivenNativeMonitor : public service::AbstractNativeUsbMonitor
{
public:
    bool start() override { return true; }
    bool stop() override { return true; }
    void report(const QSet<uint16_t> &vendors) { emit devicesChanged(vendors); }
};

// The busylights' hidraw access, reading each node back right after every
// command: the testbed's nodes are plain files that each write replaces.
class ReadBackNative : public kuando::KuandoLinuxNative
{
public:
    explicit ReadBackNative(vxtest::UsbTestbed *testbed) : m_testbed(testbed) {}
    void sendCommand(const kuando::KuandoCommand &command) override
    {
        KuandoLinuxNative::sendCommand(command);
        QStringList nodes;
        for (const QString &path : devicePaths()) {
            const QString node = QFileInfo(path).fileName();
            nodes << node + QLatin1Char('=') + commandName(m_testbed->readNode(node));
            m_testbed->writeNode(node, QByteArray());
        }
        nodes.sort();
        written << (nodes.isEmpty() ? QStringLiteral("nowhere") : nodes.join(u' '));
    }
    // Per command: "hidraw0=red hidraw1=red".
    QStringList written;

private:
    vxtest::UsbTestbed *m_testbed;
};

// One leg's event as the server sends it.
struct Ev
{
    qint64 id = 0;
    QString type;
    bool outbound = false;
};

} // namespace

Q_DECLARE_METATYPE(QList<Ev>)

class TstKuandoBusylight : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;
    vxtest::UsbTestbed m_testbed;
    QString m_firstHid;
    DrivenNativeMonitor *m_usbNative = nullptr;
    vxtest::HeadsetControlStub *m_control = nullptr;
    ui::headset::KuandoBusylight *m_busylight = nullptr;
    ReadBackNative *m_native = nullptr;
    QStringList m_removedTags;

    data::Account *account() const { return m_client.account(); }
    data::call::PhonecallList *calls() const { return account()->calls(); }
    service::UsbMonitor *usbMonitor() const { return m_client.get<service::UsbMonitor>().data(); }
    service::SettingsStore *settings() const { return m_client.get<service::SettingsStore>().data(); }

    // Pushes the event and waits until the call service has taken it in.
    void push(const Ev &ev)
    {
        ServerMessage msg;
        auto *event = msg.mutable_channelevent();
        event->set_phonecallid(quint64(ev.id));
        event->set_eventtype(ev.type.toStdString());
        event->set_device("desk");
        event->set_outbound(ev.outbound);
        event->set_eventid(QStringLiteral("SIP/desk-%1").arg(ev.id).toStdString());
        event->set_sourcenumber("0301111");
        event->set_sourcename("Caller");
        event->set_targetnumber("200");
        event->set_targetname("Callee");
        event->set_chain(QStringLiteral("chain-%1").arg(ev.id).toStdString());
        const QString line = QStringLiteral("R <- ChannelEvent phonecallId: %1,").arg(ev.id);
        const int before = vxtest::CapturedLog::count(line);
        m_client.server.push(msg);
        QVERIFY2(QTest::qWaitFor([&] { return vxtest::CapturedLog::count(line) > before; }, 20000), qPrintable(line));
        // The call list reports state changes queued: deliver them.
        QCoreApplication::sendPostedEvents();
    }

    // A platform report and the service's devicesChanged() a second later.
    void reportUsb(const QSet<uint16_t> &vendors)
    {
        QSignalSpy changed(usbMonitor(), &service::UsbMonitor::devicesChanged);
        m_usbNative->report(vendors);
        QVERIFY(usbMonitor()->isRefreshInProgress());
        QVERIFY(changed.wait(20000));
    }

    // Pushes the event while the USB monitor's refresh runs: reports keep
    // coming until the call service has taken the event in.
    void pushDuringRefresh(const Ev &ev, const QSet<uint16_t> &vendors)
    {
        QTimer reports;
        reports.setInterval(200);
        connect(&reports, &QTimer::timeout, this, [&] { m_usbNative->report(vendors); });
        m_usbNative->report(vendors);
        reports.start();
        push(ev);
        QVERIFY(usbMonitor()->isRefreshInProgress());
    }

    void setDevices()
    {
        vxtest::setOfficeDevices(
                account(),
                {vxtest::phoneDevice(1, QStringLiteral("desk"), {QStringLiteral("offhook"), QStringLiteral("hold")})},
                QStringLiteral("desk"));
        QVERIFY(account()->devices()->selectedDevicePtr());
    }

    void clearCalls()
    {
        for (const PhonecallPtr &call : calls()->phonecalls())
            call->finish(false);
        QTRY_COMPARE_WITH_TIMEOUT(calls()->callsCount(), 0, 10000);
    }

    // What was written since the last call; keepalives, which come every
    // 5 s whatever a test does, only when asked for.
    QStringList written(bool withKeepalives = false) const
    {
        QStringList written = m_native->written;
        if (!withKeepalives)
            written.removeIf([](const QString &entry) { return entry.endsWith(QLatin1String("=keepalive")); });
        return written;
    }
    QStringList takeWritten(bool withKeepalives = false)
    {
        const QStringList taken = written(withKeepalives);
        m_native->written.clear();
        return taken;
    }

    // The same command on the one busylight of most tests.
    static QStringList on0(const QStringList &names)
    {
        QStringList out;
        for (const QString &name : names)
            out << QStringLiteral("hidraw0=") + name;
        return out;
    }

private slots:
    void initTestCase()
    {
        if (!vxtest::UsbTestbed::isWrapped())
            QSKIP("needs umockdev-wrapper");
        qRegisterMetaType<QList<Ev>>();
        QLoggingCategory::setFilterRules(QStringLiteral("service.PhonecallService.debug=true\n"
                                                        "headset.KuandoBusyLight.debug=true"));
        vxtest::CapturedLog::install();
        m_client.server.setHandler(&vxtest::acceptCallCommands);
        m_usbNative = new DrivenNativeMonitor;
        QVERIFY(m_client.start([this] {
            m_client.add(new service::PickupService(), 100);
            m_client.add(new service::PhonecallService(), 100);
            m_client.add(new service::UsbMonitor(std::unique_ptr<service::AbstractNativeUsbMonitor>(m_usbNative)), 100);
            vxtest::addOutboundRouting(m_client.registry);
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), 60000);
        connect(m_client.get<service::ToastService>().data(), &service::ToastService::removeByTag, this,
                [this](const QString &tag) { m_removedTags << tag; });
        account()->setPhoneNumber(QStringLiteral("100"));
        setDevices();

        m_firstHid = m_testbed.addHidraw(QStringLiteral("hidraw0"), QStringLiteral("0003:27BB:3BCA.0001"));
        m_control = new vxtest::HeadsetControlStub(m_client.registry);
        m_native = new ReadBackNative(&m_testbed);
        m_busylight =
                new ui::headset::KuandoBusylight(m_control, std::unique_ptr<kuando::AbstractKuandoNative>(m_native));
        QCOMPARE(m_busylight->parent(), m_control);
    }

    void cleanupTestCase()
    {
        delete m_control;
        m_client.stop();
        vxtest::CapturedLog::uninstall();
    }

    // Every test starts enabled, idle and green, with the one busylight.
    void init()
    {
        calls()->setCallWaitingEnabled(true);
        if (!m_busylight->enabled()) {
            QSignalSpy attached(m_busylight, &ui::headset::AbstractHeadset::headsetAttached);
            m_busylight->enable();
            QVERIFY(m_busylight->enabled());
            QCOMPARE(attached.count(), 1);
        }
        takeWritten();
        m_removedTags.clear();
    }

    void cleanup()
    {
        clearCalls();
        m_busylight->disable();
        QVERIFY(!m_busylight->enabled());
    }

    // The light follows the current call; states that did not change send
    // nothing, hold keeps the last command.
    void followsTheCalls_data()
    {
        QTest::addColumn<QList<Ev>>("events");
        QTest::addColumn<QList<QStringList>>("commands"); // after each event
        using L = QList<QStringList>;
        const QStringList none;
        QTest::newRow("incoming answered and hung up")
                << QList<Ev>{{17, "ringing"}, {17, "busy"}, {17, "hangup"}} << L{{"ring(1,2)"}, {"red"}, {"green"}};
        QTest::newRow("ringing out, connected")
                << QList<Ev>{{18, "ringing", true}, {18, "busy", true}, {18, "hangup", true}}
                << L{{"yellow"}, {"red"}, {"green"}};
        QTest::newRow("second incoming during a call")
                << QList<Ev>{{22, "busy"}, {23, "ringing"}, {23, "hangup"}, {22, "hangup"}}
                << L{{"red"}, {"yellow"}, {"red"}, {"green"}};
        QTest::newRow("hold sends nothing, resuming is red again")
                << QList<Ev>{{24, "busy"}, {24, "hold"}, {24, "busy"}, {24, "hangup"}}
                << L{{"red"}, none, {"red"}, {"green"}};
        QTest::newRow("unchanged states send nothing")
                << QList<Ev>{{25, "ringing"}, {25, "ringing"}, {26, "ringing"}, {25, "hangup"}, {26, "hangup"}}
                << L{{"ring(1,2)"}, none, none, none, {"green"}};
    }
    void followsTheCalls()
    {
        QFETCH(QList<Ev>, events);
        QFETCH(QList<QStringList>, commands);
        QSignalSpy playing(m_busylight, &ui::headset::KuandoBusylight::ringtonePlayingChanged);
        for (int i = 0; i < events.size(); ++i) {
            const int signalsBefore = int(playing.count());
            push(events.at(i));
            const QString step = QStringLiteral("after event %1 (%2)").arg(i).arg(events.at(i).type);
            const QStringList written = takeWritten();
            QVERIFY2(written == on0(commands.at(i)), qPrintable(step + QStringLiteral(": ") + written.join(u',')));
            // A state that did not change emits nothing either.
            QVERIFY2((playing.count() > signalsBefore) == !commands.at(i).isEmpty()
                             || events.at(i).type == QLatin1String("hold"),
                     qPrintable(step));
            const bool ringing = !commands.at(i).isEmpty() && commands.at(i).last().startsWith(QLatin1String("ring"));
            if (!commands.at(i).isEmpty())
                QVERIFY2(m_busylight->ringtonePlaying() == ringing, qPrintable(step));
        }
    }

    // The tone and volume of incoming calls come from the settings, read
    // when support is switched on.
    void ringsWithTheChosenToneAndVolume_data()
    {
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("command");
        QTest::newRow("defaults") << QString() << QString() << "ring(1,2)";
        QTest::newRow("no jingle") << "0"
                                   << "0"
                                   << "ring(silent)";
        QTest::newRow("IM2, mute") << "10"
                                   << "1"
                                   << "ring(10,0)";
        QTest::newRow("train, low") << "5"
                                    << "2"
                                    << "ring(5,1)";
        QTest::newRow("middle") << "3"
                                << "3"
                                << "ring(3,3)";
        QTest::newRow("high") << "3"
                              << "4"
                              << "ring(3,5)";
        QTest::newRow("max") << "3"
                             << "5"
                             << "ring(3,6)";
        QTest::newRow("out of range") << "11"
                                      << "9"
                                      << "ring(silent)";
        QTest::newRow("not a number") << "many"
                                      << "loud"
                                      << "ring(silent)";
    }
    void ringsWithTheChosenToneAndVolume()
    {
        QFETCH(QString, tone);
        QFETCH(QString, volume);
        QFETCH(QString, command);
        m_busylight->disable();
        for (const auto &[key, value] : {std::pair{QStringLiteral("kuando~ringtoneIndex"), tone},
                                         std::pair{QStringLiteral("kuando~ringtoneVolumeIndex"), volume}}) {
            if (value.isNull())
                settings()->remove(key);
            else
                settings()->setString(key, value);
        }
        QSignalSpy toneChanged(m_busylight, &ui::headset::KuandoBusylight::ringtoneIndexChanged);
        m_busylight->enable();
        QCOMPARE(toneChanged.count(), 1);
        takeWritten();
        push({30, "ringing"});
        QCOMPARE(takeWritten(), on0({command}));
        QVERIFY(m_busylight->ringtonePlaying());
    }

    // The popup's choices are stored once per change.
    void choicesAreStoredOncePerChange()
    {
        QSignalSpy toneChanged(m_busylight, &ui::headset::KuandoBusylight::ringtoneIndexChanged);
        QSignalSpy volumeChanged(m_busylight, &ui::headset::KuandoBusylight::ringtoneVolumeIndexChanged);
        m_busylight->setRingtoneIndex(7);
        m_busylight->setRingtoneVolumeIndex(4);
        QCOMPARE(settings()->value(QStringLiteral("kuando~ringtoneIndex")).toString(), QStringLiteral("7"));
        QCOMPARE(settings()->value(QStringLiteral("kuando~ringtoneVolumeIndex")).toString(), QStringLiteral("4"));
        // The same values again write nothing.
        settings()->setString(QStringLiteral("kuando~ringtoneIndex"), QStringLiteral("marker"));
        settings()->setString(QStringLiteral("kuando~ringtoneVolumeIndex"), QStringLiteral("marker"));
        m_busylight->setRingtoneIndex(7);
        m_busylight->setRingtoneVolumeIndex(4);
        QCOMPARE(settings()->value(QStringLiteral("kuando~ringtoneIndex")).toString(), QStringLiteral("marker"));
        QCOMPARE(toneChanged.count(), 1);
        QCOMPARE(volumeChanged.count(), 1);
        // The test tone plays the choice; stopping it is dark, then green.
        m_busylight->playRingtone();
        QVERIFY(m_busylight->ringtonePlaying());
        m_busylight->playRingtone();
        m_busylight->stopRingtone();
        QVERIFY(!m_busylight->ringtonePlaying());
        QCOMPARE(takeWritten(), on0({"ring(7,5)", "off", "green", "ring(7,5)", "off", "green"}));
        settings()->remove(QStringLiteral("kuando~ringtoneIndex"));
        settings()->remove(QStringLiteral("kuando~ringtoneVolumeIndex"));
    }

    // A command issued while the USB monitor refreshes waits for the
    // refresh: it goes out after the rescan, to the devices found then.
    void commandsWaitForTheUsbRefresh()
    {
        pushDuringRefresh({40, "busy"}, {0x27bb});
        QCOMPARE(takeWritten(), QStringList());
        QVERIFY(vxtest::CapturedLog::count(QStringLiteral("will schedule Kuando cmd")) > 0);
        const QString second = m_testbed.addHidraw(QStringLiteral("hidraw1"), QStringLiteral("0003:04D8:F848.0002"));
        QSignalSpy attached(m_busylight, &ui::headset::AbstractHeadset::headsetAttached);
        // Another report restarts the refresh; a command issued now waits as well.
        pushDuringRefresh({40, "hold"}, {0x27bb, 0x04d8});
        pushDuringRefresh({40, "busy"}, {0x27bb, 0x04d8});
        QTRY_COMPARE_WITH_TIMEOUT(written().size(), 2, 20000);
        QCOMPARE(takeWritten(), (QStringList{"hidraw0=red hidraw1=red", "hidraw0=red hidraw1=red"}));
        QCOMPARE(attached.count(), 1);
        // Unplugged again: the next refresh forgets it.
        QSignalSpy detached(m_busylight, &ui::headset::AbstractHeadset::headsetDetached);
        m_testbed.removeHidraw(QStringLiteral("hidraw1"), second);
        reportUsb({0x27bb});
        QCOMPARE(detached.count(), 1);
        QCOMPARE(detached.at(0).at(0).toString(), QStringLiteral("Kuando Busylight"));
        push({40, "hangup"});
        QCOMPARE(takeWritten(), on0({"green"}));
    }

    // Switched off during a refresh, the light still goes dark: the devices
    // are forgotten at once, so a held-back command would reach none.
    void disablingDuringARefreshGoesDark()
    {
        pushDuringRefresh({45, "busy"}, {0x27bb});
        m_busylight->disable();
        QCOMPARE(takeWritten(), on0({"off"}));
        QSignalSpy changed(usbMonitor(), &service::UsbMonitor::devicesChanged);
        QVERIFY(changed.wait(20000));
        QCOMPARE(takeWritten(), QStringList{"nowhere"});
    }

    // Every 5 s while a busylight is known; switched off, the timer stops.
    void keepsAlive()
    {
        QElapsedTimer clock;
        clock.start();
        QVERIFY(m_busylight->isKeepaliveRunning());
        QTRY_COMPARE_WITH_TIMEOUT(m_native->written.size(), 2, 20000);
        // (A coarse timer may fire 5 % early.)
        QVERIFY2(clock.elapsed() >= 9000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(takeWritten(true), on0({"keepalive", "keepalive"}));
        QSignalSpy detached(m_busylight, &ui::headset::AbstractHeadset::headsetDetached);
        m_busylight->disable();
        QCOMPARE(takeWritten(), on0({"off"}));
        QCOMPARE(detached.count(), 1);
        QVERIFY(!m_busylight->isKeepaliveRunning());
        // Disabled: calls are not followed either.
        push({50, "ringing"});
        QCOMPARE(takeWritten(), QStringList());
    }

    // Switched on during a call: the call's state, not green alone.
    void enablingShowsTheCurrentCall_data()
    {
        QTest::addColumn<QList<Ev>>("events");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("no call") << QList<Ev>{} << QStringList{"green"};
        QTest::newRow("connected call") << QList<Ev>{{60, "busy"}} << QStringList{"green", "red"};
        QTest::newRow("incoming call") << QList<Ev>{{61, "ringing"}} << QStringList{"green", "ring(1,2)"};
        QTest::newRow("call on hold") << QList<Ev>{{62, "busy"}, {62, "hold"}} << QStringList{"green"};
    }
    void enablingShowsTheCurrentCall()
    {
        QFETCH(QList<Ev>, events);
        QFETCH(QStringList, commands);
        m_busylight->disable();
        for (const Ev &ev : events)
            push(ev);
        takeWritten();
        m_busylight->enable();
        QCOMPARE(takeWritten(), on0(commands));
    }

    // When the last busylight vendor's device leaves the bus, its offer and
    // failure toasts go; while one is there they stay.
    void toastsGoWithTheVendor()
    {
        // Only what follows the refresh is looked at here, not its length.
        service::UsbMonitor::setRefreshDelay(200);
        const auto restore =
                qScopeGuard([] { service::UsbMonitor::setRefreshDelay(service::UsbMonitor::RefreshDelayMs); });
        auto toasts = m_client.get<service::ToastService>();
        for (const QString &tag : {QStringLiteral("KuandoToast"), QStringLiteral("HeadsetEnablingFailed")})
            emit toasts->addCustomToast(lcHeadsetTest(), data::ui::Toast::Info, tag, -1, QString(), tag, false);
        reportUsb({0x27bb, 0x0b0e});
        QCOMPARE(m_removedTags, QStringList());
        m_busylight->disable();
        m_removedTags.clear();
        // Disabled as well: the watch runs for the whole life.
        reportUsb({0x0b0e});
        QCOMPARE(m_removedTags, (QStringList{"KuandoToast", "HeadsetEnablingFailed"}));
    }

private:
    static const QLoggingCategory &lcHeadsetTest()
    {
        static const QLoggingCategory category("test.Headset");
        return category;
    }
};

QTEST_GUILESS_MAIN(TstKuandoBusylight)
#include "tst_kuandobusylight.moc"
