// The debug-mode switch: the stored client switch and the permanent toast.

#include <QTemporaryDir>
#include <QtTest>

#include "../uifixture.h"
#include "ui/log/loggingcontroller.h"
#include "ui/toastmodel.h"

// Flips the client and server debug switches on the environment and checks the number of
// "debugMode" toasts and the stored client value. The tests share one fixture and run in
// declaration order: the first expects nothing stored yet, and each leaves both switches off.
class TestLoggingController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;

    data::Environment *environment() const { return m_fixture->account()->environment(); }

    // Returns a count rather than a yes or no, so a duplicate toast shows up as 2.
    int debugToasts() const
    {
        int count = 0;
        const auto toasts = m_fixture->get<ui::ToastController>()->toasts()->toastList();
        for (const auto &toast : toasts)
            count += toast->tag() == QLatin1String("debugMode") ? 1 : 0;
        return count;
    }

    // Empty until the client switch is first stored, then "1" or "0".
    QString stored() const { return m_fixture->settings()->value(QStringLiteral("client~debugMode")).toString(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_fixture = new UiFixture(m_dir.path(), UiFixture::WithToastController);
        m_fixture->add(new ui::log::LoggingController(), 25);
        m_fixture->start();
    }

    void cleanupTestCase() { delete m_fixture; }

    // One walk through the switches, in the order a user and the server
    // would flip them.
    void toastFollowsEitherSwitchAndOnlyTheClientSwitchIsStored()
    {
        QCOMPARE(debugToasts(), 0);

        environment()->setServerSideDebugMode(true);
        QCOMPARE(debugToasts(), 1);
        QVERIFY2(stored().isEmpty(), "the server's switch is not the user's");

        environment()->setClientSideDebugMode(true);
        QCOMPARE(stored(), QStringLiteral("1"));
        // With both switches on there is still one toast, and it stays until the second switch is
        // off too.
        QCOMPARE(debugToasts(), 1);

        environment()->setServerSideDebugMode(false);
        QCOMPARE(debugToasts(), 1);

        environment()->setClientSideDebugMode(false);
        QCOMPARE(stored(), QStringLiteral("0"));
        QCOMPARE(debugToasts(), 0);
    }

    // A debug mode already on when the controller starts shows the toast once.
    void debugModeOnAtStartShowsOneToast()
    {
        environment()->setClientSideDebugMode(true);
        // Set up by hand since the fixture has already started. The first controller is still
        // alive and reacts to the same switch, so the late one must not add a second toast.
        auto *late = new ui::log::LoggingController();
        late->setObjectName(QStringLiteral("late"));
        late->setRegistry(m_fixture->registry);
        late->initController();
        QCOMPARE(debugToasts(), 1);
        environment()->setClientSideDebugMode(false);
        QCOMPARE(debugToasts(), 0);
        // Never passed to the fixture's add(), so it is deleted here.
        delete late;
    }
};

QTEST_MAIN(TestLoggingController)
#include "tst_loggingcontroller.moc"
