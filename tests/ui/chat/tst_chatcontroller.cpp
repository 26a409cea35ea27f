// The chat controller on the shell's controllers and a real client
// database: opening a conversation at its first unread message, the
// remembered last conversation, refused deletions, deletion notices and the
// colours of participants.
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "../uifixture.h"
#include "data/chat/chatmessage.h"
#include "data/chat/conversation.h"
#include "data/chat/sqlmessagelistmodel.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "data/toast.h"
#include "service/store/chatmessagestore.h"
#include "service/storeservice.h"
#include "ui/chat/chatcontroller.h"
#include "ui/textconverter.h"
#include "ui/toastcontroller.h"
#include "ui/toastmodel.h"

using data::ChatMessage;
using ui::ChatController;

namespace {

const QString Me = QStringLiteral("users/user-1");
const QString Alice = QStringLiteral("users/user-7");
const QString Bob = QStringLiteral("users/user-8");
const QString Key = QStringLiteral("chat~lastActiveConversation");

// Builds a message in memory only; the caller stores it. secsAgo counts back from now, so a larger
// value means an older message: 300 is older than 100.
data::ChatMessagePtr text(const QString &eventId, const QString &sender, const QString &receiver, qint64 secsAgo)
{
    auto message = data::ChatMessagePtr::create();
    message->setEventId(eventId);
    message->setSender(data::Contact::create(sender));
    message->setReceiver(data::Contact::create(receiver));
    message->setBody(QStringLiteral("text of ") + eventId);
    message->setTime(QDateTime::currentDateTimeUtc().addSecs(-secsAgo));
    message->setType(ChatMessage::Message);
    return message;
}

} // namespace

