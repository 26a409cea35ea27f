import QtQuick
import QtQuick.Controls
import "vxComponents"
import "menu"

// The signed-in window: the menu bar and three columns. Every view of the
// program opens through the functions below into its column, the drawer or
// the call column (column 3 in expanded mode, column 2 otherwise).
Item {
    id: mainLayout

    readonly property var conversation: account.conversation
    readonly property var activeParticipantProxy: conversation ? conversation.activeParticipant : undefined
    readonly property var activeParticipant: activeParticipantProxy ? activeParticipantProxy.item : null
    property alias col1Width: col1.width
    property alias col2Width: col2.width
    property alias col3Width: col3.width
    readonly property alias drawer: drawerLoader.item
    readonly property bool drawerOpen: drawerLoader.item !== null && drawerLoader.item.visible === true
    readonly property alias currentView: loaderCol2.item
    readonly property bool menuDockedLeft: MainFormController.appState !== "miniMode"
    readonly property bool expanded: MainFormController.appState === "expandedMode"
    readonly property var callColumn: expanded ? loaderCol3 : loaderCol2

    signal journalOpened()
    signal teamOpened()

    objectName: "MainLayout"
    anchors.fill: parent
    visible: !(typeof mainWindow !== "undefined" && mainWindow.settingsOpen === true)

    function isGroupChat() { return conversation.isGroupChat }

    function load(loader, path, properties) {
        if (properties)
            loader.setSource(path, properties)
        else
            loader.setSource(path)
        return loader.item
    }

    function openView(viewObjectName, payload) {
        switch (viewObjectName) {
        case "":
            openStart(false)
            break
        case "CreateGroupView":
        case "RosterView":
            break
        case "ConversationsView":
            openConversations()
            ChatController.reopenLastConversation()
            break
        case "GroupView":
            openGroup()
            ChatController.reopenLastConversation()
            break
        case "SelectFileTransferTargetView": openSelectFileTransferTarget(); break
        case "SelectUserGroupTransferTargetView": openSelectUserGroupTransferTarget(payload); break
        case "PhonebookView": openPhonebook(); break
        case "PhonebookDetailsView": openPhonebookDetails(); break
        case "CallView":
        case "CallDetailsView":
        case "TransferCallView":
        case "DtmfView":
        case "AddNewCallView":
            openCall()
            break
        case "GroupDetailsView": openGroupDetails(0); break
        case "TeamView": openTeam(); break
        case "DoorbellDetails": openDoorbellDetails(); break
        case "ExtensionSwitchDetails": openExtensionSwitchDetails(); break
        case "UserDetailsView": openUserDetails(0); break
        // The search controller keeps no last searched text to restore.
        case "SearchView": openStart(false); break
        case "TeamJournalDetailsView":
        case "JournalDetailsView":
            MainFormController.currentView = viewObjectName
            openJournalDetails(true)
            break
        case "JournalView":
        case "JournalFilterView":
        case "TeamJournalFilterView":
            openJournal()
            break
        default:
            openStart(false)
        }
    }

    function openRoster() {
        if (MainFormController.appState === "miniMode") {
            loaderCol2.source = ""
            MainFormController.currentView = "RosterView"
        } else {
            openStart(false)
        }
    }

    function openStart(forceFocus) {
        const inStartView = loaderCol2.item !== null && loaderCol2.item.objectName === "StartView"
        if (!inStartView)
            load(loaderCol2, "mainContent/StartView.qml")
        if (loaderCol2.item && loaderCol2.item.resetSearch)
            loaderCol2.item.resetSearch(forceFocus === true, inStartView)
    }

    function openPhonebook() { load(loaderCol2, "mainContent/phonebook/PhonebookView.qml") }
    function openJournal() {
        load(loaderCol2, "mainContent/journal/JournalView.qml")
        journalOpened()
    }
    function openConversations() { load(loaderCol2, "mainContent/chat/ConversationsView.qml") }
    function openGroup() { load(loaderCol2, "mainContent/group/GroupView.qml") }
    function openCall() {
        load(callColumn, "call/CallView.qml")
        MainFormController.openCallView()
    }
    function openTransfer(phonecall) {
        closeAllDrawerIfNeccessary()
        load(callColumn, "call/TransferCall.qml", { "activePhonecallProxy": phonecall })
        MainFormController.focusDialpadInput()
    }
    function openDtmf(phonecall) {
        closeAllDrawerIfNeccessary()
        load(callColumn, "call/DtmfKeyboard.qml", { "activePhonecallProxy": phonecall })
    }
    function openAddNewCall() {
        closeAllDrawerIfNeccessary()
        load(callColumn, "call/AddNewCall.qml")
        MainFormController.focusDialpadInput()
    }
    function openCallDetails(phonecall) {
        closeAllDrawerIfNeccessary()
        if (!expanded) {
            load(loaderCol2, "call/CallDetailsView.qml", { "phonecallProxy": phonecall })
            return
        }
        if (loaderCol2.item === null)
            MainFormController.openView(MainFormController.currentView, "")
        load(loaderCol3, "call/CallDetailsView.qml", { "phonecallProxy": phonecall })
    }
    function openCreatePhonebookEntry(number, isFax, chain) {
        number = number || ""
        isFax = isFax === true
        chain = chain || ""
        const view = load(loaderCol2, "mainContent/phonebook/PhonebookDetails.qml")
        if (!view)
            return
        view.createFromPhonecall = number !== "" && chain !== ""
        if (!isFax)
            view.phoneNumber = number
        view.chain = chain
        view.preSetNumber(number, isFax)
        view.edit()
    }
    function openPhonebookEntry(entry, number, chain) {
        if (!entry || !entry.item) {
            ToastController.warningQml(mainLayout.objectName, qsTr("Could not open phonebook entry"))
            return
        }
        entry.item.doSelect()
        const view = load(loaderCol2, "mainContent/phonebook/PhonebookDetails.qml")
        if (view && number) {
            view.updateFromPhonecall = true
            view.phoneNumber = number
            view.chain = chain
        }
    }
    function openPhonebookDetails() { load(loaderCol2, "mainContent/phonebook/PhonebookDetails.qml") }
    function openSearch(text) {
        const view = load(loaderCol2, "mainContent/search/SearchView.qml")
        if (view)
            view.query = text
    }
    function openTeam() {
        load(loaderCol2, "roster/TeamView.qml")
        teamOpened()
    }
    function openExtensionSwitchDetails() { load(loaderCol2, "roster/ExtensionSwitchDetails.qml") }
    function openDoorbellDetails() { load(loaderCol2, "roster/DoorbellDetails.qml") }
    function openWhatsappDetails() { load(loaderCol2, "mainContent/journal/WhatsappDetails.qml") }
    function openJournalDetails(fromJournalDetails) {
        if (fromJournalDetails !== true)
            pushToHistoryStack()
        load(loaderCol2, "mainContent/journal/JournalDetails.qml")
    }
    function openJournalFilterView() { load(loaderCol2, "mainContent/journal/JournalFilterView.qml") }
    function openTeamJournalFilterView() { load(loaderCol2, "roster/TeamJournalFilterView.qml") }
    function openSelectSddEntry() { load(loaderCol2, "mainContent/datev/SelectSddEntry.qml") }
    function openCreateGroup() { load(loaderCol2, "roster/CreateGroup.qml") }
    function openSelectFileTransferTarget() { load(loaderCol2, "roster/SelectFileTransferTarget.qml") }
    function openSelectUserGroupTransferTarget(detailsText) {
        load(loaderCol2, "roster/SelectUserGroupTarget.qml", { "inputText": detailsText || "" })
    }
    function openAddToGroup(chat) {
        const view = load(loaderCol2, "roster/AddToGroup.qml")
        if (view && view.chat !== undefined)
            view.chat = chat
    }
    function openGroupDetails(tabIndex) {
        if (activeParticipant && isGroupChat())
            load(loaderCol2, "mainContent/group/GroupDetailsView.qml", { "tab": tabIndex || 0 })
        else
            openStart(false)
    }
    function openUserDetails(tabIndex) {
        if (activeParticipant && !isGroupChat())
            load(loaderCol2, "mainContent/chat/UserDetailsView.qml", { "tab": tabIndex || 0 })
        else
            openStart(false)
    }
    function openDrawer(qmlPath, options) {
        load(drawerLoader, qmlPath, options)
        if (drawerLoader.item && drawerLoader.item.open)
            drawerLoader.item.open()
    }
    function openFax() {
        openDrawer("call/SendFaxView.qml")
        MainFormController.focusDialpadInput()
    }
    function closeAllDrawerIfNeccessary() {
        if (MainFormController.popupOpen && typeof mainWindow !== "undefined" && mainWindow.popup.item) {
            mainWindow.popup.item.close()
            mainWindow.popup.source = ""
        }
        if (drawerOpen) {
            drawerLoader.item.close()
            drawerLoader.source = ""
        }
    }
    function selectFaxFile(faxNumber) {
        if (account.hasFaxDevice !== true) {
            ToastController.infoQml(mainLayout.objectName, qsTr("Can't send fax. No virtual fax device available."),
                                    "NoVirtualFaxAvailable")
            return
        }
        faxFileDialog.faxNumber = faxNumber === undefined ? "" : faxNumber
        faxFileDialog.folder = ClientController.faxFolder !== "" ? ClientController.faxFolder
                                                                 : UILoader.writableLocations()["home"]
        faxFileDialog.open()
    }
    function pushToHistoryStack() { MainFormController.pushToHistoryStack(MainFormController.currentView) }

    function applyMode() {
        switch (MainFormController.appState) {
        case "miniMode":
            col1.visible = false
            col1.width = 0
            col3.visible = false
            loaderCol3.source = ""
            col3.width = 0
            if (account.environment.isDesktop)
                openRoster()
            break
        case "normalMode":
            col3.visible = false
            col3.width = 0
            loaderCol3.source = ""
            col1.visible = true
            col1.width = VesmorTheme.columnWidth
            if (activeParticipant) {
                if (isGroupChat())
                    openGroup()
                else
                    openConversations()
            }
            if (MainFormController.currentView === "RosterView")
                openStart(false)
            break
        default: {
            const view = MainFormController.currentView
            if (view === "GroupView" || view === "ConversationsView") {
                ChatController.reopenLastConversation()
            } else if (["RosterView", "CallView", "AddNewCallView", "CallDetailsView", "DtmfView",
                        "TransferCallView", "StartView"].indexOf(view) >= 0) {
                openStart(false)
            }
            openCall()
            col1.visible = true
            col1.width = VesmorTheme.columnWidth
            col3.visible = true
            col3.width = VesmorTheme.columnWidth
        }
        }
    }

    Component.onCompleted: applyMode()
    onVisibleChanged: applyMode()
    onCol1WidthChanged: MainFormController.col1Width = col1Width
    onCol2WidthChanged: MainFormController.col2Width = col2Width
    onDrawerOpenChanged: MainFormController.drawerOpen = drawerOpen

    Connections {
        target: MainFormController
        function onAppStateChanged() { mainLayout.applyMode() }
        function onOpenView(view, payload) { mainLayout.openView(view, payload) }
        function onOpenJournal() { mainLayout.openJournal() }
        function onOpenWhatsappDetails() { mainLayout.openWhatsappDetails() }
        function onOpenJournalDetails(fromJournalDetails) { mainLayout.openJournalDetails(fromJournalDetails) }
        function onOpenPhonebook() { mainLayout.openPhonebook() }
        function onOpenTeamView() { mainLayout.openTeam() }
        function onOpenPhonebookEntry(entry, number, chain) { mainLayout.openPhonebookEntry(entry, number, chain) }
        function onOpenPhonebookDetails() { mainLayout.openPhonebookDetails() }
        function onOpenCreatePhonebookEntry(number, isFax, chain) {
            mainLayout.openCreatePhonebookEntry(number, isFax, chain)
        }
        function onOpenCreateGroup() { mainLayout.openCreateGroup() }
        function onOpenAddToGroup(chat) { mainLayout.openAddToGroup(chat) }
        function onOpenSearch(text) { mainLayout.openSearch(text) }
        function onCloseAllDrawerIfNeccessary() { mainLayout.closeAllDrawerIfNeccessary() }
        function onOpenGroup() { mainLayout.openGroup() }
        function onOpenGroupDetails(tabIndex) { mainLayout.openGroupDetails(tabIndex) }
        function onSelectFaxFile(faxNumber) { mainLayout.selectFaxFile(faxNumber) }
        function onOpenStart(forceFocus) { mainLayout.openStart(forceFocus) }
        function onOpenJournalFilterView() { mainLayout.openJournalFilterView() }
        function onOpenTeamJournalFilterView() { mainLayout.openTeamJournalFilterView() }
        function onOpenExtensionSwitchDetails() { mainLayout.openExtensionSwitchDetails() }
        function onOpenDoorbellDetails() { mainLayout.openDoorbellDetails() }
        function onOpenUserDetails(tabIndex) { mainLayout.openUserDetails(tabIndex) }
        function onClosePopup() {
            if (typeof mainWindow !== "undefined" && mainWindow.popup.item)
                mainWindow.popup.item.close()
        }
        function onReloadViewFromDatabase() { mainLayout.openView(MainFormController.currentView, "") }
        function onCloseInnermostDrawer() {
            if (drawerLoader.item && drawerLoader.item.closeInnermost)
                drawerLoader.item.closeInnermost()
        }
    }

    Connections {
        target: mainLayout.conversation
        function onConversationCreated() {
            if (!mainLayout.activeParticipant)
                return
            if (mainLayout.isGroupChat())
                mainLayout.openGroup()
            else
                mainLayout.openConversations()
        }
    }

    Connections {
        target: FaxController
        function onOpenFaxDialog() { mainLayout.openFax() }
    }

    LazyFileDialog {
        id: faxFileDialog

        property string faxNumber: ""

        objectName: "faxFileDialog"
        nameFilters: [qsTr("PDF Files (*.pdf)")]
        onAccepted: function(folder, urls) {
            ClientController.faxFolder = String(folder)
            if (urls.length > 0)
                FaxController.doSendFaxFile(urls[0], faxNumber)
        }
    }

    Shortcut {
        readonly property bool available: account.environment.shortcutControllerAvailable === true
                                          && ShortcutController !== null
        objectName: "closeConversationShortcut"
        sequence: available ? ShortcutController.closeCurrentConversation : ""
        enabled: mainLayout.activeParticipant !== null && String(sequence) !== ""
        context: Qt.ApplicationShortcut
        onActivated: {
            mainLayout.conversation.closeConversation()
            MainFormController.goBack()
        }
    }

    Rectangle {
        id: menuBar
        objectName: "menuBar"
        color: VesmorTheme.highlightRed
        x: 0
        y: mainLayout.menuDockedLeft ? 0 : mainLayout.height - height
        width: mainLayout.menuDockedLeft ? VesmorTheme.menubarWidth : mainLayout.width
        height: mainLayout.menuDockedLeft ? mainLayout.height : VesmorTheme.menubarHeight

        MainMenu { }
    }

    Item {
        id: columns
        objectName: "columns"
        anchors.fill: parent
        anchors.leftMargin: mainLayout.menuDockedLeft ? VesmorTheme.menubarWidth : 0
        anchors.bottomMargin: mainLayout.menuDockedLeft ? 0 : menuBar.height

        Item {
            id: col1
            objectName: "col1"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            width: VesmorTheme.columnWidth
            Loader {
                id: loaderCol1
                objectName: "loaderCol1"
                anchors.fill: parent
                source: MainFormController.appState !== "miniMode" ? "roster/RosterView.qml" : ""
            }
        }

        Item {
            id: col2
            objectName: "col2"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: col1.right
            anchors.right: col3.left

            Loader {
                objectName: "miniRosterLoader"
                anchors.fill: parent
                asynchronous: false
                enabled: loaderCol2.item === null
                source: MainFormController.appState === "miniMode" ? "roster/RosterView.qml" : ""
            }

            Rectangle {
                anchors.fill: parent
                color: VesmorTheme.background1
                visible: loaderCol2.item !== null
                MouseArea { anchors.fill: parent }
            }

            Loader {
                id: loaderCol2
                objectName: "loaderCol2"
                anchors.fill: parent
                onItemChanged: {
                    if (item && item.objectName !== "")
                        MainFormController.currentView = item.objectName
                }
            }
        }

        Item {
            id: col3
            objectName: "col3"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            width: VesmorTheme.columnWidth
            Loader {
                id: loaderCol3
                objectName: "loaderCol3"
                anchors.fill: parent
            }
        }
    }

    Loader {
        id: drawerLoader
        objectName: "drawerLoader"
    }
}
