// The global search over a large client: 20000 roster contacts, 100000
// journal rows and 100000 chat messages in the client database, and a
// company phonebook on the test server, which answers at once.
//
// With the search view shown, the query alternates between two names. Each
// run first times the four providers alone with the run's query (chat and
// journal from the call to their model's rows, contacts as the time of its
// call, the phonebooks from the request to the answer's count), sets them back to the other name, and
// then lets the controller search: from the end of its 500 ms debounce to
// the last of the four counts, and to the first frame drawn after it. What
// the controller and the view add is measured around the controller's count
// slots (the controller's counts and combo texts and the view's bindings on
// them) plus the drawing of the first frame after the last count; the
// view's reaction to the providers' own models counts as the providers'.
// The longest event-loop turn is the longest gap between two runs of a zero
// timer during the controller's searches, from the query set to the first
// frame after the results. The controller's searches run again with words of
// two letters, which the search index cannot narrow; all results of the
// journal and the chats are searched with both pairs of words.

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QTimer>
#include <QUuid>
#include <QtCore/private/qobject_p.h>

#include <algorithm>

#include "../../tests/support/systemtruststore.h"
#include "clientfixture.h"
#include "cmd/xmppuser/userinfo.h"
#include "contact.pb.h"
#include "data/chat/chatmessage.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "headless.h"
#include "journalclientservices.h"
#include "legacy.pb.h"
#include "service/audio/voicemailservice.h"
#include "service/calls/phonecallservice.h"
#include "service/calls/recordingservice.h"
#include "service/contacts/contactservice.h"
#include "service/journal/journalservice.h"
#include "service/journal/labelservice.h"
#include "service/phonebooks/phonebookservices.h"
#include "service/provider/chatsearchprovider.h"
#include "service/provider/contactssearchprovider.h"
#include "service/provider/journalsearchprovider.h"
#include "service/provider/phonebooksearchprovider.h"
#include "service/provider/vesmorphonebooksearchprovider.h"
#include "service/store/chatmessagestore.h"
#include "service/store/journalstore.h"
#include "service/store/rolestore.h"
#include "service/store/rosterstore.h"
#include "service/store/whatsappstore.h"
#include "service/teams/teamservice.h"
#include "ui/actions/actionscontroller.h"
#include "ui/clientcontroller.h"
#include "ui/journal/journalcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/phonebooks/phonebookcontroller.h"
#include "ui/phonebooks/searchcontroller.h"
#include "ui/teams/teamcontroller.h"
#include "ui/textconverter.h"
#include "ui/toastcontroller.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"
#include "viewbench.h"

using benchsupport::waitFor;

namespace {

constexpr int Contacts = 20000;
constexpr int JournalRows = 100000;
constexpr int ChatMessages = 100000;
constexpr int PhonebookEntries = 2000;
constexpr int Runs = 8;

// A quarter of every kind holds the first name, half the second: the counts
// of the two queries differ for each provider.
QString firstName(int i)
{
    switch (i % 4) {
    case 0:
        return QStringLiteral("Anna");
    case 3:
        return QStringLiteral("Carla");
    default:
        return QStringLiteral("Bernd");
    }
}

QString surname(int i)
{
    static const char *const names[] = {"Schmidt", "Berger", "Kowalski", "Hofmann", "Walter", "Steiner", "Lutz"};
    return QString::fromLatin1(names[(i / 4) % 7]);
}

bool fillJournal(QSqlDatabase &db)
{
    if (!db.transaction())
        return false;
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
            "INSERT INTO journal(name, source, target, time, timeNanos, inbound, duration, connected, displayName, number, "
            "prefix, result, resultDetails, via, viaDetails, cce, recordId, voicemailId, record, labels, handled, annotatable, transcriptionMode) VALUES (?, 'trunks/trunk-1', 'users/user-2', ?, 0, 1, 60, 0, ?, ?, '', 1, 0, 0, 0, 0, '', '', ?, '{}', ?, 1, 0)"));
    const qint64 start = 1600000000;
    for (int i = 0; i < JournalRows; ++i) {
        insert.addBindValue(QStringLiteral("events/event-%1").arg(i + 1));
        insert.addBindValue(start + qint64(i) * 60);
        insert.addBindValue(firstName(i) + QLatin1Char(' ') + surname(i));
        insert.addBindValue(QStringLiteral("0049301%1").arg(i, 6, 10, QLatin1Char('0')));
        insert.addBindValue(QStringLiteral("vxrs/chain-%1/1").arg(i));
        insert.addBindValue(start + qint64(i) * 60 + 10);
        if (!insert.exec()) {
            qWarning() << insert.lastError().text();
            return false;
        }
    }
    return db.commit();
}

