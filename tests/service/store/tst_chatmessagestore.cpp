#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <limits>
#include <memory>

#include "data/account.h"
#include "data/chat/chatmessage.h"
#include "data/chat/conversation.h"
#include "data/chat/group.h"
#include "data/pagedquerymodel.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "event.pb.h"
#include "storefixture.h"

using data::ChatMessage;
using service::store::ChatMessageStore;
using service::store::RosterStore;
using storetest::chatMessage;
using storetest::StoreFixture;

namespace {
const QString Me = QStringLiteral("users/user-1");
const QString Alice = QStringLiteral("users/user-2");
const QString Bob = QStringLiteral("users/user-3");
const QString Team = QStringLiteral("groups/group-5");

QString eventName(int number)
{
    return QStringLiteral("events/event-%1").arg(number);
}

QString fileBody(const QString &displayName, bool withPreview)
{
    QJsonObject file{{QStringLiteral("displayName"), displayName}};
    if (withPreview) {
        file.insert(QStringLiteral("preview"), QStringLiteral("AAAA"));
        file.insert(QStringLiteral("previewFileType"), QStringLiteral("jpg"));
    }
    return QString::fromUtf8(QJsonDocument(file).toJson(QJsonDocument::Compact));
}

vx::proto::event::Event participantEvent(const QString &name, const QString &source, const QString &target, bool added)
{
    vx::proto::event::Event event;
    event.set_name(name.toStdString());
    event.set_source(source.toStdString());
    event.set_target(target.toStdString());
    event.mutable_update_time()->set_seconds(1700000000);
    event.mutable_update_time()->set_nanos(999);
    if (added)
        event.mutable_payload()->mutable_chat_participantadded();
    else
        event.mutable_payload()->mutable_chat_participantdeleted();
    return event;
}

vx::proto::event::Event reactionEvent(const QString &name, const QString &source, const QString &message,
                                      const QString &emoji, bool remove)
{
    vx::proto::event::Event event;
    event.set_name(name.toStdString());
    event.set_source(source.toStdString());
    auto *reaction = event.mutable_payload()->mutable_chat_reaction();
    reaction->set_name(message.toStdString());
    reaction->set_reaction(emoji.toStdString());
    reaction->set_remove(remove);
    return event;
}

// Every row of a conversation as its list reads them, all pages fetched.
QList<QSqlRecord> allRows(data::PagedQuery query)
{
    data::PagedQueryModel model;
    model.setQuery(std::move(query));
    while (model.canFetchMore())
        model.fetchMore();
    QList<QSqlRecord> rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append(model.record(row));
    return rows;
}
} // namespace

// The chat message store on a real file: the account, two colleagues and a
// group are written through the roster store, the messages through the
// store's own writes.
class TestChatMessageStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void offlineMessageIsConfirmedOrDeleted();
    void receivedTextReplacesStoredRow();
    void emptyBodyNeverDeletesStoredRow_data();
    void emptyBodyNeverDeletesStoredRow();
    void fileMessageReplacesUploadAndKeepsPreview();
    void messageWithoutRosterEntryIsSkippedWithWarning();
    void skippedMessagesFollowTheRosterOfEachWrite();
    void participantEventsFallBackToAccountAndGroup();
    void participantEventTimeIsClamped_data();
    void participantEventTimeIsClamped();
    void purgeKeepsUnsentAndNewerMessages();
    void unreadCountsFollowReadMarkers();
    void notDisplayedFollowsEveryMarker();
    void markersNeverMoveBackwards();
    void markerMovesOnlyItsOwnRowForward_data();
    void markerMovesOnlyItsOwnRowForward();
    void offlineReadStaysPendingUntilSeenMarker();
    void firstUnseenMessage_data();
    void firstUnseenMessage();
    void reactionsAreReplacedByServerId();
    void conversationJoinsJournalRows();
    void conversationPagesReadRangesOfTheTimeIndexes_data();
    void conversationPagesReadRangesOfTheTimeIndexes();
    void searchTakesWildcardsLiterally_data();
    void searchTakesWildcardsLiterally();
    void downloadPathIsAnnouncedOnlyForStoredRows();
    void failedStatementFailsTheUnit();

private:
    int count(const QString &where = QString()) const
    {
        return m_fixture
                ->scalar(QStringLiteral("SELECT count(*) FROM chatmessage")
                         + (where.isEmpty() ? QString() : " WHERE " + where))
                .toInt();
    }
    QString content(const QString &eventId) const
    {
        return m_fixture->scalar(QStringLiteral("SELECT content FROM chatmessage WHERE event_id='%1'").arg(eventId))
                .toString();
    }
    bool write(const QList<data::ChatMessagePtr> &messages) { return m_chat->writeMessage(messages); }

    std::unique_ptr<StoreFixture> m_fixture;
    QSharedPointer<ChatMessageStore> m_chat;
    int m_round = 0;
};

void TestChatMessageStore::init()
{
    const QString file = QStringLiteral("chat-%1.db").arg(++m_round);
    QFile::remove(QDir(storetest::userDirectory()).filePath(file));
    m_fixture = std::make_unique<StoreFixture>(file, false);
    m_fixture->account()->setName(Me);
    m_fixture->account()->setFullName(QStringLiteral("Me Myself"));
    m_fixture->registry()->initialize();
    m_chat = m_fixture->get<ChatMessageStore>();

    auto roster = m_fixture->get<RosterStore>();
    QVERIFY(roster->insertUser(m_fixture->registry()->account()));
    auto alice = data::RosterUser::create(Alice);
    alice->setFullName(QStringLiteral("Alice"));
    auto bob = data::RosterUser::create(Bob);
    auto group = data::Group::createShared(Team, m_fixture->account());
    QVERIFY(roster->writeRosterItemList({alice, bob, group}));
    m_fixture->account()->roster()->initialize(roster->loadRosterItems());
    // The account's marker row in the group.
    QVERIFY(m_chat->initChatMarkers(Me, Team));
}

