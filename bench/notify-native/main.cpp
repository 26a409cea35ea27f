// Native notifications on a client signed in to the test server, with
// python3-dbusmock's notification daemon on a private session bus (run.sh).
// Each round the server pushes a ringing channel event; the benchmark prints
// the time from that push to the "Notify" of the call's notification being
// answered by the service. Then 100 notifications are shown and closed, one
// per event-loop turn, and the longest turn of the GUI thread meanwhile is
// printed.

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

#include "../../tests/platform/notificationmock.h"
#include "../../tests/support/headless.h"
#include "../../tests/support/systemtruststore.h"
#include "callevents.h"
#include "clientfixture.h"
#include "cmd/location/deviceentry.h"
#include "cmd/location/location.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/call/phonecalllist.h"
#include "data/telephony/devicelist.h"
#include "desktop-app/clientnotificationareas.h"
#include "message.pb.h"
#include "platform/notifications/linuxmessagenotifications.h"
#include "service/calls/phonecallservice.h"
#include "service/contacts/contactservice.h"
#include "service/journal/journalservice.h"
#include "service/messenger/whatsappservice.h"
#include "service/store/rolestore.h"
#include "ui/audio/desktopaudiocontroller.h"
#include "ui/calls/phonecalllistcontroller.h"
#include "ui/chat/chatcontroller.h"
#include "ui/clientcontroller.h"
#include "ui/contacts/rostercontroller.h"
#include "ui/desktop/systemtraycontroller.h"
#include "ui/fax/pdfwatchercontroller.h"
#include "ui/journal/journalcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/messenger/whatsappcontroller.h"
#include "ui/notifications/linuxnotificationcontroller.h"
#include "ui/notifications/notificationcontroller.h"
#include "ui/textconverter.h"
#include "ui/toastcontroller.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"
#include "ui/video/mediastreamcontroller.h"
#include "viewbench.h"

using benchsupport::channelEvent;
using benchsupport::waitFor;

namespace {

constexpr int Rounds = 30;
constexpr int Shown = 100;

// Sorts its own copy. With an even count it gives the upper of the two middle values, index 15 of
// 30; an empty list gives 0.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

double maximum(const QList<double> &values)
{
    return values.isEmpty() ? 0 : *std::max_element(values.cbegin(), values.cend());
}

// Registers a Headless<T> as a T: the cast makes add see T instead of the derived class, so the
// object stands in the registry under the type that is asked for.
template<class T> void addHeadless(vxtest::ClientFixture &client, int priority)
{
    auto *service = new vxtest::Headless<T>();
    service->setPriority(priority);
    client.registry->add(static_cast<T *>(service));
}

} // namespace

