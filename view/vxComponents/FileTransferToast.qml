import QtQuick
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// A file transfer's toast; it removes itself 5 s after the transfer ended.
Toast {
    id: transferToast

    // Set from the toast's options.
    property var transfer: null
    readonly property alias buttons: buttons
    readonly property alias removeTimer: removeTimer

    detailsPopupPath: "vxComponents/FileTransferToastPopup.qml"

    FileTransferToastButtons {
        id: buttons
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        transfer: transferToast.transfer
        onEndedChanged: {
            if (ended)
                removeTimer.restart()
        }
        onCloseRequested: transferToast.removeToast()
    }

    Timer {
        id: removeTimer
        objectName: "removeTimer"
        interval: 5000
        onTriggered: transferToast.removeToast()
    }
}
