#include "service/store/notestore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlDriver>
#include <QSqlQuery>

#include <sqlite3.h>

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

// The connection's native handle, or null for a connection of another driver.
sqlite3 *nativeHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// The SQL function "vx_with_read_mark(annotations)" of one mark of everything
// before, registered on the connection while the mark's statement runs: the
// stored document with the mark appended to its "annotations" member, in the
// stored form. A text that is no JSON object (or none) becomes a document of
// the mark alone. Direct use only, so no trigger or view can call it.
class MarkFunction
{
public:
    static constexpr const char *Name = "vx_with_read_mark";

    MarkFunction(sqlite3 *db, const QJsonObject &mark)
        : m_db(db), m_mark(mark), m_markOnly(serialised(QJsonObject{{journalsql::AnnotationsKey, QJsonArray{mark}}}))
    {
        m_registered = sqlite3_create_function_v2(m_db, Name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY,
                                                  this, &MarkFunction::call, nullptr, nullptr, nullptr)
                       == SQLITE_OK;
    }
    ~MarkFunction()
    {
        if (m_registered)
            sqlite3_create_function_v2(m_db, Name, 1, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    MarkFunction(const MarkFunction &) = delete;
    MarkFunction &operator=(const MarkFunction &) = delete;

    bool registered() const { return m_registered; }

private:
    static void call(sqlite3_context *context, int, sqlite3_value **values)
    {
        const auto *self = static_cast<const MarkFunction *>(sqlite3_user_data(context));
        QJsonObject object;
        bool found = false;
        const int type = sqlite3_value_type(values[0]);
        if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
            // Texts (as UTF-8) and bytes alike, as the rows' reader takes them.
            const auto *text = type == SQLITE_TEXT ? reinterpret_cast<const char *>(sqlite3_value_text(values[0]))
                                                   : static_cast<const char *>(sqlite3_value_blob(values[0]));
            const int size = sqlite3_value_bytes(values[0]);
            if (text && size > 0) {
                const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(text, size));
                if (document.isObject()) {
                    object = document.object();
                    found = true;
                }
            }
        }
        if (!found) {
            // Most rows of a large journal have no document yet.
            sqlite3_result_blob(context, self->m_markOnly.constData(), int(self->m_markOnly.size()), SQLITE_STATIC);
            return;
        }
        QJsonArray array = object.value(journalsql::AnnotationsKey).toArray();
        array.append(self->m_mark);
        object.insert(journalsql::AnnotationsKey, array);
        const QByteArray stored = serialised(object);
        // Bytes, as the statements of this store bind their documents.
        sqlite3_result_blob(context, stored.constData(), int(stored.size()), SQLITE_TRANSIENT);
    }

    sqlite3 *m_db;
    QJsonObject m_mark;
    // The document of a row without one: the mark alone.
    QByteArray m_markOnly;
    bool m_registered = false;
};

// The trigger that notes the rows whose notes or transcriptions changed
// when their annotations document is rewritten.
constexpr const char *SearchTextsTrigger = "journal_search_annotations_update";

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

bool NoteStore::appendNotes(const QString &key, const QList<data::JournalAnnotationPtr> &annotations, bool &isWhatsapp)
{
    return append(key, annotations, isWhatsapp, journalsql::NotesKey);
}

bool NoteStore::appendAnnotations(const QString &key, const QList<data::JournalAnnotationPtr> &annotations,
                                  bool &isWhatsapp)
{
    return append(key, annotations, isWhatsapp, journalsql::AnnotationsKey);
}

bool NoteStore::appendReadMarks(const QString &key, const QList<data::JournalAnnotationPtr> &annotations,
                                qint64 handled, bool &isWhatsapp)
{
    return append(key, annotations, isWhatsapp, journalsql::AnnotationsKey, handled);
}

