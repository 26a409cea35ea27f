import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.callback 1.0
import "../../vxComponents"

// One picture of the media list with its actions.
Item {
    id: cell

    required property var chatMessage
    readonly property var message: chatMessage
    readonly property alias menu: menu

    function showInChat() {
        ChatController.openConversation(message.participantName, message.id)
    }

    Callback {
        id: deleteCallback
        onSuccess: ChatController.deleteAsset(cell.message)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 2

        ChatMediaPreview {
            objectName: "mediaPreview"
            Layout.fillWidth: true
            Layout.fillHeight: true
            message: cell.message
        }

        Text {
            objectName: "mediaName"
            color: VesmorTheme.text1
            Layout.fillWidth: true
            text: cell.message ? cell.message.fileName : ""
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            font.pointSize: VesmorTheme.fontSmaller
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
        onPreviewRequested: MainFormController.openPopup("mainContent/chat/ChatMediaPopup.qml",
                                                         { "message": cell.message })
    }
}
