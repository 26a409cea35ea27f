import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.callback 1.0
import "../../vxComponents"

// The group of a group chat: avatar, name and member count, the way back
// and the group's menu.
Rectangle {
    id: header
    objectName: "GroupHeader"

    readonly property var conversation: account.conversation
    readonly property var group: conversation.activeParticipant.item
    readonly property bool miniMode: MainFormController.appState === "miniMode"
    readonly property int memberCount: group && group.participants ? group.participants.count : 0
    readonly property alias menu: menu

    implicitHeight: 60
    color: VesmorTheme.background2

    function close() {
        conversation.closeConversation()
        MainFormController.goBack()
    }

    function askLeave() {
        MainFormController.openRequest(qsTr("Leave Group"),
                                       qsTr("You are about to leave this group. If you leave, some one else needs to invite you again. If you're the last one, the group will be closed and archived."),
                                       leaveCallback)
    }

    Callback {
        id: leaveCallback
        objectName: "leaveCallback"
        onSuccess: {
            if (header.group)
                header.group.doLeaveGroup()
            header.conversation.closeConversation()
            if (header.miniMode)
                MainFormController.openView("RosterView", "")
            else
                MainFormController.openStart(false)
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        ImageButton {
            objectName: "backButton"
            visible: header.miniMode
            iconName: "arrow_back"
            tooltipText: qsTr("Back")
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            onClicked: header.close()
        }

        AvatarComponent {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            contact: header.group
            clickable: true
            onClicked: MainFormController.openGroupDetails(0)
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "groupName"
                Layout.fillWidth: true
                text: header.conversation.fullName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: VesmorTheme.text1
                font.pointSize: VesmorTheme.fontBigger
            }
            Text {
                objectName: "memberCount"
                Layout.fillWidth: true
                text: qsTr("%n participant(s)", "", header.memberCount)
                color: VesmorTheme.text2
            }
        }

        ImageButton {
            objectName: "menuButton"
            iconName: "more_vert"
            tooltipText: qsTr("More")
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            onClicked: menu.popup()
            Menu {
                id: menu
                objectName: "groupMenu"
                MenuItem { objectName: "groupInfo"; text: qsTr("Group info"); onTriggered: MainFormController.openGroupDetails(0) }
                MenuItem { objectName: "groupImages"; text: qsTr("Group images"); onTriggered: MainFormController.openGroupDetails(2) }
                MenuItem { objectName: "groupFiles"; text: qsTr("Group files"); onTriggered: MainFormController.openGroupDetails(3) }
                MenuItem {
                    objectName: "muteGroup"
                    visible: header.group !== null && !header.group.muted
                    height: visible ? implicitHeight : 0
                    text: qsTr("Mute group")
                    onTriggered: MainFormController.openPopup("vxComponents/MuteChatPopup.qml", { "group": header.group })
                }
                MenuItem {
                    objectName: "unmuteGroup"
                    visible: header.group !== null && header.group.muted
                    height: visible ? implicitHeight : 0
                    text: qsTr("Unmute")
                    onTriggered: header.group.doMute(0)
                }
                MenuItem { objectName: "exitGroup"; text: qsTr("Exit group"); onTriggered: header.askLeave() }
            }
        }

        ImageButton {
            objectName: "closeButton"
            visible: !header.miniMode
            iconName: "close"
            iconColor: VesmorTheme.highlightRed
            tooltipText: qsTr("Close")
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            onClicked: header.close()
        }
    }
}
