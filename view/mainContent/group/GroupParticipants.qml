import QtQuick
import QtQuick.Layouts
import "../../vxComponents"

// The members of the open group and "Add participant".
Item {
    id: root
    objectName: "GroupParticipants"

    property var group: account.conversation.activeParticipant.item
    readonly property alias list: list

    Component.onDestruction: RosterController.groupParticipantsViewPortManager.clearViewPort()

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        TextButton {
            objectName: "addParticipant"
            Layout.margins: 10
            visible: account.isOnline && root.group !== null
            text: qsTr("Add participant")
            onClicked: MainFormController.openAddToGroup(root.group.name)
        }

        VxListView {
            id: list
            objectName: "participantList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.group ? root.group.participantsProxyModel : null
            delegate: GroupParticipantCell {
                width: list.width
                group: root.group
            }
        }
    }
}
