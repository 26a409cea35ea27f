// The phonebook services, the server phonebook search and the resolve
// service's caller-ID road in a real client against the test server, which
// keeps a company phonebook and private phonebooks and records every request.
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include "../connection/clientfixture.h"
#include "cmd/location/deviceentry.h"
#include "cmd/phonebook/phonebookentry.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/call/phonecall.h"
#include "data/call/phonecallchain.h"
#include "data/call/phonecalllist.h"
#include "data/phonebooks/phonebook.h"
#include "data/phonebooks/phonebooklistmodel.h"
#include "data/phonebooks/vesmorphonebookentry.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "data/telephony/device.h"
#include "message.pb.h"
#include "service/calls/phonecallservice.h"
#include "service/phonebooks/phonebookservices.h"
#include "service/phonebooks/resolveservice.h"
#include "service/provider/abstractresolveprovider.h"
#include "service/provider/phonebooksearchprovider.h"
#include "service/provider/vesmorphonebooksearchprovider.h"
#include "util/abstractdispatcher.h"
#include "util/ui/callback.h"

using data::AbstractPhonebookListModel;
using data::VesmorPhonebookEntry;
using data::VesmorPhonebookListModel;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;
using Record = vxtest::TestServer::PhonebookRecord;

namespace {

// A phonebook row as the server keeps it, of the ordinary type. The tests overwrite the type for
// account entries and add a phonebook type and name for private ones.
Record record(int id, const QString &name, const QString &phone = QString())
{
    Record r;
    r.set_id(id);
    r.set_displayname(name.toStdString());
    r.set_phone(phone.toStdString());
    r.set_type("028phonebook");
    return r;
}

// What a view's callback heard, in order.
struct CallbackLog : QObject
{
    util::ui::Callback callback;
    QStringList events;
    CallbackLog()
    {
        // Each signal is written down as a word, so a test can compare the whole sequence, for
        // instance inProgress, done, success.
        connect(&callback, &util::ui::Callback::inProgress, this, [this] { events << "inProgress"; });
        connect(&callback, &util::ui::Callback::done, this, [this] { events << "done"; });
        connect(&callback, &util::ui::Callback::success, this, [this] { events << "success"; });
        connect(&callback, &util::ui::Callback::failure, this,
                [this](const QString &reason) { events << QStringLiteral("failure: %1").arg(reason); });
    }
    // True once the outcome is known. "done" doesn't count, as it comes before success or failure
    // and says nothing about which it will be.
    bool finished() const
    {
        return events.contains(QStringLiteral("success")) || !events.filter(QStringLiteral("failure")).isEmpty();
    }
};

// Answers every number with one contact.
class OneContactProvider : public service::provider::AbstractResolveProvider
{
    Q_OBJECT
public:
    // The contact is created once and handed out for every number, so each resolved call shows the
    // name "Resolved Caller".
    OneContactProvider() : AbstractResolveProvider(10)
    {
        m_contact = data::Contact::create(QString());
        m_contact->setFullName(QStringLiteral("Resolved Caller"));
    }
    // Answers within the call itself. The request id is passed back so that the receiver can match
    // the answer to its question.
    void resolve(const QString &requestId, const QString &) override
    {
        emit resolved(requestId, priority(), m_contact);
    }
    data::ContactPtr resolveFast(const QString &) override { return m_contact; }

private:
    data::ContactPtr m_contact;
};

} // namespace

// One client, one company phonebook and one private phonebook serve all tests. A test that makes
// the user a manager must take the role away again, as init() resets only the script, the server's
// silence, the recorded requests and the tick interval.
class TestPhonebookServices : public QObject
{
    Q_OBJECT

private:
    vxtest::ClientFixture m_client;
    // Created after the client is online, since both phonebooks are built on the signed-in
    // account.
    data::VesmorGlobalPhonebook *m_company = nullptr;
    data::VesmorPrivatePhonebook *m_own = nullptr;
    // A test's own answers for the server. The handler installed in initTestCase() asks it first;
    // nullopt, or no script at all, leaves the request to the server's normal answer.
    std::function<std::optional<ServerMessage>(const ClientMessage &)> m_script;
    // Every entry that either phonebook service has announced through entryCreated. It grows over
    // all tests, so a test that wants to count has to clear it first.
    QList<data::PhonebookEntryPtr> m_announced;

    data::Account *account() const { return m_client.account(); }
    QList<ClientMessage> sent(int msgCase) const { return m_client.server.receivedOfCase(msgCase); }
    VesmorPhonebookListModel *companyModel() const
    {
        return static_cast<VesmorPhonebookListModel *>(m_company->entries());
    }
    VesmorPhonebookListModel *ownModel() const { return static_cast<VesmorPhonebookListModel *>(m_own->entries()); }

    // Polls until the server has recorded at least this many requests of the kind, with the event
    // loop running meanwhile. It shows only that the requests arrived, not that the client has
    // their answers. Returns false when time runs out, so callers wrap it in QVERIFY.
    bool waitForRequests(int msgCase, int count, int timeoutMs = 20000)
    {
        // The limit is on elapsed time and not on the number of rounds, as a round can take longer
        // than its 5 ms.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (sent(msgCase).size() >= count)
                return true;
            QTest::qWait(5);
        }
        return false;
    }

    // A request that the server answers; frames keep their order, so once
    // its answer is in, every frame sent before it has reached the server.
    void roundTrip()
    {
        // A failure finishes the log just as a success does, so the outcome of this delete doesn't
        // matter, only that an answer came.
        CallbackLog marker;
        // No phonebook in these tests holds an entry with this id, so the delete changes no data.
        m_client.get<service::PrivatePhonebookService>()->deletePhonebook(999999, &marker.callback);
        QTRY_VERIFY_WITH_TIMEOUT(marker.finished(), 10000);
    }

    // Gives or takes the manager role by way of the identity attribute from which the account
    // derives it. An empty value stands for no role.
    void setManager(bool manager)
    {
        // Works on a copy of the user info, so the change counts only once it is set on the
        // account again.
        auto info = account()->userInfo();
        info.identity().setAttribute(QStringLiteral("db_003use_authrole"),
                                     manager ? QStringLiteral("ROLE_ADMIN") : QString());
        account()->setUserInfo(info);
        QCOMPARE(account()->isPhonebookManager(), manager);
    }

    // Asks the model for the page at a position and waits for its answer.
    void fetchAndWait(VesmorPhonebookListModel *model, int position)
    {
        // The count is taken before the fetch, so the wait looks for one request more than
        // whatever the test has sent so far.
        const int before = int(sent(ClientMessage::kGetPhonebookRequest).size());
        // Starts from a ready model whatever the previous test left behind. The request is awaited
        // before the state, so the ready state seen at the end belongs to this fetch and isn't the
        // one set here.
        model->setState(AbstractPhonebookListModel::PhonebookIsReady);
        emit model->doFetchFromPosition(position);
        QVERIFY(waitForRequests(ClientMessage::kGetPhonebookRequest, before + 1));
        QTRY_COMPARE_WITH_TIMEOUT(model->state(), AbstractPhonebookListModel::PhonebookIsReady, 10000);
    }

