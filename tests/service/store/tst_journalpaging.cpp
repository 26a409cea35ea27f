#include <QFileInfo>
#include <QSet>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <memory>

#include "data/pagedquerymodel.h"
#include "journaltestfixture.h"
#include "service/store/storetransaction.h"

using namespace journaltest;

Q_DECLARE_METATYPE(data::ui::JournalFilterOptions)

namespace {

using Options = data::ui::JournalFilterOptions;

QString nameAt(const data::PagedQueryModel &model, int row)
{
    return model.record(row).value(QStringLiteral("name")).toString();
}

QStringList namesOf(const data::PagedQueryModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(nameAt(model, row));
    return names;
}

void fetchAll(data::PagedQueryModel &model)
{
    while (model.canFetchMore())
        model.fetchMore();
}

// The rows of a query read in one statement, in the order given.
QStringList namesReadAtOnce(const data::PagedQuery &query, const QString &order)
{
    QSqlQuery whole(query.database());
    whole.prepare(query.select + QStringLiteral(" ORDER BY ") + order);
    for (const auto &[name, value] : query.bindings)
        whole.bindValue(name, value);
    QStringList names;
    if (!whole.exec())
        return {QStringLiteral("failed: ") + whole.lastError().text()};
    while (whole.next())
        names.append(whole.value(QStringLiteral("name")).toString());
    return names;
}

} // namespace

// The journal's lists read their rows a page at a time, each page's
// statement read to its end: the same rows in the same order as the whole
// query, with every filter, across rows of the same time and writes between
// pages, and a write-ahead log that restarts while a list is shown.
class TestJournalPaging : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Fixture> f;

    bool writeRows(int first, int count, qint64 (*timeOf)(int), const QString &text = QString())
    {
        auto unit = f->store->transaction();
        for (int i = first; i < first + count; ++i) {
            EntryFields fields;
            fields.name = QStringLiteral("events/event-%1").arg(i, 5, 10, QLatin1Char('0'));
            fields.time = timeOf(i);
            fields.displayName = QStringLiteral("Caller %1 %2").arg(i % 7 == 0 ? "Schmidt" : "Meier").arg(text);
            fields.number = QStringLiteral("0049301%1").arg(i % 50, 4, 10, QLatin1Char('0'));
            fields.inbound = i % 2 == 0;
            fields.result = i % 3 == 0 ? data::JournalEntry::ResultNoAnswer : data::JournalEntry::ResultHangup;
            fields.source = i % 5 == 0 ? QStringLiteral("trunks/trunk-1") : QStringLiteral("users/user-9");
            fields.target =
                    i % 4 == 0 ? QStringLiteral("queues/queue-1/agents/agent-1") : QStringLiteral("users/user-2");
            fields.handled = i % 6 == 0 ? 1 : 0;
            if (!f->store->writeJournalEntry(entry(fields)))
                return false;
        }
        return f->store->markSuccess(unit);
    }

