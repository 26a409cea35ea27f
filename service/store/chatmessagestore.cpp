/*
 * Keeps the chat messages, emoji reactions, read markers and unconfirmed texts of the client
 * database and answers questions about them. A writing method is a store step: it takes the shared
 * unit, runs its statements and marks success, so that steps called together commit or roll back
 * as one. Ids of the form events/event-N are compared by their number N, which puts messages and
 * markers on one scale. Participants are stored as roster ids and looked up by name. Lists get a
 * PagedQuery whose text is built here, and notices to the conversation are queued until the
 * commit.
 */
#include "chatmessagestore.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>
#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>

#include "data/account.h"
#include "data/chat/chatmessage.h"
#include "data/chat/conversation.h"
#include "data/resource.h"
#include "event.pb.h"
#include "proto/timestamps.h"
#include "service/eventservice.h"
#include "service/filetransferservice.h"
#include "service/registry.h"
#include "service/store/storetransaction.h"
#include "util/numbers.h"

Q_LOGGING_CATEGORY(lcChatMessageStore, "ChatMessageStore")

namespace service::store {

using data::ChatMessage;

namespace {

// The event number of an event id column or parameter.
QString eventNumber(const QString &expression)
{
    // Turns 'events/event-42' into 42. An id without that prefix that does not start with digits,
    // such as 'tmp/message-7', becomes 0, and NULL stays NULL. The expression goes into the SQL
    // text as it is, so it must be a column name or a placeholder, not a value.
    return QStringLiteral("CAST(REPLACE(%1, 'events/event-', '') AS INT)").arg(expression);
}

QString markerNumber(const QString &column)
{
    // A marker that was never set counts as 0, before the first event. Without the IFNULL a
    // comparison with it would be NULL, and so would a MAX() over several markers if just one of
    // them were unset.
    return QStringLiteral("IFNULL(CAST(REPLACE(%1, 'events/event-', '') AS INT), 0)").arg(column);
}

// The columns of a message row over `chatmessage cmsg`.
const QString MessageColumns = QStringLiteral(
        "cmsg.id, cmsg.event_id, cmsg.content, cmsg.tmstmp, cmsg.type,"
        " (SELECT name FROM roster WHERE id = cmsg.sender_id) AS sender,"
        " (SELECT name FROM roster WHERE id = cmsg.receiver_id) AS receiver,"
        " CASE WHEN (SELECT name FROM roster WHERE id = cmsg.sender_id) = :accountName THEN 1 ELSE 0 END AS outbound,"
        " (SELECT json_group_array(json_object('sender', r.name, 'emoji', e.reaction)) FROM emojireaction e"
        "  INNER JOIN roster r ON r.id = e.sender_id WHERE e.receiving_event_id = cmsg.event_id) AS reactions");

QString jsonText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QString nameOf(const data::ContactPtr &contact)
{
    // A message without a contact gives a null name. Bound as NULL it equals no roster name, so
    // such a message ends up without a roster id.
    return contact ? contact->name() : QString();
}

} // namespace

ChatMessageStore::ChatMessageStore() = default;

ChatMessageStore::~ChatMessageStore() = default;

void ChatMessageStore::initialize()
{
    AbstractStore::initialize();
    // A file downloaded to be opened is the message's local file from now on.
    if (registry()->contains<FileTransferService>())
        connect(registry()->get<FileTransferService>().data(), &FileTransferService::openFile, this,
                [this](const QString &file, const QString &eventId) {
                    // Voicemail, recordings and faxes have no message.
                    if (!eventId.isEmpty())
                        updateDownloadPath(file, eventId);
                });
    // Participant events and discard notices come from the event stream; a
    // composition without one (a tool, a test) stores what it is given.
    if (!registry()->contains<EventService>())
        return;
    const auto events = registry()->get<EventService>();
    // Both kinds go to the same handler, which tells them apart by the payload of the event.
    events->subscribe(this, &ChatMessageStore::onParticipantEvents, EventService::PayloadParticipantAdded);
    events->subscribe(this, &ChatMessageStore::onParticipantEvents, EventService::PayloadParticipantDeleted);
    connect(events.data(), &EventService::discardEventsReceived, this,
            [this](const QHash<EventService::DiscardType, uint64_t> &discards) {
                // A notice about other kinds only has no entry for chats and gives 0, for which
                // nothing is purged.
                const uint64_t chat = discards.value(EventService::DiscardChat, 0);
                if (chat != 0)
                    purgeMessages(chat);
            });
}

QString ChatMessageStore::accountName() const
{
    // Null without an account. As a bound value it then equals no roster name, so subqueries for
    // the account's roster id find nothing.
    return account() ? account()->name() : QString();
}

QSqlRecord ChatMessageStore::firstRecord(QSqlQuery &query)
{
    // A failed query and one without rows both give an empty record, which the callers test with
    // isEmpty().
    if (!execQuery(query) || !query.next())
        return {};
    return query.record();
}

// Stores a list of messages as one step. For each it looks up both roster ids, clears away an
// older row of the same event where the type asks for it, and inserts the new one. A message
// without a body or without roster entries is skipped and does not spoil the rest, while a failing
// statement ends the call and the unit with it.
bool ChatMessageStore::writeMessage(const QList<data::ChatMessagePtr> &messages)
{
    if (messages.isEmpty())
        return true;
    auto unit = transaction();

    // The roster ids of the participants, each looked up once per call: a
    // replayed slice names the same few over and over. A name without a
    // roster row maps to null, and its messages are not stored.
    QHash<QString, QVariant> rosterIds;
    // The lookup gives null both for a name without a roster row and for a failed query. This flag
    // tells them apart: the first skips one message, the second ends the call.
    bool lookupFailed = false;
    auto rosterId = [&](const QString &name) -> QVariant {
        const auto it = rosterIds.constFind(name);
        if (it != rosterIds.constEnd())
            return *it;
        QSqlQuery &lookup = cachedQuery(QStringLiteral("SELECT id FROM roster WHERE name = ?"));
        lookup.bindValue(0, name);
        QVariant id;
        if (!execQuery(lookup))
            lookupFailed = true;
        else if (lookup.next())
            id = lookup.value(0);
        // The next name uses the same kept statement, so it has to be done with its rows first.
        lookup.finish();
        // A null result is remembered as well, so an unknown name that occurs in a hundred
        // messages is asked for once.
        rosterIds.insert(name, id);
        return id;
    };

    // Kept statements are taken anew for each use: taking another may move
    // them in their table.
    const bool withId = messages.first() && messages.first()->id() >= 1;
    // The first message decides for the whole list whether row ids are written, so a list has to
    // hold either messages that all bring an id or messages that all get a new one.
    const QString insertSql =
            withId ? QStringLiteral("INSERT OR IGNORE INTO chatmessage(id, event_id, sender_id, receiver_id, content,"
                                    " tmstmp, type) VALUES (?, ?, ?, ?, ?, ?, ?)")
                   : QStringLiteral("INSERT OR IGNORE INTO chatmessage(event_id, sender_id, receiver_id, content,"
                                    " tmstmp, type) VALUES (?, ?, ?, ?, ?, ?)");

    for (const data::ChatMessagePtr &message : messages) {
        // Without a body there is nothing to store, and nothing stored may
        // make way for it.
        if (!message || message->body().isEmpty())
            continue;
        const QString sender = nameOf(message->senderPtr());
        const QString receiver = nameOf(message->receiverPtr());
        const QVariant senderId = rosterId(sender);
        const QVariant receiverId = rosterId(receiver);
        // Leaves without markSuccess(), so the messages already inserted by this call are not
        // committed either.
        if (lookupFailed)
            return false;
        const int type = message->type();
        const QString eventId = message->eventId();

        if (type == ChatMessage::FileAsset || type == ChatMessage::SharedImageAsset) {
            // A stored version of the same file without preview, or the
            // temporary row of its upload: the newest of them makes way.
            QSqlQuery &replaceFile = cachedQuery(QStringLiteral(
                    "DELETE FROM chatmessage WHERE id = (SELECT id FROM chatmessage WHERE"
                    " (event_id = ? AND (json_type(json(chatmessage.content), '$.preview') IS NULL) AND type = ?)"
                    " OR (event_id LIKE 'tmp/message-%' AND sender_id = ? AND receiver_id = ?"
                    "     AND json_extract(content, '$.displayName') = ? AND type = ?)"
                    " ORDER BY tmstmp DESC LIMIT 1)"));
            // The values follow the question marks: event and type for the first condition, then
            // sender, receiver, file name and type for the upload's row. A null roster id equals
            // nothing, so without one the second condition finds no row.
            if (!execBound(replaceFile, {eventId, type, senderId, receiverId, message->fileName(), type}))
                return false;
            QSqlQuery &count = cachedQuery(QStringLiteral("SELECT count(1) FROM chatmessage WHERE event_id = ?"));
            // Run through execQuery() because the count has to be read: execBound() resets the
            // statement and gives no rows.
            count.bindValue(0, eventId);
            if (!execQuery(count))
                return false;
            // A stored version with a preview stays.
            const bool stored = count.next() && count.value(0).toInt() != 0;
            count.finish();
            // Example: a stored file with a preview is not touched by the deletion above, the
            // count is 1 and the new version is dropped. Without a preview the stored row was
            // deleted, the count is 0 and the new version goes in.
            if (stored)
                continue;
        } else if (type == ChatMessage::Message) {
            // A received text replaces the stored row of its event.
            QSqlQuery &deleteByEvent = cachedQuery(QStringLiteral("DELETE FROM chatmessage WHERE event_id = ?"));
            // Deletes before the insert, which would otherwise ignore the new text if the table
            // refuses a second row of that event.
            if (!execBound(deleteByEvent, {eventId}))
                return false;
        }

        // A participant without a roster row fails the NOT NULL column,
        // which the insert ignores: the row is not stored.
        if (senderId.isNull() || receiverId.isNull()) {
            qCWarning(lcChatMessageStore) << "Chat message" << eventId << "not stored: no roster entry for"
                                          << (senderId.isNull() ? sender : receiver);
            continue;
        }
        QList<QVariant> values;
        values.reserve(7);
        if (withId)
            values.append(message->id());
        // The order must be that of the columns in insertSql, with the row id in front only when
        // withId is set. The time is stored in milliseconds.
        values << eventId << senderId << receiverId << message->body() << message->time().toMSecsSinceEpoch() << type;
        if (!execBound(cachedQuery(insertSql), values)) {
            qCCritical(lcChatMessageStore) << "insert failed" << eventId;
            return false;
        }
    }
    // Reached also when messages were skipped: true means that no statement failed, not that every
    // message was stored.
    return markSuccess(unit);
}

void ChatMessageStore::refreshConversationAfterCommit()
{
    if (!account())
        return;
    data::Conversation *conversation = account()->conversation();
    // The conversation may be gone by the time the unit commits, so the action holds a guarded
    // pointer and tests it. Within a rolled back unit the refresh is dropped, as the rows did not
    // change.
    afterCommit([conversation = QPointer<data::Conversation>(conversation)] {
        if (conversation)
            conversation->refreshMessages();
    });
}

data::ChatMessagePtr ChatMessageStore::messageFromRecord(const QSqlRecord &record)
{
    // fromSqlRecord() gives a plain pointer, which the shared pointer takes over here.
    return data::ChatMessagePtr(ChatMessage::fromSqlRecord(record, account()));
}

// Turns the temporary row of a text written offline into the server's message. The message still
// carries the temporary id, and eventId is the one the server gave. If the server's row is not
// stored yet, the temporary row is renamed; if it is, the temporary row is deleted, so that the
// text is not shown twice.
void ChatMessageStore::confirmOfflineMessage(const data::ChatMessagePtr &message, const QString &eventId)
{
    if (!message || message->type() != ChatMessage::OfflineMessage)
        return;
    auto unit = transaction();
    // The server's row may be stored already from the event stream; then
    // the temporary row goes. Tested first: a failing update would fail the
    // whole unit, the deletion included.
    QSqlQuery stored = prepareQuery(QStringLiteral("SELECT count(1) FROM chatmessage WHERE event_id = :event_id"));
    stored.bindValue(QStringLiteral(":event_id"), eventId);
    if (!execQuery(stored))
        return;
    const bool known = stored.next() && stored.value(0).toInt() > 0;
    // Ends the read before the same table is written.
    stored.finish();
    if (!known) {
        // Changes the row in place: it keeps its row id, content and time, and only the event id
        // and the type become those of a sent message.
        QSqlQuery update = prepareQuery(QStringLiteral(
                "UPDATE chatmessage SET event_id = :event_id, type = :type WHERE event_id = :tmp_event_id"));
        update.bindValue(QStringLiteral(":event_id"), eventId);
        update.bindValue(QStringLiteral(":type"), int(ChatMessage::Message));
        update.bindValue(QStringLiteral(":tmp_event_id"), message->eventId());
        if (execQuery(update))
            markSuccess(unit);
        else
            qCCritical(lcChatMessageStore)
                    << "processing of tmp chat message with id" << message->eventId() << "failed";
        return;
    }
    QSqlQuery remove = prepareQuery(QStringLiteral("DELETE FROM chatmessage WHERE event_id = :tmp_event_id"));
    remove.bindValue(QStringLiteral(":tmp_event_id"), message->eventId());
    if (!execQuery(remove)) {
        qCCritical(lcChatMessageStore) << "processing of tmp chat message with id" << message->eventId() << "failed";
        return;
    }
    markSuccess(unit);
}

// Rewrites body, time and type of the row with the message's event id. An id that is not stored
// changes no row and still counts as success, because the number of changed rows is not asked for.
bool ChatMessageStore::updateMessageContent(const data::ChatMessagePtr &message)
{
    if (!message)
        return false;
    auto unit = transaction();
    QSqlQuery update = prepareQuery(QStringLiteral(
            "UPDATE chatmessage SET content = :content, tmstmp = :time, type = :type WHERE event_id = :event_id"));
    update.bindValue(QStringLiteral(":content"), message->body());
    update.bindValue(QStringLiteral(":time"), message->time().toMSecsSinceEpoch());
    update.bindValue(QStringLiteral(":type"), int(message->type()));
    update.bindValue(QStringLiteral(":event_id"), message->eventId());
    if (!execQuery(update)) {
        qCCritical(lcChatMessageStore) << "Update of tmp file asset chat message failed for id:" << message->eventId();
        return false;
    }
    return markSuccess(unit);
}

// Copies a row with the names of its participants in place of their roster ids, so that
// restoreRow() can look the ids up again and does not depend on the old ones. Gives an empty
// object when the event is not stored or a participant has no roster row, as both joins need one.
QJsonObject ChatMessageStore::rowCopy(const QString &eventId)
{
    QSqlQuery query = prepareQuery(QStringLiteral(
            "SELECT c.event_id, s.name AS sender, r.name AS receiver, c.content, c.tmstmp, c.type FROM chatmessage c"
            " JOIN roster s ON s.id = c.sender_id JOIN roster r ON r.id = c.receiver_id WHERE c.event_id = :event_id"));
    query.bindValue(QStringLiteral(":event_id"), eventId);
    if (!execQuery(query) || !query.next())
        return {};
    // The time is written as text and read back with toLongLong() in restoreRow(), so its digits
    // do not depend on how JSON treats large numbers.
    return QJsonObject{{QStringLiteral("event_id"), query.value(0).toString()},
                       {QStringLiteral("sender"), query.value(1).toString()},
                       {QStringLiteral("receiver"), query.value(2).toString()},
                       {QStringLiteral("content"), query.value(3).toString()},
                       {QStringLiteral("tmstmp"),
                        QString::number(util::integerOf<qint64>(query.value(4), 0, util::Fraction::Truncate))},
                       {QStringLiteral("type"), util::integerOf<int>(query.value(5))}};
}

// Puts a row made by rowCopy() back, under a new row id. The roster is joined with itself to find
// both participants: if one name is missing, the SELECT gives no row, nothing is inserted and the
// step still succeeds.
bool ChatMessageStore::restoreRow(const QJsonObject &copy)
{
    auto unit = transaction();
    QSqlQuery insert = prepareQuery(QStringLiteral(
            "INSERT OR IGNORE INTO chatmessage(event_id, sender_id, receiver_id, content, tmstmp, type) SELECT :event_id,"
            " s.id, r.id, :content, :tmstmp, :type FROM roster s, roster r WHERE s.name = :sender AND r.name = :receiver"));
    insert.bindValue(QStringLiteral(":event_id"), copy.value(QStringLiteral("event_id")).toString());
    insert.bindValue(QStringLiteral(":sender"), copy.value(QStringLiteral("sender")).toString());
    insert.bindValue(QStringLiteral(":receiver"), copy.value(QStringLiteral("receiver")).toString());
    insert.bindValue(QStringLiteral(":content"), copy.value(QStringLiteral("content")).toString());
    insert.bindValue(QStringLiteral(":tmstmp"), copy.value(QStringLiteral("tmstmp")).toString().toLongLong());
    insert.bindValue(QStringLiteral(":type"), copy.value(QStringLiteral("type")).toInt());
    if (!execQuery(insert))
        return false;
    // Queued before success is marked, while the unit is held; it runs only if the unit commits.
    refreshConversationAfterCommit();
    return markSuccess(unit);
}

// Moves waiting rows from pendingchat into chatmessage as far as both of their participants are in
// the roster. The rest stay and get another chance with the next call.
bool ChatMessageStore::restorePendingRows()
{
    auto unit = transaction();
    QSqlQuery restore = prepareQuery(
            QStringLiteral("INSERT OR IGNORE INTO chatmessage(event_id, sender_id, receiver_id, content, tmstmp, type)"
                           " SELECT p.event_id, s.id, r.id, p.content, p.tmstmp, p.type FROM pendingchat p"
                           " JOIN roster s ON s.name = p.sender JOIN roster r ON r.name = p.receiver"));
    QSqlQuery remove = prepareQuery(
            QStringLiteral("DELETE FROM pendingchat WHERE event_id IN (SELECT event_id FROM chatmessage)"));
    // The order matters: the deletion takes the rows whose event is now found in chatmessage,
    // which includes those that were stored there before. Run first, it would leave the rows just
    // restored in both tables.
    if (!execQuery(restore) || !execQuery(remove))
        return false;
    // Asks the insert, not the deletion: when only leftovers were cleaned up, the conversation has
    // nothing new to show.
    if (restore.numRowsAffected() > 0)
        refreshConversationAfterCommit();
    return markSuccess(unit);
}

// Reads the texts in the order in which setUnconfirmedTexts() wrote them, as rowid follows the
// inserts. A failed query gives an empty list, which the caller cannot tell from an empty table.
QList<UnconfirmedText> ChatMessageStore::unconfirmedTexts()
{
    QList<UnconfirmedText> texts;
    QSqlQuery query = prepareQuery(QStringLiteral(
            "SELECT event_id, target, body, first_sent, last_sent, sends, stored_as, copies_left FROM unconfirmedtext"
            " ORDER BY rowid"));
    if (!execQuery(query))
        return texts;
    while (query.next()) {
        UnconfirmedText text;
        // Columns are read by their place in the SELECT, so a change there has to be repeated
        // here.
        text.tmpId = query.value(0).toString();
        text.target = query.value(1).toString();
        text.body = query.value(2).toString();
        text.firstSentMs = query.value(3).toLongLong();
        text.lastSentMs = query.value(4).toLongLong();
        text.sends = query.value(5).toInt();
        text.storedAs = query.value(6).toString();
        text.copiesLeft = query.value(7).toInt();
        texts.append(text);
    }
    return texts;
}

// Replaces the whole table with the given list; an empty list clears it. Deletion and inserts are
// one unit, so a failure on the way brings the earlier rows back instead of leaving half a list.
bool ChatMessageStore::setUnconfirmedTexts(const QList<UnconfirmedText> &texts)
{
    auto unit = transaction();
    QSqlQuery clear = prepareQuery(QStringLiteral("DELETE FROM unconfirmedtext"));
    if (!execQuery(clear))
        return false;
    for (const UnconfirmedText &text : texts) {
        // A null storedAs is bound as NULL, and coalesce turns it into an empty text. If the table
        // refuses a second row with the same id, the later text of the list takes the place of the
        // earlier one.
        QSqlQuery insert = prepareQuery(QStringLiteral(
                "INSERT OR REPLACE INTO unconfirmedtext(event_id, target, body, first_sent, last_sent, sends, stored_as,"
                " copies_left) VALUES (:event_id, :target, :body, :first, :last, :sends, coalesce(:stored_as, ''),"
                " :copies_left)"));
        insert.bindValue(QStringLiteral(":event_id"), text.tmpId);
        insert.bindValue(QStringLiteral(":target"), text.target);
        insert.bindValue(QStringLiteral(":body"), text.body);
        insert.bindValue(QStringLiteral(":first"), text.firstSentMs);
        insert.bindValue(QStringLiteral(":last"), text.lastSentMs);
        insert.bindValue(QStringLiteral(":sends"), text.sends);
        insert.bindValue(QStringLiteral(":stored_as"), text.storedAs);
        insert.bindValue(QStringLiteral(":copies_left"), text.copiesLeft);
        if (!execQuery(insert))
            return false;
    }
    return markSuccess(unit);
}

// Collects the temporary files that stored and pending rows still refer to. The test with
// json_valid keeps out content that is no JSON, on which json_extract would raise an error and end
// the whole query. UNION names a file once even if several rows use it.
QStringList ChatMessageStore::temporaryFiles()
{
    QStringList files;
    QSqlQuery query = prepareQuery(QStringLiteral(
            "SELECT json_extract(content, '$.localTmpFile') FROM chatmessage WHERE type IN (6, 8)"
            " AND json_valid(content) UNION SELECT json_extract(content, '$.localTmpFile') FROM pendingchat"
            " WHERE type = 6 AND json_valid(content)"));
    if (!execQuery(query))
        return files;
    while (query.next()) {
        const QString file = query.value(0).toString();
        // Content without a localTmpFile gives NULL, which arrives here as an empty text.
        if (!file.isEmpty())
            files.append(file);
    }
    return files;
}

// Deletes the row of one event. An id that is not stored is no failure: the step succeeds and the
// conversation is refreshed all the same.
bool ChatMessageStore::deleteMessage(const QString &eventId)
{
    auto unit = transaction();
    QSqlQuery remove = prepareQuery(QStringLiteral("DELETE FROM chatmessage WHERE event_id = :event_id"));
    remove.bindValue(QStringLiteral(":event_id"), eventId);
    if (!execQuery(remove)) {
        qCCritical(lcChatMessageStore) << "Deletion of chat message failed for id:" << eventId;
        return false;
    }
    refreshConversationAfterCommit();
    return markSuccess(unit);
}

void ChatMessageStore::deleteMessages(const QSet<QString> &eventIds)
{
    // Held round the loop so that the deletions join one unit: either all ids go or, if one
    // deletion fails, none.
    auto unit = transaction();
    for (const QString &eventId : eventIds)
        deleteMessage(eventId);
    // The results of the single deletions need no look here, since a failed statement has already
    // been counted against the unit.
    markSuccess(unit);
}

void ChatMessageStore::insertAnonymousParticipantEvent(const QString &name, const QString &group, int type)
{
    auto unit = transaction();
    QSqlQuery insert = prepareQuery(QStringLiteral(
            "INSERT INTO chatmessage(event_id, sender_id, receiver_id, content, tmstmp, type) VALUES (:event_id,"
            " (SELECT id FROM roster WHERE name = :accountSender), (SELECT id FROM roster WHERE name = :groupName),"
            " :content, :tmstmp, :type)"));
    // A made-up id without the events/event- prefix, as no server event belongs to this row. It
    // therefore has number 0, and purgeMessages() passes it by.
    insert.bindValue(QStringLiteral(":event_id"), QUuid::createUuid().toString());
    insert.bindValue(QStringLiteral(":accountSender"), accountName());
    insert.bindValue(QStringLiteral(":groupName"), group);
    insert.bindValue(QStringLiteral(":content"), jsonText({{QStringLiteral("name"), name}}));
    insert.bindValue(QStringLiteral(":tmstmp"), QDateTime::currentMSecsSinceEpoch());
    insert.bindValue(QStringLiteral(":type"), type);
    // This insert has no OR IGNORE: if the account or the group has no roster row, its id is NULL,
    // the statement fails and so does the unit it belongs to.
    if (!execQuery(insert)) {
        qCWarning(lcChatMessageStore) << "insert anonymous participant event failed" << name << group;
        return;
    }
    markSuccess(unit);
}

// Makes the marker rows that the other methods only update. Existing rows stay as they are, with
// the positions already reached.
bool ChatMessageStore::initChatMarkers(const QString &sender, const QString &receiver)
{
    auto unit = transaction();
    // The statement is kept for as long as the unit stays the same, so that many calls within one
    // unit prepare it once. The unit is remembered weakly: a strong pointer here would hold it
    // open and it would never commit.
    if (!m_markerInsert || m_markerUnit.toStrongRef() != unit) {
        m_markerInsert.emplace(prepareQuery(QStringLiteral(
                "INSERT OR IGNORE INTO chatmarker(receiver_id, sender_id) VALUES((SELECT id from roster WHERE name=:receiver),"
                " (SELECT id from roster WHERE name=:sender));")));
        m_markerUnit = unit;
    }
    QSqlQuery &insert = *m_markerInsert;
    auto run = [&](const QString &from, const QString &to) {
        insert.bindValue(QStringLiteral(":receiver"), to);
        insert.bindValue(QStringLiteral(":sender"), from);
        return execQuery(insert);
    };
    // A group gets one row, with the group as receiver. Two users get one for each direction: for
    // A and B these are receiver A with sender B, and receiver B with sender A.
    if (data::resource::isGroup(receiver)) {
        if (!run(sender, receiver))
            return false;
    } else if (!run(receiver, sender) || !run(sender, receiver)) {
        return false;
    }
    return markSuccess(unit);
}

// Does the work of initChatMarkers() for many pairs of receiver and sender, with up to 200 pairs
// in one statement. The caller lists each direction it wants, since a pair gives one row. Pairs
// with a name that is not in the roster drop out in the joins without failing, and an empty list
// succeeds without a statement.
bool ChatMessageStore::initChatMarkerPairs(const QList<QPair<QString, QString>> &receiverSenderPairs)
{
    constexpr qsizetype PairsPerStatement = 200;
    auto unit = transaction();
    // The statements, one per number of pairs, are prepared once per unit.
    if (m_markerPairsUnit.toStrongRef() != unit) {
        m_markerPairInserts.clear();
        m_markerPairsUnit = unit;
    }
    // With 450 pairs the statements take 200, 200 and 50 pairs, and two texts are prepared: one
    // for 200, used twice, and one for 50.
    for (qsizetype start = 0; start < receiverSenderPairs.size(); start += PairsPerStatement) {
        const qsizetype count = qMin(PairsPerStatement, receiverSenderPairs.size() - start);
        auto insert = m_markerPairInserts.find(count);
        if (insert == m_markerPairInserts.end()) {
            // One group of placeholders per pair: a count of 3 gives (?,?),(?,?),(?,?), and for a
            // count of 1 the repeated part is empty. SQLite calls the columns of such a list
            // column1 and column2, which the joins rely on.
            const QString values = QStringLiteral("(?,?)") + QStringLiteral(",(?,?)").repeated(count - 1);
            insert =
                    m_markerPairInserts
                            .emplace(
                                    count,
                                    prepareQuery(
                                            QStringLiteral(
                                                    "INSERT OR IGNORE INTO chatmarker(receiver_id, sender_id) SELECT r.id, s.id FROM (VALUES %1) v JOIN roster r ON r.name = v.column1 "
                                                    "JOIN roster s ON s.name = v.column2")
                                                    .arg(values)))
                            .first;
        }
        // Flat list in the order of the placeholders, receiver before sender. Its size must be
        // twice the count, or execBound() reports a mismatch.
        QList<QVariant> values;
        values.reserve(2 * count);
        for (qsizetype i = 0; i < count; ++i) {
            const auto &pair = receiverSenderPairs.at(start + i);
            values.append(pair.first);
            values.append(pair.second);
        }
        if (!execBound(insert->second, values))
            return false;
    }
    return markSuccess(unit);
}

// Deletes the server's messages up to and including the given event number, and the reactions to
// them. With 100, events/event-100 goes and events/event-101 stays.
bool ChatMessageStore::purgeMessages(quint64 lastDeleted)
{
    auto unit = transaction();
    qCDebug(lcChatMessageStore).noquote()
            << "purging chat messages up to " << QStringLiteral("events/event-%1").arg(lastDeleted);
    // Only rows of server events: messages still waiting to be sent and
    // local participant events have number 0 and stay.
    QSqlQuery messages =
            prepareQuery(QStringLiteral("DELETE FROM chatmessage WHERE event_id LIKE 'events/event-%' AND ")
                         + eventNumber(QStringLiteral("event_id")) + QStringLiteral(" <= :last_deleted_id"));
    messages.bindValue(QStringLiteral(":last_deleted_id"), lastDeleted);
    if (!execQuery(messages))
        return false;
    // Selected by the message reacted to, not by the reaction's own event: a late reaction to an
    // old message goes along with it.
    QSqlQuery reactions =
            prepareQuery(QStringLiteral("DELETE FROM emojireaction WHERE receiving_event_id LIKE 'events/event-%' AND ")
                         + eventNumber(QStringLiteral("receiving_event_id")) + QStringLiteral(" <= :last_deleted_id"));
    reactions.bindValue(QStringLiteral(":last_deleted_id"), lastDeleted);
    if (!execQuery(reactions))
        return false;
    return markSuccess(unit);
}

bool ChatMessageStore::insertParticipantEvent(const vx::proto::event::Event &event, int type)
{
    // The usual content is just the name of the participant, taken from the source of the event.
    return insertParticipantEvent(event, type, {{QStringLiteral("name"), QString::fromStdString(event.source())}});
}

// Stores the joining or leaving of a participant as a row of the conversation. An event that comes
// again is ignored if its id is already stored, and counts as success, so a replay does no harm.
bool ChatMessageStore::insertParticipantEvent(const vx::proto::event::Event &event, int type,
                                              const QJsonObject &content)
{
    auto unit = transaction();
    const QString source = QString::fromStdString(event.source());
    QString receiver = QString::fromStdString(event.target());
    // A target such as groups/group-5/assets stands for the group itself, and only that name is in
    // the roster.
    receiver.remove(QStringLiteral("/assets"));
    // Both participants have a second choice: an unknown sender is replaced by the account, and an
    // unknown target by the group named in the source. If neither name is known, the id is NULL
    // and the insert is ignored like a duplicate.
    QSqlQuery insert = prepareQuery(QStringLiteral(
            "INSERT OR IGNORE INTO chatmessage(event_id, sender_id, receiver_id, content, tmstmp, type) VALUES (:event_id,"
            " COALESCE((SELECT id from roster WHERE name=:sender), (SELECT id from roster WHERE name=:accountSender)),"
            " COALESCE((SELECT id from roster WHERE name=:receiver), (SELECT id from roster WHERE name=:groupFromSource)),"
            " :content, :tmstmp, :type)"));
    insert.bindValue(QStringLiteral(":event_id"), QString::fromStdString(event.name()));
    insert.bindValue(QStringLiteral(":sender"), data::resource::canonicalPath(source));
    insert.bindValue(QStringLiteral(":accountSender"), accountName());
    insert.bindValue(QStringLiteral(":receiver"), receiver);
    insert.bindValue(QStringLiteral(":groupFromSource"), data::resource::groupPathOfParticipant(source));
    insert.bindValue(QStringLiteral(":content"), jsonText(content));
    if (!vx::proto::timestampInRange(event.update_time())) {
        qCWarning(lcChatMessageStore) << "participant event time out of range, clamped:"
                                      << qint64(event.update_time().seconds()) << QString::fromStdString(event.name());
    }
    // The event's time is taken in whole seconds and the column holds milliseconds: 1700000000
    // becomes 1700000000000.
    insert.bindValue(QStringLiteral(":tmstmp"), vx::proto::timestampToSecs(event.update_time()) * 1000);
    insert.bindValue(QStringLiteral(":type"), type);
    if (!execQuery(insert)) {
        qCCritical(lcChatMessageStore) << "insert failed" << content << QString::fromStdString(event.name());
        return false;
    }
    return markSuccess(unit);
}

void ChatMessageStore::onParticipantEvents(const QList<vx::proto::event::Event> &events)
{
    if (events.isEmpty())
        return;
    // No unit is taken round the loop. Unless a caller holds one, an event that cannot be stored
    // does not undo the others of the batch.
    for (const auto &event : events) {
        switch (event.payload().payload_case()) {
        case vx::proto::event::Payload::kChatParticipantAdded:
            insertParticipantEvent(event, ChatMessage::ParticipantAdded);
            break;
        case vx::proto::event::Payload::kChatParticipantDeleted:
            insertParticipantEvent(event, ChatMessage::ParticipantDeleted);
            break;
        default:
            break;
        }
    }
    // Once for the whole batch. Without a unit held by a caller, the events are committed by now
    // and the refresh runs at once.
    refreshConversationAfterCommit();
}

// Notes in a message's content where its file was saved. The content is read, changed and written
// back as a whole, within one unit, so the other keys are kept.
void ChatMessageStore::updateDownloadPath(QString file, QString eventId)
{
    auto unit = transaction();
    QSqlQuery select = prepareQuery(QStringLiteral("SELECT id, content FROM chatmessage WHERE event_id = :event_id;"));
    select.bindValue(QStringLiteral(":event_id"), eventId);
    if (!execQuery(select) || !select.next()) {
        qCCritical(lcChatMessageStore) << "no chatmessage found for event_id" << eventId;
        // An event without a stored message is nothing to write, and must not make a unit fail
        // that other steps share.
        markSuccess(unit);
        return;
    }
    QJsonObject content = QJsonDocument::fromJson(select.value(1).toString().toUtf8()).object();
    // The read has to end before the same row is updated.
    select.finish();
    // Replaces an earlier localFile, so a second download counts from then on.
    content.insert(QStringLiteral("localFile"), file);
    QSqlQuery update =
            prepareQuery(QStringLiteral("UPDATE chatmessage SET content = :content WHERE event_id = :event_id;"));
    update.bindValue(QStringLiteral(":content"), jsonText(content));
    update.bindValue(QStringLiteral(":event_id"), eventId);
    if (!execQuery(update))
        return;
    // Listeners hear of the path only after the commit, when they can also read it from the table.
    // The names are captured as copies, because the parameters are gone by then.
    if (update.numRowsAffected() > 0)
        afterCommit([this, file, eventId] { emit downloadPathUpdated(file, eventId); });
    markSuccess(unit);
}

// Moves one marker of a pair forward. With the marker at event 40, event 42 moves it, while event
// 38 changes no row and still succeeds. An unset marker needs the IS NULL test, because comparing
// NULL with a number is never true. The column's name becomes part of the SQL, so it may only come
// from code, as in the two setters below.
bool ChatMessageStore::updateMarker(const QString &column, const QString &sender, const QString &receiver,
                                    const QString &eventId)
{
    auto unit = transaction();
    // A marker that arrives late never takes a reader back. Kept per
    // column: a replay moves a marker with nearly every other event.
    QSqlQuery &update = cachedQuery(
            QStringLiteral("UPDATE chatmarker SET %1 = ? WHERE receiver_id = (SELECT id from roster WHERE name = ?)"
                           " AND sender_id = (SELECT id from roster WHERE name = ?) AND (%1 IS NULL OR ")
                    .arg(column)
            + eventNumber(column) + QStringLiteral(" < ") + eventNumber(QStringLiteral("?")) + QStringLiteral(");"));
    // The event id is given twice: first as the new value, last for the comparison. In between
    // come receiver and sender, in that order.
    if (!execBound(update, {eventId, receiver, sender, eventId})) {
        qCWarning(lcChatMessageStore) << "Could not move the" << column << "of" << receiver << "from" << sender << "to"
                                      << eventId;
        return false;
    }
    return markSuccess(unit);
}

bool ChatMessageStore::setSeenMarker(const QString &sender, const QString &receiver, const QString &eventId)
{
    return updateMarker(QStringLiteral("seen_event_id"), sender, receiver, eventId);
}

bool ChatMessageStore::setDisplayedMarker(const QString &sender, const QString &receiver, const QString &eventId)
{
    return updateMarker(QStringLiteral("displayed_event_id"), sender, receiver, eventId);
}

// Moves the displayed marker of what the account sent, at one stroke for all receivers whose
// roster row has client_state 1. As in updateMarker(), a marker only moves forward, and an unset
// one takes any event.
bool ChatMessageStore::setDisplayedMarkerForActiveClients(const QString &eventId)
{
    auto unit = transaction();
    QSqlQuery update = prepareQuery(
            QStringLiteral(
                    "UPDATE chatmarker AS c SET displayed_event_id = :event_id WHERE (SELECT client_state FROM roster"
                    " WHERE id = c.receiver_id) = 1 AND sender_id = (SELECT id FROM roster WHERE name = :sender)"
                    " AND (")
            + eventNumber(QStringLiteral("displayed_event_id")) + QStringLiteral(" < ")
            + eventNumber(QStringLiteral(":event_id")) + QStringLiteral(" OR displayed_event_id IS NULL);"));
    update.bindValue(QStringLiteral(":event_id"), eventId);
    update.bindValue(QStringLiteral(":sender"), accountName());
    if (!execQuery(update))
        return false;
    return markSuccess(unit);
}

// Notes that a conversation was read while there was no way to tell the server. This is kept in a
// column of its own; the pair counts as pending while it is ahead of seen_event_id, which
// hasNoPendingOfflineRead() and unseenConversations() ask.
bool ChatMessageStore::markConversationSeenOffline(const QString &sender, const QString &receiver)
{
    auto unit = transaction();
    // Read up to the newest server message of this conversation: a group's
    // messages, or those between the two users in either direction.
    const QString conversation =
            data::resource::isGroup(receiver)
                    ? QStringLiteral("m.receiver_id = (SELECT id FROM roster WHERE name = :receiver)")
                    : QStringLiteral(
                            "m.sender_id IN (SELECT id FROM roster WHERE name IN (:sender, :receiver))"
                            " AND m.receiver_id IN (SELECT id FROM roster WHERE name IN (:sender, :receiver))");
    // Only rows with a server id are looked at: a text still waiting to be sent has number 0 and
    // says nothing about how far the reader got.
    const QString newest = QStringLiteral("(SELECT m.event_id FROM chatmessage m WHERE m.event_id LIKE 'events/event-%'"
                                          " AND %1 ORDER BY %2 DESC LIMIT 1)")
                                   .arg(conversation, eventNumber(QStringLiteral("m.event_id")));
    // The subquery is needed three times: as the new value, in the test that there is a message at
    // all, and in the comparison that keeps the marker from going back. Without the NULL test, an
    // empty conversation would depend on the comparison alone.
    QSqlQuery update = prepareQuery(
            QStringLiteral("UPDATE chatmarker SET offline_seen_event_id = %1 WHERE receiver_id = (SELECT id from roster"
                           " WHERE name = :receiver) AND sender_id = (SELECT id from roster WHERE name = :sender)"
                           " AND %1 IS NOT NULL AND %2 < %3")
                    .arg(newest, markerNumber(QStringLiteral("offline_seen_event_id")), eventNumber(newest)));
    update.bindValue(QStringLiteral(":receiver"), receiver);
    update.bindValue(QStringLiteral(":sender"), sender);
    if (!execQuery(update))
        return false;
    return markSuccess(unit);
}

// Looks at the marker rows between the account and the participant in both directions, since a
// group is the receiver of its row and a user the sender of the one that matters.
bool ChatMessageStore::hasNoPendingOfflineRead(const QString &participant)
{
    QSqlQuery query = prepareQuery(
            QStringLiteral(
                    "SELECT COUNT(1) FROM chatmarker WHERE %1 > %2 AND ((sender_id = (SELECT id FROM roster WHERE"
                    " roster.name = :participant) AND receiver_id = (SELECT id FROM roster WHERE roster.name ="
                    " :accountName)) OR (sender_id = (SELECT id FROM roster WHERE roster.name = :accountName) AND"
                    " receiver_id = (SELECT id FROM roster WHERE roster.name = :participant)))")
                    .arg(markerNumber(QStringLiteral("offline_seen_event_id")),
                         markerNumber(QStringLiteral("seen_event_id"))));
    query.bindValue(QStringLiteral(":participant"), participant);
    query.bindValue(QStringLiteral(":accountName"), accountName());
    // A failed query answers false, the same as a pending read.
    return execQuery(query) && query.next() && query.value(0).toInt() == 0;
}

QStringList ChatMessageStore::unseenConversations()
{
    // Seen at 40 and read offline up to 45 gives 45 > 40: the read still has to be reported. Once
    // the seen marker reaches 45, the pair drops out.
    const QString pending = markerNumber(QStringLiteral("offline_seen_event_id")) + QStringLiteral(" > ")
                            + markerNumber(QStringLiteral("seen_event_id"));
    // The first half finds conversations with a user, named after the sender, the second those
    // with a group (roster type 1), named after the receiver. Hidden entries and the account
    // itself are left out. SQLite allows the column alias in the WHERE clause, which the test on
    // the name uses.
    QSqlQuery query = prepareQuery(
            QStringLiteral(
                    "SELECT (SELECT name FROM roster WHERE roster.id = chatmarker.sender_id) conversation FROM chatmarker"
                    " WHERE %1 AND conversation != :accountName"
                    " AND ((SELECT type FROM roster WHERE roster.id = chatmarker.receiver_id) != 1)"
                    " AND ((SELECT hidden FROM roster WHERE roster.id = chatmarker.sender_id) != 1)"
                    " UNION SELECT (SELECT name FROM roster WHERE roster.id = chatmarker.receiver_id) conversation FROM chatmarker"
                    " WHERE %1 AND conversation != :accountName"
                    " AND ((SELECT type FROM roster WHERE roster.id = chatmarker.receiver_id) == 1)"
                    " AND ((SELECT hidden FROM roster WHERE roster.id = chatmarker.receiver_id) != 1)")
                    .arg(pending));
    query.bindValue(QStringLiteral(":accountName"), accountName());
    QStringList names;
    if (!execQuery(query))
        return names;
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

// Counts the messages beyond the read position for each user and group. With seen 40, read offline
// up to 45 and messages 44, 46 and 47, the position is 45 and the count is 2. Conversations
// without unread messages are missing from the result, not listed with 0.
QHash<QString, QVariant> ChatMessageStore::unreadCountsBySender()
{
    // Read position: the larger of the seen and the offline-seen marker.
    const QString readPosition = QStringLiteral("MAX(%1, %2)")
                                         .arg(markerNumber(QStringLiteral("c.seen_event_id")),
                                              markerNumber(QStringLiteral("c.offline_seen_event_id")));
    // Messages without a server number count as 0 here and are therefore never beyond the read
    // position.
    const QString number = eventNumber(QStringLiteral("m.event_id"));
    // The conditions on sender and receiver are asked of the marker row
    // (its pair is the message's pair), so that the messages beyond it are
    // only counted, in the conversation index. The join order and the index
    // are fixed: without statistics SQLite may prefer to walk every message
    // the account received once per marker row.
    QSqlQuery query = prepareQuery(
            QStringLiteral("SELECT count(1) cnt, s.name sender FROM chatmarker c"
                           " INNER JOIN roster s ON s.id = c.sender_id"
                           " INNER JOIN roster r ON r.id = c.receiver_id"
                           " CROSS JOIN chatmessage m INDEXED BY Idx_chatmessage_conversation"
                           "  ON m.sender_id = c.sender_id AND m.receiver_id = c.receiver_id"
                           " WHERE c.sender_id != IFNULL((SELECT id FROM roster WHERE name = :accountName), -1)"
                           " AND r.type != 1 AND s.hidden != 1"
                           " AND (m.type = 0 OR m.type = 3) AND %1 > %2"
                           " GROUP BY sender"
                           " UNION SELECT count(1) cnt, g.name sender FROM chatmarker c"
                           " INNER JOIN roster g ON g.id = c.receiver_id"
                           " INNER JOIN chatmessage m ON m.receiver_id = c.receiver_id"
                           " WHERE c.sender_id = (SELECT id FROM roster WHERE name = :accountName)"
                           " AND g.type = 1 AND g.hidden != 1"
                           " AND %1 > %2 AND (m.type = 0 OR m.type = 3) AND m.sender_id != c.sender_id"
                           " GROUP BY sender")
                    .arg(number, readPosition));
    // In the first half a missing account is replaced by the id -1, as a comparison with NULL
    // would drop every row. In the second half the marker's sender is the account, so its own
    // messages to the group are left out by comparing with that id.
    query.bindValue(QStringLiteral(":accountName"), accountName());
    QHash<QString, QVariant> counts;
    if (!execQuery(query))
        return counts;
    while (query.next())
        counts.insert(query.value(1).toString(), query.value(0).toInt());
    return counts;
}

// Runs the full count with each call, as nothing is kept between calls. A failed query counts as
// 0.
int ChatMessageStore::totalUnreadCount()
{
    int total = 0;
    const auto counts = unreadCountsBySender();
    for (const QVariant &count : counts)
        total += count.toInt();
    return total;
}

// Finds the oldest message of type 0 beyond the reader's seen marker. It looks up both roster ids,
// then the marker of the pair, then the first message with a higher number. A missing piece on the
// way gives a null message with a warning.
data::ChatMessagePtr ChatMessageStore::firstUnseenMessage(const QString &conversation, const QString &reader)
{
    auto idOf = [this](const QString &name) -> QVariant {
        QSqlQuery query = prepareQuery(QStringLiteral("SELECT id FROM roster WHERE name = :name"));
        query.bindValue(QStringLiteral(":name"), name);
        if (!execQuery(query) || !query.next())
            return {};
        return query.value(0);
    };
    const QVariant senderId = idOf(conversation);
    if (senderId.isNull()) {
        qCWarning(lcChatMessageStore) << "Sender not found:" << conversation;
        return {};
    }
    const QVariant receiverId = idOf(reader);
    if (receiverId.isNull()) {
        qCWarning(lcChatMessageStore) << "Receiver not found:" << reader;
        return {};
    }
    const bool group = conversation.contains(QLatin1String("groups"));
    // The marker of a group has the group as receiver and the reader as sender, the opposite of a
    // conversation between two. The text swaps the columns, so the values can be bound alike in
    // both cases.
    QSqlQuery marker = prepareQuery(
            group ? QStringLiteral(
                    "SELECT seen_event_id FROM chatmarker WHERE sender_id = :receiver_id AND receiver_id ="
                    " :sender_id LIMIT 1")
                  : QStringLiteral("SELECT seen_event_id FROM chatmarker WHERE sender_id = :sender_id AND receiver_id ="
                                   " :receiver_id"));
    marker.bindValue(QStringLiteral(":sender_id"), senderId);
    marker.bindValue(QStringLiteral(":receiver_id"), receiverId);
    if (!execQuery(marker) || !marker.next()) {
        qCWarning(lcChatMessageStore) << "No chatmarker found for sender_id:" << senderId.toLongLong()
                                      << "receiver_id:" << receiverId.toLongLong();
        return {};
    }
    const qint64 seen = data::resource::numericIdOf(marker.value(0).toString());

    // Cuts the prefix off by its length: for 'events/event-42' the text from the 14th character on
    // is 42.
    const QString number = QStringLiteral("CAST(SUBSTR(cmsg.event_id, LENGTH('events/event-') + 1) AS INTEGER)");
    QSqlQuery query = prepareQuery(
            QStringLiteral("SELECT cmsg.id, cmsg.event_id, cmsg.content, cmsg.tmstmp, cmsg.type, sender_roster.name AS"
                           " sender, receiver_roster.name AS receiver FROM chatmessage cmsg"
                           " INNER JOIN roster sender_roster ON cmsg.sender_id = sender_roster.id"
                           " INNER JOIN roster receiver_roster ON cmsg.receiver_id = receiver_roster.id"
                           " WHERE cmsg.sender_id %1 :sender_id AND cmsg.receiver_id = :receiver_id"
                           " AND %2 > :seen_event_id AND cmsg.type = 0 ORDER BY %2 ASC LIMIT 1;")
                    .arg(group ? QStringLiteral("!=") : QStringLiteral("="), number));
    // For a group the question is turned round: the receiver is the group, and the sender may be
    // anyone but the reader. That is why the reader's id is bound as sender and compared with !=.
    // Between two users the sender is the other one and the comparison is =.
    query.bindValue(QStringLiteral(":sender_id"), group ? receiverId : senderId);
    query.bindValue(QStringLiteral(":receiver_id"), group ? senderId : receiverId);
    query.bindValue(QStringLiteral(":seen_event_id"), seen);
    const QSqlRecord record = firstRecord(query);
    if (record.isEmpty()) {
        qCWarning(lcChatMessageStore) << "No new message found after event_id:" << seen;
        return {};
    }
    return messageFromRecord(record);
}

// Gives the highest event number sent from one to the other, as bare digits: 42, not
// events/event-42. If only rows without a server number are found, the result is 0.
QString ChatMessageStore::lastEventIdForReceiver(const QString &sender, const QString &receiver)
{
    QSqlQuery query = prepareQuery(
            QStringLiteral(
                    "SELECT max(%1) FROM chatmessage WHERE sender_id = (SELECT id FROM roster WHERE name = :sender)"
                    " AND receiver_id = (SELECT id FROM roster WHERE name = :receiver)")
                    .arg(eventNumber(QStringLiteral("event_id"))));
    query.bindValue(QStringLiteral(":sender"), sender);
    query.bindValue(QStringLiteral(":receiver"), receiver);
    // max() gives a row even when no message matches. Its value is NULL then, and that case gives
    // an empty text.
    if (!execQuery(query) || !query.next() || query.value(0).isNull())
        return {};
    return QString::number(util::integerOf<qint64>(query.value(0), 0, util::Fraction::Truncate));
}

// Adds a reaction under the given event id. If the table refuses it as a duplicate, the stored one
// stays and the step succeeds.
bool ChatMessageStore::insertEmojiReaction(const QString &receivingEventId, const QString &eventId,
                                           const QString &sender, const QString &reaction)
{
    auto unit = transaction();
    qCDebug(lcChatMessageStore) << "Inserting emoji reaction" << eventId << "for event" << receivingEventId << "from"
                                << sender << ":" << reaction;
    QSqlQuery insert = prepareQuery(QStringLiteral(
            "INSERT OR IGNORE INTO emojireaction(event_id, sender_id, receiving_event_id, reaction) VALUES"
            " (:event_id, (SELECT id from roster WHERE name=:sender), :receiving_event_id, :reaction);"));
    insert.bindValue(QStringLiteral(":event_id"), eventId);
    insert.bindValue(QStringLiteral(":sender"), sender);
    insert.bindValue(QStringLiteral(":receiving_event_id"), receivingEventId);
    insert.bindValue(QStringLiteral(":reaction"), reaction);
    if (!execQuery(insert)) {
        qCCritical(lcChatMessageStore) << "insert of emoji failed";
        return false;
    }
    return markSuccess(unit);
}

// The row is found by sender, reaction and message; the event id only appears in the log, since
// the removal is an event of its own with another id than the reaction it takes back.
bool ChatMessageStore::deleteEmojiReaction(const QString &receivingEventId, const QString &eventId,
                                           const QString &sender, const QString &reaction)
{
    auto unit = transaction();
    qCDebug(lcChatMessageStore) << "Deleting emoji reaction" << eventId << "for event" << receivingEventId << "from"
                                << sender << ":" << reaction;
    QSqlQuery remove = prepareQuery(QStringLiteral(
            "DELETE FROM emojireaction WHERE sender_id = (SELECT id FROM roster WHERE name = :sender) AND reaction ="
            " :reaction AND receiving_event_id = :receiving_event_id;"));
    remove.bindValue(QStringLiteral(":sender"), sender);
    remove.bindValue(QStringLiteral(":reaction"), reaction);
    remove.bindValue(QStringLiteral(":receiving_event_id"), receivingEventId);
    if (!execQuery(remove)) {
        qCCritical(lcChatMessageStore) << "Deletion of emoji failed";
        return false;
    }
    return markSuccess(unit);
}

// Applies a batch of reaction events in their order, so that adding and then removing the same
// reaction leaves none. Both statements are prepared once and bound anew for each event.
bool ChatMessageStore::applyReceivedEmojiReaction(const QList<vx::proto::event::Event> &events)
{
    if (events.isEmpty())
        return true;
    auto unit = transaction();
    QSqlQuery remove = prepareQuery(QStringLiteral(
            "DELETE FROM emojireaction WHERE sender_id = (SELECT id FROM roster WHERE name = :sender) AND reaction ="
            " :reaction AND receiving_event_id = :receiving_event_id;"));
    QSqlQuery upsert = prepareQuery(QStringLiteral(
            "INSERT OR REPLACE INTO emojireaction(event_id, sender_id, receiving_event_id, reaction) VALUES (:event_id,"
            " COALESCE((SELECT id from roster WHERE name=:sender), ''), :receiving_event_id, :reaction);"));
    for (const auto &event : events) {
        const auto &payload = event.payload().chat_reaction();
        const QString receivingEventId = QString::fromStdString(payload.name());
        const QString reaction = QString::fromStdString(payload.reaction());
        QString sender = QString::fromStdString(event.source());
        // A reaction from within a group names the sender as a participant of that group. The
        // roster knows people by their own path, so the name is converted first.
        if (sender.startsWith(QLatin1String("groups/group-")))
            sender = data::resource::canonicalPath(data::resource::contactPathOfParticipant(sender));
        qCDebug(lcChatMessageStore) << "Writing emoji reaction" << reaction << "from" << sender << "for event"
                                    << QString::fromStdString(event.name()) << "receiving event" << receivingEventId
                                    << "with remove action:" << (payload.remove() ? "true" : "false");
        // The deletion has no :event_id placeholder, so that value is bound for the insert only.
        QSqlQuery &query = payload.remove() ? remove : upsert;
        if (!payload.remove())
            query.bindValue(QStringLiteral(":event_id"), QString::fromStdString(event.name()));
        query.bindValue(QStringLiteral(":sender"), sender);
        query.bindValue(QStringLiteral(":receiving_event_id"), receivingEventId);
        query.bindValue(QStringLiteral(":reaction"), reaction);
        if (!execQuery(query)) {
            qCCritical(lcChatMessageStore) << "insert of emoji failed";
            // One failing event gives up the batch, including what was written for the events
            // before it.
            return false;
        }
    }
    return markSuccess(unit);
}

namespace {

// A conversation's rows come in pages newest first, by time and, among rows
// of the same time, by row_key, the later written first: the message's row
// id, or for a call of the journal its row id less 2^62, so that a call
// follows the messages of its time.
const QStringList MessagePageKeys = {QStringLiteral("tmstmp"), QStringLiteral("row_key")};

// The messages one roster entry sent another, with the pair's read markers,
// as one part of a conversation between two: a range of the conversation's
// time index. All parts of the statement give each column the same affinity
// (the unary "+" leaves it none), or SQLite would not merge them by the keys
// from their indexes and sort the whole conversation for every page instead.
QString directionMessages(const QString &sender, const QString &receiver, bool named)
{
    // In a UNION the first part names the columns for all of them, so only that one needs the
    // aliases.
    const auto as = [named](const char *name) {
        return named ? QStringLiteral(" AS ") + QLatin1String(name) : QString();
    };
    // The thirteen columns must stay in step with those of the calls in conversationMessages(), in
    // number and order. The inner join on chatmarker means that messages of a pair without a
    // marker row do not show up. The sender and receiver arguments are names of placeholders, not
    // values.
    return QStringLiteral("SELECT +cmsg.id") + as("id") + QStringLiteral(", cmsg.id") + as("row_key")
           + QStringLiteral(", cmsg.event_id") + as("event_id") + QStringLiteral(", +cmsg.content") + as("content")
           + QStringLiteral(", cmsg.tmstmp") + as("tmstmp") + QStringLiteral(", +cmsg.type") + as("type")
           + QStringLiteral(", +chatmarker.displayed_event_id") + as("displayed_event_id")
           + QStringLiteral(", +chatmarker.seen_event_id") + as("seen_event_id")
           + QStringLiteral(", (SELECT name FROM roster WHERE id = cmsg.sender_id)") + as("sender")
           + QStringLiteral(", (SELECT name FROM roster WHERE id = cmsg.receiver_id)") + as("receiver")
           + QStringLiteral(", CASE WHEN cmsg.sender_id = (SELECT id FROM roster WHERE name = :accountName)"
                            " THEN 1 ELSE 0 END")
           + as("outbound")
           + QStringLiteral(", (SELECT json_group_array(json_object('sender', r.name, 'emoji', e.reaction))"
                            " FROM emojireaction e INNER JOIN roster r ON r.id = e.sender_id"
                            " WHERE e.receiving_event_id = cmsg.event_id)")
           + as("reactions") + QStringLiteral(", ''") + as("result")
           + QStringLiteral(" FROM chatmessage cmsg INNER JOIN chatmarker ON chatmarker.receiver_id = cmsg.receiver_id"
                            " AND chatmarker.sender_id = cmsg.sender_id"
                            " WHERE cmsg.sender_id = (SELECT id FROM roster WHERE name = %1)"
                            " AND cmsg.receiver_id = (SELECT id FROM roster WHERE name = %2)")
                     .arg(sender, receiver);
}

} // namespace

// Builds the list of a conversation between two users from several parts: the messages of each
// direction, those of a user to itself if there are any, and the calls. The result is a query that
// is read a page at a time by the keys above. With a closed database it is invalid.
data::PagedQuery ChatMessageStore::conversationMessages(const QString &participantA, const QString &participantB)
{
    if (!database().isOpen())
        return {};
    const QString a = QStringLiteral(":participantA");
    const QString b = QStringLiteral(":participantB");
    // The messages whose sender and receiver are both of the two, each
    // direction a part of its own, and the calls of the one with the other.
    // Messages of one of them to itself are rare, and a part costs each page
    // about a third of its time to compile: theirs are read only where there
    // are any when the conversation is read from its start.
    QStringList parts = {directionMessages(a, b, true)};
    // If both names are the same, the first part already holds everything, and a second one would
    // show each message twice.
    if (participantA != participantB) {
        parts << directionMessages(b, a, false);
        QSqlQuery &toItself = cachedQuery(QStringLiteral(
                "SELECT EXISTS (SELECT 1 FROM chatmessage WHERE sender_id = (SELECT id FROM roster WHERE name = ?)"
                " AND receiver_id = (SELECT id FROM roster WHERE name = ?))"));
        // The loop runs over the names of the placeholders, because they go into the SQL text. The
        // names of the users are needed only to ask whether there are such messages.
        for (const QString &participant : {a, b}) {
            const QString &name = participant == a ? participantA : participantB;
            toItself.bindValue(0, name);
            toItself.bindValue(1, name);
            // A failed check counts as none: the conversation is then shown without the messages
            // to itself.
            const bool any = execQuery(toItself) && toItself.next() && toItself.value(0).toBool();
            toItself.finish();
            if (any)
                parts << directionMessages(participant, participant, false);
        }
    }
    // A call in journal row 5 gets the key 5 - 4611686018427387904, a negative number far below
    // the row ids of messages, so the two cannot collide. The journal's time is in seconds and is
    // brought to milliseconds to sort with the messages. Whether a call went out is read from
    // journal.inbound, as source and target are the same for both directions here.
    parts << QStringLiteral(
            "SELECT '', CAST(journal.rowid - 4611686018427387904 AS INTEGER), journal.name, +journal.connected,"
            " CAST(journal.time * 1000 AS INTEGER), '4', '', '', journal.source, journal.target,"
            " NOT journal.inbound, '[]', +journal.result FROM journal"
            " WHERE journal.source = :participantB AND journal.target = :participantA");
    // The parts are wrapped in one SELECT with WHERE 1, so that a further condition can be joined
    // with AND and applies to all of them.
    const QString sql = QStringLiteral("SELECT * FROM (%1) WHERE 1").arg(parts.join(QStringLiteral(" UNION ALL ")));
    return data::PagedQuery(database(), sql,
                            {{QStringLiteral(":accountName"), accountName()}, {a, participantA}, {b, participantB}},
                            MessagePageKeys);
}

// The messages of a group are those it received, from whichever sender. The left join keeps
// messages whose sender has no marker row; their marker columns are NULL. Calls are not part of
// this list.
data::PagedQuery ChatMessageStore::groupConversationMessages(const QString &group)
{
    if (!database().isOpen())
        return {};
    const QString sql = QStringLiteral("SELECT ") + MessageColumns
                        + QStringLiteral(", cmsg.id AS row_key, chatmarker.displayed_event_id,"
                                         " chatmarker.seen_event_id"
                                         " FROM chatmessage cmsg LEFT JOIN chatmarker ON"
                                         " chatmarker.receiver_id = cmsg.receiver_id AND"
                                         " chatmarker.sender_id = cmsg.sender_id"
                                         " WHERE cmsg.receiver_id = (SELECT id FROM roster WHERE name = :group)");
    return data::PagedQuery(database(), sql,
                            {{QStringLiteral(":accountName"), accountName()}, {QStringLiteral(":group"), group}},
                            MessagePageKeys);
}

// Makes a LIKE pattern that finds the text anywhere and takes its wildcards literally: 50% becomes
// %50\%%. The statements using it must name the backslash with ESCAPE. An empty text gives %%,
// which matches any content.
QString ChatMessageStore::containsPattern(const QString &text)
{
    QString escaped = text;
    // The backslash has to come first: done later, it would double the ones added for the percent
    // sign and the underscore.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

namespace {
// The rows of the last search for all results.
const QString SearchRowsTable = QStringLiteral("chat_search_rows");
// The two branches find narrow rows (a message's id and time) once each
// (UNION), newest first; the later stored of one time first. Only the
// messages listed are then read in full (MessageColumns): a limited search's
// at once, all results' a page at a time from the narrow rows of one run,
// each page its own messages as they are then (one gone since is left out).
const QString SearchHits = QStringLiteral(
        "SELECT cmsg.id AS hitId, cmsg.tmstmp AS hitTime FROM chatmessage cmsg WHERE cmsg.type != 3 AND content "
        "LIKE :query ESCAPE '\\' UNION SELECT cmsg.id, cmsg.tmstmp FROM chatmessage cmsg, json_each(cmsg.content) WHERE cmsg.type = 3 AND (key = 'displayName' AND value LIKE :query ESCAPE '\\') AND (json_type(json(cmsg.content), '$.preview') IS NULL)");
// The row id decides between hits of the same time, so that the order is the same with each run.
const QString SearchOrder = QStringLiteral("hitTime DESC, hitId DESC");
// Has to keep the conditions of SearchHits, or the number shown would not match the list. UNION
// ALL is enough, as a message has either type 3 or another and is thus in one branch only.
const QString SearchCount = QStringLiteral(
        "SELECT COUNT(1) FROM (SELECT cmsg.id FROM chatmessage cmsg WHERE cmsg.type != 3 AND content LIKE :query"
        " ESCAPE '\\' UNION ALL SELECT cmsg.id FROM chatmessage cmsg, json_each(cmsg.content) WHERE cmsg.type = 3"
        " AND (key = 'displayName' AND value LIKE :query ESCAPE '\\') AND (json_type(json(cmsg.content), "
        "'$.preview')"
        " IS NULL))");
} // namespace

// Searches on this thread. With a limit of 0 or more the result is one query that finds and reads
// the hits; a negative limit means all hits, which are first written to a table by pagedRows() and
// then read by page.
data::PagedQuery ChatMessageStore::searchQuery(const QString &text, int limit)
{
    if (!database().isOpen())
        return {};
    const QString pattern = containsPattern(text);
    const std::pair<QString, QVariant> account = {QStringLiteral(":accountName"), accountName()};
    if (limit >= 0) {
        // A limited search does not use the table, so the rows left by an earlier full search are
        // dropped here.
        dropPagedRows(SearchRowsTable);
        // The order is given twice: inside it decides which hits fall within the limit, outside it
        // sorts the result, since a join does not promise to keep the order.
        return data::PagedQuery(
                database(),
                QStringLiteral(
                        "WITH hits AS (%1 ORDER BY %2 LIMIT :limit) SELECT %3 FROM hits AS h JOIN chatmessage cmsg ON cmsg.id = h.hitId ORDER BY h.hitTime DESC, h.hitId DESC")
                        .arg(SearchHits, SearchOrder, MessageColumns),
                {account, {QStringLiteral(":query"), pattern}, {QStringLiteral(":limit"), limit}});
    }
    data::PagedQuery rows =
            pagedRows(SearchRowsTable, data::PagedQuery(database(), SearchHits, {{QStringLiteral(":query"), pattern}}),
                      SearchOrder);
    if (rows.isValid()) {
        // Replaces the select from pagedRows(), which would read just ids and times, by one that
        // fetches the messages for them. The hitRow column has to stay, as the pages are keyed by
        // it.
        rows.select =
                QStringLiteral(
                        "SELECT %1, h.rowid AS hitRow FROM temp.%2 AS h JOIN chatmessage cmsg ON cmsg.id = h.hitId WHERE 1")
                        .arg(MessageColumns, SearchRowsTable);
        // The pattern was used up when the table was filled and no longer occurs in the text; the
        // columns of a message need the account's name instead.
        rows.bindings = {account};
    }
    return rows;
}

// Does the search of searchQuery() on the reader and builds the query over its answer in the
// callback. Reading aside yields only the ids of the hits, and their times where a limit is set;
// the messages themselves are read afterwards through the query handed to done.
void ChatMessageStore::search(const QString &text, int limit, QObject *context,
                              std::function<void(data::PagedQuery)> done)
{
    // Stays invalid if the database is closed. It is still passed on, so that it replaces a search
    // already running and done is called with an invalid result.
    data::PagedQuery hits;
    if (database().isOpen()) {
        // All results are read in the order of the rows handed over, which
        // then need not carry the time.
        hits = data::PagedQuery(
                database(),
                limit < 0 ? QStringLiteral("SELECT hitId FROM (%1) ORDER BY %2").arg(SearchHits, SearchOrder)
                          : SearchHits + QStringLiteral(" ORDER BY ") + SearchOrder,
                {{QStringLiteral(":query"), containsPattern(text)}});
        if (limit >= 0) {
            // Appended last, because LIMIT has to follow ORDER BY.
            hits.select += QStringLiteral(" LIMIT :limit");
            hits.bindings.append({QStringLiteral(":limit"), limit});
        }
    }
    // Taken now and carried along by the callback, so the answer is read for the account that
    // asked.
    const std::pair<QString, QVariant> account = {QStringLiteral(":accountName"), accountName()};
    pagedRowsAside(SearchRowsTable, hits, context, [limit, account, done = std::move(done)](data::PagedQuery rows) {
        // No rows object means that the search failed or had no text. A search without hits is
        // different: it has an object with no rows in it.
        if (!rows.found) {
            done({});
            return;
        }
        const QString read =
                QStringLiteral("SELECT %1%2 FROM %3 AS h JOIN chatmessage cmsg ON cmsg.id = h.hitId")
                        .arg(MessageColumns, limit < 0 ? QStringLiteral(", h.hitRow") : QString(), SearchRowsTable);
        // All hits are read by page, in the order given by hitRow, so the keys are kept and no
        // ORDER BY is needed. A limited result is read in one go: it is sorted by time here and
        // its keys are cleared.
        if (limit < 0) {
            rows.select = read;
        } else {
            rows.select = read + QStringLiteral(" ORDER BY h.hitTime DESC, h.hitId DESC");
            rows.keys.clear();
        }
        rows.bindings = {account};
        done(std::move(rows));
    });
}

// Counts the hits on this thread. A failed query gives 0, as if nothing had been found.
int ChatMessageStore::searchCount(const QString &text)
{
    QSqlQuery query = prepareQuery(SearchCount);
    query.bindValue(QStringLiteral(":query"), containsPattern(text));
    if (!execQuery(query) || !query.next())
        return 0;
    return query.value(0).toInt();
}

void ChatMessageStore::searchCount(const QString &text, QObject *context, std::function<void(int)> done)
{
    // Uses a slot name of its own, so that a count and a search for the same text can run side by
    // side: a newer read replaces only those with the same slot.
    readAside(QStringLiteral("chat_search_count"), {{SearchCount, {{QStringLiteral(":query"), containsPattern(text)}}}},
              context, [done = std::move(done)](bool ok, const QList<ReadRows> &rows, const QString &) {
                  // The number of rows is tested before the first value is taken, since taking it
                  // from an empty list is not allowed. A failure is reported as 0.
                  done(ok && !rows.isEmpty() && rows.first().rows > 0 ? rows.first().values.first().toInt() : 0);
              });
}

// Finds the messages a notification is still due for, from users and groups alike. The result has
// no fixed order, as the statement ends without ORDER BY.
QList<data::ChatMessagePtr> ChatMessageStore::findMessagesNotDisplayed()
{
    qCDebug(lcChatMessageStore) << "findMessagesNotDisplayed()";
    // Whatever marker got furthest counts: with displayed at 40, read offline at 38 and seen at
    // 42, messages from 43 on are returned.
    const QString display = QStringLiteral("MAX(%1, %2, %3)")
                                    .arg(markerNumber(QStringLiteral("c.displayed_event_id")),
                                         markerNumber(QStringLiteral("c.offline_seen_event_id")),
                                         markerNumber(QStringLiteral("c.seen_event_id")));
    const QString number = eventNumber(QStringLiteral("cmsg.event_id"));
    // Walked from the marker rows (one a conversation) into the
    // conversation indexes, so that only the messages beyond a marker are
    // read: asked of every message instead, the conditions cost a scan of
    // the whole table per branch, some 35 ms on the GUI thread after a
    // replay of 50,000 events. The join order and the indexes are fixed, as
    // for the unread counts. A pair without a marker row has nothing to
    // notify, as before.
    QSqlQuery query = prepareQuery(
            QStringLiteral("SELECT ") + MessageColumns
            + QStringLiteral(" FROM chatmarker c"
                             " INNER JOIN roster s ON s.id = c.sender_id"
                             " INNER JOIN roster r ON r.id = c.receiver_id"
                             " CROSS JOIN chatmessage cmsg INDEXED BY Idx_chatmessage_conversation"
                             "  ON cmsg.sender_id = c.sender_id AND cmsg.receiver_id = c.receiver_id"
                             " WHERE s.name != :accountName AND r.type != 1 AND s.hidden != 1"
                             " AND cmsg.type IN (0, 3) AND %1 > %2"
                             " UNION SELECT ")
                      .arg(number, display)
            + MessageColumns
            + QStringLiteral(" FROM chatmarker c"
                             " INNER JOIN roster g ON g.id = c.receiver_id"
                             " CROSS JOIN chatmessage cmsg INDEXED BY Idx_chatmessage_receiver_event"
                             "  ON cmsg.receiver_id = c.receiver_id"
                             " WHERE c.sender_id = (SELECT id FROM roster WHERE name = :accountName)"
                             " AND g.type = 1 AND g.hidden != 1 AND %1 > %2 AND cmsg.type IN (0, 3)"
                             " AND ((SELECT name FROM roster WHERE roster.id = cmsg.sender_id) != :accountName)")
                      .arg(number, display));
    // Used by the message columns to tell outgoing messages, and by both halves to leave out what
    // the account sent itself.
    query.bindValue(QStringLiteral(":accountName"), accountName());
    QList<data::ChatMessagePtr> messages;
    if (!execQuery(query))
        return messages;
    while (query.next()) {
        // A record from which no message can be made is left out, so the list holds no null
        // pointers.
        if (auto message = messageFromRecord(query.record()))
            messages.append(message);
    }
    return messages;
}

// Reads one message by its event id. The result is the plain pointer from fromSqlRecord(), not
// wrapped as in messageFromRecord(), and null if the database is closed, the query fails or the
// event is not stored.
data::ChatMessage *ChatMessageStore::messageByName(const QString &eventId)
{
    if (!database().isOpen())
        return nullptr;
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT ") + MessageColumns
                                   + QStringLiteral(" FROM chatmessage cmsg WHERE cmsg.event_id = :name;"));
    query.bindValue(QStringLiteral(":accountName"), accountName());
    query.bindValue(QStringLiteral(":name"), eventId);
    const QSqlRecord record = firstRecord(query);
    return record.isEmpty() ? nullptr : ChatMessage::fromSqlRecord(record, account());
}

// Gives the head of the queue of actions made offline: the oldest by time, and of the same time
// the one stored first. Nothing is removed here, so the same message comes back until its row is
// deleted or gets another type.
data::ChatMessagePtr ChatMessageStore::oldestOfflineMessage()
{
    QSqlQuery query =
            prepareQuery(QStringLiteral("SELECT ") + MessageColumns
                         + QStringLiteral(" FROM chatmessage cmsg WHERE cmsg.type IN (:offlineMessage,"
                                          " :offlineFileAsset, :offlineDeleteFileAsset, :offlineDeleteMessage,"
                                          " :offlineEmojiReaction) ORDER BY tmstmp ASC, cmsg.id ASC LIMIT 1;"));
    query.bindValue(QStringLiteral(":accountName"), accountName());
    query.bindValue(QStringLiteral(":offlineMessage"), int(ChatMessage::OfflineMessage));
    query.bindValue(QStringLiteral(":offlineFileAsset"), int(ChatMessage::OfflineFileAsset));
    query.bindValue(QStringLiteral(":offlineDeleteFileAsset"), int(ChatMessage::OfflineDeleteAsset));
    query.bindValue(QStringLiteral(":offlineDeleteMessage"), int(ChatMessage::OfflineDeleteMessage));
    query.bindValue(QStringLiteral(":offlineEmojiReaction"), int(ChatMessage::OfflineEmojiReaction));
    const QSqlRecord record = firstRecord(query);
    return record.isEmpty() ? data::ChatMessagePtr() : messageFromRecord(record);
}

// Works like oldestOfflineMessage(), for messages with a shared image: oldest first, the row id
// deciding between equal times, and a null message if there is none.
data::ChatMessagePtr ChatMessageStore::oldestSharedImageMessage()
{
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT ") + MessageColumns
                                   + QStringLiteral(" FROM chatmessage cmsg WHERE cmsg.type = :sharedImageAsset"
                                                    " ORDER BY tmstmp ASC, cmsg.id ASC LIMIT 1;"));
    query.bindValue(QStringLiteral(":accountName"), accountName());
    query.bindValue(QStringLiteral(":sharedImageAsset"), int(ChatMessage::SharedImageAsset));
    const QSqlRecord record = firstRecord(query);
    return record.isEmpty() ? data::ChatMessagePtr() : messageFromRecord(record);
}

bool ChatMessageStore::hasOfflineMessages()
{
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT count(1) FROM chatmessage WHERE type IN (5, 6, 7)"));
    // A failed query answers false, the same as an empty queue.
    return execQuery(query) && query.next() && query.value(0).toInt() > 0;
}

// Gives the time of the latest activity of a conversation. For a group that is its newest message;
// between two users the newest message and the newest call are compared, and the later one wins.
// The journal keeps seconds, so a call at 1700000100 is taken as 1700000100000 and beats a message
// at 1700000000000.
QDateTime ChatMessageStore::lastMessageTime(const QString &participantA, const QString &participantB)
{
    QSqlQuery query = prepareQuery(
            data::resource::isGroup(participantB)
                    ? QStringLiteral(
                            "SELECT max(tmstmp) FROM chatmessage WHERE receiver_id IN (SELECT id FROM roster WHERE"
                            " name=:participantB);")
                    : QStringLiteral(
                            "SELECT max(tmstmp) as tmstmp FROM chatmessage WHERE sender_id IN (SELECT id FROM roster"
                            " WHERE name IN (:participantA, :participantB)) AND receiver_id IN (SELECT id FROM roster"
                            " WHERE name IN (:participantA, :participantB)) UNION SELECT max(time*1000) as tmstmp"
                            " FROM journal j WHERE (j.source=:participantB AND j.target=:participantA)"
                            " ORDER BY tmstmp DESC LIMIT 1;"));
    // The text for a group has no such placeholder, so the value is bound only for the other one.
    if (!data::resource::isGroup(participantB))
        query.bindValue(QStringLiteral(":participantA"), participantA);
    query.bindValue(QStringLiteral(":participantB"), participantB);
    // A failed query gives an invalid time, while one that ran gives a valid time in UTC.
    if (!execQuery(query))
        return {};
    const qint64 msecs = query.next() ? util::integerOf<qint64>(query.value(0), 0, util::Fraction::Truncate) : 0;
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

// Looks at messages between the two only, in both directions; unlike in lastMessageTime(), calls
// are not considered. Each placeholder occurs twice in the text and is bound once by name.
QDateTime ChatMessageStore::firstMessageTime(const QString &participantA, const QString &participantB)
{
    QSqlQuery query = prepareQuery(QStringLiteral(
            "SELECT min(tmstmp) FROM chatmessage WHERE sender_id IN (SELECT id FROM roster WHERE name IN (:participantA,"
            " :participantB)) AND receiver_id IN (SELECT id FROM roster WHERE name IN (:participantA, :participantB))"));
    query.bindValue(QStringLiteral(":participantA"), participantA);
    query.bindValue(QStringLiteral(":participantB"), participantB);
    if (!execQuery(query))
        return {};
    const qint64 msecs = query.next() ? util::integerOf<qint64>(query.value(0), 0, util::Fraction::Truncate) : 0;
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

} // namespace service::store
