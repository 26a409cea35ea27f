/*
 * Connects the state of the account, the calls and the main window with what is on screen: slots
 * turn state changes into signals that open layouts, views and popups, and setters record the
 * window's state. m_currentView and m_history carry the way back, while m_layout and m_appState
 * decide how calls and the home view are opened. The geometry is loaded once at the end of
 * initController() and written back by a delayed timer after changes. initController() has to run
 * before the other methods, because it fetches the settings, toasts, roster and loader they use.
 */
#include "mainformcontroller.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QScreen>
#include <QUrl>
#include <QWindow>

#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "data/chat/conversation.h"
#include "data/environment.h"
#include "data/resource.h"
#include "data/telephony/devicelist.h"
#include "service/chat/chatservice.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "ui/contacts/rostercontroller.h"
#include "ui/environmentflags.h"
#include "ui/toastcontroller.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"
#include "util/ui/callback.h"
#include "util/urlsafety.h"

Q_LOGGING_CATEGORY(lcMainForm, "ui.MainFormController")

namespace ui {

namespace {

// These names are compared with m_currentView, m_layout and m_appState and are also sent out in
// openView(), so a changed spelling has to be changed on the receiving side as well.
const QString kRosterView = QStringLiteral("RosterView");
const QString kStartView = QStringLiteral("StartView");
const QString kMainLayout = QStringLiteral("MainLayout");
const QString kAndroidSwipe = QStringLiteral("AndroidSwipeControlCallLayout");
const QString kMiniMode = QStringLiteral("miniMode");
const QString kNormalMode = QStringLiteral("normalMode");
const QString kExpandedMode = QStringLiteral("expandedMode");

// loadGeometry() reads the same keys that onSavePosition() writes; both must use these constants
// for the window to return to its place.
const QString kWidthKey = QStringLiteral("mainForm~width");
const QString kHeightKey = QStringLiteral("mainForm~height");
const QString kXKey = QStringLiteral("mainForm~xPosition");
const QString kYKey = QStringLiteral("mainForm~yPosition");
const QString kScreenKey = QStringLiteral("mainForm~activeScreen");

int parseInt(const QVariant &value)
{
    // Text that is no decimal integer gives 0: "720" becomes 720, while "12.5" and an empty text
    // become 0.
    bool ok = false;
    const int number = value.toString().toInt(&ok, 10);
    return ok ? number : 0;
}

// Centre of a rectangle, counting its last column and row as inside.
QPoint centreOf(const QRect &area)
{
    // An area of 1920 by 1080 at the origin has right 1919 and bottom 1079, so its centre is (959,
    // 539). The null rectangle used when there is no screen gives (0, 0).
    return QPoint((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2);
}

} // namespace

// The call buttons' cooldown needs nothing of the registry: it works from
// construction on.
MainFormController::MainFormController()
{
    m_cooldownTimer.setSingleShot(true);
    m_cooldownTimer.setInterval(500);
    // A coarse timer may fire up to 5 % early: the block lasts its full
    // half second.
    m_cooldownTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_cooldownTimer, &QTimer::timeout, this, [this] {
        // The signal is sent only if the block was really on, so views are not told of a change
        // that did not happen.
        if (m_callButtonsBlocked) {
            m_callButtonsBlocked = false;
            emit callButtonsBlockedChanged();
        }
    });
}

MainFormController::~MainFormController() = default;

bool MainFormController::envFlag(const char *name, bool defaultValue) const
{
    return environmentFlag(account(), name, defaultValue);
}

data::Conversation *MainFormController::conversation() const
{
    return account()->conversation();
}

data::call::PhonecallList *MainFormController::calls() const
{
    return account()->calls();
}

bool MainFormController::hasWaitingCall() const
{
    return !calls()->findWaitingCall().isNull();
}

data::call::PhonecallPtr MainFormController::activeCall() const
{
    // The result may be null when no call is active; callers here test it before use.
    return calls()->activeCall();
}

void MainFormController::configure()
{
    registry()->get<service::SettingsStore>();
    // The parser has to know an option before it parses the command line, otherwise it treats it
    // as unknown. That is why this is done here and not in initController().
    service::SettingsStore::commandLineParser().addOption(QCommandLineOption(
            QStringLiteral("minimized"),
            QStringLiteral("Do not open the main window on startup. Via Environment: Set VX_MINIMIZED to any value")));
}

void MainFormController::stop() {}

void MainFormController::initController()
{
    m_settings = registry()->get<service::SettingsStore>();
    m_rosterController = registry()->get<RosterController>();
    m_toastController = registry()->get<ToastController>();
    m_uiLoader = registry()->get<UILoader>();

    // Single shot and restarted by every change, so the geometry is written one second after the
    // last one.
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(1000);
    connect(&m_saveTimer, &QTimer::timeout, this, &MainFormController::onSavePosition);

    data::Account *acc = account();
    connect(acc, &data::Account::connectionStateChanged, this, &MainFormController::onConnectionStateChanged);
    connect(acc, &data::Account::storeStateChanged, this, &MainFormController::onStoreStateChanged);
    connect(acc, &data::Account::clearData, this, &MainFormController::onClearData);
    connect(conversation(), &data::Conversation::openGroupDetails, this, &MainFormController::openGroupDetails);
    connect(calls(), &data::call::PhonecallList::newPhonecall, this, &MainFormController::onNewPhonecallSignal);
    // Both signals lead to the same slot because the chat counts as active only if the right view
    // is open and the window is active too.
    connect(this, &MainFormController::mainFormActiveChanged, this, &MainFormController::onChatViewActiveChanged);
    connect(this, &MainFormController::currentViewChanged, this, &MainFormController::onChatViewActiveChanged);
    auto platform = registry()->get<service::PlatformService>();
    connect(platform.data(), &service::PlatformService::globalShortcutPressed, this,
            &MainFormController::onGlobalShortcutPressed);
    auto chat = registry()->get<service::ChatService>();
    connect(chat.data(), &service::ChatService::autoClosedConversation, this, &MainFormController::goBack);
    // The settings box width is computed from the window width and has no stored value of its own,
    // so its change signal is passed on from here.
    connect(this, &MainFormController::widthChanged, this, &MainFormController::settingsBoxWidthChanged);
    connect(acc->environment(), &data::Environment::isInitializedChanged, this,
            &MainFormController::onEnvironmentInitializedChanged);
    // While the keyboard is hidden a reported height counts as 0, so a late height change cannot
    // bring the footer space back.
    connect(this, &MainFormController::keyboardHeightChanged, this,
            [this](double height) { onUpdateFooterHeight(m_keyboardVisible ? int(height) : 0); });

    m_mainFormMinimized = !m_settings->isSet(QStringLiteral("minimized"), QString(), QStringLiteral("MINIMIZED"));

    // Comes last: it emits the geometry signals, which the connections above must already carry,
    // and it uses m_settings and m_toastController.
    loadGeometry();
}

void MainFormController::onClearData()
{
    // A later openMainLayout() without a view name opens the roster, as it falls back to
    // m_currentView.
    m_currentView = kRosterView;
}

void MainFormController::onConnectionStateChanged()
{
    switch (account()->currentConnectionState()) {
    case data::Account::ConnectionNoCredentials:
    case data::Account::ConnectionCredentialsInvalid:
        // Drawers are closed before the login pane is loaded, so that none stays open over it.
        emit closeAllDrawerIfNeccessary();
        emit loadLoginPane();
        break;
    case data::Account::ConnectionConnecting:
        // Only a client that is not initialized yet shows the synchronization pane; a reconnect
        // later on leaves the user's view alone.
        if (!envFlag("isInitialized"))
            emit loadClientSynchronizationPane();
        break;
    case data::Account::ConnectionFailed:
        // A failed connection closes the drawers but keeps the current layout.
        emit closeAllDrawerIfNeccessary();
        break;
    default:
        break;
    }
}

void MainFormController::onStoreStateChanged()
{
    // Creating and migrating a store share one pane. States not listed here change nothing on
    // screen.
    switch (account()->storeState()) {
    case data::Account::StoreCreating:
    case data::Account::StoreMigrating:
        emit loadClientInitializationPane();
        break;
    case data::Account::StoreFailure:
        emit loadStoreFailedPane();
        break;
    case data::Account::StoreReady:
        onStoreReady();
        break;
    default:
        break;
    }
}

void MainFormController::onStoreReady()
{
    if (!envFlag("isInitialized") && envFlag("isAndroid"))
        emit loadClientInitializationPane();
    else
        openMainLayout();
    resetHistoryStack();
    if (envFlag("isDesktop", true))
        m_currentView = kStartView;
    updateAppState();
    // Sent without comparing with the former view, so onChatViewActiveChanged() runs even if the
    // view's name stays the same.
    emit currentViewChanged();
    emit reloadViewFromDatabase();
    emit appStateChanged();
}

void MainFormController::onEnvironmentInitializedChanged()
{
    // Only the loss of the flag is handled here: the remembered view is dropped and the layout is
    // loaded again with an empty view name.
    if (envFlag("isInitialized"))
        return;
    m_currentView.clear();
    openMainLayout();
}

void MainFormController::openMainLayout(const QString &view)
{
    // The order of the checks sets the priority: a failed store hides everything else, then
    // missing credentials lead to the login, and only after both does the main layout load.
    // Callers may therefore call this at any time without testing these states themselves.
    if (account()->storeState() == data::Account::StoreFailure) {
        emit loadStoreFailedPane();
        return;
    }
    if (account()->currentConnectionState() == data::Account::ConnectionNoCredentials) {
        emit closeAllDrawerIfNeccessary();
        emit loadLoginPane();
        return;
    }
    // The layout is requested before the view that is to be shown inside it. An empty argument
    // means the current view.
    emit loadMainLayout(false);
    emit openView(view.isEmpty() ? m_currentView : view, QString());
}

// --- geometry ---------------------------------------------------------------

QRect MainFormController::activeScreen() const
{
    // Leaves out areas reserved by the system, such as task bars. Without a screen the result is a
    // null rectangle, which contains no point.
    return m_activeScreen ? m_activeScreen->availableGeometry() : QRect();
}

void MainFormController::loadGeometry()
{
    const auto screens = QGuiApplication::screens();
    // On mobile devices the window fills the whole first screen, and no stored values are read.
    if (envFlag("isMobile")) {
        m_activeScreen = screens.value(0);
        const QRect full = m_activeScreen ? m_activeScreen->geometry() : QRect();
        m_xPosition = full.x();
        m_yPosition = full.y();
        m_width = full.width();
        m_height = full.height();
    } else {
        auto setting = [this](const QString &key, const QString &defaultValue) {
            // The default applies only through resolveValue(); a value that is present but
            // unreadable as an integer ends up as 0.
            return parseInt(m_settings->resolveValue(QString(), key, QString(), defaultValue));
        };
        m_width = setting(kWidthKey, QStringLiteral("1280"));
        m_height = setting(kHeightKey, QStringLiteral("720"));
        const int index = setting(kScreenKey, QStringLiteral("0"));
        // The stored index may point to a monitor that is no longer connected. Any index outside
        // the list, including -1, falls back to the first screen, or to null if there is none.
        m_activeScreen = (index >= 0 && index < screens.size()) ? screens.at(index) : screens.value(0);
        const QRect area = activeScreen();
        const QPoint centre = centreOf(area);
        // The default position centres the window. With an area of 1920 by 1080 at the origin and
        // a window of 1280 by 720 it is x = 959 - 640 = 319 and y = 539 - 360 = 179.
        m_xPosition = setting(kXKey, QString::number(centre.x() - m_width / 2));
        m_yPosition = setting(kYKey, QString::number(centre.y() - m_height / 2));
        // The test looks at the middle of the window only, so a window that hangs partly over an
        // edge keeps its stored place: x = -300 with a width of 1280 has its middle at 340.
        if (m_activeScreen && !area.contains(m_xPosition + m_width / 2, m_yPosition + m_height / 2)) {
            m_xPosition = centre.x();
            m_yPosition = centre.y();
        }
    }
    // The members were set directly and not through the setters, so loading does not start the
    // save timer. The signals follow only when all values are set, and no receiver sees a
    // half-loaded geometry.
    emit activeScreenChanged();
    emit xPositionChanged();
    emit yPositionChanged();
    emit widthChanged();
    emit heightChanged();
    emit sizeChanged();
    updateAppState();
    if (envFlag("isRdpMode")) {
        m_toastController->addCustomToast(lcMainForm(), data::ui::Toast::Info,
                                          tr("This client is currently running in RDP mode."), -1,
                                          QStringLiteral("vxComponents/RdpModeInfoToast.qml"),
                                          QStringLiteral("RdpModeInfoToast"), QVariantMap(), true);
    }
}

void MainFormController::setWidth(int width)
{
    if (width == m_width)
        return;
    m_width = width;
    restartSavePositionTimer();
    // A new width moves the window's middle, which decides the active screen. The screen and the
    // mode are updated before widthChanged(), because settingsBoxWidth() reads the mode as soon as
    // receivers ask for it.
    updateActiveScreen();
    updateAppState();
    emit widthChanged();
    emit sizeChanged();
}

void MainFormController::setHeight(int height)
{
    if (height == m_height)
        return;
    m_height = height;
    // The mode depends on the width alone, so it is not computed again here.
    restartSavePositionTimer();
    emit heightChanged();
    emit sizeChanged();
}

void MainFormController::setXPosition(int x)
{
    if (x == m_xPosition)
        return;
    m_xPosition = x;
    restartSavePositionTimer();
    // Moving sideways can take the window's middle to another screen, so the screen is looked up
    // before the change is signalled.
    updateActiveScreen();
    emit xPositionChanged();
}

void MainFormController::setYPosition(int y)
{
    if (y == m_yPosition)
        return;
    m_yPosition = y;
    restartSavePositionTimer();
    emit yPositionChanged();
}

void MainFormController::updateActiveScreen()
{
    // The screen that holds the window's middle is the active one. With x = 1500 and a width of
    // 1280 the middle is at 2140, which lies on a second screen that begins at 1920.
    const QPoint centre(m_xPosition + m_width / 2, m_yPosition + m_height / 2);
    const auto screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (screen->availableGeometry().contains(centre)) {
            m_activeScreen = screen;
            // Sent for each match, even if the screen is the same as before. If no screen contains
            // the middle, the loop ends without a signal and the former screen stays.
            emit activeScreenChanged();
            return;
        }
    }
}

