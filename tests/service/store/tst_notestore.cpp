// The note store on a migrated client database: the annotation JSON it
// writes into journal and messenger rows and the read marks up to an event.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "data/account.h"
#include "journaltestfixture.h"
#include "service/store/notestore.h"

using namespace journaltest;
using data::JournalAnnotation;

namespace {

// Author and time are fixed so that stored documents can be compared literally. The time carries
// 123 ms on purpose: the stored "timestamp" is expected as 4102444800123, so a store that cut it
// to whole seconds would fail the first test.
data::JournalAnnotationPtr note(const QString &eventId, JournalAnnotation::NoteSymbol symbol,
                                const QString &text = QStringLiteral("text"))
{
    auto a = JournalAnnotation::create(data::Contact::create(QStringLiteral("users/user-1")));
    a->setEventId(eventId);
    a->setSymbol(symbol);
    a->setText(text);
    a->setTime(QDateTime::fromMSecsSinceEpoch(4102444800123));
    return a;
}

// Replaces only the way the store reaches its connection; everything else under test is the real
// NoteStore.
class TestNoteStore : public service::store::NoteStore
{
public:
    // A QSqlDatabase is a handle that shares its connection with other copies. init() must set it
    // before the first store call, and cleanup() must release it.
    QSqlDatabase db;
    QSqlDatabase database() override { return db; }
};

} // namespace

// Each test seeds rows through write() or the fixture, calls the store through notes, then reads
// the raw columns back with SQL, so the checks do not depend on the store's own reading code.
class TstNoteStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> f;
    // Set anew by init() and registered there. cleanup() does not delete it, and touches it only
    // before the fixture goes.
    TestNoteStore *notes = nullptr;

    // Gives the first value of the result, or a null string when no row matches. A missing row
    // therefore looks like an empty value to isEmpty().
    QString column(const QString &sql) const
    {
        const QStringList values = f->names(sql);
        return values.value(0);
    }

    // Text that is no JSON object comes back as an empty object, just like a missing row. Tests
    // that care about the difference compare the raw text with column() instead.
    QJsonObject journalObject(const QString &name) const
    {
        return QJsonDocument::fromJson(
                       column(QStringLiteral("SELECT annotations FROM journal WHERE name = '%1'").arg(name)).toUtf8())
                .object();
    }

    // The QVERIFY calls in here return from this helper only. On a failure the test is marked as
    // failed, but the calling test goes on with its next line.
    void write(const QString &name, const QString &record, const QString &annotations = {}, bool annotatable = true,
               int handled = 0)
    {
        EntryFields s;
        s.name = name;
        s.record = record;
        s.annotatable = annotatable;
        s.handled = handled;
        QVERIFY(f->store->writeJournalEntry(entry(s)));
        // Null and empty differ here: QString() leaves the column as writeJournalEntry() left it,
        // while QStringLiteral("") is not null and is written as an empty text.
        if (!annotations.isNull())
            QVERIFY(f->exec("UPDATE journal SET annotations = :a WHERE name = :n",
                            {{":a", annotations}, {":n", name}}));
    }

