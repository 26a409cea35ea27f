#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <cstddef>

#include "data/audio/recordings.h"
#include "data/audio/voicemailentry.h"
#include "data/contact.h"
#include "data/journal/journalannotation.h"
#include "data/phonebookentry.h"
#include "data/querycolumns.h"
#include "util/phonenumberutil.h"
#include "util/qmlshared.h"

namespace data {

class Account;
class LabelListModel;
class PhonecallChain;

// One line of the call journal: a call, or a messenger message when its
// source type is Whatsapp.
//
// Owned only by its shared pointers, like its label and annotation lists:
// none of them has a QObject parent, and QML is told they belong to C++.
class JournalEntry : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/label.h")
    Q_MOC_INCLUDE("data/call/phonecallchain.h")
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT)
    Q_PROPERTY(QString target MEMBER target CONSTANT)
    Q_PROPERTY(bool isOwnTarget READ isOwnTarget CONSTANT)
    Q_PROPERTY(QString number MEMBER number CONSTANT)
    Q_PROPERTY(QString formattedNumberAndLocation READ formattedNumberAndLocation CONSTANT)
    Q_PROPERTY(QString source MEMBER source CONSTANT)
    Q_PROPERTY(data::ContactQmlProxy targetProxy READ targetProxy CONSTANT)
    Q_PROPERTY(bool inbound MEMBER inbound CONSTANT)
    Q_PROPERTY(bool internal MEMBER internal CONSTANT)
    Q_PROPERTY(QDateTime time MEMBER time CONSTANT)
    Q_PROPERTY(int duration MEMBER duration CONSTANT)
    Q_PROPERTY(QString recordId MEMBER recordId CONSTANT)
    Q_PROPERTY(JournalType type READ type CONSTANT)
    Q_PROPERTY(int viaDetails MEMBER viaDetails CONSTANT)
    Q_PROPERTY(data::LabelListModel *labelListPtr READ labels CONSTANT)
    Q_PROPERTY(data::PhonebookEntryQmlProxy phonebookEntry READ phonebookEntryProxy NOTIFY phonebookEntryChanged)
    Q_PROPERTY(data::PhonecallChain *callChain READ callChain CONSTANT)
    Q_PROPERTY(data::recording::Recordings *recordings READ recordings CONSTANT)
    Q_PROPERTY(data::VoicemailEntry *voicemailEntry READ voicemailEntry CONSTANT)
    Q_PROPERTY(bool isSystemCall MEMBER isSystemCall CONSTANT)
    Q_PROPERTY(bool callCompletedElsewhere MEMBER callCompletedElsewhere CONSTANT)
    Q_PROPERTY(bool isTeamJournalEntry READ isTeamJournalEntry CONSTANT)
    Q_PROPERTY(QString teamName MEMBER teamName CONSTANT)
    Q_PROPERTY(QString teamAvatarId READ teamAvatarId CONSTANT)
    Q_PROPERTY(bool isFax READ isFax CONSTANT)
    Q_PROPERTY(bool isGroup READ isGroup CONSTANT)
    Q_PROPERTY(bool answeredByVoicemailbox READ answeredByVoicemailbox CONSTANT)
    Q_PROPERTY(QString record MEMBER record CONSTANT)
    Q_PROPERTY(bool annotatable READ annotatable CONSTANT)
    Q_PROPERTY(qint64 handled READ handled NOTIFY handledChanged)
    Q_PROPERTY(data::JournalAnnotationListModel *journalAnnotationList READ journalAnnotationList CONSTANT)
    Q_PROPERTY(QString lastNoteText READ lastNoteText NOTIFY annotationsChanged)
    Q_PROPERTY(int resultDetails MEMBER resultDetails CONSTANT)
    Q_PROPERTY(int sourceType MEMBER sourceType CONSTANT)
    Q_PROPERTY(QString whatsappMessage MEMBER whatsappMessage CONSTANT)
    Q_PROPERTY(int transcriptionMode READ transcriptionMode NOTIFY transcriptionModeChanged)
    Q_PROPERTY(int transcriptionResult READ transcriptionResult WRITE setTranscriptionResult NOTIFY
                       transcriptionResultChanged)
    Q_PROPERTY(bool aiCall READ aiCall CONSTANT)
    Q_PROPERTY(data::JournalAnnotation::NoteSymbol lastSymbol READ lastSymbolValue NOTIFY lastSymbolChanged)