// All tests share one fixture and one database and run in the order declared. Rows, settings and
// toasts left by one test are still there for the next, so each test either cleans up or compares
// with what it found.
class TstChatController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created in initTestCase and deleted in cleanupTestCase. The controller below is registered
    // with it and is not deleted separately.
    UiFixture *m_fixture = nullptr;
    ChatController *m_controller = nullptr;
    // Tags of the toasts shown.
    QStringList toastTags() const
    {
        QStringList tags;
        for (const data::ui::ToastPtr &toast : m_fixture->get<ui::ToastController>()->toasts()->toastList())
            tags << toast->tag();
        return tags;
    }

    data::Conversation *conversation() const { return m_fixture->account()->conversation(); }
    service::ChatService *chat() const { return m_fixture->get<service::ChatService>().data(); }
    QSharedPointer<service::store::ChatMessageStore> store() const
    {
        return m_fixture->get<service::store::ChatMessageStore>();
    }

    // What the chat service's refresh does: the open conversation's rows,
    // newest first.
    void refreshModel()
    {
        // The query takes the whole chatmessage table without filtering by partner. That equals
        // the open conversation only as long as the tests store messages of a single conversation.
        conversation()->messageModel()->setQuery(
                data::PagedQuery(m_fixture->get<service::StoreService>()->database(),
                                 QStringLiteral("SELECT id, event_id FROM chatmessage ORDER BY tmstmp DESC")));
        // Has to follow setQuery: the controller answers this signal with a row number in the
        // model, so the new rows must be in place first.
        emit chat()->messagesRefreshed();
    }

    qlonglong idOf(const QString &eventId)
    {
        // messageByName hands over a raw pointer that the caller owns; the unique_ptr frees it. An
        // unknown event gives -1.
        std::unique_ptr<ChatMessage> message(store()->messageByName(eventId));
        return message ? message->id() : -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_fixture = new UiFixture(m_dir.path());
        m_fixture->add(new ui::ToastController(), 21);
        m_fixture->add(new ui::TextConverter(), 90);
        m_controller = m_fixture->add(new ChatController(), 100);
        m_fixture->start();
        m_fixture->account()->setName(Me);
        auto roster = m_fixture->get<service::store::RosterStore>();
        // The account and both contacts are written to the store first and the roster is then
        // filled from what the store reads back, so store and roster agree on the entries.
        QVERIFY(roster->insertUser(m_fixture->registry->account()));
        QVERIFY(roster->writeRosterItemList({data::RosterUser::create(Alice), data::RosterUser::create(Bob)}));
        m_fixture->account()->roster()->initialize(roster->loadRosterItems());
        // Prepares the markers for this pair of names before the first test moves the seen marker.
        QVERIFY(store()->initChatMarkers(Alice, Me));
    }

    void cleanupTestCase() { delete m_fixture; }

    // Opening without an id starts at the first message after the seen
    // marker; an explicit id wins; each open acts on the next refresh with
    // its own id.
    void openingScrollsToTheFirstUnreadMessage()
    {
        // Newest first, event-3 is row 0, event-2 row 1 and event-1 row 2. With the seen marker on
        // event-1, the two later messages are unread, which matches the counter of 2 set below.
        QVERIFY(store()->writeMessage({text(QStringLiteral("events/event-1"), Alice, Me, 300),
                                       text(QStringLiteral("events/event-2"), Alice, Me, 200),
                                       text(QStringLiteral("events/event-3"), Alice, Me, 100)}));
        QVERIFY(store()->setSeenMarker(Alice, Me, QStringLiteral("events/event-1")));
        conversation()->setUnreadCounters({{Alice, 2}});
        QSignalSpy scrolled(m_fixture->get<ui::MainFormController>().data(), &ui::MainFormController::scrollToMessage);
        QSignalSpy created(conversation(), &data::Conversation::conversationCreated);

        m_controller->openConversation(Alice);
        QCOMPARE(conversation()->activeParticipant()->name(), Alice);
        QCOMPARE(created.size(), 1);
        // Opening alone does not scroll; the request waits for the refresh that brings the rows.
        QVERIFY(scrolled.isEmpty());
        refreshModel();
        // Rows newest first: event-2 is the second row.
        QCOMPARE(scrolled.size(), 1);
        QCOMPARE(scrolled.first().at(0).toInt(), 1);
        // The indicator holds the database id of the message, not its row, whatever its name
        // suggests: the row is 1, the id comes from the store.
        QCOMPARE(m_controller->unreadIndicatorIdx(), int(idOf(QStringLiteral("events/event-2"))));

        // Following new messages again clears the separator.
        conversation()->messageModel()->setAutoUpdate(false);
        // Switching off first makes this call a real change of the setting.
        conversation()->messageModel()->setAutoUpdate(true);
        QCOMPARE(m_controller->unreadIndicatorIdx(), 0);

        // Two opens before one refresh: both act on it, in order.
        scrolled.clear();
        m_controller->openConversation(Alice, idOf(QStringLiteral("events/event-3")));
        m_controller->openConversation(Alice, idOf(QStringLiteral("events/event-1")));
        refreshModel();
        QCOMPARE(scrolled.size(), 2);
        // Row 0 is event-3 and row 2 is event-1, so each request kept its own id and the second
        // did not replace the first.
        QCOMPARE(scrolled.at(0).at(0).toInt(), 0);
        QCOMPARE(scrolled.at(1).at(0).toInt(), 2);
        // Both requests are used up, so another refresh must not scroll again and pull the reader
        // away.
        refreshModel();
        QCOMPARE(scrolled.size(), 2);

        // A name without roster item changes nothing.
        m_controller->openConversation(QStringLiteral("users/user-404"));
        QCOMPARE(conversation()->activeParticipant()->name(), Alice);
        // Clears the counter so that the tests after this one start without unread messages.
        conversation()->setUnreadCounters({});
    }

    // The last conversation is kept across restarts; closing it forgets it;
    // with none the start view opens, in mini mode nothing.
    void lastConversationIsRememberedAndReopened()
    {
        m_controller->setLastConversation(Bob);
        QCOMPARE(m_fixture->settings()->value(Key).toString(), Bob);
        m_controller->setLastConversation(QString());
        // Either form of forgetting is accepted here, a missing key or an empty value. After
        // closing a conversation, further down, the key has to be missing.
        QVERIFY(!m_fixture->settings()->value(Key).isValid() || m_fixture->settings()->value(Key).toString().isEmpty());

        // Written past the controller, as a value from an earlier run would be. onConnecting is
        // the step that reads it, and reopening uses what was read.
        m_fixture->settings()->setString(Key, Bob);
        m_controller->onConnecting();
        QCOMPARE(m_controller->lastConversation(), Bob);
        m_controller->reopenLastConversation();
        QCOMPARE(conversation()->activeParticipant()->name(), Bob);

        conversation()->closeConversation();
        QCOMPARE(m_controller->lastConversation(), QString());
        // The default value is returned only if the key is absent, so getting it back shows that
        // the key was removed and not just emptied.
        QCOMPARE(m_fixture->settings()->value(Key, QStringLiteral("gone")).toString(), QStringLiteral("gone"));
        QSignalSpy start(m_fixture->get<ui::MainFormController>().data(), &ui::MainFormController::openStart);
        m_controller->reopenLastConversation();
        QCOMPARE(start.size(), 1);
    }

    // Too old: a toast tagged per message; someone else's message or one
    // of another type: not a word, nothing sent.
    void deletionsTheUserMayNotMakeAreRefused_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<qint64>("age");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("toast");
        // Eight hours are 8 * 3600 = 28800 seconds, so 28801 is just past the limit. The other two
        // rows are only 10 seconds old, so age cannot be what refuses them.
        QTest::newRow("eight hours and a second") << Me << qint64(28801) << int(ChatMessage::Message) << true;
        QTest::newRow("someone else's") << Alice << qint64(10) << int(ChatMessage::Message) << false;
        QTest::newRow("a file") << Me << qint64(10) << int(ChatMessage::FileAsset) << false;
    }

    void deletionsTheUserMayNotMakeAreRefused()
    {
        QFETCH(QString, sender);
        QFETCH(qint64, age);
        QFETCH(int, type);
        QFETCH(bool, toast);
        // Toasts of earlier rows may still be listed. Each old tag is taken out once below, so
        // only what this deletion added is left, even if a tag occurs twice.
        const QStringList before = toastTags();
        data::ChatMessagePtr message = text(QStringLiteral("events/event-old"), sender, Alice, age);
        // The helper made a new contact from the name. For an own message it is replaced by the
        // account's own contact object.
        message->setSender(sender == Me ? data::ContactPtr(m_fixture->account()->self())
                                        : data::Contact::create(sender));
        message->setType(ChatMessage::Type(type));
        m_controller->deleteMessage(message.data());
        QStringList shown = toastTags();
        for (const QString &tag : before)
            shown.removeOne(tag);
        // The tag is the word delete followed directly by the event id, without a separator, so
        // each message has a tag of its own.
        QCOMPARE(shown, toast ? QStringList{QStringLiteral("deleteevents/event-old")} : QStringList());
    }

    // Deletions in the database reach the views in a later turn.
    void deletionNoticesArriveQueued()
    {
        QSignalSpy deleted(m_controller, &ChatController::messageDeleted);
        emit store()->chatMessageDeleted(QStringLiteral("events/event-a"));
        emit store()->fileAssetDeleted(QStringLiteral("events/event-b"));
        // Still empty right after both emits, which shows that the notices are queued. They then
        // arrive in the order they were emitted.
        QVERIFY(deleted.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(deleted.size(), 2, 20000);
        QCOMPARE(deleted.at(0).at(0).toString(), QStringLiteral("events/event-a"));
        QCOMPARE(deleted.at(1).at(0).toString(), QStringLiteral("events/event-b"));
    }

    // A participant keeps its colour; no two participants share one.
    void participantColoursAreStableAndDistinct()
    {
        QSet<QString> seen;
        // Forty participants, users/user-100 to users/user-139. An empty answer is asked again up
        // to 50 times; if it stays empty, the pattern check below fails.
        for (int i = 0; i < 40; ++i) {
            const QString participant = QStringLiteral("users/user-%1").arg(100 + i);
            QString color;
            for (int attempt = 0; attempt < 50 && color.isEmpty(); ++attempt)
                color = m_controller->getColorForParticipant(participant);
            QVERIFY(QRegularExpression(QStringLiteral("^#[0-9a-f]{6}$")).match(color).hasMatch());
            // Asking again must give the colour of the first answer, not a new one.
            QCOMPARE(m_controller->getColorForParticipant(participant), color);
            QVERIFY2(!seen.contains(color), qPrintable(color));
            seen.insert(color);
        }
    }
};

QTEST_MAIN(TstChatController)
#include "tst_chatcontroller.moc"
