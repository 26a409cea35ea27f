import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../vxComponents"

// A group call started by a member of one of the user's groups.
Notification {
    id: groupCall

    property string participant: ""
    readonly property var group: entryProxy ? entryProxy.item : null

    objectName: "GroupCallNotification"
    title: group ? group.fullName : ""
    subTitle: qsTr("%1 started a group call").arg(participant)
    icon: "groups"

    buttons: [
        Button {
            objectName: "joinButton"
            text: qsTr("Join")
            visible: groupCall.group !== null
            onClicked: groupCall.group.doDial()
        }
    ]
}