void MainFormController::restartSavePositionTimer()
{
    // start() on a running timer begins its interval anew, so dragging or resizing the window
    // leads to one write at the end instead of one for each step.
    if (envFlag("hasWindowSupport", true))
        m_saveTimer.start();
}

void MainFormController::onSavePosition()
{
    // The screen is stored as its place in the current list. A null screen gives -1, which
    // loadGeometry() reads as the first screen.
    const qint64 index = QGuiApplication::screens().indexOf(m_activeScreen.data());
    m_settings->setIntegers({
            {kHeightKey, m_height},
            {kWidthKey, m_width},
            {kYKey, m_yPosition},
            {kXKey, m_xPosition},
            {kScreenKey, index},
    });
}

void MainFormController::updateAppState()
{
    QString mode;
    // Both limits belong to the wider mode: a width equal to appNormalWidth() is already normal,
    // and one equal to appExpandedWidth() is already expanded.
    if (m_width < VesmorTheme::appNormalWidth())
        mode = kMiniMode;
    else if (m_width < VesmorTheme::appExpandedWidth())
        mode = kNormalMode;
    else
        mode = kExpandedMode;
    // Runs on every width change, but signals only when a limit is crossed.
    if (mode == m_appState)
        return;
    m_appState = mode;
    emit appStateChanged();
}

