// The team view under Xvfb with a team of 500 agents and 200 waiting calls.
// Queue events enter as the server's frames do: serialized, parsed and
// handed to the connection service's message listener, where the team
// service takes them. Prints the ms from an event's arrival to the last
// signal of the models it changes (members, the view's sorting proxy, the
// waiting calls and their proxy) for a members event changing one agent's
// state and one changing all 500 (agents tab shown), and for a calls event
// of 200 new calls (calls tab shown); then the process CPU over 60 s with
// the calls tab shown (VX_BENCH_SECONDS shortens it).

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <ctime>

#include "data/rosterlist.h"
#include "data/teams/teamentry.h"
#include "data/teams/teammembers.h"
#include "data/teams/teamwaitingcalls.h"
#include "data/teams/teamwaitingcallsproxymodel.h"
#include "message.pb.h"
#include "offlineteamservices.h"
#include "team.pb.h"
#include "ui/messenger/whatsappcontroller.h"
#include "ui/teams/teamcontroller.h"
#include "ui/textconverter.h"
#include "uifixture.h"
#include "viewbench.h"

using benchsupport::waitFor;

namespace {

constexpr int Agents = 500;
constexpr int Calls = 200;
const QString Team = QStringLiteral("queues/queue-1");

qint64 processCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Remembers when the last signal of the watched models came.
class LastSignal : public QObject
{
public:
    explicit LastSignal(QElapsedTimer &clock) : m_clock(clock) {}
    void watch(QAbstractItemModel *model)
    {
        const auto mark = [this] { last = m_clock.nsecsElapsed(); };
        connect(model, &QAbstractItemModel::dataChanged, this, mark);
        connect(model, &QAbstractItemModel::rowsInserted, this, mark);
        connect(model, &QAbstractItemModel::rowsRemoved, this, mark);
        connect(model, &QAbstractItemModel::rowsMoved, this, mark);
        connect(model, &QAbstractItemModel::layoutChanged, this, mark);
        connect(model, &QAbstractItemModel::modelReset, this, mark);
    }
    qint64 last = 0;

private:
    QElapsedTimer &m_clock;
};

// Agent i is logged in, paused or logged out by i % 3 in the baseline;
// the agents in [changedFrom, changedTo) take the next of those states.
vx::proto::message::ServerMessage membersEvent(int changedFrom, int changedTo)
{
    vx::proto::message::ServerMessage msg;
    auto *event = msg.mutable_queuememberstatesevent();
    event->set_name(Team.toStdString());
    for (int i = 0; i < Agents; ++i) {
        auto *state = event->add_member_states();
        state->set_name(QStringLiteral("users/user-%1").arg(10000 + i).toStdString());
        state->set_dynamic(true);
        const bool changed = i >= changedFrom && i < changedTo;
        const int kind = (i + (changed ? 1 : 0)) % 3;
        state->set_loggedin(kind != 2);
        state->set_paused(kind == 1);
        state->set_pause_reason(kind == 1 ? "Lunch" : "");
    }
    return msg;
}

vx::proto::message::ServerMessage callsEvent(qint64 firstId)
{
    vx::proto::message::ServerMessage msg;
    auto *event = msg.mutable_queuecallentrylistevent();
    event->set_name(Team.toStdString());
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < Calls; ++i) {
        auto *entry = event->add_call_entries();
        entry->set_phonecall(firstId + i);
        entry->set_number(QStringLiteral("0301%1").arg(firstId + i).toStdString());
        entry->set_display_name(QStringLiteral("Caller %1").arg(i).toStdString());
        entry->mutable_since()->set_seconds(now - (i * 7) % 900);
    }
    return msg;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(vx_resources);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqt.*=false"));
    benchsupport::useClientStyle();
    QTextStream out(stdout);

    QTemporaryDir dir;
    UiFixture fixture(dir.path());
    fixture.add(new ui::TextConverter(), 90);
    fixture.add(new ui::WhatsappController(), 100);
    vxtest::addOfflineTeamServices(fixture);
    fixture.add(new ui::TeamController(), 120);
    fixture.start();
    data::Account *account = fixture.account();
    account->setName(QStringLiteral("users/user-1"));
    account->setFullName(QStringLiteral("Own Account"));
    account->setConnectionState(data::Account::ConnectionFastForward);
    fixture.get<ui::RosterController>()->setShowDetails(true);

    const data::TeamPtr team = data::TeamEntry::createShared(Team);
    team->setFullName(QStringLiteral("Support"));
    account->roster()->addItem(team);
    vx::cmd::queue::QueueMemberState own;
    own.setQueue(QStringLiteral("Support"));
    own.setAgent(QStringLiteral("own"));
    own.setDynamic(true);
    own.setLoggedin(true);
    fixture.get<service::TeamService>()->onQueueMemberState(own);
    for (int i = 0; i < Agents; ++i) {
        const data::RosterUserPtr user = data::RosterUser::create(QStringLiteral("users/user-%1").arg(10000 + i));
        user->setFullName(QStringLiteral("Agent %1 %2").arg(QChar(u'A' + i % 26)).arg(10000 + i));
        user->setBareJid(QStringLiteral("agent%1@instance").arg(i));
        user->setPhoneNumber(QString::number(10000 + i));
        account->roster()->addItem(user);
    }
    fixture.get<ui::TeamController>()->selectTeam(Team);

