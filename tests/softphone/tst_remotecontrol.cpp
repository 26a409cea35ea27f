/*
 * Calls RemoteControl's command handlers directly and checks two results: the operations the
 * softphone performs on a scripted SIP stack, and the success or failure message sent back. init()
 * builds a registered softphone around a RecordingTransport, so answers pile up in a list that
 * answers() and lastAnswer() read, while m_script keeps the stack's operations and lets a test
 * report call states back. Both lists grow during a test, so checks depend on order and running
 * totals. Log lines are checked through the shared s_lines, which init() clears.
 */
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "cmd/base/dial.h"
#include "cmd/phone/conference.h"
#include "cmd/phone/dtmf.h"
#include "cmd/phone/hold.h"
#include "cmd/phone/offhook.h"
#include "cmd/phone/transfer.h"
#include "data/call/phonecalllist.h"
#include "message.pb.h"
#include "service/abstractconnectiontransport.h"
#include "service/calls/phonecallservice.h"
#include "siplog.h"
#include "softphone/remotecontrol.h"
#include "softphone/testsipstack.h"
#include "softphonefixture.h"

using data::Account;
using vx::KxCall;
using vx::KxCallPtr;
using vx::SipInviteState;
using namespace siplog;

namespace {

// Keeps what the services send instead of sending it.
class RecordingTransport : public service::AbstractConnectionTransport
{
public:
    using AbstractConnectionTransport::AbstractConnectionTransport;

    QList<vx::proto::message::ClientMessage> sent;

    // Returns the message's own id as the request id, so a caller gets a usable value although
    // nothing leaves the process.
    QString sendRequest(vx::proto::message::ClientMessage &msg) override
    {
        sent.append(msg);
        return QString::number(msg.id());
    }
    void sendEvent(const vx::proto::message::ClientMessage &) override {}
    void authenticate() override {}
    void logout() override {}
    // Reports a connection from the start, so services that ask do not hold back their answers.
    bool isConnected() override { return true; }
};

struct Answer
{
    quint64 id = 0;
    bool success = false;
    QString message;
};

} // namespace

// The server's commands for the softphone device, carried out on the
// softphone (over the test stack) and answered.
class TstRemoteControl : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared by the test and the stack factory: the test reads operations from it and feeds call
    // states into it.
    QSharedPointer<vx::TestSipStackScript> m_script;
    RecordingTransport *m_transport = nullptr;
    SoftphoneFixture *f = nullptr;
    vx::RemoteControl *m_remote = nullptr;
    service::PhonecallService *m_calls = nullptr;
    // Raised before use, so the first command has id 101. After command() it still holds the id of
    // the newest command, which deviceCheck() compares with the answer.
    int m_nextId = 100;

    // Rebuilt from the transport at each call, in sending order. Messages with neither success nor
    // failure are skipped, so other requests from the services do not disturb the counts.
    QList<Answer> answers() const
    {
        QList<Answer> result;
        for (const auto &msg : m_transport->sent) {
            if (msg.has_success())
                result.append({msg.id(), true, QString::fromStdString(msg.success().message())});
            else if (msg.has_failure())
                result.append({msg.id(), false, QString::fromStdString(msg.failure().message())});
        }
        return result;
    }

    // Gives each command a fresh id, so an answer can be matched to it. A command object that a
    // test sends twice keeps its id, and such answers can only be told apart by their number.
    template<typename T> T command(const QString &device)
    {
        T cmd;
        cmd.setId(QString::number(++m_nextId));
        cmd.setDevice(device);
        return cmd;
    }

    // Runs the event loop until the operation shows up, for 10 seconds at most. The list is not
    // emptied in between, so an operation from earlier in the same test also counts.
    bool hasOperation(const QString &operation) const
    {
        return QTest::qWaitFor([&] { return m_script->operations().contains(operation); }, 10000);
    }

    // Looks at once, without waiting. To show that something did not happen, use it after the
    // point where it would have been recorded.
    int count(const QString &operation) const { return int(m_script->operations().count(operation)); }

    // Brings a call to the connected state, which is BUSY here. The stack must have been asked to
    // make the call before the script can confirm it, hence the wait for makeCall; for call id 3
    // and "bob" that is "makeCall(3,bob@testinstance)". Returns a null pointer when a step fails
    // or times out, so callers check it before use.
    KxCallPtr dialConnected(const QString &destination)
    {
        KxCallPtr call = f->softphone->dial(destination);
        if (!call || !hasOperation(QStringLiteral("makeCall(%1,%2@testinstance)").arg(call->getId()).arg(destination)))
            return {};
        m_script->report(call->getId(), SipInviteState::Confirmed, 200);
        if (!QTest::qWaitFor([&call] { return call->getCallState() == KxCall::BUSY; }, 10000))
            return {};
        return call;
    }

    // Gives a default Answer, with id 0 and no success, while nothing has been answered, so last()
    // is not called on an empty list.
    Answer lastAnswer() const { return answers().isEmpty() ? Answer() : answers().last(); }

