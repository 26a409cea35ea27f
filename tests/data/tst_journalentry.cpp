// Journal rows read back from the store: numbers in the stored JSON that lie
// outside what their field holds count as absent instead of being cast.
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

#include "data/journalannotation.h"
#include "data/journalentry.h"
#include "data/label.h"

using data::JournalAnnotation;
using data::JournalEntry;
using data::Label;

namespace {

// Builds a result row by hand, so no database is needed. Annotations and labels are passed as JSON
// text, the form in which the store holds them.
QSqlRecord journalRow(const QVariant &time, const QString &annotations, const QString &labels)
{
    QSqlRecord record;
    const auto add = [&record](const char *name, const QVariant &value) {
        // The column takes its type from the value, so an integer, a real number or a text as time
        // really arrives as such. The time column test depends on this.
        QSqlField field(QString::fromLatin1(name), value.metaType());
        field.setValue(value);
        record.append(field);
    };
    add("name", QStringLiteral("events/event-9"));
    add("source", QStringLiteral("users/user-2"));
    add("time", time);
    add("recordId", QStringLiteral("records/record-1"));
    add("transcriptionMode", 2);
    add("annotations", annotations);
    add("labels", labels);
    return record;
}

} // namespace

class TstJournalEntry : public QObject
{
    Q_OBJECT

private slots:
    // `number` is written as the JSON text it stands in, so the table holds
    // exactly what a damaged or foreign file may carry.
    void storedNumbersOutOfRangeAreAbsent_data()
    {
        // One number is put into several fields, and the other columns say what each field makes
        // of it. A time keeps any value that fits into 64 bits; the enum fields accept only their
        // own values. Fallbacks are 0 for the time, None for the symbol, NotSet for the type and
        // CallFlow for the label source.
        QTest::addColumn<QByteArray>("number");
        QTest::addColumn<qint64>("msecs");
        QTest::addColumn<int>("symbol");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("source");
        QTest::newRow("in range") << QByteArray("2") << qint64(2) << int(JournalAnnotation::ExclamationMark)
                                  << int(JournalAnnotation::Recording) << int(Label::User);
        // 7 is still a symbol, but already outside the types and label sources, so limits have to
        // be checked for each enum separately.
        QTest::newRow("last named") << QByteArray("7") << qint64(7) << int(JournalAnnotation::Whatsapp)
                                    << int(JournalAnnotation::NotSet) << int(Label::CallFlow);
        QTest::newRow("unnamed small") << QByteArray("99") << qint64(99) << int(JournalAnnotation::None)
                                       << int(JournalAnnotation::NotSet) << int(Label::CallFlow);
        // A negative time is valid, one millisecond before the epoch, so -1 is kept there while
        // the enums fall back.
        QTest::newRow("negative") << QByteArray("-1") << qint64(-1) << int(JournalAnnotation::None)
                                  << int(JournalAnnotation::NotSet) << int(Label::CallFlow);
        // What double(INT64_MAX) is written as: 2^63, one past the range.
        QTest::newRow("2^63") << QByteArray("9223372036854775807") << qint64(0) << int(JournalAnnotation::None)
                              << int(JournalAnnotation::NotSet) << int(Label::CallFlow);
        QTest::newRow("-2^64") << QByteArray("-18446744073709551616") << qint64(0) << int(JournalAnnotation::None)
                               << int(JournalAnnotation::NotSet) << int(Label::CallFlow);
        QTest::newRow("huge") << QByteArray("1e300") << qint64(0) << int(JournalAnnotation::None)
                              << int(JournalAnnotation::NotSet) << int(Label::CallFlow);
        // This is 2^32 + 2. It fits the 64-bit time, but cut down to 32 bits it would become 2 and
        // pass for ExclamationMark, Recording and User. The range check therefore has to come
        // before any narrowing.
        QTest::newRow("past int") << QByteArray("4294967298") << qint64(4294967298) << int(JournalAnnotation::None)
                                  << int(JournalAnnotation::NotSet) << int(Label::CallFlow);
        // A number in quotes is a JSON string and is not converted, so the results differ from the
        // first row although the digit is the same.
        QTest::newRow("text") << QByteArray("\"2\"") << qint64(0) << int(JournalAnnotation::None)
                              << int(JournalAnnotation::NotSet) << int(Label::CallFlow);
    }

