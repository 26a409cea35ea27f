import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// The advanced section of the settings, shown while the client controller's
// showAdvancedSettings is on: so far the switch for automatic updates.
SettingsSection {
    id: page

    readonly property bool updatesAvailable: account.environment.updateControllerAvailable
                                             && typeof UpdateController !== "undefined"

    objectName: "AdvancedSettings"
    title: qsTr("Advanced Settings")

    Switch {
        id: autoUpdateSwitch
        objectName: "autoUpdateSwitch"
        Layout.leftMargin: 10
        visible: account.environment.isDesktop && page.updatesAvailable && UpdateController.canChangeAutoUpdate
        text: qsTr("Enable automatic updates")
        // Taken at creation and again whenever the controller's state
        // changes (a new start of the connection may change it).
        Component.onCompleted: if (page.updatesAvailable) checked = UpdateController.autoUpdateEnabled
        onToggled: UpdateController.autoUpdateEnabled = checked

        Connections {
            target: page.updatesAvailable ? UpdateController : null
            function onStateChanged() { autoUpdateSwitch.checked = UpdateController.autoUpdateEnabled }
        }
    }
}
