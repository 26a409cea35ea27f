/*
 * Puts calls with chosen ids and states into the account's call list and checks which of them the
 * proxy model lets through, when it notifies, and which doorbell the controller selects. One
 * fixture and one controller serve all the tests, so calls, filter mode and active call id are
 * shared state that cleanup() has to reset. Tests add calls through addCalls(), or record them in
 * m_calls themselves, because cleanup() finishes just the calls recorded there.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "../uifixture.h"
#include "data/call/phonecalllist.h"
#include "data/linekeys/doorbell.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "ui/calls/phonecalllistcontroller.h"

using data::call::Phonecall;
using data::call::PhonecallList;
using data::call::PhonecallPtr;
using data::call::PhonecallQmlProxy;
using ui::PhonecallListController;
using ui::PhonecallListProxyModel;

namespace {

// The values are set before the call enters a list, so adding it already shows the final id, state
// and conference flag. A call created without this helper keeps the id -1.
PhonecallPtr makeCall(qint64 id, Phonecall::PhoneStateType state, bool inConference = false)
{
    const PhonecallPtr call = PhonecallPtr::create();
    call->setId(id);
    call->setState(state);
    call->setInConference(inConference);
    return call;
}

// Collects the ids in row order, so comparing the result checks the order of the rows as well as
// which ones are shown.
QList<qint64> ids(const QAbstractItemModel *model)
{
    QList<qint64> result;
    for (int row = 0; row < model->rowCount(); ++row)
        result << model->index(row, 0).data(PhonecallList::PhonecallRole).value<PhonecallQmlProxy>().item()->id();
    return result;
}

} // namespace

// The controller's proxy over the account's call list, and the doorbell of
// the active call.
class TstPhonecallListController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created in initTestCase() and deleted in cleanupTestCase(), so it lives through all the
    // tests.
    UiFixture *m_fixture = nullptr;
    PhonecallListController *m_controller = nullptr;
    QList<PhonecallPtr> m_calls;

    PhonecallList *calls() const { return m_fixture->account()->calls(); }
    PhonecallListProxyModel *proxy() const { return m_controller->callListProxyModel(); }

    // The call is recorded before it is added, so cleanup() can finish it even if the test stops
    // early. The parameter hides the method of the same name, hence the explicit this.
    void addCalls(const QList<PhonecallPtr> &calls)
    {
        for (const PhonecallPtr &call : calls) {
            m_calls << call;
            this->calls()->add(call);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_fixture = new UiFixture(m_dir.path(), UiFixture::Core);
        // The controller is added before the fixture starts; once started, its proxy must have the
        // account's call list as its source.
        m_controller = m_fixture->add(new PhonecallListController(), 100);
        m_fixture->start();
        QCOMPARE(proxy()->sourceModel(), calls());
        QCOMPARE(m_controller->objectName(), QStringLiteral("PhonecallListController"));
    }

    // Finishing a call takes it out of the account's list. The last check counts the source list
    // rather than the proxy, so a call hidden by a filter would still be noticed.
    void cleanup()
    {
        for (const PhonecallPtr &call : std::as_const(m_calls))
            call->finish(false);
        m_calls.clear();
        proxy()->setFilterMode(PhonecallListProxyModel::ShowAll);
        proxy()->setActiveCallId(0);
        QCOMPARE(calls()->callsCount(), 0);
    }

    // The fixture goes here, while the temporary directory still exists; that member is destroyed
    // later, with the test object.
    void cleanupTestCase() { delete m_fixture; }

    void filterModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<qint64>("activeCallId");
        QTest::addColumn<QList<qint64>>("shown");
        using M = PhonecallListProxyModel;
        // Calls: 0 Busy, 1 Hold, 2 Busy in conference, 3 Ringing, -1 temporary.
        QTest::newRow("all") << int(M::ShowAll) << qint64(0) << QList<qint64>{1, 2, 3, -1};
        // The active call is left out even in the mode that shows all: with active id 2 the list
        // lacks call 2. In the row above the active id is 0, so call 0 is missing there.
        QTest::newRow("all but the active one") << int(M::ShowAll) << qint64(2) << QList<qint64>{0, 1, 3, -1};
        // An active id of -1 would match the temporary call and hide it; -2 matches none of the
        // five.
        QTest::newRow("-2 keeps the temporary call") << int(M::ShowAll) << qint64(-2) << QList<qint64>{0, 1, 2, 3, -1};
        QTest::newRow("held") << int(M::ShowHoldCalls) << qint64(-2) << QList<qint64>{1};
        // Being in a conference does not take a busy call out of this view, so call 2 appears here
        // and in the conference row.
        QTest::newRow("busy") << int(M::ShowBusyCalls) << qint64(-2) << QList<qint64>{0, 2};
        QTest::newRow("conference") << int(M::ShowConferenceCalls) << qint64(-2) << QList<qint64>{2};
        // The value 4 is cast to the mode type further down, and such a mode must show no rows.
        QTest::newRow("unknown mode") << 4 << qint64(-2) << QList<qint64>{};
    }

    void filterModes()
    {
        QFETCH(int, mode);
        QFETCH(qint64, activeCallId);
        QFETCH(QList<qint64>, shown);
        addCalls({makeCall(0, Phonecall::Busy), makeCall(1, Phonecall::Hold), makeCall(2, Phonecall::Busy, true),
                  makeCall(3, Phonecall::Ringing), PhonecallPtr::create()});
        // Mode and active id are set after the calls are in the list, so the proxy has to filter
        // rows it already holds.
        proxy()->setFilterMode(PhonecallListProxyModel::FilterMode(mode));
        proxy()->setActiveCallId(activeCallId);
        QCOMPARE(ids(proxy()), shown);
        QCOMPARE(proxy()->count(), int(shown.size()));
        // The count is read through the property too, the way QML gets it.
        QCOMPARE(proxy()->property("count").toInt(), int(shown.size()));
    }

    void settersNotify()
    {
        QSignalSpy mode(proxy(), &PhonecallListProxyModel::filterModeChanged);
        QSignalSpy active(proxy(), &PhonecallListProxyModel::activeCallIdChanged);
        QSignalSpy count(proxy(), &PhonecallListProxyModel::countChanged);
        // The mode is already ShowAll after the preceding cleanup, yet setting it again notifies.
        // The active id differs: setting the same 0 once more stays silent.
        proxy()->setFilterMode(PhonecallListProxyModel::ShowAll);
        QCOMPARE(mode.count(), 1);
        QCOMPARE(count.count(), 1);
        proxy()->setActiveCallId(0);
        QCOMPARE(active.count(), 0);
        QCOMPARE(count.count(), 1);
        // This is 2147483651, just above the largest 32-bit signed value 2147483647. Cut to 32
        // bits it would become -2147483645 and no longer match the call.
        const qint64 bigId = (qint64(1) << 31) + 3;
        proxy()->setActiveCallId(bigId);
        QCOMPARE(active.count(), 1);
        QCOMPARE(count.count(), 2);
        QCOMPARE(proxy()->activeCallId(), bigId);
        QCOMPARE(proxy()->property("activeCallId").toLongLong(), bigId);

        // A call with a 64-bit id is the one left out.
        const PhonecallPtr big = PhonecallPtr::create();
        big->setId(bigId);
        m_calls << big;
        calls()->add(big);
        // The call is found in the source list while the proxy shows nothing, so the filter hides
        // it and the add did not fail.
        QCOMPARE(calls()->phonecallById(bigId), big);
        QCOMPARE(proxy()->count(), 0);
        proxy()->setActiveCallId(0);
        QCOMPARE(ids(proxy()), QList<qint64>{bigId});
    }

    void countFollowsRowsComingAndGoing()
    {
        QSignalSpy count(proxy(), &PhonecallListProxyModel::countChanged);
        const PhonecallPtr call = makeCall(5, Phonecall::Busy);
        addCalls({call});
        QCOMPARE(count.count(), 1);
        QCOMPARE(proxy()->count(), 1);
        // Finishing removes the row, which gives the second notification.
        call->finish(false);
        QCOMPARE(count.count(), 2);
        QCOMPARE(proxy()->count(), 0);
    }

    void heldCallLeavesTheBusyViewAtOnce()
    {
        proxy()->setFilterMode(PhonecallListProxyModel::ShowBusyCalls);
        const PhonecallPtr first = makeCall(1, Phonecall::Busy);
        const PhonecallPtr second = makeCall(2, Phonecall::Busy);
        addCalls({first, second});
        // The inner parentheses keep the comma in the braces from splitting the macro's arguments.
        QCOMPARE(ids(proxy()), (QList<qint64>{1, 2}));
        // Created after both calls are added, so it counts only what the state change causes.
        QSignalSpy count(proxy(), &PhonecallListProxyModel::countChanged);
        first->setState(Phonecall::Hold);
        QCOMPARE(ids(proxy()), QList<qint64>{2});
        QCOMPARE(count.count(), 1);
        first->setState(Phonecall::Busy);
        // The call returns to its old place ahead of call 2, since the rows keep the order of the
        // source list.
        QCOMPARE(ids(proxy()), (QList<qint64>{1, 2}));

        proxy()->setFilterMode(PhonecallListProxyModel::ShowConferenceCalls);
        QCOMPARE(proxy()->count(), 0);
        // Both calls were made outside a conference. Updating their flags in the source list must
        // bring them into view without another setter call on the proxy.
        calls()->updateConferenceFlags();
        QCOMPARE(ids(proxy()), (QList<qint64>{1, 2}));
    }

    void selectedDoorbellFollowsTheActiveCall()
    {
        data::roster::RosterList *roster = m_fixture->account()->roster();
        const data::DoorbellPtr door = data::Doorbell::create(QStringLiteral("doorbells/doorbell-1"));
        roster->addItem(door);
        // The user is in the roster so that selecting it below finds an item of the wrong kind,
        // not an id that does not exist.
        roster->addItem(data::RosterUser::create(QStringLiteral("users/user-9")));
        // The expected tally is 1 after the doorbell's call, still 1 after the repeat, 2 after the
        // user is selected, 3 after the new call and 4 once the doorbell's call ends.
        QSignalSpy selected(m_controller, &PhonecallListController::selectedDoorbellChanged);

        const PhonecallPtr doorCall = makeCall(1, Phonecall::Ringing);
        doorCall->setParticipant(roster->find(QStringLiteral("doorbells/doorbell-1")));
        addCalls({doorCall});
        QCOMPARE(selected.count(), 1);
        // Compares the object itself, so the selection is the roster's own doorbell and not
        // another one with the same id.
        QCOMPARE(m_controller->selectedDoorbell().item(), door.data());

        // The same doorbell again changes nothing.
        calls()->moveToFront(doorCall);
        m_controller->setSelectedDoorbell(QStringLiteral("doorbells/doorbell-1"));
        QCOMPARE(selected.count(), 1);

        // A roster user is no doorbell.
        m_controller->setSelectedDoorbell(QStringLiteral("users/user-9"));
        QCOMPARE(selected.count(), 2);
        QVERIFY(!m_controller->selectedDoorbell().item());

        // A busy call of a person takes over: the selection is cleared, and
        // with nothing selected each change still notifies.
        const PhonecallPtr precall = makeCall(2, Phonecall::Precall);
        addCalls({precall});
        QCOMPARE(selected.count(), 3);
        QVERIFY(!m_controller->selectedDoorbell().item());
        doorCall->finish(false);
        QCOMPARE(selected.count(), 4);
        QVERIFY(!m_controller->selectedDoorbell().item());
    }
};

QTEST_MAIN(TstPhonecallListController)
#include "tst_phonecalllistcontroller.moc"
