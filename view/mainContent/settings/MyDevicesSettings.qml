import QtQuick
import QtQuick.Layouts
import "../../vxComponents"

// The user's location and the devices of it, usable while online.
SettingsSection {
    objectName: "MyDevicesSettings"
    title: qsTr("My Phones")
    enabled: account.isOnline

    LocationAndDevices {
        Layout.fillWidth: true
    }
}