void TestChatMessageStore::cleanup()
{
    m_chat.reset();
    m_fixture.reset();
}

void TestChatMessageStore::offlineMessageIsConfirmedOrDeleted()
{
    QSignalSpy refresh(m_fixture->account()->conversation(), &data::Conversation::doRefreshMessages);
    QVERIFY(!m_chat->hasOfflineMessages());
    QVERIFY(!m_chat->oldestOfflineMessage());

    auto first = chatMessage("tmp/message-a", Me, Alice, "first", 2000, ChatMessage::OfflineMessage);
    auto second = chatMessage("tmp/message-b", Me, Alice, "second", 1000, ChatMessage::OfflineMessage);
    QVERIFY(write({first, second}));
    QVERIFY(m_chat->hasOfflineMessages());
    auto oldest = m_chat->oldestOfflineMessage();
    QVERIFY(oldest);
    QCOMPARE(oldest->eventId(), QStringLiteral("tmp/message-b"));
    QVERIFY(oldest->outbound());
    QCOMPARE(oldest->senderPtr(), data::ContactPtr(m_fixture->registry()->account()));

    // The server's answer names the row.
    m_chat->confirmOfflineMessage(oldest, eventName(10));
    QCOMPARE(m_fixture->scalar("SELECT type FROM chatmessage WHERE event_id='events/event-10'").toInt(), 0);
    QCOMPARE(content(eventName(10)), QStringLiteral("second"));

    // The server's row came first through the event stream: the temporary
    // row goes instead.
    QVERIFY(write({chatMessage(eventName(11), Me, Alice, "first", 2000)}));
    m_chat->confirmOfflineMessage(first, eventName(11));
    QCOMPARE(count("event_id LIKE 'tmp/%'"), 0);
    QCOMPARE(count(), 2);

    // Only offline texts are confirmed.
    m_chat->confirmOfflineMessage(chatMessage(eventName(10), Me, Alice, "x", 1), eventName(99));
    QCOMPARE(count("event_id='events/event-99'"), 0);

    // A message deleted before it was sent; the open chat refreshes.
    QVERIFY(write({chatMessage("tmp/message-c", Me, Alice, "third", 3000, ChatMessage::OfflineDeleteMessage)}));
    QVERIFY(m_chat->hasOfflineMessages() == false); // not a waiting text or file
    QVERIFY(m_chat->oldestOfflineMessage());
    refresh.clear();
    QVERIFY(m_chat->deleteMessage(QStringLiteral("tmp/message-c")));
    QCOMPARE(refresh.count(), 1);
    QVERIFY(!m_chat->oldestOfflineMessage());
    QVERIFY(m_chat->deleteMessage(QStringLiteral("tmp/message-none")));
}

void TestChatMessageStore::receivedTextReplacesStoredRow()
{
    QVERIFY(write({chatMessage(eventName(1), Alice, Me, "hello", 1000)}));
    const qint64 id = m_fixture->scalar("SELECT id FROM chatmessage").toLongLong();
    QVERIFY(write({chatMessage(eventName(1), Alice, Me, "hello, edited", 1500)}));
    QCOMPARE(count(), 1);
    QCOMPARE(content(eventName(1)), QStringLiteral("hello, edited"));
    QCOMPARE(m_fixture->scalar("SELECT tmstmp FROM chatmessage").toLongLong(), 1500);

    // Messages that carry their row id keep it.
    auto withId = chatMessage(eventName(2), Alice, Me, "numbered", 1600);
    withId->setId(id + 100);
    QVERIFY(write({withId}));
    QCOMPARE(m_fixture->scalar("SELECT id FROM chatmessage WHERE event_id='events/event-2'").toLongLong(), id + 100);

    std::unique_ptr<ChatMessage> byName(m_chat->messageByName(eventName(2)));
    QVERIFY(byName);
    QCOMPARE(byName->body(), QStringLiteral("numbered"));
    QVERIFY(!byName->outbound());
    QCOMPARE(byName->senderPtr()->fullName(), QStringLiteral("Alice"));
    QVERIFY(!m_chat->messageByName(eventName(77)));
    QVERIFY(write({}));
}

void TestChatMessageStore::emptyBodyNeverDeletesStoredRow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("stored");
    QTest::newRow("text") << int(ChatMessage::Message) << "kept text";
    QTest::newRow("file") << int(ChatMessage::FileAsset) << fileBody("a.pdf", false);
}

void TestChatMessageStore::emptyBodyNeverDeletesStoredRow()
{
    QFETCH(int, type);
    QFETCH(QString, stored);
    QVERIFY(write({chatMessage(eventName(3), Alice, Me, stored, 1000, ChatMessage::Type(type))}));
    auto empty = chatMessage(eventName(3), Alice, Me, QString(), 2000, ChatMessage::Type(type));
    empty->setFileName(QStringLiteral("a.pdf"));
    QVERIFY(write({empty}));
    QCOMPARE(content(eventName(3)), stored);
}

