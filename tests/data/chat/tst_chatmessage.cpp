/*
 * Checks how a stored chat row becomes a ChatMessage and how a list of emoji reactions is
 * condensed into the lists and strings derived from it. The row tests write through the fixture's
 * store, read the row back as a QSqlRecord and pass it to ChatMessage::fromSqlRecord with the
 * account, whose roster turns names into contacts. The summary tests feed JSON to a bare
 * ChatMessage instead. A fixture is built before and destroyed after each test function, and again
 * for each data row, so nothing written in one round is visible in the next. Where a row must be
 * rejected, both the null result and the logged warning are checked.
 */
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlRecord>
#include <QTest>

#include <memory>

#include "chatfixture.h"
#include "data/chat/emojireaction.h"

using data::ChatMessage;
using data::EmojiReaction;
using namespace chattest;

namespace {
const QString ThumbsUp = QStringLiteral("\U0001F44D");
// U+2764 followed by the variation selector U+FE0F. Both code points belong to the string: a heart
// without the selector compares unequal to it.
const QString Heart = QStringLiteral("\u2764\uFE0F");
// What quickReactionModel() must give as long as the reaction limit is not reached, also with no
// reactions at all. It is compared as a list, so the order counts.
const QStringList QuickBar = {ThumbsUp, Heart, QStringLiteral("\U0001F602"), QStringLiteral("\U0001F62E"),
                              QStringLiteral("\U0001F64F")};
// Already in ascending order, so that a slice such as mid(0, 6) can serve both as input and as the
// expected sorted result.
const QStringList SevenEmoji = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                                QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g")};

// A reactions JSON as the store writes it: (sender, emoji) pairs.
QString reactionsJson(const QList<QPair<QString, QString>> &reactions)
{
    QJsonArray array;
    for (const auto &[sender, emoji] : reactions)
        array.append(QJsonObject{{QStringLiteral("sender"), sender}, {QStringLiteral("emoji"), emoji}});
    // One pair of Me and "a" gives [{"emoji":"a","sender":"users/user-1"}], and an empty list
    // gives [].
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}
} // namespace

// The row reader on rows that the real chat store wrote into a real
// client.db, and the reaction summaries.
class TestChatMessage : public QObject
{
    Q_OBJECT

private slots:
    // The number makes a file name of its own for each round: chatmessage-1.db, chatmessage-2.db
    // and so on. The assignment builds the new fixture before it would destroy an old one, so two
    // never exist side by side only because cleanup() has reset the pointer.
    void init() { m_fixture = std::make_unique<ChatFixture>(QStringLiteral("chatmessage-%1.db").arg(++m_round)); }
    // Qt Test calls this after a failed test function as well, so a QVERIFY that returns early
    // leaves no fixture to the next round.
    void cleanup() { m_fixture.reset(); }

    // Qt Test finds the data function by the test's name plus "_data", so the two must be renamed
    // together.
    void rowReadsAsTheViewsShowIt_data();
    void rowReadsAsTheViewsShowIt();
    void unknownSenderOrReceiverGivesNoMessage();
    void unknownTypeGivesNoMessage_data();
    void unknownTypeGivesNoMessage();
    void reactionSummaries_data();
    void reactionSummaries();
    void ownReactionIsFoundByIdentity();
    void emptiedReactionsClearTheSummaries();

private:
    // Owns the account that the messages are read with. Messages made in a test are locals, so
    // they are gone before cleanup() takes the account away.
    std::unique_ptr<ChatFixture> m_fixture;
    // Qt Test runs the functions on one object, so the count carries on across functions and data
    // rows and no file name comes twice.
    int m_round = 0;
};