int MainFormController::settingsBoxWidth() const
{
    // In mini mode a window narrower than 528 gives its full width to the box, as the minimum
    // below would be wider than the window.
    if (m_appState == kMiniMode && m_width < 528)
        return m_width;
    // Takes two fifths of the width, but at least 528: 1280 gives 512 and so 528, while 1920 gives
    // 768.
    return qMax(528, int(float(m_width) / 2.5f));
}

// --- simple properties -------------------------------------------------------

void MainFormController::setMainFormActive(bool active)
{
    // An equal value must not signal, since mainFormActiveChanged() also runs
    // onChatViewActiveChanged().
    if (active == m_mainFormActive)
        return;
    m_mainFormActive = active;
    emit mainFormActiveChanged();
}

void MainFormController::setMainFormMinimized(bool value)
{
    if (value == m_mainFormMinimized)
        return;
    m_mainFormMinimized = value;
    emit mainFormMinimizedChanged();
}

void MainFormController::setPopupOpen(bool open)
{
    if (open == m_popupOpen)
        return;
    m_popupOpen = open;
    emit popupOpenChanged();
}

void MainFormController::setDrawerOpen(bool open)
{
    if (open == m_drawerOpen)
        return;
    m_drawerOpen = open;
    emit drawerOpenChanged();
}

