#include <QAbstractItemModelTester>
#include <QFile>
#include <QGuiApplication>
#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>

#include "chatfixture.h"
#include "data/chat/conversation.h"
#include "data/chat/mediaproxymodel.h"
#include "data/chat/sqlmessagelistmodel.h"

using data::ChatMessage;
using data::ui::MediaProxyModel;
using data::ui::SQLMessageListModel;
using namespace chattest;

// Qt's hooks for tools that follow object creation (stable indices 3 and
// 4: an object is added, an object is removed).
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

// Objects alive while the counting hooks are installed.
std::atomic<qint64> liveObjects{0};
void objectAdded(QObject *)
{
    ++liveObjects;
}
void objectRemoved(QObject *)
{
    --liveObjects;
}

// Resident memory of this process in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4096 : -1;
}

QStringList fileNames(const QAbstractItemModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        auto *message = model.data(model.index(row, 0), SQLMessageListModel::ChatMessageRole).value<ChatMessage *>();
        names.append(message ? message->fileName() : QStringLiteral("<none>"));
        delete message;
    }
    return names;
}

} // namespace

// The message list model and the media and file filters on a real client
// database, with the local time zone pinned.
class TestMessageModels : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_fixture = std::make_unique<ChatFixture>(QStringLiteral("models-%1.db").arg(++m_round)); }
    void cleanup() { m_fixture.reset(); }

    void rolesOfARow();
    void todayEndsAtLocalMidnight();
    void mediaAndFileFilters();
    void filterSettersChangeOnlyOnNewValues();
    void scrollingLeavesMemoryFlat();

private:
    SQLMessageListModel *model() const { return m_fixture->account()->conversation()->messageModel(); }
    void showConversation(const QString &name) { model()->setQuery(m_fixture->conversationQuery(name)); }

    std::unique_ptr<ChatFixture> m_fixture;
    int m_round = 0;
};

