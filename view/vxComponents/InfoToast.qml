import QtQuick

// A toast that removes itself after its interval, counted from when its
// component is loaded; a toast that stays (-1) gets a close button instead.
Toast {
    id: infoToast

    CloseToastButton {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        visible: toast.item ? toast.item.interval === -1 : false
        onClicked: if (toast.item) ToastController.removeById(toast.item.id)
    }

    Timer {
        id: expiry
        objectName: "expiryTimer"
        repeat: false
        onTriggered: if (toast.item) ToastController.removeById(toast.item.id)
    }

    Component.onCompleted: {
        if (toast.item && toast.item.interval !== -1) {
            expiry.interval = Math.max(0, toast.item.interval)
            expiry.start()
        }
    }
}
