/*
 * Turns one row of the journal query into a JournalEntry, and derives from it the kind of call,
 * the last note and the texts for sharing. fromRecord does the main work: it reads the columns,
 * resolves contacts through the account's roster, unpacks the JSON in the content, annotations and
 * labels columns and then creates the objects that depend on ids. Its order matters: ids and
 * transcription mode must be set before the annotations are read, and annotationsChanged must
 * follow the last of them, since its handler sorts them newest first and the last-note methods
 * rely on that.
 */
#include "data/journal/journalentry.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QSqlRecord>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <limits>

#include "data/account.h"
#include "data/call/phonecallchain.h"
#include "data/label.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "data/teams/teamentry.h"
#include "util/numbers.h"

namespace data {

// Chooses the form by size: 59 gives "59 sec", 60 gives "1 min 0 sec" and 3725 gives "1 hours 2
// min 5 sec". Hours are not split into days, so 90000 gives 25 hours.
QString JournalEntry::formatDuration(quint64 seconds)
{
    const quint64 h = seconds / 3600;
    const quint64 m = (seconds % 3600) / 60;
    const quint64 s = seconds % 60;
    if (seconds >= 3600)
        return QCoreApplication::translate("QObject", "%1 hours %2 min %3 sec").arg(h).arg(m).arg(s);
    if (seconds < 60)
        return QCoreApplication::translate("QObject", "%1 sec").arg(s);
    return QCoreApplication::translate("QObject", "%1 min %2 sec").arg(m).arg(s);
}

namespace {

// Shared by the lines fromRecord writes itself and by notes whose author path ends in "/ai", so
// that both resolve to the same identity.
const QString SystemAuthor = QStringLiteral("vesmor/system");

// The columns of a journal row, in the order of JournalColumnNames.
enum class JournalColumn : std::size_t {
    Name,
    Source,
    Cce,
    Target,
    LastSymbol,
    Wamid,
    Time,
    TimeNanos,
    Duration,
    Connected,
    ResultDetails,
    DisplayName,
    TranscriptionMode,
    TeamName,
    Number,
    Prefix,
    Result,
    Via,
    ViaDetails,
    RecordId,
    Inbound,
    VoicemailId,
    Handled,
    Annotatable,
    Record,
    Type,
    Content,
    Annotations,
    Labels,
    // Not a column but their number, so it has to stay last.
    Total
};
// Stops the build if a column is added here but not counted in ColumnCount. The order is not
// checked: a new column must take the same place in this enum and in the names below, or fields
// are read from the wrong column.
static_assert(std::size_t(JournalColumn::Total) == JournalEntry::ColumnCount);

const JournalEntry::Columns::Names JournalColumnNames{QLatin1String("name"),
                                                      QLatin1String("source"),
                                                      QLatin1String("cce"),
                                                      QLatin1String("target"),
                                                      QLatin1String("last_symbol"),
                                                      QLatin1String("wamid"),
                                                      QLatin1String("time"),
                                                      QLatin1String("timeNanos"),
                                                      QLatin1String("duration"),
                                                      QLatin1String("connected"),
                                                      QLatin1String("resultDetails"),
                                                      QLatin1String("displayName"),
                                                      QLatin1String("transcriptionMode"),
                                                      QLatin1String("teamName"),
                                                      QLatin1String("number"),
                                                      QLatin1String("prefix"),
                                                      QLatin1String("result"),
                                                      QLatin1String("via"),
                                                      QLatin1String("viaDetails"),
                                                      QLatin1String("recordId"),
                                                      QLatin1String("inbound"),
                                                      QLatin1String("voicemailId"),
                                                      QLatin1String("handled"),
                                                      QLatin1String("annotatable"),
                                                      QLatin1String("record"),
                                                      QLatin1String("type"),
                                                      QLatin1String("content"),
                                                      QLatin1String("annotations"),
                                                      QLatin1String("labels")};

// A stored number as a 64-bit integer. A real number outside the 64-bit range
// (the store itself writes times as doubles, and double(INT64_MAX) is already
// 2^63) or not finite counts as absent: 0.
qint64 int64Of(const QJsonValue &value)
{
    return util::integerOf<qint64>(value, 0, util::Fraction::Truncate);
}

qint64 int64Of(const QVariant &value)
{
    return util::integerOf<qint64>(value, 0, util::Fraction::Truncate);
}

// A number outside the 32-bit range counts as absent: 0.
int int32Of(qint64 value)
{
    // 2147483648, one above the largest int, gives 0 here, where a plain cast would turn it
    // negative.
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max() ? int(value) : 0;
}

// A stored number as one of the values an enum names; any other number,
// or none, gives `absent`.
template<typename Enum> Enum enumOf(const QJsonValue &value, Enum absent)
{
    const qint64 number = int64Of(value);
    // The first test turns away numbers that do not fit an int, because valueToKey takes one:
    // 4294967297 cut to 32 bits would be 1 and could pass for a listed value. int32Of makes it 0,
    // which differs from the number, so it counts as absent.
    if (number != int32Of(number) || !QMetaEnum::fromType<Enum>().valueToKey(int(number)))
        return absent;
    return Enum(number);
}

QString text(const QVariant &value)
{
    return value.toString();
}

int integer(const QVariant &value)
{
    return int32Of(int64Of(value));
}

// True only for a stored integer 1; text, null and other numbers are false.
bool isOne(const QVariant &value)
{
    // Comes before the look at the type, since a NULL column can still carry the type of its
    // field.
    if (value.isNull())
        return false;
    // The type is checked because QVariant would otherwise convert the text "1" to the number as
    // well.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return util::integerOf<qint64>(value) == 1;
    default:
        return false;
    }
}

QJsonObject parseObject(const QString &text)
{
    if (text.isEmpty())
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // An array, plain text and broken JSON all give the same empty object as no text. A caller
    // that has to tell them apart must look at the text itself, as fromRecord does for the content
    // column.
    return document.isObject() ? document.object() : QJsonObject();
}

// A contact for an identity path: the account's roster resolves it; without
// an account a placeholder carries the default name.
ContactPtr resolve(Account *account, const QString &path, const QString &defaultName)
{
    if (account && account->roster())
        return account->roster()->resolveIdentity(path, defaultName);
    // A new placeholder on each call: without a roster, two notes by the same author do not share
    // a contact.
    const ContactPtr contact = Contact::create(path);
    contact->setFullName(defaultName);
    return contact;
}

// Never drops a note: members that are missing or of the wrong type leave an empty text, an empty
// id or no symbol, and the annotation is returned all the same. The type comes from the caller,
// who knows which array the note stood in.
JournalAnnotationPtr noteFromJson(const QJsonValue &value, JournalAnnotation::TranscriptionType type, bool rewriteAi,
                                  Account *account, const QString &defaultName)
{
    const QJsonObject note = value.toObject();
    QString author = note.value(QStringLiteral("author")).toString();
    // Done before the contact is resolved, so that an AI author is looked up as the system, with
    // defaultName to go with it.
    if (rewriteAi && author.endsWith(QLatin1String("/ai")))
        author = SystemAuthor;
    auto annotation = JournalAnnotation::create(resolve(account, author, defaultName));
    annotation->setText(note.value(QStringLiteral("message")).toString());
    annotation->setEventId(note.value(QStringLiteral("eventId")).toString());
    // Milliseconds, unlike the time column of the row, which holds seconds. A missing timestamp
    // gives the start of 1970, a valid time that sorts below present-day notes.
    annotation->setTime(QDateTime::fromMSecsSinceEpoch(int64Of(note.value(QStringLiteral("timestamp")))));
    annotation->setType(type);
    annotation->setSymbol(enumOf(note.value(QStringLiteral("symbol")), JournalAnnotation::None));
    return annotation;
}

// Visible when "v" is the number 1 or the literal true: rows converted from
// the earlier array form keep the booleans they held.
bool visibleOf(const QJsonValue &value)
{
    // JSON has a single number type, so isDouble() covers whole numbers too. 0, 2, the text "1"
    // and a missing member all mean hidden.
    return (value.isDouble() && value.toDouble() == 1) || (value.isBool() && value.toBool());
}

} // namespace

