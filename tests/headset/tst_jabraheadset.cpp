/*
 * Drives the Jabra headset support against a simulated device library and checks what is sent to
 * the devices and which signals come back. Each test builds a Fixture, which ties a vendor object
 * to a small host with a registry, a call list and an audio controller. Tests fill the call list,
 * trigger a synchronisation and compare the recorded device commands; in the other direction they
 * simulate button presses and count signals. The simulation is shared by the whole process, so the
 * Fixture resets it on destruction. Device events arrive through the event loop, hence the waits.
 */
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "headset/jabraheadset.h"
#include "headsettestsupport.h"
#include "service/registry.h"
#include "ui/audio/linuxaudiocontroller.h"

using data::call::Phonecall;
using ui::headset::AbstractHeadset;
using ui::headset::JabraHeadset;
using namespace headsettest;

namespace {

// What the vendor needs of its controller: the registry with the account
// and the audio controller that may ask for a restart.
class Host : public ui::headset::HeadsetControl
{
public:
    Host()
    {
        // The raw pointer is kept beside the registration so that a test can switch the restart
        // flag on the very controller the vendor finds in the registry.
        audio = new ui::LinuxAudioController();
        registry.add(audio);
    }
    // With no parent offered, the vendor object belongs to the unique_ptr in Fixture alone, and a
    // test may destroy it at any moment.
    QObject *headsetParent() override { return nullptr; }
    // The interface asks for a mutable registry from a const method; inside it the member is
    // const, so the cast is needed.
    service::Registry *headsetRegistry() const override { return const_cast<service::Registry *>(&registry); }
    void removeHeadsetToasts(AbstractHeadset *) override { ++toastRemovals; }

    service::Registry registry;
    ui::LinuxAudioController *audio;
    int toastRemovals = 0;
};

// The helpers return bool instead of checking themselves: a failing QVERIFY leaves just the
// function it stands in, so inside a helper it would let the test run on.
struct Fixture
{
    // Must stay declared before jabra: members are destroyed in reverse order, so the host
    // outlives the vendor object that holds a pointer to it.
    Host host;
    std::unique_ptr<JabraHeadset> jabra{new JabraHeadset(&host)};
    QList<unsigned short> attached;

    // Runs after jabra has been constructed. That is early enough, because the library is started
    // by enable(), not by the constructor.
    Fixture() { JabraSim_EnableSimulation(true); }

    // Cleanup sits in the destructor because a failed check returns early from the test. The
    // vendor object still exists while this body runs and can take in the removals.
    ~Fixture()
    {
        for (unsigned short id : std::as_const(attached))
            JabraSim_RemoveDevice(id);
        // Waits before the records are cleared, so that a late reaction to the removals does not
        // end up in the next test's records.
        JabraSim_WaitIdle();
        JabraSim_SetInitializeFails(false);
        JabraSim_ClearRecords();
    }

    data::call::PhonecallList *calls() const { return host.registry.account()->calls(); }

    // No event loop runs between the call and the check, so supportEnabled has to be emitted
    // before enable() returns for this to succeed.
    bool enable()
    {
        QSignalSpy enabled(jabra.get(), &AbstractHeadset::supportEnabled);
        jabra->enable();
        return !enabled.isEmpty() && jabra->enabled();
    }

    bool attach(unsigned short id, const char *name, bool dongle = false, int states = JabraSim_AllStates)
    {
        // Noted before the wait, so the device is removed at the end even if the vendor never
        // reports it.
        attached << id;
        JabraSim_AttachDevice(id, name, dongle, states);
        return QTest::qWaitFor([&] { return jabra->devices().contains(id); }, 20000);
    }

    // Takes the id off the list first, so the destructor does not remove the device a second time.
    // Returns false if the vendor still lists it after 20 s.
    bool remove(unsigned short id)
    {
        attached.removeAll(id);
        JabraSim_RemoveDevice(id);
        return QTest::qWaitFor([&] { return !jabra->devices().contains(id); }, 20000);
    }

