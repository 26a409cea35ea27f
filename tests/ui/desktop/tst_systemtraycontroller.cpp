/*
 * Drives the tray controller inside a started UI fixture and checks what its icon and menu do as
 * account, store and environment change. initTestCase builds one fixture and one controller that
 * all cases share, so state set by one case carries over into the next. Qt Test runs the slots in
 * declaration order, and the later cases rely on that: quitting ends the menu's link to the
 * connection, and stopping hides the icon. Signal spies on the main form controller show what a
 * menu entry or a click asks for.
 */
#include <QAction>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>

#include "../logcapture.h"
#include "../uifixture.h"
#include "data/chat/conversation.h"
#include "data/rosteruser.h"
#include "ui/desktop/systemtraycontroller.h"

using data::Account;
using ui::MainFormController;
using ui::SystemTrayController;

// Runs under Xvfb with a real tray host (xvfb-session.sh --tray).
class TstSystemTrayController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    SystemTrayController *m_tray = nullptr;
    QSharedPointer<MainFormController> m_mainForm;

    Account *account() const { return m_fixture->account(); }
    QSystemTrayIcon *icon() const { return qobject_cast<QSystemTrayIcon *>(m_tray->trayIcon()); }

    // Hidden actions stay in the menu and are merely skipped here, so the result is what a user
    // would read from top to bottom.
    QStringList visibleEntries() const
    {
        QStringList texts;
        for (QAction *action : qobject_cast<QMenu *>(m_tray->menu())->actions()) {
            if (action->isVisible())
                texts.append(action->text());
        }
        return texts;
    }

    // The index counts hidden actions too, so it does not shift with the connection state: 2 is
    // Search, 3 the status entry and 4 Quit. It must be in range, because at() does not check it
    // in release builds.
    QAction *entry(int index) const { return qobject_cast<QMenu *>(m_tray->menu())->actions().at(index); }

    // A stalled xdotool fails the case with its arguments instead of
    // holding the test until CTest's time-out ends it without a word.
    static void xdotool(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        // False also when xdotool cannot be started at all. On a time-out the macro leaves this
        // function, and the destructor of QProcess then kills the stalled program.
        QVERIFY2(process.waitForFinished(20000),
                 qPrintable(QStringLiteral("xdotool ") + arguments.join(QLatin1Char(' '))));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The tray host may still be starting; the controller looks once.
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 30000);
        // ":" is the root of Qt's compiled-in resources. The property is set before the fixture
        // creates anything that could read it.
        QCoreApplication::instance()->setProperty("RESOURCE_PATH", QStringLiteral(":"));
        m_fixture = new UiFixture(m_dir.path());
        m_tray = m_fixture->add(new SystemTrayController(), 100);
        // These four values make up the tool tip expected below, alice@acme(pbx.example.org), and
        // are set before the start.
        account()->setName(QStringLiteral("alice"));
        account()->setUsername(QStringLiteral("alice"));
        account()->environment()->setLoginDetailsInstanceName(QStringLiteral("acme"));
        account()->environment()->setLoginDetailsServer(QStringLiteral("pbx.example.org"));
        m_fixture->start();
        m_mainForm = m_fixture->get<MainFormController>();
    }

    void cleanupTestCase()
    {
        // Gives up this share of the form controller first, so that it does not keep the object
        // alive beyond the fixture.
        m_mainForm.reset();
        delete m_fixture;
    }

    void iconIsShownInTheTrayOnceEverythingIsInitialized()
    {
        QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());
        QVERIFY(icon()->isVisible());
        QVERIFY(account()->environment()->systemTrayControllerAvailable());
        // The icon is drawn, not merely named: a path without its image gives
        // an icon object that paints nothing.
        const QIcon shown = icon()->icon();
        QVERIFY(!shown.isNull());
        const QImage image = shown.pixmap(64).toImage();
        QVERIFY(!image.isNull());
        // QIcon hands out a smaller pixmap when its images are smaller than the size asked for, so
        // this also proves an image of sufficient size.
        QCOMPARE(image.width(), 64);
        QVERIFY(qAlpha(image.pixel(32, 32)) > 0);
        // A corner less opaque than the centre shows a drawn shape; an evenly filled square would
        // fail here.
        QVERIFY(qAlpha(image.pixel(2, 2)) < qAlpha(image.pixel(32, 32)));
    }

    // Syncing and loss both count as signed in and give the full menu with a tool tip. The other
    // two states give the short menu and an empty tool tip.
    void menuFollowsTheConnectionState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("toolTip");
        const QString signedIn = QStringLiteral("alice@acme(pbx.example.org)");
        QTest::newRow("syncing") << int(Account::ConnectionSyncing)
                                 << QStringList{"Show Window", "Dial", "Search", "Change status", "Quit"} << signedIn;
        QTest::newRow("no event replication")
                << int(Account::ConnectionNoEventReplication) << QStringList{"Sign in", "Search", "Quit"} << QString();
        QTest::newRow("loss") << int(Account::ConnectionLoss)
                              << QStringList{"Show Window", "Dial", "Search", "Change status", "Quit"} << signedIn;
        QTest::newRow("disconnected") << int(Account::ConnectionDisconnected)
                                      << QStringList{"Sign in", "Search", "Quit"} << QString();
    }

    void menuFollowsTheConnectionState()
    {
        QFETCH(int, state);
        QFETCH(QStringList, entries);
        QFETCH(QString, toolTip);
        account()->setConnectionState(Account::ConnectionStateEnum(state));
        // Compared without waiting, so the controller has to update the menu within
        // setConnectionState itself.
        QCOMPARE(visibleEntries(), entries);
        QCOMPARE(icon()->toolTip(), toolTip);
    }

    void searchFollowsTheStoreState()
    {
        // Search is visible in each connection state tested above, so only the store state can
        // hide it here.
        QVERIFY(entry(2)->isVisible());
        account()->setStoreState(Account::StoreMigrating);
        QVERIFY(!entry(2)->isVisible());
        account()->setStoreState(Account::StoreReady);
        QVERIFY(entry(2)->isVisible());
    }

    void entriesBringTheWindowForward()
    {
        QSignalSpy show(m_mainForm.data(), &MainFormController::showMainForm);
        QSignalSpy closeAll(m_mainForm.data(), &MainFormController::closeAllDrawerIfNeccessary);
        QSignalSpy openStart(m_mainForm.data(), &MainFormController::openStart);
        QSignalSpy openView(m_mainForm.data(), &MainFormController::openView);
        QSignalSpy statusMenu(m_mainForm.data(), &MainFormController::openStatusMenu);

        // The first entry only shows the window; open drawers stay as they are.
        entry(0)->trigger();
        QCOMPARE(show.count(), 1);
        QCOMPARE(closeAll.count(), 0);

        // Search shows the window as well, hence the total of 2, and also closes the drawers and
        // opens the start view.
        entry(2)->trigger();
        QCOMPARE(show.count(), 2);
        QCOMPARE(closeAll.count(), 1);
        QCOMPARE(openStart.count(), 1);

        // The narrow width puts the form into the mini mode that the status entry treats
        // differently.
        m_mainForm->setWidth(700);
        openView.clear();
        // The status entry in mini mode closes the open conversation.
        account()->conversation()->setActiveParticipant(data::RosterUser::create(QStringLiteral("users/user-8")));
        QSignalSpy closed(account()->conversation(), &data::Conversation::conversationClosed);
        entry(3)->trigger();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(openView.last(), (QVariantList{QStringLiteral("RosterView"), QString()}));
        // The status menu is not requested within the trigger but later from the event loop, after
        // the switch to the roster view.
        QCOMPARE(statusMenu.count(), 0);
        QVERIFY(statusMenu.wait(20000));
    }

    void doubleClickOnTheIconShowsTheWindow()
    {
        QSignalSpy show(m_mainForm.data(), &MainFormController::showMainForm);
        QTRY_VERIFY_WITH_TIMEOUT(icon()->geometry().isValid(), 20000);
        const QPoint centre = icon()->geometry().center();
        xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y())});
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        // Gives a wrong reaction to the single click time to show, and keeps that click from
        // pairing up with the two that follow.
        QTest::qWait(600);
        QCOMPARE(show.count(), 0);
        xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                 QStringLiteral("80"), QStringLiteral("1")});
        QTRY_COMPARE_WITH_TIMEOUT(show.count(), 1, 20000);
    }

    void quitLogsOnceAndStopsFollowingTheConnection()
    {
        LogCapture log;
        account()->setConnectionState(Account::ConnectionSyncing);
        entry(4)->trigger();
        // Nothing is logged while the trigger is still running; the message comes later, and then
        // exactly once.
        QCOMPARE(log.countContaining(QStringLiteral("App is closed from the ui")), 0);
        QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("ui.SystemTrayController"),
                                            QStringLiteral("App is closed from the ui"), QtInfoMsg),
                                  1, 20000);
        // Before quitting, this state would have brought the short menu with "Sign in". The
        // unchanged text shows that the controller no longer listens.
        account()->setConnectionState(Account::ConnectionDisconnected);
        QCOMPARE(entry(0)->text(), QStringLiteral("Show Window"));
    }

    // No window is closed here. The case reads the application-wide Qt flag, which is off while
    // the environment is initialized, so the client lives on in the tray, and on again afterwards.
    void closingTheLastWindowEndsTheProgramOnlyWhileSignedOut()
    {
        account()->environment()->setIsInitialized(true);
        QCOMPARE(QGuiApplication::quitOnLastWindowClosed(), false);
        account()->environment()->setIsInitialized(false);
        QCOMPARE(QGuiApplication::quitOnLastWindowClosed(), true);
    }

    // Has to stay last, since the cases above need a visible icon.
    void stopHidesTheIcon()
    {
        m_tray->stop();
        QVERIFY(!icon()->isVisible());
    }
};

QTEST_MAIN(TstSystemTrayController)
#include "tst_systemtraycontroller.moc"