void MainFormController::setLayout(const QString &layout)
{
    // Unlike the setters around it, this one signals even for an equal name, so a layout that was
    // loaded again is reported too. openCall() and openCurrentCall() decide by this value.
    m_layout = layout;
    emit layoutChanged();
}

void MainFormController::setSettingsLoaded(bool loaded)
{
    if (loaded == m_settingsLoaded)
        return;
    m_settingsLoaded = loaded;
    emit settingsLoadedChanged();
}

void MainFormController::setCameraSelectionVisible(bool visible)
{
    if (visible == m_cameraSelectionVisible)
        return;
    m_cameraSelectionVisible = visible;
    emit cameraSelectionVisibleChanged();
}

void MainFormController::setCol1Width(int width)
{
    if (width == m_col1Width)
        return;
    m_col1Width = width;
    emit col1WidthChanged();
}

void MainFormController::setCol2Width(int width)
{
    if (width == m_col2Width)
        return;
    m_col2Width = width;
    emit col2WidthChanged();
}

void MainFormController::setKeyboardVisible(bool visible)
{
    if (visible != m_keyboardVisible) {
        m_keyboardVisible = visible;
        emit keyboardVisibleChanged();
    }
    const QInputMethod *input = QGuiApplication::inputMethod();
    // Done even if the visibility is unchanged, so a repeated call picks up a keyboard that has
    // changed its height in the meantime.
    setFooterHeight(visible && input ? int(input->keyboardRectangle().height()) : 0);
}

void MainFormController::onUpdateFooterHeight(int height)
{
    setFooterHeight(height);
}

