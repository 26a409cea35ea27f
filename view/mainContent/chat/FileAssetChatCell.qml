import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.callback 1.0
import "../../vxComponents"

// A file or picture in the chat: the preview, the transfer progress and
// the file's actions.
Item {
    id: cell
    objectName: "FileAssetChatCell"

    property var message: null
    property real listWidth: width
    readonly property bool outbound: message !== null && message.outbound
    readonly property bool showSender: message !== null && message.isGroupMessage && !outbound
    readonly property var senderContact: message ? message.sender.item : null
    readonly property alias preview: preview
    // The file's menu, made when first opened.
    property var menu: null

    implicitHeight: layout.implicitHeight + 8

    function openMenu() {
        if (!menu)
            menu = menuComponent.createObject(cell)
        menu.popup()
    }

    function askDelete() {
        MainFormController.openRequest(qsTr("Delete file"), qsTr("Do you really want to continue?"), deleteCallback)
    }

    Callback {
        id: deleteCallback
        onSuccess: ChatController.deleteAsset(cell.message)
    }

    RowLayout {
        id: layout
        x: cell.outbound ? cell.width - width - 10 : 10
        y: 4
        spacing: 6
        layoutDirection: cell.outbound ? Qt.RightToLeft : Qt.LeftToRight

        AvatarComponent {
            visible: cell.showSender
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            contact: cell.senderContact
            clickable: true
            onClicked: {
                if (cell.senderContact)
                    ChatController.openConversation(cell.senderContact.name)
            }
        }

        Rectangle {
            id: bubble
            color: cell.outbound ? VesmorTheme.background3 : VesmorTheme.background2
            radius: 10
            implicitWidth: Math.min(cell.listWidth * 0.7, 280)
            implicitHeight: column.implicitHeight + 16

            ColumnLayout {
                id: column
                x: 8
                y: 8
                width: bubble.width - 16
                spacing: 4

                Text {
                    visible: cell.showSender
                    Layout.fillWidth: true
                    text: cell.senderContact ? cell.senderContact.fullName : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: VesmorTheme.highlightPurple
                    font.bold: true
                    font.pointSize: VesmorTheme.fontSmaller
                }

                FileAssetPreview {
                    id: preview
                    Layout.fillWidth: true
                    message: cell.message
                }

                ChatCellFooter {
                    Layout.alignment: Qt.AlignRight
                    message: cell.message
                }
            }

            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: cell.openMenu()
            }
        }
    }

    Component {
        id: menuComponent
        Menu {
            objectName: "fileMenu"
            MenuItem {
                objectName: "openFile"
                text: cell.message && cell.message.fileIsAvailableOffline ? qsTr("Open file") : qsTr("Download and open file")
                onTriggered: ClientController.doOpenFileForChatMessage(cell.message)
            }
            MenuItem {
                objectName: "openFolder"
                text: qsTr("Open folder")
                onTriggered: ClientController.doOpenFolderForChatMessage(cell.message)
            }
            MenuItem {
                objectName: "deleteFile"
                visible: cell.outbound && cell.message !== null && cell.message.deletable
                height: visible ? implicitHeight : 0
                text: qsTr("Delete file")
                onTriggered: cell.askDelete()
            }
            MenuItem {
                objectName: "addReactionItem"
                text: qsTr("Add reaction")
                onTriggered: MainFormController.showEmojiReactionPane(cell.message)
            }
        }
    }
}