    vx::proto::ServerMessageListener &listener = fixture.get<service::ConnectionService>()->listener();
    // As a frame arrives: bytes parsed into the envelope, then dispatched.
    const auto deliver = [&listener](const vx::proto::message::ServerMessage &msg) {
        const std::string bytes = msg.SerializeAsString();
        vx::proto::message::ServerMessage parsed;
        parsed.ParseFromString(bytes);
        listener.handle(parsed);
    };

    QQmlEngine engine;
    benchsupport::prepareEngine(engine, fixture.registry,
                                {"VesmorTheme", "MainFormController", "ToastController", "UILoader", "ClientController",
                                 "PlatformController", "TextConverter", "RosterController", "TeamController",
                                 "WhatsappController"},
                                account);
    QScopedPointer<QObject> root(
            benchsupport::createViewWindow(engine, 500, 900, "qrc:/view/roster/TeamView.qml", true, out));
    if (!root)
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(root.data());
    QObject *view = root->property("loader").value<QObject *>()->property("item").value<QObject *>();
    if (!view) {
        out << "team view not loaded" << Qt::endl;
        return 1;
    }
    waitFor([&] { return window->isExposed(); }, 10000);
    QMetaObject::invokeMethod(view, "openTeam");
    QMetaObject::invokeMethod(view, "setTab", Q_ARG(QVariant, QStringLiteral("agents")));

    QElapsedTimer clock;
    clock.start();
    LastSignal last(clock);
    last.watch(team->members());
    last.watch(team->waitingCalls());
    last.watch(team->waitingCallsProxyModel());
    // The agent list's own sorting proxy, made by the view.
    for (auto *proxy : view->findChildren<QSortFilterProxyModel *>()) {
        if (proxy->sourceModel() == team->members())
            last.watch(proxy);
    }

    const auto timed = [&](const vx::proto::message::ServerMessage &msg) {
        last.last = 0;
        const qint64 start = clock.nsecsElapsed();
        deliver(msg);
        QCoreApplication::processEvents();
        return double(last.last - start) / 1e6;
    };

    timed(membersEvent(0, 0));
    waitFor([&] { return team->members()->count() == Agents; }, 10000);
    QTest::qWait(500);
    {
        // The list makes cells only for what it shows (and its cache).
        auto *list = view->findChild<QQuickItem *>(QStringLiteral("TeamAgentList"));
        int cells = 0;
        if (list) {
            auto *content = list->property("contentItem").value<QQuickItem *>();
            for (QQuickItem *child : content->childItems())
                cells += child->inherits("QQuickLoader") ? 1 : 0;
            out << "agent cells made for " << Agents << " agents in a " << list->height() << " px list: " << cells
                << Qt::endl;
        }
    }
    double one = 0;
    double all = 0;
    constexpr int Rounds = 5;
    // Each timed event differs from the baseline before it by the agents
    // it names as changed; the baseline comes back untimed.
    for (int round = 0; round < Rounds; ++round) {
        one += timed(membersEvent(round * 37, round * 37 + 1));
        QTest::qWait(100);
        deliver(membersEvent(0, 0));
        QTest::qWait(100);
        all += timed(membersEvent(0, Agents));
        QTest::qWait(100);
        deliver(membersEvent(0, 0));
        QTest::qWait(100);
    }
    out << "members event, one agent changed: " << one / Rounds << " ms (goal < 5)" << Qt::endl;
    out << "members event, all " << Agents << " changed: " << all / Rounds << " ms (goal < 40)" << Qt::endl;

    QMetaObject::invokeMethod(view, "setTab", Q_ARG(QVariant, QStringLiteral("calls")));
    QTest::qWait(200);
    double calls = 0;
    for (int round = 0; round < Rounds; ++round) {
        calls += timed(callsEvent(100000 + round * Calls));
        QTest::qWait(200);
    }
    out << "calls event, " << Calls << " new calls: " << calls / Rounds << " ms (goal < 10)" << Qt::endl;

    const int seconds =
            qEnvironmentVariableIsSet("VX_BENCH_SECONDS") ? qEnvironmentVariableIntValue("VX_BENCH_SECONDS") : 60;
    QTest::qWait(1000);
    const qint64 cpuStart = processCpuNs();
    QElapsedTimer wall;
    wall.start();
    // The program's own event loop, which sleeps until the next event: a
    // QTest::qWait polls every 10 ms and would be measured instead.
    QEventLoop idle;
    QTimer::singleShot(seconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
    const double share = 100.0 * double(processCpuNs() - cpuStart) / double(wall.nsecsElapsed());
    out << "CPU with the calls tab shown (" << Calls << " calls, " << seconds << " s): " << share
        << " % of one core (goal < 2)" << Qt::endl;
    return 0;
}
