import QtQuick
import "../../vxComponents"

// Enabling a headset vendor failed: the reason, with "Configure" to try again
// and "Ignore" to stop asking. It stays until the controller removes it.
Toast {
    id: failedToast

    // Set from the toast's options.
    property var headset: null
    readonly property alias buttons: buttons

    HeadsetToastButtons {
        id: buttons
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        headset: failedToast.headset
        failed: true
        onConfigureClicked: {
            if (failedToast.headset)
                failedToast.headset.doConfigure()
        }
        onRemove: failedToast.removeToast()
    }
}