vxtest::TestServer::PhonebookRecord phonebookRow(int i)
{
    vxtest::TestServer::PhonebookRecord r;
    r.set_id(i + 1);
    r.set_displayname((firstName(i + 1) + QLatin1Char(' ') + surname(i)).toStdString());
    r.set_phone(QStringLiteral("+4940%1").arg(i, 7, 10, QLatin1Char('0')).toStdString());
    r.set_type("028phonebook");
    return r;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Sees the end of the search debounce: the time-out of the controller's
// single-shot 500 ms timer, before the timer handles it.
class DebounceWatch : public QObject
{
public:
    DebounceWatch(QObject *controller, QElapsedTimer &clock) : m_controller(controller), m_clock(clock) {}
    qint64 fired = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            auto *timer = qobject_cast<QTimer *>(watched);
            const auto *at = reinterpret_cast<const char *>(watched);
            const auto *owner = reinterpret_cast<const char *>(m_controller);
            if (timer && timer->isSingleShot() && timer->interval() == 500 && at > owner
                && at < owner + sizeof(ui::SearchController))
                fired = m_clock.nsecsElapsed();
        }
        return false;
    }

private:
    QObject *m_controller;
    QElapsedTimer &m_clock;
};

// The start of a provider's countChanged, before any slot runs.
struct CountSignals
{
    static inline QElapsedTimer *clock = nullptr;
    static inline QList<QObject *> providers;
    static inline qint64 started = -1;

    // The hook names a signal by its index among the class's signals; the
    // method index is taken as well.
    static void begin(QObject *caller, int signalIndex, void **)
    {
        if (!clock || !providers.contains(caller))
            return;
        const QMetaObject *meta = caller->metaObject();
        const int method = meta->indexOfSignal("countChanged()");
        int signalsBefore = 0;
        for (int i = 0; i < method; ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                ++signalsBefore;
        }
        if (signalIndex == signalsBefore || signalIndex == method)
            started = clock->nsecsElapsed();
    }
};

} // namespace

