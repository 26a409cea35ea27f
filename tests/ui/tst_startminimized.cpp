#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include "uifixture.h"

// Started with VX_MINIMIZED (set by the test's environment) the main window
// is created but not shown; the panes and the geometry still follow the
// controller, and showing it later works.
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
        QTRY_COMPARE(controller->width(), 700);
        QCOMPARE(controller->appState(), QStringLiteral("miniMode"));

        // The desktop platform controller joins these two; it is not part
        // of this fixture.
        connect(controller.data(), &ui::MainFormController::showMainForm, controller.data(),
                &ui::MainFormController::onShowMainForm);
        emit controller->showMainForm();
        QTRY_VERIFY(window->isVisible());
    }
};

QTEST_MAIN(TstStartMinimized)
#include "tst_startminimized.moc"
