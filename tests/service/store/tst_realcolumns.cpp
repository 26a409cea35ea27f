/*
 * Checks that the roster and chat stores give back whole numbers when the database holds times and
 * flags as real numbers. Before each data row a fresh database gets an account, a user and a
 * group; the test then puts one number into a column with a raw UPDATE, past the stores' own
 * writing code. It first proves with typeof() that SQLite did not turn the number into an integer,
 * and then reads it through the stores' usual loading methods.
 */
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>

#include "data/account.h"
#include "data/chat/chatmessage.h"
#include "data/chat/group.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "storefixture.h"

using service::store::ChatMessageStore;
using service::store::RosterStore;
using storetest::StoreFixture;

namespace {
const QString AccountName = QStringLiteral("users/user-1");
const QString UserName = QStringLiteral("users/user-7");
const QString GroupName = QStringLiteral("groups/group-2");
} // namespace

// Rows of a real client.db whose numbers were written as real numbers (an
// older client, an import or a hand-made fix wrote times as doubles). SQLite
// keeps a real number in a column of integer affinity when it has a fraction
// or lies outside the 64-bit range, and as its text ("1700000000000.0") in a
// column of text affinity. Each is read back as the whole number it stands
// for, and a number no 64-bit integer holds as none.
class TestRealColumns : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test runs the slot of the same name without the suffix once for each row added here, with
    // init() and cleanup() around each run.
    void rosterRowsReadRealNumbers_data();
    void rosterRowsReadRealNumbers();
    void chatTimesReadRealNumbers_data();
    void chatTimesReadRealNumbers();

private:
    QVariant rosterValue(const QString &name, const QString &read);

    std::unique_ptr<StoreFixture> m_fixture;
    // Counts the calls of init(), so that each data row gets a database file of its own.
    int m_round = 0;
};

void TestRealColumns::init()
{
    const QString file = QStringLiteral("reals-%1.db").arg(++m_round);
    // A file left by an earlier run would bring its old rows along, so it is removed before the
    // fixture opens that name.
    QFile::remove(QDir(storetest::userDirectory()).filePath(file));
    m_fixture = std::make_unique<StoreFixture>(file, false);
    m_fixture->account()->setName(AccountName);
    m_fixture->registry()->initialize();
    auto roster = m_fixture->get<RosterStore>();
    QVERIFY(roster->insertUser(m_fixture->registry()->account()));
    auto user = data::RosterUser::create(UserName);
    user->setUsername(QStringLiteral("seven"));
    auto group = data::Group::createShared(GroupName, m_fixture->account());
    QVERIFY(roster->writeRosterItemList({user, group}));
    m_fixture->account()->roster()->initialize(roster->loadRosterItems());
}

void TestRealColumns::cleanup()
{
    m_fixture.reset();
}

// Loads the whole roster again, so the value comes from the database row and not from an item
// built earlier. A name or key that is not found gives an invalid QVariant. The static casts rely
// on the data rows asking for mutedUntil on the group and for publishIcon on the user.
QVariant TestRealColumns::rosterValue(const QString &name, const QString &read)
{
    for (const data::RosterItemPtr &item : m_fixture->get<RosterStore>()->loadRosterItems()) {
        if (item->name() != name)
            continue;
        if (read == QLatin1String("mutedUntil"))
            return item.staticCast<data::Group>()->mutedUntil().toMSecsSinceEpoch();
        if (read == QLatin1String("publishIcon"))
            return item.staticCast<data::RosterUser>()->publishIcon();
        if (read == QLatin1String("eventTime"))
            return item->eventTime();
        if (read == QLatin1String("favorite"))
            return item->isFavorite();
        if (read == QLatin1String("lastActivity"))
            return item->lastActivity().toMSecsSinceEpoch();
    }
    return {};
}

