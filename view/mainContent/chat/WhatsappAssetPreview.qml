import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The file of one received line: its picture, or a box naming the file;
// a click downloads and opens it, or opens the copy already downloaded.
ColumnLayout {
    id: preview
    objectName: "whatsappAssetPreview"

    property var whatsappEntry: null
    property real progress: 0

    function fileName() {
        return whatsappEntry && whatsappEntry.fileDisplayName !== "" ? whatsappEntry.fileDisplayName : "image.jpg"
    }
    // The URL of the downloaded copy: each step of its path encoded, so
    // that a "#", "?" or "%" in the customer's file name stays part of the
    // name the desktop is asked to open.
    function localFileUrl() {
        return "file://" + whatsappEntry.localFile.split("/").map(encodeURIComponent).join("/")
    }
    function open() {
        if (!whatsappEntry)
            return
        if (whatsappEntry.fileIsAvailableOffline)
            ClientController.doOpenFile(localFileUrl())
        else
            WhatsappController.doDownloadAsset(whatsappEntry, fileName(), true)
    }
    function iconFor(name) {
        const suffix = name.split(".").pop().toLowerCase()
        return { "pdf": "picture_as_pdf", "txt": "description", "mp4": "video_library", "zip": "folder_zip" }[suffix]
               || "file_copy"
    }

    Image {
        objectName: "previewImage"
        visible: preview.whatsappEntry !== null && preview.whatsappEntry.preview !== ""
        Layout.maximumWidth: 240
        Layout.maximumHeight: 240
        fillMode: Image.PreserveAspectFit
        source: visible ? preview.whatsappEntry.preview : ""
        TapHandler { onTapped: preview.open() }
    }

    Rectangle {
        objectName: "fileBox"
        visible: preview.whatsappEntry !== null && preview.whatsappEntry.hasFile
        Layout.fillWidth: true
        implicitHeight: fileColumn.implicitHeight + 12
        radius: 4
        color: VesmorTheme.background3
        ColumnLayout {
            id: fileColumn
            x: 6; y: 6
            width: parent.width - 12
            RowLayout {
                Text {
                    objectName: "fileIcon"
                    text: preview.whatsappEntry ? preview.iconFor(preview.whatsappEntry.fileDisplayName) : ""
                    textFormat: Text.PlainText
                    font.family: "Material Icons"
                    color: VesmorTheme.text1
                }
                Text {
                    Layout.fillWidth: true
                    text: preview.whatsappEntry ? (preview.whatsappEntry.fileDisplayName !== ""
                                                   ? preview.whatsappEntry.fileDisplayName : preview.whatsappEntry.name) : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    color: VesmorTheme.text1
                }
            }
            Text {
                text: qsTr("Click to download and open file")
                textFormat: Text.PlainText
                color: VesmorTheme.text2
            }
            ProgressBar {
                Layout.fillWidth: true
                visible: preview.progress > 0 && preview.progress < 1
                value: preview.progress
            }
        }
        TapHandler { onTapped: preview.open() }
    }

    RowLayout {
        visible: preview.whatsappEntry !== null && (preview.whatsappEntry.preview !== "" || preview.whatsappEntry.hasFile)
        Button {
            objectName: "openFileButton"
            text: preview.whatsappEntry && preview.whatsappEntry.fileIsAvailableOffline ? qsTr("Open file")
                                                                                        : qsTr("Download and open file")
            onClicked: preview.open()
        }
        Button {
            objectName: "openFolderButton"
            visible: preview.whatsappEntry !== null && preview.whatsappEntry.fileIsAvailableOffline
            text: qsTr("Open folder")
            onClicked: ClientController.doOpenFolder(preview.localFileUrl())
        }
    }
}
