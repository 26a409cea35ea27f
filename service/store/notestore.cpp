#include "service/store/notestore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlQuery>

#include "data/account.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "service/store/journalstoresql.h"

Q_LOGGING_CATEGORY(lcNoteStore, "NoteStore")

namespace service::store {

namespace {


QByteArray serialised(const QJsonObject &object)
{
    // QJsonObject keeps its keys sorted; the indented form puts one member
    // per line with four spaces per level.
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// The stored object with the elements appended to `member`; nothing for a
// stored text that is not a JSON object.
std::optional<QJsonObject> withAppended(const QString &stored, const QString &member,
                                        const QList<data::JournalAnnotationPtr> &annotations)
{
    QJsonObject object;
    if (!stored.isEmpty()) {
        const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8());
        if (!document.isObject())
            return std::nullopt;
        object = document.object();
    }
    QJsonArray array = object.value(member).toArray();
    for (const auto &annotation : annotations)
        array.append(NoteStore::annotationToJson(annotation));
    object.insert(member, array);
    const int symbol = annotations.last()->symbol();
    if (symbol != data::JournalAnnotation::None)
        object.insert(journalsql::LastSymbolKey, symbol);
    return object;
}

} // namespace

NoteStore::NoteStore() = default;

NoteStore::~NoteStore() = default;

void NoteStore::initialize() {}

QJsonObject NoteStore::annotationToJson(const data::JournalAnnotationPtr &annotation)
{
    return QJsonObject{
        {QStringLiteral("author"), annotation->author() ? annotation->author()->name() : QString()},
        {QStringLiteral("message"), annotation->text()},
        {QStringLiteral("symbol"), int(annotation->symbol())},
        {QStringLiteral("timestamp"), double(annotation->time().toMSecsSinceEpoch())},
        {QStringLiteral("eventId"), annotation->eventId()},
    };
}

bool NoteStore::appendNotes(const QString &key, const QList<data::JournalAnnotationPtr> &annotations,
                            bool &isWhatsapp)
{
    return append(key, annotations, isWhatsapp, journalsql::NotesKey);
}

bool NoteStore::appendAnnotations(const QString &key, const QList<data::JournalAnnotationPtr> &annotations,
                                  bool &isWhatsapp)
{
    return append(key, annotations, isWhatsapp, journalsql::AnnotationsKey);
}

// Each matching row gets its own stored object plus the new elements,
// written back by its name, so that rows of one record never take over each
// other's history.
bool NoteStore::append(const QString &key, const QList<data::JournalAnnotationPtr> &annotations, bool &isWhatsapp,
                       const QString &member)
{
    if (annotations.isEmpty())
        return true;
    const bool notes = member == journalsql::NotesKey;
    const bool byRecord = !notes && key.startsWith(QLatin1String("vxrs"));
    const QString journalCondition = notes      ? QStringLiteral("(name=:name OR record=:name)")
                                     : byRecord ? QStringLiteral("record=:name AND annotatable = 1")
                                                : QStringLiteral("name=:name");
    QSqlQuery &find = cachedQuery(
        QStringLiteral("SELECT name, content as c, 1 as iswa FROM whatsapp WHERE name=:name UNION ALL "
                       "SELECT name, annotations as c, 0 as iswa FROM journal WHERE %1;")
            .arg(journalCondition));
    find.bindValue(QStringLiteral(":name"), key);
    QList<std::tuple<QString, QString, bool>> rows;
    if (execQuery(find)) {
        while (find.next())
            rows.append({find.value(0).toString(), find.value(1).toString(), find.value(2).toInt() == 1});
    }
    find.finish();
    if (rows.isEmpty()) {
        qCDebug(lcNoteStore) << (notes ? "Failed to get annotations from journal/whatsapp:"
                                       : "Failed to get content/annotations from journal/whatsapp:")
                             << key;
        return false;
    }
    auto unit = transaction();
    isWhatsapp = std::get<2>(rows.first());
    const QString update =
        isWhatsapp ? QStringLiteral("UPDATE whatsapp SET content = :annotations WHERE name = :name;")
        : byRecord ? QStringLiteral("UPDATE journal SET annotations = :annotations WHERE name = :name AND annotatable = 1;")
                   : QStringLiteral("UPDATE journal SET annotations = :annotations WHERE name = :name;");
    QSqlQuery &query = cachedQuery(update);
    for (const auto &[name, stored, messenger] : std::as_const(rows)) {
        if (messenger != isWhatsapp)
            continue;
        const auto object = withAppended(stored, member, annotations);
        if (!object)
            continue; // not a JSON object: left as it is
        query.bindValue(QStringLiteral(":annotations"), serialised(*object));
        query.bindValue(QStringLiteral(":name"), name);
        if (!execQuery(query))
            return false;
    }
    query.finish();
    markSuccess(unit);
    return true;
}

bool NoteStore::markHandledUpTo(const QString &author, const QString &eventId, const QDateTime &time)
{
    if (eventId.isEmpty())
        return false;
    QString fullName = tr("Someone");
    if (data::Account *owner = account())
        fullName = owner->roster()->resolveIdentity(author, tr("Someone"))->fullName();
    const QJsonObject mark{
        {QStringLiteral("author"), author},
        {QStringLiteral("message"), tr("%1 marked this entry as read").arg(fullName)},
        {QStringLiteral("timestamp"), double(time.toMSecsSinceEpoch())},
        {QStringLiteral("symbol"), 0},
        {QStringLiteral("eventId"), eventId},
    };
    const QString upTo = QString::number(data::resource::numericIdOf(eventId));
    const qint64 handled = time.toSecsSinceEpoch();

    // Rows up to the event that are still unread; the same condition picks
    // the rows of each statement below.
    const QString upToCondition = QStringLiteral(
        "CAST(REPLACE(name, 'events/event-', '') AS INT) <= :eventId AND handled <= 0");

    QSqlQuery messages = prepareQuery(
        QStringLiteral("SELECT name, content, number FROM whatsapp WHERE %1;").arg(upToCondition));
    messages.bindValue(QStringLiteral(":eventId"), upTo);
    if (!execQuery(messages)) {
        qCDebug(lcNoteStore) << "Failed to get content from whatsapp:" << eventId;
        return false;
    }
    QList<std::tuple<QString, QString, QString>> messageRows;
    while (messages.next())
        messageRows.append({messages.value(0).toString(), messages.value(1).toString(), messages.value(2).toString()});
    messages.finish();
    auto unit = transaction();
    // A number's first row whose content is a JSON object takes the mark;
    // every other row (plain message text, later rows of a marked number)
    // only its handled value, all in one statement at the end.
    QSqlQuery withMark = prepareQuery(QStringLiteral(
        "UPDATE whatsapp SET handled = :timestamp, content = :annotation WHERE name = :name AND handled <= 0;"));
    QSet<QString> marked;
    for (const auto &[name, content, number] : std::as_const(messageRows)) {
        if (marked.contains(number))
            continue;
        const QJsonDocument document = QJsonDocument::fromJson(content.toUtf8());
        if (!document.isObject())
            continue;
        QJsonObject object = document.object();
        QJsonArray array = object.value(journalsql::AnnotationsKey).toArray();
        array.append(mark);
        object.insert(journalsql::AnnotationsKey, array);
        withMark.bindValue(QStringLiteral(":annotation"), serialised(object));
        withMark.bindValue(QStringLiteral(":timestamp"), handled);
        withMark.bindValue(QStringLiteral(":name"), name);
        if (!execQuery(withMark))
            return false;
        marked.insert(number);
    }
    QSqlQuery handledOnly = prepareQuery(
        QStringLiteral("UPDATE whatsapp SET handled = :timestamp WHERE %1;").arg(upToCondition));
    handledOnly.bindValue(QStringLiteral(":timestamp"), handled);
    handledOnly.bindValue(QStringLiteral(":eventId"), upTo);
    if (!execQuery(handledOnly))
        return false;

    // Journal rows with annotations get the mark appended to them one by
    // one; all rows without any get the same text, in one statement.
    const QString journalCondition = upToCondition + QStringLiteral(" AND annotatable = 1");
    const QString noAnnotations = QStringLiteral("(annotations IS NULL OR length(annotations) = 0)");
    QSqlQuery journal = prepareQuery(QStringLiteral("SELECT name, annotations FROM journal WHERE %1 AND NOT %2;")
                                         .arg(journalCondition, noAnnotations));
    journal.bindValue(QStringLiteral(":eventId"), upTo);
    if (!execQuery(journal))
        return false;
    QList<QPair<QString, QString>> journalRows;
    while (journal.next())
        journalRows.append({journal.value(0).toString(), journal.value(1).toString()});
    journal.finish();
    QSqlQuery update = prepareQuery(QStringLiteral("UPDATE journal SET handled = :timestamp, annotations = "
                                                   ":annotation WHERE name = :name AND annotatable = 1 AND "
                                                   "handled <= 0;"));
    for (const auto &[name, annotations] : std::as_const(journalRows)) {
        const QJsonDocument document = QJsonDocument::fromJson(annotations.toUtf8());
        QJsonObject object = document.isObject() ? document.object() : QJsonObject();
        QJsonArray array = object.value(journalsql::AnnotationsKey).toArray();
        array.append(mark);
        object.insert(journalsql::AnnotationsKey, array);
        update.bindValue(QStringLiteral(":timestamp"), handled);
        update.bindValue(QStringLiteral(":annotation"), serialised(object));
        update.bindValue(QStringLiteral(":name"), name);
        if (!execQuery(update))
            return false;
    }
    QSqlQuery unannotated = prepareQuery(QStringLiteral("UPDATE journal SET handled = :timestamp, annotations = "
                                                        ":annotation WHERE %1 AND %2;")
                                             .arg(journalCondition, noAnnotations));
    unannotated.bindValue(QStringLiteral(":timestamp"), handled);
    unannotated.bindValue(QStringLiteral(":annotation"),
                          serialised(QJsonObject{{journalsql::AnnotationsKey, QJsonArray{mark}}}));
    unannotated.bindValue(QStringLiteral(":eventId"), upTo);
    if (!execQuery(unannotated))
        return false;
    markSuccess(unit);
    return true;
}

} // namespace service::store
