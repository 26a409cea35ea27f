// The journal search provider on a migrated client database: the rows it
// lists (journal and messenger entries, newest first, cut to the limit) and
// the count it announces (every entry found once, however many of its
// texts match).
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>

#include <tuple>

#include "../store/journaltestfixture.h"
#include "logrestart.h"
#include "searchrows.h"
#include "service/provider/journalsearchprovider.h"
#include "service/store/journalstoresql.h"
#include "service/store/storetransaction.h"

using namespace journaltest;
using service::provider::JournalSearchProvider;

namespace {

// Holds the database file on the test's connection until let go: a read of
// another connection waits for it (the file keeps its rollback journal
// here), while this connection reads and writes on.
class FileHold
{
public:
    explicit FileHold(QSqlDatabase db) : m_db(std::move(db))
    {
        QSqlQuery hold(m_db);
        m_held = hold.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"))
                 && hold.exec(QStringLiteral("BEGIN EXCLUSIVE")) && hold.exec(QStringLiteral("COMMIT"));
    }
    ~FileHold() { release(); }

    bool held() const { return m_held; }
    void release()
    {
        if (!m_held)
            return;
        QSqlQuery let(m_db);
        let.exec(QStringLiteral("PRAGMA locking_mode = NORMAL"));
        // The lock goes with the next read.
        let.exec(QStringLiteral("SELECT count(*) FROM journal"));
        m_held = false;
    }

private:
    QSqlDatabase m_db;
    bool m_held = false;
};

} // namespace

class TestJournalSearchProvider : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> f;
    std::unique_ptr<JournalSearchProvider> provider;

    void write(const QString &name, qint64 time, const QString &displayName, const QString &annotations = QString(),
               const QList<data::LabelPtr> &labels = {})
    {
        EntryFields fields;
        fields.name = name;
        fields.time = time;
        fields.displayName = displayName;
        fields.number = QStringLiteral("+4930555");
        QVERIFY(writeAnnotated(*f, fields, annotations, labels));
    }

    // The entries the model hands to the view, in its order.
    QStringList shownNames() const
    {
        QStringList names;
        auto *model = provider->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const auto proxy = model->index(row, 0).data(Qt::UserRole).value<data::JournalEntryQmlProxy>();
            names.append(proxy.item() ? proxy.item()->name : QStringLiteral("(none)"));
        }
        return names;
    }

    // count journal rows from number first on whose caller is a
    // "Papaya" (every noteEvery-th also in a note, found twice), perTime
    // of them a second; every messengerEvery-th second also has a
    // messenger row of that name at the same time.
    bool writeHits(int first, int count, int perTime, int noteEvery, int messengerEvery)
    {
        {
            auto unit = f->store->transaction();
            for (int i = first; i < first + count; ++i) {
                EntryFields fields;
                fields.name = QStringLiteral("events/hit-%1").arg(i, 5, 10, QLatin1Char('0'));
                fields.time = 10000 + i / perTime;
                fields.displayName = QStringLiteral("Papaya Caller %1").arg(i);
                fields.number = QStringLiteral("+4930555");
                if (!f->store->writeJournalEntry(entry(fields)))
                    return false;
            }
            if (!f->store->markSuccess(unit))
                return false;
        }
        for (int i = first; i < first + count; ++i) {
            if (noteEvery > 0 && i % noteEvery == 0
                && !f->exec(QStringLiteral("UPDATE journal SET annotations = :notes WHERE name = :name"),
                            {{":notes", R"({"notes":[{"message":"papaya order","eventId":"n"}]})"},
                             {":name", QStringLiteral("events/hit-%1").arg(i, 5, 10, QLatin1Char('0'))}}))
                return false;
            if (messengerEvery > 0 && i % (messengerEvery * perTime) == 0
                && !f->addMessengerRow(QStringLiteral("whatsapp/hit-%1").arg(i), 10000 + i / perTime, 0,
                                       "tel-1/whatsapp", "queues/queue-1", QString(), "Papaya Stand"))
                return false;
        }
        return true;
    }

    // The search's rows read by one statement, in the list's order: the
    // limited search, with room for every hit.
    QStringList readAtOnce(const QString &text) const
    {
        return searchtest::columnOf(f->store->providerSearchQuery(text, 1000000), QStringLiteral("name"));
    }

    void fetchAll() const { searchtest::fetchAll(provider->model()); }

    // The provider's search with its answer.
    bool search(const QString &text, int limit) const
    {
        return searchtest::searched(provider->model(), [&] { provider->search(text, limit); });
    }

    // The row of a found entry as the journal's or the messenger's own read
    // gives it.
    QSqlRecord ownRow(const QSqlRecord &found) const
    {
        using namespace service::store::journalsql;
        QSqlQuery own(f->db());
        own.prepare(found.value("type").toInt() == 1
                            ? WhatsappHead + QStringLiteral("WHERE name = :name")
                            : JournalHead + UserJoin + TeamJoin + QStringLiteral("WHERE j.name = :name"));
        own.bindValue(QStringLiteral(":name"), found.value("name"));
        if (!own.exec() || !own.next())
            return {};
        return own.record();
    }

    // Every row the model read holds each column of its entry's own row,
    // named and placed as there, then the search's own columns.
    void compareWithOwnRows(bool paged) const
    {
        auto *model = provider->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QSqlRecord found = model->record(row);
            const QSqlRecord own = ownRow(found);
            QVERIFY2(!own.isEmpty(), qPrintable(found.value("name").toString()));
            QStringList names, expected;
            for (int i = 0; i < found.count(); ++i)
                names.append(found.fieldName(i));
            for (int i = 0; i < own.count(); ++i)
                expected.append(own.fieldName(i));
            expected << "matches"
                     << "pageTime"
                     << "pageNanos"
                     << "pageName";
            if (paged)
                expected << "hitRow";
            QCOMPARE(names, expected);
            for (int i = 0; i < own.count(); ++i) {
                QVERIFY2(found.value(i) == own.value(i) && found.isNull(i) == own.isNull(i),
                         qPrintable(QStringLiteral("%1 %2: %3 against %4")
                                            .arg(own.value("name").toString(), own.fieldName(i),
                                                 found.value(i).toString(), own.value(i).toString())));
            }
            QCOMPARE(found.value("matches").toInt(), provider->count());
        }
    }