public:
    enum SourceType {
        Call = 0,
        Whatsapp = 1
    };
    Q_ENUM(SourceType)
    enum JournalType {
        InboundFailed = 0,
        Inbound = 1,
        OutboundFailed = 2,
        Outbound = 3,
        InboundRedirected = 4,
        OutboundRedirected = 5,
        InboundElsewhere = 6,
        InboundPickedUp = 7,
    };
    Q_ENUM(JournalType)
    enum Via {
        ViaUnknown = 0,
        ViaNoAnswer = 1,
        ViaTransfer = 2,
        ViaQueue = 3,
        ViaFax = 4
    };
    Q_ENUM(Via)
    enum ViaDetails {
        ViaDetailsUnknown = 0,
        TransferredByCaller = 1,
        TransferredByCallee = 2,
        TransferredByAction = 3,
        QueueCaller = 4,
        QueueAgent = 5,
        Pickup = 6,
        TransferredAttended = 7,
        QueueAgentOutbound = 8,
    };
    Q_ENUM(ViaDetails)
    enum Result {
        ResultUnknown = 0,
        ResultHangup = 1,
        ResultNoAnswer = 2,
        ResultTransfer = 3
    };
    Q_ENUM(Result)
    enum ResultDetails {
        DetailsNone = 0,
        HangupVoicemail = 1,
        TransferredByCallerDetails = 2,
        TransferredByCalleeDetails = 3,
        NoAnswerCallerAbandoned = 4,
        NoAnswerCompletedElsewhere = 5,
        NoAnswerTimeout = 6,
        PickupDetails = 7,
        ReasonQueueCaller = 8,
        ReasonQueueAgent = 9,
        NoAnswerDisabledDevices = 10,
        HangupAiAgent = 11,
    };
    Q_ENUM(ResultDetails)
    enum TranscriptionMode {
        TranscriptionModeNone = 0,
        TranscriptionModeOff = 1,
        TranscriptionModeAuto = 2
    };
    Q_ENUM(TranscriptionMode)
    enum TranscriptionResult {
        TranscriptionUnknown = 0,
        TranscriptionNone = 1,
        TranscriptionInProgress = 2,
        TranscriptionFailure = 3,
        TranscriptionSuccess = 4,
    };
    Q_ENUM(TranscriptionResult)

    ~JournalEntry() override;

    static QSharedPointer<JournalEntry> create();

    // The positions of the columns fromRecord reads, in the records of one
    // query (made from the query's record or any of its rows).
    static constexpr std::size_t ColumnCount = 29;
    struct Columns : QueryColumns<ColumnCount>
    {
        explicit Columns(const QSqlRecord &layout);
    };

    // Builds a new entry from a row of the journal queries; null for a record
    // without fields. Columns the query lacks read as empty, 0 or false.
    // Every entry built is announced on JournalEntryFromRecordNotifier.
    static QSharedPointer<JournalEntry> fromRecord(const QSqlRecord &record, Account *account);
    // The same for a row of the query whose columns were looked up before.
    static QSharedPointer<JournalEntry> fromRecord(const QSqlRecord &record, const Columns &columns, Account *account);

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

    // Plain setters of the builders: they store and emit nothing.
    void setName(const QString &value) { name = value; }
    void setSource(const QString &value) { source = value; }
    void setTarget(const QString &value) { target = value; }
    void setTime(const QDateTime &value) { time = value; }
    void setTimeSeconds(qint64 seconds) { m_timeSeconds = seconds; }
    void setTimeNanos(int value) { timeNanos = value; }
    void setInbound(bool value) { inbound = value; }
    void setDuration(int value) { duration = value; }
    void setConnected(int value) { connected = value; }
    void setDisplayName(const QString &value) { displayName = value; }
    void setNumber(const QString &value) { number = value; }
    void setPrefix(const QString &value) { prefix = value; }
    void setResult(int value) { result = value; }
    void setResultDetails(int value) { resultDetails = value; }
    void setVia(int value) { via = value; }
    void setViaDetails(int value) { viaDetails = value; }
    void setCallCompletedElsewhere(bool value) { callCompletedElsewhere = value; }
    void setRecordId(const QString &value) { recordId = value; }
    void setVoicemailId(const QString &value) { voicemailId = value; }
    void setRecord(const QString &value) { record = value; }
    void setTeamName(const QString &value) { teamName = value; }
    void setTeamAvatarId(const QString &value) { m_teamAvatarId = value; }
    void setWhatsappMessage(const QString &value) { whatsappMessage = value; }
    void setSourceType(int value) { sourceType = value; }
    void setIsSystemCall(bool value) { isSystemCall = value; }
    void setInternal(bool value) { internal = value; }
    void setIsOwnTarget(bool value) { m_isOwnTarget = value; }
    void setTargetContact(const ContactPtr &contact) { m_targetContact = contact; }
    void setId(int value) { m_id = value; }

    int id() const { return m_id; }
    bool isOwnTarget() const { return m_isOwnTarget; }
    QString teamAvatarId() const { return m_teamAvatarId; }
    ContactPtr targetContact() const { return m_targetContact; }
    ContactQmlProxy targetProxy() const { return ContactQmlProxy(m_targetContact); }
    int timeNanosValue() const { return timeNanos; }
    // The event time in whole seconds as the journal service received it;
    // without one, the seconds of `time` (0 for an invalid time).
    qint64 timeSeconds() const;
    QString voicemailIdValue() const { return voicemailId; }

    JournalType type() const;
    bool isTeamJournalEntry() const;
    bool isFax() const { return via == ViaFax; }
    bool isGroup() const;
    bool answeredByVoicemailbox() const { return resultDetails == HangupVoicemail; }
    bool aiCall() const;
    QString formattedNumberAndLocation() const;

    // Not handled when 0 or less; else the second it was marked handled.
    qint64 handled() const { return m_handled; }
    void setHandled(qint64 handled);
    bool annotatable() const { return m_annotatable; }
    void setAnnotatable(bool annotatable);
    int transcriptionMode() const { return m_transcriptionMode; }
    // Auto means a transcription is on its way (InProgress); every other mode
    // means none. Both change signals follow in every case.
    void setTranscriptionMode(int mode);
    int transcriptionResult() const { return m_transcriptionResult; }
    // Announces the result in every case.
    void setTranscriptionResult(int result);
    int lastSymbol() const { return m_lastSymbol; }
    JournalAnnotation::NoteSymbol lastSymbolValue() const { return JournalAnnotation::NoteSymbol(m_lastSymbol); }
    void setLastSymbol(int symbol);

    PhonebookEntryPtr phonebookEntry() const { return m_phonebookEntry; }
    PhonebookEntryQmlProxy phonebookEntryProxy() const { return PhonebookEntryQmlProxy(m_phonebookEntry); }
    // Announces the entry in every case.
    void setPhonebookEntry(const PhonebookEntryPtr &entry);

    PhonecallChain *callChain() const { return m_callChain.data(); }
    QSharedPointer<PhonecallChain> callChainPtr() const { return m_callChain; }
    // Makes the call chain (when a record is set) and the number location
    // record; the row reader calls it once after every member is set.
    void createRelatedObjects();

    LabelListModel *labels() const { return m_labels.data(); }
    QSharedPointer<LabelListModel> labelsPtr() const { return m_labels; }
    bool hasLabels() const;
    bool hasVoicemailEntry() const { return m_voicemailEntry != nullptr; }
    // The entry's voicemail message and recordings list, children of the
    // entry; made by createRelatedObjects when the row names them.
    VoicemailEntry *voicemailEntry() const { return m_voicemailEntry; }
    recording::Recordings *recordings() const { return m_recordings; }

    JournalAnnotationListModel *journalAnnotationList() const { return m_annotations.data(); }
    QList<JournalAnnotationPtr> annotations() const;
    // An annotation whose event id is already listed is dropped. Whoever adds
    // annotations emits annotationsChanged afterwards, which sorts the list.
    void addAnnotation(const JournalAnnotationPtr &annotation);
    QString lastNoteText() const;
    JournalAnnotation::NoteSymbol lastNoteSymbol() const;

    Q_INVOKABLE QString phoneNumber() { return number; }
    Q_INVOKABLE QString prefixText() { return prefix; }
    Q_INVOKABLE QString formattedNumber() const;
    Q_INVOKABLE data::JournalAnnotation::TranscriptionType lastNoteType() const;
    Q_INVOKABLE QString generateEmail(const QString &sharedBy) const;
    Q_INVOKABLE QString generateEmail() const { return generateEmail(QString()); }
    Q_INVOKABLE QString getDetails() const;

    // Every annotation as "<author> wrote at <time>: \n<text> \n \n".
    QString notesText() const;
    // The other party in one line.
    QString contactText() const;

    // "%1 hours %2 min %3 sec" from an hour on, "%1 min %2 sec" from a
    // minute on, else "%1 sec"; translated in the context "QObject".
    static QString formatDuration(quint64 seconds);