private slots:
    void init() { f = std::make_unique<Fixture>(); }
    void cleanup() { f.reset(); }

    // Every filter's rows through the pages are the rows of its query read
    // at once: the same rows, newest first, rows of one time in the order
    // they were stored. 700 rows, three pages and a part; a tenth share
    // their time with a neighbour.
    void everyFilterListsTheSameRows_data()
    {
        QTest::addColumn<QString>("predicate");
        QTest::addColumn<Options>("options");
        const auto make = [](auto change) {
            Options o;
            change(o);
            return o;
        };
        QTest::newRow("everything") << QString() << Options();
        QTest::newRow("incoming only") << QString() << make([](Options &o) {
            o.showAll = false;
            o.showOutgoing = false;
        });
        QTest::newRow("accepted only") << QString() << make([](Options &o) {
            o.showAll = false;
            o.showMissed = false;
        });
        QTest::newRow("internal only") << QString() << make([](Options &o) {
            o.showAll = false;
            o.showExternal = false;
        });
        QTest::newRow("a team excluded") << QString() << make([](Options &o) {
            o.showAll = false;
            o.showAllTeamCalls = false;
            o.excludedTeams = {QStringLiteral("queues/queue-1")};
        });
        QTest::newRow("one team's journal")
                << QString() << make([](Options &o) { o.teamName = QStringLiteral("queues/queue-1"); });
        QTest::newRow("unread") << QStringLiteral("type:unread") << Options();
        QTest::newRow("a word of many rows")
                << QString() << make([](Options &o) { o.filter = QStringLiteral("Meier"); });
        QTest::newRow("a word of few rows")
                << QString() << make([](Options &o) { o.filter = QStringLiteral("Schmidt"); });
        QTest::newRow("a number") << QString() << make([](Options &o) { o.filter = QStringLiteral("+4930100"); });
        QTest::newRow("a number of few rows")
                << QString() << make([](Options &o) { o.filter = QStringLiteral("+49301001"); });
        QTest::newRow("a short word") << QString() << make([](Options &o) { o.filter = QStringLiteral("Me"); });
    }

    void everyFilterListsTheSameRows()
    {
        QFETCH(QString, predicate);
        QFETCH(Options, options);
        QVERIFY(writeRows(0, 700, [](int i) { return qint64(1700000000 + (i - i % 10 / 9) * 10); }));
        f->controller->setSelectedPredicate(predicate);

        data::PagedQueryModel model;
        model.setQuery(f->store->searchQuery(options));
        QVERIFY(!model.lastError().isValid());
        QVERIFY(model.rowCount() <= data::PagedQueryModel::PageSize);
        fetchAll(model);
        const QStringList paged = namesOf(model);
        const QStringList whole =
                namesReadAtOnce(model.query(), QStringLiteral("time DESC, timeNanos DESC, entryRow DESC"));
        QVERIFY(!whole.isEmpty());
        QCOMPARE(paged, whole);
        // As the list was ordered before, rows of one time aside.
        QStringList before = namesReadAtOnce(model.query(), QStringLiteral("time DESC, timeNanos DESC"));
        QCOMPARE(QSet<QString>(paged.cbegin(), paged.cend()), QSet<QString>(before.cbegin(), before.cend()));
        for (int row = 1; row < model.rowCount(); ++row)
            QVERIFY(model.record(row - 1).value("time").toLongLong() >= model.record(row).value("time").toLongLong());
    }

    // Rows of one time across a page's end come once each, the newest
    // stored first; a row written between pages is listed when it belongs
    // after the rows read, and at the next reset otherwise.
    void pagesFollowAcrossTiesAndWrites()
    {
        // 400 rows of one moment between 50 newer and 50 older rows.
        QVERIFY(writeRows(0, 500, [](int i) {
            return qint64(i < 50 ? 1700009000 - i : i < 450 ? 1700005000 : 1700001000 - i);
        }));
        data::PagedQueryModel model;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.setQuery(f->store->searchQuery(Options()));
        QCOMPARE(model.rowCount(), data::PagedQueryModel::PageSize);
        QVERIFY(model.canFetchMore());
        // Newest of the moment's rows first: stored last.
        QCOMPARE(nameAt(model, 50), QStringLiteral("events/event-00449"));
        QCOMPARE(nameAt(model, 255), QStringLiteral("events/event-00244"));

        // Written now: newer than everything, of the moment (stored after
        // every row read, so before them in the order), and older.
        QVERIFY(writeRows(1000, 1, [](int) { return qint64(1700009999); }));
        QVERIFY(writeRows(1001, 1, [](int) { return qint64(1700005000); }));
        QVERIFY(writeRows(1002, 1, [](int) { return qint64(1700000001); }));

        model.fetchMore();
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 256);
        QCOMPARE(nameAt(model, 256), QStringLiteral("events/event-00243"));
        fetchAll(model);
        QVERIFY(!model.canFetchMore());
        QStringList expected;
        for (int i = 0; i < 50; ++i)
            expected.append(QStringLiteral("events/event-%1").arg(i, 5, 10, QLatin1Char('0')));
        for (int i = 449; i >= 50; --i)
            expected.append(QStringLiteral("events/event-%1").arg(i, 5, 10, QLatin1Char('0')));
        for (int i = 450; i < 500; ++i)
            expected.append(QStringLiteral("events/event-%1").arg(i, 5, 10, QLatin1Char('0')));
        expected.append(QStringLiteral("events/event-01002"));
        QCOMPARE(namesOf(model), expected);

        // The next reset lists them all.
        model.setQuery(f->store->searchQuery(Options()));
        fetchAll(model);
        QCOMPARE(model.rowCount(), 503);
        QCOMPARE(nameAt(model, 0), QStringLiteral("events/event-01000"));
        QCOMPARE(nameAt(model, 51), QStringLiteral("events/event-01001"));
    }

    // While a list of more than a page is shown and scrolled, and events
    // are written in units of their own, a checkpoint from another
    // connection (as the store's checkpointer runs them) copies the whole
    // log back each time, so the log restarts and its file stays small. A
    // list's statement left open in the middle of its rows would hold its
    // snapshot, and the log would grow with every write.
    void writeAheadLogRestartsWhileAListIsShown()
    {
        QSqlQuery pragma(f->db());
        QVERIFY(pragma.exec(QStringLiteral("PRAGMA journal_mode = WAL")) && pragma.next());
        QCOMPARE(pragma.value(0).toString(), QStringLiteral("wal"));
        pragma.finish();
        QVERIFY(writeRows(0, 600, [](int i) { return qint64(1700000000 + i); }));

        const QString path = f->db().databaseName();
        const QString checkpointer = QStringLiteral("checkpointer");
        int logPages = 0;
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), checkpointer);
            other.setDatabaseName(path);
            QVERIFY(other.open());
            QSqlQuery checkpoint(other);
            const auto checkpointed = [&] {
                if (!checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)")) || !checkpoint.next())
                    return false;
                logPages = checkpoint.value(1).toInt();
                const bool all = checkpoint.value(1).toInt() == checkpoint.value(2).toInt();
                checkpoint.finish();
                return all;
            };
            QVERIFY(checkpointed());

            data::PagedQueryModel list;
            list.setQuery(f->store->searchQuery(Options()));
            QCOMPARE(list.rowCount(), data::PagedQueryModel::PageSize);
            int largest = 0;
            int copiedWhole = 0;
            for (int unit = 0; unit < 60; ++unit) {
                QVERIFY(writeRows(
                        600 + unit * 5, 5, [](int i) { return qint64(1700000000 + i); },
                        QString(400, QLatin1Char('x'))));
                if (unit == 20)
                    list.fetchMore();
                copiedWhole += checkpointed() ? 1 : 0;
                largest = std::max(largest, logPages);
            }
            QCOMPARE(list.rowCount(), 2 * data::PagedQueryModel::PageSize);
            // Each unit writes some tens of pages; 60 of them would be
            // thousands without a restart.
            QVERIFY2(copiedWhole == 60 && largest < 200,
                     qPrintable(QStringLiteral("%1 of 60 checkpoints copied the whole log, up to %2 pages long")
                                        .arg(copiedWhole)
                                        .arg(largest)));
            const qint64 walBytes = QFileInfo(path + QStringLiteral("-wal")).size();
            QVERIFY2(walBytes < 200 * 4120, qPrintable(QString::number(walBytes)));
        }
        QSqlDatabase::removeDatabase(checkpointer);
    }
};

QTEST_GUILESS_MAIN(TestJournalPaging)
#include "tst_journalpaging.moc"
