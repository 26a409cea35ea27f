import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// A picture or file at full size with download, open, folder and an inline
// confirmation before deleting it.
Popup {
    id: popup
    objectName: "ChatMediaPopup"

    property var message: null
    property var callback: null
    property bool isMedia: true
    readonly property alias confirm: confirm
    readonly property string escapedName: message ? escapeHtml(message.fileName) : ""

    function escapeHtml(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                           .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
    }

    bodyHeight: MainFormController.height * 0.8

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        ConfirmHeader {
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            title: popup.isMedia ? qsTr("Media preview") : qsTr("File preview")
        }

        Text {
            objectName: "popupFileName"
            color: VesmorTheme.text1
            Layout.fillWidth: true
            text: popup.message ? popup.message.fileName : ""
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
        }

        FileAssetPreview {
            Layout.fillWidth: true
            Layout.fillHeight: true
            message: popup.message
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 16
            ImageButton {
                objectName: "downloadButton"
                iconName: "file_download"
                tooltipText: qsTr("Download")
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                onClicked: ChatController.downloadFileAsset(popup.message, false)
            }
            ImageButton {
                objectName: "openButton"
                iconName: "open_in_new"
                tooltipText: qsTr("Open file")
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                onClicked: ClientController.doOpenFileForChatMessage(popup.message)
            }
            ImageButton {
                objectName: "folderButton"
                iconName: "folder_open"
                tooltipText: qsTr("Open folder")
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                onClicked: ClientController.doOpenFolderForChatMessage(popup.message)
            }
            ImageButton {
                objectName: "deleteButton"
                visible: popup.message !== null && popup.message.outbound && popup.message.deletable
                iconName: "delete"
                tooltipText: qsTr("Delete file")
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                onClicked: confirm.visible = true
            }
            ImageButton {
                objectName: "closeButton"
                iconName: "close"
                tooltipText: qsTr("Close")
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                onClicked: popup.close()
            }
        }
    }

    InlineConfirm {
        id: confirm
        objectName: "deleteConfirm"
        anchors.fill: parent
        visible: false
        title: qsTr("Really delete?")
        question: popup.isMedia ? qsTr("You are about to delete media <b>%1</b>").arg(popup.escapedName)
                                : qsTr("You are about to delete file <b>%1</b>").arg(popup.escapedName)
        txtQuestionTextFormat: Text.StyledText
        onNo: visible = false
        onYes: {
            visible = false
            ChatController.deleteAsset(popup.message)
            popup.close()
        }
    }
}
