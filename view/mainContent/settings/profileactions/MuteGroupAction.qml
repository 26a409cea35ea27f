import QtQuick
import QtQuick.Layouts
import ".."

// The group the action applies to, or all.
ColumnLayout {
    id: page
    readonly property var action: ProfileController.selectedProfileAction

    GroupSelector {
        Layout.fillWidth: true
        name: page.action ? page.action.name : ""
        onSelected: function(name) { if (page.action) page.action.name = name }
    }
}