JournalEntryFromRecordNotifier *JournalEntryFromRecordNotifier::instance()
{
    // Made on first use without a parent; lives until the process ends.
    static auto *notifier = new JournalEntryFromRecordNotifier;
    return notifier;
}

JournalEntry::JournalEntry()
    : QObject(nullptr), m_labels(new LabelListModel), m_annotations(new JournalAnnotationListModel)
{
    // These three objects have no QObject parent and can be reached from QML, whose engine could
    // otherwise take them over and delete them while C++ still holds them.
    keepCppOwnership(this);
    keepCppOwnership(m_labels.data());
    keepCppOwnership(m_annotations.data());
    // Sorting hangs on the signal and not on addAnnotation, so filling in many notes sorts once.
    // Whoever adds an annotation has to emit annotationsChanged afterwards, or the new one stays
    // at the end of the list.
    connect(this, &JournalEntry::annotationsChanged, this, [this] {
        if (!m_annotations->isEmpty())
            m_annotations->sort();
    });
}

JournalEntry::~JournalEntry() = default;

QSharedPointer<JournalEntry> JournalEntry::create()
{
    return QSharedPointer<JournalEntry>(new JournalEntry);
}

qint64 JournalEntry::timeSeconds() const
{
    // 0 stands for not set; the value is then worked out from the time field, with 0 again if that
    // is invalid.
    if (m_timeSeconds != 0)
        return m_timeSeconds;
    return time.isValid() ? time.toSecsSinceEpoch() : 0;
}

