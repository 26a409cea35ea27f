/*
 * Runs the journal store against rows it writes itself and checks the filter conditions it builds,
 * the rows its searches list, the search tables behind them and the unread counters. A short
 * option text goes through options() into filter options, the store turns these and the
 * controller's selected predicate into a paged query, and namesOf() reads that query into a sorted
 * list of names to compare. Qt Test calls init() and cleanup() around each data row of a test, so
 * every run starts from a new Fixture and writes or seeds its own rows. Several tests also change
 * the journal with plain SQL or read the search tables directly, because there the order of write,
 * search and read is part of what is tested.
 */
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlRecord>
#include <QTest>
#include <QUuid>

#include <limits>

#include "data/account.h"
#include "data/journal/sqljournal.h"
#include "journaltestfixture.h"
#include "service/provider/journalsearchprovider.h"

using namespace journaltest;
using Options = data::ui::JournalFilterOptions;

namespace {

// "showFaxes=0 showAll=0 team=queues/queue-1 exclude=a|b" applied to the
// defaults (everything shown).
Options options(const QString &optionText)
{
    // Starts from the defaults and applies the items one after the other, so a later item
    // overrides an earlier one. In "none showAll=1" the first item clears the flags and the second
    // turns showAll back on; the other way round showAll would end up off.
    Options o;
    const QHash<QString, bool Options::*> flags = {
            {"showAll", &Options::showAll},
            {"showIncoming", &Options::showIncoming},
            {"showOutgoing", &Options::showOutgoing},
            {"showMissed", &Options::showMissed},
            {"showAccepted", &Options::showAccepted},
            {"showInternal", &Options::showInternal},
            {"showExternal", &Options::showExternal},
            {"showCompletedElsewhere", &Options::showCompletedElsewhere},
            {"showVoicemails", &Options::showVoicemails},
            {"showTransfered", &Options::showTransfered},
            {"showSystemCalls", &Options::showSystemCalls},
            {"showWhatsAppMessages", &Options::showWhatsAppMessages},
            {"showAllTeamCalls", &Options::showAllTeamCalls},
            {"showFaxes", &Options::showFaxes},
    };
    // Spaces end an item, so a value can't hold one. Tests that search for several words write a
    // separator such as a hyphen between them, or set the filter on the returned options.
    for (const QString &item : optionText.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = item.section(QLatin1Char('='), 0, 0);
        // Takes all that follows the first equals sign, so a value may hold further ones:
        // "filter=a=b" gives "a=b". For an item without the sign, such as "none", the value is
        // empty.
        const QString value = item.section(QLatin1Char('='), 1);
        if (key == QLatin1String("none")) {
            for (auto flag : flags)
                o.*flag = false;
        } else if (key == QLatin1String("team")) {
            o.teamName = value;
        } else if (key == QLatin1String("exclude")) {
            o.excludedTeams = value.split(QLatin1Char('|'));
        } else if (key == QLatin1String("filter")) {
            o.filter = value;
        } else {
            // A key that gets here must be in the table. For an unknown key the lookup below would
            // give a null member pointer, so a new option needs its entry before a test can name
            // it. A value other than "1" turns the flag off.
            Q_ASSERT(flags.contains(key));
            o.*flags.value(key) = value == QLatin1String("1");
        }
    }
    return o;
}

// The "name" of every row of a list's pages, sorted.
QStringList namesOf(data::PagedQuery paged)
{
    // Duplicates are kept, so a row listed twice makes a comparison fail. The order of the query
    // is lost by the sort, and tests of the order read the rows themselves. Names sort as text,
    // which puts events/event-10 between events/event-1 and events/event-2 in the expected lists.
    journaltest::Rows rows(std::move(paged));
    QStringList names;
    while (rows.next())
        names.append(rows.value(QStringLiteral("name")).toString());
    names.sort();
    return names;
}

} // namespace

class TestJournalSearch : public QObject
{
    Q_OBJECT

private:
    // Made anew by init() and released by cleanup(), so rows, the selected predicate and the
    // journal's options don't carry over from one data row to the next.
    std::unique_ptr<Fixture> f;

    // QVERIFY returns from the function it stands in. A failed write is recorded as a failure of
    // the test, but the calling test goes on with its next line.
    void write(const EntryFields &fields, const QString &annotations = QString(),
               const QList<data::LabelPtr> &labels = {})
    {
        QVERIFY(writeAnnotated(*f, fields, annotations, labels));
    }

    // Writes ten rows with rising times, 100 to 1000, so event-10 is the newest. One EntryFields
    // is reused throughout: what a row doesn't set stays as the row before had it. The number "1"
    // set for event-2 thus goes on to event-10, and event-10 is also named "Team Call". A change
    // to one row's fields can therefore change what later rows match.
    void seedSearchRows()
    {
        EntryFields s;
        s.name = "events/event-1";
        s.displayName = "Anna Müller";
        s.number = "004989123";
        s.time = 100;
        write(s);
        s.name = "events/event-2";
        s.displayName = "Bernd Meier";
        s.number = "1";
        s.time = 200;
        // Both this label and the one of event-3 hold the word gold, and they differ in the last
        // argument, which makes a label visible. A search for gold must list event-2 and leave out
        // event-3.
        write(s, {}, {data::Label::create("labels/label-1", "VIP", "gold customer", 1, true)});
        s.name = "events/event-3";
        s.displayName = "Carla";
        s.time = 300;
        write(s, {}, {data::Label::create("labels/label-2", "Secret", "gold", 1, false)});
        s.name = "events/event-4";
        s.displayName = "Dora";
        s.time = 400;
        write(s, R"({"notes":[{"message":"call back tomorrow","eventId":"n1"}]})");
        s.name = "events/event-5";
        s.displayName = "Emil";
        s.time = 500;
        // The same two words as in event-4's note, but spread over two notes. A search for both
        // must find event-4 and not this row, as the words have to stand in one note.
        write(s, R"({"notes":[{"message":"call","eventId":"n2"},{"message":"tomorrow","eventId":"n3"}]})");
        s.name = "events/event-6";
        s.displayName = "Fritz";
        s.time = 600;
        write(s, R"({"transcriptionRecords":[{"transcription":"the invoice is late","segmentIndex":0}]})");
        s.name = "events/event-7";
        // Name and successor test the wildcards of LIKE. Taken as a pattern, "50%_" would also
        // match "5000 off": 50, then any text, then one character. Taken literally it matches this
        // row alone.
        s.displayName = "50%_off Shop";
        s.time = 700;
        write(s);
        s.name = "events/event-8";
        s.displayName = "5000 off";
        s.time = 800;
        write(s);
        s.name = "events/event-9";
        s.displayName = "Team Call";
        // A team call that names the agent below the team, where event-10 has the bare team as its
        // target. Team filters and exclusions have to catch both forms.
        s.target = "queues/queue-3/agents/user-2";
        s.time = 900;
        write(s);
        s.name = "events/event-10";
        s.target = "queues/queue-4";
        s.time = 1000;
        write(s);
    }

private slots:
    void init() { f = std::make_unique<Fixture>(); }
    void cleanup() { f.reset(); }

