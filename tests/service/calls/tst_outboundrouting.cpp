// Outbound routing in a real client against the test server: the outbound
// service fetches and sets routes and follows the server's route, the rule
// controller keeps the route history and decides how a journal entry is
// called back.
#include <QMutex>
#include <QSignalSpy>
#include <QtTest>

#include "../connection/clientfixture.h"
#include "api.pb.h"
#include "call.pb.h"
#include "cmd/location/deviceentry.h"
#include "cmd/location/location.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/journal/journalentry.h"
#include "data/rosterlist.h"
#include "data/teams/teamentry.h"
#include "data/telephony/device.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/outboundrulelist.h"
#include "headlesscontrollers.h"
#include "message.pb.h"
#include "util/ui/callback.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// Guards s_log, since Qt calls the message handler in whichever thread logs.
QMutex s_logMutex;
// Lines in the form "category: message". They pile up over the whole run, so a test compares
// counts from before and after a step.
QStringList s_log;

// Replaces the default output while installed: messages are stored and not passed on. The category
// pointer may be null and then becomes an empty text.
void captureLog(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    QMutexLocker lock(&s_logMutex);
    s_log << QStringLiteral("%1: %2").arg(QString::fromLatin1(context.category ? context.category : ""), message);
}

// Counts the lines that contain the text anywhere, so a part of the message without its category
// is enough.
int logCount(const QString &part)
{
    QMutexLocker lock(&s_logMutex);
    return int(s_log.filter(part).size());
}

vx::proto::call::OutboundRoute route(const QString &name, const QString &display, const QString &prefix)
{
    vx::proto::call::OutboundRoute route;
    route.set_name(name.toStdString());
    route.set_display_name(display.toStdString());
    route.set_prefix(prefix.toStdString());
    return route;
}

} // namespace

// All tests share one client. init() clears the script, the toasts and the received messages, but
// the active route, the selected rule, the rule list and the settings carry over from test to
// test, and some tests rely on what an earlier one left behind.
class TstOutboundRouting : public QObject
{
    Q_OBJECT

private:
    vxtest::ClientFixture m_client;
    // Lets a test answer chosen requests itself. While it is empty, or when it returns nullopt,
    // the test server gives its usual answer.
    std::function<std::optional<ServerMessage>(const ClientMessage &)> m_script;
    QList<QStringList> m_toasts; // message, tag

    data::Account *account() const { return m_client.account(); }
    // The raw pointers from these getters are borrowed: the shared pointer they come from is a
    // temporary, so they count on the client keeping the objects alive.
    ui::OutboundRuleController *controller() const { return m_client.get<ui::OutboundRuleController>().data(); }
    service::OutboundService *service() const { return m_client.get<service::OutboundService>().data(); }
    ui::MainFormController *mainForm() const { return m_client.get<ui::MainFormController>().data(); }
    service::SettingsStore *settings() const { return m_client.get<service::SettingsStore>().data(); }
    QList<ClientMessage> sent(int msgCase) const { return m_client.server.receivedOfCase(msgCase); }

    // Gives an empty name when there is no rule or the rule has no contact, so it can be compared
    // without checking first.
    QString selectedName() const
    {
        const data::OutboundRulePtr rule = controller()->selectedRule();
        return rule && rule->contact() ? rule->contact()->name() : QString();
    }

    // The name is what routes are matched by, while the full name is what rule queries and journal
    // entries use for the team.
    data::TeamPtr team(const QString &name, const QString &fullName)
    {
        auto team = data::TeamEntry::createShared(name);
        team->setFullName(fullName);
        account()->roster()->addItem(team);
        return team;
    }

