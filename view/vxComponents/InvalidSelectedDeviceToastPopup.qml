import QtQuick
import QtQuick.Layouts
import net.vesmor.theme
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// Why a mobile in GSM-only mode cannot be the selected device, with the two
// ways out.
ToastPopup {
    id: popup

    Text {
        objectName: "invalidSelectedDeviceText"
        Layout.fillWidth: true
        text: qsTr("Your current configuration is not supported, a mobile phone in GSM only mode can't be remote controlled. Please select another preferred device or turn of GSM mode for the current preferred device.")
        color: VesmorTheme.text1
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    }

    LinkButton {
        objectName: "invalidSelectedDeviceOpenSettings"
        text: qsTr("Open settings")
        onClicked: {
            MainFormController.openSettings("myDevices")
            popup.close()
        }
    }

    LinkButton {
        objectName: "invalidSelectedDeviceDisableGsm"
        text: qsTr("Disable GSM only for mobile")
        onClicked: {
            const device = account.devices.selectedDevice.item
            if (device) {
                device.gsmOnly = false
                console.debug("Disable gsm only for mobile", device.name, ", saving new devices configurations.")
                account.devices.doSaveConfiguration()
            }
            popup.close()
        }
    }
}
