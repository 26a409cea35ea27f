import QtQuick

// The client runs in remote-desktop mode.
Toast {
    detailsPopupPath: "vxComponents/RdpModeInfoToastPopup.qml"

    CloseToastButton {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        onClicked: ToastController.removeByTag("RdpModeInfoToast")
    }
}
