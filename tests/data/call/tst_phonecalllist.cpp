/*
 * Drives a PhonecallList, taken from a new Account for each test, and checks its answers, its
 * signals and the order in which they come. The tests build calls with makeCall() and devices with
 * device(), add them, then change a state, a device or the connection and compare what the list
 * reports. Signal spies count single signals, while SignalLog is used where the order across
 * several signals matters. Some reactions of the list come only through the event loop, so those
 * tests wait with a time limit; the others compare right after the call.
 */
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "cmd/location/deviceentry.h"
#include "data/account.h"
#include "data/call/phonecalllist.h"

using namespace data;
using data::call::Phonecall;
using data::call::PhonecallList;
using data::call::PhonecallPtr;
using data::call::PhonecallQmlProxy;

namespace {

// The numeric id is looked up as text later on: a device made with id 7 is found by
// activeCallOnDevice("7").
DevicePtr device(int id, const QString &name, const QString &type = QStringLiteral("desk"),
                 const QStringList &capabilities = {})
{
    vx::cmd::location::DeviceEntry e;
    e.phonedevice().setId(id);
    e.phonedevice().setName(name);
    e.phonedevice().setType(type);
    e.phonedevice().setCapabilities(capabilities);
    return DevicePtr::create(e, nullptr);
}

// The id is set before the call reaches the list, so add() treats it as initialized and announces
// both newPhonecall and newPhonecallInitialized. Tests that need a call without an id use
// PhonecallPtr::create() directly.
PhonecallPtr makeCall(qint64 id, Phonecall::PhoneStateType state, const DevicePtr &preferred = {},
                      bool outbound = false)
{
    const PhonecallPtr call = PhonecallPtr::create();
    call->setId(id);
    call->setState(state);
    call->setPreferredDevice(preferred);
    call->setOutbound(outbound);
    // The id goes into the contact name, so id 3 gives "contacts/c3" and calls with different ids
    // get different participants.
    call->setParticipant(Contact::create(QStringLiteral("contacts/c%1").arg(id)));
    return call;
}

// Records the list's signals in the order they come.
struct SignalLog : QObject
{
    QStringList names;
    // The connections are direct, as everything lives in one thread, so a name is appended while
    // the signal is being emitted and the order in names is the order of emission. Signals sent
    // before the log is built are not in it.
    explicit SignalLog(PhonecallList *list)
    {
        connect(list, &PhonecallList::callsCountChanged, this, [this] { names << "callsCount"; });
        connect(list, &PhonecallList::newPhonecall, this, [this] { names << "newPhonecall"; });
        connect(list, &PhonecallList::newPhonecallInitialized, this, [this] { names << "initialized"; });
        connect(list, &PhonecallList::activeCallChanged, this, [this] { names << "activeCall"; });
        connect(list, &PhonecallList::allCallsOnSameDeviceChanged, this, [this] { names << "sameDevice"; });
        // qOverload<>() picks the list's own dataChanged without arguments; the model's signal of
        // the same name, which carries indexes and roles, is not logged.
        connect(list, qOverload<>(&PhonecallList::dataChanged), this, [this] { names << "data"; });
        connect(list, &QAbstractItemModel::rowsInserted, this, [this] { names << "inserted"; });
        connect(list, &QAbstractItemModel::rowsRemoved, this, [this] { names << "removed"; });
    }
};

} // namespace

class TestPhonecallList : public QObject
{
    Q_OBJECT

    AccountPtr m_account;
    // Borrowed from m_account and not deleted here. cleanup() sets it to null before releasing the
    // account, so it does not outlive its source.
    PhonecallList *m_list = nullptr;

    // The order of calls becomes the row order, which decides ties for the active call.
    void addAll(const QList<PhonecallPtr> &calls)
    {
        for (const PhonecallPtr &call : calls)
            m_list->add(call);
    }

private slots:
    // QtTest runs this before each test function and again for each data row, so no row sees calls
    // left by the one before.
    void init()
    {
        m_account = Account::create();
        m_list = m_account->calls();
    }

    void cleanup()
    {
        m_list = nullptr;
        m_account.reset();
    }