// The columns up to "displayed" are what the test writes; those from "title" on are what the
// message must answer. The values of a row are streamed in the order of the columns and with
// exactly their types.
void TestChatMessage::rowReadsAsTheViewsShowIt_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("eventId");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<QString>("content");
    // An age rather than a time, because deletable() depends on how old the message is when the
    // test runs.
    QTest::addColumn<int>("ageSeconds");
    // The reader's markers of the row's sender and receiver.
    QTest::addColumn<QString>("seen");
    // An empty marker column means that no marker is set, which differs from a marker that lies
    // before the message.
    QTest::addColumn<QString>("displayed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("participantName");
    QTest::addColumn<int>("marker");
    QTest::addColumn<bool>("deletable");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("body");

    // Held as int because the "type" column is int: an enumerator streamed as it is would not
    // match the column's type.
    const int text = ChatMessage::Message;
    const int file = ChatMessage::FileAsset;
    const int minute = 60;
    const int hour = 60 * minute;
    // A lambda's deduced return type drops the reference, and QTestData cannot be copied. So the
    // address is returned, and each use dereferences it before streaming.
    auto row = [](const char *name) { return &QTest::newRow(name); };
    *row("sent, seen at its number") << text << eventName(12) << Me << Alice << "hi" << minute << eventName(12) << ""
                                     << "Alice wrote" << Alice << int(ChatMessage::Acknowledged) << true << "file_copy"
                                     << ""
                                     << "hi";
    *row("sent, displayed at its number")
            << text << eventName(12) << Me << Alice << "hi" << minute << eventName(11) << eventName(12) << "Alice wrote"
            << Alice << int(ChatMessage::Displayed) << true << "file_copy"
            << ""
            << "hi";
    *row("sent, markers before it") << text << eventName(12) << Me << Alice << "hi" << minute << eventName(11)
                                    << eventName(11) << "Alice wrote" << Alice << int(ChatMessage::Received) << true
                                    << "file_copy"
                                    << ""
                                    << "hi";
    *row("sent, no markers") << text << eventName(5) << Me << Alice << "hi" << minute << ""
                             << ""
                             << "Alice wrote" << Alice << int(ChatMessage::Received) << true << "file_copy"
                             << ""
                             << "hi";
    *row("queued text keeps Sent") << int(ChatMessage::OfflineMessage) << "tmp/message-5d0f7e1c" << Me << Alice
                                   << "queued" << minute << eventName(40) << eventName(40) << "Alice wrote" << Alice
                                   << int(ChatMessage::Sent) << true << "file_copy"
                                   << ""
                                   << "queued";
    *row("uploaded file keeps Sent") << file << "tmp/message-0a1b" << Me << Alice << fileContent("notes.txt") << minute
                                     << eventName(40) << eventName(40) << "Alice" << Alice << int(ChatMessage::Sent)
                                     << true << "description"
                                     << ""
                                     << "";
    *row("text at 7 h 59 min") << text << eventName(20) << Alice << Me << "old" << 7 * hour + 59 * minute << ""
                               << ""
                               << "Alice wrote" << Alice << int(ChatMessage::Received) << true << "file_copy"
                               << ""
                               << "old";
    *row("text at 8 h 1 s") << text << eventName(20) << Alice << Me << "older" << 8 * hour + 1 << ""
                            << ""
                            << "Alice wrote" << Alice << int(ChatMessage::Received) << false << "file_copy"
                            << ""
                            << "older";
    *row("received file, PDF in capitals")
            << file << eventName(21) << Alice << Me << fileContent("report.PDF") << 48 * hour << ""
            << ""
            << "Alice" << Alice << int(ChatMessage::Received) << true << "file_copy"
            << ""
            << "";
    *row("file with preview") << file << eventName(22) << Alice << Me << fileContent("a.tar.zip", "/9j/4A==", "jpg")
                              << minute << ""
                              << ""
                              << "Alice" << Alice << int(ChatMessage::Received) << true << "folder_zip"
                              << "data:image/jpeg;base64,/9j/4A=="
                              << "";
    *row("png preview") << file << eventName(24) << Alice << Me << fileContent("shot.png", "iVBORw0KGgo=", "png")
                        << minute << ""
                        << ""
                        << "Alice" << Alice << int(ChatMessage::Received) << true << "file_copy"
                        << "data:image/png;base64,iVBORw0KGgo="
                        << "";
    // A preview is a JPEG or PNG picture, by its named type and its bytes:
    // an SVG type, or SVG bytes under a JPEG type, show none.
    *row("svg preview type") << file << eventName(25) << Alice << Me << fileContent("a.svg", "/9j/4A==", "svg+xml")
                             << minute << ""
                             << ""
                             << "Alice" << Alice << int(ChatMessage::Received) << true << "file_copy"
                             << ""
                             << "";
    *row("svg bytes as jpg") << file << eventName(26) << Alice << Me << fileContent("a.jpg", "PHN2Zz4=", "jpg")
                             << minute << ""
                             << ""
                             << "Alice" << Alice << int(ChatMessage::Received) << true << "file_copy"
                             << ""
                             << "";
    *row("preview without its format") << file << eventName(23) << Alice << Me << fileContent("clip.mp4", "AAAA")
                                       << minute << ""
                                       << ""
                                       << "Alice" << Alice << int(ChatMessage::Received) << true << "video_library"
                                       << ""
                                       << "";
    *row("group message") << text << eventName(30) << Alice << Team << "all" << minute << ""
                          << ""
                          << "Alice@Team" << Team << int(ChatMessage::Received) << true << "file_copy"
                          << ""
                          << "all";
    *row("member joined by path") << int(ChatMessage::ParticipantAdded) << eventName(31) << Alice << Team
                                  << json({{"name", "groups/group-5/participants/user-3"}}) << minute << ""
                                  << ""
                                  << "Alice@Team" << Team << int(ChatMessage::Received) << true << "file_copy"
                                  << ""
                                  << "Participant Bob Builder joined";
    *row("the account joined") << int(ChatMessage::ParticipantAdded) << eventName(32) << Alice << Team
                               << json({{"name", Me}}) << minute << ""
                               << ""
                               << "Alice@Team" << Team << int(ChatMessage::Received) << true << "file_copy"
                               << ""
                               << "Participant Me Myself joined";
    *row("guest by display name") << int(ChatMessage::ParticipantAdded) << eventName(33) << Alice << Team
                                  << json({{"name", "Zed"}}) << minute << ""
                                  << ""
                                  << "Alice@Team" << Team << int(ChatMessage::Received) << true << "file_copy"
                                  << ""
                                  << "Participant Zed joined";
    *row("path outside the roster") << int(ChatMessage::ParticipantAdded) << eventName(34) << Alice << Team
                                    << json({{"name", "users/user-99"}}) << minute << ""
                                    << ""
                                    << "Alice@Team" << Team << int(ChatMessage::Received) << true << "file_copy"
                                    << ""
                                    << "Unknown participant joined";
    *row("left without a name") << int(ChatMessage::ParticipantDeleted) << eventName(35) << Alice << Team
                                << json(QJsonObject()) << minute << ""
                                << ""
                                << "Alice@Team" << Team << int(ChatMessage::Received) << true << "file_copy"
                                << ""
                                << "Unknown participant left";
}

