import QtQuick
import QtQuick.Controls
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// A file was saved: open it or its folder from the bar.
Toast {
    id: fileToast

    // Set from the toast's options.
    property string fileUrl
    readonly property alias buttons: buttons

    detailsPopupPath: "vxComponents/FileToastPopup.qml"

    FileToastButtons {
        id: buttons
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        fileUrl: fileToast.fileUrl
        textColor: fileToast.textColor
        onCloseRequested: fileToast.removeToast()
    }
}
