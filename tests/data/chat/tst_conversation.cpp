/*
 * Drives an account's Conversation and its SQLMessageListModel over a chat store on disk. The
 * conversation asks for rows, sending and markers by signals; the tests watch these with spies and
 * take the chat service's part by handing the model its query. Tests that read rows therefore
 * write them first, open the participant, set the query and then fetch page by page. The order
 * matters because a switch to another participant empties the list and turns automatic updating
 * back on. Several tests write between two pages to pin down which rows a list already begun may
 * still show.
 */
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <memory>

#include "chatfixture.h"
#include "data/chat/conversation.h"
#include "data/chat/mediaproxymodel.h"
#include "data/chat/sqlmessagelistmodel.h"

using data::ChatMessage;
using data::ChatMessagePtr;
using data::Conversation;
using namespace chattest;

// The account's conversation: opening, switching and closing, typing
// events, notifications of new messages and the unread counters.
class TestConversation : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each round gets its own database file, and the previous fixture is already gone because
        // cleanup() reset it.
        m_fixture = std::make_unique<ChatFixture>(QStringLiteral("conversation-%1.db").arg(++m_round));
        // Has to be fetched anew each time, since the conversation comes with the account of the
        // fixture just built.
        m_conversation = m_fixture->account()->conversation();
    }
    // m_conversation is not cleared here, so it must not be used again before the next init().
    void cleanup() { m_fixture.reset(); }

    void belongsToTheAccountAlone();
    void openSwitchAndClose();
    void typingEventsAreThrottled();
    void newMessagesNotify_data();
    void newMessagesNotify();
    void messageRowForIdFetchesEveryRow();
    void logRestartsWhileALongConversationIsShown_data();
    void logRestartsWhileALongConversationIsShown();
    void pagesFollowTiesAndWritesBetweenThem_data();
    void pagesFollowTiesAndWritesBetweenThem();
    void unreadCounters();
    void typingParticipantsComeFromTheRoster();
    void textReachesOnlyTheOpenConversation();

private:
    // Gives the roster's own shared object, the same one on repeated calls. openSwitchAndClose()
    // relies on this when it opens Alice twice.
    data::RosterItemPtr item(const QString &name) const { return m_fixture->account()->roster()->find(name); }
    // A received message as the chat service hands it over.
    ChatMessagePtr received(const QString &eventId, const QString &sender, const QString &receiver, int secs,
                            ChatMessage::Type type = ChatMessage::Message) const
    {
        // Filled by hand and not written to the store, since newChatMessagesAvailable() takes the
        // messages themselves.
        auto message = ChatMessagePtr::create();
        message->setEventId(eventId);
        message->setSender(item(sender));
        // The account's own contact comes from self() and not from the roster. Both branches are
        // converted to ContactPtr because the conditional needs one common type.
        message->setReceiver(receiver == Me ? data::ContactPtr(m_fixture->account()->self())
                                            : data::ContactPtr(item(receiver)));
        // A fixed start keeps the result independent of the clock; only the differences between
        // the messages matter.
        message->setTime(QDateTime::fromSecsSinceEpoch(1700000000 + secs));
        message->setType(type);
        return message;
    }

    // The event ids of the model's rows, every page read.
    static QStringList allEventIds(data::ui::SQLMessageListModel *model)
    {
        // rowCount() covers just the rows fetched so far, so the pages have to be read before the
        // loop over the rows.
        while (model->canFetchMore())
            model->fetchMore();
        QStringList ids;
        for (int row = 0; row < model->rowCount(); ++row)
            ids.append(model->record(row).value(QStringLiteral("event_id")).toString());
        return ids;
    }

    std::unique_ptr<ChatFixture> m_fixture;
    // Not owned: it belongs to the account inside m_fixture and is valid only as long as that is.
    Conversation *m_conversation = nullptr;
    int m_round = 0;
};