void MainFormController::setFooterHeight(int height)
{
    // Zero is handled first, as taking the menu bar from it in mini mode would give a negative
    // footer. For other heights in mini mode the bar's height is deducted: with a bar of 56, a
    // height of 300 leaves 244.
    if (height == 0)
        m_footerHeight = 0;
    else if (m_appState == kMiniMode)
        m_footerHeight = height - VesmorTheme::menubarHeight();
    else
        m_footerHeight = height;
    emit footerHeightChanged();
}

// --- history -----------------------------------------------------------------

void MainFormController::setCurrentView(const QString &view)
{
    if (view == m_currentView)
        return;
    m_currentView = view;
    // These views start a new history. From RosterView by way of ConversationsView to
    // GroupDetailsView the history holds three entries; opening JournalView then leaves
    // JournalView alone in it.
    static const QStringList topLevel = {
            kRosterView, QStringLiteral("JournalView"), QStringLiteral("PhonebookView"), QStringLiteral("CallView"),
            kStartView,  QStringLiteral("TeamView")};
    // m_currentView must already hold the new view, because the reset pushes it. The push that
    // follows then finds it on top and adds nothing.
    if (topLevel.contains(view))
        resetHistoryStack();
    pushToHistoryStack(view);
    emit currentViewChanged();
}

void MainFormController::pushToHistoryStack(const QString &view)
{
    // An equal last entry is not added twice, so a view reopened by goBack(), which is still on
    // top of the history, needs no special case. The same view may appear again further down.
    if (view.isEmpty() || (!m_history.isEmpty() && m_history.last() == view))
        return;
    m_history.append(view);
}

void MainFormController::resetHistoryStack()
{
    // The history then holds just the current view, or nothing if that name is empty.
    m_history.clear();
    pushToHistoryStack(m_currentView);
}

void MainFormController::goBack()
{
    const bool mobile = envFlag("isMobile");
    const bool mini = m_appState == kMiniMode;
    // Home is the roster in mini mode and the start view in the wider modes.
    auto openHome = [this, mini] {
        if (mini)
            emit openView(kRosterView, QString());
        else
            emit openStart(false);
    };
    // With nothing to go back to, a mobile client leaves the foreground and others show the start
    // view.
    if (m_history.isEmpty()) {
        if (mobile)
            emit moveAppToBackground();
        else
            emit openStart(false);
        return;
    }
    // The last entry is the view being left; the one below it becomes the target and stays in the
    // history as the new top.
    m_history.removeLast();
    if (m_history.isEmpty()) {
        if (mobile) {
            // From a lone view on a mobile device the first step back leads to the roster, and
            // only a step back from the roster itself puts the program in the background.
            if (m_currentView == kRosterView)
                emit moveAppToBackground();
            else
                emit openView(kRosterView, QString());
        } else {
            openHome();
        }
        return;
    }
    const QString target = m_history.last();
    // Outside mini mode the start view takes the place of the roster as a target.
    if (!mini && target == kRosterView) {
        emit openStart(false);
        return;
    }
    static const QStringList chatViews = {QStringLiteral("ConversationsView"), QStringLiteral("GroupView"),
                                          QStringLiteral("CreateGroupView")};
    // Chat views need somebody to show. This matters because goBack() also answers
    // autoClosedConversation, when the conversation has just been closed.
    const bool noParticipant = [this] { return !conversation()->activeParticipant(); }();
    // A chat view without a participant and the view for choosing a file's receiver are not
    // reopened; both cases end at the home view. Going back from GroupDetailsView to
    // ConversationsView works only while the conversation has a participant.
    if (!(chatViews.contains(target) && noParticipant) && target != QLatin1String("SelectFileTransferTargetView")) {
        emit openView(target, QString());
        return;
    }
    openHome();
}

// --- chat view ---------------------------------------------------------------

void MainFormController::onChatViewActiveChanged()
{
    static const QStringList chatViews = {QStringLiteral("ConversationsView"), QStringLiteral("GroupView"),
                                          QStringLiteral("UserDetailsView"), QStringLiteral("GroupDetailsView")};
    data::Conversation *conv = conversation();
    // The two details views belong to the open conversation and keep it open. Any view outside the
    // list closes it, even while the window is inactive.
    if (!chatViews.contains(m_currentView))
        conv->closeConversation();
    // Narrower than the list above: on a details view, or with the window inactive, the
    // conversation stays open but does not count as being looked at.
    const bool active =
            (m_currentView == QLatin1String("ConversationsView") || m_currentView == QLatin1String("GroupView"))
            && m_mainFormActive;
    conv->setChatViewActive(active);
}

// --- calls -------------------------------------------------------------------

