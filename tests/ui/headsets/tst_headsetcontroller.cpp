#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "../../headset/headsettestsupport.h"
#include "../uifixture.h"
#include "data/call/phonecalllist.h"
#include "data/toast.h"
#include "headset/jabraheadset.h"
#include "headset/kuandobusylight.h"
#include "headset/supportedheadsets.h"
#include "platform/usbmonitor.h"
#include "ui/audio/linuxaudiocontroller.h"
#include "ui/headsets/headsetcontroller.h"
#include "ui/toastmodel.h"
#include "usbtestbed.h"

using ui::HeadsetController;
using ui::headset::AbstractHeadset;
using namespace headsettest;

// A two-second single-shot timer: Qt's coarse timers may fire up to 5 %
// early.
constexpr qint64 kTwoSeconds = 1900;

// The headset controller with the real USB monitor on a umockdev testbed,
// the real settings and toasts, and the stand-in headset library. One client
// for the whole run; each case makes a controller of its own.
class TstHeadsetController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    service::UsbMonitor *m_monitor = nullptr;
    std::unique_ptr<vxtest::UsbTestbed> m_testbed;
    std::unique_ptr<HeadsetController> m_controller;
    QStringList m_usbDevices;
    QList<unsigned short> m_sdkDevices;
    int m_nextUsbNumber = 2;

    std::unique_ptr<HeadsetController> makeController()
    {
        auto controller = std::make_unique<HeadsetController>();
        controller->setRegistry(m_fixture->registry);
        controller->configure();
        controller->initController();
        return controller;
    }

    QList<data::ui::ToastPtr> toasts() const { return m_fixture->get<ui::ToastController>()->toasts()->toastList(); }
    QList<data::ui::ToastPtr> toastsTagged(const QString &tag) const
    {
        QList<data::ui::ToastPtr> found;
        for (const auto &t : toasts())
            if (t->tag() == tag)
                found << t;
        return found;
    }
    bool hasToast(const QString &message) const
    {
        for (const auto &t : toasts())
            if (t->message() == message)
                return true;
        return false;
    }

    // Plugs a USB device in; the monitor reports it a scan and a refresh
    // delay later (shortened for this test: their lengths are checked in
    // tst_usbmonitor).
    bool plug(uint16_t vendor)
    {
        QSignalSpy changed(m_monitor, &service::UsbMonitor::devicesChanged);
        m_usbDevices << m_testbed->addUsbDevice(m_nextUsbNumber++, vendor, 0x0001);
        return changed.wait(20000) && m_monitor->attachedVendors().contains(vendor);
    }
    bool unplugAll()
    {
        if (m_usbDevices.isEmpty())
            return true;
        QSignalSpy changed(m_monitor, &service::UsbMonitor::devicesChanged);
        for (const QString &path : std::as_const(m_usbDevices))
            m_testbed->removeDevice(path);
        m_usbDevices.clear();
        // With the short delays a worker that is slow to see the second of
        // two removals may make the monitor report twice: the last report
        // is the one with nothing left.
        return QTest::qWaitFor(
                [&] {
                    return !changed.isEmpty() && m_monitor->attachedVendors().isEmpty()
                           && !m_monitor->isRefreshInProgress();
                },
                20000);
    }

    // Waits until the presence check due has run: it enables synchronously,
    // so what it did shows at once.
    bool presenceCheckDone() const
    {
        return QTest::qWaitFor([&] { return !m_controller->isPresenceCheckPending(); }, 20000);
    }

    ui::headset::JabraHeadset *jabra() const { return m_controller->jabra(); }

    // The library reports a device once it runs: waits for the report
    // only then.
    bool attachSdkDevice(unsigned short id, const char *name)
    {
        m_sdkDevices << id;
        JabraSim_AttachDevice(id, name, false, JabraSim_AllStates);
        if (!jabra()->isSupportEnabled())
            return true;
        return QTest::qWaitFor([&] { return jabra()->devices().contains(id); }, 20000);
    }

    data::call::PhonecallList *calls() const { return m_fixture->account()->calls(); }

    // A controller whose Jabra vendor runs with device 5 attached, enabled
    // directly rather than by the presence check.
    bool startJabra()
    {
        m_controller = makeController();
        m_controller->onStoreReady();
        m_sdkDevices << 5;
        JabraSim_AttachDevice(5, "Evolve 75", false, JabraSim_AllStates);
        jabra()->enable();
        return jabra()->enabled() && QTest::qWaitFor([&] { return jabra()->devices().contains(5); }, 20000);
    }

    // A press of the device's button as the user makes it: the input differs
    // from what the device shows. Waits until the vendor has handled it.
    bool press(Jabra_HidInput input)
    {
        if (!QTest::qWaitFor([&] { return !jabra()->isSyncPending(); }, 20000))
            return false;
        const auto device = jabra()->devices().value(5);
        const bool data = input == Jabra_HidInput_Mute ? !device.mute : !device.offHook;
        JabraSim_Press(5, input, data);
        // Events keep their order: a device attached after the press is
        // known only once the press has been handled.
        m_sdkDevices << 6;
        JabraSim_AttachDevice(6, "marker", false, 0);
        const bool handled = QTest::qWaitFor([&] { return jabra()->devices().contains(6); }, 20000);
        m_sdkDevices.removeAll(6);
        JabraSim_RemoveDevice(6);
        return handled && QTest::qWaitFor([&] { return !jabra()->devices().contains(6); }, 20000);
    }

