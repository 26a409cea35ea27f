/*
 * Carries the author, text, time and kind of one journal note, with the text as the single field
 * that can change after construction.
 */
#pragma once

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace data {

// One note, system annotation or transcription of a journal entry.
class JournalAnnotation : public QObject
{
    Q_OBJECT

public:
    // These numbers are read back from stored JSON when an entry is built, so renumbering them
    // would change the symbol of existing notes.
    enum NoteSymbol {
        None = 0,
        Note = 1,
        ExclamationMark = 2,
        Clock = 3,
        QuestionMark = 4,
        CheckMark = 5,
        Record = 6,
        Whatsapp = 7,
    };
    // The registration lets enumOf in journalentry.cpp check through QMetaEnum whether a stored
    // number names a value.
    Q_ENUM(NoteSymbol)

    enum TranscriptionType { NotSet = 0, Voicemail = 1, Recording = 2, TypeNote = 3, Annotation = 4 };
    Q_ENUM(TranscriptionType)

    // `author` is the resource path of the contact who wrote it.
    JournalAnnotation(const QString &author, const QString &text, const QString &eventId, const QDateTime &time,
                      TranscriptionType type, NoteSymbol symbol);

    QString author() const { return m_author; }
    QString text() const { return m_text; }
    QString eventId() const { return m_eventId; }
    QDateTime time() const { return m_time; }
    TranscriptionType type() const { return m_type; }
    NoteSymbol symbol() const { return m_symbol; }

    // Lets fromRecord create the transcription annotation first and set its joined text
    // afterwards.
    void setText(const QString &text) { m_text = text; }

private:
    QString m_author;
    QString m_text;
    QString m_eventId;
    QDateTime m_time;
    TranscriptionType m_type;
    NoteSymbol m_symbol;
};

using JournalAnnotationPtr = QSharedPointer<JournalAnnotation>;

} // namespace data
