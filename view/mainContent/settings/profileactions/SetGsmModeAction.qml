import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ColumnLayout {
    id: page
    readonly property var action: ProfileController.selectedProfileAction

    Switch {
        objectName: "enableProfileActionSwitch"
        checked: page.action ? page.action.enabled : false
        onToggled: page.action.enabled = checked
    }
}