private slots:
    void initTestCase()
    {
        if (!vxtest::UsbTestbed::isWrapped())
            QSKIP("needs umockdev-wrapper");
        QVERIFY(m_dir.isValid());
        m_testbed = std::make_unique<vxtest::UsbTestbed>();
        JabraSim_EnableSimulation(true);
        service::LinuxUsbMonitor::setScanDelay(100);
        service::UsbMonitor::setRefreshDelay(200);
        // The fold of call events is looked at in tst_jabraheadset.
        ui::headset::JabraHeadset::setSyncDelay(20);
        m_fixture = new UiFixture(m_dir.path());
        m_monitor = m_fixture->add(new service::UsbMonitor(), 100);
        m_fixture->start();
        // Registered only: it is looked up for its restart flag.
        m_fixture->addLate(new ui::LinuxAudioController(), 89, false);
        m_monitor->setWindowOpened(true);
    }

    void cleanup()
    {
        for (unsigned short id : std::as_const(m_sdkDevices))
            JabraSim_RemoveDevice(id);
        m_sdkDevices.clear();
        JabraSim_WaitIdle();
        JabraSim_EnableSimulation(true);
        QCoreApplication::processEvents();
        m_controller.reset();
        QVERIFY(unplugAll());
        m_fixture->settings()->remove(QStringLiteral("headset~"));
        m_fixture->get<ui::ToastController>()->onClearData();
        HeadsetController::setPresenceCheckDelay(HeadsetController::PresenceCheckDelayMs);
    }

    void cleanupTestCase()
    {
        m_controller.reset();
        delete m_fixture;
        service::LinuxUsbMonitor::setScanDelay(service::LinuxUsbMonitor::ScanDelayMs);
        service::UsbMonitor::setRefreshDelay(service::UsbMonitor::RefreshDelayMs);
        ui::headset::JabraHeadset::setSyncDelay(ui::headset::JabraHeadset::SyncDelayMs);
    }

    void vendorsAndTheirStoredChoice_data()
    {
        QTest::addColumn<QString>("stored"); // empty: no key
        QTest::addColumn<int>("state");
        QTest::newRow("missing") << "" << int(AbstractHeadset::Auto);
        QTest::newRow("auto") << "auto" << int(AbstractHeadset::Auto);
        QTest::newRow("ignore") << "ignore" << int(AbstractHeadset::Ignore);
        QTest::newRow("Ignore") << "Ignore" << int(AbstractHeadset::Ignore);
        QTest::newRow("off") << "off" << int(AbstractHeadset::Ignore);
        QTest::newRow("Auto") << "Auto" << int(AbstractHeadset::Ignore);
    }
    void vendorsAndTheirStoredChoice()
    {
        QFETCH(QString, stored);
        QFETCH(int, state);
        if (!stored.isEmpty())
            m_fixture->settings()->setString(QStringLiteral("headset~2830"), stored);
        m_controller = makeController();
        auto *model = m_controller->supportedHeadsets();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->headsets().at(0)->vendorName(), QStringLiteral("Kuando Busylight"));
        QCOMPARE(model->headsets().at(1)->vendorName(), QStringLiteral("Jabra"));
        QVERIFY(m_controller->kuando());
        QVERIFY(jabra());
        QVERIFY(!m_controller->epos().isValid());
        QVERIFY(!m_controller->poly().isValid());
        QVERIFY(!m_controller->yealink().isValid());
        // The store was ready before the controller started.
        QCOMPARE(int(jabra()->enabledState()), state);
        m_controller->onStoreReady();
        QCOMPARE(int(jabra()->enabledState()), state);
        QCOMPARE(int(m_controller->kuando()->enabledState()), int(AbstractHeadset::Auto));
    }

    // A Jabra device on the bus: one presence check 2 s after the last
    // change, which enables the vendor and stores "auto"; two changes 1.5 s
    // apart give one check.
    void presenceEnablesTheVendor()
    {
        m_controller = makeController();
        m_controller->onStoreReady();
        QVERIFY(attachSdkDevice(5, "Evolve 75"));
        QSignalSpy progress(jabra(), &AbstractHeadset::enablingInProgress);
        QSignalSpy enabled(jabra(), &AbstractHeadset::enabledChanged);
        QSignalSpy states(m_controller.get(), &HeadsetController::enabledStatesChanged);
        QVERIFY(plug(0x0B0E));
        QTest::qWait(1500);
        // A loaded machine may stretch that wait past the first check's two
        // seconds; only while it is still pending does the change show that
        // it starts the count again.
        const bool pending = enabled.isEmpty();
        QElapsedTimer sinceChange;
        qint64 enabledAfter = -1;
        QObject guard;
        connect(jabra(), &AbstractHeadset::enabledChanged, &guard, [&] { enabledAfter = sinceChange.elapsed(); });
        sinceChange.start();
        emit m_monitor->devicesChanged();
        QTRY_VERIFY_WITH_TIMEOUT(jabra()->enabled(), 20000);
        if (pending)
            QVERIFY2(enabledAfter >= kTwoSeconds, qPrintable(QString::number(enabledAfter)));
        QCOMPARE(progress.count(), 1);
        QCOMPARE(states.count(), 1);
        QCOMPARE(m_fixture->settings()->value(QStringLiteral("headset~2830")).toString(), QStringLiteral("auto"));
        QVERIFY(hasToast(QStringLiteral("Jabra support enabled")));
        QTRY_VERIFY_WITH_TIMEOUT(jabra()->isDeviceAttached(), 20000);
        QVERIFY(hasToast(QStringLiteral("Headset attached: Evolve 75")));
        QVERIFY(m_controller->supportedHeadsets()->enabledHeadsets().contains(
                m_controller->supportedHeadsets()->headset(0x0B0E)));
    }

    // Without the maker's library (here: the stand-in outside its
    // simulation) a plugged-in device gets the failure toast, never a
    // "support enabled" and never an enabled vendor.
    void withoutTheMakersLibraryEnablingFails()
    {
        JabraSim_EnableSimulation(false);
        HeadsetController::setPresenceCheckDelay(200);
        m_controller = makeController();
        m_controller->onStoreReady();
        QVERIFY(presenceCheckDone());
        QTest::ignoreMessage(QtWarningMsg, "Could not initialize jabra support!");
        QVERIFY(plug(0x0B0E));
        QTRY_VERIFY_WITH_TIMEOUT(hasToast(QStringLiteral("Enabling Jabra headset failed.")), 20000);
        QVERIFY(presenceCheckDone());
        QVERIFY(!jabra()->enabled());
        QVERIFY(!hasToast(QStringLiteral("Jabra support enabled")));
        QVERIFY(!jabra()->isDeviceAttached());
    }

    // The library's detach drives switching off: 2 s after the last device
    // has gone the vendor is disabled; a device back in time keeps it on.
    // (The presence check's length is not what is looked at here.)
    void detachDisablesAfterTwoSeconds()
    {
        HeadsetController::setPresenceCheckDelay(200);
        m_controller = makeController();
        m_controller->onStoreReady();
        QVERIFY(attachSdkDevice(5, "Evolve 75"));
        // The store's check finds no device yet; with the short delay it may
        // run out only once the plug below has been seen.
        QVERIFY(presenceCheckDone());
        QSignalSpy enabled(jabra(), &AbstractHeadset::enabledChanged);
        QVERIFY(plug(0x0B0E));
        QVERIFY(enabled.wait(20000));
        QTRY_VERIFY_WITH_TIMEOUT(jabra()->isDeviceAttached(), 20000);

        // Back in time: stays on.
        QSignalSpy detached(jabra(), &AbstractHeadset::headsetDetached);
        enabled.clear();
        JabraSim_RemoveDevice(5);
        QVERIFY(detached.wait(20000));
        QVERIFY(m_controller->isDetachCheckPending());
        QVERIFY(hasToast(QStringLiteral("Headset detached: Evolve 75")));
        QVERIFY(attachSdkDevice(5, "Evolve 75"));
        QVERIFY(QTest::qWaitFor([&] { return !m_controller->isDetachCheckPending(); }, 20000));
        QVERIFY(enabled.isEmpty());
        QVERIFY(jabra()->enabled());

        // Gone for good, from the library and the bus.
        m_sdkDevices.removeAll(5);
        JabraSim_RemoveDevice(5);
        QVERIFY(detached.wait(20000));
        QElapsedTimer sinceDetach;
        sinceDetach.start();
        QVERIFY(unplugAll());
        QTRY_VERIFY_WITH_TIMEOUT(!jabra()->enabled(), 20000);
        QVERIFY2(sinceDetach.elapsed() >= kTwoSeconds, qPrintable(QString::number(sinceDetach.elapsed())));
        QVERIFY(hasToast(QStringLiteral("Jabra support disabled")));
        // The presence check never disables, nor enables without a device.
        enabled.clear();
        emit m_monitor->devicesChanged();
        QVERIFY(m_controller->isPresenceCheckPending());
        QVERIFY(presenceCheckDone());
        QVERIFY(enabled.isEmpty() || !jabra()->enabled());
    }

    // A new busylight is offered with a toast; that ends the check, so the
    // Jabra vendor behind it stays off in that run.
    void busylightOfferEndsTheCheck()
    {
        m_controller = makeController();
        m_controller->onStoreReady();
        QVERIFY(attachSdkDevice(5, "Evolve 75"));
        QVERIFY(plug(0x0B0E));
        QVERIFY(plug(0x27BB));
        QTRY_COMPARE_WITH_TIMEOUT(toastsTagged(QStringLiteral("KuandoToast")).size(), 1, 20000);
        const auto offer = toastsTagged(QStringLiteral("KuandoToast")).first();
        QCOMPARE(offer->message(), QStringLiteral("New Kuando Busylight detected"));
        QCOMPARE(offer->qmlPath(), QStringLiteral("mainContent/headset/KuandoToast.qml"));
        QCOMPARE(offer->options().value(QStringLiteral("headset")).value<AbstractHeadset *>(),
                 static_cast<AbstractHeadset *>(m_controller->kuando()));
        QVERIFY(!jabra()->enabled());
        QVERIFY(!m_controller->kuando()->enabled());

        // Ignoring the busylight stores it (its toast removes itself); the
        // next check enables Jabra. (That check's length is looked at
        // elsewhere.)
        HeadsetController::setPresenceCheckDelay(200);
        QSignalSpy enabled(jabra(), &AbstractHeadset::enabledChanged);
        emit m_controller->kuando()->doIgnore();
        QCOMPARE(m_fixture->settings()->value(QStringLiteral("headset~10171")).toString(), QStringLiteral("ignore"));
        emit m_monitor->devicesChanged();
        QVERIFY(enabled.wait(20000));
        QVERIFY(!m_controller->checkIgnoredVendors());
    }

    // "Configure" on an ignored vendor: its refusal as one failure toast,
    // the popup, and the vendor enabled by the presence check 2 s later,
    // which takes the failure toast away and stores "auto". The busylight
    // is not offered again: pressing "Configure" answered that offer.
    void configureAnIgnoredVendor_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("popup");
        QTest::addColumn<bool>("countsAsIgnored"); // by checkIgnoredVendors()
        QTest::newRow("Jabra") << 0x0B0E << "Jabra headset support is disabled, it's not possible to enable it"
                               << "mainContent/headset/HeadsetPopup.qml" << true;
        QTest::newRow("busylight") << 0x27BB
                                   << "Kuando Busylight headset support is disabled, it's not possible to enable it"
                                   << "mainContent/headset/KuandoPopup.qml" << false;
    }
    void configureAnIgnoredVendor()
    {
        QFETCH(int, vendor);
        QFETCH(QString, refusal);
        QFETCH(QString, popup);
        QFETCH(bool, countsAsIgnored);
        const QString key = QStringLiteral("headset~%1").arg(vendor);
        m_fixture->settings()->setString(key, QStringLiteral("ignore"));
        // The checks that find the vendor ignored may come soon; the one
        // after "Configure" keeps its two seconds.
        HeadsetController::setPresenceCheckDelay(200);
        m_controller = makeController();
        m_controller->onStoreReady();
        AbstractHeadset *headset = m_controller->supportedHeadsets()->headset(vendor).data();
        QVERIFY(headset);
        QVERIFY(attachSdkDevice(5, "Evolve 75"));
        QVERIFY(plug(vendor));
        QCOMPARE(m_controller->checkIgnoredVendors(), countsAsIgnored);
        QSignalSpy enabled(headset, &AbstractHeadset::enabledChanged);
        QVERIFY(presenceCheckDone());
        QVERIFY(enabled.isEmpty());
        HeadsetController::setPresenceCheckDelay(HeadsetController::PresenceCheckDelayMs);

        QSignalSpy popups(m_fixture->get<ui::MainFormController>().data(), &ui::MainFormController::openPopup);
        emit headset->doConfigure();
        const auto failed = toastsTagged(QStringLiteral("HeadsetEnablingFailed"));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first()->message(), refusal);
        QCOMPARE(failed.first()->qmlPath(), QStringLiteral("mainContent/headset/HeadsetFailedToast.qml"));
        QCOMPARE(popups.count(), 1);
        QCOMPARE(popups.at(0).at(0).toString(), popup);
        const QVariantMap options = popups.at(0).at(1).toMap();
        QCOMPARE(options.value(QStringLiteral("initialState")).toString(), QStringLiteral("enablingInProgress"));
        QCOMPARE(options.value(QStringLiteral("headset")).value<AbstractHeadset *>(), headset);
        QCOMPARE(int(headset->enabledState()), int(AbstractHeadset::Auto));
        QVERIFY(!m_fixture->settings()->contains(key));

        QElapsedTimer sinceConfigure;
        sinceConfigure.start();
        QVERIFY(enabled.wait(20000));
        QVERIFY2(sinceConfigure.elapsed() >= kTwoSeconds, qPrintable(QString::number(sinceConfigure.elapsed())));
        QVERIFY(headset->enabled());
        QCOMPARE(m_fixture->settings()->value(key).toString(), QStringLiteral("auto"));
        QCOMPARE(toastsTagged(QStringLiteral("HeadsetEnablingFailed")).size(), 0);
        QCOMPARE(toastsTagged(QStringLiteral("KuandoToast")).size(), 0);
        QVERIFY(!m_controller->checkIgnoredVendors());

        // Choosing Ignore again stores it and switches the vendor off.
        headset->setEnabledState(AbstractHeadset::Ignore);
        QVERIFY(!headset->enabled());
        QCOMPARE(m_fixture->settings()->value(key).toString(), QStringLiteral("ignore"));
    }

    // Device buttons act on the active call: hook answers an incoming
    // ringing call and ends any other, or every call of a conference; hold
    // holds and resumes; mute follows the list's mute state.
    void buttonsActOnTheActiveCall_data()
    {
        using data::call::Phonecall;
        QTest::addColumn<int>("button");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<bool>("outbound");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<QStringList>("expected"); // request@call id
        const int hook = Jabra_HidInput_OffHook, hold = Jabra_HidInput_Flash, mute = Jabra_HidInput_Mute;
        QTest::newRow("hook, incoming ringing")
                << hook << QList<int>{Phonecall::Ringing} << false << false << QStringList{"accept@1"};
        QTest::newRow("hook, outgoing ringing")
                << hook << QList<int>{Phonecall::Ringing} << true << false << QStringList{"hangup@1"};
        QTest::newRow("hook, connected") << hook << QList<int>{Phonecall::Busy} << false << false
                                         << QStringList{"hangup@1"};
        QTest::newRow("hook, held") << hook << QList<int>{Phonecall::Hold} << false << false << QStringList{"hangup@1"};
        QTest::newRow("hook, conference") << hook << QList<int>{Phonecall::Busy, Phonecall::Busy} << false << false
                                          << QStringList{"hangup@1", "hangup@2"};
        QTest::newRow("hook, before the call")
                << hook << QList<int>{Phonecall::Precall} << false << false << QStringList{};
        QTest::newRow("hook, no call") << hook << QList<int>{} << false << false << QStringList{};
        QTest::newRow("hold, connected") << hold << QList<int>{Phonecall::Busy} << false << false
                                         << QStringList{"hold@1"};
        QTest::newRow("hold, held") << hold << QList<int>{Phonecall::Hold} << false << false << QStringList{"unhold@1"};
        QTest::newRow("hold, ringing") << hold << QList<int>{Phonecall::Ringing} << false << false << QStringList{};
        QTest::newRow("mute, unmuted") << mute << QList<int>{Phonecall::Busy} << false << false << QStringList{"mute"};
        QTest::newRow("mute, muted") << mute << QList<int>{Phonecall::Busy} << false << true << QStringList{"unmute"};
    }
    void buttonsActOnTheActiveCall()
    {
        QFETCH(int, button);
        QFETCH(QList<int>, states);
        QFETCH(bool, outbound);
        QFETCH(bool, muted);
        QFETCH(QStringList, expected);
        QVERIFY(startJabra());
        const auto soft = makeDevice(1, QStringLiteral("soft"), QStringLiteral("Integrated Softphone"));
        QStringList requests;
        for (int i = 0; i < states.size(); ++i) {
            const auto call = makeCall(i + 1, data::call::Phonecall::PhoneStateType(states.at(i)), outbound, soft);
            const QString id = QString::number(i + 1);
            connect(call.data(), &data::call::Phonecall::doAccept, this,
                    [&requests, id] { requests << "accept@" + id; });
            connect(call.data(), &data::call::Phonecall::doHangup, this,
                    [&requests, id] { requests << "hangup@" + id; });
            connect(call.data(), &data::call::Phonecall::doHold, this, [&requests, id] { requests << "hold@" + id; });
            connect(call.data(), &data::call::Phonecall::doUnhold, this,
                    [&requests, id] { requests << "unhold@" + id; });
            calls()->add(call);
        }
        calls()->setMuted(muted);
        connect(calls(), &data::call::PhonecallList::doMute, this, [&requests] { requests << "mute"; });
        connect(calls(), &data::call::PhonecallList::doUnmute, this, [&requests] { requests << "unmute"; });
        QVERIFY(press(Jabra_HidInput(button)));
        QCOMPARE(requests, expected);

        // A switched-off vendor's buttons do nothing.
        requests.clear();
        jabra()->disable();
        JabraSim_Press(5, Jabra_HidInput(button), true);
        JabraSim_Press(5, Jabra_HidInput(button), false);
        QVERIFY(press(Jabra_HidInput(button)));
        QCOMPARE(requests, QStringList());
        disconnect(calls(), nullptr, this, nullptr);
        calls()->clear();
        calls()->setMuted(false);
        QTRY_COMPARE_WITH_TIMEOUT(calls()->callsCount(), 0, 10000);
    }

    // A call on another device is taken in once its preferred device is a
    // softphone that rings, and only once; its end is reported once, with
    // the id and direction it had when taken in.
    void callsAreTakenInOnTheRingingSoftphoneOnly()
    {
        using data::call::Phonecall;
        QVERIFY(startJabra());
        QSignalSpy added(m_controller.get(), &HeadsetController::phonecallAdded);
        QSignalSpy ringing(m_controller.get(), &HeadsetController::phonecallRinging);
        QSignalSpy busy(m_controller.get(), &HeadsetController::phonecallBusy);
        QSignalSpy finished(m_controller.get(), &HeadsetController::phonecallFinished);
        const auto desk = makeDevice(2, QStringLiteral("desk"), QStringLiteral("SIP Phone"));
        const auto silentSoft = makeDevice(3, QStringLiteral("soft2"), QStringLiteral("Integrated Softphone"), -1);
        const auto soft = makeDevice(1, QStringLiteral("soft"), QStringLiteral("Integrated Softphone"));
        const auto call = makeCall(41, Phonecall::Ringing, true, desk);
        calls()->add(call);
        call->setState(Phonecall::Busy);
        QCOMPARE(added.count(), 0);
        QCOMPARE(busy.count(), 0);
        call->setPreferredDevice(silentSoft);
        QCOMPARE(added.count(), 0);
        call->setPreferredDevice(soft);
        QCOMPARE(added.count(), 1);
        call->setPreferredDevice(desk);
        call->setPreferredDevice(soft);
        QCOMPARE(added.count(), 1);
        call->setState(Phonecall::Hold);
        call->setState(Phonecall::Busy);
        QCOMPARE(busy.count(), 1);

        // Held and connected reach the device through the vendor.
        QTRY_VERIFY_WITH_TIMEOUT(!jabra()->isSyncPending() && jabra()->devices().value(5).offHook, 20000);

        call->finish(false);
        call->finish(false);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 41);
        QCOMPARE(finished.at(0).at(1).toBool(), true);
        QCOMPARE(ringing.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(calls()->callsCount(), 0, 10000);
    }

    // With the option the Jabra vendor is not made; the busylight is.
    void optionLeavesOnlyTheBusylight()
    {
        QCommandLineParser &parser = service::SettingsStore::commandLineParser();
        m_controller = makeController(); // declares the options
        m_controller.reset();
        const bool byEnvironment = qEnvironmentVariableIsSet("VX_HEADSET_SUPPORT_DISABLED");
        if (!byEnvironment)
            QVERIFY(parser.parse({QStringLiteral("client"), QStringLiteral("--disableHeadsetSupport")}));
        LogCapture log;
        m_controller = makeController();
        parser.parse({QStringLiteral("client")});
        QCOMPARE(m_controller->supportedHeadsets()->rowCount(), 1);
        QVERIFY(m_controller->kuando());
        QVERIFY(!m_controller->jabra());
        QCOMPARE(log.countContaining(QStringLiteral("headset support is enabled")), 0);
        m_controller.reset();
        m_controller = makeController();
        QCOMPARE(m_controller->supportedHeadsets()->rowCount(), byEnvironment ? 1 : 2);
    }
};

QTEST_MAIN(TstHeadsetController)
#include "tst_headsetcontroller.moc"