void TestChatMessageStore::fileMessageReplacesUploadAndKeepsPreview()
{
    // Two temporary rows of the same upload: only the newest makes way.
    QVERIFY(write(
            {chatMessage("tmp/message-1", Me, Alice, fileBody("report.pdf", false), 1000, ChatMessage::FileAsset),
             chatMessage("tmp/message-2", Me, Alice, fileBody("report.pdf", false), 2000, ChatMessage::FileAsset)}));
    auto received = chatMessage(eventName(20), Me, Alice, fileBody("report.pdf", false), 3000, ChatMessage::FileAsset);
    received->setFileName(QStringLiteral("report.pdf"));
    QVERIFY(write({received}));
    QCOMPARE(count("event_id LIKE 'tmp/%'"), 1);
    QCOMPARE(count("event_id='tmp/message-1'"), 1);

    // A stored version without preview gives way to the one with it ...
    auto withPreview =
            chatMessage(eventName(20), Me, Alice, fileBody("report.pdf", true), 3000, ChatMessage::FileAsset);
    withPreview->setFileName(QStringLiteral("report.pdf"));
    QVERIFY(write({withPreview}));
    QVERIFY(content(eventName(20)).contains(QLatin1String("preview")));
    // ... and a stored version with preview stays.
    QVERIFY(write({received}));
    QVERIFY(content(eventName(20)).contains(QLatin1String("preview")));
    QCOMPARE(count("event_id='events/event-20'"), 1);

    // The upload's own row takes the uploaded content.
    QVERIFY(write({chatMessage("tmp/message-9", Me, Bob, "{}", 1000, ChatMessage::OfflineFileAsset)}));
    auto upload = chatMessage("tmp/message-9", Me, Bob, fileBody("draft.txt", true), 4000, ChatMessage::FileAsset);
    QVERIFY(m_chat->updateMessageContent(upload));
    QCOMPARE(m_fixture->scalar("SELECT tmstmp FROM chatmessage WHERE event_id='tmp/message-9'").toLongLong(), 4000);
    QCOMPARE(m_fixture->scalar("SELECT type FROM chatmessage WHERE event_id='tmp/message-9'").toInt(), 3);
}

void TestChatMessageStore::messageWithoutRosterEntryIsSkippedWithWarning()
{
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("events/event-30.*not stored.*users/user-404")));
    QVERIFY(write({chatMessage(eventName(30), QStringLiteral("users/user-404"), Me, "who?", 1000),
                   chatMessage(eventName(31), Alice, Me, "known", 1000)}));
    QCOMPARE(count(), 1);
}

void TestChatMessageStore::skippedMessagesFollowTheRosterOfEachWrite()
{
    const QString stranger = QStringLiteral("users/user-404");
    const QString gone = QStringLiteral("users/user-405");
    // Every skipped message is reported, also when its participant was
    // missing for an earlier message of the same write.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("events/event-30.*not stored.*user-404")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("events/event-31.*not stored.*user-405")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("events/event-33.*not stored.*user-404")));
    QVERIFY(write({chatMessage(eventName(30), stranger, Me, "first", 1000),
                   chatMessage(eventName(31), Alice, gone, "second", 1001),
                   chatMessage(eventName(32), Alice, Me, "third", 1002),
                   chatMessage(eventName(33), stranger, Alice, "fourth", 1003)}));
    QCOMPARE(count(), 1);
    QCOMPARE(m_fixture
                     ->scalar("SELECT sender_id = (SELECT id FROM roster WHERE name = 'users/user-2')"
                              " AND receiver_id = (SELECT id FROM roster WHERE name = 'users/user-1')"
                              " FROM chatmessage WHERE event_id = 'events/event-32'")
                     .toInt(),
             1);

    // Once the colleague has a roster row, the next write stores the
    // messages from them.
    QVERIFY(m_fixture->get<RosterStore>()->writeRosterItemList({data::RosterUser::create(stranger)}));
    QVERIFY(write({chatMessage(eventName(30), stranger, Me, "first", 1000),
                   chatMessage(eventName(33), stranger, Alice, "fourth", 1003)}));
    QCOMPARE(count(), 3);
    QCOMPARE(m_fixture
                     ->scalar("SELECT count(*) FROM chatmessage c JOIN roster s ON s.id = c.sender_id"
                              " WHERE s.name = 'users/user-404'")
                     .toInt(),
             2);
}

