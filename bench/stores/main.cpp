/*
 * Times the chat and roster stores against a seeded client database in a temporary directory.
 * main() brings up the registry with the stores, fills the database, then hands one lambda per
 * figure to measure(), which runs it five times and returns medians. The order matters: seeding
 * comes before the figures, and the unread step adds five messages of its own after the largest
 * conversation has been read. The event counter runs on from the seeding into that step, so no
 * message id repeats.
 */
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <memory>

#include "data/account.h"
#include "data/chat/chatmessage.h"
#include "data/environment.h"
#include "data/pagedquerymodel.h"
#include "data/rosteruser.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/store/chatmessagestore.h"
#include "service/store/extensionswitchstore.h"
#include "service/store/rolestore.h"
#include "service/store/rosterstore.h"
#include "service/storeservice.h"
#include "service/toastservice.h"

using service::store::ChatMessageStore;
using service::store::RosterStore;

namespace {

constexpr int RosterSize = 5000;
// The partners are user-1 to user-200, so this must not exceed RosterSize if each partner is to be
// in the roster.
constexpr int Conversations = 200;
constexpr int Messages = 100000;
constexpr int JournalRows = 100000;
// The same name as user(0), which is why the seeded users start at 1.
const QString Account = QStringLiteral("users/user-0");

QString user(int i)
{
    return QStringLiteral("users/user-%1").arg(i);
}

data::ChatMessagePtr message(int event, const QString &sender, const QString &receiver, const QString &body,
                             const QDateTime &time)
{
    auto message = data::ChatMessagePtr::create();
    message->setEventId(QStringLiteral("events/event-%1").arg(event));
    message->setSender(data::Contact::create(sender));
    message->setReceiver(data::Contact::create(receiver));
    message->setBody(body);
    message->setTime(time);
    return message;
}

// The median of five runs, in milliseconds: elapsed, and the CPU time of
// this thread, which other load on the machine barely changes.
struct Figure
{
    double elapsed;
    double cpu;
};

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds are both brought to milliseconds: 2 s and 500000000 ns give 2500.
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Side effects of work add up, since it runs five times on the same database. The two medians are
// picked separately and may come from different runs.
template<typename Work> Figure measure(Work work)
{
    QList<double> runs;
    QList<double> cpu;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        const double cpuStart = threadCpuMs();
        timer.start();
        work();
        runs.append(timer.nsecsElapsed() / 1e6);
        cpu.append(threadCpuMs() - cpuStart);
    }
    std::sort(runs.begin(), runs.end());
    std::sort(cpu.begin(), cpu.end());
    // With five sorted runs the index is 2, the middle one, so a single slow first run does not
    // shift the figure.
    return {runs.at(runs.size() / 2), cpu.at(cpu.size() / 2)};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    // Declared before the registry, so it is destroyed after it and the directory outlives the
    // services that use it.
    QTemporaryDir dir;
    qputenv("VX_USERDIR", dir.path().toUtf8());

    auto registry = std::make_unique<service::Registry>();
    auto add = [&](auto *service, int priority) {
        service->setPriority(priority);
        registry->add(service);
    };
    add(new service::SettingsStore(), 10);
    add(new service::StoreService(), 15);
    add(new service::ToastService(), 22);
    add(new ChatMessageStore(), 100);
    add(new RosterStore(), 100);
    registry->account()->environment()->setClientDbPath(QDir(dir.path()).filePath(QStringLiteral("client.db")));
    registry->account()->setName(Account);
    registry->initialize();
    const auto roster = registry->get<RosterStore>();
    const auto chat = registry->get<ChatMessageStore>();

    // The roster through the store's own writes.
    QElapsedTimer seeding;
    seeding.start();
    // The account needs a row of its own, because the loop below begins at user-1.
    roster->insertUser(registry->account());
    QList<data::RosterItemPtr> users;
    for (int i = 1; i <= RosterSize; ++i) {
        auto item = data::RosterUser::create(user(i));
        item->setFullName(QStringLiteral("User %1").arg(i));
        users.append(item);
    }
    roster->writeRosterItemList(users);

