#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

#include "data/journal/journalannotation.h"
#include "service/store/abstractstore.h"

namespace service::store {

// Writes notes, symbol changes and read marks of journal and messenger
// entries into the annotation JSON of their rows: "notes", "annotations" and
// "last_symbol" of the journal's annotations column and of the messenger
// row's content object. Every other member is left as it is. Objects are
// written whole, indented, with their keys sorted.
class NoteStore : public AbstractStore
{
    Q_OBJECT

public:
    NoteStore();
    ~NoteStore() override;

    void initialize() override;

    static QJsonObject annotationToJson(const data::JournalAnnotationPtr &annotation);
    // `isWhatsapp` tells whether the rows found were messenger rows; it is
    // left alone when no row matched.
    bool appendNotes(const QString &key, const QList<data::JournalAnnotationPtr> &annotations, bool &isWhatsapp);
    bool appendAnnotations(const QString &key, const QList<data::JournalAnnotationPtr> &annotations, bool &isWhatsapp);
    // appendAnnotations for read marks: the journal rows of the record `key`
    // that can be annotated also take `handled` (the messenger row's value
    // is the caller's to set), in the same statement as their marks.
    bool appendReadMarks(const QString &key, const QList<data::JournalAnnotationPtr> &annotations, qint64 handled,
                         bool &isWhatsapp);
    // Marks every unhandled messenger row and annotatable journal row up to
    // the event as handled at `time`, with one read mark per journal row and
    // per messenger number.
    bool markHandledUpTo(const QString &author, const QString &eventId, const QDateTime &time);

private:
    bool append(const QString &key, const QList<data::JournalAnnotationPtr> &annotations, bool &isWhatsapp,
                const QString &member, std::optional<qint64> handled = std::nullopt);
};

} // namespace service::store
