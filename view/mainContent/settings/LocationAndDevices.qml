import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import "../../vxComponents"

// The user's location, the device calls are dialled on, and the user's
// phones. Nothing can be changed while phoning.
ColumnLayout {
    id: page

    readonly property var devices: account.devices
    readonly property int phoneStateType: account.phoneState.item ? account.phoneState.item.type : 0
    // Offline 0, Available 1.
    readonly property bool interactive: phoneStateType === 0 || phoneStateType === 1
    // A lone mobile app cannot be remote controlled from here.
    readonly property bool showRemoteControl: devices.count > 1
                                              || (devices.count === 1 && deviceRepeater.count === 1
                                                  && deviceRepeater.itemAt(0) !== null
                                                  && !deviceRepeater.itemAt(0).mobile)

    objectName: "LocationAndDevices"
    spacing: 5

    function rebuildDevices() {
        const list = DeviceController.allDevices()
        const entries = []
        let current = -1
        for (let i = 0; i < list.length; ++i) {
            const device = list[i]
            entries.push({
                name: device.name,
                caption: device.isIntegratedSoftphone ? qsTr("Off - (use vesmor App for Calls)") : device.caption,
                icon: device.isIntegratedSoftphone ? "headphones"
                                                   : (device.isIntegratedExternalPhone ? "smartphone" : "fax")
            })
            if (device.name === DeviceController.selectedDeviceName)
                current = i
        }
        deviceBox.model = entries
        deviceBox.currentIndex = current
    }

    Component.onCompleted: rebuildDevices()

    Connections {
        target: DeviceController
        function onListChanged() { page.rebuildDevices() }
        function onSelectedDeviceNameChanged() { page.rebuildDevices() }
    }

    Text {
        objectName: "devicesBlocked"
        visible: !page.interactive
        color: VesmorTheme.highlightRed
        text: qsTr("Devices settings are blocked while phoning")
    }
    Text {
        objectName: "noDevice"
        visible: page.devices.count === 0
        color: VesmorTheme.highlightRed
        text: qsTr("(There is no device)")
    }

    SettingsHeadline { text: qsTr("Location") }
    RowLayout {
        Layout.fillWidth: true
        enabled: page.interactive

        SettingsComboBox {
            objectName: "locationBox"
            Layout.fillWidth: true
            model: LocationsController.recentLocations
            textRole: "display"
            currentIndex: LocationsController.recentLocationIndex
            onActivated: function(index) { LocationsController.recentLocationIndex = index }
        }
        Button {
            objectName: "selectLocationButton"
            text: "..."
            onClicked: MainFormController.openPopup("call/SelectLocationPopup.qml")
        }
    }

    SettingsHeadline {
        visible: page.showRemoteControl
        text: qsTr("Remote Control")
    }
    SettingsComboBox {
        id: deviceBox
        objectName: "deviceBox"
        Layout.fillWidth: true
        visible: page.showRemoteControl
        enabled: page.interactive
        textRole: "caption"
        valueRole: "name"
        onActivated: function(index) {
            const name = model[index].name
            if (name !== "")
                DeviceController.selectedDeviceName = name
        }
    }

    SettingsHeadline {
        visible: page.devices.count > 0
        text: qsTr("My phones")
    }
    Repeater {
        id: deviceRepeater
        model: page.devices.deviceListModel
        delegate: MyDeviceItem {
            // The row's wrapper under the role "device".
            required property var model
            Layout.fillWidth: true
            visible: model.device.item !== null && !model.device.item.isIntegratedSoftphone
            deviceProxy: model.device
        }
    }
    LinkButton {
        objectName: "followMeSettingsLink"
        text: qsTr("Follow Me Settings")
        onClicked: MainFormController.openPopup("mainContent/settings/FollowMeSettingsPopup.qml")
    }
}