    // An empty list answers true to allCallsOnSoftphone() and allRinging(), but false to
    // allCallsOnSameDevice(). Code that relies on the first two must check for calls separately.
    void emptyListAnswers()
    {
        QVERIFY(!m_list->activeCall());
        QVERIFY(!m_list->findWaitingCall());
        QVERIFY(!m_list->property("activeCall").value<PhonecallQmlProxy>().item());
        QVERIFY(m_list->allCallsOnSoftphone());
        QVERIFY(m_list->allRinging());
        QVERIFY(!m_list->allCallsOnSameDevice());
        QVERIFY(!m_list->isInConference());
        QVERIFY(!m_list->canSwap());
        QVERIFY(!m_list->attendedTransferAvailable());
        QVERIFY(m_list->transferCandidateNameOrNumber().isEmpty());
        QCOMPARE(m_list->rowCount(), 0);
        // There is no row 0 yet, but data() must still give a valid variant: a proxy whose item is
        // null, not an empty QVariant.
        const QVariant outside = m_list->data(m_list->index(0), PhonecallList::PhonecallRole);
        QVERIFY(outside.isValid());
        QVERIFY(!outside.value<PhonecallQmlProxy>().item());
        // 256 is Qt::UserRole, the first number free for a model's own roles. Other tests use 256
        // and 257 as literals, so renumbering the roles breaks them as well.
        QCOMPARE(m_list->roleNames().value(256), QByteArray("phonecall"));
        QCOMPARE(m_list->roleNames().value(257), QByteArray("conferenceState"));
    }