void TestMessageModels::rolesOfARow()
{
    QAbstractItemModelTester tester(model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model()->roleNames(), (QHash<int, QByteArray>{{257, "chatMessage"}, {258, "time"}, {259, "timestamp"}}));
    const QDateTime sent = QDateTime(QDate(2024, 3, 1), QTime(10, 30));
    QVERIFY(m_fixture->write(eventName(1), Alice, Me, "hello", sent));
    QVERIFY(m_fixture->write(eventName(2), Carol, Me, "unknown", sent));
    QVERIFY(m_fixture->chat->initChatMarkers(Me, Carol));
    // The journal's rows come in seconds and are multiplied by the query.
    QVERIFY(m_fixture->store->exec(
            "INSERT INTO journal (name, source, target, time, inbound, connected, result) VALUES ('journal/j-1', 'users/user-2', 'users/user-1', 1709290000, 1, 42, 2)"));
    showConversation(Alice);
    QCOMPARE(model()->rowCount(), 2);

    const QModelIndex textRow = model()->index(1, 0);
    auto *message = model()->data(textRow, 257).value<ChatMessage *>();
    QVERIFY(message);
    QCOMPARE(message->body(), QStringLiteral("hello"));
    QVERIFY(!message->parent());
    QCOMPARE(QQmlEngine::objectOwnership(message), QQmlEngine::JavaScriptOwnership);
    // Every request builds a new object.
    auto *again = model()->data(textRow, 257).value<ChatMessage *>();
    QVERIFY(again && again != message);
    delete message;
    delete again;
    QCOMPARE(model()->data(textRow, 259).toLongLong(), sent.toMSecsSinceEpoch());
    QCOMPARE(model()->data(textRow, 258).toString(), QLocale().toString(QDate(2024, 3, 1), QLocale::ShortFormat));
    QCOMPARE(model()->data(model()->index(0, 0), 259).toLongLong(), 1709290000000LL);
    QVERIFY(!model()->data(model()->index(5, 0), 259).isValid());

    // A row whose sender is unknown stays in the list without a message.
    showConversation(Carol);
    QCOMPARE(model()->rowCount(), 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Sender or receiver is invalid")));
    QVERIFY(!model()->data(model()->index(0, 0), 257).isValid());
}

void TestMessageModels::todayEndsAtLocalMidnight()
{
    const QDate today = QDate::currentDate();
    const QDateTime startOfToday(today, QTime(0, 0, 1));
    const QDateTime endOfYesterday(today.addDays(-1), QTime(23, 59, 59));
    QVERIFY(m_fixture->write(eventName(1), Alice, Me, "late", endOfYesterday));
    QVERIFY(m_fixture->write(eventName(2), Alice, Me, "early", startOfToday));
    showConversation(Alice);
    QCOMPARE(model()->rowCount(), 2);
    QCOMPARE(model()->data(model()->index(0, 0), 258).toString(), QStringLiteral("Today"));
    QCOMPARE(model()->data(model()->index(1, 0), 258).toString(),
             QLocale().toString(today.addDays(-1), QLocale::ShortFormat));
}

void TestMessageModels::mediaAndFileFilters()
{
    data::Conversation *conversation = m_fixture->account()->conversation();
    MediaProxyModel *media = conversation->mediaModel();
    MediaProxyModel *files = conversation->fileAssetModel();
    QAbstractItemModelTester mediaTester(media, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester filesTester(files, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(media->filterMode(), MediaProxyModel::Image);
    QCOMPARE(files->filterMode(), MediaProxyModel::File);

    const QDateTime base = QDateTime::currentDateTime().addDays(-3);
    const auto file = ChatMessage::FileAsset;
    QVERIFY(m_fixture->write(eventName(1), Alice, Me, fileContent("Holiday.jpg", "AAAA", "jpg"), base, file));
    QVERIFY(m_fixture->write(eventName(2), Me, Alice, fileContent("beach.jpg", "AAAA", "jpg"), base.addSecs(60), file));
    QVERIFY(m_fixture->write(eventName(3), Alice, Me, fileContent("Report.pdf"), base.addSecs(120), file));
    QVERIFY(m_fixture->write(eventName(4), Alice, Me, fileContent("notes.txt"), base.addSecs(180), file));
    // A preview without its format shows none: a plain file.
    QVERIFY(m_fixture->write(eventName(9), Alice, Me, fileContent("clip.mp4", "AAAA"), base.addSecs(30), file));
    QVERIFY(m_fixture->write(eventName(5), Alice, Me, json({{"deleted", true}}), base.addSecs(240), file));
    QVERIFY(m_fixture->write(eventName(6), Me, Alice, "just text", base.addSecs(300)));
    QVERIFY(m_fixture->write("tmp/message-77", Me, Alice,
                             json({{"displayName", "queued.jpg"}, {"localTmpFile", "/tmp/q.jpg"}}), base.addSecs(360),
                             ChatMessage::OfflineFileAsset));
    showConversation(Alice);
    QCOMPARE(model()->rowCount(), 8);

    QCOMPARE(fileNames(*media), (QStringList{"beach.jpg", "Holiday.jpg"}));
    QCOMPARE(fileNames(*files), (QStringList{"notes.txt", "Report.pdf", "clip.mp4"}));

    QSignalSpy filterChanged(files, &MediaProxyModel::filterChanged);
    files->setFilter(QStringLiteral("REP"));
    QCOMPARE(filterChanged.count(), 1);
    QCOMPARE(fileNames(*files), (QStringList{"Report.pdf"}));
    media->setFilter(QStringLiteral("holi"));
    QCOMPARE(fileNames(*media), (QStringList{"Holiday.jpg"}));
    media->setFilter(QStringLiteral("missing"));
    QCOMPARE(media->rowCount(), 0);
    media->setFilter(QString());
    files->setFilter(QString());
    QCOMPARE(fileNames(*media), (QStringList{"beach.jpg", "Holiday.jpg"}));

    // A new query re-filters and re-sorts.
    QVERIFY(m_fixture->write(eventName(8), Alice, Me, fileContent("new.png", "BBBB", "png"), base.addSecs(400), file));
    showConversation(Alice);
    QCOMPARE(fileNames(*media), (QStringList{"new.png", "beach.jpg", "Holiday.jpg"}));

    // A file whose sender is unknown makes no message: neither list has it.
    QVERIFY(m_fixture->chat->initChatMarkers(Me, Carol));
    QVERIFY(m_fixture->write(eventName(10), Carol, Me, fileContent("odd.png", "CCCC", "png"), base, file));
    QVERIFY(m_fixture->write(eventName(11), Carol, Me, fileContent("odd.txt"), base, file));
    showConversation(Carol);
    QCOMPARE(model()->rowCount(), 2);
    QCOMPARE(media->rowCount(), 0);
    QCOMPARE(files->rowCount(), 0);
}

void TestMessageModels::filterSettersChangeOnlyOnNewValues()
{
    MediaProxyModel proxy;
    QSignalSpy mode(&proxy, &MediaProxyModel::mediaTypeChanged);
    QSignalSpy filter(&proxy, &MediaProxyModel::filterChanged);
    proxy.setFilterMode(MediaProxyModel::Image);
    proxy.setFilter(QString());
    QCOMPARE(mode.count(), 0);
    QCOMPARE(filter.count(), 0);
    proxy.setFilterMode(MediaProxyModel::File);
    proxy.setFilterMode(MediaProxyModel::File);
    proxy.setFilter(QStringLiteral("a"));
    proxy.setFilter(QStringLiteral("a"));
    QCOMPARE(mode.count(), 1);
    QCOMPARE(filter.count(), 1);
    // Without a source nothing is built.
    QVERIFY(!proxy.messageAt(QModelIndex()));
}

void TestMessageModels::scrollingLeavesMemoryFlat()
{
    constexpr int Messages = 10000;
    QList<data::ChatMessagePtr> rows;
    const qint64 start = QDateTime::currentMSecsSinceEpoch() - qint64(Messages) * 1000;
    for (int i = 0; i < Messages; ++i) {
        const bool mine = i % 2 == 0;
        rows.append(storetest::chatMessage(eventName(i + 1), mine ? Me : Alice, mine ? Alice : Me,
                                           QStringLiteral("message number %1 with some words in it").arg(i),
                                           start + i * 1000));
    }
    QVERIFY(m_fixture->chat->writeMessage(rows));
    showConversation(Alice);
    while (model()->canFetchMore(QModelIndex()))
        model()->fetchMore(QModelIndex());
    QCOMPARE(model()->rowCount(), Messages);

    // Delegates read each row's message through the model role, as the
    // views' list delegates do; the instantiator makes one per row and
    // drops them all again: one scroll end to end.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("messages"), model());
    QQmlComponent component(&engine);
    component.setData("import QtQml\n"
                      "Instantiator {\n"
                      "  active: false\n"
                      "  model: messages\n"
                      "  delegate: QtObject { readonly property int length: model.chatMessage.body.length }\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> instantiator(component.create());
    QVERIFY2(instantiator, qPrintable(component.errorString()));
    const auto scrollAndCollect = [&] {
        instantiator->setProperty("active", true);
        QCOMPARE(instantiator->property("count").toInt(), Messages);
        instantiator->setProperty("active", false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Every message a delegate received is freed again: the object count
    // after three more scrolls is the one after the first.
    const quintptr previousAdd = qtHookData[3];
    const quintptr previousRemove = qtHookData[4];
    qtHookData[3] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[4] = reinterpret_cast<quintptr>(&objectRemoved);
    scrollAndCollect();
    const qint64 objectsBefore = liveObjects;
    for (int i = 0; i < 3; ++i)
        scrollAndCollect();
    const qint64 objectGrowth = liveObjects - objectsBefore;
    qtHookData[3] = previousAdd;
    qtHookData[4] = previousRemove;
    QVERIFY2(objectGrowth < 100, qPrintable(QStringLiteral("%1 more objects alive").arg(objectGrowth)));

    // Memory: the messages of every row requested from JavaScript ten times.
    // (Delegates themselves cost the engine memory of their own, so this
    // part asks the model directly.)
    engine.globalObject().setProperty(QStringLiteral("messagesModel"), engine.newQObject(model()));
    QJSValue scroll = engine.evaluate(
            QStringLiteral("(function() { let length = 0;"
                           "  for (let row = 0; row < messagesModel.rowCount(); ++row)"
                           "    length += messagesModel.data(messagesModel.index(row, 0), 257).body.length;"
                           "  return length; })"));
    QVERIFY(scroll.isCallable());
    const auto readAll = [&] {
        const QJSValue length = scroll.call();
        QVERIFY2(!length.isError(), qPrintable(length.toString()));
        QVERIFY(length.toInt() > Messages * 30);
        engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Warm-up: the engine's and the allocator's pools reach their size.
    for (int i = 0; i < 2; ++i)
        readAll();
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps freed blocks in its quarantine (256 MB): resident
    // memory shows no freeing there; its leak check at exit covers the run.
    QSKIP("AddressSanitizer's quarantine hides freed memory from the resident size");
#endif
    const qint64 before = residentBytes();
    QVERIFY(before > 0);
    for (int i = 0; i < 10; ++i)
        readAll();
    const qint64 growth = residentBytes() - before;
    // Ten scrolls keep 100000 messages alive when nobody frees them: far
    // more than this bound.
    QVERIFY2(growth < 24 * 1024 * 1024, qPrintable(QStringLiteral("grew by %1 bytes").arg(growth)));
}

int main(int argc, char **argv)
{
    qputenv("TZ", "Europe/Berlin");
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TestMessageModels test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_messagemodels.moc"
