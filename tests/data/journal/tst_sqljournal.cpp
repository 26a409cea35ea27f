// The journal list base and the account's global journal with its team
// filter: index and pair rules, the debounced query reset, the stored filter
// object and the team rows.
#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include "data/account.h"
#include "data/journal/journalentry.h"
#include "data/journal/journalfiltermodel.h"
#include "data/journal/sqljournal.h"
#include "data/rosterlist.h"
#include "data/teams/teamentry.h"

using data::ui::JournalFilterModel;
using data::ui::SqlJournal;

namespace {

// Builds a visible team unless hidden is set. The name doubles as the key under which the journal
// stores and finds the team's check state, while the full name is what the model shows under
// TeamNameRole.
data::TeamPtr team(const QString &name, const QString &fullName, bool hidden = false)
{
    auto t = data::TeamEntry::createShared(name);
    t->setFullName(fullName);
    t->setIsHidden(hidden);
    return t;
}

// Flattens the rows to one string each, in row order, so that a single list comparison checks
// which teams are there, their order and their check state. An unchecked queue-2 reads
// "queues/queue-2-off".
QStringList teamIds(const JournalFilterModel &model)
{
    QStringList ids;
    for (const auto &row : model.teams())
        ids.append(row.team->name() + (row.checked ? QString() : QStringLiteral("-off")));
    return ids;
}

// The option keys that a saved object holds whatever the teams are. Two visible teams on top of
// these twelve give the 14 entries checked further down.
const QStringList FlagKeys = {"showMissed",      "showAccepted",         "showIncoming",           "showOutgoing",
                              "showInternal",    "showExternal",         "showVoicemails",         "showTransfered",
                              "showSystemCalls", "showWhatsAppMessages", "showCompletedElsewhere", "showFaxes"};

} // namespace

