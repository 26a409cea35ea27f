/*
 * Drives the real softphone against a scripted SIP stack and checks both directions: what the
 * softphone asks the stack to do, and what the stack's reports turn into on the softphone's side.
 * A test calls the softphone, waits until the matching text shows up in the script's operations,
 * feeds reports back through the script and then looks at signals, call states and tones. The two
 * sides run on different threads, so nearly every step is followed by a wait: hasOperation() for
 * requests going out, settle() for reports coming in. init() builds a new script and a registered
 * account for every test function and data row, and cleanup() tears them down again.
 */
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "data/call/phonecalllist.h"
#include "data/chat/group.h"
#include "siplog.h"
#include "softphone/kxcall.h"
#include "softphone/kxtoneplayer.h"
#include "softphone/testsipstack.h"
#include "softphonefixture.h"

using data::Account;
using vx::KxCall;
using vx::KxCallPtr;
using vx::SipCallEvent;
using vx::SipInviteState;
using vx::TestSipStack;
using vx::TestSipStackScript;
using Device = SoftphoneFixture::Device;

namespace {

using namespace siplog;

using Report = QPair<int, int>; // state, last status code
using StackStep = QPair<SipInviteState, int>;

// Turns the recorded callState signals into comparable pairs. Arguments 1 and 2 are the state and
// the status code; argument 0 is not looked at.
QList<Report> reports(const QSignalSpy &spy)
{
    // Keeps the order of emission, so a comparison with an expected list also fails on a report
    // that is extra, missing or swapped.
    QList<Report> result;
    for (const QList<QVariant> &signal : spy)
        result.append({signal.at(1).value<KxCall::CallState>(), signal.at(2).toInt()});
    return result;
}

} // namespace

// The data tables store these lists as test columns, which go through QVariant and so need a
// metatype. The macro has to stand at global scope, outside the anonymous namespace that holds the
// aliases.
Q_DECLARE_METATYPE(QList<StackStep>)
Q_DECLARE_METATYPE(QList<Report>)

// The softphone's calls over the test stack: what the stack's states
// become, hold, transfer, incoming calls and the clean-up of calls the
// server no longer knows.
class TstSoftphoneCalls : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared with the stack that the fixture creates. The test writes reports and refusals into it
    // and reads back the operations the stack was asked for; fields touched directly are guarded
    // by its mutex.
    QSharedPointer<TestSipStackScript> m_script;
    // Owned by the test: created in init(), deleted and reset in cleanup(), so it is valid only
    // while a test function runs.
    SoftphoneFixture *f = nullptr;

    // Waits up to ten seconds for an exact operation text. Requests reach the stack on another
    // thread, so looking once right after a softphone call could be too early. The wait also keeps
    // this thread's event loop running, so queued reports arrive meanwhile.
    bool hasOperation(const QString &operation) const
    {
        return QTest::qWaitFor([&] { return m_script->operations().contains(operation); }, 10000);
    }

    // Looks at the operations as they are now, without waiting. A check that something happened
    // once or not at all therefore means something only after settle(), or after hasOperation()
    // has seen a later request.
    int count(const QString &operation) const { return int(m_script->operations().count(operation)); }

    // Every report the stack has handed out so far has reached the GUI
    // thread: a job queued behind them comes back last.
    bool settle()
    {
        // First the script's own queues must be empty, or the job posted below could overtake
        // reports that the stack has not yet handed out. The mutex is taken anew for each look, so
        // the stack can work between them.
        if (!QTest::qWaitFor(
                    [this] {
                        QMutexLocker lock(&m_script->mutex);
                        return m_script->events.isEmpty() && m_script->incomingToAnnounce == 0;
                    },
                    10000))
            return false;
        bool back = false;
        // Goes to the stack thread and from there back to this one. Qt delivers events posted to
        // one thread in the order they were posted, so by the time the flag is set, the reports
        // posted earlier have been handled.
        vx::KxSoftphone::postStackJob([&back](vx::SipStack &) {
            QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [&back] { back = true; }, Qt::QueuedConnection);
        });
        // Covers reports only. A request that the softphone sends in answer to one of them may
        // still be on its way, so tests wait for that with hasOperation().
        return QTest::qWaitFor([&back] { return back; }, 10000);
    }

    // Brings an outgoing call to BUSY, the state of a connected call. It hands back a null pointer
    // on failure, because QVERIFY contains a plain return and cannot be used in a function with a
    // result; callers verify the pointer themselves.
    KxCallPtr dialConnected(const QString &destination)
    {
        KxCallPtr call = f->softphone->dial(destination);
        // The reports below name the call by its id, so the stack must have taken the call before
        // they are queued. The part after the @ is the instance name set in init().
        if (!call || !hasOperation(QStringLiteral("makeCall(%1,%2@testinstance)").arg(call->getId()).arg(destination)))
            return {};
        m_script->report(call->getId(), SipInviteState::Calling, 100);
        m_script->report(call->getId(), SipInviteState::Confirmed, 200);
        // Waits on the softphone's view of the call, not the script's, so a caller can hold,
        // transfer or mute straight away.
        if (!QTest::qWaitFor([&call] { return call->getCallState() == KxCall::BUSY; }, 10000))
            return {};
        return call;
    }