void MainFormController::openCall(const QString &view)
{
    emit closeAllDrawerIfNeccessary();
    // The swipe layouts are used only while no call is waiting. With a waiting call the request
    // falls through to the normal call view below.
    if (view == kAndroidSwipe && !hasWaitingCall()) {
        const data::call::PhonecallPtr call = activeCall();
        if (call && call->isDoorbellCall())
            emit openIncomingDoorbellCallLayout();
        else
            emit openAndroidSwipeControlCallLayout();
        return;
    }
    // The main layout is loaded only if another one is shown, since loading it again would also
    // reopen the current view before the call view.
    if (m_layout != kMainLayout)
        openMainLayout();
    emit openView(QStringLiteral("CallView"), QString());
    emit focusDialpadInput();
}

void MainFormController::openCallView(const QString &view)
{
    const data::DeviceList *devices = account()->devices();
    const int callCount = calls()->callsCount();
    // The order of the branches is the rule: a missing phone comes before missing calls, then
    // waiting, incoming and active calls. A requested view name only adds to its own branch and
    // cannot skip an earlier one, so asking for CallWaitingView without any call still opens the
    // view for no active call.
    if (envFlag("isDesktop", true) && devices->isSelectedDeviceGsmOnly()) {
        emit openNoPhoneView();
    } else if (view == QLatin1String("NoPhoneView") || devices->size() == 0) {
        emit openNoPhoneView();
    } else if (view == QLatin1String("NoCallActiveView") || callCount == 0) {
        emit openNoCallActiveView();
    } else if (view == QLatin1String("CallWaitingView") || hasWaitingCall()) {
        emit openCallWaitingView();
    } else if (view == QLatin1String("IncomingCallView") || calls()->hasIncomingCallWhileIdle()) {
        const data::call::PhonecallPtr call = activeCall();
        if (call && call->isDoorbellCall()) {
            // The doorbell is asked to the foreground before its view opens.
            emit doorbellToForeground();
            emit openIncomingDoorbellCallView();
        } else {
            emit openIncomingCallView();
        }
    } else {
        emit openCallActiveView();
    }
}

void MainFormController::onNewPhonecallSignal()
{
    emit closeAllDrawerIfNeccessary();
    // The rule reads the active call, which need not be the new one.
    const data::call::PhonecallPtr call = activeCall();
    // The swipe layout is for a ringing call that a push message brought to the Android app, and
    // the call must be incoming or temporary. A null call ends the test at once, and the normal
    // call view opens.
    const bool swipe = call && envFlag("isAndroidApp") && call->isFromPush()
                       && (!call->outbound() || call->isTemporaryCall())
                       && call->state() == data::call::Phonecall::Ringing;
    openCall(swipe ? kAndroidSwipe : QString());
}

void MainFormController::openCurrentCall()
{
    // The swipe layout already shows the call, so the window only needs to come to the front;
    // loading the main layout would replace it.
    if (m_layout == kAndroidSwipe) {
        emit showMainForm();
        return;
    }
    emit showMainForm();
    openMainLayout();
    openCall();
}

void MainFormController::copyNumberToDialpad(const QString &number)
{
    // Below the expanded mode the call view is opened first, and the number is sent after it. In
    // expanded mode the view stays as it is.
    if (m_appState != kExpandedMode)
        openCall();
    // With a call present the number goes to the dialpad for adding another call, otherwise to the
    // normal one.
    if (calls()->callsCount() <= 0)
        emit insertNumberToDialpad(number);
    else
        emit insertNumberToAddNewCallDialpad(number);
}

void MainFormController::onGlobalShortcutPressed(const QString &actionName)
{
    if (actionName == QLatin1String("smartOffhook")) {
        // One shortcut serves three cases: a ringing call is accepted, a busy one is hung up, and
        // without a call or in other states the call view opens.
        const data::call::PhonecallPtr call = activeCall();
        if (call && call->state() == data::call::Phonecall::Ringing) {
            emit call->doAccept();
        } else if (call && call->state() == data::call::Phonecall::Busy) {
            qCDebug(lcMainForm) << "hangup call:" << call->id();
            emit call->doHangup();
        } else {
            openCall();
        }
    } else if (actionName == QLatin1String("showWindow")) {
        // Hides the window only if it is both visible and active. A window that is open behind
        // others is brought to the front first, and a second press hides it.
        if (isMainFormVisible() && m_mainFormActive)
            hideMainForm();
        else
            emit showMainForm();
    }
}

void MainFormController::restartCallButtonsCooldownTimer()
{
    // The signal is sent at the start of a block only, but the timer restarts with each call:
    // presses at 0 and 300 ms keep the buttons blocked until 800 ms.
    if (!m_callButtonsBlocked) {
        m_callButtonsBlocked = true;
        emit callButtonsBlockedChanged();
    }
    m_cooldownTimer.start();
}

// --- roster entries ----------------------------------------------------------

