import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// The picture or the file box of a file message with its transfer
// progress; a click opens the file, downloading it first when needed.
Item {
    id: preview
    objectName: "FileAssetPreview"

    property var message: null
    property real progress: 0
    readonly property bool hasImage: message !== null && message.previewImage !== ""
    readonly property alias progressBar: bar

    implicitHeight: content.implicitHeight

    Connections {
        target: ChatController
        function onFileAssetTransferProgressChanged(eventId, value) {
            preview.progress = preview.message && eventId === preview.message.eventId && value > 0 && value < 1
                    ? value : 0
        }
    }

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 4

        Image {
            objectName: "previewImage"
            visible: preview.hasImage
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? Math.min(200, implicitHeight) : 0
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            source: preview.hasImage ? preview.message.previewImage : ""
        }

        RowLayout {
            visible: !preview.hasImage
            Layout.fillWidth: true
            spacing: 8
            MaterialIcon {
                icon: preview.message ? preview.message.fileTypeIcon : ""
                color: VesmorTheme.text1
            }
            Text {
                objectName: "fileName"
                color: VesmorTheme.text1
                Layout.fillWidth: true
                text: preview.message ? preview.message.fileName : ""
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
            }
        }

        ProgressBar {
            id: bar
            objectName: "progressBar"
            Layout.fillWidth: true
            visible: preview.progress > 0
            from: 0
            to: 1
            value: preview.progress
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        hoverEnabled: true
        ToolTip.visible: containsMouse
        ToolTip.delay: 1000
        ToolTip.text: preview.message && preview.message.fileIsAvailableOffline
                      ? qsTr("Click to open file") : qsTr("Click to download and open file")
        onClicked: ClientController.doOpenFileForChatMessage(preview.message)
    }
}