int main(int argc, char **argv)
{
    // The test servers' CAs reach the client through the system trust
    // store, shown in a mount namespace of the benchmark's own.
    vxtest::enterMountNamespace(argv, QStringLiteral(VX_SOURCE_DIR));
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(vx_resources);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\nqt.*=false"));
    benchsupport::useClientStyle();
    QTextStream out(stdout);

    vxtest::ClientFixture client;
    client.server.setContacts(vx::proto::contact::ContactList(), {});
    client.server.setGeneratedCompanyPhonebook(PhonebookEntries, phonebookRow);
    const bool started = client.start([&client] {
        client.add(new ui::UILoader(), 20);
        client.add(new ui::ToastController(), 21);
        vxtest::addJournalServices(client);
        client.add(new ui::JournalController(), 100);
        client.add(new ui::ActionsController(), 100);
        client.add(new service::provider::ChatSearchProvider(), 100);
        client.add(new service::provider::JournalSearchProvider(), 100);
        client.add(new service::provider::ContactsSearchProvider(), 100);
        client.add(new service::provider::VesmorPhonebookSearchProvider(), 100);
        client.add(new service::provider::PhonebookSearchProvider(), 100);
        client.add(new PhonebookController(), 100);
        client.add(new ui::SearchController(), 100);
    });
    if (!started || !waitFor([&client] { return client.isOnline(); }, 60000)) {
        out << "the client did not come online" << Qt::endl;
        return 1;
    }
    data::Account *account = client.account();

    // --- the data
    QElapsedTimer fillClock;
    fillClock.start();
    QList<data::RosterItemPtr> contacts;
    contacts.reserve(Contacts);
    for (int i = 0; i < Contacts; ++i) {
        const data::RosterUserPtr contact = data::RosterUser::create(QStringLiteral("users/user-%1").arg(1000 + i));
        contact->setFullName(firstName(i + 2) + QLatin1Char(' ') + surname(i));
        contact->setPhoneNumber(QStringLiteral("%1").arg(2000 + i));
        contacts.append(contact);
    }
    client.get<service::store::RosterStore>()->writeRosterItemList(contacts);
    for (const data::RosterItemPtr &contact : std::as_const(contacts))
        account->roster()->addItem(contact);

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QUuid::createUuid().toString());
    db.setDatabaseName(client.userDir.filePath(QStringLiteral("client.db")));
    if (!db.open() || !fillJournal(db)) {
        out << "filling the journal failed" << Qt::endl;
        return 1;
    }
    auto chatStore = client.get<service::store::ChatMessageStore>();
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1600000000, Qt::UTC);
    for (int batch = 0; batch < ChatMessages; batch += 10000) {
        QList<data::ChatMessagePtr> messages;
        messages.reserve(10000);
        for (int i = batch; i < batch + 10000; ++i) {
            auto message = data::ChatMessagePtr::create();
            message->setEventId(QStringLiteral("events/chat-%1").arg(i));
            message->setSender(data::Contact::create(contacts.at(i % 50)->name()));
            message->setReceiver(data::Contact::create(contacts.at(50 + i % 50)->name()));
            message->setBody(QStringLiteral("Ask %1 about the offer").arg(firstName(i + 3)));
            message->setTime(start.addSecs(i));
            message->setType(data::ChatMessage::Message);
            messages.append(message);
        }
        if (!chatStore->writeMessage(messages)) {
            out << "writing chat messages failed" << Qt::endl;
            return 1;
        }
    }
    QSqlQuery(db).exec(QStringLiteral("ANALYZE"));
    out << QStringLiteral("data: %1 contacts, %2 journal rows, %3 chat messages, %4 phonebook entries (filled in %5 s)")
                    .arg(Contacts)
                    .arg(JournalRows)
                    .arg(ChatMessages)
                    .arg(PhonebookEntries)
                    .arg(double(fillClock.elapsed()) / 1000.0, 0, 'f', 1)
        << Qt::endl;

    auto *controller = client.get<ui::SearchController>().data();
    auto *chat = client.get<service::provider::ChatSearchProvider>().data();
    auto *journal = client.get<service::provider::JournalSearchProvider>().data();
    auto *contactsProvider = client.get<service::provider::ContactsSearchProvider>().data();
    auto *phonebook = client.get<service::provider::PhonebookSearchProvider>().data();
    const QStringList queries{QStringLiteral("Anna"), QStringLiteral("Bernd")};

    // --- the providers on their own
    QElapsedTimer clock;
    clock.start();
    QList<double> chatMs, journalMs, contactsMs, phonebookMs;
    // Runs the four providers with the query as the controller does; their
    // times are kept when asked. Returns their sum in ms.
    const auto runProviders = [&](const QString &query, bool keep) {
        // A provider's search is done once its model holds the new query's
        // rows: at once where the search runs on this thread, later where
        // it runs aside and the model stays empty meanwhile.
        qint64 t = clock.nsecsElapsed();
        chat->find(query, 1);
        waitFor([chat] { return chat->model()->query().isValid(); }, 30000);
        const double chatTime = double(clock.nsecsElapsed() - t) / 1e6;
        t = clock.nsecsElapsed();
        journal->search(query, 1);
        waitFor([journal] { return journal->model()->query().isValid(); }, 30000);
        const double journalTime = double(clock.nsecsElapsed() - t) / 1e6;
        t = clock.nsecsElapsed();
        contactsProvider->find(query, 1);
        QCoreApplication::processEvents();
        const double contactsTime = double(clock.nsecsElapsed() - t) / 1e6;
        bool answered = false;
        const auto connection = QObject::connect(phonebook, &service::provider::PhonebookSearchProvider::countChanged,
                                                 &app, [&answered, phonebook] { answered = phonebook->count() > 0; });
        t = clock.nsecsElapsed();
        phonebook->find(query, 1);
        waitFor([&answered] { return answered; }, 30000);
        const double phonebookTime = double(clock.nsecsElapsed() - t) / 1e6;
        QObject::disconnect(connection);
        if (keep) {
            chatMs << chatTime;
            journalMs << journalTime;
            contactsMs << contactsTime;
            phonebookMs << phonebookTime;
        }
        return chatTime + journalTime + contactsTime + phonebookTime;
    };
    // Left at the first name, so that the controller's first search, with
    // the second, changes every count.
    for (int run = 0; run < 3; ++run)
        runProviders(queries.at(run % 2), false);

    // --- the controller and the view
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlContext *context = engine.rootContext();
    context->setContextProperty(QStringLiteral("VesmorTheme"), client.get<ui::VesmorTheme>().data());
    context->setContextProperty(QStringLiteral("MainFormController"), client.get<ui::MainFormController>().data());
    context->setContextProperty(QStringLiteral("ToastController"), client.get<ui::ToastController>().data());
    context->setContextProperty(QStringLiteral("ClientController"), client.get<ui::ClientController>().data());
    context->setContextProperty(QStringLiteral("JournalController"), client.get<ui::JournalController>().data());
    context->setContextProperty(QStringLiteral("TeamController"), client.get<ui::TeamController>().data());
    context->setContextProperty(QStringLiteral("ActionsController"), client.get<ui::ActionsController>().data());
    context->setContextProperty(QStringLiteral("TextConverter"), client.get<ui::TextConverter>().data());
    context->setContextProperty(QStringLiteral("PhonebookController"), client.get<PhonebookController>().data());
    context->setContextProperty(QStringLiteral("SearchController"), controller);
    context->setContextProperty(QStringLiteral("account"), account);
    QScopedPointer<QObject> root(
            benchsupport::createViewWindow(engine, 480, 900, "qrc:/view/mainContent/search/SearchView.qml", true, out));
    if (!root)
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(root.data());
    QObject *view = root->property("loader").value<QObject *>()->property("item").value<QObject *>();
    if (!view || !waitFor([window] { return window->isExposed(); }, 20000)) {
        out << "the search view did not show" << Qt::endl;
        return 1;
    }
    benchsupport::FrameTimer frames(window);

    DebounceWatch debounce(controller, clock);
    app.installEventFilter(&debounce);
    // Around each count slot of the controller: the start of the provider's
    // count signal (seen by the signal hook below) and a slot connected
    // after the controller's, which runs once the controller has taken the
    // count, set its combo text and the view's bindings have followed. The
    // difference is what the controller and the view spend on that count. A
    // count is final once it is above zero (a search first empties the
    // phonebook count).
    qint64 counted[4] = {-1, -1, -1, -1};
    bool shortWords = false;
    qint64 reactionNs = 0;
    CountSignals::clock = &clock;
    CountSignals::providers = {chat, journal, contactsProvider, phonebook};
    QSignalSpyCallbackSet hooks{CountSignals::begin, nullptr, nullptr, nullptr};
    qt_register_signal_spy_callbacks(&hooks);
    const auto after = [&](auto *provider, auto signal, int kind) {
        QObject::connect(provider, signal, &app, [&, provider, kind] {
            const qint64 now = clock.nsecsElapsed();
            if (CountSignals::started >= 0)
                reactionNs += now - CountSignals::started;
            CountSignals::started = -1;
            // The phonebooks do not search words of two letters: their
            // count stays 0.
            if (provider->count() > 0 || (kind == 3 && shortWords))
                counted[kind] = now;
        });
    };
    after(chat, &service::provider::ChatSearchProvider::countChanged, 0);
    after(journal, &service::provider::JournalSearchProvider::countChanged, 1);
    after(contactsProvider, &service::provider::ContactsSearchProvider::countChanged, 2);
    after(phonebook, &service::provider::PhonebookSearchProvider::countChanged, 3);
    qint64 lastTick = -1;
    double longestTurnMs = 0;
    bool measuring = false;
    QTimer ticker;
    ticker.setInterval(0);
    // The turn that ran the debounce's time-out: the providers' calls.
    double debounceTurnMs = 0;
    QObject::connect(&ticker, &QTimer::timeout, &app, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (measuring && lastTick >= 0) {
            longestTurnMs = std::max(longestTurnMs, double(now - lastTick) / 1e6);
            if (debounce.fired >= lastTick && debounce.fired < now)
                debounceTurnMs = std::max(debounceTurnMs, double(now - lastTick) / 1e6);
        }
        lastTick = now;
    });
    ticker.start();

    // The models of the chat and journal results hold their rows: the
    // search's results, not only its counts.
    qint64 listed = -1;
    const auto listedAt = [&](data::PagedQueryModel *model) {
        QObject::connect(model, &QAbstractItemModel::modelReset, &app, [&, model] {
            if (model->query().isValid() && chat->model()->query().isValid() && journal->model()->query().isValid())
                listed = clock.nsecsElapsed();
        });
    };
    listedAt(chat->model());
    listedAt(journal->model());

    // The controller's searches for the words in turn, the first of each
    // kind left out (it builds the view's delegates). The "key" is the
    // query set in the view, as the last key typed sets it.
    const auto controllerSearches = [&](const QStringList &words, bool first) {
        QList<double> countsMs, frameMs, reactionMs, overheadMs, keyMs, framesMs;
        shortWords = words.first().size() <= 2;
        longestTurnMs = 0;
        debounceTurnMs = 0;
        int failed = 0;
        for (int run = 0; run < Runs + 1; ++run) {
            const QString query = words.at((run + 1) % 2);
            // The providers alone with this query, then back to the other
            // one, so that the controller's search below changes every
            // count again.
            if (run > 0 && first) {
                runProviders(query, true);
                runProviders(words.at(run % 2), false);
            }
            std::fill(std::begin(counted), std::end(counted), -1);
            listed = -1;
            debounce.fired = -1;
            measuring = run > 0;
            lastTick = -1;
            const int framesBefore = int(frames.durations.size());
            const qint64 key = clock.nsecsElapsed();
            view->setProperty("query", query);
            // The fan-out starts at the debounce; what was spent on counts
            // before it belongs to no search of this run.
            waitFor([&] { return debounce.fired >= 0; }, 30000);
            reactionNs = 0;
            const bool done = waitFor(
                    [&] {
                        return listed >= 0
                               && std::all_of(std::begin(counted), std::end(counted), [](qint64 t) { return t >= 0; });
                    },
                    30000);
            const qint64 last = std::max(listed, *std::max_element(std::begin(counted), std::end(counted)));
            const int framesAtCounts = frames.frames;
            const bool framed = waitFor([&] { return frames.frames > framesAtCounts; }, 5000);
            const qint64 framedAt = clock.nsecsElapsed();
            measuring = false;
            if (!done || !framed) {
                ++failed;
                continue;
            }
            if (run == 0)
                continue; // the first search builds the view's delegates
            const double frame = frames.durations.isEmpty() ? 0.0 : frames.durations.last();
            countsMs << double(last - debounce.fired) / 1e6;
            frameMs << double(framedAt - debounce.fired) / 1e6;
            keyMs << double(framedAt - key) / 1e6;
            framesMs << frames.durations.mid(framesBefore);
            reactionMs << double(reactionNs) / 1e6;
            overheadMs << double(reactionNs) / 1e6 + frame;
        }
        const QString label = QStringLiteral("\"%1\" and \"%2\"").arg(words.at(0), words.at(1));
        out << QStringLiteral("controller search, %1 (median of %2): debounce to the last count and the lists' rows "
                              "%3 ms, to the first frame after it %4 ms; the query set (the last key) to that frame "
                              "%5 ms")
                        .arg(label)
                        .arg(countsMs.size())
                        .arg(median(countsMs), 0, 'f', 2)
                        .arg(median(frameMs), 0, 'f', 2)
                        .arg(median(keyMs), 0, 'f', 2)
            << Qt::endl;
        if (first) {
            std::sort(overheadMs.begin(), overheadMs.end());
            out << QStringLiteral(
                           "added by the controller and the view: counts, combo texts and bindings %1 ms, with the first frame %2 ms median, %3 to %4 ms (goal < 16 ms)")
                            .arg(median(reactionMs), 0, 'f', 2)
                            .arg(median(overheadMs), 0, 'f', 2)
                            .arg(overheadMs.isEmpty() ? 0.0 : overheadMs.first(), 0, 'f', 2)
                            .arg(overheadMs.isEmpty() ? 0.0 : overheadMs.last(), 0, 'f', 2)
                << Qt::endl;
        }
        out << QStringLiteral("longest turn of the GUI thread from the query set to the first frame after the "
                              "results, %1: %2 ms%3")
                        .arg(label)
                        .arg(longestTurnMs, 0, 'f', 1)
                        .arg(first ? QStringLiteral(" (no goal)") : QStringLiteral(" (goal <= 50 ms)"))
            << QStringLiteral("; of them the turn of the debounce (the providers' calls) %1 ms, the longest frame "
                              "%2 ms")
                        .arg(debounceTurnMs, 0, 'f', 1)
                        .arg(framesMs.isEmpty() ? 0.0 : *std::max_element(framesMs.cbegin(), framesMs.cend()), 0, 'f',
                             1)
            << Qt::endl;
        if (failed > 0)
            out << failed << " searches did not finish within 30 s" << Qt::endl;
    };
    controllerSearches(queries, true);
    out << QStringLiteral("providers (median of %1, limit 1, each run just before the controller's search): chat "
                          "%2 ms, journal %3 ms (call to the rows), contacts %4 ms, phonebooks %5 ms (request to "
                          "count)")
                    .arg(chatMs.size())
                    .arg(median(chatMs), 0, 'f', 2)
                    .arg(median(journalMs), 0, 'f', 2)
                    .arg(median(contactsMs), 0, 'f', 2)
                    .arg(median(phonebookMs), 0, 'f', 2)
        << Qt::endl;
    // Words of two letters: the search index cannot narrow them, and every
    // row is tested.
    controllerSearches({QStringLiteral("an"), QStringLiteral("er")}, false);
    qt_register_signal_spy_callbacks(nullptr);
    root.reset();

    // --- all results of the journal and the chats, as their filters list
    // them: the search with its first page and count, then the next pages
    // as a list scrolled to its end asks for them, each its own statement.
    // Beside them, in turn, the yardstick: the same list read the way it was
    // before the search had a thread of its own, the search and its count
    // in statements on the GUI thread, its rows into a table of the GUI's
    // connection, and the first page.
    const auto allResults = [&](const char *kind, auto *provider, auto *model, auto search, auto oneStatement,
                                const QStringList &words) {
        QList<double> firstMs, laterMs, oneStatementMs;
        int count = 0;
        longestTurnMs = 0;
        for (int run = 0; run < 4; ++run) {
            {
                data::PagedQueryModel rows;
                const qint64 t = clock.nsecsElapsed();
                oneStatement(rows, words.at(run % 2));
                oneStatementMs << double(clock.nsecsElapsed() - t) / 1e6;
            }
            qint64 t = clock.nsecsElapsed();
            // A search on this thread is one long turn from its call on.
            lastTick = t;
            measuring = true;
            search(words.at(run % 2));
            waitFor([model] { return model->query().isValid(); }, 30000);
            // The turn under way when the rows came (all of the search when
            // it ran in its call).
            longestTurnMs = std::max(longestTurnMs, double(clock.nsecsElapsed() - lastTick) / 1e6);
            measuring = false;
            firstMs << double(clock.nsecsElapsed() - t) / 1e6;
            for (int page = 0; page < 3 && model->canFetchMore(); ++page) {
                t = clock.nsecsElapsed();
                model->fetchMore();
                laterMs << double(clock.nsecsElapsed() - t) / 1e6;
            }
            count = provider->count();
        }
        out << QStringLiteral(
                       "all results, %1 (\"%2\", %3 hits): the search with its first page %4 ms, a later page of %5 rows %6 ms (medians of %7 and %8; no goal); the longest turn of the GUI thread while searching %9 ms")
                        .arg(QLatin1String(kind), words.at(1))
                        .arg(count)
                        .arg(median(firstMs), 0, 'f', 1)
                        .arg(data::PagedQueryModel::PageSize)
                        .arg(median(laterMs), 0, 'f', 1)
                        .arg(firstMs.size())
                        .arg(laterMs.size())
                        .arg(longestTurnMs, 0, 'f', 1)
            << QStringLiteral("; the yardstick, in one turn of the GUI thread: %1 ms")
                        .arg(median(oneStatementMs), 0, 'f', 1)
            << Qt::endl;
    };
    auto journalStore = client.get<service::store::JournalStore>();
    for (const QStringList &words : {queries, QStringList{QStringLiteral("an"), QStringLiteral("er")}}) {
        allResults(
                "journal", journal, journal->model(), [&](const QString &query) { journal->search(query, -1); },
                [&](data::PagedQueryModel &rows, const QString &query) {
                    rows.setQuery(journalStore->providerSearchQuery(query, -1));
                },
                words);
        allResults(
                "chats", chat, chat->model(), [&](const QString &query) { chat->find(query, -1); },
                [&](data::PagedQueryModel &rows, const QString &query) {
                    chatStore->searchCount(query);
                    rows.setQuery(chatStore->searchQuery(query, -1));
                },
                words);
    }
    db.close();
    client.stop();
    return 0;
}