// Writes one message, sets the markers the data row names, reads the row back and compares what
// the message built from it answers with the expected columns.
void TestChatMessage::rowReadsAsTheViewsShowIt()
{
    QFETCH(int, type);
    QFETCH(QString, eventId);
    QFETCH(QString, sender);
    QFETCH(QString, receiver);
    QFETCH(QString, content);
    QFETCH(int, ageSeconds);
    QFETCH(QString, seen);
    QFETCH(QString, displayed);

    // The time is taken here, so an age grows a little until deletable() is asked. The row at 7 h
    // 59 min is 28740 s old and has 60 s left before 8 h (28800 s); the one at 8 h 1 s is past it
    // from the start.
    QVERIFY(m_fixture->write(eventId, sender, receiver, content, QDateTime::currentDateTime().addSecs(-ageSeconds),
                             ChatMessage::Type(type)));
    if (!seen.isEmpty())
        QVERIFY(m_fixture->chat->setSeenMarker(sender, receiver, seen));
    if (!displayed.isEmpty())
        QVERIFY(m_fixture->chat->setDisplayedMarker(sender, receiver, displayed));
    // A conversation is named after the other side: Alice to Me and Me to Alice both give Alice,
    // and Alice to Team gives Team.
    const QString conversation = receiver == Me ? sender : receiver;
    const QSqlRecord record = m_fixture->row(conversation, eventId);
    QVERIFY(!record.isEmpty());

    // The caller owns the returned object, so it goes straight into a unique_ptr and is freed even
    // when a check below returns early.
    const std::unique_ptr<ChatMessage> message(ChatMessage::fromSqlRecord(record, m_fixture->account()));
    QVERIFY(message);
    // With no QObject parent, nothing but the unique_ptr above would delete the message.
    QVERIFY(!message->parent());
    // The title names the partner for messages in both directions: "Alice wrote" for a text, plain
    // "Alice" for a file, "Alice@Team" in a group.
    QTEST(message->title(), "title");
    // In a group this is the group and not the member who wrote: Team, where the title still
    // mentions Alice.
    QTEST(message->participantName(), "participantName");
    // For a sent message 12, a seen marker at 12 gives Acknowledged, seen at 11 with displayed at
    // 12 gives Displayed, and both at 11 leave Received. The rows with a "tmp/" event id stay Sent
    // although both markers are at 40.
    QTEST(int(message->marker()), "marker");
    // The age limit holds for texts and not for files: the text of 8 h 1 s is no longer deletable,
    // the file of 48 h still is.
    QTEST(message->deletable(), "deletable");
    // The last suffix decides, so "a.tar.zip" gives folder_zip. Messages that are no files answer
    // file_copy too.
    QTEST(message->fileTypeIcon(), "icon");
    // The stored base64 text is passed on unchanged behind the data URL prefix, where the format
    // "jpg" becomes image/jpeg. Without a format the result is empty.
    QTEST(message->previewImage(), "preview");
    // A file has an empty body. For joined and left events the name is looked up: a participant
    // path ending in user-3 gives "Bob Builder", "Zed" is shown as it is, and a user path the
    // roster does not know becomes "Unknown participant".
    QTEST(message->body(), "body");
    QCOMPARE(message->eventId(), eventId);
    QCOMPARE(message->outbound(), sender == Me);
    QCOMPARE(message->isGroupMessage(), receiver == Team);
    // QObject::property() gives an invalid value for a name that is not declared, so this shows
    // that deletable is a Qt property and not just a method.
    QVERIFY(message->property("deletable").isValid());
}

