import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../../vxComponents"

// The device or family whose ringing the action changes, and ringing and
// delay per kind of call. Devices, families and delays come from the
// follow-me controller.
ColumnLayout {
    id: page
    readonly property var action: ProfileController.selectedProfileAction
    readonly property var current: action ? (action.deviceName !== "" ? action.deviceName : String(action.deviceFamily)) : ""
    readonly property bool configurable: FollowMeController.deviceConfigurable(current)

    function choose(value) {
        if (!page.action)
            return
        if (String(value).startsWith("devices")) {
            page.action.deviceName = value
            page.action.deviceDisplayName = FollowMeController.getDeviceDisplayName(value)
        } else {
            page.action.deviceFamily = parseInt(value, 10)
        }
    }

    SettingsHeadline { text: qsTr("Device(s)") }
    ComboBox {
        id: deviceBox
        objectName: "deviceBox"
        Layout.fillWidth: true
        model: FollowMeController.deviceFamilyModel
        textRole: "name"
        valueRole: "val"
        currentIndex: page.action
                      ? FollowMeController.getCurrentDeviceFamilyIndex(page.current) : -1
        onActivated: function(index) { page.choose(valueAt(index)) }
    }
    Text {
        objectName: "notConfigurable"
        Layout.fillWidth: true
        visible: !page.configurable
        wrapMode: Text.Wrap
        color: VesmorTheme.highlightRed
        text: qsTr("The current selected device is not configurable, please choose another one to be able to save the current configuration or cancel.")
    }

    Repeater {
        model: [
            { label: qsTr("Intern"), switchName: "internalSwitch", enable: "enableInternal", delay: "delayInternal" },
            { label: qsTr("Extern"), switchName: "externalSwitch", enable: "enableExternal", delay: "delayExternal" },
            { label: qsTr("Team"), switchName: "teamSwitch", enable: "enableQueue", delay: "delayQueue" }
        ]
        delegate: RowLayout {
            required property var modelData
            enabled: page.configurable
            spacing: 10
            Text { Layout.preferredWidth: 60; color: VesmorTheme.text1; text: modelData.label }
            Switch {
                objectName: modelData.switchName
                checked: page.action ? page.action[modelData.enable] : false
                onToggled: page.action[modelData.enable] = checked
            }
            Text { color: VesmorTheme.text2; text: qsTr("Delay (s)") }
            ComboBox {
                objectName: modelData.delay + "Box"
                model: FollowMeController.profileDelayModel
                textRole: "name"
                valueRole: "val"
                currentIndex: page.action
                              ? FollowMeController.getCurrentDelayIndex(FollowMeController.profileDelayModel,
                                                                        page.action[modelData.delay])
                              : -1
                onActivated: function(index) { page.action[modelData.delay] = valueAt(index) }
            }
        }
    }
}
