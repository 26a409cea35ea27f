// The messenger store on a migrated client database: handled marks, single
// entries, one conversation's lines and the journal's messenger listing.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlRecord>
#include <QTest>

#include "data/account.h"
#include "journaltestfixture.h"
#include "service/store/whatsappstore.h"

using namespace journaltest;

namespace {

// Points the store at a connection the test chooses: database() hands out db, so queries that go
// through it run on the fixture's database. The member starts as an invalid connection and has to
// be assigned before the store is used, which init() does.
class TestWhatsappStore : public service::store::WhatsappStore
{
public:
    QSqlDatabase db;
    QSqlDatabase database() override { return db; }
};

// An aggregate filled by position in the tests, so the order of the members is part of its use:
// {"events/event-1", 100, "+49301", source, target, handled, displayName, content}. Swapping two
// members of the same type would still compile and silently put values into the wrong columns.
struct Row
{
    QString name;
    qint64 time = 1700000000;
    QString number = QStringLiteral("+49301");
    QString source = QStringLiteral("queues/queue-5/whatsapp");
    QString target = QStringLiteral("queues/queue-5");
    // The tests treat -1 and 0 alike as not handled yet; a positive value such as 1700000000 marks
    // the row as handled.
    qint64 handled = -1;
    // Left null, as with {} in the tests, this is stored as NULL by add() and not as empty text,
    // so the row gives its number no name.
    QString displayName;
    QJsonObject content;
};

// Builds one element of a row's "notes" or "annotations" array. The timestamp is in milliseconds
// while a row's time is in seconds: 150123 here belongs to second 150. It is passed as a double,
// which holds whole numbers of this size exactly.
QJsonObject note(const QString &eventId, qint64 timestamp, int symbol, const QString &message)
{
    return QJsonObject{{"author", "users/user-1"},
                       {"message", message},
                       {"symbol", symbol},
                       {"timestamp", double(timestamp)},
                       {"eventId", eventId}};
}

} // namespace

// QTest calls init() and cleanup() around each test function and around each data row of the
// data-driven ones, so every case begins with its own fixture and store and may reuse names such
// as events/event-1.
class TstWhatsappStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> f;
    // Set anew by each init() and handed to the fixture's registry there. cleanup() still uses it
    // before it resets the fixture, and doesn't delete it itself.
    TestWhatsappStore *store = nullptr;

    // Writes a row by plain SQL, past the store's own insert, so that a test can set columns such
    // as handled and the form of the content directly. The wamid is derived from the name and so
    // differs whenever the names do. A failed QVERIFY marks the test as failed but returns from
    // this helper alone; the calling test runs on.
    void add(const Row &row, bool asBytes = false)
    {
        // The indented form puts line breaks and spaces into the stored content, so the store's
        // queries have to read the JSON by structure and not by matching compact text.
        const QByteArray json = QJsonDocument(row.content).toJson(QJsonDocument::Indented);
        QVERIFY(f->exec(
                QStringLiteral(
                        "INSERT INTO whatsapp(name, source, target, time, timeNanos, displayName, number, handled, wamid, content) VALUES (:n, :s, :t, :time, 0, :d, :num, :h, "
                        ":w, :c)"),
                {{":n", row.name},
                 {":s", row.source},
                 {":t", row.target},
                 {":time", row.time},
                 {":d", row.displayName.isNull() ? QVariant() : QVariant(row.displayName)},
                 {":num", row.number},
                 {":h", row.handled},
                 {":w", QStringLiteral("wamid.") + row.name},
                 {":c", asBytes ? QVariant(json) : QVariant(QString::fromUtf8(json))}}));
    }

    // Copies the records out of a query that has already been executed, so that a test can index
    // them and ask for their number without keeping the cursor open. An empty result gives an
    // empty list.
    static QList<QSqlRecord> records(QSqlQuery query)
    {
        QList<QSqlRecord> result;
        while (query.next())
            result.append(query.record());
        return result;
    }
    // Gives paged queries the same shape as plain ones, so the tests read both kinds of listing
    // through one name.
    static QList<QSqlRecord> records(data::PagedQuery query) { return journaltest::Rows(std::move(query)).all(); }