void TestConversation::belongsToTheAccountAlone()
{
    // Read by name through the meta-object, which works only if the account declares it as a
    // property.
    QCOMPARE(m_fixture->account()->property("conversation").value<Conversation *>(), m_conversation);
    QVERIFY(!m_conversation->parent());
    // The models are the account's children.
    QCOMPARE(m_conversation->messageModel()->parent(), m_fixture->account());
    // Both proxies sit on the one message model, so a single setQuery() on it supplies the media
    // and file views too.
    QCOMPARE(m_conversation->mediaModel()->sourceModel(), m_conversation->messageModel());
    QCOMPARE(m_conversation->fileAssetModel()->sourceModel(), m_conversation->messageModel());
    // With nobody open, the getters must answer empty values rather than reach for a participant.
    QCOMPARE(m_conversation->name(), QString());
    QCOMPARE(m_conversation->fullName(), QString());
    QVERIFY(m_conversation->avatar().isEmpty());
    QVERIFY(!m_conversation->isGroupChat());
}

void TestConversation::openSwitchAndClose()
{
    QVERIFY(m_fixture->write(eventName(1), Alice, Me, "hi", QDateTime::currentDateTime()));
    data::ui::SQLMessageListModel *model = m_conversation->messageModel();
    QSignalSpy active(m_conversation, &Conversation::activeParticipantChanged);
    QSignalSpy name(m_conversation, &Conversation::participantNameChanged);
    QSignalSpy fullName(m_conversation, &Conversation::participantFullNameChanged);
    QSignalSpy avatar(m_conversation, &Conversation::participantAvatarChanged);
    QSignalSpy typing(m_conversation, &Conversation::typingParticipantsChanged);
    QSignalSpy refresh(m_conversation, &Conversation::doRefreshMessages);
    QSignalSpy closed(m_conversation, &Conversation::conversationClosed);
    // The order here is the order of the numbers in the comparisons below: active, name, full
    // name, avatar, typing.
    const QList<QSignalSpy *> five = {&active, &name, &fullName, &avatar, &typing};
    // Reads the spies anew at each call, and the counts are never reset, so the expected numbers
    // are running totals.
    const auto counts = [&] {
        QList<int> result;
        for (QSignalSpy *spy : five)
            result.append(int(spy->count()));
        return result;
    };

    m_conversation->setActiveParticipant(item(Alice));
    // Opening announces each of the five once, whether or not the value differs from before, and
    // asks for the rows once.
    QCOMPARE(counts(), (QList<int>{1, 1, 1, 1, 1}));
    QCOMPARE(refresh.count(), 1);
    QCOMPARE(m_conversation->name(), Alice);
    QCOMPARE(m_conversation->fullName(), QStringLiteral("Alice"));
    // The chat service answers the refresh with the rows.
    model->setQuery(m_fixture->conversationQuery(Alice));
    QCOMPARE(model->rowCount(), 1);

    // The same object again: nothing.
    m_conversation->setActiveParticipant(item(Alice));
    QCOMPARE(counts(), (QList<int>{1, 1, 1, 1, 1}));
    QCOMPARE(model->rowCount(), 1);

    // The participant's own changes are relayed while it is open.
    item(Alice)->setFullName(QStringLiteral("Alice A."));
    QCOMPARE(fullName.count(), 2);

    // Another object of the same name is a switch: the list empties at once.
    m_conversation->addTypingParticipant(Bob);
    // Bob typing and the switched-off updating are state that a switch has to reset. The typing
    // signal for Bob also brings that total to 2.
    model->setAutoUpdate(false);
    refresh.clear();
    // A new object with Alice's name. Going by the name alone, the conversation would take it for
    // the one already open.
    const auto twin = data::RosterUser::create(Alice);
    m_conversation->setActiveParticipant(twin);
    // Each total rises by one. Full name and typing stand at 3 because of the earlier rename and
    // of Bob.
    QCOMPARE(counts(), (QList<int>{2, 2, 3, 2, 3}));
    // Empty before any new query is set, so the old rows are not shown under the new participant.
    QCOMPARE(model->rowCount(), 0);
    QVERIFY(model->autoUpdate());
    QVERIFY(m_conversation->typingParticipantNames().isEmpty());
    // One refresh for the flag that came back on, one for the switch.
    QCOMPARE(refresh.count(), 2);
    // The old object is no longer followed.
    item(Alice)->setFullName(QStringLiteral("Alice B."));
    // Still 3: the rename reached the roster's Alice, while the twin is the one open.
    QCOMPARE(fullName.count(), 3);

    m_conversation->setActiveParticipant(item(Team));
    QVERIFY(m_conversation->isGroupChat());

    m_conversation->closeConversation();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!m_conversation->activeParticipant());
    // Opening Alice, the twin, the team and then closing make 4. The second opening of the same
    // object added nothing.
    QCOMPARE(active.count(), 4);
    QVERIFY(!m_conversation->isGroupChat());
    // Closing what is closed: nothing at all.
    m_conversation->closeConversation();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(active.count(), 4);
}

