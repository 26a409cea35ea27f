import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// The partner of a one-to-one chat: avatar, name and status, with the way
// back and the partner's details, images and files.
Rectangle {
    id: header
    objectName: "SingleChatHeader"

    readonly property var conversation: account.conversation
    readonly property var participant: conversation.activeParticipant.item
    readonly property bool miniMode: MainFormController.appState === "miniMode"

    implicitHeight: 60
    color: VesmorTheme.background2

    function close() {
        conversation.closeConversation()
        MainFormController.goBack()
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
            objectName: "partnerAvatar"
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            contact: header.participant
            clickable: true
            onClicked: MainFormController.openUserDetails(0)
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "partnerName"
                Layout.fillWidth: true
                text: header.conversation.fullName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: VesmorTheme.text1
                font.pointSize: VesmorTheme.fontBigger
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: MainFormController.openUserDetails(0)
                }
            }
            Text {
                objectName: "partnerStatus"
                Layout.fillWidth: true
                text: header.participant && header.participant.statusText !== undefined
                      ? header.participant.statusText : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: VesmorTheme.text2
                visible: text !== ""
            }
        }

        ImageButton {
            id: menuButton
            objectName: "menuButton"
            // Made when first opened.
            property var menu: null
            iconName: "more_vert"
            tooltipText: qsTr("More")
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            onClicked: {
                if (!menu)
                    menu = headerMenu.createObject(menuButton)
                menu.popup()
            }
            Component {
                id: headerMenu
                Menu {
                    objectName: "headerMenu"
                    MenuItem { objectName: "userInfo"; text: qsTr("User info"); onTriggered: MainFormController.openUserDetails(0) }
                    MenuItem { objectName: "chatImages"; text: qsTr("Chat images"); onTriggered: MainFormController.openUserDetails(1) }
                    MenuItem { objectName: "chatFiles"; text: qsTr("Chat files"); onTriggered: MainFormController.openUserDetails(2) }
                }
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
