import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import net.vesmor.account
import net.vesmor.theme
import "vxComponents"

ApplicationWindow {
    id: mainWindow

    property bool componentCompleted: false
    readonly property var main: mainLoader.item
    readonly property bool settingsOpen: settingsLoader.item !== null && settingsLoader.y === 0
    readonly property var activePhonecallProxy: account.calls && account.calls.activeCall !== undefined
                                                ? account.calls.activeCall : null
    readonly property var activeCall: activePhonecallProxy && activePhonecallProxy.item !== undefined
                                      ? activePhonecallProxy.item : null
    readonly property bool shortcutsUsable: account.storeState === Account.StoreReady
                                            && account.environment.shortcutControllerAvailable === true
                                            && ShortcutController !== null
    readonly property bool popupOpen: popupLoader.item !== null && popupLoader.item.visible === true
    readonly property alias popup: popupLoader
    readonly property int criticalToastPopupHeight: criticalToasts.height
    readonly property int errorToastPopupHeight: errorToasts.visible ? errorToasts.height : 0
    readonly property int infoToastPopupHeight: infoToasts.height
    readonly property int infiniteToastPopupHeight: infiniteToasts.visible ? infiniteToasts.height : 0
    readonly property bool environmentInitialized: account.environment ? account.environment.isInitialized === true : false

    width: 1280
    height: 720
    x: 0
    y: 0
    minimumWidth: VesmorTheme.appMiniWidth
    minimumHeight: VesmorTheme.minAppHeight
    flags: Qt.Window | Qt.WindowFullscreenButtonHint
    color: VesmorTheme.background1
    title: qsTr("vesmor")
    visible: MainFormController.mainFormMinimized

    Universal.theme: VesmorTheme.theme === Vesmor.Light ? Universal.Light : Universal.Dark
    Universal.accent: VesmorTheme.highlightRed
    Universal.background: VesmorTheme.background1
    Universal.foreground: VesmorTheme.text1

    // Loads a pane by its name unless it is shown already; a pane that
    // cannot be loaded is reported by the loader and the old one stays.
    function loadPane(name, force) {
        MainFormController.layout = name
        if (!force && mainLoader.item && mainLoader.item.objectName === name)
            return
        const component = UILoader.loadQmlComponent("view/" + name + ".qml", mainLoader)
        if (component)
            mainLoader.sourceComponent = component
    }

    function loadClientInitializationPane() { loadPane("ClientInitializationPane", false) }
    function loadClientSynchronizationPane() { loadPane("ClientSynchronizationPane", false) }
    function loadMainLayout(force) { loadPane("MainLayout", force === true) }
    function loadLoginPane() { loadPane("LoginPane", false) }
    function loadWrongCredentials() { loadPane("WrongCredentials", false) }
    function loadStoreFailedPane() { loadPane("StoreFailedPane", false) }
    function loadAndroidSwipeControlCallLayout() { loadPane("AndroidSwipeControlCallLayout", false) }
    function loadIncomingDoorbellCallLayout() { loadPane("IncomingDoorbellCallLayout", false) }

    // The video-app layout has no object name and is loaded anew each time.
    function loadBowserLayout(bowserUrl) {
        MainFormController.layout = "BowserLayout"
        const component = UILoader.loadQmlComponent("view/BowserLayout.qml", mainLoader)
        if (!component)
            return
        mainLoader.sourceComponent = component
        if (mainLoader.item && mainLoader.item.url !== undefined)
            mainLoader.item.url = bowserUrl
    }

    // Slides the settings in at the given section; a request that comes
    // before the layer has loaded is carried out once it has.
    function loadSettingsLayout(section) {
        if (settingsLoader.status !== Loader.Ready) {
            settingsLoader.pendingSection = section === undefined ? "" : section
            return
        }
        settingsLoader.item.openSection(section === undefined ? "" : section)
        settingsLoader.slideIn()
    }

    // Closes the frontmost overlay: the popup, then the settings, then the
    // innermost drawer.
    function handleOverlayOnBack() {
        if (popupOpen) {
            popupLoader.item.close()
            popupLoader.source = ""
            return true
        }
        if (settingsOpen) {
            settingsLoader.item.closeInnermost()
            return true
        }
        if (MainFormController.drawerOpen) {
            MainFormController.closeInnermostDrawer()
            return true
        }
        return false
    }

    function openPopup(qmlPath, options, callback) {
        if (popupLoader.item)
            popupLoader.item.close()
        if (options)
            popupLoader.setSource(qmlPath, options)
        else
            popupLoader.setSource(qmlPath)
        if (!popupLoader.item)
            return
        if (callback)
            popupLoader.item.callback = callback
        popupLoader.item.open()
    }

    function openToastPopup(toast, options) {
        const path = options ? options["detailsPopupPath"] : undefined
        if (!path) {
            console.warn("Could not open toast details popup, popup path is not set")
            return
        }
        const properties = { "toast": toast }
        for (const key in options) {
            if (key !== "detailsPopupPath")
                properties[key] = options[key]
        }
        popupLoader.setSource(path, properties)
        if (popupLoader.item)
            popupLoader.item.open()
    }

    Component.onCompleted: {
        if (account.environment && account.environment.hasWindowSupport === false) {
            MainFormController.width = width
            MainFormController.height = height
            MainFormController.xPosition = x
            MainFormController.yPosition = y
        } else {
            width = MainFormController.width
            height = MainFormController.height
            x = MainFormController.xPosition
            y = MainFormController.yPosition
        }
        componentCompleted = true
        MainFormController.openMainLayout()
    }

    onWidthChanged: if (componentCompleted) MainFormController.width = width
    onHeightChanged: if (componentCompleted) MainFormController.height = height
    onXChanged: if (componentCompleted) MainFormController.xPosition = x
    onYChanged: if (componentCompleted) MainFormController.yPosition = y
    onPopupOpenChanged: MainFormController.popupOpen = popupOpen
    onActiveChanged: MainFormController.mainFormActive = active
    onClosing: MainFormController.mainFormActive = false

    Connections {
        target: MainFormController
        function onBack() {
            const own = ["TransferCallView", "DtmfView", "AddNewCallView", "CallDetailsView",
                         "GroupDetailsView", "GroupParticipants", "JournalView", "TeamView"]
            if (own.indexOf(MainFormController.currentView) >= 0)
                return
            if (mainWindow.handleOverlayOnBack())
                return
            if (MainFormController.currentView === "SearchView") {
                MainFormController.openStart(false)
                return
            }
            MainFormController.goBack()
        }
        function onOpenPopup(popupPath, options, callback) { mainWindow.openPopup(popupPath, options, callback) }
        function onLoadLoginPane() { mainWindow.loadLoginPane() }
        function onLoadWrongCredentials() { mainWindow.loadWrongCredentials() }
        function onLoadClientInitializationPane() { mainWindow.loadClientInitializationPane() }
        function onLoadClientSynchronizationPane() { mainWindow.loadClientSynchronizationPane() }
        function onLoadStoreFailedPane() { mainWindow.loadStoreFailedPane() }
        function onLoadMainLayout(force) { mainWindow.loadMainLayout(force) }
        function onOpenToastDetails(toast, options) { mainWindow.openToastPopup(toast, options) }
        function onCloseSettings() {
            settingsLoader.slideOut()
            MainFormController.settingsClosed()
        }
        function onCloseAllDrawerIfNeccessary() {
            if (mainWindow.settingsOpen)
                MainFormController.closeSettings()
        }
        function onOpenSelectOutboundRule() { mainWindow.openPopup("call/SelectOutboundRulePopup.qml") }
        function onOpenConfigureHandsfreePopup() {
            mainWindow.openPopup("mainContent/settings/ConfigureHandsfreePopup.qml")
        }
        function onOpenDoorbellPopup() { mainWindow.openPopup("vxComponents/DoorbellPopup.qml") }
        function onOpenAdvancedAudioSettingsPopup() {
            mainWindow.openPopup("mainContent/settings/AdvancedAudioSettingsPopup.qml")
        }
        function onOpenTransfer(phonecall) {
            mainWindow.loadMainLayout()
            mainWindow.main.openTransfer(phonecall)
        }
        function onOpenDtmf(phonecall) {
            mainWindow.loadMainLayout()
            mainWindow.main.openDtmf(phonecall)
        }
        function onOpenCallDetails(phonecall) {
            mainWindow.loadMainLayout()
            mainWindow.main.openCallDetails(phonecall)
        }
        function onOpenAddNewCall() {
            mainWindow.loadMainLayout()
            mainWindow.main.openAddNewCall()
        }
        function onOpenSettings(section) { mainWindow.loadSettingsLayout(section) }
        function onOpenAndroidSwipeControlCallLayout() { mainWindow.loadAndroidSwipeControlCallLayout() }
        function onOpenIncomingDoorbellCallLayout() {
            MainFormController.layout = "IncomingDoorbellCallLayout"
            const call = mainWindow.activeCall
            if (call && call.inbound === true && call.state === "Ringing")
                mainWindow.loadIncomingDoorbellCallLayout()
        }
        function onCloseDoorbellCallFullscreen() {
            mainWindow.loadMainLayout()
            const call = mainWindow.activeCall
            if (call && call.isDoorbell === true) {
                RosterController.setSelectedDoorbell(call.participantName)
                MainFormController.openDoorbellDetails()
            } else {
                MainFormController.openView(MainFormController.currentView, "")
            }
        }
        function onOpenBowserView(url) { mainWindow.loadBowserLayout(url) }
    }

    Connections {
        target: PlatformController
        // After the system wakes up the lasting toasts no longer push the
        // content up.
        function onWakeup() {
            if (mainLoader.anchors.bottomMargin !== 0)
                mainLoader.anchors.bottomMargin = 0
        }
    }

    Shortcut {
        objectName: "appMiniShortcut"
        sequence: mainWindow.shortcutsUsable ? ShortcutController.appMini : ""
        enabled: mainWindow.shortcutsUsable && String(sequence) !== ""
        context: Qt.ApplicationShortcut
        onActivated: mainWindow.width = VesmorTheme.appMiniWidth
    }
    Shortcut {
        objectName: "appNormalShortcut"
        sequence: mainWindow.shortcutsUsable ? ShortcutController.appNormal : ""
        enabled: mainWindow.shortcutsUsable && String(sequence) !== ""
        context: Qt.ApplicationShortcut
        onActivated: mainWindow.width = VesmorTheme.appExpandedWidth - 1
    }
    Shortcut {
        objectName: "appExpandedShortcut"
        sequence: mainWindow.shortcutsUsable ? ShortcutController.appExpanded : ""
        enabled: mainWindow.shortcutsUsable && String(sequence) !== ""
        context: Qt.ApplicationShortcut
        onActivated: mainWindow.width = VesmorTheme.appExpandedWidth + 200
    }

    Loader {
        id: popupLoader
        anchors.fill: parent
    }

    ToastArea {
        id: criticalToasts
        y: 0
        width: parent.width
        model: ToastController.criticalToastProxyModel
    }

    ToastArea {
        id: errorToasts
        y: criticalToasts.height
        width: parent.width
        visible: mainWindow.environmentInitialized
        model: ToastController.errorToastProxyModel
    }

    Loader {
        id: mainLoader
        objectName: "mainLoader"
        anchors.fill: parent
        anchors.topMargin: mainWindow.errorToastPopupHeight + mainWindow.criticalToastPopupHeight
        // The toasts at the bottom lie above the panes, so the panes end
        // above them: no toast covers a pane's own bottom row (the chat's
        // message field, the call buttons).
        anchors.bottomMargin: mainWindow.infiniteToastPopupHeight + mainWindow.infoToastPopupHeight
        // Loaded as the loader completes, before the window's completion
        // handler asks the controller for the pane to show.
        source: "ClientInitializationPane.qml"
    }

    // The settings layer waits above the window and slides down over it.
    Loader {
        id: settingsLoader
        objectName: "settingsLoader"

        readonly property real hiddenY: -2 * mainWindow.height
        property var pendingSection: undefined

        function slideIn() {
            slideOutAnimation.stop()
            slideInAnimation.start()
        }

        function slideOut() {
            slideInAnimation.stop()
            slideOutAnimation.start()
        }

        x: 0
        y: hiddenY
        width: mainWindow.width
        height: mainWindow.height
        asynchronous: true
        active: mainWindow.componentCompleted
        visible: mainWindow.componentCompleted
        source: "SettingsLayout.qml"

        onStatusChanged: {
            if (status !== Loader.Ready)
                return
            MainFormController.settingsLoaded = true
            if (pendingSection !== undefined) {
                const section = pendingSection
                pendingSection = undefined
                mainWindow.loadSettingsLayout(section)
            }
        }
        Component.onDestruction: MainFormController.settingsLoaded = false

        NumberAnimation {
            id: slideInAnimation
            target: settingsLoader
            property: "y"
            to: 0
            duration: 500
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            id: slideOutAnimation
            target: settingsLoader
            property: "y"
            to: settingsLoader.hiddenY
            duration: 250
            easing.type: Easing.InOutQuad
            // Closed, the layer follows the window's height again.
            onFinished: settingsLoader.y = Qt.binding(() => settingsLoader.hiddenY)
        }
    }

    ProgressBar {
        objectName: "syncProgress"
        y: mainWindow.errorToastPopupHeight + mainWindow.criticalToastPopupHeight
        width: parent.width
        height: 4
        z: Vesmor.ZToast
        from: 0
        to: 1
        value: account.syncPercentage / 100
        visible: mainLoader.item !== null && mainLoader.item.objectName === "MainLayout" && account.isSyncing
                 && mainWindow.environmentInitialized
        background: Item {}
        contentItem: Item {
            Rectangle {
                width: parent.width * (account.syncPercentage / 100)
                height: parent.height
                color: VesmorTheme.highlightRed
            }
        }
    }

    ToastArea {
        id: infoToasts
        y: mainWindow.height - height - mainWindow.infiniteToastPopupHeight
        width: parent.width
        opacity: 0.8
        visible: mainWindow.environmentInitialized
        model: ToastController.infoToastProxyModel
    }

    ToastArea {
        id: infiniteToasts
        y: mainWindow.height - height
        width: parent.width
        opacity: 0.8
        visible: mainWindow.environmentInitialized
        model: ToastController.infiniteToastProxyModel
    }

    InlineConfirm {
        id: restartInlineConfirm
        objectName: "restartInlineConfirm"
        anchors.fill: parent
        visible: false
        z: Vesmor.ZPopup
        title: qsTr("Really Restart?")
        question: qsTr("You are about to restart vesmor Client. Do you really want to continue?")
        txtQuestionTextFormat: Text.StyledText
        onYes: MainFormController.restartApplication()
        onNo: visible = false
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: MainFormController.footerHeight
        color: VesmorTheme.highlightRed
    }

    LockingPane {
        id: lockingPane
        objectName: "lockingPane"
        Connections {
            target: UIRequestController
            function onLockUi() { lockingPane.open() }
            function onUnlockUi() { lockingPane.close() }
        }
    }
}