    // The row is in the model before any other signal goes out, so a slot on callsCountChanged or
    // newPhonecall can already find the call there.
    void addAnnouncesTheRowThenTheCall()
    {
        SignalLog log(m_list);
        QSignalSpy inserted(m_list, &QAbstractItemModel::rowsInserted);
        const PhonecallPtr call = makeCall(3, Phonecall::Ringing);
        m_list->add(call);
        QCOMPARE(log.names, (QStringList{"inserted", "callsCount", "newPhonecall", "initialized", "activeCall",
                                         "sameDevice", "data"}));
        // Arguments 1 and 2 of rowsInserted are the first and last new row. The first call gives 0
        // to 0, and the second lands on row 1, so add() appends.
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(0).at(2).toInt(), 0);
        m_list->add(makeCall(4, Phonecall::Ringing));
        QCOMPARE(inserted.at(1).at(1).toInt(), 1);
        QCOMPARE(m_list->data(m_list->index(0), 256).value<PhonecallQmlProxy>().item(), call.data());
        // 258 is one past the named roles, and reading it yields a proxy without a call.
        QVERIFY(!m_list->data(m_list->index(0), 258).value<PhonecallQmlProxy>().item());
        QCOMPARE(m_list->data(m_list->index(0), 257).toBool(), false);
    }

    // A call added without an id is announced by newPhonecall at once, but newPhonecallInitialized
    // is held back until setId() gives it one.
    void temporaryCallIsInitializedWithItsId()
    {
        QSignalSpy added(m_list, &PhonecallList::newPhonecall);
        QSignalSpy initialized(m_list, &PhonecallList::newPhonecallInitialized);
        const PhonecallPtr call = PhonecallPtr::create();
        m_list->add(call);
        QCOMPARE(added.count(), 1);
        QCOMPARE(initialized.count(), 0);
        // This is 2147483659, too large for a signed 32-bit int. Losing the high bits on the way
        // would make the lookup by bigId fail, and keeping only the low 31 bits would leave 11,
        // which is why 11 must find nothing.
        const qint64 bigId = (qint64(1) << 31) + 11;
        call->setId(bigId);
        QCOMPARE(initialized.count(), 1);
        QCOMPARE(initialized.at(0).at(0).value<PhonecallPtr>(), call);
        QCOMPARE(m_list->phonecallById(bigId), call);
        QVERIFY(!m_list->phonecallById(11));
        // Once only.
        emit call->idInitialized();
        QCOMPARE(initialized.count(), 1);
    }

    // Taken together the rows fix the precedence Precall, Ringing, Busy, Hold, Hangup, Postcall,
    // with ties going to the lowest row. A moveToFront of -1 means no move. activeRow counts in
    // the order the calls were added, not in the list after the move: the last row expects 1
    // although that call then sits in row 0.
    void activeCallByStateOrder_data()
    {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<int>("moveToFront");
        QTest::addColumn<int>("activeRow");
        using P = Phonecall;
        QTest::newRow("one postcall call") << QList<int>{P::Postcall} << -1 << 0;
        QTest::newRow("ringing over busy") << QList<int>{P::Busy, P::Ringing} << -1 << 1;
        QTest::newRow("precall over both") << QList<int>{P::Busy, P::Ringing, P::Precall} << -1 << 2;
        QTest::newRow("busy over hold") << QList<int>{P::Hold, P::Busy} << -1 << 1;
        QTest::newRow("hold over hangup") << QList<int>{P::Hangup, P::Hold} << -1 << 1;
        QTest::newRow("hangup over postcall") << QList<int>{P::Postcall, P::Hangup} << -1 << 1;
        QTest::newRow("two busy: row 0") << QList<int>{P::Busy, P::Busy} << -1 << 0;
        QTest::newRow("two busy: moved to front") << QList<int>{P::Busy, P::Busy} << 1 << 1;
    }

    void activeCallByStateOrder()
    {
        QFETCH(QList<int>, states);
        QFETCH(int, moveToFront);
        QFETCH(int, activeRow);
        QList<PhonecallPtr> calls;
        for (int i = 0; i < states.size(); ++i)
            calls << makeCall(i + 1, Phonecall::PhoneStateType(states.at(i)));
        addAll(calls);
        if (moveToFront >= 0) {
            QSignalSpy moved(m_list, &QAbstractItemModel::rowsMoved);
            QSignalSpy active(m_list, &PhonecallList::activeCallChanged);
            m_list->moveToFront(calls.at(moveToFront));
            QCOMPARE(moved.count(), 1);
            // In rowsMoved, argument 1 is the first source row and argument 4 the destination, so
            // moving the second call reports 1 and 0.
            QCOMPARE(moved.at(0).at(1).toInt(), moveToFront);
            QCOMPARE(moved.at(0).at(4).toInt(), 0);
            // Both calls are busy, so the new row order alone changes which one is active, and
            // this has to be signalled.
            QCOMPARE(active.count(), 1);
            QCOMPARE(m_list->phonecalls().first(), calls.at(moveToFront));
            // Already in front: nothing.
            m_list->moveToFront(calls.at(moveToFront));
            QCOMPARE(moved.count(), 1);
            QCOMPARE(active.count(), 1);
        }
        QCOMPARE(m_list->activeCall(), calls.at(activeRow));
        // Reading through the property system takes the path QML uses, where the call comes
        // wrapped in a proxy holding a raw pointer.
        QCOMPARE(m_list->property("activeCall").value<PhonecallQmlProxy>().item(), calls.at(activeRow).data());
    }

    // The device id narrows the search before state precedence applies. The ringing call wins for
    // the whole list, but it has no preferred device, so device 7 still answers with the busy one.
    // An empty id sets no such limit and finds a call without a device.
    void activeCallOnADevice()
    {
        const DevicePtr desk = device(7, QStringLiteral("desk"));
        const PhonecallPtr lone = makeCall(1, Phonecall::Busy);
        m_list->add(lone);
        QVERIFY(!m_list->activeCallOnDevice(QStringLiteral("7")));
        QCOMPARE(m_list->activeCallOnDevice(QString()), lone);
        lone->setPreferredDevice(desk);
        QCOMPARE(m_list->activeCallOnDevice(QStringLiteral("7")), lone);
        const PhonecallPtr ringing = makeCall(2, Phonecall::Ringing);
        m_list->add(ringing);
        QCOMPARE(m_list->activeCall(), ringing);
        QCOMPARE(m_list->activeCallOnDevice(QStringLiteral("7")), lone);
        QVERIFY(!m_list->activeCallOnDevice(QStringLiteral("8")));
    }

    // A ringing call counts as waiting only beside another call; alone it is an incoming call
    // while idle. Adding the busy call therefore flips both answers for the same ringing call.
    // Marking that call outbound ends the waiting, since nobody is calling in.
    void waitingCall()
    {
        const PhonecallPtr lone = makeCall(1, Phonecall::Ringing);
        m_list->add(lone);
        QVERIFY(!m_list->findWaitingCall());
        QVERIFY(m_list->hasIncomingCallWhileIdle());
        const PhonecallPtr busy = makeCall(2, Phonecall::Busy);
        m_list->add(busy);
        QCOMPARE(m_list->findWaitingCall(), lone);
        QCOMPARE(m_list->property("waitingCall").value<PhonecallQmlProxy>().item(), lone.data());
        QVERIFY(!m_list->hasIncomingCallWhileIdle());
        lone->setOutbound(true);
        QVERIFY(!m_list->findWaitingCall());
    }

    // candidateOfFirst is the id of the transfer candidate for call 1, with 0 for none. The
    // columns vary independently: two busy calls have a candidate but no attended transfer, and
    // two held calls can be swapped but not transferred that way. Only the busy and held pair on
    // the softphone allows a conference.
    void pairsOfCalls_data()
    {
        QTest::addColumn<int>("firstState");
        QTest::addColumn<QString>("firstDevice");
        QTest::addColumn<int>("secondState");
        QTest::addColumn<QString>("secondDevice");
        QTest::addColumn<bool>("sameDevice");
        QTest::addColumn<bool>("canSwap");
        QTest::addColumn<bool>("attended");
        QTest::addColumn<int>("candidateOfFirst");
        QTest::addColumn<bool>("conferencePossible");
        using P = Phonecall;
        QTest::newRow("busy and held on the softphone")
                << int(P::Busy) << "soft" << int(P::Hold) << "soft" << true << true << true << 2 << true;
        QTest::newRow("two busy on the softphone")
                << int(P::Busy) << "soft" << int(P::Busy) << "soft" << true << false << false << 2 << false;
        // The desk phone also lists "hold" among its capabilities, yet swapping stays unavailable,
        // so that capability alone does not allow it.
        QTest::newRow("busy and held on a desk phone")
                << int(P::Busy) << "desk" << int(P::Hold) << "desk" << true << false << true << 2 << false;
        QTest::newRow("busy and held on two devices")
                << int(P::Busy) << "soft" << int(P::Hold) << "desk" << false << false << false << 0 << false;
        // Two missing devices count as the same device. Here attendedTransferAvailable() is true
        // while transferCandidate() returns null, so the first must not be taken as a promise of
        // the second.
        QTest::newRow("no preferred devices")
                << int(P::Busy) << "" << int(P::Hold) << "" << true << true << true << 0 << false;
        QTest::newRow("two held on the softphone")
                << int(P::Hold) << "soft" << int(P::Hold) << "soft" << true << true << false << 2 << false;
    }

    void pairsOfCalls()
    {
        QFETCH(int, firstState);
        QFETCH(QString, firstDevice);
        QFETCH(int, secondState);
        QFETCH(QString, secondDevice);
        QFETCH(bool, sameDevice);
        QFETCH(bool, canSwap);
        QFETCH(bool, attended);
        QFETCH(int, candidateOfFirst);
        QFETCH(bool, conferencePossible);
        // The empty device name in the table is not a key, so value() returns a null DevicePtr and
        // the call has no preferred device. Only "soft" carries the "conference" capability.
        const QHash<QString, DevicePtr> devices{
                {"soft", device(1, "soft", "Integrated Softphone", {"conference", "hold"})},
                {"desk", device(2, "desk", "desk", {"hold"})}};
        const PhonecallPtr first = makeCall(1, Phonecall::PhoneStateType(firstState), devices.value(firstDevice));
        const PhonecallPtr second = makeCall(2, Phonecall::PhoneStateType(secondState), devices.value(secondDevice));
        second->setParticipantNumber(QStringLiteral("201"));
        addAll({first, second});
        QCOMPARE(m_list->allCallsOnSameDevice(), sameDevice);
        QCOMPARE(m_list->canSwap(), canSwap);
        QCOMPARE(m_list->attendedTransferAvailable(), attended);
        const PhonecallPtr candidate = m_list->transferCandidate(1);
        // Using 0 for a null candidate works because the ids here start at 1.
        QCOMPARE(candidate ? int(candidate->id()) : 0, candidateOfFirst);
        QCOMPARE(m_list->isConferencePossible(), conferencePossible);
        // By state and row precedence call 1 is active in all six rows, so the name is expected to
        // be that of call 2, or empty in the two rows without a candidate.
        const PhonecallPtr active = m_list->activeCall();
        const PhonecallPtr activeCandidate = m_list->transferCandidate(active->id());
        QCOMPARE(m_list->transferCandidateNameOrNumber(),
                 activeCandidate ? activeCandidate->callDisplayName() : QString());
    }

    // The pair is first shown to allow both actions, so the later refusals can come only from the
    // changed participant name. One such participant is enough, and the list must notice a name
    // set after the call was added.
    void systemOrDoorbellCallsForbidSwapAndConference()
    {
        const DevicePtr soft = device(1, "soft", "Integrated Softphone", {"conference"});
        const PhonecallPtr busy = makeCall(1, Phonecall::Busy, soft);
        const PhonecallPtr held = makeCall(2, Phonecall::Hold, soft);
        addAll({busy, held});
        QVERIFY(m_list->canSwap());
        QVERIFY(m_list->isConferencePossible());
        held->participant()->setFullName(QStringLiteral("System call"));
        QVERIFY(m_list->isSystemCallInvolved());
        QVERIFY(!m_list->canSwap());
        QVERIFY(!m_list->isConferencePossible());
    }

    // unheld lists the ids that must get doUnhold, in order. With two held calls, call 1 is the
    // active one by its row, so the swap resumes the other, call 2.
    void swapResumesTheHeldCall_data()
    {
        QTest::addColumn<int>("firstState");
        QTest::addColumn<int>("secondState");
        QTest::addColumn<QList<int>>("unheld");
        QTest::newRow("busy and held") << int(Phonecall::Busy) << int(Phonecall::Hold) << QList<int>{2};
        QTest::newRow("held and busy") << int(Phonecall::Hold) << int(Phonecall::Busy) << QList<int>{1};
        QTest::newRow("two held") << int(Phonecall::Hold) << int(Phonecall::Hold) << QList<int>{2};
    }

    void swapResumesTheHeldCall()
    {
        QFETCH(int, firstState);
        QFETCH(int, secondState);
        QFETCH(QList<int>, unheld);
        const PhonecallPtr first = makeCall(1, Phonecall::PhoneStateType(firstState));
        const PhonecallPtr second = makeCall(2, Phonecall::PhoneStateType(secondState));
        addAll({first, second});
        QList<int> seen;
        // Both calls are watched for doHold because swapCalls() must not send it, not even to the
        // busy call: the swap consists of the single doUnhold.
        QSignalSpy holds1(first.data(), &Phonecall::doHold);
        QSignalSpy holds2(second.data(), &Phonecall::doHold);
        connect(first.data(), &Phonecall::doUnhold, this, [&seen] { seen << 1; });
        connect(second.data(), &Phonecall::doUnhold, this, [&seen] { seen << 2; });
        m_list->swapCalls();
        QCOMPARE(seen, unheld);
        QCOMPARE(holds1.count() + holds2.count(), 0);
    }

    // Two busy calls on one device make a conference. The flags can be read as soon as they are
    // updated, whereas newConferenceCall comes later through the event loop and merges quick
    // changes into one notice.
    void conferenceFlagsAndNotice()
    {
        const DevicePtr soft = device(1, "soft", "Integrated Softphone");
        const PhonecallPtr first = makeCall(1, Phonecall::Busy, soft);
        const PhonecallPtr second = makeCall(2, Phonecall::Ringing, soft);
        addAll({first, second});
        QSignalSpy notice(m_list, &PhonecallList::newConferenceCall);
        // This is the model's dataChanged with indexes and roles, not the list's signal without
        // arguments.
        QSignalSpy cells(m_list, &QAbstractItemModel::dataChanged);
        // A burst of changes gives one notice, after the last of them.
        second->setState(Phonecall::Hold);
        second->setState(Phonecall::Busy);
        // Calling this directly makes the flags current without running the event loop, so the
        // checks below need no wait.
        m_list->updateConferenceFlags();
        QVERIFY(m_list->isInConference());
        QCOMPARE(m_list->data(m_list->index(0), 257).toBool(), true);
        QCOMPARE(m_list->data(m_list->index(1), 257).toBool(), true);
        QCOMPARE(m_list->conferenceCalls().size(), 2);
        QVERIFY(notice.wait(20000));
        // The extra 400 ms leave time for a second notice to show up. Any row announced again in
        // this time would also push the count of cells past 4.
        QTest::qWait(400);
        QCOMPARE(notice.count(), 1);
        // Rows were announced for both roles: two state changes, two flags.
        QCOMPARE(cells.count(), 4);
        // Argument 2 of dataChanged is the list of roles.
        for (const auto &args : std::as_const(cells))
            QCOMPARE(args.at(2).value<QList<int>>(), (QList<int>{256, 257}));

        // Apart on two devices: the flags go back.
        second->setPreferredDevice(device(2, "desk"));
        // Moving one call away has to clear the flag on both, including the first, whose device
        // did not change.
        m_list->updateConferenceFlags();
        QVERIFY(!first->inConference() && !second->inConference());
        QVERIFY(!m_list->isInConference());
    }

    // The other calls are asked to hang up at once, but the kept one is accepted only when the
    // last of them has left. With three calls, finishing a leaves two and nothing happens;
    // finishing b leaves only kept and triggers doAccept.
    void hangupAndAcceptWaitsForTheOthers()
    {
        const PhonecallPtr kept = makeCall(1, Phonecall::Ringing);
        const PhonecallPtr a = makeCall(2, Phonecall::Busy);
        const PhonecallPtr b = makeCall(3, Phonecall::Hold);
        addAll({kept, a, b});
        QSignalSpy accepted(kept.data(), &Phonecall::doAccept);
        QSignalSpy hungA(a.data(), &Phonecall::doHangup);
        QSignalSpy hungB(b.data(), &Phonecall::doHangup);
        QSignalSpy hungKept(kept.data(), &Phonecall::doHangup);
        m_list->hangupAndAcceptPhonecallById(1);
        QCOMPARE(hungA.count(), 1);
        QCOMPARE(hungB.count(), 1);
        QCOMPARE(hungKept.count(), 0);
        a->finish(false);
        QCOMPARE(accepted.count(), 0);
        b->finish(false);
        QCOMPARE(accepted.count(), 1);
        // The watch has ended.
        emit m_list->callsCountChanged();
        // The signal was raised by hand with only the kept call in the list, the same situation
        // that led to the accept. A watch still connected would make this 2.
        QCOMPARE(accepted.count(), 1);
    }

    // After kept and a have finished, b is the only call left. A count of one is thus no
    // sufficient reason to accept: the remaining call must be the kept one.
    void hangupAndAcceptAcceptsNothingWhenTheKeptCallLeaves()
    {
        const PhonecallPtr kept = makeCall(1, Phonecall::Ringing);
        const PhonecallPtr a = makeCall(2, Phonecall::Busy);
        const PhonecallPtr b = makeCall(3, Phonecall::Busy);
        addAll({kept, a, b});
        QSignalSpy accepted(kept.data(), &Phonecall::doAccept);
        m_list->hangupAndAcceptPhonecallById(1);
        kept->finish(false);
        a->finish(false);
        b->finish(false);
        QCOMPARE(accepted.count(), 0);
    }

    // nextState is the state the first call takes after the request, with -1 for no change; an
    // empty warning means none is expected. A held call is transferred straight away, a busy one
    // is put on hold first and transferred once it reports Hold.
    void switchDevice_data()
    {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<int>("nextState");
        QTest::addColumn<int>("holds");
        QTest::addColumn<int>("transfers");
        QTest::addColumn<QString>("warning");
        using P = Phonecall;
        QTest::newRow("single held call") << QList<int>{P::Hold} << -1 << 0 << 1 << "";
        QTest::newRow("busy, then held") << QList<int>{P::Busy} << int(P::Hold) << 1 << 1 << "";
        QTest::newRow("busy, then hung up") << QList<int>{P::Busy} << int(P::Hangup) << 1 << 0 << "";
        QTest::newRow("no call") << QList<int>{} << -1 << 0 << 0 << "No call found to switch device";
        QTest::newRow("ringing") << QList<int>{P::Ringing} << -1 << 0 << 0 << "Can not switch a call which is not busy";
        // The same held call that may switch when alone is refused beside a second call, even one
        // that is already hanging up.
        QTest::newRow("held with another call")
                << QList<int>{P::Hold, P::Hangup} << -1 << 0 << 0 << "Can not switch a call which is not busy";
    }

    void switchDevice()
    {
        QFETCH(QList<int>, states);
        QFETCH(int, nextState);
        QFETCH(int, holds);
        QFETCH(int, transfers);
        QFETCH(QString, warning);
        QList<PhonecallPtr> calls;
        for (int i = 0; i < states.size(); ++i)
            calls << makeCall(i + 1, Phonecall::PhoneStateType(states.at(i)));
        addAll(calls);
        int holdCount = 0;
        QStringList targets;
        for (const PhonecallPtr &call : std::as_const(calls)) {
            connect(call.data(), &Phonecall::doHold, this, [&holdCount] { ++holdCount; });
            connect(call.data(), &Phonecall::doTransfer, this, [&targets](const QString &t) { targets << t; });
        }
        // ignoreMessage() also makes the test fail if the warning does not come, so it must be
        // registered before switchDevice() runs.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
        m_list->switchDevice(QStringLiteral("200"));
        if (nextState >= 0) {
            // Until the call reports Hold, only doHold may have been sent; a transfer at this
            // point would be too early.
            QCOMPARE(targets.size(), 0);
            // In the row "busy, then hung up" the call goes through Hangup, Busy and Hold. The
            // Hangup ends the attempt, so the Hold that follows must not start a transfer and the
            // total stays 0.
            calls.first()->setState(Phonecall::PhoneStateType(nextState));
            // One attempt only.
            calls.first()->setState(Phonecall::Busy);
            calls.first()->setState(Phonecall::Hold);
        }
        QCOMPARE(holdCount, holds);
        QCOMPARE(targets.size(), transfers);
        // The guard keeps first() away from an empty list in the rows without a transfer.
        if (transfers)
            QCOMPARE(targets.first(), QStringLiteral("200"));
    }

    // Only the disconnected state and the two failed ones empty the list. Loss, error and syncing
    // leave the calls in place.
    void clearOnConnectionStates_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("clears");
        QTest::newRow("disconnected") << int(Account::ConnectionDisconnected) << true;
        QTest::newRow("failed") << int(Account::ConnectionFailed) << true;
        QTest::newRow("failed, rate limit") << int(Account::ConnectionFailedRateLimit) << true;
        QTest::newRow("loss") << int(Account::ConnectionLoss) << false;
        QTest::newRow("error") << int(Account::ConnectionError) << false;
        QTest::newRow("syncing") << int(Account::ConnectionSyncing) << false;
    }

    // The call without an id survives the clearing. It sits in row 1 between the two others, so
    // rows 0 and 2 cannot go as one range and rowsRemoved comes twice.
    void clearOnConnectionStates()
    {
        QFETCH(int, state);
        QFETCH(bool, clears);
        const PhonecallPtr known = makeCall(5, Phonecall::Busy);
        const PhonecallPtr other = makeCall(6, Phonecall::Hold);
        const PhonecallPtr temporary = PhonecallPtr::create();
        addAll({known, temporary, other});
        QSignalSpy removed(m_list, &QAbstractItemModel::rowsRemoved);
        QSignalSpy finished(known.data(), &Phonecall::finished);
        m_account->setConnectionState(Account::ConnectionStateEnum(state));
        if (clears) {
            QCOMPARE(m_list->phonecalls(), QList<PhonecallPtr>{temporary});
            QCOMPARE(removed.count(), 2);
            QCOMPARE(finished.count(), 1);
            QCOMPARE(finished.at(0).at(1).toBool(), false);
        } else {
            QCOMPARE(m_list->callsCount(), 3);
            QCOMPARE(removed.count(), 0);
        }
    }

    // No row is removed, yet three signals still go out. Listeners must accept callsCountChanged
    // with an unchanged count of 0.
    void clearOnEmptyListStillNotifies()
    {
        SignalLog log(m_list);
        m_list->clear();
        QCOMPARE(log.names, (QStringList{"data", "callsCount", "activeCall"}));
    }

    // Muting is allowed before there is a call and survives the first add(). It is dropped when
    // the last call leaves, so the next call does not start muted. Setting the same value again
    // sends no signal.
    void mutedFallsBackWhenTheListEmpties()
    {
        QSignalSpy muted(m_list, &PhonecallList::mutedChanged);
        m_list->setMuted(true);
        m_list->setMuted(true);
        QCOMPARE(muted.count(), 1);
        const PhonecallPtr call = makeCall(1, Phonecall::Busy);
        m_list->add(call);
        QVERIFY(m_list->muted());
        call->finish(false);
        QVERIFY(!m_list->muted());
        QCOMPARE(muted.count(), 2);
        QCOMPARE(muted.at(1).at(0).toBool(), false);
    }

    // The flag depends on the calls in the list, not on whether a call has dropped its video:
    // finishing a call that still has video must switch it off. The two signals counted are the
    // one for on and the one for off.
    void videoFlagFollowsCallsComingAndGoing()
    {
        QSignalSpy video(m_list, &PhonecallList::hasAnyVideoInCallChanged);
        const PhonecallPtr call = makeCall(1, Phonecall::Busy);
        call->setAudioOnly(false);
        m_list->add(call);
        QVERIFY(m_list->hasAnyVideoInCall());
        // Ends with its video still attached.
        call->finish(false);
        QVERIFY(!m_list->hasAnyVideoInCall());
        QCOMPARE(video.count(), 2);

        const PhonecallPtr audio = makeCall(2, Phonecall::Busy);
        m_list->add(audio);
        // Here the video starts on a call already in the list, and the flag may follow later
        // through the event loop, hence the wait. In the first half it is set by add() itself.
        audio->setAudioOnly(false);
        QTRY_VERIFY_WITH_TIMEOUT(m_list->hasAnyVideoInCall(), 20000);
    }

    // finish() takes the row out before it returns, while the call object lives on for a while.
    // The checks bound that time only loosely: the object must outlast one pass of the event loop
    // and be gone within ten seconds.
    void finishedCallLeavesAtOnceAndLivesOneSecond()
    {
        PhonecallPtr call = makeCall(1, Phonecall::Busy);
        // A QPointer does not keep the call alive and turns null when it is deleted, which makes
        // the end of its life visible.
        QPointer<Phonecall> watched = call.data();
        m_list->add(call);
        SignalLog log(m_list);
        QSignalSpy removed(m_list, &QAbstractItemModel::rowsRemoved);
        // It starts invalid, so isValid() at the end proves that finished was emitted, whichever
        // value it carried.
        QVariant missed;
        connect(call.data(), &Phonecall::finished, this, [&missed](bool m) { missed = m; });
        call->finish(false);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(log.names, (QStringList{"removed", "data", "callsCount", "activeCall", "sameDevice"}));
        QCOMPARE(m_list->callsCount(), 0);
        // This gives up the test's own reference; from here on something else must be holding the
        // call.
        call.reset();
        QCoreApplication::processEvents();
        QVERIFY(!watched.isNull());
        QTRY_VERIFY_WITH_TIMEOUT(watched.isNull(), 10000);
        QVERIFY(missed.isValid());
    }

    void finishedCallStaysWithAnotherOwner()
    {
        const PhonecallPtr call = makeCall(1, Phonecall::Busy);
        m_list->add(call);
        call->finish(false);
        QPointer<Phonecall> watched = call.data();
        // The wait is longer than the second for which a finished call is kept. The call must
        // survive it through the local pointer, so the list may only let go of its reference and
        // not delete the object.
        QTest::qWait(1500);
        QVERIFY(!watched.isNull());
    }

    void removeUnknownIdDoesNothing()
    {
        m_list->add(makeCall(1, Phonecall::Busy));
        QSignalSpy removed(m_list, &QAbstractItemModel::rowsRemoved);
        QSignalSpy count(m_list, &PhonecallList::callsCountChanged);
        m_list->remove(99);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(count.count(), 0);
    }

    // callsCountChanged also reports a mere state change, with the number of calls still 1. It
    // comes after control returns to the event loop, so it is 0 right after setState(). The lone
    // call stays the active one, hence no activeCallChanged.
    void stateChangesNotifyOneTurnLater()
    {
        const PhonecallPtr call = makeCall(1, Phonecall::Ringing);
        m_list->add(call);
        QSignalSpy count(m_list, &PhonecallList::callsCountChanged);
        QSignalSpy states(m_list, &PhonecallList::callStatesChanged);
        QSignalSpy active(m_list, &PhonecallList::activeCallChanged);
        call->setState(Phonecall::Busy);
        QCOMPARE(count.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(count.count(), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(states.count(), 1, 20000);
        QCOMPARE(active.count(), 0);
    }
};

// Creates a QCoreApplication without a GUI, which is enough for the timers and queued calls the
// tests wait for. The moc file is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestPhonecallList)
#include "tst_phonecalllist.moc"
