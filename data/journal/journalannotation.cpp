/*
 * Holds the notes and transcription texts of an entry and lists them for views. An annotation is
 * made by create(), filled through setters that signal only real changes, and handed to the list
 * model. There add() only appends, in the order of the calls; the display order comes from a
 * separate sort(), which has to follow the last add().
 */
#include "data/journal/journalannotation.h"

#include <QCoreApplication>

#include <algorithm>

namespace data {

JournalAnnotation::JournalAnnotation() : QObject(nullptr)
{
    // The object has no parent, and the QML engine may take over and delete such objects, while
    // shared pointers here still hold it.
    keepCppOwnership(this);
}

QSharedPointer<JournalAnnotation> JournalAnnotation::create(const ContactPtr &author)
{
    QSharedPointer<JournalAnnotation> annotation(new JournalAnnotation);
    // Written directly, without a signal, as nobody can be connected to an object just made.
    annotation->m_author = author;
    return annotation;
}

void JournalAnnotation::setAuthor(const ContactPtr &author)
{
    if (m_author == author)
        return;
    m_author = author;
    emit authorChanged();
}

void JournalAnnotation::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

void JournalAnnotation::setType(TranscriptionType type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged();
}

void JournalAnnotation::setSymbol(NoteSymbol symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    emit symbolChanged();
}

void JournalAnnotation::setTime(const QDateTime &time)
{
    if (m_time == time)
        return;
    m_time = time;
    emit timeChanged();
}

void JournalAnnotation::setEventId(const QString &eventId)
{
    if (m_eventId == eventId)
        return;
    m_eventId = eventId;
    emit eventIdChanged();
}

void JournalAnnotation::setHandled(qint64 handled)
{
    if (m_handled == handled)
        return;
    m_handled = handled;
    emit handledChanged();
}

void JournalAnnotation::setSegmentIndex(qint64 segmentIndex)
{
    if (m_segmentIndex == segmentIndex)
        return;
    m_segmentIndex = segmentIndex;
    emit segmentIndexChanged();
}

void JournalAnnotation::setTranscriptionResult(TranscriptionResult result)
{
    if (m_transcriptionResult == result)
        return;
    m_transcriptionResult = result;
    emit transcriptionResultChanged();
}

QString JournalAnnotation::formattedText() const
{
    const QString author = m_author ? m_author->fullName() : QCoreApplication::translate("QObject", "Unknown");
    // One arg() call with all three strings fills the markers in a single pass. With chained
    // calls, a %3 typed into an author's name would be taken for a marker.
    return tr("%1 wrote (%2)\n%3").arg(author, m_time.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")), m_text);
}

// --- JournalAnnotationListModel ----------------------------------------------------

JournalAnnotationListModel::JournalAnnotationListModel(QObject *parent) : QAbstractListModel(parent) {}

int JournalAnnotationListModel::rowCount(const QModelIndex &) const
{
    return int(m_annotations.size());
}

QVariant JournalAnnotationListModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_annotations.size())
        return QVariant::fromValue(JournalAnnotationQmlProxy());
    const JournalAnnotationPtr &annotation = m_annotations.at(index.row());
    switch (role) {
    case AnnotationRole:
        return QVariant::fromValue(JournalAnnotationQmlProxy(annotation));
    case AuthorRole:
        return QVariant::fromValue(annotation->author());
    case MetaRole:
        // True for history lines only; notes and transcriptions give false.
        return annotation->type() == JournalAnnotation::Annotation;
    default:
        return QVariant::fromValue(JournalAnnotationQmlProxy());
    }
}

QHash<int, QByteArray> JournalAnnotationListModel::roleNames() const
{
    return {{AnnotationRole, "journalAnnotation"}, {AuthorRole, "author"}, {MetaRole, "meta"}};
}

void JournalAnnotationListModel::add(const JournalAnnotationPtr &annotation)
{
    if (!annotation)
        return;
    // An empty event id is compared like any other, so the list takes at most one annotation
    // without an id.
    for (const auto &present : std::as_const(m_annotations)) {
        if (present->eventId() == annotation->eventId())
            return;
    }
    const int row = int(m_annotations.size());
    beginInsertRows({}, row, row);
    m_annotations.append(annotation);
    endInsertRows();
}

void JournalAnnotationListModel::sort()
{
    // Sorting can move every row, so views get a full reset and lose their persistent indexes. The
    // sort is not stable: annotations with equal times may change places.
    beginResetModel();
    // An invalid date-time orders before every valid one, so annotations
    // without a time end up last.
    std::sort(m_annotations.begin(), m_annotations.end(),
              [](const JournalAnnotationPtr &a, const JournalAnnotationPtr &b) { return a->time() > b->time(); });
    endResetModel();
}

QStringList JournalAnnotationListModel::texts() const
{
    QStringList texts;
    for (const auto &annotation : m_annotations)
        texts.append(annotation->formattedText());
    // The texts follow the current list order, so they are newest first only after sort().
    return texts;
}

} // namespace data
