// The roster pane under Xvfb with 5000 users with avatars, in the detailed
// style: prints the time from showing the pane to its first frame (in a
// window that has drawn text, a glyph and a control before, as the main
// window has beside the pane), the longest frame while flicking from the top of the list to its end (each
// frame timed from its update request to the swap), the longest gap between
// two frames meanwhile, the gaps over 17 ms while the list moves (a gap that
// spans the benchmark's next flick from rest is the list standing still,
// not a frame missed) with the five longest split into the stretch before
// the frame's update request and the frame, and the subscription sets the view port handed to
// the contact service per second. Beside each wall-clock figure it prints the GUI thread's CPU time
// for the same span, which a loaded machine disturbs far less. Qt Quick and
// the QML engine run with the program's settings (desktop-app/quickenvironment.h).
// With --first-frame it ends after the first frame, for runs that compare
// trees in turn; with --mark-span it also prints the monotonic clock at the
// span's start and end, to cut a profile of the process to that span
// (perf record -k CLOCK_MONOTONIC, then perf report --time start,end).

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <vector>

#include "desktop-app/quickenvironment.h"
#include "offlineteamservices.h"
#include "ui/chat/chatcontroller.h"
#include "ui/messenger/whatsappcontroller.h"
#include "ui/profiles/profilecontroller.h"
#include "ui/teams/teamcontroller.h"
#include "ui/textconverter.h"
#include "ui/vxviewportmanager.h"
#include "uifixture.h"
#include "viewbench.h"

using benchsupport::waitFor;

namespace {

constexpr int Entries = 5000;

// CPU time of the calling thread in ns; with the basic render loop the GUI
// thread also renders.
qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Times every frame of one window: from the update request that starts it
// to the swap that ends it.
class FrameTimer : public QObject
{
public:
    explicit FrameTimer(QQuickWindow *window) : m_window(window)
    {
        window->installEventFilter(this);
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            if (m_started >= 0) {
                longestFrame = std::max(longestFrame, double(now - m_started) / 1e6);
                longestFrameCpu = std::max(longestFrameCpu, double(threadCpuNs() - m_startedCpu) / 1e6);
            }
            if (m_lastSwap >= 0) {
                const double gap = double(now - m_lastSwap) / 1e6;
                longestGap = std::max(longestGap, gap);
                if (m_started >= 0 && restarts == m_restartsAtLastSwap) {
                    Gap g;
                    g.gapMs = gap;
                    g.beforeMs = double(m_started - m_lastSwap) / 1e6;
                    g.beforeCpuMs = double(m_startedCpu - m_lastSwapCpu) / 1e6;
                    g.frameMs = double(now - m_started) / 1e6;
                    g.frameCpuMs = double(threadCpuNs() - m_startedCpu) / 1e6;
                    g.endSeconds = monotonicSeconds();
                    gaps.push_back(g);
                }
            }
            m_lastSwap = now;
            m_lastSwapCpu = threadCpuNs();
            m_restartsAtLastSwap = restarts;
            m_started = -1;
            ++frames;
        });
        m_clock.start();
    }

    // One gap between two swaps: the stretch before the frame's update
    // request (the event loop's other work, the update timer) and the
    // frame itself, each with the GUI thread's CPU time.
    struct Gap
    {
        double gapMs = 0;
        double beforeMs = 0;
        double beforeCpuMs = 0;
        double frameMs = 0;
        double frameCpuMs = 0;
        double endSeconds = 0;
    };

    // Counted up by whoever starts a flick from rest: a gap that spans
    // such a start is the list at rest, not a frame missed while it moves.
    int restarts = 0;

    void reset()
    {
        gaps.clear();
        longestFrame = 0;
        longestFrameCpu = 0;
        longestGap = 0;
        frames = 0;
        m_lastSwap = -1;
    }

    double longestFrame = 0;
    double longestFrameCpu = 0;
    double longestGap = 0;
    int frames = 0;
    std::vector<Gap> gaps;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::UpdateRequest && m_started < 0) {
            m_started = m_clock.nsecsElapsed();
            m_startedCpu = threadCpuNs();
        }
        return false;
    }

private:
    QQuickWindow *m_window;
    QElapsedTimer m_clock;
    qint64 m_started = -1;
    qint64 m_startedCpu = 0;
    qint64 m_lastSwap = -1;
    qint64 m_lastSwapCpu = 0;
    int m_restartsAtLastSwap = 0;
};

} // namespace

