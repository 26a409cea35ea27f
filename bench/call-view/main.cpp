// The call column under Xvfb on a client signed in to the test server. Each
// round the server pushes a ringing channel event for the user's softphone;
// the benchmark prints the time from the event's arrival at the client to
// the first frame that shows the incoming view, and from pressing accept
// (the server answers the Offhook with a "busy" event) to the first frame
// that shows the running call. Median and maximum over the rounds.

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

#include "../../tests/support/systemtruststore.h"
#include "callevents.h"
#include "clientfixture.h"
#include "cmd/location/deviceentry.h"
#include "cmd/location/location.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/call/phonecalllist.h"
#include "data/telephony/devicelist.h"
#include "message.pb.h"
#include "officedevices.h"
#include "service/calls/phonecallservice.h"
#include "service/store/rolestore.h"
#include "ui/actions/actionscontroller.h"
#include "ui/calls/phonecalllistcontroller.h"
#include "ui/clientcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/textconverter.h"
#include "ui/toastcontroller.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"
#include "viewbench.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

using benchsupport::channelEvent;
using benchsupport::waitFor;

namespace {

constexpr int Rounds = 50;

class HeadlessClientController : public ui::ClientController
{
public:
    void initialize() override { service::AbstractService::initialize(); }
};

class HeadlessMainFormController : public ui::MainFormController
{
public:
    void initialize() override { service::AbstractService::initialize(); }
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

double maximum(const QList<double> &values)
{
    return values.isEmpty() ? 0 : *std::max_element(values.cbegin(), values.cend());
}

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
    // The Offhook is answered, then the call turns busy on the server.
    client.server.setHandler([&client](const ClientMessage &msg) -> std::optional<ServerMessage> {
        if (msg.msg_case() != ClientMessage::kOffhook)
            return std::nullopt;
        const qint64 id = QString::fromStdString(msg.offhook().channel()).section(u'-', -1).toLongLong();
        QTimer::singleShot(0, &client.server, [&client, id] { client.server.push(channelEvent(id, "busy")); });
        ServerMessage answer;
        answer.mutable_success();
        return answer;
    });
    client.server.setContacts(vx::proto::contact::ContactList(), {});
    const bool started = client.start([&client] {
        auto add = [&client](auto *service, int priority) {
            service->setPriority(priority);
            client.registry->add(service);
        };
        add(new ui::UILoader(), 20);
        add(new ui::ToastController(), 21);
        add(new service::store::RoleStore(), 100);
        add(new service::PhonecallService(), 100);
        add(new ui::VesmorTheme(), 100);
        add(static_cast<ui::ClientController *>(new HeadlessClientController()), 80);
        add(static_cast<ui::MainFormController *>(new HeadlessMainFormController()), 100);
        add(new ui::TextConverter(), 90);
        add(new ui::PhonecallListController(), 100);
        add(new ui::ActionsController(), 100);
    });
    if (!started || !waitFor([&client] { return client.state() == data::Account::ConnectionFastForward; }, 60000)) {
        out << "the client did not come online" << Qt::endl;
        return 1;
    }
    data::Account *account = client.account();

    // The user's integrated softphone, selected.
    const QStringList capabilities{QStringLiteral("offhook"), QStringLiteral("hold"), QStringLiteral("dtmf")};
    vxtest::setOfficeDevices(
            account,
            {vxtest::phoneDevice(1, QStringLiteral("soft"), capabilities, QStringLiteral("Integrated Softphone"))},
            QStringLiteral("soft"));

    QQmlEngine engine;
    // What the call column reads of controllers this benchmark does not run.
    QQmlComponent standInComponent(&engine);
    standInComponent.setData("import QtQml\n"
                             "QtObject {\n"
                             "  readonly property bool showDetails: true\n"
                             "  function lastOutgoingNumber() { return \"\" }\n"
                             "  function last3Calls(number) { return null }\n"
                             "}\n",
                             QUrl(QStringLiteral("qrc:/view/benchstandin.qml")));
    QScopedPointer<QObject> standIn(standInComponent.create());
    benchsupport::prepareEngine(engine, client.registry,
                                {"VesmorTheme", "MainFormController", "ToastController", "UILoader", "ClientController",
                                 "TextConverter", "PhonecallListController", "ActionsController"},
                                account);
    engine.rootContext()->setContextProperty(QStringLiteral("JournalController"), standIn.data());
    engine.rootContext()->setContextProperty(QStringLiteral("RosterController"), standIn.data());