private slots:
    void initTestCase() { qRegisterMetaType<KxCall::CallState>(); }

    void init()
    {
        QVERIFY(m_dir.isValid());
        s_lines.clear();
        qInstallMessageHandler(capture);
        // A new script for each test, made before the fixture because the factory takes it.
        // Operations and calls of an earlier test do not carry over.
        m_script = QSharedPointer<vx::TestSipStackScript>::create();
        f = new SoftphoneFixture(vx::TestSipStack::factory(m_script), m_dir.path(),
                                 [this](service::Registry *registry) {
                                     // Keeps a typed pointer to the transport handed to the
                                     // fixture, as answers() needs its list of sent messages.
                                     m_transport = new RecordingTransport(registry);
                                     return m_transport;
                                 });
        m_calls = new service::PhonecallService();
        f->add(m_calls, 100);
        m_calls->setRegistry(f->registry);
        m_remote = new vx::RemoteControl();
        f->add(m_remote, 100);
        m_remote->setRegistry(f->registry);
        QVERIFY(f->start());
        m_remote->initialize();
        // Set up before the login data is filled in, so the registration cannot be missed.
        QSignalSpy state(f->softphone, &vx::KxSoftphone::registerStateChanged);
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        f->environment()->setCurrentServerAddress(QStringLiteral("127.0.0.1"));
        // Only "soft" is flagged as the integrated softphone; "desk" is there so commands can name
        // a device that is not this one.
        f->setDevices({{QStringLiteral("soft"), QStringLiteral("Integrated Softphone"), true},
                       {QStringLiteral("desk"), QStringLiteral("SIP Phone"), false}});
        f->account()->devices()->selectDevice(QStringLiteral("soft"));
        f->account()->setConnectionState(Account::ConnectionSyncing);
        // The last state counts, not the first: the softphone may report being unregistered before
        // it is registered.
        QVERIFY(QTest::qWaitFor([&] { return !state.isEmpty() && state.last().at(0).toBool(); }, 10000));
        QCOMPARE(f->softphone->configuration().deviceName, QStringLiteral("soft"));
    }

    void cleanup()
    {
        // The handler is still installed while the fixture goes down, so lines logged during the
        // teardown go to the capture as well.
        delete f;
        f = nullptr;
        m_transport = nullptr;
        qInstallMessageHandler(nullptr);
    }

    // The flag decides both the answer and the call's state afterwards. An empty warning means the
    // log is not looked at.
    void deviceCheck_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("carriedOut");
        QTest::addColumn<QString>("warning");
        QTest::newRow("by id") << "1" << true << QString();
        QTest::newRow("by name") << "soft" << true << QString();
        QTest::newRow("another device") << "desk" << false << "Ignore request for wrong device: \"desk\"";
        QTest::newRow("empty") << "" << false
                               << "Either matched device or softphone configuration is empty, can't determine device";
    }

    void deviceCheck()
    {
        QFETCH(QString, device);
        QFETCH(bool, carriedOut);
        QFETCH(QString, warning);
        const KxCallPtr call = dialConnected(QStringLiteral("bob"));
        QVERIFY(call);
        auto hold = command<vx::cmd::phone::Hold>(device);
        m_remote->onHold(hold);
        // No wait is needed: the answer is sent before onHold() returns. A refused command is
        // answered too, once.
        QCOMPARE(answers().size(), 1);
        QCOMPARE(lastAnswer().success, carriedOut);
        QCOMPARE(lastAnswer().id, quint64(m_nextId));
        // A refused hold must leave the call as it was, so the state is checked as well as the
        // answer.
        QCOMPARE(call->getCallState(), carriedOut ? KxCall::OnHold : KxCall::BUSY);
        if (!warning.isEmpty())
            QVERIFY2(logged(warning), qPrintable(s_lines.filter("RemoteControl").join('\n')));
    }

    void transferNeedsTwoCallsAndNoTarget()
    {
        const KxCallPtr first = dialConnected(QStringLiteral("bob"));
        QVERIFY(first);
        const KxCallPtr second = dialConnected(QStringLiteral("carol"));
        QVERIFY(second);
        auto withTarget = command<vx::cmd::phone::Transfer>(QStringLiteral("soft"));
        // Two connected calls are there, so the target alone makes this command fail.
        withTarget.setTarget(QStringLiteral("123"));
        m_remote->onTransfer(withTarget);
        QVERIFY(!lastAnswer().success);
        m_remote->onTransfer(command<vx::cmd::phone::Transfer>(QStringLiteral("soft")));
        QVERIFY(lastAnswer().success);
        // The call dialled last comes first: with ids 1 for bob and 2 for carol this is
        // "transfer(2,1)". The conference below names its calls the other way round.
        QVERIFY(hasOperation(QStringLiteral("transfer(%1,%2)").arg(second->getId()).arg(first->getId())));
    }

    void conferenceMarksTheCallsFirst()
    {
        auto conference = command<vx::cmd::phone::Conference>(QStringLiteral("soft"));
        // No call exists yet, so there is nothing to join and the answer is a failure.
        m_remote->onConference(conference);
        QVERIFY(!lastAnswer().success);

        const KxCallPtr first = dialConnected(QStringLiteral("bob"));
        QVERIFY(first);
        const KxCallPtr second = dialConnected(QStringLiteral("carol"));
        QVERIFY(second);
        // One call in the list: marked, but no pair to name.
        auto listed = data::call::PhonecallPtr::create();
        listed->setId(7);
        f->account()->calls()->add(listed);
        QSignalSpy changed(m_calls, &service::PhonecallService::conferenceChanged);
        bool markedBeforeAnswer = false;
        // The number of answers before the command. If it is unchanged when inConferenceChanged
        // fires, the mark was set before the answer went out.
        const int before = int(answers().size());
        connect(listed.data(), &data::call::Phonecall::inConferenceChanged, this,
                [&] { markedBeforeAnswer = answers().size() == before; });
        m_remote->onConference(command<vx::cmd::phone::Conference>(QStringLiteral("soft")));
        QVERIFY(lastAnswer().success);
        QVERIFY(markedBeforeAnswer);
        QVERIFY(listed->inConference());
        // A lone listed call is marked, but the signal carries two calls and so stays out.
        QCOMPARE(changed.size(), 0);
        QVERIFY(hasOperation(QStringLiteral("conference(%1,%2)").arg(first->getId()).arg(second->getId())));

        // With two listed calls the pair is named, in list order.
        auto other = data::call::PhonecallPtr::create();
        other->setId(8);
        f->account()->calls()->add(other);
        first->hold();
        m_remote->onConference(command<vx::cmd::phone::Conference>(QStringLiteral("soft")));
        QVERIFY(lastAnswer().success);
        // The spy was still empty after the first conference, so this one signal belongs to the
        // second.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).value<data::call::PhonecallPtr>(), listed);
        QCOMPARE(changed.first().at(1).value<data::call::PhonecallPtr>(), other);
    }

    void offhook()
    {
        // No call to take: Failure.
        m_remote->onOffhook(command<vx::cmd::phone::Offhook>(QStringLiteral("soft")));
        QVERIFY(!lastAnswer().success);

        m_script->announceIncomingCall();
        // The announced call reaches the softphone through the event loop, so calls() may only be
        // read after this wait.
        QVERIFY(QTest::qWaitFor([this] { return f->softphone->sipCallsCount() == 1; }, 10000));
        const KxCallPtr call = f->softphone->calls().first();
        QVERIFY(QTest::qWaitFor([&] { return call->getCallState() == KxCall::ringing; }, 10000));

        // Accepting disabled: the softphone is not touched.
        f->softphone->setAcceptEnabled(false);
        QSignalSpy failed(m_remote, &vx::RemoteControl::offhookFailed);
        m_remote->onOffhook(command<vx::cmd::phone::Offhook>(QStringLiteral("soft")));
        QVERIFY(!lastAnswer().success);
        QCOMPARE(lastAnswer().message, QStringLiteral("Accepting calls is currently not possible"));
        QCOMPARE(failed.size(), 1);
        QVERIFY(logged("Accept is disabled, sending failure"));
        // The failure has already been answered here, so an answer operation would have been
        // recorded by a softphone that was touched.
        QCOMPARE(count(QStringLiteral("answer(%1,200)").arg(call->getId())), 0);

        f->softphone->setAcceptEnabled(true);
        auto offhook = command<vx::cmd::phone::Offhook>(QStringLiteral("soft"));
        // Names the ringing call by its SIP call id; the commands before left the channel unset.
        offhook.setChannel(call->sipCallId());
        m_remote->onOffhook(offhook);
        QVERIFY(lastAnswer().success);
        QVERIFY(hasOperation(QStringLiteral("answer(%1,200)").arg(call->getId())));
        // Still the one signal from the refused attempt: a successful offhook adds none.
        QCOMPARE(failed.size(), 1);
    }

    // Registerless: the call of the list with the command's channel is
    // taken by the resume dial with its phonecall id.
    void registerlessOffhookDialsTheResumeCode()
    {
        f->environment()->setServerFeatureFlags({QStringLiteral("KX-12566_registerless")});
        auto listed = data::call::PhonecallPtr::create();
        listed->setId(9);
        // Larger than 32 bits can hold (4294967295 at most), so an id narrowed on its way into the
        // dial string would show.
        listed->setPhonecallId(5000000001LL);
        listed->setPreferredDevice(f->account()->devices()->selectedDevicePtr());
        listed->addChannel(QStringLiteral("soft"), QStringLiteral("SIP/soft-0001"));
        f->account()->calls()->add(listed);
        // The offhook depends on this lookup, so it is checked on its own first; a failure further
        // down then points at the dialling.
        QCOMPARE(m_calls->findCallByChannel(QStringLiteral("SIP/soft-0001")), listed);

        auto offhook = command<vx::cmd::phone::Offhook>(QStringLiteral("soft"));
        // A channel that no listed call has must be refused, with no fallback to the one call in
        // the list.
        offhook.setChannel(QStringLiteral("SIP/other"));
        m_remote->onOffhook(offhook);
        QVERIFY(!lastAnswer().success);
        offhook.setChannel(QStringLiteral("SIP/soft-0001"));
        m_remote->onOffhook(offhook);
        QVERIFY(lastAnswer().success);
        // Matches a part of the operation, as the id of the new call in front of it is not known
        // here. The dialled number is "***#" and the phonecall id, and the channel travels in a
        // header.
        QVERIFY(QTest::qWaitFor(
                [this] {
                    return !m_script->operations()
                                    .filter(QStringLiteral(
                                            "***#5000000001@testinstance,P-OFFHOOK-CHANNEL=SIP/soft-0001"))
                                    .isEmpty();
                },
                10000));
    }

    void dtmfDigitsOneByOne()
    {
        const KxCallPtr call = dialConnected(QStringLiteral("bob"));
        QVERIFY(call);
        auto dtmf = command<vx::cmd::phone::Dtmf>(QStringLiteral("soft"));
        dtmf.setDigits(QStringLiteral("12#"));
        QElapsedTimer clock;
        clock.start();
        m_remote->onDtmf(dtmf);
        // The handler returns before the digits are through; the answer follows from the event
        // loop after the last one.
        QVERIFY(answers().isEmpty());
        QVERIFY(QTest::qWaitFor([this] { return !answers().isEmpty(); }, 10000));
        // Two gaps of 250 ms at least lie between the first digit and the
        // answer.
        QVERIFY(clock.elapsed() >= 2 * vx::RemoteControl::DtmfIntervalMs);
        QVERIFY(lastAnswer().success);
        QVERIFY(hasOperation(QStringLiteral("dtmf(%1,#)").arg(call->getId())));
        const QStringList sent = m_script->operations().filter(QStringLiteral("dtmf("));
        // Compares the whole list, so a missing, doubled or swapped digit fails.
        QCOMPARE(sent, QStringList({QStringLiteral("dtmf(%1,1)").arg(call->getId()),
                                    QStringLiteral("dtmf(%1,2)").arg(call->getId()),
                                    QStringLiteral("dtmf(%1,#)").arg(call->getId())}));

        // No digits: Success all the same.
        dtmf.setDigits(QString());
        m_remote->onDtmf(dtmf);
        // Answers are counted over the whole test: one for "12#", a second here, a third for the
        // refused digits. The same command object is sent each time, so the id could not tell them
        // apart.
        QVERIFY(QTest::qWaitFor([this] { return answers().size() == 2; }, 10000));
        QVERIFY(lastAnswer().success);

        // A digit the softphone refuses ends the run with Failure.
        call->hold();
        // The call is on hold now, which is why the softphone refuses the digit.
        dtmf.setDigits(QStringLiteral("34"));
        m_remote->onDtmf(dtmf);
        QVERIFY(QTest::qWaitFor([this] { return answers().size() == 3; }, 10000));
        QVERIFY(!lastAnswer().success);
    }

    void dialCreatesOneTemporaryCall_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("internal");
        QTest::newRow("unknown number is external") << "0301234567" << false;
    }

    void dialCreatesOneTemporaryCall()
    {
        QFETCH(QString, target);
        QFETCH(bool, internal);
        auto dial = command<vx::cmd::base::Dial>(QStringLiteral("soft"));
        dial.setTarget(target);
        m_remote->onDial(dial);
        QVERIFY(lastAnswer().success);
        // The temporary call is in the list as soon as the command is answered, without any word
        // from the server.
        QCOMPARE(f->account()->calls()->callsCount(), 1);
        const data::call::PhonecallPtr temporary = f->account()->calls()->phonecalls().first();
        QVERIFY(temporary->isTemporaryCall());
        QCOMPARE(temporary->internal(), internal);
        QVERIFY(temporary->outbound());
        QVERIFY(hasOperation(QStringLiteral("makeCall(%1,%2@testinstance)")
                                     .arg(f->softphone->calls().first()->getId())
                                     .arg(target)));

        // A second Dial while the first still rings: no second temporary
        // call, and the softphone refuses.
        m_script->report(f->softphone->calls().first()->getId(), SipInviteState::Calling, 100);
        // The refusal below depends on the first call being in the ringing state, so the report
        // has to be processed first.
        QVERIFY(QTest::qWaitFor([this] { return f->softphone->calls().first()->getCallState() == KxCall::ringing; },
                                10000));
        m_remote->onDial(dial);
        QVERIFY(!lastAnswer().success);
        QCOMPARE(f->account()->calls()->callsCount(), 1);
        QVERIFY(logged(QStringLiteral("Unable to execute remote controlled dial to number: %1.").arg(target)));

        // For another device: Failure, nothing dialled.
        auto other = command<vx::cmd::base::Dial>(QStringLiteral("desk"));
        other.setTarget(target);
        m_remote->onDial(other);
        QVERIFY(!lastAnswer().success);
        // Counts the softphone's own calls, not the listed ones: the single call is still the one
        // from the first Dial.
        QCOMPARE(f->softphone->sipCallsCount(), 1);
    }

    // A dialled call the server never confirms goes again after 30 s, with
    // the warning and the softphone's busy tone.
    void unconfirmedTemporaryCallEndsWithTheBusyTone()
    {
        // The time-out's length is not what is looked at here.
        m_calls->setTemporaryCallTimeout(1500);
        // Both spies are in place before the dial, so neither the toast nor the failure can slip
        // by.
        QSignalSpy warnings(f->registry->get<service::ToastService>().data(), &service::ToastService::warning);
        QSignalSpy failed(m_calls, &service::PhonecallService::establishCallFailed);
        auto dial = command<vx::cmd::base::Dial>(QStringLiteral("soft"));
        dial.setTarget(QStringLiteral("0301234567"));
        m_remote->onDial(dial);
        QVERIFY(lastAnswer().success);
        QCOMPARE(f->account()->calls()->callsCount(), 1);
        // Nothing confirms the call, so the timer runs out while this wait runs the event loop.
        // The checks below look at the state after the clean-up.
        QVERIFY(failed.wait(20000));
        QCOMPARE(failed.first().at(0).toBool(), true);
        QCOMPARE(f->account()->calls()->callsCount(), 0);
        QVERIFY(logged("Timeout reached for initializing temporary call, clean up again!"));
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first().at(1).toString(), QStringLiteral("Failed to establish call"));
        // Waits as well, because the tone may reach the stack later than the signal reaches the
        // spy.
        QVERIFY(hasOperation(QStringLiteral("playTone(busy.wav)")));
    }
};

QTEST_GUILESS_MAIN(TstRemoteControl)
#include "tst_remotecontrol.moc"