    // The mode column is handed on to filterCondition(): with 0 the condition may use the columns
    // of calls, with 1 those that hold for messenger rows. The expected texts are written with
    // single spaces, as the test compares them after simplified().
    void filterConditionGoldenTexts_data()
    {
        QTest::addColumn<QString>("predicate");
        QTest::addColumn<QString>("optionText");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected");

        // The option text turns off every flag, showAll too, and still the predicate's condition
        // is all that comes out. The flags would otherwise add their own parts.
        QTest::newRow("check predicate wins over flags") << "type:check"
                                                         << "none" << 0 << "AND last_symbol = 5";
        QTest::newRow("unread predicate") << "type:unread"
                                          << "" << 0 << "AND handled <= 0 AND annotatable = 1";
        QTest::newRow("note predicate") << "type:note"
                                        << "" << 1 << "AND last_symbol = 1";
        QTest::newRow("exclamation predicate") << "type:exclamation"
                                               << "" << 0 << "AND last_symbol = 2";
        QTest::newRow("clock predicate") << "type:clock"
                                         << "" << 0 << "AND last_symbol = 3";
        QTest::newRow("question predicate") << "type:question"
                                            << "" << 0 << "AND last_symbol = 4";
        QTest::newRow("messenger predicate") << "type:whatsapp"
                                             << "" << 0 << "AND wamid IS NOT NULL";
        QTest::newRow("predicate is case-sensitive") << "type:Check"
                                                     << "" << 0 << "";
        // Here showAll is on and every other flag off. The condition is empty, so the single flags
        // count only once showAll is off, which is why the rows below begin with showAll=0.
        QTest::newRow("show all ignores flags") << ""
                                                << "none showAll=1" << 0 << "";
        QTest::newRow("foreign predicate is no predicate") << "roster:online"
                                                           << "" << 0 << "";
        QTest::newRow("every flag on") << ""
                                       << "showAll=0" << 0 << "";
        QTest::newRow("incoming only") << ""
                                       << "showAll=0 showOutgoing=0" << 0 << "AND inbound != 0";
        QTest::newRow("outgoing only") << ""
                                       << "showAll=0 showIncoming=0" << 0 << "AND inbound != 1";
        // The second half of the condition keeps messenger rows, which carry a wamid, whatever
        // their result is. Without it, a filter meant for calls would drop messages from the list.
        QTest::newRow("missed only") << ""
                                     << "showAll=0 showAccepted=0" << 0 << "AND (result != 1 OR wamid IS NOT NULL)";
        QTest::newRow("accepted only") << ""
                                       << "showAll=0 showMissed=0" << 0 << "AND (result != 2 OR wamid IS NOT NULL)";
        QTest::newRow("internal only")
                << ""
                << "showAll=0 showExternal=0" << 0
                << "AND ((target NOT LIKE 'trunks/%' AND source NOT LIKE 'trunks/%') OR wamid IS NOT NULL)";
        QTest::newRow("external only") << ""
                                       << "showAll=0 showInternal=0" << 0
                                       << "AND (target LIKE 'trunks/%' OR source LIKE 'trunks/%' OR wamid IS NOT NULL)";
        // With both call types off the condition is empty, just as with both on. The pair filters
        // only when exactly one of the two is off; joining both conditions would leave no calls at
        // all.
        QTest::newRow("neither call type") << ""
                                           << "showAll=0 showInternal=0 showExternal=0" << 0 << "";
        QTest::newRow("no elsewhere, no voicemail")
                << ""
                << "showAll=0 showCompletedElsewhere=0 showVoicemails=0" << 0 << "AND cce = 0 AND resultDetails != 1";
        // A voicemail stays listed even when the call was completed elsewhere. Take a row with cce
        // 1 and resultDetails 1: this condition keeps it by its first half, while the rows before
        // and after this one drop it by resultDetails != 1.
        QTest::newRow("voicemails, no elsewhere") << ""
                                                  << "showAll=0 showCompletedElsewhere=0" << 0
                                                  << "AND (resultDetails == 1 OR (cce == 0 AND resultDetails != 1))";
        QTest::newRow("elsewhere, no voicemails") << ""
                                                  << "showAll=0 showVoicemails=0" << 0 << "AND resultDetails != 1";
        QTest::newRow("no transfers") << ""
                                      << "showAll=0 showTransfered=0" << 0 << "AND result != 3";
        QTest::newRow("no faxes") << ""
                                  << "showAll=0 showFaxes=0" << 0 << "AND via != 4";
        QTest::newRow("no system calls") << ""
                                         << "showAll=0 showSystemCalls=0" << 0 << "AND source != 'extensions/unknown'";
        QTest::newRow("no messenger rows") << ""
                                           << "showAll=0 showWhatsAppMessages=0" << 0 << "AND wamid IS NULL";
        // Pins the order in which the parts are joined. The flags are plain booleans, so the order
        // of the option text can't reach the condition; moving a part in the store changes this
        // text although the rows found stay the same.
        QTest::newRow("order of parts") << ""
                                        << "showAll=0 showIncoming=0 showFaxes=0 showWhatsAppMessages=0" << 0
                                        << "AND inbound != 1 AND via != 4 AND wamid IS NULL";
        // For each excluded team there are two exact comparisons and two patterns for what lies
        // below it. The slash before the percent sign matters: without it queues/queue-1 would
        // also exclude queues/queue-10. The quote in the second name is doubled in all four
        // places, while the underscore gets a backslash only in the patterns, as it is a wildcard
        // there and a plain character in the comparisons.
        QTest::newRow("team exclusion")
                << ""
                << "showAll=0 showAllTeamCalls=0 exclude=queues/queue-1|queues/o'brien_1" << 0
                << "AND (source != 'queues/queue-1' AND target != 'queues/queue-1' AND source NOT LIKE 'queues/queue-1/%' "
                   "ESCAPE '\\' AND target NOT LIKE 'queues/queue-1/%' ESCAPE '\\' ) AND (source != 'queues/o''brien_1' AND "
                   "target != 'queues/o''brien_1' AND source NOT LIKE 'queues/o''brien\\_1/%' ESCAPE '\\' AND target NOT "
                   "LIKE 'queues/o''brien\\_1/%' ESCAPE '\\' )";
        // A journal of one team ignores the list of excluded teams, even if showAllTeamCalls is
        // off.
        QTest::newRow("no exclusion in a team journal")
                << ""
                << "showAll=0 showAllTeamCalls=0 exclude=queues/queue-1 team=queues/queue-2" << 0 << "";
        // Seven flags that would each add a part in mode 0, all on columns of calls, must leave
        // nothing in mode 1.
        QTest::newRow("messenger form has no call columns")
                << ""
                << "showAll=0 showMissed=0 showInternal=0 showCompletedElsewhere=0 showVoicemails=0 showTransfered=0 showFaxes=0 showAllTeamCalls=0 exclude=queues/queue-1"
                << 1 << "";
        // In this mode the direction isn't read from the inbound column but worked out from the
        // source: one that ends in whatsapp counts as incoming. The part on system calls stays,
        // since source is used in both modes.
        QTest::newRow("messenger direction from its source")
                << ""
                << "showAll=0 showIncoming=0 showSystemCalls=0" << 1
                << "AND (CASE WHEN source LIKE '%whatsapp' THEN 1 ELSE 0 END) != 1 AND source != 'extensions/unknown'";
    }