void TestConversation::typingEventsAreThrottled()
{
    m_conversation->setActiveParticipant(item(Alice));
    QSignalSpy typing(m_conversation, &Conversation::doSendTypingEvent);
    QSignalSpy sent(m_conversation, &Conversation::doSendMessage);
    // The first call announces typing and starts the throttle, which swallows the other two.
    for (int i = 0; i < 3; ++i)
        m_conversation->sendTypingEvent();
    QCOMPARE(typing.count(), 1);
    QCOMPARE(typing.first().first().toString(), Alice);

    // Sending cuts the throttle short. The wait below calls sendTypingEvent() at each poll and
    // gives up after 8 s, less than the 9 s throttle, so it succeeds only if the send really
    // shortened it.
    m_conversation->sendMessage(QStringLiteral("hello"));
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.first(), (QVariantList{Alice, QStringLiteral("hello")}));
    // 50 ms after the send the next keystroke announces typing again, before
    // the 9 s would have run out.
    QTRY_VERIFY_WITH_TIMEOUT((m_conversation->sendTypingEvent(), typing.count() == 2), 8000);
    // The announcement just made started the throttle again, so this call is swallowed.
    m_conversation->sendTypingEvent();
    QCOMPARE(typing.count(), 2);

    // A stopped throttle stays stopped by a send.
    m_conversation->stopTimer();
    m_conversation->sendMessage(QStringLiteral("again"));
    // Goes out at once because the throttle was stopped. Had the send started the 50 ms wait, this
    // event would be swallowed and the count would stay at 2.
    m_conversation->sendTypingEvent();
    QCOMPARE(typing.count(), 3);
}

