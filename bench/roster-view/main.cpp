// The roster pane under Xvfb with 5000 users with avatars, in the detailed
// style: prints the time from showing the pane to its first frame (in a
// window that has drawn text, a glyph and a control before, as the main
// window has beside the pane), the longest frame while flicking from the top of the list to its end (each
// frame timed from its update request to the swap), the longest gap between
// two frames meanwhile, the gaps over 17 ms while the list moves (a gap that
// spans the benchmark's next flick from rest is the list standing still,
// not a frame missed) with the five longest split into the stretch before
// the frame's update request and the frame, and when in the gap the list
// took its animation step, the GUI thread's CPU time per gap, and the
// subscription sets the view port handed to
// the contact service per second. Beside each wall-clock figure it prints the GUI thread's CPU time
// for the same span, which a loaded machine disturbs far less; the flicks
// are started from the event loop, which sleeps between frames, so that CPU
// time is work, not waiting. Qt Quick and
// the QML engine run with the program's settings (desktop-app/quickenvironment.h).
// With --first-frame it ends after the first frame, for runs that compare
// trees in turn; with --mark-span it also prints the monotonic clock at the
// span's start and end, and those of the ten gaps with the most CPU time, to
// cut a profile of the process to that span
// (perf record -k CLOCK_MONOTONIC, then perf report --time start,end).
// QSG_RENDER_LOOP=threaded (as the program runs on this display) times the
// swaps on the render thread and prints the gaps only.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalMapper>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <atomic>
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
// to the swap that ends it. Under the threaded render loop the swaps are
// timed on the render thread as they happen, and only the gaps between
// them are kept (the GUI thread's share of a frame is not split out there).
class FrameTimer : public QObject
{
public:
    FrameTimer(QQuickWindow *window, bool threaded) : m_window(window), m_threaded(threaded)
    {
        window->installEventFilter(this);
        connect(
                window, &QQuickWindow::frameSwapped, this, [this] { onSwapped(); },
                threaded ? Qt::DirectConnection : Qt::AutoConnection);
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
        // From the gap's start to the first move of the list in it (the
        // animation's step), -1 for none.
        double stepMs = -1;
        double endSeconds = 0;
    };

    // The list moved (an animation step), on the GUI thread.
    void stepped()
    {
        QMutexLocker lock(&mutex);
        if (m_firstStep < 0)
            m_firstStep = m_clock.nsecsElapsed();
    }

    // Counted up by whoever starts a flick from rest: a gap that spans
    // such a start is the list at rest, not a frame missed while it moves.
    std::atomic<int> restarts = 0;
    // Held while the figures below are read or reset; the render thread
    // writes them under the threaded loop.
    QMutex mutex;

    void reset()
    {
        QMutexLocker lock(&mutex);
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
    std::atomic<int> frames = 0;
    std::vector<Gap> gaps;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_threaded && watched == m_window && event->type() == QEvent::UpdateRequest && m_started < 0) {
            m_started = m_clock.nsecsElapsed();
            m_startedCpu = threadCpuNs();
        }
        return false;
    }

