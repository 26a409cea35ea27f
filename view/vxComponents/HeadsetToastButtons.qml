import QtQuick
import net.vesmor.theme
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// "Configure" and "Ignore" of a headset vendor's toasts. Configuring is the
// toast's to carry out; ignoring tells the vendor and removes the toast.
Row {
    id: buttons
    objectName: "HeadsetToastButtons"

    property var headset: null
    // Colours only: the buttons sit on an error toast.
    property bool failed: false

    signal remove()
    signal configureClicked()

    spacing: 4

    LinkButton {
        objectName: "configureButton"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Configure")
        textColor: buttons.failed ? VesmorTheme.text1 : VesmorTheme.text2
        onClicked: buttons.configureClicked()
    }
    LinkButton {
        objectName: "ignoreButton"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Ignore %1").arg(buttons.headset ? buttons.headset.vendorName : "")
        textColor: buttons.failed ? VesmorTheme.text1 : VesmorTheme.text2
        onClicked: {
            if (buttons.headset)
                buttons.headset.doIgnore()
            buttons.remove()
        }
    }
}