JournalEntry::JournalType JournalEntry::type() const
{
    if (inbound) {
        // The first match wins, and the order differs between the two halves. For an unanswered
        // call, completion elsewhere is tested before pickup. For the others, pickup and transfer
        // are tested first: a transferred call that also has callCompletedElsewhere set is
        // InboundRedirected, not InboundElsewhere.
        if (result == ResultNoAnswer) {
            if (resultDetails == NoAnswerCompletedElsewhere || callCompletedElsewhere)
                return InboundElsewhere;
            if (resultDetails == PickupDetails)
                return InboundPickedUp;
            return InboundFailed;
        }
        if (resultDetails == PickupDetails)
            return InboundPickedUp;
        if (resultDetails == TransferredByCallerDetails || resultDetails == TransferredByCalleeDetails)
            return InboundRedirected;
        if (callCompletedElsewhere)
            return InboundElsewhere;
        return Inbound;
    }
    if (result == ResultNoAnswer)
        return OutboundFailed;
    // A transfer made by the callee does not count as redirected by this test, but it still does
    // by the next one if the result itself is a transfer.
    if (via == ViaTransfer && viaDetails != TransferredByCallee)
        return OutboundRedirected;
    if (result == ResultTransfer)
        return OutboundRedirected;
    return Outbound;
}

bool JournalEntry::isTeamJournalEntry() const
{
    // Either side is enough: a call from queues/queue-7 and a call to it both belong to the team
    // journal.
    const QLatin1String queue("queues/queue-");
    return source.startsWith(queue) || target.startsWith(queue);
}

bool JournalEntry::isGroup() const
{
    return resource::kindIdOf(target).startsWith(QLatin1String("group-"));
}

bool JournalEntry::aiCall() const
{
    // Searches the whole target and not just its start, so an agent path with something in front
    // of it matches too.
    return !target.isEmpty() && target.contains(QLatin1String("aiagents/aiagent-"));
}

QString JournalEntry::formattedNumberAndLocation() const
{
    return util::PhoneNumberUtil::formatGeoLocation(m_numberLocation);
}

QString JournalEntry::formattedNumber() const
{
    return m_numberLocation.number;
}

void JournalEntry::setHandled(qint64 handled)
{
    if (m_handled == handled)
        return;
    m_handled = handled;
    emit handledChanged();
}

void JournalEntry::setAnnotatable(bool annotatable)
{
    if (m_annotatable == annotatable)
        return;
    m_annotatable = annotatable;
    emit annotatableChanged();
}

// Sets the result along with the mode: in progress for automatic transcription, none for the other
// modes. A known result must therefore be set after the mode, or it is lost. Both signals go out
// on every call, also without a change.
void JournalEntry::setTranscriptionMode(int mode)
{
    m_transcriptionMode = mode;
    m_transcriptionResult = mode == TranscriptionModeAuto ? TranscriptionInProgress : TranscriptionNone;
    emit transcriptionModeChanged();
    emit transcriptionResultChanged();
}

void JournalEntry::setTranscriptionResult(int result)
{
    m_transcriptionResult = result;
    emit transcriptionResultChanged();
}