// The roster has no item for Carol. One unresolved side is enough to refuse the row, although the
// receiver is the account itself.
void TestChatMessage::unknownSenderOrReceiverGivesNoMessage()
{
    QVERIFY(m_fixture->write(eventName(1), Carol, Me, "who?", QDateTime::currentDateTime()));
    const QSqlRecord record = m_fixture->row(Carol, eventName(1));
    // An empty record gives null as well, so without this check a row that was not found would
    // pass for a refused one.
    QVERIFY(!record.isEmpty());
    // Has to be registered before the call that logs. The test also fails if the message does not
    // come, and the anchors make the pattern cover the whole text.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^Sender or receiver is invalid. Sender name: \"users/user-4\" Receiver "
                                               "name: \"users/user-1\"$")));
    QVERIFY(!ChatMessage::fromSqlRecord(record, m_fixture->account()));
    // A record without columns: null, and nothing logged.
    QVERIFY(!ChatMessage::fromSqlRecord(QSqlRecord(), m_fixture->account()));
}

void TestChatMessage::unknownTypeGivesNoMessage_data()
{
    // The column holds QVariant itself, so that integers, a fraction, a text and no value fit in
    // one table. Each value is therefore wrapped explicitly.
    QTest::addColumn<QVariant>("type");
    // The type as the warning must print it between the quotes; no value prints nothing there.
    QTest::addColumn<QString>("shown");
    QTest::newRow("after the last type") << QVariant(13) << "13";
    QTest::newRow("far outside") << QVariant(99) << "99";
    QTest::newRow("negative") << QVariant(-1) << "-1";
    // The low 32 bits of 2^40 are zero, so a plain cast to int would read this value as type 0.
    QTest::newRow("beyond int") << QVariant(qint64(1) << 40) << "1099511627776";
    // A conversion to a whole number would give 2 or 3 and hide that the stored value names no
    // type.
    QTest::newRow("fraction") << QVariant(2.5) << "2.5";
    QTest::newRow("text") << QVariant(QStringLiteral("file")) << "file";
    QTest::newRow("no value") << QVariant() << "";
}

