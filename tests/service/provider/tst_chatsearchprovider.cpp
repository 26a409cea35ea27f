// The chat search provider on a real client database: the count and its
// signals, the limit, the rows newest first and the message role.
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include "../store/storefixture.h"
#include "data/chat/group.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "logrestart.h"
#include "searchrows.h"
#include "service/provider/chatsearchprovider.h"

using data::ChatMessage;
using service::provider::ChatSearchProvider;
using service::provider::ChatSqlQueryModel;
using storetest::chatMessage;

namespace {

const QString Me = QStringLiteral("users/user-42");
const QString Alice = QStringLiteral("users/user-7");

QString eventName(int number)
{
    return QStringLiteral("events/event-%1").arg(number);
}

QString fileBody(const QString &displayName, bool withPreview)
{
    QJsonObject file{{QStringLiteral("displayName"), displayName}};
    if (withPreview)
        file.insert(QStringLiteral("preview"), QStringLiteral("AAAA"));
    return QString::fromUtf8(QJsonDocument(file).toJson(QJsonDocument::Compact));
}

} // namespace

class TstChatSearchProvider : public QObject
{
    Q_OBJECT

    std::unique_ptr<storetest::StoreFixture> m_fixture;
    ChatSearchProvider *m_provider = nullptr;

    QStringList modelEventIds() const
    {
        QStringList ids;
        ChatSqlQueryModel *model = m_provider->model();
        for (int row = 0; row < model->rowCount(); ++row)
            ids << model->data(model->index(row, 1)).toString();
        return ids;
    }

    // count messages from number first on: every fileEvery-th one a file
    // (every other of those with a preview, which the search skips), the
    // rest texts holding "papaya"; perTime of them share each millisecond.
    bool writeHits(int first, int count, int perTime, int fileEvery)
    {
        QList<data::ChatMessagePtr> messages;
        for (int i = first; i < first + count; ++i) {
            const qint64 time = 100000 + i / perTime;
            if (fileEvery > 0 && i % fileEvery == 0)
                messages << chatMessage(eventName(1000 + i), Alice, Me,
                                        fileBody(QStringLiteral("papaya-%1.pdf").arg(i), i % (2 * fileEvery) == 0),
                                        time, ChatMessage::FileAsset);
            else
                messages << chatMessage(eventName(1000 + i), i % 2 ? Alice : Me, i % 2 ? Me : Alice,
                                        QStringLiteral("papaya no. %1").arg(i), time);
        }
        return m_fixture->get<service::store::ChatMessageStore>()->writeMessage(messages);
    }

    // The search's rows read by one statement, in the list's order: the
    // limited search, with room for every hit.
    QStringList readAtOnce(const QString &text) const
    {
        return searchtest::columnOf(m_fixture->get<service::store::ChatMessageStore>()->searchQuery(text, 1000000),
                                    QStringLiteral("event_id"));
    }

    void fetchAll() const { searchtest::fetchAll(m_provider->model()); }

    // The provider's search with its answers.
    bool find(const QString &text, int limit) const
    {
        return searchtest::searched(m_provider->model(), [&] { m_provider->find(text, limit); });
    }

private slots:
    void init()
    {
        QFile::remove(QDir(storetest::userDirectory()).filePath(QStringLiteral("chatsearch.db")));
        m_fixture = std::make_unique<storetest::StoreFixture>(QStringLiteral("chatsearch.db"), false);
        m_fixture->account()->setName(Me);
        m_provider = new ChatSearchProvider();
        m_provider->setPriority(100);
        m_fixture->registry()->add(m_provider);
        m_fixture->registry()->initialize();
        auto roster = m_fixture->get<service::store::RosterStore>();
        QVERIFY(roster->insertUser(m_fixture->registry()->account()));
        QVERIFY(roster->writeRosterItemList({data::RosterUser::create(Alice)}));
        m_fixture->account()->roster()->initialize(roster->loadRosterItems());
        auto store = m_fixture->get<service::store::ChatMessageStore>();
        QVERIFY(store->writeMessage(
                {chatMessage(eventName(1), Alice, Me, "lunch at noon?", 1000),
                 chatMessage(eventName(2), Me, Alice, "Lunch works", 2000),
                 chatMessage(eventName(3), Alice, Me, "after lunch then", 3000),
                 chatMessage(eventName(4), Alice, Me, fileBody("lunch-menu.pdf", false), 4000, ChatMessage::FileAsset),
                 chatMessage(eventName(5), Alice, Me, fileBody("lunch.jpg", true), 5000, ChatMessage::FileAsset),
                 chatMessage(eventName(6), Alice, Me, "no match", 6000)}));
    }

    void cleanup()
    {
        m_provider = nullptr;
        m_fixture.reset();
    }

    // A message found is read in full once it is listed: each column holds
    // what the conversation reads for it (its sender, receiver, direction
    // and reactions among them), whether its text or a file's name found
    // it, limited or a page at a time.
    void rowsHoldTheColumnsTheConversationReads_data()
    {
        QTest::addColumn<int>("limit");
        QTest::newRow("the newest only") << 1;
        QTest::newRow("three") << 3;
        QTest::newRow("all rows") << -1;
    }

