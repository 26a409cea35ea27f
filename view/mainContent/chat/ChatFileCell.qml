import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.callback 1.0
import "../../vxComponents"

// One file of the file list: icon, name, date, progress and actions.
Item {
    id: cell

    required property var chatMessage
    readonly property var message: chatMessage
    readonly property alias menu: menu

    property real progress: 0

    implicitHeight: 56

    Connections {
        target: ChatController
        function onFileAssetTransferProgressChanged(eventId, value) {
            cell.progress = cell.message && eventId === cell.message.eventId && value > 0 && value < 1 ? value : 0
        }
    }

    function showInChat() {
        ChatController.openConversation(message.participantName, message.id)
    }

    Callback {
        id: deleteCallback
        onSuccess: ChatController.deleteAsset(cell.message)
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 10

        MaterialIcon {
            icon: cell.message ? cell.message.fileTypeIcon : ""
            color: VesmorTheme.text1
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "fileName"
                color: VesmorTheme.text1
                Layout.fillWidth: true
                text: cell.message ? cell.message.fileName : ""
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
            }
            Text {
                Layout.fillWidth: true
                text: cell.message ? cell.message.time.toLocaleString(Qt.locale(), Locale.ShortFormat) : ""
                color: VesmorTheme.text2
                font.pointSize: VesmorTheme.fontSmaller
            }
            ProgressBar {
                id: progressBar
                objectName: "progressBar"
                Layout.fillWidth: true
                visible: cell.progress > 0
                from: 0
                to: 1
                value: cell.progress
            }
        }

        ImageButton {
            objectName: "menuButton"
            iconName: "more_vert"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            onClicked: menu.popup()
        }
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }

    ChatAssetMenu {
        id: menu
        message: cell.message
        onShowInChat: cell.showInChat()
        onDeleteRequested: MainFormController.openRequest(qsTr("Delete file"), qsTr("Do you really want to continue?"),
                                                          deleteCallback)
        onPreviewRequested: MainFormController.openPopup("mainContent/chat/ChatFilePopup.qml",
                                                         { "message": cell.message })
    }
}
