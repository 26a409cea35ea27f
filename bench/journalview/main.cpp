// Fills a client database with 100000 journal rows, some with notes and
// labels, and times what the journal list does with them: the first 60
// entries built after a filter change (the query the journal service sets
// once the model's 100 ms debounce has passed), the cost of building one
// entry from its row, and the memory after ten scrolls through the list.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "data/account.h"
#include "data/journal/journalentry.h"
#include "data/journal/sqljournal.h"
#include "service/registry.h"
#include "service/store/journalstore.h"
#include "service/store/migrationmanager.h"
#include "storebench.h"
#include "tests/support/residentmemory.h"
#include "ui/journal/journalcontroller.h"

using benchsupport::medianMs;

namespace {

constexpr int JournalRows = 100000;
// An upper bound: a filter that leaves fewer rows ends the build earlier, and the printed count
// then shows the smaller number.
constexpr int FirstScreen = 60;

const char *const FirstNames[] = {"Anna", "Bernd", "Carla", "Dieter", "Emma", "Felix", "Greta", "Hans", "Ida", "Jonas"};
const char *const Surnames[] = {"Schmidt", "Berger", "Kowalski", "Hofmann", "Walter", "Steiner", "Lutz", "Brandt"};

bool fill(QSqlDatabase &db)
{
    // The fixed seed makes each run fill the same rows, so timings can be compared. An extra draw
    // anywhere in the loop shifts the values of everything drawn after it.
    QRandomGenerator rng(4711);
    if (!db.transaction())
        return false;
    QSqlQuery insert(db);
    // The twelve placeholders are filled by position, so the addBindValue calls below must keep
    // the order of the question marks, from name, source and time to annotations.
    insert.prepare(QStringLiteral(
            "INSERT INTO journal(name, source, target, time, timeNanos, inbound, duration, connected, displayName, number, "
            "prefix, result, resultDetails, via, viaDetails, cce, recordId, voicemailId, record, labels, handled, annotatable, transcriptionMode, annotations) VALUES (?, ?, 'users/user-2', ?, 0, ?, ?, 0, ?, ?, '', ?, 0, 0, 0, 0, '', '', ?, ?, ?, 1, 0, ?)"));
    const qint64 start = 1600000000;
    for (int i = 0; i < JournalRows; ++i) {
        // One draw decides several traits: below 20 the row has labels, from 20 to 49 notes, from
        // 50 on neither, so no row has both. A kind of 24, for example, gives a row with notes,
        // from the trunk (24 % 3 is 0) and inbound (24 % 2 is 0).
        const int kind = int(rng.bounded(100));
        QString labels = QStringLiteral("{}");
        if (kind < 20)
            labels = QStringLiteral(
                    R"({"VIP":{"n":"labels/label-1","t":1,"v":1,"val":"gold","s":0},"Topic":{"n":"labels/label-2","t":1,"v":1,"val":"offer","s":2}})");
        // Left unset, this binds as NULL, while a row without labels stores the text {}.
        QVariant annotations;
        if (kind >= 20 && kind < 50)
            annotations =
                    QStringLiteral(
                            R"({"notes":[{"author":"users/user-1","message":"call back about the offer","eventId":"n%1","symbol":1,"timestamp":0},{"author":"users/user-3","message":"done","eventId":"m%1","symbol":5,"timestamp":10}],"last_symbol":5})")
                            .arg(i);
        insert.addBindValue(QStringLiteral("events/event-%1").arg(i + 1));
        insert.addBindValue(kind % 3 == 0 ? QStringLiteral("trunks/trunk-1")
                                          : QStringLiteral("users/user-%1").arg(rng.bounded(500)));
        // Rows are one minute apart and ascend with i; the last one is at 1600000000 + 99999 * 60
        // = 1605999940.
        insert.addBindValue(start + qint64(i) * 60);
        insert.addBindValue(kind % 2 == 0);
        insert.addBindValue(qint64(rng.bounded(600)));
        insert.addBindValue(QStringLiteral("%1 %2").arg(QLatin1String(FirstNames[rng.bounded(10)]),
                                                        QLatin1String(Surnames[rng.bounded(8)])));
        insert.addBindValue(QStringLiteral("0049301%1").arg(rng.bounded(1000000)));
        insert.addBindValue(qint64(1 + rng.bounded(3)));
        insert.addBindValue(QStringLiteral("vxrs/chain-%1/1").arg(i));
        insert.addBindValue(labels);
        // About one row in a hundred gets 0; the others get a time ten seconds after their own.
        insert.addBindValue(rng.bounded(100) == 0 ? qint64(0) : start + qint64(i) * 60 + 10);
        insert.addBindValue(annotations);
        if (!insert.exec())
            return false;
    }
    return db.commit();
}

// Builds the entries of rows [0, count) as the list's delegates do.
int build(data::ui::SqlJournal &model, int count)
{
    int built = 0;
    for (int row = 0; row < count && row < model.rowCount(); ++row) {
        const auto proxy = model.data(model.index(row, 0), data::ui::AbstractSqlJournal::JournalEntryRole)
                                   .value<data::JournalEntryQmlProxy>();
        // A row whose proxy holds no entry is not counted, so the result is the number of entries
        // really built.
        if (proxy.item())
            ++built;
    }
    return built;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QSqlDatabase db = benchsupport::openDatabase(dir.filePath(QStringLiteral("client.db")), QStringLiteral("bench"));
    if (!db.isOpen())
        return 1;
    {
        vx::migration::MigrationManager migrations;
        migrations.doMigration(db);
        if (!fill(db)) {
            std::fprintf(stderr, "filling the journal failed\n");
            return 1;
        }
        // Gathered after the fill, so the query planner's statistics describe the full table.
        QSqlQuery(db).exec(QStringLiteral("ANALYZE"));
    }

    service::Registry registry;
    auto *store = benchsupport::addStore<service::store::JournalStore>(registry, db);
    auto *controller = new ui::JournalController;
    registry.add<ui::JournalController>(controller);
    data::Account *account = registry.account().data();
    data::ui::SqlJournal model(account);
    // The model is on the stack: a QObject parent would delete it a second time.
    model.setParent(nullptr);

    std::printf("rows: %d journal rows, 20%% with labels, 30%% with notes\n", JournalRows);
    // The filters run from no restriction to no match: with 10 first names and 8 surnames, Schmidt
    // is in about 12500 rows, Anna Schmidt in about 1250, and Zacharias in no generated name.
    for (const QString &filter :
         {QString(), QStringLiteral("Schmidt"), QStringLiteral("Anna Schmidt"), QStringLiteral("Zacharias")}) {
        model.setFilter(filter);
        int built = 0;
        const double firstScreen = medianMs(7, [&] {
            // Clearing makes each run start from an empty model, so the time covers building and
            // running the query as well as the entries.
            model.clear();
            model.setQuery(store->searchQuery(model.filterOptions()));
            built = build(model, FirstScreen);
        });
        std::printf("filter \"%s\": first %d entries in %.2f ms median (goal < 30 ms)\n", qPrintable(filter), built,
                    firstScreen);
    }

    model.setFilter(QString());
    model.setQuery(store->searchQuery(model.filterOptions()));
    // rowCount covers just the rows fetched so far, so everything is loaded before records are
    // read by row and before the scrolls below.
    while (model.canFetchMore())
        model.fetchMore();
    // Records are copied out first, so the timing below holds the building of entries and not the
    // model's row access.
    std::vector<QSqlRecord> records;
    records.reserve(10000);
    for (int row = 0; row < 10000; ++row)
        records.push_back(model.record(row));
    int entries = 0;
    // The list looks the columns up once per query.
    const data::JournalEntry::Columns columns(model.record());
    const double perEntry = medianMs(5, [&] {
        // Reset in each run; otherwise the printed number would be the sum over the runs.
        entries = 0;
        for (const QSqlRecord &record : records)
            entries += data::JournalEntry::fromRecord(record, columns, account) ? 1 : 0;
    });
    // perEntry is the time in ms of a whole pass: 150 ms over 10000 records would print as 15 us.
    std::printf("fromRecord: %.2f us per entry (median over %d entries; goal < 20 us)\n",
                perEntry * 1000.0 / double(records.size()), entries);
    records.clear();

    // The list hands the entries of the rows it left back to the event
    // loop, which releases them on its next turn: each scroll ends with one.
    const auto scroll = [&] {
        build(model, model.rowCount());
        QCoreApplication::processEvents();
    };
    // The first scroll is a warm-up: what is allocated once and kept is in the baseline, so the
    // difference shows what ten further scrolls leave behind.
    scroll();
    const qint64 afterFirst = vxtest::residentKiB();
    for (int i = 0; i < 10; ++i)
        scroll();
    const qint64 afterTen = vxtest::residentKiB();
    std::printf("memory: %lld KiB after one scroll through %d rows, %lld KiB after ten more: growth %.2f MiB "
                "(goal < 2 MiB)\n",
                afterFirst, model.rowCount(), afterTen, double(afterTen - afterFirst) / 1024.0);
    return 0;
}
