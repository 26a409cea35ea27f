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
        if (messageModel.autoUpdate)
            list.positionViewAtBeginning()
    }

    function movementEnded() {
        messageModel.autoUpdate = list.atYEnd
    }

    function scrollToRow(row) {
        if (row < 0 || row >= list.count)
            return
        list.positionViewAtIndex(row, ListView.Center)
        messageModel.autoUpdate = list.atYEnd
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
        onMovementStarted: root.messageModel.autoUpdate = false
        onMovementEnded: root.movementEnded()
        onFlickStarted: root.messageModel.autoUpdate = false
        onCountChanged: root.followNewest()
        // A row growing at the newest end keeps the list there.
        onContentHeightChanged: {
            if (root.messageModel.autoUpdate && !moving)
                positionViewAtBeginning()
        }
        ScrollBar.vertical: ScrollBar {}

        WheelHandler {
            acceptedDevices: PointerDevice.TouchPad
            onActiveChanged: {
                if (active)
                    root.messageModel.autoUpdate = false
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
