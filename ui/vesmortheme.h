/*
 * Declares the object through which views read colours, sizes and font sizes, and which holds the
 * light/dark choice. Three values work together: the system's theme, the user's theme and the flag
 * choosing between them; the result is m_theme, which the themed getters read. Colour properties
 * notify through themeChanged(), while sizes are constant, so bindings to them are not evaluated
 * again. Setters may be called early, but their effect on m_theme starts with the connections made
 * in initController().
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QSharedPointer>

#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

class QGuiApplication;

namespace service {
class SettingsStore;
}

namespace ui {

// Colours, sizes, font sizes and z orders of every view, and the user's
// light/dark choice. Views read it as the context property "VesmorTheme"
// and its enums through the QML type Vesmor.
class VesmorTheme : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QColor background1 READ background1 NOTIFY themeChanged)
    Q_PROPERTY(QColor background2 READ background2 NOTIFY themeChanged)
    Q_PROPERTY(QColor background3 READ background3 NOTIFY themeChanged)
    Q_PROPERTY(QColor text1 READ text1 NOTIFY themeChanged)
    Q_PROPERTY(QColor text2 READ text2 NOTIFY themeChanged)
    Q_PROPERTY(QColor text3 READ text3 NOTIFY themeChanged)
    Q_PROPERTY(QColor text4 READ text4 NOTIFY themeChanged)
    Q_PROPERTY(QColor textPlaceholder READ textPlaceholder NOTIFY themeChanged)
    Q_PROPERTY(QColor textLink READ textLink NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightRed READ highlightRed NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightBlue1 READ highlightBlue1 NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightBlue2 READ highlightBlue2 NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightGreen READ highlightGreen NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightYellow READ highlightYellow NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightPurple READ highlightPurple NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightHover READ highlightHover NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightGrey READ highlightGrey NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightTransparent READ highlightTransparent NOTIFY themeChanged)
    Q_PROPERTY(QColor darkGrey READ darkGrey NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightBorder READ highlightBorder NOTIFY themeChanged)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY themeChanged)
    Q_PROPERTY(QColor aiLabel READ aiLabel NOTIFY themeChanged)
    Q_PROPERTY(QColor userLabel READ userLabel NOTIFY themeChanged)

    Q_PROPERTY(int menubarWidth READ menubarWidth CONSTANT)
    Q_PROPERTY(int menubarHeight READ menubarHeight CONSTANT)
    Q_PROPERTY(int columnWidth READ columnWidth CONSTANT)
    Q_PROPERTY(int scrollbarWidth READ scrollbarWidth CONSTANT)
    Q_PROPERTY(int minAppHeight READ minAppHeight CONSTANT)
    Q_PROPERTY(int appMiniWidth READ appMiniWidth CONSTANT)
    Q_PROPERTY(int appNormalWidth READ appNormalWidth CONSTANT)
    Q_PROPERTY(int appExpandedWidth READ appExpandedWidth CONSTANT)

    Q_PROPERTY(double fontBasePointSize READ fontBasePointSize CONSTANT)
    Q_PROPERTY(double fontSmaller READ fontSmaller CONSTANT)
    Q_PROPERTY(double fontBigger READ fontBigger CONSTANT)
    Q_PROPERTY(double fontBigger2 READ fontBigger2 CONSTANT)
    Q_PROPERTY(double fontBigger3 READ fontBigger3 CONSTANT)
    Q_PROPERTY(double fontBig READ fontBig CONSTANT)
    Q_PROPERTY(double fontHuge READ fontHuge CONSTANT)
    Q_PROPERTY(double fontScaleFactor READ fontScaleFactor CONSTANT)

    Q_PROPERTY(Theme theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(bool useSystemTheme READ useSystemTheme WRITE setUseSystemTheme NOTIFY useSystemThemeChanged)
public:
    // Light is also the initial value of each theme member. The names are stored in the settings
    // as text, not as these numbers.
    enum Theme {
        Light = 0,
        Dark = 1,
    };
    Q_ENUM(Theme)

    enum ZOrder {
        // Higher values lie on top: a tooltip (10003) covers a context menu (10001), which covers
        // a popup (10000), which covers a toast (9999). ZBack puts an item behind siblings with
        // the default z of 0.
        ZBack = -1,
        ZToast = 9999,
        ZPopup = 10000,
        ZContextMenu = 10001,
        ZTooltip = 10003,
    };
    Q_ENUM(ZOrder)

    VesmorTheme();
    ~VesmorTheme() override;

    QColor background1() const;
    QColor background2() const;
    QColor background3() const;
    QColor text1() const;
    QColor text2() const;
    QColor text3() const;
    QColor text4() const;
    QColor textPlaceholder() const;
    QColor textLink() const;
    QColor highlightPurple() const;
    QColor highlightHover() const;
    QColor highlightGrey() const;
    QColor highlightBorder() const;
    QColor shadow() const;

    // Colours that do not depend on the theme.
    static QColor highlightRed();
    static QColor highlightBlue1();
    static QColor highlightBlue2();
    static QColor highlightGreen();
    static QColor highlightYellow();
    static QColor highlightTransparent();
    static QColor darkGrey();
    static QColor aiLabel();
    static QColor userLabel();

    // appMiniWidth() and columnWidth() are both 332 but separate literals, so a change to one does
    // not reach the other.
    static int menubarWidth() { return 64; }
    static int menubarHeight() { return 66; }
    static int columnWidth() { return 332; }
    static int scrollbarWidth() { return 10; }
    static int minAppHeight() { return 620; }
    static int appMiniWidth() { return 332; }
    static int appNormalWidth() { return 728; }
    static int appExpandedWidth() { return 1195; }

    // The properties for font sizes are declared CONSTANT, so a new factor must be in place before
    // QML reads them; later changes would not reach existing bindings.
    static double fontScaleFactor() { return s_fontScaleFactor; }
    // With a factor of 1.0 the sizes are 11, 8.8, 13.2, 15.4, 17.6, 19.8 and 35.2 points, in the
    // order below. Note that fontBig() is larger than fontBigger3().
    static double fontBasePointSize() { return 11 * s_fontScaleFactor; }
    static double fontSmaller() { return (11 * 0.8) * s_fontScaleFactor; }
    static double fontBigger() { return (11 * 1.2) * s_fontScaleFactor; }
    static double fontBigger2() { return (11 * 1.4) * s_fontScaleFactor; }
    static double fontBigger3() { return (11 * 1.6) * s_fontScaleFactor; }
    static double fontBig() { return (11 * 1.8) * s_fontScaleFactor; }
    static double fontHuge() { return (11 * 3.2) * s_fontScaleFactor; }

    // Reading and writing the property are not symmetrical: this returns the theme in effect,
    // while setTheme() sets the user's theme and switches off following the system.
    Theme theme() const { return m_theme; }
    void setTheme(Theme theme);
    bool useSystemTheme() const { return m_useSystemTheme; }
    void setUseSystemTheme(bool useSystemTheme);

    // Entry point of a platform's system-theme detection.
    void setSystemTheme(Theme theme);

    // Adds the fonts kept in the resources and makes "Source Sans Pro" the
    // application font; called once before any window exists.
    static void loadFonts(QGuiApplication *application = nullptr);
    // Makes the enums known to QML as "Vesmor" in "net.vesmor.theme";
    // done when the controller starts.
    static void registerQmlType();

public slots:
    // Goes back to the last reported system theme without changing whether the system is followed.
    void resetTheme();
    void initController() override;

signals:
    // Emitted after m_theme has its new value, so a getter called from a handler returns the new
    // colour. The properties of fixed colours name it too, though their values stay the same.
    void themeChanged();
    void systemThemeChanged();
    // This signal and the next lead to applyTheme() through connections inside the class, so they
    // come before a possible themeChanged().
    void userThemeChanged();
    void useSystemThemeChanged();

private:
    // Takes a plain int because the enum of colour indices is private to the source file.
    QColor pick(int index) const;
    void applyTheme(Theme theme);
    Theme loadThemeFromSettings();
    void updatePalette();

    // The theme in effect, derived from the members below. Apart from loading, it is changed
    // through applyTheme().
    Theme m_theme = Light;
    Theme m_systemTheme = Light;
    Theme m_userTheme = Light;
    // The initial value holds only until the settings are loaded, where the stored value or the
    // environment's default replaces it.
    bool m_useSystemTheme = true;
    // Null before initController(); the writers test it, whereas loadThemeFromSettings() requires
    // it to be set.
    util::ServiceRef<service::SettingsStore> m_settings;

    // Static, so the last reported system theme outlives a single instance.
    static Theme s_lastSystemTheme;
    static double s_fontScaleFactor;
};

} // namespace ui
