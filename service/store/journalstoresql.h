#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcJournalStore)

// Statement pieces shared by the journal store's reads, searches and writes.
namespace service::store::journalsql {

// Members of a journal row's stored annotations document.
inline const QString NotesKey = QStringLiteral("notes");
inline const QString AnnotationsKey = QStringLiteral("annotations");
inline const QString LastSymbolKey = QStringLiteral("last_symbol");

// The handled time of a record's rows that can be annotated: (handled, record).
inline const QString HandledByRecordUpdate =
        QStringLiteral("UPDATE journal SET handled = ? WHERE record = ? AND annotatable = 1;");

// The roster row of the team a journal target belongs to.
inline const QString TeamJoin = QStringLiteral(
        "LEFT JOIN roster as tn on tn.name = substr(j.target, 0, (select instr(j.target, '/agents') position)) "
        "OR tn.name = substr(j.target, 0, (select instr(j.target, '/voicemails/') position)) "
        "OR (tn.name = substr(j.target, 0, (select instr(j.target, '/faxdevices/') position)) AND j.target LIKE 'queues%') OR tn.name = j.target AND j.target LIKE 'queues%' ");

inline const QString ShortTeamJoin = QStringLiteral(
        "LEFT JOIN roster as tn on tn.name = substr(j.target, 0, (select instr(j.target, '/agents') position)) "
        "OR tn.name = j.target AND j.target LIKE 'queues%' ");

// The roster user a journal target names.
inline const QString UserJoin = QStringLiteral(
        "LEFT JOIN roster as td on td.name = 'users/' || substr(j.target, (select instr(j.target, 'user-') position), "
        "(length(j.target))) ");

inline const QString EntryColumns = QStringLiteral(
        "j.name, j.source, j.target, j.time, j.inbound, j.duration, j.connected, j.displayName, j.number, j.prefix, j.result, j.resultDetails, j.via, j.viaDetails, j.cce, j.recordId, j.voicemailId, j.record, j.labels, j.handled, j.annotatable, j.transcriptionMode, j.annotations, tn.display_name as teamName ");

inline const QString JournalHead = QStringLiteral(
        "SELECT 0 as type, j.name, NULL as wamid, NULL as content, j.source, j.target, j.time, j.timeNanos, "
        "j.inbound, j.duration, j.connected, j.displayName, j.number, j.prefix, j.result, j.resultDetails, j.via, j.viaDetails, j.cce, j.recordId, j.voicemailId, j.record, j.labels, j.handled, j.annotatable, j.transcriptionMode, j.annotations, json_extract(annotations, '$.last_symbol') as last_symbol, td.display_name as targetDisplayName, tn.display_name as teamName FROM journal as j ");

// The roster user a journal row's target names, read per row: at most
// one.
inline const QString TargetDisplayNameOfRow = QStringLiteral(
        "(SELECT td.display_name FROM roster as td WHERE td.name = 'users/' || substr(j.target, (select instr(j.target, 'user-') position), (length(j.target))) LIMIT 1)");

// The roster name of the team a journal row's target belongs to, read per
// row: at most one.
inline const QString TeamNameOfRow = QStringLiteral(
        "(SELECT tn.display_name FROM roster as tn WHERE tn.name = substr(j.target, 0, (select instr(j.target, '/agents') position)) OR tn.name = substr(j.target, 0, (select instr(j.target, '/voicemails/') position)) "
        "OR (tn.name = substr(j.target, 0, (select instr(j.target, '/faxdevices/') position)) AND j.target LIKE 'queues%') OR tn.name = j.target AND j.target LIKE 'queues%' LIMIT 1)");

// JournalHead with the roster names read per row, at most one each: the
// rows are the journal's own, one per name, so a listing needs no grouping
// and can stream in the order of the time index. entryRow (the row's
// rowid) orders rows of the same time and lets a list read on from a row.
inline const QString JournalHeadPerRow =
        QStringLiteral(
                "SELECT 0 as type, j.rowid as entryRow, j.name, NULL as wamid, NULL as content, j.source, j.target, j.time, j.timeNanos, j.inbound, j.duration, j.connected, j.displayName, j.number, j.prefix, j.result, j.resultDetails, j.via, j.viaDetails, j.cce, j.recordId, j.voicemailId, j.record, j.labels, j.handled, j.annotatable, j.transcriptionMode, j.annotations, json_extract(annotations, '$.last_symbol') as last_symbol, ")
        + TargetDisplayNameOfRow + QStringLiteral(" as targetDisplayName, ") + TeamNameOfRow
        + QStringLiteral(" as teamName FROM journal as j ");

inline const QString WhatsappHead = QStringLiteral(
        "SELECT 1 as type, name, wamid, content, source, target, time, timeNanos, CASE WHEN w2.source LIKE "
        "'%whatsapp' THEN 1 ELSE 0 END AS inbound, NULL AS duration, NULL AS connected, (SELECT displayName FROM whatsapp AS w1 WHERE w1.number = w2.number AND displayName IS NOT NULL ORDER BY time DESC, timenanos DESC LIMIT 1) AS displayName, number, NULL AS prefix, NULL AS result, NULL AS resultDetails, NULL AS via, NULL "
        "AS viaDetails, NULL AS cce, NULL AS recordId, NULL AS voicemailId, NULL AS record, NULL AS labels, "
        "handled, 1 AS annotatable, NULL AS transcriptionMode, NULL AS annotations, NULL as last_symbol, NULL as targetDisplayName, NULL as teamName FROM whatsapp AS w2 ");

// Appended to every LIKE whose pattern holds a search word.
inline const QString Escape = QStringLiteral(" ESCAPE '\\' ");

// An SQL string literal of `text`.
inline QString literal(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace service::store::journalsql
