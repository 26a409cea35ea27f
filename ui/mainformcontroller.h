/*
 * Holds the window state that QML binds to, and the requests that lead the window from one view to
 * another. State sits in plain members: getters return it, setters let QML write it, and a NOTIFY
 * signal tells bindings to read it again. Requests are signals that other controllers emit through
 * a pointer to this object; WhatsappController, for instance, emits showMainForm,
 * closeAllDrawerIfNeccessary and openWhatsappDetails in that order. Geometry starts at zero, and
 * loadGeometry reads the stored values at the end of the initialisation.
 */
#pragma once

#include <QPointer>
#include <QRect>
#include <QSharedPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include "data/toast.h"
#include "service/mainwindowactivation.h"
#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

// A forward declaration is enough for the QPointer member below; code that uses the screen itself
// has to include the full type.
class QScreen;

namespace service {
class SettingsStore;
}

namespace data {
class Conversation;
}

namespace data::call {
// QSharedPointer may name an incomplete type, so this header stays independent of the call
// classes. Code that creates or dereferences a PhonecallPtr needs the full definition.
class Phonecall;
class PhonecallList;
using PhonecallPtr = QSharedPointer<Phonecall>;
} // namespace data::call

namespace ui {

class RosterController;
class ToastController;
class UILoader;

// The switchboard between the services and the QML main window: geometry,
// the pane shown, the view in the main column with its history, the layout
// mode, and the signals through which any part asks the window for a view,
// a pane or a popup.
class MainFormController : public AbstractController, public service::MainWindowActivation
{
    Q_OBJECT
    Q_PROPERTY(QRect activeScreen READ activeScreen NOTIFY activeScreenChanged)
    Q_PROPERTY(int xPosition READ xPosition WRITE setXPosition NOTIFY xPositionChanged)
    Q_PROPERTY(int yPosition READ yPosition WRITE setYPosition NOTIFY yPositionChanged)
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(int height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(bool mainFormActive READ mainFormActive WRITE setMainFormActive NOTIFY mainFormActiveChanged)
    Q_PROPERTY(bool mainFormMinimized READ mainFormMinimized WRITE setMainFormMinimized NOTIFY mainFormMinimizedChanged)
    Q_PROPERTY(QString currentView READ currentView WRITE setCurrentView NOTIFY currentViewChanged)
    Q_PROPERTY(bool popupOpen READ popupOpen WRITE setPopupOpen NOTIFY popupOpenChanged)
    Q_PROPERTY(bool drawerOpen READ drawerOpen WRITE setDrawerOpen NOTIFY drawerOpenChanged)
    Q_PROPERTY(QString appState READ appState NOTIFY appStateChanged)
    Q_PROPERTY(bool landscape READ landscape NOTIFY sizeChanged)
    Q_PROPERTY(QString layout READ layout WRITE setLayout NOTIFY layoutChanged)
    Q_PROPERTY(bool settingsLoaded READ settingsLoaded WRITE setSettingsLoaded NOTIFY settingsLoadedChanged)
    Q_PROPERTY(bool cameraSelectionVisible READ cameraSelectionVisible WRITE setCameraSelectionVisible NOTIFY
                       cameraSelectionVisibleChanged)
    Q_PROPERTY(bool keyboardVisible READ keyboardVisible WRITE setKeyboardVisible NOTIFY keyboardVisibleChanged)
    Q_PROPERTY(int footerHeight READ footerHeight NOTIFY footerHeightChanged)
    Q_PROPERTY(bool callButtonsBlocked READ callButtonsBlocked NOTIFY callButtonsBlockedChanged)
    Q_PROPERTY(int col1Width READ col1Width WRITE setCol1Width NOTIFY col1WidthChanged)
    Q_PROPERTY(int col2Width READ col2Width WRITE setCol2Width NOTIFY col2WidthChanged)
    Q_PROPERTY(int settingsBoxWidth READ settingsBoxWidth NOTIFY settingsBoxWidthChanged)
public:
    MainFormController();
    ~MainFormController() override;

    // Returns a rectangle by value although the member tracks a QScreen, so a caller never holds
    // on to a screen that may be unplugged.
    QRect activeScreen() const;
    int xPosition() const { return m_xPosition; }
    void setXPosition(int x);
    int yPosition() const { return m_yPosition; }
    void setYPosition(int y);
    int width() const { return m_width; }
    void setWidth(int width);
    int height() const { return m_height; }
    void setHeight(int height);
    bool mainFormActive() const { return m_mainFormActive; }
    void setMainFormActive(bool active);
    bool mainFormMinimized() const { return m_mainFormMinimized; }
    void setMainFormMinimized(bool value);
    // Starts as "RosterView" while the history starts empty, so the first view shown has no
    // history entry behind it.
    QString currentView() const { return m_currentView; }
    void setCurrentView(const QString &view);
    bool popupOpen() const { return m_popupOpen; }
    void setPopupOpen(bool open);
    bool drawerOpen() const { return m_drawerOpen; }
    void setDrawerOpen(bool open);
    // Read-only for QML, since the property has no WRITE part; the value changes from inside this
    // class.
    QString appState() const { return m_appState; }
    // Strictly wider than high: 1200 by 800 gives true, 800 by 800 gives false, and so does the
    // initial 0 by 0. The property is announced by sizeChanged, not by widthChanged or
    // heightChanged, so a change of size that omits sizeChanged leaves bindings on a stale
    // orientation.
    bool landscape() const { return m_height < m_width; }
    QString layout() const { return m_layout; }
    void setLayout(const QString &layout);
    bool settingsLoaded() const { return m_settingsLoaded; }
    void setSettingsLoaded(bool loaded);
    bool cameraSelectionVisible() const { return m_cameraSelectionVisible; }
    void setCameraSelectionVisible(bool visible);
    bool keyboardVisible() const { return m_keyboardVisible; }
    void setKeyboardVisible(bool visible);
    // QML can read this but not assign it; onUpdateFooterHeight is the public slot that takes a
    // height.
    int footerHeight() const { return m_footerHeight; }
    bool callButtonsBlocked() const { return m_callButtonsBlocked; }
    int col1Width() const { return m_col1Width; }
    void setCol1Width(int width);
    int col2Width() const { return m_col2Width; }
    void setCol2Width(int width);
    // There is no member behind this value, so it has to be worked out on each call. Bindings ask
    // again only after settingsBoxWidthChanged, which must therefore follow a change in whatever
    // the result depends on.
    int settingsBoxWidth() const;

    // Hands out a copy, so a caller that edits the list leaves the window's own history untouched.
    // Changes go through pushToHistoryStack, goBack and resetHistoryStack.
    QStringList history() const { return m_history; }

    // Reads the stored geometry and places the window on a screen; runs at
    // the end of the initialisation.
    void loadGeometry();

    // The schemes a link in a view may open outside the program.
    static bool isOpenableUrl(const QUrl &url);

    Q_INVOKABLE void restartApplication();
    // WhatsappController::isDetailsShown combines this with its own flag: details count as shown
    // only while the window is visible too.
    Q_INVOKABLE bool isMainFormVisible() const;
    // Qt keeps application-wide override cursors on a stack, so two calls here need two calls of
    // restoreOverrideCursor before the normal cursor returns.
    Q_INVOKABLE void setOverrideCursor(Qt::CursorShape cursor);
    Q_INVOKABLE void restoreOverrideCursor();
    Q_INVOKABLE void openUrlExternally(const QString &target);
    Q_INVOKABLE void restartCallButtonsCooldownTimer();

    // A second start of the program asks for the window: showMainForm.
    void activateMainWindow() override { emit showMainForm(); }

public slots:
    void configure() override;
    void stop() override;
    void initController() override;

    void onSavePosition();
    void restartSavePositionTimer();
    void goBack();
    void pushToHistoryStack(const QString &view);
    void resetHistoryStack();
    void openChangePasswordPopup();
    void openActionPopup();
    void configureBlf();
    void configureProfile();
    void configureProfileAction();
    void configureProfileTimeTrigger();
    void selectProfileTriggerType();
    void selectProfileActionType(bool activateAction);
    void startPairing(const QString &deviceName);
    void openUnpairRequest(const QString &deviceName);
    // The callback travels as a bare pointer, which neither owns the object nor notices its
    // deletion.
    void openRequest(const QString &title, const QString &question, QObject *callback);
    void copyNumberToDialpad(const QString &number);
    void openToastPopup(const data::ui::ToastQmlProxy &toast, const QVariantMap &options = QVariantMap());
    void onChatViewActiveChanged();
    // The default argument makes moc register the slot in two forms, so QML and signal connections
    // can use it with or without a view name.
    void openCall(const QString &view = QString());
    void openCallView(const QString &view = QString());
    void openCurrentCall();
    void openMainLayout(const QString &view = QString());
    void openRosterEntry(const QString &name);
    void onUpdateFooterHeight(int height);
    void onShowMainForm();
    void hideMainForm();

signals:
    // The NOTIFY signals up to settingsBoxWidthChanged carry no value: a binding reacts by calling
    // the getter. The member therefore has to hold the new value before the signal is emitted, or
    // QML reads the old one.
    void activeScreenChanged();
    void xPositionChanged();
    void yPositionChanged();
    void widthChanged();
    void heightChanged();
    void sizeChanged();
    void mainFormActiveChanged();
    void mainFormMinimizedChanged();
    void currentViewChanged();
    void popupOpenChanged();
    void drawerOpenChanged();
    void appStateChanged();
    void layoutChanged();
    void settingsLoadedChanged();
    void cameraSelectionVisibleChanged();
    void keyboardVisibleChanged();
    void footerHeightChanged();
    void callButtonsBlockedChanged();
    void col1WidthChanged();
    void col2WidthChanged();
    void settingsBoxWidthChanged();

    // From here on the signals are mostly requests. With a direct connection the receiver has
    // finished before emit returns, so a sequence of requests takes effect in the order written;
    // without a connected receiver a request has no effect.
    void openView(const QString &view, const QString &payload = QString());
    void openStatusMenu();
    void closePopup();
    void selectFaxFile(const QString &faxNumber = QString());
    void openToastDetails(const data::ui::ToastQmlProxy &toast, const QVariantMap &options = QVariantMap());
    void openBowserView(const QString &url);
    void openDoorbellView(const QString &url);
    void showEmojiReactionPane(QObject *message);
    void openJournal();
    void openJournalDetails(bool fromJournalDetails = false);
    void openJournalFilterView();
    void openTeamJournalFilterView();
    // Carries no entry. WhatsappController emits it first and then selects the entry, which views
    // learn about through that controller's own signals.
    void openWhatsappDetails();
    void openCreateGroup();
    void openPhonebook();
    void openTeamView();
    void openPhonebookDetails();
    void openGroup();
    void openExtensionSwitchDetails();
    void openDoorbellDetails();
    void openSelectUserGroupTransferTarget();
    void openRoster();
    void openAddToGroup(const QString &chatName);
    // The entry is a QVariant so that QML can pass its own values; a receiver has to check what
    // the variant contains. See also the private overload of the same name.
    void openPhonebookEntry(const QVariant &entry, const QString &participantNumber = QString(),
                            const QString &chain = QString());
    void openCreatePhonebookEntry(const QString &participantNumber = QString(), bool isFax = false,
                                  const QString &chain = QString());
    void scrollToMessage(int index);
    void openGroupDetails(int tabIndex = 0);
    void openUserDetails(int tabIndex = 0);
    void openSettings(const QString &section = QString());
    void closeSettings();
    void settingsClosed();
    void openSearch(const QString &text);
    void openStart(bool forceFocus = false);
    // The exact spelling is part of the interface. After a rename, C++ callers fail to compile,
    // but QML handlers are matched by name at run time and would simply stop working.
    void closeAllDrawerIfNeccessary();
    void closeInnermostDrawer();
    void openDoorbellPopup();
    void openSelectOutboundRule();
    void openConfigureHandsfreePopup();
    void openAdvancedAudioSettingsPopup();
    // The callback may be left out and is then null, so a receiver has to test it before use.
    void openPopup(const QString &popupPath, const QVariantMap &options = QVariantMap(), QObject *callback = nullptr);
    void loadLoginPane();
    void loadWrongCredentials();
    void loadClientInitializationPane();
    void loadClientSynchronizationPane();
    void loadStoreFailedPane();
    void loadMainLayout(bool force = false);
    void openTransfer(const QVariant &phonecall);
    void openDtmf(const QVariant &phonecall);
    void openCallDetails(const QVariant &phonecall);
    void openAddNewCall();
    void openAndroidSwipeControlCallLayout();
    void openIncomingDoorbellCallLayout();
    void closeDoorbellCallFullscreen();
    void openNoPhoneView();
    void openNoCallActiveView();
    void openIncomingCallView();
    void openCallActiveView();
    void openCallWaitingView();
    void openIncomingDoorbellCallView();
    void insertNumberToDialpad(const QString &number);
    void insertNumberToAddNewCallDialpad(const QString &number);
    void requestPhonebookRefresh();
    void requestJournalRefresh();
    void requestHandsfree();
    void mainFormClosing();
    void moveAppToBackground();
    void doorbellToForeground();
    void reloadViewFromDatabase();
    void back();
    void clearCurrentIndizes();
    void inputCursorOffScreenBy(int pixels);
    // Passes the height as its argument, unlike the NOTIFY signals, because no property stores it.
    // A receiver that connects late has nothing to read back.
    void keyboardHeightChanged(double height);
    // Emitted by activateMainWindow for a second start of the program and by WhatsappController
    // before it opens details, so it may arrive while the window is already showing.
    void showMainForm();

    void focusRoster();
    void focusRosterFilter();
    void focusJournal();
    void focusJournalFilter();
    void focusTeamJournal();
    void focusTeamJournalFilter();
    void focusRecentSearch();
    void focusSearch();
    void focusSearchFilter();
    void focusDialpad();
    void focusDialpadInput();
    void focusDialpadFilter();
    void focusSelectLocation();
    void focusSelectLocationFilter();
    void focusSelectSdd();
    void focusSelectSddFilter();
    void focusContactPopup();
    void focusContactPopupFilter();
    void focusPhonebook();
    void focusPhonebookFilter();

private slots:
    void onClearData();
    void onEnvironmentInitializedChanged();
    void onNewPhonecallSignal();

private:
    void onConnectionStateChanged();
    void onStoreStateChanged();
    void onStoreReady();
    void onGlobalShortcutPressed(const QString &actionName);
    QObject *controllerNamed(const char *name) const;
    // Overloads the signal of the same name that takes a QVariant. Inside the class a QString
    // argument picks this method, being the closer match. Outside, the same call is rejected as
    // private rather than falling back to the signal, so other classes must pass a QVariant.
    // Taking the address for a connect needs qOverload to tell the two apart.
    void openPhonebookEntry(const QString &name);
    bool hasWaitingCall() const;
    void updateActiveScreen();
    void updateAppState();
    void setFooterHeight(int height);
    bool envFlag(const char *name, bool defaultValue = false) const;
    // This and calls() return raw pointers, which keep nothing alive, whereas activeCall returns a
    // shared pointer that holds the call for as long as the caller keeps it.
    data::Conversation *conversation() const;
    data::call::PhonecallList *calls() const;
    data::call::PhonecallPtr activeCall() const;

    // Becomes null by itself when Qt destroys the screen object, for example after a monitor is
    // unplugged, so it needs a null test before each use.
    QPointer<QScreen> m_activeScreen;
    util::ServiceRef<service::SettingsStore> m_settings;
    util::ServiceRef<RosterController> m_rosterController;
    util::ServiceRef<ToastController> m_toastController;
    util::ServiceRef<UILoader> m_uiLoader;
    int m_xPosition = 0;
    int m_yPosition = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_mainFormActive = false;
    bool m_mainFormMinimized = false;
    QString m_currentView = QStringLiteral("RosterView");
    bool m_popupOpen = false;
    bool m_drawerOpen = false;
    // Null at first, like m_layout, so QML reads an empty string until a state has been set.
    QString m_appState;
    // Starting a QTimer that is already running begins its interval anew, so repeated restarts
    // push the timeout back.
    QTimer m_saveTimer;
    QStringList m_history;
    QString m_layout;
    bool m_settingsLoaded = false;
    bool m_cameraSelectionVisible = false;
    bool m_keyboardVisible = false;
    bool m_callButtonsBlocked = false;
    QTimer m_cooldownTimer;
    int m_col1Width = 0;
    int m_col2Width = 0;
    int m_footerHeight = 0;
};

} // namespace ui
