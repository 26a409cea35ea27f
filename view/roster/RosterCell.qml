import QtQuick
import QtQuick.Controls
import "../vxComponents"

// The common base of both cell styles: the entry's kind, the background,
// opening the entry, the context menu of its kind, dropped files and the
// report to the list's view-port manager.
Item {
    id: cell

    property var rosterItemProxy: null
    readonly property var item: rosterItemProxy ? rosterItemProxy.item : null
    readonly property string entryName: item ? item.name : ""
    // Set when the list reports to a view-port manager of its own.
    property var viewPortManager: null
    // In the agent list of a team: that team's entry.
    property var agentTeam: null
    readonly property bool inAgentList: agentTeam !== null && agentTeam !== undefined

    readonly property bool isOwnAccount: item !== null && item.name === account.name
    // The entry's kind from its properties, not its test functions: each
    // call from here made an object for the engine's collector, some 30
    // for every row bound to another entry while the list scrolls.
    readonly property bool isUser: item !== null && item.entryIsUser === true
    readonly property bool isTeam: item !== null && item.entryIsTeam === true
    readonly property bool isGroup: item !== null && item.entryIsGroup === true
    readonly property bool isPhonebookEntry: item !== null && item.entryIsPhonebook === true
    readonly property bool isDoorbell: item !== null && item.entryIsDoorbell === true
    readonly property bool isExtensionSwitch: item !== null && item.entryIsExtensionSwitch === true
    readonly property bool isAiAgent: item !== null && item.entryIsAiAgent === true
    readonly property bool isGuest: item !== null && item.entryIsGuest === true
    readonly property bool isParticipant: item !== null && item.participantName !== undefined
    readonly property bool isAnonymous: isParticipant && item.isAnonymous === true
    readonly property bool isPublicGroup: isGroup && item.type === 1
    readonly property bool isMutedGroup: isGroup && item.muted === true
    readonly property var teamPresence: item && item.teamPresence !== undefined ? item.teamPresence : null
    readonly property int groupState: isGroup ? item.groupState : 0
    // The list's current row; a cell outside a roster list is told.
    property bool isCurrent: ListView.isCurrentItem === true
    readonly property bool mobile: account.environment.isMobile
    property alias mouseArea: mouse
    property alias viewPort: reporter
    readonly property bool hoverDrawn: !mobile && (isCurrent || (groupState === 1 && mouse.containsMouse))
    // A group's call colours the row green or yellow, on which the theme's
    // texts and glyphs do not read: the row's own are dark in both themes.
    readonly property bool callColorDrawn: !hoverDrawn && (groupState === 1 || groupState === 2)
    readonly property color textColor: callColorDrawn ? VesmorTheme.text4 : VesmorTheme.text1
    readonly property color secondaryTextColor: callColorDrawn ? VesmorTheme.text4 : VesmorTheme.text2

    signal toggleViewPort(bool outOfBounds, string name)
    signal removeGroupParticipant()
    // Just before the cell opens its entry.
    signal entryOpening(string name)

    function openEntry() {
        if (entryName === "")
            return
        entryOpening(entryName)
        MainFormController.openRosterEntry(entryName)
    }

    // Files dropped on a user or group open the entry and are queued in
    // its conversation.
    function dropFiles(urls) {
        if (!(isUser || isGroup) || urls.length === 0)
            return false
        openEntry()
        return account.conversation.handleFileDrop(urls)
    }

    // The menu's component, made once and kept by the cell: one without a
    // parent belongs to the garbage collector, whose deferred delete is lost
    // when it comes after the last event loop.
    property Component contextMenuComponent: null

    function openContextMenu(x, y) {
        if (!item)
            return null
        // From its file when asked for: no row loads the menu's types
        // before the list's first frame.
        if (!contextMenuComponent)
            contextMenuComponent = Qt.createComponent("RosterCellMenu.qml", cell)
        const menu = contextMenuComponent.createObject(cell, { "cell": cell, "x": x, "y": y })
        menu.closed.connect(menu.destroy)
        menu.popup()
        return menu
    }

    ListView.onPooled: reporter.active = false
    ListView.onReused: reporter.active = true

    VxViewPortReporter {
        id: reporter
        row: cell
        list: cell.ListView.view
        name: cell.entryName
        manager: cell.viewPortManager
        onToggled: function(outOfBounds, name) { cell.toggleViewPort(outOfBounds, name) }
    }

    Rectangle {
        id: background
        objectName: "cellBackground"
        anchors.fill: parent
        color: {
            if (cell.hoverDrawn)
                return VesmorTheme.highlightHover
            if (cell.groupState === 1)
                return VesmorTheme.highlightGreen
            if (cell.groupState === 2)
                return VesmorTheme.highlightYellow
            return "transparent"
        }
    }

    Connections {
        target: cell.isGroup ? cell.item : null
        ignoreUnknownSignals: true
        function onGroupStateChanged() { MainFormController.clearCurrentIndizes() }
    }

    MouseArea {
        id: mouse
        objectName: "cellMouse"
        anchors.fill: parent
        hoverEnabled: !cell.mobile
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: function(event) {
            if (event.button === Qt.RightButton) {
                if (!cell.mobile)
                    cell.openContextMenu(event.x, event.y)
                return
            }
            if (cell.mobile) {
                if (cell.ListView.view)
                    cell.ListView.view.currentIndex = index
                openTimer.start()
            } else {
                cell.openEntry()
            }
        }
        onPressAndHold: function(event) {
            if (cell.mobile)
                cell.openContextMenu(event.x, event.y)
        }
    }

    Timer {
        id: openTimer
        interval: 50
        onTriggered: cell.openEntry()
    }

    DropArea {
        anchors.fill: parent
        enabled: cell.isUser || cell.isGroup
        keys: ["text/uri-list"]
        onDropped: function(drop) {
            if (drop.hasUrls)
                cell.dropFiles(drop.urls)
        }
    }
}
