// The chat search provider on a real client database: the count and its
// signals, the limit, the rows newest first and the message role.
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include "../store/storefixture.h"
#include "data/chat/group.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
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
        m_provider->find(text, limit);
        QCOMPARE(m_provider->count(), count);
        QCOMPARE(modelEventIds(), rows);
    }

    // The count is reset before each search: a repeated count of 4 still
    // announces the change twice, a drop to 0 once.
    void countChangesAreAnnounced()
    {
        QSignalSpy changed(m_provider, &ChatSearchProvider::countChanged);
        m_provider->find(QStringLiteral("lunch"), -1);
        QCOMPARE(changed.size(), 1);
        m_provider->find(QStringLiteral("lunch"), -1);
        QCOMPARE(changed.size(), 3);
        m_provider->find(QStringLiteral("dinner"), -1);
        QCOMPARE(changed.size(), 4);
        QCOMPARE(m_provider->count(), 0);
        QCOMPARE(m_provider->model()->rowCount(), 0);
    }

    // The one role builds a new message per request, with the row's
    // content and sender.
    void messageRoleBuildsANewMessageEachTime()
    {
        m_provider->find(QStringLiteral("after"), -1);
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
