// The team models: an agent's presence, a team's agents and its waiting
// calls with their sorted proxy, and the team entry that holds them.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "cmd/queue/queuememberstate.h"
#include "data/rosteruser.h"
#include "data/teams/teamcallwaiting.h"
#include "data/teams/teamentry.h"
#include "data/teams/teammembers.h"
#include "data/teams/teampresence.h"
#include "data/teams/teamwaitingcalls.h"
#include "data/teams/teamwaitingcallsproxymodel.h"
#include "team.pb.h"

using data::TeamPresence;
using data::queue::TeamCallWaiting;
using data::queue::TeamMembers;
using data::queue::TeamWaitingCalls;

namespace {

// The tests' fixed present, in seconds since the epoch. Since values are written relative to it
// (kNow - 90), so the waiting times come out as exact numbers whatever the real time is.
constexpr qint64 kNow = 1'800'000'000;

// Builds the protobuf form of an agent's state. The presence and the members also accept a record
// of the same short name from vx::cmd::queue, so the full namespace decides which overload a test
// exercises.
vx::proto::team::QueueMemberState memberState(const QString &name, bool dynamic, bool loggedin, bool paused,
                                              const QString &reason = QString())
{
    vx::proto::team::QueueMemberState state;
    state.set_name(name.toStdString());
    state.set_dynamic(dynamic);
    state.set_loggedin(loggedin);
    state.set_paused(paused);
    state.set_pause_reason(reason.toStdString());
    return state;
}

// Lists the agents as logged in and not paused. The tests pass it to removeMissingMembers(), where
// what varies is which names appear.
vx::proto::team::QueueMemberStatesEvent membersEvent(const QStringList &names)
{
    vx::proto::team::QueueMemberStatesEvent event;
    event.set_name("queues/queue-1");
    for (const QString &name : names)
        *event.add_member_states() = memberState(name, true, true, false);
    return event;
}

// Calls by id; a negative `since` leaves it unset.
vx::proto::team::QueueCallEntryListEvent callsEvent(const QList<QPair<qint64, qint64>> &callsAndSince)
{
    vx::proto::team::QueueCallEntryListEvent event;
    event.set_name("queues/queue-1");
    for (const auto &[id, since] : callsAndSince) {
        auto *entry = event.add_call_entries();
        entry->set_phonecall(id);
        // Number and name derive from the id: call 7 gets "03017" and "Caller 7".
        entry->set_number(QStringLiteral("0301%1").arg(id).toStdString());
        entry->set_display_name(QStringLiteral("Caller %1").arg(id).toStdString());
        // Zero would still be written as a start time. Only a negative value leaves the field
        // absent, which is how waitingTime() builds a call without a start.
        if (since >= 0)
            entry->mutable_since()->set_seconds(since);
    }
    return event;
}

// The name "users/user-1" and the JID "user1@instance" are the two keys the members are looked up
// by. Callers must hold the returned pointer for as long as the member should keep its user,
// because the members model does not keep it alive.
data::RosterUserPtr user(int id, const QString &fullName = QString())
{
    const data::RosterUserPtr u = data::RosterUser::create(QStringLiteral("users/user-%1").arg(id));
    u->setBareJid(QStringLiteral("user%1@instance").arg(id));
    u->setFullName(fullName.isEmpty() ? QStringLiteral("User %1").arg(id) : fullName);
    return u;
}

// Ids in the order the model stores its calls, which is the reverse of the event's order: the call
// listed last comes first.
QList<qint64> ids(const TeamWaitingCalls &calls)
{
    QList<qint64> out;
    for (const auto &call : calls.calls())
        out << call->phonecallId();
    return out;
}

// Reads the rows through the model's role instead of members(), so the comparison covers what a
// view would get.
QStringList names(const TeamMembers &members)
{
    QStringList out;
    for (int row = 0; row < members.rowCount(); ++row) {
        const auto *member = members.index(row).data(TeamMembers::MemberRole).value<data::queue::TeamMember *>();
        const data::RosterUserPtr u = member->member();
        // A member outlives its user, so the pointer can be null here. The placeholder keeps the
        // row visible in the result.
        out << (u ? u->name() : QStringLiteral("gone"));
    }
    return out;
}

} // namespace