// Each test starts from a new account and works on that account's own journal. Qt Test runs all
// the tests on one object of this class, so a member that init() does not set keeps its content
// from one test to the next.
class TstSqlJournal : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test. No event loop has run yet when it returns, so the first refresh of
    // the new journal is still to come; a test that counts resets has to wait for it first.
    void init()
    {
        m_account = data::Account::create();
        m_journal = m_account->journal();
    }

    // Runs after each test, a failed one too. m_journal keeps its old value until the next init(),
    // so nothing may use it in between.
    void cleanup() { m_account.reset(); }

    void newJournalShowsEverythingAndRefreshesOnce()
    {
        // A second journal on the same account, made here so that both spies listen before its
        // first refresh can fire.
        SqlJournal journal(m_account.data());
        QSignalSpy reset(&journal, &SqlJournal::resetQuery);
        QSignalSpy query(&journal, &SqlJournal::queryChanged);
        QVERIFY(journal.showAll());
        QVERIFY(journal.showAllTeamCalls());
        // Index 2 stands for both halves of a pair being on. Index 0 leaves only the first half
        // (incoming, accepted, internal) and index 1 only the second.
        QCOMPARE(journal.directionIndex(), 2);
        QCOMPARE(journal.outcomeIndex(), 2);
        QCOMPARE(journal.typeIndex(), 2);
        QVERIFY(journal.filter().isEmpty());
        // The long limit only matters on a slow machine, as wait() returns with the first signal.
        QVERIFY(reset.wait(20000));
        QCOMPARE(query.count(), 1);
        QCOMPARE(query.at(0).at(0).toBool(), true);
        // This wait has to run out. It is three times the 100 ms delay of the query reset, long
        // enough for a second refresh to show itself.
        QVERIFY(!reset.wait(300));
        QCOMPARE(reset.count(), 1);
    }

    void indexesAndPairsStayInStep()
    {
        SqlJournal &journal = *m_journal;
        QSignalSpy changed(&journal, &SqlJournal::filterOptionsChanged);
        // Index 1 means outgoing only, so the setter has to turn the incoming flag off as well as
        // move the index.
        journal.setDirectionIndex(1);
        QVERIFY(!journal.showIncoming());
        QVERIFY(journal.showOutgoing());
        journal.setDirectionIndex(1);
        QVERIFY(changed.count() >= 1);
        // The count is taken when the index is already 1, so the next call sets an equal value and
        // must add no signal.
        const int afterIndex = changed.count();
        journal.setDirectionIndex(1);
        QCOMPARE(changed.count(), afterIndex);

        // An index outside 0 to 2 is kept and handed back as it is, and the pair falls back to
        // both halves on.
        journal.setOutcomeIndex(5);
        QCOMPARE(journal.outcomeIndex(), 5);
        QVERIFY(journal.showAccepted() && journal.showMissed());

        // Starts from incoming only. Turning incoming off as well would leave a pair that matches
        // no call, so the pair ends with both halves on and the index goes from 0 to 2.
        journal.setDirectionIndex(0);
        changed.clear();
        m_saved.clear();
        journal.setShowIncoming(false);
        QVERIFY(journal.showIncoming() && journal.showOutgoing());
        QCOMPARE(journal.directionIndex(), 2);
        // The pair's own two announcements; the global journal's saving adds
        // none of its own for them.
        QVERIFY(changed.count() >= 2);

        // The other direction of the same rule: with internal only, switching external on
        // completes the pair, and the index follows from 0 to 2.
        journal.setTypeIndex(0);
        journal.setShowExternal(true);
        QCOMPARE(journal.typeIndex(), 2);
        QVERIFY(journal.showInternal() && journal.showExternal());
    }

    void fourOptionsStayOnAndStillAnnounce()
    {
        SqlJournal &journal = *m_journal;
        QSignalSpy changed(&journal, &SqlJournal::filterOptionsChanged);
        // The setters are called through member pointers, so they must share one signature. Each
        // is given false, which its getter does not take over, yet a listener still gets one
        // signal and can put a switch in the view back to on.
        for (const auto setter : {&SqlJournal::setShowVoicemails, &SqlJournal::setShowTransfered,
                                  &SqlJournal::setShowCompletedElsewhere, &SqlJournal::setShowFaxes}) {
            // Cleared for each setter, so that a setter that signals twice cannot make up for a
            // silent one.
            changed.clear();
            (journal.*setter)(false);
            QCOMPARE(changed.count(), 1);
        }
        QVERIFY(journal.showVoicemails() && journal.showTransfered() && journal.showCompletedElsewhere()
                && journal.showFaxes());
        // Unlike the four above, this option does go off, and one option that is off is enough to
        // make showAll() false.
        journal.setShowSystemCalls(false);
        QVERIFY(!journal.showSystemCalls());
        QVERIFY(!journal.showAll());
        changed.clear();
        // The filter text of a new journal is empty already, so this call changes nothing and must
        // not announce changed options.
        journal.setFilter(QString());
        QCOMPARE(changed.count(), 0);
        journal.resetFilter();
        QVERIFY(journal.showSystemCalls());
        QVERIFY(journal.showAll());
        changed.clear();
        // The first reset had the system calls to bring back; the second finds every option at its
        // default and stays silent.
        journal.resetFilter();
        QCOMPARE(changed.count(), 0);
    }

    // Three changes 50 ms apart give one reset, no earlier than 100 ms after
    // the last of them.
    void burstOfChangesGivesOneReset()
    {
        SqlJournal &journal = *m_journal;
        QSignalSpy reset(&journal, &SqlJournal::resetQuery);
        QVERIFY(reset.wait(20000)); // the journal's own first refresh
        // Without this the startup refresh would be counted as the one reset of the burst.
        reset.clear();
        // Restarted at every change, so after the burst it holds the time since the last one.
        QElapsedTimer sinceLast;
        int changes = 0;
        QTimer step;
        step.setInterval(50);
        connect(&step, &QTimer::timeout, this, [&] {
            // The counter makes every text new (x1, x2, x3), so each tick is a real change that
            // starts the delay again.
            journal.setFilter(QStringLiteral("x%1").arg(++changes));
            sinceLast.start();
            if (changes == 3)
                step.stop();
        });
        // The changes come at about 50, 100 and 150 ms, which puts the reset at about 250 ms. If a
        // change did not restart the delay, the reset would come about 100 ms after the first
        // change.
        step.start();
        QVERIFY(reset.wait(20000));
        // wait() returns at the first reset, so a count of 3 shows that none came in the middle of
        // the burst.
        QCOMPARE(changes, 3);
        // 100 ms after the last change; a coarse timer may fire 5 % early.
        QVERIFY(sinceLast.elapsed() >= 90);
        QVERIFY(!reset.wait(300));
        QCOMPARE(reset.count(), 1);
    }

    void savedObjectHoldsTwelveFlagsAndTeams()
    {
        SqlJournal &journal = *m_journal;
        // The signal passes the object by reference, so the slot copies it while the signal is
        // being delivered. The connection ends with the journal, which is why later tests connect
        // anew.
        connect(&journal, &SqlJournal::saveToDb, this, [this](QJsonObject &obj) { m_saved.append(obj); });
        m_account->roster()->initialize(
                {team("queues/queue-1", "A"), team("queues/queue-2", "B"), team("queues/queue-3", "Hidden", true)});
        // The hidden queue-3 gets no row, and it is missing from the saved object as well.
        QCOMPARE(teamIds(*journal.journalFilterModel()), QStringList({"queues/queue-1", "queues/queue-2"}));

        journal.updateTeamEntry("queues/queue-1", false);
        // One unchecked team is enough to end both "all teams" and "show all", although none of
        // the twelve flags has changed.
        QVERIFY(!journal.showAllTeamCalls());
        QVERIFY(!journal.showAll());
        QCOMPARE(journal.filterOptions().excludedTeams, QStringList({"queues/queue-1"}));
        QJsonObject last = m_saved.last();
        // Twelve flags and the two visible teams. A checked team is written too, with true, and
        // not left out.
        QCOMPARE(last.size(), 14);
        for (const QString &key : FlagKeys)
            QCOMPARE(last.value(key), QJsonValue(true));
        QCOMPARE(last.value("queues/queue-1"), QJsonValue(false));
        QCOMPARE(last.value("queues/queue-2"), QJsonValue(true));

        journal.updateTeamEntry("queues/queue-1", true);
        QVERIFY(journal.showAllTeamCalls());
        QVERIFY(journal.showAll());
        QVERIFY(journal.filterOptions().excludedTeams.isEmpty());
        QCOMPARE(m_saved.last().value("queues/queue-1"), QJsonValue(true));

        // Unchecks a team again to show that setShowAll(true) also checks the team rows, not just
        // the flags.
        journal.updateTeamEntry("queues/queue-2", false);
        journal.setShowAll(true);
        QCOMPARE(teamIds(*journal.journalFilterModel()), QStringList({"queues/queue-1", "queues/queue-2"}));
        QVERIFY(journal.showAllTeamCalls());
    }

    void loadFilterOptionsCases()
    {
        SqlJournal &journal = *m_journal;
        connect(&journal, &SqlJournal::saveToDb, this, [this](QJsonObject &obj) { m_saved.append(obj); });
        m_account->roster()->initialize({team("queues/queue-1", "A"), team("queues/queue-2", "B")});
        // Drops what earlier tests and the filling of the roster may have left, so that only saves
        // caused by the load are counted.
        m_saved.clear();
        // One object with all the odd cases: a text where a bool belongs, an option that cannot go
        // off, an ordinary flag, a known team, a team without a row and a key that means nothing
        // to the journal.
        journal.loadFilterOptions(QJsonObject{{"showSystemCalls", "yes"},
                                              {"showFaxes", false},
                                              {"showMissed", false},
                                              {"queues/queue-2", false},
                                              {"queues/queue-9", false},
                                              {"unknown", false}});
        // A text is no JSON bool, so "yes" reads as false and switches the option off.
        QVERIFY(!journal.showSystemCalls());
        QVERIFY(journal.showFaxes());
        QVERIFY(!journal.showMissed());
        // showAccepted is not in the object and stays on. With missed off, only accepted is left,
        // which is index 0.
        QCOMPARE(journal.outcomeIndex(), 0);
        QCOMPARE(teamIds(*journal.journalFilterModel()), QStringList({"queues/queue-1", "queues/queue-2-off"}));
        QVERIFY(!m_saved.isEmpty());
        const QJsonObject last = m_saved.last();
        // The save writes the journal's state after the load, not the object it was given, so keys
        // without a flag or a team row disappear and showFaxes comes back as true.
        QVERIFY(!last.contains("queues/queue-9"));
        QVERIFY(!last.contains("unknown"));
        QCOMPARE(last.value("showFaxes"), QJsonValue(true));
        QCOMPARE(last.value("showSystemCalls"), QJsonValue(false));
        const int saves = m_saved.size();
        // Even an object whose only key has no effect is answered by one save.
        journal.loadFilterOptions(QJsonObject{{"showFaxes", false}});
        QCOMPARE(m_saved.size(), saves + 1);
        // setShowAll(false) has no single state to switch to and saves nothing.
        journal.setShowAll(false);
        QCOMPARE(m_saved.size(), saves + 1);
    }

    void teamRowsFollowTheRoster()
    {
        JournalFilterModel &model = *m_journal->journalFilterModel();
        // Checks the rules of the item model at every change from here on, such as matching begin
        // and end signals, and reports a breach as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy initialized(&model, &JournalFilterModel::initialized);
        const auto a = team("queues/queue-1", "A");
        m_account->roster()->initialize({a});
        QCOMPARE(initialized.count(), 1);
        const auto b = team("queues/queue-2", "B");
        const auto hidden = team("queues/queue-3", "C", true);
        m_account->roster()->addItem(b);
        // A hidden team is accepted by the roster but gives no row, so the list stays at two.
        m_account->roster()->addItem(hidden);
        QCOMPARE(teamIds(model), QStringList({"queues/queue-1", "queues/queue-2"}));
        QCOMPARE(model.index(1, 0).data(JournalFilterModel::TeamNameRole).toString(), QStringLiteral("B"));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // A new name must repaint just the team's own row: both corners of the reported range are
        // row 1.
        b->setFullName("B2");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);

        // Showing a team again adds no row, whether it was hidden from the start, as here, or
        // hidden later, as with b below. Only hiding takes effect on the rows at once.
        hidden->setIsHidden(false);
        QCOMPARE(model.rowCount(), 2);
        b->setIsHidden(true);
        QCOMPARE(teamIds(model), QStringList({"queues/queue-1"}));
        b->setIsHidden(false);
        QCOMPARE(teamIds(model), QStringList({"queues/queue-1"}));
        // The roster announces the teams of its first fill as added too, so
        // they are watched like later ones.
        a->setIsHidden(true);
        QCOMPARE(model.rowCount(), 0);

        m_account->clear();
        QCOMPARE(model.rowCount(), 0);
    }

    // The list reads each row's fields where its query has them: after a
    // new query with the columns in another order (the call rows and the
    // messenger listing differ), without some of them, or after an empty
    // query, every entry still has its own row's values.
    void entriesReadTheColumnsOfEachNewQuery()
    {
        // A connection of its own name keeps this in-memory database apart from the default
        // connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("columns"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
        {
            // One query and the values its single row must give. Fields the query lacks are
            // expected empty or false.
            struct Step
            {
                QString sql; // empty: an inactive query
                QString name;
                QString number;
                qint64 time;
                bool inbound;
            };
            // The second step changes the order, adds a column in front and writes Number and NAME
            // in other case. The fourth lacks number and inbound, and the last repeats the first,
            // so positions kept from an earlier query would give wrong values.
            const QList<Step> steps = {
                    {QStringLiteral("SELECT 'events/event-1' AS name, '+4930111' AS number, 1700000000 AS time, "
                                    "1 AS inbound"),
                     QStringLiteral("events/event-1"), QStringLiteral("+4930111"), 1700000000, true},
                    {QStringLiteral(
                             "SELECT 'x' AS extra, 0 AS inbound, 1700000500 AS time, '+4930222' AS Number, 'events/event-2' AS NAME"),
                     QStringLiteral("events/event-2"), QStringLiteral("+4930222"), 1700000500, false},
                    {QString(), QString(), QString(), 0, false},
                    {QStringLiteral("SELECT 1700000900 AS time, 'events/event-3' AS name"),
                     QStringLiteral("events/event-3"), QString(), 1700000900, false},
                    {QStringLiteral("SELECT 'events/event-1' AS name, '+4930111' AS number, 1700000000 AS time, "
                                    "1 AS inbound"),
                     QStringLiteral("events/event-1"), QStringLiteral("+4930111"), 1700000000, true},
            };
            SqlJournal &journal = *m_journal;
            for (const Step &step : steps) {
                journal.setQuery(step.sql.isEmpty() ? data::PagedQuery() : data::PagedQuery(db, step.sql));
                QCOMPARE(journal.rowCount(), step.sql.isEmpty() ? 0 : 1);
                // For the inactive query there is no row 0: the index is invalid, the variant
                // converts to a default proxy, and its item is null. The comparison below then
                // expects an empty name.
                const auto entry = journal.data(journal.index(0, 0), SqlJournal::JournalEntryRole)
                                           .value<data::JournalEntryQmlProxy>()
                                           .item();
                QCOMPARE(entry ? entry->name : QString(), step.name);
                if (!entry)
                    continue;
                QCOMPARE(entry->number, step.number);
                QCOMPARE(entry->time.toSecsSinceEpoch(), step.time);
                QCOMPARE(entry->inbound, step.inbound);
            }
            // Lets go of the last query while its connection is still open.
            journal.clear();
        }
        db.close();
        // removeDatabase() needs every handle to the connection gone, so the local one is replaced
        // by an empty one first.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("columns"));
    }

    void destroyedJournalFreesItsTeamFilter()
    {
        auto *journal = new SqlJournal(m_account.data());
        QPointer<JournalFilterModel> model = journal->journalFilterModel();
        // The filter model is a child of the account, not of the journal, so Qt's parent rule
        // alone would keep it until the account goes.
        QCOMPARE(model->parent(), m_account.data());
        // The account is still alive here, so the model can only have gone because the journal's
        // destruction took it along.
        delete journal;
        QVERIFY(model.isNull());
    }

private:
    data::AccountPtr m_account;
    // Borrowed from m_account and valid only as long as that account is.
    SqlJournal *m_journal = nullptr;
    // Copies of the objects passed to saveToDb, oldest first. Tests that count them clear the list
    // beforehand.
    QList<QJsonObject> m_saved;
};

// Needs an event loop for the timers but no windows, so a core application is enough.
QTEST_GUILESS_MAIN(TstSqlJournal)
#include "tst_sqljournal.moc"
