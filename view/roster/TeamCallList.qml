import QtQuick
import QtQuick.Controls
import "../vxComponents"

// The calls waiting in a team's queue, the longest-waiting first; each can
// be picked up onto the user's phone.
VxListView {
    id: callList
    objectName: "TeamCallList"

    property var team: null
    readonly property var waitingCalls: team ? team.waitingCalls : null
    property bool empty: true
    readonly property var phoneState: account.phoneState.item
    readonly property bool mayPickup: phoneState !== null && phoneState.redirection === ""
                                      && (phoneState.type === 1 || phoneState.type === 2)

    function updateEmpty() { empty = !waitingCalls || waitingCalls.waitingCallsCount === 0 }

    // The active call is this waiting call already (it rings here): answer
    // it; otherwise ask the server to move the waiting call to the user.
    function pickup(call) {
        const active = account.calls.activeCall.item
        if (active && active.id === call.phonecall)
            active.doAccept()
        else
            call.doPickup()
    }

    function openMenu(row, x, y) {
        const menu = callMenu.createObject(row, { "call": row.call, "x": x, "y": y })
        menu.closed.connect(menu.destroy)
        menu.popup()
        return menu
    }

    spacing: 10
    model: team ? team.waitingCallsProxyModel : null
    Component.onCompleted: updateEmpty()
    onWaitingCallsChanged: updateEmpty()
    Connections {
        target: callList.waitingCalls
        function onWaitingCallsCountChanged() { callList.updateEmpty() }
        function onModelReset() { callList.updateEmpty() }
    }

    delegate: Item {
        id: row
        objectName: "waitingCallRow"
        required property var waitingCall
        readonly property var call: waitingCall
        width: ListView.view ? ListView.view.width : 0
        height: column.implicitHeight + 10

        Column {
            id: column
            x: 10
            y: 5
            width: parent.width - 20
            spacing: 2
            Item {
                width: parent.width
                height: caption.implicitHeight
                Text {
                    id: caption
                    objectName: "waitingCallCaption"
                    anchors.left: parent.left
                    anchors.right: waitingTime.left
                    anchors.rightMargin: 8
                    text: row.call ? row.call.caption : ""
                    color: VesmorTheme.text1
                    font.bold: true
                    elide: Text.ElideRight
                }
                Text {
                    id: waitingTime
                    objectName: "waitingCallTime"
                    anchors.right: parent.right
                    text: row.call ? Qt.formatTime(row.call.waitingTime, "hh:mm:ss") : ""
                    color: VesmorTheme.text2
                }
            }
            Text {
                objectName: "waitingCallNumber"
                width: parent.width
                text: row.call ? TextConverter.formatNumberWithLocation(row.call.number) : ""
                color: VesmorTheme.text2
                elide: Text.ElideRight
            }
            Flow {
                objectName: "waitingCallLabels"
                width: parent.width
                spacing: 4
                Repeater {
                    model: row.call ? row.call.labels : null
                    delegate: Text {
                        required property var model
                        text: model.displayName !== undefined ? model.displayName : ""
                        color: VesmorTheme.text2
                        font.pointSize: VesmorTheme.fontSmaller
                    }
                }
            }
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: function(mouse) {
                if (!account.environment.isMobile)
                    callList.openMenu(row, mouse.x, mouse.y)
            }
            onPressAndHold: function(mouse) {
                if (account.environment.isMobile)
                    callList.openMenu(row, mouse.x, mouse.y)
            }
        }
    }

    Component {
        id: callMenu
        Menu {
            objectName: "waitingCallMenu"
            property var call: null
            MenuItem {
                objectName: "pickupItem"
                text: qsTr("Pickup the call")
                enabled: callList.mayPickup
                onTriggered: callList.pickup(call)
            }
        }
    }

    Text {
        objectName: "noWaitingCalls"
        anchors.centerIn: parent
        visible: callList.empty
        text: qsTr("No waiting calls")
        color: VesmorTheme.text2
    }
}
