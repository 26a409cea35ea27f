/*
 * Declares an annotation, the wrapper that carries it into QML and the list model that shows the
 * annotations of one entry. JournalEntry creates annotations from stored JSON, adds them to the
 * model and has it sorted. Views then read wrappers from the model: item() gives QML the object
 * itself, while itemPtr() gives C++ code the shared pointer back.
 */
#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "data/contact.h"
#include "util/qmlshared.h"

namespace data {

// One note, history line (symbol change, read mark) or transcription segment
// of a journal or messenger entry.
//
// Owned only by its shared pointers: no QObject parent, C++ ownership for QML.
class JournalAnnotation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(data::ContactQmlProxy author READ authorProxy NOTIFY authorChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(NoteSymbol symbol READ symbol WRITE setSymbol NOTIFY symbolChanged)
    Q_PROPERTY(QDateTime time READ time NOTIFY timeChanged)
    Q_PROPERTY(qlonglong segmentIndex READ segmentIndex WRITE setSegmentIndex NOTIFY segmentIndexChanged)
    Q_PROPERTY(TranscriptionResult transcriptionResult READ transcriptionResult WRITE setTranscriptionResult NOTIFY
                       transcriptionResultChanged)
    Q_PROPERTY(TranscriptionType type READ type WRITE setType NOTIFY typeChanged)

public:
    // The numbers are those stored as "symbol" in the JSON of a journal row, so existing ones must
    // keep their meaning. A stored number that is not listed is read as None.
    enum NoteSymbol {
        // Annotations with this symbol are passed over when JournalEntry looks for its last note.
        None = 0,
        Note = 1,
        ExclamationMark = 2,
        Clock = 3,
        QuestionMark = 4,
        CheckMark = 5,
        Record = 6,
        Whatsapp = 7,
    };
    // More than a convenience for QML: the JSON reader asks the meta-enum whether a number is
    // known, so it depends on this macro. The same holds for the two enums below.
    Q_ENUM(NoteSymbol)

    enum TranscriptionResult {
        // Also the result for a stored number that is not listed here.
        ResultUnknown = 0,
        ResultNone = 1,
        ResultInProgress = 2,
        ResultFailure = 3,
        ResultSuccess = 4,
    };
    Q_ENUM(TranscriptionResult)

    enum TranscriptionType {
        // Also stands for a segment whose stored type is not listed here.
        NotSet = 0,
        Voicemail = 1,
        Recording = 2,
        // Given to what stands in the "notes" array of a row, whatever the JSON itself says.
        TypeNote = 3,
        // Given to what stands in the "annotations" array; the one type for which MetaRole is
        // true.
        Annotation = 4
    };
    Q_ENUM(TranscriptionType)

    // The author may be null.
    static QSharedPointer<JournalAnnotation> create(const ContactPtr &author);

    // Null if created without an author; formattedText() then writes a translated "Unknown".
    ContactPtr author() const { return m_author; }
    ContactQmlProxy authorProxy() const { return ContactQmlProxy(m_author); }
    QString text() const { return m_text; }
    // The identity within a list; empty until set.
    QString eventId() const { return m_eventId; }
    QDateTime time() const { return m_time; }
    TranscriptionType type() const { return m_type; }
    NoteSymbol symbol() const { return m_symbol; }
    qint64 handled() const { return m_handled; }
    qint64 segmentIndex() const { return m_segmentIndex; }
    TranscriptionResult transcriptionResult() const { return m_transcriptionResult; }

    void setAuthor(const ContactPtr &author);
    void setText(const QString &text);
    void setType(TranscriptionType type);
    void setSymbol(NoteSymbol symbol);
    // A list does not follow later changes of the time; it must be sorted again.
    void setTime(const QDateTime &time);
    // Set this before the annotation is added to a list: ids are compared only at that moment.
    void setEventId(const QString &eventId);
    void setHandled(qint64 handled);
    void setSegmentIndex(qint64 segmentIndex);
    void setTranscriptionResult(TranscriptionResult result);

    // "<author> wrote (<dd.MM.yyyy HH:mm:ss>)\n<text>".
    QString formattedText() const;

signals:
    void textChanged();
    void symbolChanged();
    void authorChanged();
    void timeChanged();
    void eventIdChanged();
    void handledChanged();
    void transcriptionResultChanged();
    void segmentIndexChanged();
    void typeChanged();
    void recordingIndexChanged();

private:
    // Private, so that outside code has to go through create() and holds each annotation by a
    // shared pointer from the start.
    JournalAnnotation();

    QString m_eventId;
    ContactPtr m_author;
    QString m_text;
    TranscriptionType m_type = NotSet;
    NoteSymbol m_symbol = None;
    QDateTime m_time;
    qint64 m_handled = 0;
    qint64 m_segmentIndex = 0;
    TranscriptionResult m_transcriptionResult = ResultUnknown;
};

using JournalAnnotationPtr = QSharedPointer<JournalAnnotation>;

// QML value wrapper of a shared annotation.
class JournalAnnotationQmlProxy
{
    // A gadget and not a QObject, since QObjects cannot be copied and this wrapper has to travel
    // in a QVariant.
    Q_GADGET
    Q_PROPERTY(data::JournalAnnotation *item READ item CONSTANT)
public:
    // The empty wrapper that the list model returns for bad rows.
    JournalAnnotationQmlProxy() = default;
    explicit JournalAnnotationQmlProxy(const JournalAnnotationPtr &annotation) : m_item(annotation) {}
    JournalAnnotation *item() const { return m_item.data(); }
    JournalAnnotationPtr itemPtr() const { return m_item; }
    bool operator==(const JournalAnnotationQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<JournalAnnotation> m_item;
};

// The annotations of one entry in display order; never two with the same
// event id.
class JournalAnnotationListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // Begins at Qt::UserRole to stay clear of the roles Qt defines itself.
    enum Role {
        AnnotationRole = Qt::UserRole,
        AuthorRole,
        MetaRole
    };

    explicit JournalAnnotationListModel(QObject *parent = nullptr);

    // The list is flat and the parent is ignored.
    int rowCount(const QModelIndex &parent = {}) const override;
    // Bad rows and unknown roles give an empty annotation wrapper.
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Appends unless null or its event id is listed already.
    void add(const JournalAnnotationPtr &annotation);
    // Newest first; annotations without a time last.
    void sort();
    // The list is copied, which is cheap through implicit sharing, but the annotations are not:
    // changing one through the copy changes the one on display.
    QList<JournalAnnotationPtr> annotations() const { return m_annotations; }
    bool isEmpty() const { return m_annotations.isEmpty(); }
    QStringList texts() const;

private:
    // Never holds a null pointer, as add() refuses it; data(), sort() and texts() use the elements
    // without a check and rely on that.
    QList<JournalAnnotationPtr> m_annotations;
};

} // namespace data

// Lets the pointer be stored in a QVariant. The macro has to stand outside the namespace.
Q_DECLARE_METATYPE(data::JournalAnnotationPtr)
