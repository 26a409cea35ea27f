import QtQuick
import QtQuick.Controls
import net.vesmor.assignUserListModel
import net.vesmor.theme
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The roster users that can be added to a chat group, with a check box each,
// narrowed by filterText.
GridView {
    id: grid

    property AssignUserListModel assignModel: AssignUserListModel { }
    property bool allSelected: false
    property string filterText: ""

    function checkAllSelected() {
        allSelected = assignModel.filteredUsers.checkAllSelected()
    }

    model: assignModel.filteredUsers
    visible: count > 0
    clip: true
    cellWidth: 220
    cellHeight: 44

    onFilterTextChanged: assignModel.userFilter = filterText
    Component.onCompleted: assignModel.filteredUsers.invalidate()

    delegate: Item {
        id: cell

        required property var assignUser
        readonly property var user: assignUser ? assignUser.item : null

        function setAdd(add) {
            if (user)
                user.shouldAdd = add
            check.checked = Qt.binding(() => cell.user ? (cell.user.assigned || cell.user.shouldAdd) : false)
            grid.checkAllSelected()
        }

        width: grid.cellWidth
        height: grid.cellHeight

        MouseArea {
            anchors.fill: parent
            enabled: check.enabled
            onClicked: cell.setAdd(!check.checked)
        }

        AvatarComponent {
            id: avatarItem
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            avatarId: cell.user ? cell.user.avatarId : ""
        }

        Text {
            objectName: "userName"
            anchors.left: avatarItem.right
            anchors.leftMargin: 6
            anchors.right: check.left
            anchors.verticalCenter: parent.verticalCenter
            text: cell.user ? cell.user.fullName : ""
            elide: Text.ElideRight
            color: VesmorTheme.text1
            textFormat: Text.PlainText
        }

        CheckBox {
            id: check
            objectName: "userCheck"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            enabled: cell.user ? !cell.user.assigned : false
            checked: cell.user ? (cell.user.assigned || cell.user.shouldAdd) : false
            onToggled: cell.setAdd(checked)
        }
    }
}
