/*
 * Drives the real main window through both themes and saves pictures of it and of its settings
 * sections. initTestCase prepares the account, the toasts and a QML type, then loads the window
 * that both tests share. The tests change the theme and the settings layer of that one window, so
 * each first waits for the state it needs, and the settings test closes its layer again at the
 * end. Items are found by object name through findItem, so those names in the QML are part of what
 * the tests rely on.
 */
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include "../support/windowpicture.h"
#include "ui/desktop/renderercontroller.h"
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

    // The pictures must outlast the run, so they do not go to m_dir, which is removed with the
    // test object. Without the environment variable they land in the system's temporary directory.
    // mkpath also succeeds when the directory exists, so this can be called for each file.
    QString outputDir() const
    {
        const QString dir =
                qEnvironmentVariable("VX_TEST_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        return dir;
    }

    // Items that loaders made hang below their loader only as visual
    // children: searched by the item tree.
    static QQuickItem *findItem(QQuickItem *item, const QString &name)
    {
        // Depth-first search that returns the first match, the start item included. A null start
        // item gives null, so a caller may pass an item that does not exist yet.
        if (!item)
            return nullptr;
        if (item->objectName() == name)
            return item;
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Resources linked from a static library are not registered by themselves, and this has to
        // happen before anything is loaded from qrc:/.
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
        // The desktop program's own types that the advanced settings use.
        qmlRegisterUncreatableType<ui::RendererController>("net.vesmor.rendererMode", 1, 0, "RendererMode",
                                                           QStringLiteral("not creatable"));
        // The window is loaded last: a QML import has to be registered before a file that uses it
        // is loaded.
        auto loader = m_fixture->get<ui::UILoader>();
        loader->startQmlMain();
        // The cast gives null when the main form is missing or is no QQuickWindow, which the next
        // check catches.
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
        // The empty middle column shows the window's own colour once the
        // theme's colours have glided to their new values.
        QImage image;
        QColor sample;
        // Takes a new picture on each try and leaves it in image, so the picture saved below is
        // the very one that passed the check. sample keeps the last colour for the failure
        // message.
        const auto settled = [&] {
            image = vxtest::windowPicture(m_window);
            if (image.isNull())
                return false;
            sample = image.pixelColor(image.width() / 2, image.height() / 2);
            // Compares the red channel alone, with a tolerance of 7: a background red of 40
            // accepts 33 to 47.
            return qAbs(sample.red() - vesmorTheme->background1().red()) < 8;
        };
        // Events are processed between the tries, which lets the colour animation go on.
        QTRY_VERIFY2_WITH_TIMEOUT(settled(),
                                  qPrintable(sample.name() + QLatin1String(" vs ") + vesmorTheme->background1().name()),
                                  10000);
        // The picture is in device pixels: a window of 1000 by 700 at a ratio of 2 gives 2000 by
        // 1400.
        QCOMPARE(image.size(), m_window->size() * m_window->devicePixelRatio());
        QVERIFY(image.save(outputDir() + QLatin1Char('/') + file));
        qInfo().noquote() << "Screenshot:" << outputDir() + QLatin1Char('/') + file;
    }

    // Every settings section the window shows, each scrolled to the top of
    // the settings, in both themes.
    void settingsSectionsInBothThemes_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("tag");
        QTest::newRow("light") << int(ui::VesmorTheme::Light) << "light";
        QTest::newRow("dark") << int(ui::VesmorTheme::Dark) << "dark";
    }

    void settingsSectionsInBothThemes()
    {
        QFETCH(int, theme);
        QFETCH(QString, tag);
        m_fixture->get<ui::VesmorTheme>()->setTheme(ui::VesmorTheme::Theme(theme));
        // Set before the settings open, because a picture of the advanced settings is required
        // below; the last line of the test turns it off again.
        m_fixture->get<ui::ClientController>()->setShowAdvancedSettings(true);
        emit m_fixture->get<ui::MainFormController>()->openSettings(QStringLiteral("advanced"));
        QQuickItem *view = nullptr;
        // The assignment is part of the condition, so the search is repeated until the item exists
        // and view then holds it.
        QTRY_VERIFY_WITH_TIMEOUT((view = findItem(m_window->contentItem(), QStringLiteral("SettingsView"))), 10000);
        // The layer has slid in over the window.
        QQuickItem *layer = findItem(m_window->contentItem(), QStringLiteral("settingsLoader"));
        QVERIFY(layer);
        // The layer's y reaches 0 when it is fully in place; the fuzzy test allows for rounding in
        // the animated value.
        QTRY_VERIFY_WITH_TIMEOUT(view->isVisible() && qFuzzyIsNull(layer->y()), 10000);
        QQuickItem *column = findItem(view, QStringLiteral("sectionsColumn"));
        QVERIFY(column);
        int shots = 0;
        const QList<QQuickItem *> sections = column->childItems();
        for (QQuickItem *section : sections) {
            const QString name = section->objectName();
            // Children without an object name and the toggle for the advanced part are not
            // sections.
            if (name.isEmpty() || name == QLatin1String("advancedToggle"))
                continue;
            // A section that this window does not offer is not shown.
            QTRY_VERIFY2_WITH_TIMEOUT(!section->property("shown").toBool() || section->isVisible(), qPrintable(name),
                                      5000);
            // The wait above ends at once for a section whose "shown" is false, so a hidden one
            // arrives here and is skipped, while one that should appear has 5 seconds to do so.
            if (!section->isVisible())
                continue;
            // A QML function with untyped parameters takes them as QVariant, so the name is passed
            // as one. The call runs directly in this thread, before the picture is taken.
            QMetaObject::invokeMethod(view, "jumpTo", Q_ARG(QVariant, name));
            // The picture renders the window as it is now.
            const QImage image = vxtest::windowPicture(m_window);
            QVERIFY(!image.isNull());
            // The name is put in lower case, which the two file checks below depend on:
            // ClientSettings in the light theme gives settings-clientsettings-light.png.
            const QString file = QStringLiteral("%1/settings-%2-%3.png").arg(outputDir(), name.toLower(), tag);
            QVERIFY(image.save(file));
            ++shots;
        }
        qInfo().noquote() << "Settings screenshots:" << shots << "in" << outputDir();
        // Look and Feel and the advanced settings are among them.
        QVERIFY(QFile::exists(QStringLiteral("%1/settings-clientsettings-%2.png").arg(outputDir(), tag)));
        QVERIFY(QFile::exists(QStringLiteral("%1/settings-advancedsettings-%2.png").arg(outputDir(), tag)));
        emit m_fixture->get<ui::MainFormController>()->closeSettings();
        // The layer leaves over the top edge. Waiting for that makes the next theme start with the
        // settings closed, so its own wait does not pass on the old position.
        QTRY_VERIFY_WITH_TIMEOUT(layer->y() < 0, 10000);
        m_fixture->get<ui::ClientController>()->setShowAdvancedSettings(false);
    }
};

QTEST_MAIN(TstScreenshots)
#include "tst_screenshots.moc"
