// 20 enabled app actions that run on ringing, and one ringing call pushed by
// the test server to a real client. Prints, for each program, the time from
// the channel event's arrival (its first receiver) to the program's start
// (QProcess::started), over a few rounds.
// Goal: the twentieth program started within 150 ms.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QTextStream>

#include <algorithm>

#include "../../tests/support/systemtruststore.h"
#include "clientfixture.h"
#include "cmd/command.h"
#include "cmd/location/deviceentry.h"
#include "cmd/location/location.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/actions/appaction.h"
#include "data/call/phonecalllist.h"
#include "data/telephony/devicelist.h"
#include "service/calls/phonecallservice.h"
#include "service/connectionservice.h"
#include "ui/actions/actionscontroller.h"
#include "ui/mainformcontroller.h"

using vx::proto::message::ServerMessage;

namespace {

// Used twice: as the number of actions added to the controller and as the number of program starts
// a round waits for. The report reads the tenth start at index 9, so the value must stay at 10 or
// more.
constexpr int Actions = 20;
constexpr int Rounds = 5;

// Runs the plain service initialization in place of MainFormController's own, so whatever that
// override would set up is skipped here.
class HeadlessMainForm : public ui::MainFormController
{
public:
    void initialize() override { service::AbstractService::initialize(); }
};

// Also bypasses ActionsController::initialize, but calls initController() itself once the base
// service step is done. A step added to ActionsController::initialize would not run in this
// benchmark.
class HeadlessActions : public ui::ActionsController
{
public:
    void initialize() override
    {
        service::AbstractService::initialize();
        initController();
    }
};

// Spins the event loop until the condition holds and returns false after the timeout. The
// condition is tested before the clock, so one that already holds returns at once. processEvents
// with a time limit does not block for new events, so a change is noticed without a sleep in
// between.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The id goes into the call id, the event id and the chain, so a "ringing" and a "hangup" made
// with the same id concern one call. For id 1000 these are 1000, SIP/desk-1000 and chain-1000. The
// device "desk" and the target "100" match what main() sets on the account.
ServerMessage event(qint64 id, const char *type)
{
    ServerMessage msg;
    auto *channel = msg.mutable_channelevent();
    channel->set_phonecallid(quint64(id));
    channel->set_eventtype(type);
    channel->set_device("desk");
    channel->set_eventid(QStringLiteral("SIP/desk-%1").arg(id).toStdString());
    channel->set_sourcenumber("0301111");
    channel->set_sourcename("Caller");
    channel->set_targetnumber("100");
    channel->set_chain(QStringLiteral("chain-%1").arg(id).toStdString());
    return msg;
}

} // namespace

int main(int argc, char **argv)
{
    // The test servers' CAs reach the client through the system trust
    // store, shown in a mount namespace of the benchmark's own.
    vxtest::enterMountNamespace(argv, QStringLiteral(VX_SOURCE_DIR));
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    QTextStream out(stdout);

    vxtest::ClientFixture client;
    QElapsedTimer arrival;
    HeadlessActions *controller = nullptr;
    if (!client.start([&] {
            // Qt calls slots in the order they were connected. Connecting before the services
            // below are added starts the clock ahead of any slot they connect to this signal.
            QObject::connect(client.get<service::ConnectionService>().data(),
                             &service::ConnectionService::commandReceived, client.registry,
                             [&](const CommandPtr &command) {
                                 // Any channel event restarts the clock, the hangup included; the
                                 // next round's ringing event then sets it anew.
                                 if (command && command->name() == QLatin1String("ChannelEvent"))
                                     arrival.start();
                             });
            client.add(new service::PhonecallService(), 100);
            client.add(static_cast<ui::MainFormController *>(new HeadlessMainForm()), 100);
            controller = new HeadlessActions();
            client.add(static_cast<ui::ActionsController *>(controller), 100);
        })) {
        out << "client did not start" << Qt::endl;
        return 1;
    }
    if (!waitFor([&] { return client.isOnline(); })) {
        out << "client did not connect" << Qt::endl;
        return 1;
    }
    data::Account *account = client.account();
    // A copy: the changes below reach the account only through setUserInfo().
    vx::cmd::xmppuser::UserInfo info = account->userInfo();
    vx::cmd::location::Location office;
    office.setIsstatic(true);
    office.setName(QStringLiteral("Office"));
    vx::cmd::location::DeviceEntry entry;
    entry.phonedevice().setId(1);
    entry.phonedevice().setName(QStringLiteral("desk"));
    office.list().append(entry);
    info.locationList().list().append(office);
    account->setUserInfo(info);
    // Selected by name, so it comes after the user info that contains "desk".
    account->devices()->selectDevice(QStringLiteral("desk"));
    account->setPhoneNumber(QStringLiteral("100"));

    controller->resetActions();
    // /bin/true exits at once, so the programs add next to no load of their own to the starts
    // being measured.
    for (int i = 0; i < Actions; ++i)
        controller->addAppAction(QStringLiteral("Action %1").arg(i), data::Action::OpenInNew, true, true, false,
                                 QStringLiteral("/bin/true"), QStringLiteral("--name=${name} --number=${number}"));

    // Every program's start, in milliseconds after the event's arrival.
    QList<double> started;
    // Looks for the programs as QProcess children of the actions, so it depends on the actions
    // having created them by the time this signal arrives.
    QObject::connect(account->calls(), &data::call::PhonecallList::newPhonecallInitialized, client.registry, [&] {
        for (const data::ActionPtr &action : controller->actions()->actions()) {
            for (QProcess *process : action->findChildren<QProcess *>()) {
                // A process already running has sent its started signal, so a connection made now
                // would miss it. Its time is taken here instead.
                if (process->state() == QProcess::Running) {
                    started << arrival.nsecsElapsed() / 1e6;
                    continue;
                }
                QObject::connect(process, &QProcess::started, process,
                                 [&] { started << arrival.nsecsElapsed() / 1e6; });
            }
        }
    });

    QList<double> last;
    for (int round = 0; round < Rounds; ++round) {
        // Emptied before the push, so that only this round's starts are counted.
        started.clear();
        const qint64 id = 1000 + round;
        client.server.push(event(id, "ringing"));
        if (!waitFor([&] { return started.size() == Actions; })) {
            out << "only " << started.size() << " programs started" << Qt::endl;
            return 1;
        }
        // Starts are recorded in the order they are noticed, and the first, tenth and last are
        // read by position.
        std::sort(started.begin(), started.end());
        out << "round " << round + 1 << ": first " << QString::number(started.first(), 'f', 1) << " ms, tenth "
            << QString::number(started.at(9), 'f', 1) << " ms, twentieth " << QString::number(started.last(), 'f', 1)
            << " ms" << Qt::endl;
        last << started.last();
        client.server.push(event(id, "hangup"));
        // The next round begins after the call and the finished QProcess objects are gone;
        // leftovers would be found by findChildren() and counted again.
        waitFor([&] {
            for (const data::ActionPtr &action : controller->actions()->actions()) {
                if (!action->findChildren<QProcess *>().isEmpty())
                    return false;
            }
            return !account->calls()->phonecallById(id);
        });
    }
    // With five rounds the median is index 5 / 2 = 2, the third smallest of the rounds' slowest
    // starts.
    std::sort(last.begin(), last.end());
    out << "twentieth program started: median " << QString::number(last.at(last.size() / 2), 'f', 1) << " ms, worst "
        << QString::number(last.last(), 'f', 1) << " ms (goal: within 150 ms)" << Qt::endl;
    client.stop();
    return 0;
}
