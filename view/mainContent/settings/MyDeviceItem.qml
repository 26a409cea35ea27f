import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import "../../vxComponents"

// One of the user's devices: its kind, its caption and, for the mobile app,
// the pairing state with the button that changes it.
RowLayout {
    id: row

    property var deviceProxy
    readonly property var device: deviceProxy ? deviceProxy.item : null
    readonly property bool mobile: device !== null && device.isIntegratedExternalPhone

    objectName: "myDeviceItem"
    spacing: 10

    MaterialIcon {
        icon: row.mobile ? "smartphone" : (row.device && row.device.isIntegratedSoftphone ? "headphones" : "fax")
    }

    Text {
        objectName: "myDeviceCaption"
        Layout.fillWidth: true
        elide: Text.ElideRight
        color: VesmorTheme.text1
        text: row.device ? row.device.caption : ""
    }

    MaterialIcon {
        visible: row.mobile
        icon: row.device && row.device.paired ? "check" : "close"
        color: row.device && row.device.paired ? VesmorTheme.highlightGreen : VesmorTheme.text2
    }
    Text {
        objectName: "myDevicePairState"
        visible: row.mobile
        color: row.device && row.device.paired ? VesmorTheme.highlightGreen : VesmorTheme.text2
        text: row.device && row.device.paired ? qsTr("Paired") : qsTr("Not paired")
    }
    Button {
        objectName: "myDevicePairButton"
        visible: row.mobile
        enabled: (account.environment.isDesktop || (row.device && row.device.paired)) && account.calls.callsCount === 0
        text: row.device && row.device.paired ? qsTr("Unpair") : qsTr("Pair")
        onClicked: {
            if (row.device.paired)
                MainFormController.openUnpairRequest(row.device.name)
            else
                MainFormController.startPairing(row.device.name)
        }
    }
    Button {
        objectName: "myDeviceBlfButton"
        visible: account.isOnline && row.device !== null && row.device.hasCapability("blfset")
        text: qsTr("Configure BLF")
        onClicked: {
            BlfSetController.getBlfSetModelForDevice(row.device.id)
            MainFormController.configureBlf()
        }
    }
}