private slots:
    // QSignalSpy stores signal arguments as QVariants, which needs the enum type to be registered
    // before the first spy on callState is created.
    void initTestCase() { qRegisterMetaType<KxCall::CallState>(); }

    // Runs before every test function and every data row, so ids, counts and log lines from one
    // row do not leak into the next.
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The log is emptied before the capturing handler goes in, so what logged() finds belongs
        // to the present test, including the fixture's start.
        s_lines.clear();
        qInstallMessageHandler(capture);
        m_script = QSharedPointer<TestSipStackScript>::create();
        f = new SoftphoneFixture(TestSipStack::factory(m_script), m_dir.path());
        QVERIFY(f->start());
        // The spy has to exist before the connection state changes below, or a registration
        // reported at once would be missed.
        QSignalSpy state(f->softphone, &vx::KxSoftphone::registerStateChanged);
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        f->environment()->setCurrentServerAddress(QStringLiteral("127.0.0.1"));
        // The device list must be filled before selectDevice() can pick an entry from it by its
        // id.
        f->setDevices({{QStringLiteral("soft"), QStringLiteral("Integrated Softphone"), true}});
        f->account()->devices()->selectDevice(QStringLiteral("soft"));
        f->account()->setConnectionState(Account::ConnectionSyncing);
        // Takes the last signal rather than the first, as an earlier one may report the account as
        // not registered. Tests rely on a usable account, since without one dial() returns null.
        QVERIFY(QTest::qWaitFor([&] { return !state.isEmpty() && state.last().at(0).toBool(); }, 10000));
    }

    // Qt Test runs this after a failed test too, so the fixture and the message handler are
    // released either way.
    void cleanup()
    {
        // The fixture goes first, while messages are still captured, and its shutdown is then
        // included in the thread check at the end.
        delete f;
        f = nullptr;
        qInstallMessageHandler(nullptr);
        // The stack may be used from its own thread alone. A count above zero means that some
        // softphone code called it directly instead of posting a job.
        QCOMPARE(vx::SipStack::offThreadCalls(), 0);
    }

    // Each row gives the stack's steps and the callState signals they should cause. The lists
    // differ in length on purpose: Idle causes no signal, and neither does a step that maps to the
    // state and code reported last.
    void outgoingCallStates_data()
    {
        QTest::addColumn<QList<StackStep>>("steps");
        QTest::addColumn<QList<Report>>("expected");
        QTest::addColumn<bool>("seen183");
        using S = SipInviteState;
        // Five steps, four reports: Idle is dropped, while Calling 100 and Early 180 both become
        // ringing but are reported separately because their codes differ.
        QTest::newRow("rings, connects, ends") << QList<StackStep>{{S::Idle, 0},
                                                                   {S::Calling, 100},
                                                                   {S::Early, 180},
                                                                   {S::Confirmed, 200},
                                                                   {S::Ended, 200}}
                                               << QList<Report>{{KxCall::ringing, 100},
                                                                {KxCall::ringing, 180},
                                                                {KxCall::BUSY, 200},
                                                                {KxCall::disconnected, 200}}
                                               << false;
        // The 183 must be remembered: hasSeen183() is still expected to be true after the later
        // 180 and after the call has ended.
        QTest::newRow("early media before ringing")
                << QList<StackStep>{{S::Calling, 100}, {S::EarlyMedia, 183}, {S::Early, 180}, {S::Ended, 487}}
                << QList<Report>{{KxCall::ringing, 100},
                                 {KxCall::ringing, 183},
                                 {KxCall::ringing, 180},
                                 {KxCall::disconnected, 487}}
                << true;
        QTest::newRow("busy callee") << QList<StackStep>{{S::Calling, 100}, {S::Ended, 486}}
                                     << QList<Report>{{KxCall::ringing, 100}, {KxCall::disconnected, 486}} << false;
        // PausedByRemote maps to BUSY with code 200, the same pair as before, so four steps give
        // only two reports. A hold by the other side must not look like our own OnHold.
        QTest::newRow("held by the far end stays BUSY")
                << QList<StackStep>{{S::Confirmed, 200}, {S::PausedByRemote, 200}, {S::Confirmed, 200}, {S::Ended, 200}}
                << QList<Report>{{KxCall::BUSY, 200}, {KxCall::disconnected, 200}} << false;
        // Pausing reports OnHold 200 and Paused would repeat it, so it stays silent. This row does
        // not end the call, which therefore remains in the softphone's list.
        QTest::newRow("pausing and paused are OnHold")
                << QList<StackStep>{{S::Confirmed, 200}, {S::Pausing, 200}, {S::Paused, 200}, {S::Confirmed, 200}}
                << QList<Report>{{KxCall::BUSY, 200}, {KxCall::OnHold, 200}, {KxCall::BUSY, 200}} << false;
        // Disconnected is final. The second Ended carries another code, 500, and a Confirmed
        // follows, yet neither may produce a report or bring the call back.
        QTest::newRow("end and error report disconnected once")
                << QList<StackStep>{{S::Confirmed, 200}, {S::Ended, 200}, {S::Ended, 500}, {S::Confirmed, 200}}
                << QList<Report>{{KxCall::BUSY, 200}, {KxCall::disconnected, 200}} << false;
    }

    void outgoingCallStates()
    {
        QFETCH(QList<StackStep>, steps);
        QFETCH(QList<Report>, expected);
        QFETCH(bool, seen183);
        // Both spies are set up before dialling because newCall and callsCountChanged are expected
        // during dial() itself; they are checked below without any wait.
        QSignalSpy added(f->softphone, &vx::KxSoftphone::newCall);
        QSignalSpy count(f->softphone, &vx::KxSoftphone::callsCountChanged);
        const KxCallPtr call = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(call);
        QCOMPARE(added.size(), 1);
        QCOMPARE(count.size(), 1);
        QVERIFY(!call->isIncoming());
        QVERIFY(hasOperation(QStringLiteral("makeCall(%1,bob@testinstance)").arg(call->getId())));
        // Created only after the call has reached the stack, so the spy records the scripted steps
        // and nothing from the set-up.
        QSignalSpy states(call.data(), &KxCall::callState);
        for (const StackStep &step : steps)
            m_script->report(call->getId(), step.first, step.second);
        QVERIFY(settle());
        QCOMPARE(reports(states), expected);
        QCOMPARE(call->hasSeen183(), seen183);
        QCOMPARE(call->sipCallId(), QStringLiteral("call-%1@test").arg(call->getId()));
        // Looks at the last expected report, so every row needs at least one. An ended call has
        // left the list.
        const bool ended = expected.last().first == KxCall::disconnected;
        QCOMPARE(f->softphone->sipCallsCount(), ended ? 0 : 1);
        // One change for adding the call and, if it ended, a second one for removing it.
        QCOMPARE(count.size(), ended ? 2 : 1);
    }

    // Ids are the softphone's own and never come back, whichever side
    // started the call.
    void callIdsAreNeverReused()
    {
        // Three rounds with one outgoing and one incoming call each should give six different ids.
        // A reused id would collapse in the set and leave fewer than six.
        QSet<int> ids;
        for (int i = 0; i < 3; ++i) {
            const KxCallPtr call = f->softphone->dial(QStringLiteral("bob"));
            QVERIFY(call);
            QVERIFY(hasOperation(QStringLiteral("makeCall(%1,bob@testinstance)").arg(call->getId())));
            ids.insert(call->getId());
            m_script->report(call->getId(), SipInviteState::Ended, 486);
            // The list must be empty before the next call: call waiting is not switched on here,
            // so an incoming call beside another would be declined. An empty list is also when a
            // reused id would be easiest to hand out.
            QVERIFY(QTest::qWaitFor([this] { return f->softphone->sipCallsCount() == 0; }, 10000));
            m_script->announceIncomingCall();
            // The id of the incoming call can be read only once the stack has really announced it.
            QVERIFY(settle());
            const int incoming = m_script->incomingCallIds().last();
            ids.insert(incoming);
            m_script->report(incoming, SipInviteState::Ended, 487);
            QVERIFY(QTest::qWaitFor([this] { return f->softphone->sipCallsCount() == 0; }, 10000));
        }
        QCOMPARE(ids.size(), 6);
    }

    void holdTwiceHoldsOnce()
    {
        const KxCallPtr call = dialConnected(QStringLiteral("bob"));
        QVERIFY(call);
        QSignalSpy states(call.data(), &KxCall::callState);
        const QString hold = QStringLiteral("hold(%1,true)").arg(call->getId());
        const QString resume = QStringLiteral("hold(%1,false)").arg(call->getId());
        // The state changes with the request, not with the stack's answer, so the second
        // hold(true) finds the call already held and must send nothing.
        call->hold(true);
        call->hold(true);
        QVERIFY(hasOperation(hold));
        // The stack's own steps, and a state report while held, keep it held.
        m_script->report(call->getId(), SipInviteState::Pausing, 200);
        m_script->report(call->getId(), SipInviteState::Paused, 200);
        // A Confirmed that arrives while the user's hold stands must not turn the call back to
        // BUSY. Only hold(false) may do that.
        m_script->report(call->getId(), SipInviteState::Confirmed, 200);
        QVERIFY(settle());
        // Read after settle(), so a second hold request would have had time to show up.
        QCOMPARE(count(hold), 1);
        QCOMPARE(reports(states), QList<Report>({{KxCall::OnHold, 200}}));
        QCOMPARE(call->getCallState(), KxCall::OnHold);

        call->hold(false);
        call->hold(false);
        QVERIFY(hasOperation(resume));
        m_script->report(call->getId(), SipInviteState::Confirmed, 200);
        QVERIFY(settle());
        QCOMPARE(count(resume), 1);
        // BUSY appears once although both the resume and the Confirmed lead to it. The code 200 is
        // the last one the stack reported.
        QCOMPARE(reports(states), QList<Report>({{KxCall::OnHold, 200}, {KxCall::BUSY, 200}}));
    }

    void refusedHoldReportsTheRealState()
    {
        const KxCallPtr call = dialConnected(QStringLiteral("bob"));
        QVERIFY(call);
        QSignalSpy states(call.data(), &KxCall::callState);
        {
            // The block ends the lock before the call goes on. The stack thread shares this mutex,
            // and keeping it during the wait below would block both sides.
            QMutexLocker lock(&m_script->mutex);
            m_script->refuseHold = true;
        }
        call->hold(true);
        // OnHold is reported at once with the request, and BUSY follows when the stack's refusal
        // comes back. Both carry 200, the code left from connecting, as the test reports no new
        // one.
        QVERIFY(QTest::qWaitFor([&] { return states.size() == 2; }, 10000));
        QCOMPARE(reports(states), QList<Report>({{KxCall::OnHold, 200}, {KxCall::BUSY, 200}}));
        QCOMPARE(call->getCallState(), KxCall::BUSY);
        QVERIFY(logged(QStringLiteral("Exception on hold: hold refused")));
        // Still not held: the next request goes out again.
        call->hold(true);
        // The script records refused requests too, so the first attempt counts as one. Reaching
        // two shows that the call no longer thinks it is held; otherwise the repeated request
        // would be swallowed as in holdTwiceHoldsOnce().
        QVERIFY(QTest::qWaitFor([&] { return count(QStringLiteral("hold(%1,true)").arg(call->getId())) == 2; }, 10000));
    }

    void incomingCallOncePerInvite()
    {
        QSignalSpy added(f->softphone, &vx::KxSoftphone::newCall);
        m_script->announceIncomingCall();
        QVERIFY(settle());
        QCOMPARE(added.size(), 1);
        const KxCallPtr call = added.first().first().value<KxCallPtr>();
        QVERIFY(call->isIncoming());
        // The stack announces the call on its own thread, but the object must belong to the thread
        // of its receivers, or its signals and slots would run on the wrong one.
        QCOMPARE(call->thread(), QThread::currentThread());
        QCOMPARE(call->getId(), m_script->incomingCallIds().first());
        QCOMPARE(call->getCallState(), KxCall::ringing);
        // Ringing is signalled to the caller by the softphone itself; the 200 goes out only after
        // accept().
        QVERIFY(hasOperation(QStringLiteral("answer(%1,180)").arg(call->getId())));

        QSignalSpy accepting(call.data(), &KxCall::accepting);
        QVERIFY(f->softphone->accept(call->sipCallId()));
        // Expected before accept() returns, so there is no wait here.
        QCOMPARE(accepting.size(), 1);
        QVERIFY(hasOperation(QStringLiteral("answer(%1,200)").arg(call->getId())));

        // A second call rings only with call waiting.
        f->account()->calls()->setCallWaitingEnabled(true);
        m_script->announceIncomingCall();
        QVERIFY(settle());
        QCOMPARE(added.size(), 2);
        // The accepted call was not ended, so both are in the list.
        QCOMPARE(f->softphone->sipCallsCount(), 2);
    }

    void completedTransferReportsDisconnected()
    {
        const KxCallPtr first = dialConnected(QStringLiteral("bob"));
        QVERIFY(first);
        // Dialling holds the connected call.
        const KxCallPtr second = dialConnected(QStringLiteral("carol"));
        QVERIFY(second);
        // No explicit hold was requested: dialling carol put bob on hold, which gives the one
        // active and one held call that the transfer below joins.
        QVERIFY(hasOperation(QStringLiteral("hold(%1,true)").arg(first->getId())));
        QCOMPARE(first->getCallState(), KxCall::OnHold);

        // With a second call at hand, a transfer to a number is refused. The null string asks for
        // the two existing calls to be connected to each other.
        QVERIFY(!f->softphone->transfer(QStringLiteral("123")));
        QVERIFY(f->softphone->transfer(QString()));
        // The active call is the one transferred and the held call is its target, so the order of
        // the two ids matters.
        QVERIFY(hasOperation(QStringLiteral("transfer(%1,%2)").arg(second->getId()).arg(first->getId())));
        // The active call is held as well before the transfer, and only once.
        QCOMPARE(count(QStringLiteral("hold(%1,true)").arg(second->getId())), 1);

        QSignalSpy states(second.data(), &KxCall::callState);
        // The finished transfer and the end that follows both mean that the call is over, but
        // listeners may see disconnected only once.
        m_script->report(second->getId(), SipCallEvent::TransferDone);
        m_script->report(second->getId(), SipInviteState::Ended, 200);
        QVERIFY(settle());
        QCOMPARE(reports(states), QList<Report>({{KxCall::disconnected, 200}}));
        // Only the second call was reported as ended; the first stays in the list until the stack
        // ends it too.
        QCOMPARE(f->softphone->sipCallsCount(), 1);
    }

    void dialRefusals()
    {
        // A call in progress blocks a second dial.
        const KxCallPtr ringing = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(ringing);
        QVERIFY(hasOperation(QStringLiteral("makeCall(%1,bob@testinstance)").arg(ringing->getId())));
        m_script->report(ringing->getId(), SipInviteState::Calling, 100);
        // The dial below must meet a call that is known to be ringing, so the report has to arrive
        // first.
        QVERIFY(QTest::qWaitFor([&] { return ringing->getCallState() == KxCall::ringing; }, 10000));
        QVERIFY(!f->softphone->dial(QStringLiteral("carol")));
        QVERIFY(logged(QStringLiteral("is still in progress")));
        QVERIFY(f->softphone->hasOutboundRingingCall());

        // A refused call leaves the list as it was.
        m_script->report(ringing->getId(), SipInviteState::Ended, 487);
        // Without this wait the next dial would be turned down because of the old call and would
        // not reach the stack, whose refusal is what is tested next.
        QVERIFY(QTest::qWaitFor([this] { return f->softphone->sipCallsCount() == 0; }, 10000));
        {
            QMutexLocker lock(&m_script->mutex);
            m_script->refuseCalls = true;
        }
        QSignalSpy count(f->softphone, &vx::KxSoftphone::callsCountChanged);
        // Still returns a call: the stack refuses later, on its own thread, so the caller learns
        // of it through the log and the call's removal and not from the return value.
        QVERIFY(f->softphone->dial(QStringLiteral("carol")));
        QVERIFY(QTest::qWaitFor([] { return logged(QStringLiteral("Exception on dial: call refused")); }, 10000));
        QCOMPARE(f->softphone->sipCallsCount(), 0);
        // The refused call was added and removed again, which makes two changes with a final count
        // of zero.
        QCOMPARE(count.size(), 2);

        // Without the account nothing is dialled.
        f->account()->setConnectionState(Account::ConnectionDisconnected);
        // Refused at once with a null pointer, unlike the refusal by the stack above.
        QVERIFY(!f->softphone->dial(QStringLiteral("bob")));
    }

    // The server's call list is the truth: SIP calls it no longer knows are
    // hung up.
    void leftOverCallsAreHungUp()
    {
        const KxCallPtr call = dialConnected(QStringLiteral("bob"));
        QVERIFY(call);
        data::call::PhonecallList *list = f->account()->calls();
        auto phonecall = data::call::PhonecallPtr::create();
        // This entry is the server's view of a call and is separate from the SIP call dialled
        // above. The test has one of each, so it can remove the server's side alone.
        list->add(phonecall);
        QVERIFY(logged(QStringLiteral("Call list is non-zero, stopping cleanup timer")));
        // Called directly so that the test need not wait for the cleanup timer. While the server's
        // list has an entry, the SIP call must be left alone.
        f->softphone->cleanupCalls();
        QVERIFY(logged(QStringLiteral("but there are still data::Phonecall calls, doing nothing")));

        // Finishing the only entry empties the server's list while one SIP call remains, which is
        // the case that the next cleanup has to hang up.
        phonecall->finish(false);
        QVERIFY(logged(QStringLiteral("Call list dropped to 0 but there are still sip calls, starting cleanup timer")));
        f->softphone->cleanupCalls();
        QVERIFY(logged(QStringLiteral("there are no data::Phonecalls left, but still 1 KxCalls. Cleaning up")));
        QVERIFY(hasOperation(QStringLiteral("hangup(%1)").arg(call->getId())));
    }

    // After the sound devices changed, every call and a playing tone go to
    // the devices as they are now.
    void restartAudioTransmitRestartsCallsAndTone()
    {
        const KxCallPtr first = dialConnected(QStringLiteral("bob"));
        QVERIFY(first);
        // Dialling carol holds bob, so the restart below meets one held and one active call and
        // must reach both.
        const KxCallPtr second = dialConnected(QStringLiteral("carol"));
        QVERIFY(second);
        QVERIFY(f->softphone->tonePlayer());
        f->softphone->restartAudioTransmit();
        QVERIFY(hasOperation(QStringLiteral("restartAudio(%1)").arg(first->getId())));
        QVERIFY(hasOperation(QStringLiteral("restartAudio(%1)").arg(second->getId())));
        // No tone is playing yet, so there is nothing to restart for the tone player.
        QCOMPARE(count(QStringLiteral("restartTone")), 0);

        f->softphone->playBusy();
        // The player counts as busy as soon as playBusy() returns, before the stack has started
        // the tone.
        QVERIFY(f->softphone->tonePlayer()->isBusy());
        f->softphone->restartAudioOnAllCalls();
        QVERIFY(hasOperation(QStringLiteral("restartTone")));
        // The second restart brings the count for each call from one to two. Waiting for two
        // matters, because hasOperation() would be satisfied by the entry from the first round.
        QVERIFY(QTest::qWaitFor([&] { return count(QStringLiteral("restartAudio(%1)").arg(second->getId())) == 2; },
                                10000));
        QCOMPARE(count(QStringLiteral("restartAudio(%1)").arg(first->getId())), 2);
    }

    void toggleHold()
    {
        const KxCallPtr first = dialConnected(QStringLiteral("bob"));
        QVERIFY(first);
        QVERIFY(f->softphone->toggleHold(first->sipCallId()));
        // The softphone's state changes immediately; the test does not wait for the stack to
        // confirm the pause.
        QCOMPARE(first->getCallState(), KxCall::OnHold);
        QVERIFY(!f->softphone->toggleHold(QStringLiteral("nosuchcall")));

        // Resuming is refused while another call is still being set up.
        const KxCallPtr ringing = f->softphone->dial(QStringLiteral("carol"));
        QVERIFY(ringing);
        QVERIFY(hasOperation(QStringLiteral("makeCall(%1,carol@testinstance)").arg(ringing->getId())));
        m_script->report(ringing->getId(), SipInviteState::Calling, 100);
        QVERIFY(QTest::qWaitFor([&] { return ringing->getCallState() == KxCall::ringing; }, 10000));
        QVERIFY(!f->softphone->toggleHold(first->sipCallId()));
        // A refused toggle must leave the call as it was, still held and ready for another try.
        QCOMPARE(first->getCallState(), KxCall::OnHold);

        // Resuming a held call holds every other call first.
        m_script->report(ringing->getId(), SipInviteState::Confirmed, 200);
        QVERIFY(QTest::qWaitFor([&] { return ringing->getCallState() == KxCall::BUSY; }, 10000));
        // Now that the other call is connected, the same toggle is allowed. It swaps the two: bob
        // becomes BUSY and carol goes on hold.
        QVERIFY(f->softphone->toggleHold(first->sipCallId()));
        QCOMPARE(first->getCallState(), KxCall::BUSY);
        QCOMPARE(ringing->getCallState(), KxCall::OnHold);
        QVERIFY(hasOperation(QStringLiteral("hold(%1,false)").arg(first->getId())));
        // Taken after the resume has been seen, so the list holds both requests and their
        // positions can be compared. Resuming before holding would leave two calls active for a
        // moment.
        const QStringList ops = m_script->operations();
        QVERIFY(ops.indexOf(QStringLiteral("hold(%1,true)").arg(ringing->getId()))
                < ops.indexOf(QStringLiteral("hold(%1,false)").arg(first->getId())));
    }

    void conference()
    {
        // With no calls at all there is nothing to join, so the answer is false.
        QVERIFY(!f->softphone->createConference());
        const KxCallPtr first = dialConnected(QStringLiteral("bob"));
        QVERIFY(first);
        const KxCallPtr second = dialConnected(QStringLiteral("carol"));
        QVERIFY(second);
        // Two connected calls and none held: nothing to join.
        first->unhold();
        // Dialling carol had put bob on hold; after the unhold both are BUSY, and a conference
        // needs exactly the mixed case of one BUSY and one OnHold.
        QVERIFY(!f->softphone->createConference());
        QVERIFY(logged(QStringLiteral("Cannot create conference because can't find one BUSY and one OnHold call")));

        first->hold();
        QVERIFY(f->softphone->createConference());
        // The held call comes first and the active one second.
        QVERIFY(hasOperation(QStringLiteral("conference(%1,%2)").arg(first->getId()).arg(second->getId())));
        QCOMPARE(first->getCallState(), KxCall::BUSY);

        // A conference the stack refuses leaves the call held.
        first->hold();
        {
            QMutexLocker lock(&m_script->mutex);
            m_script->refuseConference = true;
        }
        // True means only that the request was sent. The stack's refusal comes later and has to
        // end with the first call on hold.
        QVERIFY(f->softphone->createConference());
        QVERIFY(QTest::qWaitFor([&] { return first->getCallState() == KxCall::OnHold; }, 10000));
        QVERIFY(logged(QStringLiteral("Throws error when try to create conference conference refused")));
    }

    void dtmfGoesToConnectedCallsOnly()
    {
        const KxCallPtr ringing = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(ringing);
        QVERIFY(hasOperation(QStringLiteral("makeCall(%1,bob@testinstance)").arg(ringing->getId())));
        m_script->report(ringing->getId(), SipInviteState::Calling, 100);
        QVERIFY(QTest::qWaitFor([&] { return ringing->getCallState() == KxCall::ringing; }, 10000));
        // A call that is still being set up takes no digits, even when it is named by its own id.
        QVERIFY(!f->softphone->dtmf(ringing->sipCallId(), QStringLiteral("1")));
        m_script->report(ringing->getId(), SipInviteState::Confirmed, 200);
        QVERIFY(QTest::qWaitFor([&] { return ringing->getCallState() == KxCall::BUSY; }, 10000));
        // Without a call id the digits go to the connected call, and the whole string is passed on
        // as one request.
        QVERIFY(f->softphone->dtmf(QString(), QStringLiteral("12#")));
        QVERIFY(hasOperation(QStringLiteral("dtmf(%1,12#)").arg(ringing->getId())));
        // An unknown id is refused and does not fall back to the connected call.
        QVERIFY(!f->softphone->dtmf(QStringLiteral("other"), QStringLiteral("1")));
    }

    // Connected calls with audio are muted; held and ringing ones are left,
    // and a call whose audio starts while muted is muted then.
    void muteTouchesConnectedCallsOnly()
    {
        // This call gets its audio first and is then put on hold by the next dial, so it tests
        // that having had audio is not enough to be muted.
        const KxCallPtr held = dialConnected(QStringLiteral("bob"));
        QVERIFY(held);
        m_script->report(held->getId(), SipCallEvent::Media, 1);
        const KxCallPtr active = dialConnected(QStringLiteral("carol"));
        QVERIFY(active);
        m_script->report(active->getId(), SipCallEvent::Media, 1);
        // Muting depends on the softphone knowing that audio is running. Without the wait,
        // mute(true) could come before the media report.
        QVERIFY(QTest::qWaitFor([&] { return active->isAudioActive(); }, 10000));
        f->softphone->mute(true);
        QVERIFY(hasOperation(QStringLiteral("mute(%1,true)").arg(active->getId())));
        QCOMPARE(count(QStringLiteral("mute(%1,true)").arg(held->getId())), 0);

        // Resumed while muted: muted as its audio starts.
        QVERIFY(f->softphone->toggleHold(held->sipCallId()));
        m_script->report(held->getId(), SipCallEvent::Media, 1);
        QVERIFY(hasOperation(QStringLiteral("mute(%1,true)").arg(held->getId())));

        // The resumed call is connected and is unmuted now. The other is on hold, still muted in
        // the stack, and must wait for its audio.
        f->softphone->mute(false);
        QVERIFY(hasOperation(QStringLiteral("mute(%1,false)").arg(held->getId())));
        QCOMPARE(count(QStringLiteral("mute(%1,false)").arg(active->getId())), 0);

        // Muted before it was held: no longer muted once its audio starts
        // again after the unmute.
        QVERIFY(f->softphone->toggleHold(active->sipCallId()));
        m_script->report(active->getId(), SipCallEvent::Media, 1);
        QVERIFY(hasOperation(QStringLiteral("mute(%1,false)").arg(active->getId())));
    }

    void registerlessAcceptDialsTheResumeCode()
    {
        // Not in registerless mode: refused.
        QVERIFY(!f->softphone->accept(QStringLiteral("SIP/4711-0001"), 42));
        QVERIFY(logged(QStringLiteral("Registerless accept() called, but softphone is not in registerless mode")));
        // The feature flag is what lets the two-argument accept() dial out instead of being
        // refused.
        f->environment()->setServerFeatureFlags({QStringLiteral("KX-12566_registerless")});
        QVERIFY(!f->softphone->accept(QString()));
        // Reads the list before the accept. On an empty list value(0) gives a null pointer, which
        // is checked at the end.
        const KxCallPtr call = f->softphone->calls().value(0);
        QVERIFY(f->softphone->accept(QStringLiteral("SIP/4711-0001"), 42));
        // The second argument, 42, becomes part of the dialled code and the channel name is passed
        // along as an extra header. The call is taken from the list because accept() returns only
        // whether it worked.
        QVERIFY(hasOperation(QStringLiteral("makeCall(%1,***#42@testinstance,P-OFFHOOK-CHANNEL=SIP/4711-0001)")
                                     .arg(f->softphone->calls().value(0)->getId())));
        // A null pointer here proves that the list was empty before, so the call looked up above
        // is the one that accept() dialled.
        QVERIFY(!call);
    }

    void resumeCallWaitsForTheAccount()
    {
        f->account()->setConnectionState(Account::ConnectionDisconnected);
        // The account must really be gone before the calls are scheduled, or they could be dialled
        // at once instead of being kept.
        QVERIFY(QTest::qWaitFor([this] { return !f->softphone->hasSipAccount(); }, 10000));
        // 5000000000 is larger than the biggest unsigned 32-bit number, 4294967295, so an id cut
        // down to 32 bits on its way to the dial string would fail the comparison below.
        f->softphone->scheduleResumeCall(QStringLiteral("chan-1"), 5000000000LL);
        f->softphone->scheduleResumeCall(QStringLiteral("chan-2"), 7);
        QCOMPARE(f->softphone->sipCallsCount(), 0);
        // Must be in place before the state changes, since the signal may be emitted inside that
        // call.
        QSignalSpy initialized(f->softphone, &vx::KxSoftphone::sipAccountInitialized);
        f->account()->setConnectionState(Account::ConnectionSyncing);
        // Usually emitted before setConnectionState() returns.
        QVERIFY(!initialized.isEmpty() || initialized.wait(10000));
        QVERIFY(logged(QStringLiteral("executing delayed resume call")));
        QVERIFY(QTest::qWaitFor([this] { return m_script->operations().filter(QStringLiteral("***#")).size() >= 1; },
                                10000));
        // The first resume dial holds nothing yet; the second finds it
        // still being set up and is refused.
        QCOMPARE(m_script->operations()
                         .filter(QStringLiteral("***#5000000000@testinstance,P-OFFHOOK-CHANNEL=chan-1"))
                         .size(),
                 1);
        // Each schedule dials once only.
        f->softphone->initSipAccount();
        QVERIFY(settle());
        QCOMPARE(m_script->operations().filter(QStringLiteral("***#")).size(), 1);
    }

    // A dial the stack refuses takes the call it held off hold again, once
    // the stack reports it paused.
    void refusedDialResumesWhatItHeld()
    {
        const KxCallPtr first = dialConnected(QStringLiteral("bob"));
        QVERIFY(first);
        {
            QMutexLocker lock(&m_script->mutex);
            m_script->refuseCalls = true;
        }
        QVERIFY(f->softphone->dial(QStringLiteral("carol")));
        // The hold comes from dialling and is in place when dial() returns, before the stack has
        // refused the new call.
        QCOMPARE(first->getCallState(), KxCall::OnHold);
        QVERIFY(QTest::qWaitFor([] { return logged(QStringLiteral("Exception on dial: call refused")); }, 10000));
        QVERIFY(settle());
        // The refusal is already known, but the stack has not yet reported the first call as
        // paused, so the resume is kept back.
        QCOMPARE(count(QStringLiteral("hold(%1,false)").arg(first->getId())), 0);
        m_script->report(first->getId(), SipInviteState::Pausing, 200);
        m_script->report(first->getId(), SipInviteState::Paused, 200);
        // The Paused report releases the waiting resume. It must go out once, as the count below
        // checks after everything has settled.
        QVERIFY(hasOperation(QStringLiteral("hold(%1,false)").arg(first->getId())));
        QVERIFY(settle());
        QCOMPARE(count(QStringLiteral("hold(%1,false)").arg(first->getId())), 1);
    }

    // The decision depends on four inputs: the call-waiting setting, the number of SIP calls, a
    // waiting entry in the server's list and a group call. The column callsBefore counts SIP calls
    // only.
    void incomingCallsAreDeclinedByTheWaitingRules_data()
    {
        QTest::addColumn<bool>("callWaiting");
        QTest::addColumn<int>("callsBefore");
        QTest::addColumn<bool>("waitingCall");
        QTest::addColumn<bool>("groupCall");
        QTest::addColumn<bool>("declined");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("first call rings") << false << 0 << false << false << false << QString();
        // Qt Test stores a string literal passed to a row as a QString, so the log texts of the
        // other rows fit the same column as QString().
        QTest::newRow("second without call waiting")
                << false << 1 << false << false << true << "no call waiting support!";
        QTest::newRow("second with call waiting") << true << 1 << false << false << false << QString();
        QTest::newRow("third while one waits")
                << true << 2 << true << false << true << "Auto decline second waiting call with id";
        QTest::newRow("third without a waiting call") << true << 2 << false << false << false << QString();
        // With no SIP call at all, the group call alone makes the softphone decline, but only if
        // call waiting is on; the next row has the same group call without it and rings.
        QTest::newRow("during a group call") << true << 0 << false << true << true << "group call is active";
        QTest::newRow("group call without call waiting") << false << 0 << false << true << false << QString();
    }

    void incomingCallsAreDeclinedByTheWaitingRules()
    {
        QFETCH(bool, callWaiting);
        QFETCH(int, callsBefore);
        QFETCH(bool, waitingCall);
        QFETCH(bool, groupCall);
        QFETCH(bool, declined);
        QFETCH(QString, logLine);
        data::call::PhonecallList *list = f->account()->calls();
        list->setCallWaitingEnabled(callWaiting);
        for (int i = 0; i < callsBefore; ++i) {
            // Each dial holds the call before it, so with two calls the first is on hold and the
            // second is active.
            const KxCallPtr call = dialConnected(QStringLiteral("peer%1").arg(i));
            QVERIFY(call);
        }
        if (waitingCall) {
            auto connected = data::call::PhonecallPtr::create();
            connected->setId(1);
            // A waiting call takes both entries: one that is Busy and one that is Ringing beside
            // it. The check after adding them makes sure the list really sees it that way before
            // the rule is tested.
            connected->setState(data::call::Phonecall::Busy);
            auto waiting = data::call::PhonecallPtr::create();
            waiting->setId(2);
            waiting->setState(data::call::Phonecall::Ringing);
            list->add(connected);
            list->add(waiting);
            QVERIFY(list->findWaitingCall());
        }
        if (groupCall) {
            auto call = data::call::PhonecallPtr::create();
            call->setId(3);
            // The group as participant is what makes this entry a group call.
            call->setParticipant(data::Group::createShared(QStringLiteral("groups/group-1")));
            list->add(call);
            QVERIFY(list->hasGroupCall());
        }
        QSignalSpy added(f->softphone, &vx::KxSoftphone::newCall);
        m_script->announceIncomingCall();
        QVERIFY(settle());
        const int id = m_script->incomingCallIds().last();
        // 603 declines and 180 lets the call ring. The opposite answer must be absent, so a call
        // that rings first and is declined afterwards would fail.
        QVERIFY(hasOperation(QStringLiteral("answer(%1,%2)").arg(id).arg(declined ? 603 : 180)));
        QCOMPARE(count(QStringLiteral("answer(%1,%2)").arg(id).arg(declined ? 180 : 603)), 0);
        // Users of the softphone are not told about a declined call: newCall stays silent although
        // the call is in the list for now.
        QCOMPARE(added.size(), declined ? 0 : 1);
        if (!logLine.isEmpty())
            QVERIFY(logged(logLine));
        // A declined call leaves once the stack reports it ended.
        QCOMPARE(f->softphone->sipCallsCount(), callsBefore + 1);
        m_script->report(id, SipInviteState::Ended, 603);
        // Holds for ringing and declined calls alike: once ended, only the calls from before are
        // left.
        QVERIFY(QTest::qWaitFor([&] { return f->softphone->sipCallsCount() == callsBefore; }, 10000));
    }

    // The tone files: 425 Hz at level 12288, the cadence of each table.
    void toneFilesCarryTheCadence_data()
    {
        // Durations in milliseconds, alternately on and off, so each row needs an even number of
        // them. Call waiting has two beeps: 200 on, 200 off, 200 on, 5000 off.
        QTest::addColumn<QList<int>>("onOff");
        QTest::newRow("ringback") << QList<int>{1000, 4000};
        QTest::newRow("busy") << QList<int>{480, 480};
        QTest::newRow("call waiting") << QList<int>{200, 200, 200, 5000};
    }

    void toneFilesCarryTheCadence()
    {
        QFETCH(QList<int>, onOff);
        vx::KxTonePlayer::ToneSequence tones;
        // Takes the durations in pairs, so call waiting gives two tone entries and the other rows
        // one.
        for (int i = 0; i < onOff.size(); i += 2)
            tones.append({425, 0, onOff.at(i), onOff.at(i + 1)});
        // The second argument is the least length in milliseconds. The file may be longer, because
        // it ends only after a full cadence.
        const QByteArray wav = vx::KxTonePlayer::toneWav(tones, 10000);
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        // Byte 24 of a WAV header holds the sample rate. At 16000 per second there are 16 samples
        // per millisecond, the factor used in all sample counts below.
        QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 24), quint32(16000));
        // The samples start after the 44-byte header and are 16 bits wide, hence the division by
        // two for their number.
        const auto *samples = reinterpret_cast<const qint16 *>(wav.constData() + 44);
        const qsizetype count = (wav.size() - 44) / 2;
        int period = 0;
        for (int ms : onOff)
            period += ms;
        QVERIFY(count >= 16 * 10000);
        // Only whole periods, so that repeating the file does not break the rhythm. Busy has a
        // period of 960 ms: ten would be 9600 ms and too short, so it takes at least eleven, or
        // 168960 samples.
        QCOMPARE(count % (16 * period), 0);
        // Each on part: peak 12288 and 425 zero crossings up per second;
        // each off part silent.
        int offset = 0;
        for (int i = 0; i < onOff.size(); ++i) {
            // The bounds of this part in samples. For busy, the first on part covers 0 to 7680 and
            // the off part 7680 to 15360. Only the first period is examined.
            const int begin = 16 * offset, end = 16 * (offset + onOff.at(i));
            qint16 peak = 0;
            int rising = 0;
            for (int k = begin; k < end; ++k) {
                peak = std::max<qint16>(peak, qAbs(samples[k]));
                // Counts a step from below zero to zero or above, which a sine does once per wave.
                // The first sample of a part is left out, as its predecessor belongs to the part
                // before.
                if (k > begin && samples[k - 1] < 0 && samples[k] >= 0)
                    ++rising;
            }
            if (i % 2 == 0) {
                QVERIFY2(qAbs(peak - 12288) <= 1, qPrintable(QString::number(peak)));
                // For 480 ms the expected count is 425 * 480 / 1000 = 204 in whole numbers, and
                // for 200 ms it is 85. One more or less is allowed for rounding and for a wave cut
                // off at the edge.
                QVERIFY2(qAbs(rising - 425 * onOff.at(i) / 1000) <= 1, qPrintable(QString::number(rising)));
            } else {
                QCOMPARE(peak, qint16(0));
            }
            offset += onOff.at(i);
        }
    }

    // Ringback while an outgoing call rings without early media; the far
    // end's early media and the start of audio stop it.
    void ringbackFollowsTheOutgoingCall()
    {
        const KxCallPtr call = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(call);
        QVERIFY(hasOperation(QStringLiteral("makeCall(%1,bob@testinstance)").arg(call->getId())));
        m_script->report(call->getId(), SipInviteState::Calling, 100);
        m_script->report(call->getId(), SipInviteState::Early, 180);
        // The ringback must be running before the reports below, or its stop would prove nothing.
        QVERIFY(hasOperation(QStringLiteral("playTone(ringback.wav)")));
        QVERIFY(f->softphone->tonePlayer()->isBusy());
        m_script->report(call->getId(), SipCallEvent::Media, 1);
        m_script->report(call->getId(), SipInviteState::EarlyMedia, 183);
        QVERIFY(settle());
        // Both sides are checked: the player no longer counts itself busy and the stack has no
        // tone left.
        QVERIFY(!f->softphone->tonePlayer()->isBusy());
        QVERIFY(m_script->currentTone().isEmpty());
        // A 180 after the 183 brings no ringback back.
        m_script->report(call->getId(), SipInviteState::Early, 180);
        QVERIFY(settle());
        // Still the one from the start. The softphone has to remember the 183, since the 180 by
        // itself looks just like the one that started the ringback.
        QCOMPARE(count(QStringLiteral("playTone(ringback.wav)")), 1);
        QVERIFY(m_script->currentTone().isEmpty());
    }

    void callEndsWithToastAndBusyTone_data()
    {
        QTest::addColumn<int>("code");
        // The text expected in the warning; a row with an empty text takes the branch that expects
        // neither a warning nor a busy tone.
        QTest::addColumn<QString>("toast");
        QTest::newRow("486") << 486 << "Line is busy";
        QTest::newRow("600") << 600 << "Line is busy";
        QTest::newRow("480") << 480 << "Temporarily not available";
        QTest::newRow("403") << 403 << "Call rejected";
        QTest::newRow("404") << 404 << "Destination not found";
        QTest::newRow("487") << 487 << "";
        QTest::newRow("200") << 200 << "";
    }

    void callEndsWithToastAndBusyTone()
    {
        QFETCH(int, code);
        QFETCH(QString, toast);
        // The tone's length is checked in tst_sipaudio; here only that it
        // ends by itself.
        vx::KxTonePlayer::setBusyToneDuration(300);
        // The duration is a static setting that outlives this test. The guard puts it back even
        // when a failed check returns early.
        const auto restore = qScopeGuard([] { vx::KxTonePlayer::setBusyToneDuration(vx::KxTonePlayer::BusyToneMs); });
        // Connected before the call is made, so that no warning is missed and a second one would
        // be counted.
        QSignalSpy warnings(f->registry->get<service::ToastService>().data(), &service::ToastService::warning);
        const KxCallPtr call = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(call);
        QVERIFY(hasOperation(QStringLiteral("makeCall(%1,bob@testinstance)").arg(call->getId())));
        // Nothing plays before the end: the stop below is the busy tone's.
        QVERIFY(!f->softphone->tonePlayer()->isBusy());
        QSignalSpy stopped(f->softphone->tonePlayer(), &vx::KxTonePlayer::stopped);
        m_script->report(call->getId(), SipInviteState::Calling, 100);
        m_script->report(call->getId(), SipInviteState::Ended, code);
        // The call is removed first; settle() then lets the remaining reports arrive before checks
        // for things that must not happen.
        QVERIFY(QTest::qWaitFor([&] { return f->softphone->sipCallsCount() == 0; }, 10000));
        QVERIFY(settle());
        if (toast.isEmpty()) {
            QCOMPARE(warnings.size(), 0);
            QVERIFY(!f->softphone->tonePlayer()->isBusy());
            QCOMPARE(count(QStringLiteral("playTone(busy.wav)")), 0);
            return;
        }
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first().at(1).toString(), toast);
        QCOMPARE(warnings.first().at(3).toInt(), 5000);
        QVERIFY(hasOperation(QStringLiteral("playTone(busy.wav)")));
        // The busy tone ends by itself.
        QVERIFY(!stopped.isEmpty() || stopped.wait(15000));
        QCOMPARE(stopped.size(), 1);
        QVERIFY(!f->softphone->tonePlayer()->isBusy());
        QVERIFY(hasOperation(QStringLiteral("stopTone")));
    }

    // A cancelled call brings the ringback back while another outgoing call
    // still rings.
    void ringbackResumesAfterAnotherCallIsCancelled()
    {
        // Without call waiting the incoming call would be declined beside the outgoing one and
        // there would be no second tone.
        f->account()->calls()->setCallWaitingEnabled(true);
        const KxCallPtr outgoing = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(outgoing);
        QVERIFY(hasOperation(QStringLiteral("makeCall(%1,bob@testinstance)").arg(outgoing->getId())));
        m_script->report(outgoing->getId(), SipInviteState::Early, 180);
        QVERIFY(hasOperation(QStringLiteral("playTone(ringback.wav)")));
        m_script->announceIncomingCall();
        QVERIFY(settle());
        const int incoming = m_script->incomingCallIds().last();
        // A second incoming call rings with the call-waiting tone.
        m_script->report(incoming, SipInviteState::Incoming, 0);
        m_script->report(incoming, SipInviteState::Early, 180);
        // The call-waiting tone takes over from the ringback, which is why the ringback has to be
        // started again later.
        QVERIFY(hasOperation(QStringLiteral("playTone(callwaiting.wav)")));
        m_script->report(incoming, SipInviteState::Ended, 487);
        // The first ringback came from the 180 of the outgoing call, the second from the incoming
        // call's end. That end must not silence the player while the outgoing call still rings.
        QVERIFY(QTest::qWaitFor([&] { return count(QStringLiteral("playTone(ringback.wav)")) == 2; }, 10000));
        QVERIFY(f->softphone->tonePlayer()->isBusy());
    }

    void noTonesInRdpMode()
    {
        f->account()->setConnectionState(Account::ConnectionDisconnected);
        // The stack started by init() already has a tone player. It has to be stopped first, so
        // that the next start can happen in RDP mode.
        f->softphone->stopPjSip(false);
        QVERIFY(!f->softphone->tonePlayer());
        // Set before initPjsip(), as the decision whether to create a player is made during the
        // start.
        f->environment()->setIsRdpMode(true);
        QSignalSpy ready(f->softphone, &vx::KxSoftphone::pjSipReady);
        f->softphone->initPjsip();
        QVERIFY(ready.wait(10000));
        QVERIFY(!f->softphone->tonePlayer());
        // Must cope with the missing player and send nothing to the stack.
        f->softphone->playBusy();
        QVERIFY(settle());
        QCOMPARE(count(QStringLiteral("playTone(busy.wav)")), 0);
    }

    // Leaving the server hangs every call up and forgets it at once.
    void stoppingEndsTheCalls()
    {
        const KxCallPtr call = dialConnected(QStringLiteral("bob"));
        QVERIFY(call);
        QSignalSpy count(f->softphone, &vx::KxSoftphone::callsCountChanged);
        f->softphone->stopPjSip(false);
        QCOMPARE(f->softphone->sipCallsCount(), 0);
        // The list is emptied without the usual callsCountChanged signal, so code that follows the
        // count by that signal is not told about this stop.
        QCOMPARE(count.size(), 0);
        // Read directly and not through hasOperation(): the hang-up must have reached the stack by
        // the time stopPjSip() returns.
        QVERIFY(m_script->operations().contains(QStringLiteral("hangup(%1)").arg(call->getId())));
    }
};

// Runs the tests on a QCoreApplication without a window system. Its event loop is what the waits
// keep turning and what settle() posts its answer to.
QTEST_GUILESS_MAIN(TstSoftphoneCalls)
#include "tst_softphonecalls.moc"