void TestChatMessageStore::participantEventsFallBackToAccountAndGroup()
{
    QSignalSpy refresh(m_fixture->account()->conversation(), &data::Conversation::doRefreshMessages);
    m_chat->onParticipantEvents({
            participantEvent(eventName(40), Team + "/participants/user-2", Team + "/assets", true),
            // Neither sender nor receiver in the roster.
            participantEvent(eventName(41), "groups/group-5/participants/user-404", "groups/group-404", false),
    });
    QCOMPARE(refresh.count(), 1);
    QSqlQuery rows(m_fixture->db());
    QVERIFY(rows.exec(
            "SELECT event_id, (SELECT name FROM roster WHERE id=sender_id), (SELECT name FROM roster WHERE id=receiver_id), type, tmstmp, content FROM chatmessage ORDER BY event_id"));
    QVERIFY(rows.next());
    QCOMPARE(rows.value(1).toString(), Alice);
    QCOMPARE(rows.value(2).toString(), Team);
    QCOMPARE(rows.value(3).toInt(), 1);
    QCOMPARE(rows.value(4).toLongLong(), 1700000000000LL);
    QCOMPARE(QJsonDocument::fromJson(rows.value(5).toString().toUtf8()).object().value("name").toString(),
             Team + "/participants/user-2");
    QVERIFY(rows.next());
    QCOMPARE(rows.value(1).toString(), Me);
    QCOMPARE(rows.value(2).toString(), Team);
    QCOMPARE(rows.value(3).toInt(), 2);

    // Read back: the participant's name from the roster.
    QStringList bodies;
    for (const QSqlRecord &row : allRows(m_chat->groupConversationMessages(Team))) {
        std::unique_ptr<ChatMessage> message(ChatMessage::fromSqlRecord(row, m_fixture->account()));
        bodies.append(message->body());
    }
    bodies.sort();
    QCOMPARE(bodies, (QStringList{"Participant Alice joined", "Unknown participant left"}));

    // Anonymous call participants need the group's row.
    m_chat->insertAnonymousParticipantEvent(QStringLiteral("Caller"), Team, 1);
    QCOMPARE(count("type=1 AND content LIKE '%Caller%'"), 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("insert anonymous participant event failed")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("SQL Query failed")));
    m_chat->insertAnonymousParticipantEvent(QStringLiteral("Caller"), QStringLiteral("groups/group-404"), 1);
}

// A server time outside the timestamp's range is stored as its first or
// last second instead of overflowing into an arbitrary one.
void TestChatMessageStore::participantEventTimeIsClamped_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<bool>("warned");
    QTest::newRow("recent") << qint64(1700000000) << qint64(1700000000000) << false;
    QTest::newRow("before epoch") << qint64(-5) << qint64(-5000) << false;
    QTest::newRow("int64 max") << std::numeric_limits<qint64>::max() << qint64(253402300799000) << true;
    QTest::newRow("int64 min") << std::numeric_limits<qint64>::min() << qint64(-62135596800000) << true;
    QTest::newRow("first second past milliseconds")
            << std::numeric_limits<qint64>::max() / 1000 + 1 << qint64(253402300799000) << true;
}

void TestChatMessageStore::participantEventTimeIsClamped()
{
    QFETCH(qint64, seconds);
    QFETCH(qint64, stored);
    QFETCH(bool, warned);
    auto event = participantEvent(eventName(50), Team + "/participants/user-2", Team, true);
    event.mutable_update_time()->set_seconds(seconds);
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("participant event time out of range")));
    m_chat->onParticipantEvents({event});
    QCOMPARE(m_fixture->scalar(QStringLiteral("SELECT tmstmp FROM chatmessage WHERE event_id='%1'").arg(eventName(50)))
                     .toLongLong(),
             stored);
}

void TestChatMessageStore::purgeKeepsUnsentAndNewerMessages()
{
    QVERIFY(write({chatMessage(eventName(8), Alice, Me, "old", 1000),
                   chatMessage(eventName(9), Alice, Me, "older", 900),
                   chatMessage(eventName(12), Alice, Me, "new", 2000),
                   chatMessage("tmp/message-x", Me, Alice, "unsent", 3000, ChatMessage::OfflineMessage)}));
    m_chat->insertAnonymousParticipantEvent(QStringLiteral("Caller"), Team, 1);
    QVERIFY(m_chat->insertEmojiReaction(eventName(8), "tmp/message-r1", Me, "+1"));
    QVERIFY(m_chat->insertEmojiReaction(eventName(12), "tmp/message-r2", Me, "+1"));

    QVERIFY(m_chat->purgeMessages(9));
    QCOMPARE(count("event_id IN ('events/event-8', 'events/event-9')"), 0);
    QCOMPARE(count(), 3);
    QCOMPARE(count("event_id='tmp/message-x'"), 1);
    // The reactions of the purged messages go with them.
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM emojireaction").toInt(), 1);
    QCOMPARE(m_fixture->scalar("SELECT receiving_event_id FROM emojireaction").toString(), eventName(12));
}

void TestChatMessageStore::unreadCountsFollowReadMarkers()
{
    QVERIFY(write({chatMessage(eventName(1), Alice, Me, "a1", 1), chatMessage(eventName(2), Alice, Me, "a2", 2),
                   chatMessage(eventName(3), Alice, Me, fileBody("f.txt", false), 3, ChatMessage::FileAsset),
                   chatMessage(eventName(4), Me, Alice, "mine", 4), chatMessage(eventName(5), Bob, Team, "g1", 5),
                   chatMessage(eventName(6), Me, Team, "g2", 6), chatMessage(eventName(7), Alice, Team, "g3", 7),
                   chatMessage(eventName(8), Alice, Me, "joined", 8, ChatMessage::ParticipantAdded)}));
    QHash<QString, QVariant> expected{{Alice, 3}, {Team, 2}};
    QCOMPARE(m_chat->unreadCountsBySender(), expected);
    QCOMPARE(m_chat->totalUnreadCount(), 5);

    QVERIFY(m_chat->setSeenMarker(Alice, Me, eventName(2)));
    QVERIFY(m_chat->setSeenMarker(Me, Team, eventName(5)));
    expected = {{Alice, 1}, {Team, 1}};
    QCOMPARE(m_chat->unreadCountsBySender(), expected);

    // Displayed but not seen: still unread, no longer to be notified.
    QVERIFY(m_chat->setDisplayedMarker(Alice, Me, eventName(3)));
    QCOMPARE(m_chat->unreadCountsBySender(), expected);
    QStringList notDisplayed;
    for (const auto &message : m_chat->findMessagesNotDisplayed())
        notDisplayed.append(message->eventId());
    QCOMPARE(notDisplayed, QStringList{eventName(7)});

    // Hidden partners and groups count nothing.
    QVERIFY(m_fixture->get<RosterStore>()->setHidden(Team, true));
    QCOMPARE(m_chat->unreadCountsBySender(), (QHash<QString, QVariant>{{Alice, 1}}));
    QCOMPARE(m_chat->lastEventIdForReceiver(Alice, Me), QStringLiteral("8"));
    QVERIFY(m_chat->lastEventIdForReceiver(Bob, Me).isNull());
}

