import QtQuick
import QtQuick.Layouts
import net.vesmor.theme

// The selected device is a mobile in GSM-only mode, which the client cannot
// steer. It stays until the selection is usable again.
Toast {
    id: bar
    detailsPopupPath: "vxComponents/InvalidSelectedDeviceToastPopup.qml"

    LinkButton {
        objectName: "invalidSelectedDeviceShowMore"
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        textColor: VesmorTheme.text3
        hoverColor: VesmorTheme.text2
        text: qsTr("Show more")
        onClicked: bar.clickedOnToast()
    }
}