    // Gives the account a single static location with one device that can dial, then selects it.
    // The user info is set first because the device has to be known before it can be selected by
    // name. Starting from the current user info keeps its other values.
    void selectDesk()
    {
        vx::cmd::xmppuser::UserInfo info = account()->userInfo();
        vx::cmd::location::Location office;
        office.setIsstatic(true);
        office.setName(QStringLiteral("Office"));
        vx::cmd::location::DeviceEntry entry;
        entry.phonedevice().setId(1);
        entry.phonedevice().setName(QStringLiteral("desk"));
        entry.phonedevice().setCapabilities({QStringLiteral("dial")});
        office.list().append(entry);
        info.locationList().list().clear();
        info.locationList().list().append(office);
        account()->setUserInfo(info);
        account()->devices()->selectDevice(QStringLiteral("desk"));
    }

    // A request and its answer: every frame sent or pushed before has been
    // handled once it returns.
    bool roundTrip()
    {
        util::ui::Callback callback;
        QSignalSpy failed(&callback, &util::ui::Callback::failure);
        // No route belongs to this team, so the query ends in a failure, and that signal marks the
        // end of the trip. The spy exists before the request is made and so can't miss it.
        emit controller()->requestRules(QStringLiteral("no such team"), &callback);
        return failed.wait(20000);
    }

    // Pushes a route change and waits until the service has taken it in.
    void pushRoute(const vx::proto::call::OutboundRoute &changed)
    {
        ServerMessage msg;
        *msg.mutable_outboundroutechangedevent()->mutable_outbound_route() = changed;
        // The push itself has no answer to wait for, so a round trip behind it shows that it has
        // been handled.
        m_client.server.push(msg);
        QVERIFY(roundTrip());
    }