// Each matching row gets its own stored object plus the new elements,
// written back by its name, so that rows of one record never take over each
// other's history.
bool NoteStore::append(const QString &key, const QList<data::JournalAnnotationPtr> &annotations, bool &isWhatsapp,
                       const QString &member, std::optional<qint64> handled)
{
    if (annotations.isEmpty())
        return true;
    const bool notes = member == journalsql::NotesKey;
    const bool byRecord = !notes && key.startsWith(QLatin1String("vxrs"));
    const QString journalCondition = notes      ? QStringLiteral("(name=:name OR record=:name)")
                                     : byRecord ? QStringLiteral("record=:name AND annotatable = 1")
                                                : QStringLiteral("name=:name");
    QSqlQuery &find = cachedQuery(
            QStringLiteral(
                    "SELECT name, content as c, 1 as iswa FROM whatsapp WHERE name=:name UNION ALL SELECT name, annotations as c, 0 as iswa FROM journal WHERE %1;")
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
    // The rows found by record are the ones that take the handled value: it
    // goes with their marks. Any other key's rows are by name, and the
    // record's rows take it in a statement of their own.
    const bool handledWithMarks = handled && byRecord && !isWhatsapp;
    const QString update =
            isWhatsapp         ? QStringLiteral("UPDATE whatsapp SET content = ? WHERE name = ?;")
            : handledWithMarks ? QStringLiteral("UPDATE journal SET annotations = ?, handled = ? WHERE name = ? AND "
                                                "annotatable = 1;")
            : byRecord ? QStringLiteral("UPDATE journal SET annotations = ? WHERE name = ? AND annotatable = 1;")
                       : QStringLiteral("UPDATE journal SET annotations = ? WHERE name = ?;");
    QSqlQuery &query = cachedQuery(update);
    bool allMarked = true;
    for (const auto &[name, stored, messenger] : std::as_const(rows)) {
        if (messenger != isWhatsapp)
            continue;
        const auto object = withAppended(stored, member, annotations);
        if (!object) {
            allMarked = false;
            continue; // not a JSON object: left as it is
        }
        const bool written = handledWithMarks ? execBound(query, {serialised(*object), *handled, name})
                                              : execBound(query, {serialised(*object), name});
        if (!written)
            return false;
    }
    if (handled && !isWhatsapp && !key.isEmpty() && (!handledWithMarks || !allMarked)) {
        QSqlQuery &byRecordOnly = cachedQuery(journalsql::HandledByRecordUpdate);
        if (!execBound(byRecordOnly, {*handled, key}))
            return false;
    }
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
    const QString upToCondition =
            QStringLiteral("CAST(REPLACE(name, 'events/event-', '') AS INT) <= :eventId AND handled <= 0");

    QSqlQuery messages =
            prepareQuery(QStringLiteral("SELECT name, content, number FROM whatsapp WHERE %1;").arg(upToCondition));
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
    QSqlQuery handledOnly =
            prepareQuery(QStringLiteral("UPDATE whatsapp SET handled = :timestamp WHERE %1;").arg(upToCondition));
    handledOnly.bindValue(QStringLiteral(":timestamp"), handled);
    handledOnly.bindValue(QStringLiteral(":eventId"), upTo);
    if (!execQuery(handledOnly))
        return false;

    // Every unread journal row up to the event gets the mark appended to its
    // document in one statement: the document is changed in C++ by the
    // connection's function of the mark (MarkFunction), row by row as SQLite
    // updates them, so
    // that each row keeps the stored form without being read out and
    // written back one statement at a time.
    const QString journalCondition = upToCondition + QStringLiteral(" AND annotatable = 1");
    QSqlDatabase db = database();
    sqlite3 *handle = nativeHandle(db);
    if (!handle) {
        qCWarning(lcNoteStore) << "The read mark needs an SQLite connection";
        unit->addFailure();
        return false;
    }
    MarkFunction function(handle, mark);
    if (!function.registered()) {
        qCWarning(lcNoteStore) << "Could not register the read mark's function";
        unit->addFailure();
        return false;
    }
    // The mark adds to the "annotations" member only and keeps every other
    // member of a document as it was; a text that is no object becomes a
    // document of the mark alone. Neither changes the notes or the
    // transcriptions the search index holds, so the trigger that compares
    // them in the old and the new document (about a fifth of the statement
    // over a large journal) would note no row. It is taken out for this one
    // statement and created again from its own stored definition in the same
    // unit: other connections only ever see the journal with it.
    QSqlQuery definition(db);
    definition.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = :name"));
    definition.bindValue(QStringLiteral(":name"), QString::fromLatin1(SearchTextsTrigger));
    if (!execQuery(definition))
        return false;
    const QString trigger = definition.next() ? definition.value(0).toString() : QString();
    definition.finish();
    if (!trigger.isEmpty()) {
        QSqlQuery drop(db);
        if (!drop.prepare(QStringLiteral("DROP TRIGGER %1").arg(QLatin1String(SearchTextsTrigger))) || !execQuery(drop))
            return false;
    }

    QSqlQuery journal(db);
    journal.prepare(QStringLiteral("UPDATE journal SET handled = :timestamp, annotations = %1(annotations) WHERE %2;")
                            .arg(QLatin1String(MarkFunction::Name), journalCondition));
    journal.bindValue(QStringLiteral(":timestamp"), handled);
    journal.bindValue(QStringLiteral(":eventId"), upTo);
    if (!execQuery(journal))
        return false;
    journal.finish();
    if (!trigger.isEmpty()) {
        QSqlQuery create(db);
        if (!create.prepare(trigger) || !execQuery(create))
            return false;
    }
    markSuccess(unit);
    return true;
}

} // namespace service::store
