/*
 * Fills an annotation's fields on construction; the QObject parent comes from util::threadParent()
 * and cannot be chosen by the caller.
 */
#include "data/journalannotation.h"

#include "util/threadparent.h"

namespace data {

JournalAnnotation::JournalAnnotation(const QString &author, const QString &text, const QString &eventId,
                                     const QDateTime &time, TranscriptionType type, NoteSymbol symbol)
    : QObject(util::threadParent()), m_author(author), m_text(text), m_eventId(eventId), m_time(time), m_type(type),
      m_symbol(symbol)
{
}

} // namespace data