void JournalEntry::setLastSymbol(int symbol)
{
    if (m_lastSymbol == symbol)
        return;
    m_lastSymbol = symbol;
    emit lastSymbolChanged();
}

void JournalEntry::setPhonebookEntry(const PhonebookEntryPtr &entry)
{
    m_phonebookEntry = entry;
    emit phonebookEntryChanged();
}

// Reads record, voicemailId, recordId and number, so these have to be filled in first. The call
// chain is replaced on each call with a record, while the voicemail entry and the recordings are
// made once and belong to this entry as QObject children.
void JournalEntry::createRelatedObjects()
{
    if (!record.isEmpty()) {
        m_callChain.reset(new PhonecallChain);
        keepCppOwnership(m_callChain.data());
        // "vxrs/<chain folder>/<number>"
        const qsizetype slash = record.lastIndexOf(QLatin1Char('/'));
        // 5 is the length of "vxrs/". In "vxrs/ab12/34" the last slash is at index 9, so the
        // folder is the 4 characters from index 5, "ab12". In "vxrs/34" the last slash is at index
        // 4 and the folder stays empty.
        const QString folder = slash > 5 ? record.mid(5, slash - 5) : QString();
        QString digits;
        // Collects the digits from the end backwards and stops at the first other character, so
        // "vxrs/ab12/34" gives "34".
        for (qsizetype i = record.size() - 1; i >= 0 && record.at(i).isDigit(); --i)
            digits.prepend(record.at(i));
        m_callChain->setChainId(folder);
        // Without digits at the end, or with a number too large for 32 bits, the record id is 0.
        m_callChain->setMyRecordId(int32Of(digits.toLongLong()));
    }
    if (!voicemailId.isEmpty() && !m_voicemailEntry)
        m_voicemailEntry = new VoicemailEntry(voicemailId, this);
    if (!recordId.isEmpty() && !m_recordings)
        m_recordings = new recording::Recordings(recordId, this);
    m_numberLocation = util::PhoneNumberUtil::formatNumber(number);
}

bool JournalEntry::hasLabels() const
{
    return !m_labels->isEmpty();
}

QList<JournalAnnotationPtr> JournalEntry::annotations() const
{
    return m_annotations->annotations();
}

void JournalEntry::addAnnotation(const JournalAnnotationPtr &annotation)
{
    m_annotations->add(annotation);
}

// Returns the first annotation with a symbol, which is the newest only while the list is sorted
// newest first. Notes stored without a symbol are passed over, even if they are newer. Gives null
// if none has a symbol.
JournalAnnotationPtr JournalEntry::newestWithSymbol() const
{
    for (const auto &annotation : m_annotations->annotations()) {
        if (annotation->symbol() != JournalAnnotation::None)
            return annotation;
    }
    return {};
}

QString JournalEntry::lastNoteText() const
{
    // This and the next two methods pick the same annotation, so text, type and symbol belong
    // together as long as the list does not change between the calls.
    const auto annotation = newestWithSymbol();
    return annotation ? annotation->text() : QString();
}

JournalAnnotation::TranscriptionType JournalEntry::lastNoteType() const
{
    const auto annotation = newestWithSymbol();
    return annotation ? annotation->type() : JournalAnnotation::NotSet;
}

JournalAnnotation::NoteSymbol JournalEntry::lastNoteSymbol() const
{
    const auto annotation = newestWithSymbol();
    return annotation ? annotation->symbol() : JournalAnnotation::None;
}

QString JournalEntry::notesText() const
{
    QString text;
    // Stays empty without annotations; bodyText tests for that to write its own line in place of
    // the notes.
    for (const auto &annotation : m_annotations->annotations()) {
        const QString author = annotation->author() ? annotation->author()->fullName()
                                                    : QCoreApplication::translate("QObject", "Unknown");
        text += QStringLiteral("%1 wrote at %2: \n%3 \n \n")
                        .arg(author, annotation->time().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                             annotation->text());
    }
    return text;
}

QString JournalEntry::contactText() const
{
    // With a name the party reads "Reception (number and place)", without one it is the number and
    // place alone. A team entry gets the team in front, as in "Sales: Reception (number and
    // place)".
    const QString party = displayName.isEmpty() ? formattedNumberAndLocation()
                                                : displayName + QStringLiteral(" (") + formattedNumberAndLocation()
                                                          + QLatin1Char(')');
    if (isTeamJournalEntry())
        return QStringLiteral("%1: %2").arg(teamName, party);
    return party;
}