    void rowsHoldTheColumnsTheConversationReads()
    {
        QFETCH(int, limit);
        auto store = m_fixture->get<service::store::ChatMessageStore>();
        QVERIFY(store->insertEmojiReaction(eventName(3), QStringLiteral("events/reaction-1"), Me,
                                           QStringLiteral("thumbsup")));
        QVERIFY(store->insertEmojiReaction(eventName(4), QStringLiteral("events/reaction-2"), Alice,
                                           QStringLiteral("smile")));
        data::PagedQueryModel conversation;
        conversation.setQuery(store->conversationMessages(Me, Alice));
        searchtest::fetchAll(&conversation);
        QHash<QString, QSqlRecord> own;
        for (int row = 0; row < conversation.rowCount(); ++row)
            own.insert(conversation.record(row).value("event_id").toString(), conversation.record(row));
        QCOMPARE(own.size(), 6);

        const QStringList all = {eventName(4), eventName(3), eventName(2), eventName(1)};
        QVERIFY(find(QStringLiteral("lunch"), limit));
        fetchAll();
        QCOMPARE(modelEventIds(), limit < 0 ? all : all.mid(0, limit));
        QStringList columns = {"id",     "event_id", "content",  "tmstmp",   "type",
                               "sender", "receiver", "outbound", "reactions"};
        if (limit < 0)
            columns << "hitRow";
        ChatSqlQueryModel *model = m_provider->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QSqlRecord found = model->record(row);
            QStringList names;
            for (int i = 0; i < found.count(); ++i)
                names << found.fieldName(i);
            QCOMPARE(names, columns);
            const QSqlRecord mine = own.value(found.value("event_id").toString());
            for (int i = 0; i < found.count(); ++i) {
                if (found.fieldName(i) == QLatin1String("hitRow"))
                    continue;
                QVERIFY2(
                        found.value(i) == mine.value(found.fieldName(i)),
                        qPrintable(QStringLiteral("%1 %2: %3 against %4")
                                           .arg(found.value("event_id").toString(), found.fieldName(i),
                                                found.value(i).toString(), mine.value(found.fieldName(i)).toString())));
            }
        }
        if (limit != 1)
            QVERIFY(model->record(1).value("reactions").toString().contains(QStringLiteral("thumbsup")));
        QCOMPARE(model->record(0).value("outbound").toInt(), 0);
    }

    // Rows newest first, cut to the limit while the count holds every
    // match; a file is found by its name unless it carries a preview.
    void findCountsAllAndListsToTheLimit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("all") << "lunch" << -1 << 4
                             << QStringList{eventName(4), eventName(3), eventName(2), eventName(1)};
        QTest::newRow("top hit") << "LUNCH" << 1 << 4 << QStringList{eventName(4)};
        QTest::newRow("file name only") << "menu" << -1 << 1 << QStringList{eventName(4)};
        QTest::newRow("not the content of a file") << "displayName" << -1 << 0 << QStringList();
        QTest::newRow("nothing") << "dinner" << -1 << 0 << QStringList();
    }

    void findCountsAllAndListsToTheLimit()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(int, count);
        QFETCH(QStringList, rows);
        QVERIFY(find(text, limit));
        QCOMPARE(m_provider->count(), count);
        QCOMPARE(modelEventIds(), rows);
    }

    // The count is reset before each search: a repeated count of 4 still
    // announces the change twice, a drop to 0 once.
    void countChangesAreAnnounced()
    {
        QSignalSpy changed(m_provider, &ChatSearchProvider::countChanged);
        QVERIFY(find(QStringLiteral("lunch"), -1));
        QCOMPARE(changed.size(), 1);
        QVERIFY(find(QStringLiteral("lunch"), -1));
        QCOMPARE(changed.size(), 3);
        QVERIFY(find(QStringLiteral("dinner"), -1));
        QCOMPARE(changed.size(), 4);
        QCOMPARE(m_provider->count(), 0);
        QCOMPARE(m_provider->model()->rowCount(), 0);
    }

    // A search a newer one replaced never shows, neither its count nor its
    // rows, whether it was limited or not.
    void aReplacedSearchNeverShows_data()
    {
        QTest::addColumn<int>("firstLimit");
        QTest::newRow("all rows replaced") << -1;
        QTest::newRow("the top hit replaced") << 1;
    }

    void aReplacedSearchNeverShows()
    {
        QFETCH(int, firstLimit);
        QStringList shown;
        QList<int> counts;
        connect(m_provider->model(), &QAbstractItemModel::modelReset, this, [&] { shown += modelEventIds(); });
        connect(m_provider, &ChatSearchProvider::countChanged, this, [&] { counts.append(m_provider->count()); });
        m_provider->find(QStringLiteral("lunch"), firstLimit);
        QVERIFY(find(QStringLiteral("menu"), -1));
        // A third search answers after anything the first could have.
        QVERIFY(find(QStringLiteral("menu"), -1));
        QCOMPARE(shown, (QStringList{eventName(4), eventName(4)}));
        QCOMPARE(counts, (QList<int>{1, 0, 1}));
    }

    // All results come a page at a time as the list scrolls, in the order
    // of the whole search read at once: newest first, of one time the later
    // stored first, each message once, over page boundaries inside a time.
    // A limited search is the start of the same list.
    void pagesListTheRowsOfTheWholeSearch_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("perTime");
        QTest::addColumn<int>("fileEvery");
        QTest::addColumn<int>("found");
        QTest::newRow("three pages, three of a time") << 700 << 3 << 0 << 700;
        QTest::newRow("texts and file names, ten of a time") << 600 << 10 << 4 << 525;
        QTest::newRow("under a page, all of one time") << 40 << 40 << 5 << 36;
        QTest::newRow("one page exactly") << 256 << 1 << 0 << 256;
    }

    void pagesListTheRowsOfTheWholeSearch()
    {
        QFETCH(int, count);
        QFETCH(int, perTime);
        QFETCH(int, fileEvery);
        QFETCH(int, found);
        QVERIFY(writeHits(0, count, perTime, fileEvery));
        QVERIFY(find(QStringLiteral("PAPAYA"), -1));
        QCOMPARE(m_provider->count(), found);
        ChatSqlQueryModel *model = m_provider->model();
        QCOMPARE(model->rowCount(), qMin(found, int(data::PagedQueryModel::PageSize)));
        fetchAll();
        const QStringList ids = modelEventIds();
        QCOMPARE(ids.size(), found);
        QCOMPARE(ids, readAtOnce(QStringLiteral("PAPAYA")));
        for (int row = 1; row < model->rowCount(); ++row) {
            const QSqlRecord before = model->record(row - 1), here = model->record(row);
            const qint64 t0 = before.value("tmstmp").toLongLong(), t1 = here.value("tmstmp").toLongLong();
            QVERIFY2(t0 > t1 || (t0 == t1 && before.value("id").toLongLong() > here.value("id").toLongLong()),
                     qPrintable(ids.at(row)));
        }
        QVERIFY(find(QStringLiteral("papaya"), 5));
        QCOMPARE(m_provider->count(), found);
        QCOMPARE(modelEventIds(), ids.mid(0, 5));
        QVERIFY(!model->canFetchMore());
    }

    // While all results of a long search are shown and messages are
    // written, the store's write-ahead log is copied back and starts over
    // after each write: the list keeps no statement open between its pages.
    // The rows read stay; the rest come on scrolling, each once.
    void logRestartsWhileAllResultsAreShown()
    {
        QVERIFY(writeHits(0, 600, 2, 7));
        QVERIFY(find(QStringLiteral("papaya"), -1));
        ChatSqlQueryModel *model = m_provider->model();
        QCOMPARE(model->rowCount(), int(data::PagedQueryModel::PageSize));
        const int found = m_provider->count();
        QVERIFY(found > 2 * data::PagedQueryModel::PageSize);
        LogRestart log(m_fixture->path());
        QVERIFY(log.isOpen());
        for (int unit = 0; unit < 6; ++unit) {
            QList<data::ChatMessagePtr> later;
            for (int i = 0; i < 5; ++i)
                later << chatMessage(eventName(5000 + unit * 5 + i), Alice, Me, QString(300, QLatin1Char('x')), 50);
            QVERIFY(m_fixture->get<service::store::ChatMessageStore>()->writeMessage(later));
            QTRY_VERIFY_WITH_TIMEOUT(log.restarted(), 10000);
            if (unit == 2)
                model->fetchMore();
        }
        QCOMPARE(model->rowCount(), 2 * data::PagedQueryModel::PageSize);
        fetchAll();
        QCOMPARE(modelEventIds(), readAtOnce(QStringLiteral("papaya")));
        QCOMPARE(model->rowCount(), found);
    }

    // The one role builds a new message per request, with the row's
    // content and sender.
    void messageRoleBuildsANewMessageEachTime()
    {
        QVERIFY(find(QStringLiteral("after"), -1));
        ChatSqlQueryModel *model = m_provider->model();
        QCOMPARE(model->roleNames(), (QHash<int, QByteArray>{{Qt::UserRole, QByteArrayLiteral("message")}}));
        const QModelIndex index = model->index(0, 0);
        std::unique_ptr<ChatMessage> first(model->data(index, Qt::UserRole).value<ChatMessage *>());
        std::unique_ptr<ChatMessage> second(model->data(index, Qt::UserRole).value<ChatMessage *>());
        QVERIFY(first && second);
        QVERIFY(first.get() != second.get());
        QCOMPARE(first->body(), QStringLiteral("after lunch then"));
        QCOMPARE(first->senderPtr()->name(), Alice);
        QVERIFY(!first->parent());
        QVERIFY(!model->data(model->index(1, 0), Qt::UserRole).isValid());
    }
};

QTEST_MAIN(TstChatSearchProvider)
#include "tst_chatsearchprovider.moc"