    // A call event, and the synchronisation that follows it.
    bool sync()
    {
        // The event carries an empty call on purpose: what the device is sent follows from the
        // call list, so tests change the list first and then call this.
        jabra->onPhonecallAdded({});
        return QTest::qWaitFor([&] { return !jabra->isSyncPending(); }, 20000);
    }
};

} // namespace

class TstJabraHeadset : public QObject
{
    Q_OBJECT

private slots:
    // Two tests count debug lines of this category through LogCapture; without the rule those
    // lines might not be written at all.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("headset.JabraHeadset.debug=true")); }

    void identity()
    {
        Fixture f;
        QCOMPARE(f.jabra->vendorId(), uint16_t(0x0B0E));
        QCOMPARE(f.jabra->vendorName(), QStringLiteral("Jabra"));
        QCOMPARE(f.jabra->alternativeVendorNames(), QStringList{"Jabra"});
        QCOMPARE(f.jabra->popupQml(), QStringLiteral("mainContent/headset/HeadsetPopup.qml"));
        // Constructing the vendor object attaches nothing, and without a device the alternative
        // names fall back to the vendor name.
        QVERIFY(!f.jabra->isDeviceAttached());
    }

    // The stand-in reaches no real device: without the tests' switch it does
    // not start, and a device plugged in is never reported as working.
    void theStandInRefusesToStartOutsideTests()
    {
        Fixture f;
        JabraSim_EnableSimulation(false);
        QSignalSpy failed(f.jabra.get(), &AbstractHeadset::enablingFailed);
        QSignalSpy enabled(f.jabra.get(), &AbstractHeadset::supportEnabled);
        // The count runs on across tests in this process, so it is compared with a value taken at
        // the start, not with zero.
        const int starts = JabraSim_InitializeCount();
        JabraSim_AttachDevice(5, "Evolve 75", false, JabraSim_AllStates);
        // Listed by hand, since attach() would wait the full 20 s for a report that is expected
        // not to come.
        f.attached << 5;
        // Has to be announced before enable(): QTest swallows the expected warning, and fails the
        // test if it does not appear.
        QTest::ignoreMessage(QtWarningMsg, "Could not initialize jabra support!");
        f.jabra->enable();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Enabling Jabra headset failed."));
        QCOMPARE(enabled.count(), 0);
        QVERIFY(!f.jabra->enabled());
        QCOMPARE(JabraSim_InitializeCount(), starts);
        JabraSim_WaitIdle();
        QVERIFY(!f.jabra->isDeviceAttached());
        JabraSim_EnableSimulation(true);
    }

    // A required restart refuses without touching the library; the next
    // enabling tries again. Once running, the library is never started
    // again: enabling after disabling only switches support on.
    void enablingStartsTheLibraryOnce()
    {
        Fixture f;
        QSignalSpy failed(f.jabra.get(), &AbstractHeadset::enablingFailed);
        const int starts = JabraSim_InitializeCount();
        f.host.audio->setIsRestartRequired(true);
        f.jabra->enable();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("To finish configuration, please restart the client."));
        QCOMPARE(failed.at(0).at(1).toString(), QString());
        QCOMPARE(JabraSim_InitializeCount(), starts);
        QVERIFY(!f.jabra->enabled());

        f.host.audio->setIsRestartRequired(false);
        // With the restart flag gone the library itself now fails, which gives the second refusal
        // and its different text.
        JabraSim_SetInitializeFails(true);
        QTest::ignoreMessage(QtWarningMsg, "Could not initialize jabra support!");
        f.jabra->enable();
        QCOMPARE(failed.count(), 2);
        QCOMPARE(failed.at(1).at(0).toString(), QStringLiteral("Enabling Jabra headset failed."));
        QVERIFY(!f.jabra->enabled());

