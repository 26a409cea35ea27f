/*
 * Turns a row of the messenger query into an entry and derives what QML shows of it. fromRecord()
 * reads the columns by position, fills the entry through its setters and then resolves sender and
 * team in the account's roster. The setters pass through one helper that emits only on a real
 * change, except those for the attached file, which have rules of their own. Direction, preview
 * and the file flag are not stored but computed from the source and the file data on each call.
 */
#include "data/messenger/whatsappentry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

#include "data/account.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "util/fileutil.h"
#include "util/numbers.h"

namespace data {

namespace {

// The columns of a messenger row, in the order of MessengerColumnNames.
enum class MessengerColumn : std::size_t {
    Name,
    Source,
    Target,
    Time,
    TimeNanos,
    Wamid,
    Number,
    DisplayName,
    Message,
    Content,
    Handled,
    LastHandled,
    Symbol,
    Type,
    File,
    Total
};
// Stops the build when a column is added to the enum but not to ColumnCount in the header.
static_assert(std::size_t(MessengerColumn::Total) == WhatsappEntry::ColumnCount);

// The position of a name is the value of its enumerator, for example "wamid" at 5 for Wamid. Two
// swapped names would still compile but fill the wrong fields, so change both lists together.
const WhatsappEntry::Columns::Names MessengerColumnNames{
        QLatin1String("name"),      QLatin1String("source"),  QLatin1String("target"),  QLatin1String("time"),
        QLatin1String("timeNanos"), QLatin1String("wamid"),   QLatin1String("number"),  QLatin1String("displayName"),
        QLatin1String("message"),   QLatin1String("content"), QLatin1String("handled"), QLatin1String("lastHandled"),
        QLatin1String("symbol"),    QLatin1String("type"),    QLatin1String("file")};

// Shared body of the plain setters. The member is written before the signal goes out, so a slot
// that reads the property gets the new value. Member and value must have the same type, as both
// deduce T.
template<typename T, typename Signal> void assign(WhatsappEntry *entry, T &member, const T &value, Signal signal)
{
    if (member == value)
        return;
    member = value;
    emit(entry->*signal)();
}

} // namespace

WhatsappEntry::WhatsappEntry() : QObject(nullptr)
{
    keepCppOwnership(this);
}

WhatsappEntry::~WhatsappEntry() = default;

WhatsappEntryPtr WhatsappEntry::create()
{
    // The value wrappers QML holds let go of it after a collection
    // (util::QmlShared), so it is deleted at once when its last owner goes.
    return WhatsappEntryPtr(new WhatsappEntry);
}

WhatsappEntry::Columns::Columns(const QSqlRecord &layout) : QueryColumns(layout, MessengerColumnNames) {}

WhatsappEntryPtr WhatsappEntry::fromRecord(const QSqlRecord &record, Account *account)
{
    // Looks the columns up again for this one record. When reading many rows of a query, make
    // Columns once and call the other overload.
    return fromRecord(record, Columns(record), account);
}

WhatsappEntryPtr WhatsappEntry::fromRecord(const QSqlRecord &record, const Columns &columns, Account *account)
{
    // Callers have to check for null: a record without fields gives no entry.
    if (record.isEmpty())
        return {};
    const auto field = [&](MessengerColumn column) { return columns.value(record, std::size_t(column)); };
    auto entry = create();
    entry->setName(field(MessengerColumn::Name).toString());
    entry->setSource(field(MessengerColumn::Source).toString());
    entry->setTarget(field(MessengerColumn::Target).toString());
    // Whole seconds since the epoch, with 0 as the fallback; the nanoseconds are a column of their
    // own.
    entry->setTime(QDateTime::fromSecsSinceEpoch(
            util::integerOf<qint64>(field(MessengerColumn::Time), 0, util::Fraction::Truncate)));
    entry->setTimeNanos(util::integerOf<int>(field(MessengerColumn::TimeNanos), 0, util::Fraction::Truncate));
    entry->setWamid(field(MessengerColumn::Wamid).toString());
    entry->setNumber(field(MessengerColumn::Number).toString());
    entry->setDisplayName(field(MessengerColumn::DisplayName).toString());
    entry->setMsg(field(MessengerColumn::Message).toString());
    const QVariant content = field(MessengerColumn::Content);
    // The content may arrive as bytes or as text; bytes are decoded as UTF-8.
    entry->setBody(content.typeId() == QMetaType::QByteArray ? QString::fromUtf8(content.toByteArray())
                                                             : content.toString());
    // The fallback 0 differs from the member's initial -1, but both mean unhandled.
    entry->setHandled(util::integerOf<qint64>(field(MessengerColumn::Handled), 0, util::Fraction::Truncate));
    entry->setLastHandled(field(MessengerColumn::LastHandled).toString());
    entry->setSymbol(JournalAnnotation::NoteSymbol(field(MessengerColumn::Symbol).toInt()));
    // The stored number is the enum value itself. A null or non-numeric field converts to 0, which
    // makes the entry a Message.
    entry->setType(WhatsappEntryType(field(MessengerColumn::Type).toInt()));

    // Stays null without an account or without a roster, and sender and team are then left unset.
    // A non-null roster therefore implies an account, which the look-ups below rely on.
    roster::RosterList *roster = account ? account->roster() : nullptr;
    // Gives an error line the system identity as its sender. The look-up by source further down
    // runs later and replaces it when it finds a match.
    if (entry->type() == Error && roster)
        entry->setSender(roster->resolveIdentity(QStringLiteral("meta/system"), QString()));

    // A null column or text that is not a JSON object ends up as an empty object, and the entry
    // then has no file.
    const QJsonObject file = QJsonDocument::fromJson(field(MessengerColumn::File).toString().toUtf8()).object();
    if (!file.isEmpty()) {
        WhatsappFileInfo info;
        info.objectName = file.value(QStringLiteral("objectName")).toString();
        info.displayName = file.value(QStringLiteral("displayName")).toString();
        info.preview = file.value(QStringLiteral("preview")).toString();
        info.description = file.value(QStringLiteral("description")).toString();
        info.localFile = file.value(QStringLiteral("localFile")).toString();
        entry->setFile(info);
    }

    if (roster) {
        // One canonical key serves both comparisons: first against the roster, then against the
        // account's own name. If neither matches, the sender stays as it was.
        const QString senderKey = resource::canonicalPath(entry->source());
        if (const auto item = roster->find(senderKey))
            entry->setSender(item);
        else if (account->name() == senderKey)
            entry->setSender(account->self());
        if (const auto team = roster->find(resource::queuePathOf(entry->target())))
            entry->setTeam(team);
    }
    if (!file.value(QStringLiteral("localFile")).toString().isEmpty())
        entry->setLocalFile(file.value(QStringLiteral("localFile")).toString());
    return entry;
}

bool WhatsappEntry::outbound() const
{
    // The direction comes from the source alone: one that contains "whatsapp" is the outside
    // party. The test is case-sensitive, and an empty source counts as outbound.
    return !m_source.contains(QLatin1String("whatsapp"));
}

QString WhatsappEntry::preview() const
{
    if (m_file.preview.isEmpty())
        return {};
    // Shown only when the bytes are the JPEG or PNG picture a preview is.
    const QByteArray format = util::FileUtil::pictureFormat(QByteArray::fromBase64(m_file.preview.toLatin1()));
    if (format.isEmpty())
        return {};
    // The stored Base64 text goes into the URL unchanged; decoding it served only to find the
    // format. With the format "png" the result starts with "data:image/png;base64,".
    return QStringLiteral("data:image/%1;base64,%2").arg(QString::fromLatin1(format), m_file.preview);
}

bool WhatsappEntry::hasFile() const
{
    // An attachment with a preview is not reported here. The display name "a.pdf" without a
    // preview gives true, the same name with one gives false.
    return !m_file.displayName.isEmpty() && m_file.preview.isEmpty();
}

void WhatsappEntry::setName(const QString &value)
{
    assign(this, m_name, value, &WhatsappEntry::nameChanged);
}
void WhatsappEntry::setSource(const QString &value)
{
    assign(this, m_source, value, &WhatsappEntry::sourceChanged);
}
void WhatsappEntry::setTarget(const QString &value)
{
    assign(this, m_target, value, &WhatsappEntry::targetChanged);
}
void WhatsappEntry::setTime(const QDateTime &value)
{
    assign(this, m_time, value, &WhatsappEntry::timeChanged);
}
void WhatsappEntry::setTimeNanos(int value)
{
    assign(this, m_timeNanos, value, &WhatsappEntry::timeNanosChanged);
}
void WhatsappEntry::setWamid(const QString &value)
{
    assign(this, m_wamid, value, &WhatsappEntry::wamidChanged);
}
void WhatsappEntry::setNumber(const QString &value)
{
    assign(this, m_number, value, &WhatsappEntry::numberChanged);
}
void WhatsappEntry::setDisplayName(const QString &value)
{
    assign(this, m_displayName, value, &WhatsappEntry::displayNameChanged);
}
void WhatsappEntry::setMsg(const QString &value)
{
    assign(this, m_msg, value, &WhatsappEntry::msgChanged);
}
void WhatsappEntry::setBody(const QString &value)
{
    assign(this, m_body, value, &WhatsappEntry::bodyChanged);
}
void WhatsappEntry::setSender(const ContactPtr &value)
{
    assign(this, m_sender, value, &WhatsappEntry::senderChanged);
}
void WhatsappEntry::setTeam(const ContactPtr &value)
{
    assign(this, m_team, value, &WhatsappEntry::teamChanged);
}
void WhatsappEntry::setHandled(qint64 value)
{
    assign(this, m_handled, value, &WhatsappEntry::handledChanged);
}
void WhatsappEntry::setLastHandled(const QString &value)
{
    assign(this, m_lastHandled, value, &WhatsappEntry::lastHandledChanged);
}
void WhatsappEntry::setSymbol(JournalAnnotation::NoteSymbol value)
{
    assign(this, m_symbol, value, &WhatsappEntry::symbolChanged);
}
void WhatsappEntry::setType(WhatsappEntryType value)
{
    assign(this, m_type, value, &WhatsappEntry::typeChanged);
}

void WhatsappEntry::setFile(const WhatsappFileInfo &value)
{
    // Replaces the file data as a whole and emits without comparing. Of the file signals only
    // fileChanged() goes out, even if the local path differs; use setLocalFile() to announce a new
    // path.
    m_file = value;
    emit fileChanged();
}

void WhatsappEntry::setLocalFile(const QString &value)
{
    if (m_file.localFile == value)
        return;
    m_file.localFile = value;
    emit localFileChanged();
    // Availability is derived from the path, so it is announced along with it, even when one
    // non-empty path replaces another and the flag stays true.
    emit fileIsAvailableOfflineChanged();
}

} // namespace data
