#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include "data/journalannotation.h"

class QSqlRecord;

namespace data {

class Account;
class LabelListModel;

// One line of the call journal: a call, or a messenger message when its
// source type is 1.
class JournalEntry : public QObject
{
    Q_OBJECT

public:
    enum Via { ViaUnknown = 0, ViaNoAnswer = 1, ViaTransfer = 2, ViaQueue = 3, ViaFax = 4 };
    Q_ENUM(Via)
    enum Result { ResultUnknown = 0, ResultHangup = 1, ResultNoAnswer = 2, ResultTransfer = 3 };
    Q_ENUM(Result)
    enum ResultDetails { DetailsNone = 0, HangupVoicemail = 1 };
    enum TranscriptionMode { TranscriptionModeNone = 0, TranscriptionModeOff = 1, TranscriptionModeAuto = 2 };
    enum TranscriptionResult {
        TranscriptionUnknown = 0,
        TranscriptionNone = 1,
        TranscriptionInProgress = 2,
        TranscriptionFailure = 3,
        TranscriptionSuccess = 4,
    };
    Q_ENUM(TranscriptionResult)

    static QSharedPointer<JournalEntry> create();

    // Builds a new entry from a row of the journal queries; null for a record
    // without fields. Columns the query lacks read as empty, 0 or false.
    static QSharedPointer<JournalEntry> fromRecord(const QSqlRecord &record, Account *account);

    QString name;
    QString source;
    QString target;
    QDateTime time;
    int timeNanos = 0;
    bool inbound = false;
    int duration = 0;
    int connected = 0;
    QString displayName;
    QString number;
    QString prefix;
    int result = ResultUnknown;
    int resultDetails = DetailsNone;
    int via = ViaUnknown;
    int viaDetails = 0;
    bool callCompletedElsewhere = false;
    QString recordId;
    QString voicemailId;
    QString record;
    QString teamName;
    QString whatsappMessage;
    int sourceType = 0;
    bool isSystemCall = false;
    bool internal = false;

    // "%1 hours %2 min %3 sec" from an hour on, "%1 min %2 sec" from a
    // minute on, else "%1 sec"; translated in the context "QObject".
    static QString formatDuration(quint64 seconds);

    qint64 timeSeconds() const { return time.isValid() ? time.toSecsSinceEpoch() : 0; }

    int handled() const { return m_handled; }
    void setHandled(int handled) { m_handled = handled; }
    bool annotatable() const { return m_annotatable; }
    void setAnnotatable(bool annotatable) { m_annotatable = annotatable; }
    int transcriptionMode() const { return m_transcriptionMode; }
    // Auto means a transcription is on its way; every other mode means none.
    void setTranscriptionMode(int mode);
    int transcriptionResult() const { return m_transcriptionResult; }
    void setTranscriptionResult(int result) { m_transcriptionResult = result; }
    int lastSymbol() const { return m_lastSymbol; }
    void setLastSymbol(int symbol) { m_lastSymbol = symbol; }

    LabelListModel *labels() const { return m_labels; }

    QList<JournalAnnotationPtr> annotations() const { return m_annotations; }
    // An annotation whose event id is already listed is dropped.
    void addAnnotation(const JournalAnnotationPtr &annotation);

signals:
    void annotationsChanged();

private:
    JournalEntry();

    int m_handled = 0;
    bool m_annotatable = false;
    int m_transcriptionMode = TranscriptionModeNone;
    int m_transcriptionResult = TranscriptionUnknown;
    int m_lastSymbol = JournalAnnotation::None;
    LabelListModel *m_labels;
    QList<JournalAnnotationPtr> m_annotations;
};

using JournalEntryPtr = QSharedPointer<JournalEntry>;

} // namespace data

Q_DECLARE_METATYPE(data::JournalEntryPtr)
