/*
 * Qt Test cases for how the journal store edits the JSON kept in a journal row's annotations and
 * labels columns. A test seeds rows through writeRow, calls an update or remove method on the
 * store, then reads the column back with document() and compares parsed JSON, so key order and
 * spacing do not matter. The segment merge is also tested alone on an in-memory array. Rows are
 * addressed by entry name, by the record they share, or by the id of a note inside the JSON, and
 * the cases check which rows change and what survives in them.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <limits>

#include "journaltestfixture.h"

using namespace journaltest;
using data::JournalAnnotation;

namespace {

// Builds an annotation with a fixed author and time, so the tests can compare the stored author
// and timestamp exactly. Without an eventId argument the id stays empty.
data::JournalAnnotationPtr note(const QString &text, JournalAnnotation::NoteSymbol symbol, const QString &eventId = {})
{
    auto annotation = JournalAnnotation::create(data::Contact::create(QStringLiteral("users/user-1")));
    annotation->setText(text);
    annotation->setEventId(eventId);
    annotation->setTime(QDateTime::fromMSecsSinceEpoch(1700000000000));
    annotation->setType(JournalAnnotation::Annotation);
    annotation->setSymbol(symbol);
    return annotation;
}

// The index is stored as a double, which is exact only up to 2^53. The cases near INT64_MAX depend
// on that rounding.
QJsonObject segment(const QString &record, qint64 index, const QString &text = QStringLiteral("t"))
{
    return QJsonObject{{"record", record}, {"segmentIndex", double(index)}, {"transcription", text}};
}

// Flattens segments to record:index:text in array order, so one string comparison checks order,
// identity and content together. Precision 19 keeps large indexes in plain digits: 5000000000
// would print as 5e+09 with the default of 6.
QString segmentsText(const QJsonArray &segments)
{
    QStringList parts;
    for (const QJsonValue &value : segments) {
        const QJsonObject o = value.toObject();
        parts.append(QStringLiteral("%1:%2:%3")
                             .arg(o.value("record").toString())
                             .arg(QString::number(o.value("segmentIndex").toDouble(), 'g', 19))
                             .arg(o.value("transcription").toString()));
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies rows to the slot of the
// same name, which then runs once per row.
class TestJournalAnnotations : public QObject
{
    Q_OBJECT

private:
    // Created in init() and destroyed in cleanup(), which run around each test and each data row,
    // so no journal rows carry over.
    std::unique_ptr<Fixture> f;

    // The column name is pasted into the SQL text, since an identifier cannot be bound, while the
    // row name is bound as a value. Text that is empty or not a JSON object gives an empty
    // QJsonObject, which the isEmpty() checks rely on.
    QJsonObject document(const QString &column, const QString &name)
    {
        return QJsonDocument::fromJson(
                       f->scalar(QStringLiteral("SELECT %1 FROM journal WHERE name = :n").arg(column), {{":n", name}})
                               .toString()
                               .toUtf8())
                .object();
    }

    // Seeds one row. A failing QVERIFY here records the failure but returns only from this helper,
    // so the calling test carries on.
    void writeRow(const QString &name, const QString &record = {}, const QString &annotations = {},
                  const QList<data::LabelPtr> &labels = {})
    {
        EntryFields fields;
        fields.name = name;
        fields.record = record;
        QVERIFY(writeAnnotated(*f, fields, annotations, labels));
    }

private slots:
    void init() { f = std::make_unique<Fixture>(); }
    void cleanup() { f.reset(); }

    // The stored last_symbol is 4. The final annotation of the batch decides: symbols 2 then 0
    // leave 4, because 0 means no symbol and the earlier 2 is not used; symbols 0 then 3 give 3.
    void annotationsAppendAndKeepTheLastSymbol_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("lastSymbol");
        QTest::newRow("last without symbol keeps it") << 2 << 0 << 4;
        QTest::newRow("last with symbol sets it") << 0 << 3 << 3;
    }

    void annotationsAppendAndKeepTheLastSymbol()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, lastSymbol);
        const QString stored =
                R"({"last_symbol":4,"notes":[{"message":"mine","eventId":"n1"}],"transcriptionRecords":[{"segmentIndex":0}]})";
        writeRow("events/event-1", {}, stored);
        QVERIFY(f->store->updateAnnotationByEventId("events/event-1",
                                                    {note("a", JournalAnnotation::NoteSymbol(first), "e1"),
                                                     note("b", JournalAnnotation::NoteSymbol(second), "e2")}));
        const QJsonObject doc = document("annotations", "events/event-1");
        QCOMPARE(doc.value("last_symbol").toInt(), lastSymbol);
        const QJsonArray added = doc.value("annotations").toArray();
        QCOMPARE(added.size(), 2);
        QCOMPARE(added.at(0).toObject().value("message").toString(), QStringLiteral("a"));
        QCOMPARE(added.at(1).toObject().value("eventId").toString(), QStringLiteral("e2"));
        QCOMPARE(added.at(1).toObject().value("author").toString(), QStringLiteral("users/user-1"));
        QCOMPARE(qint64(added.at(1).toObject().value("timestamp").toDouble()), Q_INT64_C(1700000000000));
        // Appending must touch only the annotations array and last_symbol, so the other keys are
        // compared with the seeded text.
        const QJsonObject before = QJsonDocument::fromJson(stored.toUtf8()).object();
        QCOMPARE(doc.value("notes"), before.value("notes"));
        QCOMPARE(doc.value("transcriptionRecords"), before.value("transcriptionRecords"));
    }

    // A missing row is not an error: the call returns true and must not create the row. An empty
    // list also returns true.
    void annotationsOfAMissingRowWriteNothing()
    {
        QVERIFY(f->store->updateAnnotationByEventId("events/event-9", {note("a", JournalAnnotation::Note)}));
        QVERIFY(f->store->updateAnnotationByEventId("events/event-9", {}));
        QCOMPARE(f->scalar("SELECT count(*) FROM journal").toInt(), 0);
    }

    void annotationsByRecordReachAnnotatableRows()
    {
        writeRow("events/event-1", "vxrs/call-1");
        writeRow("events/event-2", "vxrs/call-1");
        // Both rows share the record, so this flag is the only thing that keeps event-2 out of the
        // update.
        QVERIFY(f->exec("UPDATE journal SET annotatable = 0 WHERE name = 'events/event-2'"));
        QVERIFY(f->store->updateAnnotationsByRecord("vxrs/call-1", {note("x", JournalAnnotation::Clock)}));
        QCOMPARE(document("annotations", "events/event-1").value("annotations").toArray().size(), 1);
        // Unlike the update by event id, the update by record leaves last_symbol absent although
        // the note has a symbol.
        QVERIFY(!document("annotations", "events/event-1").contains("last_symbol"));
        QVERIFY(document("annotations", "events/event-2").isEmpty());
    }

    // Segments are ordered by index across records. The same record and index replaces the text in
    // place, while an equal index from another record goes after the existing one: A1, A2, then B1
    // gives A1 B1 A2.
    void transcriptionSegmentsMerge_data()
    {
        QTest::addColumn<QList<QJsonObject>>("segments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ascending order") << QList<QJsonObject>{segment("A", 2), segment("A", 0), segment("A", 1)}
                                         << "A:0:t A:1:t A:2:t";
        QTest::newRow("same index replaces")
                << QList<QJsonObject>{segment("A", 0), segment("A", 1), segment("A", 2), segment("A", 1, "new")}
                << "A:0:t A:1:new A:2:t";
        QTest::newRow("other record after equal index")
                << QList<QJsonObject>{segment("A", 1), segment("A", 2), segment("B", 1)} << "A:1:t B:1:t A:2:t";
        QTest::newRow("64-bit index") << QList<QJsonObject>{segment("A", Q_INT64_C(5000000000)), segment("A", 1)}
                                      << "A:1:t A:5000000000:t";
        // Stored as a double, INT64_MAX - 1 is 2^63: past every 64-bit index.
        QTest::newRow("index near INT64_MAX sorts last")
                << QList<QJsonObject>{segment("A", std::numeric_limits<qint64>::max() - 1), segment("A", 3),
                                      segment("A", std::numeric_limits<qint64>::max(), "new"), segment("A", 1)}
                << "A:1:t A:3:t A:9223372036854775808:new";
    }

    void transcriptionSegmentsMerge()
    {
        QFETCH(QList<QJsonObject>, segments);
        QFETCH(QString, expected);
        QJsonArray array;
        for (const QJsonObject &s : segments)
            service::store::JournalStore::mergeTranscriptionSegment(array, s);
        QCOMPARE(segmentsText(array), expected);
    }

    void transcriptionMergesIntoEachRowOfTheCall()
    {
        writeRow("events/event-1", "vxrs/call-1", R"({"notes":[{"message":"first row","eventId":"n1"}]})");
        writeRow("events/event-2", "vxrs/call-1", R"({"notes":[{"message":"second row","eventId":"n2"}]})");
        writeRow("events/event-3", "vxrs/call-2");
        // Attached after the rows are seeded, so the count covers only the transcription updates.
        QSignalSpy written(f->store, &service::store::JournalStore::journalEntryWritten);

        // The fifth argument is the segment index. Index 1 arrives before index 0 to show that the
        // stored order follows the index, not arrival.
        QVERIFY(f->store->updateTranscriptionByRecord("vxrs/call-1", "vesmor/system", "hello", 4, 1, 1700000000000, 2));
        QVERIFY(f->store->updateTranscriptionByRecord("vxrs/call-1", "vesmor/system", "world", 4, 0, 1700000000001, 2));

        for (const char *name : {"events/event-1", "events/event-2"}) {
            const QJsonObject doc = document("annotations", name);
            QCOMPARE(segmentsText(doc.value("transcriptionRecords").toArray()),
                     QStringLiteral("vxrs/call-1:0:world vxrs/call-1:1:hello"));
            QCOMPARE(doc.value("notes").toArray().size(), 1);
        }
        QCOMPARE(document("annotations", "events/event-1").value("notes").toArray().at(0).toObject().value("message"),
                 QJsonValue("first row"));
        QCOMPARE(document("annotations", "events/event-2").value("notes").toArray().at(0).toObject().value("message"),
                 QJsonValue("second row"));
        QVERIFY(document("annotations", "events/event-3").isEmpty());
        // Two updates touched two rows each, yet two signals are expected in total, not four.
        QCOMPARE(written.size(), 2);
        QCOMPARE(written.at(0).at(0).value<data::JournalEntryPtr>()->record, QStringLiteral("vxrs/call-1"));

        // An empty record and a record that no row has both return false and emit no signal.
        QVERIFY(!f->store->updateTranscriptionByRecord({}, "a", "b", 0, 0, 0, 0));
        QVERIFY(!f->store->updateTranscriptionByRecord("vxrs/none", "a", "b", 0, 0, 0, 0));
        QCOMPARE(written.size(), 2);
    }

    // The note is found by its own eventId inside the notes array, not by the row name. An unknown
    // id, an empty id or a null text returns false and leaves the document as it was.
    void noteTextChanges()
    {
        const QString stored = R"({"last_symbol":1,"notes":[{"message":"old","eventId":"n1","symbol":1},)"
                               R"({"message":"other","eventId":"n2","symbol":1}]})";
        writeRow("events/event-1", {}, stored);
        writeRow("events/event-2", {}, R"({"notes":[]})");

        QVERIFY(!f->store->updateNoteByEventId("n9", "new", 2));
        QVERIFY(!f->store->updateNoteByEventId({}, "new", 2));
        QVERIFY(!f->store->updateNoteByEventId("n1", {}, 2));
        QCOMPARE(document("annotations", "events/event-1"), QJsonDocument::fromJson(stored.toUtf8()).object());

        // A successful edit sets the symbol on the note and also last_symbol of the whole
        // document, here from 1 to 5.
        QVERIFY(f->store->updateNoteByEventId("n2", "new", 5));
        const QJsonObject doc = document("annotations", "events/event-1");
        QCOMPARE(doc.value("last_symbol").toInt(), 5);
        const QJsonObject changed = doc.value("notes").toArray().at(1).toObject();
        QCOMPARE(changed.value("message").toString(), QStringLiteral("new"));
        QCOMPARE(changed.value("symbol").toInt(), 5);
        // The seeded note has no timestamp, which would read as 0, so this passes only if the edit
        // stamps the note with a recent time.
        QVERIFY(changed.value("timestamp").toDouble() > 1700000000000.0);
        QCOMPARE(doc.value("notes").toArray().at(0).toObject().value("message").toString(), QStringLiteral("old"));
    }

    // The id may be an entry name, which selects one row, or a record, which selects both rows of
    // the call.
    void labelChanges_data()
    {
        QTest::addColumn<QString>("eventId");
        QTest::addColumn<QStringList>("changed");
        QTest::newRow("entry name") << "events/event-1" << QStringList{"events/event-1"};
        QTest::newRow("recording reference") << "vxrs/call-1" << QStringList{"events/event-1", "events/event-2"};
    }

    void labelChanges()
    {
        QFETCH(QString, eventId);
        QFETCH(QStringList, changed);
        const auto a = data::Label::create("labels/label-1", "A", "a", 1, true);
        const auto b = data::Label::create("labels/label-2", "B", "b", 1, true);
        writeRow("events/event-1", "vxrs/call-1", {}, {a, b});
        writeRow("events/event-2", "vxrs/call-1");
        writeRow("events/event-3", "vxrs/call-2");

        auto newB = data::Label::create("labels/label-2", "B", "b2", 1, true);
        auto c = data::Label::create("B", "c", data::Label::User);
        // Quotes, a dot and brackets in the name would change the meaning of an unescaped SQL
        // string or JSON path, so this label must be stored and removed as one literal key.
        auto odd = data::Label::create("labels/label-9", "it's.[0] \"odd\"", "v", 2, false);
        QVERIFY(f->store->updateLabelsByEventId(eventId, {newB, c, odd}));

        for (const char *name : {"events/event-1", "events/event-2", "events/event-3"}) {
            const QJsonObject labels = document("labels", name);
            if (!changed.contains(QLatin1String(name))) {
                QVERIFY(labels.isEmpty());
                continue;
            }
            // The second label named B replaces the first of the same list.
            QCOMPARE(labels.value("B").toObject().value("val").toString(), QStringLiteral("c"));
            QCOMPARE(labels.value("B").toObject().value("s").toInt(), 2);
            QCOMPARE(labels.value("it's.[0] \"odd\"").toObject().value("v").toInt(), 0);
            // Updating merges by display name: event-1 keeps its earlier label A, and event-2,
            // seeded without labels, does not gain it.
            QCOMPARE(labels.contains("A"), QLatin1String(name) == QLatin1String("events/event-1"));
        }

        // A name the row does not have is skipped, and the call still succeeds. Only B is left in
        // the changed rows.
        QVERIFY(f->store->removeLabelsByEventId(eventId, {"it's.[0] \"odd\"", "A", "missing"}));
        for (const QString &name : changed)
            QCOMPARE(document("labels", name).keys(), QStringList{"B"});
        // An empty id or an empty label list counts as success.
        QVERIFY(f->store->removeLabelsByEventId(QString(), {"B"}));
        QVERIFY(f->store->updateLabelsByEventId(eventId, {}));
    }

    void labelVisibilityRoundTrips_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::newRow("visible") << true;
        QTest::newRow("hidden") << false;
    }

    // One label is written with the row and the other by a later update, so both write paths must
    // keep the flag that the entry returns.
    void labelVisibilityRoundTrips()
    {
        QFETCH(bool, visible);
        writeRow("events/event-1", "vxrs/call-1", {},
                 {data::Label::create("labels/label-1", "Insert", "i", 1, visible)});
        QVERIFY(f->store->updateLabelsByEventId("events/event-1",
                                                {data::Label::create("labels/label-2", "Update", "u", 1, visible)}));
        const auto read = f->store->entryByEventId("events/event-1");
        QVERIFY(read);
        const auto labels = read->labels()->labels();
        QCOMPARE(labels.size(), 2);
        for (const auto &label : labels)
            QCOMPARE(label->visible(), visible);
        // The label search sees exactly the visible ones.
        data::ui::JournalFilterOptions options;
        // The filter matches the name of the label added by the update, so the search finds the
        // row when that label is visible and nothing when it is hidden.
        options.filter = QStringLiteral("Update");
        journaltest::Rows query(f->store->searchQuery(options));
        QCOMPARE(query.next(), visible);
    }
};

// Runs the tests with a QCoreApplication, without a GUI. The moc include below is needed because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestJournalAnnotations)
#include "tst_journalannotations.moc"