void TestConversation::newMessagesNotify_data()
{
    // Messages as "event:sender:receiver:seconds[:type]".
    QTest::addColumn<QStringList>("messages");
    // The participant opened before the messages arrive; empty leaves none open.
    QTest::addColumn<QString>("open");
    QTest::addColumn<bool>("viewActive");
    QTest::addColumn<bool>("autoUpdate");
    QTest::addColumn<bool>("notify");
    QTest::addColumn<bool>("teamMuted");
    // Names for which doMarkAllDisplayed is expected, in sorted order.
    QTest::addColumn<QStringList>("markers");
    // Event id of the message that newChatMessage carries, or empty if that signal must not come.
    QTest::addColumn<QString>("single");
    // The two numbers of newChatMessages, messages and then conversations, or empty if that signal
    // must not come.
    QTest::addColumn<QList<int>>("summary");

    // Each arg() fills the lowest numbers still open: the first call the event, the next sender
    // and receiver together, the last the seconds. The test splits at colons, so a name must not
    // contain one.
    const QString m = QStringLiteral("%1:%2:%3:%4");
    QTest::newRow("nothing") << QStringList() << "" << false << true << true << false << QStringList() << ""
                             << QList<int>();
    // The message at 20 s is listed first and still wins over the one at 10 s: the time decides,
    // not the position.
    QTest::newRow("one partner, the later message")
            << QStringList{m.arg(1).arg(Alice, Me).arg(20), m.arg(2).arg(Alice, Me).arg(10)} << "" << false << true
            << true << false << QStringList{Alice} << eventName(1) << QList<int>();
    QTest::newRow("equal times keep the first")
            << QStringList{m.arg(1).arg(Alice, Me).arg(10), m.arg(2).arg(Alice, Me).arg(10)} << "" << false << true
            << true << false << QStringList{Alice} << eventName(1) << QList<int>();
    // Several partners give one summary and no single message: three messages from two partners
    // make {3, 2}.
    QTest::newRow("two partners") << QStringList{m.arg(1).arg(Alice, Me).arg(1), m.arg(2).arg(Bob, Me).arg(2),
                                                 m.arg(3).arg(Alice, Me).arg(3)}
                                  << "" << false << true << true << false << QStringList{Alice, Bob} << ""
                                  << QList<int>{3, 2};
    // Without notify both signals stay away, but the markers are still sent.
    QTest::newRow("two partners, quietly")
            << QStringList{m.arg(1).arg(Alice, Me).arg(1), m.arg(2).arg(Bob, Me).arg(2)} << "" << false << true << false
            << false << QStringList{Alice, Bob} << "" << QList<int>();
    QTest::newRow("muted group only") << QStringList{m.arg(1).arg(Alice, Team).arg(1)} << "" << false << true << true
                                      << true << QStringList() << "" << QList<int>();
    // The muted group's message is among the 3, but the group is neither among the 2 conversations
    // nor marked.
    QTest::newRow("muted group counted among several")
            << QStringList{m.arg(1).arg(Alice, Team).arg(1), m.arg(2).arg(Alice, Me).arg(2),
                           m.arg(3).arg(Bob, Me).arg(3)}
            << "" << false << true << true << true << QStringList{Alice, Bob} << "" << QList<int>{3, 2};
    QTest::newRow("group not muted") << QStringList{m.arg(1).arg(Alice, Team).arg(1)} << "" << false << true << true
                                     << false << QStringList{Team} << eventName(1) << QList<int>();
    // Type 1 is a membership event, which gives neither a marker nor a notification, although the
    // group is not muted.
    QTest::newRow("participant joined") << QStringList{m.arg(1).arg(Alice, Team).arg(1) + ":1"} << "" << false << true
                                        << true << false << QStringList() << "" << QList<int>();
    QTest::newRow("a file") << QStringList{m.arg(1).arg(Alice, Me).arg(1) + ":3"} << "" << false << true << true
                            << false << QStringList{Alice} << eventName(1) << QList<int>();
    // Silent only when three things hold together: the conversation is open, the view is active
    // and the list follows new rows. Each of the next three rows breaks one of them and is
    // notified again.
    QTest::newRow("open and on screen") << QStringList{m.arg(1).arg(Alice, Me).arg(1)} << Alice << true << true << true
                                        << false << QStringList() << "" << QList<int>();
    QTest::newRow("open, window inactive") << QStringList{m.arg(1).arg(Alice, Me).arg(1)} << Alice << false << true
                                           << true << false << QStringList{Alice} << eventName(1) << QList<int>();
    QTest::newRow("open, scrolled back") << QStringList{m.arg(1).arg(Alice, Me).arg(1)} << Alice << true << false
                                         << true << false << QStringList{Alice} << eventName(1) << QList<int>();
    QTest::newRow("another one open") << QStringList{m.arg(1).arg(Alice, Me).arg(1)} << Bob << true << true << true
                                      << false << QStringList{Alice} << eventName(1) << QList<int>();
}