// The messages still to be notified: colleagues' texts and files beyond
// the conversation's displayed, seen and offline-seen markers (compared
// as event numbers), never the account's own, nor a hidden colleague's
// or group's, in the order they were stored.
void TestChatMessageStore::notDisplayedFollowsEveryMarker()
{
    QVERIFY(write({chatMessage(eventName(1), Alice, Me, "a1", 1),
                   chatMessage(eventName(2), Alice, Me, fileBody("f.txt", false), 2, ChatMessage::FileAsset),
                   chatMessage(eventName(4), Me, Alice, "mine", 3), chatMessage(eventName(9), Bob, Me, "b1", 4),
                   chatMessage(eventName(10), Bob, Me, "b2", 5), chatMessage(eventName(5), Bob, Team, "g1", 6),
                   chatMessage(eventName(6), Me, Team, "g2", 7), chatMessage(eventName(11), Alice, Team, "g3", 8),
                   chatMessage(eventName(12), Alice, Me, "joined", 9, ChatMessage::ParticipantAdded)}));
    const auto notDisplayed = [this] {
        QList<int> numbers;
        for (const auto &message : m_chat->findMessagesNotDisplayed())
            numbers.append(message->eventId().section(QLatin1Char('-'), -1).toInt());
        return numbers;
    };
    QCOMPARE(notDisplayed(), (QList<int>{1, 2, 9, 10, 5, 11}));

    QVERIFY(m_chat->setDisplayedMarker(Bob, Me, eventName(9)));
    QCOMPARE(notDisplayed(), (QList<int>{1, 2, 10, 5, 11}));
    // A hidden colleague's own conversation goes, his messages in a group stay.
    QVERIFY(m_fixture->get<RosterStore>()->setHidden(Bob, true));
    QCOMPARE(notDisplayed(), (QList<int>{1, 2, 5, 11}));
    QVERIFY(m_chat->setSeenMarker(Me, Team, eventName(5)));
    QCOMPARE(notDisplayed(), (QList<int>{1, 2, 11}));
    QVERIFY(m_chat->markConversationSeenOffline(Alice, Me));
    QCOMPARE(notDisplayed(), QList<int>{11});
    QVERIFY(m_fixture->get<RosterStore>()->setHidden(Team, true));
    QVERIFY(notDisplayed().isEmpty());
}

void TestChatMessageStore::markersNeverMoveBackwards()
{
    QVERIFY(m_chat->setSeenMarker(Alice, Me, eventName(20)));
    QVERIFY(m_chat->setSeenMarker(Alice, Me, eventName(9)));
    QCOMPARE(
            m_fixture
                    ->scalar(
                            "SELECT seen_event_id FROM chatmarker WHERE sender_id=(SELECT id FROM roster WHERE name='users/user-2') AND receiver_id=(SELECT id FROM roster WHERE name='users/user-1')")
                    .toString(),
            eventName(20));

    // Pushes to readers in standby: only rows of the account's messages to
    // them, only forwards.
    QVERIFY(m_fixture->exec("UPDATE roster SET client_state=1 WHERE name='users/user-2'"));
    QVERIFY(m_chat->setDisplayedMarkerForActiveClients(eventName(30)));
    QVERIFY(m_chat->setDisplayedMarkerForActiveClients(eventName(25)));
    QCOMPARE(
            m_fixture
                    ->scalar(
                            "SELECT displayed_event_id FROM chatmarker WHERE receiver_id=(SELECT id FROM roster WHERE name='users/user-2')")
                    .toString(),
            eventName(30));
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM chatmarker WHERE displayed_event_id IS NOT NULL").toInt(), 1);
}

void TestChatMessageStore::markerMovesOnlyItsOwnRowForward_data()
{
    QTest::addColumn<bool>("seen");
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<int>("expected");
    // Event numbers compare as numbers, not as text: 9 comes before 10.
    QTest::newRow("seen, forwards by number") << true << QList<int>{9, 10, 100} << 100;
    QTest::newRow("seen, a late marker") << true << QList<int>{10, 9} << 10;
    QTest::newRow("displayed, forwards by number") << false << QList<int>{9, 10} << 10;
    QTest::newRow("displayed, late markers") << false << QList<int>{100, 20, 99} << 100;
}

