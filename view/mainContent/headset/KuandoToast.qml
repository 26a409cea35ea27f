import QtQuick
import "../../vxComponents"

// A busylight was plugged in for the first time: the user configures it or
// ignores it from now on.
Toast {
    id: kuandoToast

    // Set from the toast's options.
    property var headset: null
    readonly property alias buttons: buttons

    HeadsetToastButtons {
        id: buttons
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        headset: kuandoToast.headset
        onConfigureClicked: {
            if (kuandoToast.headset)
                kuandoToast.headset.doConfigure()
        }
        onRemove: kuandoToast.removeToast()
    }
}
