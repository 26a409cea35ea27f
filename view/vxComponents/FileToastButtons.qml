import QtQuick
import QtQuick.Controls
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The actions of a saved file: open it, open its folder and, on the bar,
// close the toast.
Row {
    id: buttons
    objectName: "FileToastButtons"

    property string fileUrl
    property color textColor: VesmorTheme.text1
    // The toast bar shows the close button; the details popup has its own.
    property bool closable: true

    signal closeRequested()

    spacing: 10

    Text {
        objectName: "openFileLink"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Open file directly")
        font.underline: true
        color: buttons.textColor
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: ClientController.doOpenFile(buttons.fileUrl)
        }
    }

    Text {
        objectName: "openFolderLink"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Open folder")
        font.underline: true
        color: buttons.textColor
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: ClientController.doOpenFolder(buttons.fileUrl)
        }
    }

    CloseToastButton {
        visible: buttons.closable
        anchors.verticalCenter: parent.verticalCenter
        ToolTip.text: qsTr("Close notification")
        onClicked: buttons.closeRequested()
    }
}