// Controllers of other areas, found by the object name the registry gives
// them; a missing one is as fatal as a failed typed lookup.
QObject *MainFormController::controllerNamed(const char *name) const
{
    // The name is plain text that the compiler cannot check, so renaming a controller has to be
    // repeated in the calls below. Only direct children of the registry are searched.
    QObject *found = registry()->findChild<QObject *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (!found)
        qFatal("No such service: ui::%s", name);
    return found;
}

void MainFormController::openRosterEntry(const QString &name)
{
    qCDebug(lcMainForm).noquote() << "Open roster entry: " + name;
    // The kind of an entry is read from the part after the last slash, while the full name is
    // passed on: "a/b/user-7" is tested as "user-7". A name without a slash is tested whole, and
    // one that matches no branch opens nothing.
    const QString last = name.section(QLatin1Char('/'), -1);
    if (last.startsWith(QLatin1String("user-")) || last.startsWith(QLatin1String("group-"))) {
        // The call is resolved at run time, so the method's name and argument types must match
        // exactly. A mismatch compiles and only logs a warning when used.
        QMetaObject::invokeMethod(controllerNamed("ChatController"), "openConversation", Q_ARG(QString, name),
                                  Q_ARG(qlonglong, -1));
    } else if (last.startsWith(QLatin1String("queue-"))) {
        // The team is selected in both controllers before the view opens, so the view starts with
        // the right one.
        QMetaObject::invokeMethod(controllerNamed("TeamController"), "selectTeam", Q_ARG(QString, name));
        controllerNamed("WhatsappController")->setProperty("selectedTeam", name);
        emit openTeamView();
    } else if (data::resource::isPhonebook(name)) {
        openPhonebookEntry(name);
    } else if (last.startsWith(QLatin1String("extensionswitch-"))) {
        // The selection is set before the details open, here as for the doorbell below.
        m_rosterController->setSelectedExtensionSwitch(name);
        emit openExtensionSwitchDetails();
    } else if (last.startsWith(QLatin1String("doorbell-"))) {
        m_rosterController->setSelectedDoorbell(name);
        emit openDoorbellDetails();
    }
}

// The entry is fetched from the server; its details open once it is there.
void MainFormController::openPhonebookEntry(const QString &name)
{
    // Full resource names are reduced to their id; other names are taken as the id already.
    const QString id = name.startsWith(QLatin1String("phonebooks/")) ? data::resource::idStringOf(name) : name;
    auto *callback = new util::ui::Callback(this);
    connect(callback, &util::ui::Callback::success, this, [this, callback] {
        emit openPhonebookDetails();
        // The callback is the sender of the running signal, so it must not be deleted directly;
        // deleteLater() waits until control is back in the event loop. The failure branch does the
        // same.
        callback->deleteLater();
    });
    connect(callback, &util::ui::Callback::failure, this, [this, callback](const QString &reason) {
        registry()->get<ToastController>()->warning(lcMainForm(), tr("Could not open phonebook entry. %1").arg(reason),
                                                    QStringLiteral("notFetchPhonebookEntry"), 5000);
        callback->deleteLater();
    });
    // The connections above must exist before this call, as the answer could otherwise arrive
    // unheard.
    QMetaObject::invokeMethod(controllerNamed("PhonebookController"), "fetchPhonebookEntryById", Q_ARG(QString, id),
                              Q_ARG(util::ui::Callback *, callback));
}

// --- popups and window -------------------------------------------------------

void MainFormController::openChangePasswordPopup()
{
    // The popups below differ only in their QML path and options. The path is plain text, so a
    // moved QML file has to be changed here too.
    emit openPopup(QStringLiteral("roster/ChangePasswordPopup.qml"));
}

void MainFormController::openActionPopup()
{
    emit openPopup(QStringLiteral("mainContent/settings/ActionPopup.qml"));
}

void MainFormController::configureBlf()
{
    emit openPopup(QStringLiteral("mainContent/settings/ConfigureBlf.qml"));
}

void MainFormController::configureProfile()
{
    emit openPopup(QStringLiteral("mainContent/settings/ConfigureProfile.qml"));
}

void MainFormController::configureProfileAction()
{
    emit openPopup(QStringLiteral("mainContent/settings/ConfigureProfileAction.qml"));
}

void MainFormController::configureProfileTimeTrigger()
{
    emit openPopup(QStringLiteral("mainContent/settings/ConfigureProfileTimeTrigger.qml"));
}

void MainFormController::selectProfileTriggerType()
{
    emit openPopup(QStringLiteral("mainContent/settings/SelectProfileTriggerType.qml"));
}

void MainFormController::selectProfileActionType(bool activateAction)
{
    emit openPopup(QStringLiteral("mainContent/settings/SelectProfileActionType.qml"),
                   {{QStringLiteral("activateAction"), activateAction}});
}