void TestChatMessageStore::markerMovesOnlyItsOwnRowForward()
{
    QFETCH(bool, seen);
    QFETCH(QList<int>, moves);
    QFETCH(int, expected);
    QVERIFY(m_chat->initChatMarkers(Alice, Me));
    QVERIFY(m_chat->initChatMarkers(Alice, Bob));
    // Several markers in one unit, as a replayed slice moves them.
    QVERIFY(m_chat->runInTransaction([&] {
        for (const int number : std::as_const(moves)) {
            if (!(seen ? m_chat->setSeenMarker(Alice, Me, eventName(number))
                       : m_chat->setDisplayedMarker(Alice, Me, eventName(number))))
                return false;
        }
        return true;
    }));
    const QString column = seen ? QStringLiteral("seen_event_id") : QStringLiteral("displayed_event_id");
    const QString other = seen ? QStringLiteral("displayed_event_id") : QStringLiteral("seen_event_id");
    auto marker = [&](const QString &col, const QString &sender, const QString &receiver) {
        return m_fixture
                ->scalar(QStringLiteral("SELECT IFNULL(%1, 'none') FROM chatmarker WHERE sender_id=(SELECT id FROM"
                                        " roster WHERE name='%2') AND receiver_id=(SELECT id FROM roster WHERE"
                                        " name='%3')")
                                 .arg(col, sender, receiver))
                .toString();
    };
    QCOMPARE(marker(column, Alice, Me), eventName(expected));
    const QString none = QStringLiteral("none");
    QCOMPARE(marker(other, Alice, Me), none);
    // The reverse row and the rows of other pairs stay as they were.
    QCOMPARE(marker(column, Me, Alice), none);
    QCOMPARE(marker(column, Alice, Bob), none);
    QCOMPARE(marker(column, Bob, Alice), none);
}

void TestChatMessageStore::offlineReadStaysPendingUntilSeenMarker()
{
    QVERIFY(write({chatMessage(eventName(50), Alice, Me, "one", 1), chatMessage(eventName(51), Alice, Me, "two", 2),
                   chatMessage(eventName(90), Bob, Me, "elsewhere", 3),
                   chatMessage("tmp/message-z", Me, Alice, "queued", 4, ChatMessage::OfflineMessage)}));
    QVERIFY(m_chat->hasNoPendingOfflineRead(Alice));
    QVERIFY(m_chat->markConversationSeenOffline(Alice, Me));
    // Read up to the newest server message of this conversation, not of
    // another one and not the queued one.
    QCOMPARE(m_fixture->scalar("SELECT offline_seen_event_id FROM chatmarker WHERE offline_seen_event_id IS NOT NULL")
                     .toString(),
             eventName(51));
    QVERIFY(!m_chat->unreadCountsBySender().contains(Alice));
    QVERIFY(!m_chat->hasNoPendingOfflineRead(Alice));
    QCOMPARE(m_chat->unseenConversations(), QStringList{Alice});

    QVERIFY(m_chat->setSeenMarker(Alice, Me, eventName(52)));
    QVERIFY(m_chat->hasNoPendingOfflineRead(Alice));
    QVERIFY(m_chat->unseenConversations().isEmpty());

    // A group read offline is listed under the group's name.
    QVERIFY(write({chatMessage(eventName(60), Alice, Team, "g", 5)}));
    QVERIFY(m_chat->markConversationSeenOffline(Me, Team));
    QCOMPARE(m_chat->unseenConversations(), QStringList{Team});
}

void TestChatMessageStore::firstUnseenMessage_data()
{
    QTest::addColumn<QString>("conversation");
    QTest::addColumn<QString>("seen");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one to one") << Alice << eventName(71) << eventName(73);
    QTest::newRow("one to one, nothing new") << Alice << eventName(80) << QString();
    QTest::newRow("group, not the reader's own") << Team << eventName(74) << eventName(77);
    QTest::newRow("unknown conversation") << "users/user-404" << QString() << QString();
}

void TestChatMessageStore::firstUnseenMessage()
{
    QFETCH(QString, conversation);
    QFETCH(QString, seen);
    QFETCH(QString, expected);
    QVERIFY(write({chatMessage(eventName(71), Alice, Me, "a", 1),
                   chatMessage(eventName(72), Alice, Me, fileBody("x", false), 2, ChatMessage::FileAsset),
                   chatMessage(eventName(73), Alice, Me, "b", 3), chatMessage(eventName(75), Me, Team, "mine", 5),
                   chatMessage(eventName(76), Bob, Team, fileBody("y", false), 6, ChatMessage::FileAsset),
                   chatMessage(eventName(77), Bob, Team, "c", 7)}));
    if (!seen.isEmpty()) {
        if (conversation == Team)
            QVERIFY(m_chat->setSeenMarker(Me, Team, seen));
        else
            QVERIFY(m_chat->setSeenMarker(conversation, Me, seen));
    }
    const auto message = m_chat->firstUnseenMessage(conversation, Me);
    QCOMPARE(message ? message->eventId() : QString(), expected);
}