    void filterConditionGoldenTexts()
    {
        QFETCH(QString, predicate);
        QFETCH(QString, optionText);
        QFETCH(int, mode);
        QFETCH(QString, expected);
        // The predicate isn't an argument of filterCondition(); the store takes it from the
        // controller. It has to be set before the condition is built.
        f->controller->setSelectedPredicate(predicate);
        const QString condition = f->store->filterCondition(options(optionText), mode);
        // Spacing between the parts is left open here, as the SQL means the same with more of it.
        // The checks below are stricter on two points: a condition that isn't empty begins with
        // AND, so it can be put behind an existing WHERE clause, and the text of a predicate must
        // match to the character.
        QCOMPARE(condition.simplified(), expected);
        if (!expected.isEmpty())
            QVERIFY(condition.startsWith(QLatin1String("AND")));
        if (!predicate.isEmpty() && !expected.isEmpty())
            QCOMPARE(condition, expected);
    }

    // Separators cut the text and empty parts are dropped, so a text of nothing but separators
    // gives no words. The percent sign and the underscore are no separators: they stay in the word
    // and have to be escaped later on.
    void searchWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("hyphen splits") << "Mü-ller" << QStringList{"Mü", "ller"};
        QTest::newRow("every separator") << "a.b,c&d+e-f/g\\h#i:j;k(l)m"
                                         << QStringList{"a", "b", "c", "d", "e", "f", "g",
                                                        "h", "i", "j", "k", "l", "m"};
        QTest::newRow("only separators") << " .,;()" << QStringList{};
        QTest::newRow("wildcards stay") << "50%_off" << QStringList{"50%_off"};
    }

    void searchWords()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(service::store::JournalStore::searchWords(text), words);
    }

    void searchQueryFindsRows_data()
    {
        QTest::addColumn<QString>("optionText");
        QTest::addColumn<QStringList>("names");
        // Listed in the order of a text sort, as namesOf() returns them, not by time.
        const QStringList all{"events/event-1", "events/event-10", "events/event-2", "events/event-3",
                              "events/event-4", "events/event-5",  "events/event-6", "events/event-7",
                              "events/event-8", "events/event-9"};
        QTest::newRow("empty text lists everything") << "" << all;
        // A text without words filters nothing, like an empty one. The provider's query treats the
        // same case differently and is not valid then, see providerSearch().
        QTest::newRow("separators only list everything") << "filter=.;" << all;
        QTest::newRow("display name") << "filter=Müller" << QStringList{"events/event-1"};
        QTest::newRow("every word in the name") << "filter=Mü-ller" << QStringList{"events/event-1"};
        // Both words occur in the seeded names, but in different rows. For the display name all
        // words must be in the one name.
        QTest::newRow("words not all in the name") << "filter=Anna-Meier" << QStringList{};
        // The underscores become spaces before the search, so the text is "+49 (89) 123". Stored
        // is 004989123: the number is found although prefix, brackets and spaces are written
        // differently.
        QTest::newRow("number search normalises") << "filter=+49_(89)_123" << QStringList{"events/event-1"};
        QTest::newRow("visible label value") << "filter=gold" << QStringList{"events/event-2"};
        QTest::newRow("visible label name") << "filter=vip" << QStringList{"events/event-2"};
        // Labels follow another rule than names and notes. No label holds Zorro, and gold alone is
        // enough for a hit.
        QTest::newRow("any word in a label") << "filter=Zorro-gold" << QStringList{"events/event-2"};
        QTest::newRow("every word in one note") << "filter=call-tomorrow" << QStringList{"events/event-4"};
        QTest::newRow("transcription") << "filter=invoice-late" << QStringList{"events/event-6"};
        QTest::newRow("wildcards are literal") << "filter=50%_" << QStringList{"events/event-7"};
        QTest::newRow("team journal") << "team=queues/queue-3" << QStringList{"events/event-9"};
        // Two rows are named "Team Call", event-9 for queue-3 and event-10 for queue-4. The text
        // finds both and the team leaves one.
        QTest::newRow("team journal with text") << "team=queues/queue-4 filter=Team" << QStringList{"events/event-10"};
        // The same two rows, both excluded: event-9 by the pattern for what lies below its team,
        // event-10 by the exact comparison. It shows that the filter condition is applied to a
        // text search too.
        QTest::newRow("condition applies")
                << "showAll=0 showAllTeamCalls=0 exclude=queues/queue-3|queues/queue-4 filter=Team" << QStringList{};
    }

    void searchQueryFindsRows()
    {
        QFETCH(QString, optionText);
        QFETCH(QStringList, names);
        seedSearchRows();
        // Spaces separate the options of the text; underscores stand for
        // spaces inside the text, except in the wildcard row.
        Options o = options(optionText);
        if (!o.filter.contains(QLatin1Char('%')))
            o.filter.replace(QLatin1Char('_'), QLatin1Char(' '));
        const data::PagedQuery query = f->store->searchQuery(o);
        // Some data rows expect an empty list, which a statement that failed would give as well.
        // The query must therefore be active before its names are compared.
        QVERIFY(journaltest::Rows(query).isActive());
        QCOMPARE(namesOf(query), names);
    }

    // A search whose words name many rows streams the journal newest first
    // instead of sorting the index's rows: it finds the same rows, in the
    // same order. The padding rows carry the words in their names, so that
    // the hits are many; the seeded rows are found by a label, a note or a
    // transcription as before.
    void searchWithManyHitsFindsTheSameRowsNewestFirst_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("seeded");
        QTest::newRow("visible label") << "gold" << QStringList{"events/event-2"};
        QTest::newRow("every word in one note") << "call tomorrow" << QStringList{"events/event-4"};
        QTest::newRow("transcription") << "invoice late" << QStringList{"events/event-6"};
        QTest::newRow("display name") << "Müller" << QStringList{"events/event-1"};
    }

    void searchWithManyHitsFindsTheSameRowsNewestFirst()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, seeded);
        seedSearchRows();
        QStringList expected = seeded;
        // The padding times run from 2000 to 3190, above all seeded times, so the seeded row comes
        // last among 121 hits. It would be the one to go lost if the list ended early or read the
        // names alone. Each padding name holds all words of the text, followed by its number.
        for (int i = 0; i < 120; ++i) {
            EntryFields padding;
            padding.name = QStringLiteral("events/padding-%1").arg(i);
            padding.displayName = QStringLiteral("%1 %2").arg(text).arg(i);
            padding.time = 2000 + i * 10;
            write(padding);
            expected.append(padding.name);
        }
        Options o = options(QString());
        o.filter = text;
        journaltest::Rows query(f->store->searchQuery(o));
        QVERIFY(query.isActive());
        QStringList names;
        // The largest value lets the first row pass whatever its time is. Rows of equal time are
        // accepted, only a newer row after an older one fails.
        qint64 previous = std::numeric_limits<qint64>::max();
        while (query.next()) {
            names.append(query.value(QStringLiteral("name")).toString());
            const qint64 time = query.value(QStringLiteral("time")).toLongLong();
            QVERIFY2(time <= previous, qPrintable(names.last()));
            previous = time;
        }
        QCOMPARE(names.size(), expected.size());
        names.sort();
        expected.sort();
        QCOMPARE(names, expected);
    }

    // The plain listing reads the roster names per row; it must give the
    // same columns as the searched listing, newest first, one row per entry.
    void listingReadsTheSameRowsAsASearch()
    {
        QVERIFY(f->exec(QStringLiteral(
                "INSERT INTO roster(name, username, display_name, type) VALUES ('queues/queue-5', 'q5', 'Support Team', 3), "
                "('users/user-7', 'u7', 'Agent Seven', 1)")));
        // The target names a team and an agent, and both are in the roster rows above. The listing
        // must turn the first part into teamName and the last into targetDisplayName, as checked
        // at the end.
        EntryFields agent;
        agent.name = QStringLiteral("events/event-agent");
        agent.time = 1700000300;
        agent.displayName = QStringLiteral("Zacharias Queue");
        agent.target = QStringLiteral("queues/queue-5/agents/user-7");
        QVERIFY(f->store->writeJournalEntry(entry(agent)));
        EntryFields older;
        older.name = QStringLiteral("events/event-older");
        older.time = 1700000100;
        QVERIFY(f->store->writeJournalEntry(entry(older)));
        EntryFields newest;
        newest.name = QStringLiteral("events/event-newest");
        newest.time = 1700000500;
        newest.target = QStringLiteral("users/user-7");
        // The rows are stored as agent, older, newest, but expected as newest, agent, older. That
        // is neither the order of storing nor its reverse, so only an order by time passes.
        QVERIFY(f->store->writeJournalEntry(entry(newest)));

        journaltest::Rows listing(f->store->searchQuery(options(QString())));
        QStringList order;
        QSqlRecord listed;
        while (listing.next()) {
            order.append(listing.value(QStringLiteral("name")).toString());
            if (order.last() == agent.name)
                listed = listing.record();
        }
        QCOMPARE(order, (QStringList{newest.name, agent.name, older.name}));
        journaltest::Rows searched(f->store->searchQuery(options(QStringLiteral("filter=Zacharias"))));
        QVERIFY(searched.next());
        const QSqlRecord found = searched.record();
        // The count comes first because the loop below runs over the searched record's columns
        // alone. An additional column in the plain listing would otherwise go unnoticed.
        QCOMPARE(listed.count(), found.count());
        for (int i = 0; i < found.count(); ++i) {
            QCOMPARE(listed.fieldName(i), found.fieldName(i));
            QCOMPARE(listed.value(i), found.value(i));
        }
        QCOMPARE(listed.value(QStringLiteral("teamName")).toString(), QStringLiteral("Support Team"));
        QCOMPARE(listed.value(QStringLiteral("targetDisplayName")).toString(), QStringLiteral("Agent Seven"));
    }

    void searchIndexFollowsWritesAndDeletes()
    {
        seedSearchRows();
        // Documents that are not JSON never make a write fail.
        QVERIFY(f->exec("UPDATE journal SET labels = 'broken', annotations = 'broken' WHERE name = 'events/event-8'"));
        QVERIFY(f->exec("UPDATE journal SET displayName = 'Zacharias' WHERE name = 'events/event-1'"));
        QCOMPARE(namesOf(f->store->searchQuery(options("filter=Zacharias"))), QStringList{"events/event-1"});
        QCOMPARE(namesOf(f->store->searchQuery(options("filter=Müller"))), QStringList{});
        QVERIFY(f->store->purgeMessages(1));
        QCOMPARE(namesOf(f->store->searchQuery(options("filter=Zacharias"))), QStringList{});
        // A document in the search table has the rowid of its journal row. One left behind after
        // the row was deleted would later belong to whichever row gets that rowid next, so the
        // count of such leftovers has to be 0.
        QCOMPARE(f->scalar("SELECT count(*) FROM journal_search_name WHERE rowid NOT IN (SELECT rowid FROM journal)")
                         .toInt(),
                 0);
    }

    // Each text the search tests follows an update of its own column, also
    // when another column of the row changes in the same or a later
    // statement; a change to a column that feeds no search text (a read
    // mark's annotations, the handled value) leaves every text found.
    void searchIndexFollowsEachUpdatedText_data()
    {
        // The update column is the SET part of a statement on event-4. After it, the found text
        // must lead to that row and the gone text must not; an empty gone text skips this second
        // check. Hyphens stand between words because the option text is split at spaces.
        QTest::addColumn<QString>("update");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("gone");
        QTest::newRow("display name") << "displayName = 'Zacharias'"
                                      << "Zacharias"
                                      << "Dora";
        QTest::newRow("number") << "number = '0711555'"
                                << "0711555"
                                << "4930123456";
        QTest::newRow("name and notes together")
                << R"(displayName = 'Xaver', annotations = '{"notes":[{"message":"quarterly report"}]}')"
                << "quarterly-report"
                << "call-back";
        QTest::newRow("label") << R"(labels = '{"Urgent":{"t":1,"n":"labels/label-9","v":1,"val":"refund","s":0}}')"
                               << "refund"
                               << "";
        QTest::newRow("note") << R"(annotations = '{"notes":[{"message":"quarterly report"}]}')"
                              << "quarterly-report"
                              << "call-back";
        // The update writes the whole annotations document anew, so the note is repeated in it.
        // Only the transcription is a new text here.
        QTest::newRow("transcription")
                << R"(annotations = '{"notes":[{"message":"call back tomorrow"}],"transcriptionRecords":[{"transcription":"parcel lost"}]}')"
                << "parcel-lost"
                << "";
        QTest::newRow("read mark only")
                << R"(handled = 5, annotations = '{"notes":[{"message":"call back tomorrow","eventId":"n1"}],"annotations":[{"message":"read"}]}')"
                << "call-back"
                << "";
    }
    void searchIndexFollowsEachUpdatedText()
    {
        QFETCH(QString, update);
        QFETCH(QString, found);
        QFETCH(QString, gone);
        seedSearchRows();
        QVERIFY(f->exec(QStringLiteral("UPDATE journal SET %1 WHERE name = 'events/event-4'").arg(update)));
        const auto search = [this](const QString &text) {
            return namesOf(f->store->searchQuery(options(QStringLiteral("filter=") + text)));
        };
        QCOMPARE(search(found), QStringList{"events/event-4"});
        if (!gone.isEmpty())
            QVERIFY(!search(gone).contains("events/event-4"));
        // The other rows keep their texts.
        QCOMPARE(search("invoice-late"), QStringList{"events/event-6"});
        // Whether event-4 is still in this list depends on the update, so the list isn't compared
        // as a whole. Event-5 must stay out in any case, as its two words are in separate notes.
        QCOMPARE(search("call-tomorrow").contains("events/event-5"), false);
        QCOMPARE(search("Müller"), QStringList{"events/event-1"});
    }

    // A journal migrated with its rows in place gets its search index from
    // the stored rows: the same texts, found by the same searches, as the
    // writes' triggers kept, and the triggers keep it from then on. The rows
    // cover empty, repeated, broken and binary texts.
    void searchIndexBuiltFromStoredRowsHoldsWhatTheWritesKept()
    {
        seedSearchRows();
        EntryFields s;
        s.name = "events/event-11";
        s.displayName = "Gustav";
        s.time = 1100;
        // The eleventh row stored, hence rowid 11 in the documents expected below. It has the
        // label of event-2 once more, which gives two documents of equal text, and a list of notes
        // with nothing in it.
        write(s, R"({"notes":[]})", {data::Label::create("labels/label-1", "VIP", "gold customer", 1, true)});
        QVERIFY(f->exec("UPDATE journal SET labels = NULL, annotations = 'broken' WHERE name = 'events/event-7'"));
        QVERIFY(f->exec("UPDATE journal SET labels = 'broken' WHERE name = 'events/event-8'"));
        QVERIFY(f->exec("UPDATE journal SET displayName = NULL, number = NULL WHERE name = 'events/event-9'"));
        QVERIFY(f->exec("UPDATE journal SET labels = CAST(labels AS BLOB) WHERE name = 'events/event-3'"));

        // Reads all four search tables into one sorted list of table, rowid and text. Tables with
        // one text column add a NULL so that each row has four fields, which is why the expected
        // entries end in a bar: "labels|2|VIP gold customer|". If a statement fails, the error
        // text is returned as the list and shows up in the comparison.
        const auto documents = [this] {
            QStringList rows;
            for (const char *sql : {"SELECT 'name', rowid, displayName, number FROM journal_search_name",
                                    "SELECT 'labels', rowid, labels, NULL FROM journal_search_labels",
                                    "SELECT 'notes', rowid, notes, NULL FROM journal_search_notes",
                                    "SELECT 'transcriptions', rowid, transcriptions, NULL FROM "
                                    "journal_search_transcriptions"}) {
                QSqlQuery query(f->db());
                if (!query.exec(QString::fromLatin1(sql)))
                    return QStringList{query.lastError().text()};
                while (query.next()) {
                    // An empty document is found by no search.
                    if (query.isNull(2) && query.isNull(3))
                        continue;
                    rows.append(QStringList{query.value(0).toString(), query.value(1).toString(),
                                            query.value(2).toString(), query.value(3).toString()}
                                        .join(QLatin1Char('|')));
                }
            }
            rows.sort();
            return rows;
        };
        const QStringList texts = {"Müller", "004989", "gold", "vip", "call-tomorrow", "invoice-late", "Team"};
        const auto found = [&] {
            QStringList names;
            for (const QString &text : texts)
                names.append(text + QLatin1Char(':')
                             + namesOf(f->store->searchQuery(options(QStringLiteral("filter=") + text)))
                                       .join(QLatin1Char(',')));
            return names;
        };
        // Searched first: the search tables are brought up to date with the
        // rows written outside the store's units before a search reads them.
        const QStringList foundWritten = found();
        const QStringList written = documents();
        // These checks also make the later comparison meaningful: two empty lists, or twice the
        // same error text, would be equal as well.
        QVERIFY(written.contains("labels|11|VIP gold customer|"));
        QVERIFY(written.contains("labels|2|VIP gold customer|"));
        QVERIFY(foundWritten.contains("gold:events/event-11,events/event-2"));

        QVERIFY(f->exec("DELETE FROM version WHERE key IN (900, 930)"));
        vx::migration::MigrationManager migrations;
        // Has to watch before the migration starts. The count is read right after doMigration()
        // without waiting, so the signal is expected during the call itself.
        QSignalSpy finished(&migrations, &vx::migration::MigrationManager::finished);
        migrations.doMigration(f->db());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().value<vx::migration::MigrationManager::MigrationResult>(),
                 vx::migration::MigrationManager::Success);
        // The documents are read before the first search after the migration. A search may bring
        // the tables up to date on its own, and then it would no longer show what the migration
        // itself has built.
        QCOMPARE(documents(), written);
        QCOMPARE(found(), foundWritten);

        // Both rows had nothing to find in the changed column until now: event-9 a NULL name,
        // event-7 annotations that were not JSON. That they are found afterwards shows that the
        // index follows writes again after the migration.
        QVERIFY(f->exec("UPDATE journal SET displayName = 'Zacharias' WHERE name = 'events/event-9'"));
        QVERIFY(f->exec("UPDATE journal SET annotations = '{\"notes\":[{\"message\":\"invoice late\"}]}' "
                        "WHERE name = 'events/event-7'"));
        QCOMPARE(namesOf(f->store->searchQuery(options("filter=Zacharias"))), QStringList{"events/event-9"});
        QCOMPARE(namesOf(f->store->searchQuery(options("filter=invoice-late"))),
                 (QStringList{"events/event-6", "events/event-7"}));
    }

    // Every write of the store, once its unit has committed, is in the
    // search tables for any reader, also another connection that reads
    // them without the store; a search inside a unit finds the unit's own
    // writes; a unit rolled back leaves no document behind.
    void searchIndexHoldsEachCommittedUnit_data()
    {
        // The number picks the store call made by the switch in the test below. It also decides
        // which row is expected, event-20 for the new entry and event-4 for the three updates.
        QTest::addColumn<int>("write");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("text");
        QTest::newRow("new entry") << 0 << "journal_search_name"
                                   << "Quirin";
        QTest::newRow("label") << 1 << "journal_search_labels"
                               << "platinum";
        QTest::newRow("note edited") << 2 << "journal_search_notes"
                                     << "parcel lost";
        QTest::newRow("transcription") << 3 << "journal_search_transcriptions"
                                       << "refund promised";
    }
    void searchIndexHoldsEachCommittedUnit()
    {
        QFETCH(int, write);
        QFETCH(QString, table);
        QFETCH(QString, text);
        seedSearchRows();
        // The seeded rows are written without this record value. The transcription is stored by
        // record, not by event name, so event-4 needs the one that the call below passes.
        QVERIFY(f->exec("UPDATE journal SET record = 'vxrs/chain-4/1' WHERE name = 'events/event-4'"));
        const auto run = [&] {
            switch (write) {
            case 0: {
                EntryFields s;
                s.name = "events/event-20";
                s.displayName = text;
                s.time = 2000;
                return f->store->writeJournalEntry(entry(s));
            }
            case 1:
                return f->store->updateLabelsByEventId("events/event-4",
                                                       {data::Label::create("labels/label-7", "Tier", text, 1, true)});
            case 2:
                return f->store->updateNoteByEventId("n1", text, 2);
            default:
                return f->store->updateTranscriptionByRecord("vxrs/chain-4/1", "vesmor/system", text, 1, 0, 1000, 1);
            }
        };
        const QString expected = write == 0 ? QStringLiteral("events/event-20") : QStringLiteral("events/event-4");
        // The three texts are put in by one call of arg(), which doesn't look for place markers
        // again in what it has inserted. The double quotes make the text a phrase, so "parcel
        // lost" matches only if the two words follow each other.
        const QString match = QStringLiteral("SELECT count(*) FROM %1 JOIN journal AS j ON j.rowid = %1.rowid "
                                             "WHERE %1 MATCH '\"%2\"' AND j.name = '%3'")
                                      .arg(table, text, expected);
        const QString other = QUuid::createUuid().toString(QUuid::WithoutBraces);
        {
            // Connection and queries live in this block, because a connection may be removed only
            // after everything that uses it is gone. The random name keeps it apart from other
            // connections of the process.
            QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
            reader.setDatabaseName(f->db().databaseName());
            QVERIFY(reader.open());
            // Gives -1 if the statement fails, so that an error isn't taken for the expected 0.
            // The query ends with the call and leaves no read open on this connection that would
            // hold an old state of the database.
            const auto documents = [&] {
                QSqlQuery query(reader);
                return query.exec(match) && query.next() ? query.value(0).toInt() : -1;
            };

            // A search inside the unit finds its write before the commit;
            // rolled back, nothing of the write stays in the index.
            const QString filter = QStringLiteral("filter=") + text.section(QLatin1Char(' '), 0, 0);
            QStringList foundInside;
            // The function returns false whatever the write gave, which makes the store roll the
            // unit back and return false in turn. The names are therefore kept outside and checked
            // afterwards, which also shows whether the write had worked.
            QVERIFY(!f->store->runInTransaction([&] {
                const bool written = run();
                foundInside = namesOf(f->store->searchQuery(options(filter)));
                return written && false;
            }));
            QVERIFY2(foundInside.contains(expected), qPrintable(foundInside.join(',')));
            // Both connections count in the table directly before the store searches again. In
            // this order a leftover document can't be hidden by a search that updates the tables
            // first.
            QCOMPARE(documents(), 0);
            QCOMPARE(f->scalar(match).toInt(), 0);
            QVERIFY(!namesOf(f->store->searchQuery(options(filter))).contains(expected));

            // Committed in a unit of its own, with no search after it.
            QVERIFY(run());
            QCOMPARE(documents(), 1);
            QCOMPARE(namesOf(f->store->searchQuery(options(filter))).contains(expected), true);
        }
        QSqlDatabase::removeDatabase(other);
    }

    // The search tables merge their segments a bounded step per unit, not
    // by themselves inside a write: after many small units (a replay) and
    // one large one (a first fill) every table holds few segments, every
    // row is still found by its words, and each table's index matches its
    // documents.
    void searchIndexStaysMergedOverManyUnits()
    {
        // Writes the given number of rows as one unit. The loop stops at the first failure and
        // returns it, so the unit isn't committed in part.
        const auto write = [this](int from, int count) {
            return f->store->runInTransaction([&] {
                bool ok = true;
                for (int i = from; ok && i < from + count; ++i) {
                    EntryFields s;
                    s.name = QStringLiteral("events/event-%1").arg(i);
                    // Gives each row a word of its own that isn't the beginning of another one.
                    // Row 1 has q7919z and row 10 has q79190z; without the closing z the word of
                    // row 1 would also match row 10 in a search by prefix.
                    s.displayName = QStringLiteral("Caller %1 q%2z").arg(i).arg(i * 7919);
                    s.number = QStringLiteral("0301%1").arg(i);
                    s.time = i;
                    ok = f->store->writeJournalEntry(entry(s));
                }
                return ok;
            });
        };
        QVERIFY(write(1, 3000));
        // The units write three rows each, from 3001 to 3003 up to 4198 to 4200, with no gap after
        // the first 3000. That makes 4200 rows in 401 units.
        for (int unit = 0; unit < 400; ++unit)
            QVERIFY(write(3001 + unit * 3, 3));
        const int rows = 3000 + 400 * 3;

        // The structure record of an index (row 10 of its data table): a
        // four-byte cookie, then the number of levels and of segments, both
        // below 128 here and so one byte each.
        const auto segments = [this](const QString &table) {
            const QByteArray structure =
                    f->scalar(QStringLiteral("SELECT block FROM %1_data WHERE id = 10").arg(table)).toByteArray();
            // Byte 4 holds the levels and byte 5 the segments. A record that is too short, or not
            // there at all, gives -1, as does a count that would take more than one byte.
            return structure.size() > 5 && quint8(structure.at(5)) < 128 ? int(structure.at(5)) : -1;
        };
        const int held = segments(QStringLiteral("journal_search_name"));
        // The lower bound catches both the -1 of an unreadable record and an index that holds
        // nothing. The upper one shows the merging: one segment left by each of the 401 units
        // would be far above 8.
        QVERIFY2(held > 0 && held <= 8, qPrintable(QString::number(held)));
        // This insert stores no row. It is the FTS5 command that checks a table, and the statement
        // fails if the index doesn't agree with the documents.
        for (const char *table :
             {"journal_search_name", "journal_search_labels", "journal_search_notes", "journal_search_transcriptions"})
            QVERIFY2(f->exec(QStringLiteral("INSERT INTO %1(%1) VALUES('integrity-check')").arg(QLatin1String(table))),
                     table);
        QCOMPARE(f->scalar("SELECT count(*) FROM journal_search_name").toInt(), rows);
        // Takes the first, a middle and the last row of the large unit, then the first, a middle
        // and the last row of the small ones. The largest product, 4200 * 7919, is about 33
        // million and fits an int.
        for (const int i : {1, 1500, 3000, 3001, 3600, rows}) {
            QCOMPARE(namesOf(f->store->searchQuery(options(QStringLiteral("filter=q%1z").arg(i * 7919)))),
                     QStringList{QStringLiteral("events/event-%1").arg(i)});
        }
    }

    void searchRowsReadBackAsEntries()
    {
        seedSearchRows();
        journaltest::Rows query(f->store->searchQuery(options("filter=gold")));
        QVERIFY(query.next());
        // The journal's 30 columns and the row's place (entryRow).
        QCOMPARE(query.record().count(), 31);
        // The record of a search row must be enough to build an entry, labels included. Event-2
        // was written with one visible label, and that is what has to come back.
        const auto e = data::JournalEntry::fromRecord(query.record(), nullptr);
        QCOMPARE(e->name, QStringLiteral("events/event-2"));
        QCOMPARE(e->labels()->labels().size(), 1);
        QVERIFY(e->labels()->labels().first()->visible());
    }

    void providerSearch()
    {
        seedSearchRows();
        QVERIFY(f->addMessengerRow("whatsapp/m1", 2000, 0, "tel-1/whatsapp", "queues/queue-1",
                                   R"({"msg":"hello Anna"})"));
        QVERIFY(f->addMessengerRow("whatsapp/m2", 2100, 0, "tel-1/whatsapp", "queues/queue-1", "plain hello", "Hanna"));
        QVERIFY(f->addMessengerRow("whatsapp/m3", 2200, 0, "tel-1/whatsapp", "queues/queue-1",
                                   R"({"notes":[{"message":"hello note"}]})"));

        // The hits come from three places: the name of event-1, the JSON text of m1, and Hanna for
        // m2, which shows that a match may begin inside a word and ignores case. The next search
        // leaves m2 out, as its "plain hello" isn't a JSON document.
        QCOMPARE(namesOf(f->store->providerSearchQuery("Anna", -1)),
                 (QStringList{"events/event-1", "whatsapp/m1", "whatsapp/m2"}));
        QCOMPARE(namesOf(f->store->providerSearchQuery("hello", -1)), (QStringList{"whatsapp/m1", "whatsapp/m3"}));
        QCOMPARE(namesOf(f->store->providerSearchQuery("gold", -1)), QStringList{"events/event-2"});
        // Event-9 and event-10 both match. With a limit of 1 the newer one is listed, while the
        // calls above pass -1 and get all their hits.
        journaltest::Rows limited(f->store->providerSearchQuery("Team", 1));
        QVERIFY(limited.next());
        QCOMPARE(limited.value("name").toString(), QStringLiteral("events/event-10"));
        QVERIFY(!limited.next());

        QVERIFY(!f->store->providerSearchQuery(QString(), -1).isValid());
        QVERIFY(!f->store->providerSearchQuery(" ;.", -1).isValid());
    }

    void unreadCounters_data()
    {
        QTest::addColumn<QString>("predicate");
        QTest::addColumn<QString>("optionText");
        QTest::addColumn<int>("calls");
        QTest::addColumn<int>("messages");

        // The numbers follow from the rows written in unreadCounters(): four unread calls and two
        // unread messages, plus one handled row of each kind that is never counted.
        QTest::newRow("everything") << ""
                                    << "" << 4 << 2;
        // Fax, voicemail and the call completed elsewhere are events 1, 2 and 4, so event-3 is
        // left. The messages stay, as none of these flags concerns them.
        QTest::newRow("no faxes, voicemails or elsewhere")
                << ""
                << "showAll=0 showFaxes=0 showVoicemails=0 showCompletedElsewhere=0" << 1 << 2;
        QTest::newRow("missed only keeps messages") << ""
                                                    << "showAll=0 showAccepted=0" << 2 << 2;
        QTest::newRow("internal only keeps messages") << ""
                                                      << "showAll=0 showExternal=0" << 2 << 2;
        QTest::newRow("no transfers keeps messages") << ""
                                                     << "showAll=0 showTransfered=0" << 4 << 2;
        // Of the calls only event-4 is outgoing. Of the messages it is m2, whose source is a user;
        // m1 has a source ending in whatsapp and counts as incoming.
        QTest::newRow("outgoing only") << ""
                                       << "showAll=0 showIncoming=0" << 1 << 1;
        QTest::newRow("incoming only") << ""
                                       << "showAll=0 showOutgoing=0" << 3 << 1;
        QTest::newRow("no messenger rows") << ""
                                           << "showAll=0 showWhatsAppMessages=0" << 4 << 0;
        QTest::newRow("symbol predicate counts no messages") << "type:check"
                                                             << "" << 1 << 0;
        QTest::newRow("messenger predicate counts no calls") << "type:whatsapp"
                                                             << "" << 0 << 2;
        QTest::newRow("unread predicate") << "type:unread"
                                          << "" << 4 << 2;
    }

    void unreadCounters()
    {
        QFETCH(QString, predicate);
        QFETCH(QString, optionText);
        QFETCH(int, calls);
        QFETCH(int, messages);

        EntryFields s;
        s.name = "events/event-1";
        s.via = data::JournalEntry::ViaFax;
        s.result = 1;
        write(s);
        s.name = "events/event-2";
        // The fields are reused from row to row, so what the previous row set must be taken back
        // where it would disturb. With via left at fax, for example, the filter without faxes
        // would drop this row for the wrong reason.
        s.via = 0;
        s.result = 2;
        s.resultDetails = 1;
        write(s);
        s.name = "events/event-3";
        s.resultDetails = 0;
        s.result = 2;
        s.source = "users/user-9";
        write(s, R"({"last_symbol":5})");
        s.name = "events/event-4";
        s.result = 1;
        s.inbound = false;
        s.cce = true;
        write(s);
        s.name = "events/event-5";
        s.handled = 1700000000;
        write(s);
        QVERIFY(f->addMessengerRow("whatsapp/m1", 1, 0, "tel-1/whatsapp", "queues/queue-1"));
        // A handled value of -1 counts as unread like 0 does. A time, as in the row below, marks
        // the message as handled.
        QVERIFY(f->addMessengerRow("whatsapp/m2", 2, -1, "users/user-1", "tel-1/whatsapp"));
        QVERIFY(f->addMessengerRow("whatsapp/m3", 3, 1700000000));

        f->controller->setSelectedPredicate(predicate);
        const Options o = options(optionText);
        QCOMPARE(f->store->unreadCallsCount(o), calls);
        QCOMPARE(f->store->unreadMessagesCount(o), messages);
        // The total must be the sum of both counters under the same options, so it can't apply a
        // filter of its own.
        QCOMPARE(f->store->unreadEntriesCount(o), calls + messages);
    }

    // The no-argument counters read the global journal's current options.
    void countersFollowTheGlobalJournal()
    {
        EntryFields s;
        s.name = "events/event-1";
        s.result = 1;
        s.inbound = true;
        write(s);
        s.name = "events/event-2";
        s.inbound = false;
        write(s);
        QVERIFY(f->addMessengerRow("whatsapp/m1", 1, 0, "tel-1/whatsapp", "queues/queue-1"));
        auto *journal = f->registry.account()->journal();
        QVERIFY(journal);
        QCOMPARE(f->store->unreadCallsCount(), 2);
        QCOMPARE(f->store->unreadMessagesCount(), 1);
        QCOMPARE(f->store->unreadEntriesCount(), 3);
        // Changes the options of the global journal between two counts. The store must read them
        // anew at each call: one of the two calls is left, the message is gone, and after
        // resetFilter() all three count again.
        journal->setDirectionIndex(0);
        journal->setShowWhatsAppMessages(false);
        QCOMPARE(f->store->unreadCallsCount(), 1);
        QCOMPARE(f->store->unreadMessagesCount(), 0);
        QCOMPARE(f->store->unreadEntriesCount(), 1);
        journal->resetFilter();
        QCOMPARE(f->store->unreadEntriesCount(), 3);
    }

    // The provider shows rows up to the limit and counts them all.
    void searchProviderCapsRowsAndCountsAll()
    {
        for (int i = 1; i <= 5; ++i) {
            EntryFields s;
            s.name = QStringLiteral("events/event-%1").arg(i);
            s.displayName = QStringLiteral("Anna %1").arg(i);
            write(s);
        }
        service::provider::JournalSearchProvider provider;
        provider.setRegistry(&f->registry);
        provider.initialize();
        QSignalSpy count(&provider, &service::provider::JournalSearchProvider::countChanged);
        QSignalSpy reset(provider.model(), &QAbstractItemModel::modelReset);
        // The search answers in a later turn: the list empties first.
        provider.search(QStringLiteral("anna"), 1);
        // Each search resets the model twice, once when the list is emptied and once when the
        // answer arrives. Waiting for the second reset keeps the checks below from running on the
        // empty list.
        QTRY_COMPARE(reset.count(), 2);
        QCOMPARE(provider.model()->rowCount(), 1);
        QCOMPARE(provider.count(), 5);
        // The count is signalled only when it changes. Emptying the list leaves it at 0, then it
        // goes to 5: one signal. The second search goes from 5 to 0 and back, which makes three,
        // and the last one goes to 0 and stays there, which makes four.
        QCOMPARE(count.count(), 1);
        const auto proxy = provider.model()->index(0, 0).data(Qt::UserRole).value<data::JournalEntryQmlProxy>();
        QVERIFY(proxy.item());
        // All five rows have the same time, so the test doesn't fix which of them is shown, only
        // that it is one of them.
        QVERIFY(proxy.item()->name.startsWith(QLatin1String("events/event-")));
        // A sibling at row -1 is an invalid index, for which the model has to return an empty
        // value.
        QVERIFY(!provider.model()->data(provider.model()->index(0, 0).siblingAtRow(-1), Qt::UserRole).isValid());
        QCOMPARE(provider.model()->roleNames(), (QHash<int, QByteArray>{{Qt::UserRole, "journalEntry"}}));

        provider.search(QStringLiteral("anna"), 1);
        QTRY_COMPARE(reset.count(), 4);
        QCOMPARE(count.count(), 3);
        provider.search(QStringLiteral("nobody"), 1);
        QTRY_COMPARE(reset.count(), 6);
        QCOMPARE(provider.model()->rowCount(), 0);
        QCOMPARE(provider.count(), 0);
        QCOMPARE(count.count(), 4);
    }

    void teamCounters()
    {
        EntryFields s;
        s.name = "events/event-1";
        s.target = "queues/queue-3";
        write(s);
        s.name = "events/event-2";
        s.target = "queues/queue-3/voicemails/voicemail-1";
        write(s);
        s.name = "events/event-3";
        // The name queue-33 begins like queue-3. A pattern without the slash after the team would
        // count this row, and the message m2 below, for the wrong team.
        s.target = "queues/queue-33/voicemails/voicemail-1";
        write(s);
        s.name = "events/event-4";
        s.target = "queues/queue-3";
        s.handled = 5;
        write(s);
        QVERIFY(f->addMessengerRow("whatsapp/m1", 1, 0, "tel-1/whatsapp", "queues/queue-3"));
        QVERIFY(f->addMessengerRow("whatsapp/m2", 1, 0, "tel-1/whatsapp", "queues/queue-33"));

        const Options team = options("team=queues/queue-3");
        // Counted are event-1 with the team itself as target and event-2 with a voicemail below
        // it. Event-3 belongs to the other team and event-4 is handled.
        QCOMPARE(f->store->unhandledCallCount(team), 2);
        QCOMPARE(f->store->unhandledWhatsappCount(team), 1);
        // The name holds a quote and both wildcards of LIKE. No row has this team, so the count
        // must be 0 and the quote must not end the SQL text early.
        QCOMPARE(f->store->unhandledCallCount(options("team=queues/o'brien_%")), 0);
        // With a target given, the names are those of exactly this target: the voicemail of
        // event-2 lies below it and isn't listed, although the counter above includes it. With a
        // null target the team doesn't narrow the list either, so event-3 of queue-33 appears too.
        QStringList names = f->store->unhandledEntryNames(team, "queues/queue-3");
        QCOMPARE(names, QStringList{"events/event-1"});
        names = f->store->unhandledEntryNames(team, QString());
        names.sort();
        QCOMPARE(names, (QStringList{"events/event-1", "events/event-2", "events/event-3"}));
    }
};

// Starts the tests with an event loop but without a GUI; QTRY_COMPARE needs the loop to receive
// the provider's later answer. The moc file is included below because the class with Q_OBJECT is
// declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestJournalSearch)
#include "tst_journalsearch.moc"
