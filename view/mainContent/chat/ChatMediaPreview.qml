import QtQuick
import QtQuick.Controls
import "../../vxComponents"

// A picture of the media list: the preview cropped to the cell, or the
// file's type icon while there is none, with its transfer progress; a
// click opens the file, downloading it first when needed.
Item {
    id: preview
    objectName: "ChatMediaPreview"

    property var message: null
    property real progress: 0
    readonly property bool hasImage: message !== null && message.previewImage !== ""
    readonly property alias progressBar: bar
    readonly property alias image: image

    Connections {
        target: ChatController
        function onFileAssetTransferProgressChanged(eventId, value) {
            preview.progress = preview.message && eventId === preview.message.eventId && value > 0 && value < 1
                    ? value : 0
        }
    }

    Rectangle {
        anchors.fill: parent
        color: VesmorTheme.background2
        visible: !preview.hasImage
    }

    Image {
        id: image
        objectName: "previewImage"
        anchors.fill: parent
        visible: preview.hasImage
        fillMode: Image.PreserveAspectCrop
        clip: true
        asynchronous: true
        sourceSize.width: width
        sourceSize.height: height
        source: preview.hasImage ? preview.message.previewImage : ""
    }

    MaterialIcon {
        objectName: "fileTypeIcon"
        anchors.centerIn: parent
        visible: !preview.hasImage
        icon: preview.message ? preview.message.fileTypeIcon : ""
        color: VesmorTheme.text1
    }

    ProgressBar {
        id: bar
        objectName: "progressBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 4
        visible: preview.progress > 0
        from: 0
        to: 1
        value: preview.progress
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