void TestConversation::newMessagesNotify()
{
    QFETCH(QStringList, messages);
    QFETCH(QString, open);
    QFETCH(bool, viewActive);
    QFETCH(bool, autoUpdate);
    QFETCH(bool, notify);
    QFETCH(bool, teamMuted);

    // Muting is a time limit, so it is set a day ahead to outlast the test.
    if (teamMuted)
        item(Team).staticCast<data::Group>()->setMutedUntil(QDateTime::currentDateTimeUtc().addDays(1));
    if (!open.isEmpty())
        m_conversation->setActiveParticipant(item(open));
    m_conversation->setChatViewActive(viewActive);
    // Has to come after setActiveParticipant(), which turns automatic updating on and would undo a
    // false set earlier.
    m_conversation->messageModel()->setAutoUpdate(autoUpdate);

    QList<ChatMessagePtr> list;
    for (const QString &row : messages) {
        const QStringList fields = row.split(QLatin1Char(':'));
        // The fifth field is optional: "1:...:1" is a plain message, "1:...:1:3" a file.
        const auto type = fields.size() > 4 ? ChatMessage::Type(fields.at(4).toInt()) : ChatMessage::Message;
        list.append(received(eventName(fields.at(0).toInt()), fields.at(1), fields.at(2), fields.at(3).toInt(), type));
    }
    // The spies start after the participant is opened, so signals from the setup are not counted.
    QSignalSpy markers(m_conversation, &Conversation::doMarkAllDisplayed);
    QSignalSpy singleSpy(m_conversation, &Conversation::newChatMessage);
    QSignalSpy summarySpy(m_conversation, &Conversation::newChatMessages);
    m_conversation->newChatMessagesAvailable(list, notify);

    QStringList markerNames;
    for (const QVariantList &args : markers)
        markerNames.append(args.first().toString());
    // Sorted because the order in which the conversations are marked is not part of the check.
    markerNames.sort();
    QTEST(markerNames, "markers");
    QFETCH(QString, single);
    QCOMPARE(singleSpy.count(), single.isEmpty() ? 0 : 1);
    if (!single.isEmpty()) {
        // The signal carries the message itself as a shared pointer, from which the event id shows
        // which of the candidates was chosen.
        QCOMPARE(singleSpy.first().at(0).value<ChatMessagePtr>()->eventId(), single);
        QCOMPARE(singleSpy.first().at(1).toBool(), false);
    }
    QFETCH(QList<int>, summary);
    QCOMPARE(summarySpy.count(), summary.isEmpty() ? 0 : 1);
    if (!summary.isEmpty())
        QCOMPARE((QList<int>{summarySpy.first().at(0).toInt(), summarySpy.first().at(1).toInt()}), summary);
}

void TestConversation::messageRowForIdFetchesEveryRow()
{
    QList<ChatMessagePtr> rows;
    // Times rise with i and the list shows the newest first, so message i ends up in row 599 - i.
    for (int i = 0; i < 600; ++i)
        rows.append(storetest::chatMessage(eventName(i + 1), Alice, Me, QStringLiteral("m%1").arg(i), 1000 + i));
    QVERIFY(m_fixture->chat->writeMessage(rows));
    m_conversation->setActiveParticipant(item(Alice));
    data::ui::SQLMessageListModel *model = m_conversation->messageModel();
    model->setQuery(m_fixture->conversationQuery(Alice));
    // The premise of the test: the oldest message must lie on a page that is not read yet.
    QVERIFY(model->rowCount() < 600);
    // messageRowForId() takes the number of the database row, which is known only after writing,
    // so it is looked up by event id.
    const qlonglong oldest =
            m_fixture->store->scalar(QStringLiteral("SELECT id FROM chatmessage WHERE event_id='%1'").arg(eventName(1)))
                    .toLongLong();
    // The row is not loaded at this point, so the call has to fetch further pages until it finds
    // it.
    QCOMPARE(m_conversation->messageRowForId(oldest), 599);
    // The rows went into the new database in one call and in order, so their ids are consecutive
    // and the newest has oldest + 599.
    QCOMPARE(m_conversation->messageRowForId(oldest + 599), 0);
    // An id that is not there gives -1.
    QCOMPARE(m_conversation->messageRowForId(999999), -1);
    QCOMPARE(model->rowCount(), 600);
}