private:
    void onSwapped()
    {
        QMutexLocker lock(&mutex);
        const qint64 now = m_clock.nsecsElapsed();
        if (m_started >= 0) {
            longestFrame = std::max(longestFrame, double(now - m_started) / 1e6);
            longestFrameCpu = std::max(longestFrameCpu, double(threadCpuNs() - m_startedCpu) / 1e6);
        }
        const int restartsNow = restarts;
        if (m_lastSwap >= 0) {
            const double gap = double(now - m_lastSwap) / 1e6;
            longestGap = std::max(longestGap, gap);
            if ((m_threaded || m_started >= 0) && restartsNow == m_restartsAtLastSwap) {
                Gap g;
                g.gapMs = gap;
                if (!m_threaded) {
                    g.beforeMs = double(m_started - m_lastSwap) / 1e6;
                    g.beforeCpuMs = double(m_startedCpu - m_lastSwapCpu) / 1e6;
                    g.frameMs = double(now - m_started) / 1e6;
                    g.frameCpuMs = double(threadCpuNs() - m_startedCpu) / 1e6;
                }
                if (m_firstStep >= 0)
                    g.stepMs = double(m_firstStep - m_lastSwap) / 1e6;
                g.endSeconds = monotonicSeconds();
                gaps.push_back(g);
            }
        }
        m_lastSwap = now;
        m_lastSwapCpu = threadCpuNs();
        m_restartsAtLastSwap = restartsNow;
        m_started = -1;
        m_firstStep = -1;
        ++frames;
    }

    QQuickWindow *m_window;
    const bool m_threaded;
    QElapsedTimer m_clock;
    qint64 m_started = -1;
    qint64 m_startedCpu = 0;
    qint64 m_lastSwap = -1;
    qint64 m_lastSwapCpu = 0;
    qint64 m_firstStep = -1;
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
    // the resources, VX_VIEWS_DIR=<folder> from that folder's view/ (another
    // tree's views, to compare them in one build).
    const bool fromSource = qEnvironmentVariableIntValue("VX_VIEWS_FROM_SOURCE") == 1;
    const QByteArray viewsDir = qgetenv("VX_VIEWS_DIR");
    const QByteArray viewUrl = !viewsDir.isEmpty() ? "file://" + viewsDir + "/view/roster/RosterView.qml"
                               : fromSource        ? QByteArray("file://" VX_SOURCE_DIR "/view/roster/RosterView.qml")
                                                   : QByteArray("qrc:/view/roster/RosterView.qml");
    QScopedPointer<QObject> root(benchsupport::createViewWindow(engine, 420, 900, viewUrl, false, out));
    if (!root)
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(root.data());
    // run-view.sh chooses the basic render loop unless QSG_RENDER_LOOP is
    // set; the program itself runs with Qt Quick's choice (threaded here).
    const bool threaded = qEnvironmentVariable("QSG_RENDER_LOOP") == QLatin1String("threaded");
    FrameTimer frames(window, threaded);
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
    // After each update the manager's timer stays idle until the next
    // report. A row reports when it is made or rebound and when a flick
    // ends, not when the content carries it into view; the list fills its
    // buffer ahead only in steps that add no visible row, so once the list
    // moves less than a row per step the rows come into view made and the
    // timer waits for the flick's end. The timer's start is read back from
    // its remaining time at the next step or frame; a wait over 100 ms is
    // kept with the list's speed at the update before it.
    QElapsedTimer updateClock;
    updateClock.start();
    std::vector<double> idleWaits;
    std::vector<double> timerSpans;
    QStringList longWaits;
    double lastUpdateMs = -1;
    double lastVelocity = 0;
    double timerStartMs = -1;
    const auto watchTimer = [&] {
        if (timerStartMs >= 0 || !manager->isPending())
            return;
        timerStartMs = double(updateClock.nsecsElapsed()) / 1e6 - (250 - manager->remainingMs());
        if (lastUpdateMs < 0)
            return;
        idleWaits.push_back(timerStartMs - lastUpdateMs);
        if (idleWaits.back() > 100) {
            longWaits.append(QStringLiteral("%1 ms from %2 px/s")
                                     .arg(idleWaits.back(), 0, 'f', 0)
                                     .arg(std::abs(lastVelocity), 0, 'f', 0));
        }
    };
    QObject::connect(manager, &ui::VxViewPortManager::subscriptionsUpdated, [&] {
        ++updates;
        lastUpdateMs = double(updateClock.nsecsElapsed()) / 1e6;
        lastVelocity = list->property("verticalVelocity").toDouble();
        if (timerStartMs >= 0)
            timerSpans.push_back(lastUpdateMs - timerStartMs);
        timerStartMs = -1;
    });
    QObject::connect(window, &QQuickWindow::frameSwapped, watchTimer);
    // The list's moves, each an animation step while it flicks.
    QSignalMapper moves;
    moves.setMapping(list, list);
    QObject::connect(list, SIGNAL(contentYChanged()), &moves, SLOT(map()));
    QObject::connect(&moves, &QSignalMapper::mappedObject, [&frames, &watchTimer] {
        frames.stepped();
        watchTimer();
    });
    frames.reset();
    double longestFlickCall = 0;
    int flicks = 0;
    QElapsedTimer flicking;
    flicking.start();
    const qint64 flickingCpu = threadCpuNs();
    // Each flick starts once the last one has come to rest, from the event
    // loop: the loop sleeps between frames as the program's does, so the
    // GUI thread's CPU time of a gap is the work done in it, not polling.
    QEventLoop flickLoop;
    QTimer nextFlick;
    nextFlick.setSingleShot(true);
    nextFlick.setInterval(0);
    QObject::connect(&nextFlick, &QTimer::timeout, [&] {
        if (list->property("moving").toBool())
            return;
        if (list->property("atYEnd").toBool() || flicking.elapsed() >= 300000) {
            flickLoop.quit();
            return;
        }
        QElapsedTimer call;
        call.start();
        ++frames.restarts;
        QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -15000));
        longestFlickCall = std::max(longestFlickCall, double(call.nsecsElapsed()) / 1e6);
        ++flicks;
    });
    QObject::connect(list, SIGNAL(movingChanged()), &nextFlick, SLOT(start()));
    nextFlick.start();
    flickLoop.exec();
    waitFor([&] { return !list->property("moving").toBool(); }, 20000);
    const double seconds = double(flicking.nsecsElapsed()) / 1e9;
    const double flickingCpuMs = double(threadCpuNs() - flickingCpu) / 1e6;

    QMutexLocker lock(&frames.mutex);
    out << "roster view, " << Entries << " users with avatars, detailed cells, " << (threaded ? "threaded" : "basic")
        << " render loop\n";
    out << "first frame after showing the pane: " << QString::number(firstFrameMs, 'f', 1) << " ms ("
        << QString::number(firstFrameCpuMs, 'f', 1) << " ms CPU) (goal: 100 ms)\n";
    out << "flick to the end: " << QString::number(seconds, 'f', 1) << " s, " << frames.frames << " frames, "
        << QString::number(flickingCpuMs / std::max(1, frames.frames.load()), 'f', 2)
        << " ms of the GUI thread's CPU per frame\n";
    if (!threaded) {
        out << "longest frame while flicking: " << QString::number(frames.longestFrame, 'f', 1) << " ms ("
            << QString::number(frames.longestFrameCpu, 'f', 1) << " ms CPU) (goal: 16 ms)\n";
    }
    out << "longest gap between frames: " << QString::number(frames.longestGap, 'f', 1) << " ms\n";
    std::sort(frames.gaps.begin(), frames.gaps.end(),
              [](const FrameTimer::Gap &a, const FrameTimer::Gap &b) { return a.gapMs > b.gapMs; });
    const int over = int(std::count_if(frames.gaps.begin(), frames.gaps.end(),
                                       [](const FrameTimer::Gap &g) { return g.gapMs > 17.0; }));
    out << "flicks: " << flicks << ", the longest call of flick() " << QString::number(longestFlickCall, 'f', 1)
        << " ms\n";
    const auto countOver = [&](double ms) {
        return int(std::count_if(frames.gaps.begin(), frames.gaps.end(),
                                 [ms](const FrameTimer::Gap &g) { return g.gapMs > ms; }));
    };
    out << "gaps over 17 ms while the list moves: " << over << " of " << frames.gaps.size() << " (goal: none), "
        << countOver(20.0) << " over 20 ms, " << countOver(25.0) << " over 25 ms\n";
    if (!threaded && !frames.gaps.empty()) {
        // The GUI thread's own work in each gap (the list's step, the rows
        // it binds, the frame), apart from the waits of the schedule.
        std::vector<double> cpu;
        for (const FrameTimer::Gap &g : frames.gaps)
            cpu.push_back(g.beforeCpuMs + g.frameCpuMs);
        std::sort(cpu.begin(), cpu.end());
        const auto at = [&cpu](double q) { return cpu[std::min(cpu.size() - 1, size_t(q * double(cpu.size())))]; };
        out << "the GUI thread's CPU per gap: median " << QString::number(at(0.5), 'f', 1) << " ms, p99 "
            << QString::number(at(0.99), 'f', 1) << " ms, longest " << QString::number(cpu.back(), 'f', 1) << " ms, "
            << std::count_if(cpu.begin(), cpu.end(), [](double ms) { return ms > 8.0; }) << " over 8 ms\n";
        if (markSpan) {
            std::vector<FrameTimer::Gap> busiest = frames.gaps;
            std::sort(busiest.begin(), busiest.end(), [](const FrameTimer::Gap &a, const FrameTimer::Gap &b) {
                return a.beforeCpuMs + a.frameCpuMs > b.beforeCpuMs + b.frameCpuMs;
            });
            for (size_t i = 0; i < std::min<size_t>(10, busiest.size()); ++i) {
                const FrameTimer::Gap &g = busiest[i];
                out << "  busiest " << QString::number(g.beforeCpuMs + g.frameCpuMs, 'f', 1)
                    << " ms CPU span: " << QString::number(g.endSeconds - g.gapMs / 1e3, 'f', 6) << ","
                    << QString::number(g.endSeconds, 'f', 6) << "\n";
            }
        }
    }
    for (size_t i = 0; i < std::min<size_t>(5, frames.gaps.size()); ++i) {
        const FrameTimer::Gap &g = frames.gaps[i];
        out << "  gap " << QString::number(g.gapMs, 'f', 1) << " ms";
        if (!threaded) {
            out << ": before the frame " << QString::number(g.beforeMs, 'f', 1) << " ms ("
                << QString::number(g.beforeCpuMs, 'f', 1) << " ms CPU), the frame "
                << QString::number(g.frameMs, 'f', 1) << " ms (" << QString::number(g.frameCpuMs, 'f', 1) << " ms CPU)";
        }
        if (g.stepMs >= 0)
            out << ", the list's step " << QString::number(g.stepMs, 'f', 1) << " ms after the gap's start";
        if (markSpan)
            out << " span: " << QString::number(g.endSeconds - g.gapMs / 1e3, 'f', 6) << ","
                << QString::number(g.endSeconds, 'f', 6);
        out << "\n";
    }
    out << "subscription updates: " << updates << " (" << QString::number(updates / seconds, 'f', 2)
        << " per second) (goal: 4 per second, one per 250 ms while rows come and go)\n";
    if (!idleWaits.empty() && !timerSpans.empty()) {
        std::sort(idleWaits.begin(), idleWaits.end());
        std::sort(timerSpans.begin(), timerSpans.end());
        const auto pick = [](const std::vector<double> &v, double q) {
            return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
        };
        double longIdleMs = 0;
        for (double ms : idleWaits)
            longIdleMs += ms > 100 ? ms : 0;
        out << "  the timer's span median " << QString::number(pick(timerSpans, 0.5), 'f', 0) << " ms (longest "
            << QString::number(timerSpans.back(), 'f', 0) << " ms); idle after an update until the next report: median "
            << QString::number(pick(idleWaits, 0.5), 'f', 0) << " ms, p90 "
            << QString::number(pick(idleWaits, 0.9), 'f', 0) << " ms; " << longWaits.size() << " waits over 100 ms ("
            << longWaits.join(QStringLiteral(", ")) << "), without them "
            << QString::number(updates / (seconds - longIdleMs / 1e3), 'f', 2) << " per second\n";
    }
    out << "reached the end: " << (list->property("atYEnd").toBool() ? "yes" : "no") << Qt::endl;
    return 0;
}