    // Opening the picker is what triggers a fetch. Waiting for listUpdated means the rules can be
    // read right after the call, and the count makes sure that one opening sends exactly one
    // request.
    void fetchRules()
    {
        const int before = int(sent(ClientMessage::kGetOutboundRoutesRequest).size());
        QSignalSpy updated(account()->outboundRuleList(), &data::OutboundRuleList::listUpdated);
        emit controller()->dropDownOpened();
        QVERIFY(updated.wait(20000));
        QCOMPARE(int(sent(ClientMessage::kGetOutboundRoutesRequest).size()), before + 1);
    }

private slots:
    void initTestCase()
    {
        // The handshake test counts a debug line of this category, so its debug output has to be
        // switched on.
        QLoggingCategory::setFilterRules(QStringLiteral("service.OutboundService.debug=true"));
        qInstallMessageHandler(captureLog);
        // These are the only routes the server knows. Support (queue-5) and trunks/trunk-9 are
        // left out, which gives the tests a team without a route and a route that gets refused.
        m_client.server.setOutboundRoutes(
                {route(QStringLiteral("queues/queue-3/outboundroute"), QStringLiteral("Sales"), QStringLiteral("81")),
                 route(QStringLiteral("trunks/trunk-1"), QStringLiteral("Main trunk"), QStringLiteral("0"))});
        m_client.server.setHandler([this](const ClientMessage &msg) -> std::optional<ServerMessage> {
            // The script is looked up for each message, so a test can swap it while the client
            // runs.
            if (m_script)
                return m_script(msg);
            return std::nullopt;
        });
        QVERIFY(m_client.start([this] { vxtest::addOutboundRouting(m_client.registry); }));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), 60000);
        // Keeps each warning as message and tag and drops its category and number, so tests can
        // compare whole entries.
        connect(m_client.get<service::ToastService>().data(), &service::ToastService::warning, this,
                [this](const QLoggingCategory &, const QString &message, const QString &tag, int) {
                    m_toasts << QStringList{message, tag};
                });
        // Sales matches the server route queues/queue-3/outboundroute once the ending is taken
        // off; Support is on the roster but has no route.
        team(QStringLiteral("queues/queue-3"), QStringLiteral("Sales"));
        team(QStringLiteral("queues/queue-5"), QStringLiteral("Support"));
        selectDesk();
    }

    // The client stops first, so its last messages are still captured. Afterwards the default
    // handler returns, because s_log is a static object that must not be written to once it is
    // destroyed at program exit.
    void cleanupTestCase()
    {
        m_client.stop();
        qInstallMessageHandler(nullptr);
    }

    // Qt Test calls this before each test function and each data row. Counts of requests and
    // toasts therefore start at zero in every row, and no script outlives the test that set it.
    void init()
    {
        m_script = nullptr;
        m_toasts.clear();
        m_client.server.clearReceived();
    }

    // The handshake of the start named no route: the user calls as
    // themself.
    void handshakeWithoutRouteSelectsTheOwnIdentity()
    {
        // Without this check the next comparison would also pass if both names were empty.
        QVERIFY(!account()->name().isEmpty());
        QCOMPARE(controller()->activeRoute(), account()->name());
        QCOMPARE(controller()->selectedRule()->contact(), data::ContactPtr(m_client.registry->account()));
        QCOMPARE(controller()->selectedRule()->prefix(), QStringLiteral("default"));
    }

    void pickerFetchesTheRoutesOwnIdentityFirst()
    {
        fetchRules();
        const QList<data::OutboundRulePtr> rules = account()->outboundRuleList()->rules();
        // Two routes come from the server; the third rule is the user's own, which the client puts
        // in front.
        QCOMPARE(rules.size(), 3);
        QCOMPARE(rules.at(0)->contact(), data::ContactPtr(m_client.registry->account()));
        // The team's rule is its roster item, the trunk's a contact of its own.
        QCOMPARE(rules.at(1)->contact(), data::ContactPtr(account()->roster()->find(QStringLiteral("queues/queue-3"))));
        QCOMPARE(rules.at(1)->prefix(), QStringLiteral("81"));
        QCOMPARE(rules.at(2)->contact()->name(), QStringLiteral("trunks/trunk-1"));
        QCOMPARE(rules.at(2)->contact()->fullName(), QStringLiteral("Main trunk"));
        QCOMPARE(account()->outboundRuleListProxyModel()->rowCount(), 3);
        // The redirection model has one row fewer than the list, while the other two models have a
        // row for each of the three rules.
        QCOMPARE(account()->outboundRuleListRedirectionProxyModel()->rowCount(), 2);
        QCOMPARE(account()->outboundRuleListThreeProxyModel()->rowCount(), 3);
    }

    void aFailedRoutesAnswerKeepsTheList()
    {
        fetchRules();
        const QList<data::OutboundRulePtr> before = account()->outboundRuleList()->rules();
        m_script = [](const ClientMessage &msg) -> std::optional<ServerMessage> {
            // Other requests still get the server's usual answer, so only the fetch fails.
            if (msg.msg_case() != ClientMessage::kGetOutboundRoutesRequest)
                return std::nullopt;
            ServerMessage answer;
            answer.mutable_getoutboundroutesresponse()->set_outcome(
                    vx::proto::call::GetOutboundRoutesResponse::OUTCOME_ERROR);
            return answer;
        };
        emit controller()->dropDownOpened();
        // The first request came from fetchRules() above, the second is the one that fails.
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kGetOutboundRoutesRequest).size(), 2, 20000);
        m_script = nullptr;
        // A new fetch has to succeed, which also shows that the failed one does not block those
        // after it.
        fetchRules();
        QCOMPARE(account()->outboundRuleList()->rules().size(), before.size());
    }

    void choicesFormAHistoryAndRequests()
    {
        // Clears what earlier use may have stored, so the first step starts from an empty history.
        settings()->remove(QStringLiteral("outboundrule~history"));
        const QString own = account()->name();
        // One choice with the whole history expected after it and the route name sent for it. An
        // empty request text still means that a request is sent, only with an empty name.
        struct Step
        {
            QString choice;
            QStringList history;
            QString request; // "-" for none
        };
        // The history has the newest choice first, holds no name twice and ends after three.
        // Choosing trunk-9 as the fourth name pushes out trunk-1; choosing queue-3 again only
        // moves it to the front. A team is requested with the ending /outboundroute, a trunk by
        // its plain name and the user's own identity as an empty name. Repeating a choice leaves
        // the history alone but is sent again.
        const QList<Step> steps{
                {QStringLiteral("trunks/trunk-1"), {"trunks/trunk-1"}, QStringLiteral("trunks/trunk-1")},
                {QStringLiteral("queues/queue-3"),
                 {"queues/queue-3", "trunks/trunk-1"},
                 QStringLiteral("queues/queue-3/outboundroute")},
                {own, {own, "queues/queue-3", "trunks/trunk-1"}, QString()},
                {QStringLiteral("trunks/trunk-9"),
                 {"trunks/trunk-9", own, "queues/queue-3"},
                 QStringLiteral("trunks/trunk-9")},
                {QStringLiteral("queues/queue-3"),
                 {"queues/queue-3", "trunks/trunk-9", own},
                 QStringLiteral("queues/queue-3/outboundroute")},
                {QStringLiteral("queues/queue-3"),
                 {"queues/queue-3", "trunks/trunk-9", own},
                 QStringLiteral("queues/queue-3/outboundroute")},
                {QString(), {"", "queues/queue-3", "trunks/trunk-9"}, QStringLiteral("-")},
        };
        // Running total of expected requests, valid because init() cleared the received ones.
        int requests = 0;
        for (const Step &step : steps) {
            controller()->tryToSetRoute(step.choice);
            // Checked without waiting: the history is written when the choice is made and not when
            // the server agrees. That is why the refused trunk-9 stays in it.
            QCOMPARE(settings()->stringList(QStringLiteral("outboundrule~history")), step.history);
            QCOMPARE(account()->outboundRuleListThreeProxyModel()->recentRoutes(), step.history);
            if (step.request == QLatin1String("-"))
                continue;
            ++requests;
            // Waiting in every step makes sure that the last received request belongs to this
            // step.
            QTRY_COMPARE_WITH_TIMEOUT(int(sent(ClientMessage::kSetOutboundRouteRequest).size()), requests, 20000);
            QCOMPARE(QString::fromStdString(
                             sent(ClientMessage::kSetOutboundRouteRequest).last().setoutboundrouterequest().name()),
                     step.request);
        }
        // The route the server does not know is refused with a warning.
        QTRY_VERIFY_WITH_TIMEOUT(m_toasts.contains(QStringList(
                                         {QStringLiteral("Given outbound route not found on server, restoring to last"),
                                          QStringLiteral("routeNotFound")})),
                                 20000);
        // The last accepted request was for queue-3, so the refusal of trunk-9 in between leaves
        // no trace in the active route.
        QTRY_COMPARE_WITH_TIMEOUT(controller()->activeRoute(), QStringLiteral("queues/queue-3"), 20000);
        // The empty choice sent nothing after the last request.
        QVERIFY(roundTrip());
        // The total is six: all seven steps but the last one sent a request.
        QCOMPARE(int(sent(ClientMessage::kSetOutboundRouteRequest).size()), requests);
    }

    void aServerErrorWarnsAndKeepsTheRoute()
    {
        // A route has to be active first, or keeping it could not be told from having none.
        QTRY_VERIFY_WITH_TIMEOUT(!controller()->activeRoute().isEmpty(), 20000);
        const QString before = controller()->activeRoute();
        m_script = [](const ClientMessage &msg) -> std::optional<ServerMessage> {
            // Only setting a route fails; other requests are answered as usual.
            if (msg.msg_case() != ClientMessage::kSetOutboundRouteRequest)
                return std::nullopt;
            ServerMessage answer;
            answer.mutable_setoutboundrouteresponse()->set_outcome(
                    vx::proto::call::SetOutboundRouteResponse::OUTCOME_ERROR);
            return answer;
        };
        controller()->tryToSetRoute(QStringLiteral("trunks/trunk-1"));
        // init() emptied the list, so exactly one warning may come from this choice.
        QTRY_COMPARE_WITH_TIMEOUT(m_toasts.size(), 1, 20000);
        QCOMPARE(m_toasts.first(),
                 (QStringList{QStringLiteral("Something went wrong on setting outbound route, restoring to last"),
                              QStringLiteral("routeChangeError")}));
        // The active route follows the server's agreement, so a choice that fails leaves it as it
        // was.
        QCOMPARE(controller()->activeRoute(), before);
    }

    void pushedChangesAreStoredAndSelected_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("selected"); // "=" keeps the rule before
        QTest::addColumn<QStringList>("stored"); // name, display name, prefix
        // A trunk name is used unchanged as the active route and as the name of the selected rule.
        QTest::newRow("trunk") << "trunks/trunk-1"
                               << "Main trunk"
                               << "0"
                               << "trunks/trunk-1"
                               << "trunks/trunk-1" << QStringList{"trunks/trunk-1", "Main trunk", "0"};
        // The active route is the team's roster name without the ending /outboundroute, while the
        // settings keep the full route name.
        QTest::newRow("team of the roster")
                << "queues/queue-3/outboundroute"
                << "Sales"
                << "81"
                << "queues/queue-3"
                << "queues/queue-3" << QStringList{"queues/queue-3/outboundroute", "Sales", "81"};
        // The route becomes active and is stored although no roster item fits it, but the selected
        // rule stays as it was.
        QTest::newRow("team the roster lacks") << "queues/queue-9/outboundroute"
                                               << "Elsewhere"
                                               << "89"
                                               << "queues/queue-9"
                                               << "=" << QStringList{"queues/queue-9/outboundroute", "Elsewhere", "89"};
        // A queue name without the ending gives no active route and selects nothing. It is stored
        // as received all the same.
        QTest::newRow("team route without its ending") << "queues/queue-3"
                                                       << "Sales"
                                                       << "81"
                                                       << ""
                                                       << "=" << QStringList{"queues/queue-3", "Sales", "81"};
        // An empty name means the user's own identity. The account's name and full name are stored
        // in its place. The row before stored the prefix 81, so this one also shows that an old
        // prefix is removed.
        QTest::newRow("own identity") << ""
                                      << ""
                                      << ""
                                      << "own"
                                      << "own" << QStringList{"own", "full", ""};
    }
    void pushedChangesAreStoredAndSelected()
    {
        QFETCH(QString, name);
        QFETCH(QString, display);
        QFETCH(QString, prefix);
        QFETCH(QString, active);
        QFETCH(QString, selected);
        QFETCH(QStringList, stored);
        // Turns the words "own" and "full" of the data rows into the names of the running account;
        // other texts pass through.
        const auto own = [this](QString text) {
            if (text == QLatin1String("own"))
                return account()->name();
            if (text == QLatin1String("full"))
                return account()->fullName();
            return text;
        };
        // Has to be read before the push, since rows marked "=" compare against it.
        const QString before = selectedName();
        pushRoute(route(name, display, prefix));
        QCOMPARE(controller()->activeRoute(), own(active));
        QCOMPARE(selectedName(), selected == QLatin1String("=") ? before : own(selected));
        QCOMPARE(settings()->value(QStringLiteral("outboundrule~active~name"), QString()).toString(),
                 own(stored.at(0)));
        QCOMPARE(settings()->value(QStringLiteral("outboundrule~active~displayName"), QString()).toString(),
                 own(stored.at(1)));
        // An empty prefix leaves no key behind, so contains() tells it apart from a stored empty
        // text.
        QCOMPARE(settings()->contains(QStringLiteral("outboundrule~active~prefix")), !stored.at(2).isEmpty());
        QCOMPARE(settings()->value(QStringLiteral("outboundrule~active~prefix"), QString()).toString(), stored.at(2));
    }

    // The closing check on the settings relies on the last row of the push test, which stored the
    // user's own name. If that row order changed and trunk-1 were stored last, the check would
    // fail although the handshake writes nothing.
    void handshakeRouteSelectsEvenWhenAlreadyActive()
    {
        vx::proto::api::CreateSessionResponse response;
        *response.mutable_outbound_route() =
                route(QStringLiteral("trunks/trunk-1"), QStringLiteral("Main trunk"), QStringLiteral("0"));
        // The response goes straight to the service, so no new connection is needed. This first
        // one makes trunk-1 active, which sets the scene for the repeat below.
        service()->onMessage(response);
        QTRY_COMPARE_WITH_TIMEOUT(controller()->activeRoute(), QStringLiteral("trunks/trunk-1"), 20000);
        QSignalSpy active(controller(), &service::OutboundRuleControllerInterface::activeRouteChanged);
        QSignalSpy selected(controller(), &service::OutboundRuleControllerInterface::selectedRuleChanged);
        // The log holds lines from the whole run, so only the increase counts.
        const int lines = logCount(QStringLiteral("already active, skipping setup"));
        service()->onMessage(response);
        // The same route again must still signal the selected rule, while the active route, being
        // unchanged, must not be signalled.
        QVERIFY(selected.wait(20000));
        QCOMPARE(active.size(), 0);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selectedName(), QStringLiteral("trunks/trunk-1"));
        QCOMPARE(logCount(QStringLiteral("already active, skipping setup")), lines + 1);
        // The handshake stores nothing.
        QVERIFY(settings()->value(QStringLiteral("outboundrule~active~name"), QString()).toString()
                != QStringLiteral("trunks/trunk-1"));
    }

    void storedRouteIsRestoredWithTheRoster_data()
    {
        QTest::addColumn<QStringList>("stored"); // name, display name, prefix
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("fullName");
        // The stored display name is outdated on purpose: the rule has to show Sales, the name
        // from the roster.
        QTest::newRow("team") << QStringList{"queues/queue-3/outboundroute", "Old name", "81"} << "queues/queue-3"
                              << "Sales";
        // The server knows no trunk-2, and it is no roster item, so its display name can only come
        // from the settings.
        QTest::newRow("trunk") << QStringList{"trunks/trunk-2", "Backup trunk", "90"} << "trunks/trunk-2"
                               << "Backup trunk";
    }
    void storedRouteIsRestoredWithTheRoster()
    {
        QFETCH(QStringList, stored);
        // Writes the three values that a pushed change would have stored, including the route name
        // with its ending.
        settings()->setValues({{QStringLiteral("outboundrule~active~name"), stored.at(0)},
                               {QStringLiteral("outboundrule~active~displayName"), stored.at(1)},
                               {QStringLiteral("outboundrule~active~prefix"), stored.at(2)}});
        settings()->setStringList(QStringLiteral("outboundrule~history"), {QStringLiteral("trunks/trunk-1")});
        const QString active = controller()->activeRoute();
        // Called directly in place of a roster load; the results are checked at once, without
        // waiting.
        service()->onRosterInitialized();
        QTEST(selectedName(), "selected");
        QTEST(controller()->selectedRule()->contact()->fullName(), "fullName");
        QCOMPARE(controller()->selectedRule()->prefix(), stored.at(2));
        // Restoring only selects the rule. The active route stays what the server last said.
        QCOMPARE(controller()->activeRoute(), active);
        QCOMPARE(account()->outboundRuleListThreeProxyModel()->recentRoutes(), QStringList{"trunks/trunk-1"});
    }

    void teamRouteQuery_data()
    {
        QTest::addColumn<QString>("teamName");
        QTest::addColumn<bool>("success");
        // The query takes the team's full name. Sales has a route on the server, Support is on the
        // roster without one, and Nobody is not on the roster; the last two both end in failure.
        QTest::newRow("team with a route") << "Sales" << true;
        QTest::newRow("team without one") << "Support" << false;
        QTest::newRow("no such team") << "Nobody" << false;
    }
    void teamRouteQuery()
    {
        QFETCH(QString, teamName);
        util::ui::Callback callback;
        QSignalSpy success(&callback, &util::ui::Callback::success);
        QSignalSpy failure(&callback, &util::ui::Callback::failure);
        emit controller()->requestRules(teamName, &callback);
        // The sum makes sure that one query reports once, either as success or as failure.
        QTRY_COMPARE_WITH_TIMEOUT(success.size() + failure.size(), 1, 20000);
        QTEST(success.size() == 1, "success");
        // The same query without a callback has nobody to report to and only has to be survived.
        emit controller()->requestRules(teamName, nullptr);
    }

    // How a journal entry is called back, by the rule the user calls out as
    // and the team the entry belongs to.
    void callBack_data()
    {
        QTest::addColumn<QString>("rule"); // "-" none, "own", or a rule name
        QTest::addColumn<QString>("teamName");
        QTest::addColumn<bool>("fax");
        // "dial" means the selected device is told to dial, "popup" that the main form opens the
        // callback popup, and "fax" that it asks for a fax file.
        QTest::addColumn<QString>("outcome");
        // Without a selected rule even a fax entry is dialled; the next row shows that it takes a
        // rule to get to the file choice.
        QTest::newRow("no rule, fax") << "-"
                                      << "Sales" << true << "dial";
        QTest::newRow("a rule, fax") << "trunks/trunk-1"
                                     << "" << true << "fax";
        // A user calling out as a team gets the popup unless the entry belongs to that same team.
        // An entry without a team counts as different, but a trunk rule dials it directly.
        QTest::newRow("team, entry without team") << "queues/queue-3"
                                                  << "" << false << "popup";
        QTest::newRow("trunk, entry without team") << "trunks/trunk-1"
                                                   << "" << false << "dial";
        QTest::newRow("team, entry of that team") << "queues/queue-3"
                                                  << "Sales" << false << "dial";
        QTest::newRow("team, entry of another team") << "queues/queue-3"
                                                     << "Support" << false << "popup";
        // For the own identity the team's route decides: Sales has one, so the user is asked,
        // while Support and Nobody have none and the number is dialled.
        QTest::newRow("own, entry of a team with a route") << "own"
                                                           << "Sales" << false << "popup";
        QTest::newRow("own, entry of a team without one") << "own"
                                                          << "Support" << false << "dial";
        QTest::newRow("own, entry of an unknown team") << "own"
                                                       << "Nobody" << false << "dial";
        QTest::newRow("own, entry without team") << "own"
                                                 << "" << false << "dial";
    }
    void callBack()
    {
        QFETCH(QString, rule);
        QFETCH(QString, teamName);
        QFETCH(bool, fax);
        if (rule == QLatin1String("-")) {
            // Rules are set on the controller directly, so no route is requested from the server
            // here.
            controller()->setSelectedRule({});
        } else if (rule == QLatin1String("own")) {
            controller()->setSelectedRule(
                    data::OutboundRule::create(m_client.registry->account(), QStringLiteral("default")));
        } else {
            // Uses the roster's own item for a team, as the fetched rules do, and creates a
            // contact for names the roster lacks, such as a trunk.
            const data::ContactPtr contact = account()->roster()->find(rule)
                                                     ? data::ContactPtr(account()->roster()->find(rule))
                                                     : data::Contact::create(rule);
            controller()->setSelectedRule(data::OutboundRule::create(contact, QStringLiteral("7")));
        }
        auto entry = data::JournalEntry::create();
        entry->setNumber(QStringLiteral("0301234"));
        entry->setTeamName(teamName);
        entry->setVia(fax ? data::JournalEntry::ViaFax : data::JournalEntry::ViaUnknown);
        // The desk selected in initTestCase() has to be there, since without a device the call
        // would end in a warning and none of the three signals would come.
        const data::DevicePtr device = account()->devices()->selectedDevicePtr();
        QVERIFY(device);
        QSignalSpy dialled(device.data(), &data::Device::doDial);
        QSignalSpy popup(mainForm(), &ui::MainFormController::openPopup);
        QSignalSpy faxFile(mainForm(), &ui::MainFormController::selectFaxFile);
        // Taken before the call so that only its own queries are counted below.
        const int queries = int(sent(ClientMessage::kGetOutboundRoutesRequest).size());
        controller()->requestCall(data::JournalEntryQmlProxy(entry));
        // The wait is needed for the own identity, where the decision comes after the server's
        // answer. A sum of one also rules out that a call both dials and opens the popup.
        QTRY_COMPARE_WITH_TIMEOUT(dialled.size() + popup.size() + faxFile.size(), 1, 20000);
        const QString outcome = !dialled.isEmpty() ? QStringLiteral("dial")
                                : !popup.isEmpty() ? QStringLiteral("popup")
                                                   : QStringLiteral("fax");
        QTEST(outcome, "outcome");
        if (!dialled.isEmpty()) {
            QCOMPARE(dialled.first().at(0).toString(), QStringLiteral("0301234"));
            // The second argument of doDial stays empty on a call back, whichever rule is
            // selected.
            QVERIFY(dialled.first().at(1).toString().isEmpty());
        }
        if (!popup.isEmpty()) {
            QCOMPARE(popup.first().at(0).toString(), QStringLiteral("vxComponents/OutboundCallbackPopup.qml"));
            // Unwraps the proxy handed to the popup: it has to hold the very entry that was called
            // back, not an equal copy.
            QCOMPARE(popup.first()
                             .at(1)
                             .toMap()
                             .value(QStringLiteral("entryProxy"))
                             .value<data::JournalEntryQmlProxy>()
                             .itemPtr(),
                     entry);
        }
        if (!faxFile.isEmpty())
            QCOMPARE(faxFile.first().at(0).toString(), QStringLiteral("0301234"));
        // Only a user calling as themself asks for a team's routes.
        const bool asks = rule == QLatin1String("own") && !teamName.isEmpty();
        // For example, own with Support adds one request, while queue-3 with Support opens the
        // popup without asking the server.
        QCOMPARE(int(sent(ClientMessage::kGetOutboundRoutesRequest).size()), queries + (asks ? 1 : 0));
    }

    void callBackWithoutDeviceDialsNothing()
    {
        // With no rule selected the call goes directly to dialling, which is the step that needs
        // the device.
        controller()->setSelectedRule({});
        account()->devices()->selectDevice(QString());
        // Set up before the skip and the comparison, since both can leave the test early and the
        // device has to be selected again in each case.
        const auto restore = qScopeGuard([this] { selectDesk(); });
        // If the list does not give up its selection there is no case without a device to test.
        if (account()->devices()->selectedDevicePtr())
            QSKIP("the device list keeps a selection");
        auto entry = data::JournalEntry::create();
        entry->setNumber(QStringLiteral("0301234"));
        controller()->requestCall(data::JournalEntryQmlProxy(entry));
        // Checked without waiting: the refusal comes within requestCall(). Comparing the whole
        // list makes sure that no other warning was shown.
        QCOMPARE(m_toasts, (QList<QStringList>{{QStringLiteral("Dial failed, no device is selected"),
                                                QStringLiteral("dialFailedNoDevice")}}));
    }
};

// A core application is enough, since the controllers run without the QML engine and nothing is
// drawn.
QTEST_GUILESS_MAIN(TstOutboundRouting)
#include "tst_outboundrouting.moc"