int main(int argc, char **argv)
{
    // The benchmark's own options are taken out before the services see
    // the command line, which refuse options they do not know.
    bool firstFrameOnly = false;
    bool markSpan = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--first-frame") == 0)
            firstFrameOnly = true;
        else if (qstrcmp(argv[i], "--mark-span") == 0)
            markSpan = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    setQuickEnvironment();
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(vx_resources);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqt.*=false"));
    benchsupport::useClientStyle();
    QTextStream out(stdout);

    QTemporaryDir dir;
    UiFixture fixture(dir.path());
    fixture.add(new ui::TextConverter(), 90);
    fixture.add(new ui::ChatController(), 100);
    fixture.add(static_cast<service::ProfileService *>(new HeadlessProfileService()), 100);
    fixture.add(new ui::ProfileController(), 100);
    fixture.add(new ui::WhatsappController(), 100);
    vxtest::addOfflineTeamServices(fixture);
    fixture.add(new ui::TeamController(), 120);
    fixture.start();
    data::Account *account = fixture.account();
    account->setName(QStringLiteral("users/user-1"));
    account->setFullName(QStringLiteral("Own Account"));
    auto roster = fixture.get<ui::RosterController>();
    roster->setShowDetails(true);
    account->setConnectionState(data::Account::ConnectionFastForward);

    // Users with their own generated avatars, a tenth of them favourites.
    QList<data::RosterItemPtr> users;
    for (int i = 0; i < Entries; ++i) {
        const QString name = QStringLiteral("users/user-%1").arg(10000 + i);
        const data::RosterUserPtr user = data::RosterUser::create(name);
        user->setFullName(QStringLiteral("User %1 %2").arg(QChar(u'A' + i % 26)).arg(10000 + i));
        user->setPhoneNumber(QString::number(10000 + i));
        user->setStatusText(i % 3 ? QStringLiteral("In the office") : QString());
        user->setIsFavorite(i % 10 == 0);
        user->setAvatar(roster->generateAvatar(user->fullName(), (i * 37) % 360));
        const data::PhoneStatePtr phone = data::PhoneState::create();
        phone->setType(i % 4);
        user->setPhoneState(phone);
        const data::ClientStatePtr client = data::ClientState::create();
        client->setType(data::ClientState::ClientStateTypeEnum(i % 5));
        user->setClientState(client);
        users.append(user);
    }
    for (const data::RosterItemPtr &user : users)
        account->roster()->addItem(user);
    waitFor([&] { return roster->rosterProxyModel()->rowCount() == Entries; }, 30000);

    QQmlEngine engine;
    benchsupport::prepareEngine(engine, fixture.registry,
                                {"VesmorTheme", "MainFormController", "ToastController", "UILoader", "ClientController",
                                 "PlatformController", "TextConverter", "RosterController", "ChatController",
                                 "ProfileController", "TeamController", "WhatsappController"},
                                account);

    // VX_VIEWS_FROM_SOURCE=1 loads the views from the source tree instead of
    // the resources.
    const bool fromSource = qEnvironmentVariableIntValue("VX_VIEWS_FROM_SOURCE") == 1;
    const QByteArray viewUrl = fromSource ? QByteArray("file://" VX_SOURCE_DIR "/view/roster/RosterView.qml")
                                          : QByteArray("qrc:/view/roster/RosterView.qml");
    QScopedPointer<QObject> root(benchsupport::createViewWindow(engine, 420, 900, viewUrl, false, out));
    if (!root)
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(root.data());
    FrameTimer frames(window);
    waitFor([&] { return window->isExposed() && frames.frames > 0; }, 10000);

    // What the main window draws beside the pane, for one frame first: the
    // process's first text loads its fonts, the first control the Qt Quick
    // Controls; costs of the window, not of the pane.
    QQmlComponent shellComponent(&engine);
    shellComponent.setData("import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Layouts\nimport \"vxComponents\"\n"
                           "Column { Text { text: \"Contacts\"; color: VesmorTheme.text1 }\n"
                           "  MaterialIcon { icon: \"phone\" }\n  Button { text: \"Call\" } }\n",
                           QUrl(QStringLiteral("qrc:/view/benchshell.qml")));
    QScopedPointer<QQuickItem> shell(qobject_cast<QQuickItem *>(shellComponent.create()));
    if (!shell) {
        out << shellComponent.errorString() << Qt::endl;
        return 1;
    }
    shell->setParentItem(window->contentItem());
    int before = frames.frames;
    window->requestUpdate();
    waitFor([&] { return frames.frames > before; }, 10000);
    shell.reset();

    // Showing the pane: from creating it to the first frame that shows it.
    QObject *loader = root->property("loader").value<QObject *>();
    auto showPane = [&](double *wallMs, double *cpuMs) {
        const int shownBefore = frames.frames;
        QElapsedTimer shown;
        shown.start();
        const qint64 shownCpu = threadCpuNs();
        const double spanStart = monotonicSeconds();
        loader->setProperty("active", true);
        window->requestUpdate();
        waitFor([&] { return frames.frames > shownBefore; }, 10000);
        if (markSpan) {
            out << "span: " << QString::number(spanStart, 'f', 6) << "," << QString::number(monotonicSeconds(), 'f', 6)
                << Qt::endl;
        }
        *wallMs = double(shown.nsecsElapsed()) / 1e6;
        *cpuMs = double(threadCpuNs() - shownCpu) / 1e6;
    };
    double firstFrameMs = 0;
    double firstFrameCpuMs = 0;
    showPane(&firstFrameMs, &firstFrameCpuMs);
    if (firstFrameOnly) {
        out << "first frame after showing the pane: " << QString::number(firstFrameMs, 'f', 1) << " ms ("
            << QString::number(firstFrameCpuMs, 'f', 1) << " ms CPU) (goal: 100 ms)" << Qt::endl;
        return 0;
    }
    QObject *view = loader->property("item").value<QObject *>();
    auto *list = view->property("list").value<QQuickItem *>();
    // Let the cache buffer fill before flicking, as a user who looks first.
    waitFor([] { return false; }, 2000);

    // Flicking to the end at the fastest flick the list allows on mobile.
    list->setProperty("maximumFlickVelocity", 15000);
    ui::VxViewPortManager *manager = roster->viewPortManager();
    int updates = 0;
    QObject::connect(manager, &ui::VxViewPortManager::subscriptionsUpdated, [&updates] { ++updates; });
    frames.reset();
    double longestFlickCall = 0;
    int flicks = 0;
    QElapsedTimer flicking;
    flicking.start();
    const qint64 flickingCpu = threadCpuNs();
    while (!list->property("atYEnd").toBool() && flicking.elapsed() < 300000) {
        if (!list->property("moving").toBool()) {
            QElapsedTimer call;
            call.start();
            QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -15000));
            longestFlickCall = std::max(longestFlickCall, double(call.nsecsElapsed()) / 1e6);
            ++flicks;
            ++frames.restarts;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    waitFor([&] { return !list->property("moving").toBool(); }, 20000);
    const double seconds = double(flicking.nsecsElapsed()) / 1e9;
    const double flickingCpuMs = double(threadCpuNs() - flickingCpu) / 1e6;

    out << "roster view, " << Entries << " users with avatars, detailed cells\n";
    out << "first frame after showing the pane: " << QString::number(firstFrameMs, 'f', 1) << " ms ("
        << QString::number(firstFrameCpuMs, 'f', 1) << " ms CPU) (goal: 100 ms)\n";
    out << "flick to the end: " << QString::number(seconds, 'f', 1) << " s, " << frames.frames << " frames, "
        << QString::number(flickingCpuMs / std::max(1, frames.frames), 'f', 2) << " ms CPU per frame\n";
    out << "longest frame while flicking: " << QString::number(frames.longestFrame, 'f', 1) << " ms ("
        << QString::number(frames.longestFrameCpu, 'f', 1) << " ms CPU) (goal: 16 ms)\n";
    out << "longest gap between frames: " << QString::number(frames.longestGap, 'f', 1) << " ms\n";
    std::sort(frames.gaps.begin(), frames.gaps.end(),
              [](const FrameTimer::Gap &a, const FrameTimer::Gap &b) { return a.gapMs > b.gapMs; });
    const int over = int(std::count_if(frames.gaps.begin(), frames.gaps.end(),
                                       [](const FrameTimer::Gap &g) { return g.gapMs > 17.0; }));
    out << "flicks: " << flicks << ", the longest call of flick() " << QString::number(longestFlickCall, 'f', 1)
        << " ms\n";
    out << "gaps over 17 ms while the list moves: " << over << " of " << frames.gaps.size() << " (goal: none)\n";
    for (size_t i = 0; i < std::min<size_t>(5, frames.gaps.size()); ++i) {
        const FrameTimer::Gap &g = frames.gaps[i];
        out << "  gap " << QString::number(g.gapMs, 'f', 1) << " ms: before the frame "
            << QString::number(g.beforeMs, 'f', 1) << " ms (" << QString::number(g.beforeCpuMs, 'f', 1)
            << " ms CPU), the frame " << QString::number(g.frameMs, 'f', 1) << " ms ("
            << QString::number(g.frameCpuMs, 'f', 1) << " ms CPU)";
        if (markSpan)
            out << " span: " << QString::number(g.endSeconds - g.gapMs / 1e3, 'f', 6) << ","
                << QString::number(g.endSeconds, 'f', 6);
        out << "\n";
    }
    out << "subscription updates: " << updates << " (" << QString::number(updates / seconds, 'f', 2)
        << " per second) (goal: 4 per second, one per 250 ms while rows come and go)\n";
    out << "reached the end: " << (list->property("atYEnd").toBool() ? "yes" : "no") << Qt::endl;
    return 0;
}
