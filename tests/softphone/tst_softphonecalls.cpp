#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "siplog.h"
#include "data/call/phonecalllist.h"
#include "softphone/kxcall.h"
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

QList<Report> reports(const QSignalSpy &spy)
{
    QList<Report> result;
    for (const QList<QVariant> &signal : spy)
        result.append({signal.at(1).value<KxCall::CallState>(), signal.at(2).toInt()});
    return result;
}

} // namespace

Q_DECLARE_METATYPE(QList<StackStep>)
Q_DECLARE_METATYPE(QList<Report>)

// The softphone's calls over the test stack: what the stack's states
// become, hold, transfer, incoming calls and the clean-up of calls the
// server no longer knows.
class TstSoftphoneCalls : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QSharedPointer<TestSipStackScript> m_script;
    SoftphoneFixture *f = nullptr;

    bool hasOperation(const QString &operation) const
    {
        return QTest::qWaitFor([&] { return m_script->operations().contains(operation); }, 10000);
    }

    int count(const QString &operation) const { return int(m_script->operations().count(operation)); }

    // Every report the stack has handed out so far has reached the GUI
    // thread: a job queued behind them comes back last.
    bool settle()
    {
        if (!QTest::qWaitFor(
                    [this] {
                        QMutexLocker lock(&m_script->mutex);
                        return m_script->events.isEmpty() && m_script->incomingToAnnounce == 0;
                    },
                    10000))
            return false;
        bool back = false;
        vx::KxSoftphone::postStackJob([&back](vx::SipStack &) {
            QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [&back] { back = true; }, Qt::QueuedConnection);
        });
        return QTest::qWaitFor([&back] { return back; }, 10000);
    }

    KxCallPtr dialConnected(const QString &destination)
    {
        KxCallPtr call = f->softphone->dial(destination);
        if (!call || !hasOperation(QStringLiteral("makeCall(%1,%2@testinstance)").arg(call->getId()).arg(destination)))
            return {};
        m_script->report(call->getId(), SipInviteState::Calling, 100);
        m_script->report(call->getId(), SipInviteState::Confirmed, 200);
        if (!QTest::qWaitFor([&call] { return call->getCallState() == KxCall::BUSY; }, 10000))
            return {};
        return call;
    }