void TestRealColumns::rosterRowsReadRealNumbers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QVariant>("expected");

    // A text column: the real number is kept as "1700000000000.0".
    QTest::newRow("muted until, 1.7e12 in a text column") << GroupName << "muted"
                                                          << "1.7e12"
                                                          << "mutedUntil" << QVariant(qint64(1700000000000));
    QTest::newRow("published icon, 1.0 in a text column") << UserName << "publish_icon"
                                                          << "1.0"
                                                          << "publishIcon" << QVariant(true);
    // An integer column: a fraction or a number beyond 64 bits stays real.
    QTest::newRow("event time with a fraction") << UserName << "event_time"
                                                << "1700000000000.75"
                                                << "eventTime" << QVariant(qint64(1700000000000));
    QTest::newRow("event time 1e20") << UserName << "event_time"
                                     << "1e20"
                                     << "eventTime" << QVariant(qint64(0));
    // No 64-bit integer holds 1e20, so the flag reads as 0 and the user is no favourite. The 2.5
    // of the next row reads as 2, which is not zero and therefore true.
    QTest::newRow("favourite 1e20") << UserName << "favorite"
                                    << "1e20"
                                    << "favorite" << QVariant(false);
    QTest::newRow("favourite 2.5") << UserName << "favorite"
                                   << "2.5"
                                   << "favorite" << QVariant(true);
}

void TestRealColumns::rosterRowsReadRealNumbers()
{
    QFETCH(QString, name);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    QFETCH(QString, read);
    QFETCH(QVariant, expected);

    // The number goes in without quotes, so SQL parses it as a numeric literal and the column's
    // affinity decides in which form it is kept.
    QVERIFY(m_fixture->exec(QStringLiteral("UPDATE roster SET %1 = %2 WHERE name = '%3'").arg(column, stored, name)));
    const QString kind =
            m_fixture->scalar(QStringLiteral("SELECT typeof(%1) FROM roster WHERE name = '%2'").arg(column, name))
                    .toString();
    // An integer here would mean that the row tests nothing: 2.0 written to an integer column, for
    // example, is stored as plain 2.
    QVERIFY2(kind == QLatin1String("real") || kind == QLatin1String("text"), qPrintable(kind));
    QCOMPARE(rosterValue(name, read), expected);
}

void TestRealColumns::chatTimesReadRealNumbers_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("fraction") << "1700000000000.75" << qint64(1700000000000);
    // The fraction is cut off toward zero: -1.5 gives -1, where rounding down would give -2.
    QTest::newRow("negative fraction") << "-1.5" << qint64(-1);
    QTest::newRow("1e20") << "1e20" << qint64(0);
    QTest::newRow("-1e20") << "-1e20" << qint64(0);
}

// A message's time as the conversation, the queue of offline texts and the
// time of the newest message read it.
void TestRealColumns::chatTimesReadRealNumbers()
{
    QFETCH(QString, stored);
    QFETCH(qint64, expected);

    auto chat = m_fixture->get<ChatMessageStore>();
    const QString eventId = QStringLiteral("events/event-1");
    // The message is written with 1600000000000, a time no data row expects, so a value from
    // before the UPDATE cannot pass. Its offline type is what lets oldestOfflineMessage() find it
    // below.
    QVERIFY(chat->writeMessage({storetest::chatMessage(eventId, UserName, AccountName, QStringLiteral("hi"),
                                                       1600000000000, data::ChatMessage::OfflineMessage)}));
    QVERIFY(m_fixture->exec(QStringLiteral("UPDATE chatmessage SET tmstmp = %1").arg(stored)));
    QCOMPARE(m_fixture->scalar(QStringLiteral("SELECT typeof(tmstmp) FROM chatmessage")).toString(),
             QStringLiteral("real"));

    std::unique_ptr<data::ChatMessage> byName(chat->messageByName(eventId));
    QVERIFY(byName);
    QCOMPARE(byName->time().toMSecsSinceEpoch(), expected);
    const data::ChatMessagePtr offline = chat->oldestOfflineMessage();
    QVERIFY(offline);
    QCOMPARE(offline->time().toMSecsSinceEpoch(), expected);
    // With a single message in the conversation the newest and the oldest time are the same value,
    // so both queries must convert it alike.
    QCOMPARE(chat->lastMessageTime(AccountName, UserName).toMSecsSinceEpoch(), expected);
    QCOMPARE(chat->firstMessageTime(AccountName, UserName).toMSecsSinceEpoch(), expected);
    // Compared as text, so a copy that still held the real number would show: 1700000000000.75
    // does not print as 1700000000000.
    QCOMPARE(chat->rowCopy(eventId).value(QStringLiteral("tmstmp")).toString(), QString::number(expected));
}

QTEST_MAIN(TestRealColumns)
#include "tst_realcolumns.moc"
