/*
 * Holds the theme's colours and decides between light and dark. A view reads a colour property,
 * whose getter goes through pick() and m_theme into a table built once. The setters only record a
 * wish and emit a signal; the connections made in initController() turn these signals into
 * applyTheme(), which stores the result and emits themeChanged(), and that refreshes the
 * application palette. So the setters change no colours before initController() has run.
 * loadFonts() is independent of all this and sets up the application font.
 */
#include "vesmortheme.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPalette>
#include <QQmlEngine>
#include <QResource>

#include "data/account.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "ui/environmentflags.h"

Q_LOGGING_CATEGORY(lcTheme, "ui.VesmorTheme")

namespace ui {

namespace {

// Holds the text "Light" or "Dark" as written by applyTheme(). loadThemeFromSettings() compares
// with the same spellings, so both places must change together.
const QString kThemeKey = QStringLiteral("client~theme");
const QString kUseSystemThemeKey = QStringLiteral("client~useSystemTheme");

// These values index the rows of the table in palette(), so a new colour needs its row at the same
// position, before ThemedColorCount.
enum ThemedColor {
    Background1,
    Background2,
    Background3,
    Text1,
    Text2,
    Text3,
    Text4,
    TextPlaceholder,
    TextLink,
    HighlightPurple,
    HighlightHover,
    HighlightGrey,
    HighlightBorder,
    Shadow,
    ThemedColorCount
};

struct Palette
{
    QColor light[ThemedColorCount];
    QColor dark[ThemedColorCount];
};

// Built once, at first use, from their texts.
const Palette &palette()
{
    static const Palette p = [] {
        Palette p;
        // Each row is {light, dark}, in the order of ThemedColor. TextLink has the value 8, so it
        // takes the ninth row: "#0000EE" in the light theme and "#bcdcf5" in the dark one. A row
        // missing at the end would leave null pointers for the loop below.
        const char *table[ThemedColorCount][2] = {
                {"#f5f5f5", "#2d2d2d"}, {"#ffffff", "#191919"}, {"#e6e6e6", "#232323"}, {"#3b3b3b", "#ffffff"},
                {"#868a95", "#969696"}, {"#ffffff", "#ffffff"}, {"#3b3b3b", "#3b3b3b"}, {"#7a7a7a", "#adadad"},
                {"#0000EE", "#bcdcf5"}, {"#6a0dad", "#ac6fd6"}, {"#dddddd", "#434343"}, {"#868a95", "#646464"},
                {"#dadada", "#444444"}, {"#adadad", "#232323"},
        };
        for (int i = 0; i < ThemedColorCount; ++i) {
            p.light[i] = QColor::fromString(QLatin1String(table[i][0]));
            p.dark[i] = QColor::fromString(QLatin1String(table[i][1]));
        }
        return p;
    }();
    return p;
}

QColor constant(const char *text)
{
    return QColor::fromString(QLatin1String(text));
}

} // namespace

// Static, so it is shared by all instances. It stays Light until setSystemTheme() reports a
// change.
VesmorTheme::Theme VesmorTheme::s_lastSystemTheme = VesmorTheme::Light;
double VesmorTheme::s_fontScaleFactor = 1.0;

VesmorTheme::VesmorTheme() = default;
VesmorTheme::~VesmorTheme() = default;

QColor VesmorTheme::pick(int index) const
{
    // The index is not checked and must be a ThemedColor below ThemedColorCount. A theme other
    // than Dark gives the light column.
    return m_theme == Dark ? palette().dark[index] : palette().light[index];
}

QColor VesmorTheme::background1() const
{
    return pick(Background1);
}
QColor VesmorTheme::background2() const
{
    return pick(Background2);
}
QColor VesmorTheme::background3() const
{
    return pick(Background3);
}
QColor VesmorTheme::text1() const
{
    return pick(Text1);
}
QColor VesmorTheme::text2() const
{
    return pick(Text2);
}
QColor VesmorTheme::text3() const
{
    return pick(Text3);
}
QColor VesmorTheme::text4() const
{
    return pick(Text4);
}
QColor VesmorTheme::textPlaceholder() const
{
    return pick(TextPlaceholder);
}
QColor VesmorTheme::textLink() const
{
    return pick(TextLink);
}
QColor VesmorTheme::highlightPurple() const
{
    return pick(HighlightPurple);
}
QColor VesmorTheme::highlightHover() const
{
    return pick(HighlightHover);
}
QColor VesmorTheme::highlightGrey() const
{
    return pick(HighlightGrey);
}
QColor VesmorTheme::highlightBorder() const
{
    return pick(HighlightBorder);
}
QColor VesmorTheme::shadow() const
{
    return pick(Shadow);
}

QColor VesmorTheme::highlightRed()
{
    static const QColor c = constant("#d20134");
    return c;
}
QColor VesmorTheme::highlightBlue1()
{
    static const QColor c = constant("#bcdcf5");
    return c;
}
QColor VesmorTheme::highlightBlue2()
{
    static const QColor c = constant("#7ac0f5");
    return c;
}
QColor VesmorTheme::highlightGreen()
{
    static const QColor c = constant("#54d074");
    return c;
}
QColor VesmorTheme::highlightYellow()
{
    static const QColor c = constant("#fbbe2f");
    return c;
}
QColor VesmorTheme::highlightTransparent()
{
    // With eight digits Qt reads the text as #AARRGGBB, so the first pair is the alpha: 0x50 is 80
    // of 255, about 31 % opaque.
    static const QColor c = constant("#50505050");
    return c;
}
QColor VesmorTheme::darkGrey()
{
    static const QColor c = constant("#444444");
    return c;
}
QColor VesmorTheme::aiLabel()
{
    static const QColor c = constant("#6172EB");
    return c;
}
QColor VesmorTheme::userLabel()
{
    static const QColor c = constant("#C97F6A");
    return c;
}

void VesmorTheme::setTheme(Theme theme)
{
    // An explicit choice ends following the system, even when the chosen theme equals the current
    // user theme. This must come before the comparison below, whose early return would otherwise
    // leave the system theme in force.
    setUseSystemTheme(false);
    if (theme == m_userTheme)
        return;
    m_userTheme = theme;
    emit userThemeChanged();
}

void VesmorTheme::setUseSystemTheme(bool useSystemTheme)
{
    if (useSystemTheme == m_useSystemTheme)
        return;
    m_useSystemTheme = useSystemTheme;
    // m_settings is null until initController() has run; a value set earlier is not saved.
    if (m_settings)
        m_settings->setBool(kUseSystemThemeKey, useSystemTheme);
    // The handler from initController() now picks the theme: switching to true with a dark system
    // and a light user theme calls applyTheme(Dark).
    emit useSystemThemeChanged();
}

void VesmorTheme::setSystemTheme(Theme theme)
{
    if (theme == m_systemTheme)
        return;
    m_systemTheme = theme;
    // Kept besides m_systemTheme because resetTheme() and the fallback in loadThemeFromSettings()
    // read it.
    s_lastSystemTheme = theme;
    emit systemThemeChanged();
}

void VesmorTheme::resetTheme()
{
    // Changes the effective theme only; m_userTheme and m_useSystemTheme keep their values.
    applyTheme(s_lastSystemTheme);
}

void VesmorTheme::applyTheme(Theme theme)
{
    // Stops equal values here, so that neither a settings write nor a repaint of the views follows
    // when nothing changed.
    if (theme == m_theme)
        return;
    m_theme = theme;
    if (m_settings)
        m_settings->setString(kThemeKey, theme == Dark ? QStringLiteral("Dark") : QStringLiteral("Light"));
    emit themeChanged();
}

VesmorTheme::Theme VesmorTheme::loadThemeFromSettings()
{
    const QString stored = m_settings->resolveValue(QString(), kThemeKey, QString(), QString()).toString();
    const bool systemThemeAvailable = environmentFlag(account(), "systemThemeAvailable", false);
    // An explicit stored value wins; the environment flag is only the default for a missing one.
    // The member is assigned directly, because the setter would write the value back and emit a
    // signal in the middle of loading.
    m_useSystemTheme = m_settings->value(kUseSystemThemeKey, systemThemeAvailable).toBool();
    if (m_useSystemTheme)
        return m_systemTheme;
    if (stored == QLatin1String("Light"))
        return Light;
    if (stored == QLatin1String("Dark"))
        return Dark;
    // Reached when nothing is stored or the text is neither of the two known spellings.
    return s_lastSystemTheme;
}

// The program's own controls take their colours from the theme; the parts
// Qt Quick builds itself (the non-native file dialog) take them from the
// application palette, which therefore follows the theme too.
void VesmorTheme::updatePalette()
{
    // Starts from the current palette, so roles not listed below keep their brushes.
    QPalette pal = QGuiApplication::palette();
    const auto set = [&pal](QPalette::ColorRole role, const QColor &colour) {
        // All covers the active, inactive and disabled groups, so disabled controls get the same
        // colours. The roles Light and Dark used below are shades for the edges of controls and
        // have nothing to do with the Theme values of these names.
        pal.setBrush(QPalette::All, role, QBrush(colour));
    };
    set(QPalette::Link, textLink());
    set(QPalette::Window, background1());
    set(QPalette::WindowText, text1());
    set(QPalette::Base, background2());
    set(QPalette::AlternateBase, background3());
    set(QPalette::Text, text1());
    set(QPalette::Button, background3());
    set(QPalette::ButtonText, text1());
    set(QPalette::Light, background2());
    set(QPalette::Midlight, highlightHover());
    set(QPalette::Mid, highlightGrey());
    set(QPalette::Dark, highlightBorder());
    set(QPalette::Shadow, shadow());
    set(QPalette::Highlight, highlightBlue2());
    set(QPalette::HighlightedText, text1());
    set(QPalette::PlaceholderText, textPlaceholder());
    QGuiApplication::setPalette(pal);
}

void VesmorTheme::initController()
{
    m_settings = registry()->get<service::SettingsStore>();
    // Connected before the first themeChanged() below. That signal is emitted without a
    // comparison, so the palette is set even when the loaded theme equals the initial Light.
    connect(this, &VesmorTheme::themeChanged, this, &VesmorTheme::updatePalette);

    m_theme = loadThemeFromSettings();
    m_userTheme = m_theme;
    emit themeChanged();

    connect(account(), &data::Account::storeStateChanged, this, [this] {
        // The settings are read again once the account's store is ready, as the first read may
        // have come before it.
        if (account()->storeState() != data::Account::StoreReady)
            return;
        const Theme stored = loadThemeFromSettings();
        if (stored != m_theme) {
            // Assigned directly instead of through applyTheme(), which would write the value just
            // read back to the settings.
            m_theme = stored;
            emit themeChanged();
        }
    });
    connect(this, &VesmorTheme::systemThemeChanged, this, [this] {
        if (m_useSystemTheme)
            applyTheme(m_systemTheme);
    });
    // These handlers are connected after the first load, so loading does not trigger them.
    connect(this, &VesmorTheme::userThemeChanged, this, [this] { applyTheme(m_userTheme); });
    connect(this, &VesmorTheme::useSystemThemeChanged, this,
            [this] { applyTheme(m_useSystemTheme ? m_systemTheme : m_userTheme); });

    registerQmlType();
}

void VesmorTheme::registerQmlType()
{
    // Registered as uncreatable: QML can use the enum values but gets the given message when it
    // tries to make an instance.
    qmlRegisterUncreatableType<VesmorTheme>(
            "net.vesmor.theme", 1, 0, "Vesmor",
            QStringLiteral("Can't create Instance from Vesmor Theme. Please use 'VesmorTheme' or 'Vesmor' instances"));
}

namespace {

// A face stored uncompressed in the resources is read where it lies in the
// program's image: addApplicationFont() reads the file into a copy on the
// heap that the font database keeps for the program's life.
int addFontFile(const QString &path)
{
    const QResource resource(path);
    // Compressed data cannot be handed over as it lies, so such a file takes the normal path
    // below. fromRawData() makes no copy, which is sound only because resources built into the
    // program stay in memory as long as it runs.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data())
        return QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size()));
    return QFontDatabase::addApplicationFont(path);
}

} // namespace

