/*
 * Edits the JSON texts in the annotations and labels columns of the journal table: notes,
 * transcription segments and labels. Each writer first reads the texts it needs and ends its
 * select, then opens a unit of the shared transaction, changes the parsed document in memory and
 * writes the whole text back under the row's name. Calling markSuccess on the unit reports the
 * work as done; a failed update returns without it. Notes and segments share one document per row,
 * so a writer of one must carry the other along unchanged.
 */
#include <QDateTime>
#include <QJsonDocument>
#include <QMetaMethod>

#include <limits>

#include "service/store/journalstore.h"
#include "service/store/journalstoresql.h"
#include "service/store/storetransaction.h"
#include "util/numbers.h"

namespace service::store {

namespace {

// The searches read this key as the JSON path '$.transcriptionRecords', so both have to change
// together.
const QString TranscriptionsKey = QStringLiteral("transcriptionRecords");

// The stored document: an empty object for an empty text, nothing for a
// text that is not a JSON object.
std::optional<QJsonObject> storedDocument(const QString &text)
{
    // Without this test a row that has no annotations yet would count as unreadable, because
    // parsing an empty text gives no object.
    if (text.isEmpty())
        return QJsonObject();
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // Valid JSON of another kind, such as [], is refused as well.
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

QString indented(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// The list must not be empty, since its last element is read; both callers return earlier for an
// empty one. New entries go behind the stored ones, and the document's other keys are kept.
void appendAnnotations(QJsonObject &document, const QList<data::JournalAnnotationPtr> &annotations, bool setLastSymbol)
{
    // A missing key gives an empty array, so the first note of a row needs no case of its own.
    QJsonArray array = document.value(journalsql::AnnotationsKey).toArray();
    for (const auto &annotation : annotations)
        array.append(JournalStore::noteToJson(*annotation));
    document.insert(journalsql::AnnotationsKey, array);
    // Only the last annotation decides. Symbols 2 and then 3 store 3, while 2 and then None leave
    // the stored symbol as it was.
    const int symbol = annotations.last()->symbol();
    if (setLastSymbol && symbol != data::JournalAnnotation::None)
        document.insert(journalsql::LastSymbolKey, symbol);
}

// A label operation names a recording (all rows of that call) or one entry.
QString keyColumnOf(const QString &eventId)
{
    // The result becomes part of the SQL text in writeLabels. It has just two possible values, so
    // no user text gets into the statement and the cached select has two forms at most.
    return eventId.startsWith(QLatin1String("vxrs/")) ? QStringLiteral("record") : QStringLiteral("name");
}

// The (name, document) rows of a run query, read in full before the rows'
// documents are changed and written back in a unit.
QList<QPair<QString, QString>> takeNamedDocuments(QSqlQuery &select)
{
    QList<QPair<QString, QString>> rows;
    while (select.next())
        rows.append({select.value(0).toString(), select.value(1).toString()});
    // The statement may be a cached one that a later call runs again. Finishing it also ends the
    // read before the caller's updates begin.
    select.finish();
    return rows;
}

} // namespace

QJsonObject JournalStore::noteToJson(const data::JournalAnnotation &annotation)
{
    // The eventId is what updateNoteByEventId finds a note by, and the note searches test the
    // message, so these keys are fixed by stored rows and SQL alike. A double holds whole
    // milliseconds exactly up to 2^53, far beyond present dates.
    return QJsonObject{
            {QStringLiteral("author"), annotation.author() ? annotation.author()->name() : QString()},
            {QStringLiteral("message"), annotation.text()},
            {QStringLiteral("symbol"), int(annotation.symbol())},
            {QStringLiteral("timestamp"), double(annotation.time().toMSecsSinceEpoch())},
            {QStringLiteral("eventId"), annotation.eventId()},
    };
}

// The display name is not part of the object: it is the key under which updateLabelsByEventId
// stores it. The label searches read "v" and "val" by these names.
QJsonObject JournalStore::labelToJson(const data::Label &label)
{
    // Visibility is stored as the number 1 or 0: the row reader and the
    // label search both test for the number 1.
    return QJsonObject{
            {QStringLiteral("t"), label.type()},
            {QStringLiteral("n"), label.name()},
            {QStringLiteral("v"), label.visible() ? 1 : 0},
            {QStringLiteral("val"), label.value()},
            {QStringLiteral("s"), int(label.source())},
    };
}

namespace {

// A stored segment index; one that no 64-bit integer holds sorts last.
qint64 segmentIndexOf(const QJsonObject &segment)
{
    return util::integerOf<qint64>(segment.value(QStringLiteral("segmentIndex")), std::numeric_limits<qint64>::max(),
                                   util::Fraction::Truncate);
}

} // namespace

// Keeps at most one segment for a pair of record and index when adding, and keeps a sorted array
// sorted by index. The array is changed in place; the caller has to put it back into its document.
void JournalStore::mergeTranscriptionSegment(QJsonArray &segments, const QJsonObject &segment)
{
    const qint64 index = segmentIndexOf(segment);
    const QString record = segment.value(QStringLiteral("record")).toString();
    // The whole array is checked for the same pair before anything is inserted, so a repeated
    // segment takes the old one's place and cannot appear twice, even if the stored order is not
    // sorted. The old object is replaced entirely, author and time included.
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QJsonObject present = segments.at(i).toObject();
        if (present.value(QStringLiteral("record")).toString() == record && segmentIndexOf(present) == index) {
            segments.replace(i, segment);
            return;
        }
    }
    // With stored indexes 0, 2 and 5, a new 3 goes in before 5 and a new 7 is appended below. The
    // comparison is strict, so a segment of another record with an equal index stays ahead of the
    // new one.
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (segmentIndexOf(segments.at(i).toObject()) > index) {
            segments.insert(i, segment);
            return;
        }
    }
    segments.append(segment);
}

// The name is that of the journal row. An unknown name or an unreadable document changes nothing
// and still takes the success path; false comes from a failed statement.
bool JournalStore::updateAnnotationByEventId(const QString &name, const QList<data::JournalAnnotationPtr> &annotations)
{
    if (annotations.isEmpty())
        return true;
    // Runs for every batch of transcriptions and notes: both statements
    // are kept.
    QSqlQuery &select = cachedQuery(QStringLiteral("SELECT annotations FROM journal WHERE name = ?"));
    select.bindValue(0, name);
    if (!execQuery(select)) {
        qCDebug(lcJournalStore) << "Failed to get annotations from journal:" << name;
        select.finish();
        return false;
    }
    // The text is copied out before finish(), after which the query has no current row to read.
    const bool found = select.next();
    const QString stored = found ? select.value(0).toString() : QString();
    select.finish();
    auto unit = transaction();
    if (!found)
        return markSuccess(unit);

    auto document = storedDocument(stored);
    if (!document) {
        // The unreadable text stays in the row instead of being overwritten by a document that
        // holds just the new notes.
        qCWarning(lcJournalStore) << "Invalid annotations JSON format" << name;
        return markSuccess(unit);
    }
    appendAnnotations(*document, annotations, true);

    QSqlQuery &update = cachedQuery(QStringLiteral("UPDATE journal SET annotations = ? WHERE name = ?"));
    if (!execBound(update, {indented(*document), name})) {
        qCCritical(lcJournalStore) << "updateAnnotationByEventId failed";
        return false;
    }
    return markSuccess(unit);
}

// Applies the same annotations to every annotatable row of the record. A row with an unreadable
// document is skipped and the others are still written.
bool JournalStore::updateAnnotationsByRecord(const QString &record,
                                             const QList<data::JournalAnnotationPtr> &annotations)
{
    if (annotations.isEmpty())
        return true;
    QSqlQuery select = prepareQuery(
            QStringLiteral("SELECT name, annotations FROM journal WHERE record=:record AND annotatable = 1;"));
    select.bindValue(QStringLiteral(":record"), record);
    if (!execQuery(select)) {
        qCDebug(lcJournalStore) << "Failed to get annotations from journal:" << record;
        return false;
    }
    const QList<QPair<QString, QString>> rows = takeNamedDocuments(select);

    auto unit = transaction();
    for (const auto &[name, text] : std::as_const(rows)) {
        auto document = storedDocument(text);
        if (!document) {
            qCWarning(lcJournalStore) << "Invalid annotations JSON format" << name;
            continue;
        }
        // The last symbol of each row stays as it is here, unlike in updateAnnotationByEventId.
        appendAnnotations(*document, annotations, false);
        QSqlQuery update = prepareQuery(
                QStringLiteral("UPDATE journal SET annotations=:annotations WHERE name=:name AND annotatable = 1;"));
        update.bindValue(QStringLiteral(":annotations"), indented(*document));
        update.bindValue(QStringLiteral(":name"), name);
        // Earlier rows of the loop may already have been updated at this point; leaving without
        // markSuccess keeps the unit from counting as done.
        if (!execQuery(update)) {
            qCCritical(lcJournalStore) << "updateAnnotationsByRecord failed";
            return false;
        }
    }
    return markSuccess(unit);
}

bool JournalStore::updateTranscriptionByRecord(const QString &record, const QString &author,
                                               const QString &transcription, int transcriptionResult,
                                               qint64 segmentIndex, qint64 timeStamp, int type)
{
    // A type given by the caller is stored even where the row's own ids would suggest another one.
    return writeTranscription(record, author, transcription, transcriptionResult, segmentIndex, timeStamp, type,
                              nullptr);
}

data::JournalAnnotation::TranscriptionType
JournalStore::writeTranscriptionByRecord(const QString &record, const QString &author, const QString &transcription,
                                         int transcriptionResult, qint64 segmentIndex, qint64 timeStamp)
{
    // No row has an empty record to write to, but the type is still that
    // of the first row without one.
    if (record.isEmpty())
        return transcriptionTypeByRecord(record);
    auto type = data::JournalAnnotation::NotSet;
    // The written state is not passed on: the caller gets the type alone, which stays NotSet if
    // the record has no rows.
    writeTranscription(record, author, transcription, transcriptionResult, segmentIndex, timeStamp, std::nullopt,
                       &type);
    return type;
}

// One select provides both the type and the documents, so the record's rows are read once. The
// result is false for an empty record, for no rows and for a failed statement.
bool JournalStore::writeTranscription(const QString &record, const QString &author, const QString &transcription,
                                      int transcriptionResult, qint64 segmentIndex, qint64 timeStamp,
                                      std::optional<int> type, data::JournalAnnotation::TranscriptionType *found)
{
    if (record.isEmpty())
        return false;
    // The rows in the order of their rowids: the first one tells the type.
    QSqlQuery &select = cachedQuery(QStringLiteral(
            "SELECT name, annotations, voicemailId, recordId FROM journal WHERE record = ? ORDER BY rowid"));
    select.bindValue(0, record);
    QList<QPair<QString, QString>> rows;
    auto firstType = data::JournalAnnotation::NotSet;
    if (execQuery(select)) {
        while (select.next()) {
            // Later rows never change the type, and a voicemail id wins over a recording id. If
            // the first row has only a recordId, the type is Recording even when the second row
            // has a voicemailId.
            if (rows.isEmpty()) {
                if (!select.value(2).toString().isEmpty())
                    firstType = data::JournalAnnotation::Voicemail;
                else if (!select.value(3).toString().isEmpty())
                    firstType = data::JournalAnnotation::Recording;
            }
            rows.append({select.value(0).toString(), select.value(1).toString()});
        }
    }
    // Needed after a failed run too, as the statement is kept. A failed select leaves the list
    // empty and ends below like an unknown record.
    select.finish();
    // Set before the test for rows, so the caller gets its type even when nothing can be written.
    if (found)
        *found = firstType;
    if (rows.isEmpty()) {
        qCDebug(lcJournalStore) << "Failed to fetch existing annotations for record:" << record;
        return false;
    }

    auto unit = transaction();
    // The same object goes into each row, so without a given type all rows carry the one derived
    // from the first row.
    const QJsonObject segment{
            {QStringLiteral("author"), author},
            {QStringLiteral("record"), record},
            {QStringLiteral("transcription"), transcription},
            {QStringLiteral("transcriptionResult"), transcriptionResult},
            {QStringLiteral("segmentIndex"), double(segmentIndex)},
            {QStringLiteral("timeStamp"), double(timeStamp)},
            {QStringLiteral("type"), type.value_or(int(firstType))},
    };
    // Every row of the call keeps its own notes and annotations; only the
    // segments are shared.
    QSqlQuery &update = cachedQuery(QStringLiteral("UPDATE journal SET annotations = ? WHERE name = ?"));
    for (const auto &[name, text] : std::as_const(rows)) {
        // A text that is no JSON object is replaced by a new document here, where the annotation
        // writers leave such a row alone.
        QJsonObject document = storedDocument(text).value_or(QJsonObject());
        QJsonArray segments = document.value(TranscriptionsKey).toArray();
        mergeTranscriptionSegment(segments, segment);
        // The array taken from the document is a copy, so the merged one must be put back.
        document.insert(TranscriptionsKey, segments);
        if (!execBound(update, {indented(document), name})) {
            qCCritical(lcJournalStore) << "updateTranscriptionByRecord failed" << record;
            return false;
        }
    }
    markSuccess(unit);
    // Reading the whole entry back costs more than the write: only done
    // for a listener.
    if (isSignalConnected(QMetaMethod::fromSignal(&JournalStore::journalEntryWritten))) {
        // The entry is read after the updates and so includes the new segment, but listeners hear
        // of it only after the commit. One signal goes out per call, even if several rows of the
        // record changed.
        if (const auto entry = entryByRecord(record))
            afterCommit([this, entry] { emit journalEntryWritten(entry); });
    }
    return true;
}

// The id is that of the note, not of the journal row. Only text, symbol and time of an existing
// note change; none is added.
bool JournalStore::updateNoteByEventId(const QString &eventId, const QString &text, int symbol)
{
    if (eventId.isEmpty() || text.isEmpty()) {
        qCWarning(lcJournalStore) << "Cannot update temporary note: eventId or text is empty";
        return false;
    }
    // The inner select unfolds the notes of the journal's rows to find the one row that holds this
    // id; rows without notes contribute nothing.
    QSqlQuery select = prepareQuery(QStringLiteral(
            "SELECT name, annotations FROM journal WHERE name = (SELECT DISTINCT j.name FROM journal as j, json_each(j.annotations -> '$.notes') as notes WHERE json_extract(notes.value, '$.eventId') = :eventId LIMIT 1)"));
    select.bindValue(QStringLiteral(":eventId"), eventId);
    if (!execQuery(select) || !select.next()) {
        qCWarning(lcJournalStore) << "Failed to find journal entry for annotation:" << eventId;
        return false;
    }
    const QString name = select.value(0).toString();
    const QJsonDocument stored = QJsonDocument::fromJson(select.value(1).toString().toUtf8());
    select.finish();

    auto unit = transaction();
    // An unreadable document is a failure here, whereas updateAnnotationByEventId passes over it
    // as success.
    if (!stored.isObject()) {
        qCWarning(lcJournalStore) << "Invalid annotations JSON format";
        return false;
    }
    QJsonObject document = stored.object();
    QJsonArray notes = document.value(journalsql::NotesKey).toArray();
    // The select names the row but not the note's position, so the array is searched again; -1
    // means not found.
    qsizetype found = -1;
    for (qsizetype i = 0; i < notes.size(); ++i) {
        if (notes.at(i).toObject().value(QStringLiteral("eventId")).toString() == eventId) {
            found = i;
            break;
        }
    }
    if (found < 0) {
        qCWarning(lcJournalStore) << "Note with eventId" << eventId << "not found in annotations";
        return false;
    }
    // JSON values are copies: the note must go back into the array and the array into the
    // document, or the change is lost. Editing the copy keeps the author and the eventId.
    QJsonObject note = notes.at(found).toObject();
    note.insert(QStringLiteral("message"), text);
    note.insert(QStringLiteral("symbol"), symbol);
    // The time of the edit, by the local clock, replaces the time the note had.
    note.insert(QStringLiteral("timestamp"), double(QDateTime::currentMSecsSinceEpoch()));
    notes.replace(found, note);
    // The edited note's symbol becomes the row's last symbol wherever the note stands in the
    // array.
    document.insert(journalsql::LastSymbolKey, symbol);
    document.insert(journalsql::NotesKey, notes);

    QSqlQuery update = prepareQuery(QStringLiteral("UPDATE journal SET annotations = :annotations WHERE name = :name"));
    update.bindValue(QStringLiteral(":annotations"), indented(document));
    update.bindValue(QStringLiteral(":name"), name);
    if (!execQuery(update)) {
        qCCritical(lcJournalStore) << "Failed to update annotation text in DB";
        return false;
    }
    qCDebug(lcJournalStore) << "Annotation text successfully updated in DB";
    return markSuccess(unit);
}

// Shared by adding and removing labels. The change function runs once for each matching row, so it
// must not depend on being called a single time; `failure` is just the text logged when an update
// fails. No matching row counts as success.
bool JournalStore::writeLabels(const QString &eventId, const std::function<void(QJsonObject &)> &change,
                               const char *failure)
{
    // Label names are user text: each row's document is changed here and
    // written back whole, so a name never becomes part of a JSON path.
    // Both statements are kept: label operations arrive as events.
    QSqlQuery &select =
            cachedQuery(QStringLiteral("SELECT name, labels FROM journal WHERE %1 = ?").arg(keyColumnOf(eventId)));
    select.bindValue(0, eventId);
    if (!execQuery(select)) {
        qCDebug(lcJournalStore) << "Failed to get labels from journal:" << eventId;
        select.finish();
        return false;
    }
    const QList<QPair<QString, QString>> rows = takeNamedDocuments(select);

    auto unit = transaction();
    QSqlQuery &update = cachedQuery(QStringLiteral("UPDATE journal SET labels = ? WHERE name = ?"));
    for (const auto &[name, text] : std::as_const(rows)) {
        const QJsonDocument stored = QJsonDocument::fromJson(text.toUtf8());
        // Empty or unreadable labels start as an empty object, so removing a label from such a row
        // writes {}.
        QJsonObject document = stored.isObject() ? stored.object() : QJsonObject();
        change(document);
        if (!execBound(update, {QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact)), name})) {
            qCCritical(lcJournalStore) << failure;
            return false;
        }
    }
    return markSuccess(unit);
}

// Labels are added to the stored ones. One with the same display name is replaced, and of two such
// in the list the later one remains.
bool JournalStore::updateLabelsByEventId(const QString &eventId, const QList<data::LabelPtr> &labels)
{
    if (labels.isEmpty())
        return true;
    // Capturing the list by reference is enough, because writeLabels runs the function before it
    // returns.
    return writeLabels(
            eventId,
            [&labels](QJsonObject &document) {
                for (const auto &label : labels)
                    document.insert(label->displayName(), labelToJson(*label));
            },
            "updateLabelsByEventId failed");
}

bool JournalStore::removeLabelsByEventId(const QString &eventId, const QStringList &displayNames)
{
    // An empty id would otherwise select the rows with an empty name, as keyColumnOf picks the
    // name column for it.
    if (eventId.isEmpty() || displayNames.isEmpty())
        return true;
    // Names must match the stored keys exactly, including case; a name the row does not have is
    // ignored.
    return writeLabels(
            eventId,
            [&displayNames](QJsonObject &document) {
                for (const QString &name : displayNames)
                    document.remove(name);
            },
            "removeLabelsByEventId failed");
}

} // namespace service::store