    QScopedPointer<QObject> root(
            benchsupport::createViewWindow(engine, 420, 700, "qrc:/view/call/CallView.qml", true, out));
    if (!root)
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(root.data());
    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
    QObject *view = root->property("loader").value<QObject *>()->property("item").value<QObject *>();
    const auto shown = [view] {
        auto *current = view ? view->property("currentView").value<QObject *>() : nullptr;
        return current ? current->objectName() : QString();
    };
    auto mainForm = client.get<ui::MainFormController>();
    mainForm->openCallView();
    if (!waitFor([&] { return window->isExposed() && frames > 0 && shown() == QLatin1String("NoCallActive"); },
                 20000)) {
        out << "the idle view did not show" << Qt::endl;
        return 1;
    }

    // The arrival of a ringing event: the call list announces the new call.
    QElapsedTimer clock;
    clock.start();
    qint64 arrived = -1;
    QObject::connect(account->calls(), &data::call::PhonecallList::newPhonecall, account,
                     [&] { arrived = clock.nsecsElapsed(); });

    QList<double> incoming;
    QList<double> running;
    QList<double> roundTrip;
    QList<double> building;
    QList<double> painting;
    for (int round = 0; round < Rounds; ++round) {
        const qint64 id = 1000 + round;
        arrived = -1;
        client.server.push(channelEvent(id, "ringing"));
        if (!waitFor([&] { return arrived >= 0; }, 20000)) {
            out << "round " << round << ": no call arrived" << Qt::endl;
            return 1;
        }
        int before = frames;
        bool ok = waitFor([&] { return shown() == QLatin1String("IncomingCall") && frames > before; }, 20000);
        // The frame that counts is the first one after the view was there.
        before = frames;
        ok = ok && waitFor([&] { return frames > before; }, 20000);
        incoming.append(double(clock.nsecsElapsed() - arrived) / 1e6);

        // Accepting as the accept button does, without its cooldown (the
        // window controller that ends it is not running here).
        const data::call::PhonecallPtr call = account->calls()->phonecallById(id);
        if (!ok || !call) {
            out << "round " << round << ": no incoming view (" << shown() << ")" << Qt::endl;
            return 1;
        }
        // The accept's phases: the server's round trip until the call is
        // busy, building the running call's view, and its first frame.
        qint64 busyAt = -1;
        const QMetaObject::Connection watch =
                QObject::connect(call.data(), &data::call::Phonecall::stateChanged, account, [&, call] {
                    if (busyAt < 0 && call->state() == data::call::Phonecall::Busy)
                        busyAt = clock.nsecsElapsed();
                });
        const qint64 pressed = clock.nsecsElapsed();
        emit call->doAccept();
        ok = waitFor([&] { return shown() == QLatin1String("CallActive"); }, 20000);
        const qint64 viewAt = clock.nsecsElapsed();
        QObject::disconnect(watch);
        before = frames;
        ok = ok && waitFor([&] { return frames > before; }, 20000);
        const qint64 frameAt = clock.nsecsElapsed();
        running.append(double(frameAt - pressed) / 1e6);
        roundTrip.append(double(busyAt - pressed) / 1e6);
        building.append(double(viewAt - busyAt) / 1e6);
        painting.append(double(frameAt - viewAt) / 1e6);
        if (!ok) {
            out << "round " << round << ": no running call (" << shown() << ")" << Qt::endl;
            return 1;
        }

        client.server.push(channelEvent(id, "hangup"));
        if (!waitFor([&] { return account->calls()->callsCount() == 0 && shown() == QLatin1String("NoCallActive"); },
                     20000)) {
            out << "round " << round << ": the call did not end" << Qt::endl;
            return 1;
        }
    }

    out << "call view, " << Rounds << " rounds on the test server\n";
    out << "ringing event to the incoming view's first frame: median " << QString::number(median(incoming), 'f', 1)
        << " ms, max " << QString::number(maximum(incoming), 'f', 1) << " ms\n";
    out << "accept to the running call's first frame: median " << QString::number(median(running), 'f', 1)
        << " ms, max " << QString::number(maximum(running), 'f', 1) << " ms\n";
    out << "  of which, medians: accept to busy (server round trip) " << QString::number(median(roundTrip), 'f', 1)
        << " ms, busy to the running call's view " << QString::number(median(building), 'f', 1)
        << " ms, view to its first frame " << QString::number(median(painting), 'f', 1) << " ms" << Qt::endl;
    root.reset();
    client.stop();
    return 0;
}