    // Conversation k holds weight k+1: the largest one is with user 200.
    QList<data::ChatMessagePtr> rows;
    const int totalWeight = Conversations * (Conversations + 1) / 2;
    int event = 1;
    for (int k = 0; k < Conversations; ++k) {
        // The weights sum to 20100, so k = 0 gets 100000 * 1 / 20100 = 4 messages and k = 198 gets
        // 990. Integer division drops fractions; the last conversation takes whatever is left,
        // which keeps the total at exactly Messages. The product peaks below 20 million and fits
        // an int; larger constants could overflow it.
        const int count = k == Conversations - 1 ? Messages - (event - 1) : Messages * (k + 1) / totalWeight;
        for (int i = 0; i < count; ++i, ++event) {
            const bool inbound = i % 2 == 0;
            // Even i is a message from the partner, odd i a reply. Times lie one second apart in
            // event order, so sorting by time and by event number agree.
            rows.append(message(event, inbound ? user(k + 1) : Account, inbound ? Account : user(k + 1),
                                QStringLiteral("message %1 of a conversation that goes on and on").arg(event),
                                QDateTime::fromMSecsSinceEpoch(1600000000000LL + event * 1000LL)));
        }
    }
    chat->writeMessage(rows);
    // Every conversation read up to half of its messages.
    for (int k = 1; k <= Conversations; ++k)
        chat->setSeenMarker(user(k), Account, QStringLiteral("events/event-%1").arg(Messages / 2));
    {
        QSqlQuery journal(registry->get<service::StoreService>()->database());
        journal.prepare(QStringLiteral("INSERT INTO journal (name, source, target, time, timeNanos, inbound)"
                                       " VALUES (:name, :source, :target, :time, 0, 1)"));
        // One transaction around all the inserts spares a commit for each of the 100000 rows.
        registry->get<service::StoreService>()->database().transaction();
        for (int i = 0; i < JournalRows; ++i) {
            journal.bindValue(QStringLiteral(":name"), QStringLiteral("journal/entry-%1").arg(i));
            // Spreads the rows evenly: i = 0 and i = 5000 both go to user-1, i = 4999 to
            // user-5000, which makes 20 entries per user.
            journal.bindValue(QStringLiteral(":source"), user(1 + i % RosterSize));
            journal.bindValue(QStringLiteral(":target"), Account);
            journal.bindValue(QStringLiteral(":time"), 1600000000 + i);
            journal.exec();
        }
        registry->get<service::StoreService>()->database().commit();
    }
    std::printf("seeded %d users, %d chat messages, %d journal rows in %.0f ms\n", RosterSize, Messages, JournalRows,
                seeding.nsecsElapsed() / 1e6);

    int rowsRead = 0;
    const Figure open = measure([&] {
        // A new model per run starts with nothing fetched. The loop then pulls page after page
        // until none is left, so the figure covers the whole conversation and the model's
        // destruction, not just the first page.
        data::PagedQueryModel rows;
        rows.setQuery(chat->conversationMessages(Account, user(Conversations)));
        while (rows.canFetchMore())
            rows.fetchMore();
        rowsRead = rows.rowCount();
    });
    std::printf("open the largest conversation (%d rows): %.2f ms (CPU %.2f ms)\n", rowsRead, open.elapsed, open.cpu);

    int unread = 0;
    const Figure count = measure([&] {
        // Writing first means each count follows a change to the data. The write is therefore part
        // of the figure, and unread ends up as the count after the fifth message.
        chat->writeMessage(
                {message(++event, user(7), Account, QStringLiteral("one more"), QDateTime::currentDateTimeUtc())});
        unread = chat->totalUnreadCount();
    });
    std::printf("count unread messages after one new message (%d unread): %.2f ms (CPU %.2f ms)\n", unread,
                count.elapsed, count.cpu);

    // The items of every run are kept until all runs are measured: the
    // figure is the read, not the caller's list going away.
    QList<QList<data::RosterItemPtr>> kept;
    // Reserved before heldBefore is read, so the list's own buffer is not counted as item memory
    // and no append reallocates during a timed run.
    kept.reserve(5);
    int loaded = 0;
    const size_t heldBefore = mallinfo2().uordblks;
    const Figure load = measure([&] {
        kept.append(roster->loadRosterItems());
        loaded = kept.last().size();
    });
    // Most of the read's cost is fresh memory touched for the first time:
    // the heap the kept items hold is its most stable measure.
    const size_t held = mallinfo2().uordblks - heldBefore;
    // The heap difference above and this count both have to be taken before clear() releases the
    // items.
    const size_t runs = size_t(kept.size());
    kept.clear();
    std::printf("loadRosterItems with %d journal rows (%d items): %.2f ms (CPU %.2f ms)\n", JournalRows, loaded,
                load.elapsed, load.cpu);
    // The share of the database: the roster query with every row read,
    // without building the model objects.
    const Figure query = measure([&] {
        QSqlQuery rows = roster->rosterQuery(QString());
        // Has to be set before exec(). Rows are read once in order, so the driver need not keep
        // earlier ones for going back.
        rows.setForwardOnly(true);
        rows.exec();
        // record() builds a record with the values of the current row, so the columns are fetched
        // and not merely stepped over.
        while (rows.next())
            rows.record();
    });
    std::printf("  of which the roster query with its rows: %.2f ms (CPU %.2f ms)\n", query.elapsed, query.cpu);
    // Five runs of 5000 items would divide the held bytes by 25000; an empty roster prints 0
    // instead of dividing by zero.
    std::printf("  the items hold %zu bytes of heap each\n", loaded ? held / (runs * size_t(loaded)) : 0);

    registry->stop();
    return 0;
}
