/*
 * Builds a journal entry from one database row. fromRecord copies the columns through small
 * readers that turn missing or unusable values into empty text, 0 or false, then works out the
 * message text, gathers notes, annotations and transcriptions, sorts them newest first and adds
 * the labels. The finished entry is announced through JournalEntryFromRecordNotifier and returned.
 * The order inside fromRecord matters, because later steps read fields set by earlier ones.
 */
#include "data/journalentry.h"
#include "data/journalentryfromrecordnotifier.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>
#include <limits>

#include "data/label.h"
#include "util/threadparent.h"

namespace data {

// Splits the seconds and leaves out leading units that are zero: 3725 gives 1 hours 2 min 5 sec,
// 60 gives 1 min 0 sec and 45 gives 45 sec. Translations are looked up by the context "QObject"
// and the exact source text, so changing either loses them.
QString JournalEntry::formatDuration(quint64 seconds)
{
    const quint64 h = seconds / 3600;
    const quint64 m = (seconds % 3600) / 60;
    const quint64 s = seconds % 60;
    if (seconds >= 3600)
        return QCoreApplication::translate("QObject", "%1 hours %2 min %3 sec").arg(h).arg(m).arg(s);
    if (seconds < 60)
        return QCoreApplication::translate("QObject", "%1 sec").arg(s);
    return QCoreApplication::translate("QObject", "%1 min %2 sec").arg(m).arg(s);
}

namespace {

// Author given to generated texts and to notes whose own author ends in "/ai".
const QString SystemAuthor = QStringLiteral("vesmor/system");

// A column the query did not select yields an invalid QVariant, which the readers below turn into
// empty text, 0 or false.
QVariant column(const QSqlRecord &record, const char *name)
{
    return record.value(QString::fromLatin1(name));
}

// A stored number as a 64-bit integer. A real number outside the 64-bit range
// (the store itself writes times as doubles, and double(INT64_MAX) is already
// 2^63) or not finite counts as absent: 0.
qint64 int64Of(double d)
{
    constexpr double Limit = 9223372036854775808.0; // 2^63
    // Written as a negation so that NaN, for which both comparisons are false, is caught too. The
    // upper bound is exclusive because 2^63 itself does not fit, and casting a double that does
    // not fit is undefined behaviour.
    if (!(d >= -Limit && d < Limit))
        return 0;
    return qint64(d);
}

qint64 int64Of(const QJsonValue &value)
{
    // A number stored as JSON text, such as "5", is not converted and gives 0.
    return value.isDouble() ? int64Of(value.toDouble()) : 0;
}

qint64 int64Of(const QVariant &value)
{
    // Real numbers take the range-checked path; other types are converted by QVariant, so the text
    // "12" gives 12 and "abc" gives 0.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return int64Of(value.toDouble());
    bool ok = false;
    const qint64 result = value.toLongLong(&ok);
    return ok ? result : 0;
}

// A number outside the 32-bit range counts as absent: 0.
int int32Of(qint64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max() ? int(value) : 0;
}

// A stored number as one of the values an enum names; any other number,
// or none, gives `absent`.
template <typename Enum>
Enum enumOf(const QJsonValue &value, Enum absent)
{
    // The range test comes before the narrowing cast: 4294967297 would otherwise shrink to 1 and
    // pass for a named value.
    const qint64 number = int64Of(value);
    if (number != int32Of(number) || !QMetaEnum::fromType<Enum>().valueToKey(int(number)))
        return absent;
    return Enum(number);
}

QString text(const QSqlRecord &record, const char *name)
{
    return column(record, name).toString();
}

int integer(const QSqlRecord &record, const char *name)
{
    return int32Of(int64Of(column(record, name)));
}

// True only for a stored integer 1; text, null and other numbers are false.
bool isOne(const QSqlRecord &record, const char *name)
{
    const QVariant value = column(record, name);
    if (value.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return value.toLongLong() == 1;
    default:
        return false;
    }
}

QJsonObject parseObject(const QString &text)
{
    if (text.isEmpty())
        return {};
    // Broken JSON and a top-level array both end as an empty object, so callers cannot tell them
    // from "{}".
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    return document.isObject() ? document.object() : QJsonObject();
}

JournalAnnotationPtr noteFromJson(const QJsonValue &value, JournalAnnotation::TranscriptionType type, bool rewriteAi)
{
    // A value that is not an object reads as an empty one, giving a note with empty texts and the
    // epoch as its time.
    const QJsonObject note = value.toObject();
    QString author = note.value(QStringLiteral("author")).toString();
    if (rewriteAi && author.endsWith(QLatin1String("/ai")))
        author = SystemAuthor;
    return JournalAnnotationPtr(new JournalAnnotation(
        author, note.value(QStringLiteral("message")).toString(), note.value(QStringLiteral("eventId")).toString(),
        QDateTime::fromMSecsSinceEpoch(int64Of(note.value(QStringLiteral("timestamp")))), type,
        enumOf(note.value(QStringLiteral("symbol")), JournalAnnotation::None)));
}

} // namespace

JournalEntry::JournalEntry() : QObject(util::threadParent()), m_labels(new LabelListModel(this)) {}

QSharedPointer<JournalEntry> JournalEntry::create()
{
    return QSharedPointer<JournalEntry>(new JournalEntry);
}

void JournalEntry::setTranscriptionMode(int mode)
{
    // Setting the mode also resets the result, so a stored result has to be applied after the
    // mode, as fromRecord does.
    m_transcriptionMode = mode;
    m_transcriptionResult = mode == TranscriptionModeAuto ? TranscriptionInProgress : TranscriptionNone;
}

void JournalEntry::addAnnotation(const JournalAnnotationPtr &annotation)
{
    if (!annotation)
        return;
    // The first annotation with a given event id wins and later ones are dropped without notice.
    // Those without an id, such as the generated texts, are added without this check.
    if (!annotation->eventId().isEmpty()) {
        for (const auto &present : std::as_const(m_annotations)) {
            if (present->eventId() == annotation->eventId())
                return;
        }
    }
    m_annotations.append(annotation);
}

// An empty record gives a null pointer and no announcement.
QSharedPointer<JournalEntry> JournalEntry::fromRecord(const QSqlRecord &record, Account *account)
{
    Q_UNUSED(account)
    if (record.isEmpty())
        return {};

    auto entry = create();
    entry->name = text(record, "name");
    entry->source = text(record, "source");
    entry->isSystemCall = entry->source == QLatin1String("extensions/unknown");
    entry->internal = entry->source.startsWith(QLatin1String("users/"));
    entry->callCompletedElsewhere = isOne(record, "cce");
    entry->target = text(record, "target");
    entry->setLastSymbol(integer(record, "last_symbol"));
    // The call time is stored in seconds, while the time stamps inside the annotations JSON are in
    // milliseconds.
    entry->time = QDateTime::fromSecsSinceEpoch(int64Of(column(record, "time")));
    entry->timeNanos = integer(record, "timeNanos");
    entry->duration = integer(record, "duration");
    entry->connected = integer(record, "connected");
    entry->resultDetails = integer(record, "resultDetails");
    entry->displayName = text(record, "displayName");
    entry->setTranscriptionMode(integer(record, "transcriptionMode"));
    entry->teamName = text(record, "teamName");
    entry->number = text(record, "number");
    entry->prefix = text(record, "prefix");
    entry->result = integer(record, "result");
    entry->via = integer(record, "via");
    entry->viaDetails = integer(record, "viaDetails");
    entry->recordId = text(record, "recordId");
    entry->inbound = isOne(record, "inbound");
    entry->voicemailId = text(record, "voicemailId");
    entry->setHandled(integer(record, "handled"));
    entry->setAnnotatable(isOne(record, "annotatable"));
    entry->record = text(record, "record");
    entry->sourceType = integer(record, "type");

    const QString content = text(record, "content");
    if (!content.isEmpty()) {
        const QJsonObject object = parseObject(content);
        const QString message = object.value(QStringLiteral("msg")).toString();
        // Picks the message to show: {"msg":"Hi"} gives Hi, content that is not a JSON object is
        // shown as it stands, an object with an empty "preview" stands for a file, and any other
        // object for an image.
        if (!message.isEmpty())
            entry->whatsappMessage = message;
        else if (object.isEmpty())
            entry->whatsappMessage = content;
        else if (object.value(QStringLiteral("preview")) == QJsonValue(QString()))
            entry->whatsappMessage = tr("Sent a file");
        else
            entry->whatsappMessage = tr("Sent an image");
    }

    const bool systemSource = !entry->voicemailId.isEmpty() || !entry->recordId.isEmpty();
    // Reads the transcription mode, the call time and both ids, so it must run after those are
    // set. If both ids are present, the annotation counts as a voicemail.
    const auto systemAnnotation = [&] {
        const QString message =
            entry->transcriptionMode() == TranscriptionModeAuto
                ? tr("Transcription in progress...")
                : tr("Ask your Administrator to activate AI transcription to receive automated text transcriptions");
        entry->addAnnotation(JournalAnnotationPtr(new JournalAnnotation(
            SystemAuthor, message, QString(), entry->time,
            entry->voicemailId.isEmpty() ? JournalAnnotation::Recording : JournalAnnotation::Voicemail,
            JournalAnnotation::Record)));
    };

    const QString annotations = text(record, "annotations");
    if (!annotations.isEmpty()) {
        const QJsonDocument document = QJsonDocument::fromJson(annotations.toUtf8());
        if (document.isObject()) {
            const QJsonObject object = document.object();
            // Notes go in before annotations, so a note is the one kept when both carry the same
            // event id.
            for (const QJsonValue &note : object.value(QStringLiteral("notes")).toArray())
                entry->addAnnotation(noteFromJson(note, JournalAnnotation::TypeNote, true));
            for (const QJsonValue &note : object.value(QStringLiteral("annotations")).toArray())
                entry->addAnnotation(noteFromJson(note, JournalAnnotation::Annotation, false));
            if (systemSource) {
                const QJsonArray segments = object.value(QStringLiteral("transcriptionRecords")).toArray();
                // Segments are used in automatic mode alone; in any other mode, or while there are
                // none yet, the generated text takes their place.
                if (entry->transcriptionMode() == TranscriptionModeAuto && !segments.isEmpty()) {
                    QStringList texts;
                    JournalAnnotationPtr kept;
                    // All segments become one annotation. Each pass replaces the result and the
                    // annotation, so author, time, type and result come from the last segment,
                    // while the texts of all are collected.
                    for (const QJsonValue &value : segments) {
                        const QJsonObject segment = value.toObject();
                        texts.append(segment.value(QStringLiteral("transcription")).toString());
                        entry->setTranscriptionResult(
                            int32Of(int64Of(segment.value(QStringLiteral("transcriptionResult")))));
                        kept = JournalAnnotationPtr(new JournalAnnotation(
                            segment.value(QStringLiteral("author")).toString(), QString(), QString(),
                            QDateTime::fromMSecsSinceEpoch(int64Of(segment.value(QStringLiteral("timeStamp")))),
                            enumOf(segment.value(QStringLiteral("type")), JournalAnnotation::NotSet),
                            JournalAnnotation::Record));
                    }
                    // The pointer is set by now because this branch requires at least one segment.
                    // Two segments "Hello" and "Bye" become one text with a blank line between
                    // them.
                    kept->setText(texts.join(QStringLiteral("\n\n")));
                    entry->addAnnotation(kept);
                } else {
                    systemAnnotation();
                }
            }
        }
    } else if (systemSource) {
        systemAnnotation();
    }
    // Newest first; entries with equal times keep the order in which they were added. The
    // comparison must stay strict, since the sort requires that equal elements do not precede each
    // other.
    std::stable_sort(entry->m_annotations.begin(), entry->m_annotations.end(),
                     [](const JournalAnnotationPtr &a, const JournalAnnotationPtr &b) { return a->time() > b->time(); });
    emit entry->annotationsChanged();

    entry->labels()->clear();
    const QJsonObject labels = parseObject(text(record, "labels"));
    QStringList keys = labels.keys();
    // Labels appear in key order, so the same row gives the same sequence on every load.
    keys.sort();
    for (const QString &key : std::as_const(keys)) {
        const QJsonObject member = labels.value(key).toObject();
        // Only the number 1 means visible.
        const QJsonValue visible = member.value(QStringLiteral("v"));
        auto label = Label::create(member.value(QStringLiteral("n")).toString(), key,
                                   member.value(QStringLiteral("val")).toString(),
                                   int32Of(int64Of(member.value(QStringLiteral("t")))),
                                   visible.isDouble() && visible.toDouble() == 1);
        // A number the enum does not name falls back to CallFlow.
        label->setSource(enumOf(member.value(QStringLiteral("s")), Label::CallFlow));
        entry->labels()->addLabel(label);
    }
    // Sent last, so that a directly connected receiver sees the entry with its annotations sorted
    // and its labels in place.
    emit JournalEntryFromRecordNotifier::instance()->newJournalEntry(entry);
    return entry;
}

} // namespace data