void TestChatMessageStore::reactionsAreReplacedByServerId()
{
    QVERIFY(write({chatMessage(eventName(1), Alice, Me, "hi", 1)}));
    QVERIFY(m_chat->insertEmojiReaction(eventName(1), "tmp/message-r", Me, "+1"));
    QVERIFY(m_chat->insertEmojiReaction(eventName(1), "tmp/message-s", Me, "+1"));
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM emojireaction").toInt(), 1);

    // The server's event takes the place of the user's own reaction; a
    // member of a group reacts under the member's user path.
    QVERIFY(m_chat->applyReceivedEmojiReaction(
            {reactionEvent(eventName(2), Me, eventName(1), "+1", false),
             reactionEvent(eventName(3), Team + "/participants/user-2", eventName(1), "smile", false),
             reactionEvent(eventName(4), Bob, eventName(1), "sad", true)}));
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM emojireaction").toInt(), 2);
    QCOMPARE(m_fixture->scalar("SELECT event_id FROM emojireaction WHERE reaction='+1'").toString(), eventName(2));

    const QList<QSqlRecord> conversation = allRows(m_chat->conversationMessages(Me, Alice));
    QVERIFY(!conversation.isEmpty());
    const QJsonArray reactions = QJsonDocument::fromJson(conversation.first().value("reactions").toByteArray()).array();
    QCOMPARE(reactions.size(), 2);
    QSet<QString> senders;
    for (const auto &reaction : reactions)
        senders.insert(reaction.toObject().value("sender").toString());
    QCOMPARE(senders, (QSet<QString>{Me, Alice}));

    QVERIFY(m_chat->applyReceivedEmojiReaction({reactionEvent(eventName(5), Alice, eventName(1), "smile", true)}));
    QVERIFY(m_chat->deleteEmojiReaction(eventName(1), "tmp/message-t", Me, "+1"));
    QCOMPARE(m_fixture->scalar("SELECT count(*) FROM emojireaction").toInt(), 0);
    QVERIFY(m_chat->applyReceivedEmojiReaction({}));
}

void TestChatMessageStore::conversationJoinsJournalRows()
{
    QVERIFY(write({chatMessage(eventName(1), Alice, Me, "in", 1000), chatMessage(eventName(2), Me, Alice, "out", 3000),
                   chatMessage(eventName(3), Bob, Me, "other", 4000)}));
    QVERIFY(m_fixture->exec(
            "INSERT INTO journal (name, source, target, time, inbound, connected, result) VALUES ('journal/j-1', 'users/user-2', 'users/user-1', 2, 1, 42, 2), "
            "('journal/j-2', 'users/user-1', 'users/user-2', 5, 0, 7, 0)"));
    QStringList order;
    QList<data::ChatMessagePtr> messages;
    for (const QSqlRecord &row : allRows(m_chat->conversationMessages(Me, Alice))) {
        order.append(row.value("event_id").toString());
        messages.append(data::ChatMessagePtr(ChatMessage::fromSqlRecord(row, m_fixture->account())));
    }
    QCOMPARE(order, (QStringList{eventName(2), "journal/j-1", eventName(1)}));
    QCOMPARE(messages.at(1)->type(), ChatMessage::JournalEntry);
    QCOMPARE(messages.at(1)->callDuration(), QStringLiteral("42"));
    QCOMPARE(messages.at(1)->result(), 2);
    QVERIFY(messages.at(0)->outbound());

    // A direction without its marker row shows no chat rows.
    QVERIFY(m_fixture->exec("DELETE FROM chatmarker WHERE sender_id=(SELECT id FROM roster WHERE name='users/user-1')"
                            " AND receiver_id=(SELECT id FROM roster WHERE name='users/user-2')"));
    order.clear();
    for (const QSqlRecord &row : allRows(m_chat->conversationMessages(Me, Alice)))
        order.append(row.value("event_id").toString());
    QCOMPARE(order, (QStringList{"journal/j-1", eventName(1)}));

    QCOMPARE(m_chat->lastMessageTime(Me, Alice).toMSecsSinceEpoch(), 3000);
    QCOMPARE(m_chat->lastMessageTime(Me, Team), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
    QCOMPARE(m_chat->firstMessageTime(Me, Alice).toMSecsSinceEpoch(), 1000);
}

void TestChatMessageStore::conversationPagesReadRangesOfTheTimeIndexes_data()
{
    QTest::addColumn<QString>("partner");
    // Who has written a message to itself, if anyone.
    QTest::addColumn<QString>("toItself");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("ranges");
    QTest::addColumn<int>("sorts");
    // Between two, each direction (and the messages of one of them to
    // itself, where there are any) a range of its own merged by time; only
    // the calls, from the journal, are sorted, and only those of the one to
    // the other.
    const QString direction = QStringLiteral("SEARCH cmsg USING INDEX Idx_chatmessage_conversation_time"
                                             " (sender_id=? AND receiver_id=? AND tmstmp<?)");
    QTest::newRow("two") << Alice << QString() << direction << 2 << 1;
    QTest::newRow("two, the account writing to itself") << Alice << Me << direction << 3 << 1;
    QTest::newRow("two, the other writing to itself") << Alice << Alice << direction << 3 << 1;
    QTest::newRow("group") << Team << QString()
                           << "SEARCH cmsg USING INDEX Idx_chatmessage_receiver_time (receiver_id=? AND tmstmp<?)" << 1
                           << 0;
}

// A later page of a long conversation reads from where the last one ended,
// in the indexes' order: it neither reads nor sorts the rows before it.
void TestChatMessageStore::conversationPagesReadRangesOfTheTimeIndexes()
{
    QFETCH(QString, partner);
    QFETCH(QString, toItself);
    QFETCH(QString, search);
    QFETCH(int, ranges);
    QFETCH(int, sorts);
    QVERIFY(write({chatMessage(eventName(1), Alice, Me, "in", 1000), chatMessage(eventName(2), Me, Alice, "out", 2000),
                   chatMessage(eventName(3), Alice, Team, "team", 3000)}));
    if (!toItself.isEmpty()) {
        QVERIFY(m_chat->initChatMarkers(toItself, toItself));
        QVERIFY(write({chatMessage(eventName(4), toItself, toItself, "note", 4000)}));
    }
    const data::PagedQuery query =
            partner == Team ? m_chat->groupConversationMessages(Team) : m_chat->conversationMessages(Me, partner);
    QCOMPARE(query.keys, (QStringList{"tmstmp", "row_key"}));
    QSqlQuery plan(query.database());
    QVERIFY(plan.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + query.select
                         + QStringLiteral(" AND (tmstmp, row_key) < (:pageKey0, :pageKey1)"
                                          " ORDER BY tmstmp DESC, row_key DESC LIMIT 256")));
    for (const auto &[name, value] : query.bindings)
        plan.bindValue(name, value);
    plan.bindValue(QStringLiteral(":pageKey0"), 1000);
    plan.bindValue(QStringLiteral(":pageKey1"), 10);
    QVERIFY2(plan.exec(), qPrintable(plan.lastError().text()));
    QStringList steps;
    while (plan.next())
        steps.append(plan.value(3).toString());
    const QString all = steps.join(QLatin1String("; "));
    QVERIFY2(steps.count(search) == ranges, qPrintable(all));
    QVERIFY2(steps.count(QStringLiteral("USE TEMP B-TREE FOR ORDER BY")) == sorts, qPrintable(all));
    QVERIFY2(!all.contains(QLatin1String("SCAN cmsg")), qPrintable(all));

    // The conversation's rows, newest first.
    QStringList order;
    for (const QSqlRecord &row : allRows(query))
        order.append(row.value("event_id").toString());
    QStringList expected = partner == Team ? QStringList{eventName(3)} : QStringList{eventName(2), eventName(1)};
    if (!toItself.isEmpty())
        expected.prepend(eventName(4));
    QCOMPARE(order, expected);
}