    void storedNumbersOutOfRangeAreAbsent()
    {
        QFETCH(QByteArray, number);
        QFETCH(qint64, msecs);
        QFETCH(int, symbol);
        QFETCH(int, type);
        QFETCH(int, source);
        // The number goes into the time and symbol of a note, and into the result, time and type
        // of a transcription record. The time key is spelled differently in the two: timestamp and
        // timeStamp.
        const QByteArray annotations =
                R"({"notes":[{"author":"users/user-2","message":"m","eventId":"events/event-3","timestamp":)" + number
                + R"(,"symbol":)" + number + R"(}],"transcriptionRecords":[{"author":"users/user-2","transcription":"t",)"
                + R"("transcriptionResult":)" + number + R"(,"timeStamp":)" + number + R"(,"type":)" + number + "}]}";
        const QByteArray labels = R"({"Tag":{"n":"labels/label-1","val":"v","t":)" + number + R"(,"v":1,"s":)" + number
                                  + "}}";
        // Makes sure the text is valid JSON. Otherwise a parse failure could pass for a field that
        // was rightly treated as absent.
        QVERIFY(QJsonDocument::fromJson(annotations).isObject());
        QVERIFY(QJsonDocument::fromJson(labels).isObject());
        const auto entry = JournalEntry::fromRecord(
                journalRow(number, QString::fromUtf8(annotations), QString::fromUtf8(labels)), nullptr);
        QVERIFY(entry);

        const auto annotationsRead = entry->annotations();
        QCOMPARE(annotationsRead.size(), 2);
        // The order of the two annotations is not assumed. Only the note carries an event id, so
        // an empty one marks the transcription record.
        const auto note = annotationsRead.at(0)->eventId().isEmpty() ? annotationsRead.at(1) : annotationsRead.at(0);
        const auto record = annotationsRead.at(0)->eventId().isEmpty() ? annotationsRead.at(0) : annotationsRead.at(1);
        QCOMPARE(note->time().toMSecsSinceEpoch(), msecs);
        QCOMPARE(int(note->symbol()), symbol);
        // A note has no type in the JSON, so it must come out as TypeNote whatever the number is.
        QCOMPARE(int(note->type()), int(JournalAnnotation::TypeNote));
        QCOMPARE(record->time().toMSecsSinceEpoch(), msecs);
        QCOMPARE(int(record->type()), type);

        // The label has to survive a bad number: only the field falls back, the entry is not
        // dropped.
        QCOMPARE(entry->labels()->labels().size(), 1);
        QCOMPARE(int(entry->labels()->labels().first()->source()), source);
    }

    // The row's own time column: a real number out of range is absent too.
    void storedTimeColumn_data()
    {
        QTest::addColumn<QVariant>("time");
        QTest::addColumn<qint64>("secs");
        QTest::newRow("integer") << QVariant(qint64(1700000000)) << qint64(1700000000);
        // A whole number stored as a real column must give the same time as the integer above.
        QTest::newRow("real") << QVariant(1700000000.0) << qint64(1700000000);
        // 2^63 can be held exactly by a double but is one more than the largest qint64. Converting
        // it directly would be undefined behaviour in C++, so it has to be rejected before the
        // cast.
        QTest::newRow("real 2^63") << QVariant(9223372036854775808.0) << qint64(0);
        QTest::newRow("real -1e300") << QVariant(-1e300) << qint64(0);
        QTest::newRow("text") << QVariant(QStringLiteral("soon")) << qint64(0);
    }

    void storedTimeColumn()
    {
        QFETCH(QVariant, time);
        QFETCH(qint64, secs);
        // Empty texts for annotations and labels are accepted too: the entry is still created.
        const auto entry = JournalEntry::fromRecord(journalRow(time, QString(), QString()), nullptr);
        QVERIFY(entry);
        // The row's own time counts in seconds, unlike the annotation times above, which are in
        // milliseconds.
        QCOMPARE(entry->time.toSecsSinceEpoch(), secs);
    }
};

QTEST_GUILESS_MAIN(TstJournalEntry)
#include "tst_journalentry.moc"
