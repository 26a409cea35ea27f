#include <QDir>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include "uifixture.h"

Q_LOGGING_CATEGORY(lcScreenshots, "test.Screenshots")

// Renders the signed-in main window with a toast in every area in both
// themes and keeps the pictures for review in <build>/screenshots.
class TstScreenshots : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    QQuickWindow *m_window = nullptr;

    QString outputDir() const
    {
        const QString dir = qEnvironmentVariable("VX_TEST_BINARY_DIR", QDir::tempPath())
                            + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        return dir;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Q_INIT_RESOURCE(vx_resources);
        QCoreApplication::instance()->setProperty("RESOURCE_URL", QStringLiteral("qrc:/"));
        m_fixture = new UiFixture(m_dir.path());
        m_fixture->start();
        data::Account *account = m_fixture->account();
        account->environment()->setIsInitialized(true);
        account->setConnectionState(data::Account::ConnectionSyncing);
        auto toasts = m_fixture->get<ui::ToastController>();
        toasts->critical(lcScreenshots(), QStringLiteral("Critical: the database is full"), QString(), -1);
        toasts->error(lcScreenshots(), QStringLiteral("Error: the call could not be transferred"), QString(), -1);
        toasts->info(lcScreenshots(), QStringLiteral("Copied to clipboard"), QString(), 600000);
        toasts->addRestartToast(QStringLiteral("The new language is used after a restart."));
        auto loader = m_fixture->get<ui::UILoader>();
        loader->startQmlMain();
        m_window = qobject_cast<QQuickWindow *>(loader->mainFormWindow());
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanupTestCase() { delete m_fixture; }

    void mainWindowInBothThemes_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("file");
        QTest::newRow("light") << int(ui::VesmorTheme::Light) << "mainwindow-light.png";
        QTest::newRow("dark") << int(ui::VesmorTheme::Dark) << "mainwindow-dark.png";
    }

    void mainWindowInBothThemes()
    {
        QFETCH(int, theme);
        QFETCH(QString, file);
        auto vesmorTheme = m_fixture->get<ui::VesmorTheme>();
        vesmorTheme->setTheme(ui::VesmorTheme::Theme(theme));
        QTest::qWait(600);
        const QImage image = m_window->grabWindow();
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), m_window->size() * m_window->devicePixelRatio());
        // The empty middle column shows the window's own colour.
        const QColor sample = image.pixelColor(image.width() / 2, image.height() / 2);
        QVERIFY2(qAbs(sample.red() - vesmorTheme->background1().red()) < 8,
                 qPrintable(sample.name() + QLatin1String(" vs ") + vesmorTheme->background1().name()));
        QVERIFY(image.save(outputDir() + QLatin1Char('/') + file));
        qInfo().noquote() << "Screenshot:" << outputDir() + QLatin1Char('/') + file;
    }
};

QTEST_MAIN(TstScreenshots)
#include "tst_screenshots.moc"