// A damaged or newer database: a row of a type this client does not name is
// left out with a warning, never read as some other type.
void TestChatMessage::unknownTypeGivesNoMessage()
{
    QFETCH(QVariant, type);
    QFETCH(QString, shown);
    // A valid file message is written first, so the type replaced below is the one thing wrong
    // with the record.
    QVERIFY(m_fixture->write(eventName(3), Alice, Me, fileContent("a.txt"), QDateTime::currentDateTime(),
                             ChatMessage::FileAsset));
    QSqlRecord record = m_fixture->row(Alice, eventName(3));
    QVERIFY(!record.isEmpty());
    // Changes the record in memory only; the row in the database keeps its valid type.
    record.setValue(QStringLiteral("type"), type);
    // Given as a plain string, the message must match in full. Both placeholders are filled by one
    // arg() call, so the shown value is not searched for placeholders itself.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Unknown message type \"%1\" of \"%2\"").arg(shown, eventName(3))));
    QVERIFY(!ChatMessage::fromSqlRecord(record, m_fixture->account()));
}

// "emoji" is the input in the order of sending, and the other columns are the views derived from
// it.
void TestChatMessage::reactionSummaries_data()
{
    QTest::addColumn<QStringList>("emoji");
    QTest::addColumn<QStringList>("reactions");
    // Counts appear once an emoji occurs twice: two thumbs and a heart give the heart, "1 ", the
    // thumb, "2 ", with the blank at the end. Without a repetition the emoji are joined with
    // nothing between them.
    QTest::addColumn<QString>("summary");
    // Different emoji count here, not reactions: five are below the limit, six reach it.
    QTest::addColumn<bool>("limitReached");
    // At the limit the default bar gives way to the emoji already used, so the bar then offers no
    // new one.
    QTest::addColumn<QStringList>("quickBar");
    // Equal emoji are brought together, so thumb, heart, thumb becomes thumb, thumb, heart.
    // Different ones keep the order of sending, as the row from "f" down to "a" shows.
    QTest::addColumn<QStringList>("allInOrder");

    QTest::newRow("one") << QStringList{ThumbsUp} << QStringList{ThumbsUp} << ThumbsUp << false << QuickBar
                         << QStringList{ThumbsUp};
    // The heart comes first although a thumb was sent first. That is QString order: the heart's
    // code unit 0x2764 is below 0xD83D, the first unit of the thumb.
    QTest::newRow("counts, heart first, trailing blank")
            << QStringList{ThumbsUp, Heart, ThumbsUp} << QStringList{Heart, ThumbsUp}
            << Heart + QStringLiteral("1 ") + ThumbsUp + QStringLiteral("2 ") << false << QuickBar
            << QStringList{ThumbsUp, ThumbsUp, Heart};
    QTest::newRow("once each, joined") << QStringList{ThumbsUp, Heart} << QStringList{Heart, ThumbsUp}
                                       << Heart + ThumbsUp << false << QuickBar << QStringList{ThumbsUp, Heart};
    QTest::newRow("five different") << SevenEmoji.mid(0, 5) << SevenEmoji.mid(0, 5) << QStringLiteral("abcde") << false
                                    << QuickBar << SevenEmoji.mid(0, 5);
    QTest::newRow("six different reach the limit")
            << QStringList{"f", "e", "d", "c", "b", "a"} << SevenEmoji.mid(0, 6) << QStringLiteral("abcdef") << true
            << SevenEmoji.mid(0, 6) << QStringList{"f", "e", "d", "c", "b", "a"};
    // Past the limit the summary string still shows the seven, while reactions() and the quick bar
    // stop at six.
    QTest::newRow("seven from other clients") << SevenEmoji << SevenEmoji.mid(0, 6) << QStringLiteral("abcdefg") << true
                                              << SevenEmoji.mid(0, 6) << SevenEmoji;
}