private slots:
    void initTestCase() { qRegisterMetaType<KxCall::CallState>(); }

    void init()
    {
        QVERIFY(m_dir.isValid());
        s_lines.clear();
        qInstallMessageHandler(capture);
        m_script = QSharedPointer<TestSipStackScript>::create();
        f = new SoftphoneFixture(TestSipStack::factory(m_script), m_dir.path());
        QVERIFY(f->start());
        QSignalSpy state(f->softphone, &vx::KxSoftphone::registerStateChanged);
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        f->environment()->setCurrentServerAddress(QStringLiteral("127.0.0.1"));
        f->setDevices({{QStringLiteral("soft"), QStringLiteral("Integrated Softphone"), true}});
        f->account()->devices()->selectDevice(QStringLiteral("soft"));
        f->account()->setConnectionState(Account::ConnectionSyncing);
        QVERIFY(QTest::qWaitFor([&] { return !state.isEmpty() && state.last().at(0).toBool(); }, 10000));
    }

    void cleanup()
    {
        delete f;
        f = nullptr;
        qInstallMessageHandler(nullptr);
        QCOMPARE(vx::SipStack::offThreadCalls(), 0);
    }

    void outgoingCallStates_data()
    {
        QTest::addColumn<QList<StackStep>>("steps");
        QTest::addColumn<QList<Report>>("expected");
        QTest::addColumn<bool>("seen183");
        using S = SipInviteState;
        QTest::newRow("rings, connects, ends")
                << QList<StackStep>{{S::Idle, 0}, {S::Calling, 100}, {S::Early, 180}, {S::Confirmed, 200}, {S::Ended, 200}}
                << QList<Report>{{KxCall::ringing, 100}, {KxCall::ringing, 180}, {KxCall::BUSY, 200},
                                 {KxCall::disconnected, 200}}
                << false;
        QTest::newRow("early media before ringing")
                << QList<StackStep>{{S::Calling, 100}, {S::EarlyMedia, 183}, {S::Early, 180}, {S::Ended, 487}}
                << QList<Report>{{KxCall::ringing, 100}, {KxCall::ringing, 183}, {KxCall::ringing, 180},
                                 {KxCall::disconnected, 487}}
                << true;
        QTest::newRow("busy callee") << QList<StackStep>{{S::Calling, 100}, {S::Ended, 486}}
                                     << QList<Report>{{KxCall::ringing, 100}, {KxCall::disconnected, 486}} << false;
        QTest::newRow("held by the far end stays BUSY")
                << QList<StackStep>{{S::Confirmed, 200}, {S::PausedByRemote, 200}, {S::Confirmed, 200}, {S::Ended, 200}}
                << QList<Report>{{KxCall::BUSY, 200}, {KxCall::disconnected, 200}} << false;
        QTest::newRow("pausing and paused are OnHold")
                << QList<StackStep>{{S::Confirmed, 200}, {S::Pausing, 200}, {S::Paused, 200}, {S::Confirmed, 200}}
                << QList<Report>{{KxCall::BUSY, 200}, {KxCall::OnHold, 200}, {KxCall::BUSY, 200}} << false;
        QTest::newRow("end and error report disconnected once")
                << QList<StackStep>{{S::Confirmed, 200}, {S::Ended, 200}, {S::Ended, 500}, {S::Confirmed, 200}}
                << QList<Report>{{KxCall::BUSY, 200}, {KxCall::disconnected, 200}} << false;
    }

    void outgoingCallStates()
    {
        QFETCH(QList<StackStep>, steps);
        QFETCH(QList<Report>, expected);
        QFETCH(bool, seen183);
        QSignalSpy added(f->softphone, &vx::KxSoftphone::newCall);
        QSignalSpy count(f->softphone, &vx::KxSoftphone::callsCountChanged);
        const KxCallPtr call = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(call);
        QCOMPARE(added.size(), 1);
        QCOMPARE(count.size(), 1);
        QVERIFY(!call->isIncoming());
        QVERIFY(hasOperation(QStringLiteral("makeCall(%1,bob@testinstance)").arg(call->getId())));
        QSignalSpy states(call.data(), &KxCall::callState);
        for (const StackStep &step : steps)
            m_script->report(call->getId(), step.first, step.second);
        QVERIFY(settle());
        QCOMPARE(reports(states), expected);
        QCOMPARE(call->hasSeen183(), seen183);
        QCOMPARE(call->sipCallId(), QStringLiteral("call-%1@test").arg(call->getId()));
        const bool ended = expected.last().first == KxCall::disconnected;
        QCOMPARE(f->softphone->sipCallsCount(), ended ? 0 : 1);
        QCOMPARE(count.size(), ended ? 2 : 1);
    }

    // Ids are the softphone's own and never come back, whichever side
    // started the call.
    void callIdsAreNeverReused()
    {
        QSet<int> ids;
        for (int i = 0; i < 3; ++i) {
            const KxCallPtr call = f->softphone->dial(QStringLiteral("bob"));
            QVERIFY(call);
            QVERIFY(hasOperation(QStringLiteral("makeCall(%1,bob@testinstance)").arg(call->getId())));
            ids.insert(call->getId());
            m_script->report(call->getId(), SipInviteState::Ended, 486);
            QVERIFY(QTest::qWaitFor([this] { return f->softphone->sipCallsCount() == 0; }, 10000));
            m_script->announceIncomingCall();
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
        call->hold(true);
        call->hold(true);
        QVERIFY(hasOperation(hold));
        // The stack's own steps, and a state report while held, keep it held.
        m_script->report(call->getId(), SipInviteState::Pausing, 200);
        m_script->report(call->getId(), SipInviteState::Paused, 200);
        m_script->report(call->getId(), SipInviteState::Confirmed, 200);
        QVERIFY(settle());
        QCOMPARE(count(hold), 1);
        QCOMPARE(reports(states), QList<Report>({{KxCall::OnHold, 200}}));
        QCOMPARE(call->getCallState(), KxCall::OnHold);

        call->hold(false);
        call->hold(false);
        QVERIFY(hasOperation(resume));
        m_script->report(call->getId(), SipInviteState::Confirmed, 200);
        QVERIFY(settle());
        QCOMPARE(count(resume), 1);
        QCOMPARE(reports(states), QList<Report>({{KxCall::OnHold, 200}, {KxCall::BUSY, 200}}));
    }

    void refusedHoldReportsTheRealState()
    {
        const KxCallPtr call = dialConnected(QStringLiteral("bob"));
        QVERIFY(call);
        QSignalSpy states(call.data(), &KxCall::callState);
        {
            QMutexLocker lock(&m_script->mutex);
            m_script->refuseHold = true;
        }
        call->hold(true);
        QVERIFY(QTest::qWaitFor([&] { return states.size() == 2; }, 10000));
        QCOMPARE(reports(states), QList<Report>({{KxCall::OnHold, 200}, {KxCall::BUSY, 200}}));
        QCOMPARE(call->getCallState(), KxCall::BUSY);
        QVERIFY(logged(QStringLiteral("Exception on hold: hold refused")));
        // Still not held: the next request goes out again.
        call->hold(true);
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
        QCOMPARE(call->thread(), QThread::currentThread());
        QCOMPARE(call->getId(), m_script->incomingCallIds().first());
        QCOMPARE(call->getCallState(), KxCall::ringing);
        QVERIFY(hasOperation(QStringLiteral("answer(%1,180)").arg(call->getId())));

        QSignalSpy accepting(call.data(), &KxCall::accepting);
        QVERIFY(f->softphone->accept(call->sipCallId()));
        QCOMPARE(accepting.size(), 1);
        QVERIFY(hasOperation(QStringLiteral("answer(%1,200)").arg(call->getId())));

        m_script->announceIncomingCall();
        QVERIFY(settle());
        QCOMPARE(added.size(), 2);
        QCOMPARE(f->softphone->sipCallsCount(), 2);
    }

    void completedTransferReportsDisconnected()
    {
        const KxCallPtr first = dialConnected(QStringLiteral("bob"));
        QVERIFY(first);
        // Dialling holds the connected call.
        const KxCallPtr second = dialConnected(QStringLiteral("carol"));
        QVERIFY(second);
        QVERIFY(hasOperation(QStringLiteral("hold(%1,true)").arg(first->getId())));
        QCOMPARE(first->getCallState(), KxCall::OnHold);

        QVERIFY(!f->softphone->transfer(QStringLiteral("123")));
        QVERIFY(f->softphone->transfer(QString()));
        QVERIFY(hasOperation(QStringLiteral("transfer(%1,%2)").arg(second->getId()).arg(first->getId())));
        QCOMPARE(count(QStringLiteral("hold(%1,true)").arg(second->getId())), 1);

        QSignalSpy states(second.data(), &KxCall::callState);
        m_script->report(second->getId(), SipCallEvent::TransferDone);
        m_script->report(second->getId(), SipInviteState::Ended, 200);
        QVERIFY(settle());
        QCOMPARE(reports(states), QList<Report>({{KxCall::disconnected, 200}}));
        QCOMPARE(f->softphone->sipCallsCount(), 1);
    }

    void dialRefusals()
    {
        // A call in progress blocks a second dial.
        const KxCallPtr ringing = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(ringing);
        QVERIFY(hasOperation(QStringLiteral("makeCall(%1,bob@testinstance)").arg(ringing->getId())));
        m_script->report(ringing->getId(), SipInviteState::Calling, 100);
        QVERIFY(QTest::qWaitFor([&] { return ringing->getCallState() == KxCall::ringing; }, 10000));
        QVERIFY(!f->softphone->dial(QStringLiteral("carol")));
        QVERIFY(logged(QStringLiteral("is still in progress")));
        QVERIFY(f->softphone->hasOutboundRingingCall());

        // A refused call leaves the list as it was.
        m_script->report(ringing->getId(), SipInviteState::Ended, 487);
        QVERIFY(QTest::qWaitFor([this] { return f->softphone->sipCallsCount() == 0; }, 10000));
        {
            QMutexLocker lock(&m_script->mutex);
            m_script->refuseCalls = true;
        }
        QSignalSpy count(f->softphone, &vx::KxSoftphone::callsCountChanged);
        QVERIFY(f->softphone->dial(QStringLiteral("carol")));
        QVERIFY(QTest::qWaitFor([] { return logged(QStringLiteral("Exception on dial: call refused")); }, 10000));
        QCOMPARE(f->softphone->sipCallsCount(), 0);
        QCOMPARE(count.size(), 2);

        // Without the account nothing is dialled.
        f->account()->setConnectionState(Account::ConnectionDisconnected);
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
        list->add(phonecall);
        QVERIFY(logged(QStringLiteral("Call list is non-zero, stopping cleanup timer")));
        f->softphone->cleanupCalls();
        QVERIFY(logged(QStringLiteral("but there are still data::Phonecall calls, doing nothing")));

        phonecall->finish(false);
        QVERIFY(logged(QStringLiteral("Call list dropped to 0 but there are still sip calls, starting cleanup timer")));
        f->softphone->cleanupCalls();
        QVERIFY(logged(QStringLiteral("there are no data::Phonecalls left, but still 1 KxCalls. Cleaning up")));
        QVERIFY(hasOperation(QStringLiteral("hangup(%1)").arg(call->getId())));
    }

    // Leaving the server hangs every call up and forgets it at once.
    void stoppingEndsTheCalls()
    {
        const KxCallPtr call = dialConnected(QStringLiteral("bob"));
        QVERIFY(call);
        QSignalSpy count(f->softphone, &vx::KxSoftphone::callsCountChanged);
        f->softphone->stopPjSip(false);
        QCOMPARE(f->softphone->sipCallsCount(), 0);
        QCOMPARE(count.size(), 0);
        QVERIFY(m_script->operations().contains(QStringLiteral("hangup(%1)").arg(call->getId())));
    }
};

QTEST_GUILESS_MAIN(TstSoftphoneCalls)
#include "tst_softphonecalls.moc"