int main(int argc, char **argv)
{
    // The test servers' CAs reach the client through the system trust
    // store, shown in a mount namespace of the benchmark's own.
    vxtest::enterMountNamespace(argv, QStringLiteral(VX_SOURCE_DIR));
    QApplication app(argc, argv);
    // Needed when resources are linked in from a static library, where the linker may otherwise
    // drop them.
    Q_INIT_RESOURCE(vx_resources);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\nqt.*=false"));
    QTextStream out(stdout);

    // The mock is up before the client starts, so the native notifications enabled below find a
    // service to talk to.
    NotificationMock mock;
    if (!QDBusConnection::sessionBus().isConnected() || !mock.start()) {
        out << "no session bus or no mock notification daemon (run through run.sh)" << Qt::endl;
        return 1;
    }

    vxtest::ClientFixture client;
    client.server.setContacts(vx::proto::contact::ContactList(), {});
    const bool started = client.start([&client] {
        // The auto parameter keeps the concrete class of each service, so add sees that class and
        // not a common base.
        auto add = [&client](auto *service, int priority) {
            service->setPriority(priority);
            client.registry->add(service);
        };
        add(new ui::UILoader(), 20);
        add(new ui::ToastController(), 21);
        add(new service::store::RoleStore(), 100);
        add(new service::PhonecallService(), 100);
        add(new ui::TextConverter(), 90);
        add(new ui::VesmorTheme(), 100);
        add(new service::ContactService(), 100);
        add(new ui::mediastream::MediaStreamController(), 100);
        addHeadless<ui::ClientController>(client, 80);
        addHeadless<ui::MainFormController>(client, 100);
        addHeadless<service::JournalService>(client, 99);
        addHeadless<service::WhatsappService>(client, 99);
        addHeadless<ui::ChatController>(client, 100);
        addHeadless<ui::JournalController>(client, 100);
        addHeadless<ui::WhatsappController>(client, 100);
        addHeadless<ui::SystemTrayController>(client, 100);
        addHeadless<ui::DesktopAudioController>(client, 100);
        addHeadless<ui::RosterController>(client, 120);
        addHeadless<ui::PhonecallListController>(client, 100);
        addHeadless<ui::PDFWatcherController>(client, 100);
        add(new ClientNotificationAreas(), 85);
        add(new ui::NotificationController(), 100);
        add(new ui::LinuxNotificationController(), 90);
    });
    // A client that did not start is not waited for. The message prints -1 as the state when there
    // is no registry to ask.
    if (!started || !waitFor([&client] { return client.state() == data::Account::ConnectionFastForward; }, 60000)) {
        out << "the client did not come online (state " << (client.registry ? client.state() : -1) << ")" << Qt::endl;
        return 1;
    }
    data::Account *account = client.account();
    auto windows = client.get<ui::NotificationController>();
    auto native = client.get<ui::LinuxNotificationController>();
    windows->setNativeEnabled(true);
    // Waits for the icon directory as well, because its path goes into each notification of the
    // second part.
    if (!waitFor([&] { return native->isActive() && !native->iconDirectoryPath().isEmpty(); }, 20000)) {
        out << "native notifications did not start" << Qt::endl;
        return 1;
    }

    // The info is changed here and handed back as a whole: the user ends up with one static
    // location, Office, holding one softphone.
    vx::cmd::xmppuser::UserInfo info = account->userInfo();
    vx::cmd::location::Location office;
    office.setIsstatic(true);
    office.setName(QStringLiteral("Office"));
    vx::cmd::location::DeviceEntry soft;
    soft.phonedevice().setId(1);
    soft.phonedevice().setName(QStringLiteral("soft"));
    soft.phonedevice().setType(QStringLiteral("Integrated Softphone"));
    soft.phonedevice().setCapabilities({QStringLiteral("offhook"), QStringLiteral("hold"), QStringLiteral("dtmf")});
    office.list().append(soft);
    // Locations already in the info are dropped, so Office is the sole one.
    info.locationList().list().clear();
    info.locationList().list().append(office);
    account->setUserInfo(info);
    // Comes after setUserInfo, as the device named soft is part of the info just set.
    account->devices()->selectDevice(QStringLiteral("soft"));

    QElapsedTimer clock;
    clock.start();
    QList<double> notified;
    for (int round = 0; round < Rounds; ++round) {
        // Each round has its own call id, 2000 to 2029, and so its own tag: a leftover of an
        // earlier round cannot pass for this one's notification.
        const qint64 id = 2000 + round;
        const QString tag = QStringLiteral("activeCall~%1").arg(id);
        const auto shown = [&] {
            const auto list = native->notifications(tag);
            // Being listed is not enough: the id must differ from 0, which a notification service
            // does not hand out, so a non-zero id shows that Notify was answered.
            return !list.isEmpty() && list.constFirst()->notificationId() != 0;
        };
        // Taken before the push, so the way through the test server and the client is included.
        const qint64 pushed = clock.nsecsElapsed();
        client.server.push(channelEvent(id, "ringing"));
        if (!waitFor(shown, 20000)) {
            out << "round " << round << ": no notification for the ringing call" << Qt::endl;
            return 1;
        }
        notified.append(double(clock.nsecsElapsed() - pushed) / 1e6);
        client.server.push(channelEvent(id, "hangup"));
        // The next round starts when the call and its notification are both gone, so its time
        // holds no clearing up from this one.
        if (!waitFor([&] { return account->calls()->callsCount() == 0 && native->notifications(tag).isEmpty(); },
                     20000)) {
            out << "round " << round << ": the call did not end" << Qt::endl;
            return 1;
        }
    }

    // The longest turn: the largest gap between two runs of a timer that
    // asks to run at every turn.
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    QTimer probe;
    probe.setInterval(0);
    // Each run of the probe ends one gap and starts the next: runs at 10, 12 and 40 ms make 28 ms
    // the longest.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    int step = 0;
    QTimer driver;
    driver.setInterval(0);
    // One step per run: 0 to 99 show bench~0 to bench~99, 100 to 199 close them in the same order,
    // and 200 stops the timer. Step 130, for example, closes bench~30.
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (step < Shown) {
            native->showNotification(QSharedPointer<ui::LinuxTextNotification>::create(
                    native->iconDirectoryPath(), QStringLiteral("bench~%1").arg(step), QStringLiteral("Bench"),
                    QString(), QStringList{QStringLiteral("line <%1>").arg(step)}));
        } else if (step < 2 * Shown) {
            native->closeByTag(QStringLiteral("bench~%1").arg(step - Shown));
        } else {
            driver.stop();
        }
        ++step;
    });
    const qint64 began = clock.nsecsElapsed();
    // Without this, the time between the setup of last and the start of the probe would count as a
    // turn.
    last = began;
    // The probe starts before the driver and stops after it, so it covers each of the driver's
    // steps.
    probe.start();
    driver.start();
    // Both timers need a running event loop while this waits; the driver stops itself after its
    // last step, which ends the wait.
    waitFor([&] { return !driver.isActive(); }, 120000);
    probe.stop();
    const double total = double(clock.nsecsElapsed() - began) / 1e6;

    out << "native notifications, " << Rounds << " ringing calls on the test server\n";
    out << "ringing event to the answered Notify: median " << QString::number(median(notified), 'f', 1) << " ms, max "
        << QString::number(maximum(notified), 'f', 1) << " ms\n";
    out << Shown << " notifications shown and closed in " << QString::number(total, 'f', 0) << " ms; longest GUI turn "
        << QString::number(double(longest) / 1e6, 'f', 1) << " ms" << Qt::endl;
    // Done before stop, while the client still runs.
    native->closeAllNotifications();
    client.stop();
    return 0;
}
