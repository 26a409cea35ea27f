/*
 * Checks how the theme picks between light and dark, what it stores, which signals it sends and
 * what it passes on to the application's palette and fonts. Two stored settings steer it, the
 * theme's name and a flag for following the system. The tests write them through the fixture and
 * then emit storeStateChanged, which makes the theme read them again. Theme, settings and palette
 * are shared by all tests, so several of them put values back for those that follow.
 */
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "logcapture.h"
#include "uifixture.h"

using ui::VesmorTheme;

// Tests run in the order of declaration, and the first one relies on settings that nothing has
// written yet.
class TstVesmorTheme : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    QSharedPointer<VesmorTheme> m_theme;

    // Reads the raw stored text, so booleans appear as "0" and "1".
    QString stored(const QString &key) const { return m_fixture->settings()->value(key).toString(); }

    // What the theme does when the database becomes ready again.
    void reapplyStoredTheme() { emit m_fixture->account()->storeStateChanged(); }

    // Taken from the application's palette instead of the theme, to show that a theme change
    // really reaches the widgets' and windows' default colours.
    QColor linkColour() const { return QGuiApplication::palette().color(QPalette::Active, QPalette::Link); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_fixture = new UiFixture(m_dir.path());
        m_fixture->start();
        m_theme = m_fixture->get<VesmorTheme>();
    }

    void cleanupTestCase()
    {
        // Let go before the fixture is deleted, so that this class doesn't keep the theme alive
        // beyond it.
        m_theme.reset();
        delete m_fixture;
    }

    void startsLightWithoutStoredSettings()
    {
        // The Linux desktop reports no system theme.
        QCOMPARE(m_fixture->account()->environment()->systemThemeAvailable(), false);
        QCOMPARE(m_theme->theme(), VesmorTheme::Light);
        QCOMPARE(m_theme->useSystemTheme(), false);
        QCOMPARE(m_theme->text1(), QColor(0x3b, 0x3b, 0x3b));
        QCOMPARE(linkColour(), QColor(0x00, 0x00, 0xee));
    }

    void choosingAThemePersistsAndLeavesTheSystemTheme()
    {
        // Writing the setting alone changes nothing in the running theme; it takes effect with the
        // signal sent on the next line.
        m_fixture->settings()->setBool(QStringLiteral("client~useSystemTheme"), true);
        reapplyStoredTheme();
        QVERIFY(m_theme->useSystemTheme());
        // Attached after the set-up, so that only the signals caused by setTheme() are counted.
        QSignalSpy themeChanged(m_theme.data(), &VesmorTheme::themeChanged);
        QSignalSpy useSystemChanged(m_theme.data(), &VesmorTheme::useSystemThemeChanged);

        // One call does two things: it stops following the system and applies the chosen theme.
        // Both settings are stored, and each of the two signals is sent once.
        m_theme->setTheme(VesmorTheme::Dark);
        QCOMPARE(m_theme->useSystemTheme(), false);
        QCOMPARE(stored(QStringLiteral("client~useSystemTheme")), QStringLiteral("0"));
        QCOMPARE(m_theme->theme(), VesmorTheme::Dark);
        QCOMPARE(stored(QStringLiteral("client~theme")), QStringLiteral("Dark"));
        QCOMPARE(themeChanged.count(), 1);
        QCOMPARE(useSystemChanged.count(), 1);
        QCOMPARE(m_theme->background1(), QColor(0x2d, 0x2d, 0x2d));
        QCOMPARE(m_theme->textLink(), QColor(0xbc, 0xdc, 0xf5));
        QCOMPARE(linkColour(), m_theme->textLink());

        // The same choice again changes and writes nothing.
        m_fixture->settings()->setString(QStringLiteral("client~theme"), QStringLiteral("marker"));
        // The stored name was replaced by "marker" just before, so a repeated write would show up
        // as "Dark" in the check below.
        m_theme->setTheme(VesmorTheme::Dark);
        QCOMPARE(themeChanged.count(), 1);
        QCOMPARE(useSystemChanged.count(), 1);
        QCOMPARE(stored(QStringLiteral("client~theme")), QStringLiteral("marker"));
        // Puts a real theme name back in place of the marker for the tests that follow.
        m_fixture->settings()->setString(QStringLiteral("client~theme"), QStringLiteral("Dark"));
    }

    void storedThemeIsReappliedWhenTheStoreIsReady_data()
    {
        QTest::addColumn<QString>("storedTheme");
        QTest::addColumn<QString>("storedUseSystem");
        QTest::addColumn<int>("expected");
        // A null string stands for a flag without a value, which has to count as not following the
        // system.
        QTest::newRow("dark, flag absent") << "Dark" << QString() << int(VesmorTheme::Dark);
        QTest::newRow("light") << "Light"
                               << "0" << int(VesmorTheme::Light);
        QTest::newRow("dark") << "Dark"
                              << "0" << int(VesmorTheme::Dark);
        // Names are matched with their case, so "dark" is not recognised and the light theme is
        // used.
        QTest::newRow("wrong case falls back") << "dark"
                                               << "0" << int(VesmorTheme::Light);
        // With the flag set, the stored name is passed over in favour of the system theme, which
        // is Light at this point.
        QTest::newRow("following the system") << "Dark"
                                              << "1" << int(VesmorTheme::Light);
    }

    void storedThemeIsReappliedWhenTheStoreIsReady()
    {
        QFETCH(QString, storedTheme);
        QFETCH(QString, storedUseSystem);
        QFETCH(int, expected);
        // Has to come before the settings are written, because resetTheme() stores a theme name
        // itself and would overwrite the row's value.
        m_theme->resetTheme();
        m_fixture->settings()->setString(QStringLiteral("client~theme"), storedTheme);
        m_fixture->settings()->setString(QStringLiteral("client~useSystemTheme"), storedUseSystem);
        reapplyStoredTheme();
        QCOMPARE(int(m_theme->theme()), expected);
        // Only "1" means true, so both "0" and an empty flag are expected to give false.
        QCOMPARE(m_theme->useSystemTheme(), storedUseSystem == QLatin1String("1"));
        QCOMPARE(linkColour(), m_theme->textLink());
    }

    void resetAppliesTheLastSystemTheme()
    {
        // The last row of the test before leaves the theme following the system. Choosing a theme
        // here ends that, so the spy below starts with the flag already off.
        m_theme->setTheme(VesmorTheme::Dark);
        m_theme->setTheme(VesmorTheme::Light);
        m_theme->setTheme(VesmorTheme::Dark);
        QCOMPARE(m_theme->theme(), VesmorTheme::Dark);
        QSignalSpy useSystemChanged(m_theme.data(), &VesmorTheme::useSystemThemeChanged);
        m_theme->resetTheme();
        // The last system theme is Light. The reset applies and stores it, but it does not switch
        // to following the system, so the flag and its signal stay untouched.
        QCOMPARE(m_theme->theme(), VesmorTheme::Light);
        QCOMPARE(stored(QStringLiteral("client~theme")), QStringLiteral("Light"));
        QCOMPARE(m_theme->useSystemTheme(), false);
        QCOMPARE(useSystemChanged.count(), 0);
    }

    void systemThemeIsFollowedOnlyWhenChosen()
    {
        m_theme->setTheme(VesmorTheme::Light);
        // The theme remembers the system's value without showing it, since the user's choice is in
        // force.
        m_theme->setSystemTheme(VesmorTheme::Dark);
        QCOMPARE(m_theme->theme(), VesmorTheme::Light);
        // Turning the flag on applies the remembered Dark at once; turning it off again brings
        // back Light, the user's own choice.
        m_theme->setUseSystemTheme(true);
        QCOMPARE(m_theme->theme(), VesmorTheme::Dark);
        QCOMPARE(stored(QStringLiteral("client~useSystemTheme")), QStringLiteral("1"));
        m_theme->setUseSystemTheme(false);
        QCOMPARE(m_theme->theme(), VesmorTheme::Light);
        // Puts the system theme back to Light, so that a later reset or system follow starts from
        // the value the other tests expect.
        m_theme->setSystemTheme(VesmorTheme::Light);
    }

    void sizesAndFontsAreTheDesignValues()
    {
        QCOMPARE(m_theme->property("appNormalWidth").toInt(), 728);
        QCOMPARE(m_theme->property("appExpandedWidth").toInt(), 1195);
        QCOMPARE(m_theme->property("menubarHeight").toInt(), 66);
        QCOMPARE(m_theme->property("fontBasePointSize").toDouble(), 11.0);
        // Derived sizes are factors of the base size of 11 points: 11 * 1.4 gives 15.4 and 11 *
        // 3.2 gives 35.2. QCOMPARE allows for rounding in doubles.
        QCOMPARE(m_theme->property("fontBigger2").toDouble(), 11 * 1.4);
        QCOMPARE(m_theme->property("fontHuge").toDouble(), 11 * 3.2);
        // 0x50 is 80 out of 255, so the highlight is about 31 percent opaque.
        QCOMPARE(VesmorTheme::highlightTransparent().alpha(), 0x50);
    }

    // The resources hold none of the font files; a normal start loads the
    // faces from the system without complaining about the missing files.
    void fontsComeFromTheSystemWithoutWarnings()
    {
        // Started before the fonts are loaded, so that warnings from the loading are caught.
        LogCapture log;
        VesmorTheme::loadFonts();
        for (const LogCapture::Line &line : log.lines())
            QVERIFY2(!line.message.contains(QStringLiteral("Font not loaded")), qPrintable(line.message));
        QCOMPARE(log.countContaining(QStringLiteral("Material Icons")), 0);
        // The icon font has to be installed on the system, as it is looked up in Qt's list of
        // known families.
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Material Icons")));
        const QFont font = QGuiApplication::font();
        // QGuiApplication::font() gives the requested family, whether or not that face is
        // installed.
        QCOMPARE(font.family(), QStringLiteral("Source Sans Pro"));
        QCOMPARE(font.pointSizeF(), 11.0);
        // Without the specified face, text is drawn in the packaged Noto Sans
        // with emoji from Noto Color Emoji.
        // The font database keeps substitutes in lower case.
        const QStringList substitutes = QFont::substitutes(QStringLiteral("Source Sans Pro"));
        // The order counts: Qt tries substitutes from first to last, so text gets its letters from
        // Noto Sans before the emoji font is considered.
        QCOMPARE(substitutes, QStringList({QStringLiteral("noto sans"), QStringLiteral("noto color emoji")}));
        // QFontInfo reports the face that is really used, in contrast to the requested one above.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Noto Sans"));
    }

    void qmlSeesTheEnumsButCannotCreateTheType()
    {
        // The engine comes from the loader in the same fixture, so the document sees the published
        // theme object as well as the registered type.
        QQmlEngine *engine = m_fixture->get<ui::UILoader>()->engine();
        QQmlComponent enums(engine);
        // Two names are in play: Vesmor is the type, used for its enum values, and VesmorTheme is
        // the live object, used for its colours.
        enums.setData("import QtQuick\nimport net.vesmor.theme\nQtObject {\n"
                      "  property int light: Vesmor.Light\n  property int dark: Vesmor.Dark\n"
                      "  property int toast: Vesmor.ZToast\n  property int tooltip: Vesmor.ZTooltip\n"
                      "  property color text: VesmorTheme.text1\n}",
                      QUrl());
        QScopedPointer<QObject> object(enums.create());
        QVERIFY2(object, qPrintable(enums.errorString()));
        QCOMPARE(object->property("dark").toInt(), 1);
        QCOMPARE(object->property("toast").toInt(), 9999);
        // Tooltips get a higher value than toasts, 10003 against 9999.
        QCOMPARE(object->property("tooltip").toInt(), 10003);
        QCOMPARE(object->property("text").value<QColor>(), m_theme->text1());

        QQmlComponent instance(engine);
        instance.setData("import net.vesmor.theme\nVesmor {}", QUrl());
        // The refusal comes while compiling, so create() is not needed to see it.
        QVERIFY(instance.isError());
        QVERIFY2(instance.errorString().contains(QStringLiteral(
                         "Can't create Instance from Vesmor Theme. Please use 'VesmorTheme' or 'Vesmor' instances")),
                 qPrintable(instance.errorString()));
    }
};

// Palettes, fonts and QtQuick documents need a GUI application, which this macro sets up before
// the tests.
QTEST_MAIN(TstVesmorTheme)
#include "tst_vesmortheme.moc"