void MainFormController::startPairing(const QString &deviceName)
{
    emit openPopup(QStringLiteral("mainContent/settings/pairing/PairingView.qml"),
                   {{QStringLiteral("deviceName"), deviceName}});
}

void MainFormController::openUnpairRequest(const QString &deviceName)
{
    emit openPopup(QStringLiteral("mainContent/settings/pairing/UnpairRequest.qml"),
                   {{QStringLiteral("deviceName"), deviceName}});
}

void MainFormController::openRequest(const QString &title, const QString &question, QObject *callback)
{
    // The callback is only handed on to the receiver of the signal; it is neither kept nor deleted
    // here.
    emit openPopup(QStringLiteral("vxComponents/RequestPopup.qml"),
                   {{QStringLiteral("title"), title}, {QStringLiteral("question"), question}}, callback);
}

void MainFormController::openToastPopup(const data::ui::ToastQmlProxy &toast, const QVariantMap &options)
{
    // A proxy without an item has no toast to show details for, so the request is dropped.
    if (toast.item())
        emit openToastDetails(toast, options);
}

bool MainFormController::isOpenableUrl(const QUrl &url)
{
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                                        QStringLiteral("tel"), QStringLiteral("sip")};
    // The list names what is allowed, so an unknown scheme is refused by default. So is text
    // without any scheme, as its empty scheme is not in the list.
    return url.isValid() && schemes.contains(url.scheme().toLower());
}

void MainFormController::openUrlExternally(const QString &target)
{
    // The log names the scheme and host only: links carry names and numbers.
    const QUrl url = util::withoutMailAttachments(QUrl(target, QUrl::TolerantMode));
    qCDebug(lcMainForm).noquote() << "Open url externally: " + util::loggableUrl(url);
    // Links come from server and user texts: only web, mail and telephony
    // addresses may leave the program, never files or other handlers.
    if (!isOpenableUrl(url)) {
        qCWarning(lcMainForm).noquote() << "Refused to open url with scheme" << url.scheme();
        return;
    }
    if (!QDesktopServices::openUrl(url)) {
        // Toasts are logged too: the short form.
        m_toastController->warning(lcMainForm(), tr("Unable to open link: %1").arg(util::loggableUrl(url)),
                                   QStringLiteral("openUrlFailureWarning"), 5000);
    }
}

void MainFormController::restartApplication()
{
    // The restart waits for the event loop, so the handler that asked for it can finish first.
    QTimer::singleShot(0, this, [] {
        QCoreApplication *app = QCoreApplication::instance();
        // QCoreApplication itself has no restart(), so the running application class must offer it
        // as an invokable method. The check gives a clear message where invokeMethod() would only
        // fail.
        if (app->metaObject()->indexOfMethod("restart()") < 0) {
            qCCritical(lcMainForm) << "Can't restart. qApp has no restart() method.";
            return;
        }
        QMetaObject::invokeMethod(app, "restart");
    });
}

void MainFormController::setOverrideCursor(Qt::CursorShape cursor)
{
    // Qt keeps override cursors on a stack. The same shape set twice adds one entry, but a
    // different shape adds another, so a wait cursor followed by a hand needs two restores to get
    // back to the normal pointer.
    if (!QGuiApplication::overrideCursor())
        QGuiApplication::setOverrideCursor(QCursor(cursor));
    if (QGuiApplication::overrideCursor()->shape() != cursor)
        QGuiApplication::setOverrideCursor(QCursor(cursor));
}

void MainFormController::restoreOverrideCursor()
{
    // Takes off the top entry only, which brings back the shape set before it, if there is one.
    QGuiApplication::restoreOverrideCursor();
}

bool MainFormController::isMainFormVisible() const
{
    // The window can be missing before the loader has made it; that counts as not visible. A
    // minimised window counts as visible, because only the hidden state is tested.
    const QWindow *window = m_uiLoader ? m_uiLoader->mainFormWindow() : nullptr;
    return window && window->visibility() != QWindow::Hidden;
}

void MainFormController::onShowMainForm()
{
    QWindow *window = m_uiLoader ? m_uiLoader->mainFormWindow() : nullptr;
    if (!window)
        return;
    window->raise();
    window->requestActivate();
    // show() applies the platform's default window state, so calling it on a maximised window
    // could change its size. Windows that are already on screen are therefore only raised and
    // activated.
    if (window->visibility() == QWindow::Hidden || window->visibility() == QWindow::Minimized)
        window->show();
}

void MainFormController::hideMainForm()
{
    // Without a loader or a window there is nothing to hide, and the call has no effect.
    if (QWindow *window = m_uiLoader ? m_uiLoader->mainFormWindow() : nullptr)
        window->hide();
}

} // namespace ui
