// Journal rows read back from the store: numbers in the stored JSON that lie
// outside what their field holds count as absent instead of being cast.
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

#include "data/call/phonecallchain.h"
#include "data/journal/journalannotation.h"
#include "data/journal/journalentry.h"
#include "data/label.h"

using data::JournalAnnotation;
using data::JournalEntry;
using data::Label;

namespace {

// Builds a row in memory, so no database is needed. The time is a QVariant because its type
// matters to the reader: the callers pass integers, reals, text and raw bytes.
QSqlRecord journalRow(const QVariant &time, const QString &annotations, const QString &labels)
{
    QSqlRecord record;
    // The field takes its type from the value. The value has to be set before append(), because
    // the record stores a copy of the field.
    const auto add = [&record](const char *name, const QVariant &value) {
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

// The tests share no state: each one builds its own entry, either from a row through fromRecord()
// or with create() and the setters. Functions ending in _data supply the rows for the test of the
// same name, which then runs once per row.
class TstJournalEntry : public QObject
{
    Q_OBJECT

private slots:
    // `number` is written as the JSON text it stands in, so the table holds
    // exactly what a damaged or foreign file may carry.
    void storedNumbersOutOfRangeAreAbsent_data()
    {
        // One number goes into several fields, and the other columns give what each kind of field
        // must make of it. An absent time reads back as 0 ms, an absent symbol as None, an absent
        // type as NotSet and an absent label source as CallFlow.
        QTest::addColumn<QByteArray>("number");
        QTest::addColumn<qint64>("msecs");
        QTest::addColumn<int>("symbol");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("source");
        QTest::newRow("in range") << QByteArray("2") << qint64(2) << int(JournalAnnotation::ExclamationMark)
                                  << int(JournalAnnotation::Recording) << int(Label::User);
        // The limits belong to each enum separately: 7 is still a symbol, but it is already too
        // large for the annotation type and the label source.
        QTest::newRow("last named") << QByteArray("7") << qint64(7) << int(JournalAnnotation::Whatsapp)
                                    << int(JournalAnnotation::NotSet) << int(Label::CallFlow);
        // Fitting into an int is not enough for an enum field, the value must also be a named one.
        // For a time, 99 is an ordinary number of milliseconds.
        QTest::newRow("unnamed small") << QByteArray("99") << qint64(99) << int(JournalAnnotation::None)
                                       << int(JournalAnnotation::NotSet) << int(Label::CallFlow);
        // Negative times are valid and lie before the epoch, here by one millisecond. Only the
        // enum fields fall back.
        QTest::newRow("negative") << QByteArray("-1") << qint64(-1) << int(JournalAnnotation::None)
                                  << int(JournalAnnotation::NotSet) << int(Label::CallFlow);
        // What double(INT64_MAX) is written as: 2^63, one past the range.
        QTest::newRow("2^63") << QByteArray("9223372036854775807") << qint64(0) << int(JournalAnnotation::None)
                              << int(JournalAnnotation::NotSet) << int(Label::CallFlow);
        QTest::newRow("-2^64") << QByteArray("-18446744073709551616") << qint64(0) << int(JournalAnnotation::None)
                               << int(JournalAnnotation::NotSet) << int(Label::CallFlow);
        QTest::newRow("huge") << QByteArray("1e300") << qint64(0) << int(JournalAnnotation::None)
                              << int(JournalAnnotation::NotSet) << int(Label::CallFlow);
        // This is 2^32 + 2. Cut down to 32 bits it would become 2 and pass for ExclamationMark,
        // Recording and User, so the range has to be checked before narrowing. The time is 64 bits
        // wide and keeps the full value.
        QTest::newRow("past int") << QByteArray("4294967298") << qint64(4294967298) << int(JournalAnnotation::None)
                                  << int(JournalAnnotation::NotSet) << int(Label::CallFlow);
        // Digits inside a JSON string are not converted to a number, so the result is the same as
        // for an absent value.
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
        // The two lists spell their time key differently: "timestamp" in a note, "timeStamp" in a
        // transcription record. Both are filled with the number, so both readers are covered.
        const QByteArray annotations =
                R"({"notes":[{"author":"users/user-2","message":"m","eventId":"events/event-3","timestamp":)" + number
                + R"(,"symbol":)" + number
                + R"(}],"transcriptionRecords":[{"author":"users/user-2","transcription":"t",)"
                + R"("transcriptionResult":)" + number + R"(,"timeStamp":)" + number + R"(,"type":)" + number + "}]}";
        const QByteArray labels =
                R"({"Tag":{"n":"labels/label-1","val":"v","t":)" + number + R"(,"v":1,"s":)" + number + "}}";
        // Makes sure the pasted number leaves the JSON well formed. Otherwise a parse error could
        // be mistaken for a field that was rejected.
        QVERIFY(QJsonDocument::fromJson(annotations).isObject());
        QVERIFY(QJsonDocument::fromJson(labels).isObject());
        const auto entry = JournalEntry::fromRecord(
                journalRow(number, QString::fromUtf8(annotations), QString::fromUtf8(labels)), nullptr);
        QVERIFY(entry);

        const auto annotationsRead = entry->annotations();
        QCOMPARE(annotationsRead.size(), 2);
        // The test does not depend on the order of the two annotations. Only the note was given an
        // event id, so an empty id marks the transcription record.
        const auto note = annotationsRead.at(0)->eventId().isEmpty() ? annotationsRead.at(1) : annotationsRead.at(0);
        const auto record = annotationsRead.at(0)->eventId().isEmpty() ? annotationsRead.at(0) : annotationsRead.at(1);
        QCOMPARE(note->time().toMSecsSinceEpoch(), msecs);
        QCOMPARE(int(note->symbol()), symbol);
        // A note gets its type from the list it was stored in, so this stays the same whatever the
        // number is.
        QCOMPARE(int(note->type()), int(JournalAnnotation::TypeNote));
        QCOMPARE(record->time().toMSecsSinceEpoch(), msecs);
        QCOMPARE(int(record->type()), type);

        // A number that is out of range costs only its own field: the label itself is still there,
        // with the fallback source.
        QCOMPARE(entry->labels()->labels().size(), 1);
        QCOMPARE(int(entry->labels()->labels().first()->source()), source);
    }

    // Each row sets the inputs that type() is derived from. Several rows set two signs that point
    // to different types, and so fix which of them wins.
    void typeFollowsTheTableRowByRow_data()
    {
        QTest::addColumn<bool>("inbound");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("details");
        QTest::addColumn<int>("via");
        QTest::addColumn<int>("viaDetails");
        QTest::addColumn<bool>("elsewhere");
        QTest::addColumn<int>("type");
        using E = JournalEntry;
        QTest::newRow("in missed, completed elsewhere by details")
                << true << int(E::ResultNoAnswer) << int(E::NoAnswerCompletedElsewhere) << 0 << 0 << false
                << int(E::InboundElsewhere);
        // The flag alone is enough here: the details only say timeout, yet the missed call still
        // counts as taken elsewhere.
        QTest::newRow("in missed, timeout, cce") << true << int(E::ResultNoAnswer) << int(E::NoAnswerTimeout) << 0 << 0
                                                 << true << int(E::InboundElsewhere);
        QTest::newRow("in missed, picked up") << true << int(E::ResultNoAnswer) << int(E::PickupDetails) << 0 << 0
                                              << false << int(E::InboundPickedUp);
        QTest::newRow("in missed") << true << int(E::ResultNoAnswer) << 0 << 0 << 0 << false << int(E::InboundFailed);
        // Pickup details win over the elsewhere flag. The next row shows the same for a transfer
        // by the callee, which stays InboundRedirected although the flag is set.
        QTest::newRow("in hangup, picked up")
                << true << int(E::ResultHangup) << int(E::PickupDetails) << 0 << 0 << true << int(E::InboundPickedUp);
        QTest::newRow("in transferred by callee")
                << true << int(E::ResultTransfer) << int(E::TransferredByCalleeDetails) << 0 << 0 << true
                << int(E::InboundRedirected);
        QTest::newRow("in elsewhere") << true << int(E::ResultHangup) << 0 << 0 << 0 << true
                                      << int(E::InboundElsewhere);
        QTest::newRow("in") << true << int(E::ResultHangup) << 0 << 0 << 0 << false << int(E::Inbound);
        // A result that no other inbound rule covers ends as plain Inbound.
        QTest::newRow("in blocked") << true << 4 << 0 << 0 << 0 << false << int(E::Inbound);
        // For outbound calls the missed result is decided before the transfer is looked at, so
        // ViaTransfer does not turn this into OutboundRedirected.
        QTest::newRow("out missed whatever via")
                << false << int(E::ResultNoAnswer) << 0 << int(E::ViaTransfer) << 1 << false << int(E::OutboundFailed);
        QTest::newRow("out transfer by caller") << false << int(E::ResultHangup) << 0 << int(E::ViaTransfer)
                                                << int(E::TransferredByCaller) << false << int(E::OutboundRedirected);
        // A transfer by the callee does not redirect the call by itself. It takes a transfer
        // result as well, as in the next row, whereas a transfer by the caller was enough with a
        // plain hangup.
        QTest::newRow("out transfer by callee") << false << int(E::ResultHangup) << 0 << int(E::ViaTransfer)
                                                << int(E::TransferredByCallee) << false << int(E::Outbound);
        QTest::newRow("out transfer by callee, result transfer")
                << false << int(E::ResultTransfer) << 0 << int(E::ViaTransfer) << int(E::TransferredByCallee) << false
                << int(E::OutboundRedirected);
        // The elsewhere flag is set but has no effect on an outbound call.
        QTest::newRow("out") << false << int(E::ResultHangup) << 0 << 0 << 0 << true << int(E::Outbound);
    }

    void typeFollowsTheTableRowByRow()
    {
        QFETCH(bool, inbound);
        QFETCH(int, result);
        QFETCH(int, details);
        QFETCH(int, via);
        QFETCH(int, viaDetails);
        QFETCH(bool, elsewhere);
        QFETCH(int, type);
        auto entry = JournalEntry::create();
        entry->setInbound(inbound);
        entry->setResult(result);
        entry->setResultDetails(details);
        entry->setVia(via);
        entry->setViaDetails(viaDetails);
        entry->setCallCompletedElsewhere(elsewhere);
        QCOMPARE(int(entry->type()), type);
        // Reads the same value through the meta-object, which needs "type" to be a declared
        // property and not just a getter.
        QCOMPARE(entry->property("type").toInt(), type);
    }

    // The flags are computed from the current fields, so they change as soon as a setter runs. The
    // related objects are different: they are looked at only after createRelatedObjects() has been
    // called.
    void derivedValues()
    {
        auto entry = JournalEntry::create();
        QVERIFY(!entry->aiCall());
        // One target can satisfy two rules: the address starts at a queue, which makes it a team
        // entry, and names an AI agent within it.
        entry->setTarget("queues/queue-3/aiagents/aiagent-1");
        QVERIFY(entry->aiCall());
        QVERIFY(entry->isTeamJournalEntry());
        QVERIFY(!entry->isGroup());
        entry->setTarget("groups/group-4");
        QVERIFY(entry->isGroup());
        QVERIFY(!entry->isTeamJournalEntry());
        // The target is still a group, so this shows that a queue as the source is enough for a
        // team entry.
        entry->setSource("queues/queue-1");
        QVERIFY(entry->isTeamJournalEntry());
        entry->setVia(JournalEntry::ViaFax);
        QVERIFY(entry->isFax());
        entry->setResultDetails(JournalEntry::HangupVoicemail);
        QVERIFY(entry->answeredByVoicemailbox());
        // With no record, voicemail id or recording id set, the call creates neither a chain nor a
        // voicemail entry.
        entry->createRelatedObjects();
        QVERIFY(!entry->callChain());
        QVERIFY(!entry->hasVoicemailEntry());
        entry->setRecord("vxrs/chain-9/abc/12");
        entry->createRelatedObjects();
        QVERIFY(entry->callChain());
        // The last part of the record is the numeric record id and the first is dropped.
        // Everything between is the chain id, which may itself contain a slash:
        // "vxrs/chain-9/abc/12" gives "chain-9/abc" and 12.
        QCOMPARE(entry->callChain()->id(), QStringLiteral("chain-9/abc"));
        QCOMPARE(entry->callChain()->myRecordId(), qint64(12));
        QVERIFY(!entry->recordings());
        // A row naming a voicemail message and recordings gets both, once.
        entry->setVoicemailId(QStringLiteral("vm-1"));
        entry->setRecordId(QStringLiteral("rec-1"));
        entry->createRelatedObjects();
        QVERIFY(entry->hasVoicemailEntry());
        data::VoicemailEntry *voicemail = entry->voicemailEntry();
        QCOMPARE(voicemail->id(), QStringLiteral("vm-1"));
        // The entry is the QObject parent and so deletes the voicemail entry with itself. Nobody
        // else may delete it, and a pointer to it must not outlive the entry. The recordings below
        // follow the same rule.
        QCOMPARE(voicemail->parent(), entry.data());
        QCOMPARE(entry->recordings()->recordId(), QStringLiteral("rec-1"));
        QCOMPARE(entry->recordings()->parent(), entry.data());
        // A repeated call must keep the existing object, or pointers handed out earlier would no
        // longer match the entry.
        entry->createRelatedObjects();
        QCOMPARE(entry->voicemailEntry(), voicemail);
    }

    // Two kinds of setter are told apart here. Those for handled, the last symbol and annotatable
    // signal only a real change, while those for the transcription and the phonebook entry signal
    // every call.
    void settersAnnounceAsSpecified()
    {
        auto entry = JournalEntry::create();
        QSignalSpy mode(entry.data(), &JournalEntry::transcriptionModeChanged);
        QSignalSpy result(entry.data(), &JournalEntry::transcriptionResultChanged);
        QSignalSpy handled(entry.data(), &JournalEntry::handledChanged);
        QSignalSpy symbol(entry.data(), &JournalEntry::lastSymbolChanged);
        QSignalSpy annotatable(entry.data(), &JournalEntry::annotatableChanged);
        QSignalSpy phonebook(entry.data(), &JournalEntry::phonebookEntryChanged);
        entry->setTranscriptionResult(JournalEntry::TranscriptionSuccess);
        entry->setTranscriptionResult(JournalEntry::TranscriptionSuccess);
        QCOMPARE(result.count(), 2);
        // Setting the mode also writes the result: Off resets it to TranscriptionNone, Auto puts
        // it to TranscriptionInProgress. A result that should last must therefore be set after the
        // mode.
        entry->setTranscriptionMode(JournalEntry::TranscriptionModeOff);
        QCOMPARE(entry->transcriptionResult(), int(JournalEntry::TranscriptionNone));
        entry->setTranscriptionMode(JournalEntry::TranscriptionModeAuto);
        entry->setTranscriptionMode(JournalEntry::TranscriptionModeAuto);
        QCOMPARE(entry->transcriptionResult(), int(JournalEntry::TranscriptionInProgress));
        // Three mode calls give three signals, the repeated Auto included. Each of them also
        // announced the result, which makes 5 with the two direct calls above.
        QCOMPARE(mode.count(), 3);
        QCOMPARE(result.count(), 5);
        // Handled values are 64-bit seconds.
        entry->setHandled(4102444800);
        entry->setHandled(4102444800);
        // The value is above 2147483647, the largest signed 32-bit number, so it would come back
        // changed if any step stored it in an int.
        QCOMPARE(entry->handled(), qint64(4102444800));
        QCOMPARE(handled.count(), 1);
        entry->setLastSymbol(3);
        entry->setLastSymbol(3);
        entry->setAnnotatable(true);
        entry->setAnnotatable(true);
        entry->setPhonebookEntry({});
        entry->setPhonebookEntry({});
        QCOMPARE(symbol.count(), 1);
        QCOMPARE(annotatable.count(), 1);
        // Setting an empty phonebook entry twice gives two signals, although nothing differs
        // between the calls.
        QCOMPARE(phonebook.count(), 2);
    }

    void lastNoteSkipsAnnotationsWithoutSymbol()
    {
        auto entry = JournalEntry::create();
        const auto add = [&](const char *id, int hour, JournalAnnotation::NoteSymbol symbol, const char *text) {
            auto a = JournalAnnotation::create(nullptr);
            a->setEventId(id);
            a->setTime(QDateTime(QDate(2024, 1, 1), QTime(hour, 0)));
            a->setSymbol(symbol);
            a->setText(text);
            a->setType(JournalAnnotation::TypeNote);
            entry->addAnnotation(a);
        };
        // An annotation without a symbol does not count as a last note, so the text stays empty
        // and the type is NotSet, even though this one has TypeNote.
        add("a", 9, JournalAnnotation::None, "plain");
        emit entry->annotationsChanged();
        QCOMPARE(entry->lastNoteText(), QString());
        QCOMPARE(entry->lastNoteType(), JournalAnnotation::NotSet);
        add("b", 10, JournalAnnotation::Clock, "older");
        add("c", 12, JournalAnnotation::None, "newest plain");
        add("d", 11, JournalAnnotation::CheckMark, "newer");
        emit entry->annotationsChanged();
        // The annotation at 12 is the newest but has no symbol. Of the two that have one, 11 comes
        // after 10, so "d" supplies text, symbol and type together.
        QCOMPARE(entry->lastNoteText(), QStringLiteral("newer"));
        QCOMPARE(entry->lastNoteSymbol(), JournalAnnotation::CheckMark);
        QCOMPARE(entry->lastNoteType(), JournalAnnotation::TypeNote);
    }

    // The rows sit on both sides of each unit's start at 60 and 3600 seconds. Once a larger unit
    // appears the smaller ones stay, even at zero, numbers are not padded, and "hours" is used for
    // 1 as well. For example, 3661 is 3600 + 60 + 1.
    void durationTexts_data()
    {
        QTest::addColumn<quint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << quint64(0) << "0 sec";
        QTest::newRow("59") << quint64(59) << "59 sec";
        QTest::newRow("60") << quint64(60) << "1 min 0 sec";
        QTest::newRow("3599") << quint64(3599) << "59 min 59 sec";
        QTest::newRow("3600") << quint64(3600) << "1 hours 0 min 0 sec";
        QTest::newRow("3661") << quint64(3661) << "1 hours 1 min 1 sec";
    }

    void durationTexts()
    {
        QFETCH(quint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(JournalEntry::formatDuration(seconds), text);
    }

    void detailsAndMailLinkByteForByte()
    {
        auto entry = JournalEntry::create();
        entry->setTime(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
        entry->setDuration(61);
        entry->setNumber("12345");
        entry->createRelatedObjects();
        // An entry without a display name, labels or notes still has every line: the name stays
        // blank, and the other two get a placeholder sentence.
        QCOMPARE(entry->getDetails(),
                 QStringLiteral("Name: \nPhone number: 12345\nDate / Time: 05.03.2024 09:07:03\nDuration: 1 min 1 sec\n"
                                "Labels: There are no labels yet\n\nNotes:\nThere are no notes yet"));

        entry->labels()->addLabel(Label::create("labels/label-1", "Topic", "a&b", 1, true));
        // A label without a value keeps its colon and the space after it, which is why "VIP: "
        // ends in a blank in the texts below.
        entry->labels()->addLabel(Label::create("labels/label-2", "VIP", QString(), 1, false));
        auto note = JournalAnnotation::create(nullptr);
        note->setEventId("e1");
        note->setText("line1\r\nline2");
        note->setTime(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        entry->addAnnotation(note);
        // The line break inside the note is left as CR LF, while the breaks added around it are a
        // single LF. The mail link has to cope with this mix.
        QCOMPARE(entry->notesText(), QStringLiteral("Unknown wrote at 05.03.2024 10:00:00: \nline1\r\nline2 \n \n"));
        QVERIFY(entry->getDetails().contains(QStringLiteral("Labels: Topic: a&b; VIP: \n\n")));

        // This display name is not used in the mail: both the subject and the name line show the
        // phone number instead. An ordinary name such as "Ann" further down is used as it is.
        entry->setDisplayName("System call");
        const QString mail = entry->generateEmail("A & B");
        // The ampersand of the name must become %26, because a bare one separates the subject from
        // the body in the link and would cut the subject short.
        QVERIFY(mail.startsWith(QStringLiteral(
                "mailto:?subject=A%20%26%20B%20shared%20information%20about%20the%20call%20with%2012345&body=Name%3A%2012345%0D%0A")));
        QVERIFY(mail.contains(QStringLiteral("Topic%3A%20a%26b%3B%20VIP%3A%20%0D%0A%0D%0ANotes%3A%0D%0A")));
        // The CR LF from the note appears once as %0D%0A, and each single LF has become %0D%0A
        // too.
        QVERIFY(mail.contains(QStringLiteral("line1%0D%0Aline2%20%0D%0A%20%0D%0A%0D%0A")));
        QVERIFY(mail.endsWith(QStringLiteral("%0D%0A%20%0D%0A%0D%0A")));
        // Two breaks in a row are %0D%0A%0D%0A, so %0A%0A would reveal an LF without its CR. In
        // the same way %0D%0D would reveal a CR added in front of one already there.
        QVERIFY(!mail.contains(QStringLiteral("%0A%0A")));
        QVERIFY(!mail.contains(QStringLiteral("%0D%0D")));
        entry->setVia(JournalEntry::ViaFax);
        entry->setDisplayName("Ann");
        // Without a user name the subject begins with the encoded space that otherwise follows the
        // name. The fax entry also changes the word "call" to "fax".
        QVERIFY(entry->generateEmail().startsWith(QStringLiteral(
                "mailto:?subject=%20shared%20information%20about%20the%20fax%20with%20Ann&body=Name%3A%20Ann")));

        entry->setSource("queues/queue-1");
        entry->setTeamName("Sales");
        // For an entry from a queue the team name comes first, then the display name, with the
        // number in brackets.
        QCOMPARE(entry->contactText(), QStringLiteral("Sales: Ann (12345)"));
    }

    // The row's own time column: a real number out of range is absent too.
    void storedTimeColumn_data()
    {
        QTest::addColumn<QVariant>("time");
        QTest::addColumn<qint64>("secs");
        // This column counts seconds, unlike the times inside the annotations JSON, which are
        // milliseconds. A database may deliver it as an integer or a real, and both must give the
        // same time.
        QTest::newRow("integer") << QVariant(qint64(1700000000)) << qint64(1700000000);
        QTest::newRow("real") << QVariant(1700000000.0) << qint64(1700000000);
        // The largest qint64 is 2^63 - 1, so this real is just too big. Converting such a value to
        // an integer is undefined in C++, which is why the range must be checked first.
        QTest::newRow("real 2^63") << QVariant(9223372036854775808.0) << qint64(0);
        QTest::newRow("real -1e300") << QVariant(-1e300) << qint64(0);
        QTest::newRow("text") << QVariant(QStringLiteral("soon")) << qint64(0);
    }

    void storedTimeColumn()
    {
        QFETCH(QVariant, time);
        QFETCH(qint64, secs);
        // Null strings for annotations and labels, and a time that cannot be used, do not make the
        // row unreadable: an entry is still returned.
        const auto entry = JournalEntry::fromRecord(journalRow(time, QString(), QString()), nullptr);
        QVERIFY(entry);
        QCOMPARE(entry->time.toSecsSinceEpoch(), secs);
    }
};

// Runs with a QCoreApplication only, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TstJournalEntry)
#include "tst_journalentry.moc"
