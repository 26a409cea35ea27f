import QtQuick
import QtQuick.Controls
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// A file was saved: open it or its folder from the bar.
Toast {
    id: fileToast

    // Set from the toast's options.
    property string fileUrl

    detailsPopupPath: "vxComponents/FileToastPopup.qml"

    Row {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        spacing: 10

        Text {
            objectName: "openFileLink"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Open file directly")
            font.underline: true
            color: fileToast.textColor
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: ClientController.doOpenFile(fileToast.fileUrl)
            }
        }

        Text {
            objectName: "openFolderLink"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Open folder")
            font.underline: true
            color: fileToast.textColor
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: ClientController.doOpenFolder(fileToast.fileUrl)
            }
        }

        CloseToastButton {
            anchors.verticalCenter: parent.verticalCenter
            onClicked: fileToast.removeToast()
        }
    }
}