// The paged conversations: one between two, both directions, and a group's.
static void addPartnerRows()
{
    QTest::addColumn<QString>("partner");
    QTest::newRow("two") << Alice;
    QTest::newRow("group") << Team;
}

void TestConversation::logRestartsWhileALongConversationIsShown_data()
{
    addPartnerRows();
}

// A long conversation on screen keeps no statement open on the store's
// connection: the write-ahead log can be copied back and start over while
// it is shown. The rows read stay; scrolling back reads the older ones, and
// a message written meanwhile comes with the next refresh.
void TestConversation::logRestartsWhileALongConversationIsShown()
{
    QFETCH(QString, partner);
    const bool group = partner == Team;
    QList<ChatMessagePtr> rows;
    for (int i = 0; i < 600; ++i) {
        // Between two both directions; in the group the members' messages.
        const bool mine = i % 3 == 0;
        // For two partners, one message in three is sent by the account and the others come from
        // Alice; in the group both write to Team.
        const QString sender = mine ? Me : Alice;
        const QString receiver = group ? Team : (mine ? Alice : Me);
        rows.append(storetest::chatMessage(eventName(i + 1), sender, receiver, QStringLiteral("m%1").arg(i), 1000 + i));
    }
    QVERIFY(m_fixture->chat->writeMessage(rows));
    m_conversation->setActiveParticipant(item(partner));
    data::ui::SQLMessageListModel *model = m_conversation->messageModel();
    model->setQuery(m_fixture->conversationQuery(partner));
    QVERIFY(model->rowCount() > 0);
    QVERIFY(model->rowCount() < 600);
    // Unread pages must remain: a statement held open for them is exactly what would block the
    // checkpoint below.
    QVERIFY(model->canFetchMore());
    const int shown = model->rowCount();
    // Commits to the log after the page was read. A statement still open from the query would hold
    // the older snapshot and keep the log from being emptied.
    QVERIFY(m_fixture->chat->writeMessage(
            {storetest::chatMessage(eventName(601), Alice, group ? Team : Me, QStringLiteral("late"), 5000)}));

    const QString path = m_fixture->store->path();
    const QString log = path + QStringLiteral("-wal");
    // Without content in the log, its size of 0 later on would prove nothing.
    QVERIFY(QFileInfo(log).size() > 0);
    const QString connection = QStringLiteral("checkpoint");
    {
        // A named connection of its own leaves the store's connection alone. The block around it
        // ends the life of db before removeDatabase(), which warns if the connection is still in
        // use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        // A copy blocked by a reader's older snapshot reports busy at once;
        // the store's own checkpointer may hold the lock for a moment, so
        // it is tried again until it goes through.
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = 0")));
        const auto restarted = [&db, &log] {
            QSqlQuery checkpoint(db);
            const bool done = checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) && checkpoint.next()
                              && checkpoint.value(0).toInt() == 0;
            return done && QFileInfo(log).size() == 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(restarted(), 10000);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);

    QCOMPARE(model->rowCount(), shown);
    // The list still begins with 600. Message 601 is in the database but newer than the rows read.
    QCOMPARE(model->record(0).value(QStringLiteral("event_id")).toString(), eventName(600));
    const QStringList ids = allEventIds(model);
    // 600 and not 601: fetching older pages must not let the late message in.
    QCOMPARE(ids.size(), 600);
    QCOMPARE(ids.last(), eventName(1));
    model->setQuery(m_fixture->conversationQuery(partner));
    QCOMPARE(model->record(0).value(QStringLiteral("event_id")).toString(), eventName(601));
}

