/*
 * Drives the main form controller through its public calls and through the account, conversation,
 * call list and platform service it listens to, then checks its properties and the signals it
 * emits for the window to act on. One fixture and one controller live for the whole run, and
 * nothing is cleared between tests. Each test therefore first brings width, view, settings or
 * devices to the state it needs, and creates its signal spies only after that, so that they count
 * just the step under test.
 */
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "cmd/location/locationlist.h"
#include "data/call/phonecalllist.h"
#include "data/chat/conversation.h"
#include "data/linekeys/doorbell.h"
#include "data/rosteruser.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/locationlist.h"
#include "logcapture.h"
#include "ui/toastmodel.h"
#include "uifixture.h"

using data::Account;
using ui::MainFormController;

// Runs on an offscreen display of two screens side by side: "left" at 0,0
// 1920x1080 and "right" at 1920,0 1280x1024 (twoscreens.json).
// Takes the addresses handed to the desktop instead of a program.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Collects the addresses in the order they arrive, so a test can check both how many were
    // opened and their exact text.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls the handler by its method name, so this has to stay a slot called
    // "open" that takes one QUrl.
    void open(const QUrl &url) { urls.append(url); }
};

// Data rows run one after another on the same controller, so a value left by one row is the
// starting point of the next. Calls added to the account are finished at the end of a test for the
// same reason.
class TstMainFormController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    QSharedPointer<MainFormController> m_controller;

    Account *account() const { return m_fixture->account(); }

    // An empty value leaves the key out altogether instead of storing an empty text. The geometry
    // rows use this to tell "never saved" from "saved but unreadable", such as "abc".
    void store(const QString &name, const QString &value)
    {
        if (!value.isEmpty())
            m_fixture->settings()->setString(QStringLiteral("mainForm~") + name, value);
    }

    // A missing key reads as an empty string, which the save tests take to mean that nothing has
    // been written yet.
    QString stored(const QString &name) const
    {
        return m_fixture->settings()->value(QStringLiteral("mainForm~") + name).toString();
    }

    // Puts the controller into a layout mode and a view with a fresh history.
    void prepare(int width, const QString &view)
    {
        // The width comes first because the layout mode follows from it. The step through "Other"
        // makes the next call a real change of view even if the controller already shows the
        // wanted one; afterwards the history holds that view alone.
        m_controller->setWidth(width);
        m_controller->setCurrentView(QStringLiteral("Other"));
        m_controller->setCurrentView(view);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The expected rectangles further down are worked out for exactly these two screens, so a
        // run on another display setup stops here instead of failing row by row.
        QCOMPARE(QGuiApplication::screens().size(), 2);
        // Started minimised: the window is not shown at start.
        qputenv("VX_MINIMIZED", "");
        m_fixture = new UiFixture(m_dir.path());
        m_controller = m_fixture->get<MainFormController>();
        // Both signals are emitted while the fixture starts, so the controller is fetched and the
        // spies are attached before start() is called.
        QSignalSpy mainLayout(m_controller.data(), &MainFormController::loadMainLayout);
        QSignalSpy reload(m_controller.data(), &MainFormController::reloadViewFromDatabase);
        m_fixture->start();
        QCOMPARE(mainLayout.count(), 1);
        QCOMPARE(reload.count(), 1);
        QCOMPARE(m_controller->currentView(), QStringLiteral("StartView"));
        qunsetenv("VX_MINIMIZED");
    }

    void cleanupTestCase()
    {
        // Gives up the test's own shared reference first, so that it can't keep the controller
        // alive after the fixture has gone.
        m_controller.reset();
        delete m_fixture;
    }

    void startedMinimisedHidesTheWindow() { QCOMPARE(m_controller->mainFormMinimized(), false); }

    void geometryIsLoadedAndPlacedOnAScreen_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QRect>("expected");
        QTest::addColumn<QRect>("activeScreen");
        // QRect::center() rounds down on whole pixels: (0 + 1919) / 2 = 959 and (0 + 1079) / 2 =
        // 539 on the left screen, (1920 + 3199) / 2 = 2559 and (0 + 1023) / 2 = 511 on the right
        // one. The expected positions below start from these points.
        const QRect left(0, 0, 1920, 1080);
        const QRect right(1920, 0, 1280, 1024);
        // With nothing stored the size is 1280x720 and the window is centred on the left screen:
        // 959 - 640 = 319 and 539 - 360 = 179.
        QTest::newRow("nothing stored") << ""
                                        << ""
                                        << ""
                                        << ""
                                        << "" << QRect(319, 179, 1280, 720) << left;
        // Without a stored position the window is centred on the stored screen: 2559 - 500 = 2059
        // and 511 - 400 = 111.
        QTest::newRow("second screen centred") << "1000"
                                               << "800"
                                               << "1"
                                               << ""
                                               << "" << QRect(2059, 111, 1000, 800) << right;
        // The stored position is kept because the window's centre, 2100 + 400 = 2500 and 50 + 300
        // = 350, lies on the stored screen 1.
        QTest::newRow("stored position") << "800"
                                         << "600"
                                         << "1"
                                         << "2100"
                                         << "50" << QRect(2100, 50, 800, 600) << right;
        // An index that names no screen, whether too high, negative or not a number, falls back to
        // the left screen: 959 - 400 = 559 and 539 - 300 = 239.
        QTest::newRow("screen index too high") << "800"
                                               << "600"
                                               << "5"
                                               << ""
                                               << "" << QRect(559, 239, 800, 600) << left;
        QTest::newRow("screen index negative") << "800"
                                               << "600"
                                               << "-1"
                                               << ""
                                               << "" << QRect(559, 239, 800, 600) << left;
        QTest::newRow("screen index text") << "800"
                                           << "600"
                                           << "abc"
                                           << ""
                                           << "" << QRect(559, 239, 800, 600) << left;
        // A width that is stored but can't be read becomes 0, not the default 1280. Centring then
        // takes nothing off the x position, which stays at 959, while the height of 600 still
        // gives 239.
        QTest::newRow("width text") << "abc"
                                    << "600"
                                    << "0"
                                    << ""
                                    << "" << QRect(959, 239, 0, 600) << left;
        // When the window's centre misses the stored screen, its top left corner goes to that
        // screen's centre point. This is not the same as centring: a centred 1280x720 window would
        // be at 319,179, here it is at 959,539.
        QTest::newRow("centre off every screen") << "1280"
                                                 << "720"
                                                 << "0"
                                                 << "5000"
                                                 << "5000" << QRect(959, 539, 1280, 720) << left;
        // A centre that lies on some screen isn't enough, it has to be the stored one. Here it is
        // at 2400,400 on the right screen while screen 0 is stored, so the position is dropped and
        // the left screen stays active.
        QTest::newRow("centre on another screen") << "800"
                                                  << "600"
                                                  << "0"
                                                  << "2000"
                                                  << "100" << QRect(959, 539, 800, 600) << left;
        // The value doesn't fit into a 32-bit int, so it ends as width 0 just like text that is no
        // number.
        QTest::newRow("number too big") << "99999999999"
                                        << "600"
                                        << "0"
                                        << ""
                                        << "" << QRect(959, 239, 0, 600) << left;
    }

    void geometryIsLoadedAndPlacedOnAScreen()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, screen);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QRect, expected);
        QFETCH(QRect, activeScreen);
        // Removes the whole group, because store() skips empty values and a key from the row
        // before would otherwise still be read.
        m_fixture->settings()->remove(QStringLiteral("mainForm~"));
        store(QStringLiteral("width"), width);
        store(QStringLiteral("height"), height);
        store(QStringLiteral("activeScreen"), screen);
        store(QStringLiteral("xPosition"), x);
        store(QStringLiteral("yPosition"), y);
        QSignalSpy sizeChanged(m_controller.data(), &MainFormController::sizeChanged);
        m_controller->loadGeometry();
        QCOMPARE(QRect(m_controller->xPosition(), m_controller->yPosition(), m_controller->width(),
                       m_controller->height()),
                 expected);
        QCOMPARE(m_controller->activeScreen(), activeScreen);
        // One load sets position, size and screen but announces the size once, not once for each
        // value.
        QCOMPARE(sizeChanged.count(), 1);
    }

    void movingTheWindowFollowsTheScreenAndSavesOnce()
    {
        m_fixture->settings()->remove(QStringLiteral("mainForm~"));
        // With no settings left this gives the known start of 1280x720 at 319,179 on the left
        // screen, so each change below really differs from the value before it.
        m_controller->loadGeometry();
        // The first save is noted in the turn of the event loop it happens
        // in, so a loaded machine that stretches the waits cannot fake an
        // early save.
        QElapsedTimer clock;
        qint64 firstSave = -1;
        // Turns the event loop in steps of 5 ms and notes the time at which a stored width first
        // shows up. The short waits always run their full time, so that they space out the
        // changes; only a wait of more than 5000 ms ends early once a save was seen.
        const auto waitNoting = [&](qint64 ms) {
            // The end is fixed before the loop starts, so time lost in a slow turn counts towards
            // the wait and isn't added on top of it.
            const qint64 end = clock.elapsed() + ms;
            while (clock.elapsed() < end) {
                QTest::qWait(5);
                if (firstSave < 0 && !stored(QStringLiteral("width")).isEmpty())
                    firstSave = clock.elapsed();
                if (firstSave >= 0 && ms > 5000)
                    return;
            }
        };
        clock.start();
        m_controller->setWidth(1000);
        waitNoting(300);
        const qint64 secondChange = clock.elapsed();
        m_controller->setWidth(1001);
        waitNoting(300);
        // The save timer starts inside the last change: measure from before it.
        const qint64 lastChange = clock.elapsed();
        // Moves the window's centre to about 2700,539, which is on the right screen, so the active
        // screen changes at once and doesn't wait for the save.
        m_controller->setXPosition(2200);
        QCOMPARE(m_controller->activeScreen(), QRect(1920, 0, 1280, 1024));
        waitNoting(20000);
        // The stored width is the last one set. A save that had kept the values of the first
        // change would show 1000 here.
        QCOMPARE(stored(QStringLiteral("width")), QStringLiteral("1001"));
        // Unless a wait overran the one-second timer, the three changes give
        // one save, a second after the last. A coarse one-second timer may
        // fire up to 5 % early.
        if (secondChange < 950 && lastChange - secondChange < 950)
            QVERIFY2(firstSave - lastChange >= 950, qPrintable(QString::number(firstSave - lastChange)));
        // The one save writes the whole geometry: position, screen index and also the height,
        // which was never changed and still has its default of 720.
        QCOMPARE(stored(QStringLiteral("xPosition")), QStringLiteral("2200"));
        QCOMPARE(stored(QStringLiteral("activeScreen")), QStringLiteral("1"));
        QCOMPARE(stored(QStringLiteral("height")), QStringLiteral("720"));

        // A centre outside every screen keeps the screen.
        m_controller->setXPosition(90000);
        QCOMPARE(m_controller->activeScreen(), QRect(1920, 0, 1280, 1024));
    }

    void withoutWindowSupportNothingIsSaved()
    {
        // A save still pending from earlier changes would write the height
        // below: let one save happen first, then none is pending.
        const int height = m_controller->height() == 700 ? 699 : 700;
        m_controller->setHeight(height);
        QTRY_COMPARE_WITH_TIMEOUT(stored(QStringLiteral("height")), QString::number(height), 20000);
        // Clearing the group after the awaited save makes any later height in the settings proof
        // of a new save.
        m_fixture->settings()->remove(QStringLiteral("mainForm~"));
        account()->environment()->setHasWindowSupport(false);
        m_controller->setHeight(701);
        // Longer than the one-second save timer, so a save started by the change above would have
        // happened by now.
        QTest::qWait(1300);
        QCOMPARE(stored(QStringLiteral("height")), QString());
        account()->environment()->setHasWindowSupport(true);
    }

    void layoutModeFollowsTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("mode");
        // The widths sit on both sides of each limit: normal mode starts at 728 and expanded mode
        // at 1195.
        QTest::newRow("727") << 727 << "miniMode";
        QTest::newRow("728") << 728 << "normalMode";
        QTest::newRow("1194") << 1194 << "normalMode";
        QTest::newRow("1195") << 1195 << "expandedMode";
    }

    void layoutModeFollowsTheWidth()
    {
        QFETCH(int, width);
        QFETCH(QString, mode);
        m_controller->setWidth(width);
        QCOMPARE(m_controller->appState(), mode);
        // Attached after the first width is set, so the change of mode from the row before isn't
        // counted.
        QSignalSpy modeChanged(m_controller.data(), &MainFormController::appStateChanged);
        // One pixel more or less must not announce a mode that stays the same. 727 steps down to
        // 726 because 728 would already be normal mode; of the others only 1194 crosses a limit,
        // going to 1195, and so expects one signal.
        m_controller->setWidth(width + (width == 727 ? -1 : 1));
        QCOMPARE(modeChanged.count(), width == 1194 ? 1 : 0);
    }

    void settingsBoxWidthAndFooter_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("boxWidth");
        QTest::addColumn<int>("footerFor300");
        // In mini mode the box takes the window's width up to 528, so 500 stays 500 and 700 gives
        // 528. The footer loses 66 there, 300 becoming 234, and keeps its height in the other two
        // modes.
        QTest::newRow("mini narrow") << 500 << 500 << 234;
        QTest::newRow("mini wide") << 700 << 528 << 234;
        QTest::newRow("normal") << 1000 << 528 << 300;
        QTest::newRow("expanded") << 1400 << 560 << 300;
    }

    void settingsBoxWidthAndFooter()
    {
        QFETCH(int, width);
        QFETCH(int, boxWidth);
        QFETCH(int, footerFor300);
        m_controller->setWidth(width);
        QCOMPARE(m_controller->settingsBoxWidth(), boxWidth);
        QSignalSpy footerChanged(m_controller.data(), &MainFormController::footerHeightChanged);
        m_controller->onUpdateFooterHeight(300);
        QCOMPARE(m_controller->footerHeight(), footerFor300);
        // A height of 0 stays 0 in mini mode too; taking off the same 66 would make it negative.
        m_controller->onUpdateFooterHeight(0);
        QCOMPARE(m_controller->footerHeight(), 0);
        m_controller->onUpdateFooterHeight(0);
        // All three calls are announced, even the last one, which sets 0 again: the signal reports
        // each update, not just a changed value.
        QCOMPARE(footerChanged.count(), 3);
    }

    void historyAndBack()
    {
        QSignalSpy openView(m_controller.data(), &MainFormController::openView);
        QSignalSpy openStart(m_controller.data(), &MainFormController::openStart);

        prepare(1000, QStringLiteral("JournalView"));
        QCOMPARE(m_controller->history(), QStringList{QStringLiteral("JournalView")});
        m_controller->setCurrentView(QStringLiteral("JournalDetailsView"));
        m_controller->pushToHistoryStack(QStringLiteral("JournalDetailsView"));
        // Neither push adds anything: the first repeats the view already on top and the second is
        // empty. The history keeps its two entries.
        m_controller->pushToHistoryStack(QString());
        QCOMPARE(m_controller->history(),
                 (QStringList{QStringLiteral("JournalView"), QStringLiteral("JournalDetailsView")}));
        m_controller->goBack();
        QCOMPARE(openView.count(), 1);
        // takeFirst() checks the signal and also removes it from the spy, so later counts in this
        // test start from zero again.
        QCOMPARE(openView.takeFirst(), (QVariantList{QStringLiteral("JournalView"), QString()}));

        // The only entry removed: start page, or the roster in mini mode.
        prepare(1000, QStringLiteral("StartView"));
        m_controller->goBack();
        QCOMPARE(openStart.count(), 1);
        QCOMPARE(openStart.takeFirst().at(0).toBool(), false);
        // 700 is below the limit of 728 and so puts the controller into mini mode, where the same
        // step back asks for the roster and not for the start page.
        prepare(700, QStringLiteral("StartView"));
        m_controller->goBack();
        QCOMPARE(openView.takeFirst(), (QVariantList{QStringLiteral("RosterView"), QString()}));

        // Empty history: the start page on the desktop.
        m_controller->goBack();
        QCOMPARE(openStart.count(), 1);
        openStart.clear();

        // Back to the roster outside mini mode opens the start page.
        prepare(1000, QStringLiteral("RosterView"));
        m_controller->setCurrentView(QStringLiteral("UserDetailsView"));
        m_controller->goBack();
        QCOMPARE(openStart.count(), 1);
        openStart.clear();

        // A chat view without an open conversation is not returned to.
        prepare(1000, QStringLiteral("StartView"));
        m_controller->setCurrentView(QStringLiteral("ConversationsView"));
        m_controller->setCurrentView(QStringLiteral("UserDetailsView"));
        m_controller->goBack();
        QCOMPARE(openStart.count(), 1);
        // Holds for the roster step above as well: in both cases the start page is opened by its
        // own signal and not as a view by name.
        QCOMPARE(openView.count(), 0);
    }

    void conversationFollowsTheChatViews()
    {
        data::Conversation *conversation = account()->conversation();
        QSignalSpy details(m_controller.data(), &MainFormController::openGroupDetails);
        // A signal of the conversation is passed on by the controller with its argument unchanged;
        // 0 must arrive too and not be taken for "none".
        emit conversation->openGroupDetails(0);
        QCOMPARE(details.count(), 1);
        QCOMPARE(details.first().first().toInt(), 0);

        QSignalSpy closed(conversation, &data::Conversation::conversationClosed);
        // There has to be an open conversation first, otherwise leaving the chat views later would
        // have nothing to close.
        conversation->setActiveParticipant(data::RosterUser::create(QStringLiteral("users/user-44")));
        m_controller->setMainFormActive(true);
        m_controller->setCurrentView(QStringLiteral("ConversationsView"));
        // The chat counts as active only while the window is active and a chat view is shown.
        // Taking either away ends it, as the next steps show.
        QVERIFY(conversation->isChatViewActive());
        m_controller->setMainFormActive(false);
        QVERIFY(!conversation->isChatViewActive());
        m_controller->setCurrentView(QStringLiteral("UserDetailsView"));
        // Going from the chat to the user's details keeps the conversation open, so coming back
        // finds it again.
        QCOMPARE(closed.count(), 0);
        // Leaving the chat views closes the conversation.
        m_controller->setCurrentView(QStringLiteral("JournalView"));
        QCOMPARE(closed.count(), 1);
        QVERIFY(!conversation->activeParticipant());
        QVERIFY(!conversation->isChatViewActive());
    }

    void clearDataResetsTheViewSilently()
    {
        m_controller->setCurrentView(QStringLiteral("JournalView"));
        QSignalSpy viewChanged(m_controller.data(), &MainFormController::currentViewChanged);
        emit account()->clearData();
        QCOMPARE(m_controller->currentView(), QStringLiteral("RosterView"));
        // The view is already back at the roster, but no change is announced, so whoever follows
        // the signal alone doesn't learn of it.
        QCOMPARE(viewChanged.count(), 0);
    }

    void paneFollowsStoreAndConnectionStates()
    {
        QSignalSpy login(m_controller.data(), &MainFormController::loadLoginPane);
        QSignalSpy closeAll(m_controller.data(), &MainFormController::closeAllDrawerIfNeccessary);
        QSignalSpy sync(m_controller.data(), &MainFormController::loadClientSynchronizationPane);
        QSignalSpy init(m_controller.data(), &MainFormController::loadClientInitializationPane);
        QSignalSpy failed(m_controller.data(), &MainFormController::loadStoreFailedPane);
        QSignalSpy mainLayout(m_controller.data(), &MainFormController::loadMainLayout);
        QSignalSpy openView(m_controller.data(), &MainFormController::openView);

        account()->environment()->setIsInitialized(false);
        // The counts below start only after the environment was marked as not initialised,
        // whatever that switch itself set off.
        mainLayout.clear();
        openView.clear();
        account()->setConnectionState(Account::ConnectionConnecting);
        QCOMPARE(sync.count(), 1);
        account()->environment()->setIsInitialized(true);
        // Connecting has to be entered anew to count as a change, hence the disconnect in between.
        // This time the environment is initialised, so the synchronisation pane isn't loaded again
        // and the count stays at 1.
        account()->setConnectionState(Account::ConnectionDisconnected);
        account()->setConnectionState(Account::ConnectionConnecting);
        QCOMPARE(sync.count(), 1);

        account()->setConnectionState(Account::ConnectionCredentialsInvalid);
        QCOMPARE(login.count(), 1);
        QCOMPARE(closeAll.count(), 1);
        account()->setConnectionState(Account::ConnectionNoCredentials);
        QCOMPARE(login.count(), 2);
        // Without credentials a request for the main layout leads back to the login pane, and the
        // wanted view is dropped.
        m_controller->openMainLayout(QStringLiteral("JournalView"));
        QCOMPARE(login.count(), 3);
        QCOMPARE(mainLayout.count(), 0);

        account()->setConnectionState(Account::ConnectionSyncing);
        // Once the connection has moved on to syncing the same request goes through: the layout is
        // loaded and the view asked for is opened in it.
        m_controller->openMainLayout(QStringLiteral("JournalView"));
        QCOMPARE(mainLayout.count(), 1);
        QCOMPARE(openView.takeLast(), (QVariantList{QStringLiteral("JournalView"), QString()}));

        account()->setStoreState(Account::StoreMigrating);
        QCOMPARE(init.count(), 1);
        account()->setStoreState(Account::StoreFailure);
        QCOMPARE(failed.count(), 1);
        // A failed store has precedence over the request in the same way: the failure pane is
        // loaded a second time and the main layout count stays at 1.
        m_controller->openMainLayout();
        QCOMPARE(failed.count(), 2);
        QCOMPARE(mainLayout.count(), 1);
        QSignalSpy viewChanged(m_controller.data(), &MainFormController::currentViewChanged);
        // A store that becomes ready loads the main layout by itself, with no call to
        // openMainLayout().
        account()->setStoreState(Account::StoreReady);
        QCOMPARE(mainLayout.count(), 2);
        QCOMPARE(m_controller->currentView(), QStringLiteral("StartView"));
        // The history is reset before the view changes to the start page.
        QCOMPARE(m_controller->history(), QStringList{QStringLiteral("RosterView")});
        QCOMPARE(viewChanged.count(), 1);
    }

    void callButtonsAreBlockedFor500msAfterTheLastPress()
    {
        // The times the block ends are taken as they happen, through the
        // controller's own change signal: a loaded machine may stretch the
        // waits below, never these records. Each press is timed before it is
        // made, so a block measured from there is never shorter than it was.
        QElapsedTimer clock;
        QList<qint64> unblockedAt;
        // Serves as the context of the connection below. The lambda refers to local variables, and
        // as guard is declared last it is destroyed first, which cuts the connection before they
        // go.
        QObject guard;
        connect(m_controller.data(), &MainFormController::callButtonsBlockedChanged, &guard, [&] {
            if (!m_controller->callButtonsBlocked())
                unblockedAt.append(clock.elapsed());
        });
        clock.start();
        m_controller->restartCallButtonsCooldownTimer();
        QVERIFY(m_controller->callButtonsBlocked());
        QTest::qWait(300);
        // The first block is still on unless the wait overran it.
        const bool pressedInsideTheBlock = m_controller->callButtonsBlocked();
        const qint64 secondPress = clock.elapsed();
        m_controller->restartCallButtonsCooldownTimer();
        QVERIFY(m_controller->callButtonsBlocked());
        QTRY_VERIFY_WITH_TIMEOUT(!m_controller->callButtonsBlocked(), 10000);
        // A press inside the block starts it over: no gap between the two.
        QCOMPARE(unblockedAt.size(), pressedInsideTheBlock ? 1 : 2);
        // The block lasts its full half second after the last press.
        QVERIFY2(unblockedAt.last() - secondPress >= 500,
                 qPrintable(QString::number(unblockedAt.last() - secondPress)));
    }

    void overrideCursorOfTheSameShapeIsOneLayer()
    {
        // Asking twice for the same shape must add one layer only. With two layers the second
        // restore at the end would still leave a pointing hand in place.
        m_controller->setOverrideCursor(Qt::PointingHandCursor);
        m_controller->setOverrideCursor(Qt::PointingHandCursor);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
        m_controller->setOverrideCursor(Qt::IBeamCursor);
        m_controller->restoreOverrideCursor();
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
        m_controller->restoreOverrideCursor();
        // Qt returns null once its stack of override cursors is empty, so this proves that no
        // layer is left over.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void onlyWebMailAndTelephonyLinksLeaveTheProgram_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("openable");
        QTest::newRow("https") << "https://example.org/a?b=c" << true;
        // QUrl turns the scheme into lower case when parsing, so the spelling of the link makes no
        // difference.
        QTest::newRow("http upper case") << "HTTP://example.org" << true;
        QTest::newRow("mailto") << "mailto:someone@example.org" << true;
        QTest::newRow("tel") << "tel:+4930123" << true;
        QTest::newRow("sip") << "sip:100@example.org" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("relative path") << "/usr/bin/xterm" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("smb") << "smb://host/share" << false;
    }

    void onlyWebMailAndTelephonyLinksLeaveTheProgram()
    {
        QFETCH(QString, link);
        QFETCH(bool, openable);
        QCOMPARE(MainFormController::isOpenableUrl(QUrl(link, QUrl::TolerantMode)), openable);
        // Links that may leave are checked by the rule alone. Opening them here would start a real
        // browser, mail program or phone.
        if (openable)
            return;
        LogCapture log;
        m_controller->openUrlExternally(link);
        QCOMPARE(log.countContaining(QStringLiteral("Refused to open url")), 1);
        // A refusal is written to the log and shows no message to the user.
        QCOMPARE(m_fixture->get<ui::ToastController>()->toasts()->rowCount(), 0);
    }

    // What leaves for the mail program holds no file to attach, and the log
    // names a link's scheme and host only.
    void linksLeaveWithoutAttachmentsAndAreLoggedShort_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("logged");
        // The names of the removed fields are matched without regard to case, since both "attach"
        // and "Attachment" go, and "file" goes as well. The remaining fields keep their order and
        // their encoding, such as %20.
        QTest::newRow("mailto with files")
                << "mailto:anna@example.org?subject=Hi%20there&attach=/etc/passwd&Attachment=file:///home/a/.ssh/id_rsa"
                   "&body=Text&file=x"
                << "mailto:anna@example.org?subject=Hi%20there&body=Text"
                << "mailto:…";
        // When no field remains the question mark goes too, so the address doesn't end in an empty
        // query.
        QTest::newRow("mailto with only a file") << "mailto:anna@example.org?attach=/etc/passwd"
                                                 << "mailto:anna@example.org"
                                                 << "mailto:…";
        QTest::newRow("mailto with headers") << "mailto:?to=a@example.org&cc=b@example.org&bcc=c@example.org"
                                             << "mailto:?to=a@example.org&cc=b@example.org&bcc=c@example.org"
                                             << "mailto:…";
        // A web address leaves unchanged. The log keeps scheme, host and port, but drops the path
        // and query, where names and phone numbers may stand.
        QTest::newRow("web address") << "https://crm.example.org:8443/find?name=Anna%20Berg&n=0301234"
                                     << "https://crm.example.org:8443/find?name=Anna%20Berg&n=0301234"
                                     << "https://crm.example.org:8443/…";
    }

    void linksLeaveWithoutAttachmentsAndAreLoggedShort()
    {
        QFETCH(QString, link);
        QFETCH(QString, opened);
        QFETCH(QString, logged);
        // Turns on the debug output of the controller's category. The rule applies to the whole
        // process and stays in force for the tests that follow.
        QLoggingCategory::setFilterRules(QStringLiteral("ui.MainFormController.debug=true"));
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        LogCapture log;
        m_controller->openUrlExternally(link);
        // The handlers are set for the whole process. They are taken out before the checks,
        // because a failing check returns from the function at once and would leave them set while
        // the local catcher goes away.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.urls.size(), 1);
        // Compared in fully encoded form, because the default form of toString() may show %20 as a
        // space and hide a change in the encoding.
        QCOMPARE(catcher.urls.first().toString(QUrl::FullyEncoded), opened);
        const QList<LogCapture::Line> lines = log.lines();
        QStringList messages;
        for (const LogCapture::Line &line : lines)
            messages << line.message;
        // Looks for a whole line equal to the expected text, so an address that went on after the
        // ellipsis would fail.
        QVERIFY2(messages.contains(QStringLiteral("Open url externally: ") + logged), qPrintable(messages.join(u'\n')));
        for (const QString &secret :
             {QStringLiteral("passwd"), QStringLiteral("Anna"), QStringLiteral("0301234"), QStringLiteral("anna@")})
            QVERIFY2(!messages.join(u'\n').contains(secret), qPrintable(secret));
    }

    void emptyToastProxyOpensNoDetails()
    {
        QSignalSpy details(m_controller.data(), &MainFormController::openToastDetails);
        // A default proxy refers to no toast, so there are no details to show and the call has to
        // end without a signal.
        m_controller->openToastPopup(data::ui::ToastQmlProxy());
        QCOMPARE(details.count(), 0);
    }

    void rosterEntriesOpenTheirDetails()
    {
        m_fixture->account()->roster()->addItem(
                data::ExtensionSwitch::create(QStringLiteral("extensionswitches/extensionswitch-4")));
        m_fixture->account()->roster()->addItem(data::Doorbell::create(QStringLiteral("doorbells/doorbell-2")));
        QSignalSpy extension(m_controller.data(), &MainFormController::openExtensionSwitchDetails);
        QSignalSpy doorbell(m_controller.data(), &MainFormController::openDoorbellDetails);
        m_controller->openRosterEntry(QStringLiteral("extensionswitches/extensionswitch-4"));
        m_controller->openRosterEntry(QStringLiteral("doorbells/doorbell-2"));
        // A path of an unknown kind opens nothing, which is why both counts below stay at 1.
        m_controller->openRosterEntry(QStringLiteral("things/thing-1"));
        QCOMPARE(extension.count(), 1);
        QCOMPARE(doorbell.count(), 1);
        auto roster = m_fixture->get<ui::RosterController>();
        // Opening the details also selects the entry in the roster controller. The two kinds have
        // separate selections, so opening the doorbell leaves the extension switch selected.
        QVERIFY(roster->selectedExtensionSwitch().item());
        QCOMPARE(roster->selectedExtensionSwitch().item()->name(),
                 QStringLiteral("extensionswitches/extensionswitch-4"));
        QVERIFY(roster->selectedDoorbell().item());
        QCOMPARE(roster->selectedDoorbell().item()->name(), QStringLiteral("doorbells/doorbell-2"));
    }

    void popupsOpenByPath()
    {
        QSignalSpy popup(m_controller.data(), &MainFormController::openPopup);
        m_controller->startPairing(QStringLiteral("phone"));
        m_controller->openRequest(QStringLiteral("T"), QStringLiteral("Q?"), nullptr);
        // The calls are told apart by their order: entry 0 comes from startPairing() and entry 1
        // from openRequest(). In each, argument 0 is the path of the popup and argument 1 the map
        // of values it is given.
        QCOMPARE(popup.at(0).at(0).toString(), QStringLiteral("mainContent/settings/pairing/PairingView.qml"));
        QCOMPARE(popup.at(0).at(1).toMap().value(QStringLiteral("deviceName")).toString(), QStringLiteral("phone"));
        QCOMPARE(popup.at(1).at(0).toString(), QStringLiteral("vxComponents/RequestPopup.qml"));
        QCOMPARE(popup.at(1).at(1).toMap().value(QStringLiteral("question")).toString(), QStringLiteral("Q?"));
    }

    void showWindowShortcutShowsAHiddenWindow()
    {
        QSignalSpy show(m_controller.data(), &MainFormController::showMainForm);
        emit m_fixture->get<service::PlatformService>()->globalShortcutPressed(QStringLiteral("showWindow"));
        // Another shortcut name must not show the window, so the two emits together give one
        // signal.
        emit m_fixture->get<service::PlatformService>()->globalShortcutPressed(QStringLiteral("other"));
        QCOMPARE(show.count(), 1);
    }
    // The call list decides which call view opens; a new call opens the call
    // view first.
    void newCallOpensTheCallViewAndTheListDecidesWhich_data()
    {
        using P = data::call::Phonecall;
        // Test data columns hold plain ints here and not the enum; they are cast back when the
        // calls are built. States and directions are read by the same index, so both lists need
        // the same length.
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QList<bool>>("outbound");
        QTest::addColumn<bool>("doorbell");
        QTest::addColumn<QString>("opened");
        QTest::newRow("incoming while idle") << QList<int>{P::Ringing} << QList<bool>{false} << false << "incoming";
        QTest::newRow("doorbell ringing") << QList<int>{P::Ringing} << QList<bool>{false} << true << "doorbell";
        // The order matters: the busy call is added first, so the ringing one arrives as a second
        // call and opens the waiting view instead of the incoming one.
        QTest::newRow("waiting call") << QList<int>{P::Busy, P::Ringing} << QList<bool>{false, false} << false
                                      << "waiting";
        // Ringing alone doesn't make a call incoming: the direction decides, and an outbound
        // ringing call counts as active.
        QTest::newRow("outbound ringing") << QList<int>{P::Ringing} << QList<bool>{true} << false << "active";
        QTest::newRow("busy") << QList<int>{P::Busy} << QList<bool>{false} << false << "active";
        QTest::newRow("no call") << QList<int>{} << QList<bool>{} << false << "none";
    }

    void newCallOpensTheCallViewAndTheListDecidesWhich()
    {
        QFETCH(QList<int>, states);
        QFETCH(QList<bool>, outbound);
        QFETCH(bool, doorbell);
        QFETCH(QString, opened);
        vx::cmd::location::LocationList locations;
        vx::cmd::location::Location office;
        office.setIsstatic(true);
        office.setName(QStringLiteral("Office"));
        vx::cmd::location::DeviceEntry desk;
        desk.phonedevice().setId(1);
        desk.phonedevice().setName(QStringLiteral("desk"));
        desk.phonedevice().setType(QStringLiteral("Yealink"));
        office.list().append(desk);
        locations.list().append(office);
        account()->locations()->setCurrentLocations(locations);
        // Without a device the controller would open the view for a missing phone in every row, so
        // the device has to be there before any call is added.
        QVERIFY(account()->devices()->size() > 0);

        QSignalSpy views(m_controller.data(), &MainFormController::openView);
        QList<data::call::PhonecallPtr> calls;
        for (int i = 0; i < states.size(); ++i) {
            const auto call = data::call::PhonecallPtr::create();
            call->setId(100 + i);
            // State, direction and participant are set before the call is added, because the
            // controller reacts to the adding itself.
            call->setState(data::call::Phonecall::PhoneStateType(states.at(i)));
            call->setOutbound(outbound.at(i));
            if (doorbell)
                call->setParticipant(data::Doorbell::create(QStringLiteral("doorbells/doorbell-1")));
            account()->calls()->add(call);
            calls << call;
        }
        // Other views may be opened along the way, so only requests for "CallView" are counted.
        // There has to be one for each added call: two for the waiting row, none for the row
        // without a call.
        const int callViews = int(std::count_if(views.cbegin(), views.cend(), [](const QList<QVariant> &args) {
            return args.at(0).toString() == QLatin1String("CallView");
        }));
        QCOMPARE(callViews, int(calls.size()));
        if (!calls.isEmpty())
            QCOMPARE(views.last().at(0).toString(), QStringLiteral("CallView"));

        // These spies start only now, so they see the answer to the one openCallView() below and
        // nothing that the adding of the calls set off.
        QSignalSpy incoming(m_controller.data(), &MainFormController::openIncomingCallView);
        QSignalSpy doorbellView(m_controller.data(), &MainFormController::openIncomingDoorbellCallView);
        QSignalSpy waiting(m_controller.data(), &MainFormController::openCallWaitingView);
        QSignalSpy active(m_controller.data(), &MainFormController::openCallActiveView);
        QSignalSpy none(m_controller.data(), &MainFormController::openNoCallActiveView);
        m_controller->openCallView();
        const QHash<QString, int> counts{{"incoming", int(incoming.count())},
                                         {"doorbell", int(doorbellView.count())},
                                         {"waiting", int(waiting.count())},
                                         {"active", int(active.count())},
                                         {"none", int(none.count())}};
        // Goes through all five views, so the expected one must open exactly once and the other
        // four must stay closed.
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            QCOMPARE(it.value(), it.key() == opened ? 1 : 0);
        // Finishing takes a call out of the account's list. The check after it makes sure that the
        // next row starts without calls.
        for (const auto &call : std::as_const(calls))
            call->finish(false);
        QCOMPARE(account()->calls()->callsCount(), 0);
    }

    // The call column's sub-view: the first rule that holds decides. Devices
    // come from the account's locations as the server sends them.
    void callViewRulesDecideInOrder_data()
    {
        using P = data::call::Phonecall;
        QTest::addColumn<QString>("devices"); // "", "desk" or "gsm" (selected, GSM only)
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QList<bool>>("outbound");
        QTest::addColumn<bool>("doorbell");
        QTest::addColumn<QString>("opened");
        const QList<int> ringing{P::Ringing};
        const QList<bool> in{false};
        // The rows follow the order of the rules: no usable phone, idle, waiting, inbound ringing
        // and, if none holds, the active call. Where a row fits two rules, the earlier one has to
        // win.
        QTest::newRow("no device, ringing call") << ""
                                                 << "" << ringing << in << false << "nophone";
        QTest::newRow("no device, idle") << ""
                                         << "" << QList<int>{} << QList<bool>{} << false << "nophone";
        // Fits two rules at once: the view for a missing phone comes before the request for the
        // idle view, and the ringing call changes nothing about it.
        QTest::newRow("gsm-only selected, asked for idle") << "gsm"
                                                           << "NoCallActiveView" << ringing << in << false << "nophone";
        QTest::newRow("asked for no phone") << "desk"
                                            << "NoPhoneView" << ringing << in << false << "nophone";
        // A request by name wins over the state of the calls, so the idle view opens although a
        // call is ringing.
        QTest::newRow("asked for idle with a call") << "desk"
                                                    << "NoCallActiveView" << ringing << in << false << "none";
        QTest::newRow("no call") << "desk"
                                 << "" << QList<int>{} << QList<bool>{} << false << "none";
        QTest::newRow("asked for waiting") << "desk"
                                           << "CallWaitingView" << QList<int>{P::Busy} << in << false << "waiting";
        QTest::newRow("second inbound ringing")
                << "desk"
                << "" << QList<int>{P::Busy, P::Ringing} << QList<bool>{false, false} << false << "waiting";
        QTest::newRow("inbound ringing while idle") << "desk"
                                                    << "" << ringing << in << false << "incoming";
        // The request alone is enough here too: the only call is busy, which without the request
        // would open the active view, as in the last row.
        QTest::newRow("asked for incoming while busy")
                << "desk"
                << "IncomingCallView" << QList<int>{P::Busy} << in << false << "incoming";
        // The second call is ringing but outbound, so it doesn't count as waiting, nor as
        // incoming, and the last rule is left.
        QTest::newRow("held and outbound ringing")
                << "desk"
                << "" << QList<int>{P::Hold, P::Ringing} << QList<bool>{false, true} << false << "active";
        QTest::newRow("doorbell ringing") << "desk"
                                          << "" << ringing << in << true << "doorbell";
        QTest::newRow("busy") << "desk"
                              << "" << QList<int>{P::Busy} << in << false << "active";
    }

    void callViewRulesDecideInOrder()
    {
        QFETCH(QString, devices);
        QFETCH(QString, requested);
        QFETCH(QList<int>, states);
        QFETCH(QList<bool>, outbound);
        QFETCH(bool, doorbell);
        QFETCH(QString, opened);
        vx::cmd::location::LocationList locations;
        if (!devices.isEmpty()) {
            vx::cmd::location::Location office;
            office.setIsstatic(true);
            office.setName(QStringLiteral("Office"));
            vx::cmd::location::DeviceEntry desk;
            desk.phonedevice().setId(1);
            desk.phonedevice().setName(QStringLiteral("desk"));
            desk.phonedevice().setType(QStringLiteral("Yealink"));
            office.list().append(desk);
            locations.list().append(office);
        }
        // Set even when the list is empty, because that is what removes the device of an earlier
        // row; the size check below depends on it.
        account()->locations()->setCurrentLocations(locations);
        data::DeviceList *list = account()->devices();
        QCOMPARE(list->size(), devices.isEmpty() ? 0 : 1);
        if (!devices.isEmpty()) {
            // Written in both cases, not just for "gsm", so the outcome doesn't depend on what an
            // earlier row left in the device.
            list->deviceAt(0)->setGsmOnly(devices == QLatin1String("gsm"));
            list->selectDevice(QStringLiteral("desk"));
        }

        QList<data::call::PhonecallPtr> calls;
        for (int i = 0; i < states.size(); ++i) {
            const auto call = data::call::PhonecallPtr::create();
            call->setId(200 + i);
            call->setState(data::call::Phonecall::PhoneStateType(states.at(i)));
            call->setOutbound(outbound.at(i));
            if (doorbell)
                call->setParticipant(data::Doorbell::create(QStringLiteral("doorbells/doorbell-2")));
            account()->calls()->add(call);
            calls << call;
        }

        QSignalSpy noPhone(m_controller.data(), &MainFormController::openNoPhoneView);
        QSignalSpy none(m_controller.data(), &MainFormController::openNoCallActiveView);
        QSignalSpy waiting(m_controller.data(), &MainFormController::openCallWaitingView);
        QSignalSpy incoming(m_controller.data(), &MainFormController::openIncomingCallView);
        QSignalSpy doorbellView(m_controller.data(), &MainFormController::openIncomingDoorbellCallView);
        QSignalSpy foreground(m_controller.data(), &MainFormController::doorbellToForeground);
        QSignalSpy active(m_controller.data(), &MainFormController::openCallActiveView);
        // An empty request leaves the choice to the calls and the device; a view name asks for
        // that view, as far as no earlier rule applies.
        m_controller->openCallView(requested);
        const QHash<QString, int> counts{{"nophone", int(noPhone.count())},       {"none", int(none.count())},
                                         {"waiting", int(waiting.count())},       {"incoming", int(incoming.count())},
                                         {"doorbell", int(doorbellView.count())}, {"active", int(active.count())}};
        // The name of the view goes into the failure message, since a bare count of 0 or 1
        // wouldn't tell which of the six was wrong.
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            QVERIFY2(it.value() == (it.key() == opened ? 1 : 0), qPrintable(it.key()));
        // The doorbell view comes with a second signal that brings it to the front; no other view
        // may send that one.
        QCOMPARE(foreground.count(), opened == QLatin1String("doorbell") ? 1 : 0);

        for (const auto &call : std::as_const(calls))
            call->finish(false);
        // The device stays in the account after the last row, so the mark is taken off again for
        // the tests that follow.
        if (!devices.isEmpty())
            list->deviceAt(0)->setGsmOnly(false);
        QCOMPARE(account()->calls()->callsCount(), 0);
    }

    void smartOffhookAnswersOrEndsTheActiveCall_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("accepts");
        QTest::addColumn<int>("hangups");
        QTest::newRow("ringing") << int(data::call::Phonecall::Ringing) << 1 << 0;
        QTest::newRow("busy") << int(data::call::Phonecall::Busy) << 0 << 1;
        // A held call is neither answered nor ended by the shortcut, so both counts are 0.
        QTest::newRow("held") << int(data::call::Phonecall::Hold) << 0 << 0;
    }

    void smartOffhookAnswersOrEndsTheActiveCall()
    {
        QFETCH(int, state);
        QFETCH(int, accepts);
        QFETCH(int, hangups);
        const auto call = data::call::PhonecallPtr::create();
        call->setId(7);
        call->setState(data::call::Phonecall::PhoneStateType(state));
        account()->calls()->add(call);
        // The spies listen to the call itself: the controller asks for the answer or the hangup
        // through the call's own signals, and no phone has to take part.
        QSignalSpy accepted(call.data(), &data::call::Phonecall::doAccept);
        QSignalSpy hungUp(call.data(), &data::call::Phonecall::doHangup);
        emit m_fixture->get<service::PlatformService>()->globalShortcutPressed(QStringLiteral("smartOffhook"));
        QCOMPARE(accepted.count(), accepts);
        QCOMPARE(hungUp.count(), hangups);
        call->finish(false);
    }
};

QTEST_MAIN(TstMainFormController)
#include "tst_mainformcontroller.moc"
