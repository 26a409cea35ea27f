import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import net.vesmor.theme
import "vxComponents"

ApplicationWindow {
    id: mainWindow

    property bool componentCompleted: false
    readonly property var main: mainLoader.item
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

    function handleOverlayOnBack() {
        if (popupOpen) {
            popupLoader.item.close()
            popupLoader.source = ""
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
        anchors.bottomMargin: mainWindow.infiniteToastPopupHeight
        // Loaded as the loader completes, before the window's completion
        // handler asks the controller for the pane to show.
        source: "ClientInitializationPane.qml"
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
            target: typeof UIRequestController !== "undefined" ? UIRequestController : null
            function onLockUi() { lockingPane.open() }
            function onUnlockUi() { lockingPane.close() }
        }
    }
}