private slots:
    void initTestCase()
    {
        // 200 entries with ids 1 to 200, so row n has id n + 1. The numbers in the names are
        // padded to three digits, which keeps the alphabetical order equal to the numeric one.
        QList<Record> company;
        for (int i = 0; i < 200; ++i)
            company << record(i + 1, QStringLiteral("Company %1").arg(i, 3, 10, QLatin1Char('0')),
                              QStringLiteral("+49301%1").arg(i, 3, 10, QLatin1Char('0')));
        // Row 0 becomes the one account entry. It keeps id 1 and the number +49301000, which
        // search() looks for later.
        company[0].set_displayname("Ada Account");
        company[0].set_type("011account");
        m_client.server.setCompanyPhonebook(company);
        // The handler is installed once and looks up m_script on each request, so a test can
        // change the answers at any time by assigning it.
        m_client.server.setHandler([this](const ClientMessage &msg) -> std::optional<ServerMessage> {
            return m_script ? m_script(msg) : std::nullopt;
        });
        QVERIFY(m_client.start([this] {
            m_client.add(new service::PrivatePhonebookService(), 80);
            m_client.add(new service::GlobalPhonebookService(), 80);
            m_client.add(new service::provider::VesmorPhonebookSearchProvider(), 100);
            m_client.add(new service::provider::PhonebookSearchProvider(), 100);
            m_client.add(new service::ResolveService(), 95);
            // Resolves every number, so the calls in these tests get a known name without any
            // lookup on the server.
            m_client.add(new OneContactProvider(), 100);
            m_client.add(new service::PhonecallService(), 100);
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), 60000);
        // The private phonebook is filed under this name. With an empty name the ownership checks
        // below would mean nothing.
        QVERIFY(!account()->username().isEmpty());
        // Type "identity" together with the user's own name is what marks an entry as this user's
        // private one.
        Record own = record(501, QStringLiteral("Own Friend"), QStringLiteral("0301777"));
        own.set_phonebooktype("identity");
        own.set_phonebookname(account()->username().toStdString());
        m_client.server.setPrivatePhonebook(account()->username(), {own});
        // Both services are cast to their common base, so that one loop can collect the entries
        // from either of them in m_announced.
        for (auto *service :
             {static_cast<service::AbstractPhonebookService *>(m_client.get<service::GlobalPhonebookService>().data()),
              static_cast<service::AbstractPhonebookService *>(
                      m_client.get<service::PrivatePhonebookService>().data())})
            connect(service, &service::AbstractPhonebookService::entryCreated, this,
                    [this](const data::PhonebookEntryPtr &entry) { m_announced << entry; });
        m_company = new data::VesmorGlobalPhonebook(account());
        m_own = new data::VesmorPrivatePhonebook(account());
        // Only phonebooks that are known to the account can receive entries from the services,
        // such as the copied entry that copyAndMove() finds selected in the private one.
        account()->phonebooks()->addPhonebook(m_company);
        account()->phonebooks()->addPhonebook(m_own);
    }

    void cleanupTestCase() { m_client.stop(); }

    // Runs before every test and every data row, and so also undoes a script, a silenced server or
    // a fast tick that a failed test left behind.
    void init()
    {
        m_script = nullptr;
        m_client.server.setPhonebookSilent(false);
        m_client.server.clearReceived();
        util::AbstractDispatcher::setTickInterval(1000);
    }

    void pageRequests_data()
    {
        // The page starts 30 rows before the wanted position, which puts that row in the middle of
        // the 60 fetched. Position 100 gives offset 70 and 31 gives 1; 30 and 10 both give 0, as
        // the offset never goes below zero.
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("offset");
        QTest::newRow("100") << 100 << 70;
        QTest::newRow("31") << 31 << 1;
        QTest::newRow("30") << 30 << 0;
        QTest::newRow("10") << 10 << 0;
    }
    void pageRequests()
    {
        QFETCH(int, position);
        QFETCH(int, offset);
        fetchAndWait(companyModel(), position);
        const auto find = sent(ClientMessage::kGetPhonebookRequest).last().getphonebookrequest();
        QCOMPARE(find.offset(), offset);
        QCOMPARE(find.limit(), 60);
        // A fetch by position leaves the letter empty; only doFetchFromLetter fills it.
        QVERIFY(find.letter().empty());
        // Company pages name no phonebook.
        QVERIFY(find.type().empty());
        QVERIFY(find.name().empty());
        // The row count is the size of the whole listing, not the 60 rows loaded, so a view can
        // scroll over all of them.
        QCOMPARE(companyModel()->rowCount(), 200);
        QCOMPARE(companyModel()->window().offset, offset);
        // Reads the row at the page's offset, the first one that this page has brought in.
        auto *first = companyModel()
                              ->data(companyModel()->index(offset), AbstractPhonebookListModel::ItemRole)
                              .value<data::PhonebookEntryQmlProxy>()
                              .item();
        QVERIFY(first);
        // Ids are one above the row, so offset 70 has to show id 71. An entry put in the wrong row
        // would show here.
        QCOMPARE(first->id(), QString::number(offset + 1));
        QVERIFY(first->readOnly()); // not a phonebook manager
    }

    void lettersAndThePrivatePhonebook()
    {
        QSignalSpy scrolled(companyModel(), &AbstractPhonebookListModel::scrollPositionChanged);
        // The sign for "no letter" goes to the top straight away: the scroll signal has been
        // counted before any answer could arrive.
        emit companyModel()->doFetchFromLetter(QChar(u'#'));
        QCOMPARE(scrolled.count(), 1);
        QCOMPARE(companyModel()->scrollPosition(), 0);
        emit companyModel()->doFetchFromLetter(QChar(u'C'));
        QVERIFY(waitForRequests(ClientMessage::kGetPhonebookRequest, 1));
        // Exactly one request, the one for C, so the jump to the top before it was made without
        // asking the server.
        QCOMPARE(sent(ClientMessage::kGetPhonebookRequest).size(), 1);
        QCOMPARE(sent(ClientMessage::kGetPhonebookRequest).first().getphonebookrequest().letter(), "C");
        // For a letter the position is known only from the server's answer, so the second scroll
        // signal has to be waited for.
        QTRY_COMPARE_WITH_TIMEOUT(scrolled.count(), 2, 10000);

        // Private pages name the user and the type "identity".
        fetchAndWait(ownModel(), 0);
        const auto find = sent(ClientMessage::kGetPhonebookRequest).last().getphonebookrequest();
        QCOMPARE(find.type(), "identity");
        QCOMPARE(QString::fromStdString(find.name()), account()->username());
        // The user's private listing holds just "Own Friend", and none of the 200 company rows
        // have got into it.
        QCOMPARE(ownModel()->rowCount(), 1);
        auto *own = ownModel()
                            ->data(ownModel()->index(0), AbstractPhonebookListModel::ItemRole)
                            .value<data::PhonebookEntryQmlProxy>()
                            .item();
        // Unlike company entries, the user's own private entries can be edited without the manager
        // role.
        QVERIFY(own && !own->readOnly());
        QVERIFY(qobject_cast<VesmorPhonebookEntry *>(own)->isPrivate());
    }

    void windowRuleAndReadiness_data()
    {
        // total, offset and scroll are what the server replies; limit and scrollPosition are what
        // the model must make of them.
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("scrollPosition");
        // With only 12 entries the window's limit shrinks from 60 to 12.
        QTest::newRow("small listing") << 12 << 0 << 0 << 12 << 0;
        // The scroll row equals the page's offset of 40, so the view goes to the middle of the
        // page, 40 + 30 = 70.
        QTest::newRow("scroll at the offset") << 100 << 40 << 40 << 60 << 70;
        // A scroll row other than the offset is taken as it is, here 55.
        QTest::newRow("scroll elsewhere") << 100 << 40 << 55 << 60 << 55;
    }
    void windowRuleAndReadiness()
    {
        QFETCH(int, total);
        QFETCH(int, offset);
        QFETCH(int, scroll);
        QFETCH(int, limit);
        QFETCH(int, scrollPosition);
        const QString username = account()->username();
        // Captures the row's values by copy, as the script is called later from the server's
        // handler. Requests other than page requests are left to the server.
        m_script = [=](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() != ClientMessage::kGetPhonebookRequest)
                return std::nullopt;
            ServerMessage reply;
            auto *list = reply.mutable_phonebooklist();
            list->set_total(total);
            list->set_offset(offset);
            list->set_limit(60);
            list->set_scroll(scroll);
            // Sends as many rows as the page can hold: all 12 of the small listing, and 100 - 40 =
            // 60 of the larger ones.
            for (int i = 0; i < qMin(60, total - offset); ++i) {
                // The id is the absolute row plus one, so a row can be recognised wherever the
                // page begins.
                Record r = record(offset + i + 1, QStringLiteral("P %1").arg(i));
                // Row 1 is another user's private entry; row 2 one without owner.
                if (i == 1) {
                    r.set_phonebooktype("identity");
                    r.set_phonebookname("someone else");
                } else if (i == 2) {
                    r.set_phonebooktype("identity");
                }
                *list->add_phonebookentries() = r;
            }
            return reply;
        };
        VesmorPhonebookListModel *model = companyModel();
        // The position asked for doesn't matter here, as the script replies with its own offset.
        // The model has to go by the reply.
        fetchAndWait(model, 0);
        QCOMPARE(model->window().total, total);
        QCOMPARE(model->window().limit, limit);
        QCOMPARE(model->window().offset, offset);
        QCOMPARE(model->scrollPosition(), scrollPosition);
        // Reads an entry by its absolute row, the way a view does through the item role.
        auto item = [model](int row) {
            return model->data(model->index(row), AbstractPhonebookListModel::ItemRole)
                    .value<data::PhonebookEntryQmlProxy>()
                    .item();
        };
        // The other user's entry keeps its slot, empty; the rest stay in place.
        QSignalSpy outOfRange(model, &VesmorPhonebookListModel::indexOutOfCachedRange);
        // Row offset + 1 is the other user's entry. If it were dropped instead of left empty, the
        // rows behind it would move up and id offset + 4 would no longer be at offset + 3.
        QCOMPARE(item(offset + 1), nullptr);
        QVERIFY(item(offset + 2));
        QCOMPARE(item(offset + 3)->id(), QString::number(offset + 4));
        // An empty slot inside the window isn't a missing row. If it were, each look at it would
        // trigger another fetch.
        QCOMPARE(outOfRange.count(), 0);

        // A failure marks the model ready at once and keeps the window.
        m_script = [](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() != ClientMessage::kGetPhonebookRequest)
                return std::nullopt;
            ServerMessage reply;
            reply.mutable_failure()->set_message("no pages today");
            return reply;
        };
        // Has to be announced before the fetch. QTest also fails the test if the expected warning
        // never comes.
        QTest::ignoreMessage(QtWarningMsg, "Failed to fetch Phonebook. Code: 0 Reason: no pages today");
        // Returns only when the model is ready again, so it also shows that a failed fetch doesn't
        // leave the model stuck in fetching.
        fetchAndWait(model, 0);
        QCOMPARE(model->window().total, total);
        QCOMPARE(model->window().offset, offset);
    }

    void outOfCacheReadAsksOnce()
    {
        VesmorPhonebookListModel *model = companyModel();
        // Loads rows 0 to 59, which leaves 150 and 151 outside the window.
        fetchAndWait(model, 0);
        QSignalSpy scrolled(model, &AbstractPhonebookListModel::scrollPositionChanged);
        const int before = int(sent(ClientMessage::kGetPhonebookRequest).size());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("index out of range 150"));
        // The read itself finds nothing; its effect is that the model asks for the page around row
        // 150.
        model->data(model->index(150), AbstractPhonebookListModel::ItemRole);
        // Fetching now: further uncached reads ask nothing.
        QCOMPARE(model->state(), AbstractPhonebookListModel::FetchingPhonebook);
        // No second warning is expected here, and no second request. A view that reads many rows
        // at once must not send one request for each.
        model->data(model->index(151), AbstractPhonebookListModel::ItemRole);
        QVERIFY(waitForRequests(ClientMessage::kGetPhonebookRequest, before + 1));
        QTRY_COMPARE_WITH_TIMEOUT(model->state(), AbstractPhonebookListModel::PhonebookIsReady, 10000);
        QCOMPARE(sent(ClientMessage::kGetPhonebookRequest).size(), before + 1);
        // 150 - 30 = 120, the same rule as for a fetch by position. The page then covers rows 120
        // to 179, so row 151 is loaded too.
        QCOMPARE(sent(ClientMessage::kGetPhonebookRequest).last().getphonebookrequest().offset(), 120);
        QVERIFY(model->data(model->index(150), AbstractPhonebookListModel::ItemRole)
                        .value<data::PhonebookEntryQmlProxy>()
                        .item());
        // The view did not jump.
        QCOMPARE(scrolled.count(), 0);
    }

    // Ready means every page asked for is in: a page that comes while a later
    // request is on its way leaves the model fetching, and each page's rows
    // are announced as they come.
    void readyOnceEveryPageIsIn()
    {
        VesmorPhonebookListModel *model = companyModel();
        fetchAndWait(model, 0);
        // The server now records page requests but keeps the answers back, which lets the test
        // decide when each one arrives.
        m_client.server.setHoldPhonebookListings(true);
        // Two requests in a row: position 100 asks for offset 70, position 0 for offset 0.
        emit model->doFetchFromPosition(100);
        emit model->doFetchFromPosition(0);
        // Both answers must be in the server's hands before one is released, or the order of
        // release would be left to chance.
        QTRY_COMPARE_WITH_TIMEOUT(m_client.server.heldPhonebookAnswers(), 2, 10000);
        // Holds back nothing new, while the two answers already held stay until they are released.
        m_client.server.setHoldPhonebookListings(false);
        QSignalSpy rows(model, &AbstractPhonebookListModel::entriesChanged);

        // Releases one answer, the earlier one, as the offset of 70 below shows.
        m_client.server.releasePhonebookAnswers(false, 1);
        QTRY_COMPARE_WITH_TIMEOUT(rows.count(), 1, 10000);
        QCOMPARE(model->window().offset, 70);
        // Well past the ready delay of the first page.
        QTest::qWait(service::AbstractPhonebookService::kReadyDelayMs * 10);
        // The rows of the first page are already there, but the second request is still open, so
        // the model must not call itself ready.
        QCOMPARE(model->state(), AbstractPhonebookListModel::FetchingPhonebook);

        m_client.server.releasePhonebookAnswers();
        QTRY_COMPARE_WITH_TIMEOUT(model->state(), AbstractPhonebookListModel::PhonebookIsReady, 10000);
        // One announcement for each page, so a view can show the first page without waiting for
        // the second.
        QCOMPARE(rows.count(), 2);
        // The page that arrived last decides the window.
        QCOMPARE(model->window().offset, 0);
    }

    // Two page requests overlap and the earlier one is never answered (a
    // lost answer, a server that dropped it): the later page makes the
    // listing ready at once, not the earlier request's time-out. When the
    // earlier page does come after all, it is the last word and the model
    // stays ready.
    void laterPageIsReadyWhileAnEarlierOneIsOut()
    {
        VesmorPhonebookListModel *model = companyModel();
        fetchAndWait(model, 0);
        m_client.server.setHoldPhonebookListings(true);
        // Runs on every way out, also when a failing check returns early. Otherwise the server
        // would go on holding answers back in the tests that follow.
        const auto release = qScopeGuard([this] {
            m_client.server.setHoldPhonebookListings(false);
            m_client.server.releasePhonebookAnswers();
        });
        // The same overlap as in the test before, but this time the answers come in the opposite
        // order.
        emit model->doFetchFromPosition(100);
        emit model->doFetchFromPosition(0);
        QTRY_COMPARE_WITH_TIMEOUT(m_client.server.heldPhonebookAnswers(), 2, 10000);
        QCOMPARE(model->state(), AbstractPhonebookListModel::FetchingPhonebook);

        // Well inside the 30 s time-out of the request left out.
        m_client.server.releasePhonebookAnswers(true, 1);
        // The wait of 10 s is shorter than the request's time-out, so a model that became ready
        // only through the time-out would fail here.
        QTRY_COMPARE_WITH_TIMEOUT(model->state(), AbstractPhonebookListModel::PhonebookIsReady, 10000);
        QCOMPARE(model->window().offset, 0);
        // The earlier answer is still held, so the model became ready without it.
        QCOMPARE(m_client.server.heldPhonebookAnswers(), 1);

        // The spy starts only now, so the one signal it counts belongs to the late page.
        QSignalSpy rows(model, &AbstractPhonebookListModel::entriesChanged);
        m_client.server.releasePhonebookAnswers();
        QTRY_COMPARE_WITH_TIMEOUT(rows.count(), 1, 10000);
        // The late answer is still used: its rows replace the window, which moves back to offset
        // 70.
        QCOMPARE(model->window().offset, 70);
        QTRY_COMPARE_WITH_TIMEOUT(model->state(), AbstractPhonebookListModel::PhonebookIsReady, 10000);
    }

    void saveAndDelete()
    {
        setManager(false);
        // Sends nothing yet. It only makes an empty entry the phonebook's selection, and the
        // service connects it when it is announced.
        m_own->createPhonebookEntry();
        // The entry is kept as a shared pointer, so the same object goes through create, update
        // and delete.
        const auto entry = m_own->selectedEntry().dynamicCast<VesmorPhonebookEntry>();
        QVERIFY(entry);
        QVERIFY(m_announced.contains(entry));
        entry->setFullName(QStringLiteral("New Friend"));
        entry->setPhoneNumber(QStringLiteral("0301888"));
        CallbackLog created;
        // Saving is a signal on the entry. The service that connected the entry listens to it and
        // reports through the callback it is given.
        emit entry->doSave(&created.callback);
        QTRY_VERIFY_WITH_TIMEOUT(created.finished(), 10000);
        // The full sequence: inProgress when the request goes out, then done, then the outcome.
        QCOMPARE(created.events, (QStringList{"inProgress", "done", "success"}));
        const auto create = sent(ClientMessage::kPhonebookEntry).last().phonebookentry();
        QCOMPARE(create.eventtype(), "CREATE");
        QCOMPARE(create.phonebooktype(), "identity");
        QCOMPARE(QString::fromStdString(create.phonebookname()), account()->username());
        QCOMPARE(create.displayname(), "New Friend");
        // The id comes from the server's answer and is written into the entry, and the name is
        // built from it. Without the id the next save would create a second entry.
        QVERIFY(!entry->id().isEmpty());
        QCOMPARE(entry->name(), QStringLiteral("phonebooks/phonebook-%1").arg(entry->id()));

        entry->setFullName(QStringLiteral("Renamed Friend"));
        CallbackLog updated;
        emit entry->doSave(&updated.callback);
        QTRY_VERIFY_WITH_TIMEOUT(updated.finished(), 10000);
        QCOMPARE(updated.events.last(), QStringLiteral("success"));
        // The entry now has an id, so the same signal sends an UPDATE.
        QCOMPARE(sent(ClientMessage::kPhonebookEntry).last().phonebookentry().eventtype(), "UPDATE");
        // Looks at the server's own data and not only at the request, so the new name has really
        // been stored.
        QCOMPARE(m_client.server.privatePhonebook(account()->username()).last().displayname(), "Renamed Friend");

        // A call linked to the entry, its id written with a leading zero,
        // loses the link once the delete succeeds.
        const auto call = data::call::PhonecallPtr::create();
        call->setInternal(true); // not resolved
        call->setId(9001);
        const auto linked = data::PhonebookEntry::createShared(QString());
        // The leading zero makes the two ids differ as text but not as numbers, so the link is
        // found only if they are compared as numbers.
        linked->setId(QLatin1String("0") + entry->id());
        call->setPhonebookEntry(linked);
        // The service looks for linked calls in the account's call list, so the call has to be in
        // it before the delete.
        account()->calls()->add(call);
        CallbackLog deleted;
        emit entry->doDelete(&deleted.callback);
        QTRY_VERIFY_WITH_TIMEOUT(deleted.finished(), 10000);
        QCOMPARE(deleted.events.last(), QStringLiteral("success"));
        QCOMPARE(sent(ClientMessage::kPhonebookEntry).last().phonebookentry().eventtype(), "DELETE");
        QCOMPARE(QString::number(sent(ClientMessage::kPhonebookEntry).last().phonebookentry().id()), entry->id());
        QVERIFY(!call->phonebookEntry());
        // Ended and taken out of the list, so that later tests start without a call.
        call->finish(false);
        account()->calls()->remove(call->id());

        // Deleting it again: the server's failure reaches the callback.
        CallbackLog again;
        // The entry object outlives the deletion and still has its id, so the request goes out and
        // it is the server that refuses it.
        emit entry->doDelete(&again.callback);
        QTRY_VERIFY_WITH_TIMEOUT(again.finished(), 10000);
        QVERIFY(again.events.last().startsWith(QStringLiteral("failure: Phonebook entry")));
    }

    void refusalsSendNothing()
    {
        setManager(false);
        // Compared again at the end, which covers all the refusals in between at once.
        const int before = int(sent(ClientMessage::kPhonebookEntry).size());
        // A company entry by a user who is not a phonebook manager.
        m_company->createPhonebookEntry();
        const auto entry = m_company->selectedEntry();
        CallbackLog refused;
        // The expected message must be registered before the signal is emitted, since the refusal
        // is logged during the emit.
        QTest::ignoreMessage(QtCriticalMsg,
                             "It's not possible to create global phonebook when you are not phonebook manager!");
        emit entry->doSave(&refused.callback);
        // Read without waiting: the client refuses by itself, and the callback already has its
        // answer.
        QCOMPARE(refused.events.last(),
                 QStringLiteral("failure: It's not possible to create global phonebook when you are not phonebook "
                                "manager!"));

        // Delete, copy and move of entries without a valid id.
        const auto unsaved = m_own->selectedEntry();
        // An empty id, one that isn't a number, and 99999999999, which is a number but too large
        // for 32 bits.
        for (const QString &id : {QString(), QStringLiteral("abc"), QStringLiteral("99999999999")}) {
            auto copyable =
                    VesmorPhonebookEntry::createNew(QString(), false, false, QStringLiteral("VesmorGlobalPhonebook"));
            copyable->setId(id);
            // Handing the entry to the service by hand connects its signals. Without this step
            // doDelete and doCopy would reach no one.
            m_client.get<service::GlobalPhonebookService>()->onPhonebookEntryCreated(copyable);
            CallbackLog del;
            CallbackLog copy;
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("phonebook entry without a valid id"));
            emit copyable->doDelete(&del.callback);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("phonebook entry without a valid id"));
            emit copyable->doCopy(&copy.callback);
            // The log holds just two events, so the refusal is reported once.
            QCOMPARE(del.events.size(), 2);
            QVERIFY(del.events.last().startsWith(QStringLiteral("failure")));
            QVERIFY(copy.events.last().startsWith(QStringLiteral("failure")));
        }
        Q_UNUSED(unsaved)
        fetchAndWait(ownModel(), 0);
        // The page fetch just before has been answered. Frames keep their order, so a wrongly sent
        // save or delete would have been recorded by now.
        QCOMPARE(sent(ClientMessage::kPhonebookEntry).size(), before);
        QCOMPARE(sent(ClientMessage::kCopyPhonebookEntry).size(), 0);

        // As a manager the company entry is sent.
        setManager(true);
        CallbackLog accepted;
        // The very entry that was refused above. The role is checked at each save, so nothing
        // about the entry has to be renewed.
        emit entry->doSave(&accepted.callback);
        QTRY_VERIFY_WITH_TIMEOUT(accepted.finished(), 10000);
        QCOMPARE(accepted.events.last(), QStringLiteral("success"));
        // An empty phonebook type is how an entry for the company phonebook is sent.
        QVERIFY(sent(ClientMessage::kPhonebookEntry).last().phonebookentry().phonebooktype().empty());
        setManager(false);
    }

    void copyAndMove()
    {
        fetchAndWait(companyModel(), 0);
        // Row 5 is "Company 005" with id 6. The raw pointer is used while the model's page stays
        // in place.
        auto *source = qobject_cast<VesmorPhonebookEntry *>(
                companyModel()
                        ->data(companyModel()->index(5), AbstractPhonebookListModel::ItemRole)
                        .value<data::PhonebookEntryQmlProxy>()
                        .item());
        QVERIFY(source);
        // A page entry selects itself in its phonebook.
        QSignalSpy selectedCompany(m_company, &data::AbstractPhonebook::selectedEntryChanged);
        emit source->doSelect();
        QCOMPARE(selectedCompany.count(), 1);
        // The selection is the same object as the one in the list, not a copy of it.
        QCOMPARE(m_company->selectedEntry().data(), source);
        // Set to something other than the account's username, so that the check of the target
        // below can tell which of the two names the copy uses.
        account()->environment()->setLoginDetailsUsername(QStringLiteral("alice.login"));
        CallbackLog copied;
        emit source->doCopy(&copied.callback);
        QTRY_VERIFY_WITH_TIMEOUT(copied.finished(), 10000);
        QCOMPARE(copied.events.last(), QStringLiteral("success"));
        const auto copy = sent(ClientMessage::kCopyPhonebookEntry).last().copyphonebookentry();
        QCOMPARE(QString::number(copy.phonebookentryid()), source->id());
        QCOMPARE(copy.targettype(), "identity");
        QCOMPARE(copy.targetname(), "alice.login");
        // A company entry has no phonebook type or owner, so the source fields stay empty.
        QVERIFY(copy.sourcetype().empty() && copy.sourcename().empty());
        // The answer is the new private entry, selected in the private book.
        const auto selected = m_own->selectedEntry().dynamicCast<VesmorPhonebookEntry>();
        QVERIFY(selected);
        QVERIFY(selected->isPrivate());
        QCOMPARE(selected->source(), QStringLiteral("VesmorPrivatePhonebook"));
        QCOMPARE(selected->fullName(), source->fullName());
        // The copy has an id of its own, so editing or deleting it doesn't touch the company
        // entry.
        QVERIFY(selected->id() != source->id());
        QVERIFY(m_announced.contains(selected));

        // Move is wired for phonebook managers only.
        const auto moved = m_client.server.privatePhonebook(QStringLiteral("alice.login")).last();
        // The same record under the account's username, so that the service takes it for one of
        // the user's own entries.
        Record asOwn = moved;
        asOwn.set_phonebookname(account()->username().toStdString());
        vx::cmd::phonebook::PhonebookEntry command;
        vx::cmd::phonebook::PhonebookEntry::fromProto(command, asOwn);
        auto *privateService = m_client.get<service::PrivatePhonebookService>().data();
        // Built while the user isn't a manager, so its move signal is connected to nothing and the
        // emit below has no effect.
        const auto notMovable = privateService->entryFromCommand(command).dynamicCast<VesmorPhonebookEntry>();
        emit notMovable->doMove();
        setManager(true);
        // Whether an entry can be moved is settled when it is built. The role is taken away right
        // after, and this entry can still be moved.
        const auto movable = privateService->entryFromCommand(command).dynamicCast<VesmorPhonebookEntry>();
        setManager(false);
        // The server must hold the entry under the name that the move request gives as its source.
        m_client.server.setPrivatePhonebook(account()->username(), {asOwn});
        CallbackLog movedLog;
        emit movable->doMove(&movedLog.callback);
        QTRY_VERIFY_WITH_TIMEOUT(movedLog.finished(), 10000);
        QCOMPARE(movedLog.events.last(), QStringLiteral("success"));
        // Exactly one request although two entries were told to move, so the first one sent
        // nothing.
        QCOMPARE(sent(ClientMessage::kMovePhonebookEntry).size(), 1);
        const auto move = sent(ClientMessage::kMovePhonebookEntry).first().movephonebookentry();
        QCOMPARE(move.sourcetype(), "identity");
        QCOMPARE(QString::fromStdString(move.sourcename()), account()->username());
        // An empty target name means the company phonebook, just as an empty source did when
        // copying.
        QVERIFY(move.targetname().empty());
    }

    void saveFromTheActiveCall()
    {
        setManager(false);
        vx::cmd::location::DeviceEntry deviceEntry;
        deviceEntry.phonedevice().setId(3);
        deviceEntry.phonedevice().setName(QStringLiteral("desk"));
        const auto call = data::call::PhonecallPtr::create();
        call->setInternal(true); // not resolved
        call->setId(4242);
        // Busy is the state in which a call counts as active, and only the active call's chain is
        // treated specially below.
        call->setState(data::call::Phonecall::Busy);
        // The second value is the channel that the caller-ID update has to name.
        call->addChannel(QStringLiteral("desk"), QStringLiteral("SIP/desk-0001"));
        // The id that is compared with the chain handed over when saving: "chain-7" matches this
        // call, "chain-8" doesn't.
        call->callChain()->setChainId(QStringLiteral("chain-7"));
        call->setParticipant(data::Contact::create(QString()));
        account()->calls()->add(call);
        // An empty device name asks for the active call on any device. If this failed, the saves
        // below would take the road for other chains.
        QCOMPARE(account()->calls()->activeCallOnDevice(QString()), call);

        // Creating from the active call's chain: the participant is renamed
        // before the answer, the entry linked after it.
        m_client.server.setPhonebookSilent(true);
        m_own->createPhonebookEntry();
        const auto entry = m_own->selectedEntry().dynamicCast<VesmorPhonebookEntry>();
        entry->setFullName(QStringLiteral("Caller Name"));
        CallbackLog log;
        // The arguments are the chain, the number, whether this is an update, and the callback.
        // The silent server leaves the request open, which separates what happens at once from
        // what waits for the answer.
        emit entry->doCreateOrUpdateFromPhonecall(QStringLiteral("chain-7"), QStringLiteral("0301"), false,
                                                  &log.callback);
        // The participant has the new name as soon as the signal returns, so the user sees it
        // without waiting for the server.
        QCOMPARE(call->participant()->fullName(), QStringLiteral("Caller Name"));
        QVERIFY(waitForRequests(ClientMessage::kPhonebookEntryForPhonecall, 1));
        const auto forCall = sent(ClientMessage::kPhonebookEntryForPhonecall).last().phonebookentryforphonecall();
        QCOMPARE(forCall.chain(), "chain-7");
        QCOMPARE(forCall.phonebookentry().eventtype(), "CREATE");
        QCOMPARE(forCall.phonebookentry().phonebooktype(), "identity");
        // The link waits for the answer, as the entry has no id before that.
        QVERIFY(!call->phonebookEntry());
        // The caller-ID update also goes out although the save is still unanswered.
        QVERIFY(waitForRequests(ClientMessage::kCallerIdUpdate, 1));
        QCOMPARE(sent(ClientMessage::kCallerIdUpdate).last().calleridupdate().name(), "Caller Name");
        QCOMPARE(sent(ClientMessage::kCallerIdUpdate).last().calleridupdate().channel(), "SIP/desk-0001");

        m_client.server.setPhonebookSilent(false);
        m_client.server.clearReceived();
        CallbackLog again;
        // The entry still has no id, so it is created again, this time with an answer.
        emit entry->doCreateOrUpdateFromPhonecall(QStringLiteral("chain-7"), QString(), false, &again.callback);
        QTRY_VERIFY_WITH_TIMEOUT(again.finished(), 10000);
        // The answer has filled in the id and tied the call to this very entry object.
        QCOMPARE(call->phonebookEntry(), entry.staticCast<data::PhonebookEntry>());
        QVERIFY(!entry->id().isEmpty());

        // Updating from the active chain refreshes the participant's
        // avatar and does not link again.
        call->setPhonebookEntry(data::PhonebookEntryPtr());
        call->participant()->setAvatar(QByteArray());
        CallbackLog update;
        emit entry->doCreateOrUpdateFromPhonecall(QStringLiteral("chain-7"), QString(), true, &update.callback);
        QTRY_VERIFY_WITH_TIMEOUT(update.finished(), 10000);
        QCOMPARE(update.events.last(), QStringLiteral("success"));
        QCOMPARE(sent(ClientMessage::kPhonebookEntryForPhonecall)
                         .last()
                         .phonebookentryforphonecall()
                         .phonebookentry()
                         .eventtype(),
                 "UPDATE");
        // The update fills the avatar again, while the link stays empty.
        QVERIFY(!call->participant()->avatar().isEmpty());
        QVERIFY(!call->phonebookEntry());

        // Another chain: nothing renamed, only the entry updated.
        m_client.server.clearReceived();
        // The name is changed so that a rename of the participant would be visible. The call must
        // keep "Caller Name".
        entry->setFullName(QStringLiteral("Other Name"));
        CallbackLog other;
        emit entry->doCreateOrUpdateFromPhonecall(QStringLiteral("chain-8"), QString(), true, &other.callback);
        QTRY_VERIFY_WITH_TIMEOUT(other.finished(), 10000);
        QCOMPARE(call->participant()->fullName(), QStringLiteral("Caller Name"));
        QCOMPARE(sent(ClientMessage::kCallerIdUpdate).size(), 0);
        // While it is in the list this call would count as active in the next test too.
        call->finish(false);
        account()->calls()->remove(call->id());
    }

    void resolvedCallsSendTheirCallerName()
    {
        // A plain external call: the update goes out as soon as it is resolved.
        const auto plain = data::call::PhonecallPtr::create();
        plain->setParticipantNumber(QStringLiteral("0301"));
        plain->setParticipant(data::Contact::create(QString()));
        plain->addChannel(QStringLiteral("desk"), QStringLiteral("SIP/plain"));
        plain->setId(5001);
        // Adding the call to the account's list is what starts the resolving.
        account()->calls()->add(plain);
        QVERIFY(waitForRequests(ClientMessage::kCallerIdUpdate, 1));
        // The name comes from OneContactProvider and was set before the caller-ID update was sent.
        QCOMPARE(plain->participant()->fullName(), QStringLiteral("Resolved Caller"));
        QCOMPARE(sent(ClientMessage::kCallerIdUpdate).first().calleridupdate().channel(), "SIP/plain");
        plain->finish(false);
        account()->calls()->remove(plain->id());

        // A team call on the user's own softphone: only once it is Busy.
        m_client.server.clearReceived();
        // The device that makes this the user's own softphone. It is given to the call as its
        // preferred device below.
        vx::cmd::location::DeviceEntry softphone;
        softphone.phonedevice().setId(77);
        softphone.phonedevice().setName(QStringLiteral("softphone"));
        softphone.phonedevice().setType(QStringLiteral("Integrated Softphone"));
        const auto team = data::call::PhonecallPtr::create();
        team->setParticipantNumber(QStringLiteral("0302"));
        team->setParticipant(data::Contact::create(QString()));
        // A queue as the source is what makes this a team call.
        team->setFromResource(QStringLiteral("queues/queue-1"));
        team->setPreferredDevice(data::DevicePtr::create(softphone, nullptr));
        team->addChannel(QStringLiteral("softphone"), QStringLiteral("SIP/team"));
        team->setState(data::call::Phonecall::Ringing);
        // Set up before the call is added, as the provider answers within the request itself.
        QSignalSpy resolved(m_client.get<service::ResolveService>().data(),
                            &service::ResolveService::phonecallContactResolved);
        team->setId(5002);
        account()->calls()->add(team);
        QTRY_COMPARE_WITH_TIMEOUT(resolved.count(), 1, 10000);
        QCOMPARE(team->participant()->fullName(), QStringLiteral("Resolved Caller"));
        // Hold is a change of state too, but not the one that lets the name out.
        team->setState(data::call::Phonecall::Hold);
        // Waits out anything that was sent by mistake, so the zero below isn't just a matter of
        // looking too early.
        roundTrip();
        QCOMPARE(sent(ClientMessage::kCallerIdUpdate).size(), 0);
        team->setState(data::call::Phonecall::Busy);
        QVERIFY(waitForRequests(ClientMessage::kCallerIdUpdate, 1));
        // Going back to Busy must not send the name again; it is sent once for each call.
        team->setState(data::call::Phonecall::Hold);
        team->setState(data::call::Phonecall::Busy);
        roundTrip();
        QCOMPARE(sent(ClientMessage::kCallerIdUpdate).size(), 1);
        QCOMPARE(sent(ClientMessage::kCallerIdUpdate).first().calleridupdate().name(), "Resolved Caller");
        team->finish(false);
        // Takes the call out again, so that no later change of state can send an update into
        // another test.
        account()->calls()->remove(team->id());
    }

    void favouriteFollowsTheRoster()
    {
        fetchAndWait(companyModel(), 0);
        // Returns a shared pointer and not the bare item, so an entry stays alive after a new page
        // has replaced it in the model.
        auto entryAt = [this](int row) {
            return companyModel()
                    ->data(companyModel()->index(row), AbstractPhonebookListModel::ItemRole)
                    .value<data::PhonebookEntryQmlProxy>()
                    .itemPtr();
        };
        // Roster item added after the entry was wired.
        const data::PhonebookEntryPtr before = entryAt(7);
        QVERIFY(!before->isFavorite());
        // The roster item is tied to the phonebook entry by having the same name; they are two
        // separate objects.
        const auto item = data::PhonebookEntry::createShared(before->name());
        item->setIsFavorite(true);
        account()->roster()->addItem(item);
        // The entry follows at once, without a new page, and it also follows back when the mark is
        // taken away.
        QVERIFY(before->isFavorite());
        item->setIsFavorite(false);
        QVERIFY(!before->isFavorite());
        // Roster item present before the entry is wired.
        item->setIsFavorite(true);
        // Fetching the page again builds new entry objects, so row 7 is now connected while the
        // roster item already exists.
        fetchAndWait(companyModel(), 0);
        const data::PhonebookEntryPtr after = entryAt(7);
        // Makes sure that a new object is being looked at. The old one would be a favourite
        // through its earlier connection.
        QVERIFY(after != before);
        QVERIFY(after->isFavorite());
        // The new entry hasn't just copied the mark when it was built; it goes on following the
        // roster item.
        item->setIsFavorite(false);
        QVERIFY(!after->isFavorite());
    }

    void search()
    {
        auto *provider = m_client.get<service::provider::PhonebookSearchProvider>().data();
        QSignalSpy counted(provider, &service::provider::PhonebookSearchProvider::countChanged);
        QSignalSpy users(provider, &service::provider::PhonebookSearchProvider::rosterUserReceived);
        // Two characters are too few to search for. The count is signalled all the same, so that a
        // view can clear its old results.
        provider->find(QStringLiteral("ab"));
        QCOMPARE(counted.count(), 1);
        QVERIFY(provider->currentQuery().isNull());
        QCOMPARE(sent(ClientMessage::kGetPhonebookRequest).size(), 0);

        // Emptied so that the count below shows only the entries that this search has announced.
        m_announced.clear();
        // The 3 limits only the short result list.
        provider->find(QStringLiteral("Company 01"), 3);
        QVERIFY(waitForRequests(ClientMessage::kGetPhonebookRequest, 1));
        const auto find = sent(ClientMessage::kGetPhonebookRequest).first().getphonebookrequest();
        QCOMPARE(find.type(), "all");
        // The server is asked for up to 250 hits, whatever limit the caller gave for the short
        // list.
        QCOMPARE(find.limit(), 250);
        QCOMPARE(find.offset(), 0);
        QCOMPARE(find.query(), "Company 01");
        QCOMPARE(QString::fromStdString(find.name()), account()->username());
        // "Company 01" matches Company 010 to 019, ten entries.
        QTRY_COMPARE_WITH_TIMEOUT(provider->count(), 10, 10000);
        QCOMPARE(provider->fullSearchResultList()->rowCount(), 10);
        // The same ten hits, cut to the first three.
        QCOMPARE(provider->limitedSearchResultList()->rowCount(), 3);
        // Hits are announced like any other new entry, so they can be saved, copied and selected
        // as well.
        QCOMPARE(m_announced.size(), 10);
        // Each hit is wired: saving it as a manager updates it.
        const auto hit = provider->fullSearchResultList()->entries().first().dynamicCast<VesmorPhonebookEntry>();
        QVERIFY(hit->readOnly());

        // The same query again only tells about roster users.
        const int usersBefore = int(users.count());
        provider->find(QStringLiteral("Company 01"));
        // Signalled within the call, from the results that are already there.
        QCOMPARE(users.count(), usersBefore + 1);
        roundTrip();
        // Still the one request from the first search, and the round trip rules out a second one
        // on its way.
        QCOMPARE(sent(ClientMessage::kGetPhonebookRequest).size(), 1);

        // Account entries become roster users.
        provider->find(QStringLiteral("Ada Acc"));
        // Only row 0 was renamed to "Ada Account", so there is a single hit.
        QTRY_COMPARE_WITH_TIMEOUT(provider->count(), 1, 10000);
        // The map goes from the display name to the number, which row 0 kept from its time as
        // Company 000.
        QCOMPARE(provider->rosterUsers().value(QStringLiteral("Ada Account")), QStringLiteral("+49301000"));

        // Another user's private hit is read-only.
        m_script = [](const ClientMessage &msg) -> std::optional<ServerMessage> {
            // Stands in for a server that returns another user's private entry among the hits.
            if (msg.msg_case() != ClientMessage::kGetPhonebookRequest)
                return std::nullopt;
            ServerMessage reply;
            Record foreign = record(900, QStringLiteral("Foreign Friend"));
            foreign.set_phonebooktype("identity");
            foreign.set_phonebookname("someone else");
            *reply.mutable_phonebooklist()->add_phonebookentries() = foreign;
            return reply;
        };
        provider->find(QStringLiteral("Foreign"));
        QTRY_COMPARE_WITH_TIMEOUT(provider->count(), 1, 10000);
        const auto foreign = provider->fullSearchResultList()->entries().first().dynamicCast<VesmorPhonebookEntry>();
        // The entry is shown in the results, unlike in a listing page where its slot stays empty,
        // but it can't be edited.
        QVERIFY(foreign->isPrivate());
        QVERIFY(foreign->readOnly());
    }

    // A search finds entries by their names and by the digits of their
    // numbers, however the number is written in the entry or typed.
    void searchFindsNumbersByTheirDigits_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("names");
        // Every row but the last must find this one entry, so the rows differ only in how the
        // query is written.
        const QStringList braun{QStringLiteral("Elektro Braun GmbH")};
        // The tail alone is enough; the search isn't tied to the start of a number.
        QTest::newRow("tail of the office number") << "5550104" << braun;
        QTest::newRow("number as listed") << "+49 30 5550104" << braun;
        QTest::newRow("number without blanks") << "+49305550104" << braun;
        QTest::newRow("part of the mobile number") << "171 5550" << braun;
        // The dash stands in the same place here as in the entry, but it has to be ignored on both
        // sides.
        QTest::newRow("fax number with a dash") << "5550-199" << braun;
        QTest::newRow("home number in brackets") << "(030) 5550300" << braun;
        QTest::newRow("part of the name") << "braun" << braun;
        // Shares its first digits with the entry's numbers but is part of none of them, so nothing
        // may be found.
        QTest::newRow("digits of no number") << "5550999" << QStringList();
    }

    void searchFindsNumbersByTheirDigits()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, names);
        // The private phonebook is shared with the other tests, so its content is saved here and
        // put back when the test ends, also after a failed check.
        const QList<Record> before = m_client.server.privatePhonebook(account()->username());
        const auto restore =
                qScopeGuard([this, before] { m_client.server.setPrivatePhonebook(account()->username(), before); });
        // Four numbers, each written in another way: with blanks, with and without the country
        // code, and with a dash.
        Record braun = record(502, QStringLiteral("Elektro Braun GmbH"), QStringLiteral("+49 30 5550104"));
        braun.set_mobile("+49 171 5550 200");
        braun.set_fax("030 5550-199");
        braun.set_homephone("030 5550300");
        braun.set_phonebooktype("identity");
        braun.set_phonebookname(account()->username().toStdString());
        m_client.server.setPrivatePhonebook(account()->username(), before + QList<Record>{braun});

        auto *backEnd = m_client.get<service::provider::VesmorPhonebookSearchProvider>().data();
        QSignalSpy completed(backEnd, &service::provider::AbstractPhonebookSearchProvider::searchCompleted);
        // Asks the back end directly, so the shortest query length and the skipping of repeated
        // queries in PhonebookSearchProvider play no part.
        backEnd->search(query);
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 10000);
        // The query goes out just as it was typed; comparing the digits is left to the server.
        QCOMPARE(sent(ClientMessage::kGetPhonebookRequest).first().getphonebookrequest().query(), query.toStdString());
        QStringList found;
        // The signal carries the query first and the found entries second.
        for (const data::PhonebookEntryPtr &entry : completed.at(0).at(1).value<QList<data::PhonebookEntryPtr>>())
            found << entry->fullName();
        QCOMPARE(found, names);
    }

    void searchReportsOnceOnFailureAndSilence()
    {
        auto *backEnd = m_client.get<service::provider::VesmorPhonebookSearchProvider>().data();
        QSignalSpy completed(backEnd, &service::provider::AbstractPhonebookSearchProvider::searchCompleted);
        // Only searches and page requests fail; everything else still gets the server's normal
        // answer.
        m_script = [](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() != ClientMessage::kGetPhonebookRequest)
                return std::nullopt;
            ServerMessage reply;
            reply.mutable_failure()->set_message("search broken");
            return reply;
        };
        QTest::ignoreMessage(QtWarningMsg, "Request failed. Code: 0 Reason: search broken");
        backEnd->search(QStringLiteral("broken"));
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 10000);
        // A failed search reports too, with its query and an empty list, so that whoever waits for
        // it isn't left waiting.
        QCOMPARE(completed.at(0).at(0).toString(), QStringLiteral("broken"));
        QVERIFY(completed.at(0).at(1).value<QList<data::PhonebookEntryPtr>>().isEmpty());

        m_script = nullptr;
        m_client.server.setPhonebookSilent(true);
        // Request time-outs are driven by the dispatcher's ticks. With a tick every 20 ms instead
        // of every second, the time-out falls well inside the 10 s wait.
        util::AbstractDispatcher::setTickInterval(20);
        QTest::ignoreMessage(QtWarningMsg, "Request failed. Code: 0 Reason: Request timeout");
        backEnd->search(QStringLiteral("silent"));
        // The second report comes from the time-out, as the server stays silent.
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 2, 10000);
        QCOMPARE(completed.at(1).at(0).toString(), QStringLiteral("silent"));
        m_client.server.setPhonebookSilent(false);
        // Set back before the round trip, which would otherwise have to get its answer within the
        // shortened time-out.
        util::AbstractDispatcher::setTickInterval(1000);
        roundTrip();
        // Still two reports after a further exchange with the server, so neither search was
        // reported twice.
        QCOMPARE(completed.count(), 2);
    }
};

QTEST_MAIN(TestPhonebookServices)
#include "tst_phonebookservices.moc"
