import QtQuick
import QtQuick.Controls
import "../../vxComponents"

// The conversation's messages, newest at the bottom, with date sections.
// Scrolling back through the history stops the list from following new
// messages; returning to the newest end follows them again.
Item {
    id: root
    objectName: "ChatList"

    readonly property var conversation: account.conversation
    readonly property var messageModel: conversation.messageModel
    readonly property alias listView: list
    readonly property alias scrollDownButton: scrollDown
    readonly property bool atNewest: list.atYEnd

    function followNewest() {
        if (messageModel.autoUpdate && !centring)
            list.positionViewAtBeginning()
    }

    function movementEnded() {
        messageModel.autoUpdate = list.atYEnd
    }

    // The row "Show in chat" brought to the middle of the screen. It is kept
    // there while the rows around it settle (pictures, separators, the
    // unread marker), until the user scrolls or the rows change.
    property int centredRow: -1
    property bool centring: false

    // While positioning, the rows around the target are built and the
    // content height changes: the list must not be pulled back to the newest
    // end on the way. Following ends only where the row is not at that end
    // (a change to following would also drop the unread marker).
    function scrollToRow(row) {
        if (row < 0 || row >= list.count)
            return
        centredRow = row
        centre()
    }

    function centre() {
        if (centring)
            return
        centring = true
        list.positionViewAtIndex(centredRow, ListView.Center)
        if (messageModel.autoUpdate !== list.atYEnd)
            messageModel.autoUpdate = list.atYEnd
        centring = false
    }

    function releaseCentredRow() {
        centredRow = -1
    }

    // Following the newest messages again (asked by the controller or the
    // user) ends the centring.
    Connections {
        target: root.messageModel
        function onAutoUpdateChanged() {
            if (root.messageModel.autoUpdate && !root.centring)
                root.releaseCentredRow()
        }
    }

    Connections {
        target: MainFormController
        function onScrollToMessage(index) { root.scrollToRow(index) }
        function onAppStateChanged() { followTimer.restart() }
    }

    Timer {
        id: followTimer
        interval: 150
        running: true
        onTriggered: root.followNewest()
    }

    ListView {
        id: list
        objectName: "messageList"
        anchors.fill: parent
        clip: true
        model: root.messageModel
        // The model is newest first; the list grows from the bottom up.
        verticalLayoutDirection: ListView.BottomToTop
        spacing: 4
        cacheBuffer: 400
        section.property: "time"
        section.criteria: ViewSection.FullString
        delegate: ChatListDelegate {
            width: list.width
            listView: list
        }
        onMovementStarted: {
            root.releaseCentredRow()
            root.messageModel.autoUpdate = false
        }
        onMovementEnded: root.movementEnded()
        onFlickStarted: root.messageModel.autoUpdate = false
        onCountChanged: {
            if (!root.centring)
                root.releaseCentredRow()
            root.followNewest()
        }
        // A row growing keeps the centred row in the middle, or the list at
        // the newest end while it follows.
        onContentHeightChanged: {
            if (moving)
                return
            if (root.centring)
                return
            if (root.centredRow >= 0)
                root.centre()
            else if (root.messageModel.autoUpdate)
                positionViewAtBeginning()
        }
        ScrollBar.vertical: ScrollBar {
            onPressedChanged: {
                if (pressed)
                    root.releaseCentredRow()
            }
        }

        WheelHandler {
            acceptedDevices: PointerDevice.TouchPad
            onActiveChanged: {
                if (active) {
                    root.releaseCentredRow()
                    root.messageModel.autoUpdate = false
                }
                else
                    root.movementEnded()
            }
        }
    }

    Text {
        objectName: "emptyText"
        anchors.centerIn: parent
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: list.count === 0
        text: qsTr("No messages have been exchanged yet")
        color: VesmorTheme.text2
    }

    Rectangle {
        id: scrollDown
        objectName: "scrollDownButton"
        readonly property bool wanted: !list.atYEnd && list.count > 0
        property bool shown: false
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 40
        height: 40
        radius: 20
        color: VesmorTheme.background3
        visible: shown
        opacity: shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
        onWantedChanged: {
            if (wanted)
                showTimer.restart()
            else {
                showTimer.stop()
                shown = false
            }
        }
        Timer {
            id: showTimer
            interval: 700
            onTriggered: scrollDown.shown = scrollDown.wanted
        }
        MaterialIcon {
            anchors.centerIn: parent
            icon: "keyboard_arrow_down"
            color: VesmorTheme.text1
            toolTipText: qsTr("Scroll down to bottom")
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                root.messageModel.autoUpdate = true
                list.positionViewAtBeginning()
            }
        }
    }
}