        JabraSim_SetInitializeFails(false);
        QVERIFY(f.enable());
        // One more than at the start although two attempts reached the library: a failed start is
        // not counted.
        QCOMPARE(JabraSim_InitializeCount(), starts + 1);

        QSignalSpy disabled(f.jabra.get(), &AbstractHeadset::supportDisabled);
        f.jabra->disable();
        QCOMPARE(disabled.count(), 1);
        QVERIFY(!f.jabra->enabled());
        // The restart flag matters just for the first start. With the library running, enabling
        // succeeds in spite of it and the failure count stays at 2.
        f.host.audio->setIsRestartRequired(true);
        QVERIFY(f.enable());
        QCOMPARE(JabraSim_InitializeCount(), starts + 1);
        QCOMPARE(failed.count(), 2);
    }

    // The states a device is sent for the call situation, in the order
    // ringer, hold, off-hook, mute, and only what differs from what the
    // device shows already; without calls every supported state is forced
    // off.
    void callStatesReachTheDevice_data()
    {
        QTest::addColumn<QList<int>>("states"); // one call per entry
        QTest::addColumn<QList<bool>>("outbound");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<int>("supported");
        QTest::addColumn<QStringList>("expected");
        // Held as int because QTest requires streamed data to have exactly the column's type; the
        // enum value itself would be rejected. The int casts in other rows serve the same end.
        const int all = JabraSim_AllStates;
        QTest::newRow("incoming ringing") << QList<int>{Phonecall::Ringing} << QList<bool>{false} << false << all
                                          << QStringList{"SetRinger(7,1)"};
        QTest::newRow("outgoing ringing") << QList<int>{Phonecall::Ringing} << QList<bool>{true} << false << all
                                          << QStringList{"SetOffHook(7,1)"};
        QTest::newRow("connected") << QList<int>{Phonecall::Busy} << QList<bool>{false} << false << all
                                   << QStringList{"SetOffHook(7,1)"};
        // A held call is still a call, so off-hook is set along with hold.
        QTest::newRow("held") << QList<int>{Phonecall::Hold} << QList<bool>{false} << false << all
                              << QStringList{"SetHold(7,1)", "SetOffHook(7,1)"};
        QTest::newRow("connected and muted") << QList<int>{Phonecall::Busy} << QList<bool>{false} << true << all
                                             << QStringList{"SetOffHook(7,1)", "SetMute(7,1)"};
        // Hold is shown when no call is connected: with one held and one connected call, the
        // connected one wins and just off-hook is sent.
        QTest::newRow("connected beside a held call")
                << QList<int>{Phonecall::Hold, Phonecall::Busy} << QList<bool>{false, false} << false << all
                << QStringList{"SetOffHook(7,1)"};
        QTest::newRow("a call before it starts counts as none")
                << QList<int>{Phonecall::Precall} << QList<bool>{false} << false << all
                << QStringList{"SetRinger(7,0)", "SetHold(7,0)", "SetOffHook(7,0)", "SetMute(7,0)"};
        QTest::newRow("no calls") << QList<int>{} << QList<bool>{} << false << all
                                  << QStringList{"SetRinger(7,0)", "SetHold(7,0)", "SetOffHook(7,0)", "SetMute(7,0)"};
        QTest::newRow("no calls, ringer and mute only")
                << QList<int>{} << QList<bool>{} << false << int(JabraSim_Ringer | JabraSim_Mute)
                << QStringList{"SetRinger(7,0)", "SetMute(7,0)"};
        // An unsupported state is left out without affecting the others: of hold and off-hook,
        // off-hook remains.
        QTest::newRow("held, without a hold state") << QList<int>{Phonecall::Hold} << QList<bool>{false} << false
                                                    << int(JabraSim_OffHook) << QStringList{"SetOffHook(7,1)"};
    }
    void callStatesReachTheDevice()
    {
        QFETCH(QList<int>, states);
        QFETCH(QList<bool>, outbound);
        QFETCH(bool, muted);
        QFETCH(int, supported);
        QFETCH(QStringList, expected);
        Fixture f;
        QVERIFY(f.enable());
        QVERIFY(f.attach(7, "Evolve", false, supported));
        // Attaching sends the working state by itself; it is checked here and then cleared, so
        // that expected holds nothing but call states.
        QCOMPARE(records(), QStringList{"WorkingState(7,2)"});
        JabraSim_ClearRecords();
        for (int i = 0; i < states.size(); ++i)
            f.calls()->add(makeCall(100 + i, Phonecall::PhoneStateType(states.at(i)), outbound.at(i)));
        f.calls()->setMuted(muted);
        QVERIFY(f.sync());
        QCOMPARE(records(), expected);

        // The same situation again sends nothing more, unless it is the
        // forced reset without calls.
        JabraSim_ClearRecords();
        QVERIFY(f.sync());
        // Tells the rows apart by their first command: "SetRinger(7,0)" ends in ",0)" and is a
        // reset that repeats, "SetOffHook(7,1)" is not. A row therefore needs at least one
        // expected command.
        const bool reset = expected.first().endsWith(QLatin1String(",0)"));
        QCOMPARE(records(), reset ? expected : QStringList());
        f.calls()->clear();
    }

    // A burst of call events ends in one synchronisation, 200 ms after the
    // last event.
    void burstOfCallEventsSyncsOnce()
    {
        Fixture f;
        QVERIFY(f.enable());
        QVERIFY(f.attach(7, "Evolve"));
        JabraSim_ClearRecords();
        LogCapture log;
        QElapsedTimer sinceLast;
        for (int i = 0; i < 5; ++i) {
            f.jabra->onPhonecallRinging({});
            f.jabra->onPhonecallMuted(true);
            f.jabra->onPhonecallFinished(3, false);
            // Restarted in each round, so it ends up measuring from the last one. A delay counted
            // from the first event would run out about 120 ms after the last round, well below the
            // limit.
            sinceLast.start();
            QTest::qWait(20);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!f.jabra->isSyncPending(), 20000);
        // The limit is 195 instead of 200 because a timer may fire slightly early.
        QVERIFY2(sinceLast.elapsed() >= 195, qPrintable(QString::number(sinceLast.elapsed())));
        QCOMPARE(log.countContaining(QStringLiteral("JabraHeadset::syncState")), 1);
        // Without calls: one forced reset of the four states.
        QCOMPARE(records().size(), 4);
    }

    // With a dongle and a headset attached only the dongle is driven and
    // named; a dongle alone is driven and the vendor's own name is shown.
    void dongleTakesOver()
    {
        Fixture f;
        QVERIFY(f.enable());
        QVERIFY(f.attach(3, "Evolve 65"));
        QVERIFY(f.attach(9, "Link 370", true));
        QCOMPARE(f.jabra->alternativeVendorNames(), QStringList{"Link 370"});
        JabraSim_ClearRecords();
        f.calls()->add(makeCall(1, Phonecall::Busy, false));
        QVERIFY(f.sync());
        QCOMPARE(records(), QStringList{"SetOffHook(9,1)"});

        QVERIFY(f.remove(9));
        QCOMPARE(f.jabra->alternativeVendorNames(), QStringList{"Jabra"});
        JabraSim_ClearRecords();
        QVERIFY(f.sync());
        // The headset was passed over while the dongle was there, so its record still lacks
        // off-hook and the unchanged call now produces a command.
        QCOMPARE(records(), QStringList{"SetOffHook(3,1)"});

        QVERIFY(f.remove(3));
        QVERIFY(f.attach(9, "Link 370", true));
        QCOMPARE(f.jabra->alternativeVendorNames(), QStringList{"Jabra"});
        JabraSim_ClearRecords();
        QVERIFY(f.sync());
        // The dongle showed off-hook before it was unplugged, but it returns with a fresh record
        // and is sent the state again.
        QCOMPARE(records(), QStringList{"SetOffHook(9,1)"});
        f.calls()->clear();
    }

    // A device reported again under its id is one record with its states
    // forgotten.
    void attachingAgainResetsTheRecord()
    {
        Fixture f;
        QVERIFY(f.enable());
        QVERIFY(f.attach(7, "Evolve"));
        f.calls()->add(makeCall(1, Phonecall::Busy, false));
        QVERIFY(f.sync());
        QVERIFY(f.jabra->devices().value(7).offHook);
        QSignalSpy attachedSpy(f.jabra.get(), &AbstractHeadset::headsetAttached);
        // Not done through attach(): id 7 is already known, so its wait would end at once. The
        // headsetAttached signal marks the moment the new report was handled.
        JabraSim_AttachDevice(7, "Evolve 2", false, JabraSim_AllStates);
        QVERIFY(attachedSpy.wait(20000));
        QCOMPARE(attachedSpy.at(0).at(0).toString(), QStringLiteral("Evolve 2"));
        QCOMPARE(f.jabra->devices().size(), 1);
        QVERIFY(!f.jabra->devices().value(7).offHook);
        f.calls()->clear();
    }

    // Buttons: what the device is sent back at once and which signal
    // follows. The device shows off-hook and mute as the last sync left them.
    void buttons_data()
    {
        QTest::addColumn<bool>("supportOn");
        QTest::addColumn<bool>("deviceOffHook"); // after a sync with a connected call
        QTest::addColumn<int>("input");
        QTest::addColumn<bool>("data");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("signal");
        QTest::newRow("hook lifted") << true << false << int(Jabra_HidInput_OffHook) << true
                                     << QStringList{"SetOffHook(7,1)"} << "hook";
        // The record already says off-hook, so the press confirms what the last sync set. The
        // device gets its answer, but no signal follows, or the client would act on its own
        // command.
        QTest::newRow("hook echo of the synced state")
                << true << true << int(Jabra_HidInput_OffHook) << true << QStringList{"SetOffHook(7,1)"} << "";
        QTest::newRow("hook put down") << true << true << int(Jabra_HidInput_OffHook) << false
                                       << QStringList{"SetOffHook(7,0)"} << "hook";
        QTest::newRow("mute on") << true << false << int(Jabra_HidInput_Mute) << true << QStringList{"SetMute(7,1)"}
                                 << "mute";
        QTest::newRow("mute echo") << true << false << int(Jabra_HidInput_Mute) << false << QStringList{"SetMute(7,0)"}
                                   << "";
        // Flash is answered with the hold state on record, here 0, whatever the press reports. The
        // client decides about holding; the next row expects the same on release.
        QTest::newRow("flash keeps the hold state")
                << true << true << int(Jabra_HidInput_Flash) << true << QStringList{"SetHold(7,0)"} << "hold";
        QTest::newRow("flash released") << true << true << int(Jabra_HidInput_Flash) << false
                                        << QStringList{"SetHold(7,0)"} << "hold";
        QTest::newRow("other input") << true << false << int(Jabra_HidInput_Unknown) << true << QStringList{} << "";
        QTest::newRow("mute while support is off")
                << false << false << int(Jabra_HidInput_Mute) << true << QStringList{} << "";
    }
    void buttons()
    {
        QFETCH(bool, supportOn);
        QFETCH(bool, deviceOffHook);
        QFETCH(int, input);
        QFETCH(bool, data);
        QFETCH(QStringList, sent);
        QFETCH(QString, signal);
        Fixture f;
        QVERIFY(f.enable());
        QVERIFY(f.attach(7, "Evolve"));
        if (deviceOffHook) {
            f.calls()->add(makeCall(1, Phonecall::Busy, false));
            QVERIFY(f.sync());
        }
        // Switched off after attaching and syncing, so the device is known and support being off
        // is the sole reason for the silence.
        if (!supportOn)
            f.jabra->disable();
        JabraSim_ClearRecords();
        QSignalSpy hook(f.jabra.get(), &AbstractHeadset::hookButtonPressed);
        QSignalSpy hold(f.jabra.get(), &AbstractHeadset::holdButtonPressed);
        QSignalSpy mute(f.jabra.get(), &AbstractHeadset::muteButtonPressed);
        LogCapture log;
        // Handled later through the event loop, so nothing can be checked directly after this
        // call.
        JabraSim_Press(7, Jabra_HidInput(input), data);
        // Events keep their order: once a device attached after the press
        // is known, the press has been handled.
        QVERIFY(f.attach(11, "marker"));
        // A press for a device the vendor does not know is ignored.
        f.jabra->handleButton(8, Jabra_HidInput_OffHook, true);
        // Limited to device 7, because attaching the marker makes the vendor address device 11
        // too.
        QCOMPARE(records(7), sent);
        QCOMPARE(hook.count(), signal == QLatin1String("hook") ? 1 : 0);
        QCOMPARE(hold.count(), signal == QLatin1String("hold") ? 1 : 0);
        QCOMPARE(mute.count(), signal == QLatin1String("mute") ? 1 : 0);
        // Exactly one line also for an input that leads to no command or signal, and none for the
        // press of the unknown device 8.
        QCOMPARE(log.countContaining(QStringLiteral("Jabra button pressed")), supportOn ? 1 : 0);
        f.calls()->clear();
    }

    // The number is part of the name, so values without a name of their own stay distinguishable:
    // 34 and -1 both give Unknown. The rows include both sides of the upper end, 33 and 34, and a
    // negative value.
    void inputNames_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "Undefined(0)";
        QTest::newRow("1") << 1 << "OffHook(1)";
        QTest::newRow("5") << 5 << "Key0(5)";
        QTest::newRow("14") << 14 << "Key9(14)";
        QTest::newRow("18") << 18 << "Unknown(18)";
        QTest::newRow("24") << 24 << "PseudoOffHook(24)";
        QTest::newRow("33") << 33 << "HeadsetConnection(33)";
        QTest::newRow("34") << 34 << "Unknown(34)";
        QTest::newRow("-1") << -1 << "Unknown(-1)";
    }
    void inputNames()
    {
        QFETCH(int, input);
        QTEST(ui::headset::JabraCallbacks::hidInputName(input), "name");
    }

    // Events of the library after the vendor object has gone are dropped;
    // a new vendor object gets them again.
    void eventsWithoutVendorAreDropped()
    {
        auto f = std::make_unique<Fixture>();
        QVERIFY(f->enable());
        QVERIFY(f->attach(7, "Evolve"));
        // Destroys the vendor object while host, library and device 7 stay, so the presses below
        // find no receiver.
        f->jabra.reset();
        for (int i = 0; i < 50; ++i)
            JabraSim_Press(7, Jabra_HidInput_OffHook, i % 2);
        JabraSim_RemoveDevice(7);
        JabraSim_AttachDevice(7, "Evolve", false, JabraSim_AllStates);
        JabraSim_FirstScanDone();
        // First the simulation finishes its events, then the event loop handles what was queued.
        // Otherwise a leftover event could reach the new object and be mistaken for a fresh
        // report.
        JabraSim_WaitIdle();
        QCoreApplication::processEvents();
        f->jabra.reset(new JabraHeadset(&f->host));
        QVERIFY(f->enable());
        // Device 7 was attached again while no vendor object existed and that event was dropped;
        // after enabling, the new object must learn of it all the same.
        QTRY_VERIFY_WITH_TIMEOUT(f->jabra->devices().contains(7), 20000);
    }
};

// Runs with a QCoreApplication: no display is needed, yet the timers and queued signals the tests
// wait for work.
QTEST_GUILESS_MAIN(TstJabraHeadset)
#include "tst_jabraheadset.moc"
