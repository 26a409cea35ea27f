/*
 * Builds chat messages from database rows and derives what views show of them, such as title,
 * marker, preview and reaction summary. fromSqlRecord() sets the type first because the reading of
 * the content depends on it, then resolves the contacts, and last compares event ids to find the
 * marker. Setters for values that title() uses also signal titleChanged. Reactions take their own
 * path: both functions that replace the list emit emojiReactionsChanged, which runs
 * calculateReactions() at once.
 */
#include "chatmessage.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSqlRecord>

#include <algorithm>
#include <map>

#include "data/account.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "data/storedenum.h"
#include "util/fileutil.h"
#include "util/numbers.h"

Q_LOGGING_CATEGORY(lcChatMessage, "data::chatMessage")

namespace data {

namespace {

// Text that is no JSON, or whose top level is not an object, gives an empty object, so lookups on
// it fall back to false or an empty string.
QJsonObject jsonObjectOf(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The account itself, or the roster item of exactly that name.
ContactPtr contactNamed(const QString &name, Account *account)
{
    if (!account)
        return {};
    if (name == account->name())
        return account->self();
    return account->roster()->find(name);
}

// A row keeps this prefix until the server names the event.
const QLatin1String TemporaryEventPrefix("tmp/message-");
// Eight hours, that is 28800 seconds; deletable() applies it to text messages.
constexpr qint64 DeletableSeconds = 8 * 60 * 60;
// Counts different emojis, not single reactions. It caps the list of emojis and decides when
// quickReactionModel() stops offering new ones.
constexpr int ReactionLimit = 6;

} // namespace

ChatMessage::ChatMessage(QObject *parent) : QObject(parent)
{
    // The direct connection rebuilds the summary inside the emit. As it is made in the
    // constructor, it also runs before directly connected listeners that come later, so they
    // already see the new summary.
    connect(this, &ChatMessage::emojiReactionsChanged, this, &ChatMessage::calculateReactions, Qt::DirectConnection);
}

ChatMessage::~ChatMessage() = default;

// Returns a message without a parent, which the caller has to own, or null when the record is
// empty, the type is unknown or a contact cannot be resolved.
ChatMessage *ChatMessage::fromSqlRecord(const QSqlRecord &record, Account *account)
{
    if (record.isEmpty())
        return nullptr;
    // A type this client does not name (a damaged or newer database) has
    // no reading of its content: the row is left out.
    const QVariant storedType = record.value(QStringLiteral("type"));
    const std::optional<Type> type = storedEnumValue<Type>(storedType);
    if (!type) {
        qCWarning(lcChatMessage) << "Unknown message type" << storedType.toString() << "of"
                                 << record.value(QStringLiteral("event_id")).toString();
        return nullptr;
    }
    auto *message = new ChatMessage();
    message->setOutbound(record.value(QStringLiteral("outbound")).toBool());
    message->setId(util::integerOf<qint64>(record.value(QStringLiteral("id"))));
    message->setType(*type);
    message->setEventId(record.value(QStringLiteral("event_id")).toString());
    message->setEmojiReactionsFromJson(record.value(QStringLiteral("reactions")).toString(), account);

    const QString content = record.value(QStringLiteral("content")).toString();
    // The same column holds plain text, a duration or JSON, depending on the type.
    switch (message->type()) {
    case Message:
    case DeletedMessage:
    case OfflineMessage:
    case OfflineDeleteAsset:
    case OfflineDeleteMessage:
    case OfflineEmojiReaction:
        // Ordinary text yields an empty object in the next step and so is not marked as deleted.
        message->setBody(content);
        if (jsonObjectOf(content).value(QStringLiteral("deleted")).toBool())
            message->setIsDeleted(true);
        break;
    case JournalEntry:
        message->setCallDuration(content);
        break;
    case FileAsset:
    case DeletedFileAsset:
    case OfflineFileAsset:
    case SharedImageAsset:
        message->readFileContent(content);
        break;
    case ParticipantAdded:
    case ParticipantDeleted:
        message->setBody(participantEventText(content, message->type(), account));
        break;
    }

    message->setTime(QDateTime::fromMSecsSinceEpoch(util::integerOf<qint64>(record.value(QStringLiteral("tmstmp")), 0,
                                                                            util::Fraction::Truncate))
                             .toLocalTime());
    message->setResult(util::integerOf<int>(record.value(QStringLiteral("result"))));

    const QString senderName = record.value(QStringLiteral("sender")).toString();
    const QString receiverName = record.value(QStringLiteral("receiver")).toString();
    message->setSender(contactNamed(senderName, account));
    message->setReceiver(contactNamed(receiverName, account));
    // Both sides must resolve, or the row is dropped: a roster item that is gone takes its
    // messages out of the result.
    if (!message->senderPtr() || !message->receiverPtr()) {
        qCWarning(lcChatMessage) << "Sender or receiver is invalid. Sender name:" << senderName
                                 << "Receiver name:" << receiverName;
        // The message has no parent and is not returned, so it has to be released here; that
        // happens once control is back in the event loop.
        message->deleteLater();
        return nullptr;
    }

    // A temporary id has no server number to compare with, so the message keeps its initial
    // marker.
    if (message->eventId().startsWith(TemporaryEventPrefix))
        return message;
    const quint64 seen = quint64(resource::numericIdOf(record.value(QStringLiteral("seen_event_id")).toString()));
    const quint64 displayed =
            quint64(resource::numericIdOf(record.value(QStringLiteral("displayed_event_id")).toString()));
    const quint64 own = quint64(resource::numericIdOf(message->eventId()));
    // Seen and displayed ids cover all messages up to them. With seen 40 and displayed 55, message
    // 38 becomes Acknowledged, 50 Displayed and 60 Received.
    if (seen >= own)
        message->setMarker(Acknowledged);
    else if (displayed < own)
        message->setMarker(Received);
    else
        message->setMarker(Displayed);
    return message;
}

// Relies on the type being set already. Content marked as deleted sets the flag and leaves name,
// preview, thumbnail and local file as they are.
void ChatMessage::readFileContent(const QString &content)
{
    const QJsonObject file = jsonObjectOf(content);
    if (file.value(QStringLiteral("deleted")).toBool()) {
        setIsDeleted(true);
    } else {
        setIsDeleted(false);
        const QString displayName = file.value(QStringLiteral("displayName")).toString();
        setFileName(displayName);
        // The suffix starts after the last dot: "report.tar.gz" gives "gz", and "README" gives an
        // empty suffix.
        const int dot = displayName.lastIndexOf(QLatin1Char('.'));
        setFileSuffix(dot < 0 ? QString() : displayName.mid(dot + 1));
        // A peer's preview is shown only as the JPEG or PNG it must be: by
        // its named type and by its bytes (an SVG or other type shows none).
        const QString previewType =
                util::FileUtil::previewSubtype(file.value(QStringLiteral("previewFileType")).toString());
        const QString preview = file.value(QStringLiteral("preview")).toString();
        const QByteArray previewBytes = QByteArray::fromBase64(preview.toLatin1());
        if (!previewType.isEmpty() && !preview.isEmpty()
            && util::FileUtil::pictureFormat(previewBytes) == previewType.toLatin1()) {
            // The type must be stored before setPreviewImage() emits, because previewImage()
            // builds its result from both and a listener may read it at once.
            m_previewFileType = previewType;
            setPreviewImage(preview);
        } else {
            m_previewFileType.clear();
            setPreviewImage(QString());
        }
        const QByteArray thumbnail =
                QByteArray::fromBase64(file.value(QStringLiteral("thumbnail")).toString().toLatin1());
        // No type is named for a thumbnail, so a format recognised from its bytes is enough.
        // Anything else leaves the previous thumbnail in place.
        if (!thumbnail.isEmpty() && !util::FileUtil::pictureFormat(thumbnail).isEmpty())
            setThumbnailImage(thumbnail);
        const QString localFile = file.value(QStringLiteral("localFile")).toString();
        // An absent path does not erase one that is already known.
        if (!localFile.isEmpty())
            setLocalFile(localFile);
    }
    // Stands outside the branches above, so the temporary path is read for a deleted file too.
    if (m_type == OfflineFileAsset || m_type == SharedImageAsset)
        m_localTmpFile = file.value(QStringLiteral("localTmpFile")).toString();
}

// Looks for a name to show in steps: the account's own full name, then a non-empty full name from
// the roster, which wins over it, then the raw name. "Reception", unknown to the roster, gives
// "Participant Reception joined"; an unknown "users/7" gives "Unknown participant joined".
QString ChatMessage::participantEventText(const QString &content, Type type, Account *account)
{
    const QString name = jsonObjectOf(content).value(QStringLiteral("name")).toString();
    QString display;
    if (!name.isEmpty() && account) {
        const QString key = resource::canonicalPath(name);
        if (key == account->name())
            display = account->fullName();
        if (const auto item = account->roster()->find(key); item && !item->fullName().isEmpty())
            display = item->fullName();
    }
    // A name with a slash is a resource path and would mean nothing to the user, so it falls
    // through to the neutral text.
    if (display.isEmpty() && !name.isEmpty() && !name.contains(QLatin1Char('/')))
        display = name;
    if (display.isEmpty())
        return type == ParticipantAdded ? tr("Unknown participant joined") : tr("Unknown participant left");
    return (type == ParticipantAdded ? tr("Participant %1 joined") : tr("Participant %1 left")).arg(display);
}

void ChatMessage::setId(qint64 id)
{
    // An unchanged value returns without a signal, which keeps bindings from running again for
    // nothing. The other setters that compare first follow the same rule.
    if (id == m_id)
        return;
    m_id = id;
    emit idChanged();
}

void ChatMessage::setEventId(const QString &eventId)
{
    if (eventId == m_eventId)
        return;
    m_eventId = eventId;
    emit eventIdChanged();
}

void ChatMessage::setBody(const QString &body)
{
    if (body == m_body)
        return;
    m_body = body;
    emit bodyChanged();
}

void ChatMessage::setFileName(const QString &fileName)
{
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    emit fileNameChanged();
}

void ChatMessage::setFileSuffix(const QString &suffix)
{
    if (suffix == m_fileSuffix)
        return;
    m_fileSuffix = suffix;
    emit fileSuffixChanged();
}

void ChatMessage::setCallDuration(const QString &duration)
{
    if (duration == m_callDuration)
        return;
    m_callDuration = duration;
    emit callDurationChanged();
}

void ChatMessage::setTime(const QDateTime &time)
{
    // Equality alone does not settle it: a change between a valid and an invalid time must get
    // through, since deletable() depends on validity.
    if (time == m_time && time.isValid() == m_time.isValid())
        return;
    m_time = time;
    emit timeChanged();
}

void ChatMessage::setMarker(MarkerEnum marker)
{
    // The marker moves upwards only, so a lower state that arrives late cannot undo a higher one.
    // The signal below is sent even when the marker stays the same.
    if (marker > m_marker)
        m_marker = marker;
    emit markerChanged();
}

void ChatMessage::setType(Type type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
    // title() words a file differently from other types, so a new type can change the title.
    emit titleChanged();
}

void ChatMessage::setOutbound(bool outbound)
{
    if (outbound == m_outbound)
        return;
    m_outbound = outbound;
    emit outboundChanged();
    // The direction decides whose name the title shows.
    emit titleChanged();
}

void ChatMessage::setResult(int result)
{
    if (result == m_result)
        return;
    m_result = result;
    emit resultChanged();
}

void ChatMessage::setIsDeleted(bool deleted)
{
    if (deleted == m_isDeleted)
        return;
    m_isDeleted = deleted;
    emit isDeletedChanged();
}

void ChatMessage::setLocalFile(const QString &localFile)
{
    if (localFile == m_localFile)
        return;
    m_localFile = localFile;
    emit localFileChanged();
}

void ChatMessage::setPreviewImage(const QString &base64)
{
    if (base64 == m_preview)
        return;
    m_preview = base64;
    emit previewImageChanged();
}

void ChatMessage::setThumbnailImage(const QByteArray &thumbnail)
{
    if (thumbnail == m_thumbnail)
        return;
    m_thumbnail = thumbnail;
    emit thumbnailImageChanged();
}

void ChatMessage::setSender(const ContactPtr &sender)
{
    if (sender == m_sender)
        return;
    m_sender = sender;
    emit senderChanged();
    emit titleChanged();
}

void ChatMessage::setReceiver(const ContactPtr &receiver)
{
    if (receiver == m_receiver)
        return;
    m_receiver = receiver;
    // The one place where the group flag is set; a null receiver clears it. It must be current
    // before the signals go out, because title() and titleParticipant() read it.
    m_isGroupMessage = receiver && receiver->name().startsWith(QLatin1String("groups/group-"));
    emit receiverChanged();
    emit titleChanged();
}

// Names the other side of the chat: the receiver for outbound and group messages, otherwise the
// sender. The result may be null.
ContactPtr ChatMessage::titleParticipant() const
{
    return (m_outbound || m_isGroupMessage) ? m_receiver : m_sender;
}

QString ChatMessage::participantName() const
{
    const ContactPtr participant = titleParticipant();
    return participant ? participant->name() : QString();
}

QString ChatMessage::title() const
{
    if (m_isGroupMessage) {
        const QString sender = m_sender ? m_sender->fullName() : QString();
        const QString group = m_receiver ? m_receiver->fullName() : QString();
        // Avoids a doubled sign: sender "Reception" gives "Reception@Sales" both for the group
        // "Sales" and for "@Sales".
        return group.startsWith(QLatin1Char('@')) ? QStringLiteral("%1%2").arg(sender, group)
                                                  : QStringLiteral("%1@%2").arg(sender, group);
    }
    const ContactPtr participant = titleParticipant();
    const QString name = participant ? participant->fullName() : QString();
    // A file shows the bare name, while other types add "wrote". Both texts are looked up in the
    // "QObject" translation context, so their catalogue entries must stay there.
    if (m_type == FileAsset)
        return QCoreApplication::translate("QObject", "%1").arg(name);
    return QCoreApplication::translate("QObject", "%1 wrote").arg(name);
}

QString ChatMessage::previewImage() const
{
    if (m_preview.isEmpty())
        return QString();
    // A data URL that an image element can load directly; readFileContent() keeps the type in step
    // with the data.
    return QStringLiteral("data:image/%1;base64,%2").arg(m_previewFileType, m_preview);
}

QString ChatMessage::fileTypeIcon() const
{
    return util::FileUtil::fileTypeIcon(m_fileSuffix);
}

bool ChatMessage::deletable() const
{
    // The time limit concerns text messages alone; every other type can be deleted at any age.
    if (m_type != Message && m_type != OfflineMessage)
        return true;
    if (!m_time.isValid())
        return false;
    // The limit itself still counts: a message from 09:00 can be deleted up to and including
    // 17:00.
    return m_time.addSecs(DeletableSeconds) >= QDateTime::currentDateTime();
}

void ChatMessage::setEmojiReactions(const QList<EmojiReaction> &reactions)
{
    m_emojiReactions = reactions;
    // Sent without comparing the lists; the summary is up to date when this emit returns.
    emit emojiReactionsChanged();
}

void ChatMessage::setEmojiReactionsFromJson(const QString &json, Account *account)
{
    // The stored list replaces the current one and is not merged with it. Unreadable JSON gives an
    // empty array and so leaves no reactions.
    m_emojiReactions.clear();
    const QJsonArray array = QJsonDocument::fromJson(json.toUtf8()).array();
    for (const QJsonValue &element : array) {
        const QJsonObject object = element.toObject();
        const QString name = object.value(QStringLiteral("sender")).toString();
        // The reaction is added even when contactNamed() finds nobody, so it still counts in the
        // summary.
        m_emojiReactions.append(
                EmojiReaction(contactNamed(name, account), object.value(QStringLiteral("emoji")).toString()));
    }
    emit emojiReactionsChanged();
}

bool ChatMessage::hasReaction(const EmojiReaction &reaction) const
{
    return m_emojiReactions.contains(reaction);
}

// Rebuilds everything derived from the reactions and sorts the list itself in place. It must not
// emit emojiReactionsChanged, which would call it again without end; reactionsChanged tells the
// views instead.
void ChatMessage::calculateReactions()
{
    m_reactionsString.clear();
    if (m_emojiReactions.isEmpty()) {
        // A list emptied by a withdrawal leaves no stale summary behind.
        m_reactions.clear();
        m_allReactions.clear();
        m_reactionsLimitReached = false;
        emit reactionsChanged();
        return;
    }
    // Ordered by the emoji's UTF-16 code units, as QString compares.
    std::map<QString, int> counts;
    for (const EmojiReaction &reaction : std::as_const(m_emojiReactions))
        ++counts[reaction.reaction()];
    // One emoji used twice switches the whole summary to counts. Reactions A, B, A give "A2 B1 "
    // with a trailing space, while A and B once each give "AB".
    const bool repeated = std::any_of(counts.begin(), counts.end(), [](const auto &entry) { return entry.second > 1; });
    m_reactionsLimitReached = counts.size() >= ReactionLimit;

    // Frequent emojis come first, and the stable sort keeps the earlier order among equal counts:
    // B, A, A becomes A, A, B, but A, B, A, B stays as it is.
    std::stable_sort(m_emojiReactions.begin(), m_emojiReactions.end(),
                     [&counts](const EmojiReaction &left, const EmojiReaction &right) {
                         // Every reaction was counted above, so these lookups find an entry and do
                         // not add to the map.
                         return counts[left.reaction()] > counts[right.reaction()];
                     });
    m_allReactions.clear();
    for (const EmojiReaction &reaction : std::as_const(m_emojiReactions))
        m_allReactions.append(QVariant::fromValue(reaction));

    m_reactions.clear();
    for (const auto &[emoji, count] : counts) {
        // The list stops at six emojis, taken in the map's order and not by count, while the text
        // goes on through all of them.
        if (m_reactions.size() < ReactionLimit)
            m_reactions.append(emoji);
        if (repeated)
            m_reactionsString += QStringLiteral("%1%2 ").arg(emoji).arg(count);
        else
            m_reactionsString += emoji;
    }
    emit reactionsChanged();
}

QStringList ChatMessage::quickReactionModel() const
{
    // Once six different emojis are in use, just those are offered, so a quick reaction cannot add
    // a seventh. Below that the five fixed ones are returned, whatever is in use.
    if (m_reactionsLimitReached)
        return m_reactions;
    return {QStringLiteral("\U0001F44D"), QStringLiteral("\u2764\uFE0F"), QStringLiteral("\U0001F602"),
            QStringLiteral("\U0001F62E"), QStringLiteral("\U0001F64F")};
}

} // namespace data