void TestConversation::pagesFollowTiesAndWritesBetweenThem_data()
{
    addPartnerRows();
}

// Rows of the same time, over page boundaries, come in one fixed order:
// the later written message first, a call after the messages of its time.
// A message written between two pages older than the rows read shows in
// its place when its page is read; a newer one waits for the next refresh;
// a row deleted before its page is read is not shown.
void TestConversation::pagesFollowTiesAndWritesBetweenThem()
{
    QFETCH(QString, partner);
    const bool group = partner == Team;
    // 700 messages at seven a second fill the seconds 0 to 99, and 99 is the last one that gets
    // calls below.
    constexpr int Messages = 700;
    // Seven messages a second, so that every page ends amid a second's.
    const auto time = [](int i) { return 1000000LL + (i / 7) * 1000LL; };
    // The times are milliseconds: i = 0 to 6 give 1000000, i = 7 gives 1001000, and i = 699 gives
    // 1099000.
    QList<ChatMessagePtr> rows;
    for (int i = 0; i < Messages; ++i) {
        const bool mine = i % 2 == 0;
        const QString receiver = group ? Team : (mine ? Alice : Me);
        rows.append(storetest::chatMessage(eventName(i + 1), mine ? Me : Alice, receiver, QStringLiteral("m%1").arg(i),
                                           time(i)));
    }
    QVERIFY(m_fixture->chat->writeMessage(rows));
    // Calls of Alice at the times of some of the seconds (journal times are
    // seconds); a group's conversation shows none.
    for (int second : {10, 40, 41, 99}) {
        // Two calls in the same second, so that ties among calls are covered as well as ties with
        // messages.
        for (int call = 0; call < 2; ++call) {
            QVERIFY(m_fixture->store->exec(
                    QStringLiteral("INSERT INTO journal (name, source, target, time, inbound, connected, result)"
                                   " VALUES ('journal/call-%1-%2', '%3', '%4', %5, 1, 1, 0)")
                            .arg(second)
                            .arg(call)
                            .arg(Alice, Me)
                            .arg(1000 + second)));
        }
    }
    // Built from the newest message down, independently of the query it is compared with.
    QStringList expected;
    for (int i = Messages - 1; i >= 0; --i) {
        expected.append(eventName(i + 1));
        // Turns the time back into the second's index: i = 70 gives 1010000, then 1010 - 1000 =
        // 10.
        const int second = int(time(i) / 1000) - 1000;
        // The list runs backwards, so the first written message of a second is its last one shown.
        // After i = 70 follow call-10-1 and then call-10-0.
        const bool lastOfSecond = i % 7 == 0;
        if (!group && lastOfSecond && QList<int>{10, 40, 41, 99}.contains(second))
            expected << QStringLiteral("journal/call-%1-1").arg(second)
                     << QStringLiteral("journal/call-%1-0").arg(second);
    }

    m_conversation->setActiveParticipant(item(partner));
    data::ui::SQLMessageListModel *model = m_conversation->messageModel();
    model->setQuery(m_fixture->conversationQuery(partner));
    QCOMPARE(allEventIds(model), expected);

    // Writes between the pages.
    model->setQuery(m_fixture->conversationQuery(partner));
    // The fresh query has loaded its first page only, which leaves the writes below between two
    // pages.
    const int firstPage = model->rowCount();
    QVERIFY(firstPage < expected.size());
    const QString older = eventName(9001);
    const QString newer = eventName(9002);
    // Lies 20 rows past the loaded page, so it is deleted before the model reads it.
    const QString deleted = expected.at(firstPage + 20);
    // The older one is at 1000500, between the first second (1000000) and the second (1001000).
    // The newer one is at 1100000, past the last message at 1099000.
    QVERIFY(m_fixture->chat->writeMessage(
            {storetest::chatMessage(older, Alice, group ? Team : Me, QStringLiteral("older"), time(3) + 500),
             storetest::chatMessage(newer, Alice, group ? Team : Me, QStringLiteral("newer"), time(Messages))}));
    QVERIFY(m_fixture->chat->deleteMessage(deleted));
    QStringList afterWrites = expected;
    // Event 7 (i = 6) is the newest of the first second and so the first of it in the list; the
    // older message goes directly before it.
    afterWrites.removeOne(deleted);
    // Between the messages of the first and the second second.
    afterWrites.insert(afterWrites.indexOf(eventName(7)), older);
    QCOMPARE(allEventIds(model), afterWrites);
    model->setQuery(m_fixture->conversationQuery(partner));
    // Added to the expectation only now, as the newer message may appear only once the query has
    // been set again.
    afterWrites.prepend(newer);
    QCOMPARE(allEventIds(model), afterWrites);
}