// The party name is a parameter because the two callers differ: getDetails passes the display name
// as it is, even if empty, while generateEmail may put the number in its place.
QString JournalEntry::bodyText(const QString &partyName) const
{
    const QString labelsText =
            hasLabels() ? m_labels->toStringList().join(QStringLiteral("; ")) : tr("There are no labels yet");
    const QString notes = notesText();
    QString text;
    text += tr("Name: %1").arg(partyName) + QLatin1Char('\n');
    text += tr("Phone number: %1").arg(formattedNumber()) + QLatin1Char('\n');
    text += tr("Date / Time: %1").arg(time.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))) + QLatin1Char('\n');
    text += tr("Duration: %1").arg(formatDuration(quint64(qint64(duration)))) + QLatin1Char('\n');
    text += tr("Labels: %1").arg(labelsText) + QStringLiteral("\n\n");
    text += tr("Notes:") + QLatin1Char('\n');
    text += notes.isEmpty() ? tr("There are no notes yet") : notes;
    return text;
}

QString JournalEntry::getDetails() const
{
    return bodyText(displayName);
}

QString JournalEntry::generateEmail(const QString &sharedBy) const
{
    // "System call" is a stock name that does not tell who called, so it is treated like a missing
    // name and the number is used.
    const QString party = !displayName.isEmpty() && displayName != QLatin1String("System call")
                                  ? displayName
                                  : formattedNumberAndLocation();
    const QString subject =
            tr("%1 shared information about the %2 with %3").arg(sharedBy, isFax() ? tr("fax") : tr("call"), party);
    const QString body = bodyText(party) + QLatin1Char('\n');

    // Line breaks in a mailto link are written as CR LF. All forms are first reduced to a single
    // LF, since replacing LF directly would turn an existing CR LF into CR CR LF. Percent-encoding
    // then also covers the separators: an & typed into a note becomes %26 and cannot begin a new
    // field of the link.
    const auto encode = [](QString text) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        return QString::fromLatin1(QUrl::toPercentEncoding(text));
    };
    QStringList items;
    if (!subject.isEmpty())
        items.append(QStringLiteral("subject=") + encode(subject));
    if (!body.isEmpty())
        items.append(QStringLiteral("body=") + encode(body));
    if (items.isEmpty())
        return QStringLiteral("mailto:");
    // The encoded text is put in as an argument and is not scanned for markers itself, so
    // sequences such as %26 survive.
    return QStringLiteral("mailto:?%1").arg(items.join(QLatin1Char('&')));
}

JournalEntry::Columns::Columns(const QSqlRecord &layout) : QueryColumns(layout, JournalColumnNames) {}

QSharedPointer<JournalEntry> JournalEntry::fromRecord(const QSqlRecord &record, Account *account)
{
    // Works out the columns for this one record. Callers that read many rows of the same layout,
    // like the list models, pass ready columns to the overload below.
    return fromRecord(record, Columns(record), account);
}