void TestChatMessage::reactionSummaries()
{
    QFETCH(QStringList, emoji);
    QList<QPair<QString, QString>> reactions;
    const QStringList senders = {Alice, Bob, Me};
    // The senders take turns, so seven emoji go to Alice, Bob, Me, Alice, Bob, Me, Alice. One
    // sender may thus hold several reactions, and they all count.
    for (int i = 0; i < emoji.size(); ++i)
        reactions.append({senders.at(i % senders.size()), emoji.at(i)});

    ChatMessage message;
    QSignalSpy changed(&message, &ChatMessage::reactionsChanged);
    message.setEmojiReactionsFromJson(reactionsJson(reactions), m_fixture->account());
    // One signal for the list as a whole, not one for each reaction.
    QCOMPARE(changed.count(), 1);
    QTEST(message.reactions(), "reactions");
    QTEST(message.reactionsString(), "summary");
    QTEST(message.reactionsLimitReached(), "limitReached");
    QTEST(message.quickReactionModel(), "quickBar");
    QStringList all;
    for (const QVariant &value : message.allReactions())
        all.append(value.value<EmojiReaction>().reaction());
    QTEST(all, "allInOrder");

    // The same list again still recomputes and announces.
    message.setEmojiReactions(message.emojiReactions());
    QCOMPARE(changed.count(), 2);
}

// A reaction matches when its sender is the same contact object and its emoji is equal. An equal
// name is not enough.
void TestChatMessage::ownReactionIsFoundByIdentity()
{
    QVERIFY(m_fixture->write(eventName(7), Alice, Me, "hello", QDateTime::currentDateTime()));
    // The first id is the message reacted to, the second the reaction's own event, so the two
    // reactions here need different ones.
    QVERIFY(m_fixture->chat->insertEmojiReaction(eventName(7), eventName(8), Me, ThumbsUp));
    QVERIFY(m_fixture->chat->insertEmojiReaction(eventName(7), eventName(9), Alice, Heart));
    const std::unique_ptr<ChatMessage> message(
            ChatMessage::fromSqlRecord(m_fixture->row(Alice, eventName(7)), m_fixture->account()));
    QVERIFY(message);
    QCOMPARE(message->emojiReactions().size(), 2);

    // The reader resolves the account's own name to this very object, which is why the probe below
    // is found.
    const data::ContactPtr self = m_fixture->account()->self();
    QVERIFY(message->hasReaction(EmojiReaction(self, ThumbsUp)));
    // Both halves exist in the message, but not as a pair: the heart is Alice's.
    QVERIFY(!message->hasReaction(EmojiReaction(self, Heart)));
    // Alice's heart, probed with a contact of the same name but another object.
    QVERIFY(message->hasReaction(EmojiReaction(m_fixture->account()->roster()->find(Alice), Heart)));
    // create() makes a new contact that shares only the name with the roster's.
    QVERIFY(!message->hasReaction(EmojiReaction(data::Contact::create(Alice), Heart)));
    QVERIFY(!message->hasReaction(EmojiReaction(data::Contact::create(Me), ThumbsUp)));
}

void TestChatMessage::emptiedReactionsClearTheSummaries()
{
    ChatMessage message;
    message.setEmojiReactionsFromJson(reactionsJson({{Alice, ThumbsUp}, {Bob, ThumbsUp}}), m_fixture->account());
    QVERIFY(!message.reactionsString().isEmpty());
    // Attached after the first list was set, so it counts the emptying alone.
    QSignalSpy changed(&message, &ChatMessage::reactionsChanged);
    message.setEmojiReactions({});
    QCOMPARE(changed.count(), 1);
    QVERIFY(message.reactions().isEmpty());
    QVERIFY(message.allReactions().isEmpty());
    QVERIFY(message.reactionsString().isEmpty());
    QVERIFY(!message.reactionsLimitReached());
    QCOMPARE(message.quickReactionModel(), QuickBar);
    // Not an array: an empty list.
    message.setEmojiReactionsFromJson(QStringLiteral("{\"emoji\": 1}"), m_fixture->account());
    QVERIFY(message.emojiReactions().isEmpty());
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestChatMessage)
#include "tst_chatmessage.moc"