void TestConversation::unreadCounters()
{
    QSignalSpy changed(m_conversation, &Conversation::unreadCountersChanged);
    QCOMPARE(m_conversation->unreadMessagesSum(), 0);
    // Team's value is no number and counts as 0, so the sum is 2 + 3 + 0 = 5.
    const QVariantHash counters{{Alice, 2}, {Bob, 3}, {Team, QStringLiteral("x")}};
    m_conversation->setUnreadCounters(counters);
    m_conversation->setUnreadCounters(counters);
    // Setting equal counters again is announced again; there is no comparison with the old ones.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(m_conversation->unreadMessagesSum(), 5);
    QCOMPARE(m_conversation->property("unreadMessagesSum").toInt(), 5);
    QCOMPARE(m_conversation->unreadMessagesFor(Bob), 3);
    // A name without a counter gives 0.
    QCOMPARE(m_conversation->unreadMessagesFor(Carol), 0);
}

void TestConversation::typingParticipantsComeFromTheRoster()
{
    QSignalSpy changed(m_conversation, &Conversation::typingParticipantsChanged);
    // Clearing announces a change even when nobody was typing.
    m_conversation->clearTypingParticipants();
    QCOMPARE(changed.count(), 1);
    m_conversation->addTypingParticipant(Carol);
    m_conversation->addTypingParticipant(Bob);
    m_conversation->addTypingParticipant(Bob);
    // One more signal for three calls: Carol is not in the roster and the second Bob is already
    // listed.
    QCOMPARE(changed.count(), 2);
    // The list holds full names for display, while adding and removing go by the roster name.
    QCOMPARE(m_conversation->typingParticipantNames(), QVariantList{QStringLiteral("Bob Builder")});
    m_conversation->removeTypingParticipant(Alice);
    // Alice was not typing, so removing her changes nothing and stays silent.
    QCOMPARE(changed.count(), 2);
    m_conversation->removeTypingParticipant(Bob);
    QCOMPARE(changed.count(), 3);
    QVERIFY(m_conversation->typingParticipantNames().isEmpty());
}

void TestConversation::textReachesOnlyTheOpenConversation()
{
    QSignalSpy text(m_conversation, &Conversation::textChanged);
    // With nobody open there is no conversation the text could belong to, so it is dropped and not
    // kept for Alice's opening below.
    m_conversation->setText(Alice, QStringLiteral("none open"));
    m_conversation->setActiveParticipant(item(Alice));
    m_conversation->setText(Bob, QStringLiteral("other"));
    m_conversation->setText(Alice, QStringLiteral("mine"));
    // Of the three calls, only the one naming the open participant gets through.
    QCOMPARE(text.count(), 1);
    QCOMPARE(text.first().first().toString(), QStringLiteral("mine"));
}

// The QCoreApplication made here also provides the event loop in which the typing throttle can run
// out while QTRY_VERIFY_WITH_TIMEOUT waits.
QTEST_GUILESS_MAIN(TestConversation)
#include "tst_conversation.moc"