QSharedPointer<JournalEntry> JournalEntry::fromRecord(const QSqlRecord &record, const Columns &columns,
                                                      Account *account)
{
    // A record without fields gives a null pointer, which callers have to expect. A record whose
    // fields are all NULL is not empty in this sense and still gives an entry.
    if (record.isEmpty())
        return {};
    const auto field = [&](JournalColumn column) { return columns.value(record, std::size_t(column)); };

    auto entry = create();
    entry->name = text(field(JournalColumn::Name));
    entry->source = text(field(JournalColumn::Source));
    entry->isSystemCall = entry->source == QLatin1String("extensions/unknown");
    // Only the source decides: a call from users/12 is internal whatever its target is.
    entry->internal = entry->source.startsWith(QLatin1String("users/"));
    entry->callCompletedElsewhere = isOne(field(JournalColumn::Cce));
    entry->target = text(field(JournalColumn::Target));
    entry->setLastSymbol(integer(field(JournalColumn::LastSymbol)));

    if (account && account->roster()) {
        const QString queue = resource::queuePathOf(entry->source);
        if (!queue.isEmpty()) {
            // The cast gives null for a queue the roster does not know as a team, and the avatar
            // id then keeps its default.
            if (const auto team = account->roster()->find(queue).dynamicCast<TeamEntry>())
                entry->m_teamAvatarId = team->avatarId();
        }
    }
    // A row with a wamid counts as a messenger entry, and its target is reduced to the queue path;
    // other targets are brought to their canonical form. The key then serves twice, for the
    // comparison with the account's own name and for the target contact.
    const bool messenger = !text(field(JournalColumn::Wamid)).isEmpty();
    const QString targetKey = messenger ? resource::queuePathOf(entry->target) : resource::canonicalPath(entry->target);
    entry->m_isOwnTarget = account && account->name() == targetKey;

    // Times are 64-bit seconds: a row after 2038 keeps its time.
    entry->time = QDateTime::fromSecsSinceEpoch(int64Of(field(JournalColumn::Time)));
    entry->timeNanos = integer(field(JournalColumn::TimeNanos));
    entry->duration = integer(field(JournalColumn::Duration));
    entry->connected = integer(field(JournalColumn::Connected));
    entry->resultDetails = integer(field(JournalColumn::ResultDetails));
    entry->displayName = text(field(JournalColumn::DisplayName));
    entry->m_targetContact = resolve(account, targetKey, QString());
    // Has to stand before the annotations are read: they depend on the mode, and the result of a
    // stored segment must overwrite the one set here.
    entry->setTranscriptionMode(integer(field(JournalColumn::TranscriptionMode)));
    entry->teamName = text(field(JournalColumn::TeamName));
    entry->number = text(field(JournalColumn::Number));
    entry->prefix = text(field(JournalColumn::Prefix));
    entry->result = integer(field(JournalColumn::Result));
    entry->via = integer(field(JournalColumn::Via));
    entry->viaDetails = integer(field(JournalColumn::ViaDetails));
    entry->recordId = text(field(JournalColumn::RecordId));
    entry->inbound = isOne(field(JournalColumn::Inbound));
    entry->voicemailId = text(field(JournalColumn::VoicemailId));
    entry->setHandled(int64Of(field(JournalColumn::Handled)));
    entry->setAnnotatable(isOne(field(JournalColumn::Annotatable)));
    entry->record = text(field(JournalColumn::Record));
    entry->sourceType = integer(field(JournalColumn::Type));

    const QString content = text(field(JournalColumn::Content));
    if (!content.isEmpty()) {
        // Chooses the message text in four steps. {"msg":"hi"} gives "hi". Text that is no JSON
        // object, such as plain "hello", is shown as it stands. An object without a message but
        // with an empty preview is a file. What is left is an image, also when there is no preview
        // member at all, since a missing value does not equal an empty string.
        const QJsonObject object = parseObject(content);
        const QString message = object.value(QStringLiteral("msg")).toString();
        if (!message.isEmpty())
            entry->whatsappMessage = message;
        else if (object.isEmpty())
            entry->whatsappMessage = content;
        else if (object.value(QStringLiteral("preview")) == QJsonValue(QString()))
            entry->whatsappMessage = tr("Sent a file");
        else
            entry->whatsappMessage = tr("Sent an image");
    }

    // Names the system lines below and is also the default name for authors of notes, so
    // voicemailId must be read by now.
    const QString systemAuthor =
            entry->voicemailId.isEmpty() ? tr("Vesmor System - Call Recording") : tr("Vesmor System - Voicemail");
    const bool systemSource = !entry->voicemailId.isEmpty() || !entry->recordId.isEmpty();
    // Adds the line shown when an entry has a voicemail or a recording but no transcription to
    // display: either that one is under way or that the feature can be switched on.
    const auto systemAnnotation = [&] {
        auto annotation = JournalAnnotation::create(resolve(account, SystemAuthor, systemAuthor));
        annotation->setText(
                entry->transcriptionMode() == TranscriptionModeAuto
                        ? tr("Transcription in progress...")
                        : tr("Ask your Administrator to activate AI transcription to receive automated text transcriptions"));
        // With the entry's own time the line sorts below notes written after the call.
        annotation->setTime(entry->time);
        annotation->setType(entry->voicemailId.isEmpty() ? JournalAnnotation::Recording : JournalAnnotation::Voicemail);
        annotation->setSymbol(JournalAnnotation::Record);
        entry->addAnnotation(annotation);
    };

    const QString annotations = text(field(JournalColumn::Annotations));
    if (!annotations.isEmpty()) {
        const QJsonDocument document = QJsonDocument::fromJson(annotations.toUtf8());
        // Text that is not a JSON object adds nothing, not even the system line; that line needs
        // an empty column or a readable object.
        if (document.isObject()) {
            const QJsonObject object = document.object();
            // The two arrays are read differently: notes by AI authors are put under the system
            // identity and have a default name, while history lines keep their author and get
            // none.
            for (const QJsonValue &note : object.value(QStringLiteral("notes")).toArray())
                entry->addAnnotation(noteFromJson(note, JournalAnnotation::TypeNote, true, account, systemAuthor));
            for (const QJsonValue &note : object.value(QStringLiteral("annotations")).toArray())
                entry->addAnnotation(noteFromJson(note, JournalAnnotation::Annotation, false, account, QString()));
            if (systemSource) {
                const QJsonArray segments = object.value(QStringLiteral("transcriptionRecords")).toArray();
                // Stored segments are shown in automatic mode only. In the other modes the system
                // line appears instead, even if segments exist.
                if (entry->transcriptionMode() == TranscriptionModeAuto && !segments.isEmpty()) {
                    QStringList texts;
                    JournalAnnotationPtr kept;
                    // Joins all segments into one annotation. The texts are collected in stored
                    // order, but kept is replaced on each pass, so author, time, type, result and
                    // segment index are those of the last segment. Segments "A" and "B" give one
                    // text, "A", a blank line and "B", with the time of "B".
                    for (const QJsonValue &value : segments) {
                        const QJsonObject segment = value.toObject();
                        kept = JournalAnnotation::create(
                                resolve(account, segment.value(QStringLiteral("author")).toString(), systemAuthor));
                        texts.append(segment.value(QStringLiteral("transcription")).toString());
                        const auto result = enumOf(segment.value(QStringLiteral("transcriptionResult")),
                                                   JournalAnnotation::ResultUnknown);
                        // Replaces the in-progress state that came with the automatic mode; the
                        // last segment decides.
                        entry->setTranscriptionResult(result);
                        kept->setTime(
                                QDateTime::fromMSecsSinceEpoch(int64Of(segment.value(QStringLiteral("timeStamp")))));
                        kept->setType(enumOf(segment.value(QStringLiteral("type")), JournalAnnotation::NotSet));
                        kept->setTranscriptionResult(result);
                        kept->setSegmentIndex(int64Of(segment.value(QStringLiteral("segmentIndex"))));
                        kept->setSymbol(JournalAnnotation::Record);
                    }
                    // Not null here, as this branch is entered only with at least one segment.
                    kept->setText(texts.join(QStringLiteral("\n\n")));
                    entry->addAnnotation(kept);
                } else {
                    systemAnnotation();
                }
            }
        }
    } else if (systemSource) {
        systemAnnotation();
    }
    // Sorts the list through the handler connected in the constructor, so it must follow the last
    // addAnnotation.
    emit entry->annotationsChanged();

    entry->labels()->clear();
    const QJsonObject labels = parseObject(text(field(JournalColumn::Labels)));
    QStringList keys = labels.keys();
    // The labels are ordered by key and the keys are compared as text, so "10" comes before "9".
    keys.sort();
    for (const QString &key : std::as_const(keys)) {
        const QJsonObject member = labels.value(key).toObject();
        auto label = Label::create(
                member.value(QStringLiteral("n")).toString(), key, member.value(QStringLiteral("val")).toString(),
                int32Of(int64Of(member.value(QStringLiteral("t")))), visibleOf(member.value(QStringLiteral("v"))));
        label->setSource(enumOf(member.value(QStringLiteral("s")), Label::CallFlow));
        entry->labels()->addLabel(label);
    }

    // Placed after the columns are read, as it works from the ids and the number set above.
    entry->createRelatedObjects();
    // Comes last, so that a directly connected listener receives a complete entry. It is emitted
    // for every entry built, so reading the same row twice announces two separate objects.
    emit JournalEntryFromRecordNotifier::instance()->newJournalEntry(entry);
    return entry;
}

} // namespace data
