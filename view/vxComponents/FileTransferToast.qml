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

    // The toast and the desktop notification of the same transfer go
    // together.
    function close() {
        if (transfer && NotificationController)
            NotificationController.closeNotificationById(transfer.id)
        removeToast()
    }

    FileTransferToastButtons {
        id: buttons
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        transfer: transferToast.transfer
        textColor: transferToast.textColor
        onEndedChanged: {
            if (ended)
                removeTimer.restart()
        }
        onCloseRequested: transferToast.close()
    }

    Timer {
        id: removeTimer
        objectName: "removeTimer"
        interval: 5000
        onTriggered: transferToast.close()
    }
}
