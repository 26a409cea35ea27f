import QtQuick

// A toast that removes itself after its interval, counted from when it is
// drawn; a toast that stays (-1) gets a close button instead.
Toast {
    id: infoToast

    Text {
        objectName: "closeButton"
        visible: toast.item ? toast.item.interval === -1 : false
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        text: "\u2715"
        color: VesmorTheme.highlightRed
        MouseArea {
            anchors.fill: parent
            onClicked: if (toast.item) ToastController.removeById(toast.item.id)
        }
    }

    Timer {
        id: expiry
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