private slots:
    void init()
    {
        f = std::make_unique<Fixture>();
        // "kiwi" in a name, a visible label, a hidden one, a note, a
        // transcription and messenger names and texts. event-3 holds it in
        // its name, a label and a note at once; it shares its second with
        // event-2 and is the later by its nanoseconds.
        write("events/event-1", 100, "Kiwi Huber");
        write("events/event-2", 300, "Otto", QString(),
              {data::Label::create("labels/label-1", "Farm", "kiwi farm", 1, true)});
        write("events/event-3", 300, "Kiwi Lang", R"({"notes":[{"message":"kiwi order","eventId":"n1"}]})",
              {data::Label::create("labels/label-2", "Fruit", "Kiwi", 1, true)});
        QVERIFY(f->exec("UPDATE journal SET timeNanos = 500 WHERE name = 'events/event-3'"));
        write("events/event-4", 200, "Rita", R"({"notes":[{"message":"ask about kiwi","eventId":"n2"}]})");
        write("events/event-5", 400, "Paula", QString(),
              {data::Label::create("labels/label-3", "Hidden", "kiwi", 1, false)});
        write("events/event-6", 50, "Sven",
              R"({"transcriptionRecords":[{"transcription":"two kiwi boxes","segmentIndex":0}]})");
        write("events/event-7", 500, "Zoe");
        QVERIFY(f->addMessengerRow("whatsapp/m1", 250, 0, "tel-1/whatsapp", "queues/queue-1", QString(), "Kiwi Shop"));
        QVERIFY(f->addMessengerRow("whatsapp/m2", 350, 0, "tel-1/whatsapp", "queues/queue-1",
                                   R"({"msg":"kiwi please"})"));
        QVERIFY(f->addMessengerRow("whatsapp/m3", 450, 0, "tel-1/whatsapp", "queues/queue-1", R"({"msg":"bananas"})",
                                   "Ute"));
        provider = std::make_unique<JournalSearchProvider>();
        provider->setRegistry(&f->registry);
        provider->initialize();
    }

    void cleanup()
    {
        provider.reset();
        f.reset();
    }

    void listsNewestFirstToTheLimitAndCountsEveryEntryOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("shown");

        const QStringList all = {"whatsapp/m2",    "events/event-3", "events/event-2", "whatsapp/m1",
                                 "events/event-4", "events/event-1", "events/event-6"};
        QTest::newRow("all rows") << "kiwi" << -1 << 7 << all;
        QTest::newRow("the newest only") << "KIWI" << 1 << 7 << all.mid(0, 1);
        QTest::newRow("cut inside one second") << "kiwi" << 3 << 7 << all.mid(0, 3);
        QTest::newRow("limit above the matches") << "kiwi" << 50 << 7 << all;
        QTest::newRow("one label") << "farm" << -1 << 1 << QStringList{"events/event-2"};
        QTest::newRow("a name, limited") << "Huber" << 1 << 1 << QStringList{"events/event-1"};
        QTest::newRow("nothing") << "mango" << -1 << 0 << QStringList();
        QTest::newRow("nothing, limited") << "mango" << 1 << 0 << QStringList();
    }

    void listsNewestFirstToTheLimitAndCountsEveryEntryOnce()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(int, count);
        QFETCH(QStringList, shown);
        // A search before leaves a count the next one must replace.
        QVERIFY(search(QStringLiteral("bananas"), -1));
        QCOMPARE(provider->count(), 1);
        QSignalSpy changed(provider.get(), &JournalSearchProvider::countChanged);
        QVERIFY(search(text, limit));
        QCOMPARE(shownNames(), shown);
        QCOMPARE(provider->count(), count);
        QCOMPARE(changed.count(), count == 0 ? 1 : 2);
    }

    // The search reads aside from this thread: while its read waits for
    // the file, the thread turns on (a timer keeps firing) and the list and
    // the count stay empty; the answer comes once the read can go on.
    void theThreadTurnsWhileTheSearchReads()
    {
        FileHold hold(f->db());
        QVERIFY(hold.held());
        int ticks = 0;
        QTimer ticker;
        ticker.setInterval(1);
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start();
        QSignalSpy reset(provider->model(), &QAbstractItemModel::modelReset);
        provider->search(QStringLiteral("kiwi"), -1);
        QTRY_VERIFY(ticks >= 20);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(provider->model()->rowCount(), 0);
        QCOMPARE(provider->count(), 0);
        hold.release();
        QTRY_COMPARE(reset.count(), 2);
        QCOMPARE(provider->count(), 7);
        QCOMPARE(shownNames().size(), 7);
    }

    // A search a newer one replaced never shows, neither its rows nor its
    // count, whether the newer one came in the same turn or while the
    // older one's read waited for the file; a limited search replaced by
    // all results or the other way round alike.
    void aReplacedSearchNeverShows_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("firstLimit");
        QTest::addColumn<int>("limit");
        QTest::newRow("the same turn") << false << -1 << -1;
        QTest::newRow("the same turn, the first limited") << false << 1 << -1;
        QTest::newRow("while the first one reads") << true << -1 << -1;
        QTest::newRow("while the first one reads, the second limited") << true << -1 << 1;
    }

    void aReplacedSearchNeverShows()
    {
        QFETCH(bool, held);
        QFETCH(int, firstLimit);
        QFETCH(int, limit);
        QStringList shown;
        QList<int> counts;
        connect(provider->model(), &QAbstractItemModel::modelReset, this, [&] { shown += shownNames(); });
        connect(provider.get(), &JournalSearchProvider::countChanged, this, [&] { counts.append(provider->count()); });
        FileHold hold(f->db());
        QVERIFY(hold.held());
        if (!held)
            hold.release();
        int ticks = 0;
        QTimer ticker;
        ticker.setInterval(1);
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start();
        provider->search(QStringLiteral("kiwi"), firstLimit);
        if (held)
            QTRY_VERIFY(ticks >= 10);
        provider->search(QStringLiteral("farm"), limit);
        hold.release();
        QTRY_COMPARE(shownNames(), QStringList{"events/event-2"});
        // A third search answers after anything the first could have.
        QVERIFY(search(QStringLiteral("farm"), limit));
        QCOMPARE(shown, (QStringList{"events/event-2", "events/event-2"}));
        QCOMPARE(counts, (QList<int>{1, 0, 1}));
    }

    // Each row found is read in full only once it is listed: whatever
    // found it (its name, several labels, several notes, a messenger name
    // beside text that is no JSON), it holds the columns of its entry's own
    // row, the roster names of its target among them. Rows of one time to
    // the nanosecond go by name; a name in both the journal and the
    // messenger is the journal's row, found once.
    void readsEveryColumnOfTheRowsListed_data()
    {
        QTest::addColumn<int>("limit");
        QTest::newRow("the newest only") << 1;
        QTest::newRow("cut inside one second") << 4;
        QTest::newRow("limit above the matches") << 50;
        QTest::newRow("all rows") << -1;
    }

    void readsEveryColumnOfTheRowsListed()
    {
        QFETCH(int, limit);
        QVERIFY(f->exec("INSERT INTO roster(name, username, display_name, type) VALUES "
                        "('users/user-7', 'user-7', 'Ida Roth', 0), ('queues/queue-9', 'queue-9', 'Kiwi Team', 1)"));
        EntryFields agent;
        agent.name = QStringLiteral("events/event-8");
        agent.time = 300;
        agent.displayName = QStringLiteral("Kiwi Roth");
        agent.target = QStringLiteral("queues/queue-9/agents/user-7");
        QVERIFY(writeAnnotated(*f, agent,
                               R"({"notes":[{"message":"kiwi one","eventId":"n3"},{"message":"kiwi two",)"
                               R"("eventId":"n4"}],"last_symbol":2})",
                               {data::Label::create("labels/label-4", "Kiwi A", "kiwi a", 1, true),
                                data::Label::create("labels/label-5", "Kiwi B", "kiwi b", 1, true)}));
        QVERIFY(f->exec("UPDATE journal SET timeNanos = 500 WHERE name = 'events/event-8'"));
        write("whatsapp/m1", 120, "Kiwi Twice");
        QVERIFY(f->addMessengerRow("whatsapp/m4", 300, 1, "tel-1/whatsapp", "queues/queue-1", "kiwi, not JSON",
                                   "Kiwi Market"));

        const QStringList all = {"whatsapp/m2", "events/event-8", "events/event-3",
                                 "whatsapp/m4", "events/event-2", "events/event-4",
                                 "whatsapp/m1", "events/event-1", "events/event-6"};
        QVERIFY(search(QStringLiteral("kiwi"), limit));
        fetchAll();
        QCOMPARE(provider->count(), all.size());
        QCOMPARE(shownNames(), limit < 0 ? all : all.mid(0, limit));
        compareWithOwnRows(limit < 0);
        if (limit < 0 || limit > 1) {
            const QSqlRecord agentRow = provider->model()->record(1);
            QCOMPARE(agentRow.value("targetDisplayName").toString(), QStringLiteral("Ida Roth"));
            QCOMPARE(agentRow.value("teamName").toString(), QStringLiteral("Kiwi Team"));
            QCOMPARE(agentRow.value("last_symbol").toInt(), 2);
        }
        if (limit < 0) {
            const QSqlRecord twice = provider->model()->record(all.indexOf("whatsapp/m1"));
            QCOMPARE(twice.value("type").toInt(), 0);
            QCOMPARE(twice.value("displayName").toString(), QStringLiteral("Kiwi Twice"));
        }
    }

    // All results keep the search's rows and read each page's rows as they
    // are then: a row gone since the search is left out and the list reads
    // on to its end; a row written since in the place (rowid) a found row
    // left is not one of them. The count stays the search's.
    void laterPagesLeaveOutRowsGoneSinceTheSearch()
    {
        QVERIFY(writeHits(0, 600, 1, 0, 0));
        // The oldest hit, written last: the list's last row and the
        // journal's highest rowid.
        EntryFields oldest;
        oldest.name = QStringLiteral("events/hit-oldest");
        oldest.time = 500;
        oldest.displayName = QStringLiteral("Papaya Oldest");
        QVERIFY(f->store->writeJournalEntry(entry(oldest)));
        const qint64 place = f->scalar("SELECT rowid FROM journal WHERE name = 'events/hit-oldest'").toLongLong();
        QStringList expected = readAtOnce(QStringLiteral("papaya"));
        QCOMPARE(expected.size(), 601);
        QCOMPARE(expected.last(), oldest.name);
        QVERIFY(search(QStringLiteral("papaya"), -1));
        QCOMPARE(provider->count(), 601);
        QCOMPARE(provider->model()->rowCount(), int(data::PagedQueryModel::PageSize));

        // hit-00100 is on the second page.
        QVERIFY(expected.indexOf("events/hit-00100") > int(data::PagedQueryModel::PageSize));
        QVERIFY(f->exec("DELETE FROM journal WHERE name IN ('events/hit-00100', 'events/hit-oldest')"));
        EntryFields other;
        other.name = QStringLiteral("events/other");
        other.time = 500;
        other.displayName = QStringLiteral("Otto");
        QVERIFY(f->store->writeJournalEntry(entry(other)));
        QCOMPARE(f->scalar("SELECT rowid FROM journal WHERE name = 'events/other'").toLongLong(), place);

        fetchAll();
        expected.removeOne("events/hit-00100");
        expected.removeOne(oldest.name);
        QCOMPARE(shownNames(), expected);
        QCOMPARE(provider->count(), 601);
        compareWithOwnRows(true);
    }

    // All results come a page at a time as the list scrolls, in the order
    // of the whole search read at once: newest first, of one time (to the
    // nanosecond) by name, last, each entry once however many of its texts
    // and rows match, over page boundaries inside a second; a row without a
    // time last. A limited search is the start of the same list.
    void pagesListTheRowsOfTheWholeSearch_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("perTime");
        QTest::addColumn<int>("noteEvery");
        QTest::addColumn<int>("messengerEvery");
        QTest::addColumn<bool>("untimed");
        QTest::newRow("three pages, three a second") << 700 << 3 << 0 << 0 << false;
        QTest::newRow("names, notes and messenger rows, ten a second") << 600 << 10 << 3 << 2 << false;
        QTest::newRow("under a page, one second, one untimed") << 40 << 40 << 4 << 1 << true;
        QTest::newRow("two pages, one untimed") << 400 << 1 << 5 << 7 << true;
    }

    void pagesListTheRowsOfTheWholeSearch()
    {
        QFETCH(int, count);
        QFETCH(int, perTime);
        QFETCH(int, noteEvery);
        QFETCH(int, messengerEvery);
        QFETCH(bool, untimed);
        QVERIFY(writeHits(0, count, perTime, noteEvery, messengerEvery));
        if (untimed)
            QVERIFY(f->exec("UPDATE journal SET time = NULL, timeNanos = NULL WHERE name = 'events/hit-00003'"));
        const int found =
                count + (messengerEvery > 0 ? (count + messengerEvery * perTime - 1) / (messengerEvery * perTime) : 0);
        QVERIFY(search(QStringLiteral("papaya"), -1));
        QCOMPARE(provider->count(), found);
        auto *model = provider->model();
        QCOMPARE(model->rowCount(), qMin(found, int(data::PagedQueryModel::PageSize)));
        fetchAll();
        const QStringList names = shownNames();
        QCOMPARE(names.size(), found);
        QCOMPARE(names, readAtOnce(QStringLiteral("papaya")));
        if (untimed)
            QCOMPARE(names.last(), QStringLiteral("events/hit-00003"));
        for (int row = 1; row < model->rowCount() - (untimed ? 1 : 0); ++row) {
            const QSqlRecord before = model->record(row - 1), here = model->record(row);
            const auto key = [](const QSqlRecord &r) {
                return std::make_tuple(r.value("time").toLongLong(), r.value("timeNanos").toLongLong(),
                                       r.value("name").toString());
            };
            QVERIFY2(key(before) > key(here), qPrintable(names.at(row)));
        }
        compareWithOwnRows(true);
        QVERIFY(search(QStringLiteral("PAPAYA"), 5));
        QCOMPARE(provider->count(), found);
        compareWithOwnRows(false);
        QCOMPARE(shownNames(), names.mid(0, 5));
        QVERIFY(!model->canFetchMore());
    }

    // While all results of a long search are shown and events are written,
    // the store's write-ahead log is copied back and starts over after each
    // unit: the list keeps no statement open between its pages. The rows
    // read stay; the rest come on scrolling, each once.
    void logRestartsWhileAllResultsAreShown()
    {
        QSqlQuery pragma(f->db());
        QVERIFY(pragma.exec(QStringLiteral("PRAGMA journal_mode = WAL")) && pragma.next());
        QCOMPARE(pragma.value(0).toString(), QStringLiteral("wal"));
        pragma.finish();
        QVERIFY(writeHits(0, 600, 2, 9, 5));
        QVERIFY(search(QStringLiteral("papaya"), -1));
        auto *model = provider->model();
        QCOMPARE(model->rowCount(), int(data::PagedQueryModel::PageSize));
        const int found = provider->count();
        QVERIFY(found > 2 * data::PagedQueryModel::PageSize);
        LogRestart log(f->db().databaseName());
        QVERIFY(log.isOpen());
        for (int unit = 0; unit < 6; ++unit) {
            {
                auto written = f->store->transaction();
                for (int i = 0; i < 5; ++i)
                    QVERIFY(f->store->writeJournalEntry(
                            entry(QStringLiteral("events/later-%1").arg(unit * 5 + i), 20000 + unit)));
                QVERIFY(f->store->markSuccess(written));
            }
            QTRY_VERIFY_WITH_TIMEOUT(log.restarted(), 10000);
            if (unit == 2)
                model->fetchMore();
        }
        QCOMPARE(model->rowCount(), 2 * data::PagedQueryModel::PageSize);
        fetchAll();
        QCOMPARE(shownNames(), readAtOnce(QStringLiteral("papaya")));
        QCOMPARE(model->rowCount(), found);
    }
};

QTEST_MAIN(TestJournalSearchProvider)
#include "tst_journalsearchprovider.moc"