private slots:
    // The order matters: the store gets its connection and its registry before initialize(), so
    // whatever it looks up or prepares there finds the fixture's objects.
    void init()
    {
        f = std::make_unique<Fixture>();
        store = new TestWhatsappStore;
        store->db = f->db();
        f->registry.add<service::store::WhatsappStore>(store);
        store->setRegistry(&f->registry);
        store->initialize();
    }

    void cleanup()
    {
        // Copies of a QSqlDatabase share one connection, and Qt warns when a connection is removed
        // while a copy still refers to it. The store's copy is therefore dropped before the
        // fixture is taken down.
        store->db = QSqlDatabase();
        f.reset();
    }

    void handledMarksAndSingleEntries()
    {
        add({"events/event-1",
             100,
             "+49301",
             "queues/queue-5/whatsapp",
             "queues/queue-5",
             -1,
             "Old name",
             {{"msg", "hi"}}});
        add({"events/event-2",
             200,
             "+49301",
             "queues/queue-5/whatsapp",
             "queues/queue-5",
             -1,
             "New name",
             {{"msg", "again"}}});
        // A null name is refused, whereas a name that matches no row counts as success: the update
        // ran and had nothing to change.
        QVERIFY(!store->setHandled(QString(), 5));
        QVERIFY(store->setHandled(QStringLiteral("events/event-404"), 5));
        // Seconds after 2038 stay whole.
        QVERIFY(store->setHandled(QStringLiteral("events/event-1"), 4102444800));
        const auto entry = store->entryByName(QStringLiteral("events/event-1"));
        QVERIFY(entry);
        // 4102444800 is above 2147483647, the largest signed 32-bit value, so a narrower type on
        // the way in or out would change it.
        QCOMPARE(entry->handled(), 4102444800);
        // The row itself holds "Old name". The entry shows the name from the newer row of the same
        // number, so a contact who changes the profile name is shown alike on old and new entries.
        QCOMPARE(entry->displayName(), QStringLiteral("New name"));
        QCOMPARE(entry->number(), QStringLiteral("+49301"));
        QVERIFY(!entry->outbound());
        QCOMPARE(QJsonDocument::fromJson(entry->body().toUtf8()).object().value("msg").toString(),
                 QStringLiteral("hi"));
        QVERIFY(!store->entryByName(QStringLiteral("events/event-404")));
    }

    // The lines of one conversation: the team's own rows only, notes with
    // their time split into seconds and nanoseconds, annotations with a
    // symbol, errors, oldest first; content held as bytes reads the same.
    void conversationLines()
    {
        // One row that should give three lines: the message at second 100, the note at 150 and the
        // annotation at 170. The annotation at 160 has symbol 0 and is left out of the
        // conversation.
        Row first{"events/event-1",
                  100,
                  "+49301",
                  "queues/queue-5/whatsapp",
                  "queues/queue-5",
                  -1,
                  "Anna",
                  {{"msg", "hello"},
                   {"notes", QJsonArray{note("events/event-10", 150123, 0, "plain note")}},
                   {"annotations", QJsonArray{note("events/event-11", 160000, 0, "read mark"),
                                              note("events/event-12", 170000, 3, "symbol change")}}}};
        add(first, true);
        // An outbound row: the user is the source and the team's messenger address the target. The
        // team therefore has to be found in either column. The isErrorMsg member turns the line
        // into type 3.
        add({"events/event-2",
             300,
             "+49301",
             "users/user-1",
             "queues/queue-5/whatsapp",
             -1,
             {},
             {{"msg", "failed"}, {"isErrorMsg", true}}});
        // "queues/queue-50" begins with "queues/queue-5", so this row would slip into the
        // conversation if the team were matched by a bare prefix.
        add({"events/event-3",
             200,
             "+49301",
             "queues/queue-50/whatsapp",
             "queues/queue-50",
             -1,
             {},
             {{"msg", "other team"}}});
        add({"events/event-4",
             250,
             "+49999",
             "queues/queue-5/whatsapp",
             "queues/queue-5",
             -1,
             {},
             {{"msg", "other number"}}});

        const auto lines = records(store->entriesForNumber("+49301", "queues/queue-5"));
        QStringList names;
        for (const auto &r : lines)
            names.append(r.value("name").toString());
        // Ordered by time, 100, 150, 170 and 300, not by insertion or by kind: the notes and
        // annotations of event-1 come before the later message event-2.
        QCOMPARE(names, QStringList({"events/event-1", "events/event-10", "events/event-12", "events/event-2"}));
        QCOMPARE(lines.at(0).value("message").toString(), QStringLiteral("hello"));
        QCOMPARE(lines.at(0).value("symbol").toInt(), 7);
        // The message line also carries the text of its row's annotation with a symbol, besides
        // that annotation having a line of its own.
        QCOMPARE(lines.at(0).value("lastHandled").toString(), QStringLiteral("symbol change"));
        QCOMPARE(lines.at(1).value("time").toLongLong(), 150);
        // 150123 ms splits into 150 seconds and a rest of 123 ms, which is 123000000 ns.
        QCOMPARE(lines.at(1).value("timeNanos").toLongLong(), 123000000);
        QCOMPARE(lines.at(1).value("type").toInt(), 1);
        QCOMPARE(lines.at(2).value("type").toInt(), 2);
        QCOMPARE(lines.at(3).value("type").toInt(), 3);
        const auto error = data::WhatsappEntry::fromRecord(lines.at(3), nullptr);
        QCOMPARE(error->type(), data::WhatsappEntry::Error);
        QVERIFY(error->outbound());

        QCOMPARE(store->lastMessage("+49301", "queues/queue-5"), QStringLiteral("failed"));
        QCOMPARE(store->lastMessage("+49301", "queues/queue-7"), QStringLiteral(""));
        // An empty team lifts the team limit but not the number: the four lines above plus event-3
        // of the other team make five, and event-4 with its different number stays out.
        QCOMPARE(records(store->entriesForNumber("+49301", QString())).size(), 5);
    }

    // Several rows with notes and annotations, some of one moment: each
    // note and annotation comes once, with its own row's kind, and lines of
    // the same time keep their order: messages, then notes, then
    // annotations, each in the order of their rows and arrays.
    void conversationLinesOfOneMomentKeepTheirOrder()
    {
        // Both items get 100000 ms, the same moment as a row with time 100, so time can't decide
        // their order. The prefix names them: "n2" gives "n2a" and "n2b".
        const auto items = [](const QString &prefix, int symbol) {
            return QJsonArray{note(prefix + "a", 100000, symbol, prefix + "a"),
                              note(prefix + "b", 100000, symbol, prefix + "b")};
        };
        // Inserted before event-1 on purpose of the check below: among lines of one time, rows
        // sorted by name would come out the other way round.
        add({"events/event-2",
             100,
             "+49301",
             "queues/queue-5/whatsapp",
             "queues/queue-5",
             -1,
             {},
             {{"msg", "second"}, {"notes", items("n2", 1)}, {"annotations", items("a2", 3)}}});
        add({"events/event-1",
             100,
             "+49301",
             "queues/queue-5/whatsapp",
             "queues/queue-5",
             -1,
             {},
             {{"msg", "first"}, {"notes", items("n1", 0)}, {"annotations", items("a1", 4)}}});
        // Inserted last but earliest in time, so its message at 90 and its annotation at 95 have
        // to lead the list. Time goes before kind and before row order.
        add({"events/event-3",
             90,
             "+49301",
             "queues/queue-5/whatsapp",
             "queues/queue-5",
             -1,
             {},
             {{"msg", "earlier"}, {"annotations", QJsonArray{note("a3", 95000, 2, "a3")}}}});

        // Each line is reduced to name, type and symbol, where type is 0 for a message, 1 for a
        // note and 2 for an annotation. A note joined to the wrong row would show up as a wrong
        // symbol or a repeated name.
        QStringList lines;
        for (const auto &r : records(store->entriesForNumber("+49301", "queues/queue-5")))
            lines.append(
                    QStringLiteral("%1 %2 %3")
                            .arg(r.value("name").toString(), r.value("type").toString(), r.value("symbol").toString()));
        QCOMPARE(lines,
                 QStringList({"events/event-3 0 7", "a3 2 2", "events/event-2 0 7", "events/event-1 0 7", "n2a 1 1",
                              "n2b 1 1", "n1a 1 0", "n1b 1 0", "a2a 2 3", "a2b 2 3", "a1a 2 4", "a1b 2 4"}));
    }

    void unhandledNamesFollowTheJournalFilter()
    {
        add({"events/event-1", 100, "+49301", "queues/queue-5/whatsapp", "queues/queue-5", -1, {}, {{"msg", "a"}}});
        // Handled 0 still counts as unhandled. This is also the one row with a last_symbol, which
        // the predicate at the end of the test relies on.
        add({"events/event-2",
             200,
             "+49301",
             "queues/queue-5/whatsapp",
             "queues/queue-5",
             0,
             {},
             {{"msg", "b"}, {"last_symbol", 3}}});
        add({"events/event-3",
             300,
             "+49301",
             "queues/queue-5/whatsapp",
             "queues/queue-5",
             1700000000,
             {},
             {{"msg", "c"}}});
        add({"events/event-4", 400, "+49301", "queues/queue-50/whatsapp", "queues/queue-50", -1, {}, {{"msg", "d"}}});
        QCOMPARE(store->unhandledNames({}, {}), QStringList({"events/event-1", "events/event-2", "events/event-4"}));
        // Number and team narrow the list together; event-4 has the same number but drops out
        // because queue-50 is another team.
        QCOMPARE(store->unhandledNames("+49301", "queues/queue-5"), QStringList({"events/event-1", "events/event-2"}));
        // A symbol predicate reads the row's last symbol.
        f->controller->setSelectedPredicate(QStringLiteral("type:clock"));
        // event-1 and event-4 are unhandled too, but their content has no last_symbol, so the
        // selected predicate leaves event-2 alone.
        QCOMPARE(store->unhandledNames({}, {}), QStringList({"events/event-2"}));
    }

    void journalListingHasOneLinePerConversation_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("team");
        QTest::addColumn<QStringList>("contents");
        QTest::newRow("all") << ""
                             << "" << QStringList({"a note", "team 6", "x"});
        QTest::newRow("team") << ""
                              << "queues/queue-6" << QStringList({"team 6"});
        // The parts of the name match in either order, "Schmidt-Anna" against "Anna Schmidt". The
        // team 6 row has no display name of its own and is found through the name known for its
        // number.
        QTest::newRow("name parts") << "Schmidt-Anna"
                                    << "" << QStringList({"a note", "team 6"});
        // Spaces and brackets in a typed number don't count: "49 (301)" comes down to 49301, which
        // is found in +49301 but not in +4977.
        QTest::newRow("number") << "49 (301)"
                                << "" << QStringList({"a note", "team 6"});
        QTest::newRow("letters") << "Berta"
                                 << "" << QStringList({"x"});
    }

    // The newest item of a conversation stands for it: a note newer than
    // the last message gives the note's text and time; one number written
    // to by two teams gives two lines.
    void journalListingHasOneLinePerConversation()
    {
        QFETCH(QString, filter);
        QFETCH(QString, team);
        QFETCH(QStringList, contents);
        add({"events/event-1",
             100,
             "+49301",
             "queues/queue-5/whatsapp",
             "queues/queue-5",
             -1,
             "Anna Schmidt",
             {{"msg", "first"}}});
        // Its note at 500000 ms is second 500, newer than each message in the test, so the note
        // stands for the conversation of this number with queue-5. The row has no display name,
        // which leaves the name to event-1.
        add({"events/event-2",
             200,
             "+49301",
             "queues/queue-5/whatsapp",
             "queues/queue-5/whatsapp",
             -1,
             {},
             {{"msg", "second"}, {"notes", QJsonArray{note("events/event-9", 500000, 1, "a note")}}}});
        add({"events/event-3",
             300,
             "+49301",
             "queues/queue-6/whatsapp",
             "queues/queue-6",
             -1,
             {},
             {{"msg", "team 6"}}});
        add({"events/event-4", 50, "+4977", "queues/queue-5/whatsapp", "queues/queue-5", -1, "Berta", {{"msg", "x"}}});

        data::ui::JournalFilterOptions options;
        options.showAll = true;
        options.filter = filter;
        options.teamName = team;
        const auto lines = records(store->combinedJournalQuery(options));
        QStringList got;
        for (const auto &r : lines)
            got.append(r.value("content").toString());
        // The listing is newest first: the note at 500, team 6 at 300, and the other number at 50.
        QCOMPARE(got, contents);
        if (filter.isEmpty() && team.isEmpty()) {
            QCOMPARE(lines.first().value("time").toLongLong(), 500);
            // The note's own symbol 1 is not taken over here; the row's content has no
            // last_symbol, and the column then reads 0.
            QCOMPARE(lines.first().value("last_symbol").toInt(), 0);
            // Pins the width of the listing. A column added to or removed from the query has to be
            // matched here, and in whatever reads these records.
            QCOMPARE(lines.first().count(), 30);
            const auto entry = data::JournalEntry::fromRecord(lines.first(), nullptr);
            QVERIFY(entry);
            QCOMPARE(entry->sourceType, data::JournalEntry::Whatsapp);
            // The name comes from the older event-1, since the row whose note is shown has none.
            QCOMPARE(entry->displayName, QStringLiteral("Anna Schmidt"));
        }
    }

    void journalListingChoosesAmongPassingRows_data()
    {
        QTest::addColumn<QString>("predicate");
        QTest::addColumn<QStringList>("contents");
        QTest::addColumn<qint64>("time");
        // event-4 at 400 has empty text and event-5 at 500 has broken content, so the file sent at
        // 300 is the newest item that can stand for the conversation. A file without text is
        // listed as its JSON object.
        QTest::newRow("none") << "" << QStringList({R"({"name":"order.pdf"})"}) << qint64(300);
        QTest::newRow("noted rows") << "type:note" << QStringList({"first"}) << qint64(100);
        // Of the rows with handled -1, event-2 has a usable item, its note at 250000 ms, and so
        // gives time 250. The newer file row is handled and was filtered out before the choice.
        QTest::newRow("unread rows") << "type:unread" << QStringList({"later"}) << qint64(250);
        QTest::newRow("none passing") << "type:check" << QStringList() << qint64(0);
    }

    // The filter picks the rows before a conversation's newest item is
    // chosen among them; a row without text, file or note never stands for
    // it, nor does unreadable content, even when newer.
    void journalListingChoosesAmongPassingRows()
    {
        QFETCH(QString, predicate);
        QFETCH(QStringList, contents);
        QFETCH(qint64, time);
        add({"events/event-1",
             100,
             "+49302",
             "queues/queue-5/whatsapp",
             "queues/queue-5",
             900,
             {},
             {{"msg", "first"}, {"last_symbol", 1}}});
        add({"events/event-2",
             200,
             "+49302",
             "queues/queue-5/whatsapp",
             "queues/queue-5",
             -1,
             {},
             {{"msg", ""}, {"notes", QJsonArray{note("events/event-20", 250000, 3, "later")}}}});
        add({"events/event-3",
             300,
             "+49302",
             "users/user-1",
             "queues/queue-5/whatsapp",
             900,
             {},
             {{"file", QJsonObject{{"name", "order.pdf"}}}}});
        add({"events/event-4", 400, "+49302", "queues/queue-5/whatsapp", "queues/queue-5", 900, {}, {{"msg", ""}}});
        // Written by hand because add() serialises a QJsonObject and so can't produce content that
        // breaks off in the middle.
        QVERIFY(f->exec(
                QStringLiteral(
                        "INSERT INTO whatsapp(name, source, target, time, timeNanos, number, handled, wamid, content) VALUES ('events/event-5', 'queues/queue-5/whatsapp', 'queues/queue-5', 500, 0, '+49302', -1, 'wamid.5', '{\"msg\": ')"),
                {}));
        f->controller->setSelectedPredicate(predicate);

        data::ui::JournalFilterOptions options;
        options.showAll = true;
        const auto lines = records(store->combinedJournalQuery(options));
        QStringList got;
        // The file object may come back with the line breaks it was stored with. Removing blanks
        // makes the comparison independent of the layout; the expected texts contain none.
        for (const auto &r : lines)
            got.append(r.value("content").toString().remove(QLatin1Char(' ')).remove(QLatin1Char('\n')));
        QCOMPARE(got, contents);
        // With no line there is no time to compare, so the 0 in the "none passing" data row is a
        // mere filler.
        if (!lines.isEmpty())
            QCOMPARE(lines.first().value("time").toLongLong(), time);
    }

    // No message row vanishes: empty texts are stored as empty text, an
    // empty display name as NULL (the newest profile name still names the
    // number), a stored name is a duplicate that counts as success, and only
    // the rows inserted now are handed back.
    void storedRowsKeepEmptyTextsAndSkipDuplicates()
    {
        const auto make = [](const QString &name, qint64 time, const QString &displayName) {
            auto entry = data::WhatsappEntry::create();
            entry->setName(name);
            entry->setTime(QDateTime::fromSecsSinceEpoch(time));
            entry->setNumber(QStringLiteral("+49301"));
            entry->setDisplayName(displayName);
            entry->setBody(QStringLiteral(R"({"msg":"x"})"));
            return entry;
        };
        const auto bare = data::WhatsappEntry::create(); // every text member null
        const auto named = make(QStringLiteral("events/event-1"), 100, QStringLiteral("Anna"));
        const auto later = make(QStringLiteral("events/event-2"), 4102444800, QString());
        QList<data::WhatsappEntryPtr> inserted;
        QVERIFY(store->storeEntries({bare, named, later}, &inserted));
        // The entries come back in the order they were passed in, including the bare one without a
        // name.
        QCOMPARE(inserted, QList<data::WhatsappEntryPtr>({bare, named, later}));
        QCOMPARE(f->scalar("SELECT count(*) FROM whatsapp").toInt(), 3);
        QCOMPARE(f->scalar("SELECT source || target || number || wamid FROM whatsapp WHERE name = ''").toString(),
                 QString(""));
        QVERIFY(f->scalar("SELECT displayName IS NULL FROM whatsapp WHERE name = 'events/event-2'").toBool());
        QCOMPARE(f->scalar("SELECT time FROM whatsapp WHERE name = 'events/event-2'").toLongLong(), 4102444800);
        // event-2 is the newer row but has no name, so it doesn't hide the older "Anna".
        QCOMPARE(store->entryByName(QStringLiteral("events/event-2"))->displayName(), QStringLiteral("Anna"));

        // Emptied so that the comparison below sees just what the second call reports.
        inserted.clear();
        // Has to be announced before the call that logs it. QTest also fails the test if the
        // message never arrives, so this checks that the duplicate was noticed.
        QTest::ignoreMessage(QtDebugMsg, "Whatsapp entry already stored \"events/event-1\"");
        const auto fresh = make(QStringLiteral("events/event-3"), 300, QString());
        QVERIFY(store->storeEntries({make(QStringLiteral("events/event-1"), 999, "Other"), fresh}, &inserted));
        QCOMPARE(inserted, QList<data::WhatsappEntryPtr>({fresh}));
        // The duplicate carried time 999 and another name; the stored row keeps its 100, so a
        // repeated delivery doesn't overwrite it.
        QCOMPARE(f->scalar("SELECT time FROM whatsapp WHERE name = 'events/event-1'").toLongLong(), 100);
        QVERIFY(store->storeEntries({}));
    }

    void localFileAndNotes_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("asBytes");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("file");
        // An empty localFile is replaced, and the other members of the file object stay as they
        // were.
        QTest::newRow("file") << R"({"msg":"","file":{"displayName":"a.pdf","localFile":""}})" << false << true
                              << R"({"displayName":"a.pdf","localFile":"/tmp/a b.pdf"})";
        QTest::newRow("held as bytes") << R"({"file":{"displayName":"a.pdf"}})" << true << true
                                       << R"({"displayName":"a.pdf","localFile":"/tmp/a b.pdf"})";
        // A row without a file member gets a new file object holding just the path.
        QTest::newRow("no file member") << R"({"msg":"hi"})" << false << true << R"({"localFile":"/tmp/a b.pdf"})";
        QTest::newRow("not an object") << R"([1,2])" << false << false << "";
        QTest::newRow("not json") << "{broken" << false << false << "";
    }

    // A downloaded file's path lands in the row's file object; notes append
    // to its notes; content that is no JSON object stays as it was.
    void localFileAndNotes()
    {
        QFETCH(QString, content);
        QFETCH(bool, asBytes);
        QFETCH(bool, written);
        QFETCH(QString, file);
        // The statement names no columns, so its values follow the table's column order. A
        // migration that adds or moves a column has to be matched here.
        QVERIFY(f->exec(
                QStringLiteral(
                        "INSERT INTO whatsapp VALUES ('events/event-1', 'queues/queue-5/whatsapp', 'queues/queue-5', 100, 0, NULL, '+49301', -1, 'w', :c)"),
                {{":c", asBytes ? QVariant(content.toUtf8()) : QVariant(content)}}));
        QCOMPARE(store->updateLocalFile(QStringLiteral("events/event-1"), QStringLiteral("/tmp/a b.pdf")), written);
        // Unlike setHandled() and addNotes(), which accept an unknown name, this call reports
        // false when no row has the name. An empty path is refused as well.
        QVERIFY(!store->updateLocalFile(QStringLiteral("events/event-404"), QStringLiteral("/tmp/a")));
        QVERIFY(!store->updateLocalFile(QStringLiteral("events/event-1"), QString()));
        const auto lines = records(store->entriesForNumber(QStringLiteral("+49301"), QStringLiteral("queues/queue-5")));
        // The row is still listed once when its content is an array or broken JSON; unreadable
        // content doesn't make a line vanish or the query fail.
        QCOMPARE(lines.size(), 1);
        if (!written) {
            QCOMPARE(f->scalar("SELECT CAST(content AS TEXT) FROM whatsapp").toString(), content);
            return;
        }
        // Both sides are parsed first, so neither the order of the members nor the spacing
        // matters.
        QCOMPARE(QJsonDocument::fromJson(lines.first().value("file").toString().toUtf8()),
                 QJsonDocument::fromJson(file.toUtf8()));
        const auto entry = data::WhatsappEntry::fromRecord(lines.first(), nullptr);
        QCOMPARE(entry->localFile(), QStringLiteral("/tmp/a b.pdf"));

        auto annotation = data::JournalAnnotation::create(data::Contact::create(QStringLiteral("users/user-1")));
        annotation->setText(QStringLiteral("called back"));
        annotation->setSymbol(data::JournalAnnotation::NoteSymbol(3));
        annotation->setTime(QDateTime::fromMSecsSinceEpoch(200123));
        annotation->setEventId(QStringLiteral("events/event-9"));
        QVERIFY(store->addNotes(QStringLiteral("events/event-1"), {annotation}));
        QVERIFY(store->addNotes(QStringLiteral("events/event-404"), {annotation}));
        const auto after = records(store->entriesForNumber(QStringLiteral("+49301"), QString()));
        // The message line plus the one added note. The note is last because 200123 ms is second
        // 200 and the row's time is 100. The addNotes() call for the unknown name left nothing
        // behind.
        QCOMPARE(after.size(), 2);
        QCOMPARE(after.last().value("message").toString(), QStringLiteral("called back"));
        QCOMPARE(after.last().value("time").toLongLong(), 200);
        QCOMPARE(after.last().value("timeNanos").toLongLong(), 123000000);
    }

    void lastMessageTime()
    {
        add({"events/event-1", 100, "+49301", "queues/queue-5/whatsapp", "queues/queue-5", -1, {}, {{"msg", "a"}}});
        add({"events/event-2",
             4102444800,
             "+49301",
             "queues/queue-5/whatsapp",
             "queues/queue-5",
             -1,
             {},
             {{"msg", "b"}}});
        // The newest row of the three, but outbound. The expected result is event-2's time, so
        // messages sent by the team's users don't move the last message time forward.
        add({"events/event-3",
             4102444900,
             "+49301",
             "users/user-1",
             "queues/queue-5/whatsapp",
             -1,
             {},
             {{"msg", "c"}}});
        QCOMPARE(store->lastMessageTime("+49301", "queues/queue-5"), 4102444800);
        QTest::ignoreMessage(QtWarningMsg, "Load last whatsapp timestamp failed");
        // No row belongs to queue-50, so the store logs the warning announced above and returns
        // -1, which can't be mistaken for a stored time.
        QCOMPARE(store->lastMessageTime("+49301", "queues/queue-50"), -1);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstWhatsappStore)
#include "tst_whatsappstore.moc"