void TestChatMessageStore::searchTakesWildcardsLiterally_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("plain, any case") << "PRICE" << QStringList{eventName(1), eventName(2), eventName(3)};
    QTest::newRow("percent") << "50%" << QStringList{eventName(1)};
    QTest::newRow("underscore") << "a_b" << QStringList{eventName(3)};
    QTest::newRow("backslash") << "c\\d" << QStringList{eventName(4)};
    QTest::newRow("file by name, without preview") << "budget" << QStringList{eventName(5)};
    QTest::newRow("nothing") << "%_" << QStringList{};
}

void TestChatMessageStore::searchTakesWildcardsLiterally()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QVERIFY(write({chatMessage(eventName(1), Alice, Me, "price is 50% off", 1),
                   chatMessage(eventName(2), Alice, Me, "price is 500 off", 2),
                   chatMessage(eventName(3), Alice, Me, "price a_b", 3),
                   chatMessage(eventName(4), Alice, Me, "c\\d", 4),
                   chatMessage(eventName(5), Alice, Me, fileBody("budget.xlsx", false), 5, ChatMessage::FileAsset),
                   chatMessage(eventName(6), Alice, Me, fileBody("budget.png", true), 6, ChatMessage::FileAsset),
                   chatMessage(eventName(7), Alice, Me, "aXb cXd", 7)}));
    data::PagedQueryModel model;
    model.setQuery(m_chat->searchQuery(text, -1));
    QStringList found;
    for (int row = 0; row < model.rowCount(); ++row)
        found.append(model.record(row).value("event_id").toString());
    std::sort(found.begin(), found.end());
    QCOMPARE(found, expected);
    QCOMPARE(m_chat->searchCount(text), expected.size());
    model.setQuery(m_chat->searchQuery(text, 1));
    QCOMPARE(model.rowCount(), qMin(1, int(expected.size())));
}

void TestChatMessageStore::downloadPathIsAnnouncedOnlyForStoredRows()
{
    QSignalSpy updated(m_chat.data(), &ChatMessageStore::downloadPathUpdated);
    QVERIFY(write({chatMessage(eventName(1), Alice, Me, fileBody("a.pdf", false), 1, ChatMessage::FileAsset)}));
    m_chat->updateDownloadPath(QStringLiteral("/tmp/a.pdf"), eventName(1));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(QJsonDocument::fromJson(content(eventName(1)).toUtf8()).object().value("localFile").toString(),
             QStringLiteral("/tmp/a.pdf"));
    // The document is stored as text: LIKE and the JSON functions see it.
    QCOMPARE(m_fixture->scalar("SELECT typeof(content) FROM chatmessage").toString(), QStringLiteral("text"));
    QCOMPARE(m_chat->searchCount(QStringLiteral("a.pdf")), 1);

    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("no chatmessage found for event_id"));
    m_chat->updateDownloadPath(QStringLiteral("/tmp/b.pdf"), eventName(2));
    QCOMPARE(updated.count(), 1);
}

void TestChatMessageStore::failedStatementFailsTheUnit()
{
    // A reaction whose sender has no roster row fails the NOT NULL column
    // of a plain insert; the caller learns it at the commit.
    QVERIFY(m_fixture->exec("CREATE TRIGGER refuse BEFORE INSERT ON chatmarker BEGIN SELECT RAISE(ABORT, 'no'); END"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("SQL Query failed"));
    const bool committed = m_chat->runInTransaction([&] {
        write({chatMessage(eventName(1), Alice, Me, "kept only on success", 1)});
        m_chat->initChatMarkers(Bob, Alice);
        return true;
    });
    Q_UNUSED(committed)
    QCOMPARE(count(), 0);
}

QTEST_MAIN(TestChatMessageStore)
#include "tst_chatmessagestore.moc"