private slots:
    // Qt Test runs this before each test function, so every test starts with its own fixture and
    // rows and may reuse the same event names.
    void init()
    {
        f = std::make_unique<Fixture>();
        notes = new TestNoteStore;
        notes->db = f->db();
        f->registry.add<service::store::NoteStore>(notes);
        notes->setRegistry(&f->registry);
    }

    void cleanup()
    {
        // Qt expects no handle to be left on a connection when it is removed, so the store's copy
        // is dropped before the fixture is destroyed.
        notes->db = QSqlDatabase();
        f.reset();
    }

    void notesAreWrittenIndentedSortedWithLastSymbol()
    {
        write("events/event-1", "vxrs/a/1", QString());
        // Starts as true so that the empty append can be seen to leave it alone; the real append
        // into a journal row then has to turn it to false.
        bool whatsapp = true;
        QVERIFY(notes->appendNotes("events/event-1", {}, whatsapp));
        QVERIFY(whatsapp); // an empty list touches nothing
        QVERIFY(notes->appendNotes("events/event-1",
                                   {note("e1", JournalAnnotation::Clock), note("e2", JournalAnnotation::None)},
                                   whatsapp));
        QVERIFY(!whatsapp);
        const QString stored = column("SELECT annotations FROM journal WHERE name = 'events/event-1'");
        // Pins the exact text: four spaces per level, keys in alphabetical order, Clock stored as
        // the number 3 and the time in milliseconds. The comparison stops after the first note's
        // timestamp.
        QVERIFY(stored.startsWith(
                QStringLiteral("{\n    \"notes\": [\n        {\n            \"author\": \"users/user-1\",\n"
                               "            \"eventId\": \"e1\",\n            \"message\": \"text\",\n"
                               "            \"symbol\": 3,\n            \"timestamp\": 4102444800123\n")));
        // The last new element has no symbol: "last_symbol" stays absent.
        QVERIFY(!journalObject("events/event-1").contains("last_symbol"));
        // A later append with a symbol sets "last_symbol" (CheckMark is stored as 5) and keeps the
        // two earlier notes, which makes three.
        QVERIFY(notes->appendNotes("events/event-1", {note("e3", JournalAnnotation::CheckMark)}, whatsapp));
        QCOMPARE(journalObject("events/event-1").value("last_symbol").toInt(), 5);
        QCOMPARE(journalObject("events/event-1").value("notes").toArray().size(), 3);
        // An id that matches no row is reported as a failure.
        QVERIFY(!notes->appendNotes("events/event-404", {note("e", JournalAnnotation::Note)}, whatsapp));
    }

    // Two rows of one record each keep their own history plus the new note.
    void appendWritesEachRowItsOwnObject()
    {
        // All three rows share the record vxrs/a/1, so the append below addresses them by record,
        // where the test above used the event name.
        write("events/event-1", "vxrs/a/1", R"({"notes":[{"eventId":"x"}],"transcriptionRecords":[1]})");
        write("events/event-2", "vxrs/a/1", R"({"notes":[{"eventId":"y"}]})");
        write("events/event-3", "vxrs/a/1", "not json");
        bool whatsapp = false;
        // The call succeeds although one of the matching rows holds text that cannot be parsed.
        QVERIFY(notes->appendNotes("vxrs/a/1", {note("n", JournalAnnotation::Note)}, whatsapp));
        QCOMPARE(journalObject("events/event-1").value("notes").toArray().size(), 2);
        // The older note stays at index 0; new ones go to the end.
        QCOMPARE(journalObject("events/event-1").value("notes").toArray().at(0).toObject().value("eventId").toString(),
                 "x");
        QCOMPARE(journalObject("events/event-1").value("transcriptionRecords").toArray().size(), 1);
        QCOMPARE(journalObject("events/event-2").value("notes").toArray().at(0).toObject().value("eventId").toString(),
                 "y");
        // appendNotes() leaves unreadable text as it is. markHandledUpTo() behaves differently and
        // replaces such text with a fresh document.
        QCOMPARE(column("SELECT annotations FROM journal WHERE name = 'events/event-3'"), QStringLiteral("not json"));

        // Same record, but only the second row is annotatable. The append must skip the first one
        // and still return true.
        write("events/event-4", "vxrs/b/1", QString(), false);
        write("events/event-5", "vxrs/b/1", QString(), true);
        QVERIFY(notes->appendAnnotations("vxrs/b/1", {note("m", JournalAnnotation::Clock)}, whatsapp));
        QVERIFY(journalObject("events/event-4").isEmpty());
        QCOMPARE(journalObject("events/event-5").value("annotations").toArray().size(), 1);

        // For a messenger row the annotation goes into the message's own content, next to "msg",
        // and the flag reports true. Note is stored as symbol 1.
        QVERIFY(f->addMessengerRow("events/event-6", 6, 0, "tel-1/whatsapp", "queues/queue-1", R"({"msg":"hi"})"));
        QVERIFY(notes->appendAnnotations("events/event-6", {note("w", JournalAnnotation::Note)}, whatsapp));
        QVERIFY(whatsapp);
        const QJsonObject content =
                QJsonDocument::fromJson(column("SELECT content FROM whatsapp WHERE name = 'events/event-6'").toUtf8())
                        .object();
        QCOMPARE(content.value("msg").toString(), QStringLiteral("hi"));
        QCOMPARE(content.value("annotations").toArray().size(), 1);
        QCOMPARE(content.value("last_symbol").toInt(), 1);
    }

    // Event numbers compare as numbers: 10 takes 9, not 11. One mark per
    // messenger number; a plain-text message keeps its text.
    void markHandledUpToComparesNumbers()
    {
        // Compared as text, "events/event-9" sorts after "events/event-10", so a plain string
        // comparison would leave event 9 unread.
        write("events/event-9", "vxrs/c/1");
        write("events/event-10", "vxrs/c/2");
        write("events/event-11", "vxrs/c/3");
        // Both rows lie below the limit but must be left out: event 8 is not annotatable, and
        // event 7 already has a handled value, 5, which must not be overwritten.
        write("events/event-8", "vxrs/c/4", QString(), false);
        write("events/event-7", "vxrs/c/5", QString(), true, 5);
        QVERIFY(f->addMessengerRow("events/event-3", 3, 0, "tel-1/whatsapp", "queues/queue-1", R"({"msg":"a"})"));
        QVERIFY(f->addMessengerRow("events/event-4", 4, 0, "tel-1/whatsapp", "queues/queue-1", R"({"msg":"b"})"));
        QVERIFY(f->addMessengerRow("events/event-2", 2, 0, "tel-1/whatsapp", "queues/queue-1", "plain text"));
        const QDateTime time = QDateTime::fromSecsSinceEpoch(4102444800);
        // Without an event id there is no limit to mark up to, so the call must fail.
        QVERIFY(!notes->markHandledUpTo("users/user-1", QString(), time));
        QVERIFY(notes->markHandledUpTo("users/user-1", "events/event-10", time));

        QCOMPARE(
                f->names(
                        "SELECT handled FROM journal WHERE name IN ('events/event-9','events/event-10') ORDER BY name"),
                QStringList({"4102444800", "4102444800"}));
        QCOMPARE(column("SELECT handled FROM journal WHERE name = 'events/event-11'"), QStringLiteral("0"));
        QCOMPARE(column("SELECT handled FROM journal WHERE name = 'events/event-8'"), QStringLiteral("0"));
        QCOMPARE(column("SELECT handled FROM journal WHERE name = 'events/event-7'"), QStringLiteral("5"));
        const QJsonObject markObject = journalObject("events/event-9").value("annotations").toArray().at(0).toObject();
        QCOMPARE(markObject.value("timestamp").toDouble(), 4102444800000.0);
        // The mark names the event given as the limit, not the row it is stored in: row 9 carries
        // event 10.
        QCOMPARE(markObject.value("eventId").toString(), QStringLiteral("events/event-10"));
        QVERIFY(markObject.value("message").toString().endsWith(QLatin1String(" marked this entry as read")));

        QCOMPARE(f->names("SELECT handled FROM whatsapp ORDER BY name"),
                 QStringList({"4102444800", "4102444800", "4102444800"}));
        QCOMPARE(column("SELECT content FROM whatsapp WHERE name = 'events/event-2'"), QStringLiteral("plain text"));
        // Sums the marks over both JSON messages, so the test demands exactly one for the number
        // without fixing which message holds it.
        int marks = 0;
        for (const QString &content : f->names("SELECT content FROM whatsapp WHERE name != 'events/event-2'"))
            marks += QJsonDocument::fromJson(content.toUtf8()).object().value("annotations").toArray().size();
        QCOMPARE(marks, 1);
    }

    // Every marked journal row holds the stored form (indented, keys
    // sorted): rows without annotations, with an empty text or with text
    // that is no JSON object hold the same text; a row with an object keeps
    // its members and gets the same mark appended.
    void markHandledUpToWritesTheStoredForm()
    {
        write("events/event-1", "vxrs/d/1");
        // A non-null empty string, so this row really holds an empty text, unlike event 1, which
        // write() leaves without annotations.
        write("events/event-2", "vxrs/d/2", QStringLiteral(""));
        write("events/event-3", "vxrs/d/3", "not json");
        write("events/event-4", "vxrs/d/4", R"({"notes":[{"eventId":"x"}],"last_symbol":2})");
        // The limit event itself is not annotatable. It still serves as the limit for events 1 to
        // 4, but is not marked.
        write("events/event-5", "vxrs/d/5", QString(), false);
        QVERIFY(notes->markHandledUpTo("users/user-1", "events/event-5", QDateTime::fromSecsSinceEpoch(1700000000)));

        const auto stored = [this](int n) {
            return column(QStringLiteral("SELECT annotations FROM journal WHERE name = 'events/event-%1'").arg(n));
        };
        // Serialises a parsed document again. If the result equals the raw column, the row was
        // stored indented and with sorted keys, since QJsonObject keeps its keys in order.
        const auto storedForm = [](const QJsonObject &object) {
            return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
        };
        const QJsonObject markOnly = journalObject("events/event-1");
        // A mark adds just the "annotations" member; in particular it brings no "last_symbol".
        QCOMPARE(markOnly.keys(), QStringList{"annotations"});
        QCOMPARE(markOnly.value("annotations").toArray().size(), 1);
        QCOMPARE(stored(1), storedForm(markOnly));
        QCOMPARE(stored(2), stored(1));
        QCOMPARE(stored(3), stored(1));

        const QJsonObject kept = journalObject("events/event-4");
        QCOMPARE(kept.value("notes").toArray().size(), 1);
        QCOMPARE(kept.value("last_symbol").toInt(), 2);
        QCOMPARE(kept.value("annotations"), markOnly.value("annotations"));
        QCOMPARE(stored(4), storedForm(kept));
        QVERIFY(stored(5).isEmpty());
        QCOMPARE(f->names("SELECT handled FROM journal ORDER BY name"),
                 QStringList({"1700000000", "1700000000", "1700000000", "1700000000", "0"}));
    }

    // The mark keeps what the store wrote before it (documents stored as
    // bytes as well as texts) and appends to each row's own document: a
    // row's notes, an earlier mark and its symbol survive, and nothing of
    // one row reaches another. A second mark finds no unread row left.
    void markHandledUpToKeepsEarlierWrites()
    {
        write("events/event-1", "vxrs/e/1");
        write("events/event-2", "vxrs/e/2");
        // This document is written as text by write(), while the other two come from
        // appendNotes().
        write("events/event-3", "vxrs/e/3", R"({"annotations":[{"eventId":"old"}],"notes":[{"eventId":"t"}]})");
        bool whatsapp = false;
        QVERIFY(notes->appendNotes("events/event-1", {note("n1", JournalAnnotation::Clock)}, whatsapp));
        QVERIFY(notes->appendNotes("events/event-2", {note("n2", JournalAnnotation::Note, "second")}, whatsapp));
        // Makes sure the setup covers what it should: the store's own writes are blobs, so the
        // mark below has to read both storage types.
        QCOMPARE(column("SELECT typeof(annotations) FROM journal WHERE name = 'events/event-1'"),
                 QStringLiteral("blob"));
        QVERIFY(notes->markHandledUpTo("users/user-1", "events/event-3", QDateTime::fromSecsSinceEpoch(1700000000)));

        // Keeps the array order, so the comparisons below also check that new marks come last.
        const auto eventIds = [](const QJsonArray &array) {
            QStringList ids;
            for (const QJsonValue &value : array)
                ids.append(value.toObject().value("eventId").toString());
            return ids;
        };
        const QJsonObject first = journalObject("events/event-1");
        QCOMPARE(eventIds(first.value("notes").toArray()), QStringList{"n1"});
        // Still the Clock symbol from appendNotes(); the mark does not change it.
        QCOMPARE(first.value("last_symbol").toInt(), 3);
        QCOMPARE(eventIds(first.value("annotations").toArray()), QStringList{"events/event-3"});
        const QJsonObject second = journalObject("events/event-2");
        QCOMPARE(eventIds(second.value("notes").toArray()), QStringList{"n2"});
        QCOMPARE(second.value("notes").toArray().at(0).toObject().value("message").toString(),
                 QStringLiteral("second"));
        const QJsonObject third = journalObject("events/event-3");
        QCOMPARE(eventIds(third.value("notes").toArray()), QStringList{"t"});
        QCOMPARE(eventIds(third.value("annotations").toArray()), QStringList({"old", "events/event-3"}));

        // Finding nothing unread still counts as success. The time is one second later, so a row
        // marked twice would show up as 1700000001 in the last check.
        QVERIFY(notes->markHandledUpTo("users/user-1", "events/event-3", QDateTime::fromSecsSinceEpoch(1700000001)));
        QCOMPARE(eventIds(journalObject("events/event-3").value("annotations").toArray()),
                 QStringList({"old", "events/event-3"}));
        QCOMPARE(f->names("SELECT DISTINCT handled FROM journal"), QStringList{"1700000000"});
    }

    // The mark rewrites every unread row's document, with the search
    // tables' trigger on the annotations out of the way for that statement
    // only: afterwards the notes and transcriptions are found in the same
    // rows as before, the trigger is there as it was defined and notes the
    // next change, and a mark rolled back with its unit leaves the trigger
    // and the rows as they were.
    void markHandledUpToKeepsTheSearchTexts()
    {
        write("events/event-1", "vxrs/s/1");
        // The transcription text must be findable through its own search table, separate from the
        // notes.
        write("events/event-2", "vxrs/s/2",
              R"({"transcriptionRecords":[{"transcription":"refund promised","segmentIndex":0}]})");
        write("events/event-3", "vxrs/s/3", "not json");
        write("events/event-4", "vxrs/s/4");
        bool whatsapp = false;
        QVERIFY(notes->appendNotes("events/event-1", {note("n1", JournalAnnotation::Note, "parcel lost")}, whatsapp));
        const QString triggerSql = QStringLiteral(
                "SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = 'journal_search_annotations_update'");
        const QString trigger = column(triggerSql);
        // Without this check a missing trigger would give two empty strings, and the later
        // comparison of its definition would pass for nothing.
        QVERIFY(!trigger.isEmpty());
        // The inner double quotes make the text a phrase for MATCH, so the words must stand next
        // to each other. The search tables share the journal's rowid, which the join uses to get
        // back to the event name.
        const auto found = [this](const QString &table, const QString &text) {
            return f->names(
                    QStringLiteral(
                            "SELECT j.name FROM %1 JOIN journal AS j ON j.rowid = %1.rowid WHERE %1 MATCH '\"%2\"' ORDER BY j.name")
                            .arg(table, text));
        };
        // A failed QCOMPARE leaves only this lambda, so each call is followed by a
        // currentTestFailed() check that ends the test. The empty pending table shows that the
        // mark queued no row for indexing.
        const auto unchangedIndex = [&] {
            QCOMPARE(found("journal_search_notes", "parcel lost"), QStringList{"events/event-1"});
            QCOMPARE(found("journal_search_transcriptions", "refund promised"), QStringList{"events/event-2"});
            QCOMPARE(column(triggerSql), trigger);
            QCOMPARE(f->scalar("SELECT count(*) FROM journal_search_pending").toInt(), 0);
        };
        // Run once before any mark, so that later failures can be put down to the mark and not to
        // the setup.
        unchangedIndex();
        if (QTest::currentTestFailed())
            return;

        // The "&& false" lets the mark do its full work and then reports failure, which makes the
        // transaction roll back. The outer QVERIFY expects that false result.
        QVERIFY(!f->store->runInTransaction([&] {
            return notes->markHandledUpTo("users/user-1", "events/event-4", QDateTime::fromSecsSinceEpoch(1700000000))
                   && false;
        }));
        unchangedIndex();
        if (QTest::currentTestFailed())
            return;
        // All four rows are unread again, so the next call has the same work to do, this time for
        // good.
        QCOMPARE(f->names("SELECT DISTINCT handled FROM journal"), QStringList{"0"});

        QVERIFY(notes->markHandledUpTo("users/user-1", "events/event-4", QDateTime::fromSecsSinceEpoch(1700000000)));
        QCOMPARE(f->names("SELECT DISTINCT handled FROM journal"), QStringList{"1700000000"});
        // The unparseable text was replaced by a document holding just the mark.
        QCOMPARE(journalObject("events/event-3").value("annotations").toArray().size(), 1);
        unchangedIndex();
        if (QTest::currentTestFailed())
            return;

        // Comparing the trigger's text does not prove that it still fires. A new note that can be
        // found right after the append does.
        QVERIFY(notes->appendNotes("events/event-4", {note("n4", JournalAnnotation::Note, "call back")}, whatsapp));
        QCOMPARE(found("journal_search_notes", "call back"), QStringList{"events/event-4"});
    }
};

// The guiless variant runs on a QCoreApplication, so the test needs no display. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstNoteStore)
#include "tst_notestore.moc"
