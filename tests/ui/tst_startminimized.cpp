#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

#include "service/ipcservice.h"
#include "ui/desktop/systemtraycontroller.h"
#include "uifixture.h"

// Started with VX_MINIMIZED (set by the test's environment) the main window
// is created but not shown; the panes and the geometry still follow the
// controller, and showing it later works. Every way of asking for the window
// (the tray's entry, a second start) brings a hidden or minimised window back.
class TstStartMinimized : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(qEnvironmentVariableIsSet("VX_MINIMIZED"));
        Q_INIT_RESOURCE(vx_resources);
        QCoreApplication::instance()->setProperty("RESOURCE_URL", QStringLiteral("qrc:/"));
        m_fixture = new UiFixture(m_dir.path());
        m_fixture->start();
    }

    void cleanupTestCase() { delete m_fixture; }

    void windowIsCreatedButNotShown()
    {
        auto controller = m_fixture->get<ui::MainFormController>();
        QVERIFY(!controller->mainFormMinimized());
        auto loader = m_fixture->get<ui::UILoader>();
        loader->startQmlMain();
        QWindow *window = loader->mainFormWindow();
        QVERIFY(window);
        QTest::qWait(200);
        QVERIFY(!window->isVisible());
        QVERIFY(!controller->isMainFormVisible());
        // The window still follows the controller while hidden.
        QVERIFY(!controller->layout().isEmpty());
        window->setWidth(700);
        QTRY_COMPARE_WITH_TIMEOUT(controller->width(), 700, 20000);
        QCOMPARE(controller->appState(), QStringLiteral("miniMode"));

        emit controller->showMainForm();
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 20000);
    }

    void hiddenOrMinimisedWindowComesBack_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::addColumn<bool>("secondStart");
        QTest::newRow("hidden, tray's entry") << false << false;
        QTest::newRow("minimised, tray's entry") << true << false;
        QTest::newRow("hidden, second start") << false << true;
        QTest::newRow("minimised, second start") << true << true;
    }

    void hiddenOrMinimisedWindowComesBack()
    {
        QFETCH(bool, minimise);
        QFETCH(bool, secondStart);
        if (!m_tray) {
            m_tray = m_fixture->addLate(new ui::SystemTrayController(), 100);
            m_fixture->addLate(new service::IpcService(), 100);
        }
        QWindow *window = m_fixture->get<ui::UILoader>()->mainFormWindow();
        QVERIFY(window);
        window->show();
        if (minimise) {
            window->showMinimized();
            QTRY_COMPARE_WITH_TIMEOUT(window->visibility(), QWindow::Minimized, 20000);
        } else {
            window->hide();
            QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 20000);
        }

        if (secondStart) {
            // The second start blocks until the running copy answers, so it
            // runs on a thread of its own while this one serves the link.
            std::atomic<int> put{-1};
            std::thread sender([&put] { put = service::IpcService::putActivate() ? 1 : 0; });
            const bool answered = QTest::qWaitFor([&put] { return put != -1; }, 20000);
            sender.join();
            QVERIFY(answered);
            QCOMPARE(int(put), 1);
        } else {
            m_tray->onOpenWindow();
        }
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible() && window->visibility() != QWindow::Minimized, 10000);
    }

private:
    ui::SystemTrayController *m_tray = nullptr;
};

QTEST_MAIN(TstStartMinimized)
#include "tst_startminimized.moc"
