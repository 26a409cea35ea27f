/*
 * Drives the softphone service through a fixture whose SIP stack is scripted. Tests feed in
 * sign-in details, devices and connection states, then read the outcome from three places: the
 * ordered operations recorded in the script, the service's signals and the captured log lines. The
 * script also works the other way, as failures and server replies are set in it before the step
 * that meets them. The stack runs on its own SIP thread, so results are mostly awaited with a time
 * limit, and a short fixed wait shows that nothing more follows. Every test ends by checking that
 * no stack call came from a wrong thread.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "cmd/phone/register.h"
#include "siplog.h"
#include "softphone/kxaccount.h"
#include "softphone/testsipstack.h"
#include "softphonefixture.h"
#include "util/cmd/commanddispatcher.h"

using data::Account;
using vx::TestSipStack;
using vx::TestSipStackScript;
using Device = SoftphoneFixture::Device;

// Needed for the QList<Device> column in whichDeviceRegisters_data(), which travels through
// QVariant. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(SoftphoneFixture::Device)

namespace {

using namespace siplog;

// The third member decides whether the device is usable as a softphone:
// whichDeviceRegisters_data() has the same id and name without it and expects no stack at all.
const Device Softphone{QStringLiteral("soft"), QStringLiteral("Integrated Softphone"), true};
const Device DeskPhone{QStringLiteral("desk"), QStringLiteral("Yealink")};
const Device Mobile{QStringLiteral("mobile"), QStringLiteral("Integrated External Phone")};
// Differs from Mobile in the fourth member only, which is enough to keep the softphone from
// registering.
const Device GsmMobile{QStringLiteral("mobile"), QStringLiteral("Integrated External Phone"), false, true};

} // namespace

// The softphone service over the test stack: the life cycle of the stack,
// the SIP account taken from the devices, registration and its refusals.
class TstKxSoftphone : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared by the test and the stacks made by the factory. Its record runs on across a stop and
    // a new start, so one list can read start, stop, start.
    QSharedPointer<TestSipStackScript> m_script;
    // Owned by the test: made in init() and deleted in cleanup(), so no service object passes from
    // one test or row to the next.
    SoftphoneFixture *f = nullptr;

    // Looks at the latest signal only, so earlier signals with the other value do no harm. It
    // returns at once if the latest one already matches, so a caller waiting for a fresh signal of
    // the same value has to clear the spy first.
    bool registerEnded(QSignalSpy &spy, bool registered)
    {
        return QTest::qWaitFor([&] { return !spy.isEmpty() && spy.last().at(0).toBool() == registered; }, 10000);
    }

    // The stack up and the connection syncing with the given devices, one
    // of them selected.
    void goOnline(const QList<Device> &devices, const QString &selected, const QString &server = "127.0.0.1")
    {
        // Address, devices and selection are in place before the state changes to syncing, because
        // the account is built from them. Callers set the instance name beforehand, as the stack
        // does not start without it.
        f->environment()->setCurrentServerAddress(server);
        f->setDevices(devices);
        f->account()->devices()->selectDevice(selected);
        f->account()->setConnectionState(Account::ConnectionSyncing);
    }

    // Compares the whole list, so a missing, extra or misplaced operation ends in a timeout. It
    // returns on the first match and does not see what is recorded later; tests that care wait a
    // little and compare again.
    bool waitForOperations(const QStringList &expected)
    {
        return QTest::qWaitFor([&] { return m_script->operations() == expected; }, 10000);
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        s_lines.clear();
        // The capture is installed before the fixture exists, so messages logged while it is built
        // and started are kept too.
        qInstallMessageHandler(capture);
        m_script = QSharedPointer<TestSipStackScript>::create();
        f = new SoftphoneFixture(TestSipStack::factory(m_script), m_dir.path());
        QVERIFY(f->start());
    }

    void cleanup()
    {
        // The fixture goes first, so stack calls made while it is torn down are included in the
        // count compared below. That count is measured against a baseline because
        // stackCallsOutsideTheSipThreadAreCaught() raises it on purpose.
        delete f;
        f = nullptr;
        qInstallMessageHandler(nullptr);
        // Every call into any stack ran on the SIP thread.
        QCOMPARE(vx::SipStack::offThreadCalls(), s_offThreadBaseline);
    }

    // The stack starts with sign-in details and a softphone device, once:
    // a user with a desk phone only gets none.
    void stackStartsOnceWithInstanceNameAndSoftphone()
    {
        QSignalSpy ready(f->softphone, &vx::KxSoftphone::pjSipReady);
        // Refusals come in a fixed order: first the missing sign-in details and then, once the
        // instance name is set, the missing softphone device. Neither attempt may reach the stack,
        // so the script stays empty.
        f->softphone->initPjsip();
        QVERIFY(logged("Can not init pjsip, no login credentials given"));
        QVERIFY(m_script->operations().isEmpty());

        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        f->setDevices({DeskPhone});
        f->softphone->initPjsip();
        QVERIFY(logged("Can not init pjsip, user doesn't have softphone device"));
        QVERIFY(m_script->operations().isEmpty());

        // The softphone device arriving starts it.
        f->setDevices({DeskPhone, Softphone});
        QVERIFY(ready.wait(10000));
        f->softphone->initPjsip();
        QVERIFY(logged("Endpoint already exists, will do nothing"));
        // Gives a wrongly repeated start time to show up before the signal and the operations are
        // counted.
        QTest::qWait(50);
        QCOMPARE(ready.size(), 1);
        QCOMPARE(m_script->operations(), QStringList({"start"}));
        QVERIFY(f->softphone->isStackRunning());
        QCOMPARE(m_script->settings.userAgentVersion.size(), 32);
        QCOMPARE(m_script->settings.userAgentName, QStringLiteral("Alice@testinstance"));
        // The script's value is optional and stays unset until the stack is told. Reading unset as
        // false makes this check fail both when HD audio is off and when it was never passed on.
        QVERIFY(m_script->hdAudio.value_or(false));
    }

    // A failed start takes down what it built; the next trigger starts anew.
    void failedStartLeavesTheStackDownForTheNextTrigger()
    {
        // Only the first start fails, so the second attempt can succeed with the same script.
        m_script->failingStarts = 1;
        QSignalSpy ready(f->softphone, &vx::KxSoftphone::pjSipReady);
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        f->setDevices({Softphone});
        // The log line is what can be awaited here, since a failed start does not emit pjSipReady.
        QVERIFY(QTest::qWaitFor([] { return logged("Can't initialize pjsip no audio device"); }, 10000));
        QVERIFY(!f->softphone->isStackRunning());
        QCOMPARE(ready.size(), 0);

        f->softphone->initPjsip();
        QVERIFY(ready.wait(10000));
        // If the failed attempt had left its endpoint behind, this second call would be turned
        // away with that message. The stop between the two starts below is the cleanup of the
        // first.
        QVERIFY(!logged("Endpoint already exists"));
        QCOMPARE(m_script->operations(), QStringList({"start", "stop", "start"}));
    }

    void hdAudioSettingChoosesTheCodecs()
    {
        // Stored before the device arrives and starts the stack, so the start itself has to pick
        // it up. The later setHdAudio() call covers a change while the stack is running, which is
        // recorded as an operation of its own.
        f->registry->get<service::SettingsStore>()->setBool(QStringLiteral("kxsoftphone~HdAudio"), false);
        QSignalSpy ready(f->softphone, &vx::KxSoftphone::pjSipReady);
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        f->setDevices({Softphone});
        QVERIFY(ready.wait(10000));
        QCOMPARE(m_script->hdAudio, std::optional<bool>(false));
        f->softphone->setHdAudio(true);
        QVERIFY(QTest::qWaitFor([this] { return m_script->operations().contains("codecs(hd)"); }, 10000));
    }

    // The softphone device registers when it is the selected device; the
    // account is built from its peer data.
    void selectedSoftphoneRegistersWhenSyncing()
    {
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        QSignalSpy state(f->softphone, &vx::KxSoftphone::registerStateChanged);
        goOnline({DeskPhone, Softphone}, QStringLiteral("soft"));
        QVERIFY(registerEnded(state, true));
        // The first value is the registered state and the second tells whether it concerns this
        // device; registerCommandTellsWhoHoldsTheRegistration() shows the second as false for a
        // foreign user agent.
        QCOMPARE(state.last(), QVariantList({true, true, false}));
        QVERIFY(f->softphone->isRegistered());
        QCOMPARE(m_script->operations(), QStringList({"start", "createAccount", "setRegistration(true)"}));
        // The two names have different sources: the identity uses the sign-in instance name as its
        // domain, while the registrar and proxy use the current server address. Only the proxy
        // carries the TLS transport parameter.
        QCOMPARE(m_script->account.idUri, QStringLiteral("sip:alice@testinstance"));
        QCOMPARE(m_script->account.registrarUri, QStringLiteral("sip:127.0.0.1"));
        QCOMPARE(m_script->account.proxy, QStringLiteral("sip:127.0.0.1;transport=tls"));
        QVERIFY(QRegularExpression(QStringLiteral("^;p-xs=[0-9a-f]{32}$"))
                        .match(m_script->account.contactUriParams)
                        .hasMatch());
        QCOMPARE(m_script->account.authUser, QStringLiteral("alice"));
        QCOMPARE(m_script->account.authPassword, QStringLiteral("secret"));
        QCOMPARE(f->softphone->configuration().deviceName, QStringLiteral("soft"));
        QCOMPARE(f->softphone->configuration().deviceId, QStringLiteral("2"));

        // A later record with the same device keeps the account as it is.
        f->setDevices({DeskPhone, Softphone});
        // Neither the repeated device list nor the step to another connected state may rebuild the
        // account, so the count stays at the three operations already recorded.
        f->account()->setConnectionState(Account::ConnectionFastForward);
        QTest::qWait(50);
        QCOMPARE(m_script->operations().size(), 3);

        // Disconnecting removes the account but the awaited list has no stop in it. Taking the
        // whole stack down is tested with ConnectionLoss in connectionLossStopsTheStack().
        f->account()->setConnectionState(Account::ConnectionDisconnected);
        QVERIFY(waitForOperations({"start", "createAccount", "setRegistration(true)", "destroyAccount"}));
        QVERIFY(!f->softphone->hasSipAccount());
    }

    void serverAddressForms_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("registrar");
        // An IPv6 address contains colons, which a SIP URI would otherwise read as the start of a
        // port number, so it has to stand in brackets.
        QTest::newRow("IPv6 literal in brackets") << "2001:db8::5"
                                                  << "sip:[2001:db8::5]";
        QTest::newRow("IPv4 as is") << "192.0.2.7"
                                    << "sip:192.0.2.7";
        QTest::newRow("host name as is") << "pbx.example.org"
                                         << "sip:pbx.example.org";
    }

    void serverAddressForms()
    {
        QFETCH(QString, server);
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        QSignalSpy initialized(f->softphone, &vx::KxSoftphone::sipAccountInitialized);
        goOnline({Softphone}, QStringLiteral("soft"), server);
        // Waits for the account alone and not for a full list, because the REGISTER that follows
        // may or may not be recorded by then.
        QVERIFY(QTest::qWaitFor([this] { return m_script->operations().contains("createAccount"); }, 10000));
        QTEST(m_script->account.registrarUri, "registrar");
        // The proxy reuses the finished registrar form, brackets included: 2001:db8::5 becomes
        // sip:[2001:db8::5];transport=tls.
        QCOMPARE(m_script->account.proxy, m_script->account.registrarUri + QStringLiteral(";transport=tls"));
        QCOMPARE(initialized.size(), 1);
    }

    void whichDeviceRegisters_data()
    {
        QTest::addColumn<QList<Device>>("devices");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("registerless");
        QTest::addColumn<QStringList>("operations");
        // A log line the row must produce; an empty one skips that check.
        QTest::addColumn<QString>("line");
        const QStringList created{"start", "createAccount"};
        // The account is created even though another device is selected, so that
        // registerSoftphone(true) can still be called later, as registerRefusalsInOrder() does.
        QTest::newRow("desk phone selected: account, no REGISTER")
                << QList<Device>{Softphone, DeskPhone} << "desk" << false << created << "";
        // The softphone also registers when the selected device is the mobile app, not only when
        // it is selected itself.
        QTest::newRow("mobile app selected registers")
                << QList<Device>{Softphone, Mobile} << "mobile" << false
                << QStringList{"start", "createAccount", "setRegistration(true)"} << "";
        QTest::newRow("GSM-only mobile selected: no REGISTER")
                << QList<Device>{Softphone, GsmMobile} << "mobile" << false << created << "";
        QTest::newRow("registerless: no REGISTER") << QList<Device>{Softphone} << "soft" << true << created << "";
        // No SIP stack at all: it would load liblinphone for nothing.
        QTest::newRow("no softphone device: no stack, no account")
                << QList<Device>{DeskPhone} << "desk" << false << QStringList{}
                << "Can't enable softphone because user doesn't have softphone device";
        QTest::newRow("softphone without peer data: no stack, no account")
                << QList<Device>{{QStringLiteral("soft"), QStringLiteral("Integrated Softphone")}} << "soft" << false
                << QStringList{} << "Can't enable softphone because user doesn't have softphone device";
    }

    void whichDeviceRegisters()
    {
        QFETCH(QList<Device>, devices);
        QFETCH(QString, selected);
        QFETCH(bool, registerless);
        QFETCH(QStringList, operations);
        QFETCH(QString, line);
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        // The flag has to be set before going online, since the decision whether to register
        // follows from the connection state change.
        if (registerless)
            f->environment()->setServerFeatureFlags({QStringLiteral("KX-12566_registerless")});
        QSignalSpy initialized(f->softphone, &vx::KxSoftphone::sipAccountInitialized);
        goOnline(devices, selected);
        // Waiting for at least the expected number lets a surplus operation through to the exact
        // comparison below. For rows that expect none, the condition holds at once and the fixed
        // wait does the work.
        QVERIFY(QTest::qWaitFor([&] { return m_script->operations().size() >= operations.size(); }, 10000));
        // Whatever else would follow has had its turn.
        QTest::qWait(100);
        QCOMPARE(m_script->operations(), operations);
        if (!line.isEmpty())
            QVERIFY(logged(line));
        // One signal goes with one created account, and none is sent when the account was never
        // built.
        QCOMPARE(initialized.size(), operations.contains("createAccount") ? 1 : 0);
    }

    // Walks through the reasons for which registerSoftphone() returns false, changing the state
    // step by step so that the next reason applies. The log line is checked each time because the
    // return value does not tell the reasons apart.
    void registerRefusalsInOrder()
    {
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        vx::KxSoftphone *phone = f->softphone;
        QVERIFY(!phone->registerSoftphone(true));
        QVERIFY(logged("Can't register softphone, SIP account is not initialized yet"));

        // With the desk phone selected the account exists but is not registered, so asking to
        // unregister changes nothing and is refused.
        goOnline({Softphone, DeskPhone}, QStringLiteral("desk"));
        QVERIFY(QTest::qWaitFor([this] { return m_script->operations().contains("createAccount"); }, 10000));
        QVERIFY(!phone->registerSoftphone(false));
        QVERIFY(logged("Softphone is logically already in the correct register state, doing nothing"));

        QSignalSpy state(phone, &vx::KxSoftphone::registerStateChanged);
        QVERIFY(phone->registerSoftphone(true));
        // Sent straight after the accepted request, before its result is awaited. The registration
        // in progress must go on undisturbed, which the wait below confirms.
        QVERIFY(!phone->registerSoftphone(true));
        QVERIFY(logged("Registration is already in progress, ignoring duplicate request"));
        QVERIFY(registerEnded(state, true));

        f->environment()->setIsRdpMode(true);
        // The softphone is registered by now, so this is a real change of state, and RDP mode
        // still refuses it.
        QVERIFY(!phone->registerSoftphone(false));
        QVERIFY(logged("RDP mode is active, disable softphone registration"));
        // Registerless is tested first.
        s_lines.clear();
        // RDP mode is still on, so both reasons apply and the single message shows which test
        // comes first. The captured lines were cleared because the earlier RDP message would spoil
        // the negative check.
        f->environment()->setServerFeatureFlags({QStringLiteral("KX-12566_registerless")});
        QVERIFY(!phone->registerSoftphone(false));
        QVERIFY(logged("registerSoftphone() called, but softphone is in registerless mode"));
        QVERIFY(!logged("RDP mode is active"));
    }

    // A failed REGISTER reports the server's Retry-After and leaves the
    // softphone unregistered.
    void retryAfterOfAFailedRegistration()
    {
        // The reply is scripted before going online, because the REGISTER follows without further
        // action by the test.
        m_script->registerStatus = 503;
        m_script->registerStatusText = QStringLiteral("Service Unavailable");
        m_script->retryAfterHeader = QStringLiteral("Retry-After: 120");
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        QSignalSpy state(f->softphone, &vx::KxSoftphone::registerStateChanged);
        goOnline({Softphone}, QStringLiteral("soft"));
        QVERIFY(state.wait(10000));
        // A failed attempt still concerns this device, so only the first value differs from a
        // successful registration.
        QCOMPARE(state.last(), QVariantList({false, true, false}));
        QVERIFY(logged(
                "vx.KxAccount: Sip registration changed, regIsActive: false, regStatus: 503, regStatusText: Service Unavailable, isRegistered: false, Retry-After: 120"));
    }

    void retryAfterValues_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("seconds");
        QTest::newRow("with a blank") << "SIP/2.0 503 x\r\nRetry-After: 120\r\n" << 120;
        QTest::newRow("without a blank") << "Retry-After:120" << 120;
        QTest::newRow("none") << "SIP/2.0 503 x\r\n" << 0;
        // 99999999999 is above 2147483647, the largest 32-bit int. The result is 0, the same as
        // for a missing header, and not a wrapped number.
        QTest::newRow("too large for an int") << "Retry-After: 99999999999" << 0;
    }

    void retryAfterValues()
    {
        QFETCH(QString, message);
        // A static function that works on the message text alone, so neither an account nor a
        // stack is needed here.
        QTEST(vx::KxAccount::retryAfterSeconds(message), "seconds");
    }

    // The stack refuses a REGISTER as unrecoverable: the account is built
    // again once; a second refusal leaves it unregistered with the error
    // set, and a later success clears the error.
    void unrecoverableRefusalRebuildsOnce()
    {
        // The refusals are used up one per attempt: the first REGISTER meets ObjectBusy, the one
        // after the rebuild meets UnsupportedTransport, and a third finds none left and goes
        // through.
        m_script->registrationRefusals = {vx::SipStack::ObjectBusy, vx::SipStack::UnsupportedTransport};
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        QSignalSpy state(f->softphone, &vx::KxSoftphone::registerStateChanged);
        goOnline({Softphone}, QStringLiteral("soft"));
        const QStringList twice{"start",          "createAccount", "setRegistration(true)",
                                "destroyAccount", "createAccount", "setRegistration(true)"};
        QVERIFY(waitForOperations(twice));
        QVERIFY(QTest::qWaitFor([&] { return state.size() >= 2; }, 10000));
        // Leaves time for a third attempt to appear. Without a limit on rebuilding, a lasting
        // refusal would create and destroy accounts in a loop.
        QTest::qWait(100);
        QCOMPARE(m_script->operations(), twice);
        QVERIFY(f->softphone->registrationErrorOccured());
        QVERIFY(!f->softphone->isRegistered());
        // The message belongs to the rebuild and not to the refusal, so two refusals log it once.
        QCOMPARE(s_lines.filter("Unrecoverable error detected").size(), 1);

        // A request made by hand is accepted despite the error, and its success clears the flag.
        QVERIFY(f->softphone->registerSoftphone(true));
        QVERIFY(registerEnded(state, true));
        QVERIFY(!f->softphone->registrationErrorOccured());
    }

    void registerCommandTellsWhoHoldsTheRegistration()
    {
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        QSignalSpy state(f->softphone, &vx::KxSoftphone::registerStateChanged);
        goOnline({Softphone}, QStringLiteral("soft"));
        QVERIFY(registerEnded(state, true));
        // Drops the signals of the test's own registration, so the counts below concern the
        // commands alone.
        state.clear();

        // Hands the command to the connection's dispatcher in the calling thread. The signal has
        // been sent when this returns, so the checks below need no waiting.
        const auto send = [this](const QString &peer, const QString &agent) {
            auto command = QSharedPointer<vx::cmd::phone::Register>::create();
            command->setPeerName(peer);
            command->setUserAgent(agent);
            f->connection->commandDispatcher().handle(command);
        };
        // The account belongs to alice, so a registration of bob is ignored without a signal.
        send(QStringLiteral("bob"), QStringLiteral("other"));
        QCOMPARE(state.size(), 0);
        // The name part matches this softphone and only the part after the slash differs. That is
        // enough to count as another device, so the user agent has to be compared as a whole.
        send(QStringLiteral("alice"), QStringLiteral("Alice@testinstance/0123"));
        QCOMPARE(state.size(), 1);
        QCOMPARE(state.last(), QVariantList({true, false, false}));
        QVERIFY(logged("Register event received. This device: false"));
        // The softphone's own full user agent turns the second value back to true.
        send(QStringLiteral("alice"), f->softphone->userAgent());
        QCOMPARE(state.last(), QVariantList({true, true, false}));
        QVERIFY(QRegularExpression(QStringLiteral("^Alice@testinstance/[0-9a-f]{32}$"))
                        .match(f->softphone->userAgent())
                        .hasMatch());
    }

    // Connection loss closes the connections before the stack goes down.
    void connectionLossStopsTheStack()
    {
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        QSignalSpy state(f->softphone, &vx::KxSoftphone::registerStateChanged);
        QSignalSpy shutdown(f->softphone, &vx::KxSoftphone::pjSipShutdown);
        goOnline({Softphone}, QStringLiteral("soft"));
        QVERIFY(registerEnded(state, true));
        f->account()->setConnectionState(Account::ConnectionLoss);
        // Checked without waiting: the stack has to be down by the time setConnectionState()
        // returns.
        QCOMPARE(shutdown.size(), 1);
        QVERIFY(!f->softphone->isStackRunning());
        const QStringList ops = m_script->operations();
        // Skips the three operations of going online. The transports close ahead of the
        // unregistering, and the account is destroyed before the stack stops.
        QCOMPARE(ops.mid(3), QStringList({"closeTransports", "setRegistration(false)", "destroyAccount", "stop"}));
        f->softphone->stopPjSip(false);
        QVERIFY(logged("Can't stop pjsip, endpoint does not exist"));
    }

    // The check behind the assertion that only the SIP thread calls the
    // stack.
    void stackCallsOutsideTheSipThreadAreCaught()
    {
        // Uses a script and stack of its own, so the service's stack from init() is not involved.
        auto script = QSharedPointer<TestSipStackScript>::create();
        TestSipStack stack(script);
        vx::WorkerThread worker;
        QString error;
        std::atomic<bool> started = false;
        // Starting on the worker makes that thread the SIP thread of this stack. The flag is
        // atomic because the worker writes it while the test thread polls it.
        worker.post([&] { started = stack.start({}, &error); });
        QTRY_VERIFY_WITH_TIMEOUT(started.load(), 10000);
        const int before = vx::SipStack::offThreadCalls();
        // Called from the test thread on purpose: it is counted and logged.
        stack.iterate();
        QCOMPARE(vx::SipStack::offThreadCalls(), before + 1);
        QVERIFY(logged("SIP stack called outside the SIP thread: iterate"));
        // Stopping is posted to the worker as well, so it adds nothing to the count.
        worker.post([&] { stack.stop(); });
        worker.stop();
        // Accounted for: cleanup() expects none from the service itself.
        QCOMPARE(vx::SipStack::offThreadCalls(), before + 1);
        // The counter covers all stacks and is not reset between tests. Starting from 0 it now
        // stands at 1, and without the raised baseline cleanup() would fail here and after any
        // later test.
        s_offThreadBaseline = before + 1;
    }

public:
    // Static like the counter it is compared with. It starts at 0, so until the deliberate call is
    // made a single off-thread call fails the test that caused it.
    static int s_offThreadBaseline;
};

int TstKxSoftphone::s_offThreadBaseline = 0;

// No GUI is needed, but the application object is: the waits run its event loop, through which
// results from the SIP thread reach the test.
QTEST_GUILESS_MAIN(TstKxSoftphone)
#include "tst_kxsoftphone.moc"