void VesmorTheme::loadFonts(QGuiApplication *application)
{
    Q_UNUSED(application);
    static const char *const files[] = {
            ":/misc/source sans/SourceSansPro-Black.ttf",
            ":/misc/source sans/SourceSansPro-BlackItalic.ttf",
            ":/misc/source sans/SourceSansPro-Bold.ttf",
            ":/misc/source sans/SourceSansPro-BoldItalic.ttf",
            ":/misc/source sans/SourceSansPro-ExtraLight.ttf",
            ":/misc/source sans/SourceSansPro-ExtraLightItalic.ttf",
            ":/misc/source sans/SourceSansPro-Italic.ttf",
            ":/misc/source sans/SourceSansPro-Light.ttf",
            ":/misc/source sans/SourceSansPro-LightItalic.ttf",
            ":/misc/source sans/SourceSansPro-Regular.ttf",
            ":/misc/source sans/SourceSansPro-SemiBold.ttf",
            ":/misc/source sans/SourceSansPro-SemiBoldItalic.ttf",
            ":/misc/MaterialIcons.ttf",
    };
    // Only the faces shipped in the resources are added; the others come
    // from the system through fontconfig (Debian packages Material Icons and
    // the Noto faces, but not Source Sans Pro).
    // The icon font of the resources has the family, style and foundry of
    // the system's "Material Icons", and for equal faces the font database
    // keeps the one registered last. Reading the system's faces first makes
    // the resources' fonts come after them.
    QFontDatabase::families();
    for (const char *file : files) {
        const QString path = QString::fromUtf8(file);
        // The resources may lack these files; a missing one is skipped and the system's face is
        // used.
        if (!QFile::exists(path))
            continue;
        // Both ways of adding a font return -1 on failure. The loop goes on, so one bad file does
        // not cost the other faces.
        if (addFontFile(path) < 0)
            qCDebug(lcTheme) << "Font not loaded:" << file;
    }
    QFont font(QStringLiteral("Source Sans Pro"));
    // Asked again after the loop, since the list must include the faces just added.
    const QStringList families = QFontDatabase::families();
    // Without the font files in the resources the family comes from the
    // system; Noto Sans is the packaged face closest to it.
    const QString packaged = QStringLiteral("Noto Sans");
    if (!families.contains(font.family()) && families.contains(packaged))
        QFont::insertSubstitution(font.family(), packaged);
    if (!families.contains(QStringLiteral("Material Icons")))
        qCWarning(lcTheme) << "The icon font \"Material Icons\" is not installed";
    // Added after the substitution by Noto Sans, so the text face comes before the emoji face
    // among the substitutes.
    const QString emoji = QStringLiteral("Noto Color Emoji");
    if (families.contains(emoji))
        QFont::insertSubstitution(font.family(), emoji);
    // 11 points at the initial scale factor of 1.0.
    font.setPointSizeF(fontBasePointSize());
    QGuiApplication::setFont(font);
}

} // namespace ui