signals:
    void annotationsChanged();
    void phonebookEntryChanged();
    void doDownloadFax();
    void handledChanged();
    void annotatableChanged();
    void transcriptionModeChanged();
    void transcriptionResultChanged();
    void lastSymbolChanged();

private:
    JournalEntry();

    JournalAnnotationPtr newestWithSymbol() const;
    QString bodyText(const QString &name) const;

    int m_id = 0;
    qint64 m_timeSeconds = 0;
    qint64 m_handled = 0;
    bool m_annotatable = false;
    bool m_isOwnTarget = false;
    int m_transcriptionMode = TranscriptionModeNone;
    int m_transcriptionResult = TranscriptionUnknown;
    int m_lastSymbol = JournalAnnotation::None;
    QString m_teamAvatarId;
    ContactPtr m_targetContact;
    PhonebookEntryPtr m_phonebookEntry;
    QSharedPointer<PhonecallChain> m_callChain;
    VoicemailEntry *m_voicemailEntry = nullptr;
    recording::Recordings *m_recordings = nullptr;
    util::PhoneNumberUtil::FormattedNumber m_numberLocation;
    QSharedPointer<LabelListModel> m_labels;
    QSharedPointer<JournalAnnotationListModel> m_annotations;
};

using JournalEntryPtr = QSharedPointer<JournalEntry>;

// QML value wrapper of a shared journal entry.
class JournalEntryQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::JournalEntry *item READ item CONSTANT)
public:
    JournalEntryQmlProxy() = default;
    explicit JournalEntryQmlProxy(const JournalEntryPtr &entry) : m_item(entry) {}
    JournalEntry *item() const { return m_item.data(); }
    JournalEntryPtr itemPtr() const { return m_item; }
    bool operator==(const JournalEntryQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<JournalEntry> m_item;
};

// Announces every entry the row reader builds, so that a name resolver can
// fill in display names. One per process, made on first use.
class JournalEntryFromRecordNotifier : public QObject
{
    Q_OBJECT
public:
    static JournalEntryFromRecordNotifier *instance();

signals:
    void newJournalEntry(QSharedPointer<data::JournalEntry> entry);

private:
    JournalEntryFromRecordNotifier() = default;
};

} // namespace data

Q_DECLARE_METATYPE(data::JournalEntryPtr)