// QtTest calls a slot ending in _data first and then runs the slot of the same name once per table
// row. Time in the call models comes from m_now, so a test moves the clock by changing that field.
class TestTeamModels : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every table row, so a test that moved the time does not affect
    // the next one.
    void init()
    {
        // The lambda reads m_now when it is called, so a later change of the field is seen at once
        // by calls that already exist.
        TeamCallWaiting::setClock([this] { return m_now; });
        m_now = kNow;
    }
    // The clock is shared by the whole class TeamCallWaiting and captures this object, so it is
    // replaced by an empty function after each test.
    void cleanup() { TeamCallWaiting::setClock({}); }

    void presenceFromEvent_data()
    {
        QTest::addColumn<bool>("dynamic");
        QTest::addColumn<bool>("loggedin");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("state");
        QTest::newRow("logged in") << true << true << false << int(TeamPresence::AgentAvailable);
        QTest::newRow("paused, logged in") << true << true << true << int(TeamPresence::AgentPaused);
        // Paused wins over logged out: with loggedin false and paused true the agent is still
        // AgentPaused, not AgentOffline.
        QTest::newRow("paused, logged out") << false << false << true << int(TeamPresence::AgentPaused);
        QTest::newRow("logged out") << true << false << false << int(TeamPresence::AgentOffline);
    }
    void presenceFromEvent()
    {
        QFETCH(bool, dynamic);
        QFETCH(bool, loggedin);
        QFETCH(bool, paused);
        QFETCH(int, state);
        TeamPresence presence;
        // A new presence is no member, a state that no table row ends in. The first update is
        // therefore a real change in each row.
        QCOMPARE(presence.agentState(), TeamPresence::AgentNotMember);
        QVERIFY(!presence.isDynamic());
        QSignalSpy changed(&presence, &TeamPresence::agentStateChanged);
        // A reason is kept whether or not the agent is paused.
        presence.updateFromQueueMemberState(memberState("users/user-1", dynamic, loggedin, paused, "Lunch"));
        QCOMPARE(int(presence.agentState()), state);
        QCOMPARE(presence.isDynamic(), dynamic);
        QCOMPARE(presence.pauseReason(), QStringLiteral("Lunch"));
        // The same state again changes nothing and announces nothing.
        presence.updateFromQueueMemberState(memberState("users/user-1", dynamic, loggedin, paused, "Lunch"));
        // One signal stands for both updates: the first left AgentNotMember, the second found
        // everything equal.
        QCOMPARE(changed.size(), 1);
        // The agent's state and the team's state are separate: an update of the agent leaves the
        // team state where it was, even when the agent becomes available.
        QCOMPARE(presence.teamState(), TeamPresence::TeamNoActiveAgents);
    }

    void presenceFromRecord_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("agent");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("dynamic");
        QTest::addColumn<QString>("reason");
        // Starting from a paused dynamic agent with the reason Lunch.
        QTest::newRow("no queue: no member, rest kept")
                << ""
                << "alice" << int(TeamPresence::AgentNotMember) << true << "Lunch";
        // Without an agent only the state is left alone. The dynamic flag and the reason still
        // come from the record, so they turn to false and empty while the agent stays paused.
        QTest::newRow("no agent: state kept") << "Support"
                                              << "" << int(TeamPresence::AgentPaused) << false << "";
        QTest::newRow("logged in") << "Support"
                                   << "alice" << int(TeamPresence::AgentAvailable) << false << "";
    }
    // The record is the opposite of the starting state: not paused, not dynamic and without a
    // reason. Each expected value thus shows whether that field was taken from the record or kept.
    void presenceFromRecord()
    {
        QFETCH(QString, queue);
        QFETCH(QString, agent);
        QFETCH(int, state);
        QFETCH(bool, dynamic);
        QFETCH(QString, reason);
        TeamPresence presence;
        presence.updateFromQueueMemberState(memberState("users/user-1", true, true, true, "Lunch"));
        vx::cmd::queue::QueueMemberState record;
        record.setQueue(queue);
        record.setAgent(agent);
        record.setLoggedin(true);
        record.setPaused(false);
        record.setDynamic(false);
        QSignalSpy changed(&presence, &TeamPresence::agentStateChanged);
        presence.updateFromQueueMemberState(record);
        // The signal covers more than the state itself: in the row without an agent the state
        // stays AgentPaused, and the changed flag and reason still announce it once.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(int(presence.agentState()), state);
        QCOMPARE(presence.isDynamic(), dynamic);
        QCOMPARE(presence.pauseReason(), reason);
    }

    // An update for a user who already has a row must change that row. A second row for the same
    // agent would count the agent twice.
    void membersUpdateInPlace()
    {
        TeamMembers members;
        // The tester listens to the model's signals, checks rows and indexes against them, and
        // fails the running test on a mismatch. It must be attached before the first insert to see
        // it.
        QAbstractItemModelTester tester(&members, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const data::RosterUserPtr anna = user(1);
        const data::RosterUserPtr bert = user(2);
        members.updateMember(anna, memberState(anna->name(), true, true, false));
        members.updateMember(bert, memberState(bert->name(), true, false, false));
        // The spies start after both agents were added, so they see only the third update.
        QSignalSpy changed(&members, &TeamMembers::dataChanged);
        QSignalSpy inserted(&members, &TeamMembers::rowsInserted);
        members.updateMember(anna, memberState(anna->name(), true, true, true, "Lunch"));
        QCOMPARE(members.count(), 2);
        QCOMPARE(inserted.size(), 0);
        QCOMPARE(changed.size(), 1);
        // Anna was added first and keeps row 0. Bert's row must not be announced along with hers.
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(members.index(0).data(TeamMembers::MemberStateRole).toInt(), int(TeamPresence::AgentPaused));
        QCOMPARE(members.getTeamMemberByName(bert->name())->memberPresence()->agentState(), TeamPresence::AgentOffline);
    }

    void removeMissingMembers_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("remaining");
        const QStringList all{"users/user-1", "users/user-2", "users/user-3"};
        QTest::newRow("all listed") << all << all;
        // The event has three names and the model three rows, so comparing the counts alone would
        // miss that user 3 is gone. The unknown user 9 gets no row either, since this call only
        // removes.
        QTest::newRow("same count, other names") << QStringList{"users/user-1", "users/user-2", "users/user-9"}
                                                 << QStringList{"users/user-1", "users/user-2"};
        QTest::newRow("one fewer") << QStringList{"users/user-1", "users/user-3"}
                                   << QStringList{"users/user-1", "users/user-3"};
        // An event without any agents is taken literally and empties the model.
        QTest::newRow("empty") << QStringList() << QStringList();
    }
    void removeMissingMembers()
    {
        QFETCH(QStringList, listed);
        QFETCH(QStringList, remaining);
        TeamMembers members;
        QAbstractItemModelTester tester(&members, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The list holds the users for the whole test. Otherwise their rows would lose their users
        // and be dropped for that reason, whatever the event lists.
        QList<data::RosterUserPtr> users{user(1), user(2), user(3)};
        for (const auto &u : users)
            members.updateMember(u, memberState(u->name(), true, true, false));
        // Created after the three agents were added, so that only the removal is counted.
        QSignalSpy changed(&members, &TeamMembers::membersChanged);
        members.removeMissingMembers(membersEvent(listed));
        QCOMPARE(names(members), remaining);
        // The count is announced once when it changed, not at all otherwise.
        QCOMPARE(changed.size(), remaining.size() == users.size() ? 0 : 1);
    }

    // Within one event the changed rows are announced together, once, as a
    // span that follows the rows a removal moved; lookups keep finding the
    // right rows after removals.
    void batchedUpdatesAnnounceOneSpan_data()
    {
        // "changed" holds rows counted from 0, while "removed" is a user id counted from 1, with 0
        // for nobody. User 3 is therefore row 2. A "first" of -1 means that no span is expected.
        QTest::addColumn<QList<int>>("changed");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("one agent") << QList<int>{3} << 0 << 3 << 3;
        QTest::newRow("several") << QList<int>{1, 4} << 0 << 1 << 4;
        QTest::newRow("none") << QList<int>() << 0 << -1 << -1;
        // User 1 is row 0. Its removal moves the changed rows 3 and 5 up by one, so the span
        // becomes 2 to 4.
        QTest::newRow("removed before the span") << QList<int>{3, 5} << 1 << 2 << 4;
        // User 3 is row 2, the first changed row itself. The span 2 to 4 loses one row and becomes
        // 2 to 3, where the changed row 4 now sits at 3.
        QTest::newRow("removed inside the span") << QList<int>{2, 4} << 3 << 2 << 3;
        // User 5 is row 4, the last changed row. The span shrinks to 2 to 3 and still includes row
        // 3, which did not change: a span may cover unchanged rows.
        QTest::newRow("removed at the span's end") << QList<int>{2, 4} << 5 << 2 << 3;
        // The only changed row is the removed one, so nothing is left to announce.
        QTest::newRow("only the changed row removed") << QList<int>{2} << 3 << -1 << -1;
        // User 6 is row 5, behind rows 0 to 1, so the span stays as it was.
        QTest::newRow("removed behind the span") << QList<int>{0, 1} << 6 << 0 << 1;
    }
    void batchedUpdatesAnnounceOneSpan()
    {
        QFETCH(QList<int>, changed);
        QFETCH(int, removed);
        QFETCH(int, first);
        QFETCH(int, last);
        TeamMembers members;
        QAbstractItemModelTester tester(&members, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<data::RosterUserPtr> users;
        for (int id = 1; id <= 6; ++id) {
            users << user(id);
            members.updateMember(users.last(), memberState(users.last()->name(), true, true, false));
        }
        QSignalSpy spans(&members, &TeamMembers::dataChanged);
        QStringList listed;
        // Opened twice to check nesting: the changes are held back until the last matching
        // endUpdates().
        members.beginUpdates();
        members.beginUpdates();
        for (int row = 0; row < users.size(); ++row) {
            const bool paused = changed.contains(row);
            // All the agents are updated, but only those in "changed" become paused. The others
            // get the state they already have, which must not widen the span.
            members.updateMember(users.at(row), memberState(users.at(row)->name(), true, true, paused));
            if (row + 1 != removed)
                listed << users.at(row)->name();
        }
        members.endUpdates();
        // The inner end announces nothing, as the outer pair is still open.
        QCOMPARE(spans.size(), 0);
        // Removes rows while the span is still pending, so the pending row numbers have to move
        // with the model.
        members.removeMissingMembers(membersEvent(listed));
        members.endUpdates();
        QCOMPARE(spans.size(), first < 0 ? 0 : 1);
        if (first >= 0) {
            QCOMPARE(spans.first().at(0).toModelIndex().row(), first);
            QCOMPARE(spans.first().at(1).toModelIndex().row(), last);
        }
        for (int row = 0; row < members.count(); ++row) {
            const data::RosterUserPtr u = members.members().at(row)->member();
            // Looking up by JID must return the row after the removal. A stored row that was not
            // moved along would be off by one for the agents behind the removed one.
            QCOMPARE(members.indexOfMember(u->bareJid()), row);
        }
        // Outside an event each change is announced at once.
        const data::RosterUserPtr lastUser = members.members().last()->member();
        // All agents were logged in until now, paused or not, so logging the last one out is a
        // real change and must add exactly one signal.
        members.updateMember(lastUser, memberState(lastUser->name(), true, false, false));
        QCOMPARE(spans.size(), (first < 0 ? 0 : 1) + 1);
        QCOMPARE(spans.last().at(0).toModelIndex().row(), members.count() - 1);
    }

    void memberOfDeletedUserIsDropped()
    {
        TeamMembers members;
        QAbstractItemModelTester tester(&members, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Not const, because the test lets go of this user later.
        data::RosterUserPtr gone = user(1);
        const data::RosterUserPtr kept = user(2);
        members.updateMember(gone, memberState(gone->name(), true, true, false));
        members.updateMember(kept, memberState(kept->name(), true, true, false));
        // Drops the last reference. The user is deleted while its row stays in the model.
        gone.reset();
        QCOMPARE(names(members), (QStringList{"gone", "users/user-2"}));
        // Neither key finds the orphaned row any more: the name gives null and the JID gives -1.
        QVERIFY(!members.getTeamMemberByName(QStringLiteral("users/user-1")));
        QCOMPARE(members.indexOfMember(QStringLiteral("user1@instance")), -1);
        // The event still names the deleted user: its empty row goes anyway.
        members.removeMissingMembers(membersEvent({"users/user-1", "users/user-2"}));
        QCOMPARE(names(members), QStringList{"users/user-2"});
    }

    void memberData_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("valid");
        QTest::newRow("member") << 0 << int(TeamMembers::MemberRole) << true;
        QTest::newRow("state") << 0 << int(TeamMembers::MemberStateRole) << true;
        QTest::newRow("display role") << 0 << int(Qt::DisplayRole) << false;
        // The model has a single row, row 0, so row 1 is the first one that does not exist.
        QTest::newRow("past the end") << 1 << int(TeamMembers::MemberRole) << false;
        QTest::newRow("negative") << -1 << int(TeamMembers::MemberRole) << false;
    }
    void memberData()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(bool, valid);
        TeamMembers members;
        const data::RosterUserPtr anna = user(1);
        members.updateMember(anna, memberState(anna->name(), true, true, false));
        // A negative row starts from the valid index of row 0 and asks for its sibling, so both
        // rows outside the model reach data() as an invalid index and must give an invalid value.
        QCOMPARE(members.data(members.index(row < 0 ? 0 : row).siblingAtRow(row), role).isValid(), valid);
    }

    void waitingCallsFollowEvents_data()
    {
        // "second" lists the ids of the second event, "rows" the expected model order and
        // "announced" the calls reported as new. Rows run against the event's order and
        // announcements along with it: 1, 2, 4, 5 gives rows 5, 4, 2, 1 and announces 4, then 5.
        QTest::addColumn<QList<qint64>>("second");
        QTest::addColumn<QList<qint64>>("rows");
        QTest::addColumn<QList<qint64>>("announced");
        QTest::newRow("same calls") << QList<qint64>{1, 2} << QList<qint64>{2, 1} << QList<qint64>{};
        QTest::newRow("one new, one gone") << QList<qint64>{2, 3} << QList<qint64>{3, 2} << QList<qint64>{3};
        QTest::newRow("all gone") << QList<qint64>{} << QList<qint64>{} << QList<qint64>{};
        QTest::newRow("two new in order")
                << QList<qint64>{1, 2, 4, 5} << QList<qint64>{5, 4, 2, 1} << QList<qint64>{4, 5};
        // 0x100000001 is 4294967297. Cut to 32 bits it would be 1 and be mistaken for the call
        // with id 1, so ids must stay 64 bits wide.
        QTest::newRow("wider than 32 bits") << QList<qint64>{1, 2, 0x100000001LL} << QList<qint64>{0x100000001LL, 2, 1}
                                            << QList<qint64>{0x100000001LL};
    }
    void waitingCallsFollowEvents()
    {
        QFETCH(QList<qint64>, second);
        QFETCH(QList<qint64>, rows);
        QFETCH(QList<qint64>, announced);
        TeamWaitingCalls calls;
        QAbstractItemModelTester tester(&calls, QAbstractItemModelTester::FailureReportingMode::QtTest);
        calls.updateWaitingCalls(callsEvent({{1, kNow - 30}, {2, kNow - 20}}));
        QCOMPARE(ids(calls), (QList<qint64>{2, 1}));
        // Keeps the shared pointers from the first event, to tell later whether the same objects
        // are still in use.
        const auto first = calls.calls();

        QSignalSpy newCalls(&calls, &TeamWaitingCalls::newWaitingCall);
        QSignalSpy count(&calls, &TeamWaitingCalls::waitingCallsCountChanged);
        QList<QPair<qint64, qint64>> entries;
        for (qint64 id : second)
            entries.append({id, kNow});
        // The known calls now carry another start time than in the first event, yet they must
        // still be the same objects afterwards.
        calls.updateWaitingCalls(callsEvent(entries));
        QCOMPARE(ids(calls), rows);
        QList<qint64> got;
        for (const auto &args : newCalls)
            got << args.at(0).value<data::queue::TeamCallWaitingPtr>()->phonecallId();
        QCOMPARE(got, announced);
        // The count signal comes once per event, even when the number stays at two, as for the
        // same calls or for one new and one gone.
        QCOMPARE(count.size(), 1);
        // A listed call is kept as it was, not rebuilt.
        for (const auto &call : calls.calls()) {
            // Ids 1 and 2 came with the first event, so these objects must be among the pointers
            // kept from then. Higher ids are new.
            if (call->phonecallId() <= 2)
                QVERIFY(first.contains(call));
        }
    }

    void waitingTime()
    {
        TeamWaitingCalls calls;
        calls.updateWaitingCalls(callsEvent({{1, kNow - 90}, {2, -1}}));
        // The last listed call is at row 0, so call 1, which has a start time, is at row 1 and
        // call 2 at row 0.
        TeamCallWaiting *withSince = calls.calls().at(1).data();
        TeamCallWaiting *withoutSince = calls.calls().at(0).data();
        // 90 seconds before the present is 1 minute 30.
        QCOMPARE(withSince->waitingTime(), QTime(0, 1, 30));
        QCOMPARE(withSince->waitingTime(), QTime(0, 1, 30)); // reading does not count
        // Without a start time the wait begins at zero and from there follows the clock, reaching
        // one minute after the step below.
        QCOMPARE(withoutSince->waitingTime(), QTime(0, 0, 0));
        // Nobody read the calls for a minute (the calls tab was closed).
        m_now += 60;
        // 90 + 60 = 150 seconds, so 2:30. The time is worked out from the clock and not by
        // counting ticks or reads, which would have stood still in between.
        QCOMPARE(withSince->waitingTime(), QTime(0, 2, 30));
        QCOMPARE(withoutSince->waitingTime(), QTime(0, 1, 0));
        QSignalSpy tick(withSince, &TeamCallWaiting::waitingTimeChanged);
        // The signal needs a running event loop, which wait() provides for up to 10 seconds,
        // returning as soon as the signal arrives. The test's clock stands still meanwhile, so the
        // signal does not depend on it moving.
        QVERIFY(tick.wait(10000));
    }

    // The name falls back to the number when there is no display name. The caption needs a display
    // name that is not empty and differs from the number, and is "Unknown" otherwise.
    void caption_data()
    {
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("named") << "Anna"
                               << "0301"
                               << "Anna"
                               << "Anna";
        QTest::newRow("no name") << ""
                                 << "0301"
                                 << "0301"
                                 << "Unknown";
        // The number sent as the display name tells nothing about the caller, so the caption
        // treats it like a missing name.
        QTest::newRow("name is the number") << "0301"
                                            << "0301"
                                            << "0301"
                                            << "Unknown";
        QTest::newRow("nothing") << ""
                                 << ""
                                 << ""
                                 << "Unknown";
    }
    void caption()
    {
        QFETCH(QString, displayName);
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        vx::proto::team::QueueCallEntry entry;
        entry.set_phonecall(1);
        entry.set_display_name(displayName.toStdString());
        entry.set_number(number.toStdString());
        const TeamCallWaiting call(entry, nullptr);
        QCOMPARE(call.name(), name);
        QCOMPARE(call.number(), number);
        QCOMPARE(call.caption(), caption);
    }

    void proxyShowsLongestWaitFirst()
    {
        const data::TeamPtr team = data::TeamEntry::createShared(QStringLiteral("queues/queue-1"));
        // Watches the proxy that the team entry itself holds, so the sorting is checked as wired
        // up there.
        QAbstractItemModelTester tester(team->waitingCallsProxyModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        team->waitingCalls()->updateWaitingCalls(callsEvent({{1, kNow - 10}, {2, kNow - 300}, {3, kNow - 60}}));
        // The second event repeats three calls and adds the fourth, so the new call has to find
        // its place among rows that are already sorted instead of landing at an end.
        team->waitingCalls()->updateWaitingCalls(
                callsEvent({{1, kNow - 10}, {2, kNow - 300}, {3, kNow - 60}, {4, kNow - 100}}));
        QList<int> order;
        auto *proxy = team->waitingCallsProxyModel();
        for (int row = 0; row < proxy->rowCount(); ++row)
            order << proxy->index(row, 0)
                             .data(TeamWaitingCalls::WaitingCallRole)
                             .value<TeamCallWaiting *>()
                             ->phonecall();
        // The waits are 10, 300, 60 and 100 seconds for calls 1 to 4. Longest first this is 300,
        // 100, 60, 10, hence 2, 4, 3, 1.
        QCOMPARE(order, (QList<int>{2, 4, 3, 1}));
    }

    // The entry turns the user's own state in the team into a number: 0 for available, 1 for
    // paused, 4 for logged out and also for not being a member.
    void teamPresenceCategory_data()
    {
        QTest::addColumn<bool>("loggedin");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("category");
        QTest::newRow("available") << true << false << 0;
        QTest::newRow("paused") << true << true << 1;
        QTest::newRow("logged out") << false << false << 4;
    }
    void teamPresenceCategory()
    {
        QFETCH(bool, loggedin);
        QFETCH(bool, paused);
        QFETCH(int, category);
        const data::TeamPtr team = data::TeamEntry::createShared(QStringLiteral("queues/queue-1"));
        QCOMPARE(team->presence(), 4); // not a member
        QSignalSpy presence(team.data(), &data::RosterItem::presenceChanged);
        team->teamPresence()->updateFromQueueMemberState(memberState("users/user-1", true, loggedin, paused));
        QCOMPARE(team->presence(), category);
        // Logging out goes from 4 to 4, and presenceChanged is still sent once: it follows the
        // state behind the number, not the number.
        QCOMPARE(presence.size(), 1);
    }

    void teamCountsAndUnread()
    {
        const data::TeamPtr team = data::TeamEntry::createShared(QStringLiteral("queues/queue-1"));
        QCOMPARE(team->availableAgentsCnt() + team->pausedAgentsCnt() + team->inactiveAgentsCnt(), 0);
        // Five users for four counted states. The list also keeps them alive while the counts are
        // read.
        const QList<data::RosterUserPtr> users{user(1), user(2), user(3), user(4), user(5)};
        team->members()->updateMember(users[0], memberState(users[0]->name(), true, true, false));
        team->members()->updateMember(users[1], memberState(users[1]->name(), true, true, false));
        team->members()->updateMember(users[2], memberState(users[2]->name(), true, true, true));
        team->members()->updateMember(users[3], memberState(users[3]->name(), true, false, false));
        // A record with nothing set has no queue, which makes its agent no member (see
        // presenceFromRecord).
        vx::cmd::queue::QueueMemberState notMember;
        team->members()->updateMember(users[4], notMember);
        QCOMPARE(team->availableAgentsCnt(), 2);
        QCOMPARE(team->pausedAgentsCnt(), 1);
        // The counts add up to 2 + 1 + 1 = 4 for five users: the one who is no member is in none
        // of them.
        QCOMPARE(team->inactiveAgentsCnt(), 1);

        QSignalSpy unread(team.data(), &data::TeamEntry::unreadCountChanged);
        team->setUnreadCalls(3);
        team->setUnreadMessages(2);
        // Calls and messages are kept apart and added up: 3 + 2 = 5. Each setter changes the sum
        // and announces it once.
        QCOMPARE(team->unreadCount(), 5);
        QCOMPARE(unread.size(), 2);
        QSignalSpy waba(team.data(), &data::TeamEntry::hasWabaChanged);
        team->setHasWaba(true);
        // The same value again must not send the signal a second time.
        team->setHasWaba(true);
        QCOMPARE(waba.size(), 1);
    }

private:
    // The present as the call models see it, in seconds. init() sets it back before each test.
    qint64 m_now = kNow;
};

// Runs on a core application without a GUI, which is enough for the models and gives waitingTime()
// its event loop.
QTEST_GUILESS_MAIN(TestTeamModels)
#include "tst_teammodels.moc"
