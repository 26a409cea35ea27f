/*
 * Fills a temporary client database with one conversation of 10000 messages and times the message
 * models on it, without a window or a server. The services are registered and started first, then
 * the roster, the messages and their reactions are written through the stores, and the
 * conversation's model reads them back by query. Four measurements follow on that same model:
 * opening, re-filtering, looking up the oldest message, and memory use over repeated scrolls from
 * JavaScript. The application's event loop is not started; each scroll delivers the posted events
 * itself.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

#include "data/account.h"
#include "data/chat/chatmessage.h"
#include "data/chat/conversation.h"
#include "data/chat/mediaproxymodel.h"
#include "data/chat/sqlmessagelistmodel.h"
#include "data/environment.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/store/chatmessagestore.h"
#include "service/store/rosterstore.h"
#include "service/storeservice.h"
#include "service/toastservice.h"

using service::store::ChatMessageStore;
using service::store::RosterStore;

namespace {

constexpr int Messages = 10000;
constexpr int FileEvery = 5; // 2000 files
// Gives 10000 / 7 = 1428 messages a reaction, texts and files alike: message 7 is a text, message
// 35 a file.
constexpr int ReactionEvery = 7;
constexpr int FirstRows = 40;
const QString Account = QStringLiteral("users/user-1");
const QString Partner = QStringLiteral("users/user-2");

// Both values are in milliseconds.
struct Figure
{
    double elapsed;
    double cpu;
};

// CPU time of the calling thread only, so work handed to other threads shows up in the elapsed
// time but not here.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The median of five runs, elapsed and CPU time of this thread.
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
    // The two lists are sorted separately, so the two medians may come from different runs. With
    // five runs, index 5 / 2 = 2 is the third smallest value, and one slow first run does not
    // shift it.
    std::sort(runs.begin(), runs.end());
    std::sort(cpu.begin(), cpu.end());
    return {runs.at(runs.size() / 2), cpu.at(cpu.size() / 2)};
}

// Returns -1 if the file can't be opened.
double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    // The second field of statm is the resident set in pages, counted here as 4096 bytes each:
    // 25600 pages give 100 MiB.
    return statm.readAll().split(' ').value(1).toLongLong() * 4096.0 / (1024 * 1024);
}

// The body for message i: plain text, or compact JSON for a file. Message 3 is a text, message 5 a
// pdf without a preview, message 10 a jpg with one. The test on FileEvery must match the one that
// sets the message type in main.
QString content(int i)
{
    if (i % FileEvery != 0)
        return QStringLiteral("message %1 of a conversation that goes on and on").arg(i);
    QJsonObject file{{QStringLiteral("displayName"), QStringLiteral("file-%1.%2").arg(i).arg(i % 2 ? "pdf" : "jpg")}};
    if (i % 2 == 0) {
        // 2000 bytes become 2668 characters of base64, which gives the image rows a body far
        // larger than that of a text.
        file.insert(QStringLiteral("preview"), QString::fromLatin1(QByteArray(2000, 'x').toBase64()));
        file.insert(QStringLiteral("previewFileType"), QStringLiteral("jpg"));
    }
    return QString::fromUtf8(QJsonDocument(file).toJson(QJsonDocument::Compact));
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    QTemporaryDir dir;
    // Set before the registry and its services are created, so that a service reading the variable
    // finds the temporary directory. The directory object is declared before the registry and
    // therefore outlives it.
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
    data::Account *account = registry->account().data();
    // The database path and the account name are in place before initialize() starts the services.
    account->environment()->setClientDbPath(QDir(dir.path()).filePath(QStringLiteral("client.db")));
    account->setName(Account);
    registry->initialize();
    const auto roster = registry->get<RosterStore>();
    const auto chat = registry->get<ChatMessageStore>();

    roster->insertUser(registry->account());
    auto partner = data::RosterUser::create(Partner);
    partner->setFullName(QStringLiteral("Partner"));
    roster->writeRosterItemList({partner});
    // The roster is loaded from what was just written; the later find(Partner) looks the partner
    // up in it.
    account->roster()->initialize(roster->loadRosterItems());
    chat->initChatMarkers(Account, Partner);

    QList<data::ChatMessagePtr> rows;
    for (int i = 1; i <= Messages; ++i) {
        auto message = data::ChatMessagePtr::create();
        message->setEventId(QStringLiteral("events/event-%1").arg(i));
        // Even numbers come from the partner, odd ones from the account. As FileEvery is odd, both
        // sides send files: message 5 is the account's, message 10 the partner's.
        const bool inbound = i % 2 == 0;
        message->setSender(data::Contact::create(inbound ? Partner : Account));
        message->setReceiver(data::Contact::create(inbound ? Account : Partner));
        message->setBody(content(i));
        message->setType(i % FileEvery == 0 ? data::ChatMessage::FileAsset : data::ChatMessage::Message);
        // One second apart in rising order, so event-1 is the oldest message.
        message->setTime(QDateTime::fromMSecsSinceEpoch(1600000000000LL + i * 1000LL));
        rows.append(message);
    }
    chat->writeMessage(rows);
    // Runs after the messages are written, since each reaction names its target by event id. The
    // "r" in the reaction's own id keeps it apart from the message ids: event-r7 reacts to
    // event-7.
    for (int i = ReactionEvery; i <= Messages; i += ReactionEvery) {
        chat->insertEmojiReaction(QStringLiteral("events/event-%1").arg(i), QStringLiteral("events/event-r%1").arg(i),
                                  Partner, QStringLiteral("\U0001F44D"));
    }

    data::Conversation *conversation = account->conversation();
    data::ui::SQLMessageListModel *model = conversation->messageModel();
    conversation->setActiveParticipant(account->roster()->find(Partner));

    // Open: the query, then the first rows as the view builds them.
    const Figure open = measure([&] {
        // Each run starts from an emptied model, so all five pay for the query. The messages that
        // data() returns are deleted here, as no engine is there to collect them.
        model->clear();
        model->setQuery(chat->conversationMessages(Account, Partner));
        for (int row = 0; row < FirstRows; ++row)
            delete model->data(model->index(row, 0), data::ui::SQLMessageListModel::ChatMessageRole)
                    .value<data::ChatMessage *>();
    });
    // Loads the remaining rows outside the timing, so that the filters below work over the whole
    // conversation and not just the rows fetched so far.
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    std::printf("open the conversation (query and the first %d messages): %.2f ms (CPU %.2f ms)\n", FirstRows,
                open.elapsed, open.cpu);

    int media = 0;
    int files = 0;
    // A run ends with both filters empty, so the first setFilter of the next run changes the
    // filter again. The counts are taken after clearing and cover the unfiltered models.
    const Figure refilter = measure([&] {
        conversation->mediaModel()->setFilter(QStringLiteral("file"));
        conversation->fileAssetModel()->setFilter(QStringLiteral("file"));
        conversation->mediaModel()->setFilter(QString());
        conversation->fileAssetModel()->setFilter(QString());
        media = conversation->mediaModel()->rowCount();
        files = conversation->fileAssetModel()->rowCount();
    });
    // Four re-filters per run: two models, each filtered and cleared.
    std::printf("re-filter both media models over %d rows (%d images, %d files): %.2f ms per model (CPU %.2f ms)\n",
                model->rowCount(), media, files, refilter.elapsed / 4, refilter.cpu / 4);

    // messageRowForId takes the database id, not the event id, so it is read straight from the
    // table; -1 if there is no such row.
    const qlonglong oldest = [&] {
        QSqlQuery query(registry->get<service::StoreService>()->database());
        query.exec(QStringLiteral("SELECT id FROM chatmessage WHERE event_id = 'events/event-1'"));
        return query.next() ? query.value(0).toLongLong() : -1;
    }();
    int oldestRow = -1;
    const Figure lookup = measure([&] {
        // The query is set again in every run, so the figure covers the query as well as the
        // search.
        model->setQuery(chat->conversationMessages(Account, Partner));
        oldestRow = conversation->messageRowForId(oldest);
    });
    std::printf("messageRowForId of the oldest message (row %d): %.2f ms (CPU %.2f ms)\n", oldestRow, lookup.elapsed,
                lookup.cpu);

    // Scrolling: every row's message requested from JavaScript, as the
    // views do; the engine collects what the view let go.
    QQmlEngine engine;
    // The engine is declared after the registry and so is destroyed before it at the end of main.
    engine.globalObject().setProperty(QStringLiteral("messages"), engine.newQObject(model));
    // Adding up the reactions makes the script read that property of every message, as a delegate
    // showing them would. A row without a message is skipped.
    QJSValue scroll = engine.evaluate(QStringLiteral(
            "(function() { let n = 0; for (let row = 0; row < messages.rowCount(); ++row) {"
            " const m = messages.data(messages.index(row, 0), 257); if (m) n += m.reactions.length; } return n; })"));
    // Each scroll ends as a turn of the event loop does: the deletions the
    // collector left run, then the loop's own pass over the posted events,
    // which also clears the delivered ones out of the queue. (A pass for
    // deletions alone leaves an empty entry behind for each of them, and the
    // queue would grow by one entry per message and scroll, which no running
    // program does.)
    const auto scrollOnce = [&] {
        scroll.call();
        engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents();
    };
    // Warm-up: the engine's heap and the allocator's pools reach their size.
    for (int i = 0; i < 3; ++i)
        scrollOnce();
    const double before = residentMiB();
    QElapsedTimer scrolling;
    scrolling.start();
    for (int i = 0; i < 10; ++i) {
        scrollOnce();
        // The verbose output reads statm and prints within the timed stretch, so it adds a little
        // to the total time.
        if (qEnvironmentVariableIsSet("VX_BENCH_VERBOSE"))
            std::printf("  after scroll %d: %.2f MiB\n", i + 1, residentMiB());
    }
    const double after = residentMiB();
    std::printf("ten scrolls end to end (%.0f ms): resident memory %.1f MiB before, %.1f MiB after (%+.2f MiB)\n",
                scrolling.nsecsElapsed() / 1e6, before, after, after - before);

    registry->stop();
    return 0;
}
